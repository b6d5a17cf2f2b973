"""Level 29, vegetables: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  the sink at the top (basin x -2.05 .. 0.95, y 0.85 .. 2.45) with its tap on the rim and its
  plug on the counter to the right; six dirty vegetables in a row on the counter (y 0.3); the
  cutting board below them (centre -0.45, -1.25) with the peeler to its left and the knife and
  the sharpener to its right; at the bottom six dishes in two rows (one per vegetable, each
  showing a faint picture of the pieces it takes) and the bin with its sliding lid.

Each vegetable: dropped into the sink water it is washed (its dirt fades), then carried to the
board, where its board form takes its place: the skin is a scrub-off surface the peeler rubs
away; the sharp knife let go over the peeled vegetable cuts it; its pieces go to its dish and
its peel to the bin.
"""

import math

from levelart import lib as A
from levelart import onetool
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, tints, lighten

ART = "art/level29/"
S = 100  # every vegetable picture is S x S

sprite = A.sprites(ART)
obj = A.obj

SINK = (-0.6, 2.0)            # basin centre
SINK_W, SINK_H = 3.0, 1.5
DRAIN = (0.62, 2.2)
STREAM_LAND = (0.27, 1.5)     # where the stream meets the water (the washing touch)
TAP = (0.8, 2.78)
PLUG_AT = (2.1, 1.7)
VEG_Y = 0.75
VEG_XS = (-2.25, -1.35, -0.45, 0.45, 1.35, 2.25)
VEG_SCALE = 0.8
SINK_SPOTS = ((-1.7, 2.3), (-1.0, 2.3), (-0.3, 2.3), (-1.7, 1.6), (-1.0, 1.6), (-0.3, 1.6))
SINK_SCALE = 0.72
BOARD = (-0.45, -0.75)
BOARD_W, BOARD_H = 2.7, 1.55
ON_BOARD = (-0.6, -0.65)      # a vegetable's board form
BOARD_SCALE = 1.45
PIECES_AT = (-0.75, -0.65)
PEEL_AT = (0.4, -1.0)
PEELER_AT = (-2.35, -0.75)
KNIFE_AT = (1.75, -0.05)
SHARPENER_AT = (1.75, -1.05)
SHARP_SPOT = (1.75, -0.95)
CHOP_Y = -0.25
CHOP_FROM, CHOP_TO = -1.45, 0.2
DISHES = ((-2.05, -2.25), (-1.0, -2.25), (0.05, -2.25), (-2.05, -3.3), (-1.0, -3.3), (0.05, -3.3))
DISH_SCALE = 0.8
BIN_AT = (1.75, -2.9)
BIN_ZONE = (1.75, -2.55)


def at(body, x, y, s=1.0, rot=0):
    return group(body, "translate(%s %s) rotate(%s) scale(%s) translate(-50 -50)" % (f(x), f(y), f(rot), f(s)))


# ---------------------------------------------------------------- the vegetables (100 x 100)


class Veg:
    def __init__(self, name, target, skin, flesh, body_d, top, piece, peel_colour=None):
        self.name, self.target = name, target
        self.skin, self.flesh = skin, flesh
        self.body_d, self.top, self.piece = body_d, top, piece
        self.peel_colour = peel_colour or skin


def leaf(cx, cy, rx, ry, rot, colour="#6FAF3E"):
    hi, base, sh, ol = tints(colour)
    return [ellipse(cx, cy, rx, ry, fill=base, stroke=ol, stroke_width=3,
                    transform="rotate(%s %s %s)" % (f(rot), f(cx), f(cy)))]


def onion_top():
    return [path("M46,22 Q44,10 40,4 M54,22 Q57,11 62,6", fill="none", stroke="#8C6A3A",
                 stroke_width=5, stroke_linecap="round")]


def tomato_top():
    out = []
    for k in range(5):
        a = math.radians(-90 + 72 * k)
        out += leaf(50 + 11 * math.cos(a), 24 + 6 * math.sin(a), 10, 4, math.degrees(a), "#5E9E3A")
    out.append(circle(50, 22, 4, fill="#4E8A2E"))
    return out


def chilli_top():
    return [path("M30,30 Q24,20 28,10", fill="none", stroke="#4E8A2E", stroke_width=6, stroke_linecap="round"),
            path("M60,24 Q60,12 68,6", fill="none", stroke="#4E8A2E", stroke_width=6, stroke_linecap="round")]


def carrot_top():
    return leaf(42, 14, 6, 14, -20) + leaf(52, 10, 6, 15, 5) + leaf(61, 15, 6, 13, 28)


def capsicum_top():
    return [path("M50,22 Q50,10 58,6", fill="none", stroke="#3F7A2A", stroke_width=7, stroke_linecap="round"),
            ellipse(50, 23, 12, 5, fill="#4E8A2E")]


def radish_top():
    return leaf(40, 14, 7, 14, -25, "#7DBB4A") + leaf(52, 10, 7, 15, 0, "#7DBB4A") + leaf(63, 14, 7, 14, 25, "#7DBB4A")


def slices(colour_rim, colour_in, count=4, r=17, seeds=False, ring=False):
    """A cluster of round slices (coins, rings)."""
    out = []
    pts = [(34, 36), (64, 38), (40, 66), (68, 66), (52, 52)][:count]
    for k, (x, y) in enumerate(pts):
        out += A.item(A.circle_d(x, y, r), colour_rim, (x, y), 0.82)
        out.append(circle(x, y, r * 0.72, fill=colour_in))
        if ring:
            out.append(circle(x, y, r * 0.45, fill="none", stroke=lighten(colour_rim, 0.1), stroke_width=3))
        if seeds:
            for j in range(3):
                a = math.radians(120 * j + 20 * k)
                out.append(ellipse(x + 6 * math.cos(a), y + 6 * math.sin(a), 2.5, 1.6, fill="#F6E7A8"))
    return out


