#!/usr/bin/env bash
# A "Mid3.mid" that never ends or never answers (a FIFO, a link to /dev/zero) must not keep the
# Vuz Ezer window, which starts the tune as it opens, from appearing: the tune fails, so the music
# switch is off when the Options dialog opens, and the game plays on and ends normally. An ordinary
# tune, for comparison, leaves the switch on. Arguments: the program, the folder for screenshots.
set -u
program=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v convert >/dev/null || skip "ImageMagick is not installed"
mkdir -p "$artifacts"
start_xvfb

# A checksum of the pixels of the two buttons ON and OFF in the group box at `frame_x`, 16 pixels
# from the top of the Options dialog, in screenshot $1.
switch_pixels() {
  convert "$1" -crop "97x25+$((X + $2 + 16))+$((Y + 16 + 24))" +repage rgb:- | md5sum
}

# True when the Options dialog, opened from the menu, shows the music switch as $1 ("ON" or "OFF"):
# the "Music" box reads as the "SoundFX" box beside it, whose switch is on, or not. Closes the dialog.
music_switch_shows() {
  local dialog shot="$artifacts/music_${kind}_options.png" same
  xdotool windowfocus --sync "$window" key alt+o
  dialog=$(wait_for_window "Options" 10) || fail "\"&Options\" opened no dialog"
  wait_painted "$dialog" 50 "$shot" 10 || fail "the Options dialog shows only $colours colours"
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  [[ $(switch_pixels "$shot" 296) == $(switch_pixels "$shot" 432) ]] && same=ON || same=OFF
  xdotool windowfocus --sync "$dialog" key Escape
  wait_until 10 no_window "Options" || fail "Escape did not close the Options dialog"
  [[ $same == "$1" ]]
}
no_window() { ! visible_window "$1" >/dev/null; }

source_folder=$(dirname "$program")
kinds=(fifo zero)
if [[ -f /usr/share/sounds/sf2/TimGM6mb.sf2 ]]; then
  kinds=(ordinary "${kinds[@]}")
else
  echo "no SoundFont: an ordinary tune cannot play here, so it is not compared"
fi
for kind in "${kinds[@]}"; do
  folder="$e2e_tmp/$kind"
  mkdir -p "$folder"
  for file in "$source_folder"/*.bmp "$source_folder"/*.gif "$source_folder"/*.ico "$source_folder"/*.wav; do
    cp "$file" "$folder/"
  done
  case $kind in
    ordinary) cp "$source_folder/Mid3.mid" "$folder/" ;;
    fifo) mkfifo "$folder/Mid3.mid" ;;
    zero) ln -s /dev/zero "$folder/Mid3.mid" ;;
  esac

  SDL_AUDIODRIVER=dummy "$program" --vuz-ezer --data-dir "$folder" >"$e2e_tmp/game.log" 2>&1 &
  game_pid=$!
  window=$(wait_for_window "Prismvale" 15) || fail "no window with a $kind Mid3.mid; log: $(cat "$e2e_tmp/game.log")"
  wait_painted "$window" 100 "$artifacts/music_$kind.png" 15 || fail "the window shows only $colours colours"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  ((WIDTH == 792)) || fail "the window is $WIDTH pixels wide, not the Vuz Ezer window's 792"
  if [[ $kind == ordinary ]]; then
    music_switch_shows ON || fail "with an ordinary Mid3.mid the music switch is off"
  else
    # The tune is loaded at the start, and its failure may come a moment after the window.
    wait_until 20 music_switch_shows OFF || fail "with a $kind Mid3.mid the music switch stays on: was the tune loaded?"
  fi
  kill -TERM "$game_pid"
  wait_exit "$game_pid" 10
  game_pid=
  [[ "$exit_status" == 0 ]] || fail "with a $kind Mid3.mid the program ended with status $exit_status"
  echo "a $kind Mid3.mid: the Vuz Ezer window appeared, the music switch showed what the tune did, and the program ended normally"
done
