#!/usr/bin/env python3
"""Make Spruce's shared pictures: assets/art/common/*.svg.

    python3 tools/gen_common_art.py

Standard library only and deterministic (no randomness, fixed number
formatting), so running it twice gives byte-identical files.

The look: flat shapes, each object with one lighter highlight and one darker
shade of its base colour, rounded corners and a 4-6 unit outline one step
darker than the fill; UI glyphs (the icon_*.svg files and the tutorial hand)
are white with the UI ink #3B3F51 as their outline. Only what the game's SVG
loader draws is used: path, rect, circle, ellipse, polygon, line, solid and
linear gradient fills, strokes and opacity. No filters, masks, clip paths,
text, <use> or CSS.

Scale: 100 SVG units are one world unit; UI pieces (buttons, panel, icons) are
sized in reference pixels of the 1080 x 1920 screen.

Anchors the game may want (in SVG units of each file):
  hand.svg   fingertip at (59, 8)
  arrow.svg  points along +x; tip at (152, 50)
  particle_dot.svg, confetti.svg  white so the game can tint them
"""

import colorsys
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "assets", "art", "common")

INK = "#3B3F51"
WHITE = "#FFFFFF"
TOMATO = "#E9573F"
ORANGE = "#F6A623"
SUN = "#FFCE54"
GRASS = "#8CC152"
MINT = "#48CFAD"
SKY = "#4FC1E9"
OCEAN = "#5D9CEC"
LAVENDER = "#AC92EC"
PINK = "#EC87C0"
WOOD = "#C49A6C"
STEEL = "#AAB2BD"
CREAM = "#FFF9F0"

OUTLINE = 5          # outline width of items and icons
GLYPH_SHADE = "#DCE2EC"


# ---------------------------------------------------------------- colour


def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def _hex(rgb):
    return "#%02X%02X%02X" % tuple(int(round(max(0.0, min(1.0, v)) * 255)) for v in rgb)


def lighten(c, dl):
    """Moves the HLS lightness of c by dl, keeping hue and saturation."""
    h, l, s = colorsys.rgb_to_hls(*_rgb(c))
    return _hex(colorsys.hls_to_rgb(h, max(0.0, min(1.0, l + dl)), s))


def tints(base):
    """(highlight, base, shade, outline) for an item colour."""
    return lighten(base, 0.12), base, lighten(base, -0.08), lighten(base, -0.2)


# ---------------------------------------------------------------- svg text


def f(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = f(v)
        out.append('%s="%s"' % (k, v))
    return " ".join(out)


def path(d, **kw):
    return "<path d=\"%s\" %s/>" % (d, attrs(**kw))


def circle(cx, cy, r, **kw):
    return "<circle cx=\"%s\" cy=\"%s\" r=\"%s\" %s/>" % (f(cx), f(cy), f(r), attrs(**kw))


def ellipse(cx, cy, rx, ry, **kw):
    return "<ellipse cx=\"%s\" cy=\"%s\" rx=\"%s\" ry=\"%s\" %s/>" % (f(cx), f(cy), f(rx), f(ry), attrs(**kw))


def rect(x, y, w, h, r, **kw):
    return "<rect x=\"%s\" y=\"%s\" width=\"%s\" height=\"%s\" rx=\"%s\" ry=\"%s\" %s/>" % (
        f(x), f(y), f(w), f(h), f(r), f(r), attrs(**kw))


def line(x1, y1, x2, y2, **kw):
    return "<line x1=\"%s\" y1=\"%s\" x2=\"%s\" y2=\"%s\" %s/>" % (f(x1), f(y1), f(x2), f(y2), attrs(**kw))


def vgrad(gid, top, bottom, split=0.5):
    """A top-to-bottom linear gradient over each shape's bounding box.

    The end points are percentages: the game's SVG loader reads plain numbers as
    user units even in bounding-box gradients."""
    return ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">'
            '<stop offset="0" stop-color="%s"/><stop offset="%s" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, f(split), top, bottom))


def svg(w, h, body, defs=()):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
           % (f(w), f(h), f(w), f(h))]
    if defs:
        out.append("<defs>")
        out.extend("  " + d for d in defs)
        out.append("</defs>")
    out.extend("  " + b for b in body)
    out.append("</svg>")
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------- geometry


