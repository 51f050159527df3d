#!/usr/bin/env bash
# Soak run of Blocks in the real program under Xvfb: random keys at the fastest growth, every game
# ended by the growth and restarted through the name box, the list and the play-again question.
# Prints the resident memory and the open file descriptors at the start and at the end, and fails
# when the program dies. Not part of the test command.
# Usage: bench/blocks_soak.sh PROGRAM [MINUTES]   (default 10 minutes)
set -u
program=$(realpath "$1")
minutes=${2:-10}
here=$(dirname "$(realpath "$0")")
source "$here/../tests/e2e/lib.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"

# A private program folder: the data files beside a copy of nothing else, so the soak's high scores
# stay out of the build folder.
folder="$e2e_tmp/program"
mkdir -p "$folder"
for file in "$(dirname "$program")"/*.{bmp,wav,mid,gif,ico,htm}; do
  [[ -e "$file" ]] && cp "$file" "$folder/"
done

start_xvfb
PRISMVALE_BLOCKS_GROWTH_MS=50 SDL_AUDIODRIVER=dummy "$program" --blocks --data-dir "$folder" >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!
window=$(wait_for_window "Prismvale 'BLOCKS'" 20) || fail "no Blocks window; log: $(cat "$e2e_tmp/game.log")"

rss() { awk '/^VmRSS/ {print $2}' "/proc/$game_pid/status"; }
fds() { ls "/proc/$game_pid/fd" | wc -l; }

keys=(Left Right Up Down space Up Down space)
games=0
start_rss= start_fds=
end_time=$(($(date +%s) + minutes * 60))
report_at=$(($(date +%s) + 10))
while (($(date +%s) < end_time)); do
  kill -0 "$game_pid" 2>/dev/null || fail "the program died after $games games; log: $(cat "$e2e_tmp/game.log")"
  if id=$(xdotool search --onlyvisible --name '^New High Score$' 2>/dev/null | head -n 1) && [[ -n "$id" ]]; then
    xdotool windowfocus --sync "$id" type --delay 5 "soak"
    xdotool key Return
  elif id=$(xdotool search --onlyvisible --name '^Highscore Blocks$' 2>/dev/null | head -n 1) && [[ -n "$id" ]]; then
    xdotool mousemove --window "$id" 104 272 click 1
  elif id=$(xdotool search --onlyvisible --name '^Game Over$' 2>/dev/null | head -n 1) && [[ -n "$id" ]]; then
    xdotool windowfocus --sync "$id" key Return
    games=$((games + 1))
  else
    xdotool windowfocus "$window" 2>/dev/null
    burst=()
    for _ in 1 2 3 4 5 6; do burst+=("${keys[RANDOM % ${#keys[@]}]}"); done
    xdotool key --delay 15 "${burst[@]}" 2>/dev/null
  fi
  if (($(date +%s) >= report_at)); then
    [[ -z "$start_rss" ]] && start_rss=$(rss) && start_fds=$(fds) && echo "start: RSS ${start_rss} kB, ${start_fds} open files"
    report_at=$(($(date +%s) + 60))
    echo "$(date +%T) games ended: $games, RSS $(rss) kB, $(fds) open files"
  fi
  sleep 0.05
done
end_rss=$(rss)
end_fds=$(fds)
echo "end: RSS ${end_rss} kB, ${end_fds} open files, ${games} games ended and restarted in ${minutes} min"
kill -TERM "$game_pid"
wait_exit "$game_pid" 10
game_pid=
((games > 0)) || fail "no game came to its end"
