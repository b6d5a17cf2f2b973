"""Level 20, sofa: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  a blue two-seat sofa stands on a rug from x -2.5 to 2.5 and y -1.8 to 2.0: two back cushions
  (y 0.3 to 1.8), two seat cushions (y -0.9 to 0.3) between round arms. Six pieces of rubbish lie
  on it; the bin slides in from the right to (1.45, -3.3) for them. A brown stain covers the seat
  (soap, grated soap and the rinse work there), a tear runs across the right back cushion (the
  filler and the smoothing trowel work there). Each rub tool waits below the view and slides up
  to rest at (0, -3.5); it rubs where its tip is, at its top. The filler's spatula rides in its
  bucket. Layers over the sofa, bottom to top: the back's dust (step 9), the dull film (step 8),
  the tear and its filling (steps 6 and 7), the stain, soap, grated soap and foam (steps 3 to 5)
  and the dust over everything (step 1).
"""

from levelart import lib as A
from levelart import rubart as R
from levelart.lib import f, path, circle, ellipse, rect, line, group, tints, lighten

ART = "art/level20/"
sprite = A.sprites(ART)

SOFA_W, SOFA_H = 520, 400
SOFA_AT = (0.0, 0.1)               # the sofa picture's centre
SEAT_W, SEAT_H = 400, 130          # the stain area, on both seat cushions
SEAT_AT = (0.0, -0.33)
TEAR_W, TEAR_H = 170, 120          # the tear area, on the right back cushion
TEAR_AT = (1.0, 1.05)
BACK_W, BACK_H = 420, 150          # the back cushions' dust
BACK_AT = (0.0, 1.05)
REST_Y = -3.5
BIN_AT = (1.45, -3.3)
BGW, BGH = 1400, 2200
M = A.WorldMap(BGW, BGH)

SOFA = "#5D8FD8"
STAIN = "#8A6A44"
DUST = "#B0A896"
SOAP = "#F4F7FF"
PUTTY = "#D9CBB0"


def sofa_xy(wx, wy):
    """World point to the sofa picture's units."""
    return (wx - SOFA_AT[0]) * 100.0 + SOFA_W / 2.0, SOFA_H / 2.0 - (wy - SOFA_AT[1]) * 100.0


# ---------------------------------------------------------------- the sofa

def sofa_shapes(colour=SOFA):
    hi, base, sh, ol = tints(colour)
    w, h = SOFA_W, SOFA_H
    out = [ellipse(w / 2.0, h - 14, w * 0.46, 14, fill="#000000", opacity=0.12)]
    # Legs.
    for x in (60, w - 60):
        out.append(path(A.rrect_d(x - 12, h - 48, 24, 38, 6), fill=A.WOOD, stroke=lighten(A.WOOD, -0.3),
                        stroke_width=5))
    # The frame behind the cushions.
    out.append(path(A.rrect_d(26, 14, w - 52, h - 70, 40), fill=sh, stroke=ol, stroke_width=6))
    # Back cushions.
    for k in range(2):
        x = 62 + k * 202
        out.append(path(A.rrect_d(x, 22, 194, 150, 34), fill=base, stroke=ol, stroke_width=5))
        out.append(path(A.rrect_d(x + 14, 32, 166, 26, 13), fill=hi, opacity=0.7))
        for bx in (x + 60, x + 134):
            out.append(circle(bx, 100, 6, fill=sh))
    # Seat cushions.
    for k in range(2):
        x = 62 + k * 202
        out.append(path(A.rrect_d(x, 168, 194, 132, 28), fill=base, stroke=ol, stroke_width=5))
        out.append(path(A.rrect_d(x + 12, 176, 170, 24, 12), fill=hi, opacity=0.7))
    # Base rail under the seat.
    out.append(path(A.rrect_d(40, 290, w - 80, 58, 20), fill=sh, stroke=ol, stroke_width=5))
    # Round arms.
    for x in (12, w - 86):
        out.append(path(A.rrect_d(x, 110, 74, 238, 34), fill=base, stroke=ol, stroke_width=6))
        out.append(path(A.rrect_d(x + 10, 118, 54, 22, 11), fill=hi, opacity=0.8))
    return out


def blotches(w, h, seed, count, colours, size=(20, 40), alpha=(0.55, 0.8), margin=20):
    rnd = A.Lcg(seed)
    out = []
    for k in range(count):
        cx, cy = rnd.uniform(margin, w - margin), rnd.uniform(margin, h - margin)
        rx = rnd.uniform(*size)
        ry = rx * rnd.uniform(0.55, 0.9)
        out.append(path(A.blob_d(cx, cy, rx, ry, 9, 0.25, seed * 31 + k, rot=rnd.uniform(0, 90)),
                        fill=colours[k % len(colours)], fill_opacity=round(rnd.uniform(*alpha), 2)))
    return out


