"""Level 32, lipstick: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8 and the
banner y < -4.1). A pink wall over a white counter (top edge y -0.2). Five stage objects; the
first stands at x 0, the others wait switched off at x 15 and slide in one after another:
  1. a tray of wax, shea butter and a colour flake; tongs and a tweezer; a beaker with a faint
     place for each;
  2. the oil bottle with its lid, a spoon coming in from the right, the beaker (now holding the
     three solids), a stove with its knob and a cork mat;
  3. the beaker of melted colour, the tube mould in its stand, the heater with its door and its
     switch;
  4. a carton holding the lipstick case; the cotton pad, the cotton bud, the dropper and the
     bottle brush coming in at the right;
  5. a small freezer holding the set mould, the empty outer case on the counter; the lipstick
     goes from the mould into the case.
"""

import math

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, tints, lighten

ART = "art/level32/"
sprite = A.sprites(ART)
obj = A.obj

RED = "#D8315B"          # the lipstick
GOLD = "#E8B64C"
GLASS = "#CFEAF7"
WAX = "#F6C453"
SHEA = "#FFF1D6"
OIL = "#F2C14E"
COTTON = "#FFFFFF"

PARK_X = 15.0            # where the later stages wait
TOOL_PARK_X = 4.6        # stage 4's tools wait off the right edge

# ---------------------------------------------------------------- drawing helpers


def body(x, y, w, h, r, base, sw=5, hi=True):
    """A rounded box in the house style: shade, body, one highlight, a darker outline."""
    h_, b, s, o = tints(base)
    out = [rect(x, y, w, h, r, fill=s),
           rect(x + 3, y + 2, w - 8, h - 7, max(r - 3, 0), fill=b)]
    if hi and w > 16 and h > 16:
        out.append(rect(x + w * 0.14, y + h * 0.12, max(w * 0.14, 4), h * 0.5, min(r, w * 0.07), fill=h_,
                        opacity="0.8"))
    out.append(rect(x, y, w, h, r, fill="none", stroke=o, stroke_width=sw))
    return out


def disc(cx, cy, r, base, sw=5):
    h_, b, s, o = tints(base)
    return [circle(cx, cy, r, fill=s), circle(cx - r * 0.06, cy - r * 0.08, r * 0.9, fill=b),
            ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.28, r * 0.18, fill=h_, opacity="0.8"),
            circle(cx, cy, r, fill="none", stroke=o, stroke_width=sw)]


def blob(cx, cy, rx, ry, colour, seed, opacity=1.0, points=9, wobble=0.22, outline=None):
    out = [path(A.blob_d(cx, cy, rx, ry, points, wobble, seed), fill=colour, opacity=f(opacity))]
    if outline:
        out.append(path(A.blob_d(cx, cy, rx, ry, points, wobble, seed), fill="none", stroke=outline,
                        stroke_width=3))
    return out


def pic(w, h, shapes):
    return A.svg(w, h, shapes)


# ---------------------------------------------------------------- the counter and the wall


def art_background():
    w, h = 1400, 2200
    m = A.WorldMap(w, h)
    top = m.y(-0.2)
    out = [rect(0, 0, w, h, 0, fill="#FCEFF5")]
    for k in range(0, w, 140):
        out.append(rect(k + 8, 0, 124, top - 30, 10, fill="#F8E3EE"))
    out += [rect(0, top - 40, w, 44, 0, fill="#F2D3E3"),
            rect(0, top, w, h - top, 0, fill="#FFFFFF"),
            rect(0, top, w, 26, 0, fill="#E9E4F0"),
            rect(0, top + 26, w, 6, 0, fill="#D6CFE2")]
    return pic(w, h, out)


def art_tray():
    return pic(280, 70, body(4, 10, 272, 54, 18, "#C49A6C") + [rect(30, 18, 220, 10, 5, fill="#D8B48A")])


def art_wax():
    out = [path(A.rounded_poly([(30, 6), (54, 19), (54, 43), (30, 56), (6, 43), (6, 19)], 5), fill=tints(WAX)[2]),
           path(A.rounded_poly([(30, 10), (50, 21), (50, 41), (30, 52), (10, 41), (10, 21)], 5), fill=WAX)]
    for cx, cy in ((22, 26), (38, 26), (30, 39)):
        out.append(path(A.rounded_poly([(cx, cy - 7), (cx + 6, cy - 3.5), (cx + 6, cy + 3.5), (cx, cy + 7),
                                        (cx - 6, cy + 3.5), (cx - 6, cy - 3.5)], 1.5), fill=tints(WAX)[0]))
    out.append(path(A.rounded_poly([(30, 6), (54, 19), (54, 43), (30, 56), (6, 43), (6, 19)], 5), fill="none",
                    stroke=tints(WAX)[3], stroke_width=4))
    return pic(60, 62, out)


def art_shea():
    out = blob(30, 31, 24, 20, tints(SHEA)[2], 3) + blob(29, 29, 21, 17, SHEA, 3)
    out += [ellipse(22, 23, 7, 4, fill="#FFFFFF", opacity="0.9")]
    out += blob(30, 31, 24, 20, "none", 3, outline="#D9C49C")
    return pic(60, 62, out)


def art_flake():
    d = A.rounded_poly([(14, 8), (46, 14), (52, 40), (24, 54), (8, 32)], 6)
    h_, b, s, o = tints(RED)
    return pic(60, 62, [path(d, fill=s), path(d, fill=b, transform=A.shrink(30, 30, 0.86)),
                        path("M18,20 L34,16 L26,30 Z", fill=h_, opacity="0.8"),
                        path(d, fill="none", stroke=o, stroke_width=4)])


def ghost(svg_text, alpha=0.22):
    return A.svg(60, 62, A.faded([line_.strip() for line_ in A.inner(svg_text).split("\n")], alpha))


def beaker_back():
    return pic(130, 150, [path("M14,10 L116,10 L108,140 Q65,148 22,140 Z", fill=GLASS, opacity="0.55"),
                          path("M14,10 L116,10 L108,140 Q65,148 22,140 Z", fill="none", stroke="#9CCDE5",
                               stroke_width=4)])


def beaker_back_raised():
    """The beaker's back drawn 1.2 below the picture's middle: the stage 2 beaker's origin sits
    above its glass."""
    return pic(130, 390, A.embed(beaker_back(), "translate(0 240)"))


def faded_picture(svg_text, w, h, alpha=0.22):
    """A picture of this level drawn faint: the mark of the place an item goes."""
    return A.svg(w, h, A.faded([line_.strip() for line_ in A.inner(svg_text).split("\n")], alpha))


def beaker_front():
    out = [path("M8,6 L122,6 L116,16 L14,16 Z", fill="#E5F5FC", opacity="0.9"),
           path("M14,10 L116,10 L108,140 Q65,148 22,140 Z", fill="none", stroke="#7FB6D2", stroke_width=5),
           rect(26, 26, 8, 96, 4, fill="#FFFFFF", opacity="0.55")]
    for k in range(4):
        out.append(line(84, 40 + 22 * k, 100, 40 + 22 * k, stroke="#7FB6D2", stroke_width=3, stroke_linecap="round"))
    return pic(130, 150, out)


def art_tongs(jaw_open=True):
    h_, b, s, o = tints(A.STEEL)
    spread = 14 if jaw_open else 6
    out = []
    for side in (-1, 1):
        dx = side * spread
        out.append(path("M%s,16 Q%s,90 %s,178 L%s,194" % (f(30 + side * 4), f(30 + dx * 1.4), f(30 + dx),
                                                            f(30 + dx * 0.7)),
                        fill="none", stroke=o, stroke_width=13, stroke_linecap="round"))
        out.append(path("M%s,16 Q%s,90 %s,178 L%s,194" % (f(30 + side * 4), f(30 + dx * 1.4), f(30 + dx),
                                                            f(30 + dx * 0.7)),
                        fill="none", stroke=b, stroke_width=7, stroke_linecap="round"))
    out += body(14, 6, 32, 30, 12, "#5D9CEC")
    return pic(60, 200, out)


