"""Level 13, toilet: the pictures and the level template.

World layout (units; the level zooms out to a camera size of 5.7, so the view is 11.4 tall and
about 6.4 wide, x -3.2 .. 3.2, y -5.7 .. 5.7; the pause, hint and skip buttons cover y > 3.2 at
the sides, the banner y < -4.7):
  a toilet stands in a tiled bathroom: its tank from y 1.15 to 2.9 with the flush button on its
  front at the upper right (1.08, 2.3), the seat's rim round the bowl at (0, 0.35), the pedestal
  down to the floor at y -2.95. Every toilet layer is drawn on one frame (x -1.7 .. 1.7,
  y -3.1 .. 3.0), so the dirt, foam, gel and grime pictures sit exactly on the toilet.
  The brushes and the cleaner bottle stand on the floor at the right (2.35, -3.4), one per
  step; the showers hang in from above to rest at the upper right (2.3, 2.2) and spray below
  their heads; the vacuum waits at the lower right (2.0, -3.85) for the puddle at the left
  (-1.95, -3.85). Every resting tip lies outside the toilet frame, so a touch anywhere never
  paints a surface that is listening.
"""

import math

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, tints, lighten

ART = "art/level13/"
sprite = A.sprites(ART)

# The toilet frame: every toilet layer is this picture size, centred here.
TW, TH = 340, 610
T_AT = (0.0, -0.05)
T = A.WorldMap(TW, TH, *T_AT)

BGW, BGH = 1400, 2400
BG = A.WorldMap(BGW, BGH)
FLOOR_Y = -2.6

TOOL_REST = (2.35, -3.4)
SHOWER_REST = (2.3, 2.2)
SHOWER_X = SHOWER_REST[0]
SHOWER_HOLDER_Y = SHOWER_REST[1] - 4.85
VACUUM_REST = (2.0, -3.85)
PUDDLE_AT = (-1.95, -3.85)
FLUSH_MOUNT = (-0.2, 0.9)
FLUSH_LOCAL = (1.279, 1.40)
HEART_HOLDER = (0.8, 2.5)

PORCELAIN = "#F4F8FB"
PORCELAIN_SH = "#D5E0EA"
PORCELAIN_OL = "#A9B8C6"
DIRT = "#7B5B3A"
GRIME = "#B59A5B"
GEL = "#3F8FE0"
FOAM = "#FFFFFF"
WATER = "#8ED6F2"


# ---------------------------------------------------------------- the toilet (on the frame)

def tank_d():
    return A.rrect_d(T.x(-1.45), T.y(2.65), 290, 150, 18)


def lid_d():
    return A.rrect_d(T.x(-1.55), T.y(2.9), 310, 28, 12)


def rim_shape():
    return T.x(0), T.y(0.35), 155, 72


def basin_shape():
    return T.x(0), T.y(0.38), 115, 48


def body_d():
    """The bowl's front and the pedestal down to the foot."""
    pts = [(-1.5, 0.3), (-1.2, -0.6), (-0.72, -1.3), (-0.7, -2.6), (-1.0, -2.95), (1.0, -2.95), (0.7, -2.6),
           (0.72, -1.3), (1.2, -0.6), (1.5, 0.3)]
    return A.rounded_poly([T.p(x, y) for x, y in pts], 22)


def toilet_shapes():
    out = []
    # Pipe from the tank to the bowl, behind.
    out.append(rect(T.x(-0.25), T.y(1.25), 50, 55, 8, fill=PORCELAIN_SH, stroke=PORCELAIN_OL, stroke_width=5))
    for d, s in ((body_d(), 0.94), (tank_d(), 0.93)):
        out += [path(d, fill=PORCELAIN_SH), path(d, fill=PORCELAIN, transform=A.shrink(T.x(-0.2), T.y(1.0), s)),
                path(d, fill="none", stroke=PORCELAIN_OL, stroke_width=6, stroke_linejoin="round")]
    out.append(rect(T.x(-1.15), T.y(2.5), 40, 110, 18, fill=A.WHITE, opacity=0.7))
    out.append(path(lid_d(), fill=PORCELAIN, stroke=PORCELAIN_OL, stroke_width=6))
    out.append(rect(T.x(-1.4), T.y(2.86), 160, 8, 4, fill=A.WHITE))
    # The foot's shadow line and a highlight down the pedestal.
    out.append(rect(T.x(-0.5), T.y(-1.4), 22, 120, 11, fill=A.WHITE, opacity=0.8))
    # Seat ring and the basin.
    cx, cy, rx, ry = rim_shape()
    out.append(ellipse(cx, cy + 8, rx, ry, fill=PORCELAIN_SH, stroke=PORCELAIN_OL, stroke_width=6))
    out.append(ellipse(cx, cy, rx, ry, fill=PORCELAIN, stroke=PORCELAIN_OL, stroke_width=6))
    bx, by, brx, bry = basin_shape()
    out.append(ellipse(bx, by, brx, bry, fill="#E3ECF3", stroke=PORCELAIN_OL, stroke_width=5))
    out.append(ellipse(bx, by + 12, brx * 0.72, bry * 0.58, fill=WATER, opacity=0.75))
    out.append(ellipse(bx - 30, by + 6, 22, 7, fill=A.WHITE, opacity=0.7))
    out.append(path("M%s,%s A%s,%s 0 0 1 %s,%s" % (f(cx - rx + 18), f(cy - 10), f(rx), f(ry), f(cx - 40),
                                                    f(cy - ry + 8)), fill="none", stroke=A.WHITE, stroke_width=8,
                    stroke_linecap="round", opacity=0.9))
    return out


