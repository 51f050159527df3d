#!/usr/bin/env bash
# A cell picture missing from the program folder, or cut short: the program names the file in a
# message box and, once it is answered or the program is told to end (SIGTERM), ends with a non-zero
# status. Arguments: the program, the folder for screenshots.
set -u
program=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v convert >/dev/null || skip "ImageMagick is not installed"
mkdir -p "$artifacts"

# A program folder of our own: the program and its data files, without "Red.bmp".
folder="$e2e_tmp/program"
mkdir -p "$folder"
source_folder=$(dirname "$program")
cp "$program" "$folder/"
for file in "$source_folder"/*.bmp "$source_folder"/*.gif "$source_folder"/*.ico "$source_folder"/*.wav "$source_folder"/*.mid; do
  cp "$file" "$folder/"
done
cp "$folder/Red.bmp" "$e2e_tmp/Red.bmp"

start_xvfb
for case in missing cut; do
  if [[ $case == missing ]]; then
    rm -f "$folder/Red.bmp"
  else
    # The header and half of the pixel rows: a decoder would show the rest black.
    head -c 500 "$e2e_tmp/Red.bmp" >"$folder/Red.bmp"
  fi
  SDL_AUDIODRIVER=dummy "$folder/$(basename "$program")" --vuz-ezer >"$e2e_tmp/game.log" 2>&1 &
  game_pid=$!

  box=$(wait_for_window "Prismvale" 15) || fail "$case: no message box appeared; log: $(cat "$e2e_tmp/game.log")"
  wait_painted "$box" 10 "$artifacts/${case}_picture.png" 15 || fail "$case: the message box shows only $colours colours"
  eval "$(xdotool getwindowgeometry --shell "$box")"
  echo "$case: message box ${WIDTH}x${HEIGHT} at ${X},${Y}; screenshot $artifacts/${case}_picture.png"
  ((WIDTH < 792)) || fail "$case: the game window opened instead of a message box"
  kill -0 "$game_pid" 2>/dev/null || fail "$case: the program ended before the player could read the message"

  if [[ $case == missing ]]; then
    xdotool windowfocus --sync "$box" key Return
  else
    kill -TERM "$game_pid"
  fi
  wait_exit "$game_pid" 10
  [[ "$exit_status" != timeout ]] || fail "$case: the program did not end after the message"
  ((exit_status != 0)) || fail "$case: the program ended with status 0 after a fatal error"
  echo "$case: ended with status $exit_status"
  game_pid=
done