def art_tongs_tip():
    return pic(40, 20, [rect(6, 4, 28, 12, 6, fill=tints(A.STEEL)[2])])


def art_tweezer():
    h_, b, s, o = tints("#AC92EC")
    out = []
    for side in (-1, 1):
        out.append(path("M20,10 L%s,70 L%s,164" % (f(20 + side * 10), f(20 + side * 3)), fill="none", stroke=o,
                        stroke_width=9, stroke_linecap="round", stroke_linejoin="round"))
        out.append(path("M20,10 L%s,70 L%s,164" % (f(20 + side * 10), f(20 + side * 3)), fill="none", stroke=b,
                        stroke_width=5, stroke_linecap="round", stroke_linejoin="round"))
    out.append(circle(20, 12, 7, fill=s, stroke=o, stroke_width=3))
    return pic(40, 170, out)


# ---------------------------------------------------------------- stage 2


def art_bottle():
    h_, b, s, o = tints("#E39B3A")
    out = [rect(44, 8, 32, 30, 6, fill="#F7DFA8", stroke=o, stroke_width=4),
           ellipse(60, 12, 12, 4, fill=OIL),
           path("M44,36 L76,36 Q104,52 104,84 L104,180 Q104,194 90,194 L30,194 Q16,194 16,180 L16,84 Q16,52 44,36 Z",
                fill=s),
           path("M46,40 L74,40 Q98,55 98,86 L98,176 Q98,188 86,188 L34,188 Q22,188 22,176 L22,86 Q22,55 46,40 Z",
                fill=b, opacity="0.95"),
           rect(30, 60, 10, 110, 5, fill=h_, opacity="0.7"),
           rect(26, 104, 68, 58, 10, fill="#FFF4E6", stroke="#D9A760", stroke_width=3),
           path("M60,114 Q72,130 72,140 A12,12 0 0 1 48,140 Q48,130 60,114 Z", fill=OIL, stroke="#C98F2A",
                stroke_width=3),
           path("M44,36 L76,36 Q104,52 104,84 L104,180 Q104,194 90,194 L30,194 Q16,194 16,180 L16,84 Q16,52 44,36 Z",
                fill="none", stroke=o, stroke_width=5)]
    return pic(120, 200, out)


def art_lid():
    return pic(70, 44, body(4, 6, 62, 34, 10, "#8CC152") + [rect(10, 10, 50, 6, 3, fill="#A8D86A")])


def art_spoon(oil=False):
    h_, b, s, o = tints(A.STEEL)
    out = [rect(64, 20, 100, 12, 6, fill=b, stroke=o, stroke_width=4),
           ellipse(38, 26, 32, 20, fill=s), ellipse(37, 24, 28, 16, fill=b),
           ellipse(30, 19, 10, 5, fill=h_, opacity="0.8"),
           ellipse(38, 26, 32, 20, fill="none", stroke=o, stroke_width=4)]
    return pic(170, 52, out)


def art_spoon_oil():
    return pic(170, 52, [ellipse(38, 27, 22, 12, fill=OIL), ellipse(32, 23, 7, 3, fill="#FFE9A0")])


def art_stove():
    out = body(6, 30, 268, 116, 22, "#F0F0F4")
    out += [rect(6, 30, 268, 22, 12, fill="#AAB2BD"),
            ellipse(140, 34, 90, 16, fill="#5B5F6E"), ellipse(140, 32, 78, 12, fill="#3B3F51"),
            ellipse(140, 32, 56, 8, fill="none", stroke="#6B7080", stroke_width=3),
            rect(34, 84, 120, 40, 12, fill="#E6E6EE", stroke="#C9C9D4", stroke_width=3)]
    for k in range(3):
        out.append(circle(60 + 34 * k, 104, 6, fill="#D0D0DC"))
    return pic(280, 150, out)


def art_heat():
    return pic(200, 50, [ellipse(100, 26, 90, 16, fill="#FF7A3D", opacity="0.75"),
                         ellipse(100, 25, 70, 10, fill="#FFC15E", opacity="0.85"),
                         ellipse(100, 24, 44, 5, fill="#FFF0B0", opacity="0.9")])


def art_knob(on):
    base = "#E9573F" if on else "#AAB2BD"
    out = disc(30, 30, 24, base)
    ang = -40 if on else 90
    x2, y2 = A.polar(30, 30, 18, ang - 90)
    out += [line(30, 30, x2, y2, stroke="#FFFFFF", stroke_width=7, stroke_linecap="round")]
    if on:
        out += [circle(50, 8, 6, fill="#FFCE54", stroke="#E0A82E", stroke_width=2)]
    return pic(60, 60, out)


def art_mat():
    return pic(160, 40, body(4, 8, 152, 26, 12, "#C49A6C", sw=4) +
               [circle(30 + 22 * k, 21, 3, fill="#A97F52") for k in range(5)])


def art_beaker_items():
    return pic(100, 60, A.embed(art_wax(), "translate(4 4) scale(0.7)") + A.embed(art_shea(), "translate(48 6) scale(0.72)")
               + A.embed(art_flake(), "translate(28 20) scale(0.6)"))


def art_oil_layer():
    return pic(100, 36, [path("M4,8 Q50,0 96,8 L92,30 Q50,36 8,30 Z", fill=OIL, opacity="0.9"),
                         ellipse(50, 8, 44, 5, fill="#FFE49A", opacity="0.9")])


def art_melt(k):
    """From three solids in oil (k 0) to one smooth red melt (k 4)."""
    out = []
    t = k / 4.0
    liquid = A.lighten(RED, 0.25 * (1 - t))
    level = 40 - 10 * t
    out.append(path("M6,%s Q50,%s 94,%s L90,56 Q50,62 10,56 Z" % (f(level), f(level - 6), f(level)), fill=liquid,
                    opacity=f(0.35 + 0.6 * t)))
    if k < 4:
        for j, (cx, col) in enumerate(((28, WAX), (52, SHEA), (74, RED))):
            r = 11 * (1 - t * 0.8)
            out += blob(cx, 46 - 3 * t, r, r * 0.8, col, 40 + j + 5 * k, opacity=1 - 0.2 * k)
    out.append(ellipse(50, level - 1, 40, 3, fill="#FFFFFF", opacity=f(0.25 + 0.3 * t)))
    return pic(100, 64, out)


# ---------------------------------------------------------------- stage 3


def art_liquid(high):
    top = 30 if high else 96
    return pic(130, 150, [path("M%s,%s L%s,%s L108,140 Q65,148 22,140 Z" % (f(14 + 8 * top / 130), f(top),
                                                                             f(116 - 8 * top / 130), f(top)),
                               fill=RED, opacity="0.9"),
                          ellipse(65, top + 2, 48 - 4 * top / 130, 5, fill="#F27A98", opacity="0.9")])


def art_stream():
    return pic(30, 130, [path("M10,0 Q4,60 12,130 L20,130 Q24,60 22,0 Z", fill=RED, opacity="0.9"),
                         path("M14,6 Q10,60 15,124", fill="none", stroke="#F49AB0", stroke_width=3)])


def art_stand(with_tube=True):
    h_, b, s, o = tints(A.STEEL)
    out = [rect(8, 182, 104, 14, 6, fill=b, stroke=o, stroke_width=4),
           rect(14, 40, 10, 146, 4, fill=b, stroke=o, stroke_width=3),
           rect(96, 40, 10, 146, 4, fill=b, stroke=o, stroke_width=3),
           rect(10, 36, 100, 14, 6, fill=b, stroke=o, stroke_width=4)]
    return pic(120, 200, out)


def art_tube(k, steps):
    """The clear tube mould filled k of `steps`."""
    out = [rect(6, 8, 38, 144, 16, fill=GLASS, opacity="0.6")]
    if k > 0:
        hgt = 136 * k / steps
        out.append(rect(10, 148 - hgt, 30, hgt, 12, fill=RED))
        out.append(rect(14, 150 - hgt, 6, max(hgt - 14, 2), 3, fill="#F27A98", opacity="0.8"))
    out += [rect(6, 8, 38, 144, 16, fill="none", stroke="#7FB6D2", stroke_width=4),
            rect(12, 16, 5, 110, 3, fill="#FFFFFF", opacity="0.55")]
    return pic(50, 160, out)


