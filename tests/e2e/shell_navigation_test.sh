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

# Prints the id of the visible window titled $1 whose width is $2, polling for up to $3 seconds.
wait_for_sized_window() {
  local title=$1 width=$2 seconds=${3:-10} id
  for _ in $(seq 1 $((seconds * 100))); do
    for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
      client_geometry "$id" 2>/dev/null && ((WW == width)) && { echo "$id"; return 0; }
    done
    sleep 0.01
  done
  return 1
}

# Waits until no visible window titled $1 with width $2 is left.
wait_gone() {
  local title=$1 width=$2 id found
  for _ in $(seq 1 500); do
    found=
    for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
      client_geometry "$id" 2>/dev/null && ((WW == width)) && found=1
    done
    [[ -z "$found" ]] && return 0
    sleep 0.01
  done
  return 1
}

pixel() { convert "$1" -format "%[pixel:p{$2,$3}]" info:; }

# The stand-in for the desktop's document opener: notes its arguments, then stays open like a
# viewer would.
mkdir -p "$e2e_tmp/bin"
cat >"$e2e_tmp/bin/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$@" >>"$e2e_tmp/opened"
sleep 10
STANDIN
chmod +x "$e2e_tmp/bin/xdg-open"

start_xvfb
start_wm
PATH="$e2e_tmp/bin:$PATH" SDL_AUDIODRIVER=dummy "$program" >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!

# The launcher: 354 x 267, no frame, 20 twips up and left of the screen's centre.
launcher=$(wait_for_sized_window "Prismvale" 354 15) || fail "no launcher; log: $(cat "$e2e_tmp/game.log")"
sleep 0.3
client_geometry "$launcher"
screenshot "$artifacts/shell_launcher.png"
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
sleep 0.5
client_geometry "$ride"
menu_height=$((WH - 544))
echo "Vuz Ezer ${WW}x${WH} at $WX,$WY, frame $(xprop -id "$ride" _NET_FRAME_EXTENTS | sed 's/.*= //')"

# "Ho&w": the stand-in gets the page; the game meanwhile takes a click on "Start".
xdotool key alt+h w
for _ in $(seq 1 500); do [[ -s "$e2e_tmp/opened" ]] && break; sleep 0.01; done
opened=$(cat "$e2e_tmp/opened" 2>/dev/null)
page="file://$(cd "$(dirname "$program")" && pwd)/prismval.htm"
[[ "$opened" == "$page" ]] || fail "the viewer got \"$opened\", not $page"
before="$e2e_tmp/before.png"
screenshot "$before"
xdotool mousemove $((WX + 36)) $((WY + WH - 544 + 131)) click 1
sleep 0.7
screenshot "$e2e_tmp/after.png"
changed=$(compare -metric AE "$before" "$e2e_tmp/after.png" null: 2>&1)
((${changed%%.*} > 1000)) || fail "the game took no click while the help page was open ($changed pixels changed)"
echo "help page handed over as $opened; a click on Start dealt a new board ($changed pixels changed)"

# Maximise by a double click on the title bar: the board is centred, the score follows it, and
# "Start" stays at the left edge.
xdotool mousemove $((WX + 300)) $((WY - 8)) click --repeat 2 --delay 80 1
for _ in $(seq 1 300); do client_geometry "$ride"; ((WW > 1000)) && break; sleep 0.01; done
((WW > 1000)) || fail "the window did not maximise"
sleep 0.7
client_geometry "$ride"
shot="$artifacts/shell_maximised.png"
screenshot "$shot"
client_top=$((WY + menu_height))
row=$((client_top + (WH - menu_height) / 2))
# The board's edges on a row through the middle of the window, right of the "Start" button.
edges=$(convert "$shot" -crop "${WW}x1+${WX}+${row}" -depth 8 txt:- |
  awk -F'[ ,:]+' 'NR > 1 && $1 > 80 && $0 !~ /#F08C28/ { if (first == "") first = $1; last = $1 } END { print first, last }')
read -r left right <<<"$edges"
centre=$(( (left + right) / 2 ))
echo "maximised ${WW}x${WH}: board from $left to $right on the client, centre $centre; screenshot $shot"
((left > 200 && centre > WW / 2 - 12 && centre < WW / 2 + 12)) || fail "the board is not centred ($left..$right in $WW)"
# "Score :" starts 3600 twips (240 pixels) right of the board.
score_x=$(convert "$shot" -crop "$((WW - left - 100))x30+$((WX + left + 100))+$((client_top + 10))" -depth 8 txt:- |
  awk -F'[ ,:]+' 'NR > 1 && $0 !~ /#F08C28/ { if (min == "" || $1 < min) min = $1 } END { print min }')
score_x=$((score_x + left + 100))
echo "the score text starts at $score_x"
((score_x >= left + 238 && score_x <= left + 250)) || fail "the score label does not follow the board ($score_x, board at $left)"
[[ "$(pixel "$shot" $((WX + 40)) $((client_top + 131)))" != "srgb(240,140,40)" ]] || fail "Start left the left edge"
xdotool mousemove $((WX + 300)) $((WY - 8)) click --repeat 2 --delay 80 1
for _ in $(seq 1 300); do client_geometry "$ride"; ((WW == 792)) && break; sleep 0.01; done
((WW == 792)) || fail "the window was not restored"

# The menu switches to Blocks and back; each window opens fresh.
sleep 0.3
xdotool key alt+g Down Return
blocks=$(wait_for_sized_window "Prismvale 'BLOCKS'" 594 15) || fail "the menu did not switch to Blocks"
wait_gone "Prismvale" 792 || fail "Vuz Ezer is still open beside Blocks"
sleep 0.5
screenshot "$artifacts/shell_blocks.png"
xdotool key alt+n Down Return
ride=$(wait_for_sized_window "Prismvale" 792 15) || fail "the menu did not switch back to Vuz Ezer"
sleep 0.5

xdotool key alt+x
wait_exit "$game_pid" 10
[[ "$exit_status" == 0 ]] || fail "\"E&xit\" did not end the program with status 0 (status $exit_status)"
game_pid=
echo "E&xit ended the program with status 0"
