#!/usr/bin/env bash
# The whole program under a real window manager (openbox): the launcher centred and borderless,
# Enter starts Vuz Ezer, "Ho&w" hands the help page to the desktop's viewer while the game goes on,
# a maximised window keeps its board centred with the score beside it, the menu switches to Blocks
# and back, and "E&xit" ends the program with status 0. Arguments: the program, the screenshot folder.
set -u
program=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v convert >/dev/null || skip "ImageMagick is not installed"
command -v xwininfo >/dev/null || skip "xwininfo is not installed"
mkdir -p "$artifacts"

# Sets WX, WY, WW, WH to the client window's place on the screen and size (Qt's window, menu bar
# included, without the window manager's frame).
client_geometry() {
  local info
  info=$(xwininfo -id "$1") || return 1
  WX=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  WY=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  WW=$(awk '/Width:/ {print $NF}' <<<"$info")
  WH=$(awk '/Height:/ {print $NF}' <<<"$info")
}

# Prints the id of a visible window titled $1 whose width is $2, if there is one.
sized_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    client_geometry "$id" 2>/dev/null && ((WW == $2)) && { echo "$id"; return 0; }
  done
  return 1
}
no_sized_window() { ! sized_window "$@" >/dev/null; }

# Prints the id of the visible window titled $1 whose width is $2 once there is one, waiting up to
# $3 seconds (see wait_until).
wait_for_sized_window() {
  wait_until "${3:-10}" sized_window "$1" "$2"
}

# Waits up to 10 s until no visible window titled $1 with width $2 is left.
wait_gone() {
  wait_until 10 no_sized_window "$1" "$2"
}

# True when window $1's client area is wider than $2 pixels (or exactly $3 wide, when given).
client_width_is() {
  client_geometry "$1" 2>/dev/null || return 1
  if [[ -n "${3:-}" ]]; then ((WW == $3)); else ((WW > $2)); fi
}

# True when a new screenshot $2 differs from screenshot $1 in more than 1000 pixels; the count is
# left in `changed`.
screen_changed() {
  screenshot "$2" || return 1
  changed=$(compare -metric AE "$1" "$2" null: 2>&1)
  ((${changed%%.*} > 1000))
}

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

# The stand-in for the desktop's document opener: notes its arguments, then stays open like a
# viewer would.
mkdir -p "$e2e_tmp/bin"
# It is no child of the test: it ends by itself once the test's folder is gone (or after 60 s).
cat >"$e2e_tmp/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$@" >>"$e2e_tmp/opened"
i=0
while [ -d "$e2e_tmp" ] && [ \$i -lt 600 ]; do sleep 0.1; i=\$((i + 1)); done
STANDIN
chmod +x "$e2e_tmp/bin/xdg-open"

start_xvfb
start_wm
PATH="$e2e_tmp/bin:$PATH" SDL_AUDIODRIVER=dummy "$program" >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!

# The launcher: 354 x 267, no frame, 20 twips up and left of the screen's centre.
launcher=$(wait_for_sized_window "Prismvale" 354 15) || fail "no launcher; log: $(cat "$e2e_tmp/game.log")"
wait_painted "$launcher" 50 "$artifacts/shell_launcher.png" 15 || fail "the launcher shows only $colours colours"
client_geometry "$launcher"
echo "launcher ${WW}x${WH} at $WX,$WY"
((WH == 267 && WX == 462 && WY == 265)) || fail "the launcher is ${WW}x${WH} at $WX,$WY, not 354x267 at 462,265"
extents=$(xprop -id "$launcher" _NET_FRAME_EXTENTS 2>/dev/null | sed 's/.*= //')
[[ -z "$extents" || "$extents" == "0, 0, 0, 0" ]] || fail "the launcher has a frame: $extents"
[[ "$(pixel "$artifacts/shell_launcher.png" $((WX + 1)) $((WY + 100)))" == "srgb(0,0,0)" ]] ||
  fail "no black frame round the launcher"

# Enter presses the focused "Vuz Ezer".
xdotool key Return
ride=$(wait_for_sized_window "Prismvale" 792 15) || fail "Enter did not open Vuz Ezer"
wait_gone "Prismvale" 354 || fail "the launcher is still there"
wait_painted "$ride" 100 "$e2e_tmp/ride.png" 15 || fail "the Vuz Ezer window shows only $colours colours"
client_geometry "$ride"
menu_height=$((WH - 544))
echo "Vuz Ezer ${WW}x${WH} at $WX,$WY, frame $(xprop -id "$ride" _NET_FRAME_EXTENTS | sed 's/.*= //')"

