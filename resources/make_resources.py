#!/usr/bin/env python3
"""Makes every data file Prismvale ships with: cell pictures, board backgrounds,
mouse cursors, sound effects, the background tune, help pages, window pictures
and the desktop icons. The work is done by the modules of generator/ beside this script.

Run from the repository root:   python3 resources/make_resources.py [FOLDER]
FOLDER defaults to resources/ itself; another one gets the same files and README.md.
Standard library only. Every run writes the same bytes (all randomness is seeded).
"""

import os
import sys

sys.dont_write_bytecode = True   # leave no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from generator.make import main  # noqa: E402  (needs the path above)

if __name__ == "__main__":
    main()
