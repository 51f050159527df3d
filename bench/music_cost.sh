#!/usr/bin/env bash
# What the sound costs the idle game: the Vuz Ezer window open and nobody touching it, with its tune
# playing and with the music off (a program folder without the tune, so the start fails and turns the
# music off), in each sound set-up (a private PulseAudio server, SDL's dummy driver, no device).
# Prints the resident memory, the share of one core and the wake-ups a second of all its threads.
# Usage: music_cost.sh <prismvale> [seconds, default 10]
set -u
game=$1
seconds=${2:-10}
source "$(dirname "$0")/../tests/e2e/lib.sh"
source "$(dirname "$0")/../tests/e2e/audio_pulse.sh"
source "$(dirname "$0")/sound_setups.sh"
start_xvfb
ticks_per_second=$(getconf CLK_TCK)

# A program folder with every data file but the tune.
silent_folder="$e2e_tmp/no tune"
mkdir -p "$silent_folder"
find "$(dirname "$game")" -maxdepth 1 -type f \
  \( -name '*.bmp' -o -name '*.gif' -o -name '*.ico' -o -name '*.wav' -o -name '*.htm' \) -exec cp {} "$silent_folder/" \;

# Starts the game with the options $2..., lets it settle, then measures; $1 names the case.
measure() {
  local label=$1 c0 c1 rss
  shift
  "$game" --vuz-ezer "$@" >"$e2e_tmp/game.log" 2>&1 &
  game_pid=$!
  wait_for_window "Prismvale" 20 >/dev/null || fail "$label: no window; log: $(cat "$e2e_tmp/game.log")"
  sleep 4   # the tune plays, or the device closed for want of one
  c0=$(cpu_ticks "$game_pid") || fail "$label: the program ended; log: $(cat "$e2e_tmp/game.log")"
  thread_switches "$game_pid" | sort >"$e2e_tmp/before"
  sleep "$seconds"
  thread_switches "$game_pid" | sort >"$e2e_tmp/after"
  c1=$(cpu_ticks "$game_pid") || fail "$label: the program ended; log: $(cat "$e2e_tmp/game.log")"
  rss=$(awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' "/proc/$game_pid/status")
  kill -TERM "$game_pid"
  wait_exit "$game_pid" 10
  [[ "$exit_status" == 0 ]] || fail "$label: the program did not end cleanly on SIGTERM (status $exit_status)"
  game_pid=
  join "$e2e_tmp/before" "$e2e_tmp/after" | awk -v s="$seconds" -v label="$label" -v rss="$rss" \
    -v cpu=$((c1 - c0)) -v t="$ticks_per_second" '
    { rate = ($5 - $3) / s; total += rate; if (rate > 0) detail = detail sprintf(" %s %.1f", $2, rate) }
    END { printf "%s: RSS %s MiB, %.1f%% of one core, %.1f wake-ups a second (%s)\n", label, rss,
          100 * cpu / t / s, total, detail == "" ? "none" : substr(detail, 2) }'
}

# Both cases in the current set-up, named $1.
measure_both() {
  measure "$1, tune playing"
  measure "$1, music off" --data-dir "$silent_folder"
}

echo "the idle Vuz Ezer window over $seconds s"
in_each_sound_setup measure_both
