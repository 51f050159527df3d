#!/usr/bin/env python3
"""Plays a whole game of Vuz Ezer in the real window on an X display, by sight.

Usage: ride_player.py DATA_FOLDER WINDOW_ID [MOVES]
Reads the board from screenshots by matching every cell view against the nine cell pictures of
DATA_FOLDER, clicks the largest group until no two neighbouring cells share a colour (or MOVES
moves were made), and prints the number of moves. Exits non-zero when the board cannot be found or stops changing.
"""

import struct
import subprocess
import sys
import time

COLUMNS, ROWS, CELLS, SIZE, PITCH = 26, 20, 520, 17, 24
PICTURES = ["White", "Black", "Brown", "Blue", "Red", "Yellow", "Green", "Purple", "Blugreen"]
# Cell 0's view sits this far from the window's corner in the window design; a menu bar or a
# different frame moves it a little.
CELL0 = (104, 512)


def run(*command):
    return subprocess.run(command, check=True, capture_output=True).stdout


def picture(path):
    size = run("identify", "-format", "%w %h", path).split()
    return int(size[0]), int(size[1]), run("convert", path, "-depth", "8", "rgb:-")


def grab(window):
    """The window as (width, height, rgb bytes), from xwd's dump of a 24-bit TrueColor window."""
    data = run("xwd", "-silent", "-id", window)
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    byte_order, bits_per_pixel, bytes_per_line, colours = fields[7], fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        sys.exit("xwd gave %d bits a pixel; 32 expected" % bits_per_pixel)
    at = header_size + 12 * colours
    rows = b"".join(data[at + y * bytes_per_line:at + y * bytes_per_line + 4 * width] for y in range(height))
    red, blue = (2, 0) if byte_order == 0 else (1, 3)
    rgb = bytearray(3 * width * height)
    rgb[0::3] = rows[red::4]
    rgb[1::3] = rows[(1 if byte_order == 0 else 2)::4]
    rgb[2::3] = rows[blue::4]
    return width, height, bytes(rgb)


def block(img, x, y):
    width, height, data = img
    if x < 0 or y < 0 or x + SIZE > width or y + SIZE > height:
        return None
    return b"".join(data[3 * ((y + r) * width + x):3 * ((y + r) * width + x + SIZE)] for r in range(SIZE))


def read(img, x0, y0, pictures):
    return "".join(pictures.get(block(img, x0 + PITCH * (i % COLUMNS), y0 - PITCH * (i // COLUMNS)), ".")
                   for i in range(CELLS))


def locate(img, pictures):
    for dy in range(-20, 80):
        for dx in range(-40, 41):
            x0, y0 = CELL0[0] + dx, CELL0[1] + dy
            if block(img, x0, y0) in pictures and block(img, x0 + PITCH, y0) in pictures:
                if read(img, x0, y0, pictures).count(".") == 0:
                    return x0, y0
    return None


def neighbours(i):
    c = i % COLUMNS
    return [n for n, ok in ((i + 1, c < COLUMNS - 1), (i - 1, c > 0), (i + COLUMNS, i < CELLS - COLUMNS),
                            (i - COLUMNS, i >= COLUMNS)) if ok]


def largest_group(board):
    seen, best = set(), None
    for i in range(CELLS):
        if board[i] == "." or i in seen:
            continue
        group, todo = {i}, [i]
        while todo:
            for n in neighbours(todo.pop()):
                if board[n] == board[i] and n not in group:
                    group.add(n)
                    todo.append(n)
        seen |= group
        if len(group) > 1 and (best is None or len(group) > len(best[1])):
            best = (i, group)
    return best


def main():
    folder, window = sys.argv[1], sys.argv[2]
    most = int(sys.argv[3]) if len(sys.argv) > 3 else CELLS
    pictures = {picture("%s/%s.bmp" % (folder, name))[2]: str(code) for code, name in enumerate(PICTURES, 1)}
    img = grab(window)
    origin = locate(img, pictures)
    if origin is None:
        sys.exit("no board of 520 cell pictures in the window")
    x0, y0 = origin
    board = read(img, x0, y0, pictures)
    moves = 0
    while True:
        move = largest_group(board)
        if move is None or moves == most:
            print(moves)
            return
        cell = move[0]
        x, y = x0 + PITCH * (cell % COLUMNS) + SIZE // 2, y0 - PITCH * (cell // COLUMNS) + SIZE // 2
        subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], check=True)
        # A click that came while the last move's sound still played is dropped: click again.
        for _ in range(3):
            deadline = time.monotonic() + 2.0
            while time.monotonic() < deadline:
                after = read(grab(window), x0, y0, pictures)
                if after != board:
                    break
                time.sleep(0.05)
            if after != board:
                break
            subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"],
                           check=True)
        else:
            sys.exit("the board did not change after a click on cell %d (move %d)" % (cell, moves + 1))
        board = after
        moves += 1
        # Let the group sound end before the next click.
        time.sleep(0.3)


if __name__ == "__main__":
    main()
