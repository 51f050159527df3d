#!/usr/bin/env bash
# Exit latency: from the player's request to leave to the process gone, under Xvfb, in each sound
# set-up (a private PulseAudio server, SDL's dummy driver, no sound device). The requests:
# "Exit" (Ctrl+Q), the close box (the window manager's WM_DELETE_WINDOW message), SIGTERM, each with the tune
# playing, and SIGTERM and "Exit" right after the window appeared, while the tune still loads; and,
# as the floor the machine sets, SIGKILL, which no code of the program sees. Prints the median and
# the largest time of each; fails when the program does not end with status 0 (or by SIGKILL). The
# timing is exit_latency.py's: a parent that waits for its child on a monotonic clock.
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

# Measures every way of leaving in the current set-up, named $1.
measure() {
  python3 "$(dirname "$0")/exit_latency.py" "$game" "$runs" "$1" || exit 1
}

echo "exit latency, median of $runs runs (request to process gone)"
in_each_sound_setup measure
