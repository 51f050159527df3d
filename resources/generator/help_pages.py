"""The help pages, prismval.htm (Vuz Ezer) and prismvalb.htm (Blocks): one HTML file each,
with its style sheet, the colour tiles and a picture of the board inline."""

import base64
import os
import struct

from .cells import BLOCK_TILES, MARK_WORDS, RIDE_TILES, tile_canvas
from .formats import png_bytes


HELP_CSS = """
body { margin: 0; background: #eef0f7; color: #24263a;
       font: 15px/1.55 Verdana, Tahoma, "DejaVu Sans", sans-serif; }
.top { background-color: #3b3f8f;
         background-image: linear-gradient(135deg, #2c2f6e, #5a3f8c 55%, #b0607a);
         color: #fff; padding: 22px 32px 18px; border-bottom: 5px solid #f0b860; }
.top h1 { margin: 0; font-size: 30px; letter-spacing: 1px; }
.top p { margin: 4px 0 0; opacity: .9; }
.rainbow { height: 5px; background: linear-gradient(90deg, #ff5050, #ffaa3c, #ffeb5a,
           #5adc6e, #46aaff, #966eff); }
main { max-width: 780px; margin: 0 auto; padding: 8px 28px 36px; }
h2 { color: #3b3f8f; border-bottom: 2px solid #d6d9ee; padding-bottom: 4px; margin-top: 30px; }
.card { background: #fff; border-radius: 10px; padding: 14px 20px; margin: 14px 0;
        box-shadow: 0 2px 6px rgba(40, 40, 90, .12); }
table { border-collapse: collapse; width: 100%; }
th, td { text-align: left; padding: 6px 10px; border-bottom: 1px solid #e3e5f1;
         vertical-align: middle; }
th { background: #f3f4fa; color: #3b3f8f; }
img.tile { display: block; }
.keys td:first-child, .nums td, .nums th { white-space: nowrap; }
.nums td { text-align: center; }
kbd { display: inline-block; min-width: 20px; text-align: center; padding: 1px 7px;
      border: 1px solid #9a9db8; border-bottom-width: 3px; border-radius: 5px;
      background: #fafbff; font: bold 13px Verdana, Tahoma, sans-serif; }
.score { font-weight: bold; color: #b0406a; }
.tip { border-left: 5px solid #f0b860; background: #fff8ea; }
.shot { text-align: center; }
.shot img { max-width: 100%; height: auto; }
.shot p { margin: 6px 0 0; color: #55587a; font-size: 13px; }
footer { text-align: center; color: #8a8ca6; font-size: 12px; padding-bottom: 24px; }
"""


def data_png(cv):
    return "data:image/png;base64," + base64.b64encode(png_bytes(cv.rgba_rows())).decode("ascii")


def colour_table(tiles, size):
    rows = []
    for _, name, base, mark, mrgb in tiles:
        img = data_png(tile_canvas(size, base, mark, mrgb))
        rows.append('<tr><td><img class="tile" src="%s" width="%d" height="%d" alt="%s"></td>'
                    '<td>%s</td><td>%s</td></tr>' % (img, size, size, name, name.capitalize(),
                                                     MARK_WORDS[mark]))
    return ('<table><tr><th>Tile</th><th>Colour</th><th>Its mark</th></tr>\n' +
            "\n".join(rows) + "</table>")


# Pictures of the boards from the real program, taken by take_board_pictures.sh beside this file.
BOARD_PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "board_pictures")


def board_picture(name, alt, caption):
    """A card with the board picture `name` inside the page, so the page needs no other file."""
    with open(os.path.join(BOARD_PICTURES, name), "rb") as f:
        png = f.read()
    assert png[:8] == b"\x89PNG\r\n\x1a\n" and png[12:16] == b"IHDR", name
    width, height = struct.unpack(">II", png[16:24])
    return ('<div class="card shot"><img src="data:image/png;base64,%s" width="%d" height="%d" alt="%s">'
            '<p>%s</p></div>' % (base64.b64encode(png).decode("ascii"), width, height, alt, caption))


# The keys both windows share, after the one that starts a new game of the window's own mode.
def shortcut_rows(new_game):
    return ("""<tr><td><kbd>Ctrl</kbd>+<kbd>N</kbd></td><td>%s</td></tr>
<tr><td><kbd>F1</kbd></td><td>this page</td></tr>
<tr><td><kbd>Ctrl</kbd>+<kbd>Q</kbd></td><td>leaves the game</td></tr>""" % new_game)


