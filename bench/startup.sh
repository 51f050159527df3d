#!/usr/bin/env bash
# Start-up time: exec to the first window mapped under Xvfb, for the launcher, the Vuz Ezer window
# (--vuz-ezer) and the Blocks window (--blocks), and for an empty Qt window with a menu bar built
# beside the game, in one batch of alternating runs; prints the medians and their ratios to the
# empty window's. Fails when a start fails.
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
  map_time "$e2e_tmp/launcher" "$map_timer" "$game"
  map_time "$e2e_tmp/vuz-ezer" "$map_timer" "$game" --vuz-ezer
  map_time "$e2e_tmp/blocks" "$map_timer" "$game" --blocks
done
median_of "$e2e_tmp/empty" empty_ms
line="start-up to first window, median of $runs runs: empty Qt window with a menu bar ${empty_ms} ms"
for start in launcher vuz-ezer blocks; do
  median_of "$e2e_tmp/$start" ms
  line+=", $start ${ms} ms ($(awk -v g="$ms" -v e="$empty_ms" 'BEGIN {printf "%.2f", g / e}')x)"
done
echo "$line"
