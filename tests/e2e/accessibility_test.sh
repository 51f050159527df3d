#!/usr/bin/env bash
# The real program under Xvfb with a session bus and the AT-SPI registry: a screen reader's client
# finds each game window, walks to its board, reads cells after arrow keys and the score after a move.
# Arguments: the program, the folder for screenshots.
set -u
program=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
[[ -x /usr/libexec/at-spi-bus-launcher ]] || skip "at-spi2-core is not installed"
# Debian's own Python, which has the AT-SPI client.
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip "python3-pyatspi is not installed"
mkdir -p "$artifacts"

start_xvfb
# Qt speaks to the accessibility bus even where no screen reader asked for it yet.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy
# The client starts the game inside the session, waits with deadlines and ends it.
timeout 240 dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/atspi_client.py" "$program" "$artifacts" \
  || fail "the screen reader's client did not read the game (status $?)"