def sofa_outline_fill(colour, alpha):
    """A see-through film over the sofa's whole shape."""
    w, h = SOFA_W, SOFA_H
    return [path(A.rrect_d(26, 14, w - 52, h - 70, 40), fill=colour, opacity=alpha),
            path(A.rrect_d(12, 110, 74, 238, 34), fill=colour, opacity=alpha),
            path(A.rrect_d(w - 86, 110, 74, 238, 34), fill=colour, opacity=alpha)]


def dust_shapes():
    """Step 1: grey dust and crumbs all over the sofa."""
    out = sofa_outline_fill(DUST, 0.45)
    out += blotches(SOFA_W, SOFA_H - 60, 20, 34, [DUST, "#9C9482", "#C4BCA8"], size=(24, 46), alpha=(0.7, 0.9),
                    margin=40)
    rnd = A.Lcg(21)
    for k in range(40):   # crumbs
        out.append(circle(rnd.uniform(60, SOFA_W - 60), rnd.uniform(40, SOFA_H - 80), rnd.uniform(3, 7),
                          fill="#D9B77A", stroke="#A9844A", stroke_width=1.5))
    return out


def dull_shapes():
    """Step 8: a dull grey film."""
    return sofa_outline_fill("#8C8F96", 0.5) + blotches(SOFA_W, SOFA_H - 60, 28, 16, ["#7E8289"], size=(40, 70),
                                                        alpha=(0.25, 0.4), margin=60)


def back_dust_shapes():
    """Step 9: fluffy dust along the back cushions."""
    out = [path(A.rrect_d(4, 6, BACK_W - 8, BACK_H - 12, 30), fill=DUST, opacity=0.35)]
    out += blotches(BACK_W, BACK_H, 29, 22, [DUST, "#A39B88", "#CFC8B8"], size=(22, 40), alpha=(0.75, 0.92))
    return out


def stain_shapes():
    return [path(A.blob_d(SEAT_W * 0.3, SEAT_H * 0.5, 100, 48, 12, 0.2, 41), fill=STAIN, fill_opacity=0.8),
            path(A.blob_d(SEAT_W * 0.72, SEAT_H * 0.55, 84, 44, 11, 0.22, 42), fill="#6F5334", fill_opacity=0.75),
            path(A.blob_d(SEAT_W * 0.5, SEAT_H * 0.4, 40, 22, 9, 0.2, 43), fill=STAIN, fill_opacity=0.7)]


def soap_shapes():
    """Step 3: soap smeared over the stain."""
    out = [path(A.rrect_d(8, 8, SEAT_W - 16, SEAT_H - 16, 40), fill=SOAP, opacity=0.75)]
    for k in range(7):
        x = 40 + k * 54
        out.append(path("M%s,30 Q%s,65 %s,100" % (f(x), f(x + 24), f(x)), fill="none", stroke="#D8E4F8",
                        stroke_width=10, stroke_linecap="round"))
    return out


def grated_shapes():
    """Step 4: grated soap flakes."""
    rnd = A.Lcg(44)
    out = []
    for k in range(90):
        cx, cy = rnd.uniform(16, SEAT_W - 16), rnd.uniform(14, SEAT_H - 14)
        a = rnd.uniform(0, 180)
        out.append(rect(cx - 9, cy - 3, 18, 6, 3, fill="#FFF4C9", stroke="#D9C27A", stroke_width=1.5,
                        transform="rotate(%s %s %s)" % (f(a), f(cx), f(cy))))
    return out


def foam_shapes():
    """Step 5 A: white foam bubbles."""
    rnd = A.Lcg(45)
    out = [path(A.rrect_d(6, 6, SEAT_W - 12, SEAT_H - 12, 44), fill="#FFFFFF", opacity=0.7)]
    for k in range(60):
        cx, cy = rnd.uniform(22, SEAT_W - 22), rnd.uniform(20, SEAT_H - 20)
        r = rnd.uniform(10, 22)
        out.append(circle(cx, cy, r, fill="#FFFFFF", stroke="#CFE6F5", stroke_width=3))
        out.append(circle(cx - r * 0.3, cy - r * 0.35, r * 0.25, fill="#E6F4FF"))
    return out


def wet_shapes():
    """Step 5 B: the dirty wet patch under the foam."""
    return [path(A.blob_d(SEAT_W / 2.0, SEAT_H / 2.0, SEAT_W * 0.46, SEAT_H * 0.42, 14, 0.08, 46),
                 fill="#3E5F86", fill_opacity=0.55)] + blotches(SEAT_W, SEAT_H, 47, 8, ["#7A6A52"], size=(18, 30),
                                                                  alpha=(0.4, 0.55))


def tear_shapes():
    """The tear in the back cushion: a dark gash with its torn edges."""
    cx, cy = TEAR_W / 2.0, TEAR_H / 2.0
    d = "M18,%s L46,%s L70,%s L98,%s L124,%s L152,%s L124,%s L98,%s L70,%s L46,%s Z" % (
        f(cy + 4), f(cy - 14), f(cy + 2), f(cy - 16), f(cy - 2), f(cy - 6), f(cy + 12), f(cy + 4), f(cy + 18),
        f(cy + 6))
    return [path(d, fill="#2B3550", stroke="#F2E6CF", stroke_width=5, stroke_linejoin="round"),
            line(40, cy - 22, 50, cy - 10, stroke="#F2E6CF", stroke_width=3),
            line(96, cy - 26, 100, cy - 12, stroke="#F2E6CF", stroke_width=3),
            line(120, cy + 18, 116, cy + 8, stroke="#F2E6CF", stroke_width=3)]


