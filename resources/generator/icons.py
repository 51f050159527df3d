"""Icons: the program's cut gem (the window icon, the desktop icons at every hicolor size and a
scalable SVG of it) and the two mouse cursors, Hand.ico and Block.ico."""

from .cells import tile_canvas
from .drawing import (Canvas, sd_box, sd_circle, sd_intersect, sd_offset, sd_polygon, sd_stroke,
                      sd_union)
from .formats import ico_bytes, png_bytes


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


# Mouse cursor hotspots, (x, y) in the 32 x 32 picture. The game passes them explicitly.
HAND_HOTSPOT = (11, 1)   # tip of the index finger
BLOCK_HOTSPOT = (0, 0)   # top-left corner of the block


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


def cursor_files():
    return {"Hand.ico": ico_bytes(hand_cursor().rgba_rows()),
            "Block.ico": ico_bytes(block_cursor().rgba_rows())}
