# A private PulseAudio server with a null sink, and a recording of what reaches that sink.
# Usage: source lib.sh; source audio_pulse.sh; start_pulse || skip "$pulse_error"; start_recording FILE
# The EXIT trap stops the recorder and the server with everything lib.sh started.

pulse_cleanup() {
  [[ -n "${recorder_pid:-}" ]] && kill "$recorder_pid" 2>/dev/null && wait "$recorder_pid" 2>/dev/null
  [[ -n "${pulse_pid:-}" ]] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null
  return 0
}
trap 'pulse_cleanup; e2e_cleanup' EXIT

# Starts the server in a fresh runtime folder and points every later client at it. On failure
# returns 1 with the reason in pulse_error.
start_pulse() {
  local tool
  for tool in pulseaudio pactl parec; do
    command -v "$tool" >/dev/null || { pulse_error="$tool is not installed"; return 1; }
  done
  local dir="$e2e_tmp/pulse"
  mkdir -p "$dir/home" && chmod 700 "$dir" "$dir/home"
  export XDG_RUNTIME_DIR="$dir" HOME="$dir/home" PULSE_SERVER="unix:$dir/pulse/native"
  unset SDL_AUDIODRIVER
  # No default script: only the client socket and a null sink, which never suspends.
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    -L module-native-protocol-unix -L "module-null-sink sink_name=test_sink" \
    2>"$dir/server.log" &
  pulse_pid=$!
  if poll_until "$pulse_pid" 20 pulse_ready; then
    pactl set-default-sink test_sink >/dev/null 2>&1 || { pulse_error="no null sink: $(tail -n 3 "$dir/server.log")"; return 1; }
    return 0
  fi
  pulse_error="the server did not start: $(tail -n 3 "$dir/server.log" | tr '\n' ' ')"
  return 1
}

pulse_ready() { pactl info >/dev/null 2>&1; }

# Records the sink's monitor as raw 16-bit stereo at 44.1 kHz into $1 and returns once samples
# arrive (the monitor starts up to 2 s late), so the recording keeps pace with the clock from
# then on; returns 1 when nothing arrives within 20 s or the recorder ends.
start_recording() {
  parec -d test_sink.monitor --latency-msec=20 --raw --format=s16le --rate=44100 --channels=2 >"$1" 2>"$e2e_tmp/parec.log" &
  recorder_pid=$!
  poll_until "$recorder_pid" 20 test -s "$1"
}

stop_recording() {
  [[ -n "${recorder_pid:-}" ]] && kill "$recorder_pid" 2>/dev/null && wait "$recorder_pid" 2>/dev/null
  recorder_pid=
  return 0
}

# Seconds of sound recorded into file $1 so far.
recorded_seconds() {
  local bytes
  bytes=$(stat -c %s "$1")
  awk -v b="$bytes" 'BEGIN {printf "%.3f", b / 176400}'
}