def putty_shapes():
    """Step 6: rough filler pressed into the tear."""
    cx, cy = TEAR_W / 2.0, TEAR_H / 2.0
    return [path(A.blob_d(cx, cy, 72, 28, 14, 0.25, 61), fill=PUTTY, stroke="#B5A27E", stroke_width=4),
            circle(50, cy - 6, 8, fill="#E9DEC8"), circle(104, cy + 6, 10, fill="#E9DEC8"),
            circle(80, cy - 10, 6, fill="#C9B997")]


def patch_shapes():
    """Step 7 A: the smooth mended patch, in the cushion's colour."""
    hi, base, sh, ol = tints(SOFA)
    cx, cy = TEAR_W / 2.0, TEAR_H / 2.0
    return [path(A.blob_d(cx, cy, 70, 26, 14, 0.08, 62), fill=base),
            path(A.blob_d(cx, cy, 70, 26, 14, 0.08, 62), fill="none", stroke=hi, stroke_width=3,
                 stroke_dasharray="6,6")]


def lumps_shapes():
    """Step 7 B: lumps of filler left over round the tear."""
    rnd = A.Lcg(63)
    out = []
    for k in range(14):
        cx, cy = rnd.uniform(22, TEAR_W - 22), rnd.uniform(18, TEAR_H - 18)
        out.append(path(A.blob_d(cx, cy, rnd.uniform(12, 20), rnd.uniform(9, 15), 8, 0.3, 64 + k), fill=PUTTY,
                        stroke="#B5A27E", stroke_width=3))
    return out


# ---------------------------------------------------------------- the tools (tip at the top)

def duster_shapes():
    """A feather duster: the fluffy head at the top, a wooden handle below."""
    out = [rect(42, 86, 16, 110, 7, fill=A.WOOD, stroke=lighten(A.WOOD, -0.3), stroke_width=4)]
    for k, (x, y, c) in enumerate(((30, 40, A.PINK), (70, 40, A.LAVENDER), (50, 24, A.SUN), (22, 66, A.SKY),
                                   (78, 66, A.MINT), (50, 58, A.PINK))):
        out.append(path(A.blob_d(x, y, 24, 30, 9, 0.2, 200 + k), fill=c, stroke=lighten(c, -0.25), stroke_width=3))
    out.append(rect(38, 84, 24, 14, 5, fill=A.STEEL, stroke=lighten(A.STEEL, -0.3), stroke_width=3))
    return out


def soap_bar_shapes():
    """A bar of soap with its bubbles, the rubbing face at the top."""
    hi, base, sh, ol = tints(A.PINK)
    return [path(A.rrect_d(10, 20, 80, 56, 22), fill=base, stroke=ol, stroke_width=5),
            path(A.rrect_d(20, 28, 60, 14, 7), fill=hi),
            circle(30, 16, 9, fill="#FFFFFF", stroke="#CFE6F5", stroke_width=3),
            circle(52, 10, 7, fill="#FFFFFF", stroke="#CFE6F5", stroke_width=3),
            circle(72, 16, 8, fill="#FFFFFF", stroke="#CFE6F5", stroke_width=3)]


def grater_shapes():
    """A box grater with soap flakes falling from its top."""
    hi, base, sh, ol = tints(A.STEEL)
    out = [path(A.poly_d([(26, 30), (74, 30), (86, 150), (14, 150)]), fill=base, stroke=ol, stroke_width=5),
           rect(36, 8, 28, 26, 10, fill=A.INK, opacity=0.9)]
    for r in range(5):
        for c in range(3):
            out.append(ellipse(34 + c * 16 + r * 0.8, 52 + r * 20, 5, 3, fill=sh, stroke=ol, stroke_width=1.5))
    for k, (x, y) in enumerate(((30, 22), (50, 14), (70, 24))):
        out.append(rect(x - 8, y - 3, 16, 6, 3, fill="#FFF4C9", stroke="#D9C27A", stroke_width=1.5))
    return out


def sponge_shapes():
    """A wet sponge dripping water: its yellow face at the top, a green scourer below."""
    return [path(A.rrect_d(10, 16, 80, 46, 14), fill=A.SUN, stroke=lighten(A.SUN, -0.3), stroke_width=5),
            circle(30, 36, 5, fill=lighten(A.SUN, -0.15)), circle(58, 30, 4, fill=lighten(A.SUN, -0.15)),
            circle(72, 44, 5, fill=lighten(A.SUN, -0.15)),
            path(A.rrect_d(10, 60, 80, 22, 8), fill=A.GRASS, stroke=lighten(A.GRASS, -0.3), stroke_width=5),
            path("M30,6 Q34,0 38,6 Q38,12 34,12 Q30,12 30,6 Z", fill=A.SKY),
            path("M62,4 Q66,-2 70,4 Q70,10 66,10 Q62,10 62,4 Z", fill=A.SKY)]


