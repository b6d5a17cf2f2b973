"""Level 34, pizza slices: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8 and the ad
banner y < -4.1): the baking machine stands on the counter at the top, x -2.15 to 2.15 and
y -0.8 to 2.6: a top panel with three lamps (y 2.2), a window (y 0.55 to 1.75) that the grill
closes, and a base (y -0.8 to 0.55) that the grill slides down behind when it opens. The grill
runs on a rail scaled so that its local move of -6.03 is 1.25 world units: down out of the
window. The raw pizza comes out on the counter at (0, -2.0) and is dragged into the window.
Baked, it comes out on a wooden board to (0, -0.95); its six slices then spread to a row at
y -2.1 (in shuffled order) and each goes onto the plate of its topping, in a row at y -3.25.
Sorting orders: background -100, machine inside 0, pan 2, dough 3, baked slices fading in 4,
drop ring and the oven's heat 5, grill 6, machine front 8, lamps 9 and 10, plates 10, places 11, board 15, slices
16-21 (30-35 once placed), steam 40.
"""

import math

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, tints, lighten

ART = "art/level34/"
sprite = A.sprites(ART)

BGW, BGH = 1400, 2200
M = A.WorldMap(BGW, BGH)

# The machine.
MACHINE_X0, MACHINE_X1, MACHINE_Y0, MACHINE_Y1 = -2.15, 2.15, -0.8, 2.6
WIN_X0, WIN_X1, WIN_Y0, WIN_Y1 = -1.8, 1.8, 0.55, 1.75
WIN_C = (0.0, (WIN_Y0 + WIN_Y1) / 2)
LAMP_Y, LAMP_R = 2.2, 0.22
LAMP_XS = (-0.75, 0.0, 0.75)
GRILL_OUT = -6.03              # the grill's local y when open (the level's own figure)
GRILL_DROP = 1.25              # ... which is this many world units
RAIL_SCALE = GRILL_DROP / -GRILL_OUT
BODY = "#E9573F"
STEEL = A.STEEL

# The pizza: its radius in the machine and on the counter, and a slice's at full size.
PIZZA_R = 0.52
PIZZA_AT = (0.0, -2.0)
SLICE_R = 0.72
SLICE_IN = PIZZA_R / SLICE_R   # a slice's scale while it is part of the whole pizza
BAKED_OUT_Y = -2.1             # the board's local move out of the machine
BOARD_R = 0.68
START_Y = -2.1
PLATE_Y, PLATE_R = -3.25, 0.44
SLOT_XS = [-2.25 + 0.9 * k for k in range(6)]
PLATE_XS = [-2.3 + 0.92 * k for k in range(6)]
# Where each slice lies before sorting: shuffled, so no slice starts above its own plate.
START_SLOT = [2, 5, 0, 4, 1, 3]

# The six toppings, one per slice (and plate), in plate order.
TOPPINGS = ["pepperoni", "mushroom", "olive", "pepper", "pineapple", "ham"]
TOPPING_COLOUR = {"pepperoni": "#D9443A", "mushroom": "#B08559", "olive": "#3B3F51",
                  "pepper": "#5FA83A", "pineapple": "#FFC83D", "ham": "#EF8FB4"}

DOUGH = "#F3DDB0"
CRUST = "#E3A04E"
SAUCE = "#E9573F"
CHEESE_RAW = "#FFF6DD"
CHEESE = "#FFD66E"


# ---------------------------------------------------------------- the pizza

def wedge_d(ax, ay, r, half=30.0, rot=0.0):
    """A slice's outline: apex at (ax, ay), pointing up (turned by `rot` degrees, SVG sense)."""
    def pt(deg):
        a = math.radians(-90 + deg + rot)
        return ax + r * math.cos(a), ay + r * math.sin(a)
    lx, ly = pt(-half)
    rx, ry = pt(half)
    return "M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z" % (f(ax), f(ay), f(lx), f(ly), f(r), f(r), f(rx), f(ry))


def arc_d(ax, ay, r, half=30.0):
    def pt(deg):
        a = math.radians(-90 + deg)
        return ax + r * math.cos(a), ay + r * math.sin(a)
    lx, ly = pt(-half)
    rx, ry = pt(half)
    return "M%s,%s A%s,%s 0 0 1 %s,%s" % (f(lx), f(ly), f(r), f(r), f(rx), f(ry))


def polar_up(ax, ay, r, deg):
    """A point at distance r from the apex, `deg` degrees off the slice's middle line."""
    a = math.radians(-90 + deg)
    return ax + r * math.cos(a), ay + r * math.sin(a)


