"""Cell pictures: the glossy bevelled tiles of Vuz Ezer (17 x 17) and Blocks (25 x 25), each
colour with its own mark, as 24-bit BMP files."""

import math

from .drawing import (Canvas, at_scale, clamp, dot, normalize, scale_rgb, smoothstep, sd_box,
                      sd_circle, sd_offset, sd_polygon, sd_ring, sd_stroke, sd_union)
from .formats import bmp_bytes


# (file, colour name, face colour, mark, mark colour)
RIDE_TILES = [
    ("White.bmp", "white", (236, 236, 240), "dot", (52, 56, 74)),
    ("Black.bmp", "black", (30, 30, 36), "cross", (232, 232, 240)),
    ("Brown.bmp", "brown", (150, 90, 44), "square", (255, 230, 196)),
    ("Blue.bmp", "blue", (36, 92, 228), "diamond", (255, 255, 255)),
    ("Red.bmp", "red", (222, 38, 38), "triangle", (255, 255, 255)),
    ("Yellow.bmp", "yellow", (250, 210, 36), "star", (100, 60, 0)),
    ("Green.bmp", "green", (40, 168, 62), "plus", (255, 255, 255)),
    ("Purple.bmp", "purple", (140, 60, 200), "ring", (255, 255, 255)),
    ("Blugreen.bmp", "blue-green", (0, 160, 162), "bars", (255, 255, 255)),
]

BLOCK_TILES = [
    ("Blackb.bmp", "black", (30, 30, 36), "cross", (232, 232, 240)),
    ("Blueb.bmp", "blue", (36, 92, 228), "diamond", (255, 255, 255)),
    ("Pinkb.bmp", "pink", (246, 122, 186), "dot", (112, 16, 68)),
    ("Yellowb.bmp", "yellow", (250, 210, 36), "star", (100, 60, 0)),
    ("Orangeb.bmp", "orange", (250, 134, 18), "square", (92, 36, 0)),
    ("Greenb.bmp", "green", (40, 168, 62), "plus", (255, 255, 255)),
    ("Redb.bmp", "red", (222, 38, 38), "triangle", (255, 255, 255)),
]

MARK_WORDS = {
    "dot": "a round dot", "cross": "a diagonal cross (x)", "square": "a square",
    "diamond": "a diamond", "triangle": "a triangle", "star": "a star",
    "plus": "a plus sign (+)", "ring": "a ring", "bars": "two bars (=)",
}


def mark_shape(name, c, R):
    """The mark of a tile, centred on (c, c), R about a quarter of the tile."""
    if name == "dot":
        return sd_circle(c, c, 0.74 * R)
    if name == "square":
        return sd_box(c, c, 0.66 * R, 0.66 * R, 0.1 * R)
    if name == "triangle":
        cy = c + 0.12 * R
        rho = 1.12 * R
        return sd_polygon([(c, cy - rho), (c + rho * 0.866, cy + rho * 0.5),
                           (c - rho * 0.866, cy + rho * 0.5)])
    if name == "diamond":
        return sd_polygon([(c, c - 1.08 * R), (c + 0.82 * R, c), (c, c + 1.08 * R),
                           (c - 0.82 * R, c)])
    if name == "plus":
        t = 0.27 * R
        return sd_union(sd_box(c, c, 0.98 * R, t), sd_box(c, c, t, 0.98 * R))
    if name == "cross":
        k = 0.72 * R
        w = 0.56 * R
        return sd_union(sd_stroke([(c - k, c - k), (c + k, c + k)], w),
                        sd_stroke([(c - k, c + k), (c + k, c - k)], w))
    if name == "ring":
        return sd_ring(c, c, 0.72 * R, 0.42 * R)
    if name == "bars":
        t = 0.21 * R
        return sd_union(sd_box(c, c - 0.45 * R, 0.92 * R, t), sd_box(c, c + 0.45 * R, 0.92 * R, t))
    if name == "star":
        cy = c + 0.08 * R
        pts = []
        for i in range(10):
            rad = 1.18 * R if i % 2 == 0 else 0.5 * R
            a = math.radians(90 + 36 * i)
            pts.append((c + rad * math.cos(a), cy - rad * math.sin(a)))
        return sd_polygon(pts)
    raise ValueError(name)


LIGHT = normalize((-0.55, -0.75, 0.8))
HALF = normalize((LIGHT[0], LIGHT[1], LIGHT[2] + 1.0))


def tile_canvas(S, base, mark, mark_rgb, scale=1):
    """A square S x S tile: dark rim, rounded pillow bevel lit from the top left, a glossy
    upper half and the colour's mark in the middle."""
    cv = Canvas(S, S, scale=scale)
    c = S / 2.0
    lum = 0.3 * base[0] + 0.59 * base[1] + 0.11 * base[2]
    rim = scale_rgb(base, 0.42) if lum > 70 else (16, 16, 20)
    pillow = sd_box(c, c, c - 0.9, c - 0.9, S * 0.2)
    bevel = S * 0.2

    def fn(x, y):
        d = pillow(x, y)
        if d > 0.0:
            return rim + (1.0,)
        e = 0.05
        gx = (pillow(x + e, y) - pillow(x - e, y)) / (2 * e)
        gy = (pillow(x, y + e) - pillow(x, y - e)) / (2 * e)
        t = min(1.0, -d / bevel)
        s = 1.9 * (1.0 - t) ** 2
        n = normalize((gx * s, gy * s, 1.0))
        diff = max(0.0, dot(n, LIGHT))
        shine = max(0.0, dot(n, HALF)) ** 24
        k = (0.38 + 0.8 * diff) * (1.12 - 0.22 * y / S)
        col = [base[i] * k + 255 * shine * 0.6 for i in range(3)]
        # dark tiles need a little more light on their bevel to stand out on the board
        if lum < 70:
            col = [col[i] + 70 * diff * (1.0 - t) for i in range(3)]
        # gloss: a soft white lens over the upper half
        gx0, gy0 = (x - c) / (0.40 * S), (y - 0.30 * S) / (0.2 * S)
        g = 1.0 - (gx0 * gx0 + gy0 * gy0)
        if g > 0.0:
            strength = 0.42 if lum >= 70 else 0.26
            a = strength * smoothstep(0.0, 0.6, g) * clamp(1.25 - y / (0.5 * S))
            col = [col[i] + (255 - col[i]) * a for i in range(3)]
        return tuple(clamp(v, 0, 255) for v in col) + (1.0,)

    cv.shade(fn, 4)
    if mark is None:
        return cv
    R = 0.28 * S
    m = mark_shape(mark, c, R)
    mlum = 0.3 * mark_rgb[0] + 0.59 * mark_rgb[1] + 0.11 * mark_rgb[2]
    off = S / 34.0
    if mlum > lum:   # light mark: a dark drop shadow sets it off the face
        cv.paint(sd_offset(m, off, off * 1.2), scale_rgb(base, 0.35), 0.55, soft=1.2)
    else:            # dark mark: cut in, with a light lower edge
        cv.paint(sd_offset(m, off, off * 1.2), (255, 255, 255), 0.45, soft=1.2)
    cv.paint(m, mark_rgb, 1.0)
    return cv


def make_tiles(scale=1):
    out = {}
    for name, _, base, mark, mrgb in RIDE_TILES:
        out[at_scale(name, scale)] = bmp_bytes(tile_canvas(17, base, mark, mrgb, scale).rgb_rows())
    for name, _, base, mark, mrgb in BLOCK_TILES:
        out[at_scale(name, scale)] = bmp_bytes(tile_canvas(25, base, mark, mrgb, scale).rgb_rows())
    return out
