#!/usr/bin/env bash
# Takes the AppStream screenshots from the real program under Xvfb: Vuz Ezer a few moves into a game,
# and Blocks once its stacks have grown. Usage: packaging/take-screenshots.sh [PROGRAM]
# (default build/prismvale); writes packaging/screenshots/*.png.
set -u
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/prismvale}")
out=packaging/screenshots
source tests/e2e/lib.sh
for tool in Xvfb xdotool import convert compare python3; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
mkdir -p "$out"
start_xvfb
export SDL_AUDIODRIVER=dummy

SDL_AUDIODRIVER=dummy "$program" --vuz-ezer >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!
window=$(wait_for_window "Prismvale" 15) || fail "no Vuz Ezer window; log: $(cat "$e2e_tmp/game.log")"
wait_painted "$window" 100 "$e2e_tmp/start.png" 15 || fail "the Vuz Ezer window shows only $colours colours"
python3 tests/package/ride_player.py "$(dirname "$program")" "$window" 12 >/dev/null || fail "no moves made"
# The pointer leaves the board, so no group is shown highlighted.
xdotool mousemove 1270 790
wait_still "$e2e_tmp/still.png" 10 || fail "the Vuz Ezer window does not keep still"
import -window "$window" "$out/vuz-ezer.png" || fail "no screenshot of Vuz Ezer"
kill -TERM "$game_pid"
wait_exit "$game_pid" 10

"$program" --blocks >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!
window=$(wait_for_window "Prismvale 'BLOCKS'" 15) || fail "no Blocks window; log: $(cat "$e2e_tmp/game.log")"
sleep 8
import -window "$window" "$out/blocks.png" || fail "no screenshot of Blocks"
kill -TERM "$game_pid"
wait_exit "$game_pid" 10
game_pid=

# Smaller files, same pixels.
for shot in "$out"/*.png; do
  convert "$shot" -strip -define png:compression-level=9 "$shot"
done
identify "$out"/*.png
