"""Board backgrounds: Backgr.gif behind the Vuz Ezer board and window/blocks_backgr.png behind
the Blocks board, lit by faint prism light, with a recessed socket under every cell."""

import math

from .drawing import Canvas, clamp, mix, rainbow, scale_rgb, sd_box, smoothstep
from .formats import gif_bytes, median_cut


def prism_light(x, y, ox, oy, a0, a1, reach):
    """Faint rainbow rays fanning out from (ox, oy) between angles a0 and a1 (radians)."""
    ang = math.atan2(y - oy, x - ox)
    t = (ang - a0) / (a1 - a0)
    if t <= 0.0 or t >= 1.0:
        return None, 0.0
    dist = math.hypot(x - ox, y - oy)
    edge = smoothstep(0.0, 0.12, t) * smoothstep(1.0, 0.88, t)
    # soft stripes inside the fan, like separate beams
    fall = clamp(1.0 - dist / reach) ** 1.2
    return rainbow(t), edge * fall


def socket_shade(col, lx, ly, half, radius, depth):
    """Darken col inside a recessed square socket centred on (0, 0)."""
    d = sd_box(0, 0, half, half, radius)(lx, ly)
    inside = clamp(0.5 - d)
    if inside <= 0.0:
        return col
    # inner shadow along the top and left edges, a light lip along the bottom and right
    shadow = smoothstep(-2.6, 0.0, d) * clamp(0.5 - (lx + ly) / (2 * half))
    lip = smoothstep(-1.4, 0.0, d) * clamp((lx + ly) / (2 * half) - 0.1)
    k = 1.0 - depth - 0.16 * shadow
    out = [v * k + 34 * lip for v in col]
    return tuple(col[i] + (out[i] - col[i]) * inside for i in range(3))


def ride_background(scale=1):
    """Backgr.gif: 681 x 497, the board of Vuz Ezer. Cells: 17 x 17 at x = 32 + 24 c,
    y = 472 - 24 r (r = 0 is the bottom row)."""
    W, H = 681, 497
    top, bottom = (66, 72, 116), (34, 50, 80)
    rows = []
    # x and y: the centre of a pixel in picture units, less half a unit
    steps = [(i + 0.5) / scale - 0.5 for i in range(max(W, H) * scale)]
    for y in steps[:H * scale]:
        fy = y / (H - 1)
        base_y = mix(top, bottom, fy)
        row = []
        r = int(round((480.5 - y) / 24.0))
        r = min(19, max(0, r))
        cy = 472 - 24 * r + 8.5
        for x in steps[:W * scale]:
            col = base_y
            # a wide soft glow above the middle of the board
            gd = math.hypot((x - 300) / 520.0, (y - 40) / 380.0)
            g = clamp(1.0 - gd) ** 2
            col = (col[0] + 26 * g, col[1] + 26 * g, col[2] + 30 * g)
            rgb, a = prism_light(x, y, -40.0, -60.0, 0.42, 0.82, 950.0)
            if a > 0.0:
                col = (col[0] + rgb[0] * 0.13 * a, col[1] + rgb[1] * 0.13 * a,
                       col[2] + rgb[2] * 0.13 * a)
            # vignette
            vx, vy = (x - W / 2) / (W / 2), (y - H / 2) / (H / 2)
            v = 1.0 - 0.16 * clamp(vx * vx * 0.6 + vy * vy * 0.8) ** 1.5
            col = scale_rgb(col, v)
            c = min(25, max(0, int(round((x - 40.5) / 24.0))))
            cx = 32 + 24 * c + 8.5
            col = socket_shade(col, x + 0.5 - cx, y + 0.5 - cy, 10.0, 3.2, 0.14)
            # a thin bevelled frame around the picture: lit on the top and left
            edge = min(x, y, W - 1 - x, H - 1 - y)
            if edge < 3:
                lit = min(x, y) == edge
                col = mix(col, (255, 255, 255) if lit else (0, 0, 0), 0.22 if lit else 0.35)
            row.append(col)
        rows.append(row)
    return rows


def make_ride_background(scale=1):
    rows = ride_background(scale)
    irows = [[tuple(int(round(clamp(v, 0, 255))) for v in p) for p in row] for row in rows]
    palette, idx = median_cut(irows, 256, dither=2.0)
    return gif_bytes(len(irows[0]), len(irows), palette, idx)


def blocks_background(scale=1):
    """blocks_backgr.png: 297 x 455, the board of Blocks. Cells: 25 x 25 at x = 24 + 32 c,
    y = 8 + 29.33 r; row 7 is the Playline, shown as a glowing band across the board."""
    W, H = 297, 455
    top, bottom = (60, 56, 118), (30, 42, 84)
    band_top, band_bottom = 8 + 440 * 7 / 15.0 - 6.0, 8 + 440 * 7 / 15.0 + 25 + 6.0
    band_mid = (band_top + band_bottom) / 2
    cv = Canvas(W, H, scale=scale)
    # x and y: the centre of a pixel in picture units, less half a unit
    steps = [(i + 0.5) / scale - 0.5 for i in range(max(W, H) * scale)]
    for Y, y in enumerate(steps[:H * scale]):
        fy = y / (H - 1)
        for X, x in enumerate(steps[:W * scale]):
            px, py = x + 0.5, y + 0.5
            col = mix(top, bottom, fy)
            gd = math.hypot((px - 120) / 260.0, (py - 60) / 330.0)
            g = clamp(1.0 - gd) ** 2
            col = (col[0] + 24 * g, col[1] + 22 * g, col[2] + 30 * g)
            rgb, a = prism_light(px, py, -30.0, -40.0, 0.95, 1.3, 560.0)
            if a > 0.0:
                col = tuple(col[i] + rgb[i] * 0.12 * a for i in range(3))
            # the Playline band: warm light with bright edges and a soft glow around it
            dy = abs(py - band_mid)
            half = (band_bottom - band_top) / 2
            inside = clamp(half + 0.5 - dy)
            glow = clamp(1.0 - (dy - half) / 14.0) ** 2 if dy > half else 1.0
            col = tuple(col[i] + (255, 200, 110)[i] * 0.10 * glow for i in range(3))
            if inside > 0.0:
                band = mix((176, 122, 58), (236, 184, 92), 1.0 - abs(py - band_mid) / half)
                col = mix(col, band, 0.62 * inside)
                line = clamp(1.6 - abs(dy - half + 1.0))
                col = mix(col, (255, 226, 150), 0.85 * line)
            c = min(7, max(0, int(round((px - 36.5) / 32.0))))
            r = min(14, max(0, int(round((py - 20.5) / (440 / 15.0)))))
            cx = 24 + 32 * c + 12.5
            cy = 8 + 440 * r / 15.0 + 12.5
            col = socket_shade(col, px - cx, py - cy, 13.6, 4.0, 0.16)
            edge = min(x, y, W - 1 - x, H - 1 - y)
            if edge < 3:
                lit = min(x, y) == edge
                col = mix(col, (255, 255, 255) if lit else (0, 0, 0), 0.22 if lit else 0.35)
            cv.px[Y * cv.w + X] = [col[0], col[1], col[2], 1.0]
    return cv