def rounded_poly(pts, r):
    """Closed path through pts with every corner rounded (r: number or per-vertex list)."""
    n = len(pts)
    radii = r if isinstance(r, (list, tuple)) else [r] * n
    segs = []
    for i in range(n):
        vx, vy = pts[i]
        px, py = pts[i - 1]
        nx, ny = pts[(i + 1) % n]
        d0 = math.hypot(px - vx, py - vy)
        d1 = math.hypot(nx - vx, ny - vy)
        ri = min(radii[i], d0 / 2.0, d1 / 2.0)
        ax, ay = vx + (px - vx) * ri / d0, vy + (py - vy) * ri / d0
        bx, by = vx + (nx - vx) * ri / d1, vy + (ny - vy) * ri / d1
        segs.append(("M" if i == 0 else "L") + "%s,%s Q%s,%s %s,%s" % (f(ax), f(ay), f(vx), f(vy), f(bx), f(by)))
    return " ".join(segs) + " Z"


def rrect_d(x, y, w, h, r):
    return rounded_poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], r)


def circle_d(cx, cy, r):
    return "M%s,%s A%s,%s 0 1 0 %s,%s A%s,%s 0 1 0 %s,%s Z" % (
        f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy))


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def star_points(cx, cy, r_out, r_in, points=5, start=-90.0):
    pts = []
    for k in range(points * 2):
        pts.append(polar(cx, cy, r_out if k % 2 == 0 else r_in, start + k * 180.0 / points))
    return pts


def shrink(ax, ay, s):
    """Transform scaling by s about (ax, ay): the body sits up-left, leaving the shade as a rim."""
    return "translate(%s %s) scale(%s) translate(%s %s)" % (f(ax), f(ay), f(s), f(-ax), f(-ay))


def item(d, base, anchor, s=0.9, highlight=None, sw=OUTLINE, outline=None, evenodd=False):
    """An item shape: shade rim, body, one highlight, outline one step darker."""
    hi, base, sh, ol = tints(base)
    rule = "evenodd" if evenodd else None
    out = [path(d, fill=sh, fill_rule=rule),
           path(d, fill=base, fill_rule=rule, transform=shrink(anchor[0], anchor[1], s))]
    if highlight:
        out.extend(h.replace("HI", hi) for h in highlight)
    out.append(path(d, fill="none", stroke=outline or ol, stroke_width=sw, stroke_linejoin="round"))
    return out


def glyph(shapes, fill="url(#shade)", sw=OUTLINE, ink=INK):
    """UI glyph: the shapes joined under one ink outline, filled white with a soft lower shade.

    shapes: list of (d, fill_rule or None). Every shape is first drawn in ink with a
    stroke twice the outline width, then filled on top, so overlapping parts merge."""
    under = [path(d, fill=ink, fill_rule=rule, stroke=ink, stroke_width=2 * sw, stroke_linejoin="round")
             for d, rule in shapes]
    over = [path(d, fill=fill, fill_rule=rule) for d, rule in shapes]
    return under + over


GLYPH_DEFS = (vgrad("shade", WHITE, GLYPH_SHADE, 0.55),)


# ---------------------------------------------------------------- items


HEART_D = ("M50,84 C22,66 6,48 6,29 C6,14 17,5 29,5 C38,5 45,10 50,18 "
           "C55,10 62,5 71,5 C83,5 94,14 94,29 C94,48 78,66 50,84 Z")


def art_heart():
    hl = [ellipse(0, 0, 11, 6.5, fill="HI", transform="translate(26 22) rotate(-40)")]
    return svg(100, 90, item(HEART_D, TOMATO, (40, 30), 0.88, hl))


def _star(fill, with_highlight=True):
    d = rounded_poly(star_points(50, 52, 47, 22), [7, 3] * 5)
    hl = [ellipse(0, 0, 8, 4.5, fill="HI", transform="translate(38 40) rotate(-35)")] if with_highlight else None
    return item(d, fill, (44, 44), 0.86, hl)


def art_star_full():
    return svg(100, 100, _star(SUN))


