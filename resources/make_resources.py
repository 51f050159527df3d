#!/usr/bin/env python3
"""Makes every data file Prismvale ships with: cell pictures, board backgrounds,
mouse cursors, sound effects, the background tune, help pages, window pictures
and the desktop icons.

Run from the repository root:   python3 resources/make_resources.py
Standard library only. Every run writes the same bytes (all randomness is seeded).
"""

import base64
import math
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
WINDOW_DIR = os.path.join(HERE, "window")

# Mouse cursor hotspots, (x, y) in the 32 x 32 picture. The game passes them explicitly.
HAND_HOTSPOT = (11, 1)   # tip of the index finger
BLOCK_HOTSPOT = (0, 0)   # top-left corner of the block


# ---------------------------------------------------------------------------
# Small maths helpers
# ---------------------------------------------------------------------------

def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


def normalize(v):
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


def dot(a, b):
    return sum(a[i] * b[i] for i in range(len(a)))


def scale_rgb(c, f):
    return tuple(v * f for v in c)


# ---------------------------------------------------------------------------
# Signed distance shapes (negative inside, in pixels)
# ---------------------------------------------------------------------------

def sd_circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def sd_box(cx, cy, hw, hh, r=0.0):
    def f(x, y):
        qx = abs(x - cx) - hw + r
        qy = abs(y - cy) - hh + r
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    return f


def _seg_dist(x, y, ax, ay, bx, by):
    ex, ey = bx - ax, by - ay
    wx, wy = x - ax, y - ay
    ee = ex * ex + ey * ey
    t = 0.0 if ee == 0 else clamp((wx * ex + wy * ey) / ee)
    return math.hypot(wx - ex * t, wy - ey * t)


def sd_stroke(points, width):
    """A polyline drawn with round caps and joins."""
    segs = list(zip(points[:-1], points[1:])) or [(points[0], points[0])]
    hw = width / 2.0

    def f(x, y):
        return min(_seg_dist(x, y, a[0], a[1], b[0], b[1]) for a, b in segs) - hw
    return f


def sd_polygon(pts):
    n = len(pts)

    def f(x, y):
        d = (x - pts[0][0]) ** 2 + (y - pts[0][1]) ** 2
        s = 1.0
        j = n - 1
        for i in range(n):
            vi, vj = pts[i], pts[j]
            ex, ey = vj[0] - vi[0], vj[1] - vi[1]
            wx, wy = x - vi[0], y - vi[1]
            t = clamp((wx * ex + wy * ey) / (ex * ex + ey * ey))
            bx, by = wx - ex * t, wy - ey * t
            d = min(d, bx * bx + by * by)
            c1 = y >= vi[1]
            c2 = y < vj[1]
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                s = -s
            j = i
        return s * math.sqrt(d)
    return f


def sd_union(*fs):
    return lambda x, y: min(f(x, y) for f in fs)


def sd_intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def sd_ring(cx, cy, r, w):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - w / 2.0


def sd_offset(f, dx, dy):
    return lambda x, y: f(x - dx, y - dy)


def arc(cx, cy, r, a0, a1, steps=None):
    """Points of a circular arc, angles in degrees, y pointing down, a0 -> a1."""
    if steps is None:
        steps = max(4, int(abs(a1 - a0) / 8))
    out = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        out.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return out


# ---------------------------------------------------------------------------
# RGBA canvas with anti-aliased painting
# ---------------------------------------------------------------------------

class Canvas:
    """Shapes and colour functions work in picture units; a canvas of scale 2 has two pixels to
    the unit (the @2x companion of a picture), with edges as sharp as its pixels allow."""

    def __init__(self, w, h, rgba=(0.0, 0.0, 0.0, 0.0), scale=1):
        self.scale = scale
        self.w, self.h = w * scale, h * scale
        self.px = [list(rgba) for _ in range(self.w * self.h)]

    def blend(self, x, y, rgb, a):
        if a <= 0.0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        p = self.px[y * self.w + x]
        if a >= 1.0:
            p[0], p[1], p[2], p[3] = rgb[0], rgb[1], rgb[2], 1.0
            return
        da = p[3] * (1.0 - a)
        oa = a + da
        p[0] = (rgb[0] * a + p[0] * da) / oa
        p[1] = (rgb[1] * a + p[1] * da) / oa
        p[2] = (rgb[2] * a + p[2] * da) / oa
        p[3] = oa

    def _range(self, box):
        if box is None:
            return 0, 0, self.w, self.h
        s = self.scale
        x0, y0, x1, y1 = box
        return (max(0, int(math.floor(x0 * s))), max(0, int(math.floor(y0 * s))),
                min(self.w, int(math.ceil(x1 * s))), min(self.h, int(math.ceil(y1 * s))))

    def paint(self, sdf, color, alpha=1.0, box=None, soft=1.0):
        """Fill a shape; color is an rgb tuple or a function (x, y) -> rgb."""
        x0, y0, x1, y1 = self._range(box)
        fn = callable(color)
        s = self.scale
        # the one-pixel anti-aliasing ramp stays one pixel; a wider, deliberate blur scales
        soft = soft * s - (s - 1)
        for y in range(y0, y1):
            for x in range(x0, x1):
                cx, cy = (x + 0.5) / s, (y + 0.5) / s
                cov = clamp(0.5 - sdf(cx, cy) * s / soft)
                if cov > 0.0:
                    self.blend(x, y, color(cx, cy) if fn else color, cov * alpha)

    def shade(self, fn, ss=4, box=None):
        """Composite fn(x, y) -> (r, g, b, a), averaged over ss x ss samples per pixel."""
        x0, y0, x1, y1 = self._range(box)
        n = ss * ss
        s = self.scale
        offs = [(i + 0.5) / ss for i in range(ss)]
        for y in range(y0, y1):
            for x in range(x0, x1):
                r = g = b = a = 0.0
                for oy in offs:
                    for ox in offs:
                        c = fn((x + ox) / s, (y + oy) / s)
                        if c is None or c[3] <= 0.0:
                            continue
                        r += c[0] * c[3]
                        g += c[1] * c[3]
                        b += c[2] * c[3]
                        a += c[3]
                if a > 0.0:
                    self.blend(x, y, (r / a, g / a, b / a), a / n)

    def draw(self, other, ox, oy, alpha=1.0):
        """Draws a canvas of the same scale with its top left at (ox, oy) picture units."""
        ox, oy = ox * self.scale, oy * self.scale
        for y in range(other.h):
            for x in range(other.w):
                p = other.px[y * other.w + x]
                self.blend(ox + x, oy + y, p, p[3] * alpha)

    def rgb_rows(self, back=(0, 0, 0)):
        """Rows of (r, g, b) ints, composited over a back colour."""
        rows = []
        for y in range(self.h):
            row = []
            for x in range(self.w):
                p = self.px[y * self.w + x]
                a = p[3]
                row.append(tuple(int(round(clamp(p[i] * a + back[i] * (1 - a), 0, 255)))
                                 for i in range(3)))
            rows.append(row)
        return rows

    def rgba_rows(self):
        rows = []
        for y in range(self.h):
            row = []
            for x in range(self.w):
                p = self.px[y * self.w + x]
                row.append(tuple(int(round(clamp(p[i], 0, 255))) for i in range(3)) +
                           (int(round(clamp(p[3]) * 255)),))
            rows.append(row)
        return rows


