#!/usr/bin/env bash
# With a real sound server: the first game's tune is heard within a few seconds of the window
# appearing, and the program still ends cleanly. Arguments: the program, the artifacts folder.
set -u
program=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/audio_pulse.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v python3 >/dev/null || skip "python3 is not installed"
mkdir -p "$artifacts"

start_pulse || skip "PulseAudio cannot run here: $pulse_error"
recording="$e2e_tmp/sink.raw"
start_recording "$recording" || fail "cannot record the null sink: $(cat "$e2e_tmp/parec.log")"
start_xvfb

"$program" --vuz-ezer >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!
wait_for_window "Prismvale" 15 >/dev/null || fail "no \"Prismvale\" window appeared; log: $(cat "$e2e_tmp/game.log")"
window_at=$(recorded_seconds "$recording")
sleep 5
stop_recording

# The first sound and how much of the 5 s after the window was sound.
report=$(python3 - "$recording" "$window_at" <<'PY'
import array, sys
samples = array.array("h")
with open(sys.argv[1], "rb") as f:
    data = f.read()
samples.frombytes(data[: len(data) // 2 * 2])
window = float(sys.argv[2])
loud = [i for i in range(0, len(samples), 2) if abs(samples[i]) > 64 or abs(samples[i + 1]) > 64] if len(samples) > 1 else []
if not loud:
    print(f"silent 0 {len(samples) / 88200:.2f}")
else:
    first = loud[0] / 88200
    print(f"heard {first - window:.2f} {len(samples) / 88200:.2f} {len(loud) / 44100:.2f} {max(map(abs, samples))}")
PY
)
read -r verdict offset total heard peak <<<"$report"
echo "recorded ${total} s; window at ${window_at} s; first sound ${offset} s after the window; ${heard:-0} s of sound, peak ${peak:-0}" \
  | tee "$artifacts/audio_music.txt"
[[ "$verdict" == heard ]] || fail "the null sink stayed silent for 5 s after the window appeared; game log: $(cat "$e2e_tmp/game.log")"
awk -v h="$heard" 'BEGIN {exit !(h >= 1.0)}' || fail "only ${heard} s of sound in the 5 s after the window appeared"

kill -TERM "$game_pid"
wait_exit "$game_pid" 10
game_pid=
[[ "$exit_status" == 0 ]] || fail "the program did not end cleanly on SIGTERM (status $exit_status)"
echo "ended with status 0"
