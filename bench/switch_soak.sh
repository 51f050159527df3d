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

python3 - "$game_pid" "$switches" "$(dirname "$0")" <<'PY'
import os, subprocess, sys, time

pid, switches = int(sys.argv[1]), int(sys.argv[2])
sys.path.insert(0, sys.argv[3])
from xclient import Display

display = Display()

def figures():
    # The last window's tune has loaded by then, as it has at every other count.
    time.sleep(1.5)
    status = open(f"/proc/{pid}/status").read().split("\n")
    field = lambda name: next(l.split()[1] for l in status if l.startswith(name + ":"))
    fds = len(os.listdir(f"/proc/{pid}/fd"))
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True).stdout
    return f"RSS {int(field('VmRSS')) / 1024:.1f} MiB (anonymous {int(field('RssAnon')) / 1024:.1f}), {fds} file descriptors, {field('Threads')} threads, {tree.count(chr(10))} lines of X window tree"

titles = {"Prismvale": "Prismvale 'BLOCKS'", "Prismvale 'BLOCKS'": "Prismvale"}
menus = {"Prismvale": "g", "Prismvale 'BLOCKS'": "n"}
start = time.monotonic()
for i in range(1, switches + 1):
    for _ in range(2000):
        title = display.active_title()
        if title in titles:
            break
        time.sleep(0.005)
    else:
        sys.exit(f"switch {i}: no game window has the focus")
    display.key("Alt_L", menus[title])
    time.sleep(0.01)
    display.key("Down")
    display.key("Return")
    wanted = titles[title]
    deadline = time.monotonic() + 10
    while display.active_title() != wanted:
        if time.monotonic() > deadline:
            sys.exit(f"switch {i}: \"{wanted}\" did not come")
        time.sleep(0.002)
    if i in (100, switches) or i % 1000 == 0:
        print(f"after {i} switches ({time.monotonic() - start:.0f} s): {figures()}", flush=True)
PY
status=$?
((status == 0)) || fail "the soak stopped; log: $(tail -5 "$e2e_tmp/game.log")"
kill -0 "$game_pid" || fail "the program ended during the soak"