# ---------------------------------------------------------------------------
# File writers
# ---------------------------------------------------------------------------

def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def bmp_bytes(rows):
    """24-bit uncompressed Windows bitmap, bottom-up."""
    h, w = len(rows), len(rows[0])
    stride = (w * 3 + 3) & ~3
    pix = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(stride - len(line))
        pix += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pix), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pix), 2835, 2835, 0, 0)
    return header + info + bytes(pix)


def png_bytes(rows):
    """8-bit RGBA PNG."""
    h, w = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for px in row:
            raw += bytes(px)

    def chunk(tag, data):
        return (struct.pack(">I", len(data)) + tag + data +
                struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def ico_bytes(rows):
    """One 32-bit BGRA image with its AND mask, as a Windows .ico file."""
    h, w = len(rows), len(rows[0])
    xor = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            xor += bytes((b, g, r, a))
    mask_stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, px in enumerate(row):
            if px[3] == 0:
                line[x >> 3] |= 0x80 >> (x & 7)
        mask += line
    info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = info + bytes(xor) + bytes(mask)
    head = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(image), 6 + 16)
    return head + entry + image


def lzw_encode(indices, min_size=8):
    """GIF variant of LZW: variable code width up to 12 bits, LSB-first packing."""
    clear, eoi = 1 << min_size, (1 << min_size) + 1
    out = bytearray()
    acc = 0
    nbits = 0
    size = min_size + 1
    table = {}
    nxt = eoi + 1

    def emit(code):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    emit(clear)
    prefix = indices[0]
    for k in indices[1:]:
        key = (prefix << 8) | k
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        emit(prefix)
        if nxt < 4096:
            table[key] = nxt
            nxt += 1
            if nxt > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table.clear()
            nxt = eoi + 1
            size = min_size + 1
        prefix = k
    emit(prefix)
    emit(eoi)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def gif_bytes(w, h, palette, indices):
    """GIF89a with one 256-colour global palette and one image."""
    pal = bytearray()
    for i in range(256):
        pal += bytes(palette[i]) if i < len(palette) else b"\0\0\0"
    data = lzw_encode(indices, 8)
    blocks = bytearray()
    for i in range(0, len(data), 255):
        part = data[i:i + 255]
        blocks.append(len(part))
        blocks += part
    blocks.append(0)
    return (b"GIF89a" + struct.pack("<HHBBB", w, h, 0xF7, 0, 0) + bytes(pal) +
            b"\x2c" + struct.pack("<HHHHB", 0, 0, w, h, 0) + bytes((8,)) + bytes(blocks) +
            b"\x3b")


def median_cut(rows, ncolors=256, dither=2.0):
    """Reduce an rgb picture to ncolors. Returns (palette, indices).

    Colours are binned at 6 bits per channel, the bins are split by median cut, and each
    pixel takes its bin's box after a small ordered dither that hides banding."""
    bayer = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]
    h, w = len(rows), len(rows[0])
    keys = []
    hist = {}
    for y in range(h):
        brow = bayer[y & 3]
        for x in range(w):
            d = (brow[x & 3] / 16.0 - 0.47) * dither * 2
            r, g, b = rows[y][x]
            kr = int(clamp(r + d, 0, 255)) >> 2
            kg = int(clamp(g + d, 0, 255)) >> 2
            kb = int(clamp(b + d, 0, 255)) >> 2
            k = (kr << 12) | (kg << 6) | kb
            keys.append(k)
            e = hist.get(k)
            if e is None:
                hist[k] = [1, r, g, b]
            else:
                e[0] += 1
                e[1] += r
                e[2] += g
                e[3] += b
    boxes = [sorted(hist.keys())]

    def spread(box):
        best = (0, 0)
        for ch, shift in enumerate((12, 6, 0)):
            vals = [(k >> shift) & 63 for k in box]
            rng = max(vals) - min(vals)
            if rng > best[0]:
                best = (rng, ch)
        return best

    while len(boxes) < ncolors:
        scored = []
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            rng, ch = spread(box)
            if rng == 0:
                continue
            weight = sum(hist[k][0] for k in box)
            scored.append((rng * math.sqrt(weight), i, ch))
        if not scored:
            break
        _, i, ch = max(scored)
        shift = (12, 6, 0)[ch]
        box = sorted(boxes[i], key=lambda k: ((k >> shift) & 63, k))
        total = sum(hist[k][0] for k in box)
        run = 0
        cut = 1
        for j, k in enumerate(box):
            run += hist[k][0]
            if run * 2 >= total:
                cut = j + 1
                break
        cut = min(max(cut, 1), len(box) - 1)
        boxes[i:i + 1] = [box[:cut], box[cut:]]
    palette = []
    lookup = {}
    for bi, box in enumerate(boxes):
        n = sum(hist[k][0] for k in box)
        palette.append(tuple(int(round(sum(hist[k][c] for k in box) / n)) for c in (1, 2, 3)))
        for k in box:
            lookup[k] = bi
    return palette, [lookup[k] for k in keys]


RATE = 44100