def blotch_field(seed, count, colours, area, size, alpha, points=9):
    """Blotches spread over an ellipse area (cx, cy, rx, ry) of the frame."""
    rnd = A.Lcg(seed)
    cx, cy, rx, ry = area
    out = []
    for k in range(count):
        a = rnd.uniform(0, 6.2832)
        r = rnd.uniform(0.0, 0.85) ** 0.5
        x, y = cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)
        s = rnd.uniform(*size)
        out.append(path(A.blob_d(x, y, s, s * rnd.uniform(0.55, 0.9), points, 0.28, seed * 31 + k,
                                 rot=rnd.uniform(0, 90)), fill=colours[k % len(colours)],
                        fill_opacity=round(rnd.uniform(*alpha), 2)))
    return out


def basin_area(scale=1.0):
    bx, by, brx, bry = basin_shape()
    return bx, by, brx * scale, bry * scale


def dirty_bowl_shapes():
    """The dirty basin the first brush foams over (a still picture of step 1)."""
    bx, by, brx, bry = basin_shape()
    return ([ellipse(bx, by, brx - 4, bry - 4, fill="#A88B62", opacity=0.55)] +
            blotch_field(3, 16, [DIRT, "#5E4630", "#8C6E48"], basin_area(0.95), (10, 22), (0.6, 0.85)))


def foam_shapes(seed, tint, area, count=40, size=(10, 20)):
    rnd = A.Lcg(seed)
    cx, cy, rx, ry = area
    out = [ellipse(cx, cy, rx, ry, fill=tint, opacity=0.85)]
    for k in range(count):
        a = rnd.uniform(0, 6.2832)
        r = rnd.uniform(0.0, 1.0) ** 0.5
        x, y = cx + rx * 0.9 * r * math.cos(a), cy + ry * 0.85 * r * math.sin(a)
        s = rnd.uniform(*size)
        out.append(circle(x, y, s, fill=FOAM, stroke="#C9E6F5", stroke_width=2.5))
        out.append(circle(x - s * 0.3, y - s * 0.35, s * 0.28, fill="#EAF7FF"))
    return out


def foamy_dirt_shapes():
    """Step 2's basin: the first foam churned brown with the dirt."""
    bx, by, brx, bry = basin_shape()
    return (foam_shapes(11, "#E9DFCF", basin_area(0.97), 30, (8, 16)) +
            blotch_field(5, 14, [DIRT, "#8C6E48"], basin_area(0.9), (9, 18), (0.55, 0.8)))


def rim_stain_shapes(side):
    cx, cy, rx, ry = rim_shape()
    x = cx + side * (rx * 0.78)
    return blotch_field(20 + side, 7, [DIRT, "#6B4E32", "#94764F"], (x, cy + 6, 26, 40), (8, 15), (0.65, 0.85))


def gel_shapes():
    """Blue cleaner running down from under the rim into the basin."""
    bx, by, brx, bry = basin_shape()
    out = [path("M%s,%s A%s,%s 0 0 1 %s,%s" % (f(bx - brx + 6), f(by), f(brx - 6), f(bry - 6), f(bx + brx - 6), f(by)),
                fill="none", stroke=GEL, stroke_width=14, stroke_linecap="round", opacity=0.9)]
    rnd = A.Lcg(9)
    for k in range(9):
        x = bx - brx * 0.8 + k * (brx * 1.6 / 8.0)
        top = by - (bry - 8) * (1 - ((x - bx) / brx) ** 2) ** 0.5
        ln = rnd.uniform(14, 34)
        out.append(path("M%s,%s L%s,%s" % (f(x), f(top), f(x), f(top + ln)), fill="none", stroke=GEL,
                        stroke_width=9, stroke_linecap="round", opacity=0.9))
        out.append(circle(x, top + ln + 3, 7, fill=lighten(GEL, 0.1), opacity=0.95))
    return out


def flush_water_shapes():
    """Clean water swirling in the basin after the flush."""
    bx, by, brx, bry = basin_shape()
    out = [ellipse(bx, by, brx - 4, bry - 4, fill=WATER, opacity=0.9)]
    for k, s in enumerate((0.85, 0.6, 0.35)):
        out.append(path("M%s,%s A%s,%s 0 1 1 %s,%s" % (f(bx - brx * s), f(by), f(brx * s), f(bry * s),
                                                       f(bx + brx * s * 0.2), f(by + bry * s * 0.9)),
                        fill="none", stroke=A.WHITE, stroke_width=6, stroke_linecap="round", opacity=0.8))
    return out


