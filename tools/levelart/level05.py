"""Level 5, washing lines: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  four washing lines run between two posts at the screen's edges, at y 2.42, 1.22, 0.02 and
  -1.18 (sagging 0.06 in the middle); each peg point hangs its garment from the line, ten on the
  upper two lines and nine on the lower two; the 38 clothes lie on a blanket on the grass
  below, on an 8 x 5 grid from y -2.27 down to -3.81 (clear of the ad banner, y < -4.1), and
  slide in from below at the start.
"""

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, tints, lighten

ART = "art/level05/"

LINE_Y = [2.42, 1.22, 0.02, -1.18]
LINE_SAG = 0.06
LINE_HALF = 2.75           # the lines end at the posts
POST_X = 2.7
HUNG_SCALE = 1.0356        # the scale a garment is hung at (the level's own)
LIE_SCALE = 1.0            # the scale it lies at on the blanket
OPENING_DROP = 3.2         # the clothes come in from this far below
OPENING_TIME = 1.2
TARGET_ACTIVE_DELAY = 1.5

# kind -> (picture width, height) in SVG units
SIZES = {"tshirt": (46, 42), "shorts": (40, 36), "sock": (22, 46), "dress": (44, 56),
         "towel": (38, 54), "trousers": (36, 58), "skirt": (42, 38), "onesie": (42, 48),
         "shirt": (46, 46), "hanky": (36, 36), "vest": (36, 44)}

# The clothes of each line, left to right: (kind, colour).
LINES = [
    [("tshirt", A.TOMATO), ("sock", A.SKY), ("dress", A.PINK), ("shorts", A.OCEAN), ("towel", A.MINT),
     ("sock", A.SUN), ("shirt", A.LAVENDER), ("skirt", A.ORANGE), ("hanky", A.GRASS), ("tshirt", A.SKY)],
    [("trousers", A.OCEAN), ("vest", A.SUN), ("onesie", A.PINK), ("sock", A.TOMATO), ("towel", A.ORANGE),
     ("tshirt", A.GRASS), ("hanky", A.LAVENDER), ("dress", A.MINT), ("sock", A.PINK), ("shorts", A.TOMATO)],
    [("shirt", A.SKY), ("skirt", A.LAVENDER), ("sock", A.GRASS), ("trousers", A.WOOD), ("onesie", A.SUN),
     ("towel", A.PINK), ("vest", A.TOMATO), ("sock", A.OCEAN), ("tshirt", A.ORANGE)],
    [("shorts", A.GRASS), ("hanky", A.SKY), ("dress", A.LAVENDER), ("sock", A.ORANGE), ("shirt", A.MINT),
     ("skirt", A.TOMATO), ("onesie", A.SKY), ("vest", A.PINK), ("towel", A.SUN)],
]


def line_y(n, x):
    """The height of line n (0-3) above x, at rest."""
    t = x / LINE_HALF
    return LINE_Y[n] - LINE_SAG * (1 - t * t)


def peg_xs(count):
    gap = 0.52 if count == 10 else 0.56
    return [gap * (i - (count - 1) / 2.0) for i in range(count)]


def peg_point(n, i):
    """Where the i-th garment of line n hangs: its centre, its top edge just above the line."""
    kind = LINES[n][i][0]
    x = peg_xs(len(LINES[n]))[i]
    h = SIZES[kind][1] / 100.0 * HUNG_SCALE
    return x, line_y(n, x) + 0.04 - h / 2


def clothes():
    """(id, kind, colour, line, index on line) for all 38, line by line."""
    out = []
    for n, row in enumerate(LINES):
        for i, (kind, c) in enumerate(row):
            out.append(("%s%d_%d" % (kind, n + 1, i + 1), kind, c, n, i))
    return out


# ---------------------------------------------------------------- garments

