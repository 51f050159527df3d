#!/usr/bin/env bash
# The Debian package, installed: its files in their places; the command of its menu entry starts the
# installed program under Xvfb; a whole game of Vuz Ezer ends with the high score written into the
# player's data folder, never into the shared data folder. As root the package is installed into the
# machine with dpkg (and removed again when it was not installed before); otherwise it is unpacked
# into a scratch root. Arguments: the folder holding the package, the folder for screenshots.
set -u
packages=$1
artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
for tool in dpkg-deb xdotool convert python3; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
deb=$(find "$packages" -maxdepth 1 -name 'prismvale_*.deb' | head -n 1)
[[ -n "$deb" ]] || fail "no Debian package in $packages"
mkdir -p "$artifacts"
id=io.github.prismvale.Prismvale

# True when file $1 holds $2 bytes.
file_size_is() { [[ $(stat -c %s "$1" 2>/dev/null) == "$2" ]]; }

remove_after=
package_cleanup() {
  if [[ -n "$remove_after" ]]; then
    dpkg --purge prismvale >/dev/null 2>&1 || echo "could not remove the package again"
  fi
  e2e_cleanup
}
trap package_cleanup EXIT

if [[ $(id -u) -eq 0 ]] && command -v dpkg >/dev/null; then
  root=
  before=$(dpkg-query -W -f='${Status}' prismvale 2>/dev/null)
  # Set before the install, so that one that fails halfway is purged too.
  [[ "$before" == "install ok installed" ]] || remove_after=1
  dpkg -i "$deb" >"$e2e_tmp/dpkg.log" 2>&1 || fail "dpkg -i $deb failed: $(cat "$e2e_tmp/dpkg.log")"
  dpkg -L prismvale | grep -qx /usr/games/prismvale || fail "dpkg does not list /usr/games/prismvale"
  echo "installed $(basename "$deb") into the machine with dpkg -i"
else
  root="$e2e_tmp/root"
  dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x $deb failed"
  echo "unpacked $(basename "$deb") into a scratch root (installing into the machine needs the superuser)"
fi

data="$root/usr/share/games/prismvale"
for file in usr/games/prismvale usr/share/games/prismvale/White.bmp usr/share/games/prismvale/prismval.htm \
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg" usr/share/man/man6/prismvale.6.gz \
  usr/share/doc/prismvale/copyright; do
  [[ -f "$root/$file" ]] || fail "the package has no /$file"
done
# The translations and the help pages in each language, installed with the data files.
for language in de fr es; do
  for file in "prismvale_$language.qm" "prismval.$language.htm" "prismvalb.$language.htm"; do
    [[ -s "$data/$file" ]] || fail "the package has no $data/$file"
  done
done
for size in 16 22 24 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [[ $(identify -format %wx%h "$icon" 2>/dev/null) == "${size}x${size}" ]] || fail "no ${size}x${size} icon"
done

# The program as the desktop starts it: the menu entry's command, found on the PATH.
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop" | head -n 1)
[[ "$command" == prismvale ]] || fail "the menu entry runs '$command', not prismvale"
export PATH="$root/usr/games:$PATH"
program=$(command -v prismvale)
[[ "$program" == "$root/usr/games/prismvale" ]] || fail "prismvale on the PATH is $program"
[[ $(prismvale --version) == "Prismvale 1.2" ]] || fail "--version prints '$(prismvale --version)'"
prismvale --no-such-option >/dev/null 2>&1
[[ $? == 2 ]] || fail "a wrong option does not end with status 2"

# A fresh player: no data folder yet.
export HOME="$e2e_tmp/home" XDG_DATA_HOME="$e2e_tmp/home/data"
mkdir -p "$HOME"
start_xvfb
SDL_AUDIODRIVER=dummy prismvale --vuz-ezer >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!
window=$(wait_for_window "Prismvale" 15) || fail "no \"Prismvale\" window appeared; log: $(cat "$e2e_tmp/game.log")"
wait_painted "$window" 100 "$artifacts/installed_start.png" 15 || fail "the window shows only $colours colours"
echo "the installed program shows its window; screenshot $artifacts/installed_start.png"

moves=$(python3 "$here/ride_player.py" "$data" "$window") || fail "the game could not be played to its end"
box=$(wait_for_window "New High Score" 15) || fail "no name box after the last of $moves moves"
echo "the game ended after $moves moves; the name box is shown"
xdotool windowfocus --sync "$box" type --delay 20 tester
xdotool key Return

scores="$XDG_DATA_HOME/prismvale/highscore.dat"
wait_until 10 file_size_is "$scores" 70
list=$(wait_for_window "Highscore Vuz Ezer" 15) || fail "no high-score list after the name; log: $(cat "$e2e_tmp/game.log")"
wait_painted "$list" 10 "$artifacts/installed_high_score.png" 15 || fail "the high-score list shows only $colours colours"
[[ -f "$scores" ]] || fail "no high-score file in $XDG_DATA_HOME/prismvale; log: $(cat "$e2e_tmp/game.log")"
size=$(stat -c %s "$scores")
((size == 70)) || fail "the high-score file holds $size bytes, not 70"
# Rank 1: the length 10, then the name as typed, upper case, filled with dots.
[[ $(head -c 12 "$scores" | od -An -c | tr -d ' \n') == '\n\0TESTER....' ]] || fail "rank 1 is not TESTER...."
[[ $(stat -c %a "$XDG_DATA_HOME/prismvale") == 700 ]] || fail "the score folder is open to others"
[[ ! -e "$data/highscore.dat" ]] || fail "a high-score file was written into the shared data folder"
echo "the high score is in $scores (70 bytes, rank 1 TESTER....); screenshot $artifacts/installed_high_score.png"

kill -TERM "$game_pid"
wait_exit "$game_pid" 10
[[ "$exit_status" == 0 ]] || fail "the program did not end cleanly on SIGTERM (status $exit_status)"
game_pid=
echo "ended with status 0"