def topping_shapes(kind, ax, ay, r, baked):
    """The topping of one slice pointing up from (ax, ay), radius r (SVG units)."""
    c = TOPPING_COLOUR[kind]
    if not baked:
        c = lighten(c, 0.1)
    hi, base, sh, ol = tints(c)
    spots = [(0.42, -12), (0.62, 12), (0.72, -13), (0.5, 13), (0.3, 0)]
    out = []
    s = r / 100.0  # sizes below are for a slice of radius 100
    if kind == "pepperoni":
        for d, a in spots[:4]:
            x, y = polar_up(ax, ay, r * d, a)
            out += [circle(x, y, 11 * s, fill=base, stroke=ol, stroke_width=3 * s),
                    circle(x - 3 * s, y - 3 * s, 2.5 * s, fill=lighten(base, -0.15)),
                    circle(x + 4 * s, y + 2 * s, 2 * s, fill=lighten(base, -0.15))]
    elif kind == "mushroom":
        for d, a in spots[:4]:
            x, y = polar_up(ax, ay, r * d, a)
            out += [rect(x - 3.5 * s, y - 1 * s, 7 * s, 10 * s, 3 * s, fill="#F4E4CC", stroke=ol,
                         stroke_width=2.5 * s),
                    path("M%s,%s Q%s,%s %s,%s Z" % (f(x - 11 * s), f(y + 1 * s), f(x), f(y - 14 * s),
                                                     f(x + 11 * s), f(y + 1 * s)),
                         fill=base, stroke=ol, stroke_width=2.5 * s, stroke_linejoin="round")]
    elif kind == "olive":
        for d, a in spots:
            x, y = polar_up(ax, ay, r * d, a)
            out.append(circle(x, y, 6.5 * s, fill="none", stroke=base, stroke_width=5 * s))
    elif kind == "pepper":
        for k, (d, a) in enumerate(spots[:4]):
            x, y = polar_up(ax, ay, r * d, a)
            turn = (-1) ** k * 30
            out.append(path("M%s,%s Q%s,%s %s,%s" % (f(x - 10 * s), f(y + 4 * s), f(x), f(y - 12 * s),
                                                     f(x + 10 * s), f(y + 4 * s)),
                            fill="none", stroke=base, stroke_width=5 * s, stroke_linecap="round",
                            transform="rotate(%s %s %s)" % (f(turn), f(x), f(y))))
    elif kind == "pineapple":
        for k, (d, a) in enumerate(spots[:4]):
            x, y = polar_up(ax, ay, r * d, a)
            out.append(path(A.rrect_d(x - 7 * s, y - 6 * s, 14 * s, 12 * s, 3 * s), fill=base, stroke=ol,
                            stroke_width=2.5 * s, transform="rotate(%s %s %s)" % (f(15 * (k - 1.5)), f(x), f(y))))
    elif kind == "ham":
        for k, (d, a) in enumerate(spots[:4]):
            x, y = polar_up(ax, ay, r * d, a)
            out += [path(A.blob_d(x, y, 10 * s, 8 * s, 7, 0.12, 340 + k), fill=base, stroke=ol,
                         stroke_width=2.5 * s),
                    path(A.blob_d(x - 2 * s, y - 2 * s, 4 * s, 2.5 * s, 5, 0.1, 350 + k), fill=hi)]
    return out


def slice_body(kind, ax, ay, r, baked, rot=0.0):
    """One slice (crust, sauce, cheese and its topping) pointing up from its apex, turned by
    `rot` degrees about the apex (SVG sense: clockwise)."""
    crust = CRUST if baked else DOUGH
    cheese = CHEESE if baked else CHEESE_RAW
    chi, cb, csh, col = tints(crust)
    out = [path(wedge_d(ax, ay, r), fill=lighten(SAUCE, -0.05 if baked else 0.05), stroke=col,
                stroke_width=max(2.0, r * 0.05), stroke_linejoin="round")]
    # Cheese over the sauce, a little sauce showing at the edges.
    out.append(path(wedge_d(ax, ay - r * 0.06, r * 0.8, 24), fill=cheese))
    for k, (d, a, rr) in enumerate([(0.35, -8, 0.1), (0.55, 10, 0.09), (0.7, -4, 0.08)]):
        x, y = polar_up(ax, ay, r * d, a)
        out.append(path(A.blob_d(x, y, r * rr, r * rr * 0.8, 7, 0.15, 300 + k),
                        fill=lighten(cheese, 0.06 if baked else -0.03)))
    out += topping_shapes(kind, ax, ay, r, baked)
    # The crust along the rim, with its highlight.
    out.append(path(arc_d(ax, ay, r * 0.93), fill="none", stroke=cb, stroke_width=r * 0.16,
                    stroke_linecap="round"))
    out.append(path(arc_d(ax, ay, r * 0.96, 22), fill="none", stroke=chi, stroke_width=r * 0.04,
                    stroke_linecap="round"))
    out.append(path(arc_d(ax, ay, r * 1.0), fill="none", stroke=col, stroke_width=max(2.0, r * 0.05),
                    stroke_linecap="round"))
    if rot:
        return group(out, "rotate(%s %s %s)" % (f(rot), f(ax), f(ay)))
    return out


