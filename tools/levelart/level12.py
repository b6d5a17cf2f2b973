"""Level 12, pizza: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8). The work
area (`workArea`) is a strip that slides left in stages; its own x is the world x at the start:
  x 0     the board (y -0.35) with the dough; the dough ball in its bowl at the top middle, the
          sauce bowl left and the cheese bowl right of it (y 1.95); the tomato slices bottom
          left and the olive bowl bottom right (y -3.85); the rolling pin below the board.
          The oven slides in over the board for the bake (its belt runs on to x 9.3).
  x 11.7  the cutting board, where the baked pizza is cut (the area slid to -11.7).
  x 18.5  the pizza box (the area slid to -18.5).
The pizza on the conveyor, the baked pizza, the cutters and the box's place stand still in the
world while the area slides under them.
"""

import math

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, tints, lighten

ART = "art/level12/"
sprite = A.sprites(ART)
obj = A.obj

BOARD = (0.0, -0.35)
PIZZA_R = 1.25            # the rolled dough's radius at scale 1
BOWL_Y = 1.95
SAUCE_BOWL_X, DOUGH_BOWL_X, CHEESE_BOWL_X = -1.85, 0.0, 1.85
TOPPING_Y = -3.55
TOMATO_HOLDERS = [(-2.0, TOPPING_Y), (-0.85, TOPPING_Y)]
OLIVE_BOWL = (1.55, TOPPING_Y)
OLIVES_IN_BOWL = [(-0.3, 0.08), (0.0, -0.1), (0.3, 0.08)]
PIN_AT = (0.0, -2.5)
# The toppings' spots on the pizza (from its middle, scale 1).
TOMATO_SPOTS = [[(-0.62, 0.38), (0.05, 0.72), (0.7, 0.3)], [(-0.6, -0.45), (0.08, -0.78), (0.68, -0.42)]]
OLIVE_SPOTS = [(-0.2, 0.1), (0.35, -0.05), (-0.95, -0.02)]
FRONT_AT, FRONT_SCALE = (0.1, -2.2), 0.75        # the pizza in front of the oven
OVEN_AT = (0.2, 0.35)                             # where the oven stands once slid in
MACHINE_X = 2.685                                 # its local x there
OVEN_MOUTH = (-2.2, 0.35)                         # where the pizza is put on the belt
BELT_RUN = 4.85
BAKED_X, BAKED_SCALE = 19.75, 1.5022
CUT_AT = (0.0, 0.35)
CUT_BOARD_X = 11.7
BOX_X, BOX_Y = 18.5, -0.9
BOX_W, BOX_H = 4.3, 4.3
# Cut lines (degrees): the first and third cutters are turned, the second tapped.
TURNED_1 = [10, 70, 130]
TAPPED = [30, 90, 150]
TURNED_3 = [50, 110, 170]
WINDOW = 9                                        # degrees either side of a line

DOUGH = "#F6E3B4"
CRUST = "#E2B66E"
BAKED_CRUST = "#C8873A"
SAUCE = "#D8382B"
CHEESE = "#FFD95A"
OLIVE = "#3B3A36"
BOARD_WOOD = "#C98E52"
OVEN = "#9AA6B5"


# ---------------------------------------------------------------- pictures

def pizza_base(cx, cy, r, baked=False, sauce=True, cheese=True, toppings=True, cuts=()):
    crust = BAKED_CRUST if baked else CRUST
    out = [circle(cx, cy, r, fill=crust, stroke=lighten(crust, -0.25), stroke_width=4),
           circle(cx, cy, r * 0.9, fill=lighten(DOUGH, -0.05) if baked else DOUGH)]
    if sauce:
        out.append(path(A.blob_d(cx, cy, r * 0.86, r * 0.86, 18, 0.04, 12), fill=SAUCE))
    if cheese:
        out.append(path(A.blob_d(cx, cy, r * 0.8, r * 0.8, 16, 0.07, 31),
                        fill=lighten(CHEESE, -0.08) if baked else CHEESE, opacity=0.95))
        if baked:
            rnd = A.Lcg(5)
            for k in range(9):
                a = rnd.uniform(0, 2 * math.pi)
                d = rnd.uniform(0.1, 0.7) * r
                out.append(ellipse(cx + d * math.cos(a), cy + d * math.sin(a), r * 0.09, r * 0.06,
                                   fill="#E89A3C", opacity=0.8))
    if toppings:
        s = r / (PIZZA_R * 100)
        for k, group_ in enumerate(TOMATO_SPOTS):
            body = tomato_slice_body if k == 0 else cherry_half_body
            for (x, y) in group_:
                out += body(cx + x * 100 * s, cy - y * 100 * s, (24 if k == 0 else 21) * s * (PIZZA_R * 100) / 125)
        for (x, y) in OLIVE_SPOTS:
            out += olive_body(cx + x * 100 * s, cy - y * 100 * s, 15 * s * (PIZZA_R * 100) / 125)
    for deg in cuts:
        a = math.radians(deg)
        dx, dy = r * 0.92 * math.cos(a), -r * 0.92 * math.sin(a)
        out.append(line(cx - dx, cy - dy, cx + dx, cy + dy, stroke="#7A4A1E", stroke_width=4, stroke_linecap="round"))
    return out


def tomato_slice_body(cx, cy, r):
    hi, b, sh, ol = tints(A.TOMATO)
    out = [circle(cx, cy, r, fill=b, stroke=ol, stroke_width=max(1.5, r * 0.12)),
           circle(cx, cy, r * 0.72, fill="#F26B5B")]
    for k in range(6):
        x, y = A.polar(cx, cy, r * 0.42, k * 60 + 30)
        out.append(ellipse(x, y, r * 0.12, r * 0.07, fill="#FFE0A0"))
    out.append(circle(cx, cy, r * 0.14, fill=hi))
    return out


def cherry_half_body(cx, cy, r):
    """Half a cherry tomato, its cut face up: an oval with its seed chambers and a bit of stem."""
    hi, b, sh, ol = tints(A.TOMATO)
    out = [ellipse(cx, cy, r, r * 0.82, fill=b, stroke=ol, stroke_width=max(1.5, r * 0.12)),
           ellipse(cx, cy, r * 0.74, r * 0.58, fill="#F58A6E")]
    for k in range(3):
        x, y = A.polar(cx, cy, r * 0.36, k * 120 + 90)
        out.append(ellipse(x, y, r * 0.16, r * 0.11, fill="#FFE0A0"))
    out.append(circle(cx + r * 0.7, cy - r * 0.55, r * 0.18, fill=A.GRASS))
    return out


def olive_body(cx, cy, r):
    return [circle(cx, cy, r, fill=OLIVE, stroke="#1F1E1C", stroke_width=max(1.2, r * 0.15)),
            circle(cx, cy, r * 0.42, fill="#8E3A2E"),
            ellipse(cx - r * 0.45, cy - r * 0.45, r * 0.22, r * 0.14, fill="#7A7A74")]