def grime_tank_shapes():
    return blotch_field(41, 12, [GRIME, "#9C8250", "#C7B27E"], (T.x(0), T.y(1.9), 130, 60), (14, 28), (0.5, 0.75))


def grime_seat_shapes():
    cx, cy, rx, ry = rim_shape()
    out = []
    for k, (sx, sy) in enumerate(((-0.9, -0.55), (0.9, -0.5), (-0.55, 0.85), (0.6, 0.8), (0.0, 0.95), (-0.9, 0.2),
                                  (0.9, 0.25))):
        out += blotch_field(50 + k, 3, [GRIME, "#9C8250"], (cx + sx * rx, cy + sy * ry, 20, 10), (9, 16), (0.55, 0.8))
    return out


def grime_base_shapes():
    return blotch_field(61, 16, [GRIME, "#9C8250", "#C7B27E"], (T.x(0), T.y(-1.3), 70, 150), (14, 26), (0.55, 0.8))


def drips_shapes():
    """Soapy water running off the toilet onto the floor while the soap shower works."""
    out = []
    for k, x in enumerate((-0.55, -0.2, 0.3, 0.62)):
        out.append(path("M%s,%s L%s,%s" % (f(T.x(x)), f(T.y(-1.5)), f(T.x(x)), f(T.y(-2.85))), fill="none",
                        stroke="#CDEBFA", stroke_width=8, stroke_linecap="round", opacity=0.75))
        out.append(circle(T.x(x), T.y(-2.9), 10, fill="#CDEBFA", opacity=0.8))
    return out


# ---------------------------------------------------------------- tools (100 units = 1)

def brush_shapes(colour):
    """A toilet brush standing up: the round bristle head at the top (40, 35)."""
    hi, base, sh, ol = tints(colour)
    out = [rect(32, 60, 16, 120, 8, fill=base, stroke=ol, stroke_width=5),
           rect(35, 66, 5, 100, 2, fill=hi),
           path(A.rrect_d(24, 160, 32, 26, 10), fill=sh, stroke=ol, stroke_width=5)]
    for k in range(12):
        x1, y1 = A.polar(40, 35, 10, k * 30)
        x2, y2 = A.polar(40, 35, 33, k * 30)
        out.append(line(x1, y1, x2, y2, stroke=lighten(A.STEEL, 0.1), stroke_width=7, stroke_linecap="round"))
    out.append(circle(40, 35, 24, fill=A.STEEL, stroke=lighten(A.STEEL, -0.25), stroke_width=5))
    out.append(circle(40, 35, 13, fill=base, stroke=ol, stroke_width=4))
    out.append(circle(35, 29, 5, fill=A.WHITE, opacity=0.7))
    return out


def bottle_shapes(squeezed=False):
    """The cleaner bottle with its bent neck; the nozzle at the top (45, 8)."""
    hi, base, sh, ol = tints(A.OCEAN)
    waist = 10 if squeezed else 0
    body = A.rounded_poly([(14, 60), (76, 60), (80 - waist, 110), (78, 164), (12, 164), (10 + waist, 110)], 16)
    out = [path("M45,60 L45,34 Q45,16 60,10 L66,8 L68,18 L60,20 Q55,24 55,34 L55,60 Z", fill=A.WHITE,
                stroke=lighten(A.STEEL, -0.2), stroke_width=4),
           path(body, fill=sh), path(body, fill=base, transform=A.shrink(45, 112, 0.9)),
           rect(22, 74, 10, 70, 5, fill=hi),
           path(body, fill="none", stroke=ol, stroke_width=5),
           path(A.rrect_d(22, 96, 46, 34, 8), fill=A.WHITE, opacity=0.9),
           path("M32,120 Q45,100 58,120", fill="none", stroke=GEL, stroke_width=6, stroke_linecap="round")]
    if squeezed:
        out.append(circle(68, 6, 7, fill=GEL, stroke=lighten(GEL, -0.2), stroke_width=3))
    return out


def shower_shapes(colour):
    """A hand shower hanging from its hose: the head at the bottom (55, 150), spraying down."""
    hi, base, sh, ol = tints(colour)
    khi, kb, ksh, kol = tints(A.STEEL)
    out = [path("M55,10 Q70,40 58,80", fill="none", stroke=kol, stroke_width=14, stroke_linecap="round"),
           path("M55,10 Q70,40 58,80", fill="none", stroke=kb, stroke_width=8, stroke_linecap="round"),
           path(A.rrect_d(44, 70, 22, 70, 10), fill=base, stroke=ol, stroke_width=5),
           rect(48, 76, 6, 56, 3, fill=hi)]
    out.append(ellipse(55, 152, 44, 26, fill=sh, stroke=ol, stroke_width=5))
    out.append(ellipse(55, 148, 36, 18, fill=base))
    for k in range(7):
        x = 30 + k * 8.3
        out.append(circle(x, 162, 3, fill=lighten(colour, -0.3)))
    out.append(ellipse(44, 142, 12, 5, fill=hi))
    return out


