# Shared helpers of the end-to-end tests and the benchmark scripts: a private Xvfb display, and waits
# with a deadline in seconds that stop at once when the program under test has ended.
# Usage: source lib.sh; start_xvfb; ...; the EXIT trap stops what was started.
# The program under test is started by the caller with its output in "$game_log" and its process id
# in game_pid; every wait_until gives up as soon as that process has ended.

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

# The program under test speaks English, the language the tests read its windows in, whatever the
# desktop's language; a test of the other languages sets them itself.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

# The X server is waited for: one that is still going away when the next test starts its own can
# take that one's display number and connections.
e2e_cleanup() {
  if [[ -n "${game_pid:-}" ]]; then
    kill -KILL "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
  fi
  if [[ -n "${wm_pid:-}" ]]; then
    kill "$wm_pid" 2>/dev/null
    wait "$wm_pid" 2>/dev/null
  fi
  if [[ -n "${xvfb_pid:-}" ]]; then
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  [[ -n "${e2e_tmp:-}" ]] && rm -rf "$e2e_tmp"
  return 0
}
trap e2e_cleanup EXIT
# A test told to stop still runs its EXIT trap, so nothing it started is left behind.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

e2e_tmp=$(mktemp -d)
game_log="$e2e_tmp/game.log"

# Hundredths of a second in "$1", a decimal number of seconds such as 15 or 0.5.
hundredths() {
  local whole=${1%%.*} part=00
  [[ $1 == *.* ]] && part="${1#*.}00"
  echo $((10#${whole:-0} * 100 + 10#${part:0:2}))
}

# Hundredths of a second since the machine started, in `now`: a clock that never jumps.
read_clock() {
  local up rest
  read -r up rest </proc/uptime
  now=$((10#${up/./}))
}

# True while process $1 runs; one that has ended but is not yet waited for counts as ended.
process_running() {
  local stat
  [[ -n "$1" ]] && read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  stat=${stat##*) }
  [[ ${stat%% *} != Z ]]
}
process_ended() { ! process_running "$1"; }

# poll_until PID SECONDS COMMAND [ARGS...]: runs the command every 10 ms until it succeeds (status 0),
# until SECONDS have passed (1), or until process PID has ended (2; an empty PID watches none). The
# command's output goes to the caller.
poll_until() {
  local pid=$1 now deadline
  read_clock
  deadline=$((now + $(hundredths "$2")))
  shift 2
  while :; do
    "$@" && return 0
    [[ -z "$pid" ]] || process_running "$pid" || return 2
    read_clock
    ((now < deadline)) || return 1
    sleep 0.01
  done
}

# wait_until SECONDS COMMAND [ARGS...]: runs the command every 10 ms until it succeeds (status 0) or
# SECONDS have passed (1). When the program under test (game_pid) ends meanwhile, it gives up at once:
# it prints that, with the program's log, on standard error and ends the script, or the $(...) it
# runs in, with status 1.
wait_until() {
  poll_until "${game_pid:-}" "$@"
  local status=$?
  ((status == 2)) || return "$status"
  local how="ended"
  if [[ $BASHPID == "$$" ]]; then
    wait "$game_pid"
    how="ended with status $?"
    game_pid=
  fi
  {
    echo "FAILED: the program $how while the test waited for: ${*:2}"
    echo "--- its log:"
    cat "$game_log" 2>/dev/null
    echo "---"
  } >&2
  exit 1
}

# Starts Xvfb on a free display and exports DISPLAY; tries again when the new server does not take
# connections (another run may race for the same display number).
start_xvfb() {
  command -v Xvfb >/dev/null || skip "Xvfb is not installed"
  local attempt
  for attempt in 1 2 3; do
    : >"$e2e_tmp/display"
    # Without -noreset the server resets whenever its last client leaves, and a program started in
    # that moment cannot connect.
    Xvfb -displayfd 3 -noreset -screen 0 1280x800x24 -nolisten tcp 3>"$e2e_tmp/display" 2>"$e2e_tmp/xvfb.log" &
    xvfb_pid=$!
    if poll_until "$xvfb_pid" 20 test -s "$e2e_tmp/display"; then
      local number
      number=$(head -n 1 "$e2e_tmp/display")
      export DISPLAY=":$number"
      if xdotool getdisplaygeometry >/dev/null 2>&1 && kill -0 "$xvfb_pid" 2>/dev/null; then
        return 0
      fi
    fi
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  done
  fail "Xvfb did not start: $(cat "$e2e_tmp/xvfb.log")"
}

# Starts openbox on the display, so windows get real frames, title bars and outer sizes; waits until
# it manages the screen.
start_wm() {
  command -v openbox >/dev/null || skip "openbox is not installed"
  command -v xprop >/dev/null || skip "xprop is not installed"
  local attempt
  for attempt in 1 2 3; do
    openbox --sm-disable >"$e2e_tmp/wm.log" 2>&1 &
    wm_pid=$!
    poll_until "$wm_pid" 20 wm_ready && return 0
    kill "$wm_pid" 2>/dev/null
    wait "$wm_pid" 2>/dev/null
    wm_pid=
    sleep 0.2
  done
  fail "openbox did not start on $DISPLAY: $(cat "$e2e_tmp/wm.log")"
}

# True once a window manager manages the screen.
wm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Prints the id of the first visible window titled exactly $1, if there is one.
visible_window() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [[ -n "$id" ]] && echo "$id"
}

# Prints the id of the first visible window titled exactly $1 once there is one, waiting up to $2 s
# (see wait_until).
wait_for_window() {
  wait_until "${2:-10}" visible_window "$1"
}

# Saves a PNG of the whole screen.
screenshot() {
  import -window root "$1"
}

# True when screenshot $1 shows more than $2 colours inside window $3 (a window that has painted
# its pictures and text); the count is left in `colours`. Run it in the shell that reads `colours`.
window_colours_above() {
  screenshot "$1" || return 1
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$3" 2>/dev/null)"
  [[ -n "${WIDTH:-}" ]] || return 1
  colours=$(convert "$1" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" -format %k info: 2>/dev/null)
  ((${colours:-0} > $2))
}

# Waits up to $4 seconds (see wait_until) until window $1 shows more than $2 colours, keeping the
# last screenshot in $3; returns 1 with the count in `colours` when it never does.
wait_painted() {
  colours=0
  wait_until "$4" window_colours_above "$3" "$2" "$1"
}

# True when a new screenshot $1 shows the same pixels as the one taken before it by the same call.
screen_still() {
  local last="$e2e_tmp/still_last.png"
  [[ -f "$1" ]] && mv -f "$1" "$last"
  screenshot "$1" || return 1
  [[ -f "$last" ]] && compare -metric AE "$last" "$1" null: >/dev/null 2>&1
}

# Waits up to $2 seconds (see wait_until) until two screenshots in a row are alike: whatever was
# under way on the screen has been painted. Leaves the last one in $1.
wait_still() {
  rm -f "$1" "$e2e_tmp/still_last.png"
  wait_until "$2" screen_still "$1"
}

# Processor ticks (user + system) that process $1 has used so far; fails when it has ended.
cpu_ticks() {
  local stat
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  stat=${stat##*) }
  local fields=($stat)
  echo $((fields[11] + fields[12]))
}

# Waits up to $2 seconds for child process $1 to end and sets exit_status to its status, or to
# "timeout". Call it in the shell that started the process (not in a $(...) subshell).
wait_exit() {
  local pid=$1
  exit_status=timeout
  poll_until "" "${2:-10}" process_ended "$pid" || return 0
  wait "$pid"
  exit_status=$?
}
