#!/usr/bin/env bash
# Switch between the two game windows under Xvfb and openbox, beside the program's own start-up:
# the median time from the menu command until the new window is exposed and has painted its
# board, and the median time from exec to the launcher mapped. Fails when either program fails or a
# figure is missing.
# Usage: switch.sh <bench_switch> <map_timer> <prismvale> [start-up runs]
set -u
bench=$1
map_timer=$2
game=$3
runs=${4:-11}
source "$(dirname "$0")/../tests/e2e/lib.sh"
source "$(dirname "$0")/timing.sh"
start_xvfb
start_wm

QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$bench" --benchmark_min_time=2 >"$e2e_tmp/switch.out" 2>"$e2e_tmp/switch.err"
status=$?
((status == 0)) || fail "$(basename "$bench") ended with status $status: $(cat "$e2e_tmp/switch.out" "$e2e_tmp/switch.err")"
switch_ms=$(sed -n 's/.*median_ms=\([0-9.]*\)\(m\?\).*/\1 \2/p' "$e2e_tmp/switch.out" | awk '{print ($2 == "m") ? $1 / 1000 : $1}')
[[ $switch_ms =~ ^[0-9]+(\.[0-9]+)?$ ]] || fail "no median_ms figure from $(basename "$bench"): $(cat "$e2e_tmp/switch.out")"
export SDL_AUDIODRIVER=dummy
map_time "$e2e_tmp/warm" "$map_timer" "$game"   # warm the file cache
for _ in $(seq 1 "$runs"); do
  map_time "$e2e_tmp/start" "$map_timer" "$game"
done
median_of "$e2e_tmp/start" start_ms
echo "switch to the other game window, median: ${switch_ms} ms; start-up to the launcher, median of $runs runs: ${start_ms} ms"