def strips(colour_rim, colour_in):
    out = []
    for k, (x, y, rot) in enumerate(((30, 50, -20), (46, 48, -8), (62, 50, 6), (76, 52, 18))):
        d = "M%s,%s q6,-24 14,0 q-2,22 -7,26 q-6,-4 -7,-26 Z" % (f(x - 7), f(y - 6))
        out += (group(A.item(d, colour_rim, (x, y), 0.8) + [ellipse(x, y + 2, 3, 12, fill=colour_in)],
                         "rotate(%s %s %s)" % (f(rot), f(x), f(y))))
    return out


def chilli_rings(colour_rim, colour_in):
    out = []
    for k, (x, y) in enumerate(((28, 44), (44, 58), (60, 42), (74, 58), (52, 30))):
        out += A.item(A.circle_d(x, y, 9), colour_rim, (x, y), 0.8)
        out.append(circle(x, y, 5, fill=colour_in))
    return out


VEGS = [
    Veg("onion", "onionTarget", "#C98B4F", "#F3E3F0",
        "M50,22 C72,22 86,40 86,60 C86,80 70,92 50,92 C30,92 14,80 14,60 C14,40 28,22 50,22 Z",
        onion_top, lambda: slices("#D9A8C8", "#F5E6F0", ring=True), "#B8793F"),
    Veg("tomato", "TomatoTarget", "#E9573F", "#F9B0A0",
        "M50,24 C76,24 90,40 90,60 C90,80 72,92 50,92 C28,92 10,80 10,60 C10,40 24,24 50,24 Z",
        tomato_top, lambda: slices("#E9573F", "#F7A08A", seeds=True)),
    Veg("chillies", "ChilliesTarget", "#D8363A", "#F5A08E",
        "M26,30 C34,30 38,40 40,52 C42,66 52,80 70,88 C60,92 44,88 34,76 C24,62 20,44 26,30 Z "
        "M58,24 C68,22 74,32 74,46 C74,62 80,76 90,84 C78,88 66,80 62,66 C58,52 52,36 58,24 Z",
        chilli_top, lambda: chilli_rings("#D8363A", "#F7C1A0")),
    Veg("carrot", "CarrotTarget", "#C8651E", "#FFB347",
        "M38,24 C46,20 58,20 64,24 C66,40 60,64 52,90 C50,94 48,94 46,90 C40,64 34,40 38,24 Z",
        carrot_top, lambda: slices("#E8822A", "#F8C060", r=14, count=5, ring=True)),
    Veg("capsicum", "CapsicumTarget", "#4E9A2E", "#B8E08A",
        "M50,28 C60,20 80,22 84,40 C88,58 82,80 68,88 C60,92 56,86 50,88 C44,86 40,92 32,88 "
        "C18,80 12,58 16,40 C20,22 40,20 50,28 Z",
        capsicum_top, lambda: strips("#5CAE3A", "#CFEAB0")),
    Veg("radish", "RaddishTarget", "#D94A7A", "#FAF5F7",
        "M50,26 C72,26 84,42 82,58 C80,74 64,84 54,92 L50,98 L46,92 C36,84 20,74 18,58 C16,42 28,26 50,26 Z",
        radish_top, lambda: slices("#E6789E", "#FFFFFF", count=4, r=16)),
]


def veg_body(v, colour):
    hi = lighten(colour, 0.14)
    return A.item(v.body_d, colour, (50, 58), 0.88,
                  highlight=['<ellipse cx="36" cy="44" rx="8" ry="12" fill="HI" opacity="0.8"/>'])


def veg_whole(v):
    return v.top() + veg_body(v, v.skin)


def veg_flesh(v):
    return v.top() + A.item(v.body_d, v.flesh, (50, 58), 0.9,
                            highlight=['<ellipse cx="38" cy="46" rx="7" ry="10" fill="HI" opacity="0.9"/>'])


def veg_skin(v):
    """The skin alone (no stem), the surface the peeler rubs away: it also shows streaks, so
    the part still to peel reads against the flesh."""
    out = veg_body(v, v.skin)
    for k in range(3):
        x = 32 + 18 * k
        out.append(path("M%s,40 Q%s,60 %s,82" % (f(x), f(x - 4), f(x + 2)), fill="none",
                        stroke=lighten(v.skin, -0.12), stroke_width=3, opacity="0.7"))
    return out


def veg_dirt(seed):
    out = []
    for k, (x, y, rx, ry) in enumerate(((36, 62, 14, 10), (62, 72, 12, 8), (58, 46, 9, 7), (40, 82, 8, 5))):
        out.append(path(A.blob_d(x, y, rx, ry, 9, 0.3, seed + k), fill="#7A5A3A", opacity="0.55"))
        out.append(path(A.blob_d(x + 2, y + 1, rx * 0.5, ry * 0.5, 7, 0.3, seed + 10 + k), fill="#5E4630",
                        opacity="0.45"))
    return out


def veg_pieces(v):
    return v.piece()


def veg_peel(v):
    """Curly strips of peel and the two ends, in a small heap."""
    hi, base, sh, ol = tints(v.peel_colour)
    out = []
    for k, (x, y, rot) in enumerate(((30, 46, -30), (56, 40, 20), (46, 64, 70), (70, 62, -15))):
        d = "M%s,%s q10,-14 22,-4 q10,8 2,18 q-4,-8 -12,-9 q-8,0 -12,-5 Z" % (f(x - 12), f(y))
        out += (group([path(d, fill=base, stroke=ol, stroke_width=3, stroke_linejoin="round"),
                          path("M%s,%s q8,-8 16,-2" % (f(x - 8), f(y - 2)), fill="none", stroke=hi,
                               stroke_width=2.5)],
                         "rotate(%s %s %s)" % (f(rot), f(x), f(y))))
    return out


