"""Level 26, clay pots: the pictures and the level template.

World layout (units; the camera shows 5.7 each way from the centre, so the view is 11.4 tall and
about 6.4 wide, and the HUD covers y > 3.2): three wooden shelves across the wall, their boards'
tops at y 1.65, -0.75 and -3.15; five slots on each, 1.15 apart from x -2.3 to 2.3, each marked on
the board by a faint round mark. Every pot picture is one canvas tall (1.1) with the pot standing
on its bottom edge, so all pots of a shelf stand on its board with their centres at the shelf's
row height (Y_Val).

The shelves read as orders at a glance: the top one holds tall vases graded by height, the middle
one round pots graded by width, the bottom one pots painted with one to five dots. Either way
round is solved: small to big (RightPlace) or big to small (alternateRightPlace).
"""

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, group, tints, lighten

ART = "art/level26/"

VIEW_HALF_H = 5.7
SLOT_X = [-2.3, -1.15, 0.0, 1.15, 2.3]
ROW_Y = [2.2, -0.3, -2.8]          # the pots' centres (Y_Val)
CANVAS_H = 130                     # every pot picture's height (SVG units, 100 a world unit)
BOARD_TOP = [y - CANVAS_H / 200.0 for y in ROW_Y]
ROWS = ["Top", "Mid", "Bottom"]
CLAMP_X = 2.45
# A pot's slot detector and the slots sit in the board under the pots' feet, where no finger
# takes a pot.
FOOT = -(CANVAS_H / 200.0 + 0.08)
# Each shelf's start slot of pot i (the pot that belongs at slot i in the small-to-big order).
START = [[2, 4, 0, 3, 1], [3, 0, 4, 1, 2], [1, 3, 4, 0, 2]]

TERRACOTTA = "#D9774B"
GLAZE = A.OCEAN
CLAY = "#F1D9B5"

# (width, height) of each pot, per shelf.
SIZES = [[(round(w * 1.2), round(h * 1.2)) for w, h in row] for row in [
    [(40, 52), (42, 64), (44, 76), (46, 88), (48, 100)],   # vases, graded by height
    [(46, 60), (56, 62), (66, 64), (76, 66), (86, 68)],    # round pots, graded by width
    [(78, 74)] * 5,                                        # dotted pots, one to five dots
]]