def art_background():
    w, h = 700, 1100
    out = [rect(0, 0, w, h, 0, fill="#FFF4E2")]
    for k in range(8):                      # tiles of the wall behind
        out.append(line(0, 60 + k * 60, w, 60 + k * 60, stroke="#F3E3C8", stroke_width=3))
    out += [rect(0, 300, w, h - 300, 0, fill="#E9D3B0"),
            rect(0, 292, w, 16, 0, fill="#D2B68C")]
    for k in range(12):
        out.append(line(k * 64, 308, k * 64 - 30, h, stroke="#E2C9A2", stroke_width=3))
    return A.svg(w, h, out)


def art_board(size=340):
    hi, b, sh, ol = tints(BOARD_WOOD)
    c = size / 2.0
    out = [circle(c, c, c - 6, fill=b, stroke=ol, stroke_width=6),
           circle(c, c, c - 22, fill=lighten(BOARD_WOOD, 0.06))]
    for k in range(5):
        out.append(path("M%s,%s Q%s,%s %s,%s" % (f(c - 120 + k * 10), f(60 + k * 50), f(c), f(40 + k * 50),
                                                 f(c + 120 - k * 8), f(70 + k * 50)),
                        fill="none", stroke=sh, stroke_width=3, opacity=0.5))
    return A.svg(size, size, out)


def art_cutting_board():
    w, h = 440, 440
    hi, b, sh, ol = tints(BOARD_WOOD)
    out = [rect(6, 6, w - 12, h - 12, 40, fill=b, stroke=ol, stroke_width=6),
           rect(24, 24, w - 48, h - 48, 30, fill=lighten(BOARD_WOOD, 0.08))]
    for k in range(6):
        out.append(line(40, 70 + k * 60, w - 40, 60 + k * 62, stroke=sh, stroke_width=3, opacity=0.4))
    return A.svg(w, h, out)


def bowl_body(w, h, filling, filling_hi, rim="#FFFFFF"):
    cx = w / 2.0
    out = [path("M10,%s Q%s,%s %s,%s Z" % (f(h * 0.38), f(cx), f(h + 20), f(w - 10), f(h * 0.38)),
                fill="#8FC6E8", stroke="#5C93B5", stroke_width=4),
           ellipse(cx, h * 0.38, cx - 10, h * 0.2, fill=rim, stroke="#5C93B5", stroke_width=4)]
    if filling:
        out += [ellipse(cx, h * 0.4, cx - 20, h * 0.14, fill=filling),
                ellipse(cx - 14, h * 0.36, cx * 0.35, h * 0.05, fill=filling_hi, opacity=0.8)]
    return out


def art_bowl(kind):
    w, h = 140, 100
    if kind == "sauce":
        body = bowl_body(w, h, SAUCE, "#F2705F")
    elif kind == "cheese":
        body = bowl_body(w, h, CHEESE, "#FFF1A8")
        rnd = A.Lcg(9)
        for k in range(9):
            x, y = 40 + rnd.uniform(0, 60), 34 + rnd.uniform(0, 12)
            body.append(line(x, y, x + 9, y + rnd.uniform(-4, 4), stroke="#E8B830", stroke_width=3,
                             stroke_linecap="round"))
    elif kind == "dough":
        body = bowl_body(w, h, "#FFFFFF", "#FFFFFF", rim="#F4F4F4")
    else:  # olives
        body = bowl_body(w, h, "#6E8C3A", "#8FAF56")
    return A.svg(w, h, body)


def art_dough_ball():
    return A.svg(100, 84, [ellipse(50, 46, 46, 36, fill=DOUGH, stroke=CRUST, stroke_width=4),
                           ellipse(36, 34, 16, 9, fill="#FFF6DD")])


def art_dough_flat():
    r = PIZZA_R * 100
    s = r * 2 + 8
    return A.svg(s, s, [circle(s / 2, s / 2, r, fill=CRUST, stroke=lighten(CRUST, -0.25), stroke_width=4),
                        circle(s / 2, s / 2, r * 0.9, fill=DOUGH),
                        ellipse(s / 2 - r * 0.4, s / 2 - r * 0.4, r * 0.3, r * 0.15, fill="#FFF6DD", opacity=0.8)])


def art_layer(kind):
    """A layer painted on the dough: the whole sauce or the whole cheese (the painter shows it)."""
    r = PIZZA_R * 100
    s = r * 2 + 8
    c = s / 2
    if kind == "sauce":
        return A.svg(s, s, [path(A.blob_d(c, c, r * 0.86, r * 0.86, 18, 0.04, 12), fill=SAUCE),
                            ellipse(c - r * 0.3, c - r * 0.35, r * 0.25, r * 0.1, fill="#EA5A48")])
    body = [path(A.blob_d(c, c, r * 0.8, r * 0.8, 16, 0.07, 31), fill=CHEESE)]
    rnd = A.Lcg(17)
    for k in range(26):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(0.05, 0.7) * r
        x, y = c + d * math.cos(a), c + d * math.sin(a)
        ang = rnd.uniform(0, math.pi)
        body.append(line(x, y, x + 12 * math.cos(ang), y + 12 * math.sin(ang), stroke="#F0BE34", stroke_width=4,
                         stroke_linecap="round"))
    return A.svg(s, s, body)


def art_spoon(fill, fill_hi):
    """A spoon of sauce or cheese: its bowl at the picture's middle (the brush's point), the
    handle up to the right."""
    w = h = 160
    c = 80
    return A.svg(w, h, [line(c + 14, c - 14, 150, 10, stroke="#B8865A", stroke_width=12, stroke_linecap="round"),
                        line(c + 14, c - 14, 150, 10, stroke="#D9A878", stroke_width=5, stroke_linecap="round"),
                        ellipse(c, c, 34, 26, fill="#DDE3EA", stroke="#8A96A6", stroke_width=4),
                        ellipse(c, c + 2, 26, 18, fill=fill), ellipse(c - 8, c - 4, 9, 5, fill=fill_hi)])


def art_pin(phase):
    w, h = 300, 64
    hi, b, sh, ol = tints("#E0B27A")
    out = [rect(4, 22, 50, 20, 10, fill=sh, stroke=ol, stroke_width=4),
           rect(w - 54, 22, 50, 20, 10, fill=sh, stroke=ol, stroke_width=4),
           rect(48, 6, w - 96, 52, 20, fill=b, stroke=ol, stroke_width=4),
           rect(60, 12, w - 120, 8, 4, fill=hi)]
    for k in range(6):
        x = 66 + k * 34 + (17 if phase else 0)
        out.append(line(x, 24, x, 50, stroke=sh, stroke_width=3, opacity=0.6))
    return A.svg(w, h, out)


def art_shadow(w, h):
    return A.svg(w, h, [ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, fill="#000000", opacity=0.12)])


def art_tomato_slice():
    return A.svg(56, 56, tomato_slice_body(28, 28, 24))


def art_cherry_half():
    return A.svg(50, 46, cherry_half_body(25, 24, 21))


def art_olive():
    return A.svg(36, 36, olive_body(18, 18, 15))


def art_spot():
    """The mark of a topping's place: a dashed ring."""
    return A.svg(60, 60, [circle(30, 30, 24, fill="#FFFFFF", opacity=0.25),
                          circle(30, 30, 24, fill="none", stroke="#FFFFFF", stroke_width=5, stroke_dasharray="8 6")])


