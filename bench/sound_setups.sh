# Helpers of the sound benchmarks, used after tests/e2e/lib.sh and tests/e2e/audio_pulse.sh.

# "id name switches" for every thread of process $1: the context switches of each, voluntary or not.
thread_switches() {
  local task
  for task in /proc/"$1"/task/*; do
    awk -v name="$(cat "$task/comm" 2>/dev/null)" -v id="${task##*/}" \
      '/ctxt_switches/ {n += $2} END {print id, name, n}' "$task/status" 2>/dev/null
  done
}

# Runs command $1 once in each sound set-up, with the set-up's name as its argument: a private
# PulseAudio server (where one can run), SDL's dummy driver, and no device at all.
in_each_sound_setup() {
  if start_pulse; then
    "$1" "PulseAudio"
    pulse_cleanup
    pulse_pid=
  else
    echo "PulseAudio cannot run here ($pulse_error)"
  fi
  SDL_AUDIODRIVER=dummy "$1" "dummy driver"
  # No server to reach and no card: SDL finds no device.
  PULSE_SERVER=unix:/nonexistent SDL_AUDIODRIVER=pulseaudio,alsa "$1" "no sound device"
}
