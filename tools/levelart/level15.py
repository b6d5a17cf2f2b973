"""Level 15, make-up kit: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  a make-up compact lies open on a dressing table, its base from x -2.3 to 2.3 and y -1.2 to
  2.2 with four hollows (centres (+-1.05, 0.5 +- 0.78)); the closed compact covers it until it
  is tapped. Four metal pans sit in the hollows on a holder, each with four broken pieces of
  its colour (pink blush, red, bronze, lavender shadow). Four glass jars with lids of those
  colours stand in a row at y -2.25; the tweezers rest below them at (0, -3.6) and pick one
  piece at a time. The rub tools, the two soap bottles and the grinder wait below the view or
  to the right and come in one per step. The grinder scene shows four jars of pieces in a row at
  y 0.6 with the grinder below; the powder scene four jars of powder at y 1.6 over the four
  clean pans (2 x 2, 1.9 below the hollows, each outlined in its powder's colour; they rise into
  the hollows' places for the press), each jar above its pan's column.
  The refilled pans come back below the kit (2 x 2 at y -2.3 and -3.85) and go into the
  hollows, each into the one outlined in its colour. Layers over the compact base, bottom to
  top: the stains (step 10), the grime (step 7), the spot marks, the soap puddles, the foam of
  steps 6 and 7, the second puddle and foam (steps 9 and 10), the glue, the pans and pieces.
"""

from levelart import lib as A
from levelart import rubart as R
from levelart.lib import f, path, circle, ellipse, rect, line, group, tints, lighten

ART = "art/level15/"
sprite = A.sprites(ART)
obj = A.obj

BGW, BGH = 1400, 2200
M = A.WorldMap(BGW, BGH)

KIT_AT = (0.0, 0.5)
KIT_W, KIT_H = 460, 340
PAN_W, PAN_H = 180, 130
HOLLOW_W, HOLLOW_H = 190, 140
PAN_OFF = [(-1.05, 0.78), (1.05, 0.78), (-1.05, -0.78), (1.05, -0.78)]   # from the kit's centre
COLOURS = [A.PINK, A.TOMATO, A.ORANGE, A.LAVENDER]
POWDER = ["#F5A3C7", "#E66A5A", "#E2A25B", "#B9A1EE"]
PIECE_OFF = [(-0.42, 0.27), (0.4, 0.29), (-0.38, -0.26), (0.43, -0.27)]  # from a pan's centre
JAR_X = [-1.95, -0.65, 0.65, 1.95]
JAR_Y = -2.25
JAR_W, JAR_H = 110, 120
JAR_SPOTS = [(-0.22, -0.32), (0.22, -0.3), (-0.2, -0.08), (0.21, -0.06)]  # pieces in a jar
SPOTS = [(-1.45, 1.28), (-0.65, 1.28), (1.05, 1.28), (-1.05, -0.28), (1.05, -0.28)]   # all in the hollows
SPOT2 = (0.0, 1.25)
GRIND_X, GRIND_Y = JAR_X, 0.6
POWDER_JAR_Y = 1.6
POWDER_JAR_X = [-1.95, 0.65, -0.65, 1.95]   # each jar of powder above its pan's column
CLEAN_PANS_Y = -1.9
BACK_PANS = [(-1.2, -2.0), (1.2, -2.0), (-1.2, -3.35), (1.2, -3.35)]
TOOLS_LIFT = 0.8               # the tools' holder: their resting places clear the banner at the bottom
BACK_ORDER = [2, 0, 3, 1]        # which pan waits at which place below the kit

SOAP = "#FFFFFF"
GRIME = "#7A6552"
STAIN = "#5E4634"
GLUE = "#EAF4FF"


def kit_pos(k):
    return (KIT_AT[0] + PAN_OFF[k][0], KIT_AT[1] + PAN_OFF[k][1])


# ---------------------------------------------------------------- the compact

def kit_base_shapes():
    hi, base, sh, ol = tints("#E9C9D8")
    out = [path(A.rrect_d(6, 6, KIT_W - 12, KIT_H - 12, 40), fill=base, stroke=ol, stroke_width=7),
           path(A.rrect_d(20, 20, KIT_W - 40, KIT_H - 40, 30), fill=hi),
           rect(30, 24, 160, 14, 7, fill=A.WHITE, opacity=0.5)]
    for k in range(4):
        cx, cy = KIT_W / 2.0 + PAN_OFF[k][0] * 100, KIT_H / 2.0 - PAN_OFF[k][1] * 100
        out.append(path(A.rrect_d(cx - HOLLOW_W / 2.0, cy - HOLLOW_H / 2.0, HOLLOW_W, HOLLOW_H, 22),
                        fill=lighten("#E9C9D8", -0.12), stroke=lighten("#E9C9D8", -0.22), stroke_width=4))
    return out


def kit_closed_shapes():
    hi, base, sh, ol = tints(A.PINK)
    return [path(A.rrect_d(6, 6, KIT_W - 12, KIT_H - 12, 40), fill=base, stroke=ol, stroke_width=7),
            path(A.rrect_d(24, 24, KIT_W - 48, KIT_H - 60, 30), fill=hi),
            rect(KIT_W - 40, KIT_H / 2.0 - 40, 26, 80, 10, fill=A.SUN, stroke=lighten(A.SUN, -0.3), stroke_width=4),
            path(A.poly_d(A.star_points(KIT_W / 2.0, KIT_H / 2.0, 58, 24, 5)), fill=A.WHITE, opacity=0.8),
            circle(KIT_W / 2.0, KIT_H / 2.0, 16, fill=A.SUN),
            rect(40, 34, 180, 16, 8, fill=A.WHITE, opacity=0.45)]


def film_shapes(colour, alpha, seed, count, size):
    rnd = A.Lcg(seed)
    out = []
    for k in range(count):
        cx, cy = rnd.uniform(40, KIT_W - 40), rnd.uniform(40, KIT_H - 40)
        r = rnd.uniform(*size)
        out.append(path(A.blob_d(cx, cy, r, r * rnd.uniform(0.6, 1.0), 9, 0.25, seed * 13 + k), fill=colour,
                        opacity=round(rnd.uniform(alpha * 0.7, alpha), 2)))
    return out


def grime_shapes():
    return [path(A.rrect_d(14, 14, KIT_W - 28, KIT_H - 28, 34), fill=GRIME, opacity=0.25)] + \
        film_shapes(GRIME, 0.55, 21, 22, (16, 34))


def stain_shapes():
    return film_shapes(STAIN, 0.8, 22, 12, (10, 20))