# ---------------------------------------------------------------- the kitchen


def art_background():
    w, h = 1400, 2200
    m = A.WorldMap(w, h)
    body = [rect(0, 0, w, h, 0, fill="#FFF4E6")]
    # Wall tiles behind the sink.
    for r in range(9):
        for c in range(12):
            x, y = 40 + 118 * c, 60 + 100 * r
            body.append(rect(x, y, 110, 92, 14, fill="#EAF7F2", stroke="#D5EBE2", stroke_width=4))
    # The counter from just under the vegetables down.
    top = m.y(1.2)
    body.append(rect(0, top, w, h - top, 0, fill="#E6C9A2"))
    body.append(rect(0, top, w, 26, 0, fill="#D4B084"))
    body.append(rect(0, top + 26, w, 8, 0, fill="#C49A6C", opacity="0.5"))
    # A lower shelf line behind the dishes.
    body.append(rect(0, m.y(-1.68), w, 10, 0, fill="#D4B084", opacity="0.7"))
    return A.svg(w, h, body)


def art_sink():
    w, h = int(SINK_W * 100 + 40), int(SINK_H * 100 + 40)
    body = [rect(6, 6, w - 12, h - 12, 46, fill="#C9D1DA", stroke="#98A2AE", stroke_width=6),
            rect(26, 24, w - 52, h - 50, 34, fill="#7F8B99"),
            rect(32, 30, w - 64, h - 62, 30, fill="#A7B1BD"),
            rect(40, 36, w - 110, 16, 8, fill="#C7CFD8", opacity="0.8")]
    return A.svg(w, h, body)


def art_sink_front():
    """The basin's near rim, drawn over what lies in the water."""
    w, h = int(SINK_W * 100 + 40), 40
    return A.svg(w, h, [rect(6, 4, w - 12, 30, 14, fill="#C9D1DA", stroke="#98A2AE", stroke_width=5),
                        rect(30, 10, w - 60, 8, 4, fill="#E1E6EC")])


def art_water():
    w, h = int(SINK_W * 100 - 40), int(SINK_H * 100 - 40)
    return A.svg(w, h, [
        '<defs>' + A.vgrad_alpha("wg", "#8FD6F2", 0.55, "#4FC1E9", 0.7) + '</defs>',
        rect(4, 4, w - 8, h - 8, 30, fill="url(#wg)"),
        rect(20, 14, w - 40, 10, 5, fill="#FFFFFF", opacity="0.35")])


def art_ripple(phase):
    w, h = int(SINK_W * 100 - 60), int(SINK_H * 100 - 60)
    body = []
    for k in range(5):
        x = 30 + 50 * k + (24 if phase else 0)
        y = 30 + (k % 2) * 50 + (18 if phase else 0)
        body.append(path("M%s,%s q14,-8 28,0 q14,8 28,0" % (f(x), f(y)), fill="none", stroke="#FFFFFF",
                         stroke_width=4, stroke_linecap="round", opacity="0.7"))
    return A.svg(w, h, body)


def art_stream():
    w, h = 40, 130
    return A.svg(w, h, [
        '<defs>' + A.vgrad_alpha("sg", "#BFE9F8", 0.9, "#4FC1E9", 0.8) + '</defs>',
        rect(10, 0, 20, h - 10, 10, fill="url(#sg)"),
        ellipse(20, h - 10, 18, 8, fill="#BFE9F8", opacity="0.8")])


def art_tap(on):
    w, h = 150, 80
    hi, base, sh, ol = tints(A.STEEL)
    body = [rect(78, 40, 34, 36, 10, fill=sh, stroke=ol, stroke_width=5),             # base on the rim
            path("M95,44 L95,26 Q95,12 80,12 L34,12 Q22,12 22,24 L22,40", fill="none", stroke=ol,
                 stroke_width=20, stroke_linecap="round"),
            path("M95,44 L95,26 Q95,12 80,12 L34,12 Q22,12 22,24 L22,40", fill="none", stroke=base,
                 stroke_width=12, stroke_linecap="round"),
            path("M40,10 L80,10", stroke=hi, stroke_width=4, stroke_linecap="round"),
            rect(14, 38, 16, 10, 3, fill=sh, stroke=ol, stroke_width=3)]
    # The handle: a round knob, red when off, turned and blue when on.
    knob = "#4FC1E9" if on else "#E9573F"
    rot = 90 if on else 0
    kh, kb, ks, ko = tints(knob)
    body += (group([rect(100, 36, 44, 14, 7, fill=kb, stroke=ko, stroke_width=4),
                       circle(112, 43, 9, fill=ks, stroke=ko, stroke_width=4)],
                      "rotate(%s 112 43)" % f(rot)))
    return A.svg(w, h, body)


def art_plug():
    w = h = 60
    hi, base, sh, ol = tints("#5D6470")
    return A.svg(w, h, [circle(30, 32, 24, fill=sh, stroke=ol, stroke_width=5),
                        circle(30, 30, 18, fill=base),
                        rect(22, 6, 16, 16, 6, fill=lighten(A.STEEL, -0.1), stroke=ol, stroke_width=4),
                        ellipse(24, 26, 6, 4, fill=hi)])


def art_drain():
    w = h = 60
    return A.svg(w, h, [circle(30, 30, 22, fill="#5A6370", stroke="#E1E6EC", stroke_width=5),
                        line(18, 30, 42, 30, stroke="#2F353E", stroke_width=4),
                        line(30, 18, 30, 42, stroke="#2F353E", stroke_width=4),
                        circle(30, 30, 26, fill="none", stroke="#FFFFFF", stroke_width=2, opacity="0.8")])