NAME_NOTE = """The list keeps ten letters of your name, in upper case: a longer name is cut after
its tenth letter, and a shorter one is filled up with dots (<b>Anna</b> is kept as
<b>ANNA......</b>)."""


def help_page(title, subtitle, body, lang="en"):
    """A whole page; letters beyond ASCII (in other languages) become character references."""
    return ("""<!DOCTYPE html>
<html lang="%s">
<head>
<meta charset="utf-8">
<title>%s</title>
<style>%s</style>
</head>
<body>
<div class="top"><h1>%s</h1><p>%s</p></div>
<div class="rainbow"></div>
<main>
%s
</main>
<footer>Prismvale 1.2</footer>
</body>
</html>
""" % (lang, title, HELP_CSS, title, subtitle, body)).encode("ascii", "xmlcharrefreplace")


def ride_help():
    body = """
<h2>The goal</h2>
<div class="card">
<p>The board holds 26 columns and 20 rows of coloured tiles. Remove them in groups and try to
clear the whole board. The bigger the groups you remove, the more points you earn.</p>
</div>
%(board)s

<h2>How to play</h2>
<div class="card">
<ul>
<li><b>Click a tile</b> that touches at least one tile of the same colour. Tiles touch when
they lie side by side or one above the other; corners (diagonals) do not count.</li>
<li>The whole connected group of that colour vanishes at once, however large it is.</li>
<li>The tiles above the gaps fall down. When a column becomes empty, all columns to its right
slide one place to the left. (The leftmost column is the exception: once it is empty it stays
empty, and nothing slides into it.)</li>
<li>A click on a tile without a same-coloured neighbour removes nothing.</li>
<li>Before you click, rest the pointer on a tile (or bring the keyboard cursor to it): an
outline is drawn round the group it belongs to, and beside the score <span class="score">+points</span>
tells what removing that group would earn (<b>+36</b>, say), with <b>clears the board +5000</b>
when it would empty the board. A tile without a partner gets neither.</li>
</ul>
</div>

<h2>Scoring</h2>
<div class="card">
<p>Every tile of the group <b>except the one you clicked</b> is worth as many points as there are
colours in play (6 to 9). A group of <i>n</i> tiles therefore scores
<span class="score">colours &times; (n &minus; 1)</span>.</p>
<table>
<tr><th>Group</th><th>6 colours</th><th>9 colours</th></tr>
<tr><td>2 tiles</td><td>6</td><td>9</td></tr>
<tr><td>5 tiles</td><td>24</td><td>36</td></tr>
<tr><td>10 tiles</td><td>54</td><td>81</td></tr>
</table>
<p>Clear the board completely and you receive a <span class="score">5000 point bonus</span>, and
the word <b>Winner</b> appears on the board.</p>
</div>

<h2>Taking a move back</h2>
<div class="card">
<p>After each move a small button with a curved arrow appears at the top-left corner of the
window. Click it to put the board back as it was before your last move. You can take back only
one move, and the points of that move <b>stay in your score</b>.</p>
</div>

<h2>The end of a game</h2>
<div class="card">
<p>The game is over when the board is empty, or when no two neighbouring tiles share a colour
any more. (Two tiles lying side by side in the very top row do not count as a move.) If your
score is among the 15 best, you are asked for your name and the high-score list is shown. Then
the game asks whether you would like to play again. %(names)s</p>
</div>

<h2>The colours</h2>
<div class="card">
<p>Each colour carries its own mark, so you can tell all nine apart by shape alone.</p>
%(colours)s
</div>

<h2>Options</h2>
<div class="card">
<p>Choose <b>Options</b> in the menu bar:</p>
<ul>
<li><b>Number of Colors</b>: 6, 7, 8 or 9, then press its <b>OK</b>. A new game starts at once.
Fewer colours make bigger groups, but each tile is worth fewer points. The first game uses 9.</li>
<li><b>Background</b>: mix a colour for the window with the red, green and blue sliders and
press <b>OK</b>.</li>
<li><b>Picture</b>: <b>None</b> removes the picture behind the board at once; the <b>...</b>
button then picks a plain colour for it. <b>Default</b> followed by <b>OK</b> brings the picture
back.</li>
<li><b>Cursor</b>: the normal pointer, a <b>Hand</b> or a <b>Block</b>. With the Block cursor
the tiles vanish with a wooden knock instead of a chime.</li>
<li><b>Music</b> and <b>SoundFX</b>: switch the background music and the sound effects on or
off.</li>
<li><b>Apply</b> uses the background colour and the number of colours (and starts a new game);
<b>OK</b> and <b>Cancel</b> close the window. Music, sound, cursor and <b>None</b> take effect
as soon as you click them.</li>
</ul>
</div>

<h2>Menus</h2>
<div class="card">
<table>
<tr><td><b>New Game &gt; Vuz Ezer</b></td>
<td>deals a new board (the current game is dropped)</td></tr>
<tr><td><b>New Game &gt; Blocks</b></td><td>switches to the other game, Blocks</td></tr>
<tr><td><b>Options</b></td><td>the options described above</td></tr>
<tr><td><b>Highscore</b></td><td>shows the 15 best results</td></tr>
<tr><td><b>Help &gt; How</b></td><td>this page</td></tr>
<tr><td><b>Help &gt; About</b></td><td>the version of the game</td></tr>
<tr><td><b>Exit</b></td><td>leaves the game</td></tr>
</table>
<p>The <b>Start</b> button beside the board also deals a new board.</p>
</div>

<h2>Keys</h2>
<div class="card">
<table class="keys">
<tr><td><kbd>&larr;</kbd> <kbd>&rarr;</kbd> <kbd>&uarr;</kbd> <kbd>&darr;</kbd></td>
<td>move the keyboard cursor over the board</td></tr>
<tr><td><kbd>Space</kbd> or <kbd>Enter</kbd></td><td>click the tile under the cursor</td></tr>
<tr><td><kbd>Ctrl</kbd>+<kbd>Z</kbd></td><td>take back your last move, as the arrow button does
(while it shows)</td></tr>
%(shortcuts)s
<tr><td><kbd>Alt</kbd>+<kbd>G</kbd></td><td>the New Game menu</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>O</kbd></td><td>Options</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>I</kbd></td><td>the high-score list</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>H</kbd>, then <kbd>W</kbd> or <kbd>A</kbd></td>
<td>this page, or the About box</td></tr>
<tr><td><kbd>Alt</kbd>+<kbd>X</kbd></td><td>leaves the game</td></tr>
</table>
</div>

<h2>Starting and switching</h2>
<div class="card">
<p>Prismvale opens with a small launcher: choose <b>Vuz Ezer</b> (or just press
<kbd>Enter</kbd>), <b>Blocks</b>, <b>About</b> or <b>Exit</b>. Switching to Blocks from the menu
drops the game in progress without asking and without a high-score entry; your options, such as
the number of colours, stay as you set them. Closing the window ends the program.</p>
</div>

<div class="card tip"><b>Tip:</b> don't grab every pair you see. Remove small groups of other
colours first so that large groups of one colour join up, then take them in one click.</div>
""" % dict(colours=colour_table(RIDE_TILES, 34), shortcuts=shortcut_rows("deals a new board"), names=NAME_NOTE,
           board=board_picture("vuz-ezer-board.png", "A game of Vuz Ezer",
                               "A game a few moves in. The pointer rests on the largest group: the outline "
                               "shows what a click removes, and the <b>+points</b> beside the score what "
                               "it earns."))
    return help_page("Vuz Ezer", "Prismvale: clear the board, one colour group at a time", body)