def spray_shapes(colour, foam=False):
    """What falls from a shower head: a fan of drops (or soapy bubbles)."""
    out = [path("M40,0 L4,110 Q40,124 76,110 Z", fill=colour, opacity=0.45),
           path("M40,0 L22,104 Q40,112 58,104 Z", fill=A.WHITE, opacity=0.45)]
    rnd = A.Lcg(77 if foam else 78)
    for k in range(12):
        x, y = rnd.uniform(10, 70), rnd.uniform(30, 112)
        if foam:
            out.append(circle(x, y, rnd.uniform(5, 9), fill=A.WHITE, stroke="#F5C2DD", stroke_width=2))
        else:
            out.append(ellipse(x, y, 3, 6, fill=colour, opacity=0.9))
    return out


def vacuum_shapes():
    """A wet vacuum on wheels, its nozzle down at the left (10, 100)."""
    hi, base, sh, ol = tints(A.ORANGE)
    khi, kb, ksh, kol = tints(A.STEEL)
    body = A.rrect_d(56, 24, 84, 80, 22)
    return [
        path("M70,60 Q20,40 22,88", fill="none", stroke=kol, stroke_width=14, stroke_linecap="round"),
        path("M70,60 Q20,40 22,88", fill="none", stroke=kb, stroke_width=8, stroke_linecap="round"),
        path(A.rrect_d(4, 86, 40, 20, 8), fill=ksh, stroke=kol, stroke_width=5),
        path(body, fill=sh), path(body, fill=base, transform=A.shrink(98, 64, 0.9)),
        rect(66, 34, 12, 50, 6, fill=hi),
        path(body, fill="none", stroke=ol, stroke_width=5),
        path(A.rrect_d(72, 8, 52, 20, 8), fill=A.INK, opacity=0.8),
        circle(70, 108, 11, fill=A.INK), circle(126, 108, 11, fill=A.INK),
        circle(98, 60, 12, fill=A.SUN, stroke=lighten(A.SUN, -0.25), stroke_width=4),
    ]


def suction_shapes():
    """Water streaming into the vacuum's nozzle."""
    out = []
    for k, (x, y) in enumerate(((-70, 20), (-50, -10), (-90, 0), (-30, 24))):
        out.append(path("M%s,%s Q%s,%s 20,%s" % (f(100 + x), f(60 + y), f(70 + x / 2), f(50 + y), f(58)), fill="none",
                        stroke=WATER, stroke_width=6, stroke_linecap="round", opacity=0.85))
    return out


def puddle_shapes(w, h):
    return [path(A.blob_d(w / 2.0, h / 2.0, w * 0.46, h * 0.42, 12, 0.12, 5), fill="#9C8E6A", fill_opacity=0.75),
            path(A.blob_d(w * 0.4, h * 0.42, w * 0.2, h * 0.15, 8, 0.2, 6), fill="#CFC6A8", fill_opacity=0.7),
            path(A.blob_d(w / 2.0, h / 2.0, w * 0.46, h * 0.42, 12, 0.12, 5), fill="none", stroke="#7E7152",
                 stroke_width=4, opacity=0.6)]


def target_shapes(w, h):
    """Where the vacuum goes: a bright ring round the puddle."""
    return [ellipse(w / 2.0, h / 2.0, w / 2.0 - 8, h / 2.0 - 8, fill=A.WHITE, opacity=0.3),
            ellipse(w / 2.0, h / 2.0, w / 2.0 - 8, h / 2.0 - 8, fill="none", stroke=A.SUN, stroke_width=8)]


def flush_button_shapes(on):
    khi, kb, ksh, kol = tints(A.STEEL)
    top = lighten(A.SKY, 0.1) if on else A.WHITE
    return [circle(30, 30, 27, fill=ksh, stroke=kol, stroke_width=4),
            circle(30, 30, 19, fill=top, stroke=kol, stroke_width=3),
            path("M22,24 Q30,16 38,24", fill="none", stroke=A.SKY if not on else A.WHITE, stroke_width=4,
                 stroke_linecap="round"),
            circle(30, 34, 5, fill=A.SKY if not on else A.WHITE)]


def glow_shapes():
    return [circle(60, 60, 54, fill=A.SUN, opacity=0.25), circle(60, 60, 46, fill="none", stroke=A.SUN,
                                                              stroke_width=6, stroke_dasharray="10,8")]


# ---------------------------------------------------------------- pictures

