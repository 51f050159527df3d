#!/usr/bin/env bash
# Exit latency: from the player's request to leave to the process gone, under Xvfb, in each sound
# set-up (a private PulseAudio server, SDL's dummy driver, no sound device). The requests:
# "Exit" (Ctrl+Q), the close box (the window manager's WM_DELETE_WINDOW message), SIGTERM, each with the tune
# playing, and SIGTERM and "Exit" right after the window appeared, while the tune still loads; and,
# as the floor the machine sets, SIGKILL, which no code of the program sees. Prints the median and
# the largest time of each; fails when the program does not end with status 0 (or by SIGKILL).
# Usage: exit_latency.sh <prismvale> [runs, default 7]
set -u
game=$1
runs=${2:-7}
source "$(dirname "$0")/../tests/e2e/lib.sh"
source "$(dirname "$0")/../tests/e2e/audio_pulse.sh"
source "$(dirname "$0")/sound_setups.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v python3 >/dev/null || skip "python3 is not installed"
start_xvfb

now_us() { echo $(($(date +%s%N) / 1000)); }

# Sends window $2 request $1 (exit: the key Ctrl+Q; close: what a window manager sends for the close
# box) and prints the time it was flushed to the X server, in microseconds.
send_x() {
  python3 - "$1" "$2" <<'PY'
import ctypes, sys, time
how, window = sys.argv[1], int(sys.argv[2])
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
display = x11.XOpenDisplay(None)

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]

if how == "close":
    event = ClientMessage(type=33, window=window, message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0), format=32)
    event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
else:
    x11.XSetInputFocus(display, window, 1, 0)
    x11.XSync(display, 0)
    codes = [x11.XKeysymToKeycode(display, x11.XStringToKeysym(n)) for n in (b"Control_L", b"q")]
    for c in codes:
        xtst.XTestFakeKeyEvent(display, c, 1, 0)
    for c in reversed(codes):
        xtst.XTestFakeKeyEvent(display, c, 0, 0)
x11.XFlush(display)
print(time.time_ns() // 1000, flush=True)
x11.XSync(display, 0)
PY
}

# Starts the Vuz Ezer window (its tune starts with it) and sets window once it is mapped.
launch() {
  "$game" --vuz-ezer >"$e2e_tmp/game.log" 2>&1 &
  game_pid=$!
  window=$(wait_for_window "Prismvale" 20) || fail "no Vuz Ezer window; log: $(cat "$e2e_tmp/game.log")"
}

# Asks the running program to leave in way $1 and appends the time until it was gone, in ms, to $2.
leave() {
  local how=$1 out=$2 t0 status
  if [[ $how == term || $how == kill ]]; then
    t0=$(now_us)
    kill -"${how^^}" "$game_pid"
  else
    t0=$(send_x "$how" "$window")
  fi
  wait "$game_pid" 2>/dev/null   # no word from the shell on the killed one
  status=$?
  awk -v d=$(($(now_us) - t0)) 'BEGIN {printf "%.1f\n", d / 1000}' >>"$out"
  [[ $status == 0 || ($how == kill && $status == 137) ]] ||
    fail "$how: the program ended with status $status; log: $(cat "$e2e_tmp/game.log")"
  game_pid=
}

# Prints "median max" of the numbers in file $1.
summary() {
  sort -n "$1" | awk '{v[NR] = $1} END {printf "%s ms (largest %s)", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[NR]}'
}

# Measures every way of leaving in the current set-up, named $1.
measure() {
  local label=$1 how
  for how in exit close term kill; do
    : >"$e2e_tmp/$how"
    for _ in $(seq 1 "$runs"); do
      launch
      sleep 2   # the tune plays
      leave "$how" "$e2e_tmp/$how"
    done
  done
  for how in term exit; do
    : >"$e2e_tmp/early-$how"
    for _ in $(seq 1 "$runs"); do
      launch
      leave "$how" "$e2e_tmp/early-$how"
    done
  done
  echo "$label: Exit $(summary "$e2e_tmp/exit"), close $(summary "$e2e_tmp/close")," \
    "SIGTERM $(summary "$e2e_tmp/term"); while the tune loads: SIGTERM $(summary "$e2e_tmp/early-term")," \
    "Exit $(summary "$e2e_tmp/early-exit"); floor (SIGKILL) $(summary "$e2e_tmp/kill")"
}

echo "exit latency, median of $runs runs (request to process gone)"
in_each_sound_setup measure
