# Shared helpers of the end-to-end tests: a private Xvfb display and a few waits.
# Usage: source lib.sh; start_xvfb; ...; the EXIT trap stops what was started.

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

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

e2e_tmp=$(mktemp -d)

# Starts Xvfb on a free display and exports DISPLAY; tries again when the new server does not take
# connections (another run may race for the same display number).
start_xvfb() {
  command -v Xvfb >/dev/null || skip "Xvfb is not installed"
  local attempt
  for attempt in 1 2 3; do
    : >"$e2e_tmp/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$e2e_tmp/display" 2>"$e2e_tmp/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 1 500); do
      [[ -s "$e2e_tmp/display" ]] && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.01
    done
    if [[ -s "$e2e_tmp/display" ]]; then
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
    for _ in $(seq 1 500); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 "$wm_pid" 2>/dev/null || break
      sleep 0.01
    done
    kill "$wm_pid" 2>/dev/null
    wait "$wm_pid" 2>/dev/null
    wm_pid=
    sleep 0.2
  done
  fail "openbox did not start on $DISPLAY: $(cat "$e2e_tmp/wm.log")"
}

# Prints the id of the first visible window titled exactly $1, polling every 10 ms for up to $2 s.
wait_for_window() {
  local title=$1 seconds=${2:-10} id
  local tries=$((seconds * 100))
  for _ in $(seq 1 "$tries"); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
    if [[ -n "$id" ]]; then echo "$id"; return 0; fi
    sleep 0.01
  done
  return 1
}

# Saves a PNG of the whole screen.
screenshot() {
  import -window root "$1"
}

# Waits up to $2 seconds for child process $1 to end and sets exit_status to its status, or to
# "timeout". Call it in the shell that started the process (not in a $(...) subshell).
wait_exit() {
  local pid=$1 seconds=${2:-10}
  exit_status=timeout
  for _ in $(seq 1 $((seconds * 100))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      exit_status=$?
      return 0
    fi
    sleep 0.01
  done
}
