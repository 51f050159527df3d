#!/usr/bin/env bash
# Start-up with sound: exec to the first window mapped under Xvfb, with the real sound device (a
# private PulseAudio server) against SDL's dummy driver, alternating runs; prints both medians and
# how much later the window comes with the real device, and for reference the median without any
# sound device (silent mode). Fails when a start fails.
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
source "$(dirname "$0")/timing.sh"
start_xvfb

map_time "$e2e_tmp/warm" "$map_timer" "$game" && SDL_AUDIODRIVER=dummy map_time "$e2e_tmp/warm" "$map_timer" "$game"   # warm the caches
for _ in $(seq 1 "$runs"); do
  map_time "$e2e_tmp/device" "$map_timer" "$game"
  SDL_AUDIODRIVER=dummy map_time "$e2e_tmp/dummy" "$map_timer" "$game"
  SDL_AUDIODRIVER=none map_time "$e2e_tmp/none" "$map_timer" "$game"
done
median_of "$e2e_tmp/device" device_ms
median_of "$e2e_tmp/dummy" dummy_ms
median_of "$e2e_tmp/none" none_ms
echo "start-up to first window, median of $runs runs: with $device ${device_ms} ms, with the dummy driver" \
  "${dummy_ms} ms, $(awk -v a="$device_ms" -v d="$dummy_ms" 'BEGIN {printf "%+.1f%%", 100 * (a - d) / d}');" \
  "without a sound device ${none_ms} ms"