def art_tube_top():
    return pic(50, 160, body(2, 0, 46, 22, 8, "#AAB2BD", sw=4, hi=False))


def art_heater(open_):
    out = body(6, 8, 228, 170, 24, "#F6A623")
    if open_:
        out += [rect(24, 26, 150, 136, 14, fill="#5B4A3A"), rect(30, 134, 138, 8, 4, fill="#8A7764"),
                path("M24,26 L4,10 L4,176 L24,162 Z", fill="#FBD38A", stroke="#C98317", stroke_width=4)]
    else:
        out += body(24, 26, 150, 136, 14, "#FFCE54", sw=4)
        out += [rect(44, 46, 110, 80, 10, fill="#FFF4E6", opacity="0.55", stroke="#E0A82E", stroke_width=3),
                rect(70, 140, 58, 10, 5, fill="#E0A82E")]
    out += [rect(188, 40, 30, 120, 10, fill="#F0F0F4", stroke="#C98317", stroke_width=3)]
    return pic(240, 186, out)


def art_heater_rod():
    return pic(110, 80, [rect(8, 14 + 22 * k, 94, 8, 4, fill="#FF6B3D", opacity="0.9") for k in range(3)]
               + [rect(2, 2, 106, 76, 10, fill="#FFB070", opacity="0.35")])


def art_switch(on):
    base = "#8CC152" if on else "#E9573F"
    out = disc(24, 24, 19, base, sw=4)
    out += [path("M24,12 L24,24", stroke="#FFFFFF", stroke_width=5, stroke_linecap="round"),
            path("M16,17 A10,10 0 1 0 32,17", fill="none", stroke="#FFFFFF", stroke_width=4, stroke_linecap="round")]
    return pic(48, 48, out)


# ---------------------------------------------------------------- stage 4


def art_carton():
    out = body(6, 10, 188, 230, 20, "#EC87C0")
    out += [rect(26, 60, 148, 90, 14, fill="#FCEFF5", stroke="#C96AA0", stroke_width=3)]
    out += A.embed(art_case(), "translate(78 66) scale(0.5)")
    out += [path("M40,190 Q100,176 160,190", fill="none", stroke="#FCEFF5", stroke_width=6, stroke_linecap="round")]
    return pic(200, 250, out)


def art_flap():
    return pic(200, 50, body(6, 4, 188, 40, 14, "#D96FAD", sw=4) + [rect(80, 18, 40, 10, 5, fill="#FCEFF5")])


def art_tissue():
    return pic(160, 120, [path("M10,110 Q20,20 80,8 Q140,20 150,110 Z", fill="#FFFFFF", stroke="#E3D7E6",
                               stroke_width=4),
                          path("M40,100 Q60,50 80,30", fill="none", stroke="#EEE6F0", stroke_width=4)])


def art_case():
    """The lipstick case, open: a gold tube with its inner sleeve showing at the top."""
    out = body(12, 60, 76, 110, 14, GOLD)
    out += body(20, 10, 60, 56, 10, "#F4D27E", sw=4)
    out += [ellipse(50, 14, 26, 6, fill="#8A6A2A"), rect(12, 100, 76, 10, 4, fill="#C9962F")]
    return pic(100, 180, out)


def art_case_rim():
    return pic(100, 180, [rect(20, 40, 60, 26, 8, fill="#F4D27E", stroke=tints("#F4D27E")[3], stroke_width=4)])


def art_dust():
    out = []
    for k, (cx, cy, rx, ry) in enumerate(((30, 40, 22, 18), (68, 70, 24, 20), (36, 110, 26, 22), (64, 146, 24, 18),
                                          (50, 30, 18, 12), (30, 160, 16, 12), (72, 110, 16, 14))):
        out += blob(cx, cy, rx, ry, "#9A8F86", 100 + k, opacity=0.75)
        out += blob(cx + 4, cy - 3, rx * 0.6, ry * 0.5, "#B9AFA6", 120 + k, opacity=0.6)
    return pic(100, 180, out)


def art_smudge():
    out = []
    for k, (cx, cy, rx, ry) in enumerate(((34, 84, 14, 9), (64, 100, 16, 10), (40, 130, 18, 8), (68, 150, 12, 8),
                                          (52, 116, 9, 6))):
        out += blob(cx, cy, rx, ry, "#7A5A3A", 200 + k, opacity=0.8)
    return pic(100, 180, out)


def art_dirt_inner():
    return pic(100, 180, blob(50, 22, 22, 7, "#5A4632", 300, opacity=0.9) + blob(40, 20, 8, 4, "#7A624A", 301))


def art_inner_liquid():
    return pic(100, 180, [ellipse(50, 20, 24, 7, fill="#7FD3F0", opacity="0.95"),
                          ellipse(44, 18, 8, 2, fill="#FFFFFF", opacity="0.8")])


def art_foam(spread):
    out = []
    rnd = A.Lcg(400 + spread)
    for k in range(10 + 4 * spread):
        cx = 50 + rnd.uniform(-24 - 12 * spread, 24 + 12 * spread)
        cy = 18 + rnd.uniform(-10 - 8 * spread, 6)
        r = rnd.uniform(5, 10)
        out += [circle(cx, cy, r, fill="#FFFFFF", stroke="#D6E9F5", stroke_width=2)]
    return pic(100, 180, out)


def art_pad(dirty=False):
    if dirty:
        return pic(90, 90, blob(45, 45, 26, 22, "#8F8076", 500, opacity=0.8) + blob(52, 38, 10, 8, "#6E6056", 501))
    out = [circle(45, 45, 40, fill="#E6E9EF"), circle(44, 43, 36, fill=COTTON)]
    for k in range(6):
        x, y = A.polar(45, 45, 24, 60 * k)
        out.append(circle(x, y, 4, fill="#F1F3F7"))
    out.append(circle(45, 45, 40, fill="none", stroke="#C7CCD6", stroke_width=5))
    return pic(90, 90, out)


def art_bud(dirty=False):
    if dirty:
        return pic(40, 170, blob(20, 16, 12, 10, "#7A5A3A", 510, opacity=0.85))
    out = [rect(16, 20, 8, 130, 4, fill="#8FD3F4", stroke="#4FA6D0", stroke_width=3)]
    for cy in (16, 154):
        out += [ellipse(20, cy, 15, 14, fill="#E6E9EF"), ellipse(19, cy - 1, 12, 11, fill=COTTON),
                ellipse(20, cy, 15, 14, fill="none", stroke="#C7CCD6", stroke_width=4)]
    return pic(40, 170, out)


def art_dropper():
    out = body(10, 4, 34, 54, 14, "#E9573F")
    out += [rect(18, 56, 18, 10, 3, fill="#AAB2BD", stroke="#7D8590", stroke_width=3),
            path("M19,66 L35,66 L31,160 Q27,172 23,160 Z", fill=GLASS, opacity="0.8", stroke="#7FB6D2",
                 stroke_width=3),
            path("M23,120 L31,120 L30,158 Q27,166 24,158 Z", fill="#7FD3F0")]
    return pic(54, 176, out)


def art_drops():
    return pic(40, 120, [path("M20,%s Q28,%s 28,%s A8,8 0 0 1 12,%s Q12,%s 20,%s Z" % (
        f(y), f(y + 12), f(y + 18), f(y + 18), f(y + 12), f(y)), fill="#7FD3F0", stroke="#4FA6D0", stroke_width=2)
        for y in (6, 46, 86)])


def art_washer():
    """A bottle brush: a long handle with a twisted-wire bristle head at its lower end."""
    out = body(14, 4, 26, 60, 12, "#48CFAD")
    out += [rect(24, 62, 6, 120, 3, fill="#AAB2BD", stroke="#7D8590", stroke_width=2)]
    for k in range(9):
        y = 182 + 7 * k
        out.append(line(8, y, 46, y + 3, stroke="#FFFFFF", stroke_width=5, stroke_linecap="round"))
        out.append(line(8, y, 46, y + 3, stroke="#CFD6E0", stroke_width=2, stroke_linecap="round"))
    out.append(rect(25, 180, 4, 64, 2, fill="#7D8590"))
    return pic(54, 250, out)