def spatula_shapes():
    """A filler spatula: a wide steel blade with filler on its edge, a red handle below."""
    return [path(A.poly_d([(14, 10), (86, 10), (70, 70), (30, 70)]), fill="#DDE3EA", stroke="#8C96A3",
                 stroke_width=5),
            rect(18, 8, 64, 10, 5, fill=PUTTY, stroke="#B5A27E", stroke_width=3),
            rect(42, 66, 16, 24, 4, fill=A.STEEL, stroke="#8C96A3", stroke_width=4),
            path(A.rrect_d(36, 86, 28, 64, 12), fill=A.TOMATO, stroke=lighten(A.TOMATO, -0.3), stroke_width=5)]


def bucket_shapes():
    """The filler bucket the spatula stands in."""
    hi, base, sh, ol = tints(A.ORANGE)
    return [path(A.poly_d([(10, 30), (130, 30), (118, 120), (22, 120)]), fill=base, stroke=ol, stroke_width=6),
            ellipse(70, 30, 60, 14, fill=PUTTY, stroke=ol, stroke_width=5),
            rect(26, 60, 88, 26, 8, fill=A.WHITE, opacity=0.85),
            rect(40, 68, 60, 10, 5, fill=lighten(A.ORANGE, -0.1)),
            path("M14,34 Q70,-30 126,34", fill="none", stroke=A.STEEL, stroke_width=6)]


def trowel_shapes():
    """A smoothing trowel: a flat green plate at the top, its handle below."""
    hi, base, sh, ol = tints(A.MINT)
    return [path(A.rrect_d(8, 8, 84, 40, 12), fill=base, stroke=ol, stroke_width=5),
            rect(16, 14, 68, 8, 4, fill=hi),
            path("M50,48 L50,70", stroke=A.STEEL, stroke_width=10),
            path(A.rrect_d(28, 66, 44, 70, 16), fill=A.WOOD, stroke=lighten(A.WOOD, -0.3), stroke_width=5)]


def cloth_shapes():
    """A folded polishing cloth with a sparkle."""
    hi, base, sh, ol = tints(A.LAVENDER)
    return [path("M10,24 Q50,2 90,24 L86,98 Q50,112 14,98 Z", fill=base, stroke=ol, stroke_width=5),
            path("M14,56 Q50,40 86,56", fill="none", stroke=sh, stroke_width=5),
            path("M14,80 Q50,64 86,80", fill="none", stroke=sh, stroke_width=5),
            path(A.poly_d(A.star_points(72, 18, 12, 5, 4)), fill=A.WHITE)]


def roller_shapes():
    """A lint roller: the sticky roll across the top, the handle below."""
    return [path(A.rrect_d(6, 8, 88, 40, 18), fill="#F8F3E2", stroke="#B8AC8A", stroke_width=5),
            line(20, 16, 20, 40, stroke="#D8CFB4", stroke_width=3), line(40, 16, 40, 40, stroke="#D8CFB4", stroke_width=3),
            line(60, 16, 60, 40, stroke="#D8CFB4", stroke_width=3), line(80, 16, 80, 40, stroke="#D8CFB4", stroke_width=3),
            path("M50,48 L50,70", stroke=A.STEEL, stroke_width=10),
            path(A.rrect_d(34, 66, 32, 74, 14), fill=A.OCEAN, stroke=lighten(A.OCEAN, -0.3), stroke_width=5)]


# ---------------------------------------------------------------- the rubbish and the bin

def apple_core():
    return [path("M30,8 Q50,16 70,8 Q60,30 62,50 Q60,70 70,92 Q50,84 30,92 Q40,70 38,50 Q40,30 30,8 Z",
                 fill="#FFF1CF", stroke="#C9A15E", stroke_width=4),
            path("M26,4 Q50,18 74,4 L70,14 Q50,22 30,14 Z", fill=A.TOMATO, stroke=lighten(A.TOMATO, -0.3),
                 stroke_width=3),
            path("M26,96 Q50,82 74,96 L70,86 Q50,78 30,86 Z", fill=A.TOMATO, stroke=lighten(A.TOMATO, -0.3),
                 stroke_width=3),
            ellipse(50, 44, 3, 6, fill="#5A3A1E"), ellipse(50, 58, 3, 6, fill="#5A3A1E")]


def banana_peel():
    y, b, s, o = tints(A.SUN)
    return [path("M50,20 Q30,50 10,80 Q26,70 44,52 Z", fill=b, stroke=o, stroke_width=4),
            path("M50,20 Q70,50 90,80 Q74,70 56,52 Z", fill=b, stroke=o, stroke_width=4),
            path("M50,20 Q46,60 50,94 Q54,60 50,20 Z", fill=y, stroke=o, stroke_width=4),
            rect(44, 4, 12, 20, 4, fill="#7A5A2E")]


