"""A screen reader's view of the real program: an AT-SPI client that starts the game, finds its
window on the desktop's accessibility bus, walks to the board, reads cells after arrow keys and the
score after a move, for Vuz Ezer and for Blocks. Run inside a session bus with an X display.
Arguments: the program, the folder for screenshots. Exits 0 when all held, 1 with a message when not."""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

program, artifacts = sys.argv[1], sys.argv[2]
heard = []  # descriptions the boards announced, as a screen reader is told them


def fail(message):
    print(f"FAILED: {message}")
    sys.exit(1)


def on_description(event):
    # The event brings the new description along; the client's copy of the object has it already.
    heard.append(event.source.description)


pyatspi.Registry.registerEventListener(on_description, "object:property-change:accessible-description")


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, game, seconds=10):
    """Polls `probe` every 50 ms until it gives a true value or `seconds` pass; stops at once when
    the game has ended."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        value = probe()
        if value:
            return value
        if game.poll() is not None:
            fail(f"the program ended (status {game.returncode}) while waiting for {what}")
        if time.monotonic() > deadline:
            fail(f"no {what} within {seconds} s; heard {heard[-5:]}")
        time.sleep(0.05)


def find(root, predicate, depth=8):
    if root is None or depth < 0:
        return None
    try:
        if predicate(root):
            return root
        if root.getRole() == pyatspi.ROLE_TABLE:
            return None  # the cells are read through the table
        for i in range(root.childCount):
            found = find(root.getChildAtIndex(i), predicate, depth - 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def game_frame(title):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for frame in app:
            if frame is not None and frame.name == title:
                return frame
    return None


def x_window(title, game):
    return wait_for(f'X window "{title}"', lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
        capture_output=True, text=True).stdout.split()[:1], game)[0]


def keys(window, *names):
    subprocess.run(["xdotool", "key", "--window", window, "--delay", "120", *names], check=True)


def cell_name(table, row, column):
    cell = table.queryTable().getAccessibleAt(row, column)
    cell.clearCache()
    return cell.name


def focused(table, row, column):
    cell = table.queryTable().getAccessibleAt(row, column)
    cell.clearCache()
    return cell.getState().contains(pyatspi.STATE_FOCUSED)


def description(table):
    table.clearCache()
    return table.description


def start(argument, title, board_name, rows, columns):
    game = subprocess.Popen([program, argument], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    frame = wait_for(f'"{title}" on the accessibility bus', lambda: game_frame(title), game, 20)
    print(f'found the window "{title}" with role {frame.getRoleName()}')
    table = wait_for(board_name, lambda: find(frame, lambda o: o.getRole() == pyatspi.ROLE_TABLE
                                              and o.name == board_name), game)
    shape = (table.queryTable().nRows, table.queryTable().nColumns)
    if shape != (rows, columns):
        fail(f"{board_name} has {shape[0]} rows and {shape[1]} columns")
    print(f"{board_name}: a table of {rows} rows and {columns} columns")
    window = x_window(title, game)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
    return game, table, window


def stop(game, shot):
    subprocess.run(["import", "-window", "root", f"{artifacts}/{shot}"], check=False)
    game.terminate()
    try:
        game.wait(10)
    except subprocess.TimeoutExpired:
        game.kill()
        fail("the program did not end on SIGTERM")


def vuz_ezer():
    game, table, window = start("--vuz-ezer", "Prismvale", "Vuz Ezer board", 20, 26)
    # The first arrow shows the cursor on the bottom-left cell, the next one moves it right.
    keys(window, "Up")
    wait_for("focus on the bottom-left cell", lambda: focused(table, 19, 0), game)
    keys(window, "Right")
    wait_for("focus on the next cell", lambda: focused(table, 19, 1), game)
    said = cell_name(table, 19, 1)
    print(f"after Up and Right the focused cell says: {said}")
    if not re.fullmatch(r"[a-z-]+ [a-z]+, row 20, column 2, (group of \d+, \+\d+.*|alone)", said):
        fail(f"the cell says {said!r}")
    # Walk to a cell of a group, read it, play it.
    target = None
    for row in range(19, -1, -1):
        for column in range(26):
            name = cell_name(table, row, column)
            if "group of" in name and "clears" not in name:
                target = (row, column, name)
                break
        if target:
            break
    if target is None:
        fail("no cell of the board is in a group")
    row, column, name = target
    moves = ["Up"] * (19 - row) + (["Right"] * (column - 1) if column >= 1 else ["Left"])
    if moves:
        keys(window, *moves)
    wait_for(f"focus on row {row + 1}, column {column + 1}", lambda: focused(table, row, column), game)
    points = int(re.search(r"\+(\d+)", name).group(1))
    print(f"the cursor's cell says: {name}")
    keys(window, "space")
    wait_for(f'"Score: {points}" on the board', lambda: description(table) == f"Score: {points}", game)
    wait_for(f'"Score: {points}" announced', lambda: f"Score: {points}" in heard, game)
    print(f"after the move the board announced: Score: {points}")
    stop(game, "atspi_vuz_ezer.png")


WORDS = {"black cross": 1, "blue diamond": 2, "pink dot": 3, "yellow star": 4, "orange square": 5,
         "green plus": 6, "red triangle": 7, "free": 0}


def blocks_board(table):
    cells = []
    for row in range(15):
        for column in range(8):
            cells.append(WORDS[cell_name(table, row, column).split(",")[0]])
    return cells


def lines(cells):
    return sum(1 for i in range(56, 62) if cells[i] == cells[i + 1] == cells[i + 2] != 0)


def after(cells, move, column):
    cells = list(cells)
    if move == "Up" and cells[column] == 0 and cells[64 + column] != 0:
        for i in range(column, column + 105, 8):
            cells[i] = cells[i + 8]
        cells[112 + column] = 0
    elif move == "Down" and cells[112 + column] == 0 and cells[48 + column] != 0:
        for i in range(112 + column, 7 + column, -8):
            cells[i] = cells[i - 8]
        cells[column] = 0
    elif move == "space":
        cells[56:64] = [cells[63]] + cells[56:63]
    return cells


def blocks():
    game, table, window = start("--blocks", "Prismvale 'BLOCKS'", "Blocks board", 15, 8)
    wait_for("focus on the selector's cell", lambda: focused(table, 7, 0), game)
    keys(window, "Right")
    wait_for("focus on the selector's next cell", lambda: focused(table, 7, 1), game)
    said = cell_name(table, 7, 1)
    print(f"after Right the selector's cell says: {said}")
    if not re.fullmatch(r"[a-z]+ [a-z]+, Playline, column 2", said):
        fail(f"the selector's cell says {said!r}")
    keys(window, "c")
    column = wait_for("the column read on request", lambda: description(table).startswith("Column 2, top to bottom: ")
                      and description(table), game)
    print(f"C: {column}")
    for attempt in range(10):
        cells = blocks_board(table)
        plans = [(lines(after(cells, move, c)), move, c) for c in range(8) for move in ("Up", "Down", "space")]
        best = max(plans)
        if best[0] > 0:
            break
        keys(window, "ctrl+n")  # a new deal
        time.sleep(0.5)
    else:
        fail("no board with a line one move away in ten deals")
    found, move, target = best
    keys(window, *(["Left"] * 8 + ["Right"] * target), move)
    points = 15 * found
    wait_for(f"the line announced with +{points}",
             lambda: any(h == f"Line: +{points}, score: {points}" for h in heard), game)
    print(f"{move} in column {target + 1}: the board announced Line: +{points}, score: {points}")
    keys(window, "s")
    wait_for(f'"Score: {points}" on request', lambda: description(table) == f"Score: {points}", game)
    print(f"S: Score: {points}")
    stop(game, "atspi_blocks.png")


vuz_ezer()
blocks()
print("the screen reader's client read both boards and their scores")