def art_board():
    w, h = int(BOARD_W * 100), int(BOARD_H * 100)
    hi, base, sh, ol = tints(A.WOOD)
    body = [rect(6, 10, w - 12, h - 16, 36, fill=sh, stroke=ol, stroke_width=6),
            rect(14, 14, w - 28, h - 32, 30, fill=base)]
    for k in range(4):
        y = 40 + 28 * k
        body.append(path("M40,%s q%s,-8 %s,0" % (f(y), f((w - 80) / 2), f(w - 80)), fill="none",
                         stroke=lighten(A.WOOD, 0.1), stroke_width=3, opacity="0.8"))
    body.append(circle(w - 34, h / 2, 9, fill="#8E6A45"))
    return A.svg(w, h, body)


def art_board_zone():
    w, h = int(BOARD_W * 100 - 60), int(BOARD_H * 100 - 50)
    return A.svg(w, h, [rect(6, 6, w - 12, h - 12, 28, fill="#FFFFFF", opacity="0.18", stroke="#FFFFFF",
                             stroke_width=5, stroke_dasharray="16 12")])


def art_peeler():
    w, h = 70, 150
    hi, base, sh, ol = tints(A.MINT)
    shi, sbase, ssh, sol = tints(A.STEEL)
    return A.svg(w, h, [
        path("M22,6 L48,6 L48,40 L22,40 Z M28,12 L28,34 L42,34 L42,12 Z", fill=sbase, fill_rule="evenodd",
             stroke=sol, stroke_width=4, stroke_linejoin="round"),
        line(35, 12, 35, 34, stroke="#E1E6EC", stroke_width=4),
        rect(30, 38, 10, 16, 3, fill=ssh, stroke=sol, stroke_width=3),
        rect(20, 52, 30, 92, 14, fill=base, stroke=ol, stroke_width=5),
        rect(26, 58, 8, 60, 4, fill=hi),
        circle(35, 128, 5, fill=sh)])


def knife(blade, edge_glint=False, nicks=False, raised=False):
    w, h = 160, 50
    hi, base, sh, ol = tints(blade)
    body = []
    if raised:
        body.append(ellipse(80, 44, 70, 5, fill="#000000", opacity="0.15"))
    body += [path("M8,30 Q10,14 30,10 L100,10 L100,34 L20,34 Q10,34 8,30 Z", fill=base, stroke=ol,
                  stroke_width=4, stroke_linejoin="round"),
             path("M12,30 L100,30", stroke=sh, stroke_width=4)]
    if edge_glint:
        body.append(path("M26,14 L92,14", stroke="#FFFFFF", stroke_width=3, stroke_linecap="round"))
        body += A.embed_common("sparkle.svg", "translate(34 4) scale(0.22)")
    if nicks:
        for x in (34, 52, 70, 86):
            body.append(path("M%s,34 l3,-4 l3,4 Z" % f(x), fill="#8A929C"))
    hh, hb, hs, ho = tints("#3B3F51")
    body += [rect(98, 8, 58, 28, 10, fill=hb, stroke=ho, stroke_width=4),
             circle(114, 22, 3.5, fill="#C9D1DA"), circle(138, 22, 3.5, fill="#C9D1DA")]
    return A.svg(w, h, body)


def art_chop_knife():
    """The knife upright, edge down, chopping across the vegetable."""
    w, h = 60, 150
    hh, hb, hs, ho = tints("#3B3F51")
    shi, sbase, ssh, sol = tints(A.STEEL)
    return A.svg(w, h, [rect(18, 4, 24, 50, 9, fill=hb, stroke=ho, stroke_width=4),
                        path("M14,52 L46,52 L46,126 Q40,146 22,146 L14,146 Z", fill=sbase, stroke=sol,
                             stroke_width=4, stroke_linejoin="round"),
                        line(18, 60, 18, 138, stroke="#FFFFFF", stroke_width=3)])


def art_sharpener():
    w, h = 150, 60
    hi, base, sh, ol = tints("#7F8B99")
    return A.svg(w, h, [rect(6, 16, w - 12, 38, 12, fill=sh, stroke=ol, stroke_width=5),
                        rect(14, 20, w - 28, 18, 8, fill=base),
                        rect(48, 8, 54, 20, 6, fill="#5A6370", stroke=ol, stroke_width=4),
                        path("M58,20 L75,12 L92,20", fill="none", stroke="#C9D1DA", stroke_width=4)])


def art_sharp_spot():
    """Where to tap: a glowing ring over the sharpener's slot and a pointing hand."""
    w, h = 150, 150
    body = [circle(75, 45, 34, fill="#FFCE54", opacity="0.35"),
            circle(75, 45, 34, fill="none", stroke="#FFFFFF", stroke_width=6, stroke_dasharray="14 10")]
    body += A.embed_common("hand.svg", "translate(70 46) scale(0.62)")
    return A.svg(w, h, body)


def art_dish():
    w = h = 110
    hi, base, sh, ol = tints("#F4F7FB")
    return A.svg(w, h, [ellipse(55, 58, 50, 46, fill=lighten("#C9D1DA", 0.05), stroke="#AAB2BD", stroke_width=5),
                        ellipse(55, 56, 38, 34, fill=base, stroke=sh, stroke_width=4),
                        path("M28,40 q14,-14 34,-14", fill="none", stroke="#FFFFFF", stroke_width=5,
                             stroke_linecap="round")])


def art_bin():
    w, h = 140, 130
    hi, base, sh, ol = tints(A.GRASS)
    return A.svg(w, h, [path("M16,20 L124,20 L112,124 L28,124 Z", fill=sh, stroke=ol, stroke_width=6,
                             stroke_linejoin="round"),
                        path("M24,22 L116,22 L106,118 L34,118 Z", fill=base),
                        rect(10, 10, 120, 16, 8, fill="#4A5A2E", stroke=ol, stroke_width=5),
                        line(52, 40, 56, 104, stroke=hi, stroke_width=6, stroke_linecap="round"),
                        line(88, 40, 84, 104, stroke=hi, stroke_width=6, stroke_linecap="round")])