def whole_pizza(cx, cy, r, baked):
    """The whole pizza, not yet cut: one round of sauce and cheese in a crust, the topping of
    slice k in the sector turned 60 k degrees anticlockwise from the top."""
    crust = CRUST if baked else DOUGH
    cheese = CHEESE if baked else CHEESE_RAW
    chi, cb, csh, col = tints(crust)
    out = [circle(cx, cy, r, fill=lighten(SAUCE, -0.05 if baked else 0.05), stroke=col,
                  stroke_width=max(2.0, r * 0.05))]
    out.append(path(A.blob_d(cx, cy, r * 0.74, r * 0.74, 14, 0.05, 310), fill=cheese))
    for k in range(6):
        x, y = A.polar(cx, cy, r * 0.45, -60 + 60 * k)
        out.append(path(A.blob_d(x, y, r * 0.1, r * 0.08, 7, 0.15, 320 + k), fill=lighten(cheese, -0.04)))
    for k, kind in enumerate(TOPPINGS):
        out += group(topping_shapes(kind, cx, cy, r, baked), "rotate(%s %s %s)" % (f(-60.0 * k), f(cx), f(cy)))
    out.append(circle(cx, cy, r * 0.92, fill="none", stroke=cb, stroke_width=r * 0.16))
    out.append(path("M%s,%s A%s,%s 0 0 1 %s,%s" % (f(cx - r * 0.8), f(cy - r * 0.4), f(r * 0.95), f(r * 0.95),
                                                     f(cx - r * 0.1), f(cy - r * 0.93)),
                    fill="none", stroke=chi, stroke_width=r * 0.04, stroke_linecap="round"))
    out.append(circle(cx, cy, r, fill="none", stroke=col, stroke_width=max(2.0, r * 0.05)))
    return out


def slice_picture_size(r):
    pad = 6
    return r + 2 * pad, r + 2 * pad, pad


def slice_picture(kind, baked=True, ghost=False):
    """A slice at full size, its picture centred on the slice's bounding box."""
    r = SLICE_R * 100
    w, h, pad = slice_picture_size(r)
    ax, ay = w / 2.0, pad + r
    if ghost:
        body = A.faded(slice_body(kind, ax, ay, r, True), 0.5)
        body.append(path(wedge_d(ax, ay, r), fill="none", stroke="#FFFFFF", stroke_width=4,
                         stroke_dasharray="8,7", stroke_linejoin="round"))
        return A.svg(w, h, body)
    return A.svg(w, h, slice_body(kind, ax, ay, r, baked))


def slice_pose(k, centre):
    """Slice k's place in the whole pizza: the middle of its bounding box and its turn."""
    a = math.radians(90 + 60 * k)
    d = PIZZA_R / 2.0
    return (centre[0] + d * math.cos(a), centre[1] + d * math.sin(a)), 60.0 * k


def pizza_picture(baked):
    r = PIZZA_R * 100
    w = h = r * 2 + 16
    return A.svg(w, h, whole_pizza(w / 2.0, h / 2.0, r, baked))


def pan_shapes(cx, cy, r):
    hi, base, sh, ol = tints(STEEL)
    return [circle(cx, cy, r, fill=sh, stroke=ol, stroke_width=5),
            circle(cx, cy, r * 0.9, fill=base),
            path("M%s,%s A%s,%s 0 0 1 %s,%s" % (f(cx - r * 0.7), f(cy - r * 0.55), f(r * 0.9), f(r * 0.9),
                                                  f(cx + r * 0.1), f(cy - r * 0.88)),
                 fill="none", stroke=hi, stroke_width=6, stroke_linecap="round")]


