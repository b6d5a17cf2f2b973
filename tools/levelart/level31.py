"""Level 31, hair: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  a girl seen from behind on a salon chair, her long hair over a lavender cape filling the middle
  of the screen (the hair picture 3.2 x 4.4 centred on HAIR); the pins and bands lie in her hair;
  the box comes in at the bottom (y -3.3) for them and leaves with them; every tool waits off
  screen to the right (the box's start x, the park x) at the bottom and slides in for its step:
  the brush, the three shower heads (at the left edge), the shampoo bottle, the foam puff, the
  cream tub, the towel and the dryer.

The hair has eight looks stacked on one spot (tangled with bands, tangled loose, combed, wet,
washed, towel-dried, blow-dried, finished) and a wet shine; the five rub surfaces (shower water,
foam, foam to rinse, cream, cream to rinse) are hair-shaped pictures on the same spot.
"""

import math

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, group, tints, lighten

ART = "art/level31/"
sprite = A.sprites(ART)
obj = A.obj

HAIR = (0.0, 0.45)          # centre of every hair picture
HW, HH = 320, 440           # hair picture size (svg units)
PARK_X = 6.0                # where the box and every tool wait (the box's start x)
BOX_Y = -3.35
TOOL_Y = -3.45
SHOWER_Y = -3.2
ITEMS = [  # (id, kind "pin" / "hairBand", world x, y, rotation, colour)
    ("pin1", "pin", -0.75, 1.95, 35, None),
    ("band1", "hairBand", 0.72, 2.05, 0, A.PINK),
    ("pin2", "pin", 0.15, 1.25, -20, None),
    ("band2", "hairBand", -0.95, 0.55, 0, A.SKY),
    ("pin3", "pin", 0.95, 0.35, 70, None),
    ("band3", "hairBand", -0.1, -0.5, 0, A.LAVENDER),
]
SPOTS = [(-0.6, 1.75), (0.62, 1.05), (-0.3, 0.05)]
BROWN = "#8B5A2B"
WET = "#5A3A20"
DRY = "#A4703D"
FINAL = "#9A6232"
CAPE = A.LAVENDER
WALL = "#E8F6FF"

DETECTOR_ORDER = -50


def at(body, x, y, s=1.0, rot=0):
    return A.at(body, x, y, s, rot)


# ---------------------------------------------------------------- the hair

# The outline of the hair seen from behind, clockwise from the crown (picture units, y down).
OUTLINE = [(160, 10), (215, 20), (262, 55), (290, 112), (298, 190), (300, 270), (302, 345),
           (294, 408), (252, 428), (204, 418), (160, 430), (116, 418), (68, 428), (26, 408),
           (18, 345), (20, 270), (22, 190), (30, 112), (58, 55), (105, 20)]


def smooth_d(pts):
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = ["M%s,%s" % (f(mids[-1][0]), f(mids[-1][1]))]
    for i in range(n):
        d.append("Q%s,%s %s,%s" % (f(pts[i][0]), f(pts[i][1]), f(mids[i][0]), f(mids[i][1])))
    return " ".join(d) + " Z"


def outline(sx=1.0, jitter=0.0, seed=1, bottom=0.0, frizz=0):
    """The hair's outline, widened by sx about the middle, roughened by jitter, its ends raised
    by `bottom`, with `frizz` extra bumps between the points."""
    rnd = A.Lcg(seed)
    pts = []
    for i, (x, y) in enumerate(OUTLINE):
        x = 160 + (x - 160) * sx
        if y > 380:
            y -= bottom
        pts.append((x + rnd.uniform(-jitter, jitter), y + rnd.uniform(-jitter, jitter)))
        if frizz:
            nx, ny = OUTLINE[(i + 1) % len(OUTLINE)]
            nx = 160 + (nx - 160) * sx
            if ny > 380:
                ny -= bottom
            mx, my = (x + nx) / 2, (y + ny) / 2
            # Push the mid point outward from the middle of the head.
            dx, dy = mx - 160, my - 220
            ln = math.hypot(dx, dy) or 1
            out = rnd.uniform(0.3, 1.0) * frizz
            pts.append((mx + dx / ln * out, my + dy / ln * out))
    return smooth_d(pts)


def strands(colour, count, wave, seed, width=3, loops=False, top=40, bottom=410, opacity=0.7, sx=1.0):
    """Lines down the hair: gentle waves, or tangles (loops) for messy hair."""
    rnd = A.Lcg(seed)
    out = []
    for k in range(count):
        u = (k + 0.5) / count
        x0 = 160 + (u - 0.5) * 120 * sx
        x1 = 160 + (u - 0.5) * 250 * sx
        y0 = top + abs(u - 0.5) * 60
        y1 = bottom - rnd.uniform(0, 30)
        if loops:
            ym = (y0 + y1) / 2 + rnd.uniform(-60, 60)
            xm = (x0 + x1) / 2
            r = rnd.uniform(10, 18)
            d = ("M%s,%s Q%s,%s %s,%s C%s,%s %s,%s %s,%s Q%s,%s %s,%s" % (
                f(x0), f(y0), f(x0 + rnd.uniform(-wave, wave)), f((y0 + ym) / 2), f(xm), f(ym),
                f(xm + 2 * r), f(ym - r), f(xm + r), f(ym + 2 * r), f(xm - r * 0.5), f(ym + r * 0.5),
                f(x1 + rnd.uniform(-wave, wave)), f((ym + y1) / 2), f(x1), f(y1)))
        else:
            ym = (y0 + y1) / 2
            d = "M%s,%s C%s,%s %s,%s %s,%s" % (
                f(x0), f(y0), f(x0 + wave), f(ym - 60), f(x1 - wave), f(ym + 60), f(x1), f(y1))
        out.append(path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                        opacity=opacity))
    return out