def paper_ball():
    return [path(A.blob_d(50, 50, 40, 38, 11, 0.2, 301), fill="#F4F6FA", stroke="#9AA3B2", stroke_width=4),
            path("M24,40 L46,52 L38,70 M56,28 L60,50 L78,58", fill="none", stroke="#B8C0CC", stroke_width=3)]


def soda_can():
    hi, base, sh, ol = tints(A.TOMATO)
    return [path(A.rrect_d(24, 8, 52, 84, 10), fill=base, stroke=ol, stroke_width=4),
            rect(24, 8, 52, 10, 4, fill=A.STEEL), rect(24, 82, 52, 10, 4, fill=A.STEEL),
            path("M30,40 Q50,30 70,44 L70,56 Q50,44 30,54 Z", fill=A.WHITE),
            rect(32, 20, 8, 56, 4, fill=hi, opacity=0.7)]


def chips_bag():
    hi, base, sh, ol = tints(A.ORANGE)
    return [path("M16,12 L84,12 L80,90 L20,90 Z", fill=base, stroke=ol, stroke_width=4),
            path("M16,12 L24,4 L32,12 L40,4 L48,12 L56,4 L64,12 L72,4 L80,12", fill="none", stroke=ol, stroke_width=3),
            circle(50, 50, 18, fill=A.SUN, stroke=lighten(A.SUN, -0.3), stroke_width=3),
            path("M40,50 Q50,40 60,50", fill="none", stroke=ol, stroke_width=3)]


def bottle():
    return [path("M40,6 L60,6 L60,24 Q76,34 76,50 L76,92 Q76,96 70,96 L30,96 Q24,96 24,92 L24,50 Q24,34 40,24 Z",
                 fill="#9FE3C8", stroke="#3E9C7A", stroke_width=4),
            rect(38, 2, 24, 10, 3, fill=A.OCEAN),
            rect(28, 56, 44, 20, 4, fill=A.WHITE, opacity=0.9), rect(32, 30, 6, 56, 3, fill="#E6FFF5", opacity=0.7)]


RUBBISH = [("apple", apple_core, (-1.6, -0.35), 0.62), ("banana", banana_peel, (-0.55, -0.05), 0.66),
           ("paper", paper_ball, (0.45, -0.45), 0.56), ("can", soda_can, (1.55, -0.2), 0.6),
           ("chips", chips_bag, (-1.0, 0.85), 0.62), ("bottle", bottle, (0.1, 1.2), 0.62)]

BIN_W, BIN_H = 160, 190
MOUTH_Y = 0.62                # the mouth's height, local to the bin
BOTTOM_Y = -0.5


def bin_back():
    return [ellipse(80, 34, 70, 18, fill="#2F3A4A")]


def bin_front():
    hi, base, sh, ol = tints(A.GRASS)
    return [path("M12,34 Q80,58 148,34 L134,178 Q80,190 26,178 Z", fill=base, stroke=ol, stroke_width=6),
            path("M12,34 Q80,10 148,34", fill="none", stroke=ol, stroke_width=7),
            rect(34, 70, 14, 90, 7, fill=hi, opacity=0.7),
            path("M70,96 L80,80 L90,96 M74,112 L86,112", fill="none", stroke=A.WHITE, stroke_width=6,
                 stroke_linecap="round")]


def bin_mask():
    return [path("M12,34 Q80,6 148,34 L134,178 Q80,190 26,178 Z", fill="#FFFFFF")]


# ---------------------------------------------------------------- pictures

def art_background():
    body = [rect(0, 0, BGW, BGH, 0, fill="#F3E6D3")]
    for k in range(0, BGW, 90):   # striped wallpaper
        body.append(rect(k, 0, 44, M.y(-1.6), 0, fill="#EEDCC4"))
    floor = M.y(-1.6)
    body.append(rect(0, floor, BGW, BGH - floor, 0, fill=lighten(A.WOOD, 0.12)))
    for k in range(14):
        y = floor + 20 + k * 70
        body.append(line(0, y, BGW, y, stroke=lighten(A.WOOD, 0.02), stroke_width=4))
    body.append(rect(0, floor - 16, BGW, 22, 0, fill=A.WHITE, stroke="#D8C9B4", stroke_width=4))
    # A rug under the sofa and a framed picture above it.
    body.append(ellipse(M.x(0), M.y(-1.75), 300, 40, fill="#E7B36A", stroke="#C48F46", stroke_width=6))
    fx, fy = M.x(-2.0), M.y(2.6)
    body.append(rect(fx - 50, fy - 40, 100, 80, 6, fill="#FFFFFF", stroke=A.WOOD, stroke_width=10))
    body.append(path("M%s,%s L%s,%s L%s,%s Z" % (f(fx - 36), f(fy + 28), f(fx), f(fy - 16), f(fx + 36), f(fy + 28)),
                     fill=A.GRASS))
    body.append(circle(fx + 22, fy - 18, 9, fill=A.SUN))
    # A lamp at the right.
    lx, ly = M.x(2.45), M.y(-1.0)
    body.append(rect(lx - 5, ly - 110, 10, 110, 4, fill=A.STEEL))
    body.append(path(A.poly_d([(lx - 40, ly - 110), (lx + 40, ly - 110), (lx + 24, ly - 170), (lx - 24, ly - 170)]),
                     fill=A.SUN, stroke=lighten(A.SUN, -0.25), stroke_width=5))
    body.append(ellipse(lx, ly, 30, 8, fill=A.STEEL))
    return A.svg(BGW, BGH, body)


