#!/usr/bin/env bash
# A cell picture missing from the program folder: the program names the file in a message box and,
# once it is answered, ends with a non-zero status. Arguments: the program, the folder for screenshots.
set -u
program=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
mkdir -p "$artifacts"

# A program folder of our own: the program and its data files, without "Red.bmp".
folder="$e2e_tmp/program"
mkdir -p "$folder"
source_folder=$(dirname "$program")
cp "$program" "$folder/"
for file in "$source_folder"/*.bmp "$source_folder"/*.gif "$source_folder"/*.ico "$source_folder"/*.wav "$source_folder"/*.mid; do
  cp "$file" "$folder/"
done
rm "$folder/Red.bmp"

start_xvfb
SDL_AUDIODRIVER=dummy "$folder/$(basename "$program")" --vuz-ezer >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!

box=$(wait_for_window "Prismvale" 15) || fail "no message box appeared; log: $(cat "$e2e_tmp/game.log")"
sleep 0.3
screenshot "$artifacts/missing_picture.png"
eval "$(xdotool getwindowgeometry --shell "$box")"
echo "message box ${WIDTH}x${HEIGHT} at ${X},${Y}; screenshot $artifacts/missing_picture.png"
((WIDTH < 792)) || fail "the game window opened instead of a message box"
kill -0 "$game_pid" 2>/dev/null || fail "the program ended before the player could read the message"

xdotool windowfocus --sync "$box" key Return
wait_exit "$game_pid" 10
[[ "$exit_status" != timeout ]] || fail "the program did not end after the message"
((exit_status != 0)) || fail "the program ended with status 0 after a fatal error"
echo "ended with status $exit_status"
