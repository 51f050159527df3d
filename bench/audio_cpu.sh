#!/usr/bin/env bash
# Processor time of the game while its tune plays and nobody touches it: the share of one core the
# program takes over an idle stretch, on a private PulseAudio server (and the server's own share),
# then with SDL's dummy driver. Fails when the game does not start, ends during a measurement or
# does not end cleanly when told to (SIGTERM).
# Usage: audio_cpu.sh <prismvale> [seconds]
set -u
game=$1
seconds=${2:-10}
source "$(dirname "$0")/../tests/e2e/lib.sh"
source "$(dirname "$0")/../tests/e2e/audio_pulse.sh"
start_xvfb
ticks_per_second=$(getconf CLK_TCK)

# Percent of one core that $1 ticks are over the measured stretch.
share() { awk -v d="$1" -v t="$ticks_per_second" -v s="$seconds" 'BEGIN {printf "%.1f", 100 * d / t / s}'; }

# Runs the Vuz Ezer window, whose tune starts with it, until the window is up and the tune plays,
# then measures; sets game_share, and server_share when a sound server runs.
measure() {
  "$game" --vuz-ezer >"$game_log" 2>&1 &
  game_pid=$!
  wait_for_window "Prismvale" 20 >/dev/null || fail "no Vuz Ezer window; log: $(cat "$game_log")"
  sleep 2
  local g0 s0 g1 s1
  g0=$(cpu_ticks "$game_pid") || fail "the program ended before the measurement; log: $(cat "$game_log")"
  [[ -n "${pulse_pid:-}" ]] && { s0=$(cpu_ticks "$pulse_pid") || fail "the sound server ended"; }
  sleep "$seconds"
  g1=$(cpu_ticks "$game_pid") || fail "the program ended during the measurement; log: $(cat "$game_log")"
  [[ -n "${pulse_pid:-}" ]] && { s1=$(cpu_ticks "$pulse_pid") || fail "the sound server ended during the measurement"; }
  kill -TERM "$game_pid"
  wait_exit "$game_pid" 10
  [[ "$exit_status" == 0 ]] || fail "the program did not end cleanly on SIGTERM (status $exit_status); log: $(cat "$game_log")"
  game_pid=
  game_share=$(share $((g1 - g0)))
  server_share=
  [[ -n "${pulse_pid:-}" ]] && server_share=$(share $((s1 - s0)))
  return 0
}

if start_pulse; then
  measure
  echo "music playing, game idle, ${seconds} s on PulseAudio: prismvale ${game_share}% of one core," \
    "the sound server ${server_share}%"
  pulse_cleanup
  pulse_pid=
else
  echo "PulseAudio cannot run here ($pulse_error)"
fi
export SDL_AUDIODRIVER=dummy
measure
echo "music playing, game idle, ${seconds} s with the dummy driver: prismvale ${game_share}% of one core"