def art_pizza(baked, cuts=()):
    r = PIZZA_R * 100
    s = r * 2 + 8
    return A.svg(s, s, pizza_base(s / 2, s / 2, r, baked=baked, cuts=cuts))


def art_cut_line():
    """One cut across the pizza (its diameter at scale 1)."""
    L = PIZZA_R * 200 * 0.92
    return A.svg(L + 8, 10, [line(4, 5, L + 4, 5, stroke="#7A4A1E", stroke_width=4, stroke_linecap="round")])


def art_guide():
    """The guide of a turned cutter: a line across the pizza and beyond (white: tinted)."""
    L = 400
    return A.svg(L, 14, [line(7, 7, L - 7, 7, stroke="#FFFFFF", stroke_width=8, stroke_linecap="round")])


def art_indication():
    L = PIZZA_R * 200 * 0.96
    return A.svg(L + 8, 12, [line(4, 6, L + 4, 6, stroke="#FFFFFF", stroke_width=5, stroke_dasharray="14 10",
                                  stroke_linecap="round", opacity=0.9)])


def art_wheel():
    """A pizza wheel: the blade at the middle of the picture, the handle to the right."""
    w, h = 200, 100
    return A.svg(w, h, [rect(86, 42, 108, 18, 9, fill="#E9573F", stroke="#B23A27", stroke_width=4),
                        rect(60, 46, 40, 10, 5, fill="#8A96A6"),
                        circle(50, 50, 40, fill="#DDE3EA", stroke="#7D8897", stroke_width=5),
                        circle(50, 50, 9, fill="#7D8897"), circle(38, 38, 8, fill="#FFFFFF", opacity=0.8)])


def art_rocker():
    """A rocking knife: a curved blade with a handle on each end."""
    w, h = 320, 110
    return A.svg(w, h, [path("M40,40 Q160,120 280,40 L280,30 L40,30 Z", fill="#DDE3EA", stroke="#7D8897",
                             stroke_width=4, stroke_linejoin="round"),
                        path("M60,44 Q160,100 260,44", fill="none", stroke="#FFFFFF", stroke_width=4, opacity=0.8),
                        rect(6, 14, 50, 26, 12, fill="#E9573F", stroke="#B23A27", stroke_width=4),
                        rect(w - 56, 14, 50, 26, 12, fill="#E9573F", stroke="#B23A27", stroke_width=4)])


def art_turn_arrow():
    r = 60
    return A.svg(160, 160, [path("M%s,%s A%s,%s 0 1,1 %s,%s" % (f(80 - r), f(80), f(r), f(r), f(80), f(80 + r)),
                                 fill="none", stroke="#FFFFFF", stroke_width=12, stroke_linecap="round"),
                            path("M62,124 L86,140 L88,112 Z", fill="#FFFFFF")])


def art_mask_bar():
    return A.svg(100, 40, [rect(0, 0, 100, 40, 0, fill="#FFFFFF")])


def art_oven():
    """The oven seen from above: a metal body round a window in the middle (left part, open in
    the picture so the belt and the pizza show through) and a control panel on the right."""
    w, h = 380, 340
    hi, b, sh, ol = tints(OVEN)
    # Body with the window cut out: four parts round it.
    wx0, wx1, wy0, wy1 = 20, 260, 55, 285
    out = [rect(0, 0, w, wy0, 26, fill=b, stroke=ol, stroke_width=5),
           rect(0, wy1, w, h - wy1, 26, fill=b, stroke=ol, stroke_width=5),
           rect(0, wy0 - 10, wx0, wy1 - wy0 + 20, 0, fill=b),
           rect(wx1, wy0 - 10, w - wx1, wy1 - wy0 + 20, 0, fill=b),
           line(2, wy0 - 10, 2, wy1 + 10, stroke=ol, stroke_width=5),
           line(w - 2, wy0 - 10, w - 2, wy1 + 10, stroke=ol, stroke_width=5),
           rect(wx0, wy0, wx1 - wx0, wy1 - wy0, 8, fill="none", stroke=sh, stroke_width=8),
           rect(16, 12, w - 32, 12, 6, fill=hi),
           rect(wx1 + 14, wy0 + 160, w - wx1 - 28, 40, 10, fill=sh, stroke=ol, stroke_width=3),
           circle(wx1 + 60, wy0 + 180, 12, fill="#FFFFFF", stroke=ol, stroke_width=3),
           line(wx1 + 60, wy0 + 180, wx1 + 68, wy0 + 172, stroke=ol, stroke_width=3)]
    return A.svg(w, h, out)


def art_lamp(on):
    col = "#FFB400" if on else "#5E6673"
    body = [circle(26, 26, 20, fill=col, stroke="#3D434C", stroke_width=4)]
    if on:
        body = [circle(26, 26, 25, fill="#FFE08A", opacity=0.6)] + body + [circle(19, 19, 6, fill="#FFF6CC")]
    return A.svg(52, 52, body)


def art_grill(hot):
    """The heating element under the oven's window: a zigzag coil, grey cold, glowing hot."""
    w, h = 100, 230
    col = "#FF5A1F" if hot else "#6B7380"
    pts = []
    for k in range(9):
        pts.append((18 if k % 2 == 0 else 82, 10 + k * 26))
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts)
    out = []
    if hot:
        out.append(rect(4, 0, w - 8, h, 20, fill="#FFB070", opacity=0.35))
    out += [path(d, fill="none", stroke=col, stroke_width=9, stroke_linecap="round", stroke_linejoin="round")]
    if hot:
        out.append(path(d, fill="none", stroke="#FFD36B", stroke_width=3, stroke_linecap="round",
                        stroke_linejoin="round"))
    return A.svg(w, h, out)


def art_belt():
    w, h = 1080, 230
    out = [rect(0, 10, w, h - 20, 0, fill="#4A4F58"), rect(0, 0, w, 14, 0, fill="#8A929E"),
           rect(0, h - 14, w, 14, 0, fill="#8A929E")]
    for k in range(0, w, 45):
        out.append(line(k, 16, k, h - 16, stroke="#5D636D", stroke_width=6))
    return A.svg(w, h, out)


def art_mouth():
    """Where the pizza goes on the belt: a glowing dashed ring and an arrow."""
    r = PIZZA_R * 100 * FRONT_SCALE
    s = r * 2 + 24
    c = s / 2
    return A.svg(s, s, [circle(c, c, r + 4, fill="#FFE08A", opacity=0.35),
                        circle(c, c, r + 4, fill="none", stroke="#FFB400", stroke_width=7, stroke_dasharray="16 10")])


def art_box_base():
    w, h = BOX_W * 100, BOX_H * 100
    hi, b, sh, ol = tints("#D9A066")
    return A.svg(w, h, [rect(4, 4, w - 8, h - 8, 18, fill=b, stroke=ol, stroke_width=6),
                        rect(26, 26, w - 52, h - 52, 10, fill="#F1D3A8", stroke=sh, stroke_width=4)])