def board_shapes(cx, cy, r):
    hi, base, sh, ol = tints(A.WOOD)
    out = [circle(cx, cy, r, fill=sh, stroke=ol, stroke_width=6),
           circle(cx, cy, r * 0.9, fill=base)]
    for k in range(3):
        y = cy - r * 0.45 + k * r * 0.45
        half = math.sqrt(max(0.0, (r * 0.85) ** 2 - (y - cy) ** 2))
        out.append(line(cx - half * 0.85, y, cx + half * 0.85, y, stroke=lighten(A.WOOD, -0.06), stroke_width=5,
                        stroke_linecap="round"))
    out.append(path("M%s,%s A%s,%s 0 0 1 %s,%s" % (f(cx - r * 0.65), f(cy - r * 0.5), f(r * 0.82), f(r * 0.82),
                                                     f(cx - r * 0.05), f(cy - r * 0.8)),
                    fill="none", stroke=hi, stroke_width=7, stroke_linecap="round"))
    # Crumbs left when the slices are gone.
    for k, (dx, dy) in enumerate([(-0.3, 0.2), (0.25, -0.1), (0.1, 0.35), (-0.15, -0.3)]):
        out.append(circle(cx + dx * r, cy + dy * r, r * 0.035, fill=CRUST))
    return out


def plate_shapes(cx, cy, r, rim):
    out = [circle(cx, cy, r, fill="#E6ECF2", stroke="#B8C3CF", stroke_width=5),
           circle(cx, cy, r * 0.9, fill=lighten(rim, 0.12)),
           circle(cx, cy, r * 0.74, fill="#FFFFFF", stroke="#DDE4EC", stroke_width=3),
           path("M%s,%s A%s,%s 0 0 1 %s,%s" % (f(cx - r * 0.62), f(cy - r * 0.45), f(r * 0.8), f(r * 0.8),
                                                 f(cx - r * 0.1), f(cy - r * 0.76)),
                fill="none", stroke="#FFFFFF", stroke_width=5, stroke_linecap="round", opacity=0.8)]
    return out


def steam_shapes():
    return [path(A.blob_d(50, 50, 40, 34, 9, 0.14, 371), fill="#FFFFFF", opacity=0.55),
            path(A.blob_d(42, 44, 18, 14, 7, 0.1, 372), fill="#FFFFFF", opacity=0.5)]


# ---------------------------------------------------------------- the machine

MW, MH = (MACHINE_X1 - MACHINE_X0) * 100 + 20, (MACHINE_Y1 - MACHINE_Y0) * 100 + 30
MC = ((MACHINE_X0 + MACHINE_X1) / 2, (MACHINE_Y0 + MACHINE_Y1) / 2 - 0.05)
MM = A.WorldMap(MW, MH, *MC)


def machine_inside():
    """The oven chamber seen through the window: warm dark walls, the heater rods, a glow."""
    x0, y0 = MM.p(WIN_X0 - 0.05, WIN_Y1 + 0.05)
    x1, y1 = MM.p(WIN_X1 + 0.05, WIN_Y0 - 0.05)
    w, h = x1 - x0, y1 - y0
    defs = [A.vgrad("glow", "#7A4A33", "#4A2C22", 0.6)]
    body = [rect(x0, y0, w, h, 14, fill="url(#glow)")]
    for k in range(2):
        y = y0 + 16 + k * (h - 32)
        body.append(line(x0 + 20, y, x1 - 20, y, stroke="#F08A4B", stroke_width=7, stroke_linecap="round"))
        body.append(line(x0 + 20, y, x1 - 20, y, stroke="#FFC27A", stroke_width=2.5, stroke_linecap="round"))
    body.append(ellipse((x0 + x1) / 2, y1 - 18, w * 0.38, 10, fill="#2E1B15", opacity=0.5))
    return A.svg(MW, MH, body, defs)