def blocks_help():
    body = """
<h2>The goal</h2>
<div class="card">
<p>The board has 8 columns and 15 rows. Its middle row, marked by the arrow beside the board,
is the <b>Playline</b>. Blocks are stacked above and below it. Line up three or more blocks of
one colour on the Playline to remove them, and keep the board from filling up for as long as
you can.</p>
</div>
%(board)s

<h2>Keys</h2>
<div class="card">
<table class="keys">
<tr><td><kbd>&larr;</kbd> <kbd>&rarr;</kbd></td><td>move the selector (the red frame) along
the Playline</td></tr>
<tr><td><kbd>&uarr;</kbd></td><td>push the selected column up one row: the block just below
the Playline moves onto it, and the Playline block joins the stack above. This works only when
the top cell of the column is free and a block lies just below the Playline.</td></tr>
<tr><td><kbd>&darr;</kbd></td><td>push the selected column down one row: the mirror image.
The bottom cell of the column must be free and a block must lie just above the Playline.</td></tr>
<tr><td><kbd>Space</kbd></td><td>turn the whole Playline one cell to the right; the block at
the right end comes back in at the left end.</td></tr>
<tr><td><kbd>P</kbd> or <kbd>Pause</kbd></td><td>pause the game, and go on with it</td></tr>
%(shortcuts)s
</table>
</div>

<h2>Pause</h2>
<div class="card">
<p><kbd>P</kbd> (or <kbd>Pause</kbd>) pauses the game. It also pauses by itself when you minimise
its window or turn to another program; its own boxes (the name box, the high-score list, About)
do not pause it. While it is paused the board shows only &ldquo;Paused &mdash; press P&rdquo;, so
the pause cannot be used to plan, nothing grows, no key moves anything and the music holds.
Press <kbd>P</kbd> again or click the board to go on: everything takes up where it stopped, and a
line waiting to vanish still gets its full 0.3 seconds of play.</p>
</div>

<h2>Lines and scoring</h2>
<div class="card">
<p>Three or more blocks of one colour side by side on the Playline make a line. Every run of
three within it scores <span class="score">15 points</span>:</p>
<table class="nums">
<tr><th>In a row</th><td>3</td><td>4</td><td>5</td><td>6</td><td>7</td><td>8</td></tr>
<tr><th>Points</th><td>15</td><td>30</td><td>45</td><td>60</td><td>75</td><td>90</td></tr>
</table>
<p>A moment later (0.3 seconds) the line vanishes. The blocks above each removed block drop one
row, and empty Playline cells are filled with new blocks (never red ones). If that makes a new
line, it is scored and removed as well, and so on: chains pay off. While a line is waiting to
vanish, the keys do nothing.</p>
</div>

<h2>Growth</h2>
<div class="card">
<p>Once you have removed your first line, new blocks start to grow onto the outer ends of the
stacks: upward above the Playline, downward below it. The higher your score, the faster they
grow (on every try one free cell is picked, and a block grows there if it touches the end
of a stack):</p>
<table class="nums">
<tr><th>Score above</th><td>start</td><td>500</td><td>1000</td><td>1500</td><td>2000</td>
<td>2500</td><td>3000</td><td>3500</td><td>4000</td></tr>
<tr><th>Seconds per try</th><td>0.35</td><td>0.30</td><td>0.25</td><td>0.20</td>
<td>0.15</td><td>0.10</td><td>0.09</td><td>0.07</td><td>0.05</td></tr>
</table>
<p>Nothing grows before your first line, so take your time to plan the opening.</p>
</div>

<h2>The end of a game</h2>
<div class="card">
<p>When the board is full (at most one free cell is left) the game is over. If your score is
among the 15 best, you are asked for your name and the high-score list is shown; then the game
asks whether you would like to play again. The score goes up to 32760 at most. %(names)s</p>
</div>

<h2>The colours</h2>
<div class="card">
<p>Each colour carries its own mark, so you can tell all seven apart by shape alone.</p>
%(colours)s
</div>

<h2>Options</h2>
<div class="card">
<p><b>Options</b> in the menu bar opens a small panel beside the board; the game goes on while
it is open.</p>
<ul>
<li><b>SoundFX</b> ON / OFF: the sound effects, at once.</li>
<li><b>Music</b> ON / OFF, then <b>OK</b>: OK starts the music from the beginning, or stops it
when it is switched off.</li>
<li><b>Cancel</b> just closes the panel.</li>
</ul>
</div>

<h2>Menus</h2>
<div class="card">
<table>
<tr><td><b>New Game &gt; Blocks</b></td>
<td>starts a new game of Blocks (the current one is dropped)</td></tr>
<tr><td><b>New Game &gt; Vuz Ezer</b></td><td>switches to the other game, Vuz Ezer</td></tr>
<tr><td><b>Options</b></td><td>the options panel</td></tr>
<tr><td><b>Help &gt; How?</b></td><td>this page</td></tr>
<tr><td><b>Help &gt; About</b></td><td>the version of the game</td></tr>
<tr><td><b>Exit</b></td><td>leaves the game</td></tr>
</table>
<p>From the keyboard: <kbd>Alt</kbd>+<kbd>N</kbd> opens New Game, <kbd>Alt</kbd>+<kbd>H</kbd>
then <kbd>A</kbd> the About box, and <kbd>Alt</kbd>+<kbd>E</kbd> leaves. Switching to Vuz Ezer
drops the Blocks game in progress without asking and without a high-score entry, and closing the
window ends the program.</p>
</div>

<div class="card tip"><b>Tip:</b> the opening board may already hold three of a kind on the
Playline. It is scored as soon as you press <kbd>&uarr;</kbd>, <kbd>&darr;</kbd> or
<kbd>Space</kbd> for the first time.</div>
""" % dict(colours=colour_table(BLOCK_TILES, 50), shortcuts=shortcut_rows("starts a new game of Blocks"),
           names=NAME_NOTE,
           board=board_picture("blocks-board.png", "A game of Blocks",
                               "The Blocks window: the golden band across the middle is the Playline, the "
                               "red frame on it the selector, and the arrow beside the board marks the "
                               "Playline's height."))
    return help_page("Blocks", "Prismvale: line up three colours on the Playline", body)
