"""Level 23, gift box: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  the red gift box stands at the top (its body from y -0.45 to 2.55), with three rows of
  compartments inside: treats (y 1.91), charms (y 1.07) and tea things (y 0.23); its lid covers it
  until the tap. Three trays come out below it (y -1.35, -2.55, -3.75), each holding the items of
  one row, which go into the compartments marked with their shapes.
"""

import math

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, tints, lighten

ART = "art/level23/"

RED = "#D94A5C"
GOLD = "#E8C170"
JADE = "#48B88F"
PORCELAIN = "#F4F7FB"
BLUE_INK = "#4A6FB5"

BOX_POS = (0.0, 0.76)          # the box object; its body is centred 0.29 above it
BOX_W, BOX_H = 5.1, 3.0
LID_LOCAL_Y = 0.29             # the closed lid's local y, where it comes down at the end
LID_SCALE = 0.58               # the lid at rest; it shrinks to 0.55 as it opens
ROW_Y = (1.91, 1.07, 0.23)     # world y of the compartment rows (parts 1, 2, 3)
TRAY_Y = (-1.35, -2.55, -3.75)
TRAY_W, TRAY_H = 5.3, 1.06
ITEM_TRAY_SCALE = 0.82
ITEM_BOX_SCALE = 0.74
S = 100                         # every item picture is S x S

# ---------------------------------------------------------------- the items (100 x 100)


class Pal:
    """The colours of an item, or one flat tone for its place mark in the box."""

    def __init__(self, mono=None):
        self.mono = mono

    def __call__(self, c):
        return self.mono if self.mono else c

    def t(self, base):
        return tuple(self(c) for c in tints(base))


def mandarin(p):
    hi, b, sh, ol = p.t(A.ORANGE)
    lhi, lb, lsh, lol = p.t(A.GRASS)
    d = A.blob_d(50, 56, 38, 35, 14, 0.02, 3)
    return [path(d, fill=sh), path(d, fill=b, transform=A.shrink(46, 50, 0.9)),
            ellipse(36, 42, 10, 6, fill=hi, transform="rotate(-30 36 42)"),
            path(d, fill="none", stroke=ol, stroke_width=5),
            path("M50,22 Q66,4 84,14 Q70,30 50,22 Z", fill=lb, stroke=lol, stroke_width=4, stroke_linejoin="round"),
            rect(47, 14, 6, 12, 3, fill=p(A.WOOD))]


