#!/usr/bin/env bash
# A "Mid3.mid" that never ends or never answers (a FIFO, a link to /dev/zero) must not keep the
# window from appearing: the music is silent and the game plays on. Arguments: the program, the
# folder for screenshots.
set -u
program=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
mkdir -p "$artifacts"
start_xvfb

source_folder=$(dirname "$program")
for kind in fifo zero; do
  folder="$e2e_tmp/$kind"
  mkdir -p "$folder"
  for file in "$source_folder"/*.bmp "$source_folder"/*.gif "$source_folder"/*.ico "$source_folder"/*.wav; do
    cp "$file" "$folder/"
  done
  case $kind in
    fifo) mkfifo "$folder/Mid3.mid" ;;
    zero) ln -s /dev/zero "$folder/Mid3.mid" ;;
  esac

  SDL_AUDIODRIVER=dummy "$program" --data-dir "$folder" >"$e2e_tmp/game.log" 2>&1 &
  game_pid=$!
  wait_for_window "Prismvale" 15 >/dev/null || fail "no window with a $kind Mid3.mid; log: $(cat "$e2e_tmp/game.log")"
  sleep 0.3
  screenshot "$artifacts/music_$kind.png"
  kill -TERM "$game_pid"
  wait_exit "$game_pid" 10
  game_pid=
  [[ "$exit_status" == 0 ]] || fail "with a $kind Mid3.mid the program ended with status $exit_status"
  echo "a $kind Mid3.mid: the window appeared and the program ended normally"
done