# ---------------------------------------------------------------- stage 5


def art_freezer(open_):
    out = body(6, 6, 228, 288, 26, "#E8F6FF")
    if open_:
        out += [rect(22, 22, 196, 256, 16, fill="#B9E3F7"), rect(30, 150, 180, 8, 4, fill="#FFFFFF"),
                path("M22,22 L2,8 L2,292 L22,278 Z", fill="#F4FBFF", stroke="#8FC4DE", stroke_width=4)]
    else:
        out += body(22, 22, 196, 256, 16, "#F4FBFF", sw=4)
        out += [rect(190, 110, 14, 80, 7, fill="#8FC4DE"),
                path("M60,80 L80,100 M70,70 L70,110 M60,100 L80,80", stroke="#8FC4DE", stroke_width=4,
                     stroke_linecap="round")]
    return pic(240, 300, out)


def art_frost():
    return pic(200, 240, [rect(10 + 46 * k, 10, 20, 220, 10, fill="#7FD3F0", opacity="0.45") for k in range(4)])


def art_fz_button(on):
    return pic(60, 60, disc(30, 30, 22, "#4FC1E9" if on else "#AAB2BD"))


def art_set_stick():
    return pic(50, 160, [rect(10, 30, 30, 118, 12, fill=RED), rect(14, 36, 6, 100, 3, fill="#F27A98")])


def art_bullet():
    h_, b, s, o = tints(RED)
    d = "M8,90 L8,30 Q8,18 22,6 L42,20 L42,90 Z"
    return pic(50, 96, [path(d, fill=s), path(d, fill=b, transform=A.shrink(25, 50, 0.88)),
                        rect(14, 28, 6, 56, 3, fill=h_, opacity="0.8"),
                        path(d, fill="none", stroke=o, stroke_width=4, stroke_linejoin="round")])


def art_sleeve():
    return pic(60, 120, body(6, 60, 48, 56, 8, "#F4D27E", sw=4))


def art_outer_case():
    out = body(10, 40, 70, 110, 14, "#EC87C0")
    out += body(16, 10, 58, 40, 8, GOLD, sw=4)
    out += [ellipse(45, 14, 22, 5, fill="#8A6A2A"), rect(10, 120, 70, 8, 4, fill="#C96AA0")]
    return pic(90, 160, out)


def art_cap():
    return pic(70, 110, body(6, 6, 58, 98, 16, "#EC87C0") + [rect(6, 80, 58, 10, 4, fill=GOLD)])


def art_case_ring():
    return pic(90, 160, [rect(14, 34, 62, 12, 5, fill=GOLD, stroke=tints(GOLD)[3], stroke_width=3)])


# ---------------------------------------------------------------- hints, icons


def card700(fill):
    return A.card(700, 700, fill)


def hand(x, y):
    return A.embed_common("hand.svg", "translate(%s %s) scale(0.9)" % (f(x), f(y)))


def art_hint(k):
    if k == 0:
        body_ = card700("#FCEFF5")
        body_ += A.embed(art_tongs(), "translate(150 80) scale(1.6)")
        body_ += A.embed(art_wax(), "translate(140 470) scale(1.6)")
        body_ += A.embed(beaker_back(), "translate(420 330) scale(1.7)") + A.embed(beaker_front(), "translate(420 330) scale(1.7)")
        body_ += A.arrow_from_to((240, 520), (500, 460))
        body_ += hand(190, 250)
    elif k == 1:
        body_ = card700("#FFF4E6")
        body_ += A.embed(art_bottle(), "translate(70 260) scale(1.6)")
        body_ += A.embed(art_lid(), "translate(110 120) scale(1.8)")
        body_ += A.embed(art_spoon(), "translate(300 230) scale(1.5)") + A.embed(art_spoon_oil(), "translate(300 230) scale(1.5)")
        body_ += A.embed(beaker_back(), "translate(440 400) scale(1.5)") + A.embed(beaker_front(), "translate(440 400) scale(1.5)")
        body_ += A.arrow_from_to((360, 300), (520, 420))
        body_ += hand(140, 120)
    elif k == 2:
        body_ = card700("#FCEFF5")
        body_ += A.embed(beaker_back(), "translate(120 120) rotate(30 65 75) scale(1.6)")
        body_ += A.embed(art_liquid(True), "translate(120 120) rotate(30 65 75) scale(1.6)")
        body_ += A.embed(art_stream(), "translate(372 300) scale(1.4)")
        body_ += A.embed(art_tube(2, 5), "translate(350 450) scale(1.4)")
        body_ += A.arrow_from_to((120, 500), (300, 480))
        body_ += hand(150, 330)
    elif k == 3:
        body_ = card700("#FFF4E6")
        body_ += A.embed(art_heater(True), "translate(40 260) scale(1.6)")
        body_ += A.embed(art_stand(), "translate(470 80) scale(1.3)") + A.embed(art_tube(5, 5), "translate(505 120) scale(1.3)")
        body_ += A.arrow_from_to((500, 360), (230, 420))
        body_ += A.embed(art_switch(False), "translate(345 300) scale(1.5)")
        body_ += hand(330, 330)
    elif k == 4:
        body_ = card700("#E8F6FF")
        body_ += A.embed(art_case(), "translate(230 180) scale(2.0)") + A.embed(art_dust(), "translate(230 180) scale(2.0)")
        body_ += A.embed(art_pad(), "translate(420 320) scale(2.0)")
        body_ += A.arrow_from_to((560, 300), (560, 560))
        body_ += hand(470, 380)
    elif k == 5:
        body_ = card700("#EAF7EC")
        body_ += A.embed(art_case(), "translate(220 300) scale(2.0)") + A.embed(art_foam(1), "translate(220 300) scale(2.0)")
        body_ += A.embed(art_washer(), "translate(470 60) scale(1.6)")
        body_ += A.arrow_from_to((450, 200), (340, 330))
        body_ += hand(470, 260)
    else:
        body_ = card700("#FCEFF5")
        body_ += A.embed(art_sleeve(), "translate(110 170) scale(2.2)") + A.embed(art_bullet(), "translate(135 120) scale(2.2)")
        body_ += A.embed(art_outer_case(), "translate(420 330) scale(2.2)")
        body_ += A.arrow_from_to((250, 250), (500, 330))
        body_ += hand(170, 300)
    return A.svg(700, 700, body_)


def finished_lipstick(x, y, s):
    return (A.embed(art_outer_case(), "translate(%s %s) scale(%s)" % (f(x), f(y + 60 * s), f(s)))
            + A.embed(art_bullet(), "translate(%s %s) scale(%s)" % (f(x + 20 * s), f(y), f(s))))


def art_complete():
    body_ = A.card(400, 400, "#FCEFF5")
    body_ += finished_lipstick(150, 70, 1.3)
    body_ += A.embed(art_cap(), "translate(270 200) rotate(15) scale(0.9)")
    body_ += A.embed_common("sparkle.svg", "translate(60 40) scale(0.6)")
    return A.svg(400, 400, body_)


def art_fail():
    body_ = A.card(400, 400, "#E8F6FF")
    body_ += A.embed(beaker_back(), "translate(60 160) rotate(-70 65 75) scale(1.1)")
    body_ += blob(250, 320, 90, 22, RED, 77, opacity=0.85)
    body_ += A.embed(art_wax(), "translate(240 120) scale(1.2)")
    return A.svg(400, 400, body_)


def art_thumbnail():
    body_ = A.card(400, 400, "#FCEFF5")
    body_ += [rect(8, 270, 384, 122, 40, fill="#FFFFFF")]
    body_ += finished_lipstick(120, 40, 1.5)
    body_ += A.embed(art_cap(), "translate(250 170) rotate(12) scale(1.0)")
    body_ += A.embed_common("sparkle.svg", "translate(280 30) scale(0.6)")
    return A.svg(400, 400, body_)