def machine_front():
    """The body with its window cut out: top panel (the lamps sit on it), window frame, base
    with the door slot, a dial and vents, and its feet."""
    hi, base, sh, ol = tints(BODY)
    bx0, by0 = MM.p(MACHINE_X0, MACHINE_Y1)
    bx1, by1 = MM.p(MACHINE_X1, MACHINE_Y0)
    wx0, wy0 = MM.p(WIN_X0, WIN_Y1)
    wx1, wy1 = MM.p(WIN_X1, WIN_Y0)
    outer = A.rrect_d(bx0, by0, bx1 - bx0, by1 - by0, 34)
    hole = A.rrect_d(wx0, wy0, wx1 - wx0, wy1 - wy0, 16)
    shell = outer + " " + hole
    body = []
    # Feet under the body.
    for fx in (MACHINE_X0 + 0.4, MACHINE_X1 - 0.4):
        x, y = MM.p(fx, MACHINE_Y0)
        body.append(rect(x - 26, y - 10, 52, 24, 8, fill=lighten(A.INK, 0.2), stroke=A.INK, stroke_width=4))
    body.append(path(shell, fill=sh, fill_rule="evenodd"))
    body.append(path(shell, fill=base, fill_rule="evenodd", transform=A.shrink((bx0 + bx1) / 2, by0 + 20, 0.97)))
    body.append(rect(bx0 + 22, by0 + 14, bx1 - bx0 - 44, 10, 5, fill=hi))
    # The top panel and its lamp sockets.
    py0 = MM.y(MACHINE_Y1 - 0.12)
    py1 = MM.y(WIN_Y1 + 0.15)
    body.append(path(A.rrect_d(bx0 + 24, py0, bx1 - bx0 - 48, py1 - py0, 18), fill=lighten(A.INK, 0.25),
                     stroke=A.INK, stroke_width=5))
    for lx in LAMP_XS:
        x, y = MM.p(lx, LAMP_Y)
        body.append(circle(x, y, LAMP_R * 100 + 7, fill=lighten(STEEL, -0.2), stroke=A.INK, stroke_width=4))
    # The window frame.
    body.append(path(hole, fill="none", stroke=lighten(STEEL, -0.2), stroke_width=14))
    body.append(path(hole, fill="none", stroke=ol, stroke_width=5))
    # The base: the slot the grill goes into, a dial and vents.
    sy = MM.y(WIN_Y0 - 0.1)
    body.append(rect(wx0 + 10, sy - 7, wx1 - wx0 - 20, 12, 6, fill=lighten(BODY, -0.35)))
    dx, dy = MM.p(1.45, -0.2)
    body += [circle(dx, dy, 26, fill=STEEL, stroke=lighten(STEEL, -0.3), stroke_width=5),
             line(dx, dy, dx + 12, dy - 17, stroke=A.INK, stroke_width=6, stroke_linecap="round")]
    for k in range(4):
        vx, vy = MM.p(-1.6 + k * 0.32, -0.2)
        body.append(rect(vx - 10, vy - 22, 20, 44, 10, fill=lighten(BODY, -0.3)))
    body.append(path(outer, fill="none", stroke=ol, stroke_width=6))
    return A.svg(MW, MH, body)


GW, GH = (WIN_X1 - WIN_X0) * 100 + 8, (WIN_Y1 - WIN_Y0) * 100 + 8


def grill_shapes():
    """The grill over the window: a steel frame and bars, the oven showing between them."""
    hi, base, sh, ol = tints(STEEL)
    out = [path(A.rrect_d(6, 6, GW - 12, GH - 12, 14), fill="none", stroke=sh, stroke_width=14),
           path(A.rrect_d(6, 6, GW - 12, GH - 12, 14), fill="none", stroke=ol, stroke_width=4)]
    bars = 15
    for k in range(1, bars):
        x = 6 + (GW - 12) * k / bars
        out.append(line(x, 12, x, GH - 12, stroke=base, stroke_width=8))
        out.append(line(x - 2, 14, x - 2, GH - 14, stroke=hi, stroke_width=2))
    out.append(line(12, GH / 2.0, GW - 12, GH / 2.0, stroke=sh, stroke_width=8))
    # A handle at the bottom edge to say it opens.
    out.append(rect(GW / 2.0 - 50, GH - 26, 100, 16, 8, fill=lighten(A.INK, 0.2), stroke=A.INK, stroke_width=3))
    return out


def lamp_shapes(on):
    r = LAMP_R * 100
    w = h = r * 2 + 40
    cx, cy = w / 2.0, h / 2.0
    if on:
        hi, base, sh, ol = tints(A.SUN)
        return A.svg(w, h, [circle(cx, cy, r + 18, fill=A.SUN, opacity=0.35),
                            circle(cx, cy, r, fill=base, stroke=lighten(A.ORANGE, -0.1), stroke_width=5),
                            circle(cx, cy, r * 0.6, fill="#FFF3C4"),
                            circle(cx - r * 0.35, cy - r * 0.35, r * 0.2, fill="#FFFFFF")])
    return A.svg(w, h, [circle(cx, cy, r, fill="#7D8696", stroke="#5A6272", stroke_width=5),
                        circle(cx - r * 0.35, cy - r * 0.35, r * 0.22, fill="#A3ABB8")])


def glow_picture():
    """The oven's heat while it bakes: a warm see-through light over the window's inside."""
    w, h = (WIN_X1 - WIN_X0) * 100, (WIN_Y1 - WIN_Y0) * 100
    defs = [A.vgrad_alpha("heat", "#FFB347", 0.45, "#FF7A2F", 0.12)]
    return A.svg(w, h, [rect(0, 0, w, h, 14, fill="url(#heat)")], defs)