def foam_shapes(seed, tint="#DDF1FB"):
    rnd = A.Lcg(seed)
    out = [path(A.rrect_d(14, 14, KIT_W - 28, KIT_H - 28, 34), fill="#FFFFFF", opacity=0.55)]
    for k in range(120):
        cx, cy = rnd.uniform(26, KIT_W - 26), rnd.uniform(26, KIT_H - 26)
        r = rnd.uniform(6, 15)
        out.append(circle(cx, cy, r, fill=SOAP, stroke=tint, stroke_width=2, opacity=0.9))
    return out


def glue_shapes():
    out = []
    for k in range(4):
        cx, cy = KIT_W / 2.0 + PAN_OFF[k][0] * 100, KIT_H / 2.0 - PAN_OFF[k][1] * 100
        out.append(path(A.rrect_d(cx - 80, cy - 56, 160, 112, 20), fill=GLUE, opacity=0.85, stroke="#BCD8F0",
                        stroke_width=4))
        for j in range(5):
            out.append(circle(cx - 56 + j * 28, cy + (j % 2) * 20 - 10, 9, fill="#FFFFFF"))
    return out


def spot_mark(cx, cy, r=26):
    return [circle(cx, cy, r, fill="none", stroke=A.SKY, stroke_width=5, stroke_dasharray="8,7"),
            path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (f(cx), f(cy - 14), f(cx + 11), f(cy + 2), f(cx), f(cy + 12),
                                                           f(cx - 11), f(cy + 2), f(cx), f(cy - 14)),
                 fill=A.SKY, opacity=0.8)]


def spot_marks_shapes():
    out = []
    for (x, y) in SPOTS:
        cx, cy = KIT_W / 2.0 + (x - KIT_AT[0]) * 100, KIT_H / 2.0 - (y - KIT_AT[1]) * 100
        out += spot_mark(cx, cy)
    return out


def puddle_shapes(seed, tint=A.SKY, w=80, h=64):
    return [path(A.blob_d(w / 2.0, h / 2.0, w / 2.0 - 5, h / 2.0 - 6, 10, 0.15, seed), fill="#FFFFFF", stroke=tint,
                 stroke_width=4, opacity=0.95),
            circle(w * 0.36, h * 0.4, 7, fill=lighten(tint, 0.3)), circle(w * 0.62, h * 0.58, 5, fill=lighten(tint, 0.3))]


# ---------------------------------------------------------------- pans and pieces

def pan_shapes(colour=None, powder=None, pressed=False):
    hi, base, sh, ol = tints(A.STEEL)
    out = [path(A.rrect_d(4, 4, PAN_W - 8, PAN_H - 8, 22), fill=base, stroke=ol, stroke_width=6),
           path(A.rrect_d(16, 16, PAN_W - 32, PAN_H - 32, 16), fill=sh)]
    if powder:
        p_hi, p_base, p_sh, p_ol = tints(powder)
        out.append(path(A.rrect_d(16, 16, PAN_W - 32, PAN_H - 32, 16), fill=p_base))
        if pressed:
            out.append(path(A.rrect_d(28, 26, PAN_W - 56, PAN_H - 52, 12), fill="none", stroke=p_hi, stroke_width=5))
            out.append(path(A.poly_d(A.star_points(PAN_W / 2.0, PAN_H / 2.0, 22, 10, 5)), fill=p_hi))
        else:
            rnd = A.Lcg(len(powder))
            for k in range(16):
                out.append(circle(rnd.uniform(26, PAN_W - 26), rnd.uniform(24, PAN_H - 24), rnd.uniform(3, 6),
                                  fill=p_hi))
    out.append(rect(16, 10, 60, 8, 4, fill=A.WHITE, opacity=0.5))
    return out


def pan_layer_shapes(k):
    """The pressed powder of pan k, as the pan's own top layer."""
    p_hi, p_base, p_sh, p_ol = tints(POWDER[k])
    return [path(A.rrect_d(16, 16, PAN_W - 32, PAN_H - 32, 16), fill=p_base),
            path(A.rrect_d(28, 26, PAN_W - 56, PAN_H - 52, 12), fill="none", stroke=p_hi, stroke_width=5),
            path(A.poly_d(A.star_points(PAN_W / 2.0, PAN_H / 2.0, 22, 10, 5)), fill=p_hi)]


def pan_powder_shapes(k, pressed=False):
    return pan_layer_shapes(k) if pressed else [
        path(A.blob_d(PAN_W / 2.0, PAN_H / 2.0, 62, 40, 12, 0.18, 40 + k), fill=POWDER[k])] + [
        circle(PAN_W / 2.0 - 30 + 15 * j, PAN_H / 2.0 - 10 + (j % 2) * 18, 5, fill=lighten(POWDER[k], 0.2))
        for j in range(5)]


PIECE_SHAPES = [
    [(6, 30), (14, 6), (40, 4), (44, 26), (26, 40)],
    [(4, 14), (30, 4), (44, 20), (36, 40), (10, 36)],
    [(8, 6), (40, 10), (42, 34), (18, 40), (4, 26)],
    [(6, 20), (20, 4), (42, 12), (40, 38), (14, 40)],
]


def piece_shapes(k, j):
    hi, base, sh, ol = tints(COLOURS[k])
    pts = PIECE_SHAPES[j]
    return [path(A.poly_d(pts), fill=base, stroke=ol, stroke_width=4, stroke_linejoin="round"),
            path(A.poly_d([(pts[0][0] + 6, pts[0][1] - 2), (pts[1][0] + 2, pts[1][1] + 6), (pts[2][0] - 8, pts[2][1] + 6)]),
                 fill=hi)]


def residue_shapes():
    """Crumbs of powder left in the four pans (scrubbed off first)."""
    out = []
    rnd = A.Lcg(51)
    for k in range(4):
        cx, cy = 200 + PAN_OFF[k][0] * 100, 150 - PAN_OFF[k][1] * 100
        out.append(path(A.rrect_d(cx - 74, cy - 50, 148, 100, 14), fill=lighten(COLOURS[k], -0.1), opacity=0.45))
        for j in range(14):
            out.append(circle(cx + rnd.uniform(-64, 64), cy + rnd.uniform(-42, 42), rnd.uniform(4, 9),
                              fill=lighten(COLOURS[k], -0.2), opacity=0.85))
    return out