def art():
    out = {
        "background.svg": art_background(),
        "tray.svg": art_tray(),
        "wax.svg": art_wax(),
        "shea.svg": art_shea(),
        "flake.svg": art_flake(),
        "wax_ghost.svg": ghost(art_wax()),
        "shea_ghost.svg": ghost(art_shea()),
        "flake_ghost.svg": ghost(art_flake()),
        "beaker_back.svg": beaker_back(),
        "beaker_front.svg": beaker_front(),
        "beaker_back_raised.svg": beaker_back_raised(),
        "tongs.svg": art_tongs(),
        "tongs_tip.svg": art_tongs_tip(),
        "tweezer.svg": art_tweezer(),
        "bottle.svg": art_bottle(),
        "lid.svg": art_lid(),
        "spoon.svg": art_spoon(),
        "spoon_oil.svg": art_spoon_oil(),
        "stove.svg": art_stove(),
        "heat.svg": art_heat(),
        "knob_off.svg": art_knob(False),
        "knob_on.svg": art_knob(True),
        "mat.svg": art_mat(),
        "beaker_items.svg": art_beaker_items(),
        "oil_layer.svg": art_oil_layer(),
        "liquid_full.svg": art_liquid(True),
        "liquid_low.svg": art_liquid(False),
        "stream.svg": art_stream(),
        "stand.svg": art_stand(),
        "tube_top.svg": art_tube_top(),
        "heater_closed.svg": art_heater(False),
        "heater_open.svg": art_heater(True),
        "heater_rod.svg": art_heater_rod(),
        "switch_off.svg": art_switch(False),
        "switch_on.svg": art_switch(True),
        "carton.svg": art_carton(),
        "flap.svg": art_flap(),
        "tissue.svg": art_tissue(),
        "case.svg": art_case(),
        "case_rim.svg": art_case_rim(),
        "dust.svg": art_dust(),
        "smudge.svg": art_smudge(),
        "dirt_inner.svg": art_dirt_inner(),
        "inner_liquid.svg": art_inner_liquid(),
        "foam.svg": art_foam(0),
        "foam2.svg": art_foam(1),
        "pad.svg": art_pad(),
        "pad_dirty.svg": art_pad(True),
        "bud.svg": art_bud(),
        "bud_dirty.svg": art_bud(True),
        "dropper.svg": art_dropper(),
        "drops.svg": art_drops(),
        "washer.svg": art_washer(),
        "stamp.svg": A.soft_stamp(30, 30),
        "beaker_ghost.svg": faded_picture(beaker_back(), 130, 150, 0.45),
        "stand_ghost.svg": faded_picture(art_stand(), 120, 200),
        "bullet_ghost.svg": faded_picture(art_bullet(), 50, 96, 0.3),
        "freezer_closed.svg": art_freezer(False),
        "freezer_open.svg": art_freezer(True),
        "frost.svg": art_frost(),
        "fz_button_on.svg": art_fz_button(True),
        "fz_button_off.svg": art_fz_button(False),
        "set_stick.svg": art_set_stick(),
        "bullet.svg": art_bullet(),
        "sleeve.svg": art_sleeve(),
        "outer_case.svg": art_outer_case(),
        "cap.svg": art_cap(),
        "case_ring.svg": art_case_ring(),
        "complete.svg": art_complete(),
        "fail.svg": art_fail(),
        "thumbnail.svg": art_thumbnail(),
    }
    for k in range(MELT_PICTURES):
        out["melt%d.svg" % k] = art_melt(k)
    for k in range(FILL_PICTURES):
        out["tube%d.svg" % k] = art_tube(k, FILL_PICTURES - 1)
    for k in range(7):
        out["hint%d.svg" % k] = art_hint(k)
    return out


# ---------------------------------------------------------------- template

MELT_PICTURES = 5
FILL_PICTURES = 6


def binding(method, target, arg=None):
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


def clip(name):
    return "audio/%s.wav" % name


def tap(method, target):
    return {"type": "OnClickAction", "OnClick": [binding(method, target)]}


def placeitem(drag, target, method, stage, **extra):
    c = {"type": "Level32_Placeitem", "thisLevel": "level", "ParentTool": drag + "#BasicDrag",
         "currentTarget": target, "ToolPlaceItem": clip("place"), "vibrateOnPlace": True,
         "OnCompleteEvent": [binding(method, stage + "#" + STAGE_TYPES[stage])]}
    c.update(extra)
    return c


STAGE_TYPES = {"stage1": "Level32_Step1", "stage2": "Level32_Step2", "stage3": "Level32_Step3",
               "stage4": "Level32_Step4", "stage5": "Level32_Step5"}


def zone(id_, at, size, offset=(0, 0), children=(), **extra):
    """A drop place: a trigger box (and, as children, what shows it)."""
    return obj(id_, [{"type": "BoxCollider2D", "size": list(size), "offset": list(offset), "isTrigger": True}],
               children, position=list(at), **extra)


# Stage 1.
TRAY = (-1.2, -2.75)
WAX_AT, SHEA_AT, FLAKE_AT = (-1.85, -2.45), (-1.2, -2.45), (-0.55, -2.45)
BEAKER1 = (1.05, -1.55)
WAX_SPOT, SHEA_SPOT, FLAKE_SPOT = (0.85, -1.9), (1.25, -1.9), (1.05, -1.45)
TONGS_AT = (-1.6, 0.9)
TONGS_REST, TONGS_HELD = 18.0, 0.0
TWEEZER_AT = (TOOL_PARK_X, 0.9)

# Stage 2: the beaker's origin sits above its glass (the oil poured in settles at -1.47 under it).
BEAKER_BODY_Y = -1.2
BEAKER2 = (1.25, 0.05)
BOTTLE = (-1.45, -1.1)
OIL_MOUTH = (0.0, 0.78)   # on the bottle
SPOON_HOLDER_X = -1.5
SPOON_Y = 1.4
SPOON_START_LOCAL_X = 6.2
STOVE = (0.0, -3.0)
STOVE_SPOT = (0.0, -0.66)  # the beaker's origin when it stands on the plate
KNOB = (1.05, -3.35)
MAT_SPOT = (-1.35, -0.0)

# Stage 3.
BEAKER3 = (-1.45, -0.75)
POUR_SPOT, POUR_TURN = (0.65, 0.6), -62.0
STAND3 = (1.45, -1.5)
TUBE_LOCAL = (0.0, 0.15)
HEATER = (-1.2, -3.0)
HEATER_SLOT, HEATER_SLOT_SCALE = (-1.41, -3.0), 0.65
HEATER_SWITCH = (-0.37, -2.75)

# Stage 4.
CARTON = (0.0, -0.8)
CASE_AT = (0.0, -0.55)
TOOL_X = 1.7
PAD_AT = (TOOL_X, -2.7)
BUD_AT = (TOOL_PARK_X, -2.6)
DROPPER_AT = (TOOL_PARK_X, -2.3)
DROPPER_SPOT = (0.0, 1.2)
WASHER_AT = (TOOL_PARK_X, -1.4)
WASHER_SPOT = (0.0, 1.25)

# Stage 5.
FREEZER = (-1.25, -1.15)
STAND5 = (-1.25, -1.3)
STAND5_SPOT = (0.0, -2.75)
PRODUCT_FROM_Y = -2.5
CASE5 = (1.5, -1.75)
CASE5_SPOT = (1.5, -0.7)


