#!/usr/bin/env bash
# The real program under Xvfb: "--blocks" shows the Blocks window with its dealt rows; Right moves the
# selector along the Playline and Up pushes the selected column, as the screenshots show.
# Arguments: the program, the folder for screenshots.
set -u
program=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v convert >/dev/null || skip "ImageMagick is not installed"
mkdir -p "$artifacts"

# Prints the box "width height left top" of the pixels that differ between two screenshots.
changed_box() {
  convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 0 -trim \
    -format '%w %h %X %Y\n' info: | tr -d '+'
}

# Takes screenshot $2 and sets w, h, left, top to the box of pixels that differ from screenshot $1.
shot_changes() {
  w=0 h=0 left=0 top=0
  screenshot "$2" || return 1
  read -r w h left top < <(changed_box "$1" "$2")
}

# The selector's frame left column 0 and frames column 2, 64 pixels further on.
selector_moved() {
  shot_changes "$artifacts/blocks_start.png" "$artifacts/blocks_right.png" && ((w >= 90 && w <= 97 && h >= 28 && h <= 33))
}

# Column 2 moved up one row: the change covers that column's cell views, from the top rows down.
column_pushed() {
  shot_changes "$artifacts/blocks_right.png" "$artifacts/blocks_up.png" &&
    ((left <= column_left + 2 && left + w >= column_left + 23 && h > 200))
}

start_xvfb
SDL_AUDIODRIVER=dummy "$program" --blocks >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!

window=$(wait_for_window "Prismvale 'BLOCKS'" 15) || fail "no Blocks window appeared; log: $(cat "$e2e_tmp/game.log")"
wait_painted "$window" 100 "$artifacts/blocks_start.png" 15 || fail "the window shows only $colours colours"
xdotool windowfocus --sync "$window"
wait_still "$artifacts/blocks_start.png" 10 || fail "the Blocks window does not keep still"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window ${WIDTH}x${HEIGHT} at ${X},${Y}; more than 100 colours"

# Two steps right: the selector's frame leaves column 0 and frames column 2.
xdotool key --delay 60 Right Right
wait_until 10 selector_moved || fail "the selector did not move two columns right (changed ${w}x${h})"
echo "Right Right changed ${w}x${h} at ${left},${top}"
selector_left=$left

# Up pushes column 2 up one row.
column_left=$((selector_left + 64 + 4))
xdotool key Up
wait_until 10 column_pushed || fail "Up did not change column 2 from the top rows down (changed ${w}x${h} at ${left},${top})"
echo "Up changed ${w}x${h} at ${left},${top}"

kill -TERM "$game_pid"
wait_exit "$game_pid" 10
[[ "$exit_status" == 0 ]] || fail "the program did not end cleanly on SIGTERM (status $exit_status)"
game_pid=
echo "ended with status 0"
