#!/usr/bin/env bash
# Wake-ups of the idle game: the Vuz Ezer window open and nobody touching it, counted per thread from the
# kernel's context switches over a stretch of time, with no sound device and with SDL's dummy
# driver (the tune playing); prints wake-ups a second and the share of one core. Fails when the game
# does not start, ends during a measurement or does not end cleanly when told to (SIGTERM).
# Usage: idle_wakeups.sh <prismvale> [seconds]
set -u
game=$1
seconds=${2:-10}
source "$(dirname "$0")/../tests/e2e/lib.sh"
source "$(dirname "$0")/sound_setups.sh"
start_xvfb
ticks_per_second=$(getconf CLK_TCK)

# Starts the game with the given SDL driver, waits for its window, then counts.
measure() {
  local driver=$1
  if [[ $driver == default ]]; then
    env -u SDL_AUDIODRIVER "$game" --vuz-ezer >"$e2e_tmp/game.log" 2>&1 &
  else
    SDL_AUDIODRIVER=$driver "$game" --vuz-ezer >"$e2e_tmp/game.log" 2>&1 &
  fi
  game_pid=$!
  wait_for_window "Prismvale" 20 >/dev/null || fail "$2: no window; log: $(cat "$game_log")"
  sleep 3
  local c0 c1
  c0=$(cpu_ticks "$game_pid") || fail "$2: the program ended before the count; log: $(cat "$game_log")"
  thread_switches "$game_pid" | sort >"$e2e_tmp/before"
  sleep "$seconds"
  thread_switches "$game_pid" | sort >"$e2e_tmp/after"
  c1=$(cpu_ticks "$game_pid") || fail "$2: the program ended during the count; log: $(cat "$game_log")"
  [[ -s "$e2e_tmp/before" && -s "$e2e_tmp/after" ]] || fail "$2: no thread of the program could be read"
  kill -TERM "$game_pid"
  wait_exit "$game_pid" 10
  [[ "$exit_status" == 0 ]] || fail "$2: the program did not end cleanly on SIGTERM (status $exit_status); log: $(cat "$game_log")"
  game_pid=
  join "$e2e_tmp/before" "$e2e_tmp/after" | awk -v s="$seconds" -v label="$2" -v cpu=$((c1 - c0)) -v t="$ticks_per_second" '
    { rate = ($5 - $3) / s; total += rate; if (rate > 0) detail = detail sprintf(" %s %.1f", $2, rate) }
    END { printf "%s: %.1f wake-ups a second (%s), %.1f%% of one core\n", label, total,
          detail == "" ? "none" : substr(detail, 2), 100 * cpu / t / s }'
}

measure default "SDL's own choice of device ($(pgrep -x pulseaudio >/dev/null && echo "a sound server runs" || echo "no sound server"))"
measure none "no sound device, idle"
measure dummy "dummy driver, the tune playing"