def wav_bytes(samples):
    """Mono 16-bit PCM at 44100 Hz from floats in -1..1."""
    data = bytearray()
    for s in samples:
        data += struct.pack("<h", int(round(clamp(s, -1.0, 1.0) * 32767)))
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE" +
            b"fmt " + struct.pack("<I", 16) + fmt +
            b"data" + struct.pack("<I", len(data)) + bytes(data))


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(out))


def midi_bytes(tracks, division):
    """Standard MIDI File, type 1. Each track is (events, end tick), an event being
    (tick, order, bytes); at one tick lower orders come first (note-offs before note-ons)."""
    out = struct.pack(">4sIHHH", b"MThd", 6, 1, len(tracks), division)
    for events, end in tracks:
        events = sorted(events, key=lambda e: (e[0], e[1]))
        body = bytearray()
        last = 0
        for tick, _, ev in events:
            body += vlq(tick - last) + ev
            last = tick
        body += vlq(max(0, end - last)) + b"\xff\x2f\x00"
        out += struct.pack(">4sI", b"MTrk", len(body)) + bytes(body)
    return out


# ---------------------------------------------------------------------------
# Cell pictures: glossy bevelled tiles, each colour with its own mark
# ---------------------------------------------------------------------------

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


def at_scale(name, scale):
    """File name of a picture made for a screen of `scale` pixels to the unit: "Red.bmp" at
    scale 1, its companion "Red@2x.bmp" at scale 2."""
    if scale == 1:
        return name
    stem, ext = os.path.splitext(name)
    return "%s@%dx%s" % (stem, scale, ext)


# ---------------------------------------------------------------------------
# Board backgrounds
# ---------------------------------------------------------------------------

RAINBOW = [(255, 80, 80), (255, 170, 60), (255, 235, 90), (90, 220, 110), (70, 170, 255),
           (150, 110, 255)]


def rainbow(t):
    t = clamp(t) * (len(RAINBOW) - 1)
    i = min(int(t), len(RAINBOW) - 2)
    return mix(RAINBOW[i], RAINBOW[i + 1], t - i)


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


# ---------------------------------------------------------------------------
# Small window pictures
# ---------------------------------------------------------------------------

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


# The gem of the program icon, drawn on a 32-unit square: outline, facets with their colours, and
# the sparkle's centre. The window icon, the desktop icons and the scalable icon all come from it.
GEM_GIRDLE = [(3, 12), (9.5, 12), (16, 12), (22.5, 12), (29, 12)]
GEM_TABLE = [(9.5, 4), (22.5, 4)]
GEM_TIP = (16, 29.5)
GEM_SPARKLE = (24.5, 5.5)


def gem_parts():
    G0, G1, G2, G3, G4 = GEM_GIRDLE
    T0, T1 = GEM_TABLE
    TIP = GEM_TIP
    outline = [G0, T0, T1, G4, TIP]
    facets = [
        ([G0, T0, G1], (150, 214, 255)),
        ([T0, G2, G1], (206, 240, 255)),
        ([T0, T1, G2], (246, 252, 255)),
        ([T1, G3, G2], (190, 226, 255)),
        ([T1, G4, G3], (126, 178, 255)),
        ([G0, G1, TIP], (90, 200, 230)),
        ([G1, G2, TIP], (120, 150, 255)),
        ([G2, G3, TIP], (170, 110, 240)),
        ([G3, G4, TIP], (230, 100, 190)),
    ]
    return outline, facets


def gem_picture(size=32, scale=1):
    """program_icon.png: a cut gem in prism colours."""
    s = size / 32.0
    cv = Canvas(size, size, scale=scale)

    def P(pts):
        return [(x * s, y * s) for x, y in pts]
    outline_pts, facet_list = gem_parts()
    outline = sd_polygon(P(outline_pts))
    cv.paint(sd_offset(outline, 1.0 * s, 1.5 * s), (0, 0, 30), 0.3, soft=2.0)
    cv.paint(lambda x, y: outline(x, y) - 1.0 * s, (24, 20, 70))
    facets = [(P(pts), col) for pts, col in facet_list]
    for pts, col in facets:
        cv.paint(sd_polygon(pts), col)
    for pts, _ in facets:
        edge = sd_stroke(pts + [pts[0]], 0.6 * s)
        cv.paint(sd_intersect(edge, outline), (255, 255, 255), 0.45)
    # a sparkle on the upper right
    cx, cy = GEM_SPARKLE[0] * s, GEM_SPARKLE[1] * s
    spark = sd_union(sd_stroke([(cx - 4 * s, cy), (cx + 4 * s, cy)], 1.1 * s),
                     sd_stroke([(cx, cy - 4 * s), (cx, cy + 4 * s)], 1.1 * s))
    cv.paint(spark, (255, 255, 255), 0.95)
    cv.paint(sd_circle(cx, cy, 1.3 * s), (255, 255, 255))
    return cv


def gem_svg():
    """The same gem as a scalable picture."""
    def pts(points):
        return " ".join("%g,%g" % p for p in points)

    def rgb(c):
        return "#%02x%02x%02x" % c
    outline, facets = gem_parts()
    cx, cy = GEM_SPARKLE
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
        '  <title>Prismvale</title>',
        '  <defs><clipPath id="gem"><polygon points="%s"/></clipPath></defs>' % pts(outline),
        '  <polygon points="%s" transform="translate(1 1.5)" fill="#00001e" fill-opacity="0.3"'
        ' stroke="#00001e" stroke-opacity="0.3" stroke-width="1"/>' % pts(outline),
        '  <polygon points="%s" fill="#181446" stroke="#181446" stroke-width="2"'
        ' stroke-linejoin="round"/>' % pts(outline),
    ]
    for points, colour in facets:
        lines.append('  <polygon points="%s" fill="%s"/>' % (pts(points), rgb(colour)))
    lines.append('  <g clip-path="url(#gem)" fill="none" stroke="#ffffff" stroke-opacity="0.45"'
                 ' stroke-width="0.6" stroke-linejoin="round">')
    for points, _ in facets:
        lines.append('    <polygon points="%s"/>' % pts(points))
    lines += [
        '  </g>',
        '  <path d="M%g %gH%gM%g %gV%g" stroke="#ffffff" stroke-opacity="0.95" stroke-width="1.1"'
        ' stroke-linecap="round"/>' % (cx - 4, cy, cx + 4, cx, cy - 4, cy + 4),
        '  <circle cx="%g" cy="%g" r="1.3" fill="#ffffff"/>' % (cx, cy),
        '</svg>',
        '',
    ]
    return "\n".join(lines).encode("ascii")