def art_star_empty():
    # An empty slot: the same silhouette in a pale steel, with an inner shade and no shine.
    hi, base, sh, ol = tints(lighten(STEEL, 0.14))
    d = rounded_poly(star_points(50, 52, 47, 22), [7, 3] * 5)
    inner = rounded_poly(star_points(50, 53, 36, 17), [5, 2] * 5)
    return svg(100, 100, [
        path(d, fill=base),
        path(inner, fill=sh),
        path(d, fill="none", stroke=lighten(STEEL, -0.05), stroke_width=OUTLINE, stroke_linejoin="round"),
    ])


def art_hand():
    # A white glove pointing up; the fingertip is at (59, 8).
    shade, ol = GLYPH_SHADE, INK
    cuff_hi, cuff, cuff_sh, _ = tints(SKY)
    sw = OUTLINE

    def part(d, anchor, s=0.86, fill=WHITE, sh=shade):
        return [path(d, fill=sh), path(d, fill=fill, transform=shrink(anchor[0], anchor[1], s)),
                path(d, fill="none", stroke=ol, stroke_width=sw, stroke_linejoin="round")]

    body = []
    body += part(rrect_d(46, 134, 70, 30, 10), (60, 138), 0.9, cuff, cuff_sh)            # cuff
    body += part(rrect_d(44, 6, 30, 92, 15), (50, 10), 0.84)                               # index finger
    body += part(rrect_d(34, 62, 86, 80, 28), (56, 68), 0.9)                               # back of the hand
    body += part(rrect_d(72, 54, 26, 38, 13), (78, 58), 0.84)                              # folded fingers
    body += part(rrect_d(95, 58, 24, 36, 12), (100, 62), 0.84)
    body += part(rrect_d(114, 66, 19, 32, 9.5), (118, 70), 0.84)
    thumb = rrect_d(24, 92, 58, 30, 15)
    body += [path(thumb, fill=shade, transform="rotate(-24 53 107)"),
             path(thumb, fill=WHITE, transform="rotate(-24 53 107) " + shrink(36, 96, 0.86)),
             path(thumb, fill="none", stroke=ol, stroke_width=sw, transform="rotate(-24 53 107)")]
    body.append(rect(51, 14, 7, 30, 3.5, fill=WHITE))                                      # shine on the finger
    body.append(rect(54, 141, 46, 6, 3, fill=cuff_hi))
    return svg(140, 170, body)


def art_sparkle():
    c = 40
    d = ("M40,3 Q44,36 77,40 Q44,44 40,77 Q36,44 3,40 Q36,36 40,3 Z")
    hl = [circle(c - 3, c - 3, 5, fill="HI")]
    return svg(80, 80, item(d, SUN, (36, 36), 0.84, hl, sw=4))


# ---------------------------------------------------------------- buttons and panel


def _button(base):
    hi, base, sh, ol = tints(base)
    return svg(420, 160, [
        rect(6, 16, 408, 138, 52, fill=sh, stroke=ol, stroke_width=OUTLINE),         # the lip below the face
        rect(6, 6, 408, 136, 52, fill=base, stroke=ol, stroke_width=OUTLINE),
        rect(40, 18, 340, 36, 18, fill=hi),
    ])


def art_button_round():
    hi, base, sh, ol = tints(SKY)
    return svg(180, 180, [
        circle(90, 96, 80, fill=sh, stroke=ol, stroke_width=OUTLINE),
        circle(90, 86, 80, fill=base, stroke=ol, stroke_width=OUTLINE),
        ellipse(0, 0, 38, 17, fill=hi, transform="translate(72 40) rotate(-18)"),
    ])


def art_panel():
    body = []
    # Soft shadow: stacked translucent rounded rectangles, each a little larger.
    for e in range(0, 25, 4):
        body.append(rect(30 - e, 44 - e, 840 + 2 * e, 920 + 2 * e, 60 + e, fill=INK, fill_opacity=0.045))
    sh = lighten(CREAM, -0.06)
    ol = lighten(CREAM, -0.2)
    body += [
        rect(30, 20, 840, 920, 60, fill=sh),
        rect(30, 20, 840, 896, 60, fill=CREAM),
        rect(80, 40, 740, 26, 13, fill=WHITE),
        rect(30, 20, 840, 920, 60, fill="none", stroke=ol, stroke_width=6),
    ]
    return svg(900, 1000, body)


