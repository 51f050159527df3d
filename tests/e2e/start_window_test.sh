#!/usr/bin/env bash
# The real program started with --vuz-ezer from the build folder shows the Vuz Ezer window with a dealt board, and
# ends cleanly on SIGTERM. Arguments: the program, the folder for screenshots.
set -u
program=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v convert >/dev/null || skip "ImageMagick is not installed"
mkdir -p "$artifacts"

start_xvfb
SDL_AUDIODRIVER=dummy "$program" --vuz-ezer >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!

window=$(wait_for_window "Prismvale" 15) || fail "no \"Prismvale\" window appeared; log: $(cat "$e2e_tmp/game.log")"
shot="$artifacts/start_window.png"

# The board is dealt: the window area holds many colours, not a blank rectangle.
wait_painted "$window" 100 "$shot" 15 || fail "the window shows only $colours colours ($shot)"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window ${WIDTH}x${HEIGHT} at ${X},${Y}; ${colours} colours; screenshot $shot"
((WIDTH == 792)) || fail "window width is $WIDTH, not 792"

kill -TERM "$game_pid"
wait_exit "$game_pid" 10
[[ "$exit_status" == 0 ]] || fail "the program did not end cleanly on SIGTERM (status $exit_status)"
game_pid=
echo "ended with status 0"
