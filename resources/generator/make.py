"""Puts it together: makes every file in memory, checks the sounds, the tune and the catalogue,
then writes them all with the README.md into the output folder."""

import argparse
import os

from . import boards, cells, help_pages, help_translations, icons, music, sounds, window
from .catalogue import DESCRIPTIONS, readme
from .drawing import at_scale
from .formats import wav_seconds, write_file

RESOURCES = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def build():
    files = {}
    # The pictures at scale 1, then their @2x companions: the same pictures drawn at twice the
    # pixels, for screens of device pixel ratio 2. The game reads the companions only there.
    for scale in (1, 2):
        files.update(cells.make_tiles(scale))
        files[at_scale("Backgr.gif", scale)] = boards.make_ride_background(scale)
        files.update(window.window_pictures(scale))
    files.update(icons.cursor_files())
    files.update(icons.icon_files())
    files.update(sounds.make_sounds())
    files["Mid3.mid"] = music.make_music()
    files["prismval.htm"] = help_pages.ride_help()
    files["prismvalb.htm"] = help_pages.blocks_help()
    files.update(help_translations.pages())
    return files


def check(files):
    """Sanity checks on what was made; returns lines for the report."""
    notes = []
    for name, data in sorted(files.items()):
        if name.endswith(".wav"):
            seconds = wav_seconds(data)
            assert seconds < 0.3, name
            notes.append("%s: %.3f s" % (name, seconds))
    length, first = music.midi_length(files["Mid3.mid"])
    assert 120 <= length <= 180 and first < 0.05, (length, first)
    notes.append("Mid3.mid: %.1f s, first note at %.2f s, %d beats a minute (slowing to 82 "
                 "in the last two bars)" % (length, first, music.TEMPO_BPM))
    for name in files:
        if name.endswith(".htm"):
            files[name].decode("ascii")
    plain = {name for name in files if "@2x" not in name}
    assert plain == set(DESCRIPTIONS), plain ^ set(DESCRIPTIONS)
    # every picture but the desktop icons, which come at their own sizes, has its companion
    for name in DESCRIPTIONS:
        if name.endswith((".bmp", ".gif", ".png")) and not name.startswith("icons/"):
            assert at_scale(name, 2) in files, name
    return notes, length


def main(argv=None):
    parser = argparse.ArgumentParser(
        prog="make_resources.py",
        description="Makes every data file of Prismvale and the README.md that lists them.")
    parser.add_argument("folder", nargs="?", default=RESOURCES,
                        help="where to write them (default: the resources folder, %(default)s)")
    folder = parser.parse_args(argv).folder
    files = build()
    notes, midi_seconds = check(files)
    for name, data in files.items():
        write_file(os.path.join(folder, *name.split("/")), data)
    write_file(os.path.join(folder, "README.md"), readme(files, midi_seconds))
    print("wrote %d files to %s" % (len(files) + 1, folder))
    for line in notes:
        print("  " + line)