def greasy_shapes():
    out = []
    rnd = A.Lcg(52)
    for k in range(4):
        cx, cy = 200 + PAN_OFF[k][0] * 100, 150 - PAN_OFF[k][1] * 100
        out.append(path(A.rrect_d(cx - 74, cy - 50, 148, 100, 14), fill="#8E8A80", opacity=0.5))
        for j in range(5):
            out.append(path(A.blob_d(cx + rnd.uniform(-50, 50), cy + rnd.uniform(-30, 30), 16, 10, 8, 0.3, 520 + k * 9 + j),
                            fill="#6F6A60", opacity=0.6))
    return out


# ---------------------------------------------------------------- jars, tweezers, bottles, grinder

def jar_shapes(k, lid=True):
    hi, base, sh, ol = tints(COLOURS[k])
    out = [path(A.rrect_d(8, 22, JAR_W - 16, JAR_H - 28, 22), fill="#EEF7FB", stroke="#9FB7C4", stroke_width=5)]
    if lid:
        out.append(path(A.rrect_d(14, 4, JAR_W - 28, 24, 8), fill=base, stroke=ol, stroke_width=4))
    out.append(rect(22, JAR_H - 40, JAR_W - 44, 18, 8, fill=base, opacity=0.9))
    return out


def jar_front_shapes():
    return [rect(18, 34, 12, JAR_H - 60, 6, fill=A.WHITE, opacity=0.6),
            path(A.rrect_d(8, 22, JAR_W - 16, JAR_H - 28, 22), fill="none", stroke="#9FB7C4", stroke_width=5)]


def jar_powder_shapes(k):
    return [path("M14,70 Q55,52 96,70 L96,%s Q55,%s 14,%s Z" % (f(JAR_H - 16), f(JAR_H - 4), f(JAR_H - 16)),
                 fill=POWDER[k])]


def arm_shapes(flip=False):
    hi, base, sh, ol = tints(A.STEEL)
    # A long slim arm, 22 wide and 170 tall, its tip at the top.
    d = "M4,166 L4,40 Q4,10 16,2 L20,2 Q18,30 18,60 L18,166 Z" if not flip else \
        "M18,166 L18,40 Q18,10 6,2 L2,2 Q4,30 4,60 L4,166 Z"
    return [path(d, fill=base, stroke=ol, stroke_width=3), rect(7, 90, 8, 60, 4, fill=hi)]


def tweezers_shapes():
    out = group(arm_shapes(), "translate(14 0)")
    out += group(arm_shapes(True), "translate(36 0)")
    out.append(rect(12, 150, 48, 22, 8, fill=A.MINT, stroke=lighten(A.MINT, -0.3), stroke_width=3))
    return out


def bottle_shapes(colour, tilt=0):
    hi, base, sh, ol = tints(colour)
    body = [path(A.rrect_d(10, 44, 60, 82, 18), fill=base, stroke=ol, stroke_width=5),
            rect(18, 54, 10, 60, 5, fill=hi),
            rect(20, 74, 40, 26, 6, fill=A.WHITE, opacity=0.9),
            circle(40, 87, 7, fill=colour),
            rect(28, 22, 24, 26, 6, fill=A.WHITE, stroke=lighten(A.STEEL, -0.25), stroke_width=4),
            path("M34,24 L40,4 L46,24 Z", fill=A.STEEL, stroke=lighten(A.STEEL, -0.3), stroke_width=3)]
    return body if not tilt else group(body, "rotate(%s 40 70)" % f(tilt))


def pouring_shapes(colour):
    """A bottle tipped over its spot with its soap running out."""
    out = group(bottle_shapes(colour), "translate(30 0) rotate(-140 40 70) translate(0 0)")
    out.append(path("M38,86 Q44,110 40,140", fill="none", stroke=A.WHITE, stroke_width=10, stroke_linecap="round"))
    return out


def grinder_shapes():
    hi, base, sh, ol = tints(A.OCEAN)
    return [path(A.rrect_d(20, 10, 110, 120, 26), fill=base, stroke=ol, stroke_width=6),
            rect(34, 22, 24, 90, 10, fill=hi),
            circle(75, 60, 22, fill=A.TOMATO, stroke=lighten(A.TOMATO, -0.3), stroke_width=5),
            circle(75, 60, 8, fill=A.WHITE),
            rect(66, 128, 18, 30, 6, fill=A.STEEL, stroke=lighten(A.STEEL, -0.3), stroke_width=4),
            path("M40,160 L110,150 L110,166 L40,176 Z", fill=A.STEEL, stroke=lighten(A.STEEL, -0.3), stroke_width=4)]


def machine_head_shapes():
    hi, base, sh, ol = tints(A.OCEAN)
    return [path(A.rrect_d(10, 6, 80, 44, 14), fill=base, stroke=ol, stroke_width=5),
            circle(50, 28, 10, fill=A.TOMATO), rect(44, 48, 12, 26, 4, fill=A.STEEL)]


def blade_shapes():
    return [path("M8,30 L50,18 L92,30 L50,42 Z", fill=A.STEEL, stroke=lighten(A.STEEL, -0.3), stroke_width=3)]


# ---------------------------------------------------------------- rub tools (tip at the top)

def small_brush_shapes():
    hi, base, sh, ol = tints(A.MINT)
    out = [path(A.rrect_d(22, 34, 56, 26, 10), fill=A.WOOD, stroke=lighten(A.WOOD, -0.3), stroke_width=4)]
    for k in range(7):
        out.append(line(28 + k * 7.5, 34, 28 + k * 7.5, 8, stroke=A.WHITE, stroke_width=5, stroke_linecap="round"))
    out.append(path(A.rrect_d(38, 58, 24, 84, 12), fill=base, stroke=ol, stroke_width=5))
    return out


def pad_shapes(colour=A.WHITE):
    return [ellipse(50, 40, 42, 34, fill=colour, stroke="#C9D2DC", stroke_width=5),
            ellipse(50, 40, 26, 20, fill="none", stroke="#DCE3EA", stroke_width=3)]


def sponge_shapes(colour):
    hi, base, sh, ol = tints(colour)
    out = [path(A.rrect_d(8, 12, 84, 70, 16), fill=base, stroke=ol, stroke_width=5)]
    for (x, y) in ((28, 34), (54, 28), (72, 50), (40, 58)):
        out.append(circle(x, y, 5, fill=sh))
    return out


def scrub_brush_shapes(colour):
    hi, base, sh, ol = tints(colour)
    out = [path(A.rrect_d(10, 30, 80, 34, 14), fill=base, stroke=ol, stroke_width=5)]
    for k in range(10):
        out.append(line(15 + k * 7.8, 30, 15 + k * 7.8, 8, stroke=A.SUN, stroke_width=5, stroke_linecap="round"))
    out.append(path(A.rrect_d(36, 62, 28, 50, 12), fill=base, stroke=ol, stroke_width=5))
    return out