TOOLS = [("duster.svg", duster_shapes, 100, 200), ("soapbar.svg", soap_bar_shapes, 100, 80),
         ("grater.svg", grater_shapes, 100, 155), ("sponge.svg", sponge_shapes, 100, 86),
         ("spatula.svg", spatula_shapes, 100, 152), ("trowel.svg", trowel_shapes, 100, 140),
         ("cloth.svg", cloth_shapes, 100, 110), ("roller.svg", roller_shapes, 100, 142)]


def at_sofa(shapes, wx, wy, w, h, sc=1.0):
    """Shapes of a w x h picture centred on a world point, in the sofa picture's units."""
    x, y = sofa_xy(wx, wy)
    return group(shapes, "translate(%s %s) scale(%s)" % (f(x - w * sc / 2.0), f(y - h * sc / 2.0), f(sc)))


def dirty_sofa():
    out = sofa_shapes() + at_sofa(stain_shapes(), SEAT_AT[0], SEAT_AT[1], SEAT_W, SEAT_H)
    out += at_sofa(tear_shapes(), TEAR_AT[0], TEAR_AT[1], TEAR_W, TEAR_H) + dust_shapes()
    for name, make, (x, y), sc in RUBBISH:
        out += at_sofa(make(), x, y, 100, 100, sc)
    return out


def sofa_card(w, h, layers, extra=()):
    body = A.card(w, h, "#F6EBDD")
    sc = w * 0.82 / SOFA_W
    body += group(layers, "translate(%s %s) scale(%s)" % (f(w * 0.09), f(h * 0.08), f(sc)))
    return body + list(extra)


def art_hint(k):
    w = h = 700
    if k == 0:      # dust off, rubbish into the bin, soap on
        extra = group(duster_shapes(), "translate(330 150) scale(0.9)")
        extra += A.embed_common("hand.svg", "translate(360 290) scale(0.7)")
        extra += group(bin_front(), "translate(520 420) scale(0.8)")
        extra += group(banana_peel(), "translate(400 420) scale(0.8)")
        extra.append(path("M440,440 Q500,380 560,440", fill="none", stroke=A.ORANGE, stroke_width=10,
                          stroke_dasharray="2,20", stroke_linecap="round"))
        layers = dirty_sofa()
    elif k == 1:    # rinse, fill and smooth the tear
        extra = group(sponge_shapes(), "translate(160 330) scale(1.0)")
        extra += group(spatula_shapes(), "translate(430 110) scale(0.9)")
        extra += A.embed_common("hand.svg", "translate(460 240) scale(0.7)")
        layers = sofa_shapes() + at_sofa(foam_shapes(), SEAT_AT[0], SEAT_AT[1], SEAT_W, SEAT_H)
        layers += at_sofa(tear_shapes(), TEAR_AT[0], TEAR_AT[1], TEAR_W, TEAR_H)
    else:           # polish and dust the back
        extra = group(roller_shapes(), "translate(300 100) scale(1.0)")
        extra += A.embed_common("hand.svg", "translate(330 230) scale(0.7)")
        layers = sofa_shapes() + at_sofa(back_dust_shapes(), BACK_AT[0], BACK_AT[1], BACK_W, BACK_H)
    extra += R.tools_row(TOOLS, w, 560, 100)
    return A.svg(w, h, sofa_card(w, h, layers, extra))


def art_complete():
    w = h = 400
    extra = R.sparkles((40, 240), (300, 40), (250, 250))
    return A.svg(w, h, sofa_card(w, h, sofa_shapes(), extra))


def art_fail():
    return A.svg(400, 400, sofa_card(400, 400, dirty_sofa()))


def art_thumbnail():
    w = h = 400
    extra = R.sparkles((40, 40), (300, 220))
    extra += R.tools_row(TOOLS, w, 300, 70)
    return A.svg(w, h, sofa_card(w, h, sofa_shapes(), extra))