def ring_picture():
    """The drop ring in the open window: a dashed round outline where the pizza goes."""
    r = PIZZA_R * 100
    w = h = r * 2 + 20
    return A.svg(w, h, [circle(w / 2.0, h / 2.0, r, fill="#FFFFFF", fill_opacity=0.18, stroke="#FFFFFF",
                               stroke_width=6, stroke_dasharray="14,10")])


# ---------------------------------------------------------------- pictures

def art_background():
    body = [rect(0, 0, BGW, BGH, 0, fill="#FFF4E6")]
    counter = M.y(MACHINE_Y0 + 0.05)
    # Wall tiles behind the machine.
    for k in range(12):
        y = M.y(3.2) + k * 70
        if y > counter:
            break
        body.append(line(0, y, BGW, y, stroke="#F7E7D2", stroke_width=5))
    # The counter: its top edge and the wooden front.
    hi, base, sh, ol = tints(A.WOOD)
    body.append(rect(0, counter, BGW, BGH - counter, 0, fill=lighten(A.WOOD, 0.22)))
    body.append(rect(0, counter - 6, BGW, 28, 0, fill=base, stroke=ol, stroke_width=4))
    for k in range(8):
        y = counter + 120 + k * 150
        body.append(line(0, y, BGW, y, stroke=lighten(A.WOOD, 0.14), stroke_width=8))
    # A shelf of the plates' row: a soft mat under the plates.
    mx0, my0 = M.p(-2.82, PLATE_Y + 0.56)
    mx1, my1 = M.p(2.82, PLATE_Y - 0.56)
    body.append(path(A.rrect_d(mx0, my0, mx1 - mx0, my1 - my0, 40), fill="#FCEFF5", stroke="#F2D3E3", stroke_width=5))
    return A.svg(BGW, BGH, body)


def plate_picture(k):
    r = PLATE_R * 100
    w = h = r * 2 + 10
    return A.svg(w, h, plate_shapes(w / 2.0, h / 2.0, r, TOPPING_COLOUR[TOPPINGS[k]]))


def mini_machine(open_=True):
    """The machine drawn small for the cards (its own picture, scaled)."""
    inner = A.inner(machine_inside()).split("\n")
    front = A.inner(machine_front()).split("\n")
    lamps = []
    for lx in LAMP_XS:
        x, y = MM.p(lx, LAMP_Y)
        lamps += A.embed(lamp_shapes(False), "translate(%s %s)" % (f(x - LAMP_R * 100 - 20), f(y - LAMP_R * 100 - 20)))
    grill = []
    if not open_:
        gx, gy = MM.p(WIN_X0, WIN_Y1)
        grill = group(grill_shapes(), "translate(%s %s)" % (f(gx - 4), f(gy - 4)))
    return inner + grill + front + lamps


def art_hints():
    w = h = 700
    # Step 1: the pizza into the open machine.
    sc = 0.95 * w / MW
    card0 = A.card(w, h, "#FFF0E0")
    card0 += group(mini_machine(), "translate(%s 40) scale(%s)" % (f((w - MW * sc) / 2), f(sc)))
    pr = 80
    card0 += whole_pizza(350, 560, pr, False)
    card0 += A.arrow_from_to((350, 470), (350, 250), 0.8)
    card0 += A.embed_common("hand.svg", "translate(380 560) scale(0.75)")
    # Step 2: each slice onto the plate of its topping.
    card1 = A.card(w, h, "#FCEFF5")
    r = 150
    for k, px in ((0, 190), (3, 510)):
        col = TOPPING_COLOUR[TOPPINGS[k]]
        card1 += plate_shapes(px, 540, 125, col)
        card1 += A.faded(slice_body(TOPPINGS[k], px, 540 + 60, 120, True), 0.5)
        card1 += slice_body(TOPPINGS[k], px, 70 + r, r, True)
        card1 += A.arrow_from_to((px, 250), (px, 400), 0.7)
    card1 += A.embed_common("hand.svg", "translate(%s %s) scale(0.75)" % (f(225 - 59 * 0.75), f(200 - 8 * 0.75)))
    return {"hint0.svg": A.svg(w, h, card0), "hint1.svg": A.svg(w, h, card1)}


