#!/usr/bin/env bash
# Processor time of the game while its tune plays and nobody touches it: the share of one core the
# program takes over an idle stretch, on a private PulseAudio server (and the server's own share),
# then with SDL's dummy driver.
# Usage: audio_cpu.sh <prismvale> [seconds]
set -u
game=$1
seconds=${2:-10}
source "$(dirname "$0")/../tests/e2e/lib.sh"
source "$(dirname "$0")/../tests/e2e/audio_pulse.sh"
start_xvfb
ticks_per_second=$(getconf CLK_TCK)

# Processor ticks (user + system) that process $1 has used so far.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Runs the game until its window is up and the tune plays, then measures; prints "game% [server%]".
measure() {
  "$game" >"$e2e_tmp/game.log" 2>&1 &
  game_pid=$!
  wait_for_window "Prismvale" 15 >/dev/null || fail "no window; log: $(cat "$e2e_tmp/game.log")"
  sleep 2
  local g0 s0 g1 s1
  g0=$(cpu_ticks "$game_pid")
  [[ -n "${pulse_pid:-}" ]] && s0=$(cpu_ticks "$pulse_pid")
  sleep "$seconds"
  g1=$(cpu_ticks "$game_pid")
  [[ -n "${pulse_pid:-}" ]] && s1=$(cpu_ticks "$pulse_pid")
  kill -TERM "$game_pid"
  wait_exit "$game_pid" 10
  game_pid=
  awk -v d=$((g1 - g0)) -v t="$ticks_per_second" -v s="$seconds" 'BEGIN {printf "%.1f", 100 * d / t / s}'
  [[ -n "${pulse_pid:-}" ]] && awk -v d=$((s1 - s0)) -v t="$ticks_per_second" -v s="$seconds" 'BEGIN {printf " %.1f", 100 * d / t / s}'
  echo
}

if start_pulse; then
  read -r game_share server_share <<<"$(measure)"
  echo "music playing, game idle, ${seconds} s on PulseAudio: prismvale ${game_share}% of one core," \
    "the sound server ${server_share}%"
  pulse_cleanup
  pulse_pid=
else
  echo "PulseAudio cannot run here ($pulse_error)"
fi
export SDL_AUDIODRIVER=dummy
echo "music playing, game idle, ${seconds} s with the dummy driver: prismvale $(measure)% of one core"