def art():
    out = {
        "background.svg": art_background(),
        "sofa.svg": A.svg(SOFA_W, SOFA_H, sofa_shapes()),
        "dust.svg": A.svg(SOFA_W, SOFA_H, dust_shapes()),
        "dull.svg": A.svg(SOFA_W, SOFA_H, dull_shapes()),
        "back_dust.svg": A.svg(BACK_W, BACK_H, back_dust_shapes()),
        "stain.svg": A.svg(SEAT_W, SEAT_H, stain_shapes()),
        "soap.svg": A.svg(SEAT_W, SEAT_H, soap_shapes()),
        "grated.svg": A.svg(SEAT_W, SEAT_H, grated_shapes()),
        "foam.svg": A.svg(SEAT_W, SEAT_H, foam_shapes()),
        "wet.svg": A.svg(SEAT_W, SEAT_H, wet_shapes()),
        "tear.svg": A.svg(TEAR_W, TEAR_H, tear_shapes()),
        "putty.svg": A.svg(TEAR_W, TEAR_H, putty_shapes()),
        "patch.svg": A.svg(TEAR_W, TEAR_H, patch_shapes()),
        "lumps.svg": A.svg(TEAR_W, TEAR_H, lumps_shapes()),
        "bucket.svg": A.svg(140, 124, bucket_shapes()),
        "bin_back.svg": A.svg(BIN_W, BIN_H, bin_back()),
        "bin_front.svg": A.svg(BIN_W, BIN_H, bin_front()),
        "bin_mask.svg": A.svg(BIN_W, BIN_H, bin_mask()),
        "stamp.svg": R.stamp(),
        "hint0.svg": art_hint(0), "hint1.svg": art_hint(1), "hint2.svg": art_hint(2),
        "complete.svg": art_complete(), "fail.svg": art_fail(), "thumbnail.svg": art_thumbnail(),
    }
    for name, make, w, h in TOOLS:
        out[name] = A.svg(w, h, make())
    for name, make, at, sc in RUBBISH:
        out["trash_%s.svg" % name] = A.svg(100, 100, make())
    return out


# ---------------------------------------------------------------- template

obj = A.obj


CLAMP = {"ClampXVal1": -2.6, "ClampXVal2": 2.6, "ClampYVal1": -4.2, "ClampYVal2": 2.6}


def surface(sid, picture, order, tip, at, mode=0):
    return R.surface(ART, sid, picture, order, tip, at, mode)


# The sound each tool makes while it rubs.
SOUNDS = {"duster": "wipe", "soapBar": "foam_squish", "grater": "scrub_loop", "sponge": "bubbles_loop",
          "spatula": "oil_gloop", "trowel": "scrub_loop", "cloth": "towel_rub", "roller": "hair_brush"}


def tool(tid, picture, h, surface_id, done, limit, collider, start_y=-6.6):
    """A rub tool that waits below the view."""
    return R.tool(ART, tid, picture, h, surface_id, done, limit, collider, CLAMP, (0, start_y),
                  sound="audio/%s.wav" % SOUNDS[tid])


