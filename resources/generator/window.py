"""The pictures built into the windows (window/*.png): the Blocks selector, the Playline marker,
the undo button and the launcher's two button pictures, with the list of all of them."""

from .boards import blocks_background
from .cells import BLOCK_TILES, RIDE_TILES, tile_canvas
from .drawing import Canvas, arc, at_scale, clamp, mix, sd_box, sd_intersect, sd_offset
from .drawing import sd_polygon, sd_stroke, sd_union
from .formats import png_bytes
from .icons import gem_picture
from .launcher import launcher_picture


def selector_picture(scale=1):
    """selector.png: 33 x 33, lies behind the selected 25 x 25 Playline cell, 4 px of it
    showing around the cell: a red frame with a white inner edge."""
    cv = Canvas(33, 33, scale=scale)
    cv.paint(sd_box(16.5, 16.5, 16.5, 16.5, 2.0), (150, 0, 0))
    cv.paint(sd_box(16.5, 16.5, 15.5, 15.5, 1.6), (235, 24, 24))
    cv.paint(sd_box(16.5, 16.5, 13.5, 13.5, 0.5), (255, 255, 255))
    # a little shine on the red frame's upper edge
    cv.paint(sd_box(16.5, 1.8, 13.0, 0.55, 0.5), (255, 140, 140), 0.8)
    return cv


def playline_picture(scale=1):
    """playline.png: 32 x 32, a golden arrow pointing left at the Playline beside the board."""
    cv = Canvas(32, 32, scale=scale)
    arrow = [(2.5, 16), (15, 4.5), (15, 11), (29.5, 11), (29.5, 21), (15, 21), (15, 27.5)]
    shape = sd_polygon(arrow)
    cv.paint(sd_offset(shape, 1.2, 1.5), (0, 0, 40), 0.35, soft=1.8)
    cv.paint(lambda x, y: shape(x, y) - 1.0, (96, 52, 0))
    cv.paint(shape, lambda x, y: mix((255, 236, 140), (226, 136, 20), clamp((y - 5) / 22)))
    gloss = sd_intersect(shape, sd_box(16, 9, 16, 6.5))
    cv.paint(lambda x, y: gloss(x, y) + 1.0, (255, 255, 255), 0.35)
    return cv


def undo_picture(scale=1):
    """undo.png: 24 x 24, a curved arrow turning back to the left."""
    cv = Canvas(24, 24, scale=scale)
    path = [(8.5, 8.5), (14, 8.5)] + arc(14, 13.5, 5.0, 90, -90) + [(14, 18.5), (6.5, 18.5)]
    body = sd_stroke(path, 3.4)
    head = sd_polygon([(1.5, 8.5), (9, 2.5), (9, 14.5)])
    shape = sd_union(body, head)
    cv.paint(lambda x, y: shape(x, y) - 1.1, (12, 36, 96))
    cv.paint(shape, lambda x, y: mix((110, 180, 255), (30, 90, 200), clamp((y - 3) / 17)))
    return cv


def mini_tiles(cv, cells, size, pitch_x, pitch_y, ox, oy, table):
    for (c, r, code) in cells:
        _, _, base, _, _ = table[code]
        t = tile_canvas(size, base, None, None, cv.scale)
        cv.draw(t, int(round(ox + c * pitch_x)), int(round(oy + r * pitch_y)))


def ride_button_picture(scale=1):
    """launcher_ride.png: 32 x 32, a corner of the Vuz Ezer board."""
    cv = Canvas(32, 32, scale=scale)
    grid = [(0, 0, 4), (1, 0, 6), (2, 0, 7),
            (0, 1, 4), (1, 1, 4), (2, 1, 8),
            (0, 2, 5), (1, 2, 4), (2, 2, 3)]
    cv.paint(sd_box(16, 16, 15.5, 15.5, 3.0), (40, 48, 82))
    mini_tiles(cv, grid, 9, 10, 10, 1.5, 1.5, RIDE_TILES)
    return cv


def blocks_button_picture(scale=1):
    """launcher_blocks.png: 32 x 32, stacks of blocks with three of a kind on the Playline."""
    cv = Canvas(32, 32, scale=scale)
    cv.paint(sd_box(16, 16, 15.5, 15.5, 3.0), (44, 44, 96))
    cv.paint(sd_box(16, 17.5, 15.5, 5.2), (236, 184, 92), 0.85)
    cells = [(1, 0, 1), (3, 0, 4),
             (0, 1, 3), (1, 1, 2), (2, 1, 0), (3, 1, 3),
             (0, 2, 5), (1, 2, 5), (2, 2, 5), (3, 2, 1),
             (0, 3, 3), (2, 3, 6), (3, 3, 0)]
    mini_tiles(cv, cells, 7, 7.75, 7.75, 1.0, 1.0, BLOCK_TILES)
    return cv


WINDOW_PICTURES = [("program_icon", gem_picture), ("launcher", launcher_picture),
                   ("launcher_ride", ride_button_picture),
                   ("launcher_blocks", blocks_button_picture),
                   ("blocks_backgr", blocks_background), ("playline", playline_picture),
                   ("selector", selector_picture), ("undo", undo_picture)]


def window_pictures(scale=1):
    """Every window picture as PNG, drawn at `scale` pixels to the unit."""
    return {at_scale("window/%s.png" % name, scale): png_bytes(fn(scale=scale).rgba_rows())
            for name, fn in WINDOW_PICTURES}