# ---------------------------------------------------------------- icons


def art_icon_pause():
    return svg(120, 120, glyph([(rrect_d(28, 20, 24, 80, 9), None), (rrect_d(68, 20, 24, 80, 9), None)]),
               GLYPH_DEFS)


def art_icon_hint():
    hi, base, sh, ol = tints(SUN)
    bulb = ("M44,78 C36,70 30,62 30,50 A30,30 0 0 1 90,50 C90,62 84,70 76,78 Z")
    cap = rrect_d(44, 80, 32, 22, 7)
    body = []
    for a in (-90, -40, -140, -5, -175):
        x1, y1 = polar(60, 50, 41, a)
        x2, y2 = polar(60, 50, 52, a)
        body.append(line(x1, y1, x2, y2, stroke=INK, stroke_width=6, stroke_linecap="round"))
    body += [
        path(bulb, fill=INK, stroke=INK, stroke_width=2 * OUTLINE, stroke_linejoin="round"),
        path(bulb, fill=sh),
        path(bulb, fill=base, transform=shrink(52, 40, 0.86)),
        ellipse(0, 0, 8, 5, fill=hi, transform="translate(46 40) rotate(-45)"),
        path(cap, fill="url(#steel)", stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round"),
        line(47, 91, 73, 91, stroke=INK, stroke_width=4, stroke_linecap="round"),
        rect(52, 102, 16, 8, 4, fill=INK),
    ]
    return svg(120, 120, body, (vgrad("steel", lighten(STEEL, 0.12), STEEL, 0.5),))


def art_icon_skip():
    t1 = rounded_poly([(16, 24), (54, 60), (16, 96)], 7)
    t2 = rounded_poly([(50, 24), (88, 60), (50, 96)], 7)
    bar = rrect_d(86, 24, 16, 72, 6)
    return svg(120, 120, glyph([(t1, None), (t2, None), (bar, None)]), GLYPH_DEFS)


def art_icon_timer():
    hi, base, sh, ol = tints(ORANGE)
    cx, cy = 60, 66
    body = [
        path(rrect_d(50, 6, 20, 12, 4), fill=base, stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round"),
        rect(55, 16, 10, 10, 2, fill=INK),
        path(rrect_d(-7, -5, 14, 10, 4), fill=base, stroke=INK, stroke_width=OUTLINE,
             transform="translate(%s %s) rotate(45)" % (f(polar(cx, cy, 44, -45)[0]), f(polar(cx, cy, 44, -45)[1]))),
        circle(cx, cy, 42, fill=sh, stroke=INK, stroke_width=OUTLINE),
        circle(cx, cy - 3, 39, fill=base),
        ellipse(0, 0, 10, 5, fill=hi, transform="translate(36 40) rotate(-45)"),
        circle(cx, cy, 30, fill="url(#shade)", stroke=INK, stroke_width=4),
    ]
    for a in (-90, 0, 90, 180):
        x, y = polar(cx, cy, 23, a)
        body.append(circle(x, y, 2.6, fill=INK))
    body += [
        line(cx, cy, cx, cy - 20, stroke=INK, stroke_width=6, stroke_linecap="round"),
        line(cx, cy, cx + 15, cy + 6, stroke=INK, stroke_width=6, stroke_linecap="round"),
        circle(cx, cy, 5, fill=TOMATO, stroke=INK, stroke_width=2.5),
    ]
    return svg(120, 120, body, GLYPH_DEFS)


def art_icon_home():
    house = rounded_poly([(60, 12), (108, 56), (94, 56), (94, 106), (26, 106), (26, 56), (12, 56)],
                         [8, 5, 3, 6, 6, 3, 5])
    body = glyph([(house, None)])
    body.append(path(rrect_d(49, 70, 22, 36, 7), fill=INK))
    return svg(120, 120, body, GLYPH_DEFS)


def _ring_arrow(cx, cy, r_mid, half, a_start, a_end, head_half, head_len):
    """Filled circular arrow running clockwise (on screen) from a_start to a_end degrees."""
    ro, ri = r_mid + half, r_mid - half
    ex, ey = polar(cx, cy, r_mid, a_end)
    ae = math.radians(a_end)
    dx, dy = -math.sin(ae), math.cos(ae)
    tip = (ex + dx * head_len, ey + dy * head_len)
    sweep = (a_end - a_start) % 360.0
    large = 1 if sweep > 180.0 else 0
    p = lambda r, a: "%s,%s" % tuple(f(v) for v in polar(cx, cy, r, a))
    d = ["M" + p(ro, a_start),
         "A%s,%s 0 %d 1 %s" % (f(ro), f(ro), large, p(ro, a_end)),
         "L" + p(r_mid + head_half, a_end),
         "L%s,%s" % (f(tip[0]), f(tip[1])),
         "L" + p(r_mid - head_half, a_end),
         "L" + p(ri, a_end),
         "A%s,%s 0 %d 0 %s" % (f(ri), f(ri), large, p(ri, a_start))]
    # Round cap at the tail: a half circle from the inner edge back round to the outer edge.
    d.append("A%s,%s 0 0 1 %s" % (f(half), f(half), p(ro, a_start)))
    d.append("Z")
    return " ".join(d)


def art_icon_restart():
    d = _ring_arrow(60, 62, 32, 9, -20, 250, 18, 22)
    return svg(120, 120, glyph([(d, None)]), GLYPH_DEFS)


def art_icon_next():
    d = rounded_poly([(14, 47), (58, 47), (58, 20), (106, 60), (58, 100), (58, 73), (14, 73)],
                     [6, 2, 6, 7, 6, 2, 6])
    return svg(120, 120, glyph([(d, None)]), GLYPH_DEFS)


def art_icon_close():
    h, arm = 12, 44
    plus = [(h, -arm), (h, -h), (arm, -h), (arm, h), (h, h), (h, arm),
            (-h, arm), (-h, h), (-arm, h), (-arm, -h), (-h, -h), (-h, -arm)]
    c, s = math.cos(math.pi / 4), math.sin(math.pi / 4)
    pts = [(60 + x * c - y * s, 60 + x * s + y * c) for x, y in plus]
    radii = [3 if abs(x) == h and abs(y) == h else 11 for x, y in plus]   # inner corners stay tight
    d = rounded_poly(pts, radii)
    return svg(120, 120, glyph([(d, None)]), GLYPH_DEFS)


def art_icon_ad():
    hi, base, sh, ol = tints(ORANGE)
    cam = rrect_d(10, 32, 72, 56, 13)
    lens = rounded_poly([(76, 54), (108, 36), (108, 84), (76, 66)], [3, 7, 7, 3])
    play = rounded_poly([(36, 45), (60, 60), (36, 75)], 4)
    body = [path(d, fill=INK, stroke=INK, stroke_width=2 * OUTLINE, stroke_linejoin="round") for d in (cam, lens)]
    body += [path(cam, fill=sh), path(lens, fill=sh),
             path(cam, fill=base, transform=shrink(20, 38, 0.9)),
             path(lens, fill=base, transform=shrink(84, 44, 0.86)),
             rect(20, 38, 44, 8, 4, fill=hi),
             path(play, fill=WHITE, stroke=INK, stroke_width=3.5, stroke_linejoin="round")]
    return svg(120, 120, body)


def art_icon_lock():
    shackle = "M33,60 L33,40 A27,27 0 0 1 87,40 L87,60 L73,60 L73,40 A13,13 0 0 0 47,40 L47,60 Z"
    hi_s, steel, sh_s, _ = tints(STEEL)
    hi, base, sh, ol = tints(SUN)
    box = rrect_d(20, 54, 80, 58, 13)
    return svg(120, 120, [
        path(shackle, fill=sh_s),
        path(shackle, fill=steel, transform=shrink(40, 20, 0.9)),
        path(shackle, fill="none", stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round"),
        path(box, fill=sh),
        path(box, fill=base, transform=shrink(30, 60, 0.9)),
        rect(30, 61, 52, 8, 4, fill=hi),
        path(box, fill="none", stroke=INK, stroke_width=OUTLINE, stroke_linejoin="round"),
        circle(60, 80, 8, fill=INK),
        path(rrect_d(56, 82, 8, 16, 3), fill=INK),
    ])


def art_icon_music():
    def head(cx, cy):
        # An ellipse tilted by -20 degrees, as a path so the glyph outline can merge it.
        pts = []
        for k in range(24):
            t = 2 * math.pi * k / 24
            x, y = 15 * math.cos(t), 11 * math.sin(t)
            a = math.radians(-20)
            pts.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
        return "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts) + " Z"

    shapes = [(head(33, 90), None), (head(85, 80), None),
              (rrect_d(40, 26, 9, 64, 3), None), (rrect_d(92, 16, 9, 64, 3), None),
              (rounded_poly([(40, 24), (101, 12), (101, 30), (40, 42)], 3), None)]
    return svg(120, 120, glyph(shapes), GLYPH_DEFS)


def art_icon_sound():
    cone = rounded_poly([(12, 44), (34, 44), (60, 20), (60, 100), (34, 76), (12, 76)], [6, 3, 6, 6, 3, 6])
    body = glyph([(cone, None)])
    for r, span in ((22, 38), (38, 42)):
        a0, a1 = -span, span
        x0, y0 = polar(64, 60, r, a0)
        x1, y1 = polar(64, 60, r, a1)
        d = "M%s,%s A%s,%s 0 0 1 %s,%s" % (f(x0), f(y0), f(r), f(r), f(x1), f(y1))
        body.append(path(d, fill="none", stroke=INK, stroke_width=9 + 2 * OUTLINE, stroke_linecap="round"))
        body.append(path(d, fill="none", stroke=WHITE, stroke_width=9, stroke_linecap="round"))
    return svg(120, 120, body, GLYPH_DEFS)


def art_icon_vibration():
    hi, base, sh, ol = tints(SKY)
    phone = rrect_d(36, 12, 48, 96, 11)
    body = glyph([(phone, None)])
    body += [
        path(rrect_d(44, 24, 32, 62, 4), fill=base),
        path(rrect_d(44, 24, 32, 14, 4), fill=hi),
        circle(60, 96, 4.5, fill=INK),
    ]
    for side in (-1, 1):
        x0 = 60 + side * 34
        pts = [(x0, 36), (x0 + side * 10, 46), (x0, 56), (x0 + side * 10, 66), (x0, 76), (x0 + side * 10, 86)]
        d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts)
        body.append(path(d, fill="none", stroke=INK, stroke_width=6, stroke_linecap="round",
                         stroke_linejoin="round"))
    return svg(120, 120, body, GLYPH_DEFS)


def art_icon_settings():
    cx, cy = 60, 60
    pts, radii = [], []
    teeth = 8
    for k in range(teeth):
        a = k * 360.0 / teeth - 90.0
        for r, da, rr in ((36, -16, 4), (48, -9, 4), (48, 9, 4), (36, 16, 4), (35, 22.5, 8)):
            pts.append(polar(cx, cy, r, a + da))
            radii.append(rr)
    d = rounded_poly(pts, radii) + " " + circle_d(cx, cy, 14)
    return svg(120, 120, glyph([(d, "evenodd")]), GLYPH_DEFS)


# ---------------------------------------------------------------- small bits


def art_particle_dot():
    # White so the game can tint it.
    return svg(40, 40, [
        circle(20, 20, 16, fill=GLYPH_SHADE),
        circle(20, 20, 16, fill=WHITE, transform=shrink(15, 15, 0.84)),
        circle(14, 14, 3.5, fill=WHITE),
        circle(20, 20, 16, fill="none", stroke=lighten(GLYPH_SHADE, -0.1), stroke_width=4),
    ])


def art_confetti():
    # A small paper chip, white so the game can tint it.
    d = rounded_poly([(4, 9), (32, 4), (36, 19), (8, 24)], 4)
    return svg(40, 28, [
        path(d, fill=GLYPH_SHADE),
        path(d, fill=WHITE, transform=shrink(8, 8, 0.8)),
        path(d, fill="none", stroke=lighten(GLYPH_SHADE, -0.1), stroke_width=4, stroke_linejoin="round"),
    ])


def art_check():
    d = rounded_poly([(12, 64), (34, 42), (50, 58), (88, 18), (110, 40), (50, 100)], [8, 4, 4, 8, 8, 8])
    hl = [path(rounded_poly([(84, 28), (94, 20), (100, 28), (90, 36)], 3), fill="HI")]
    return svg(120, 120, item(d, GRASS, (46, 40), 0.88, hl, sw=6))


def art_arrow():
    # Points along +x; the tip is at (152, 50).
    d = rounded_poly([(8, 34), (86, 34), (86, 8), (152, 50), (86, 92), (86, 66), (8, 66)],
                     [10, 2, 8, 8, 8, 2, 10])
    hl = [rect(18, 40, 64, 8, 4, fill="HI")]
    return svg(160, 100, item(d, ORANGE, (50, 44), 0.88, hl, sw=6))


def art_coffee_smoke(frame):
    # The coffee-break overlay's picture: a cup whose steam puffs rise a little more each frame.
    cup_d = rounded_poly([(40, 120), (160, 120), (150, 200), (50, 200)], [10, 10, 16, 16])
    handle = [circle(166, 150, 22, fill="none", stroke="#8A6A45", stroke_width=12),
              circle(166, 150, 22, fill="none", stroke="#C49A6C", stroke_width=6)]
    hl = [rect(58, 132, 14, 50, 7, fill="HI")]
    out = handle + item(cup_d, "#C49A6C", (100, 160), 0.88, hl, sw=6)
    out.append(ellipse(100, 214, 80, 10, fill="#AAB2BD"))
    for i in range(3):
        t = (frame + i * 4 / 3) % 4 / 4.0
        cx = 70 + 30 * i + 8 * math.sin(2 * math.pi * (t + i / 3.0))
        cy = 104 - 80 * t
        r = 12 + 8 * t
        out.append(circle(cx, cy, r, fill="#FFFFFF", stroke="#AAB2BD", stroke_width=4,
                          opacity=f(1.0 - 0.7 * t)))
    return svg(220, 230, out)


ART = [
    ("heart.svg", art_heart),
    ("star_full.svg", art_star_full),
    ("star_empty.svg", art_star_empty),
    ("hand.svg", art_hand),
    ("sparkle.svg", art_sparkle),
    ("button_green.svg", lambda: _button(GRASS)),
    ("button_blue.svg", lambda: _button(OCEAN)),
    ("button_orange.svg", lambda: _button(ORANGE)),
    ("button_round.svg", art_button_round),
    ("panel.svg", art_panel),
    ("icon_pause.svg", art_icon_pause),
    ("icon_hint.svg", art_icon_hint),
    ("icon_skip.svg", art_icon_skip),
    ("icon_timer.svg", art_icon_timer),
    ("icon_home.svg", art_icon_home),
    ("icon_restart.svg", art_icon_restart),
    ("icon_next.svg", art_icon_next),
    ("icon_close.svg", art_icon_close),
    ("icon_ad.svg", art_icon_ad),
    ("icon_lock.svg", art_icon_lock),
    ("icon_music.svg", art_icon_music),
    ("icon_sound.svg", art_icon_sound),
    ("icon_vibration.svg", art_icon_vibration),
    ("icon_settings.svg", art_icon_settings),
    ("particle_dot.svg", art_particle_dot),
    ("confetti.svg", art_confetti),
    ("check.svg", art_check),
    ("arrow.svg", art_arrow),
] + [("coffee_smoke_%d.svg" % k, (lambda k=k: art_coffee_smoke(k))) for k in range(4)]

FORBIDDEN = ("<filter", "<mask", "clip-path", "<clipPath", "<text", "<use", "class=", "<style")


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    ok = True
    for name, make in ART:
        text = make()
        bad = [t for t in FORBIDDEN if t in text]
        if bad:
            print("gen_common_art: %s uses %s, which the game's SVG loader does not draw" % (name, ", ".join(bad)),
                  file=sys.stderr)
            ok = False
        with open(os.path.join(OUT_DIR, name), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text)
        print("%-22s %6d bytes" % (name, len(text.encode("utf-8"))))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