def stage1():
    s = "stage1"
    items = [
        obj("tray", [sprite("tray.svg", -20)], position=list(TRAY)),
        obj("beaker1Back", [sprite("beaker_back.svg", -12)], position=list(BEAKER1)),
        obj("beaker1Front", [sprite("beaker_front.svg", 20)], position=list(BEAKER1)),
    ]
    for id_, at, pic_name in (("waxSpot", WAX_SPOT, "wax"), ("sheaSpot", SHEA_SPOT, "shea"),
                              ("flakeSpot", FLAKE_SPOT, "flake")):
        items.append(obj(id_, [sprite(pic_name + "_ghost.svg", -10),
                               {"type": "CircleCollider2D", "radius": 0.22, "isTrigger": True}],
                         position=list(at), scale=0.7))
    for id_, at, pic_name in (("wax", WAX_AT, "wax"), ("shea", SHEA_AT, "shea"), ("flake", FLAKE_AT, "flake")):
        items.append(obj(id_, [sprite(pic_name + ".svg", 5),
                               {"type": "CircleCollider2D", "radius": 0.26, "isTrigger": True}],
                         position=list(at)))
    tongs = obj("tongs", [
        sprite("tongs.svg", 25),
        {"type": "BoxCollider2D", "size": [0.6, 2.0]},
        {"type": "BasicDrag", "ClampX_L": -2.4, "ClampX_H": 2.4, "ClampY_L": -2.6, "ClampY_H": 2.2},
    ], [
        obj("tongsTip", [
            sprite("tongs_tip.svg", 4),
            {"type": "CircleCollider2D", "radius": 0.16, "isTrigger": True},
            {"type": "ItemPicker", "parentTool": "tongs#BasicDrag", "itemToPick": "wax", "targetPos": "waxSpot",
             "s_rot": [0, 0, TONGS_REST], "t_rot": [0, 0, TONGS_HELD], "sfx_pick": clip("pop"),
             "sfx_place": clip("place")},
        ], position=[0, -0.88]),
    ], position=list(TONGS_AT), rotation=TONGS_REST)
    tweezer = obj("tweezer", [
        sprite("tweezer.svg", 25),
        {"type": "BoxCollider2D", "size": [0.45, 1.7], "enabled": False},
        {"type": "BasicDrag", "canDrag": False, "ClampX_L": -2.4, "ClampX_H": 2.4, "ClampY_L": -2.6,
         "ClampY_H": 2.2},
    ], [
        obj("tweezerTip", [
            sprite("tongs_tip.svg", 4),
            {"type": "CircleCollider2D", "radius": 0.14, "isTrigger": True},
            {"type": "ItemPicker", "parentTool": "tweezer#BasicDrag", "targetPos": "flakeSpot",
             "s_rot": [0, 0, TONGS_REST], "t_rot": [0, 0, TONGS_HELD], "sfx_pick": clip("pop"),
             "sfx_place": clip("place")},
        ], position=[0, -0.78], scale=0.6),
    ], position=list(TWEEZER_AT), rotation=TONGS_REST)
    items += [tongs, tweezer]
    step = {"type": "Level32_Step1", "picker": "tongsTip#ItemPicker", "tweezer": "tweezerTip#ItemPicker",
            "itemsToPick": ["shea", "flake"], "newTarget": "sheaSpot", "step2": "stage2"}
    return obj(s, [step], items)


def stage2():
    s = "stage2"
    step_ref = s + "#Level32_Step2"
    bottle = obj("oilBottle", [sprite("bottle.svg", 2)], [
        obj("oilMouth", [{"type": "BoxCollider2D", "size": [0.34, 0.3], "isTrigger": True}],
            position=list(OIL_MOUTH)),
        obj("oilLid", [sprite("lid.svg", 4), {"type": "BoxCollider2D", "size": [0.8, 0.6]},
                       tap("OpenLid", step_ref)], position=[0, 0.92]),
    ], position=list(BOTTLE))
    holder = obj("spoonHolder", [], [
        obj("spoon", [
            sprite("spoon.svg", 30),
            {"type": "BoxCollider2D", "size": [1.6, 0.45], "isTrigger": True},
            {"type": "BasicDrag", "ClampX_L": -2.4, "ClampX_H": 2.4, "ClampY_L": -2.0, "ClampY_H": 2.2},
            {"type": "Level32_Spoon", "parentTool": "spoon#BasicDrag", "target_1": "oilMouth",
             "target_2": "beakerSpot", "oilRender": "spoonOil#SpriteRenderer",
             "oilInBeaker": "oilInBeaker#SpriteRenderer", "oilPicked_sfx": clip("oil_gloop"),
             "OnComplete": [binding("OilPlaced", step_ref)]},
        ], [
            obj("spoonOil", [sprite("spoon_oil.svg", 31)]),
        ], position=[SPOON_START_LOCAL_X, SPOON_Y]),
        zone("beakerSpot", (BEAKER2[0] - SPOON_HOLDER_X + 0.55, BEAKER2[1] - 0.15), (0.9, 0.6), active=False),
    ], position=[SPOON_HOLDER_X, 0])
    beaker = obj("beaker2", [
        sprite("beaker_back_raised.svg", 6),
        {"type": "BoxCollider2D", "size": [1.2, 1.4], "offset": [0, BEAKER_BODY_Y]},
        {"type": "BasicDrag", "canDrag": False, "enabled": False, "ClampX_L": -2.2, "ClampX_H": 2.2,
         "ClampY_L": -1.2, "ClampY_H": 1.4,
         "childSprite": ["beaker2Items#SpriteRenderer", "oilInBeaker#SpriteRenderer", "beaker2Melt#SpriteRenderer",
                         "beaker2Front#SpriteRenderer"]},
        placeitem("beaker2", "stoveSpot", "BeakerPlaced", s, enabled=False),
    ], [
        obj("beaker2Items", [sprite("beaker_items.svg", 8)], position=[0, BEAKER_BODY_Y - 0.3]),
        obj("oilInBeaker", [sprite("oil_layer.svg", 9, color="#FFFFFF00")], position=[0, -0.75]),
        obj("beaker2Melt", [sprite("melt0.svg", 10, color="#FFFFFF00")], position=[0, BEAKER_BODY_Y - 0.3]),
        obj("beaker2Front", [sprite("beaker_front.svg", 12)], position=[0, BEAKER_BODY_Y]),
    ], position=list(BEAKER2))
    stove = [
        obj("stove", [sprite("stove.svg", -8)], position=list(STOVE)),
        obj("stoveHeat", [sprite("heat.svg", -7, color="#FFFFFF00")], position=[STOVE[0], STOVE[1] + 0.4]),
        zone("stoveSpot", STOVE_SPOT, (1.3, 1.3), offset=(0, BEAKER_BODY_Y - 0.2)),
        obj("knobOff", [sprite("knob_off.svg", -5), {"type": "CircleCollider2D", "radius": 0.36, "enabled": False},
                        tap("OnStove", step_ref)], position=list(KNOB)),
        obj("knobOn", [sprite("knob_on.svg", -5), {"type": "CircleCollider2D", "radius": 0.36, "enabled": False},
                       tap("OffStove", step_ref)], position=list(KNOB), active=False),
        zone("matSpot", MAT_SPOT, (1.3, 1.3), offset=(0, BEAKER_BODY_Y - 0.2), children=[
            obj("mat", [sprite("mat.svg", -9)], position=[0, BEAKER_BODY_Y - 0.62]),
        ], active=False),
    ]
    step = {"type": "Level32_Step2", "lid": "oilLid", "spoon": "spoon", "beaker": "beaker2#BasicDrag",
            "beaketTarget2": "matSpot", "oil_Bottle": "oilBottle", "beaketItems": "beaker2Items",
            "StoveBtn_off": "knobOff#CircleCollider2D", "StoveBtn_on": "knobOn#CircleCollider2D",
            "heatImg": "stoveHeat#SpriteRenderer", "meltImg": "beaker2Melt#SpriteRenderer",
            "melt_Sp": [ART + "melt%d.svg" % k for k in range(MELT_PICTURES)],
            "tapLid_sfx": clip("pop"), "heat_sfx": clip("stove_sizzle"), "btn_sfx": clip("stove_knob"),
            "jarPlaced_sfx": clip("place"), "nextStep": "stage3"}
    return obj(s, [step], [bottle, beaker] + stove + [holder], position=[PARK_X, 0], active=False)


