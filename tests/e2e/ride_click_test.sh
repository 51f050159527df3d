#!/usr/bin/env bash
# The real program under Xvfb: a click on a cell of a same-coloured pair removes its group, the blocks
# above fall and empty columns close, as the screen shows; the undo button brings the board back.
# Arguments: the program, the folder for screenshots.
set -u
program=$1
artifacts=$2
source "$(dirname "$0")/lib.sh"
command -v xdotool >/dev/null || skip "xdotool is not installed"
command -v convert >/dev/null || skip "ImageMagick is not installed"
command -v python3 >/dev/null || skip "python3 is not installed"
mkdir -p "$artifacts"
folder=$(dirname "$program")

# Reads the board from a screenshot by matching every cell view against the nine cell pictures.
# "locate X Y SHOT" prints the screen position of cell 0's view; "read X0 Y0 SHOT" prints the board
# as 520 characters, cell 0 first: the colour code, or "." for an empty cell. "move BOARD" prints the
# cell to click (one of a pair), then the board the move should leave.
board_tool() {
  python3 - "$folder" "$@" <<'PY'
import subprocess, sys

COLUMNS, ROWS, CELLS, SIZE, PITCH = 26, 20, 520, 17, 24
PICTURES = ["White", "Black", "Brown", "Blue", "Red", "Yellow", "Green", "Purple", "Blugreen"]

def image(path):
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True).stdout
    width, height = map(int, size.split()[:2])
    return width, height, data

def block(img, x, y):
    width, height, data = img
    if x < 0 or y < 0 or x + SIZE > width or y + SIZE > height:
        return None
    return b"".join(data[3 * ((y + r) * width + x):3 * ((y + r) * width + x + SIZE)] for r in range(SIZE))

folder, command = sys.argv[1], sys.argv[2]
pictures = {image(f"{folder}/{name}.bmp")[2]: str(code) for code, name in enumerate(PICTURES, 1)}

def read(img, x0, y0):
    return "".join(pictures.get(block(img, x0 + PITCH * (i % COLUMNS), y0 - PITCH * (i // COLUMNS)), ".")
                   for i in range(CELLS))

if command == "locate":
    # Cell 0 sits 104, 512 from the client area's corner; look around there for a menu bar or a move
    # of the board.
    wx, wy, img = int(sys.argv[3]), int(sys.argv[4]), image(sys.argv[5])
    best = None
    for dy in range(-40, 120):
        for dx in range(-120, 121):
            x0, y0 = wx + 104 + dx, wy + 512 + dy
            if block(img, x0, y0) in pictures and block(img, x0 + PITCH, y0) in pictures:
                found = read(img, x0, y0).count(".")
                if best is None or found < best[0]:
                    best = (found, x0, y0)
    if best is None or best[0] > 0:
        sys.exit("no board of 520 cell pictures found")
    print(best[1], best[2])
elif command == "read":
    print(read(image(sys.argv[5]), int(sys.argv[3]), int(sys.argv[4])))
elif command == "move":
    board = list(sys.argv[3])
    def neighbours(i):
        c = i % COLUMNS
        return [n for n, ok in ((i + 1, c < 25), (i - 1, c > 0), (i + COLUMNS, i < 494), (i - COLUMNS, i > 25)) if ok]
    clicked = next(i for i in range(CELLS) if board[i] != "." and any(board[n] == board[i] for n in neighbours(i)))
    # The group goes, the blocks fall, the empty columns close from the right (limit 24 at a new game).
    group, todo = {clicked}, [clicked]
    while todo:
        for n in neighbours(todo.pop()):
            if board[n] == board[clicked] and n not in group:
                group.add(n)
                todo.append(n)
    for i in group:
        board[i] = "."
    columns = [[board[r * COLUMNS + c] for r in range(ROWS) if board[r * COLUMNS + c] != "."] for c in range(COLUMNS)]
    limit = 24
    while True:
        empty = [c for c in range(0, limit + 1) if not columns[c]]
        if not empty:
            break
        columns.pop(empty[-1])
        columns.append([])
        limit -= 1
    after = ["."] * CELLS
    for c, column in enumerate(columns):
        for r, code in enumerate(column):
            after[r * COLUMNS + c] = code
    print(clicked, "".join(after))
PY
}

# True when a new screenshot $shot shows the board $1; leaves what it shows in `board`.
board_reads() {
  screenshot "$shot" || return 1
  board=$(board_tool read "$x0" "$y0" "$shot") || return 1
  [[ "$board" == "$1" ]]
}

# Waits up to $1 seconds (see wait_until) until the board on the screen reads $2.
wait_for_board() {
  wait_until "$1" board_reads "$2"
}

# True when a new screenshot $shot shows a whole dealt board; sets x0, y0 to cell 0's view.
board_found() {
  screenshot "$shot" || return 1
  read -r x0 y0 < <(board_tool locate "$X" "$Y" "$shot" 2>/dev/null)
}

start_xvfb
SDL_AUDIODRIVER=dummy "$program" --vuz-ezer >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!
window=$(wait_for_window "Prismvale" 15) || fail "no \"Prismvale\" window appeared; log: $(cat "$e2e_tmp/game.log")"

shot="$artifacts/ride_click_before.png"
wait_painted "$window" 100 "$shot" 15 || fail "the window shows only $colours colours ($shot)"
eval "$(xdotool getwindowgeometry --shell "$window")"
wait_until 30 board_found || fail "no dealt board on the screen ($shot)"
before=$(board_tool read "$x0" "$y0" "$shot")
read -r clicked expected < <(board_tool move "$before")
column=$((clicked % 26))
row=$((clicked / 26))
echo "board at $x0,$y0; clicking cell $clicked (column $column, row $row, colour ${before:clicked:1})"

xdotool mousemove $((x0 + 24 * column + 8)) $((y0 - 24 * row + 8)) click 1
shot="$artifacts/ride_click_after.png"
wait_for_board 10 "$expected" || {
  echo "expected: $expected"
  echo "shown:    $board"
  fail "the board after the click is not the one the move leaves ($shot)"
}
removed=$(( $(tr -cd . <<<"$board" | wc -c) - $(tr -cd . <<<"$before" | wc -c) ))
echo "the group of $removed cells is gone and the board has settled; screenshot $shot"
((removed >= 2)) || fail "only $removed cells were removed"
# The undo button came with the settled board: the window's colour no longer shows at its centre.
# The undo button sits at the client area's corner, which is the bottom 544 pixels of the window
# under its menu bar; the board itself is centred by the resize step.
undo_x=$((X + 16))
undo_y=$((Y + HEIGHT - 544 + 16))
colour=$(convert "$shot" -format "%[pixel:p{$undo_x,$undo_y}]" info:)
[[ "$colour" != "srgb(240,140,40)" ]] || fail "no undo button on the screen with the settled board ($shot)"

xdotool mousemove "$undo_x" "$undo_y" click 1
shot="$artifacts/ride_click_undone.png"
wait_for_board 10 "$before" || fail "the undo did not bring the board back ($shot)"
echo "the undo brought the board back; screenshot $shot"

kill -TERM "$game_pid"
wait_exit "$game_pid" 10
[[ "$exit_status" == 0 ]] || fail "the program did not end cleanly on SIGTERM (status $exit_status)"
game_pid=
echo "ended with status 0"
