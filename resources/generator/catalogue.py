"""The catalogue of the data files: one line on each, and the README.md of the resources folder
made from it with every file's size."""

from .formats import wav_seconds
from .icons import APP_ID, BLOCK_HOTSPOT, HAND_HOTSPOT, ICON_SIZES
from .music import TEMPO_BPM


DESCRIPTIONS = {
    "White.bmp": "Vuz Ezer cell, white, dark dot (17 x 17, 24-bit)",
    "Black.bmp": "Vuz Ezer cell, black, light diagonal cross",
    "Brown.bmp": "Vuz Ezer cell, brown, square",
    "Blue.bmp": "Vuz Ezer cell, blue, diamond",
    "Red.bmp": "Vuz Ezer cell, red, triangle",
    "Yellow.bmp": "Vuz Ezer cell, yellow, star",
    "Green.bmp": "Vuz Ezer cell, green, plus sign",
    "Purple.bmp": "Vuz Ezer cell, purple, ring",
    "Blugreen.bmp": "Vuz Ezer cell, blue-green, two bars",
    "Blackb.bmp": "Blocks cell, black, diagonal cross (25 x 25, 24-bit)",
    "Blueb.bmp": "Blocks cell, blue, diamond",
    "Pinkb.bmp": "Blocks cell, pink, dot",
    "Yellowb.bmp": "Blocks cell, yellow, star",
    "Orangeb.bmp": "Blocks cell, orange, square",
    "Greenb.bmp": "Blocks cell, green, plus sign",
    "Redb.bmp": "Blocks cell, red, triangle",
    "Backgr.gif": "Vuz Ezer board background, 681 x 497, 256 colours; cells at x = 32 + 24 c, "
                  "y = 472 - 24 r",
    "Hand.ico": "Hand cursor, 32 x 32, 32-bit with mask; hotspot (%d, %d)" % HAND_HOTSPOT,
    "Block.ico": "Block cursor, 32 x 32, 32-bit with mask; hotspot (%d, %d)" % BLOCK_HOTSPOT,
    "One1.wav": "Vuz Ezer group removed: pop and chime",
    "One2.wav": "Vuz Ezer group removed with the Block cursor: wooden knock",
    "One3.wav": "Blocks selector step: soft tick",
    "One4.wav": "Blocks line removed: rising sparkle",
    "Default.wav": "the program's own alert, played when a sound file is missing",
    "Mid3.mid": "background music, type 1 MIDI, General MIDI",
    "prismval.htm": "help page of Vuz Ezer",
    "prismvalb.htm": "help page of Blocks",
    "prismval.de.htm": "help page of Vuz Ezer in German",
    "prismvalb.de.htm": "help page of Blocks in German",
    "prismval.fr.htm": "help page of Vuz Ezer in French",
    "prismvalb.fr.htm": "help page of Blocks in French",
    "prismval.es.htm": "help page of Vuz Ezer in Spanish",
    "prismvalb.es.htm": "help page of Blocks in Spanish",
    "window/program_icon.png": "program icon, 32 x 32, a cut gem",
    "window/launcher.png": "launcher still picture, 150 x 127",
    "window/launcher_ride.png": "launcher button picture for Vuz Ezer, 32 x 32",
    "window/launcher_blocks.png": "launcher button picture for Blocks, 32 x 32",
    "window/blocks_backgr.png": "Blocks board background, 297 x 455, Playline band at row 7",
    "window/playline.png": "Playline marker beside the Blocks board, 32 x 32, arrow pointing left",
    "window/selector.png": "Blocks selector, 33 x 33: red frame, white inside",
    "window/undo.png": "undo button picture, 24 x 24",
}
for _size in ICON_SIZES:
    DESCRIPTIONS["icons/hicolor/%dx%d/apps/%s.png" % (_size, _size, APP_ID)] = (
        "desktop icon, %d x %d, the program icon's gem" % (_size, _size))
DESCRIPTIONS["icons/hicolor/scalable/apps/%s.svg" % APP_ID] = "desktop icon, scalable, the same gem"


def readme(files, midi_seconds):
    lines = [
        "# Prismvale data files",
        "",
        "Every file here is made by `make_resources.py` (standard-library Python 3). To remake",
        "them all, from the repository root:",
        "",
        "    python3 resources/make_resources.py",
        "",
        "The output is the same on every run. The files in this folder are the game's data files",
        "(beside the program, or in `share/prismvale/` of a system install); those under `window/`",
        "are the pictures built into the windows, and those under `icons/` the desktop icons.",
        "",
        "| File | Bytes | What it is |",
        "|---|---:|---|",
    ]
    for name in DESCRIPTIONS:
        what = DESCRIPTIONS[name]
        if name == "Mid3.mid":
            what += ", %.0f s at %d beats a minute" % (midi_seconds, TEMPO_BPM)
        if name.endswith(".wav"):
            seconds = wav_seconds(files[name])
            what += " (%.2f s, 16-bit mono 44100 Hz)" % seconds
        lines.append("| `%s` | %d | %s |" % (name, len(files[name]), what))
    lines += [
        "",
        "Mouse cursor hotspots (x, y from the top-left pixel of the 32 x 32 picture; the .ico",
        "files carry none, the game passes them when it makes the cursor):",
        "",
        "- `Hand.ico`: (%d, %d), the tip of the index finger." % HAND_HOTSPOT,
        "- `Block.ico`: (%d, %d), the top-left corner of the block." % BLOCK_HOTSPOT,
        "",
        "`window/window.qrc` lists the window pictures for Qt's resource compiler; it is kept",
        "by hand, not made by the script.",
        "",
        "Every picture above but the desktop icons (which come in sizes of their own) has an `@2x`",
        "companion (`Red@2x.bmp`, `Backgr@2x.gif`, `window/undo@2x.png`, ...): the same design at",
        "twice the width and height, which the game draws on screens with a device pixel ratio of 2.",
        "The plain files are the ones read at 1.",
        "",
        "Each colour's tile carries its own mark (dot, cross, square, diamond, triangle, star,",
        "plus, ring, bars), so the colours can be told apart by shape as well.",
        "",
    ]
    return "\n".join(lines).encode("ascii")