def stage3():
    s = "stage3"
    step_ref = s + "#Level32_Step3"
    beaker = obj("beaker3", [
        sprite("beaker_back.svg", 6),
        {"type": "BoxCollider2D", "size": [1.2, 1.4]},
        {"type": "BasicDrag", "ClampX_L": -2.2, "ClampX_H": 2.2, "ClampY_L": -2.0, "ClampY_H": 1.6,
         "childSprite": ["liquidFull#SpriteRenderer", "liquidLow#SpriteRenderer", "beaker3Front#SpriteRenderer"]},
        placeitem("beaker3", "pourSpot", "PlayLiqidAnim", s, finalRotation=[0, 0, 0], tar_disable=True),
    ], [
        obj("liquidFull", [sprite("liquid_full.svg", 8)]),
        obj("liquidLow", [sprite("liquid_low.svg", 8)], active=False),
        obj("beaker3Front", [sprite("beaker_front.svg", 12)]),
    ], position=list(BEAKER3))
    lip = (POUR_SPOT[0] + 0.55 * math.cos(math.radians(POUR_TURN)) - 0.6 * math.sin(math.radians(POUR_TURN)),
           POUR_SPOT[1] + 0.55 * math.sin(math.radians(POUR_TURN)) + 0.6 * math.cos(math.radians(POUR_TURN)))
    tube_top_y = STAND3[1] + TUBE_LOCAL[1] + 0.8
    stream = obj("pourStream", [sprite("stream.svg", 11), {"type": "DisableAfterDelay", "disableDelay": 2.6}],
                 position=[STAND3[0], (lip[1] + tube_top_y) / 2], scale=[1, (lip[1] - tube_top_y) / 1.3],
                 active=False)
    stand = obj("stand3", [
        sprite("stand.svg", 14),
        {"type": "BoxCollider2D", "size": [1.2, 2.0], "enabled": False},
        {"type": "BasicDrag", "canDrag": False, "enabled": False, "childSprite": [
            "tube3#SpriteRenderer", "tube3Top#SpriteRenderer"],
         "ClampX_L": -2.2, "ClampX_H": 2.2, "ClampY_L": -3.0, "ClampY_H": 1.6},
        placeitem("stand3", "heaterSlot", "StandPlaced", s, tar_disable=True),
    ], [
        obj("tube3", [sprite("tube0.svg", 15)], position=list(TUBE_LOCAL)),
        obj("tube3Top", [sprite("tube_top.svg", 16, color="#FFFFFF00")], position=list(TUBE_LOCAL)),
    ], position=list(STAND3))
    heater = [
        zone("heaterSlot", HEATER_SLOT, (1.2, 1.2), scale=HEATER_SLOT_SCALE, children=[
            obj("heaterSlotGhost", [sprite("stand_ghost.svg", -8)])]),
        obj("heaterRod", [sprite("heater_rod.svg", 40, color="#FFFFFF00")], position=[HEATER[0] - 0.21, HEATER[1]]),
        obj("heaterOpen", [sprite("heater_open.svg", -9), {"type": "BoxCollider2D", "size": [0.3, 0.3],
                                                          "offset": [-1.1, 0.7], "enabled": False}],
            position=list(HEATER), active=False),
        obj("heaterClose", [sprite("heater_closed.svg", 38),
                            {"type": "BoxCollider2D", "size": [1.5, 1.4], "offset": [-0.2, 0], "enabled": False},
                            tap("OpenHeater", step_ref)], position=list(HEATER)),
        obj("heaterSwitch", [sprite("switch_off.svg", 41), {"type": "CircleCollider2D", "radius": 0.3, "enabled": False},
                             tap("OnHeater", step_ref)], position=list(HEATER_SWITCH)),
        obj("heaterSwitchOn", [sprite("switch_on.svg", 41)], position=list(HEATER_SWITCH), active=False),
    ]
    step = {"type": "Level32_Step3", "beaker": "beaker3#Level32_Placeitem", "stand": "stand3#Level32_Placeitem",
            "liquid_mask": "liquidLow", "liquid_nomask": "liquidFull", "liquidAnim": "pourStream",
            "heaterClose": "heaterClose", "heaterOpen": "heaterOpen", "butnOn": "heaterSwitch",
            "butnOff": "heaterSwitchOn", "nextStep": "stage4", "tubeInner": "tube3#SpriteRenderer",
            "tubetop": "tube3Top#SpriteRenderer", "beakerFront": "beaker3Front#SpriteRenderer",
            "beakerBack": "beaker3#SpriteRenderer", "rod": "heaterRod#SpriteRenderer",
            "filler": [ART + "tube%d.svg" % k for k in range(1, FILL_PICTURES)],
            "liquid_sfx": clip("pour"), "tapLid_sfx": clip("cabinet_door"), "tapClose_sfx": clip("cabinet_door"),
            "btn_sfx": clip("stove_knob"), "standPlace_sfx": clip("place")}
    zone_pour = zone("pourSpot", POUR_SPOT, (1.0, 1.0), rotation=POUR_TURN, children=[
        obj("pourGhost", [sprite("beaker_ghost.svg", 5)])])
    return obj(s, [step], heater + [stand, zone_pour, beaker, stream], position=[PARK_X, 0], active=False)


def surface(id_, picture, tool, outer, method, step_ref, brush):
    return obj(id_, [
        {"type": "BoxCollider2D", "size": [1.0, 1.8], "isTrigger": True},
        {"type": "Level32_Scratchable", "thisLevel": "level", "Tool": tool + "#PaintDragNew",
         "surfaceImg": id_ + "Picture#SpriteRenderer", "toolSfx": clip("cotton_wipe"), "mode": 0,
         "PaintManager": id_ + "Manager#RubsheetManager", "eraseProgress": id_ + "Manager#EraseProgress",
         "BrushScale": list(brush), "toolOuter": outer + "#SpriteRenderer",
         "OnComplete": [binding(method, step_ref)]},
    ], [
        obj(id_ + "Picture", [sprite(picture, 8)]),
        obj(id_ + "Manager", [
            {"type": "RubsheetManager", "RenderType": 1, "ScratchSurfaceSpriteHasAlpha": True,
             "EraseTexture": ART + "stamp.svg", "EraseTextureScale": [1, 1], "InputEnabled": False,
             "Card": id_ + "Manager#Rubsheet", "Mode": 0, "Progress": id_ + "Manager#EraseProgress"},
            {"type": "Rubsheet", "ToolTip": tool + "Tip", "InputEnabled": False},
            {"type": "EraseProgress", "Card": id_ + "Manager#Rubsheet"},
        ], active=False),
    ], position=list(CASE_AT), active=False)


def rub_tool(id_, picture, outer_picture, at, tip, surface_id, collider, active=True):
    manager = surface_id + "Manager"
    return obj(id_, [
        sprite(picture, 30),
        dict({"type": "BoxCollider2D", "isTrigger": True}, **collider),
        {"type": "PaintDragNew", "PaintManager": manager + "#RubsheetManager",
         "eraseProgress": manager + "#EraseProgress", "eraseLimit": 0.75,
         "OnScratchComplete": [binding("CompleteScratching", surface_id + "#Level32_Scratchable")],
         "ClampXVal1": -2.4, "ClampXVal2": 2.4, "ClampYVal1": -3.2, "ClampYVal2": 2.0},
    ], [
        obj(id_ + "Outer", [sprite(outer_picture, 31, color="#FFFFFF00")]),
        obj(id_ + "Tip", position=list(tip)),
    ], position=list(at), active=active)


