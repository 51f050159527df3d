#!/usr/bin/env bash
# The real program shows its launcher in the player's language: German on a desktop set to
# LANG=de_DE.UTF-8, French with --lang fr, English with the locale C and with --lang en on a German
# desktop. The launchers are compared as pictures: the same language gives the same pixels however
# it was chosen, another language other captions (and the same picture above them).
# Arguments: the program, the folder for screenshots.
set -u
program=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v convert >/dev/null || skip "ImageMagick is not installed"
mkdir -p "$artifacts"

start_xvfb

# Starts the program with LANG=$2 and the arguments after it, keeps a picture of its launcher in
# "$artifacts/launcher_$1.png", and ends it.
launcher_shot() {
  local name=$1 lang=$2
  shift 2
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" SDL_AUDIODRIVER=dummy "$program" "$@" >"$game_log" 2>&1 &
  game_pid=$!
  local window
  window=$(wait_for_window "Prismvale" 15) || fail "no launcher with LANG=$lang $*; log: $(cat "$game_log")"
  wait_painted "$window" 50 "$e2e_tmp/screen.png" 15 || fail "the launcher with LANG=$lang $* was not painted"
  wait_still "$e2e_tmp/screen.png" 10 || fail "the launcher with LANG=$lang $* does not keep still"
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  convert "$e2e_tmp/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$artifacts/launcher_$name.png"
  kill -TERM "$game_pid"
  wait_exit "$game_pid" 10
  [[ "$exit_status" == 0 ]] || fail "the program with LANG=$lang $* did not end cleanly (status $exit_status)"
  game_pid=
}

# Number of pixels in which launchers $1 and $2 differ; $3 crops both first (WxH+X+Y), if given.
differing() {
  local a="$artifacts/launcher_$1.png" b="$artifacts/launcher_$2.png"
  if [[ -n "${3:-}" ]]; then
    convert "$a" -crop "$3" +repage "$e2e_tmp/a.png"
    convert "$b" -crop "$3" +repage "$e2e_tmp/b.png"
    a="$e2e_tmp/a.png" b="$e2e_tmp/b.png"
  fi
  compare -metric AE "$a" "$b" null: 2>&1 | cut -d' ' -f1
}

launcher_shot english C
launcher_shot german de_DE.UTF-8
launcher_shot german_by_option C --lang de
launcher_shot french de_DE.UTF-8 --lang fr
launcher_shot english_by_option de_DE.UTF-8 --lang en

# The launcher's still picture (Animatedgif, 96,24 150x127) is the same in every language; its
# buttons speak the language.
for other in german french; do
  (($(differing english "$other" 150x127+96+24) == 0)) || fail "the $other launcher's picture differs from the English one"
  (($(differing english "$other") > 200)) || fail "the $other launcher shows the English captions"
done
(($(differing german french) > 200)) || fail "the French launcher shows the German captions"
(($(differing german german_by_option) == 0)) || fail "--lang de does not show the launcher of a German desktop"
(($(differing english english_by_option) == 0)) || fail "--lang en on a German desktop does not show the English launcher"
echo "launchers in English, German and French as pictures in $artifacts/launcher_*.png"

# The Blocks window says its name in the language: its title, read from the X server.
blocks_title() {
  local lang=$1
  shift
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" SDL_AUDIODRIVER=dummy "$program" --blocks "$@" >"$game_log" 2>&1 &
  game_pid=$!
  local window
  window=$(wait_for_window "Prismvale .*" 15) || fail "no Blocks window with LANG=$lang $*; log: $(cat "$game_log")"
  xdotool getwindowname "$window"
  kill -TERM "$game_pid"
  wait_exit "$game_pid" 10
  game_pid=
}
for wanted in "C|Prismvale 'BLOCKS'" "de_DE.UTF-8|Prismvale 'BLÖCKE'" "C --lang es|Prismvale 'BLOQUES'"; do
  title=$(blocks_title ${wanted%%|*})
  [[ "$title" == "${wanted#*|}" ]] || fail "with LANG=${wanted%%|*} the Blocks window is titled \"$title\""
done
echo "the Blocks window is titled in English, German and Spanish"