def towel_shapes():
    hi, base, sh, ol = tints(A.SKY)
    out = [path(A.rrect_d(6, 8, 88, 100, 14), fill=A.WHITE, stroke="#C9D2DC", stroke_width=5)]
    for y in (26, 80):
        out.append(rect(6, y, 88, 12, 0, fill=base))
    out.append(path(A.rrect_d(6, 8, 88, 100, 14), fill="none", stroke="#C9D2DC", stroke_width=5))
    return out


def presser_shapes():
    hi, base, sh, ol = tints(A.WOOD)
    return [ellipse(50, 22, 44, 16, fill=A.STEEL, stroke=lighten(A.STEEL, -0.3), stroke_width=5),
            rect(40, 30, 20, 24, 6, fill=A.STEEL),
            path(A.rrect_d(30, 52, 40, 84, 18), fill=base, stroke=ol, stroke_width=5),
            rect(38, 62, 8, 60, 4, fill=hi)]


def glue_brush_shapes():
    hi, base, sh, ol = tints(A.SUN)
    return [path("M36,8 Q50,0 64,8 L60,40 L40,40 Z", fill=GLUE, stroke="#9FC1E0", stroke_width=4),
            rect(38, 38, 24, 14, 4, fill=A.STEEL),
            path(A.rrect_d(40, 50, 20, 90, 10), fill=base, stroke=ol, stroke_width=5)]


TOOLS = [  # id, picture, shapes, height, surface, done method, limit, collider, rests at, start
    ("brush2", "brush.svg", small_brush_shapes, 146, "pansCrumbs", "Step2Done", 0.85, (0.8, 1.45), (0, -4.4), (0, -7.2)),
    ("pad3", "pad.svg", pad_shapes, 80, "pansGrease", "Step3Done", 0.85, (0.9, 0.8), (0, -4.4), (0, -7.2)),
    ("sponge6", "sponge.svg", lambda: sponge_shapes(A.SUN), 90, "kitFoam", "Step6Done", 0.3, (1.0, 0.9),
     (0.4, -3.97), (0.4, -7.2)),
    ("scrub7", "scrub.svg", lambda: scrub_brush_shapes(A.MINT), 116, "kitFoamOff", "Step7Done", 0.85, (1.0, 1.2),
     (0.4, -3.97), (0.4, -7.2)),
    ("sponge9", "sponge2.svg", lambda: sponge_shapes(A.PINK), 90, "kitFoam2", "Step9Done", 0.3, (1.0, 0.9),
     (0.4, -3.97), (0.4, -7.2)),
    ("towel10", "towel.svg", towel_shapes, 110, "kitFoam2Off", "Step10Done", 0.85, (1.0, 1.1), (0.4, -3.97),
     (0.4, -7.2)),
    ("presser16", "presser.svg", presser_shapes, 140, "pressPowder", "Step16Done", 0.3, (1.0, 1.4), (0, -3.97),
     (0, -7.2)),
    ("glue17", "glue_brush.svg", glue_brush_shapes, 140, "kitGlue", "Step17Done", 0.3, (0.8, 1.4), (0, -3.97),
     (0, -7.2)),
]


# ---------------------------------------------------------------- pictures

