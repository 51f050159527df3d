"""Shared drawing: small maths, signed-distance shapes and the anti-aliased RGBA canvas that
every picture is painted on, the prism's rainbow, and the names of the @2x companions."""

import math
import os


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


def at_scale(name, scale):
    """File name of a picture made for a screen of `scale` pixels to the unit: "Red.bmp" at
    scale 1, its companion "Red@2x.bmp" at scale 2."""
    if scale == 1:
        return name
    stem, ext = os.path.splitext(name)
    return "%s@%dx%s" % (stem, scale, ext)


RAINBOW = [(255, 80, 80), (255, 170, 60), (255, 235, 90), (90, 220, 110), (70, 170, 255),
           (150, 110, 255)]


def rainbow(t):
    t = clamp(t) * (len(RAINBOW) - 1)
    i = min(int(t), len(RAINBOW) - 2)
    return mix(RAINBOW[i], RAINBOW[i + 1], t - i)
