#!/usr/bin/env bash
# Switch soak: switches between the two game windows of the real program from their menus, under
# Xvfb and openbox, and prints the program's resident memory, open file descriptors, threads and
# X windows after the first 100 switches, every 1000 and at the end. Not part of the test command.
# Usage: switch_soak.sh <prismvale> [switches, default 10000] [more options of the program]
set -u
program=$1
switches=${2:-10000}
source "$(dirname "$0")/../tests/e2e/lib.sh"
command -v python3 >/dev/null || skip "python3 is not installed"
start_xvfb
start_wm

SDL_AUDIODRIVER=dummy "$program" --vuz-ezer "${@:3}" >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!
wait_for_window "Prismvale" 15 >/dev/null || fail "no Vuz Ezer window; log: $(cat "$e2e_tmp/game.log")"

python3 - "$game_pid" "$switches" <<'PY'
import ctypes, os, subprocess, sys, time

pid, switches = int(sys.argv[1]), int(sys.argv[2])
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                   ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XSetErrorHandler.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

ERRORS = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x11.XSetErrorHandler(ERRORS)  # a window may vanish between two looks
display = x11.XOpenDisplay(None)
root = x11.XDefaultRootWindow(display)
ACTIVE = x11.XInternAtom(display, b"_NET_ACTIVE_WINDOW", 0)
NAME = x11.XInternAtom(display, b"_NET_WM_NAME", 0)

def prop(window, atom, words):
    kind, fmt, count, after, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    if x11.XGetWindowProperty(display, window, atom, 0, words, 0, 0, ctypes.byref(kind), ctypes.byref(fmt),
                              ctypes.byref(count), ctypes.byref(after), ctypes.byref(data)) != 0 or not data.value:
        return None
    try:
        if fmt.value == 32:
            return ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] if count.value else None
        return ctypes.string_at(data, count.value).decode("utf-8", "replace")
    finally:
        x11.XFree(data)

def active_title():
    window = prop(root, ACTIVE, 1)
    return prop(window, NAME, 256) if window else None

def key(*names):
    codes = [x11.XKeysymToKeycode(display, x11.XStringToKeysym(n.encode())) for n in names]
    for c in codes:
        xtst.XTestFakeKeyEvent(display, c, 1, 0)
    for c in reversed(codes):
        xtst.XTestFakeKeyEvent(display, c, 0, 0)
    x11.XFlush(display)

def figures():
    status = open(f"/proc/{pid}/status").read().split("\n")
    field = lambda name: next(l.split()[1] for l in status if l.startswith(name + ":"))
    fds = len(os.listdir(f"/proc/{pid}/fd"))
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    return f"RSS {int(field('VmRSS')) // 1024} MiB, {fds} file descriptors, {field('Threads')} threads, {tree.count(chr(10))} lines of X window tree"

titles = {"Prismvale": "Prismvale 'BLOCKS'", "Prismvale 'BLOCKS'": "Prismvale"}
menus = {"Prismvale": "g", "Prismvale 'BLOCKS'": "n"}
start = time.monotonic()
for i in range(1, switches + 1):
    for _ in range(2000):
        title = active_title()
        if title in titles:
            break
        time.sleep(0.005)
    else:
        sys.exit(f"switch {i}: no game window has the focus")
    key("Alt_L", menus[title])
    time.sleep(0.01)
    key("Down")
    key("Return")
    wanted = titles[title]
    deadline = time.monotonic() + 10
    while active_title() != wanted:
        if time.monotonic() > deadline:
            sys.exit(f"switch {i}: \"{wanted}\" did not come")
        time.sleep(0.002)
    if i in (100, switches) or i % 1000 == 0:
        print(f"after {i} switches ({time.monotonic() - start:.0f} s): {figures()}", flush=True)
PY
status=$?
((status == 0)) || fail "the soak stopped; log: $(tail -5 "$e2e_tmp/game.log")"
kill -0 "$game_pid" || fail "the program ended during the soak"