# The desktop's icons, named by the program's id, at every size the hicolor theme asks for.
APP_ID = "io.github.prismvale.Prismvale"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def icon_files():
    files = {}
    for size in ICON_SIZES:
        name = "icons/hicolor/%dx%d/apps/%s.png" % (size, size, APP_ID)
        files[name] = png_bytes(gem_picture(size).rgba_rows())
    files["icons/hicolor/scalable/apps/%s.svg" % APP_ID] = gem_svg()
    return files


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


# ---------------------------------------------------------------------------
# Mouse cursors
# ---------------------------------------------------------------------------

def hand_cursor():
    """Hand.ico: a white pointing hand with a black outline; hotspot HAND_HOTSPOT,
    the tip of the index finger."""
    cv = Canvas(32, 32)
    ink, skin, crease = (0, 0, 0), (255, 255, 255), (90, 90, 90)
    fx = HAND_HOTSPOT[0] + 0.5
    finger = sd_stroke([(fx, 4.2), (fx, 17.0)], 5.0)
    palm = sd_box(16.2, 21.8, 7.6, 6.4, 3.2)
    knuckles = [sd_stroke([(fx + 4.3, 13.4), (fx + 4.3, 17.5)], 4.4),
                sd_stroke([(fx + 8.4, 14.4), (fx + 8.4, 18.5)], 4.4),
                sd_stroke([(fx + 12.2, 15.8), (fx + 12.2, 19.6)], 4.0)]
    thumb = sd_stroke([(fx - 1.0, 21.5), (fx - 5.6, 16.2)], 4.4)
    hand = sd_union(finger, palm, thumb, *knuckles)
    cv.paint(sd_offset(hand, 1.4, 1.4), (0, 0, 0), 0.32, soft=1.4)
    cv.paint(lambda x, y: hand(x, y) - 1.15, ink)
    cv.paint(hand, skin)
    # creases: the left side of each folded finger and of the thumb, inside the hand
    inner = lambda x, y: hand(x, y) + 0.9
    for part, x1, y1 in [(knuckles[0], fx + 4.3, 19.0), (knuckles[1], fx + 8.4, 20.0),
                         (knuckles[2], fx + 12.2, 21.0), (thumb, fx, 23.0)]:
        ring = lambda x, y, p=part: abs(p(x, y)) - 0.42
        limit = lambda x, y, x1=x1, y1=y1: max(y - y1, x - x1)
        cv.paint(sd_intersect(sd_intersect(ring, inner), limit), crease)
    cv.paint(lambda x, y: abs(hand(x, y) + 0.05) - 0.62, ink)
    return cv


def block_cursor():
    """Block.ico: a small glossy block; hotspot BLOCK_HOTSPOT, its top-left corner."""
    cv = Canvas(32, 32)
    cv.paint(sd_box(9.6, 9.6, 8.0, 8.0, 2.0), (0, 0, 0), 0.35, soft=1.6)
    t = tile_canvas(15, (250, 160, 30), None, None)
    cv.draw(t, 0, 0)
    return cv


# ---------------------------------------------------------------------------
# Launcher picture
# ---------------------------------------------------------------------------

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


# ---------------------------------------------------------------------------
# Sound effects (mono, 16 bit, 44100 Hz, all shorter than 0.3 s)
# ---------------------------------------------------------------------------

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def add_tone(buf, start, freq, amp, tau, length=None, attack=0.002, sweep=None):
    """Add a decaying sine. sweep = (start factor, time constant) bends the pitch down
    onto freq at the onset."""
    i0 = int(start * RATE)
    n = len(buf) - i0 if length is None else min(len(buf) - i0, int(length * RATE))
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq
        if sweep:
            f = freq * (1.0 + (sweep[0] - 1.0) * math.exp(-t / sweep[1]))
        phase += 2 * math.pi * f / RATE
        env = math.exp(-t / tau) * min(1.0, t / attack if attack > 0 else 1.0)
        buf[i0 + i] += amp * env * math.sin(phase)


def add_noise(buf, start, amp, tau, cutoff, seed):
    """A short burst of low-passed noise (a knock or a tick)."""
    rnd = random.Random(seed)
    i0 = int(start * RATE)
    k = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    y = 0.0
    for i in range(len(buf) - i0):
        t = i / RATE
        env = math.exp(-t / tau)
        if env < 1e-4:
            break
        y += k * (rnd.uniform(-1, 1) - y)
        buf[i0 + i] += amp * env * y


def finish(buf, peak, fade_in=0.002, fade_out=0.02):
    """Normalise to a peak level and fade both ends so the sound starts and stops at zero."""
    m = max(abs(v) for v in buf) or 1.0
    n = len(buf)
    fi, fo = int(fade_in * RATE), int(fade_out * RATE)
    out = []
    for i, v in enumerate(buf):
        g = peak / m
        if i < fi:
            g *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
        if i >= n - fo:
            g *= 0.5 - 0.5 * math.cos(math.pi * (n - 1 - i) / fo)
        out.append(v * g)
    return out


def bell(buf, start, freq, amp, tau):
    """A small glassy bell: a fundamental with a few inharmonic partials."""
    add_tone(buf, start, freq, amp, tau, attack=0.0015)
    add_tone(buf, start, freq * 2.0, amp * 0.32, tau * 0.55, attack=0.0015)
    add_tone(buf, start, freq * 2.76, amp * 0.14, tau * 0.35, attack=0.001)
    add_tone(buf, start, freq * 5.4, amp * 0.05, tau * 0.2, attack=0.001)


def sound_pop():
    """One1.wav: a group of tiles vanishes - a soft pop that opens into a bright chime."""
    b = silence(0.24)
    add_tone(b, 0.0, 520, 0.55, 0.018, sweep=(2.2, 0.01), attack=0.001)
    bell(b, 0.012, 1568.0, 0.32, 0.075)   # G6
    bell(b, 0.045, 2349.3, 0.2, 0.06)     # D7
    return finish(b, 0.5)


