#!/usr/bin/env bash
# The real program under Xvfb with a FIFO in place of the Vuz Ezer high-score file: a whole game is
# played by sight to its end; the program does not freeze on the FIFO, tells the player that the file
# cannot be read, asks no name, then asks whether to play again; No ends it with status 0. The FIFO
# is never held open and is still a FIFO afterwards.
# Arguments: the program, the folder for screenshots.
set -u
program=$1
artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/lib.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v import >/dev/null || skip "ImageMagick is not installed"
command -v python3 >/dev/null || skip "python3 is not installed"
mkdir -p "$artifacts"

# A private program folder: the data files beside the program, and the FIFO as "highscore.dat".
folder="$e2e_tmp/program folder"
mkdir -p "$folder"
find "$(dirname "$program")" -maxdepth 1 -type f \
  \( -name '*.bmp' -o -name '*.gif' -o -name '*.ico' -o -name '*.wav' -o -name '*.mid' -o -name '*.htm' \) \
  -exec cp {} "$folder/" \;
[[ -f "$folder/White.bmp" ]] || fail "no data files beside $program"
fifo="$folder/highscore.dat"
mkfifo "$fifo" || fail "mkfifo $fifo failed"

# Prints the id of a visible window titled exactly $1 other than window $2, if there is one.
visible_other_window() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$2" | head -n 1)
  [[ -n "$id" ]] && echo "$id"
}

# Prints the id of a visible window titled exactly $1 other than window $2 once there is one,
# waiting up to $3 s (see wait_until).
other_window() {
  wait_until "$3" visible_other_window "$1" "$2"
}

# Fails when the program holds the FIFO open.
fifo_not_open() {
  local fd
  for fd in /proc/"$game_pid"/fd/*; do
    [[ $(readlink "$fd" 2>/dev/null) == "$fifo" ]] && fail "the program holds the FIFO open ($1)"
  done
  return 0
}

# Saves screenshot $2 of the screen once window $1 has painted its text.
shot_of() {
  wait_painted "$1" 10 "$2" 10 || fail "window $1 shows only $colours colours ($2)"
}

start_xvfb
start_wm
SDL_AUDIODRIVER=dummy "$program" --vuz-ezer --data-dir "$folder" >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!
window=$(wait_for_window "Prismvale" 20) || fail "no \"Prismvale\" window appeared; log: $(cat "$e2e_tmp/game.log")"
fifo_not_open "at the start"

started=$SECONDS
moves=$(python3 "$here/../package/ride_player.py" "$folder" "$window") \
  || fail "the game could not be played to its end; log: $(cat "$e2e_tmp/game.log")"
echo "the game ended after $moves moves in $((SECONDS - started)) s"

box=$(other_window "Prismvale" "$window" 20) \
  || fail "no message box about the high-score file after the last move; log: $(cat "$e2e_tmp/game.log")"
shot_of "$box" "$artifacts/score_fifo_message.png"
echo "the message box is shown; screenshot $artifacts/score_fifo_message.png"
fifo_not_open "while the message box is up"
[[ -z $(xdotool search --onlyvisible --name '^New High Score$' 2>/dev/null) ]] \
  || fail "a name was asked for a result that cannot be saved"
[[ -z $(xdotool search --onlyvisible --name '^Game Over$' 2>/dev/null) ]] \
  || fail "the play-again question came together with the message box"
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool windowfocus --sync "$box" key Return

question=$(other_window "Game Over" "" 20) || fail "no play-again question after the message box"
shot_of "$question" "$artifacts/score_fifo_question.png"
echo "the play-again question is shown; screenshot $artifacts/score_fifo_question.png"
fifo_not_open "while the question is up"
[[ -z $(xdotool search --onlyvisible --name '^New High Score$' 2>/dev/null) ]] \
  || fail "a name box came with the question"
# Escape answers the question with its only No-like button.
xdotool windowactivate --sync "$question" key Escape 2>/dev/null || xdotool windowfocus --sync "$question" key Escape

wait_exit "$game_pid" 20
[[ "$exit_status" == 0 ]] || fail "the program did not end with status 0 after No (status $exit_status)"
game_pid=
[[ -p "$fifo" ]] || fail "highscore.dat is no longer a FIFO"
echo "No ended the program with status 0; highscore.dat is still a FIFO"