def art_box_lid(open_):
    """The lid: closed it covers the whole box (the hinge at its top edge); open it stands up
    behind the box and shows as a strip."""
    w = BOX_W * 100
    h = BOX_H * 100 if not open_ else 70
    hi, b, sh, ol = tints("#E4AE72")
    out = [rect(4, 4, w - 8, h - 8, 18, fill=b if not open_ else sh, stroke=ol, stroke_width=6)]
    if not open_:
        c = w / 2
        out += [circle(c, h / 2, 90, fill="#FFFFFF", stroke=ol, stroke_width=5)]
        out += pizza_base(c, h / 2, 62, baked=True, cuts=TURNED_1 + TAPPED + TURNED_3)
    return A.svg(w, h, out)


def art_broken_heart():
    w, h = 300, 270
    d = ("M150,262 C40,190 6,130 6,80 C6,34 44,6 84,6 C112,6 136,20 150,44 C164,20 188,6 216,6 "
         "C256,6 294,34 294,80 C294,130 260,190 150,262 Z")
    return A.svg(w, h, [path(d, fill="#9AA3AE", stroke="#6B7380", stroke_width=8),
                        path("M150,44 L126,100 L166,140 L132,196 L150,262", fill="none", stroke="#FFFFFF",
                             stroke_width=14, stroke_linejoin="round"),
                        ellipse(84, 60, 34, 18, fill="#C8CED6")])


def art_hint0():
    w = h = 700
    body = A.card(w, h, "#FFF4E2")
    body += group([circle(130, 130, 70, fill=DOUGH, stroke=CRUST, stroke_width=5)] +
                  A.embed_common("hand.svg", "translate(130 150) scale(0.7)"))
    body += A.arrow_from_to((220, 130), (330, 130))
    body += group(pizza_base(480, 150, 110, sauce=False, cheese=False, toppings=False))
    body += A.embed(art_pin(0), "translate(370 160) scale(0.75)")
    body += group(bowl_body(140, 100, SAUCE, "#F2705F"), "translate(60 380)")
    body += A.arrow_from_to((210, 430), (300, 450))
    body += group(pizza_base(420, 470, 110, cheese=False, toppings=False))
    body += A.embed(art_spoon(SAUCE, "#F2705F"), "translate(390 380) scale(0.8)")
    body += A.embed_common("hand.svg", "translate(430 450) scale(0.6)")
    body += tomato_slice_body(600, 470, 28) + olive_body(610, 560, 18)
    body += A.arrow_from_to((590, 610), (500, 560))
    return A.svg(w, h, body)


def art_hint1():
    w = h = 700
    body = A.card(w, h, "#EEF3F8")
    # The oven on its belt, hot: the belt shows through the window, the coil glows, lamps lit.
    body.append(rect(30, 84, 640, 218, 0, fill="#4A4F58"))
    for k in range(30, 670, 40):
        body.append(line(k, 88, k, 298, stroke="#5D636D", stroke_width=5))
    body += A.embed(art_grill(True), "translate(150 95) scale(0.9)")
    body += A.embed(art_oven(), "translate(60 40) scale(0.9)")
    for k in range(3):
        body += A.embed(art_lamp(True), "translate(%s %s) scale(0.9)" % (f(300), f(70 + k * 42)))
    body += group(pizza_base(180, 480, 80, baked=False))
    body += A.embed_common("hand.svg", "translate(190 500) scale(0.6)")
    body += A.arrow_from_to((180, 390), (180, 260))
    body += group(pizza_base(520, 470, 130, baked=True, cuts=TURNED_1[:1]))
    body += A.embed(art_turn_arrow(), "translate(440 390) scale(1)")
    body += A.embed(art_wheel(), "translate(580 520) rotate(-30) scale(0.6)")
    return A.svg(w, h, body)


