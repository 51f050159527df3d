#!/usr/bin/env bash
# Start-up time: exec to the first window mapped under Xvfb, for the game and for an empty Qt window
# built beside it, alternating runs; prints the medians and their ratio.
# Usage: startup.sh <map_timer> <prismvale> <empty_window> [runs]
set -u
map_timer=$1
game=$2
empty=$3
runs=${4:-11}
source "$(dirname "$0")/../tests/e2e/lib.sh"
start_xvfb

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

: >"$e2e_tmp/game" && : >"$e2e_tmp/empty"
"$map_timer" "$empty" >/dev/null && "$map_timer" "$game" >/dev/null   # warm the file cache
for _ in $(seq 1 "$runs"); do
  "$map_timer" "$empty" >>"$e2e_tmp/empty"
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$map_timer" "$game" >>"$e2e_tmp/game"
done
game_ms=$(median <"$e2e_tmp/game")
empty_ms=$(median <"$e2e_tmp/empty")
echo "start-up to first window, median of $runs runs: prismvale ${game_ms} ms, empty Qt window ${empty_ms} ms," \
  "ratio $(awk -v g="$game_ms" -v e="$empty_ms" 'BEGIN {printf "%.2f", g / e}')"