def sound_knock():
    """One2.wav: the same event with the block cursor - a hollow wooden knock."""
    b = silence(0.22)
    f = 392.0   # G4, tuned like a marimba bar: partials near 1 : 4 : 10
    add_tone(b, 0.0, f, 0.6, 0.07, attack=0.001, sweep=(1.08, 0.006))
    add_tone(b, 0.0, f * 3.93, 0.22, 0.018, attack=0.0008)
    add_tone(b, 0.0, f * 9.2, 0.06, 0.006, attack=0.0005)
    add_tone(b, 0.028, f * 1.5, 0.18, 0.05, attack=0.002)
    add_noise(b, 0.0, 0.35, 0.004, 1800, 11)
    return finish(b, 0.5)


def sound_tick():
    """One3.wav: the selector moves one column - a tiny soft tick (kept very short,
    because the game waits for it before taking the next key)."""
    b = silence(0.045)
    add_tone(b, 0.0, 1760.0, 0.5, 0.007, attack=0.0006)
    add_tone(b, 0.0, 2640.0, 0.2, 0.004, attack=0.0005)
    add_noise(b, 0.0, 0.25, 0.0015, 4000, 3)
    return finish(b, 0.3, fade_in=0.0008, fade_out=0.008)


def sound_sparkle():
    """One4.wav: a line of three leaves the Playline - a short rising sparkle."""
    b = silence(0.28)
    notes = [1046.5, 1318.5, 1568.0, 2093.0]   # C6 E6 G6 C7
    for i, f in enumerate(notes):
        bell(b, 0.004 + i * 0.042, f, 0.26 + 0.03 * i, 0.05 + 0.02 * i)
    rnd = random.Random(44)
    for i in range(9):
        t = 0.03 + i * 0.024 + rnd.uniform(0, 0.01)
        add_tone(b, t, rnd.uniform(3800, 6200), 0.045, 0.012, attack=0.001)
    return finish(b, 0.48)


def sound_default():
    """Default.wav: the program's own alert, played when a sound file is missing."""
    b = silence(0.26)
    for start, f, a in [(0.0, 880.0, 0.5), (0.085, 659.3, 0.45)]:
        add_tone(b, start, f, a, 0.07, attack=0.004)
        add_tone(b, start, f * 2, a * 0.18, 0.04, attack=0.004)
        add_tone(b, start, f * 3, a * 0.06, 0.025, attack=0.004)
    return finish(b, 0.45, fade_in=0.003)


def make_sounds():
    return {
        "One1.wav": wav_bytes(sound_pop()),
        "One2.wav": wav_bytes(sound_knock()),
        "One3.wav": wav_bytes(sound_tick()),
        "One4.wav": wav_bytes(sound_sparkle()),
        "Default.wav": wav_bytes(sound_default()),
    }


# ---------------------------------------------------------------------------
# Background music: Mid3.mid
# ---------------------------------------------------------------------------
# A light tune in F major at 96 beats a minute, about two and a half minutes long:
#   A A B A C B A outro, eight bars each (four for the outro), ending on the home chord,
# so that the restart from the beginning follows on naturally. General MIDI sounds.

PPQ = 480
EIGHTH = PPQ // 2
BAR = PPQ * 4
TEMPO_BPM = 96

CHORDS = {
    "Fmaj7": (5, (0, 4, 7, 11)), "Fmaj9": (5, (0, 4, 7, 11, 14)),
    "Am7": (9, (0, 3, 7, 10)), "Bbmaj7": (10, (0, 4, 7, 11)),
    "C7sus4": (0, (0, 5, 7, 10)), "C7": (0, (0, 4, 7, 10)),
    "Dm7": (2, (0, 3, 7, 10)), "Gm7": (7, (0, 3, 7, 10)),
}

# Each bar: chords with their lengths in eighths.
PROG = {
    "A": [[("Fmaj7", 8)], [("Am7", 8)], [("Bbmaj7", 8)], [("C7sus4", 4), ("C7", 4)],
          [("Fmaj7", 8)], [("Dm7", 8)], [("Gm7", 8)], [("C7sus4", 4), ("C7", 4)]],
    "B": [[("Dm7", 8)], [("Bbmaj7", 8)], [("Am7", 8)], [("Gm7", 4), ("C7", 4)],
          [("Dm7", 8)], [("Bbmaj7", 8)], [("Gm7", 8)], [("C7sus4", 4), ("C7", 4)]],
    "C": [[("Bbmaj7", 8)], [("C7", 8)], [("Am7", 8)], [("Dm7", 8)],
          [("Gm7", 8)], [("Am7", 8)], [("Bbmaj7", 8)], [("C7sus4", 4), ("C7", 4)]],
    "O": [[("Fmaj7", 8)], [("Bbmaj7", 8)], [("Gm7", 4), ("C7sus4", 4)], [("Fmaj9", 8)]],
}

# Melodies: (pitch or None for a rest, length in eighths) per bar.
MELODY = {
    "A": [[(69, 2), (72, 2), (76, 3), (77, 1)], [(76, 3), (72, 1), (69, 4)],
          [(74, 2), (77, 2), (81, 3), (79, 1)], [(77, 4), (76, 3), (None, 1)],
          [(69, 2), (72, 2), (76, 3), (79, 1)], [(81, 3), (77, 1), (74, 2), (72, 2)],
          [(70, 2), (74, 2), (77, 2), (76, 1), (74, 1)], [(72, 6), (None, 2)]],
    "B": [[(74, 2), (77, 2), (81, 4)], [(79, 2), (77, 2), (74, 4)],
          [(76, 2), (79, 2), (84, 3), (81, 1)], [(82, 2), (81, 2), (79, 2), (76, 2)],
          [(77, 3), (76, 1), (74, 2), (69, 2)], [(74, 2), (77, 2), (81, 3), (82, 1)],
          [(81, 2), (79, 2), (77, 2), (74, 2)], [(77, 4), (76, 4)]],
    "C": [[(74, 8)], [(76, 8)], [(72, 8)], [(77, 8)],
          [(74, 4), (77, 4)], [(76, 8)], [(77, 4), (74, 4)], [(77, 4), (76, 4)]],
    "O": [[(69, 2), (72, 2), (76, 4)], [(74, 2), (77, 2), (81, 4)],
          [(79, 4), (77, 4)], [(77, 8)]],
}
# Other endings of the A melody's last bar: into B, and into the outro.
A_INTO_B = [(77, 3), (76, 1), (74, 2), (72, 2)]
A_INTO_OUTRO = [(72, 4), (74, 2), (76, 2)]
# A little turn that the third A puts into its second and sixth bars.
A3_BAR2 = [(76, 2), (77, 1), (76, 1), (72, 1), (69, 3)]
A3_BAR6 = [(81, 2), (79, 1), (77, 1), (74, 2), (72, 2)]