def vase(w, h, c):
    """A tall vase standing on the canvas bottom: neck, shoulders, belly, foot."""
    hi, b, sh, ol = tints(c)
    cx, bot = w / 2.0 + 6, CANVAS_H - 3
    top = bot - h
    neck = w * 0.26
    d = ("M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(cx - neck), f(top), f(cx + neck), f(top),
        f(cx + neck), f(top + h * 0.22), f(cx + w / 2), f(top + h * 0.5),
        f(cx + w / 2 + 2), f(bot - h * 0.12), f(cx + w * 0.3), f(bot),
        f(cx - w * 0.3), f(bot),
        f(cx - w / 2 - 2), f(bot - h * 0.12), f(cx - w / 2), f(top + h * 0.5),
        f(cx - neck), f(top + h * 0.22), f(cx - neck), f(top)))
    return [path(d, fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            rect(cx - neck - 3, top - 2, 2 * neck + 6, 7, 3, fill=sh, stroke=ol, stroke_width=3),
            path("M%s,%s Q%s,%s %s,%s" % (f(cx - w * 0.28), f(top + h * 0.45), f(cx - w * 0.34),
                                          f(top + h * 0.7), f(cx - w * 0.2), f(bot - h * 0.14)),
                 fill="none", stroke=hi, stroke_width=4, stroke_linecap="round"),
            rect(cx - w * 0.42, top + h * 0.58, w * 0.84, 4, 2, fill=sh, opacity=0.7)]


def round_pot(w, h, c):
    """A wide-bellied pot with a rim, standing on the canvas bottom."""
    hi, b, sh, ol = tints(c)
    cx, bot = w / 2.0 + 6, CANVAS_H - 3
    top = bot - h
    rim = w * 0.36
    d = ("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
        f(cx - rim), f(top + 8),
        f(cx - w / 2 - 3), f(top + h * 0.45), f(cx - w * 0.3), f(bot),
        f(cx + w * 0.3), f(bot),
        f(cx + w / 2 + 3), f(top + h * 0.45), f(cx + rim), f(top + 8),
        f(cx), f(top + 12), f(cx - rim), f(top + 8)))
    return [path(d, fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            rect(cx - rim - 4, top, 2 * rim + 8, 10, 4, fill=hi, stroke=ol, stroke_width=3),
            path("M%s,%s Q%s,%s %s,%s" % (f(cx - w * 0.3), f(top + h * 0.35), f(cx - w * 0.38),
                                          f(top + h * 0.6), f(cx - w * 0.22), f(bot - 8)),
                 fill="none", stroke=hi, stroke_width=4, stroke_linecap="round"),
            path("M%s,%s Q%s,%s %s,%s" % (f(cx - w * 0.4), f(top + h * 0.55), f(cx), f(top + h * 0.68),
                                          f(cx + w * 0.4), f(top + h * 0.55)),
                 fill="none", stroke=sh, stroke_width=3)]


def dotted_pot(w, h, dots):
    """A plain clay pot painted with `dots` green dots in a row round its belly."""
    hi, b, sh, ol = tints(CLAY)
    cx, bot = w / 2.0 + 6, CANVAS_H - 3
    top = bot - h
    d = ("M%s,%s L%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (
        f(cx - w / 2), f(top + 10), f(cx + w / 2), f(top + 10),
        f(cx + w * 0.36), f(bot - 6), f(cx + w * 0.34), f(bot), f(cx + w * 0.26), f(bot),
        f(cx - w * 0.26), f(bot), f(cx - w * 0.34), f(bot), f(cx - w * 0.36), f(bot - 6)))
    body = [path(d, fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            rect(cx - w / 2 - 4, top, w + 8, 14, 4, fill=hi, stroke=ol, stroke_width=3),
            rect(cx - w * 0.38, top + 20, 5, h - 36, 2.5, fill=hi)]
    ghi, gb, gsh, gol = tints(A.GRASS)
    gap = 12.0
    y = top + h * 0.55
    for k in range(dots):
        x = cx + gap * (k - (dots - 1) / 2.0)
        body.append(circle(x, y, 4.8, fill=gb, stroke=gol, stroke_width=2))
    return body


def pot_shapes(row, i):
    w, h = SIZES[row][i]
    if row == 0:
        return vase(w, h, TERRACOTTA)
    if row == 1:
        return round_pot(w, h, GLAZE)
    return dotted_pot(w, h, i + 1)


def pot_svg(row, i):
    w, _ = SIZES[row][i]
    return A.svg(w + 12, CANVAS_H, pot_shapes(row, i))


def pot_name(row, i):
    return "pot%s%d" % (ROWS[row], i + 1)


# ---------------------------------------------------------------- background

BW, BH = 720, 1160  # covers the view (6.4 x 11.4) with a margin


def shelves(mm, marks=True):
    """The three boards with their brackets and slot marks, on a world map."""
    hi, b, sh, ol = tints(A.WOOD)
    body = []
    for top in BOARD_TOP:
        y = mm.y(top)
        body.append(rect(mm.x(-3.2) - 20, y - 2, mm.x(3.2) - mm.x(-3.2) + 40, 26, 6, fill=b, stroke=ol,
                         stroke_width=4))
        body.append(rect(mm.x(-3.2) - 20, y - 2, mm.x(3.2) - mm.x(-3.2) + 40, 8, 4, fill=hi))
        for bx in (-2.85, 2.85):
            body.append(path("M%s,%s l0,46 l-22,-46 Z" % (f(mm.x(bx) + 11), f(y + 24)), fill=sh, stroke=ol,
                             stroke_width=3, stroke_linejoin="round"))
        if marks:
            for x in SLOT_X:
                body.append(ellipse(mm.x(x), y + 1, 36, 6, fill=sh, opacity=0.55))
    return body


def art_background():
    mm = A.WorldMap(BW, BH, 0, 0)
    _, _, wall_sh, _ = tints("#F4E3CF")
    body = [rect(0, 0, BW, BH, 0, fill="url(#wall)")]
    # A few plaster specks, behind everything.
    for k, (x, y) in enumerate([(80, 420), (640, 520), (120, 840), (600, 930), (360, 1080)]):
        body.append(circle(x, y, 5 + k % 3, fill=wall_sh, opacity=0.5))
    body += shelves(mm)
    return A.svg(BW, BH, body, defs=[A.vgrad("wall", "#FBEFE1", "#EBD3B8", 0.6)])


# ---------------------------------------------------------------- hint, complete, fail, thumbnail

def mini_shelves(order_of_row):
    """The three shelves with the pots at the slots given per row (slot -> pot index), in world
    units x100 about (0, -0.2) (icons)."""
    mm = A.WorldMap(700, 800, 0, -0.2)
    body = [rect(0, 0, 700, 800, 40, fill="#FBEFE1")] + shelves(mm, marks=False)
    for row in range(3):
        for slot, i in enumerate(order_of_row[row]):
            w, _ = SIZES[row][i]
            at = "translate(%s %s)" % (f(mm.x(SLOT_X[slot]) - (w + 12) / 2.0), f(mm.y(ROW_Y[row]) - CANVAS_H / 2.0))
            body += group(pot_shapes(row, i), at)
    return body


SOLVED = [[0, 1, 2, 3, 4], [4, 3, 2, 1, 0], [0, 1, 2, 3, 4]]


def art_hint():
    w = h = 700
    body = A.card(w, h, "#FBEFE1")
    mm = A.WorldMap(700, 700, 0, 2.0)
    body += shelves(mm, marks=True)[:4]
    # One shelf out of order: the tallest vase is dragged along the shelf to the end.
    order = [0, 1, 4, 2, 3]
    for slot, i in enumerate(order):
        wd, _ = SIZES[0][i]
        x = mm.x(SLOT_X[slot]) - (wd + 12) / 2.0
        shapes = pot_shapes(0, i)
        body += group(A.faded(shapes, 0.45) if i == 4 else shapes,
                      "translate(%s %s)" % (f(x), f(mm.y(ROW_Y[0]) - CANVAS_H / 2.0)))
    wd, _ = SIZES[0][4]
    body += group(pot_shapes(0, 4), "translate(%s %s)" % (f(mm.x(SLOT_X[4]) - (wd + 12) / 2.0 + 20),
                                                         f(mm.y(ROW_Y[0]) - CANVAS_H / 2.0 - 40)))
    body += A.embed_common("arrow.svg", "translate(390 420) scale(1.2) translate(-80 -50)")
    body += A.embed_common("hand.svg", "translate(560 380) scale(0.9)")
    # Small to big, or big to small: both are right.
    for k, s in enumerate([0.55, 0.7, 0.85, 1.0]):
        body.append(rect(150 + k * 60, 620 - 60 * s, 36, 60 * s, 8, fill=TERRACOTTA, opacity=0.85))
    body.append(path("M420,600 l40,0 m-12,-12 l12,12 l-12,12", fill="none", stroke=A.GRASS, stroke_width=8,
                     stroke_linecap="round", stroke_linejoin="round"))
    return A.svg(w, h, body)


def icon(bg):
    w = h = 400
    body = A.card(w, h, bg)
    body += group(mini_shelves(SOLVED), "translate(42 22) scale(0.45)")
    return w, h, body


def art_complete():
    w, h, body = icon("#EAF7EC")
    body += A.embed_common("sparkle.svg", "translate(20 20) scale(0.8)")
    body += A.embed_common("heart.svg", "translate(290 290) scale(0.7)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += group(mini_shelves(START), "translate(42 22) scale(0.45)")
    return A.svg(w, h, body)


def art_thumbnail():
    w, h, body = icon("#FBEFE1")
    body += A.embed_common("sparkle.svg", "translate(300 20) scale(0.8)")
    return A.svg(w, h, body)


def art():
    out = {"background.svg": art_background(), "hint0.svg": art_hint(), "complete.svg": art_complete(),
           "fail.svg": art_fail(), "thumbnail.svg": art_thumbnail()}
    for row in range(3):
        for i in range(5):
            out[pot_name(row, i) + ".svg"] = pot_svg(row, i)
    return out


# ---------------------------------------------------------------- template

sprite = A.sprites(ART)
obj = A.obj


def template():
    shelves_objs = []
    level = {
        "type": "Level26", "levelTime": 120,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg"],
        "level_BG_Music": "audio/music/calm2.json",
        "cameraOverridedFOV": VIEW_HALF_H,
        "AllDrags": [],
    }
    for row, name in enumerate(ROWS):
        y = ROW_Y[row]
        slots = []
        for s, x in enumerate(SLOT_X):
            slots.append(obj("slot%s%d" % (name, s + 1), [
                {"type": "BoxCollider2D", "size": [0.3, 0.2], "isTrigger": True}],
                position=[x, round(y + FOOT, 3)]))
        pots = []
        for i in range(5):
            w, h = SIZES[row][i]
            pid = pot_name(row, i)
            order = 10 + row * 5 + i
            pots.append(obj(pid, [
                sprite(pid + ".svg", order),
                {"type": "BoxCollider2D", "size": [round(w / 100.0 + 0.06, 3), round(h / 100.0, 3)],
                 "offset": [0, round(-(CANVAS_H - 3 - h) / 200.0 - 0.015, 3)]},
                {"type": "BasicDrag", "canDrag": False, "ClampX_L": -CLAMP_X, "ClampX_H": CLAMP_X,
                 "ClampY_L": y, "ClampY_H": y},
            ], [obj(pid + "Detect", [
                {"type": "BoxCollider2D", "size": [0.2, 0.1], "isTrigger": True},
                {"type": "Level26PlacePot", "ThisLevel": "level", "PotPos": row, "ParentTool": pid,
                 "TargetObjs": [sl["id"] for sl in slots], "Y_Val": y, "posInLevelArray": i,
                 "currentPlace": START[row][i], "RightPlace": i, "alternateRightPlace": 4 - i,
                 "ToolPlaceClip": "audio/place.wav"},
            ], position=[0, FOOT])], position=[SLOT_X[i], y]))
        level[name + "Pots"] = [p["id"] for p in pots]
        level[name + "PotDetects"] = [p["id"] + "Detect" for p in pots]
        level[name + "Targets"] = [sl["id"] for sl in slots]
        level["AllDrags"] += [p["id"] for p in pots]
        shelves_objs.append(obj("shelf" + name, [], slots + pots))
    return {"objects": [obj("level", [level], [obj("background", [sprite("background.svg", -100)])]
                            + shelves_objs)]}