def fortune_cookie(p):
    hi, b, sh, ol = p.t("#E9B35F")
    d = "M8,62 Q12,24 50,20 Q88,24 92,62 Q74,50 50,70 Q26,50 8,62 Z"
    return [path(d, fill=sh), path(d, fill=b, transform=A.shrink(50, 40, 0.88)),
            path("M22,44 Q34,30 50,28", fill="none", stroke=hi, stroke_width=6, stroke_linecap="round"),
            path(d, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round"),
            path("M50,70 L50,40", stroke=ol, stroke_width=4, stroke_linecap="round"),
            rect(44, 62, 30, 9, 2, fill=p(A.WHITE), stroke=p("#C9CFD8"), stroke_width=3,
                 transform="rotate(14 59 66)")]


def dumpling(p):
    hi, b, sh, ol = p.t("#F3E6CF")
    d = "M8,70 Q10,28 50,24 Q90,28 92,70 Q50,84 8,70 Z"
    out = [path(d, fill=sh), path(d, fill=b, transform=A.shrink(50, 40, 0.88)),
           ellipse(34, 44, 12, 6, fill=hi, transform="rotate(-20 34 44)")]
    for x in (30, 42, 54, 66):
        out.append(path("M%d,28 Q%d,40 %d,50" % (x, x + 4, x), fill="none", stroke=ol, stroke_width=3.5,
                        stroke_linecap="round"))
    out.append(path(d, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round"))
    return out


def mooncake(p):
    hi, b, sh, ol = p.t("#C98B4B")
    out = [circle(50, 52, 40, fill=sh), circle(48, 50, 36, fill=b),
           circle(50, 52, 40, fill="none", stroke=ol, stroke_width=5)]
    for k in range(8):
        x, y = A.polar(50, 52, 32, k * 45)
        out.append(circle(x, y, 6, fill=hi, stroke=ol, stroke_width=3))
    out += [circle(50, 52, 16, fill=hi, stroke=ol, stroke_width=4),
            path("M42,52 L58,52 M50,44 L50,60", stroke=ol, stroke_width=4, stroke_linecap="round")]
    return out


def bun(p):
    hi, b, sh, ol = p.t("#FBF5EA")
    d = "M10,76 Q8,26 50,20 Q92,26 90,76 Z"
    return [path(d, fill=sh), path(d, fill=b, transform=A.shrink(50, 34, 0.88)),
            ellipse(34, 40, 12, 7, fill=p(A.WHITE), transform="rotate(-25 34 40)"),
            path(d, fill="none", stroke=p("#D9C7A8"), stroke_width=5, stroke_linejoin="round"),
            path("M38,32 Q50,18 62,32 Q50,28 44,38", fill="none", stroke=p("#D9C7A8"), stroke_width=4,
                 stroke_linecap="round"),
            circle(50, 54, 5, fill=p(RED))]


def envelope(p):
    hi, b, sh, ol = p.t(RED)
    ghi, g, gsh, gol = p.t(GOLD)
    return [rect(20, 8, 60, 84, 8, fill=sh), rect(24, 8, 54, 80, 7, fill=b),
            rect(28, 14, 8, 60, 4, fill=hi),
            path("M20,30 Q50,50 80,30", fill="none", stroke=ol, stroke_width=4),
            rect(20, 8, 60, 84, 8, fill="none", stroke=ol, stroke_width=5),
            circle(50, 44, 12, fill=g, stroke=gol, stroke_width=4),
            rect(45, 39, 10, 10, 1, fill=gsh)]


def lantern(p):
    hi, b, sh, ol = p.t(RED)
    ghi, g, gsh, gol = p.t(GOLD)
    return [rect(48, 0, 4, 12, 2, fill=gol),
            ellipse(50, 50, 38, 32, fill=sh), ellipse(47, 48, 34, 28, fill=b),
            path("M50,18 Q30,50 50,82 M50,18 Q70,50 50,82", fill="none", stroke=ol, stroke_width=3.5),
            ellipse(36, 38, 7, 10, fill=hi),
            ellipse(50, 50, 38, 32, fill="none", stroke=ol, stroke_width=5),
            rect(34, 12, 32, 10, 4, fill=g, stroke=gol, stroke_width=4),
            rect(34, 78, 32, 10, 4, fill=g, stroke=gol, stroke_width=4),
            path("M44,88 L42,100 M50,88 L50,100 M56,88 L58,100", stroke=p(RED), stroke_width=4,
                 stroke_linecap="round")]


def fan(p):
    hi, b, sh, ol = p.t(A.PINK)
    ribs = []
    pts = []
    for k in range(7):
        x, y = A.polar(50, 80, 44, 200 + k * 23.3)
        pts.append((x, y))
        ribs.append(line(50, 80, x, y, stroke=ol, stroke_width=3))
    d = "M50,80 L%s,%s " % (f(pts[0][0]), f(pts[0][1])) + \
        "A44,44 0 0,1 %s,%s Z" % (f(pts[-1][0]), f(pts[-1][1]))
    return [path(d, fill=sh), path(d, fill=b, transform=A.shrink(50, 60, 0.9)),
            path("M20,52 A36,36 0 0,1 60,40", fill="none", stroke=hi, stroke_width=6, stroke_linecap="round")] + \
        ribs + [path(d, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round"),
                circle(50, 80, 7, fill=p(A.WOOD), stroke=p(lighten(A.WOOD, -0.25)), stroke_width=3)]


def coin(p):
    hi, b, sh, ol = p.t(GOLD)
    return [circle(50, 50, 40, fill=sh), circle(48, 48, 36, fill=b),
            path("M24,40 A28,28 0 0,1 48,20", fill="none", stroke=hi, stroke_width=6, stroke_linecap="round"),
            circle(50, 50, 40, fill="none", stroke=ol, stroke_width=5),
            circle(50, 50, 28, fill="none", stroke=ol, stroke_width=3),
            rect(40, 40, 20, 20, 3, fill=p("#FCEFF5"), stroke=ol, stroke_width=4)]


def knot(p):
    hi, b, sh, ol = p.t(RED)
    ghi, g, gsh, gol = p.t(GOLD)
    d = "M50,6 L82,38 L50,70 L18,38 Z"
    return [path(d, fill=sh), path(d, fill=b, transform=A.shrink(50, 38, 0.84)),
            path("M34,38 L50,22 L66,38 L50,54 Z", fill="none", stroke=hi, stroke_width=4),
            path(d, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round"),
            rect(42, 68, 16, 8, 3, fill=g, stroke=gol, stroke_width=3),
            path("M44,76 L40,98 M50,76 L50,98 M56,76 L60,98", stroke=p(RED), stroke_width=4,
                 stroke_linecap="round")]


def teacup(p):
    hi, b, sh, ol = p.t(PORCELAIN)
    d = "M12,34 L88,34 Q86,80 50,84 Q14,80 12,34 Z"
    return [ellipse(50, 88, 34, 6, fill=p("#DDE3EA"), stroke=p("#B9C2CE"), stroke_width=3),
            path(d, fill=p("#DDE3EA")), path(d, fill=b, transform=A.shrink(46, 40, 0.88)),
            path("M20,52 Q50,62 80,52", fill="none", stroke=p(BLUE_INK), stroke_width=5),
            circle(50, 68, 5, fill=p(BLUE_INK)),
            path(d, fill="none", stroke=p("#B9C2CE"), stroke_width=5, stroke_linejoin="round"),
            ellipse(50, 34, 38, 7, fill=p("#C98B4B"), stroke=p("#B9C2CE"), stroke_width=4),
            path("M40,24 Q36,14 42,6 M58,24 Q54,14 60,6", fill="none", stroke=p("#C9CFD8"), stroke_width=3,
                 stroke_linecap="round")]


def teapot(p):
    hi, b, sh, ol = p.t(JADE)
    body = "M20,44 Q18,88 50,88 Q82,88 80,44 Z"
    return [path("M78,52 Q98,46 96,30 Q92,40 80,42", fill=b, stroke=ol, stroke_width=4, stroke_linejoin="round"),
            path("M22,50 Q2,52 6,68 Q10,80 24,74", fill="none", stroke=ol, stroke_width=6),
            path(body, fill=sh), path(body, fill=b, transform=A.shrink(48, 50, 0.88)),
            ellipse(34, 58, 6, 12, fill=hi),
            path(body, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round"),
            ellipse(50, 44, 32, 8, fill=sh, stroke=ol, stroke_width=4),
            circle(50, 32, 7, fill=b, stroke=ol, stroke_width=4)]


def chopsticks(p):
    hi, b, sh, ol = p.t(RED)
    whi, w, wsh, wol = p.t("#E6C39A")
    out = []
    for dx, rot in ((-12, -14), (12, 14)):
        g = [rect(44, 6, 12, 58, 5, fill=b, stroke=ol, stroke_width=4),
             rect(46, 62, 8, 32, 4, fill=w, stroke=wol, stroke_width=3),
             rect(47, 10, 3, 48, 1.5, fill=hi)]
        out += group(g, "translate(%d 0) rotate(%d 50 50)" % (dx, rot))
    return out


def spoon(p):
    hi, b, sh, ol = p.t(PORCELAIN)
    d = "M18,40 Q18,16 46,16 Q74,16 74,40 Q74,58 54,62 L88,90 Q92,96 86,96 L46,66 Q18,62 18,40 Z"
    return [path(d, fill=p("#DDE3EA")), path(d, fill=b, transform=A.shrink(46, 38, 0.88)),
            ellipse(46, 38, 18, 12, fill=p("#E3EAF2")),
            path(d, fill="none", stroke=p("#B9C2CE"), stroke_width=5, stroke_linejoin="round"),
            path("M30,30 Q40,22 52,24", fill="none", stroke=p(BLUE_INK), stroke_width=4, stroke_linecap="round")]


# Parts, in the order of the compartment rows and the trays: (picture name, drawing).
PARTS = [
    [("mandarin", mandarin), ("fortune_cookie", fortune_cookie), ("dumpling", dumpling),
     ("mooncake", mooncake), ("bun", bun)],
    [("envelope", envelope), ("lantern", lantern), ("fan", fan), ("coin", coin), ("knot", knot)],
    [("teacup", teacup), ("teapot", teapot), ("chopsticks", chopsticks), ("spoon", spoon)],
]
# How each item lies on its tray (degrees), and which compartment of its row it goes to (the
# tray order is shuffled against the box's, so the player looks for each shape).
TRAY_TILT = [[8, -12, 5, -6, 10], [-8, 6, -4, 12, -10], [6, -8, 10, -5]]
COMPARTMENT = [[2, 0, 4, 1, 3], [3, 1, 0, 4, 2], [1, 3, 0, 2]]
MARK = "#A8303F"   # the place marks: the item's shape in a darker red on the red lining


def row_xs(n):
    gap = 0.92
    return [(k - (n - 1) / 2.0) * gap for k in range(n)]


# ---------------------------------------------------------------- the box, lid, trays

BW, BH = int(BOX_W * 100), int(BOX_H * 100)


def box_body():
    hi, b, sh, ol = tints(RED)
    ghi, g, gsh, gol = tints(GOLD)
    out = [rect(6, 14, BW - 12, BH - 20, 26, fill=A.INK, opacity=0.1),
           rect(4, 4, BW - 8, BH - 10, 24, fill=sh),
           rect(4, 4, BW - 14, BH - 18, 22, fill=b),
           rect(4, 4, BW - 8, BH - 10, 24, fill="none", stroke=ol, stroke_width=6)]
    # The lining and the compartments of the three rows.
    inner = rrect_d(22, 22, BW - 44, BH - 48, 16)
    out += [path(inner, fill=lighten(RED, -0.12)), path(inner, fill="none", stroke=gol, stroke_width=5)]
    for r, n in enumerate(len(p) for p in PARTS):
        cy = (BOX_H / 2 + (BOX_POS[1] + LID_LOCAL_Y) - ROW_Y[r]) * 100
        for x in row_xs(n):
            cx = BW / 2 + x * 100
            out += [rect(cx - 44, cy - 38, 88, 76, 14, fill=lighten(RED, -0.05)),
                    rect(cx - 44, cy - 38, 88, 12, 6, fill=lighten(RED, -0.2), opacity=0.6),
                    rect(cx - 44, cy - 38, 88, 76, 14, fill="none", stroke=g, stroke_width=4)]
    # Gold corners on the rim.
    for x, y in ((16, 16), (BW - 16, 16), (16, BH - 22), (BW - 16, BH - 22)):
        out.append(circle(x, y, 8, fill=g, stroke=gol, stroke_width=3))
    return out


LW, LH = int((BOX_W + 0.2) / 0.55 * 100), int((BOX_H + 0.2) / 0.55 * 100)


def lid():
    hi, b, sh, ol = tints(RED)
    ghi, g, gsh, gol = tints(GOLD)
    k = 1 / 0.55
    band = 70 * k / 1.6
    out = [rect(8, 8, LW - 16, LH - 16, 40, fill=sh), rect(8, 8, LW - 28, LH - 34, 36, fill=b),
           rect(40, 30, LW * 0.45, 16, 8, fill=hi),
           rect(8, 8, LW - 16, LH - 16, 40, fill="none", stroke=ol, stroke_width=10)]
    # Gold ribbon across both ways, and a bow on top.
    out += [rect(LW / 2 - band / 2, 8, band, LH - 16, 0, fill=g),
            rect(8, LH / 2 - band / 2, LW - 16, band, 0, fill=g),
            rect(LW / 2 - band / 2 + 10, 8, 12, LH - 16, 0, fill=ghi),
            line(LW / 2 - band / 2, 12, LW / 2 - band / 2, LH - 12, stroke=gol, stroke_width=6),
            line(LW / 2 + band / 2, 12, LW / 2 + band / 2, LH - 12, stroke=gol, stroke_width=6),
            line(12, LH / 2 - band / 2, LW - 12, LH / 2 - band / 2, stroke=gol, stroke_width=6),
            line(12, LH / 2 + band / 2, LW - 12, LH / 2 + band / 2, stroke=gol, stroke_width=6)]
    cx, cy = LW / 2, LH / 2
    for sx in (-1, 1):
        loop = "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            f(cx), f(cy), f(cx + sx * 260), f(cy - 220), f(cx + sx * 250), f(cy + 10),
            f(cx + sx * 150), f(cy + 90), f(cx), f(cy))
        out += [path(loop, fill=g, stroke=gol, stroke_width=8, stroke_linejoin="round"),
                path("M%s,%s Q%s,%s %s,%s" % (f(cx + sx * 60), f(cy - 30), f(cx + sx * 160), f(cy - 120),
                                              f(cx + sx * 200), f(cy - 60)),
                     fill="none", stroke=ghi, stroke_width=10, stroke_linecap="round")]
    out += [circle(cx, cy, 48, fill=g, stroke=gol, stroke_width=8), circle(cx - 14, cy - 14, 14, fill=ghi)]
    return out


TW, TH = int(TRAY_W * 100), int(TRAY_H * 100)


def tray():
    hi, b, sh, ol = tints(A.WOOD)
    return [rect(8, 14, TW - 12, TH - 16, 26, fill=A.INK, opacity=0.08),
            rect(4, 4, TW - 8, TH - 12, 26, fill=sh),
            rect(4, 4, TW - 14, TH - 20, 24, fill=b),
            rect(30, 10, TW - 60, 7, 3.5, fill=hi),
            rect(4, 4, TW - 8, TH - 12, 26, fill="none", stroke=ol, stroke_width=5),
            rect(20, 20, TW - 40, TH - 44, 18, fill=lighten(A.WOOD, 0.14), stroke=sh, stroke_width=4)]


# ---------------------------------------------------------------- background

GW, GH = 1400, 2200
M = A.WorldMap(GW, GH)


def art_background():
    table = M.y(-0.55)
    out = [rect(0, 0, GW, GH, 0, fill="#FCEFF5")]
    # A soft lattice on the wall.
    for k in range(-2, 16):
        x = k * 110
        out.append(line(x, 0, x + 600, table, stroke="#F6DCE8", stroke_width=6))
        out.append(line(x + 600, 0, x, table, stroke="#F6DCE8", stroke_width=6))
    out += [rect(0, table, GW, GH - table, 0, fill="#F3D9C0"),
            rect(0, table, GW, 26, 0, fill=lighten(A.WOOD, 0.1)),
            line(0, table, GW, table, stroke=tints(A.WOOD)[3], stroke_width=5)]
    for k in range(1, 16):
        y = table + 26 + k * 90
        out.append(line(0, y, GW, y, stroke="#EACBAE", stroke_width=4))
    return A.svg(GW, GH, out)


# ---------------------------------------------------------------- hint, icons, thumbnail




def arrow_from_to(a, b, thickness=0.9):
    """The common arrow (it points along +x from (8, 50) to its tip at (152, 50)) stretched
    from point a to point b."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    return A.embed_common("arrow.svg", "translate(%s %s) rotate(%s) scale(%s %s) translate(-8 -50)"
                        % (f(a[0]), f(a[1]), f(math.degrees(math.atan2(dy, dx))), f(length / 144),
                           f(thickness)))


def at(body, x, y, s=1.0, rot=0):
    return group(body, "translate(%s %s) rotate(%s) scale(%s) translate(-50 -50)" % (f(x), f(y), f(rot), f(s)))


def filled_box(scale_items=True):
    """The open box with every item in its compartment, in box picture units."""
    body = box_body()
    for r, items in enumerate(PARTS):
        cy = (BOX_H / 2 + (BOX_POS[1] + LID_LOCAL_Y) - ROW_Y[r]) * 100
        xs = row_xs(len(items))
        for k, (_, draw) in enumerate(items):
            body += at(draw(Pal()), BW / 2 + xs[COMPARTMENT[r][k]] * 100, cy, ITEM_BOX_SCALE)
    return body


def art_hint():
    w = h = 700
    body = A.card(w, h, "#FCEFF5")
    body += group(box_body(), "translate(95 60) scale(1)")
    body += group(tray(), "translate(85 440) scale(1)")
    body += at(mandarin(Pal()), 170, 492, 0.82)
    body += at(dumpling(Pal()), 350, 492, 0.82)
    # The mandarin's mark in the top row, and the way there.
    row = (BOX_H / 2 + (BOX_POS[1] + LID_LOCAL_Y) - ROW_Y[0]) * 100
    body += at(mandarin(Pal(MARK)), 95 + BW / 2 + row_xs(5)[COMPARTMENT[0][0]] * 100, 60 + row, ITEM_BOX_SCALE)
    mark_x = 95 + BW / 2 + row_xs(5)[COMPARTMENT[0][0]] * 100
    body += arrow_from_to((190, 450), (mark_x - 6, 60 + row + 40))
    body += A.embed_common("hand.svg", "translate(150 520) scale(0.9)")
    return A.svg(w, h, body)


def art_complete():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += group(lid(), "translate(60 95) scale(%s)" % f(0.55 * 0.52))
    body += A.embed_common("sparkle.svg", "translate(30 40) scale(0.8)")
    body += A.embed_common("sparkle.svg", "translate(300 30) scale(0.7)")
    body += A.embed_common("heart.svg", "translate(290 280) scale(0.8)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = A.card(w, h, "#E8F6FF")
    body += group(box_body(), "translate(40 90) scale(0.62)")
    body += at(lantern(Pal()), 90, 320, 0.8, -30)
    body += at(teacup(Pal()), 300, 330, 0.8, 20)
    body += at(mooncake(Pal()), 200, 345, 0.7, 10)
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += group(filled_box(), "translate(25 110) scale(0.69)")
    body += A.embed_common("sparkle.svg", "translate(310 30) scale(0.8)")
    body += A.embed_common("heart.svg", "translate(30 30) scale(0.6)")
    return A.svg(w, h, body)


def art():
    out = {
        "background.svg": art_background(),
        "box.svg": A.svg(BW, BH, box_body()),
        "lid.svg": A.svg(LW, LH, lid()),
        "tray.svg": A.svg(TW, TH, tray()),
        "hint0.svg": art_hint(),
        "complete.svg": art_complete(),
        "fail.svg": art_fail(),
        "thumbnail.svg": art_thumbnail(),
    }
    for items in PARTS:
        for name, draw in items:
            out[name + ".svg"] = A.svg(S, S, draw(Pal()))
            out[name + "_mark.svg"] = A.svg(S, S, draw(Pal(MARK)))
    return out


# ---------------------------------------------------------------- template

obj = A.obj


sprite = A.sprites(ART)


def template():
    box_y = BOX_POS[1]
    marks, trays, drags = [], [], []
    for r, items in enumerate(PARTS):
        xs = row_xs(len(items))
        on_tray = []
        for k, (name, _) in enumerate(items):
            mid = name + "Place"
            marks.append(obj(mid, [
                sprite(name + "_mark.svg", -40),
                {"type": "BoxCollider2D", "size": [0.8, 0.8], "isTrigger": True},
            ], position=[xs[COMPARTMENT[r][k]], ROW_Y[r] - box_y], scale=ITEM_BOX_SCALE))
            on_tray.append(obj(name, [
                sprite(name + ".svg", 10 + k),
                {"type": "CircleCollider2D", "radius": 0.48},
                {"type": "BasicDrag", "ClampY_L": -4.5, "ClampY_H": 2.7},
                {"type": "Lvl23ItemPlace", "ParentTool": name, "thisLevel": "level", "TargetObj": mid,
                 "placeOrder": -30 + k, "partNo": r + 1, "ToolPlaceClip": "audio/place.wav"},
            ], position=[xs[k] * 1.04, 0.02], rotation=TRAY_TILT[r][k], scale=ITEM_TRAY_SCALE))
            drags.append(name)
        trays.append(obj("tray%d" % r, [sprite("tray.svg", -20)], on_tray, active=False,
                         position=[0, TRAY_Y[r]]))
    box = obj("box", [], [
        obj("boxArt", [
            sprite("box.svg", -50),
            {"type": "BoxCollider2D", "size": [BOX_W, BOX_H]},
            {"type": "Lvl23TapToOpen", "ThisLevel": "level"},
        ], position=[0, LID_LOCAL_Y]),
        obj("boxBody", [], marks),
        obj("lid", [
            sprite("lid.svg", -10),
        ], [
            obj("tapHand", [sprite("art/common/hand.svg", -9)], position=[1.9, -1.6], scale=1 / LID_SCALE),
        ], position=[0, LID_LOCAL_Y], scale=LID_SCALE),
    ], position=list(BOX_POS))
    particles = obj("openParticles", [{
        "type": "ParticleSystem", "sprite": "art/common/sparkle.svg", "sortingLayer": "Top", "sortingOrder": 250,
        "looping": False, "playOnAwake": True, "duration": 1, "emissionRate": 0, "burstCount": 18,
        "startLifetime": [0.6, 1.1], "startSpeed": [1.2, 2.6], "startSize": [0.2, 0.42], "direction": 90,
        "spreadAngle": 360, "gravity": 1.5, "startColor": "#FFFFFF", "endColor": "#FFCE5400", "maxParticles": 18,
    }], position=[0, BOX_POS[1] + LID_LOCAL_Y], active=False)
    level = {
        "type": "Level23", "levelTime": 120,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg"],
        "AllDrags": drags,
        "level_BG_Music": "audio/music/calm3.json",
        "AllClips": ["audio/sparkle.wav", "audio/whoosh.wav"],
        "Cap": "lid", "Trays": ["tray0", "tray1", "tray2"], "Items": "placedItems",
        "Particles": "openParticles",
        "itemsTotal": sum(len(p) for p in PARTS),
        "Step2": len(PARTS[0]), "Step3": len(PARTS[1]), "Step4": len(PARTS[2]),
    }
    return {"objects": [obj("level", [level], [
        obj("background", [sprite("background.svg", -100)]),
        box,
        obj("placedItems"),
    ] + trays + [particles])]}