# (section, first bar, label)
FORM = [("A", 0, "A1"), ("A", 8, "A2"), ("B", 16, "B1"), ("A", 24, "A3"),
        ("C", 32, "C"), ("B", 40, "B2"), ("A", 48, "A4"), ("O", 56, "OUT")]
TOTAL_BARS = 60

# channel, GM program (0-based), name, volume, pan, reverb, chorus
PARTS = {
    "vibes": (0, 11, "Vibraphone", 108, 54, 72, 20),
    "epiano": (1, 4, "Electric Piano", 78, 44, 64, 48),
    "pad": (2, 89, "Warm Pad", 70, 70, 70, 60),
    "bass": (3, 33, "Bass", 100, 64, 30, 0),
    "celesta": (4, 8, "Celesta", 112, 84, 80, 20),
    "flute": (5, 73, "Flute", 96, 76, 72, 10),
    "strings": (6, 49, "Strings", 112, 58, 80, 30),
    "drums": (9, 0, "Drums", 100, 64, 44, 0),
}


def chord_pcs(name):
    root, iv = CHORDS[name]
    return root, [(root + i) % 12 for i in iv]


def voice(name, center, prev):
    """Close voicing of a chord within one octave, moved as little as possible from prev."""
    _, pcs = chord_pcs(name)
    best = None
    for lo in range(center - 6, center + 7):
        v = sorted(lo + (pc - lo) % 12 for pc in pcs)
        if prev:
            k = min(len(v), len(prev))
            cost = sum(abs(a - b) for a, b in zip(v[:k], prev[:k])) + abs(v[0] - prev[0])
        else:
            cost = abs(sum(v) / len(v) - center)
        if best is None or cost < best[0]:
            best = (cost, v)
    return best[1]


def bass_root(name):
    root, _ = chord_pcs(name)
    return 36 + (root - 36) % 12


