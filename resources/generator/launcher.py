"""The launcher's still picture, window/launcher.png: a prism over a valley at dusk splitting a
beam of light into colours, with the title in stroke letters below."""

import math
import random

from .drawing import (RAINBOW, Canvas, arc, clamp, mix, rainbow, sd_box, sd_circle, sd_offset,
                      sd_polygon, sd_stroke, sd_union)


def glyphs():
    """Stroke letters for the title, in units of the x-height; y up from the baseline.
    Returns {letter: (advance, [polyline, ...])}."""
    def A(cx, cy, r, a0, a1):
        # arc with y pointing up
        return [(px, 2 * cy - py) for px, py in arc(cx, cy, r, a0, a1)]
    cap = 1.42
    return {
        "P": (0.74, [[(0, 0), (0, cap)],
                     [(0, cap), (0.36, cap)] + A(0.36, cap - 0.36, 0.36, 90, -90) +
                     [(0.36, cap - 0.72), (0, cap - 0.72)]]),
        "r": (0.6, [[(0, 0), (0, 1)], A(0.48, 0.5, 0.48, 180, 62)]),
        "i": (0.0, [[(0, 0), (0, 1)], [(0, 1.36), (0, 1.36)]]),
        "s": (0.62, [A(0.31, 0.75, 0.25, 28, 270) + A(0.31, 0.25, 0.25, 90, -152)]),
        "m": (1.14, [[(0, 0), (0, 1)],
                     A(0.285, 0.7, 0.285, 180, 0) + [(0.57, 0)],
                     A(0.855, 0.7, 0.285, 180, 0) + [(1.14, 0)]]),
        "v": (0.72, [[(0, 1), (0.36, 0), (0.72, 1)]]),
        "a": (0.84, [A(0.4, 0.5, 0.44, 0, 360), [(0.84, 1.0), (0.84, 0)]]),
        "l": (0.0, [[(0, 0), (0, cap)]]),
        "e": (0.88, [[(0.02, 0.5), (0.88, 0.5)] + A(0.45, 0.5, 0.44, 0, 318)]),
    }


def text_strokes(text, x0, base, unit, gap):
    """Screen polylines of a word, and the x where it ends."""
    g = glyphs()
    out = []
    x = x0
    for ch in text:
        adv, lines = g[ch]
        for line in lines:
            out.append((ch, [(x + px * unit, base - py * unit) for px, py in line]))
        x += (adv + gap) * unit
    return out, x - gap * unit


def launcher_picture(scale=1):
    """launcher.png: 150 x 127, a prism over a valley at dusk, splitting a beam of light
    into colours, with the title below."""
    W, H = 150, 127
    cv = Canvas(W, H, scale=scale)
    rnd = random.Random(1702)
    horizon = 84.0

    def sky(x, y):
        t = clamp(y / horizon)
        if t < 0.55:
            return mix((30, 34, 88), (106, 78, 150), t / 0.55)
        return mix((106, 78, 150), (250, 176, 136), (t - 0.55) / 0.45)
    frame = sd_box(W / 2, H / 2, W / 2, H / 2, 6.0)
    cv.paint(frame, sky)
    for _ in range(26):
        sx, sy = rnd.uniform(4, W - 4), rnd.uniform(3, 44)
        star = sd_circle(sx, sy, rnd.uniform(0.35, 0.75))
        cv.paint(star, (255, 255, 240), rnd.uniform(0.5, 0.95))
    # valley: a far ridge and two near hills
    far = lambda x, y: (72 + 5 * math.sin(x * 0.05 + 1.0) + 3 * math.sin(x * 0.13)) - y
    cv.paint(far, lambda x, y: mix((96, 84, 150), (70, 66, 120), clamp((y - 66) / 20)))
    left = lambda x, y: (84 - 12 * math.exp(-((x - 18) / 40.0) ** 2) + 0.02 * x) - y
    right = lambda x, y: (88 - 10 * math.exp(-((x - 130) / 38.0) ** 2)) - y
    cv.paint(left, lambda x, y: mix((48, 88, 110), (22, 40, 66), clamp((y - 72) / 50)))
    cv.paint(right, lambda x, y: mix((40, 76, 100), (18, 32, 58), clamp((y - 78) / 45)))
    # the prism and its light
    ax, ay = 75.0, 10.0
    bl, br, by = (51.0, 54.0), (99.0, 54.0), 54.0
    hit_in = mix((ax, ay), bl, 0.5)
    hit_out = mix((ax, ay), br, 0.52)
    beam = sd_stroke([(0, 48.0), hit_in], 1.8)
    cv.paint(lambda x, y: beam(x, y) - 2.2, (255, 255, 255), 0.18)
    cv.paint(beam, (255, 255, 255), 0.95)
    inner = [mix(hit_in, hit_out, 0.0), mix(hit_in, hit_out, 1.0)]
    for i, col in enumerate(RAINBOW):
        y0, y1 = 44.0 + i * 7.0, 44.0 + (i + 1) * 7.0
        s0, s1 = hit_out[1] - 1.2 + i * 0.45, hit_out[1] - 1.2 + (i + 1) * 0.45
        band = sd_polygon([(hit_out[0], s0), (W + 2, y0), (W + 2, y1), (hit_out[0], s1)])
        cv.paint(band, col, 0.78)
    glass = sd_polygon([(ax, ay), br, bl])
    cv.paint(glass, lambda x, y: mix((220, 236, 255), (150, 180, 240), clamp((y - ay) / 44)), 0.5)
    cv.paint(sd_stroke([inner[0], inner[1]], 1.0), (255, 255, 255), 0.35)
    edge = sd_stroke([(ax, ay), br, bl, (ax, ay)], 1.1)
    cv.paint(edge, (255, 255, 255), 0.9)
    cv.paint(sd_stroke([(ax - 1.2, ay + 4.0), (bl[0] + 5.0, by - 3.0)], 1.0), (255, 255, 255), 0.6)
    # the title
    unit, gap = 15.2, 0.36
    strokes, end = text_strokes("Prismvale", 0, 0, unit, gap)
    width = end + 3.0
    x0 = (W - width) / 2 + 1.6
    strokes, _ = text_strokes("Prismvale", x0, 117.0, unit, gap)
    word = sd_union(*[sd_stroke(pts, 3.4) for _, pts in strokes])
    box = (0, 90, W, H)
    cv.paint(sd_offset(word, 1.2, 1.6), (0, 0, 20), 0.55, box=box, soft=1.4)
    cv.paint(lambda x, y: word(x, y) - 1.5, (18, 16, 52), box=box)
    cv.paint(word, lambda x, y: mix(rainbow(clamp((x - x0) / width)), (255, 255, 255), 0.35),
             box=box)
    cv.paint(lambda x, y: max(word(x, y) + 0.9, y - 108.0), (255, 255, 255), 0.35, box=box)
    # a thin dark frame
    cv.paint(lambda x, y: abs(frame(x, y) + 0.5) - 0.5, (40, 28, 60), 0.9)
    return cv