def art_background():
    body = [rect(0, 0, BGW, BGH, 0, fill="#E8F6FF")]
    floor = BG.y(FLOOR_Y)
    for k in range(16):
        x = k * 100
        body.append(line(x, 0, x, floor, stroke="#D3E9F5", stroke_width=5))
    for k in range(int(floor / 100) + 1):
        body.append(line(0, k * 100, BGW, k * 100, stroke="#D3E9F5", stroke_width=5))
    body.append(rect(0, floor, BGW, BGH - floor, 0, fill="#F3EBDD"))
    for k in range(9):
        y = floor + 40 + k * 110
        body.append(line(0, y, BGW, y, stroke="#E2D6C2", stroke_width=5))
    body.append(rect(0, floor - 12, BGW, 24, 0, fill=A.WHITE, stroke="#C9D9E4", stroke_width=4))
    # A towel on a rail at the left and a small plant on a shelf at the right, out of the tools' way.
    tx, ty = BG.x(-2.6), BG.y(3.0)
    body.append(rect(tx - 45, ty - 6, 90, 12, 6, fill=A.STEEL))
    body.append(path(A.rrect_d(tx - 36, ty, 72, 120, 14), fill=A.PINK, stroke=lighten(A.PINK, -0.2), stroke_width=5))
    body.append(rect(tx - 36, ty + 86, 72, 10, 0, fill=lighten(A.PINK, 0.12)))
    # The shadow under the toilet.
    body.append(ellipse(BG.x(0), BG.y(-2.95), 130, 22, fill="#D9CDB8", opacity=0.8))
    return A.svg(BGW, BGH, body)


def art_heart(grey=False):
    with open(A.os.path.join(A.ASSETS, "art", "common", "heart.svg"), encoding="utf-8") as fh:
        heart = fh.read()
    shapes = A.embed(heart, "scale(2)")
    if grey:
        shapes = [s.replace("#E5371A", "#9AA4AE") for s in shapes]
    return A.svg(200, 180, shapes)


def toilet_card(w, h, layers, extra=()):
    body = A.card(w, h, "#E8F6FF")
    sc = h * 0.8 / TH
    x0, y0 = w * 0.5 - TW / 2.0 * sc, h * 0.08
    body += group(layers, "translate(%s %s) scale(%s)" % (f(x0), f(y0), f(sc)))
    return body + list(extra)


def dirty_toilet():
    return (toilet_shapes() + dirty_bowl_shapes() + grime_tank_shapes() + grime_seat_shapes() + grime_base_shapes() +
            rim_stain_shapes(-1) + rim_stain_shapes(1))


def clean_toilet():
    return toilet_shapes() + flush_water_shapes()


def card_point(w, h, wx, wy):
    sc = h * 0.8 / TH
    x0, y0 = w * 0.5 - TW / 2.0 * sc, h * 0.08
    return x0 + T.x(wx) * sc, y0 + T.y(wy) * sc


def art_hint0():
    w = h = 700
    bx, by = card_point(w, h, 0.0, 0.4)
    extra = [path("M%s,%s q40,-30 80,0 q40,30 80,0" % (f(bx - 80), f(by + 10)), fill="none", stroke=A.ORANGE,
                  stroke_width=10, stroke_linecap="round", stroke_dasharray="2,20")]
    extra += group(brush_shapes(A.MINT), "translate(%s %s) scale(1.2)" % (f(bx - 48), f(by - 40)))
    extra += A.embed_common("hand.svg", "translate(%s %s) scale(0.7)" % (f(bx + 10), f(by + 120)))
    return A.svg(w, h, toilet_card(w, h, dirty_toilet(), extra))


def art_hint1():
    w = h = 700
    fx, fy = card_point(w, h, FLUSH_MOUNT[0] + FLUSH_LOCAL[0], FLUSH_MOUNT[1] + FLUSH_LOCAL[1])
    extra = [circle(fx, fy, 40, fill=A.SUN, opacity=0.35), circle(fx, fy, 48, fill="none", stroke=A.SUN,
                                                               stroke_width=6, stroke_dasharray="10,8")]
    extra += group(flush_button_shapes(False), "translate(%s %s) scale(1.1)" % (f(fx - 33), f(fy - 33)))
    extra += A.embed_common("hand.svg", "translate(%s %s) scale(0.7)" % (f(fx - 30), f(fy + 10)))
    layers = toilet_shapes() + foam_shapes(31, "#DDEFFB", basin_area(0.97))
    return A.svg(w, h, toilet_card(w, h, layers, extra))


def art_complete():
    w = h = 400
    extra = A.embed_common("sparkle.svg", "translate(40 60) scale(0.8)")
    extra += A.embed_common("sparkle.svg", "translate(290 250) scale(0.6)")
    extra += A.embed_common("heart.svg", "translate(270 40) scale(0.55)")
    return A.svg(w, h, toilet_card(w, h, clean_toilet(), extra))


def art_fail():
    return A.svg(400, 400, toilet_card(400, 400, dirty_toilet()))