def finished_card(w, h, extra=()):
    """The six baked slices, each on its plate, round the board they came on."""
    body = A.card(w, h, "#FFF0E0")
    cx, cy = w / 2.0, h / 2.0
    body += board_shapes(cx, cy, w * 0.16)
    for k, kind in enumerate(TOPPINGS):
        a = -90 + 60 * k
        px, py = A.polar(cx, cy, w * 0.32, a)
        body += plate_shapes(px, py, w * 0.13, TOPPING_COLOUR[kind])
        r = w * 0.19
        body += slice_body(kind, px, py + r / 2, r, True)
    return body + list(extra)


def art_complete():
    extra = A.embed_common("sparkle.svg", "translate(300 40) scale(0.6)")
    extra += A.embed_common("heart.svg", "translate(300 300) scale(0.45)")
    return A.svg(400, 400, finished_card(400, 400, extra))


def art_fail():
    body = A.card(400, 400, "#FFF0E0") + whole_pizza(200, 200, 130, False)
    return A.svg(400, 400, body)


def art_thumbnail():
    extra = A.embed_common("sparkle.svg", "translate(310 30) scale(0.6)")
    return A.svg(400, 400, finished_card(400, 400, extra))


def art():
    r = PIZZA_R * 100
    pan = r * 2 + 24
    out = {
        "background.svg": art_background(),
        "machine_inside.svg": machine_inside(),
        "machine_front.svg": machine_front(),
        "grill.svg": A.svg(GW, GH, grill_shapes()),
        "lamp_off.svg": lamp_shapes(False),
        "lamp_on.svg": lamp_shapes(True),
        "pizza_raw.svg": pizza_picture(False),
        "pan.svg": A.svg(pan, pan, pan_shapes(pan / 2.0, pan / 2.0, r + 8)),
        "drop_ring.svg": ring_picture(),
        "glow.svg": glow_picture(),
        "board.svg": A.svg(BOARD_R * 200 + 12, BOARD_R * 200 + 12,
                           board_shapes(BOARD_R * 100 + 6, BOARD_R * 100 + 6, BOARD_R * 100)),
        "steam.svg": A.svg(100, 100, steam_shapes()),
        "complete.svg": art_complete(), "fail.svg": art_fail(), "thumbnail.svg": art_thumbnail(),
    }
    for k, kind in enumerate(TOPPINGS):
        out["slice_%s.svg" % kind] = slice_picture(kind)
        out["place_%s.svg" % kind] = slice_picture(kind, ghost=True)
        out["plate_%s.svg" % kind] = plate_picture(k)
    out.update(art_hints())
    return out


# ---------------------------------------------------------------- template

obj = A.obj


def pos(p):
    return [round(p[0], 4), round(p[1], 4)]