def art_background():
    body = [rect(0, 0, BGW, BGH, 0, fill="#FCEFF5")]
    for k in range(0, BGW, 140):
        for j in range(0, BGH, 140):
            body.append(circle(k + (70 if (j // 140) % 2 else 0), j, 9, fill="#F6DCE8"))
    top = M.y(-1.6)
    body.append(rect(0, top, BGW, BGH - top, 0, fill="#F3E3D3"))
    body.append(rect(0, top, BGW, 24, 0, fill=lighten(A.WOOD, 0.1)))
    for k in range(9):
        y = top + 80 + k * 100
        body.append(line(0, y, BGW, y, stroke="#EAD6C2", stroke_width=4))
    return A.svg(BGW, BGH, body)


def kit_card(w, h, layers=(), extra=(), pans=True, pieces=True, powder=None):
    """The open compact on a card (hint, complete, fail and menu pictures)."""
    body = A.card(w, h, "#FCEFF5")
    sc = w * 0.8 / KIT_W
    inner = kit_base_shapes() + list(layers)
    if pans:
        for k in range(4):
            cx, cy = KIT_W / 2.0 + PAN_OFF[k][0] * 100, KIT_H / 2.0 - PAN_OFF[k][1] * 100
            inner += group(pan_shapes(powder=POWDER[k] if powder else None, pressed=bool(powder)),
                           "translate(%s %s)" % (f(cx - PAN_W / 2.0), f(cy - PAN_H / 2.0)))
            if pieces:
                for j in range(4):
                    inner += group(piece_shapes(k, j), "translate(%s %s)" % (
                        f(cx + PIECE_OFF[j][0] * 100 - 24), f(cy - PIECE_OFF[j][1] * 100 - 22)))
    body += group(inner, "translate(%s %s) scale(%s)" % (f(w * 0.1), f(h * 0.08), f(sc)))
    return body + list(extra)


def art_hint():
    w = h = 700
    extra = []
    # The jars below the kit and a piece carried into the pink one.
    for k in range(4):
        extra += group(jar_shapes(k), "translate(%s 540) scale(0.9)" % f(110 + k * 130))
    # The tweezers carrying a bronze piece from its pan to the bronze jar.
    extra += A.arrow_from_to((240, 395), (400, 530), 0.6)
    extra += group(tweezers_shapes(), "translate(330 430) rotate(-20) scale(0.75) translate(-36 0)")
    extra += group(piece_shapes(2, 1), "translate(312 412) scale(0.8)")
    extra += A.embed_common("hand.svg", "translate(372 500) scale(0.45)")
    return A.svg(w, h, kit_card(w, h, grime_shapes(), extra))


def art_complete():
    w = h = 400
    return A.svg(w, h, kit_card(w, h, (), R.sparkles((30, 300), (320, 30), (270, 290)), pieces=False, powder=True))


def art_fail():
    return A.svg(400, 400, kit_card(400, 400, grime_shapes() + stain_shapes()))


def art_thumbnail():
    w = h = 400
    return A.svg(w, h, kit_card(w, h, (), R.sparkles((26, 26), (320, 300)), pieces=False, powder=True))


def art_showcase():
    """The refilled compact shown whole at the end, on a soft backdrop."""
    body = [rect(0, 0, 700, 900, 60, fill="#FFF4E6", opacity=0.96, stroke="#F2D9C0", stroke_width=8)]
    inner = kit_base_shapes()
    for k in range(4):
        cx, cy = KIT_W / 2.0 + PAN_OFF[k][0] * 100, KIT_H / 2.0 - PAN_OFF[k][1] * 100
        inner += group(pan_shapes(powder=POWDER[k], pressed=True),
                       "translate(%s %s)" % (f(cx - PAN_W / 2.0), f(cy - PAN_H / 2.0)))
    body += group(inner, "translate(120 470)")
    body += R.sparkles((60, 380), (560, 780), (540, 400))
    return A.svg(700, 900, body)


def art_kit_top():
    hi, base, sh, ol = tints(A.PINK)
    body = [path(A.rrect_d(6, 6, KIT_W - 12, 300, 40), fill=base, stroke=ol, stroke_width=7),
            path(A.rrect_d(30, 30, KIT_W - 60, 250, 30), fill="#E4F3FA", stroke=lighten("#E4F3FA", -0.2), stroke_width=5),
            path("M60,240 L140,60", stroke=A.WHITE, stroke_width=14, opacity=0.7, stroke_linecap="round"),
            path("M110,250 L170,120", stroke=A.WHITE, stroke_width=8, opacity=0.6, stroke_linecap="round")]
    return A.svg(KIT_W, 312, body)


def art():
    out = {
        "background.svg": art_background(),
        "kit_base.svg": A.svg(KIT_W, KIT_H, kit_base_shapes()),
        "kit_closed.svg": A.svg(KIT_W, KIT_H, kit_closed_shapes()),
        "kit_top.svg": art_kit_top(),
        "showcase.svg": art_showcase(),
        "grime.svg": A.svg(KIT_W, KIT_H, grime_shapes()),
        "stains.svg": A.svg(KIT_W, KIT_H, stain_shapes()),
        "foam.svg": A.svg(KIT_W, KIT_H, foam_shapes(61)),
        "foam2.svg": A.svg(KIT_W, KIT_H, foam_shapes(62, "#FBDDEB")),
        "glue.svg": A.svg(KIT_W, KIT_H, glue_shapes()),
        "spot_marks.svg": A.svg(KIT_W, KIT_H, spot_marks_shapes()),
        "spot_mark.svg": A.svg(60, 60, spot_mark(30, 30)),
        "puddle.svg": A.svg(80, 64, puddle_shapes(71)),
        "puddle2.svg": A.svg(100, 80, puddle_shapes(72, A.PINK, 100, 80)),
        "pan.svg": A.svg(PAN_W, PAN_H, pan_shapes()),
        "residue.svg": A.svg(400, 300, residue_shapes()),
        "grease.svg": A.svg(400, 300, greasy_shapes()),
        "pressed_powder.svg": A.svg(400, 300, [sh for k in range(4) for sh in group(
            pan_powder_shapes(k), "translate(%s %s)" % (f(200 + PAN_OFF[k][0] * 100 - PAN_W / 2.0),
                                                        f(150 - PAN_OFF[k][1] * 100 - PAN_H / 2.0)))]),
        "tweezers_arm.svg": A.svg(22, 170, arm_shapes()),
        "tweezers_arm2.svg": A.svg(22, 170, arm_shapes(True)),
        "tweezers_grip.svg": A.svg(50, 24, [rect(1, 1, 48, 22, 8, fill=A.MINT, stroke=lighten(A.MINT, -0.3),
                                                 stroke_width=3)]),
        "jar_front.svg": A.svg(JAR_W, JAR_H, jar_front_shapes()),
        "bottle.svg": A.svg(80, 130, bottle_shapes(A.SKY)),
        "bottle2.svg": A.svg(80, 130, bottle_shapes(A.PINK)),
        "pouring.svg": A.svg(140, 150, pouring_shapes(A.SKY)),
        "pouring2.svg": A.svg(140, 150, pouring_shapes(A.PINK)),
        "grinder.svg": A.svg(150, 180, grinder_shapes()),
        "machine_head.svg": A.svg(100, 76, machine_head_shapes()),
        "blade.svg": A.svg(100, 50, blade_shapes()),
        "stamp.svg": R.stamp(),
        "hint0.svg": art_hint(),
        "complete.svg": art_complete(), "fail.svg": art_fail(), "thumbnail.svg": art_thumbnail(),
    }
    for k in range(4):
        out["jar%d.svg" % k] = A.svg(JAR_W, JAR_H, jar_shapes(k))
        out["jar_open%d.svg" % k] = A.svg(JAR_W, JAR_H, jar_shapes(k, lid=False))
        out["jar_powder%d.svg" % k] = A.svg(JAR_W, JAR_H, jar_powder_shapes(k))
        out["pan_powder%d.svg" % k] = A.svg(PAN_W, PAN_H, pan_powder_shapes(k))
        out["pan_pressed%d.svg" % k] = A.svg(PAN_W, PAN_H, pan_layer_shapes(k))
        out["pan_mark%d.svg" % k] = A.svg(PAN_W, PAN_H, [
            path(A.rrect_d(22, 22, PAN_W - 44, PAN_H - 44, 12), fill=POWDER[k], opacity=0.45),
            path(A.rrect_d(22, 22, PAN_W - 44, PAN_H - 44, 12), fill="none", stroke=lighten(COLOURS[k], -0.1),
                 stroke_width=7, stroke_dasharray="14,9")])
        out["powder_jar%d.svg" % k] = A.svg(JAR_W, JAR_H, jar_shapes(k) + jar_powder_shapes(k))
        out["powder_pour%d.svg" % k] = A.svg(150, 160, group(jar_shapes(k) + jar_powder_shapes(k),
                                                             "translate(20 10) rotate(-120 55 60)") +
                                             [path("M60,90 Q70,120 62,155", fill="none", stroke=POWDER[k],
                                                   stroke_width=14, stroke_linecap="round")])
        out["slot%d.svg" % k] = A.svg(HOLLOW_W, HOLLOW_H, [path(A.rrect_d(6, 6, HOLLOW_W - 12, HOLLOW_H - 12, 20),
                                                                fill=COLOURS[k], opacity=0.25, stroke=COLOURS[k],
                                                                stroke_width=6, stroke_dasharray="14,9")])
        for j in range(4):
            out["piece%d_%d.svg" % (k, j)] = A.svg(48, 44, piece_shapes(k, j))
    for (tid, picture, make, h, *_rest) in TOOLS:
        out[picture] = A.svg(100, h, make())
    return out


# ---------------------------------------------------------------- template

CLAMP = {"ClampXVal1": -2.5, "ClampXVal2": 2.5, "ClampYVal1": -4.4, "ClampYVal2": 2.2}


def surface(sid, picture, order, tip, at, mode=0, active=True):
    return R.surface(ART, sid, picture, order, tip, at, mode, active)


def kit_rel(x, y):
    return [x - KIT_AT[0], y - KIT_AT[1]]


def pieces_and_pans():
    """The pan holder: four pans with the crumbs and grease surfaces and sixteen pieces."""
    kids = []
    for k in range(4):
        kids.append(obj("pan%d" % k, [sprite("pan.svg", -60)], position=list(PAN_OFF[k])))
    kids.append(surface("pansCrumbs", "residue.svg", -56, "brush2Tip", (0, 0)))
    kids.append(surface("pansGrease", "grease.svg", -57, "pad3Tip", (0, 0)))
    for k in range(4):
        for j in range(4):
            x, y = PAN_OFF[k][0] + PIECE_OFF[j][0], PAN_OFF[k][1] + PIECE_OFF[j][1]
            pid = "piece%d_%d" % (k, j)
            kids.append(obj(pid, [sprite("piece%d_%d.svg" % (k, j), -50),
                                  {"type": "CircleCollider2D", "radius": 0.2, "isTrigger": True},
                                  {"type": "Lvl15PlatePeice", "peiceType": k, "peiceIndex": j,
                                   "thisCol": pid + "#CircleCollider2D"}], position=[x, y]))
    return obj("platesHolder", [], kids)


def tweezers():
    held = []
    for k in range(4):
        for j in range(4):
            hid = "held%d_%d" % (k, j)
            held.append(obj(hid, [sprite("piece%d_%d.svg" % (k, j), 64),
                                  {"type": "CircleCollider2D", "radius": 0.15, "isTrigger": True},
                                  {"type": "Lvl15DetectJar", "ParentTool": "tweezers#BasicDrag",
                                   "thisSR": hid + "#SpriteRenderer", "JarIndex": k, "Jar": "jar%d" % k,
                                   "Target": "jarSpot%d_%d#SpriteRenderer" % (k, j),
                                   "ToolPlaceClip": "audio/jar_clink.wav"}],
                            position=[0, 0.72], scale=[0.85, 0.85, 1], active=False))
    back = obj("tweezersBack", [], [obj("tweezersBackArm", [sprite("tweezers_arm.svg", 60)], position=[-0.11, 0.8])],
               position=[0, -0.75], rotation=3)
    front = obj("tweezersFront", [], [obj("tweezersFrontArm", [sprite("tweezers_arm2.svg", 62)],
                                          position=[0.11, 0.8])], position=[0, -0.75])
    grip = obj("tweezersGrip", [sprite("tweezers_grip.svg", 63)], position=[0, -0.7])
    plate_lists = {"Plate%dPeices" % (k + 1): ["held%d_%d" % (k, j) for j in range(4)] for k in range(4)}
    detect = {"type": "Lvl15DetectPeice", "AllPeices": ["piece%d_%d#Lvl15PlatePeice" % (k, j)
                                                        for k in range(4) for j in range(4)],
              "Front": "tweezersFront", "Back": "tweezersBack", "ToolPickClip": "audio/tweezers_pinch.wav"}
    detect.update(plate_lists)
    return obj("tweezers", [{"type": "BoxCollider2D", "size": [0.6, 1.8], "isTrigger": True},
                            {"type": "BasicDrag", "ClampX_L": -2.5, "ClampX_H": 2.5, "ClampY_L": -4.5,
                             "ClampY_H": 2.2},
                            detect], [back, front, grip] + held, position=[0, -7.2])


def jars():
    out = []
    for k in range(4):
        spots = [obj("jarSpot%d_%d" % (k, j), [sprite("piece%d_%d.svg" % (k, j), 21, color=[1, 1, 1, 0])],
                     position=list(JAR_SPOTS[j])) for j in range(4)]
        out.append(obj("jar%d" % k, [sprite("jar%d.svg" % k, 20),
                                     {"type": "BoxCollider2D", "size": [1.0, 1.1], "isTrigger": True}],
                       spots + [obj("jarFront%d" % k, [sprite("jar_front.svg", 24)])],
                       position=[JAR_X[k], JAR_Y], active=False))
    return out


def soap_objects():
    spots = obj("spotMarks", [sprite("spot_marks.svg", -72)], position=[0, 0])
    detectors = [obj("soapSpot%d" % i, [{"type": "CircleCollider2D", "radius": 0.3, "isTrigger": True}],
                     position=kit_rel(*SPOTS[i])) for i in range(len(SPOTS))]
    pours = []
    for i in range(len(SPOTS)):
        pours.append(obj("soapPour%d" % i, [], [
            obj("soapPuddle%d" % i, [sprite("puddle.svg", -70)]),
            obj("soapBottle%d" % i, [sprite("pouring.svg", 50)], position=[0.45, 0.75])],
            position=kit_rel(*SPOTS[i]), active=False))
    spot2 = obj("soapSpot2nd", [sprite("spot_mark.svg", -72),
                                {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": True}],
                position=kit_rel(*SPOT2), active=False)
    pour2 = obj("soapPour2nd", [], [obj("soapPuddle2nd", [sprite("puddle2.svg", -66)]),
                                    obj("soapBottle2nd", [sprite("pouring2.svg", 50)], position=[0.45, 0.75])],
                position=kit_rel(*SPOT2), active=False)
    return [spots] + detectors + pours + [spot2, pour2]


def kit_opened():
    layers = [
        obj("kitBase", [sprite("kit_base.svg", -80)]),
        obj("stains", [sprite("stains.svg", -76)]),
        obj("grime", [sprite("grime.svg", -74)]),
        obj("step10Layers", [], [surface("kitStains", "stains.svg", -76, "towel10Tip", (0, 0)),
                                 surface("kitFoam2Off", "foam2.svg", -64, "towel10Tip", (0, 0))]),
        obj("step7Layers", [], [surface("kitGrime", "grime.svg", -74, "scrub7Tip", (0, 0)),
                                surface("kitFoamOff", "foam.svg", -68, "scrub7Tip", (0, 0))]),
        obj("kitSoap", [], [surface("kitFoam", "foam.svg", -68, "sponge6Tip", (0, 0), mode=1)]),
        obj("kitSoap2", [], [surface("kitFoam2", "foam2.svg", -64, "sponge9Tip", (0, 0), mode=1)]),
    ] + soap_objects() + [pieces_and_pans()]
    return obj("kitOpened", [], layers, position=list(KIT_AT))


def rub_tools():
    out = []
    for (tid, picture, make, h, surf, done, limit, collider, rest, start) in TOOLS:
        out.append(R.tool(ART, tid, picture, h, surf, done, limit, collider, CLAMP, start, order=40))
    return out


def bottles():
    b1 = obj("bottle", [sprite("bottle.svg", 45), {"type": "BoxCollider2D", "size": [0.7, 1.2], "isTrigger": True},
                        {"type": "BasicDrag", "ClampX_L": -2.5, "ClampX_H": 2.5, "ClampY_L": -4.5, "ClampY_H": 2.2},
                        {"type": "Lvl15DetectSoap", "ParentTool": "bottle#BasicDrag",
                         "AllSoaps": ["soapSpot%d#CircleCollider2D" % i for i in range(len(SPOTS))],
                         "Anims": ["soapPour%d" % i for i in range(len(SPOTS))]}], position=[0.38, -7.2])
    b2 = obj("bottle2", [sprite("bottle2.svg", 45), {"type": "BoxCollider2D", "size": [0.7, 1.2], "isTrigger": True},
                         {"type": "BasicDrag", "ClampX_L": -2.5, "ClampX_H": 2.5, "ClampY_L": -4.5, "ClampY_H": 2.2},
                         {"type": "Lvl15DetectSoap2", "ParentTool": "bottle2#BasicDrag",
                          "SoapCol": "soapSpot2nd#CircleCollider2D", "Anim": "soapPour2nd"}], position=[0.38, -7.2])
    return [b1, b2]


def grind_scene():
    kids = []
    for s in range(4):
        x = GRIND_X[s]
        items = [obj("grindItem%d_%d" % (s, j), [sprite("piece%d_%d.svg" % (s, j), 21)], position=list(JAR_SPOTS[j]))
                 for j in range(4)]
        kids.append(obj("waitJar%d" % s, [sprite("jar%d.svg" % s, 20),
                                          {"type": "BoxCollider2D", "size": [1.0, 1.1], "isTrigger": True}],
                        [obj("waitItem%d_%d" % (s, j), [sprite("piece%d_%d.svg" % (s, j), 21)],
                             position=list(JAR_SPOTS[j])) for j in range(4)] +
                        [obj("waitFront%d" % s, [sprite("jar_front.svg", 24)])], position=[x, GRIND_Y]))
        kids.append(obj("grindJar%d" % s, [sprite("jar_open%d.svg" % s, 20)], items + [
            obj("grindPowder%d" % s, [sprite("jar_powder%d.svg" % s, 22, color=[1, 1, 1, 0])]),
            obj("grindBlade%d" % s, [sprite("blade.svg", 23)], position=[0, -0.2]),
            obj("grindFront%d" % s, [sprite("jar_front.svg", 24)])], position=[x, GRIND_Y], active=False))
        kids.append(obj("machine%d" % s, [sprite("machine_head.svg", 26)], position=[x, GRIND_Y + 0.75], active=False))
    grinder = obj("grinder", [sprite("grinder.svg", 45), {"type": "BoxCollider2D", "size": [1.2, 1.6]},
                              {"type": "BasicDrag", "canReturn": False},
                              {"type": "Lvl15GrinderMachine", "ParentTool": "grinder#BasicDrag",
                               "AllJars": ["waitJar%d#BoxCollider2D" % s for s in range(4)],
                               "AllMachines": ["machine%d" % s for s in range(4)],
                               "Anims": ["grindJar%d" % s for s in range(4)],
                               "Jar1Powder": "grindPowder0#SpriteRenderer", "Jar2Powder": "grindPowder1#SpriteRenderer",
                               "Jar3Powder": "grindPowder2#SpriteRenderer", "Jar4Powder": "grindPowder3#SpriteRenderer",
                               "Jar1Items": ["grindItem0_%d#SpriteRenderer" % j for j in range(4)],
                               "Jar2Items": ["grindItem1_%d#SpriteRenderer" % j for j in range(4)],
                               "Jar3Items": ["grindItem2_%d#SpriteRenderer" % j for j in range(4)],
                               "Jar4Items": ["grindItem3_%d#SpriteRenderer" % j for j in range(4)]}],
                    position=[8, 0])
    holder = obj("grinderHolder", [], [grinder], position=[0, -3.0])
    return obj("grindScene", [], kids + [holder], active=False)


def powder_scene():
    pans = []
    for k in range(4):
        pans.append(obj("cleanPan%d" % k, [sprite("pan.svg", 10)], [
            obj("panMark%d" % k, [sprite("pan_mark%d.svg" % k, 11)]),
            obj("panPowder%d" % k, [sprite("pan_powder%d.svg" % k, 12, color=[1, 1, 1, 0])]),
            obj("panPressed%d" % k, [sprite("pan_pressed%d.svg" % k, 13)], active=False),
            obj("panArea%d" % k, [{"type": "BoxCollider2D", "size": [1.6, 1.1], "isTrigger": True}])],
            position=list(kit_pos(k))))
    holder = obj("cleanPans", [], pans, position=[0, CLEAN_PANS_Y])
    jars_, pours = [], []
    for k in range(4):
        jid = "powderJar%d" % k
        jars_.append(obj(jid, [sprite("jar%d.svg" % k, 30), {"type": "BoxCollider2D", "size": [0.9, 1.0], "isTrigger": True},
                               {"type": "BasicDrag", "ClampX_L": -2.5, "ClampX_H": 2.5, "ClampY_L": -4.5,
                                "ClampY_H": 2.2},
                               {"type": "Lvl15PourPowder", "ParentTool": jid + "#BasicDrag",
                                "AnimsHolder": "panArea%d#BoxCollider2D" % k, "Anim": "powderPour%d" % k,
                                "JarPowder": "jarPowder%d" % k, "PlatePowder": "panPowder%d#SpriteRenderer" % k,
                                "index": k}],
                         [obj("jarPowder%d" % k, [sprite("jar_powder%d.svg" % k, 31)]),
                          obj("jarPowderFront%d" % k, [sprite("jar_front.svg", 32)])],
                         position=[POWDER_JAR_X[k], POWDER_JAR_Y]))
        px, py = kit_pos(k)
        pours.append(obj("powderPour%d" % k, [sprite("powder_pour%d.svg" % k, 34)],
                         position=[px + 0.35, py + CLEAN_PANS_Y + 0.85], active=False))
    return obj("powderScene", [], [holder] + jars_ + pours, active=False), holder


def pans_back():
    kids = []
    for k in range(4):
        x, y = kit_pos(k)
        kids.append(obj("slot%d" % k, [sprite("slot%d.svg" % k, -59),
                                       {"type": "BoxCollider2D", "size": [1.2, 0.8], "isTrigger": True}],
                        position=[x, y]))
    for place, k in enumerate(BACK_ORDER):
        pid = "backPan%d" % k
        kids.append(obj(pid, [sprite("pan.svg", 70), {"type": "BoxCollider2D", "size": [1.7, 1.2], "isTrigger": True},
                              {"type": "BasicDrag", "childSprite": ["backPanLayer%d#SpriteRenderer" % k],
                               "ClampX_L": -2.5, "ClampX_H": 2.5, "ClampY_L": -4.5, "ClampY_H": 2.2},
                              {"type": "Lvl15PlacePlate", "ParentTool": pid + "#BasicDrag",
                               "Layer2": "backPanLayer%d#SpriteRenderer" % k, "TargetObj": "slot%d" % k,
                               "ToolPlaceClip": "audio/place.wav"}],
                        [obj("backPanLayer%d" % k, [sprite("pan_pressed%d.svg" % k, 71)])],
                        position=list(BACK_PANS[place])))
    return obj("pansBack", [], kids, active=False)


def template():
    powder, clean_holder = powder_scene()
    final_layers = [
        obj("finalPowder", [], [surface("pressPowder", "pressed_powder.svg", 14, "presser16Tip", (0, 0), mode=1)],
            position=list(KIT_AT)),
        obj("kitGlueHolder", [], [surface("kitGlue", "glue.svg", -62, "glue17Tip", (0, 0), mode=1)],
            position=list(KIT_AT)),
    ]
    showcase = obj("kitLast", [], [obj("showcase", [sprite("showcase.svg", 80)], position=[0, -0.2]),
                                   obj("kitLastTop", [sprite("kit_top.svg", 81)], position=[0, 1.15], active=False)],
                   position=[7.5, 0])
    closed = obj("kitClosed", [sprite("kit_closed.svg", -40), {"type": "BoxCollider2D", "size": [4.4, 3.2]},
                               {"type": "Lvl15EnableKitMain", "KitOpenClip": "audio/compact_open.wav"}],
                 position=list(KIT_AT))
    objects = [obj("background", [sprite("background.svg", -100)]), kit_opened(), closed] + jars() + \
        [obj("tools", [], [tweezers()] + rub_tools() + bottles(), position=[0, TOOLS_LIFT])] + \
        [grind_scene(), powder] + final_layers + [pans_back(), showcase]
    rub_ids = [t[0] for t in TOOLS]
    level = {
        "type": "Level15", "levelTime": 300,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg"],
        "AllDrags": ["tweezers", "bottle", "bottle2", "grinder"] + ["powderJar%d" % k for k in range(4)] +
                    ["backPan%d" % k for k in range(4)],
        "AllDrags2": rub_ids,
        "level_BG_Music": "audio/music/calm1.json",
        "AllClips": ["audio/pour.wav", "audio/grind.wav", "audio/sparkle.wav", "audio/whoosh.wav"],
        "KitClosedMain": "kitClosed", "KitOpenedMain": "kitOpened",
        "JarNumbers": [4, 4, 4, 4], "ToolDetector": "tweezers#Lvl15DetectPeice", "ToolStep1": "tweezers",
        "Jars": ["jar%d" % k for k in range(4)],
        "ToolStep2": "brush2", "ToolStep3": "pad3",
        "PaintManagerStep2": "pansCrumbs#RubsheetManager", "PaintManagerStep3": "pansGrease#RubsheetManager",
        "PlatesHolder": "platesHolder",
        "SoapDetectors": ["soapSpot%d#CircleCollider2D" % i for i in range(len(SPOTS))],
        "Bottles": ["soapBottle%d" % i for i in range(len(SPOTS))],
        "ToolStep5": "bottle",
        "ToolStep6": "sponge6", "Soaps": ["soapPuddle%d#SpriteRenderer" % i for i in range(len(SPOTS))],
        "PaintManagerStep6": "kitFoam#RubsheetManager", "KitSoap": "kitSoap",
        "ToolStep7": "scrub7", "ObjsToEnableStep7": ["step7Layers"], "ObjsToDisableStep7": ["kitSoap", "grime", "spotMarks"],
        "PaintManagerStep7A": "kitFoamOff#RubsheetManager", "PaintManagerStep7B": "kitGrime#RubsheetManager",
        "ToolStep8": "bottle2", "Bottle2": "soapBottle2nd", "ObjsToEnableStep8": ["soapSpot2nd"],
        "ObjsToDisableStep8": [],
        "ToolStep9": "sponge9", "SoapStep9": "soapPuddle2nd#SpriteRenderer",
        "PaintManagerStep9": "kitFoam2#RubsheetManager", "KitSoap2": "kitSoap2",
        "ToolStep10": "towel10", "ObjsToEnableStep10": ["step10Layers"],
        "ObjsToDisableStep10": ["kitSoap2", "stains", "soapSpot2nd"],
        "PaintManagerStep10A": "kitFoam2Off#RubsheetManager", "PaintManagerStep10B": "kitStains#RubsheetManager",
        "ObjsToEnableStep14": ["grindScene"], "ObjsToDisableStep14": ["kitOpened"],
        "MachinesInJar": ["machine%d" % s for s in range(4)], "ToolStep14": "grinder",
        "ObjsToEnableStep15": ["powderScene"], "ObjsToDisableStep15": ["grindScene"],
        "JarsToDrag": ["powderJar%d" % k for k in range(4)], "PlateCleanedHolder": "cleanPans",
        "AllPours": ["powderJar%d#Lvl15PourPowder" % k for k in range(4)],
        "ToolStep16": "presser16", "PaintManagerStep16": "pressPowder#RubsheetManager", "FinalPowder": "finalPowder",
        "Final_S": ["panPressed%d" % k for k in range(4)], "Plates": ["cleanPan%d" % k for k in range(4)],
        "ToolStep17": "glue17", "PaintManagerStep17": "kitGlue#RubsheetManager", "Glue": "kitGlueHolder",
        "ObjsToEnableStep17": ["kitOpened"], "ObjsToDisableStep17": ["powderScene"],
        "ObjsToEnableStep18": ["pansBack"], "ObjsToDisableStep18": [],
        "KitLast": "kitLast", "KitLastTop": "kitLastTop",
    }
    return {"objects": [obj("level", [level], objects)]}
