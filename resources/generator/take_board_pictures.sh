#!/usr/bin/env bash
# Takes the pictures of the two boards that the help pages show, from the real program under Xvfb:
# Vuz Ezer a few moves into a game with the pointer resting on its largest group (the outline and
# "+points" beside the score), and Blocks a little while into a game played with random keys.
# Usage: resources/generator/take_board_pictures.sh [PROGRAM] (default build/prismvale); writes
# resources/generator/board_pictures/*.png, which make_resources.py puts into the pages. Run it
# again when the windows change, then make_resources.py.
set -u
cd "$(dirname "$0")/../.."
program=$(realpath "${1:-build/prismvale}")
out=resources/generator/board_pictures
source tests/e2e/lib.sh
for tool in Xvfb xdotool xwd import convert python3; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
mkdir -p "$out"
start_xvfb
export SDL_AUDIODRIVER=dummy

# The client area of window $1 below its menu bar, cut to $2 (WxH+X+Y within the client area),
# as a PNG of 256 colours at most, without metadata: the pages carry these bytes.
client_picture() {
  local window=$1 crop=$2 target=$3 height menu
  height=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
  menu=$((height - $4))
  import -window "$window" "$e2e_tmp/window.png" || fail "no screenshot of window $window"
  convert "$e2e_tmp/window.png" -crop "$(python3 -c "
w, rest = '$crop'.split('x'); h, x, y = rest.split('+')
print('%sx%s+%s+%d' % (w, h, x, int(y) + $menu))")" +repage +dither -colors 256 -strip \
    -define png:compression-level=9 "PNG8:$target" || fail "cannot cut $target"
}

"$program" --vuz-ezer >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!
window=$(wait_for_window "Prismvale" 15) || fail "no Vuz Ezer window; log: $(cat "$e2e_tmp/game.log")"
sleep 0.5
data=$(dirname "$program")
# The board's cells, found on the full board before the first move, read again after the moves.
board() {
  python3 - "$data" "$window" "$@" <<'BOARD'
import subprocess, sys
sys.path.insert(0, "tests/package")
import ride_player as p
folder, window = sys.argv[1], sys.argv[2]
pictures = {p.picture("%s/%s.bmp" % (folder, name))[2]: str(code) for code, name in enumerate(p.PICTURES, 1)}
img = p.grab(window)
if len(sys.argv) == 3:
    print("%d %d" % p.locate(img, pictures))
    sys.exit()
# The pointer comes to rest on the largest group left, as a player's would before a click.
x0, y0 = int(sys.argv[3]), int(sys.argv[4])
cell, group = p.largest_group(p.read(img, x0, y0, pictures))
x, y = x0 + p.PITCH * (cell % p.COLUMNS) + p.SIZE // 2, y0 - p.PITCH * (cell // p.COLUMNS) + p.SIZE // 2
subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y)], check=True)
print(len(group))
BOARD
}
origin=$(board) || fail "no board in the Vuz Ezer window"
python3 tests/package/ride_player.py "$data" "$window" 6 >/dev/null || fail "no moves made"
sleep 0.5
group=$(board $origin) || fail "no group to rest the pointer on"
echo "the pointer rests on a group of $group tiles"
sleep 0.5
# The board with the score row above it.
client_picture "$window" 681x537+72+0 "$out/vuz-ezer-board.png" 544
kill -TERM "$game_pid"
wait_exit "$game_pid" 10

"$program" --blocks >"$e2e_tmp/game.log" 2>&1 &
game_pid=$!
window=$(wait_for_window "Prismvale 'BLOCKS'" 15) || fail "no Blocks window; log: $(cat "$e2e_tmp/game.log")"
sleep 0.5
xdotool windowfocus --sync "$window"
keys=(Left Right Up Down space)
RANDOM=7
for _ in $(seq 1 200); do
  xdotool key "${keys[RANDOM % 5]}"
  sleep 0.1
done
sleep 2
# The whole client area: the board, the score and the Playline's marker beside it.
client_picture "$window" 594x500+0+0 "$out/blocks-board.png" 500
kill -TERM "$game_pid"
wait_exit "$game_pid" 10
game_pid=

identify "$out"/*.png
