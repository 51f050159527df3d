#!/usr/bin/env bash
# Start-up with sound: exec to the first window mapped under Xvfb, with the real sound device (a
# private PulseAudio server) against SDL's dummy driver, alternating runs; prints both medians and
# how much later the window comes with the real device, and for reference the median without any
# sound device (silent mode).
# Usage: startup_audio.sh <map_timer> <prismvale> [runs]
set -u
map_timer=$1
game=$2
runs=${3:-11}
source "$(dirname "$0")/../tests/e2e/lib.sh"
source "$(dirname "$0")/../tests/e2e/audio_pulse.sh"
if start_pulse; then
  device="PulseAudio (null sink)"
else
  device="no sound server ($pulse_error)"
fi
start_xvfb

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

: >"$e2e_tmp/device" && : >"$e2e_tmp/dummy" && : >"$e2e_tmp/none"
"$map_timer" "$game" >/dev/null && SDL_AUDIODRIVER=dummy "$map_timer" "$game" >/dev/null   # warm the caches
for _ in $(seq 1 "$runs"); do
  "$map_timer" "$game" >>"$e2e_tmp/device"
  SDL_AUDIODRIVER=dummy "$map_timer" "$game" >>"$e2e_tmp/dummy"
  SDL_AUDIODRIVER=none "$map_timer" "$game" >>"$e2e_tmp/none" 2>/dev/null
done
device_ms=$(median <"$e2e_tmp/device")
dummy_ms=$(median <"$e2e_tmp/dummy")
none_ms=$(median <"$e2e_tmp/none")
echo "start-up to first window, median of $runs runs: with $device ${device_ms} ms, with the dummy driver" \
  "${dummy_ms} ms, $(awk -v a="$device_ms" -v d="$dummy_ms" 'BEGIN {printf "%+.1f%%", 100 * (a - d) / d}');" \
  "without a sound device ${none_ms} ms"