def art_thumbnail():
    w = h = 400
    extra = A.embed_common("sparkle.svg", "translate(50 240) scale(0.8)")
    extra += A.embed_common("sparkle.svg", "translate(290 60) scale(0.7)")
    extra += group(brush_shapes(A.MINT), "translate(300 230) scale(0.7)")
    return A.svg(w, h, toilet_card(w, h, clean_toilet(), extra))


PUDDLE_W, PUDDLE_H = 180, 70


def art():
    frame = lambda shapes: A.svg(TW, TH, shapes)
    return {
        "background.svg": art_background(),
        "toilet.svg": frame(toilet_shapes()),
        "bowl_dirty.svg": frame(dirty_bowl_shapes()),
        "foam1.svg": frame(foam_shapes(21, "#F1F7FB", basin_area(0.97))),
        "dirt_basin.svg": frame(foamy_dirt_shapes()),
        "dirt_rim_left.svg": frame(rim_stain_shapes(-1)),
        "dirt_rim_right.svg": frame(rim_stain_shapes(1)),
        "gel.svg": frame(gel_shapes()),
        "foam2.svg": frame(foam_shapes(31, "#DDEFFB", basin_area(0.97))),
        "flush_water.svg": frame(flush_water_shapes()),
        "grime_tank.svg": frame(grime_tank_shapes()),
        "grime_seat.svg": frame(grime_seat_shapes()),
        "grime_base.svg": frame(grime_base_shapes()),
        "drips.svg": frame(drips_shapes()),
        "brush1.svg": A.svg(80, 190, brush_shapes(A.TOMATO)),
        "brush2.svg": A.svg(80, 190, brush_shapes(A.MINT)),
        "bottle.svg": A.svg(90, 170, bottle_shapes()),
        "bottle_picked.svg": A.svg(90, 170, bottle_shapes(True)),
        "shower_water.svg": A.svg(110, 190, shower_shapes(A.SKY)),
        "shower_soap.svg": A.svg(110, 190, shower_shapes(A.PINK)),
        "spray_water.svg": A.svg(80, 124, spray_shapes(A.SKY)),
        "spray_soap.svg": A.svg(80, 124, spray_shapes("#F8D3E6", True)),
        "vacuum.svg": A.svg(150, 120, vacuum_shapes()),
        "suction.svg": A.svg(150, 120, suction_shapes()),
        "puddle.svg": A.svg(PUDDLE_W, PUDDLE_H, puddle_shapes(PUDDLE_W, PUDDLE_H)),
        "target.svg": A.svg(200, 90, target_shapes(200, 90)),
        "flush_off.svg": A.svg(60, 60, flush_button_shapes(False)),
        "flush_on.svg": A.svg(60, 60, flush_button_shapes(True)),
        "flush_glow.svg": A.svg(120, 120, glow_shapes()),
        "heart.svg": art_heart(),
        "heart_fail.svg": art_heart(True),
        "stamp.svg": A.soft_stamp(60, 60),
        "hint0.svg": art_hint0(), "hint1.svg": art_hint1(),
        "complete.svg": art_complete(), "fail.svg": art_fail(),
        "thumbnail.svg": art_thumbnail(),
    }


# ---------------------------------------------------------------- template

obj = A.obj


def layer(lid, picture, order, active=True):
    return obj(lid, [sprite(picture, order)], position=list(T_AT), active=active)


def surface(sid, picture, order, tip, mode=0, brush=(1, 1)):
    out = A.rub_surface(ART, sid, picture, order, tip, mode, position=list(T_AT))
    out["components"][1]["EraseTextureScale"] = list(brush)
    return out


def rub_tool(tid, picture, surface_id, done, limit, position, tip, collider, clamp, extra=(), children=(),
             order=40, sound="audio/scrub_loop.wav", audio=False):
    return obj(tid, [
        sprite(picture, order),
        {"type": "BoxCollider2D", "size": list(collider)},
        {"type": "AudioSource", "clip": sound, "loop": True, "playOnAwake": False, "volume": 0.6},
        dict({"type": "PaintDragNew", "PaintManager": surface_id + "#RubsheetManager",
              "eraseProgress": surface_id + "#EraseProgress", "eraseLimit": limit, "thisSource": tid + "#AudioSource",
              "canStartAudio": audio,
              "OnScratchComplete": [{"target": "level", "method": done}]},
             ClampXVal1=clamp[0], ClampXVal2=clamp[1], ClampYVal1=clamp[2], ClampYVal2=clamp[3]),
        {"type": "Lvl13IncreaseOrder", "thisTool": tid + "#PaintDragNew"},
    ] + list(extra), [obj(tid + "Tip", position=list(tip))] + list(children), position=list(position))


BRUSH_CLAMP = (-2.8, 2.8, -4.6, 1.0)
SHOWER_CLAMP = (-2.6, 2.6, -2.2, 3.9)