def art_bin_lid():
    w, h = 150, 40
    hi, base, sh, ol = tints(A.GRASS)
    return A.svg(w, h, [rect(6, 12, w - 12, 22, 10, fill=base, stroke=ol, stroke_width=5),
                        rect(55, 2, 40, 14, 6, fill=sh, stroke=ol, stroke_width=4),
                        rect(16, 16, w - 60, 6, 3, fill=hi)])


def art_bin_zone():
    w, h = 110, 90
    return A.svg(w, h, [rect(6, 6, w - 12, h - 12, 20, fill="#FFFFFF", opacity="0.12", stroke="#FFFFFF",
                             stroke_width=4, stroke_dasharray="12 10")])


# ---------------------------------------------------------------- hint, result and thumbnail pictures


def arrow_from_to(a, b, thickness=0.9):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    return A.embed_common("arrow.svg", "translate(%s %s) rotate(%s) scale(%s %s) translate(-8 -50)"
                          % (f(a[0]), f(a[1]), f(math.degrees(math.atan2(dy, dx))), f(length / 144),
                             f(thickness)))


def hint_card(fill):
    return A.card(700, 700, fill)


def art_hint0():
    """Plug into the drain, then the tap."""
    body = hint_card("#E8F6FF")
    body += A.embed(art_sink(), "translate(80 260) scale(1.2)")
    body += A.embed(art_tap(False), "translate(330 170) scale(1.6)")
    body += A.embed(art_drain(), "translate(380 400) scale(1.3)")
    body += A.embed(art_plug(), "translate(560 560) scale(1.4)")
    body += arrow_from_to((580, 560), (440, 460))
    body += A.embed_common("hand.svg", "translate(520 210) scale(0.9)")
    return A.svg(700, 700, body)


def art_hint1():
    """A vegetable into the water, then onto the board."""
    body = hint_card("#EAF7EC")
    body += A.embed(art_sink(), "translate(80 60) scale(1.2)")
    body += A.embed(art_water(), "translate(120 88) scale(1.2)")
    body += at(veg_whole(VEGS[3]) + veg_dirt(7), 560, 300, 1.6)
    body += arrow_from_to((520, 300), (330, 200))
    body += A.embed(art_board(), "translate(150 470) scale(1.2)")
    body += arrow_from_to((250, 290), (300, 520))
    body += A.embed_common("hand.svg", "translate(540 340) scale(0.9)")
    return A.svg(700, 700, body)


def art_hint2():
    """The peeler drawn over the vegetable on the board, its peel curling off."""
    body = hint_card("#FFF4E6")
    body += A.embed(art_board(), "translate(90 300) scale(1.9)")
    v = VEGS[3]
    body += at(veg_flesh(v), 290, 440, 3.0)
    body += at(veg_peel(v), 470, 560, 1.2)
    body += A.embed(art_peeler(), "translate(380 190) scale(1.8) rotate(20)")
    body += arrow_from_to((600, 250), (600, 520))
    body += A.embed_common("hand.svg", "translate(470 330) scale(0.9)")
    return A.svg(700, 700, body)


def art_hint3():
    """Tap the sharpener, cut with the knife, carry the pieces to their dish and the peel away."""
    body = hint_card("#FCEFF5")
    body += A.embed(art_sharpener(), "translate(40 70) scale(1.7)")
    body += A.embed(art_sharp_spot(), "translate(100 10) scale(1.2)")
    body += A.embed(knife(A.STEEL, edge_glint=True), "translate(340 60) scale(1.9)")
    body += A.embed(art_board(), "translate(60 250) scale(1.2)")
    body += at(veg_pieces(VEGS[3]), 200, 340, 1.6)
    body += A.embed(art_dish(), "translate(470 440) scale(1.7)")
    body += at(A.faded(veg_pieces(VEGS[3]), 0.4), 563, 535, 1.2)
    body += arrow_from_to((260, 360), (500, 520))
    body += A.embed_common("hand.svg", "translate(250 380) scale(0.9)")
    return A.svg(700, 700, body)