def stage4():
    s = "stage4"
    step_ref = s + "#Level32_Step4"
    case = [
        obj("case4", [sprite("case.svg", 4)], position=list(CASE_AT)),
        obj("dirtInner", [sprite("dirt_inner.svg", 5)], position=list(CASE_AT)),
        obj("innerLiquid", [sprite("inner_liquid.svg", 6, color="#FFFFFF00")], position=list(CASE_AT)),
        obj("foam", [sprite("foam.svg", 7, color="#FFFFFF00")], position=list(CASE_AT)),
        obj("foam2", [sprite("foam2.svg", 40, color="#FFFFFF00")], position=list(CASE_AT)),
        obj("caseRim", [sprite("case_rim.svg", 39)], position=list(CASE_AT), active=False),
        surface("dustRemover", "dust.svg", "cottonPad", "cottonPadOuter", "StartStep2", step_ref, (1.4, 1.4)),
        surface("outbodyRemover", "smudge.svg", "cottonBud", "cottonBudOuter", "StartStep3", step_ref, (0.9, 0.9)),
    ]
    carton = obj("carton", [
        sprite("carton.svg", 20), {"type": "BoxCollider2D", "size": [1.9, 2.4]}, tap("TaptoOpenpacket", step_ref),
    ], [
        obj("tissue", [sprite("tissue.svg", 19)], position=[0, 0.7]),
        obj("flapHinge", [], [obj("flap", [sprite("flap.svg", 21)], position=[-0.94, 0])],
            position=[0.94, 1.22]),
    ], position=list(CARTON))
    tools = [
        rub_tool("cottonPad", "pad.svg", "pad_dirty.svg", PAD_AT, (0, 0), "dustRemover",
                 {"size": [0.8, 0.8]}, active=False),
        rub_tool("cottonBud", "bud.svg", "bud_dirty.svg", BUD_AT, (0, 0.62), "outbodyRemover",
                 {"size": [0.4, 1.6]}),
        obj("dropper", [
            sprite("dropper.svg", 30), {"type": "BoxCollider2D", "size": [0.5, 1.7], "enabled": False},
            {"type": "BasicDrag", "enabled": False, "ClampX_L": -2.4, "ClampX_H": 2.4, "ClampY_L": -3.2,
             "ClampY_H": 2.0},
            placeitem("dropper", "dropperSpot", "DropperPlace", s),
        ], [
            obj("dropperDrops", [sprite("drops.svg", 29)], position=[0, -1.2], active=False),
        ], position=list(DROPPER_AT), rotation=20),
        zone("dropperSpot", DROPPER_SPOT, (0.8, 1.2)),
        obj("washer", [
            sprite("washer.svg", 30), {"type": "BoxCollider2D", "size": [0.6, 2.4], "enabled": False},
            {"type": "BasicDrag", "enabled": False, "ClampX_L": -2.4, "ClampX_H": 2.4, "ClampY_L": -3.2,
             "ClampY_H": 2.0},
            placeitem("washer", "washerSpot", "CleanerPlaced", s),
        ], position=list(WASHER_AT), rotation=15),
        zone("washerSpot", WASHER_SPOT, (0.8, 1.4)),
    ]
    step = {"type": "Level32_Step4", "thisLevel": "level", "dustRemover": "dustRemover",
            "outbodyRemover": "outbodyRemover", "packetObj": "carton", "dirtInner": "dirtInner",
            "dropsAnim": "dropperDrops", "droper": "dropper", "cleanerMask": "caseRim", "nextStep": "stage5",
            "inner": "tissue", "pivot": "flapHinge", "cottonPad_Tool": "cottonPad", "cottonBud_Tool": "cottonBud",
            "cottonWasher_Tool": "washer", "foam": "foam#SpriteRenderer", "foam2": "foam2#SpriteRenderer",
            "innerLiquid": "innerLiquid#SpriteRenderer", "drop_sfx": clip("drip"),
            "cleaner_sfx": clip("bottle_brush")}
    return obj(s, [step], case + [carton] + tools, position=[PARK_X, 0], active=False)


def stage5():
    s = "stage5"
    step_ref = s + "#Level32_Step5"
    holder = obj("standHolder", [], [
        obj("stand5", [
            sprite("stand.svg", 14), {"type": "BoxCollider2D", "size": [1.2, 2.0]},
            {"type": "BasicDrag", "canDrag": False, "ClampX_L": -2.2, "ClampX_H": 2.2, "ClampY_L": -3.0,
             "ClampY_H": 1.6, "childSprite": ["stand5Tube#SpriteRenderer", "stand5Stick#SpriteRenderer",
                                              "stand5Top#SpriteRenderer"]},
            placeitem("stand5", "stand5Spot", "StandPlaced", s, tar_disable=True),
        ], [
            obj("stand5Tube", [sprite("tube0.svg", 15)], position=list(TUBE_LOCAL)),
            obj("stand5Stick", [sprite("set_stick.svg", 16)], position=list(TUBE_LOCAL)),
            obj("stand5Top", [sprite("tube_top.svg", 17)], position=list(TUBE_LOCAL)),
        ], position=list(STAND5)),
        zone("stand5Spot", STAND5_SPOT, (1.4, 1.6), children=[obj("stand5Ghost", [sprite("stand_ghost.svg", 2)])]),
    ])
    freezer = [
        obj("freezerBack", [sprite("freezer_open.svg", -12)], position=list(FREEZER)),
        obj("frost", [sprite("frost.svg", 30)], position=list(FREEZER)),
        obj("freezerOpen", [sprite("freezer_open.svg", -11)], position=list(FREEZER), active=False),
        obj("freezerClosed", [sprite("freezer_closed.svg", 32)], position=list(FREEZER)),
        obj("freezerButton", [sprite("fz_button_on.svg", 33), {"type": "CircleCollider2D", "radius": 0.35},
                              tap("OpenFreezer", step_ref)], position=[FREEZER[0] + 0.6, FREEZER[1] + 1.65]),
        obj("freezerButtonOff", [sprite("fz_button_off.svg", 33)],
            position=[FREEZER[0] + 0.6, FREEZER[1] + 1.65], active=False),
    ]
    case = [
        obj("mainLipstick", [sprite("outer_case.svg", 10)], position=list(CASE5)),
        obj("caseRing", [sprite("case_ring.svg", 60)], position=list(CASE5), active=False),
        obj("cap", [sprite("cap.svg", 9)], position=[CASE5[0] - 0.05, CASE5[1] - 1.0], active=False),
        zone("case5Spot", CASE5_SPOT, (0.9, 1.2), children=[
            obj("case5Ghost", [sprite("bullet_ghost.svg", 8)], position=[0, 0.1])]),
    ]
    product = obj("finalProduct", [
        sprite("sleeve.svg", 12), {"type": "BoxCollider2D", "size": [0.7, 1.3], "enabled": False},
        {"type": "BasicDrag", "ClampX_L": -2.2, "ClampX_H": 2.2, "ClampY_L": -3.0, "ClampY_H": 1.6,
         "childSprite": ["bullet#SpriteRenderer"]},
        placeitem("finalProduct", "case5Spot", "FinalObjPlaced", s),
    ], [
        obj("bullet", [sprite("bullet.svg", 11)], position=[0, 0.1]),
    ], position=[STAND5_SPOT[0], PRODUCT_FROM_Y], active=False)
    step = {"type": "Level32_Step5", "thisLevel": "level", "stand": "stand5#Level32_Placeitem",
            "fianlProduct": "finalProduct", "topLayer": "stand5Top", "oldInnerItems": "stand5Stick",
            "fianltap": "cap", "lipstickTop": "caseRing", "door_open": "freezerOpen", "door_close": "freezerClosed",
            "btn_on": "freezerButton", "btn_off": "freezerButtonOff", "mainLipstick": "mainLipstick",
            "fianlItem": "bullet", "standItems": ["stand5#SpriteRenderer", "stand5Tube#SpriteRenderer"],
            "rods": "frost#SpriteRenderer", "tapLid_sfx": clip("pop"), "btn_sfx": clip("click"),
            "jarPlaced_sfx": clip("place")}
    return obj(s, [step], freezer + [holder] + case + [product], position=[PARK_X, 0], active=False)


LEVEL_TIME = 180


def template():
    level = {
        "type": "Level32", "levelTime": LEVEL_TIME,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint%d.svg" % k for k in range(7)],
        "AllDrags": ["tongs", "tweezer", "spoon", "beaker2", "beaker3", "stand3", "dropper", "washer", "stand5",
                     "finalProduct"],
        "AllDrags2": ["cottonPad", "cottonBud"],
        "DisableSfxOnCompleteFail": [],
        "level_BG_Music": "audio/music/calm3.json",
        "AllClips": [],
    }
    children = [obj("background", [sprite("background.svg", -100)]),
                stage1(), stage2(), stage3(), stage4(), stage5()]
    return {"objects": [obj("level", [level], children)]}