def hair_body(base, d, gid):
    hi, b, sh, ol = tints(base)
    return ['<defs>' + A.vgrad(gid, hi, sh, 0.35) + '</defs>',
            path(d, fill="url(#%s)" % gid),
            path(d, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round")]


def parting(colour):
    return [path("M160,14 Q156,60 160,110", fill="none", stroke=colour, stroke_width=4,
                 stroke_linecap="round", opacity=0.8)]


def shine(colour="#FFFFFF", alpha=0.35, y=120):
    return [path("M70,%s Q160,%s 250,%s" % (f(y + 30), f(y - 20), f(y + 30)), fill="none", stroke=colour,
                 stroke_width=16, stroke_linecap="round", opacity=alpha)]


def art_hair_tangled(bands):
    d = outline(1.04, 9, 3, frizz=18)
    hi, b, sh, ol = tints(BROWN)
    body = hair_body(BROWN, d, "g") + strands(ol, 11, 30, 5, 4, loops=True) + strands(hi, 7, 40, 8, 3, loops=True)
    # Frizzy wisps sticking out.
    rnd = A.Lcg(21)
    for k in range(10):
        a = math.radians(200 + 140 * k / 9)
        x, y = 160 + 150 * math.cos(a), 200 + 190 * math.sin(a)
        body.append(path("M%s,%s q%s,%s %s,%s" % (f(x), f(y), f(rnd.uniform(-14, 14)), f(-18), f(rnd.uniform(-20, 20)),
                                                  f(-30)), fill="none", stroke=ol, stroke_width=3, stroke_linecap="round"))
    if bands:
        # Where the bands and pins held bunches together: pinched, darker knots.
        for (_, kind, wx, wy, _, _) in ITEMS:
            x, y = hx(wx), hy(wy)
            body.append(ellipse(x, y, 26, 18, fill=sh, opacity=0.8))
            body += [path("M%s,%s l-14,-16 M%s,%s l14,-16" % (f(x - 6), f(y - 6), f(x + 6), f(y - 6)),
                          fill="none", stroke=ol, stroke_width=3, stroke_linecap="round")]
    return A.svg(HW, HH, body)


def hx(wx):
    return (wx - HAIR[0]) * 100 + HW / 2


def hy(wy):
    return HH / 2 - (wy - HAIR[1]) * 100


def art_hair_combed():
    d = outline(0.98, 0, 1)
    hi, b, sh, ol = tints(BROWN)
    body = hair_body(BROWN, d, "g") + parting(ol) + strands(ol, 13, 10, 4, 3) + strands(hi, 8, 14, 6, 3, opacity=0.6)
    return A.svg(HW, HH, body)


def art_hair_wet():
    d = outline(0.9, 0, 1, bottom=6)
    hi, b, sh, ol = tints(WET)
    body = hair_body(WET, d, "g") + parting(ol) + strands(ol, 9, 6, 4, 6, opacity=0.8)
    body += strands(hi, 6, 8, 9, 4, opacity=0.5, sx=0.9)
    return A.svg(HW, HH, body)


def art_hair_water():
    """The wet shine over the hair: light streaks and drops."""
    body = []
    rnd = A.Lcg(77)
    for k in range(7):
        x = 70 + 30 * k
        body.append(path("M%s,60 Q%s,220 %s,390" % (f(x + 20), f(x - 10), f(x + rnd.uniform(-20, 20))), fill="none",
                         stroke="#DDF3FF", stroke_width=6, stroke_linecap="round", opacity=0.55))
    for k in range(16):
        x, y = rnd.uniform(50, 270), rnd.uniform(40, 400)
        body.append(path("M%s,%s q6,10 0,14 q-6,-4 0,-14 Z" % (f(x), f(y)), fill="#E9F8FF", opacity=0.85))
    body += shine("#FFFFFF", 0.3, 110)
    return A.svg(HW, HH, body)


def art_hair_washed():
    d = outline(0.92, 0, 1, bottom=4)
    hi, b, sh, ol = tints(WET)
    body = hair_body(WET, d, "g") + parting(ol) + strands(ol, 10, 6, 4, 5, opacity=0.7)
    body += shine("#FFFFFF", 0.4, 100) + shine("#FFFFFF", 0.25, 260)
    for k in range(6):
        body.append(A.circle(90 + 28 * k, 300 + (k % 2) * 20, 4, fill="#FFFFFF", opacity=0.6))
    return A.svg(HW, HH, body)


def art_hair_towel():
    d = outline(1.0, 3, 5, frizz=6)
    hi, b, sh, ol = tints(DRY)
    body = hair_body(DRY, d, "g") + parting(ol) + strands(ol, 12, 20, 7, 3) + strands(hi, 8, 26, 3, 3, opacity=0.55)
    return A.svg(HW, HH, body)


def art_hair_dryer():
    d = outline(1.08, 0, 1, frizz=4)
    hi, b, sh, ol = tints(DRY)
    body = hair_body(DRY, d, "g") + parting(ol) + strands(ol, 14, 34, 2, 3, sx=1.08)
    body += strands(hi, 9, 40, 12, 4, opacity=0.6, sx=1.08)
    return A.svg(HW, HH, body)


def art_hair_final():
    d = outline(1.0, 0, 1)
    hi, b, sh, ol = tints(FINAL)
    body = hair_body(FINAL, d, "g") + parting(ol) + strands(ol, 14, 12, 2, 3) + strands(hi, 9, 16, 12, 4, opacity=0.6)
    body += shine("#FFFFFF", 0.45, 100) + shine("#FFF4D6", 0.3, 250)
    # Soft curled ends.
    for k in range(6):
        x = 50 + 44 * k
        body.append(path("M%s,395 q10,24 26,8" % f(x), fill="none", stroke=ol, stroke_width=4, stroke_linecap="round"))
    return A.svg(HW, HH, body)


def hair_shape(fill, opacity):
    return path(outline(1.02, 0, 1), fill=fill, opacity=opacity)


def art_shower_water():
    body = [hair_shape("#7FD0F5", 0.6)]
    rnd = A.Lcg(41)
    for k in range(34):
        x, y = rnd.uniform(40, 280), rnd.uniform(30, 410)
        body.append(path("M%s,%s q8,13 0,18 q-8,-5 0,-18 Z" % (f(x), f(y)), fill="#E6F7FF", opacity=0.9))
    for k in range(6):
        body.append(path("M%s,40 Q%s,220 %s,400" % (f(60 + 40 * k), f(40 + 40 * k), f(70 + 40 * k)), fill="none",
                         stroke="#C8EEFF", stroke_width=8, stroke_linecap="round", opacity=0.7))
    return A.svg(HW, HH, body)


def art_foam():
    body = [hair_shape("#F4FBFF", 0.92)]
    rnd = A.Lcg(52)
    for k in range(70):
        x, y = rnd.uniform(30, 290), rnd.uniform(20, 420)
        r = rnd.uniform(10, 24)
        body.append(circle(x, y, r, fill="#FFFFFF", stroke="#CFE6F2", stroke_width=2.5))
        body.append(circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill="#E3F4FF"))
    return A.svg(HW, HH, body)


def art_cream():
    body = [hair_shape("#F9DCE8", 0.95)]
    for k in range(7):
        y = 50 + 55 * k
        body.append(path("M40,%s Q100,%s 160,%s T280,%s" % (f(y), f(y - 24), f(y), f(y)), fill="none", stroke="#FFF3F8",
                         stroke_width=12, stroke_linecap="round", opacity=0.9))
        body.append(path("M50,%s Q110,%s 170,%s T290,%s" % (f(y + 14), f(y - 6), f(y + 14), f(y + 14)), fill="none",
                         stroke="#EBB9CF", stroke_width=4, stroke_linecap="round", opacity=0.8))
    return A.svg(HW, HH, body)


def art_blob(colour):
    hi, b, sh, ol = tints(colour)
    d = A.blob_d(50, 52, 34, 28, 9, 0.18, 5)
    return A.svg(100, 100, [path(d, fill=b, opacity=0.92), path(d, fill="none", stroke=ol, stroke_width=4),
                            ellipse(38, 42, 10, 6, fill=hi, opacity=0.9), circle(62, 60, 4, fill="#FFFFFF", opacity=0.8)])


def art_spot():
    return A.svg(100, 100, [circle(50, 50, 38, fill="#FFFFFF", opacity=0.25),
                            circle(50, 50, 38, fill="none", stroke="#FFFFFF", stroke_width=6,
                                   stroke_dasharray="12 8", opacity=0.95)])


# ---------------------------------------------------------------- the scene


def art_background():
    w, h = 900, 1300
    wm = A.WorldMap(w, h)
    body = [rect(0, 0, w, h, 0, fill=WALL)]
    # Tiles on the wall.
    for gx in range(0, w, 90):
        body.append(A.line(gx, 0, gx, wm.y(-2.9), stroke="#D6ECF8", stroke_width=4))
    for gy in range(0, int(wm.y(-2.9)), 90):
        body.append(A.line(0, gy, w, gy, stroke="#D6ECF8", stroke_width=4))
    # A mirror frame high up, a plant, and the floor.
    body.append(rect(wm.x(-2.2), wm.y(4.8), 440, 160, 30, fill="#F7FBFF", stroke="#C9A27A", stroke_width=10))
    body.append(rect(0, wm.y(-2.9), w, h - wm.y(-2.9), 0, fill="#F3E3CF"))
    body.append(A.line(0, wm.y(-2.9), w, wm.y(-2.9), stroke="#D9BFA0", stroke_width=8))
    # The counter the tools come in on.
    body.append(rect(-20, wm.y(-3.05), w + 40, 60, 20, fill="#FFFFFF", stroke="#D9DEE5", stroke_width=6))
    return A.svg(w, h, body)


def art_chair_and_cape():
    """The chair's back and the girl's shoulders under a salon cape, seen from behind."""
    w, h = 460, 360
    hi, b, sh, ol = tints(CAPE)
    chi, cb, csh, col = tints("#5D6B82")
    body = [rect(40, 170, 380, 190, 50, fill=cb, stroke=col, stroke_width=6),
            rect(70, 200, 320, 40, 20, fill=chi, opacity=0.6)]
    cape = "M30,330 Q30,150 150,120 Q230,96 310,120 Q430,150 430,330 Z"
    body += [path(cape, fill=b), path(cape, fill=hi, transform=A.shrink(230, 200, 0.7), opacity=0.5),
             path(cape, fill="none", stroke=ol, stroke_width=6, stroke_linejoin="round")]
    # The neck above the cape.
    body += [rect(195, 60, 70, 80, 30, fill="#F2C6A0", stroke="#D9A679", stroke_width=5)]
    return A.svg(w, h, body)


def art_ear(side):
    return A.svg(60, 80, [ellipse(30, 40, 20, 30, fill="#F2C6A0", stroke="#D9A679", stroke_width=5),
                          path("M%s,26 Q%s,40 %s,54" % ((36, 26, 36) if side > 0 else (24, 34, 24)), fill="none",
                               stroke="#D9A679", stroke_width=4, stroke_linecap="round")])


def art_box():
    w, h = 180, 110
    hi, b, sh, ol = tints(A.PINK)
    body = [rect(10, 10, w - 20, 26, 12, fill=sh, stroke=ol, stroke_width=5),
            path("M14,30 L166,30 L156,100 L24,100 Z", fill=b, stroke=ol, stroke_width=5, stroke_linejoin="round"),
            path("M30,44 L150,44", fill="none", stroke=hi, stroke_width=8, stroke_linecap="round"),
            circle(90, 70, 12, fill=hi, stroke=ol, stroke_width=3)]
    return A.svg(w, h, body)


def pin_body():
    """A bobby pin with a bright bead, drawn big enough to pick up."""
    hi, b, sh, ol = tints(A.SUN)
    return [path("M14,66 L84,30 M16,76 Q6,71 14,66 M16,76 L88,44", fill="none", stroke=A.INK, stroke_width=11,
                 stroke_linecap="round", stroke_linejoin="round"),
            path("M14,66 L84,30 M16,76 Q6,71 14,66 M16,76 L88,44", fill="none", stroke="#C9CFD8", stroke_width=6,
                 stroke_linecap="round", stroke_linejoin="round"),
            circle(80, 32, 9, fill=b, stroke=ol, stroke_width=3), circle(86, 45, 9, fill=b, stroke=ol, stroke_width=3),
            circle(77, 29, 3, fill=hi)]


def band_body(colour):
    hi, b, sh, ol = tints(colour)
    out = [circle(50, 50, 30, fill="none", stroke=ol, stroke_width=22), circle(50, 50, 30, fill="none", stroke=b,
                                                                               stroke_width=15)]
    for k in range(10):
        a = math.radians(36 * k)
        out.append(circle(50 + 30 * math.cos(a), 50 + 30 * math.sin(a), 6, fill=hi, opacity=0.8))
    return out


def brush_body():
    hi, b, sh, ol = tints(A.ORANGE)
    out = [rect(40, 62, 20, 36, 9, fill=b, stroke=ol, stroke_width=5),
           ellipse(50, 36, 32, 30, fill=sh, stroke=ol, stroke_width=5),
           ellipse(50, 36, 24, 22, fill="#4A4F5C")]
    for i in range(-2, 3):
        for j in range(-2, 3):
            if i * i + j * j <= 5:
                out.append(circle(50 + 8 * i, 36 + 8 * j, 2.6, fill="#F7F7F7"))
    out.append(ellipse(40, 74, 4, 10, fill=hi, opacity=0.8))
    return out


def shower_head():
    """A hand shower seen from the side: the handle down and the round head up."""
    hi, b, sh, ol = tints(A.STEEL)
    out = [path("M50,96 Q46,80 48,62", fill="none", stroke=ol, stroke_width=16, stroke_linecap="round"),
           path("M50,96 Q46,80 48,62", fill="none", stroke=b, stroke_width=10, stroke_linecap="round"),
           ellipse(50, 34, 34, 28, fill=b, stroke=ol, stroke_width=5),
           ellipse(50, 40, 26, 18, fill=sh)]
    for i in range(-2, 3):
        for j in range(-1, 2):
            out.append(circle(50 + 9 * i, 40 + 6 * j, 2.2, fill="#3E4450"))
    out.append(ellipse(38, 24, 10, 5, fill=hi))
    return out


def bottle_body():
    hi, b, sh, ol = tints(A.MINT)
    return [rect(24, 36, 52, 90, 18, fill=b, stroke=ol, stroke_width=5),
            rect(32, 66, 36, 34, 8, fill="#FFFFFF", opacity=0.9),
            circle(50, 83, 9, fill=A.PINK), rect(30, 44, 8, 70, 4, fill=hi, opacity=0.7),
            rect(38, 22, 24, 18, 6, fill=sh, stroke=ol, stroke_width=4)]


def bottle_cap(squeezed):
    hi, b, sh, ol = tints(A.PINK)
    out = [rect(30, 20 if not squeezed else 24, 40, 22 if not squeezed else 18, 8, fill=b, stroke=ol, stroke_width=4),
           rect(44, 4 if not squeezed else 8, 12, 18, 4, fill=sh, stroke=ol, stroke_width=4)]
    if squeezed:
        out.append(path("M50,-12 q9,12 0,16 q-9,-4 0,-16 Z", fill=A.MINT, stroke="#2FA98C", stroke_width=2,
                        transform="translate(0 8)"))
    return out


def puff_body():
    hi, b, sh, ol = tints(A.PINK)
    out = [circle(50, 52, 38, fill=b, stroke=ol, stroke_width=5)]
    rnd = A.Lcg(9)
    for k in range(14):
        a = math.radians(26 * k)
        out.append(path("M%s,%s q8,-10 16,0" % (f(50 + 24 * math.cos(a) - 8), f(52 + 24 * math.sin(a))),
                        fill="none", stroke=sh, stroke_width=4, stroke_linecap="round"))
    for k in range(5):
        out.append(circle(rnd.uniform(20, 80), rnd.uniform(10, 30), rnd.uniform(6, 10), fill="#FFFFFF",
                          stroke="#CFE6F2", stroke_width=2))
    out.append(ellipse(36, 40, 9, 6, fill=hi))
    return out


def tub_body():
    hi, b, sh, ol = tints(A.LAVENDER)
    return [path("M14,34 L86,34 L80,92 Q50,100 20,92 Z", fill=b, stroke=ol, stroke_width=5, stroke_linejoin="round"),
            ellipse(50, 34, 36, 10, fill="#FBE3EE", stroke=ol, stroke_width=4),
            path("M34,32 q8,-10 16,-2 q8,-8 14,2", fill="none", stroke="#F5C2D8", stroke_width=5,
                 stroke_linecap="round"),
            rect(28, 54, 44, 22, 6, fill="#FFFFFF", opacity=0.8), circle(50, 65, 6, fill=A.PINK)]


def tub_lid():
    hi, b, sh, ol = tints(A.LAVENDER)
    return [rect(10, 8, 80, 24, 10, fill=sh, stroke=ol, stroke_width=5), rect(18, 12, 30, 6, 3, fill=hi)]


def towel_body():
    hi, b, sh, ol = tints(A.MINT)
    return [rect(8, 20, 104, 60, 14, fill=b, stroke=ol, stroke_width=5),
            rect(8, 52, 104, 10, 0, fill="#FFFFFF", opacity=0.8), rect(8, 66, 104, 5, 0, fill=sh),
            path("M20,30 Q60,22 100,30", fill="none", stroke=hi, stroke_width=6, stroke_linecap="round")]


def dryer_body():
    """A hair dryer from the side: the nozzle to the left, the round back, the handle down."""
    hi, b, sh, ol = tints(A.TOMATO)
    return [path("M58,52 L70,52 L78,94 Q70,100 62,94 Z", fill=sh, stroke=ol, stroke_width=5, stroke_linejoin="round"),
            rect(4, 30, 26, 24, 6, fill="#4A4F5C", stroke="#2F3440", stroke_width=4),
            rect(18, 20, 64, 42, 20, fill=b, stroke=ol, stroke_width=5),
            circle(80, 41, 18, fill=b, stroke=ol, stroke_width=5), circle(80, 41, 10, fill=sh),
            path("M73,35 L87,35 M73,41 L87,41 M73,47 L87,47", fill="none", stroke=ol, stroke_width=3),
            rect(28, 26, 36, 8, 4, fill=hi), rect(63, 66, 8, 10, 3, fill="#FFFFFF")]


def air(phase):
    out = []
    for k in range(3):
        y = 25 + 25 * k
        s1 = 10 if (k + phase) % 2 else -10
        d = "M96,%s q-14,%s -28,0 q-14,%s -28,0 q-14,%s -26,0" % (f(y), f(s1), f(-s1), f(s1))
        out.append(path(d, fill="none", stroke="#9ED8F5", stroke_width=7, stroke_linecap="round", opacity=0.9))
    return out


def hint_hair(scale, x, y, picture):
    return A.embed(picture, "translate(%s %s) scale(%s)" % (f(x), f(y), f(scale)))


def art_hint0():
    w, h = 400, 400
    body = A.card(w, h, "#EAF7EC")
    body += hint_hair(0.55, 110, 20, art_hair_tangled(True))
    body += at(pin_body(), 180, 110, 0.8, 20)
    body += at(band_body(A.PINK), 230, 80, 0.6)
    body += A.embed(art_box(), "translate(120 300) scale(0.9)")
    body += A.arrow_from_to((190, 130), (210, 300))
    body += A.embed_common("hand.svg", "translate(220 140) scale(0.6)")
    return A.svg(w, h, body)


def art_hint1():
    w, h = 400, 400
    body = A.card(w, h, "#E8F6FF")
    body += hint_hair(0.55, 110, 20, art_hair_combed())
    body += at(brush_body(), 110, 300, 0.9, -20)
    body += at(shower_head(), 300, 300, 1.0, -25)
    body += A.arrow_from_to((120, 260), (170, 120))
    body += A.arrow_from_to((290, 260), (230, 150))
    return A.svg(w, h, body)


def art_hint2():
    w, h = 400, 400
    body = A.card(w, h, "#FCEFF5")
    body += hint_hair(0.55, 110, 20, art_hair_wet())
    for (sx, sy) in SPOTS:
        body += at(A.inner(art_spot()).split("\n"), 110 + 0.55 * hx(sx), 20 + 0.55 * hy(sy), 0.4)
    body += at(bottle_body(), 320, 300, 0.9)
    body += at(puff_body(), 90, 320, 0.8)
    body += A.arrow_from_to((300, 250), (220, 140))
    return A.svg(w, h, body)


def art_hint3():
    w, h = 400, 400
    body = A.card(w, h, "#FFF4E6")
    body += hint_hair(0.55, 110, 20, art_hair_towel())
    body += at(tub_body(), 80, 320, 0.8)
    body += at(towel_body(), 200, 330, 0.8)
    body += at(dryer_body(), 320, 310, 0.9)
    body += A.arrow_from_to((320, 260), (250, 150))
    return A.svg(w, h, body)


def finished(w, h, fill):
    body = A.card(w, h, fill)
    body += A.embed(art_chair_and_cape(), "translate(60 210) scale(0.6)")
    body += hint_hair(0.62, 101, 30, art_hair_final())
    return body


def art_complete():
    body = finished(400, 400, "#EAF7EC")
    body += A.embed_common("sparkle.svg", "translate(30 40) scale(0.8)")
    body += A.embed_common("sparkle.svg", "translate(300 60) scale(0.7)")
    body += A.embed_common("heart.svg", "translate(290 280) scale(0.7)")
    return A.svg(400, 400, body)


def art_fail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += A.embed(art_chair_and_cape(), "translate(60 210) scale(0.6)")
    body += hint_hair(0.62, 101, 30, art_hair_tangled(True))
    return A.svg(w, h, body)


def art_thumbnail():
    body = finished(400, 400, WALL)
    body += at(brush_body(), 330, 320, 0.7, -20)
    body += at(dryer_body(), 70, 320, 0.7, 15)
    body += A.embed_common("sparkle.svg", "translate(290 30) scale(0.7)")
    body += A.embed_common("sparkle.svg", "translate(40 60) scale(0.6)")
    return A.svg(400, 400, body)


def art():
    out = {
        "background.svg": art_background(), "chair.svg": art_chair_and_cape(),
        "hair_tangled.svg": art_hair_tangled(True), "hair_open.svg": art_hair_tangled(False),
        "hair_combed.svg": art_hair_combed(), "hair_wet.svg": art_hair_wet(), "hair_water.svg": art_hair_water(),
        "hair_washed.svg": art_hair_washed(), "hair_towel.svg": art_hair_towel(), "hair_dryer.svg": art_hair_dryer(),
        "hair_final.svg": art_hair_final(),
        "shower_water.svg": art_shower_water(), "foam.svg": art_foam(), "cream.svg": art_cream(),
        "stamp.svg": A.soft_stamp(),
        "spot.svg": art_spot(), "blob.svg": art_blob(A.MINT),
        "box.svg": art_box(), "pin.svg": A.svg(60, 60, A.group(pin_body(), "scale(0.6)")),
        "brush.svg": A.svg(100, 100, brush_body()), "shower.svg": A.svg(100, 100, shower_head()),
        "bottle.svg": A.svg(100, 130, bottle_body()),
        "cap.svg": A.svg(100, 50, bottle_cap(False)), "cap_squeezed.svg": A.svg(100, 50, bottle_cap(True)),
        "puff.svg": A.svg(100, 100, puff_body()), "tub.svg": A.svg(100, 100, tub_body()),
        "tub_lid.svg": A.svg(100, 40, tub_lid()), "towel.svg": A.svg(120, 100, towel_body()),
        "dryer.svg": A.svg(100, 100, dryer_body()), "air_1.svg": A.svg(100, 100, air(0)),
        "air_2.svg": A.svg(100, 100, air(1)),
        "hint0.svg": art_hint0(), "hint1.svg": art_hint1(), "hint2.svg": art_hint2(), "hint3.svg": art_hint3(),
        "complete.svg": art_complete(), "fail.svg": art_fail(), "thumbnail.svg": art_thumbnail(),
    }
    for name, colour in (("pink", A.PINK), ("sky", A.SKY), ("lavender", A.LAVENDER)):
        out["band_%s.svg" % name] = A.svg(60, 60, A.group(band_body(colour), "scale(0.6)"))
    return out


# ---------------------------------------------------------------- template

def box(w, h, trigger=True, **extra):
    c = {"type": "BoxCollider2D", "size": [w, h], "isTrigger": trigger}
    c.update(extra)
    return c


def drag(**extra):
    d = {"type": "BasicDrag", "ClampX_L": -2.5, "ClampX_H": 2.5, "ClampY_L": -4.2, "ClampY_H": 2.6}
    d.update(extra)
    return d


def placeitem(tool, kind, size, pos=(0, 0), **extra):
    c = {"type": "Level31_Placeitem", "thisLevel": "level", "ParentTool": tool, "itemType": kind,
         "vibrateOnPlace": True}
    if kind in ("pin", "hairBand"):
        c.update({"boxTarget": "box", "randomizePosition": True, "randomRadius": 0.5,
                  "placeSound": "audio/pin_drop.wav"})
    elif kind == "shampooTool":
        c.update({"placeSound": "audio/squeeze.wav"})
    else:
        c.update({"hairbrushTarget": "hairZone", "sfxOnDrag": True})
    c.update(extra)
    return obj(tool + "Place", [{"type": "SpriteRenderer", "sortingOrder": DETECTOR_ORDER}, box(size, size), c],
               position=list(pos))


def rub_tool(id_, picture, order, tip, size, surface, sound=None, children=(), **extra):
    comps = [sprite(picture, order), box(size[0], size[1], False)]
    pd = {"type": "PaintDragNew", "eraseLimit": 0.8, "ClampXVal1": -2.5, "ClampXVal2": 2.5, "ClampYVal1": -4.2,
          "ClampYVal2": 2.6, "OnScratchComplete": [{"target": surface, "method": "CompleteScratching"}]}
    if sound:
        comps.append({"type": "AudioSource", "clip": sound, "loop": True, "playOnAwake": False, "output": "sfx",
                      "volume": 0.7})
        pd["thisSource"] = id_ + "#AudioSource"
    comps.append(pd)
    kids = [obj(id_ + "Tip", [], position=list(tip))] + list(children)
    return obj(id_, comps, kids, **extra)


def surface(id_, picture, mode, tool, handler, order, colour="#FFFFFF", sound=None):
    wrapper = {"type": "Level31_ScratchItem", "thisLevel": "level", "Tool": tool, "surfaceImg": id_ + "Pic",
               "mode": mode, "PaintManager": id_ + "Sheet", "eraseProgress": id_ + "Sheet", "BrushScale": [2.2, 2.2],
               "OnComplete": [{"target": "level", "method": handler}]}
    if sound:
        wrapper["toolSfx"] = sound
    sheet = id_ + "Sheet"
    return obj(id_, [box(2.9, 4.1), wrapper], [
        obj(id_ + "Pic", [sprite(picture, order, color=colour)]),
        obj(sheet, [
            {"type": "RubsheetManager", "RenderType": 1, "ScratchSurfaceSpriteHasAlpha": True,
             "EraseTexture": ART + "stamp.svg", "EraseTextureScale": [1, 1], "InputEnabled": False,
             "Card": sheet + "#Rubsheet", "Mode": mode, "Progress": sheet + "#EraseProgress"},
            {"type": "Rubsheet", "ToolTip": tool + "Tip", "InputEnabled": False},
            {"type": "EraseProgress", "Card": sheet + "#Rubsheet"},
        ], active=False),
    ], position=list(HAIR), active=False)


def spray(id_):
    return obj(id_, [{"type": "ParticleSystem", "sprite": "art/common/particle_dot.svg", "looping": True,
                      "playOnAwake": False, "emissionRate": 40, "burstCount": 0, "startLifetime": [0.3, 0.5],
                      "startSpeed": [1.2, 2.0], "startSize": [0.08, 0.16], "spreadAngle": 40, "direction": 90,
                      "gravity": 1.5, "startColor": "#9ED8F5", "endColor": "#9ED8F500", "sortingOrder": 62}],
               position=[0, 0.6])


def template():
    clear = "#FFFFFF00"
    hair = [
        ("hairTangled", "hair_tangled.svg", 0, None, True),
        ("hairOpen", "hair_open.svg", 1, clear, True),
        ("hairCombed", "hair_combed.svg", 2, clear, True),
        ("wetHair", "hair_wet.svg", 3, clear, False),
        ("hairWashed", "hair_washed.svg", 4, None, False),
        ("hairTowel", "hair_towel.svg", 5, clear, False),
        ("hairDryer", "hair_dryer.svg", 6, clear, True),
        ("hairFinal", "hair_final.svg", 7, clear, True),
        ("hairWater", "hair_water.svg", 8, clear, True),
    ]
    hair_objs = [obj(i, [sprite(p, o, **({"color": c} if c else {}))], position=list(HAIR), active=a)
                 for i, p, o, c, a in hair]

    spots = [obj("spot%d" % (k + 1), [sprite("spot.svg", 10), box(0.6, 0.6)], position=list(p), scale=0.6,
                 active=False) for k, p in enumerate(SPOTS)]
    blobs = [obj("blob%d" % (k + 1), [sprite("blob.svg", 12, color="#FFFFFF00")], position=list(p), scale=0.55)
             for k, p in enumerate(SPOTS)]

    surfaces = [
        surface("showerHair", "shower_water.svg", 1, "showerTool", "OnShowerHairCompleted", 14),
        surface("foamParent", "foam.svg", 1, "foamTool", "OnFoamHairCompleted", 15, clear, "audio/foam_squish.wav"),
        surface("foamToClean", "foam.svg", 0, "showerTool2", "OnFoamRemovedCompleted", 15),
        surface("creamParent", "cream.svg", 1, "creamTool", "OnCreamHairCompleted", 16, clear,
                "audio/foam_squish.wav"),
        surface("creamToClean", "cream.svg", 0, "showerTool3", "OnCreamCleanCompleted", 16, clear),
    ]

    item_objs = []
    for id_, kind, x, y, rot, colour in ITEMS:
        pic = "pin.svg" if kind == "pin" else "band_%s.svg" % {A.PINK: "pink", A.SKY: "sky", A.LAVENDER: "lavender"}[colour]
        item_objs.append(obj(id_, [sprite(pic, 30), box(0.6, 0.6, False), drag()],
                             [placeitem(id_, kind, 0.3)], position=[x, y], rotation=rot, scale=1.0))

    showers = []
    for sid, target in (("showerTool", "showerHair"), ("showerTool2", "foamToClean"), ("showerTool3", "creamToClean")):
        tool = rub_tool(sid, "shower.svg", 60, (0.05, 0.85), (0.9, 1.0), target, "audio/water_loop.wav",
                        [spray(sid + "Spray")], position=[PARK_X, SHOWER_Y], active=False)
        tool["components"] += [{"type": "Level31_Shower", "paintDragController": sid,
                                "waterShowerVfx": sid + "Spray#ParticleSystem"},
                               {"type": "RotateOnPick", "parentTool": sid, "s_Rot": [0, 0, 0], "t_Rot": [0, 0, -20]}]
        showers.append(tool)

    foam_tool = rub_tool("foamTool", "puff.svg", 60, (0, 0.1), (0.9, 0.9), "foamParent",
                         position=[PARK_X, TOOL_Y], scale=0.9, active=False)
    cream_tool = rub_tool("creamTool", "tub.svg", 60, (0, 0.25), (0.9, 0.9), "creamParent",
                          children=[obj("tubLid", [sprite("tub_lid.svg", 61),
                                                   {"type": "Level31_Creambox", "parentTool": "creamTool",
                                                    "s_Pos": 0.42, "t_Pos": 0.75}], position=[0, 0.42])],
                          active=False)
    cream_parent = obj("creamToolparent", [], [cream_tool], position=[PARK_X, TOOL_Y])

    brush = obj("hairbrush", [sprite("brush.svg", 60), box(0.8, 1.0, False), drag()],
                [placeitem("hairbrush", "hairbrush", 0.5, (0, 0.15), dragSound="audio/hair_brush.wav")],
                position=[PARK_X, TOOL_Y], active=False)
    bottle = obj("shampooBottle", [sprite("bottle.svg", 60), box(0.7, 1.2, False), drag()], [
        obj("bottleCap", [sprite("cap.svg", 61)], position=[0, 0.6]),
        placeitem("shampooBottle", "shampooTool", 0.35, (0, 0.75)),
    ], position=[PARK_X, TOOL_Y + 0.1], active=False)
    towel = obj("towelTool", [sprite("towel.svg", 60), box(1.1, 0.8, False), drag()],
                [placeitem("towelTool", "towelTool", 0.6, dragSound="audio/towel_rub.wav")],
                position=[PARK_X, TOOL_Y], active=False)
    dryer = obj("dryerTool", [sprite("dryer.svg", 60), box(1.0, 0.9, False), drag(),
                              {"type": "Level31_Dryer", "parentTool": "dryerTool", "air_rendr": "dryerAir#SpriteRenderer",
                               "air_1": ART + "air_1.svg", "air_2": ART + "air_2.svg", "hideOnRelease": True}], [
        obj("dryerAir", [sprite("air_1.svg", 59, enabled=False)], position=[-0.95, 0.1]),
        placeitem("dryerTool", "dryerTool", 0.5, (-0.55, 0.1), dragSound="audio/dryer_puff.wav"),
    ], position=[PARK_X, TOOL_Y], active=False)

    box_obj = obj("box", [sprite("box.svg", 20), box(1.5, 0.9)], position=[PARK_X, BOX_Y])
    zone = obj("hairZone", [box(2.8, 3.9)], position=list(HAIR), active=False)

    drags = [i[0] for i in ITEMS] + ["hairbrush", "shampooBottle", "towelTool", "dryerTool"]
    level = {
        "type": "Level31", "levelTime": 180,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint%d.svg" % k for k in range(4)],
        "AllDrags": drags,
        "AllDrags2": ["showerTool", "showerTool2", "showerTool3", "foamTool", "creamTool"],
        "DisableSfxOnCompleteFail": ["showerTool#AudioSource", "showerTool2#AudioSource", "showerTool3#AudioSource"],
        "level_BG_Music": "audio/music/calm1.json",
        "items": [i[0] for i in ITEMS], "boxTarget": "box",
        "hairbrush": "hairbrush", "hairbrushTarget": "hairZone",
        "shampooTarget1": "spot1", "shampooTarget2": "spot2", "shampooTarget3": "spot3",
        "showerTool": "showerTool", "showerTool2": "showerTool2", "showerTool3": "showerTool3",
        "showerHair": "showerHair", "shampooTool": "shampooBottle",
        "creamTool": "creamTool", "creamToolparent": "creamToolparent", "foamTool": "foamTool",
        "foamParent": "foamParent", "foamToClean": "foamToClean", "creamParent": "creamParent",
        "creamToClean": "creamToClean", "wethairs": "wetHair",
        "creamSprite": "creamParentPic#SpriteRenderer", "foam": "foamParentPic#SpriteRenderer",
        "creamToClean_sp": "creamToCleanPic#SpriteRenderer",
        "towelTool": "towelTool", "dryerTool": "dryerTool",
        "hairSprite": "hairTangled#SpriteRenderer", "hairOpen": "hairOpen#SpriteRenderer",
        "hairWater": "hairWater#SpriteRenderer", "hairSpriteCombed": "hairCombed#SpriteRenderer",
        "hairAfterWash": "hairWashed#SpriteRenderer", "hairAfterDry": "hairTowel#SpriteRenderer",
        "hairAfterDryer": "hairDryer#SpriteRenderer", "hairFinal": "hairFinal#SpriteRenderer",
        "hairSpriteAfterBandRemoval": ART + "hair_open.svg",
        "shampoBottleTop": "bottleCap#SpriteRenderer", "shampoT_1": ART + "cap.svg",
        "shampoT_2": ART + "cap_squeezed.svg",
        "shampooLiquidRenderers": ["blob%d#SpriteRenderer" % (k + 1) for k in range(3)],
    }
    children = [obj("background", [sprite("background.svg", -100)]),
                obj("chair", [sprite("chair.svg", -20)], position=[0, -1.55])]
    children += hair_objs + spots + blobs + surfaces + [zone, box_obj] + item_objs
    children += showers + [foam_tool, cream_parent, brush, bottle, towel, dryer]
    return {"objects": [obj("level", [level], children)]}
