#!/usr/bin/env bash
# Start-up time: exec to the first window mapped under Xvfb, for the game and for an empty Qt window
# built beside it, alternating runs; prints the medians and their ratio. Fails when a start fails.
# Usage: startup.sh <map_timer> <prismvale> <empty_window> [runs]
set -u
map_timer=$1
game=$2
empty=$3
runs=${4:-11}
source "$(dirname "$0")/../tests/e2e/lib.sh"
source "$(dirname "$0")/timing.sh"
start_xvfb

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
map_time "$e2e_tmp/warm" "$map_timer" "$empty" && map_time "$e2e_tmp/warm" "$map_timer" "$game"   # warm the file cache
for _ in $(seq 1 "$runs"); do
  map_time "$e2e_tmp/empty" "$map_timer" "$empty"
  map_time "$e2e_tmp/game" "$map_timer" "$game"
done
median_of "$e2e_tmp/game" game_ms
median_of "$e2e_tmp/empty" empty_ms
echo "start-up to first window, median of $runs runs: prismvale ${game_ms} ms, empty Qt window ${empty_ms} ms," \
  "ratio $(awk -v g="$game_ms" -v e="$empty_ms" 'BEGIN {printf "%.2f", g / e}')"
