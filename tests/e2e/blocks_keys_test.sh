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

start_xvfb
SDL_AUDIODRIVER=dummy "$program" --blocks >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!

window=$(wait_for_window "Prismvale 'BLOCKS'" 15) || fail "no Blocks window appeared; log: $(cat "$e2e_tmp/game.log")"
sleep 0.5
xdotool windowfocus --sync "$window"
screenshot "$artifacts/blocks_start.png" || fail "no screenshot"
eval "$(xdotool getwindowgeometry --shell "$window")"
colours=$(convert "$artifacts/blocks_start.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" -format %k info:)
echo "window ${WIDTH}x${HEIGHT} at ${X},${Y}; ${colours} colours"
((colours > 100)) || fail "the window shows only $colours colours"

# Two steps right: the selector's frame leaves column 0 and frames column 2, 64 pixels further on.
xdotool key --delay 60 Right Right
sleep 0.4
screenshot "$artifacts/blocks_right.png"
read -r w h left top < <(changed_box "$artifacts/blocks_start.png" "$artifacts/blocks_right.png")
echo "Right Right changed ${w}x${h} at ${left},${top}"
((w >= 90 && w <= 97 && h >= 28 && h <= 33)) || fail "the selector did not move two columns right (changed ${w}x${h})"
selector_left=$left

# Up pushes column 2 up one row: the change covers that column's cell views, from the top rows down.
xdotool key Up
sleep 0.15
screenshot "$artifacts/blocks_up.png"
read -r w h left top < <(changed_box "$artifacts/blocks_right.png" "$artifacts/blocks_up.png")
echo "Up changed ${w}x${h} at ${left},${top}"
column_left=$((selector_left + 64 + 4))
((left <= column_left + 2 && left + w >= column_left + 23)) || fail "Up did not change column 2"
((h > 200)) || fail "Up changed only ${h} rows of pixels"

kill -TERM "$game_pid"
wait_exit "$game_pid" 10
[[ "$exit_status" == 0 ]] || fail "the program did not end cleanly on SIGTERM (status $exit_status)"
game_pid=
echo "ended with status 0"