# "Ho&w": the stand-in gets the page; the game meanwhile takes a click on "Start".
xdotool key alt+h w
wait_until 10 test -s "$e2e_tmp/opened" || fail "no page was handed to the viewer"
opened=$(cat "$e2e_tmp/opened" 2>/dev/null)
page="$(cd "$(dirname "$program")" && pwd)/prismval.htm"
[[ "$opened" == "$page" ]] || fail "the viewer got \"$opened\", not $page"
# The menu has closed before the click.
before="$e2e_tmp/before.png"
wait_still "$before" 10 || fail "the screen does not keep still after the menu"
xdotool mousemove $((WX + 36)) $((WY + WH - 544 + 131)) click 1
changed=0
wait_until 10 screen_changed "$before" "$e2e_tmp/after.png" ||
  fail "the game took no click while the help page was open ($changed pixels changed)"
echo "help page handed over as $opened; a click on Start dealt a new board ($changed pixels changed)"

# Maximise by a double click on the title bar: the board is centred, the score follows it, and
# "Start" stays at the left edge.
# True when a new screenshot $shot shows the maximised window's layout: the board centred, "Score :"
# 3600 twips (240 pixels) right of it, "Start" at the left edge. Leaves what it measured in left,
# right, centre and score_x.
maximised_layout() {
  client_geometry "$ride" || return 1
  screenshot "$shot" || return 1
  local client_top=$((WY + menu_height))
  local row=$((client_top + (WH - menu_height) / 2))
  # The board's edges on a row through the middle of the window, right of the "Start" button.
  read -r left right < <(convert "$shot" -crop "${WW}x1+${WX}+${row}" -depth 8 txt:- |
    awk -F'[ ,:]+' 'NR > 1 && $1 > 80 && $0 !~ /#F08C28/ { if (first == "") first = $1; last = $1 } END { print first, last }')
  [[ -n "$left" && -n "$right" ]] || return 1
  centre=$(((left + right) / 2))
  ((left > 200 && centre > WW / 2 - 12 && centre < WW / 2 + 12)) || return 1
  score_x=$(convert "$shot" -crop "$((WW - left - 100))x30+$((WX + left + 100))+$((client_top + 10))" -depth 8 txt:- |
    awk -F'[ ,:]+' 'NR > 1 && $0 !~ /#F08C28/ { if (min == "" || $1 < min) min = $1 } END { print min }')
  [[ -n "$score_x" ]] || return 1
  score_x=$((score_x + left + 100))
  ((score_x >= left + 238 && score_x <= left + 250)) || return 1
  [[ "$(pixel "$shot" $((WX + 40)) $((client_top + 131)))" != "srgb(240,140,40)" ]]
}

xdotool mousemove $((WX + 300)) $((WY - 8)) click --repeat 2 --delay 80 1
wait_until 10 client_width_is "$ride" 1000 || fail "the window did not maximise"
shot="$artifacts/shell_maximised.png"
left= right= centre= score_x=
wait_until 15 maximised_layout ||
  fail "the maximised ${WW}x${WH} window shows the board at $left..$right (centre $centre), the score at $score_x, or Start away from the left edge ($shot)"
echo "maximised ${WW}x${WH}: board from $left to $right on the client, centre $centre, the score text at $score_x; screenshot $shot"
xdotool mousemove $((WX + 300)) $((WY - 8)) click --repeat 2 --delay 80 1
wait_until 10 client_width_is "$ride" 0 792 || fail "the window was not restored"

# The menu switches to Blocks and back; each window opens fresh.
wait_still "$e2e_tmp/restored.png" 10 || fail "the screen does not keep still after the restore"
xdotool key alt+g Down Return
blocks=$(wait_for_sized_window "Prismvale 'BLOCKS'" 594 15) || fail "the menu did not switch to Blocks"
wait_gone "Prismvale" 792 || fail "Vuz Ezer is still open beside Blocks"
wait_painted "$blocks" 100 "$artifacts/shell_blocks.png" 15 || fail "the Blocks window shows only $colours colours"
xdotool key alt+n Down Return
ride=$(wait_for_sized_window "Prismvale" 792 15) || fail "the menu did not switch back to Vuz Ezer"
wait_painted "$ride" 100 "$e2e_tmp/ride_again.png" 15 || fail "the Vuz Ezer window shows only $colours colours"

xdotool key alt+x
wait_exit "$game_pid" 10
[[ "$exit_status" == 0 ]] || fail "\"E&xit\" did not end the program with status 0 (status $exit_status)"
game_pid=
echo "E&xit ended the program with status 0"
