"""Level 30, dish washing: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.75):
  the wall cabinet at the top (y 0.95 to 2.7) with three shelves of marked spots (plates, bowls and
  cups, spoons and forks); under it, on the left, a rail with three hooks for the two frying pans
  and the saucepan, and on the right the tap over the sink. The counter (y -2.05 to 0.05) holds the
  sink (its 27 drop points in three rows, the drain in the middle) and, on the right, the soap
  bottle, the plug and the sponge. Below the counter stands the dish rack with 27 marked slots
  (where the dirty utensils start) and the bin on its right. Four pieces of trash lie in the sink.
"""

import math

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, tints, lighten

ART = "art/level30/"
S = 100  # every hand-held picture is S x S (one world unit) and scaled by its object

# ---------------------------------------------------------------- layout (world units)

CAB_X0, CAB_X1, CAB_Y0, CAB_Y1 = -2.6, 2.6, 0.95, 2.7
SHELF_Y = (2.33, 1.8, 1.27)                         # plates, bowls and cups, spoons and forks
SHELF_XS = [-2.1 + 0.6 * k for k in range(8)]
CAB_SCALE = 0.48
HOOK_XS = (-2.2, -1.4, -0.6)                        # pan, pan, saucepan (utensils 0, 1, 26)
HOOK_Y = 0.5
HOOK_SCALE = 0.6
SINK_X0, SINK_X1, SINK_Y0, SINK_Y1 = -2.62, 1.42, -1.95, -0.08
SINK_XS = [-2.415 + 0.46 * k for k in range(9)]
SINK_YS = (-0.47, -1.01, -1.55)
SINK_SCALE = 0.42
DRAIN = (SINK_XS[4], SINK_YS[1])
RACK_XS = [-2.45 + 0.5 * k for k in range(9)]
RACK_YS = (-2.47, -3.11, -3.75)   # the bottom row clears the banner (y < -4.1)
RACK_SCALE = 0.52
TAP_POS = (1.02, 0.42)
SOAP_POS = (2.2, -0.42)
PLUG_POS = (2.2, -1.06)
SPONGE_POS = (2.2, -1.62)
BIN_POS = (2.28, -3.35)
BIN_LID_LOCAL = (0.0, 0.66)
TRASH = [("banana", (-2.0, -0.62), 25), ("paper", (-0.95, -1.45), -10), ("apple", (0.15, -0.7), 15),
         ("can", (0.9, -1.5), -30)]
TRASH_SCALE = 0.55
BIN_ZONE_SCALE = 0.42
PLUG_SCALE = 0.4

UTENSIL_ORDER = 90     # sorting order of a utensil at rest (its dirt and foam just above)
DETECTOR_ORDER = -95   # the drop detectors rank under their items, so presses go to the item

# ---------------------------------------------------------------- colours

TILE = "#E8F6FF"
TILE_LINE = "#CFE7F5"
COUNTER = "#EDE3D3"
CUPBOARD = "#F3D9C0"
CAB = "#D7B48A"
CAB_IN = "#F6E7D2"
DOOR = "#B9DCEF"
STEEL_D = "#8E97A3"
WATER = "#7FC8EE"
DIRT = "#8A6A48"
FOAM = "#FFFFFF"
MARK = "#C9B79F"      # the faint tone of a spot's outline


Pal = A.Pal  # the colours of a picture, or one faint tone for its place's mark


# ---------------------------------------------------------------- the utensils (100 x 100)

PLATE_COLOURS = [A.SKY, A.PINK, A.SUN, A.MINT]
BOWL_COLOURS = [A.TOMATO, A.LAVENDER]
CUP_COLOURS = [A.ORANGE, A.OCEAN]


def plate(p, base):
    hi, b, sh, ol = p.t(base)
    w_hi, w, w_sh, w_ol = p.t("#F7F9FC")
    return [circle(50, 50, 44, fill=sh), circle(48, 48, 40, fill=b),
            circle(50, 50, 44, fill="none", stroke=ol, stroke_width=5),
            circle(50, 50, 27, fill=w, stroke=w_ol, stroke_width=3.5),
            ellipse(40, 40, 10, 6, fill=w_hi, transform="rotate(-35 40 40)"),
            ellipse(26, 30, 7, 4, fill=hi, transform="rotate(-45 26 30)")]


