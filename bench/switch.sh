#!/usr/bin/env bash
# Switch between the two game windows under Xvfb and openbox, beside the program's own start-up:
# the median time from the menu command until the new window is exposed and has painted its
# board, and the median time from exec to the launcher mapped.
# Usage: switch.sh <bench_switch> <map_timer> <prismvale> [start-up runs]
set -u
bench=$1
map_timer=$2
game=$3
runs=${4:-11}
source "$(dirname "$0")/../tests/e2e/lib.sh"
start_xvfb
start_wm

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

switch_ms=$(QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$bench" --benchmark_min_time=2 2>/dev/null |
  sed -n 's/.*median_ms=\([0-9.]*\)\(m\?\).*/\1 \2/p' | awk '{print ($2 == "m") ? $1 / 1000 : $1}')
: >"$e2e_tmp/start"
"$map_timer" "$game" >/dev/null   # warm the file cache
for _ in $(seq 1 "$runs"); do
  SDL_AUDIODRIVER=dummy "$map_timer" "$game" >>"$e2e_tmp/start"
done
start_ms=$(median <"$e2e_tmp/start")
echo "switch to the other game window, median: ${switch_ms} ms; start-up to the launcher, median of $runs runs: ${start_ms} ms"