def compose():
    """Returns {part: [(start tick, length in ticks, pitch, velocity)]} and the end tick."""
    rnd = random.Random(96)
    notes = {p: [] for p in PARTS}

    def add(part, start, length, pitch, vel):
        vel = int(clamp(vel + rnd.randint(-4, 4), 1, 127))
        notes[part].append((start, max(1, length), pitch, vel))

    prev_pad, prev_ep = None, None
    for sec, bar0, label in FORM:
        prog = PROG[sec]
        mel = [list(b) for b in MELODY[sec]]
        if label == "A2":
            mel[7] = A_INTO_B
        if label == "A3":
            mel[1], mel[5] = A3_BAR2, A3_BAR6
        if label == "A4":
            mel[7] = A_INTO_OUTRO
        for i, bar in enumerate(prog):
            b = bar0 + i
            t0 = b * BAR
            last_bar = (b == TOTAL_BARS - 1)
            # melody
            lead = {"A": "vibes", "B": "flute", "C": "strings", "O": "vibes"}[sec]
            base_vel = {"A1": 80, "A2": 88, "B1": 86, "A3": 88, "C": 72, "B2": 90,
                        "A4": 92, "OUT": 84}[label]
            if lead == "strings":
                base_vel = 96
            pos = 0
            for pitch, ln in mel[i]:
                if pitch is not None:
                    accent = 6 if pos % 4 == 0 else 0
                    length = ln * EIGHTH - (20 if lead != "strings" else 0)
                    if last_bar:
                        length = ln * EIGHTH
                    add(lead, t0 + pos * EIGHTH, length, pitch, base_vel + accent)
                    # in the second B the vibraphone answers under the flute
                    if label == "B2":
                        seg_chord = bar[0][0] if pos < bar[0][1] else bar[-1][0]
                        _, pcs = chord_pcs(seg_chord)
                        low = max(p for p in range(pitch - 9, pitch - 2) if p % 12 in pcs)
                        add("vibes", t0 + pos * EIGHTH, length, low, base_vel - 22)
                pos += ln
            # harmony
            pos = 0
            for name, ln in bar:
                start = t0 + pos * EIGHTH
                seg = ln * EIGHTH
                pad = voice(name, 60, prev_pad)
                prev_pad = pad
                pad_vel = 58 if label == "A1" else 50
                if last_bar:
                    pad_vel = 54
                for p in pad:
                    add("pad", start, seg, p, pad_vel)
                ep = voice(name, 66, prev_ep)
                prev_ep = ep
                if sec == "C" or last_bar:
                    for p in ep:
                        add("epiano", start, seg, p, 46)
                else:
                    if ln == 8:
                        hits = [(0, 3, 58), (3, 3, 50), (6, 2, 46)]
                    else:
                        hits = [(0, 3, 56), (3, 1, 48)]
                    for at, hl, v in hits:
                        for p in ep:
                            add("epiano", start + at * EIGHTH, hl * EIGHTH - 30, p, v)
                # bass
                r = bass_root(name)
                if last_bar:
                    add("bass", start, seg, r, 76)
                elif sec == "C":
                    add("bass", start, seg // 2 - 20, r, 76)
                    add("bass", start + seg // 2, seg // 2 - 20, r + 7 if ln == 8 else r, 66)
                elif label == "A1" and i < 4:
                    add("bass", start, 6 * EIGHTH - 20, r, 78)
                    add("bass", start + 6 * EIGHTH, 2 * EIGHTH - 20, r + 7, 64)
                elif ln == 8:
                    for at, off, hl, v in [(0, 0, 3, 86), (3, 0, 1, 64), (4, 7, 2, 76),
                                           (6, 12, 1, 68), (7, 7, 1, 62)]:
                        add("bass", start + at * EIGHTH, hl * EIGHTH - 20, r + off, v)
                else:
                    add("bass", start, 3 * EIGHTH - 20, r, 84)
                    add("bass", start + 3 * EIGHTH, EIGHTH - 20, r + 7, 64)
                # celesta: rippling arpeggios in the bridge and a last shimmer in the outro
                if sec == "C" or (sec == "O" and i < 2):
                    arp = [p + 12 for p in voice(name, 72, None)]
                    arp = arp[:4] + [arp[0] + 12]
                    order = [0, 1, 2, 3, 4, 3, 2, 1]
                    for k in range(ln):
                        add("celesta", start + k * EIGHTH, EIGHTH + 60, arp[order[k % 8]],
                            72 if k % 2 == 0 else 58)
                # flute counter-line in the third A: long soft notes on the chord's colour
                if label == "A3":
                    _, pcs = chord_pcs(name)
                    colour = pcs[1] if ln == 4 else pcs[3]
                    p = 77 + (colour - 77) % 12
                    add("flute", start, seg - 40, p, 56)
                pos += ln
            # drums
            drum_bar(add, t0, label, i, last_bar, b)
    end = TOTAL_BARS * BAR + 2 * PPQ
    return notes, end


KICK, STICK, HAT, OPEN_HAT, SHAKER, SPLASH, RIDE_BELL = 36, 37, 42, 46, 70, 55, 53
TOMS = (48, 47, 45, 43)


def drum_bar(add, t0, label, i, last_bar, bar):
    def hit(at, note, vel):
        add("drums", t0 + int(at * EIGHTH), EIGHTH // 2, note, vel)

    section_start = (i == 0 and label in ("A2", "B1", "A3", "B2", "A4"))
    fill = (i == 7 and label not in ("OUT",))
    if section_start:
        hit(0, SPLASH, 44)
    if last_bar:
        hit(0, KICK, 56)
        hit(0, RIDE_BELL, 40)
        return
    if label == "A1" and i < 4:
        for k in range(8):
            hit(k, HAT, 30 if k % 2 == 0 else 22)
        return
    if label == "C":
        for k in range(8):
            hit(k, SHAKER, 40 if k % 2 == 0 else 28)
        hit(0, KICK, 52)
        if i % 2 == 1:
            hit(4, KICK, 40)
        if fill:
            hit(6, STICK, 44)
            hit(7, STICK, 50)
        return
    if label == "OUT" and i == 2:
        for k in range(8):
            hit(k, HAT, 30 if k % 2 == 0 else 20)
        hit(0, KICK, 54)
        return
    for k in range(8):
        if fill and k >= 4:
            break
        hit(k, HAT, 42 if k % 2 == 0 else 28)
    hit(0, KICK, 70)
    hit(3, KICK, 46)
    hit(4, KICK, 60)
    hit(2, STICK, 56)
    if not fill:
        hit(6, STICK, 56)
        if i == 3:
            hit(7, OPEN_HAT, 34)
    else:
        for k, tom in enumerate(TOMS):
            hit(4 + k, tom, 46 + 3 * k)


def make_music():
    notes, end = compose()
    tracks = []
    us = lambda bpm: int(round(60000000 / bpm))
    meta = [(0, 0, b"\xff\x03" + vlq(len(b"Prismvale")) + b"Prismvale"),
            (0, 0, b"\xff\x58\x04\x04\x02\x18\x08"),
            (0, 0, b"\xff\x51\x03" + struct.pack(">I", us(TEMPO_BPM))[1:]),
            # a gentle slowing down into the last chord
            ((TOTAL_BARS - 2) * BAR, 0, b"\xff\x51\x03" + struct.pack(">I", us(90))[1:]),
            ((TOTAL_BARS - 1) * BAR, 0, b"\xff\x51\x03" + struct.pack(">I", us(82))[1:])]
    tracks.append((meta, end))
    for part, (ch, prog, name, vol, pan, rev, cho) in PARTS.items():
        nb = name.encode("ascii")
        ev = [(0, 0, b"\xff\x03" + vlq(len(nb)) + nb)]
        for cc, v in ((7, vol), (10, pan), (11, 127), (91, rev), (93, cho)):
            ev.append((0, 0, bytes((0xB0 | ch, cc, v))))
        if ch != 9:
            ev.append((0, 0, bytes((0xC0 | ch, prog))))
        # a note that starts while the same pitch still sounds ends the earlier one
        last_end = {}
        fixed = []
        for start, ln, pitch, vel in sorted(notes[part]):
            prev = last_end.get(pitch)
            if prev is not None and prev[0] > start:
                idx = prev[1]
                s0, _, p0, v0 = fixed[idx]
                fixed[idx] = (s0, start - s0, p0, v0)
            fixed.append((start, ln, pitch, vel))
            last_end[pitch] = (start + ln, len(fixed) - 1)
        for start, ln, pitch, vel in fixed:
            if ln <= 0:
                continue
            ev.append((start, 2, bytes((0x90 | ch, pitch, vel))))
            ev.append((start + ln, 1, bytes((0x80 | ch, pitch, 64))))
        tracks.append((ev, end))
    return midi_bytes(tracks, PPQ)


def midi_length(data):
    """Seconds from the start of a Standard MIDI File to its last event (tempo map aware)."""
    fmt, ntrk, div = struct.unpack(">HHH", data[8:14])
    pos = 14
    tempos = []
    last_tick = 0
    first_note = None
    for _ in range(ntrk):
        assert data[pos:pos + 4] == b"MTrk"
        ln = struct.unpack(">I", data[pos + 4:pos + 8])[0]
        p, stop = pos + 8, pos + 8 + ln
        tick = 0
        status = 0
        while p < stop:
            d = 0
            while True:
                c = data[p]
                p += 1
                d = (d << 7) | (c & 0x7F)
                if c < 0x80:
                    break
            tick += d
            if data[p] & 0x80:
                status = data[p]
                p += 1
            if status == 0xFF:
                kind = data[p]
                n = 0
                p += 1
                while True:
                    c = data[p]
                    p += 1
                    n = (n << 7) | (c & 0x7F)
                    if c < 0x80:
                        break
                if kind == 0x51:
                    tempos.append((tick, int.from_bytes(data[p:p + 3], "big")))
                p += n
            elif status in (0xF0, 0xF7):
                n = data[p]
                p += 1 + n
            else:
                size = 1 if (status & 0xF0) in (0xC0, 0xD0) else 2
                if (status & 0xF0) == 0x90 and data[p + 1] > 0:
                    first_note = tick if first_note is None else min(first_note, tick)
                p += size
            last_tick = max(last_tick, tick)
        pos = stop

    def seconds(t):
        s, prev_t, us = 0.0, 0, 500000
        for tt, tempo in sorted(tempos):
            if tt >= t:
                break
            s += (tt - prev_t) * us / 1e6 / div
            prev_t, us = tt, tempo
        return s + (t - prev_t) * us / 1e6 / div
    return seconds(last_tick), seconds(first_note or 0)


# ---------------------------------------------------------------------------
# Help pages
# ---------------------------------------------------------------------------

HELP_CSS = """
body { margin: 0; background: #eef0f7; color: #24263a;
       font: 15px/1.55 Verdana, Tahoma, "DejaVu Sans", sans-serif; }
header { background: linear-gradient(135deg, #2c2f6e, #5a3f8c 55%, #b0607a);
         color: #fff; padding: 22px 32px 18px; border-bottom: 5px solid #f0b860; }
header h1 { margin: 0; font-size: 30px; letter-spacing: 1px; }
header p { margin: 4px 0 0; opacity: .9; }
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


def help_page(title, subtitle, body):
    return ("""<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>%s</title>
<style>%s</style>
</head>
<body>
<header><h1>%s</h1><p>%s</p></header>
<div class="rainbow"></div>
<main>
%s
</main>
<footer>Prismvale 1.2</footer>
</body>
</html>
""" % (title, HELP_CSS, title, subtitle, body)).encode("ascii")


def ride_help():
    body = """
<h2>The goal</h2>
<div class="card">
<p>The board holds 26 columns and 20 rows of coloured tiles. Remove them in groups and try to
clear the whole board. The bigger the groups you remove, the more points you earn.</p>
</div>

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
the game asks whether you would like to play again.</p>
</div>

<h2>The colours</h2>
<div class="card">
<p>Each colour carries its own mark, so you can tell all nine apart by shape alone.</p>
%s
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
""" % colour_table(RIDE_TILES, 34)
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
</table>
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
asks whether you would like to play again. The score goes up to 32760 at most.</p>
</div>

<h2>The colours</h2>
<div class="card">
<p>Each colour carries its own mark, so you can tell all seven apart by shape alone.</p>
%s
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
""" % colour_table(BLOCK_TILES, 50)
    return help_page("Blocks", "Prismvale: line up three colours on the Playline", body)


# ---------------------------------------------------------------------------
# Putting it together
# ---------------------------------------------------------------------------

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


def build():
    files = {}
    files.update(make_tiles())
    files["Backgr.gif"] = make_ride_background()
    files["Hand.ico"] = ico_bytes(hand_cursor().rgba_rows())
    files["Block.ico"] = ico_bytes(block_cursor().rgba_rows())
    files.update(make_sounds())
    files["Mid3.mid"] = make_music()
    files["prismval.htm"] = ride_help()
    files["prismvalb.htm"] = blocks_help()
    for name, fn in WINDOW_PICTURES:
        files["window/%s.png" % name] = png_bytes(fn().rgba_rows())
    files.update(make_companions())
    files.update(icon_files())
    return files


WINDOW_PICTURES = [("program_icon", gem_picture), ("launcher", launcher_picture),
                   ("launcher_ride", ride_button_picture),
                   ("launcher_blocks", blocks_button_picture),
                   ("blocks_backgr", blocks_background), ("playline", playline_picture),
                   ("selector", selector_picture), ("undo", undo_picture)]


def make_companions():
    """The @2x companions: the same pictures drawn at twice the pixels, for screens of device
    pixel ratio 2. The game reads them only there; the plain files stay the ones read at 1."""
    files = make_tiles(2)
    files["Backgr@2x.gif"] = make_ride_background(2)
    for name, fn in WINDOW_PICTURES:
        files["window/%s@2x.png" % name] = png_bytes(fn(scale=2).rgba_rows())
    return files


def check(files):
    """Sanity checks on what was made; returns lines for the report."""
    notes = []
    for name, data in sorted(files.items()):
        if name.endswith(".wav"):
            seconds = struct.unpack("<I", data[40:44])[0] / (RATE * 2.0)
            assert seconds < 0.3, name
            notes.append("%s: %.3f s" % (name, seconds))
    length, first = midi_length(files["Mid3.mid"])
    assert 120 <= length <= 180 and first < 0.05, (length, first)
    notes.append("Mid3.mid: %.1f s, first note at %.2f s, %d beats a minute (slowing to 82 "
                 "in the last two bars)" % (length, first, TEMPO_BPM))
    for name in ("prismval.htm", "prismvalb.htm"):
        files[name].decode("ascii")
    plain = {name for name in files if "@2x" not in name}
    assert plain == set(DESCRIPTIONS), plain ^ set(DESCRIPTIONS)
    for name in DESCRIPTIONS:
        if name.endswith((".bmp", ".gif", ".png")):
            assert at_scale(name, 2) in files, name
    return notes, length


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
            seconds = struct.unpack("<I", files[name][40:44])[0] / (RATE * 2.0)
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
        "Every picture above has an `@2x` companion (`Red@2x.bmp`, `Backgr@2x.gif`,",
        "`window/undo@2x.png`, ...): the same design at twice the width and height, which the game",
        "draws on screens with a device pixel ratio of 2. The plain files are the ones read at 1.",
        "",
        "Each colour's tile carries its own mark (dot, cross, square, diamond, triangle, star,",
        "plus, ring, bars), so the colours can be told apart by shape as well.",
        "",
    ]
    return "\n".join(lines).encode("ascii")


def main():
    files = build()
    notes, midi_seconds = check(files)
    for name, data in files.items():
        write_file(os.path.join(HERE, *name.split("/")), data)
    write_file(os.path.join(HERE, "README.md"), readme(files, midi_seconds))
    print("wrote %d files to %s" % (len(files) + 1, HERE))
    for line in notes:
        print("  " + line)


if __name__ == "__main__":
    main()