def art_complete():
    w = h = 400
    body = A.card(w, h, "#EAF7EC")
    for k, v in enumerate(VEGS):
        x, y = 85 + 115 * (k % 3), 130 + 150 * (k // 3)
        body += A.embed(art_dish(), "translate(%s %s) scale(0.95)" % (f(x - 52), f(y - 52)))
        body += at(veg_pieces(v), x, y, 0.8)
    body += A.embed_common("sparkle.svg", "translate(300 20) scale(0.7)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = A.card(w, h, "#E8F6FF")
    for k, v in enumerate(VEGS):
        body += at(veg_whole(v) + veg_dirt(3 + k), 80 + 120 * (k % 3), 140 + 140 * (k // 3), 1.0,
                   (-15 + 12 * k) % 40 - 20)
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = A.card(w, h, "#FFF4E6")
    body += A.embed(art_board(), "translate(60 40) scale(1.05)")
    body += at(veg_pieces(VEGS[1]), 150, 120, 1.1)
    body += at(veg_pieces(VEGS[3]), 270, 120, 1.1)
    for k, v in enumerate((VEGS[0], VEGS[4], VEGS[5])):
        x = 80 + 120 * k
        body += A.embed(art_dish(), "translate(%s 250) scale(1.0)" % f(x - 55))
        body += at(veg_pieces(v), x, 306, 0.8)
    body += A.embed_common("sparkle.svg", "translate(320 20) scale(0.6)")
    return A.svg(w, h, body)


def art():
    out = {
        "background.svg": art_background(),
        "sink.svg": art_sink(),
        "sink_front.svg": art_sink_front(),
        "water.svg": art_water(),
        "ripple0.svg": art_ripple(0),
        "ripple1.svg": art_ripple(1),
        "stream.svg": art_stream(),
        "tap_off.svg": art_tap(False),
        "tap_on.svg": art_tap(True),
        "plug.svg": art_plug(),
        "drain.svg": art_drain(),
        "board.svg": art_board(),
        "board_zone.svg": art_board_zone(),
        "peeler.svg": art_peeler(),
        "knife_held.svg": knife(A.STEEL, edge_glint=True, raised=True),
        "knife_blunt.svg": knife("#8F979F", nicks=True),
        "knife_sharp.svg": knife(A.STEEL, edge_glint=True),
        "chop_knife.svg": art_chop_knife(),
        "sharpener.svg": art_sharpener(),
        "sharp_spot.svg": art_sharp_spot(),
        "dish.svg": art_dish(),
        "bin.svg": art_bin(),
        "bin_lid.svg": art_bin_lid(),
        "bin_zone.svg": art_bin_zone(),
        "stamp.svg": onetool.soft_stamp(34, 34),
        "spare.svg": A.svg(40, 40, [rect(0, 0, 40, 40, 8, fill="#FFFFFF", opacity="0.01")]),
        "hint0.svg": art_hint0(),
        "hint1.svg": art_hint1(),
        "hint2.svg": art_hint2(),
        "hint3.svg": art_hint3(),
        "complete.svg": art_complete(),
        "fail.svg": art_fail(),
        "thumbnail.svg": art_thumbnail(),
    }
    for k, v in enumerate(VEGS):
        out[v.name + ".svg"] = A.svg(S, S, veg_whole(v))
        out[v.name + "_dirt.svg"] = A.svg(S, S, veg_dirt(11 + 7 * k))
        out[v.name + "_skin.svg"] = A.svg(S, S, veg_skin(v))
        out[v.name + "_flesh.svg"] = A.svg(S, S, veg_flesh(v))
        out[v.name + "_pieces.svg"] = A.svg(S, S, veg_pieces(v))
        out[v.name + "_ghost.svg"] = A.svg(S, S, A.faded(veg_pieces(v), 0.35))
        out[v.name + "_peel.svg"] = A.svg(S, S, veg_peel(v))
    return out


# ---------------------------------------------------------------- template

def binding(method, target="level", arg=None):
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b


ENABLERS = ("EnableOnionTarget", "EnableTomatoTarget", "EnableChilliesTarget", "EnableCarrotTarget",
            "EnableCapsicumTarget", "EnableRaddishTarget")


def vegetable_objects(k, v):
    """The counter vegetable, its sink zone, its board form with its surface, its pieces, its
    peel, and its dish with its zone."""
    n = v.name
    sink_zone = obj(n + "Sink", [
        # Every zone takes the whole basin, so a vegetable goes in wherever it is let go; it
        # then settles on its own spot.
        {"type": "BoxCollider2D", "size": [SINK_W - 0.3, SINK_H - 0.25], "isTrigger": True,
         "offset": [SINK[0] - SINK_SPOTS[k][0], SINK[1] - SINK_SPOTS[k][1]]},
    ], position=list(SINK_SPOTS[k]), scale=SINK_SCALE)
    veg = obj(n, [
        sprite(n + ".svg", 10),
        {"type": "CircleCollider2D", "radius": 0.42, "offset": [0, -0.06], "enabled": False},
        {"type": "BasicDrag", "canDrag": False, "childSprite": [n + "Dirt#SpriteRenderer"]},
        {"type": "Lvl29PlaceItem", "thisLevel": "level", "ParentTool": n, "TargetObj": n + "Sink",
         "ToolPlaceClip": "audio/place.wav", "cutItem": n + "Board", "stepToMove": 2, "changeS_pos": True,
         "showShine": True, "vibrateOnPlace": True, "eventIndex": k,
         "ClampX_L": -2.5, "ClampX_H": 2.5, "ClampY_L": -3.9, "ClampY_H": 2.7,
         "OnCompleteEvent": [binding(ENABLERS[k])]},
    ], [
        obj(n + "Dirt", [sprite(n + "_dirt.svg", 11)]),
    ], position=[VEG_XS[k], VEG_Y], scale=VEG_SCALE, rotation=[-8, 6, -4, 10, -6, 5][k])
    surface = obj(n + "Surface", [
        {"type": "RubsheetManager", "RenderType": 1, "ScratchSurfaceSpriteHasAlpha": True,
         "EraseTexture": ART + "stamp.svg", "EraseTextureScale": [1, 1], "InputEnabled": False,
         "Card": n + "Surface#Rubsheet", "Mode": 0, "Progress": n + "Surface#EraseProgress"},
        {"type": "Rubsheet", "ToolTip": "peelerTip", "InputEnabled": False},
        {"type": "EraseProgress", "Card": n + "Surface#Rubsheet"},
    ], active=False)
    board = obj(n + "Board", [
        {"type": "BoxCollider2D", "size": [0.82, 0.72], "offset": [0, -0.08], "isTrigger": True},
        {"type": "Lvl29FadeItem", "thisLevel": "level", "pealerTool": "peeler#PaintDragNew",
         "Tool": "peeler#PaintDragNew", "dustImg": n + "Skin#SpriteRenderer", "bgSprite": n + "Whole",
         "pealImg": n + "Flesh#SpriteRenderer", "pealerSfx": "audio/peel.wav",
         "PaintManager": n + "Surface#RubsheetManager", "eraseProgress": n + "Surface#EraseProgress",
         "BrushScale": [1, 1]},
        {"type": "Level29CutItem", "fadeItem": n + "Board#Lvl29FadeItem", "thisLevel": "level",
         "knifeTool": "knife#BasicDrag", "knifeController": "knife#Knife_Controller",
         "knife_Mask": "chopKnife", "CutItemMove": n + "Pieces", "wasteItems": [n + "Peel"],
         "knifeSfx": "audio/chop.wav", "knife_Spos": CHOP_FROM, "knife_Fpos": CHOP_TO, "eventIndex": k},
    ], [
        obj(n + "Flesh", [sprite(n + "_flesh.svg", 5, color="#FFFFFF00", enabled=False)]),
        obj(n + "Skin", [sprite(n + "_skin.svg", 6)]),
        obj(n + "Whole", [sprite(n + ".svg", 7)]),
        surface,
    ], position=list(ON_BOARD), scale=BOARD_SCALE, active=False)
    pieces = obj(n + "Pieces", [
        sprite(n + "_pieces.svg", 8),
        {"type": "CircleCollider2D", "radius": 0.45},
        {"type": "BasicDrag"},
        {"type": "Lvl29PlaceItem", "thisLevel": "level", "ParentTool": n + "Pieces", "TargetObj": v.target,
         "ToolPlaceClip": "audio/place.wav", "isFinalItem": True, "eventIndex": k, "showHeart": True,
         "vibrateOnPlace": True, "objectCleaned": True,
         "ClampX_L": -2.5, "ClampX_H": 2.5, "ClampY_L": -3.9, "ClampY_H": 2.7,
         "OnCompleteEvent": [binding("EnableBoardTarget"), binding("ItemPlaced"),
                             binding("SetUpFianlImage", n + "Dish#Final_Placement")]},
    ], position=list(PIECES_AT), scale=1.2, active=False)
    peel = obj(n + "Peel", [
        sprite(n + "_peel.svg", 9),
        {"type": "CircleCollider2D", "radius": 0.4},
        {"type": "BasicDrag"},
        {"type": "Lvl29PlaceItem", "thisLevel": "level", "ParentTool": n + "Peel", "TargetObj": "binZone",
         "ToolPlaceClip": "audio/pop.wav", "objectCleaned": True,
         "ClampX_L": -2.5, "ClampX_H": 2.5, "ClampY_L": -3.9, "ClampY_H": 2.7,
         "OnCompleteEvent": [binding("EnableBinTarget", arg=n + "Peel"), binding("TrashPlaced")]},
    ], position=list(PEEL_AT), scale=0.85, active=False)
    dish = obj(n + "Dish", [
        sprite("dish.svg", -40),
        {"type": "Final_Placement", "finalImg": n + "Final#SpriteRenderer", "cut_item": n + "Pieces"},
    ], [
        obj(n + "Final", [sprite(n + "_pieces.svg", -34, enabled=False)], scale=DISH_SCALE / 1.0),
    ], position=list(DISHES[k]))
    zone = obj(v.target, [
        sprite(n + "_ghost.svg", -35),
        {"type": "BoxCollider2D", "size": [1.0, 1.0], "isTrigger": True},
    ], position=list(DISHES[k]), scale=DISH_SCALE, active=False)
    return veg, sink_zone, board, pieces, peel, dish, zone


def template():
    vegs, sinks, boards, pieces, peels, dishes, zones = [], [], [], [], [], [], []
    for k, v in enumerate(VEGS):
        a, b, c, d, e, g, z = vegetable_objects(k, v)
        vegs.append(a)
        sinks.append(b)
        boards.append(c)
        pieces.append(d)
        peels.append(e)
        dishes.append(g)
        zones.append(z)
    sink = [
        obj("sink", [sprite("sink.svg", -30)], position=list(SINK)),
        obj("drainTarget", [sprite("drain.svg", -28), {"type": "CircleCollider2D", "radius": 0.3,
                                                         "isTrigger": True}],
            position=list(DRAIN)),
        obj("sinkWater", [
            sprite("water.svg", -4, color="#FFFFFF00"),
            {"type": "BoxCollider2D", "size": [0.3, 0.25], "isTrigger": True, "enabled": False,
             "offset": [STREAM_LAND[0] - SINK[0], STREAM_LAND[1] - SINK[1]]},
            {"type": "Level29_Water", "targetObjs": [v.name for v in VEGS]},
        ], position=list(SINK), active=False),
        obj("ripples", [{"type": "WaveAnim", "delay": 0.3, "Waves": ["ripple0", "ripple1"]}], [
            obj("ripple0", [sprite("ripple0.svg", -3)]),
            obj("ripple1", [sprite("ripple1.svg", -3)], active=False),
        ], position=list(SINK), active=False),
        obj("sinkFront", [sprite("sink_front.svg", -2)], position=[SINK[0], SINK[1] - SINK_H / 2 - 0.02]),
        obj("tapStream", [sprite("stream.svg", 2)], position=[STREAM_LAND[0], 2.08], active=False),
        obj("tapOff", [
            sprite("tap_off.svg", 3),
            {"type": "BoxCollider2D", "size": [1.5, 0.8]},
            {"type": "Lvl29TapTo", "DisableIt": False, "clip": "audio/click.wav",
             "OnCompleteEvent": [binding("TapOn")]},
        ], position=list(TAP)),
        obj("tapOn", [
            sprite("tap_on.svg", 3),
            {"type": "BoxCollider2D", "size": [1.5, 0.8]},
            {"type": "Lvl29TapTo", "DisableIt": False, "clip": "audio/click.wav",
             "OnCompleteEvent": [binding("TapOff")]},
        ], position=list(TAP), active=False),
        obj("plug", [
            sprite("plug.svg", 4),
            {"type": "CircleCollider2D", "radius": 0.32},
            {"type": "BasicDrag"},
            {"type": "Lvl29PlaceItem", "thisLevel": "level", "ParentTool": "plug", "TargetObj": "drainTarget",
             "ToolPlaceClip": "audio/pop.wav", "isOut": True, "showShine": True, "vibrateOnPlace": True,
             "objectCleaned": True, "ClampY_H": 2.6,
             "OnCompleteEvent": [binding("LidPlaced")]},
        ], position=list(PLUG_AT)),
        obj("waterSource", [{"type": "AudioSource", "clip": "audio/water_loop.wav", "loop": True,
                             "playOnAwake": False, "volume": 0.6, "output": "sfx"}]),
    ]
    board = [
        obj("board", [sprite("board.svg", -50)], position=list(BOARD)),
        obj("boardZone", [sprite("board_zone.svg", -45),
                          {"type": "BoxCollider2D", "size": [2.3, 1.2], "isTrigger": True}],
            position=list(BOARD)),
    ]
    peeler = obj("peeler", [
        sprite("peeler.svg", 20),
        {"type": "BoxCollider2D", "size": [0.5, 1.4], "offset": [0, 0.05], "isTrigger": True},
        {"type": "PaintDragNew", "PaintManager": "spareSurface#RubsheetManager",
         "eraseProgress": "spareSurface#EraseProgress", "eraseLimit": 0.7,
         "ClampXVal1": -2.5, "ClampXVal2": 2.5, "ClampYVal1": -3.9, "ClampYVal2": 2.5},
        {"type": "SetItemLayer", "painttool": "peeler#PaintDragNew", "spriterenderer": "peeler#SpriteRenderer"},
    ], [
        obj("peelerTip", position=[0, 0.5]),
    ], position=list(PEELER_AT))
    spare = [
        obj("spareSurface", [
            {"type": "RubsheetManager", "RenderType": 1, "ScratchSurfaceSprite": ART + "spare.svg",
             "EraseTexture": ART + "stamp.svg", "InputEnabled": False, "Card": "spareSurface#Rubsheet",
             "Mode": 0, "Progress": "spareSurface#EraseProgress", "SpriteCard": "spareCard"},
            {"type": "Rubsheet", "ToolTip": "peelerTip", "InputEnabled": False},
            {"type": "EraseProgress", "Card": "spareSurface#Rubsheet"},
        ]),
        obj("spareCard", [sprite("spare.svg", -99)], position=[10, 10]),
    ]
    knife_objs = [
        obj("sharpener", [sprite("sharpener.svg", 15)], position=list(SHARPENER_AT)),
        obj("sharpSpot", [
            sprite("sharp_spot.svg", 16),
            {"type": "BoxCollider2D", "size": [1.3, 0.9], "offset": [0, 0.05]},
            {"type": "Lvl29TapTo", "DisableIt": True,
             "OnCompleteEvent": [binding("MoveToSharper", "knife#Knife_Controller")]},
        ], position=list(SHARP_SPOT)),
        obj("knife", [
            sprite("knife_blunt.svg", 20),
            {"type": "BoxCollider2D", "size": [1.5, 0.4], "isTrigger": True},
            {"type": "BasicDrag", "canDrag": False},
            {"type": "Knife_Controller", "BasicDrag": "knife#BasicDrag", "renderer": "knife#SpriteRenderer",
             "selected": ART + "knife_held.svg", "unselected_rough": ART + "knife_blunt.svg",
             "unselected_clean": ART + "knife_sharp.svg", "shine": "knifeShine", "sharper": "sharpSpot",
             "knife_Mask": "chopKnife", "knifeSfx": "audio/sharpen.wav"},
            {"type": "SetItemLayer", "dragtool": "knife#BasicDrag", "spriterenderer": "knife#SpriteRenderer"},
        ], [
            obj("knifeShine", [sprite("art/common/sparkle.svg", 21)], position=[-0.3, 0.15], scale=0.5,
                active=False),
        ], position=list(KNIFE_AT)),
        obj("chopKnife", [sprite("chop_knife.svg", 30)], position=[CHOP_FROM, CHOP_Y], active=False),
    ]
    bin_objs = [
        obj("bin", [sprite("bin.svg", -20)], position=list(BIN_AT)),
        obj("binZone", [sprite("bin_zone.svg", -19),
                        {"type": "BoxCollider2D", "size": [1.2, 1.1], "isTrigger": True}],
            position=list(BIN_ZONE), scale=0.6),
        obj("binLid", [
            sprite("bin_lid.svg", -18),
            {"type": "Level29_Bin", "allItems": [v.name + "Peel#BasicDrag" for v in VEGS],
             "animationDuration": 0.2, "moveSound": "audio/whoosh.wav"},
        ], position=[BIN_AT[0], BIN_AT[1] + 0.62]),
    ]
    level = {
        "type": "Level29", "levelTime": 240,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint%d.svg" % k for k in range(4)],
        "AllDrags": ["plug"] + [v.name for v in VEGS] + [v.name + "Pieces" for v in VEGS]
        + [v.name + "Peel" for v in VEGS] + ["knife"],
        "AllDrags2": ["peeler"],
        "DisableSfxOnCompleteFail": ["waterSource"],
        "level_BG_Music": "audio/music/calm2.json",
        "AllClips": [],
        "waterClip": "waterSource", "Water": "tapStream", "WaterInSink": "sinkWater#SpriteRenderer",
        "WaterWaves": "ripples", "tapUnPress": "tapOff", "tapPress": "tapOn",
        "lid_drag": "plug#BasicDrag", "lidDetect": "plug#Lvl29PlaceItem",
        "CuttingBoardTarget": "boardZone", "BinTarget": "binZone",
        "rubsheetManager2": "spareSurface#RubsheetManager", "EraseProgress2": "spareSurface#EraseProgress",
    }
    for k, v in enumerate(VEGS):
        level["vegetable_%d" % (k + 1)] = v.name + "#BasicDrag"
        level[v.target] = v.target
    children = [obj("background", [sprite("background.svg", -100)])]
    children += sink + sinks + board + dishes + zones + bin_objs + spare + [peeler] + knife_objs
    children += vegs + boards + pieces + peels
    return {"objects": [obj("level", [level], children)]}