def template():
    win = WIN_C
    lamps_off = [obj("lampOff%d" % k, [sprite("lamp_off.svg", 9)], position=[x, LAMP_Y])
                 for k, x in enumerate(LAMP_XS)]
    # The third lamp is lit while the machine runs: the oven's heat shows in the window with it.
    glow = obj("ovenGlow", [sprite("glow.svg", 5)], position=pos((WIN_C[0] - LAMP_XS[2], WIN_C[1] - LAMP_Y)))
    lamps_on = [obj("lampOn%d" % k, [sprite("lamp_on.svg", 10)], [glow] if k == 2 else [], position=[x, LAMP_Y],
                    active=False)
                for k, x in enumerate(LAMP_XS)]
    # The baked slices fading in over the dough, each where its slice lies in the pizza.
    dough_slices = []
    for k, kind in enumerate(TOPPINGS):
        (x, y), turn = slice_pose(k, (0.0, 0.0))
        dough_slices.append(obj("doughSlice%d" % k, [sprite("slice_%s.svg" % kind, 4, color="#FFFFFF00")],
                                position=pos((x, y)), rotation=turn, scale=round(SLICE_IN, 4)))
    in_machine = obj("pizzaInMachine", [sprite("pan.svg", 2)], [
        obj("doughToBake", [sprite("pizza_raw.svg", 3)], active=False),
        obj("doughSliceHolder", [], dough_slices, active=False),
    ], position=pos(win), active=False)
    target = obj("pizzaTarget", [sprite("drop_ring.svg", 5), {"type": "CircleCollider2D", "radius": 0.4,
                                                               "isTrigger": True}],
                 position=pos(win), active=False)
    grill = obj("grill", [sprite("grill.svg", 6)], scale=round(1 / RAIL_SCALE, 4))
    rail = obj("grillRail", [], [grill], position=pos(win), scale=round(RAIL_SCALE, 6))
    machine = obj("machine", [], [
        obj("machineInside", [sprite("machine_inside.svg", 0)], position=pos(MC)),
        in_machine, target, rail,
        obj("machineFront", [sprite("machine_front.svg", 8)], position=pos(MC)),
    ] + lamps_off + lamps_on + [
        obj("machineSound", [{"type": "AudioSource", "clip": "audio/machine_loop.wav", "loop": True,
                              "playOnAwake": False, "volume": 0, "output": "sfx"}]),
    ])

    pizza = obj("pizza", [
        sprite("pizza_raw.svg", 20),
        {"type": "CircleCollider2D", "radius": 0.5, "enabled": False},
        {"type": "BasicDrag", "canDrag": False},
        {"type": "Lvl34ItemPlace", "thisLevel": "level", "ParentTool": "pizza", "TargetObj": ["pizzaTarget"],
         "ToolPlaceClip": "audio/place.wav"},
    ], position=pos(PIZZA_AT), active=False)

    slices, starts, places, plates = [], [], [], []
    for k, kind in enumerate(TOPPINGS):
        (x, y), turn = slice_pose(k, (0.0, 0.0))
        sid = "slice%d" % k
        slices.append(obj(sid, [
            sprite("slice_%s.svg" % kind, 16 + k),
            {"type": "BoxCollider2D", "size": [0.56, 0.66], "enabled": False},
            {"type": "BasicDrag", "canDrag": False},
            {"type": "Lvl34SlicePlace", "thisLevel": "level", "ParentTool": sid, "TargetObj": "slicePlace%d" % k,
             "placeOrder": 30 + k, "ToolPlaceClip": "audio/slice_plate.wav"},
        ], position=pos((x, y)), rotation=turn, scale=round(SLICE_IN, 4)))
        starts.append(obj("sliceStart%d" % k, position=[round(SLOT_XS[START_SLOT[k]], 4), START_Y]))
        plates.append(obj("plate%d" % k, [sprite("plate_%s.svg" % kind, 10)], position=[round(PLATE_XS[k], 4), PLATE_Y]))
        places.append(obj("slicePlace%d" % k, [
            sprite("place_%s.svg" % kind, 11),
            {"type": "CircleCollider2D", "radius": 0.25, "isTrigger": True},
        ], position=[round(PLATE_XS[k], 4), PLATE_Y], active=False))
    baked = obj("bakedPizza", [sprite("board.svg", 15)], slices, active=False)
    baked_out = obj("bakedOut", [], [baked], position=pos(win))
    steam = obj("steam", [{
        "type": "ParticleSystem", "sprite": ART + "steam.svg", "sortingOrder": 40, "looping": True,
        "playOnAwake": True, "duration": 2, "emissionRate": 4, "startLifetime": [1.2, 1.8],
        "startSpeed": [0.35, 0.6], "startSize": [0.3, 0.5], "direction": 90, "spreadAngle": 50, "gravity": 0,
        "startColor": "#FFFFFFB0", "endColor": "#FFFFFF00", "maxParticles": 12}],
        position=[0, round(WIN_C[1] + BAKED_OUT_Y + 0.25, 4)], active=False)

    level = {
        "type": "Level34", "levelTime": 120,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg", ART + "hint1.svg"],
        "DisableSfxOnCompleteFail": ["machineSound#AudioSource"],
        "AllDrags": ["pizza"] + ["slice%d" % k for k in range(6)],
        "level_BG_Music": "audio/music/calm3.json",
        "AllClips": ["audio/grill_slide.wav", "audio/machine_start.wav"],
        "Pizza": "pizza", "MachineSource": "machineSound#AudioSource", "GrillHolder": "grill",
        "LightsOff": ["lampOff%d" % k for k in range(3)], "LightsOn": ["lampOn%d" % k for k in range(3)],
        "PizzaInMachine": "pizzaInMachine", "PizzaTargetInMachine": "pizzaTarget", "DoughToBake": "doughToBake",
        "DoughSliceHolder": "doughSliceHolder",
        "DoughSlices": ["doughSlice%d#SpriteRenderer" % k for k in range(6)],
        "SmokeParticles": "steam", "PizzaAfterBakeDone": "bakedPizza",
        "AllSlices": ["slice%d" % k for k in range(6)],
        "AllSlicesStartTargets": ["sliceStart%d" % k for k in range(6)],
        "AllSlicesDetectors": ["slicePlace%d" % k for k in range(6)],
        "totalSlices": 6,
    }
    children = [
        obj("background", [sprite("background.svg", -100)]),
        machine,
        obj("plates", [], plates),
        obj("slicePlaces", [], places),
        obj("sliceStarts", [], starts),
        pizza, baked_out, steam,
    ]
    return {"objects": [obj("level", [level], children)]}