def template():
    tools = [
        tool("duster", "duster.svg", 200, "dust", "Step1Done", 0.8, (1.0, 2.0)),
        tool("soapBar", "soapbar.svg", 80, "soap", "Step3Done", 0.3, (1.0, 0.9)),
        tool("grater", "grater.svg", 155, "grated", "Step4Done", 0.3, (1.0, 1.6)),
        tool("sponge", "sponge.svg", 86, "foamA", "Step5Done", 0.8, (1.0, 0.9)),
        tool("trowel", "trowel.svg", 140, "patch", "Step7Done", 0.3, (1.0, 1.4)),
        tool("cloth", "cloth.svg", 110, "dull", "Step8Done", 0.8, (1.0, 1.1)),
        tool("roller", "roller.svg", 142, "backDust", "Step9Done", 0.8, (1.0, 1.4)),
    ]
    spatula = tool("spatula", "spatula.svg", 152, "putty", "Step6Done", 0.3, (1.0, 1.5), start_y=0.45)
    spatula["components"][0]["sortingOrder"] = 42
    bucket = obj("bucket", [sprite("bucket.svg", 44)], [spatula], position=[-5.0, REST_Y])

    # Rubbish: each piece with its drag and its bin detector.
    pieces = []
    for name, make, (x, y), sc in RUBBISH:
        pid = "trash_" + name
        pieces.append(obj(pid, [
            sprite("trash_%s.svg" % name, 30 + len(pieces)),
            {"type": "BoxCollider2D", "size": [1.0 * sc + 0.2, 1.0 * sc + 0.2]},
            {"type": "BasicDrag", "canDrag": False, "ClampX_L": -2.6, "ClampX_H": 2.6, "ClampY_L": -4.4,
             "ClampY_H": 2.6},
            {"type": "Lvl20DetectBin", "Tool": pid, "thisLevel": "level", "targetBinScript": "bin#Lvl20PlaceItem",
             "DustbinTarget": "binMouth"},
        ], position=[x, y], scale=sc))

    bin_ = obj("bin", [{"type": "Lvl20PlaceItem", "thisLevel": "level", "orderOfSpriteWhilePlacing": 19,
                        "Target": "binDrop", "Target2": "binBottom"}], [
        obj("binBack", [sprite("bin_back.svg", 18)]),
        obj("binFront", [sprite("bin_front.svg", 22)]),
        obj("binMaskArea", [{"type": "SpriteMask", "sprite": ART + "bin_mask.svg"}]),
        obj("binDrop", position=[0, MOUTH_Y]),
        obj("binBottom", position=[0, BOTTOM_Y]),
        obj("binMouth", [{"type": "BoxCollider2D", "size": [1.5, 1.0], "isTrigger": True}], position=[0, MOUTH_Y]),
        obj("binHeart", [{"type": "SpriteRenderer", "sprite": "art/common/heart.svg", "sortingLayer": "Top",
                          "sortingOrder": 200}], position=[0, 1.4], scale=0.33, active=False),
    ], position=[6.0, BIN_AT[1]])

    seat, tear = list(SEAT_AT), list(TEAR_AT)
    layers = [
        obj("background", [sprite("background.svg", -100)]),
        obj("sofa", [sprite("sofa.svg", -80)], position=list(SOFA_AT)),
        obj("dustBack", [], [surface("backDust", "back_dust.svg", -76, "rollerTip", BACK_AT)]),
        obj("sofaDull", [], [surface("dull", "dull.svg", -72, "clothTip", SOFA_AT)]),
        obj("crackBg", [sprite("tear.svg", -68)], position=tear),
        obj("crackFill", [], [surface("putty", "putty.svg", -66, "spatulaTip", TEAR_AT, mode=1)]),
        obj("crackFix", [], [surface("patch", "patch.svg", -64, "trowelTip", TEAR_AT, mode=1)]),
        obj("crackRemove", [], [surface("lumps", "lumps.svg", -62, "trowelTip", TEAR_AT)], active=False),
        obj("stain", [sprite("stain.svg", -60)], position=seat),
        obj("soapLayer", [], [surface("soap", "soap.svg", -58, "soapBarTip", SEAT_AT, mode=1)]),
        obj("gratedLayer", [], [surface("grated", "grated.svg", -56, "graterTip", SEAT_AT, mode=1)]),
        obj("wetLayer", [], [surface("foamB", "wet.svg", -54, "spongeTip", SEAT_AT)], active=False),
        obj("foamLayer", [], [surface("foamA", "foam.svg", -52, "spongeTip", SEAT_AT)], active=False),
        obj("dustLayer", [], [surface("dust", "dust.svg", -48, "dusterTip", SOFA_AT)]),
    ]

    level = {
        "type": "Level20", "levelTime": 180,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg", ART + "hint1.svg", ART + "hint2.svg"],
        "AllDrags": ["trash_" + r[0] for r in RUBBISH],
        "AllDrags2": ["duster", "soapBar", "grater", "sponge", "spatula", "trowel", "cloth", "roller"],
        "DisableSfxOnCompleteFail": ["duster", "soapBar", "grater", "sponge", "spatula", "trowel", "cloth", "roller"],
        "level_BG_Music": "audio/music/calm1.json",
        "AllClips": ["audio/sparkle.wav", "audio/place.wav", "audio/bin_drop.wav"],
        "ToolStep1": "duster", "PaintManagerStep1": "dust#RubsheetManager", "BrushScale1": [1.8, 1.8],
        "Dustbin": "bin", "AllFruits": ["trash_" + r[0] for r in RUBBISH], "trashTotal": 6, "Heart": "binHeart",
        "ToolStep3": "soapBar", "PaintManagerStep3": "soap#RubsheetManager", "BrushScale3": [1.4, 1.4],
        "Soap": "soapLayer",
        "ToolStep4": "grater", "PaintManagerStep4": "grated#RubsheetManager", "BrushScale4": [1.4, 1.4],
        "SoapGrinded4": "gratedLayer",
        "ToolStep5": "sponge", "PaintManagerStep5_A": "foamA#RubsheetManager",
        "PaintManagerStep5_B": "foamB#RubsheetManager", "BrushScale5": [1.4, 1.4],
        "FoamToErase": "foamLayer", "FoamToErase2": "wetLayer", "Dust": "stain",
        "Bucket": "bucket", "ToolStep6": "spatula", "PaintManagerStep6": "putty#RubsheetManager",
        "BrushScale6": [1.2, 1.2], "Crackbg": "crackBg", "CrackFill": "crackFill",
        "ToolStep7": "trowel", "PaintManagerStep7_A": "patch#RubsheetManager",
        "PaintManagerStep7_B": "lumps#RubsheetManager", "BrushScale7": [1.2, 1.2],
        "CrackFillToRemove": "crackRemove", "CrackFillingFix": "crackFix",
        "ToolStep8": "cloth", "PaintManagerStep8": "dull#RubsheetManager", "BrushScale8": [1.8, 1.8],
        "SofaDull": "sofaDull",
        "ToolStep9": "roller", "PaintManagerStep9": "backDust#RubsheetManager", "BrushScale9": [1.6, 1.6],
        "DustBack": "dustBack",
    }
    children = layers + pieces + [bin_] + tools + [bucket]
    return {"objects": [obj("level", [level], children)]}