def template():
    brush1 = rub_tool("brush1", "brush1.svg", "foam1", "Step1BrushFoamDone", 0.3, TOOL_REST, (0, 0.6), (0.8, 1.9),
                      BRUSH_CLAMP, audio=True)
    bottle = rub_tool("bottle", "bottle.svg", "gel", "Step3HarpicDone", 0.3, TOOL_REST, (0.2, 0.8), (0.9, 1.7),
                      BRUSH_CLAMP, extra=[{"type": "Lvl13PickHarpic", "thisTool": "bottle#PaintDragNew",
                                           "BottlePicked": "bottlePicked"}],
                      children=[obj("bottlePicked", [sprite("bottle_picked.svg", 40)])], sound="audio/spray.wav")
    brush2 = rub_tool("brush2", "brush2.svg", "foam2", "Step4BrushFoamDone", 0.3, TOOL_REST, (0, 0.6), (0.8, 1.9),
                      BRUSH_CLAMP)
    spray_w = obj("sprayWater", [sprite("spray_water.svg", 39)], position=[0, -1.2], active=False)
    spray_s = obj("spraySoap", [sprite("spray_soap.svg", 39)], position=[0, -1.2], active=False)
    shower_w = rub_tool("showerWater", "shower_water.svg", "dirtBasin", "Step2DustRemovedDone", 0.8,
                        (0, 10), (0, -0.9), (0.9, 1.6), SHOWER_CLAMP, children=[spray_w],
                        sound="audio/water_loop.wav")
    shower_s = rub_tool("showerSoap", "shower_soap.svg", "grimeBase", "Step6SoapShowerDone", 0.8,
                        (0, 10), (0, -0.9), (0.9, 1.6), SHOWER_CLAMP, children=[spray_s],
                        sound="audio/water_loop.wav")
    showers = obj("showers", [], [shower_w, shower_s], position=[SHOWER_X, SHOWER_HOLDER_Y])

    step1 = obj("step1", [], [layer("bowlDirty", "bowl_dirty.svg", -60),
                              surface("foam1", "foam1.svg", -55, "brush1Tip", mode=1, brush=(1.3, 1.3)), brush1])
    step2 = obj("step2", [], [surface("dirtBasin", "dirt_basin.svg", -60, "showerWaterTip", brush=(1.4, 1.4)),
                              surface("dirtRimLeft", "dirt_rim_left.svg", -59, "showerWaterTip", brush=(1.4, 1.4)),
                              surface("dirtRimRight", "dirt_rim_right.svg", -59, "showerWaterTip",
                                      brush=(1.4, 1.4))])
    step3 = obj("step3", [], [surface("gel", "gel.svg", -55, "bottleTip", mode=1, brush=(1.2, 1.2)), bottle])
    flush_water = layer("flushWater", "flush_water.svg", -50, active=False)
    # The glow round the flush button is listed for step 5 but lies in step 4's objects, so it
    # goes with them once the flush is done.
    fx, fy = FLUSH_MOUNT[0] + FLUSH_LOCAL[0], FLUSH_MOUNT[1] + FLUSH_LOCAL[1]
    glow = obj("flushGlow", [sprite("flush_glow.svg", -41)], position=[fx, fy])
    step4 = obj("step4", [], [surface("foam2", "foam2.svg", -54, "brush2Tip", mode=1, brush=(1.3, 1.3)), flush_water,
                              brush2, glow])
    drips = layer("drips", "drips.svg", -45)
    puddle = obj("puddle", [sprite("puddle.svg", -70)], position=list(PUDDLE_AT))
    step6 = obj("step6", [], [drips, puddle])

    flush = obj("flush", [
        sprite("flush_off.svg", -42),
        {"type": "CircleCollider2D", "radius": 0.36},
        {"type": "Level13TurnOnFlush", "thisLevel": "level", "thisSR": "flush#SpriteRenderer",
         "srOff": ART + "flush_off.svg", "srOn": ART + "flush_on.svg"},
    ], position=list(FLUSH_LOCAL))
    mount = obj("flushMount", [], [flush], position=list(FLUSH_MOUNT))

    vacuum = obj("vacuum", [
        sprite("vacuum.svg", 45),
        {"type": "BoxCollider2D", "size": [1.4, 1.1]},
        {"type": "BasicDrag", "canDrag": False, "ClampX_L": -2.6, "ClampX_H": 2.6, "ClampY_L": -4.7, "ClampY_H": -2.0},
        {"type": "Level13PlaceVaccum", "thisLevel": "level", "ParentTool": "vacuum#BasicDrag",
         "TargetObj": "vacuumTarget", "VaccumPlaced": "vacuumPlaced", "ToolPlaceClip": "audio/place.wav"},
    ], position=list(VACUUM_REST))
    vacuum_holder = obj("vacuumHolder", [], [vacuum], active=False)
    arrow = obj("targetArrow", [sprite("art/common/arrow.svg", -64)], position=[0, 0.9], rotation=-90, scale=0.6)
    target = obj("vacuumTarget", [sprite("target.svg", -65),
                                  {"type": "BoxCollider2D", "size": [1.2, 0.7], "isTrigger": True}],
                 [arrow], position=list(PUDDLE_AT), active=False)
    placed = obj("vacuumPlaced", [sprite("vacuum.svg", 45)], active=False)
    suction = obj("suction", [sprite("suction.svg", 44)], active=False)
    moving = obj("vacuumMoving", [], [placed, suction], position=list(PUDDLE_AT))

    heart = obj("heart", [sprite("heart.svg", 200, sortingLayer="Top")], active=False, scale=0)
    heart_holder = obj("heartHolder", [], [heart], position=list(HEART_HOLDER))
    fail_heart = obj("failHeart", [sprite("heart_fail.svg", 200, sortingLayer="Top")], active=False, scale=0)
    detector = obj("failDetector", [{"type": "BoxCollider2D", "size": [1, 1], "isTrigger": True},
                                    {"type": "Lvl13DetectHeart", "thisLevel": "level", "TargetObj": "brush1",
                                     "HeartIndex": 0}], position=[0, -3.6], active=False)
    dust2 = obj("floorDirt", [sprite("puddle.svg", -71, color=[0.8, 0.7, 0.5, 0.5])], position=[0.9, -3.2],
                scale=0.6)
    stars = obj("stars", [{
        "type": "ParticleSystem", "sprite": "art/common/sparkle.svg", "sortingLayer": "Top", "sortingOrder": 250,
        "looping": False, "playOnAwake": False, "duration": 1.5, "emissionRate": 10, "startLifetime": [0.6, 1.1],
        "startSpeed": [0.6, 1.6], "startSize": [0.22, 0.42], "direction": 90, "spreadAngle": 360, "gravity": 0,
        "startColor": "#FFFFFF", "endColor": "#FFCE5400", "maxParticles": 20}], position=[0, 0.4])

    tools = ["brush1", "showerWater", "bottle", "brush2", "showerSoap"]
    level = {
        "type": "Level13", "levelTime": 150,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg", ART + "hint1.svg"],
        "AllDrags": ["vacuum"], "AllDrags2": tools,
        "DisableSfxOnCompleteFail": [t + "#AudioSource" for t in tools],
        "level_BG_Music": "audio/music/calm1.json",
        "AllClips": ["audio/heart.wav", "audio/fail.wav", "audio/flush.wav"],
        "cameraOverridedFOV": 5.7,
        "starParticles": "stars#ParticleSystem",
        "HeartCompletion": "heart", "HeartFail": ["failHeart"], "FailHeartDetectors": ["failDetector"],
        "AllTools": tools, "VaccumTool": "vacuum",
        "Step1Objs": ["step1"], "Step2Objs": ["step2"], "Step3Objs": ["step3"], "Step4Objs": ["step4"],
        "Step5Objs": ["flushGlow"], "Step6Objs": ["step6"],
        "PaintManagerStep1": "foam1#RubsheetManager",
        "PaintManagerStep2_A": "dirtBasin#RubsheetManager", "PaintManagerStep2_B": "dirtRimLeft#RubsheetManager",
        "PaintManagerStep2_C": "dirtRimRight#RubsheetManager",
        "PaintManagerStep3": "gel#RubsheetManager", "PaintManagerStep4": "foam2#RubsheetManager",
        "PaintManagerStep5": "grimeTank#RubsheetManager", "PaintManagerStep6": "grimeSeat#RubsheetManager",
        "PaintManagerStep7": "grimeBase#RubsheetManager",
        "WaterShowerTool": "showerWater", "WaterShower": "sprayWater",
        "Flush": "flush#Level13TurnOnFlush", "WaterFlush": "flushWater",
        "SoapTool": "showerSoap", "SoapShower": "spraySoap",
        "ToiletDust2": "floorDirt", "WaterStill": "puddle", "WaterMoving": "suction",
        "VaccumDetector": "vacuumHolder", "VaccumTarget": "vacuumTarget", "VaccumMoving": "vacuumMoving",
        "HarpicTool": "bottle", "ToiletDustOld": "bowlDirty",
    }
    grime = [surface("grimeTank", "grime_tank.svg", -62, "showerSoapTip", brush=(1.5, 1.5)),
             surface("grimeSeat", "grime_seat.svg", -62, "showerSoapTip", brush=(1.5, 1.5)),
             surface("grimeBase", "grime_base.svg", -62, "showerSoapTip", brush=(1.5, 1.5))]
    children = ([obj("background", [sprite("background.svg", -100)]), dust2, layer("toilet", "toilet.svg", -80)] +
                grime + [step1, step2, step3, step4, step6, mount, target, moving, vacuum_holder, showers,
                         heart_holder, fail_heart, detector, stars])
    return {"objects": [obj("level", [level], children)]}