def bowl(p, base):
    hi, b, sh, ol = p.t(base)
    d = "M8,40 L92,40 Q90,84 50,88 Q10,84 8,40 Z"
    return [path(d, fill=sh), path(d, fill=b, transform=A.shrink(50, 50, 0.9)),
            ellipse(50, 40, 42, 10, fill=p("#F3F1EC"), stroke=ol, stroke_width=4),
            path("M24,56 Q30,72 44,78", fill="none", stroke=hi, stroke_width=6, stroke_linecap="round"),
            path(d, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round"),
            rect(36, 86, 28, 7, 3, fill=sh, stroke=ol, stroke_width=3.5)]


def cup(p, base):
    hi, b, sh, ol = p.t(base)
    d = "M16,22 L70,22 L66,82 Q42,90 20,82 Z"
    return [path("M68,36 Q92,36 90,54 Q88,70 66,68", fill="none", stroke=ol, stroke_width=12,
                 stroke_linecap="round"),
            path("M68,36 Q92,36 90,54 Q88,70 66,68", fill="none", stroke=b, stroke_width=5,
                 stroke_linecap="round"),
            path(d, fill=sh), path(d, fill=b, transform=A.shrink(42, 52, 0.9)),
            ellipse(43, 22, 27, 7, fill=p("#F3F1EC"), stroke=ol, stroke_width=4),
            rect(24, 34, 8, 38, 4, fill=hi),
            path(d, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round")]


def spoon(p):
    hi, b, sh, ol = p.t(A.STEEL)
    return [path("M46,44 L54,44 L56,92 Q50,97 44,92 Z", fill=b, stroke=ol, stroke_width=4.5,
                 stroke_linejoin="round"),
            ellipse(50, 26, 19, 24, fill=sh), ellipse(48, 24, 15, 20, fill=b),
            ellipse(44, 18, 5, 8, fill=hi),
            ellipse(50, 26, 19, 24, fill="none", stroke=ol, stroke_width=5)]


def fork(p):
    hi, b, sh, ol = p.t(A.STEEL)
    out = [path("M46,50 L54,50 L56,92 Q50,97 44,92 Z", fill=b, stroke=ol, stroke_width=4.5,
                stroke_linejoin="round"),
           path("M30,8 L30,36 Q30,54 50,56 Q70,54 70,36 L70,8", fill="none", stroke=ol, stroke_width=5,
                stroke_linecap="round", stroke_linejoin="round"),
           path("M30,34 Q30,50 50,52 Q70,50 70,34 Z", fill=b, stroke=ol, stroke_width=4)]
    for x in (30, 43.3, 56.6, 70):
        out.append(line(x, 8, x, 36, stroke=ol, stroke_width=7, stroke_linecap="round"))
        out.append(line(x, 10, x, 34, stroke=b, stroke_width=3, stroke_linecap="round"))
    return out


def pan(p):
    hi, b, sh, ol = p.t("#5B6270")
    whi, w, wsh, wol = p.t(A.WOOD)
    return [path("M62,48 L96,40 L98,50 L64,58 Z", fill=w, stroke=wol, stroke_width=4.5, stroke_linejoin="round"),
            circle(36, 54, 34, fill=sh), circle(35, 53, 30, fill=b),
            circle(36, 54, 34, fill="none", stroke=ol, stroke_width=5),
            circle(36, 54, 22, fill=lighten(p("#5B6270"), 0.06)),
            ellipse(26, 42, 8, 5, fill=hi, transform="rotate(-35 26 42)")]


def saucepan(p):
    hi, b, sh, ol = p.t(A.TOMATO)
    d = "M10,34 L70,34 L66,86 Q40,94 14,86 Z"
    return [path("M68,40 L98,32 L98,42 L68,50 Z", fill=p("#5B6270"), stroke=p("#3E4450"), stroke_width=4.5,
                 stroke_linejoin="round"),
            path(d, fill=sh), path(d, fill=b, transform=A.shrink(40, 60, 0.9)),
            ellipse(40, 34, 31, 8, fill=p("#3E4450"), stroke=ol, stroke_width=4),
            rect(18, 46, 8, 32, 4, fill=hi),
            path(d, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round")]


# The silhouettes the dirt and foam are laid on, per kind (paths inside the 100 box).
BODY = {
    "plate": [(50, 50, 42)],
    "bowl": [(50, 62, 36)],
    "cup": [(43, 54, 26)],
    "spoon": [(50, 26, 17)],
    "fork": [(50, 40, 16)],
    "pan": [(36, 54, 30)],
    "saucepan": [(40, 60, 26)],
}


def dirt(kind, seed):
    out = []
    rnd = A.Lcg(seed)
    for cx, cy, r in BODY[kind]:
        for k in range(4):
            a = rnd.uniform(0, 2 * math.pi)
            d = rnd.uniform(r * 0.2, r * 0.6)
            x, y = cx + d * math.cos(a), cy + d * math.sin(a)
            rr = r * rnd.uniform(0.3, 0.48)
            out.append(path(A.blob_d(x, y, rr, rr * 0.8, 9, 0.25, seed * 7 + k), fill=DIRT,
                            opacity=0.55 if k % 2 else 0.42))
        for k in range(3):
            a = rnd.uniform(0, 2 * math.pi)
            d = rnd.uniform(0, r * 0.7)
            out.append(circle(cx + d * math.cos(a), cy + d * math.sin(a), r * 0.08, fill="#6E5238",
                              opacity=0.6))
    return out


def foam(kind, seed):
    out = []
    rnd = A.Lcg(seed)
    for cx, cy, r in BODY[kind]:
        for k in range(9):
            a = rnd.uniform(0, 2 * math.pi)
            d = rnd.uniform(0, r * 0.75)
            rr = r * rnd.uniform(0.14, 0.3)
            x, y = cx + d * math.cos(a), cy + d * math.sin(a)
            out += [circle(x, y, rr, fill=FOAM, opacity=0.9, stroke="#D6ECF8", stroke_width=2.5),
                    circle(x - rr * 0.35, y - rr * 0.35, rr * 0.3, fill="#EAF7FF")]
    return out


# The 27 utensils by index: (name, kind, drawing, shelf part). Entries 0, 1 and 26 hang on the
# hooks; the others go into the cabinet: part 1 plates (top shelf), 2 bowls and cups, 3 cutlery.
def utensil_list():
    out = [("pan0", "pan", pan, 0), ("pan1", "pan", pan, 0)]
    for k in range(8):
        c = PLATE_COLOURS[k % 4]
        out.append(("plate%d" % k, "plate", lambda p, c=c: plate(p, c), 1))
    for k in range(4):
        c = BOWL_COLOURS[k % 2]
        out.append(("bowl%d" % k, "bowl", lambda p, c=c: bowl(p, c), 2))
    for k in range(4):
        c = CUP_COLOURS[k % 2]
        out.append(("cup%d" % k, "cup", lambda p, c=c: cup(p, c), 2))
    for k in range(4):
        out.append(("spoon%d" % k, "spoon", spoon, 3))
    for k in range(4):
        out.append(("fork%d" % k, "fork", fork, 3))
    out.append(("saucepan", "saucepan", saucepan, 0))
    return out


UTENSILS = utensil_list()
assert len(UTENSILS) == 27


def picture_of(name):
    """The clean picture file of a utensil (one per colour and kind)."""
    kind = dict((n, k) for n, k, _, _ in UTENSILS)[name]
    if kind in ("plate", "bowl", "cup"):
        k = int(name[-1])
        colours = {"plate": PLATE_COLOURS, "bowl": BOWL_COLOURS, "cup": CUP_COLOURS}[kind]
        return "%s_%d.svg" % (kind, k % len(colours))
    return kind + ".svg"


# ---------------------------------------------------------------- trash, plug, soap, sponge, tap

def banana(p):
    hi, b, sh, ol = p.t(A.SUN)
    return [path("M48,20 Q20,40 14,80 Q26,60 46,50 Z", fill=sh, stroke=ol, stroke_width=4.5, stroke_linejoin="round"),
            path("M52,20 Q80,40 88,78 Q74,60 54,50 Z", fill=b, stroke=ol, stroke_width=4.5, stroke_linejoin="round"),
            path("M44,18 Q50,60 48,88 Q56,60 56,18 Z", fill=hi, stroke=ol, stroke_width=4.5, stroke_linejoin="round"),
            rect(44, 8, 12, 14, 4, fill=p("#6E5238"))]


def paper(p):
    d = A.blob_d(50, 52, 36, 32, 11, 0.22, 5)
    return [path(d, fill=p("#DDE3EA")), path(d, fill=p("#F4F7FB"), transform=A.shrink(46, 48, 0.86)),
            path("M30,40 L52,54 L40,70 M56,30 L62,52 L78,60", fill="none", stroke=p("#B5BECA"), stroke_width=4,
                 stroke_linecap="round", stroke_linejoin="round"),
            path(d, fill="none", stroke=p("#9EA8B5"), stroke_width=5)]


def apple(p):
    hi, b, sh, ol = p.t(A.TOMATO)
    core = "M36,30 Q50,40 64,30 Q56,52 64,74 Q50,64 36,74 Q44,52 36,30 Z"
    return [path("M30,14 Q50,30 70,14 L66,30 Q50,38 34,30 Z", fill=b, stroke=ol, stroke_width=4.5),
            path("M34,74 Q50,66 66,74 L70,88 Q50,76 30,88 Z", fill=b, stroke=ol, stroke_width=4.5),
            path(core, fill=p("#FFF1C9"), stroke=p("#D9B872"), stroke_width=4.5),
            ellipse(46, 50, 3, 5, fill=p("#6E5238")), ellipse(54, 56, 3, 5, fill=p("#6E5238")),
            rect(47, 2, 6, 14, 3, fill=p("#6E5238"))]


def can(p):
    hi, b, sh, ol = p.t(A.GRASS)
    return [rect(26, 12, 48, 78, 10, fill=sh), rect(28, 12, 42, 74, 9, fill=b),
            rect(34, 20, 8, 56, 4, fill=hi),
            rect(26, 40, 48, 20, 0, fill=p("#F4F7FB")),
            rect(26, 12, 48, 78, 10, fill="none", stroke=ol, stroke_width=5),
            ellipse(50, 14, 22, 5, fill=p(A.STEEL), stroke=ol, stroke_width=3.5)]


def plug(p):
    hi, b, sh, ol = p.t("#4A4F5C")
    return [line(50, 40, 50, 4, stroke=p(A.STEEL), stroke_width=6, stroke_dasharray="6 4"),
            circle(50, 58, 34, fill=sh), circle(48, 56, 30, fill=b),
            circle(50, 58, 34, fill="none", stroke=ol, stroke_width=5),
            circle(50, 58, 12, fill=p(A.STEEL), stroke=ol, stroke_width=4),
            ellipse(38, 46, 8, 5, fill=hi, transform="rotate(-35 38 46)")]


def soap_bottle(p):
    hi, b, sh, ol = p.t(A.MINT)
    d = "M26,40 Q26,30 38,30 L62,30 Q74,30 74,40 L74,90 Q74,96 68,96 L32,96 Q26,96 26,90 Z"
    return [rect(44, 10, 12, 22, 3, fill=p(A.STEEL), stroke=p(STEEL_D), stroke_width=4),
            path("M50,12 L50,4 L70,4", fill="none", stroke=p(STEEL_D), stroke_width=6, stroke_linecap="round"),
            path(d, fill=sh), path(d, fill=b, transform=A.shrink(48, 62, 0.9)),
            rect(34, 40, 9, 46, 4.5, fill=hi),
            rect(34, 54, 32, 20, 5, fill=p("#F4F7FB"), stroke=ol, stroke_width=3),
            circle(50, 64, 5, fill=p(A.SKY)),
            path(d, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round")]


def sponge(p):
    hi, b, sh, ol = p.t(A.SUN)
    ghi, g, gsh, gol = p.t(A.GRASS)
    out = [rect(8, 46, 84, 34, 10, fill=sh), rect(10, 46, 78, 30, 9, fill=b),
           rect(8, 22, 84, 28, 9, fill=g, stroke=gol, stroke_width=4.5),
           rect(16, 28, 40, 7, 3.5, fill=ghi),
           rect(8, 46, 84, 34, 10, fill="none", stroke=ol, stroke_width=5)]
    for x, y in ((24, 62), (46, 58), (68, 66), (36, 70), (80, 56)):
        out.append(circle(x, y, 3.5, fill=sh))
    return out


def sponge_foam():
    out = []
    for k, (x, y, r) in enumerate(((22, 24, 13), (40, 16, 15), (60, 20, 14), (78, 26, 12), (50, 30, 12),
                                   (30, 34, 10), (70, 36, 10))):
        out += [circle(x, y, r, fill=FOAM, opacity=0.95, stroke="#D6ECF8", stroke_width=2.5),
                circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill="#EAF7FF")]
    return out


def soap_drop():
    return [path("M50,6 Q66,30 64,40 Q62,52 50,52 Q38,52 36,40 Q34,30 50,6 Z", fill=A.MINT, opacity=0.9,
                 stroke=lighten(A.MINT, -0.2), stroke_width=3),
            ellipse(45, 36, 4, 7, fill="#B8F0E0")]


TW, TH = 120, 100


def tap(on):
    hi, b, sh, ol = tints(A.STEEL)
    lever_rot = -30 if on else 0
    out = [rect(36, 50, 48, 44, 10, fill=sh), rect(38, 50, 42, 40, 9, fill=b),
           rect(44, 54, 8, 30, 4, fill=hi),
           rect(36, 50, 48, 44, 10, fill="none", stroke=ol, stroke_width=5),
           path("M44,62 Q20,62 16,86 L28,86 Q30,72 44,72 Z", fill=b, stroke=ol, stroke_width=4.5,
                stroke_linejoin="round"),
           ]
    out += group([rect(52, 10, 16, 44, 7, fill=A.TOMATO if on else A.OCEAN,
                       stroke=lighten(A.TOMATO if on else A.OCEAN, -0.2), stroke_width=4.5),
                  circle(60, 14, 10, fill=lighten(A.TOMATO if on else A.OCEAN, 0.1),
                         stroke=lighten(A.TOMATO if on else A.OCEAN, -0.2), stroke_width=4)],
                 "rotate(%d 60 52)" % lever_rot)
    return out


# ---------------------------------------------------------------- the room

GW, GH = 1400, 2200
M = A.WorldMap(GW, GH)


def art_background():
    counter_top = M.y(0.05)
    counter_bottom = M.y(-2.05)
    out = [rect(0, 0, GW, counter_top, 0, fill=TILE)]
    for k in range(0, 30):
        y = counter_top - k * 60
        out.append(line(0, y, GW, y, stroke=TILE_LINE, stroke_width=4))
    for k in range(0, 30):
        x = k * 60 + (30 if True else 0)
        out.append(line(x, 0, x, counter_top, stroke=TILE_LINE, stroke_width=4))
    out += [rect(0, counter_top, GW, counter_bottom - counter_top, 0, fill=COUNTER),
            rect(0, counter_top - 14, GW, 22, 6, fill=lighten(A.WOOD, 0.12)),
            line(0, counter_top + 8, GW, counter_top + 8, stroke=tints(A.WOOD)[3], stroke_width=5),
            rect(0, counter_bottom, GW, GH - counter_bottom, 0, fill=CUPBOARD),
            rect(0, counter_bottom, GW, 24, 0, fill=lighten(A.WOOD, 0.05)),
            line(0, counter_bottom + 24, GW, counter_bottom + 24, stroke=tints(A.WOOD)[3], stroke_width=5)]
    for k in range(1, 20):
        y = counter_bottom + 24 + k * 90
        out.append(line(0, y, GW, y, stroke="#EACBAE", stroke_width=4))
    return A.svg(GW, GH, out)


CW = int(round((CAB_X1 - CAB_X0) * 100))
CH = int(round((CAB_Y1 - CAB_Y0) * 100))
CM = A.WorldMap(CW, CH, (CAB_X0 + CAB_X1) / 2, (CAB_Y0 + CAB_Y1) / 2)


def cabinet_body():
    hi, b, sh, ol = tints(CAB)
    out = [rect(0, 0, CW, CH, 16, fill=sh), rect(8, 8, CW - 16, CH - 16, 10, fill=CAB_IN)]
    for y in SHELF_Y:
        sy = CM.y(y - 0.3)
        out += [rect(8, sy, CW - 16, 12, 3, fill=b, stroke=ol, stroke_width=3)]
    out.append(rect(0, 0, CW, CH, 16, fill="none", stroke=ol, stroke_width=6))
    return out


def door(side, closed):
    hi, b, sh, ol = tints(DOOR)
    if closed:
        w = CW // 2
        out = [rect(0, 0, w, CH, 12, fill=b, stroke=ol, stroke_width=6),
               rect(18, 18, w - 36, CH - 36, 10, fill=hi, stroke=sh, stroke_width=4),
               rect(w - 30 if side == "l" else 18, CH / 2 - 24, 12, 48, 6, fill=A.STEEL,
                    stroke=STEEL_D, stroke_width=3)]
        return A.svg(w, CH, out)
    w = 30
    d = "M0,0 L30,14 L30,%s L0,%s Z" % (f(CH - 14), f(CH)) if side == "l" else \
        "M30,0 L0,14 L0,%s L30,%s Z" % (f(CH - 14), f(CH))
    return A.svg(w, CH, [path(d, fill=b, stroke=ol, stroke_width=4, stroke_linejoin="round")])


def rail():
    w = int(round((HOOK_XS[-1] - HOOK_XS[0]) * 100 + 120))
    out = [rect(4, 6, w - 8, 14, 7, fill=A.STEEL, stroke=STEEL_D, stroke_width=4)]
    for k in range(3):
        x = 60 + k * 80
        out.append(path("M%d,18 L%d,34 Q%d,44 %d,36" % (x, x, x + 8, x + 12), fill="none", stroke=STEEL_D,
                        stroke_width=5, stroke_linecap="round"))
    return A.svg(w, 50, out)


SW = int(round((SINK_X1 - SINK_X0) * 100))
SH = int(round((SINK_Y1 - SINK_Y0) * 100))


def sink():
    hi, b, sh, ol = tints(A.STEEL)
    return [rect(0, 0, SW, SH, 30, fill=lighten(A.STEEL, 0.1), stroke=ol, stroke_width=6),
            rect(16, 16, SW - 32, SH - 32, 22, fill=sh),
            rect(24, 22, SW - 48, 16, 8, fill=lighten(A.STEEL, -0.14))]


def water():
    return A.svg(SW, SH, [rect(16, 16, SW - 32, SH - 32, 22, fill=WATER, opacity=0.55)])


def waves():
    out = []
    for k, (x, y, w) in enumerate(((60, 40, 90), (220, 70, 120), (150, 130, 80), (300, 150, 110),
                                   (80, 160, 70), (330, 40, 80))):
        out.append(path("M%d,%d q%s,-8 %s,0 q%s,8 %s,0" % (x, y, f(w / 4), f(w / 2), f(w / 4), f(w / 2)),
                        fill="none", stroke="#E6F6FF", stroke_width=4, stroke_linecap="round", opacity=0.8))
    return A.svg(SW, SH, out)


def stream():
    return A.svg(30, 90, [rect(6, 0, 18, 90, 9, fill=WATER, opacity=0.8),
                          rect(10, 0, 5, 84, 2.5, fill="#E6F6FF", opacity=0.8)])


def ring(r, colour, width=5, dash=None):
    return A.svg(100, 100, [circle(50, 50, r, fill="none", stroke=colour, stroke_width=width,
                                   stroke_dasharray=dash, opacity=0.9)])


def drain():
    return A.svg(100, 100, [circle(50, 50, 34, fill="#6B7380", stroke="#4A4F5C", stroke_width=5),
                            line(34, 50, 66, 50, stroke="#3E4450", stroke_width=5),
                            line(50, 34, 50, 66, stroke="#3E4450", stroke_width=5),
                            circle(50, 50, 44, fill="none", stroke=A.SUN, stroke_width=5,
                                   stroke_dasharray="10 7")])


RW = int(round((RACK_XS[-1] - RACK_XS[0]) * 100 + 70))
RH = int(round((RACK_YS[0] - RACK_YS[-1]) * 100 + 80))


def rack():
    ol = STEEL_D
    out = [rect(4, 4, RW - 8, RH - 8, 14, fill="#FFFFFF", opacity=0.35, stroke=ol, stroke_width=5)]
    for k in range(len(RACK_YS)):
        y = 40 + k * 64 + 30
        out.append(line(10, y, RW - 10, y, stroke=ol, stroke_width=5, stroke_linecap="round"))
    for k in range(len(RACK_XS) + 1):
        x = 10 + k * (RW - 20) / len(RACK_XS)
        out.append(line(x, 10, x, RH - 10, stroke=lighten(ol, 0.15), stroke_width=3))
    return A.svg(RW, RH, out)


def bin_body():
    hi, b, sh, ol = tints(A.GRASS)
    d = "M6,10 L94,10 L84,116 Q82,122 76,122 L24,122 Q18,122 16,116 Z"
    return A.svg(100, 126, [path(d, fill=sh), path(d, fill=b, transform=A.shrink(50, 60, 0.9)),
                            rect(26, 24, 10, 84, 5, fill=hi),
                            path(d, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round")])


def bin_lid():
    hi, b, sh, ol = tints(lighten(A.GRASS, -0.08))
    return A.svg(110, 30, [rect(4, 8, 102, 18, 8, fill=b, stroke=ol, stroke_width=5),
                           rect(40, 0, 30, 12, 5, fill=sh, stroke=ol, stroke_width=4)])


def glow():
    return A.svg(100, 100, [circle(50, 50, 46, fill=A.SUN, opacity=0.22),
                            circle(50, 50, 46, fill="none", stroke=A.SUN, stroke_width=5, stroke_dasharray="9 7")])


# ---------------------------------------------------------------- hint, icons, thumbnail

arrow_from_to = A.arrow_from_to
at = A.at


def mini_sink(x, y, s):
    return group(sink(), "translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))


def art_hint0():
    w = h = 700
    body = A.card(w, h, TILE)
    body += mini_sink(40, 330, 1.3)
    # The trash from the sink into the bin, the plug onto the drain, the dishes into the sink and
    # the tap turned on.
    body += A.embed(bin_body(), "translate(575 410) scale(0.9)")
    body += at(banana(Pal()), 420, 390, 0.8, 20)
    body += arrow_from_to((455, 395), (590, 430))
    drain_at = (40 + 1.3 * SW / 2, 330 + 1.3 * SH / 2)
    body += A.embed(drain(), "translate(%s %s) scale(0.7)" % (f(drain_at[0] - 35), f(drain_at[1] - 35)))
    body += at(plug(Pal()), 470, 640, 0.8)
    body += arrow_from_to((445, 625), (drain_at[0] + 28, drain_at[1] + 22))
    body += at(plate(Pal(), A.SKY), 150, 190, 0.9)
    body += A.embed(dirt_svg("plate", 3), "translate(105 145) scale(0.9)")
    body += arrow_from_to((150, 245), (150, 470))
    body += A.embed(tap_svg(False), "translate(420 190) scale(1.1)")
    body += A.embed_common("hand.svg", "translate(460 240) scale(0.8)")
    return A.svg(w, h, body)


def art_hint1():
    w = h = 700
    body = A.card(w, h, TILE)
    body += A.embed(rack(), "translate(40 430) scale(0.7)")
    body += at(cup(Pal(), A.ORANGE), 170, 200, 0.9)
    body += A.embed(foam_svg("cup", 4), "translate(125 155) scale(0.9)")
    body += arrow_from_to((200, 260), (200, 450))
    body += at(soap_bottle(Pal()), 560, 170, 1.2)
    body += A.embed_common("hand.svg", "translate(570 210) scale(0.8)")
    body += at(sponge(Pal()), 450, 430, 1.2)
    body += arrow_from_to((420, 500), (300, 540))
    body += A.embed_common("hand.svg", "translate(460 450) scale(0.8)")
    return A.svg(w, h, body)


def art_hint2():
    w = h = 700
    body = A.card(w, h, TILE)
    body += A.embed(A.svg(CW, CH, cabinet_body()), "translate(50 60) scale(0.52)")
    body += at(plate(Pal(MARK), A.SKY), 50 + 0.52 * (CM.x(SHELF_XS[1])), 60 + 0.52 * CM.y(SHELF_Y[0]), 0.3)
    body += at(plate(Pal(), A.SKY), 200, 520, 1.0)
    body += arrow_from_to((210, 460), (50 + 0.52 * CM.x(SHELF_XS[1]), 60 + 0.52 * CM.y(SHELF_Y[0]) + 30))
    body += A.embed(rail(), "translate(400 400) scale(0.9)")
    body += at(pan(Pal(MARK)), 454, 470, 0.7)
    body += at(pan(Pal()), 520, 610, 0.9)
    body += arrow_from_to((520, 570), (470, 490))
    body += A.embed_common("hand.svg", "translate(220 560) scale(0.8)")
    return A.svg(w, h, body)


def art_complete():
    w = h = 400
    body = A.card(w, h, TILE)
    for k in range(4):
        body += at(plate(Pal(), PLATE_COLOURS[k]), 200, 260 - k * 30, 2.2)
    body += at(cup(Pal(), A.ORANGE), 300, 300, 1.0)
    body += A.embed_common("sparkle.svg", "translate(30 40) scale(0.8)")
    body += A.embed_common("sparkle.svg", "translate(300 30) scale(0.7)")
    body += A.embed_common("heart.svg", "translate(40 280) scale(0.7)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += at(plate(Pal(), A.SKY), 200, 220, 2.6)
    body += A.embed(dirt_svg("plate", 9), "translate(70 90) scale(2.6)")
    body += at(banana(Pal()), 320, 320, 0.9, 30)
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = A.card(w, h, TILE)
    # The finished kitchen: the cabinet shut over the put-away dishes, the pans and the saucepan
    # on their hooks, the sink clean and full of water, the sponge put down.
    s_cab = 320.0 / CW
    body += A.embed(door("l", True), "translate(40 30) scale(%s)" % f(s_cab))
    body += A.embed(door("r", True), "translate(%s 30) scale(%s)" % (f(40 + s_cab * CW / 2), f(s_cab)))
    rail_y = 30 + s_cab * CH + 8
    body += A.embed(rail(), "translate(40 %s) scale(0.7)" % f(rail_y))
    for k, draw in enumerate((pan, pan, saucepan)):
        body += at(draw(Pal()), 40 + 0.7 * (60 + 80 * k) + 14, rail_y + 62, 0.62)
    body += A.embed(tap_svg(True), "translate(250 %s) scale(0.8)" % f(rail_y + 4))
    s_sink = 300.0 / SW
    sink_y = 236
    body += group(sink(), "translate(50 %s) scale(%s)" % (f(sink_y), f(s_sink)))
    body += A.embed(water(), "translate(50 %s) scale(%s)" % (f(sink_y), f(s_sink)))
    body += A.embed(waves(), "translate(50 %s) scale(%s)" % (f(sink_y), f(s_sink)))
    body += at(sponge(Pal()), 320, 240, 0.55)
    body += A.embed_common("sparkle.svg", "translate(330 120) scale(0.6)")
    body += A.embed_common("sparkle.svg", "translate(60 300) scale(0.5)")
    body += A.embed_common("heart.svg", "translate(170 290) scale(0.5)")
    return A.svg(w, h, body)


def dirt_svg(kind, seed):
    return A.svg(S, S, dirt(kind, seed))


def foam_svg(kind, seed):
    return A.svg(S, S, foam(kind, seed))


def tap_svg(on):
    return A.svg(TW, TH, tap(on))


KINDS = ["plate", "bowl", "cup", "spoon", "fork", "pan", "saucepan"]


def art():
    out = {
        "background.svg": art_background(),
        "cabinet.svg": A.svg(CW, CH, cabinet_body()),
        "door_closed_l.svg": door("l", True), "door_closed_r.svg": door("r", True),
        "door_open_l.svg": door("l", False), "door_open_r.svg": door("r", False),
        "rail.svg": rail(),
        "sink.svg": A.svg(SW, SH, sink()),
        "water.svg": water(), "waves.svg": waves(), "stream.svg": stream(),
        "sink_point.svg": ring(40, "#FFFFFF", 5, "8 6"),
        "drain.svg": drain(),
        "rack.svg": rack(),
        "bin.svg": bin_body(), "bin_lid.svg": bin_lid(),
        "glow.svg": glow(),
        "tap_off.svg": tap_svg(False), "tap_on.svg": tap_svg(True),
        "soap.svg": A.svg(S, S, soap_bottle(Pal())),
        "sponge.svg": A.svg(S, S, sponge(Pal())),
        "sponge_foam.svg": A.svg(S, S, sponge_foam()),
        "soap_drop.svg": A.svg(S, S, soap_drop()),
        "plug.svg": A.svg(S, S, plug(Pal())),
        "hint0.svg": art_hint0(), "hint1.svg": art_hint1(), "hint2.svg": art_hint2(),
        "complete.svg": art_complete(), "fail.svg": art_fail(), "thumbnail.svg": art_thumbnail(),
    }
    for name, draw in (("banana", banana), ("paper", paper), ("apple", apple), ("can", can)):
        out[name + ".svg"] = A.svg(S, S, draw(Pal()))
    for k, c in enumerate(PLATE_COLOURS):
        out["plate_%d.svg" % k] = A.svg(S, S, plate(Pal(), c))
    for k, c in enumerate(BOWL_COLOURS):
        out["bowl_%d.svg" % k] = A.svg(S, S, bowl(Pal(), c))
    for k, c in enumerate(CUP_COLOURS):
        out["cup_%d.svg" % k] = A.svg(S, S, cup(Pal(), c))
    out["spoon.svg"] = A.svg(S, S, spoon(Pal()))
    out["fork.svg"] = A.svg(S, S, fork(Pal()))
    out["pan.svg"] = A.svg(S, S, pan(Pal()))
    out["saucepan.svg"] = A.svg(S, S, saucepan(Pal()))
    marks = {"plate": lambda p: plate(p, A.SKY), "bowl": lambda p: bowl(p, A.SKY),
             "cup": lambda p: cup(p, A.SKY), "spoon": spoon, "fork": fork, "pan": pan,
             "saucepan": saucepan}
    for i, kind in enumerate(KINDS):
        out["dirt_%s.svg" % kind] = dirt_svg(kind, 11 + i)
        out["foam_%s.svg" % kind] = foam_svg(kind, 31 + i)
        out["mark_%s.svg" % kind] = A.svg(S, S, A.faded(marks[kind](Pal(MARK)), 0.75))
    return out


# ---------------------------------------------------------------- template

obj = A.obj
sprite = A.sprites(ART)


def box(w, h, trigger=True, **extra):
    c = {"type": "BoxCollider2D", "size": [w, h], "isTrigger": trigger}
    c.update(extra)
    return c


def detector(id_, placeitem, size):
    """The drop component of an item, on a child with its own trigger collider; its empty
    renderer ranks it under the item, so a press on the item goes to the item's drag."""
    return obj(id_, [{"type": "SpriteRenderer", "sortingOrder": DETECTOR_ORDER},
                     box(size, size), placeitem])


def placeitem(item, kind, **zones):
    c = {"type": "Level30_Placeitem", "enabled": False, "thisLevel": "level", "ParentTool": item,
         "itemType": kind, "ToolPlaceItem": "audio/dish_clink.wav" if kind == "utensil" else "audio/place.wav",
         "vibrateOnPlace": True, "finalRotation": [0, 0, 0]}
    c.update(zones)
    return c


def drag(**extra):
    d = {"type": "BasicDrag", "ClampX_L": -2.6, "ClampX_H": 2.6, "ClampY_L": -3.9, "ClampY_H": 2.55}
    d.update(extra)
    return d


def template():
    cab_c = ((CAB_X0 + CAB_X1) / 2, (CAB_Y0 + CAB_Y1) / 2)
    sink_c = ((SINK_X0 + SINK_X1) / 2, (SINK_Y0 + SINK_Y1) / 2)
    rack_c = ((RACK_XS[0] + RACK_XS[-1]) / 2, (RACK_YS[0] + RACK_YS[-1]) / 2)

    # The places: sink points, rack slots, cabinet spots and hooks.
    sink_points = []
    for r, y in enumerate(SINK_YS):
        for k, x in enumerate(SINK_XS):
            sink_points.append(obj("sinkPoint%d" % len(sink_points), [sprite("sink_point.svg", -38), box(0.8, 0.8)],
                                   position=[x, y], scale=SINK_SCALE, active=False))
    cabinet_spots, glows, hooks = [], [], []
    counters = {1: 0, 2: 0, 3: 0}
    final_of = {}
    for i, (name, kind, _, part) in enumerate(UTENSILS):
        if part == 0:
            hx = HOOK_XS[[0, 1, 26].index(i)]
            spot_id = "hook%d" % i
            hooks.append(obj(spot_id, [sprite("mark_%s.svg" % kind, -8), box(0.8, 0.8)],
                             [obj(spot_id + "Glow", [sprite("glow.svg", -9)], scale=1.0)],
                             position=[hx, HOOK_Y], scale=HOOK_SCALE, active=False))
            final_of[i] = (spot_id, spot_id)
        else:
            k = counters[part]
            counters[part] += 1
            spot_id = "shelf%d_%d" % (part, k)
            glow_id = spot_id + "Glow"
            cabinet_spots.append(obj(spot_id, [sprite("mark_%s.svg" % kind, -55), box(0.8, 0.8)],
                                     [obj(glow_id, [sprite("glow.svg", -56)], active=False)],
                                     position=[SHELF_XS[k] - cab_c[0], SHELF_Y[part - 1] - cab_c[1]],
                                     scale=CAB_SCALE))
            final_of[i] = (spot_id, glow_id)

    rack_slots, utensil_objs = [], []
    for i, (name, kind, _, part) in enumerate(UTENSILS):
        x, y = RACK_XS[i % 9], RACK_YS[i // 9]
        slot_id = name + "Slot"
        rack_slots.append(obj(slot_id, [sprite("mark_%s.svg" % kind, -57), box(0.8, 0.8)],
                              position=[x, y], scale=RACK_SCALE, active=False))
        pi = placeitem(name, "utensil", sinkTarget="sinkPoint%d" % i, startPositionTarget=slot_id,
                       finalPositionTarget=final_of[i][0], foamSprite=name + "Foam", dirtSprite=name + "Dirt",
                       partNo=part, jumpPlacement=part == 0)
        utensil_objs.append(obj(name, [
            sprite(picture_of(name), UTENSIL_ORDER),
            box(0.86, 0.86),
            drag(enabled=False, childSprite=[name + "Dirt#SpriteRenderer", name + "Foam#SpriteRenderer"]),
        ], [
            obj(name + "Dirt", [sprite("dirt_%s.svg" % kind, UTENSIL_ORDER + 1)]),
            obj(name + "Foam", [sprite("foam_%s.svg" % kind, UTENSIL_ORDER + 2, color="#FFFFFF00")], active=False),
            detector(name + "Place", pi, 0.7),
        ], position=[x, y], scale=RACK_SCALE))

    trash_objs = []
    for name, (x, y), rot in TRASH:
        tid = "trash_" + name
        trash_objs.append(obj(tid, [
            sprite(name + ".svg", 30), box(0.86, 0.86), drag(),
        ], [detector(tid + "Place", placeitem(tid, "trash", dustbinTarget="binZone"), 0.7)],
            position=[x, y], rotation=rot, scale=TRASH_SCALE))

    bin_obj = obj("bin", [sprite("bin.svg", -30)], [
        obj("binLid", [sprite("bin_lid.svg", 35),
                       {"type": "Level30_BinCover", "thisLevel": "level",
                        "allItems": ["trash_" + n for n, _, _ in TRASH], "moveSound": "audio/whoosh.wav"}],
            position=list(BIN_LID_LOCAL)),
        obj("binZone", [box(1.0, 1.1)], position=[0, 0.05], scale=BIN_ZONE_SCALE),
    ], position=list(BIN_POS))

    tap_off = obj("sinkTap", [
        sprite("tap_off.svg", 50), box(0.9, 0.8, offset=[0.05, 0.05]),
        {"type": "BasicDrag", "enabled": False, "canDrag": False},
        {"type": "Level30_Placeitem", "thisLevel": "level", "ParentTool": "sinkTap", "itemType": "tap",
         "ToolPlaceItem": "audio/tap_turn.wav", "vibrateOnPlace": True, "rotateOnPick": False},
    ], position=list(TAP_POS))
    tap_on = obj("sinkTapPressed", [
        sprite("tap_on.svg", 50), box(0.9, 0.8, offset=[0.05, 0.05]),
        {"type": "Tap_item", "thislevel": "level", "OnClickeve": [{"target": "level", "method": "OnTapDeActivated"}]},
    ], position=list(TAP_POS), active=False)

    soap = obj("soapBottle", [
        sprite("soap.svg", 60), box(0.7, 0.95, enabled=False),
        {"type": "Level30_Soap", "anim": "soapBottle#Animator", "sponchCol": "spongePlace#BoxCollider2D",
         "soap_sponch": "spongeDrop#SpriteRenderer", "sponch_foam": "spongeFoam#SpriteRenderer",
         "anim_tween": "soapBottle#TweenAnimation", "bottle_tapClip": "audio/squeeze.wav",
         "droplet_Clip": "audio/drip.wav"},
        {"type": "TweenAnimation", "animation": "ShakeRotation", "strength": 14, "duration": 0.8, "vibrato": 7,
         "randomness": 0},
        {"type": "Animator", "enabled": False, "states": [{"name": "Squeeze", "clip": {
            "length": 0.6, "loop": False, "curves": [
                {"path": "", "property": "scale.y", "keys": [{"t": 0, "v": 0.62}, {"t": 0.2, "v": 0.5},
                                                             {"t": 0.6, "v": 0.62}]},
                {"path": "", "property": "scale.x", "keys": [{"t": 0, "v": 0.62}, {"t": 0.2, "v": 0.7},
                                                             {"t": 0.6, "v": 0.62}]}]}}]},
    ], position=list(SOAP_POS), scale=0.62)

    sponge_obj = obj("sponge", [
        sprite("sponge.svg", 40), box(0.9, 0.7), drag(),
        {"type": "AudioSource", "clip": "audio/scrub_loop.wav", "loop": True, "playOnAwake": False, "output": "sfx"},
        {"type": "Sponch_Detect", "thisLevel": "level", "parentTool": "sponge", "foamSprite": "spongeFoam",
         "mainSprite": "sponge", "toolSfx": "sponge#AudioSource"},
    ], [
        obj("spongeFoam", [sprite("sponge_foam.svg", 41, color="#FFFFFF00")]),
        obj("spongeDrop", [sprite("soap_drop.svg", 42, color="#FFFFFF00")], position=[0, 0.35]),
        obj("spongeBubbles", [{"type": "AudioSource", "clip": "audio/bubbles_loop.wav", "loop": True,
                               "playOnAwake": False, "output": "sfx", "volume": 0.6},
                              {"type": "Level30_ToolSfx", "m_AudioSource": "spongeBubbles#AudioSource",
                               "parentTool": "sponge"}]),
        detector("spongePlace", dict(placeitem("sponge", "soap"), rotateOnPick=False), 0.8),
    ], position=list(SPONGE_POS), scale=0.62, active=False)
    # The sponge soaps with its detector only once the bottle was tapped.
    sponge_obj["children"][-1]["components"][1]["enabled"] = False

    plug_obj = obj("plug", [
        sprite("plug.svg", 20), box(0.9, 0.9, enabled=False), drag(),
        {"type": "Animate_Selection", "parentTool": "plug", "isLoop": True, "loopDelay": 2,
         "anim": "plug#TweenAnimation"},
        {"type": "TweenAnimation", "animation": "ShakeRotation", "strength": 20, "duration": 0.7, "vibrato": 8,
         "randomness": 0},
    ], [detector("plugPlace", placeitem("plug", "lid", sinkLidTarget="drain", rotateOnPick=False), 0.6)],
        position=list(PLUG_POS), scale=PLUG_SCALE)

    cabinet = obj("cabinet", [
        sprite("cabinet.svg", -60), box(CAB_X1 - CAB_X0, 0.14, False, offset=[0, -(CAB_Y1 - CAB_Y0) / 2 + 0.07]),
        {"type": "Level30_Cabnet", "thisLevel": "level", "isOpen": True,
         "cabnetDoorOpen": ["doorOpenL", "doorOpenR"], "cabnetDoorClose": ["doorClosedL", "doorClosedR"],
         "openSound": "audio/cabinet_door.wav", "closeSound": "audio/cabinet_door.wav"},
    ], cabinet_spots + [
        obj("doorClosedL", [sprite("door_closed_l.svg", 40)], position=[-(CAB_X1 - CAB_X0) / 4, 0], active=False),
        obj("doorClosedR", [sprite("door_closed_r.svg", 40)], position=[(CAB_X1 - CAB_X0) / 4, 0], active=False),
        obj("doorOpenL", [sprite("door_open_l.svg", 40)], position=[-(CAB_X1 - CAB_X0) / 2 - 0.1, 0]),
        obj("doorOpenR", [sprite("door_open_r.svg", 40)], position=[(CAB_X1 - CAB_X0) / 2 + 0.1, 0]),
    ], position=list(cab_c))

    sink_obj = obj("sinkBasin", [sprite("sink.svg", -65)], [
        obj("water", [sprite("water.svg", -40, color="#FFFFFF00")], active=False),
        obj("waterWaves", [sprite("waves.svg", -39)], active=False),
    ], position=list(sink_c))
    stream_obj = obj("waterStream", [sprite("stream.svg", 45)], position=[TAP_POS[0] - 0.38, TAP_POS[1] - 0.72],
                     active=False)
    drain_obj = obj("drain", [sprite("drain.svg", -37), box(0.8, 0.8)], position=list(DRAIN), scale=PLUG_SCALE,
                    active=False)

    utensil_ids = [n for n, _, _, _ in UTENSILS]
    final_positions = [final_of[i][1] for i in range(len(UTENSILS))]
    drags = ["trash_" + n for n, _, _ in TRASH] + ["plug", "sinkTap", "sponge"] + utensil_ids
    level = {
        "type": "Level30", "levelTime": 360,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg", ART + "hint1.svg", ART + "hint2.svg"],
        "AllDrags": drags,
        "DisableSfxOnCompleteFail": ["sponge#AudioSource", "spongeBubbles#AudioSource"],
        "level_BG_Music": "audio/music/calm2.json",
        "bin_lid": "binLid", "dustbin": "bin",
        "sink_points": ["sinkPoint%d" % k for k in range(len(sink_points))],
        "sink_points_out": "sinkOut",
        "SoapParent": "soapBottle", "Sponch": "sponge", "Sponch_Foam": "spongeFoam#SpriteRenderer",
        "sinkTap": "sinkTap", "sinkTapPressed": "sinkTapPressed",
        "waterEffect": "water", "waterWaves": "waterWaves", "waterTop": "waterStream",
        "sinkLid": "plug", "sinkLidTarget": "drain",
        "trashItems": ["trash_" + n for n, _, _ in TRASH],
        "utensils": utensil_ids,
        "finalPositions": final_positions,
        "cabnet": "cabinet#Level30_Cabnet",
        "sevenA": 3, "sevenB": counters[1], "sevenC": counters[2], "sevenD": counters[3],
    }
    return {"objects": [obj("level", [level], [
        obj("background", [sprite("background.svg", -100)]),
        cabinet,
        obj("rail", [sprite("rail.svg", -10)], position=[(HOOK_XS[0] + HOOK_XS[-1]) / 2, HOOK_Y + 0.38]),
        sink_obj,
        obj("rack", [sprite("rack.svg", -62)], position=list(rack_c)),
        obj("sinkOut", [], position=[sink_c[0], sink_c[1] + 0.3]),
        obj("hooks", [], hooks),
        obj("sinkPoints", [], sink_points),
        obj("rackSlots", [], rack_slots),
        drain_obj, bin_obj, tap_off, tap_on, stream_obj, soap, plug_obj,
        obj("utensilItems", [], utensil_objs),
        obj("trashItems", [], trash_objs),
        sponge_obj,
    ])]}