def tshirt(c, w, h):
    hi, b, sh, ol = tints(c)
    d = ("M14,3 Q23,9 32,3 L44,10 L40,20 L35,18 L35,40 L11,40 L11,18 L6,20 L2,10 Z")
    return [path(d, fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            path("M14,3 Q23,12 32,3", fill="none", stroke=ol, stroke_width=3),
            rect(14, 22, 5, 14, 2.5, fill=hi), rect(27, 20, 6, 18, 3, fill=sh, opacity=0.6)]


def shirt(c, w, h):
    hi, b, sh, ol = tints(c)
    d = "M14,3 L23,8 L32,3 L44,10 L43,44 L37,44 L36,19 L35,44 L11,44 L10,19 L9,44 L3,44 L2,10 Z"
    return [path(d, fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            path("M14,3 L18,12 L23,8 L28,12 L32,3", fill=A.WHITE, stroke=ol, stroke_width=3,
                 stroke_linejoin="round"),
            line(23, 10, 23, 43, stroke=ol, stroke_width=2.5)] + \
        [circle(26, y, 1.8, fill=A.WHITE) for y in (17, 25, 33)] + [rect(13, 20, 4, 18, 2, fill=hi)]


def shorts(c, w, h):
    hi, b, sh, ol = tints(c)
    d = "M4,4 L36,4 L38,34 L23,34 L20,18 L17,34 L2,34 Z"
    return [path(d, fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            rect(4, 4, 32, 6, 2, fill=sh), line(20, 10, 20, 17, stroke=ol, stroke_width=2.5),
            rect(7, 13, 4, 15, 2, fill=hi)]


def trousers(c, w, h):
    hi, b, sh, ol = tints(c)
    d = "M4,3 L32,3 L34,56 L21,56 L18,17 L15,56 L2,56 Z"
    return [path(d, fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            rect(4, 3, 28, 6, 2, fill=sh), line(18, 9, 18, 16, stroke=ol, stroke_width=2.5),
            rect(6, 14, 4, 34, 2, fill=hi), rect(25, 20, 4, 30, 2, fill=sh, opacity=0.6)]


def skirt(c, w, h):
    hi, b, sh, ol = tints(c)
    d = "M10,3 L32,3 L40,35 Q21,39 2,35 Z"
    return [path(d, fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            rect(9, 3, 24, 6, 2, fill=sh)] + \
        [line(x0, 11, x1, 34, stroke=sh, stroke_width=2.5) for x0, x1 in ((15, 11), (21, 21), (27, 31))] + \
        [rect(12, 13, 3, 14, 1.5, fill=hi)]


def dress(c, w, h):
    hi, b, sh, ol = tints(c)
    d = "M13,3 L17,3 Q22,9 27,3 L31,3 L33,20 L29,24 L42,52 Q22,56 2,52 L15,24 L11,20 Z"
    return [path(d, fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            rect(13, 22, 18, 4, 2, fill=A.WHITE, opacity=0.85),
            circle(16, 38, 2.2, fill=A.WHITE, opacity=0.8), circle(27, 44, 2.2, fill=A.WHITE, opacity=0.8),
            circle(22, 32, 2, fill=A.WHITE, opacity=0.8), rect(16, 8, 3, 12, 1.5, fill=hi)]


def towel(c, w, h):
    hi, b, sh, ol = tints(c)
    out = [rect(2, 2, 34, 50, 5, fill=b, stroke=ol, stroke_width=3.5)]
    for y in (8, 44):
        out.append(rect(4, y, 30, 4, 1, fill=A.WHITE, opacity=0.85))
    out += [rect(6, 14, 4, 26, 2, fill=hi), rect(27, 16, 5, 24, 2.5, fill=sh, opacity=0.6)]
    return out


def sock(c, w, h):
    hi, b, sh, ol = tints(c)
    d = "M4,3 L16,3 L16,30 Q20,34 20,39 Q20,44 14,44 L6,44 Q2,44 2,39 L4,30 Z"
    return [path(d, fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            rect(4, 3, 12, 7, 2, fill=A.WHITE, opacity=0.85),
            path("M2,36 Q2,44 8,44 L14,44 Q20,44 20,39", fill="none", stroke=sh, stroke_width=3),
            rect(6, 13, 3, 14, 1.5, fill=hi)]


def onesie(c, w, h):
    hi, b, sh, ol = tints(c)
    d = ("M13,3 Q21,9 29,3 L40,9 L37,19 L32,17 L32,30 L31,46 L23,46 L21,34 L19,46 L11,46 L10,30 "
         "L10,17 L5,19 L2,9 Z")
    return [path(d, fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            circle(21, 20, 5, fill=A.WHITE, opacity=0.85), circle(19.5, 19, 1, fill=ol), circle(22.5, 19, 1, fill=ol),
            rect(13, 24, 3, 14, 1.5, fill=hi)]


def hanky(c, w, h):
    hi, b, sh, ol = tints(c)
    return [rect(2, 2, 32, 32, 4, fill=A.WHITE, stroke=ol, stroke_width=3.5),
            rect(7, 7, 22, 22, 3, fill=b),
            path("M7,18 L29,18 M18,7 L18,29", stroke=A.WHITE, stroke_width=2.5, fill="none"),
            rect(9, 9, 3, 8, 1.5, fill=hi)]


def vest(c, w, h):
    hi, b, sh, ol = tints(c)
    d = "M8,2 L13,2 Q18,12 23,2 L28,2 L28,12 Q34,16 34,24 L34,42 L2,42 L2,24 Q2,16 8,12 Z"
    return [path(d, fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            rect(4, 30, 28, 5, 2, fill=A.WHITE, opacity=0.7), rect(6, 18, 3, 10, 1.5, fill=hi)]


DRAW = {"tshirt": tshirt, "shirt": shirt, "shorts": shorts, "trousers": trousers, "skirt": skirt,
        "dress": dress, "towel": towel, "sock": sock, "onesie": onesie, "hanky": hanky, "vest": vest}


def garment(kind, c):
    w, h = SIZES[kind]
    return DRAW[kind](c, w, h)


def outline(kind, c):
    """The faint picture of a garment at its peg point: what hangs there."""
    w, h = SIZES[kind]
    return A.svg(w, h, group(garment(kind, c), opacity=0.3))


def pegs():
    """Two wooden pegs, 40 SVG units apart at most, drawn over the garment's top edge."""
    hi, wood, sh, ol = tints(A.WOOD)
    out = []
    for x in (8, 30):
        out += [rect(x - 3, 0, 6, 14, 2.5, fill=wood, stroke=ol, stroke_width=2),
                rect(x - 1.5, 2, 1.6, 9, 0.8, fill=hi)]
    return out


PW, PH = 38, 14


# ---------------------------------------------------------------- background, lines

BW, BH = 1400, 2200
M = A.WorldMap(BW, BH)
GRASS_TOP = -1.9
BLANKET = (-2.7, -4.55, 2.7, -1.98)


def art_background():
    body = [rect(0, 0, BW, BH, 0, fill="#E8F6FF")]
    # Soft clouds, then the lawn.
    for cx, cy, s in ((-1.6, 3.9, 1.0), (1.5, 4.4, 0.8), (0.4, 3.2, 0.6)):
        body += [ellipse(M.x(cx), M.y(cy), 90 * s, 34 * s, fill=A.WHITE, opacity=0.9),
                 ellipse(M.x(cx) + 50 * s, M.y(cy) - 18 * s, 50 * s, 30 * s, fill=A.WHITE, opacity=0.9)]
    gt = M.y(GRASS_TOP)
    ghi, g, gsh, gol = tints(A.GRASS)
    body += [rect(-20, gt, BW + 40, BH - gt + 20, 0, fill="#CDEBB4"),
             path("M-20,%s Q350,%s 700,%s T1420,%s L1420,%s L-20,%s Z" % (
                 f(gt + 10), f(gt - 20), f(gt + 10), f(gt + 10), f(gt + 40), f(gt + 40)), fill="#BFE3A2"),
             line(-20, gt, BW + 20, gt, stroke=lighten(A.GRASS, -0.05), stroke_width=5)]
    rnd = A.Lcg(5)
    for _ in range(40):
        x, y = rnd.uniform(0, BW), rnd.uniform(gt + 30, BH)
        body.append(path("M%s,%s l-6,-16 M%s,%s l6,-16" % (f(x), f(y), f(x + 6), f(y)), stroke="#A9D68A",
                         stroke_width=3, fill="none"))
    # The blanket the clothes lie on.
    x0, y0, x1, y1 = M.x(BLANKET[0]), M.y(BLANKET[3]), M.x(BLANKET[2]), M.y(BLANKET[1])
    bhi, bb, bsh, bol = tints("#F6D6A8")
    body += [rect(x0 + 8, y0 + 12, x1 - x0, y1 - y0, 26, fill=A.INK, opacity=0.08),
             rect(x0, y0, x1 - x0, y1 - y0, 26, fill=bb, stroke=bol, stroke_width=6)]
    for k in range(1, 9):
        x = x0 + k * (x1 - x0) / 9
        body.append(line(x, y0 + 6, x, y1 - 6, stroke=lighten("#F6D6A8", 0.35), stroke_width=10, opacity=0.7))
    for k in range(1, 5):
        y = y0 + k * (y1 - y0) / 5
        body.append(line(x0 + 6, y, x1 - 6, y, stroke=lighten("#F6D6A8", 0.35), stroke_width=10, opacity=0.7))
    # The two posts the lines are tied to.
    phi, pw, psh, pol = tints(A.WOOD)
    for side in (-1, 1):
        x = M.x(side * POST_X)
        top, bottom = M.y(LINE_Y[0] + 0.25), M.y(GRASS_TOP - 0.15)
        body += [rect(x - 9, top, 18, bottom - top, 6, fill=pw, stroke=pol, stroke_width=4),
                 rect(x - 5, top + 8, 4, bottom - top - 16, 2, fill=phi)]
        for y in LINE_Y:
            body.append(circle(x, M.y(y), 7, fill=psh, stroke=pol, stroke_width=3))
    return A.svg(BW, BH, body)


RW, RH = 560, 30


def art_line():
    """One washing line, 5.5 units long, its centre the object's origin, sagging in the middle."""
    mid = RH / 2
    d = "M2,%s Q%s,%s %s,%s" % (f(mid - LINE_SAG * 100 / 2), f(RW / 2), f(mid + LINE_SAG * 100 * 1.5),
                                 f(RW - 2), f(mid - LINE_SAG * 100 / 2))
    return A.svg(RW, RH, [path(d, fill="none", stroke="#8E96A3", stroke_width=5, stroke_linecap="round"),
                          path(d, fill="none", stroke=A.WHITE, stroke_width=1.5, opacity=0.7,
                               transform="translate(0 -1)")])


# ---------------------------------------------------------------- hint, complete, fail, thumbnail

def mini_lines(hung, lines=4, outlines=False):
    """The lines with their first `hung` garments (and, when asked, the faint pictures of the rest
    at their peg points), in world units x100 about (0, 0.6) (icons)."""
    mm = A.WorldMap(600, 460, 0, 0.6)
    body = [rect(0, 0, 600, 460, 30, fill="#E8F6FF")]
    phi, pw, psh, pol = tints(A.WOOD)
    for side in (-1, 1):
        body.append(rect(mm.x(side * POST_X) - 9, 0, 18, 460, 6, fill=pw, stroke=pol, stroke_width=4))
    k = 0
    for n in range(lines):
        y0 = mm.y(LINE_Y[n])
        body.append(path("M0,%s Q300,%s 600,%s" % (f(y0), f(y0 + LINE_SAG * 200), f(y0)), fill="none",
                         stroke="#8E96A3", stroke_width=5))
        for i, (kind, c) in enumerate(LINES[n]):
            x, y = peg_point(n, i)
            w, h = SIZES[kind]
            at = "translate(%s %s)" % (f(mm.x(x) - w / 2), f(mm.y(y) - h / 2))
            if k < hung:
                body += group(garment(kind, c) + group(pegs(), "translate(%s -6)" % f((w - PW) / 2)), at)
            elif outlines:
                body += group(group(garment(kind, c), opacity=0.3) + group(pegs(), "translate(%s -6)" % f((w - PW) / 2)), at)
            k += 1
    return body


def art_hint():
    w = h = 700
    body = A.card(w, h, "#E8F6FF")
    body += group(mini_lines(3, 2, outlines=True), "translate(50 40) scale(1.0)")
    kind, c = LINES[0][3]
    body += group(garment(kind, c), "translate(480 560) rotate(-20) scale(2.4) translate(-20 -18)")
    # From the shorts on the blanket up to their peg point, the fourth on the top line.
    body += A.embed_common("arrow.svg", "translate(322 228) rotate(-118) scale(1.3) translate(-80 -50)")
    body += A.embed_common("hand.svg", "translate(470 560) scale(0.9)")
    return A.svg(w, h, body)


def art_complete():
    w = h = 400
    body = A.card(w, h, "#EAF7EC")
    body += group(mini_lines(38), "translate(20 50) scale(0.6)")
    body += A.embed_common("sparkle.svg", "translate(20 20) scale(0.8)")
    body += A.embed_common("heart.svg", "translate(290 290) scale(0.7)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += group(mini_lines(6, 2), "translate(35 50) scale(0.55)")
    for k, (x, y, r) in enumerate([(90, 320, 40), (200, 330, -30), (310, 315, 70)]):
        kind, c = LINES[2][k]
        pw, ph = SIZES[kind]
        body += group(garment(kind, c), "translate(%d %d) rotate(%d) scale(1.6) translate(%s %s)"
                      % (x, y, r, f(-pw / 2), f(-ph / 2)))
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = A.card(w, h, "#EAF7EC")
    body += group(mini_lines(38), "translate(20 60) scale(0.6)")
    body += A.embed_common("sparkle.svg", "translate(300 20) scale(0.8)")
    return A.svg(w, h, body)


def art():
    out = {"background.svg": art_background(), "line.svg": art_line(), "pegs.svg": A.svg(PW, PH, pegs()),
           "hint0.svg": art_hint(), "complete.svg": art_complete(), "fail.svg": art_fail(),
           "thumbnail.svg": art_thumbnail()}
    for name, kind, c, n, i in clothes():
        w, h = SIZES[kind]
        out[name + ".svg"] = A.svg(w, h, garment(kind, c))
        out[name + "_place.svg"] = outline(kind, c)
    return out


# ---------------------------------------------------------------- template

sprite = A.sprites(ART)


obj = A.obj

GRID_X = [-2.31 + 0.66 * i for i in range(8)]
GRID_Y = [-2.27 - 0.385 * i for i in range(5)]  # the bottom row clears the banner (y < -4.1)
# The blanket spots, shuffled once (fixed) so the lines' clothes lie mixed.
ORDER = [12, 30, 5, 21, 38, 9, 26, 1, 17, 34, 14, 3, 28, 19, 36, 7, 24, 10, 32, 0, 15, 27, 6, 39,
         20, 2, 35, 11, 29, 16, 4, 23, 37, 8, 25, 13, 31, 18]
TILTS = [18, -24, 9, -15, 27, -6, 21, -28, 12, -19, 4, 25, -11, 16]


def template():
    places, things = [], []
    for k, (name, kind, c, n, i) in enumerate(clothes()):
        w, h = SIZES[kind]
        pid = name + "Peg"
        px, py = peg_point(n, i)
        places.append(obj(pid, [
            sprite(name + "_place.svg", -30),
            {"type": "BoxCollider2D", "size": [w / 100.0 * 0.9, h / 100.0 * 0.9], "isTrigger": True},
        ], [obj(pid + "Pegs", [sprite("pegs.svg", 90)], position=[0, round(h / 200.0 - 0.03, 4)])],
            position=[round(px, 4), round(py, 4)], scale=HUNG_SCALE))
        s = ORDER[k]
        tilt = TILTS[k % len(TILTS)]
        order = 10 + k
        things.append(obj(name, [
            sprite(name + ".svg", order),
            {"type": "BoxCollider2D", "size": [w / 100.0 * 0.85, h / 100.0 * 0.85]},
            {"type": "BasicDrag", "canDrag": False, "ClampY_L": -4.5, "ClampY_H": 2.7},
            {"type": "Lvl5DetectItem", "ParentTool": name, "thisLevel": "level", "TargetObj": pid,
             "ropeIndex": n, "startOrder": order, "placeOrder": 40 + k, "startRot": tilt,
             "ItemPlaceClip": "audio/place.wav"},
        ], position=[round(GRID_X[s % 8], 4), round(GRID_Y[s // 8], 4)], rotation=tilt, scale=LIE_SCALE))
    opening = {"type": "Animator", "defaultState": "In", "states": [
        {"name": "In", "clip": {"length": OPENING_TIME, "loop": False, "curves": [
            {"property": "position", "keys": [{"t": 0, "v": [0, -OPENING_DROP]},
                                              {"t": OPENING_TIME * 0.75, "v": [0, 0.12]},
                                              {"t": OPENING_TIME, "v": [0, 0]}]}]}}]}
    level = {
        "type": "Level5", "levelTime": 150,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg"],
        "AllDrags": [t["id"] for t in things],
        "level_BG_Music": "audio/music/calm1.json",
        "targetActiveDelay": TARGET_ACTIVE_DELAY,
        "ItemAnimator": "clothes#Animator", "ItemTarget": "pegPoints",
        "AllItems": [t["id"] for t in things],
        "Ropes": ["line%d" % (n + 1) for n in range(4)],
        "itemsTotal": len(things),
    }
    lines = [obj("line%d" % (n + 1), [sprite("line.svg", -20)], position=[0, round(LINE_Y[n] - 0.03, 4)])
             for n in range(4)]
    return {"objects": [obj("level", [level], [
        obj("background", [sprite("background.svg", -100)]),
    ] + lines + [
        obj("pegPoints", [], places, active=False),
        obj("clothes", [opening], things, position=[0, -OPENING_DROP]),
    ])]}