def art_complete():
    w = h = 400
    body = A.card(w, h, "#FFF4E2")
    body += A.embed(art_box_base(), "translate(60 70) scale(0.65)")
    body += group(pizza_base(200, 210, 120, baked=True, cuts=TURNED_1 + TAPPED + TURNED_3))
    body += A.embed_common("sparkle.svg", "translate(300 60) scale(0.7)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = A.card(w, h, "#F3EDE6")
    body += group(pizza_base(200, 200, 120, sauce=False, cheese=False, toppings=False))
    body += group(bowl_body(140, 100, SAUCE, "#F2705F"), "translate(240 260)")
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = A.card(w, h, "#FFE7C2")
    body += A.embed(art_board(340), "translate(30 40)")
    body += group(pizza_base(200, 210, 140, baked=True, cuts=TURNED_1 + TAPPED + TURNED_3))
    body += A.embed(art_wheel(), "translate(250 280) rotate(-35) scale(0.7)")
    return A.svg(w, h, body)


def art():
    out = {
        "background.svg": art_background(), "board.svg": art_board(), "cutting_board.svg": art_cutting_board(),
        "bowl_sauce.svg": art_bowl("sauce"), "bowl_cheese.svg": art_bowl("cheese"), "bowl_dough.svg": art_bowl("dough"),
        "bowl_olives.svg": art_bowl("olives"), "dough_ball.svg": art_dough_ball(), "dough_flat.svg": art_dough_flat(),
        "layer_sauce.svg": art_layer("sauce"), "layer_cheese.svg": art_layer("cheese"),
        "spoon_sauce.svg": art_spoon(SAUCE, "#F2705F"), "spoon_cheese.svg": art_spoon(CHEESE, "#FFF1A8"),
        "stamp.svg": A.soft_stamp(70, 70), "pin_a.svg": art_pin(0), "pin_b.svg": art_pin(1),
        "pin_shadow.svg": art_shadow(280, 40), "shadow_small.svg": art_shadow(50, 20),
        "tomato_slice.svg": art_tomato_slice(), "cherry_half.svg": art_cherry_half(), "olive.svg": art_olive(),
        "shadow_slices.svg": art_shadow(100, 34), "shadow_cherries.svg": art_shadow(84, 26), "spot.svg": art_spot(),
        "pizza_raw.svg": art_pizza(False), "pizza_baked.svg": art_pizza(True),
        "pizza_sliced.svg": art_pizza(True, TURNED_1 + TAPPED + TURNED_3),
        "cut_line.svg": art_cut_line(), "guide.svg": art_guide(), "indication.svg": art_indication(),
        "wheel.svg": art_wheel(), "rocker.svg": art_rocker(), "turn_arrow.svg": art_turn_arrow(),
        "mask_bar.svg": art_mask_bar(), "oven.svg": art_oven(), "lamp_off.svg": art_lamp(False),
        "lamp_on.svg": art_lamp(True), "grill_off.svg": art_grill(False), "grill_on.svg": art_grill(True),
        "belt.svg": art_belt(), "mouth.svg": art_mouth(), "box_base.svg": art_box_base(),
        "box_lid.svg": art_box_lid(False), "box_lid_open.svg": art_box_lid(True),
        "broken_heart.svg": art_broken_heart(),
        "hint0.svg": art_hint0(), "hint1.svg": art_hint1(), "complete.svg": art_complete(), "fail.svg": art_fail(),
        "thumbnail.svg": art_thumbnail(),
    }
    return out


# ---------------------------------------------------------------- template

def r4(v):
    return round(v, 4)


def at(x, y):
    return [r4(x), r4(y)]


def surface(sid, picture, order, tip):
    return A.rub_surface(ART, sid, picture, order, tip, mode=1)


def painter(pid, surface_id, tip, tip_picture, sound, order):
    """The paint tool of a surface: its painting area (the pizza) and its spoon (off). The two
    areas lie one over the other: the sauce's takes the presses (its unseen picture is drawn
    above the cheese's) until the sauce step switches it off."""
    return [obj(pid, [
        sprite("spot.svg", order, color="#FFFFFF00"),
        {"type": "CircleCollider2D", "radius": PIZZA_R + 0.1},
        {"type": "AudioSource", "clip": sound, "loop": True, "playOnAwake": False, "output": "sfx"},
        {"type": "Lvl12TapPainter", "ToolTip": tip, "ToolTipOffset": [0, 0.45, 0],
         "PaintManager": surface_id + "#RubsheetManager", "eraseProgress": surface_id + "#EraseProgress",
         "eraseLimit": 0.8, "thisSource": pid + "#AudioSource",
         "OnScratchComplete": [{"target": "level", "method": "SauceSpread" if "sauce" in pid else "PaneerSpread"}]},
    ], position=at(*BOARD)),
        obj(tip, [sprite(tip_picture, 60)], active=False, position=at(BOARD[0], BOARD[1] + 0.45))]


def pulse_ring(rid, order, small, big, active=True):
    """A soft ring swelling and shrinking round the thing to touch next."""
    return obj(rid, [sprite("spot.svg", order, color="#FFFFFFFF"), {
        "type": "Animator", "states": [{"name": "Pulse", "clip": {"length": 1.0, "curves": [
            {"property": "scale", "keys": [{"t": 0, "v": small}, {"t": 0.5, "v": big}, {"t": 1.0, "v": small}]}]}}]}],
        active=active, position=[0, 0.1] if order < 0 else [0, 0], scale=small)


def bowl(bid, picture, x, tool, spoon_rest, hint=False):
    kids = [obj(bid + "Spoon", [sprite(spoon_rest, -24)], position=[0.25, 0.3], rotation=-10, scale=0.8),
            obj(bid + "Picked", [sprite("spot.svg", -26, color="#FFE08AFF")], active=False, position=[0, 0.1],
                scale=[2.4, 1.4])]
    if hint:
        kids.append(pulse_ring(bid + "Hint", -27, [2.2, 1.5], [2.6, 1.8], active=False))
    objs_on = [bid + "Picked"]
    objs_off = [bid + "Spoon"] + ([bid + "Hint"] if hint else [])
    return obj(bid, [sprite(picture, -25), {"type": "BoxCollider2D", "size": [1.4, 1.0]},
                     {"type": "Lvl12SelectPaint", "thisTapPainter": tool + "#Lvl12TapPainter",
                      "objToEnable": objs_on, "objToDisable": objs_off}],
               kids, position=at(x, BOWL_Y))


def detector(did, colliders, heart_at):
    return obj(did, [sprite("spot.svg", 300, color="#FFFFFF00")] + colliders + [
        {"type": "Lvl12HeartLose", "Heart": did + "Heart"}], [
        obj(did + "Heart", [sprite("broken_heart.svg", 310)], active=False, position=heart_at, scale=0)])


def box_collider(x, y, w, h):
    return {"type": "BoxCollider2D", "size": [w, h], "offset": [r4(x), r4(y)]}


def toppings():
    """The tomato slices in two fans (each a holder of three) and the olive bowl with three
    olives; their spots on the pizza."""
    holders, targets, spots = [], [], []
    tomatoes = []
    for k, (hx, hy) in enumerate(TOMATO_HOLDERS):
        hid = "tomatoes%d" % (k + 1)
        tid = "tomatoTarget%d" % (k + 1)
        pieces = []
        # The first fan is of round slices, the second of cherry-tomato halves: two things
        # that look their own, each for its half of the spots.
        piece = "tomato_slice.svg" if k == 0 else "cherry_half.svg"
        for j in range(3):
            pieces.append(obj("%sSlice%d" % (hid, j + 1), [sprite(piece, 40 + k * 3 + j)],
                              position=[r4((j - 1) * (0.3 if k == 0 else 0.26)), r4(0.12 if j == 1 else -0.05)]))
        spot_ids = []
        for j, (sx, sy) in enumerate(TOMATO_SPOTS[k]):
            sid = "tomatoSpot%d%d" % (k + 1, j + 1)
            spot_ids.append(sid)
            spots.append(obj(sid, [sprite("spot.svg", 35)], position=at(sx, sy), scale=0.9))
        # The holder draws a faint shadow of its own, above its placement's, so a press on the
        # fan goes to the holder's drag.
        holders.append(obj(hid, [
            sprite("shadow_small.svg", 39, color="#FFFFFF00"),
            {"type": "BoxCollider2D", "size": [1.05, 0.75], "enabled": False},
            {"type": "BasicDrag", "canDrag": False, "ClampX_L": -2.5, "ClampX_H": 2.5, "ClampY_L": -4.4,
             "ClampY_H": 2.0},
        ], [obj(hid + "Place", [
                sprite("shadow_slices.svg" if k == 0 else "shadow_cherries.svg", 37, color="#FFFFFF80"),
                {"type": "CircleCollider2D", "radius": 0.25,
                                                                    "isTrigger": True},
                {"type": "Lvl12ItemPlaceAsWhole", "thisLevel": "level", "vegType": 0, "ParentTool": hid + "#BasicDrag",
                 "TargetObj": tid, "InnerItems": [p["id"] for p in pieces], "InnerItemTargets": spot_ids,
                 "Indicators": [s + "#SpriteRenderer" for s in spot_ids], "ToolPlaceClip": "audio/place.wav"}],
                position=[0, -0.05])] + pieces, position=at(hx, hy)))
        tomatoes.append(hid + "#BasicDrag")
        targets.append(obj(tid, [{"type": "CircleCollider2D", "radius": PIZZA_R * 0.9, "isTrigger": True}]))
    olive_spots = ["oliveSpot%d" % (j + 1) for j in range(3)]
    olive_spot_objs = [obj(olive_spots[j], [sprite("spot.svg", 35), {"type": "CircleCollider2D", "radius": 0.3,
                                                                      "isTrigger": True}],
                           position=at(*OLIVE_SPOTS[j]), scale=0.7) for j in range(3)]
    olives = []
    olive_objs = []
    for j, (ox, oy) in enumerate(OLIVES_IN_BOWL):
        oid = "olive%d" % (j + 1)
        olives.append(oid + "#BasicDrag")
        olive_objs.append(obj(oid, [
            sprite("olive.svg", 50 + j), {"type": "CircleCollider2D", "radius": 0.2, "enabled": False},
            {"type": "BasicDrag", "canDrag": False, "ClampX_L": -2.5, "ClampX_H": 2.5,
             "ClampY_L": -4.4, "ClampY_H": 2.0},
        ], [obj(oid + "Place", [
            sprite("shadow_small.svg", 48, color="#FFFFFF60"), {"type": "CircleCollider2D", "radius": 0.06,
                                                                "isTrigger": True},
            {"type": "Lvl12ItemPlace", "thisLevel": "level", "vegType": 3, "ParentTool": oid + "#BasicDrag",
             "TargetObj": olive_spots, "Indicators": [s + "#SpriteRenderer" for s in olive_spots],
             "startOrder": 50 + j, "placeOrder": 45 + j, "ToolPlaceClip": "audio/pop.wav"}])],
            position=at(OLIVE_BOWL[0] + ox, OLIVE_BOWL[1] + oy)))
    return holders, targets, spots, tomatoes, olive_spot_objs, olive_objs, olives


def template():
    holders, tomato_targets, tomato_spots, tomatoes, olive_spots, olive_objs, olives = toppings()

    # ---- the pizza on the board: dough, sauce, cheese, toppings (moves to the oven whole)
    dough_spread = {"type": "Animator", "speed": 0, "states": [{"name": "Spread", "clip": {
        "length": 2.4, "loop": False, "curves": [
            {"property": "scale", "keys": [{"t": 0, "v": [0.42, 0.42]}, {"t": 2.4, "v": [1, 1]}]},
            {"property": "rotation", "keys": [{"t": 0, "v": 0}, {"t": 2.4, "v": 40}]}]}}]}
    pizza = obj("pizza", [], [
        obj("doughFlat", [sprite("dough_flat.svg", 0), dough_spread], active=False),
        surface("sauceLayer", "layer_sauce.svg", 2, "sauceSpoon"),
        surface("cheeseLayer", "layer_cheese.svg", 4, "cheeseSpoon"),
        obj("toppings", []),
        obj("tomatoIndicators", [], tomato_targets + tomato_spots, active=False),
        # The olives' bowl shows with the olives and goes with the marks once they are on.
        obj("oliveIndicators", [], [obj("olivesBowl", [sprite("bowl_olives.svg", 44)],
                                        position=at(OLIVE_BOWL[0] - BOARD[0], OLIVE_BOWL[1] - BOARD[1]))] + olive_spots,
            active=False),
    ], position=at(*BOARD))

    # ---- the dough ball, flown from its bowl onto the board by its tap
    fly = {"type": "Animator", "enabled": False, "states": [{"name": "Fly", "clip": {
        "length": 0.9, "loop": False, "curves": [
            {"property": "position", "keys": [{"t": 0, "v": at(DOUGH_BOWL_X, BOWL_Y + 0.1)},
                                              {"t": 0.45, "v": at(0, 1.4)}, {"t": 0.9, "v": at(*BOARD)}]},
            {"property": "scale", "keys": [{"t": 0, "v": [1, 1]}, {"t": 0.9, "v": [1.3, 1.3]}]}]}}]}
    dough_ball = obj("doughBall", [
        sprite("dough_ball.svg", 20), {"type": "CircleCollider2D", "radius": 0.5}, fly,
        {"type": "Lvl12PlaceDough", "thisLevel": "level", "thisAnimator": "doughBall#Animator",
         "objToEnable": ["doughFlat", "doughArea"], "objToDisable": ["doughBall", "doughBowl"],
         "Bowl": "doughBowl", "ToolPlaceClip": "audio/pop.wav"}],
        [pulse_ring("doughHint", 19, [1.8, 1.5], [2.1, 1.8])], position=at(DOUGH_BOWL_X, BOWL_Y + 0.1))

    # ---- the rolling pin
    roll = {"type": "Animator", "speed": 0, "states": [{"name": "Roll", "clip": {"length": 0.24, "curves": [
        {"property": "sprite", "keys": [{"t": 0, "v": ART + "pin_a.svg"}, {"t": 0.12, "v": ART + "pin_b.svg"}]}]}}]}
    pin = obj("pin", [
        sprite("pin_a.svg", 55), {"type": "BoxCollider2D", "size": [2.9, 0.62]},
        {"type": "BasicDrag", "ClampX_L": -2.2, "ClampX_H": 2.2, "ClampY_L": -4.0, "ClampY_H": 1.8},
        roll,
        {"type": "AudioSource", "clip": "audio/level12_roll_loop.wav", "loop": True, "playOnAwake": False,
         "volume": 0, "output": "sfx"},
    ], [obj("pinRoller", [
        sprite("pin_shadow.svg", 54), {"type": "BoxCollider2D", "size": [1.8, 0.3], "isTrigger": True},
        {"type": "Lvl12SpreadDough", "thisLevel": "level", "thisAnimator": "doughFlat#Animator",
         "belnaAnimator": "pin#Animator", "ParentTool": "pin#BasicDrag", "TargetObj": "doughArea",
         "thisSource": "pin#AudioSource", "objToDisable": ["doughArea"]}], position=[0, -0.2])],
        active=False, position=at(*PIN_AT))

    # ---- the oven (slid in from the right at the bake), its belt and lamps
    lamps_off = ["lampOff%d" % k for k in range(3)]
    lamps_on = ["lampOn%d" % k for k in range(3)]
    lamp_objs = []
    for k in range(3):
        y = 1.3 - k * 0.48
        lamp_objs.append(obj(lamps_off[k], [sprite("lamp_off.svg", 68)], position=[1.4, r4(y)]))
        lamp_objs.append(obj(lamps_on[k], [sprite("lamp_on.svg", 68)], active=False, position=[1.4, r4(y)]))
    machine = obj("ovenDock", [], [obj("machine", [], [
        obj("belt", [sprite("belt.svg", 60)], position=[r4(-2.4 + 5.4), 0]),
        obj("grill", [], [
            obj("grillOff", [sprite("grill_off.svg", 64)], position=[0.9, 0]),
            obj("grillOn", [sprite("grill_on.svg", 64)], active=False, position=[0.9, 0]),
        ], position=[0.5, 0]),
        obj("oven", [sprite("oven.svg", 66)], position=[0, 0]),
    ] + lamp_objs, position=[r4(MACHINE_X + 6.5), 0])], position=at(OVEN_AT[0] - MACHINE_X, OVEN_AT[1]))

    front = obj("pizzaFront", [
        sprite("pizza_raw.svg", 55), {"type": "CircleCollider2D", "radius": PIZZA_R, "enabled": False},
        {"type": "BasicDrag", "canDrag": False, "canReturn": False},
    ], [obj("pizzaFrontPlace", [
        {"type": "Lvl12ItemPlace", "thisLevel": "level", "vegType": 4, "ParentTool": "pizzaFront#BasicDrag",
         "TargetObj": ["ovenMouth"], "startOrder": 55, "placeOrder": 62, "ToolPlaceClip": "audio/place.wav"}])],
        active=False, position=at(*FRONT_AT), scale=FRONT_SCALE)

    # ---- the wrong-tap detectors: 0 the dough ball, 1 the sauce bowl, 2 the cheese bowl,
    # 3 the toppings
    detectors = [
        detector("wrongDough", [box_collider(DOUGH_BOWL_X, BOWL_Y, 1.4, 1.1)], at(DOUGH_BOWL_X, BOWL_Y)),
        detector("wrongSauce", [box_collider(SAUCE_BOWL_X, BOWL_Y, 1.4, 1.1)], at(SAUCE_BOWL_X, BOWL_Y)),
        detector("wrongCheese", [box_collider(CHEESE_BOWL_X, BOWL_Y, 1.4, 1.1)], at(CHEESE_BOWL_X, BOWL_Y)),
        detector("wrongToppings", [box_collider(-1.43, TOPPING_Y, 2.3, 0.8),
                                   box_collider(OLIVE_BOWL[0], TOPPING_Y, 1.6, 0.8)], at(-1.4, TOPPING_Y + 0.3)),
    ]

    # ---- the box
    lid_close = {"type": "Animator", "states": [{"name": "Close", "clip": {"length": 0.5, "loop": False, "curves": [
        {"property": "scale", "keys": [{"t": 0, "v": [1, -0.16]}, {"t": 0.5, "v": [1, 1]}]}]}}]}
    box = obj("box", [sprite("box_base.svg", 90)], [
        obj("lidOpen", [sprite("box_lid_open.svg", 89)], position=[0, r4(BOX_H / 2 + 0.3)]),
        obj("pizzaInBox", [sprite("pizza_sliced.svg", 92)], active=False, scale=BAKED_SCALE),
        obj("lidClosing", [lid_close], [
            obj("lidPicture", [sprite("box_lid.svg", 96)], position=[0, r4(-BOX_H / 2)])],
            active=False, position=[0, r4(BOX_H / 2)]),
    ], position=at(BOX_X, BOX_Y))

    work = obj("workArea", [], [
        obj("wood", [sprite("board.svg", -40)], position=at(*BOARD)),
        obj("doughBowl", [sprite("bowl_dough.svg", -25)], position=at(DOUGH_BOWL_X, BOWL_Y)),
        bowl("sauceBowl", "bowl_sauce.svg", SAUCE_BOWL_X, "sauceTool", "spoon_sauce.svg", hint=True),
        bowl("cheeseBowl", "bowl_cheese.svg", CHEESE_BOWL_X, "cheeseTool", "spoon_cheese.svg"),
        pizza,
        obj("doughArea", [{"type": "CircleCollider2D", "radius": PIZZA_R * 0.85, "isTrigger": True}],
            active=False, position=at(*BOARD)),
        dough_ball,
        obj("tomatoHolder", [], holders),
        obj("olivesHolder", [], olive_objs, position=at(*OLIVE_BOWL)),
        pin,
        # The mouth's mark shows once the grill is hot, with an arrow from the pizza to it.
        obj("ovenMouth", [sprite("mouth.svg", 61)], [
            obj("ovenArrow", [sprite("art/common/arrow.svg", 67)], position=[0.75, -1.45], rotation=122,
                scale=0.55)], active=False, position=at(*OVEN_MOUTH)),
        front,
        machine,
        obj("cuttingBoard", [sprite("cutting_board.svg", -40)], position=at(CUT_BOARD_X, CUT_AT[1])),
        box,
    ] + detectors)
    # The olives sit in their bowl: children of the bowl, their own x and y relative to it.
    for o in olive_objs:
        o["position"] = [r4(o["position"][0] - OLIVE_BOWL[0]), r4(o["position"][1] - OLIVE_BOWL[1])]

    painters = painter("sauceTool", "sauceLayer", "sauceSpoon", "spoon_sauce.svg", "audio/level12_paint_loop.wav", 7) + \
        painter("cheeseTool", "cheeseLayer", "cheeseSpoon", "spoon_cheese.svg", "audio/level12_paint_loop.wav", 6)
    # The paint tools live in the work area too (their areas lie over the pizza).
    work["children"] += painters

    # ---- what stands still in the world: the pizza riding the belt, the baked pizza, the
    # cutting, the box's place
    belt_ride = obj("beltRide", [], [obj("pizzaOnBelt", [sprite("pizza_raw.svg", 62)], scale=FRONT_SCALE)],
                    active=False, position=at(*OVEN_MOUTH))
    baked = obj("bakedDock", [], [obj("pizzaBaked", [sprite("pizza_baked.svg", 62)], active=False,
                                      position=[r4(OVEN_MOUTH[0] + BELT_RUN - (-BAKED_X)), 0], scale=FRONT_SCALE)],
                position=at(-BAKED_X, CUT_AT[1]))
    sliced_kids = []
    line_cuts = {}
    for deg in TURNED_1 + TURNED_3:
        lid = "cut%d" % deg
        line_cuts[deg] = lid
        sliced_kids.append(obj(lid, [sprite("cut_line.svg", 82)], active=False, rotation=deg))
    tapped_lines = []
    for deg in TAPPED:
        lid = "cut%d" % deg
        tapped_lines.append(lid + "#SpriteRenderer")
        sliced_kids.append(obj(lid, [sprite("cut_line.svg", 82, maskInteraction=1)], active=False, rotation=deg))
    sliced_kids.append(obj("steam", [{
        "type": "ParticleSystem", "sprite": "art/common/particle_dot.svg", "sortingOrder": 84, "looping": True,
        "playOnAwake": True, "duration": 1.0, "emissionRate": 8, "startLifetime": [0.8, 1.4],
        "startSpeed": [0.2, 0.5], "startSize": [0.15, 0.3], "direction": 90, "spreadAngle": 50, "gravity": -0.1,
        "startColor": "#FFFFFFAA", "endColor": "#FFFFFF00", "maxParticles": 16}], position=[0, 0.3]))
    sliced = obj("pizzaSliced", [sprite("pizza_baked.svg", 80)], sliced_kids, active=False,
                 position=at(*CUT_AT), scale=BAKED_SCALE)

    def turned(cid, degs):
        windows = {}
        names = [("TargetRotationMin", "TargetRotationMax", "TargetRotationMin2", "TargetRotationMax2"),
                 ("Target2RotationMin", "Target2RotationMax", "Target2RotationMin2", "Target2RotationMax2"),
                 ("Target3RotationMin", "Target3RotationMax", "Target3RotationMin2", "Target3RotationMax2")]
        for (a, b, c, d), deg in zip(names, degs):
            windows.update({a: deg - WINDOW, b: deg + WINDOW, c: deg + 180 - WINDOW, d: deg + 180 + WINDOW})
        inds = []
        kids = []
        for deg in degs:
            iid = "%sMark%d" % (cid, deg)
            inds.append(iid)
            kids.append(obj(iid, [sprite("indication.svg", 83)], rotation=deg, scale=BAKED_SCALE))
        kids += [
            obj(cid + "Rotater", [], [obj(cid + "Guide", [sprite("guide.svg", 86)], [
                obj(cid + "Wheel", [sprite("wheel.svg", 88)], position=[2.15, 0], rotation=0)], active=False)]),
            obj(cid + "Rest", [], [
                obj(cid + "RestWheel", [sprite("wheel.svg", 88)], position=[1.6, -2.2], rotation=20),
                obj(cid + "Arrow", [sprite("turn_arrow.svg", 87, color="#FFFFFFCC")], position=[0.6, -2.3],
                    scale=0.7)]),
        ]
        comp = {"type": "Lvl12Cutter", "thisLevel": "level", "rotationSpeed": 300, "LineHolder": cid + "Guide",
                "Rotater": cid + "Rotater", "LineSR": [cid + "Guide#SpriteRenderer"], "Simple": "#FFFFFFFF",
                "Reached": "#5CD65CFF", "CutterStatic": cid + "Rest",
                "LineCut": [line_cuts[d] for d in degs], "Indication": inds}
        comp.update(windows)
        return obj(cid, [{"type": "CircleCollider2D", "radius": 2.3}, comp], kids, active=False)

    anims = []
    L = PIZZA_R * BAKED_SCALE * 0.95      # half the cut's length
    for k, deg in enumerate(TAPPED):
        knife, mask = "rock%dKnife" % (k + 1), "rock%dMask" % (k + 1)
        # The knife rocks along the line from one end to the other; the mask (a bar 1 unit
        # long) grows behind it from the start, so the cut shows where the knife has been.
        anims.append(obj("rock%d" % (k + 1), [{"type": "Animator", "states": [{"name": "Cut", "clip": {
            "length": 1.0, "loop": False, "curves": [
                {"path": knife, "property": "position.x", "keys": [{"t": 0, "v": r4(-L)}, {"t": 1.0, "v": r4(L)}]},
                {"path": mask, "property": "position.x", "keys": [{"t": 0, "v": r4(-L)}, {"t": 1.0, "v": 0}]},
                {"path": mask, "property": "scale.x", "keys": [{"t": 0, "v": 0}, {"t": 1.0, "v": r4(2 * L)}]}]}}]}], [
            obj(knife, [sprite("rocker.svg", 88)], position=[r4(-L), 0.25], scale=0.6),
            obj(mask, [{"type": "SpriteMask", "sprite": ART + "mask_bar.svg", "isCustomRangeActive": True,
                        "backSortingOrder": 81, "frontSortingOrder": 82}], position=[r4(-L), 0], scale=[0, 0.5]),
        ], active=False, rotation=deg))
    tapped = obj("cutter2", [
        {"type": "BoxCollider2D", "size": [3.2, 1.1], "offset": [0, -2.6]},
        {"type": "Lvl12CutterAnim", "thisLevel": "level", "CutterMain": "cutter2Rest",
         "Anims": [a["id"] for a in anims], "Lines": tapped_lines}],
        [obj("cutter2Rest", [sprite("rocker.svg", 88)], [pulse_ring("cutter2Hint", 87, [5.4, 1.6], [6.0, 1.9])],
             position=[0, -2.6])] + anims, active=False)
    cutters = obj("cutters", [], [turned("cutter1", TURNED_1), tapped, turned("cutter3", TURNED_3)],
                  position=at(*CUT_AT))
    boxing = obj("boxing", [{"type": "Lvl12PizzaPlace", "thisLevel": "level", "NewPizzaParent": "box",
                             "ParentTool": "pizzaSliced#SpriteRenderer", "PreLevelAsset": "workArea",
                             "TargetObj": ["boxPlace"], "smokeParticles": "steam#ParticleSystem",
                             "placeOrder": 91, "ToolPlaceClip": "audio/whoosh.wav"}], active=False)

    level = {
        "type": "Level12", "levelTime": 120,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg", ART + "hint1.svg"],
        "DisableSfxOnCompleteFail": ["pin#AudioSource", "sauceTool#AudioSource", "cheeseTool#AudioSource",
                                     "ovenHum#AudioSource"],
        "AllDrags": ["pin#BasicDrag"] + tomatoes + olives + ["pizzaFront#BasicDrag"],
        "AllDrags3": ["sauceTool", "cheeseTool"],
        "level_BG_Music": "audio/music/calm2.json",
        "AllClips": ["audio/level12_cut1.wav", "audio/level12_cut2.wav", "audio/level12_oven_ding.wav",
                     "audio/tick.wav", "audio/level12_box_lid.wav", "audio/whoosh.wav",
                     "audio/level12_wrong.wav", "audio/heart.wav"],
        "AllHeartDetectors": [d["id"] for d in detectors],
        "HeartCompletion": "heart", "HeartCompletion2": "heart2",
        "Belna": "pin#BasicDrag", "BelnaItemsToEnable": ["sauceBowlHint"], "BelnaItemsToDisable": [],
        "SauceBowl": "sauceBowl#Lvl12SelectPaint", "sauceItemsToDisable": ["sauceBowl", "sauceTool"],
        "_SaucePaintManager": "sauceLayer#RubsheetManager", "_SauceEraseProgress": "sauceLayer#EraseProgress",
        "SauceTapPainter": "sauceTool#Lvl12TapPainter",
        "PaneerBowl": "cheeseBowl#Lvl12SelectPaint", "paneerItemsToDisable": ["cheeseBowl", "cheeseTool"],
        "_PaneerPaintManager": "cheeseLayer#RubsheetManager", "_PaneerEraseProgress": "cheeseLayer#EraseProgress",
        "PaneerTapPainter": "cheeseTool#Lvl12TapPainter",
        "ItemParent": "toppings", "totalTomatoes": 2, "AllTomatoes": tomatoes, "TomatoHolder": "tomatoHolder",
        "TomatoIndicators": "tomatoIndicators", "totalOlives": 3, "AllOlives": olives,
        "OlivesHolder": "olivesHolder", "OlivesIndicators": "oliveIndicators",
        "PreLevelAsset": "workArea", "PizzaHolder": "pizza", "PizzaHolderTarget": "pizzaFront#BasicDrag",
        "Machine": "machine", "MachineSource": "ovenHum#AudioSource", "GrillHolder": "grill",
        "GrillOff": "grillOff", "GrillOn": "grillOn", "LightsOff": lamps_off, "LightsOn": lamps_on,
        "PizzaInMachine": "beltRide", "PizzaTargetInMachine": "ovenMouth", "Wood": "wood",
        "DoughMachine": "pizzaOnBelt", "DoughBaked": "pizzaBaked", "DoughSlice": "pizzaSliced",
        "totalCutter": 3, "CutterMain": "cutters", "AllCutters": ["cutter1", "cutter2", "cutter3"],
        "PizzaSliced": "pizzaSliced", "PizzaPlaceDetector": "boxing",
        "Cap": "lidOpen", "CapAnimated": "lidClosing", "PizzaInnerBox": "pizzaInBox", "PizzaHolderBox": "box",
    }
    return {"objects": [obj("level", [level], [
        obj("background", [sprite("background.svg", -100)]),
        work,
        belt_ride,
        baked,
        sliced,
        cutters,
        obj("boxPlace", [], position=at(0, BOX_Y)),
        boxing,
        obj("ovenHum", [{"type": "AudioSource", "clip": "audio/level12_oven_loop.wav", "loop": True,
                         "playOnAwake": False, "volume": 0, "output": "sfx"}]),
        obj("heart", [sprite("art/common/heart.svg", 320)], active=False, position=[0, 1.5], scale=0),
        obj("heart2", [sprite("art/common/heart.svg", 320)], active=False, position=[1.95, -2.3], scale=0),
    ])]}
