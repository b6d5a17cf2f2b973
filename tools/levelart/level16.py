"""Level 16, keyboard: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  a dusty keyboard lies on a desk, its board from x -2.7 to 2.7 and y -0.75 to 1.75, with 84
  keys in six rows of fourteen (centres from x -2.405 to 2.405, y 1.45 down to -0.45). The rub
  tools wait below the view and slide up one per step to rest at (0, -3.35) under the board: a
  brush (it puffs dust where it meets the dust heaps), a cloth whose dirt shows as it picks it
  up, a wet wipe, a soap bottle, a sponge, a towel, the key puller (its loop at the top pulls
  every key it passes) and a small board brush. The tray of keys rises to (0, -3.0) for the
  last step. Layers bottom to top: the bare board, its dust (step 8), the keys, then over the
  keys the soap residue (step 6), the dust and foam to rinse (step 5), the soap foam (step 4),
  the sticky marks, crumbs and dirt (steps 3, 2, 1).
"""

from levelart import lib as A
from levelart import rubart as R
from levelart.lib import f, path, circle, ellipse, rect, line, group, tints, lighten

ART = "art/level16/"
sprite = A.sprites(ART)

BOARD_W, BOARD_H = 540, 250
BOARD_AT = (0.0, 0.5)
COLS, ROWS = 14, 6
PITCH_X, PITCH_Y = 0.37, 0.38
KEY0 = (-2.405, 1.45)            # the top left key's centre
KEY_PX = 66                      # key pictures are drawn at twice their size
TRAY_PITCH = 0.32
REST_Y = -3.35
TRAY_HOLDER_Y = -3.0 + 8.15      # the tray's local slide to (0, -8.15) brings it to rest at y -3.0, clear of the banner
BGW, BGH = 1400, 2200
M = A.WorldMap(BGW, BGH)

KEYCAP = "#F4F6FA"
DIRT = "#7B6652"
DUST = "#A8A092"

# Straight-stroke glyphs on a 10 x 10 grid: the letters and digits a keycap can carry.
GLYPHS = {
    "A": [(1, 10, 5, 0), (5, 0, 9, 10), (3, 6, 7, 6)],
    "E": [(2, 0, 2, 10), (2, 0, 8, 0), (2, 5, 7, 5), (2, 10, 8, 10)],
    "F": [(2, 0, 2, 10), (2, 0, 8, 0), (2, 5, 7, 5)],
    "H": [(2, 0, 2, 10), (8, 0, 8, 10), (2, 5, 8, 5)],
    "I": [(5, 0, 5, 10), (3, 0, 7, 0), (3, 10, 7, 10)],
    "K": [(2, 0, 2, 10), (8, 0, 2, 6), (4, 4, 8, 10)],
    "L": [(2, 0, 2, 10), (2, 10, 8, 10)],
    "M": [(1, 10, 1, 0), (1, 0, 5, 6), (5, 6, 9, 0), (9, 0, 9, 10)],
    "N": [(2, 10, 2, 0), (2, 0, 8, 10), (8, 10, 8, 0)],
    "T": [(1, 0, 9, 0), (5, 0, 5, 10)],
    "V": [(1, 0, 5, 10), (5, 10, 9, 0)],
    "W": [(0, 0, 2, 10), (2, 10, 5, 4), (5, 4, 8, 10), (8, 10, 10, 0)],
    "X": [(1, 0, 9, 10), (9, 0, 1, 10)],
    "Y": [(1, 0, 5, 5), (9, 0, 5, 5), (5, 5, 5, 10)],
    "Z": [(1, 0, 9, 0), (9, 0, 1, 10), (1, 10, 9, 10)],
    "1": [(3, 2, 5, 0), (5, 0, 5, 10), (3, 10, 7, 10)],
    "4": [(6, 10, 6, 0), (6, 0, 1, 7), (1, 7, 9, 7)],
    "7": [(1, 0, 9, 0), (9, 0, 4, 10)],
}
ORDER = ["1", "4", "7", "A", "E", "F", "H", "I", "K", "L", "M", "N", "T", "V", "W", "X", "Y", "Z"]


def key_glyph(r, c):
    """The glyph of the key in row r, column c; the corner keys are coloured keys."""
    if (r, c) == (0, 0):
        return "esc"
    if (r, c) in ((3, 13), (2, 13)):
        return "enter"
    if r == 5 and 4 <= c <= 9:
        return "space"
    return ORDER[(r * 5 + c * 7) % len(ORDER)]


def key_shapes(glyph):
    s = KEY_PX
    cap, hi = KEYCAP, "#FFFFFF"
    if glyph == "esc":
        cap, hi = "#F7B6A8", "#FFD9D0"
    elif glyph == "enter":
        cap, hi = "#B9E3A0", "#DDF3CF"
    out = [path(A.rrect_d(2, 4, s - 4, s - 6, 10), fill=lighten(cap, -0.25)),
           path(A.rrect_d(2, 2, s - 4, s - 8, 10), fill=cap, stroke="#8F98A6", stroke_width=3),
           path(A.rrect_d(10, 8, s - 20, s - 24, 7), fill=hi)]
    if glyph in GLYPHS:
        for (x1, y1, x2, y2) in GLYPHS[glyph]:
            out.append(line(22 + x1 * 2.2, 16 + y1 * 2.2, 22 + x2 * 2.2, 16 + y2 * 2.2, stroke=A.INK,
                            stroke_width=3.5, stroke_linecap="round"))
    elif glyph == "esc":
        out.append(circle(s / 2.0, s / 2.0 - 4, 8, fill="none", stroke=A.INK, stroke_width=3.5))
    elif glyph == "enter":
        out.append(path("M44,18 L44,34 L22,34 M28,28 L22,34 L28,40", fill="none", stroke=A.INK, stroke_width=3.5,
                        stroke_linecap="round", stroke_linejoin="round"))
    else:   # a stretch of the space bar
        out.append(line(14, s / 2.0 + 8, s - 14, s / 2.0 + 8, stroke="#C5CCD6", stroke_width=3))
    return out


def key_at(r, c):
    return KEY0[0] + c * PITCH_X, KEY0[1] - r * PITCH_Y


def board_xy(wx, wy):
    return (wx - BOARD_AT[0]) * 100.0 + BOARD_W / 2.0, BOARD_H / 2.0 - (wy - BOARD_AT[1]) * 100.0


# ---------------------------------------------------------------- the board and its layers

def board_shapes():
    hi, base, sh, ol = tints("#5B6274")
    out = [path(A.rrect_d(4, 8, BOARD_W - 8, BOARD_H - 10, 26), fill=lighten("#5B6274", -0.2)),
           path(A.rrect_d(4, 4, BOARD_W - 8, BOARD_H - 12, 26), fill=base, stroke=ol, stroke_width=6),
           path(A.rrect_d(14, 12, BOARD_W - 28, 10, 5), fill=hi, opacity=0.6)]
    # The switches left bare once the keys are off: a cross in a socket per key.
    for r in range(ROWS):
        for c in range(COLS):
            x, y = board_xy(*key_at(r, c))
            out.append(rect(x - 14, y - 14, 28, 28, 5, fill=sh))
            out.append(path("M%s,%s L%s,%s M%s,%s L%s,%s" % (f(x - 6), f(y), f(x + 6), f(y), f(x), f(y - 6), f(x),
                                                              f(y + 6)), stroke="#8E96A8", stroke_width=3))
    out.append(circle(BOARD_W - 30, 18, 4, fill=A.MINT))
    return out


def spread(seed, count, colours, size, alpha, w=BOARD_W, h=BOARD_H, margin=14):
    rnd = A.Lcg(seed)
    out = []
    for k in range(count):
        cx, cy = rnd.uniform(margin, w - margin), rnd.uniform(margin, h - margin)
        r = rnd.uniform(*size)
        out.append(path(A.blob_d(cx, cy, r, r * rnd.uniform(0.6, 0.95), 9, 0.25, seed * 13 + k, rot=rnd.uniform(0, 90)),
                        fill=colours[k % len(colours)], fill_opacity=round(rnd.uniform(*alpha), 2)))
    return out


def veil(colour, alpha):
    return [path(A.rrect_d(6, 6, BOARD_W - 12, BOARD_H - 14, 24), fill=colour, opacity=alpha)]


def dirt_shapes():
    return veil(DIRT, 0.3) + spread(161, 30, [DIRT, "#5E4B3A"], (14, 30), (0.6, 0.85))


def crumbs_shapes():
    rnd = A.Lcg(162)
    out = []
    for k in range(70):
        cx, cy = rnd.uniform(16, BOARD_W - 16), rnd.uniform(14, BOARD_H - 14)
        out.append(path(A.blob_d(cx, cy, rnd.uniform(4, 8), rnd.uniform(3, 6), 6, 0.3, 1620 + k), fill="#E0B872",
                        stroke="#A98344", stroke_width=1.5))
    return out


def sticky_shapes():
    return spread(163, 10, ["#B5651D", "#8E4B12"], (16, 28), (0.55, 0.7))


def foam_shapes():
    rnd = A.Lcg(164)
    out = veil("#FFFFFF", 0.55)
    for k in range(70):
        cx, cy = rnd.uniform(16, BOARD_W - 16), rnd.uniform(14, BOARD_H - 14)
        r = rnd.uniform(8, 18)
        out.append(circle(cx, cy, r, fill="#FFFFFF", stroke="#CFE6F5", stroke_width=2.5))
    return out


def wash_dust_shapes():
    return veil(DUST, 0.25) + spread(165, 26, [DUST, "#948B7C"], (12, 26), (0.6, 0.8))


def residue_shapes():
    return veil("#BFE6F2", 0.35) + spread(166, 16, ["#DDF3FA", "#A9D8E8"], (14, 26), (0.6, 0.8))


def board_dust_shapes():
    """Dust and crumbs on the bare board, under the keys."""
    return spread(167, 40, [DUST, "#8C8476", "#C9A36A"], (8, 18), (0.75, 0.95))


def shower_shapes():
    """Soap bubbles showering over the keys while the soap goes on."""
    rnd = A.Lcg(168)
    out = []
    for k in range(26):
        cx, cy = rnd.uniform(20, BOARD_W - 20), rnd.uniform(10, 90)
        r = rnd.uniform(6, 14)
        out.append(circle(cx, cy, r, fill="#FFFFFF", stroke="#9ED4EA", stroke_width=2.5, fill_opacity=0.7))
    return out


# ---------------------------------------------------------------- the tools (tip at the top)

def brush_shapes():
    out = [path(A.rrect_d(8, 30, 84, 26, 10), fill=A.WOOD, stroke=lighten(A.WOOD, -0.3), stroke_width=5)]
    for k in range(10):
        out.append(line(13 + k * 8.2, 30, 13 + k * 8.2, 6, stroke=A.SUN, stroke_width=5, stroke_linecap="round"))
    out.append(path(A.rrect_d(36, 54, 28, 90, 12), fill=A.TOMATO, stroke=lighten(A.TOMATO, -0.3), stroke_width=5))
    return out


def cloth_shapes():
    hi, base, sh, ol = tints(A.SKY)
    return [path("M10,16 Q50,0 90,16 L86,96 Q50,110 14,96 Z", fill=base, stroke=ol, stroke_width=5),
            path("M14,50 Q50,34 86,50", fill="none", stroke=sh, stroke_width=5),
            path("M14,76 Q50,60 86,76", fill="none", stroke=sh, stroke_width=5)]


def cloth_dirt_shapes():
    return [path(A.blob_d(50, 24, 34, 16, 9, 0.25, 171), fill=DIRT),
            path(A.blob_d(36, 44, 16, 10, 8, 0.3, 172), fill="#5E4B3A")]


def wipe_shapes():
    return [path(A.rrect_d(8, 8, 84, 60, 10), fill="#E9F7F1", stroke="#7FC8AE", stroke_width=5),
            path("M16,24 Q50,14 84,24 M16,40 Q50,30 84,40 M16,56 Q50,46 84,56", fill="none", stroke="#BDE6D6",
                 stroke_width=3),
            path(A.rrect_d(20, 64, 60, 56, 12), fill=A.MINT, stroke=lighten(A.MINT, -0.3), stroke_width=5),
            rect(30, 80, 40, 14, 6, fill=A.WHITE)]


def soap_bottle_shapes():
    hi, base, sh, ol = tints(A.PINK)
    return [path(A.rrect_d(22, 50, 56, 100, 20), fill=base, stroke=ol, stroke_width=5),
            rect(32, 62, 10, 76, 5, fill=hi),
            path(A.rrect_d(36, 26, 28, 30, 8), fill=A.WHITE, stroke=lighten(A.STEEL, -0.2), stroke_width=4),
            circle(50, 14, 12, fill="#FFFFFF", stroke="#9ED4EA", stroke_width=3),
            circle(36, 20, 8, fill="#FFFFFF", stroke="#9ED4EA", stroke_width=2.5),
            circle(64, 20, 8, fill="#FFFFFF", stroke="#9ED4EA", stroke_width=2.5),
            circle(50, 100, 14, fill=A.WHITE, opacity=0.85)]


def sponge_shapes():
    return [path(A.rrect_d(8, 8, 84, 46, 14), fill=A.SUN, stroke=lighten(A.SUN, -0.3), stroke_width=5),
            circle(28, 28, 5, fill=lighten(A.SUN, -0.15)), circle(56, 22, 4, fill=lighten(A.SUN, -0.15)),
            circle(72, 36, 5, fill=lighten(A.SUN, -0.15)),
            path(A.rrect_d(8, 52, 84, 24, 8), fill=A.OCEAN, stroke=lighten(A.OCEAN, -0.3), stroke_width=5)]


def towel_shapes():
    hi, base, sh, ol = tints(A.LAVENDER)
    return [path(A.rrect_d(8, 8, 84, 104, 14), fill=base, stroke=ol, stroke_width=5),
            rect(8, 28, 84, 10, 0, fill=hi), rect(8, 84, 84, 10, 0, fill=hi),
            path(A.rrect_d(8, 8, 84, 104, 14), fill="none", stroke=ol, stroke_width=5)]


def puller_shapes():
    """A key puller: a steel wire loop at the top on a red grip."""
    return [path("M30,70 L30,24 Q30,6 50,6 Q70,6 70,24 L70,70", fill="none", stroke="#8C96A3", stroke_width=9,
                 stroke_linecap="round"),
            path("M30,70 L30,24 Q30,6 50,6 Q70,6 70,24 L70,70", fill="none", stroke="#DDE3EA", stroke_width=4,
                 stroke_linecap="round"),
            path(A.rrect_d(24, 66, 52, 124, 22), fill=A.TOMATO, stroke=lighten(A.TOMATO, -0.3), stroke_width=5),
            rect(34, 80, 10, 96, 5, fill=lighten(A.TOMATO, 0.2))]


def board_brush_shapes():
    out = [path(A.rrect_d(14, 20, 72, 20, 8), fill=A.STEEL, stroke=lighten(A.STEEL, -0.3), stroke_width=4)]
    for k in range(8):
        out.append(line(20 + k * 8.5, 20, 20 + k * 8.5, 4, stroke=A.INK, stroke_width=4, stroke_linecap="round"))
    out.append(path(A.rrect_d(40, 38, 20, 100, 9), fill=A.GRASS, stroke=lighten(A.GRASS, -0.3), stroke_width=5))
    return out


def tray_shapes():
    w, h = 480, 210
    hi, base, sh, ol = tints(A.ORANGE)
    return [path(A.rrect_d(4, 8, w - 8, h - 10, 30), fill=lighten(A.ORANGE, -0.25)),
            path(A.rrect_d(4, 4, w - 8, h - 12, 30), fill=base, stroke=ol, stroke_width=6),
            path(A.rrect_d(22, 20, w - 44, h - 44, 20), fill=sh)]


def puff_sprite():
    return A.svg(40, 40, [circle(20, 20, 18, fill=DUST, opacity=0.9)])


# ---------------------------------------------------------------- pictures

TOOLS = [("brush.svg", brush_shapes, 100, 146), ("cloth.svg", cloth_shapes, 100, 110),
         ("wipe.svg", wipe_shapes, 100, 122), ("soap.svg", soap_bottle_shapes, 100, 152),
         ("sponge.svg", sponge_shapes, 100, 80), ("towel.svg", towel_shapes, 100, 120),
         ("puller.svg", puller_shapes, 100, 192), ("board_brush.svg", board_brush_shapes, 100, 140)]


def art_background():
    body = [rect(0, 0, BGW, BGH, 0, fill="#DCEBF3")]
    desk = M.y(2.2)
    body.append(rect(0, desk, BGW, BGH - desk, 0, fill=lighten(A.WOOD, 0.16)))
    for k in range(16):
        y = desk + 40 + k * 80
        body.append(line(0, y, BGW, y, stroke=lighten(A.WOOD, 0.06), stroke_width=4))
    body.append(rect(0, desk - 10, BGW, 20, 0, fill=lighten(A.WOOD, -0.05)))
    # A monitor's foot behind the keyboard and a mug at the side.
    body.append(rect(M.x(-0.5), M.y(2.7), 100, 60, 8, fill="#7A8294"))
    body.append(path(A.rrect_d(M.x(-1.4), M.y(2.3), 280, 24, 10), fill="#5B6274"))
    mx, my = M.x(2.35), M.y(-1.6)
    body.append(path(A.rrect_d(mx - 30, my - 40, 60, 70, 12), fill=A.WHITE, stroke="#B9C2CF", stroke_width=5))
    body.append(ellipse(mx, my - 34, 24, 7, fill="#7A4E2D"))
    body.append(path("M%s,%s Q%s,%s %s,%s" % (f(mx - 8), f(my - 50), f(mx - 16), f(my - 70), f(mx - 4), f(my - 86)),
                     fill="none", stroke="#C9D2DC", stroke_width=4, stroke_linecap="round"))
    body.append(path("M%s,%s Q%s,%s %s,%s" % (f(mx + 30), f(my - 24), f(mx + 56), f(my - 6), f(mx + 30), f(my + 14)),
                     fill="none", stroke="#B9C2CF", stroke_width=7))
    return A.svg(BGW, BGH, body)


def keyboard_picture(with_keys=True, layers=()):
    """The keyboard for the hint and finish cards: at their size a keycap shows no glyph."""
    out = board_shapes()
    if with_keys:
        for r in range(ROWS):
            for c in range(COLS):
                x, y = board_xy(*key_at(r, c))
                g = key_glyph(r, c)
                cap = {"esc": "#F7B6A8", "enter": "#B9E3A0"}.get(g, KEYCAP)
                out.append(rect(x - 15, y - 16, 30, 30, 5, fill=cap, stroke="#8F98A6", stroke_width=2))
    return out + list(layers)


def board_card(w, h, layers=(), extra=(), with_keys=True):
    body = A.card(w, h, "#EAF3F8")
    sc = w * 0.86 / BOARD_W
    body += group(keyboard_picture(with_keys, layers), "translate(%s %s) scale(%s)" % (f(w * 0.07), f(h * 0.12), f(sc)))
    return body + list(extra)


def art_hint(k):
    w = h = 700
    extra = A.embed_common("hand.svg", "translate(330 330) scale(0.7)")
    if k == 0:
        layers = wash_dust_shapes() + dirt_shapes() + crumbs_shapes()
        extra = group(brush_shapes(), "translate(300 160) scale(1.0)") + extra
    elif k == 1:
        layers = ()
        extra = group(puller_shapes(), "translate(320 90) scale(0.9)") + extra
        extra += group(key_shapes("A"), "translate(150 40) scale(1.2)") + group(key_shapes("K"), "translate(480 60) scale(1.2)")
    else:
        layers = board_dust_shapes()
        extra = group(tray_shapes(), "translate(110 380) scale(1.0)") + extra
        extra.append(path("M350,380 L350,300", stroke=A.ORANGE, stroke_width=10, stroke_dasharray="2,20",
                          stroke_linecap="round"))
    extra += R.tools_row(TOOLS, w, 580, 90)
    return A.svg(w, h, board_card(w, h, layers, extra, with_keys=k != 2))


def art():
    out = {
        "background.svg": art_background(),
        "board.svg": A.svg(BOARD_W, BOARD_H, board_shapes()),
        "board_dust.svg": A.svg(BOARD_W, BOARD_H, board_dust_shapes()),
        "dirt.svg": A.svg(BOARD_W, BOARD_H, dirt_shapes()),
        "crumbs.svg": A.svg(BOARD_W, BOARD_H, crumbs_shapes()),
        "sticky.svg": A.svg(BOARD_W, BOARD_H, sticky_shapes()),
        "foam.svg": A.svg(BOARD_W, BOARD_H, foam_shapes()),
        "wash_dust.svg": A.svg(BOARD_W, BOARD_H, wash_dust_shapes()),
        "residue.svg": A.svg(BOARD_W, BOARD_H, residue_shapes()),
        "shower.svg": A.svg(BOARD_W, 100, shower_shapes()),
        "cloth_dirt.svg": A.svg(100, 110, cloth_dirt_shapes()),
        "tray.svg": A.svg(480, 210, tray_shapes()),
        "puff.svg": puff_sprite(),
        "stamp.svg": R.stamp(),
        "hint0.svg": art_hint(0), "hint1.svg": art_hint(1), "hint2.svg": art_hint(2),
        "complete.svg": A.svg(400, 400, board_card(400, 400, (), R.sparkles((30, 250), (300, 30), (250, 250)))),
        "fail.svg": A.svg(400, 400, board_card(400, 400, dirt_shapes() + crumbs_shapes())),
        "thumbnail.svg": A.svg(400, 400, board_card(400, 400, (), R.sparkles((30, 20), (300, 230))
                                                    + R.tools_row(TOOLS, 400, 300, 70))),
    }
    for name, make, w, h in TOOLS:
        out[name] = A.svg(w, h, make())
    for g in ORDER + ["esc", "enter", "space"]:
        out["key_%s.svg" % g] = A.svg(KEY_PX, KEY_PX, key_shapes(g))
    return out


# ---------------------------------------------------------------- template

obj = A.obj
CLAMP = {"ClampXVal1": -2.7, "ClampXVal2": 2.7, "ClampYVal1": -4.2, "ClampYVal2": 2.0}


def surface(sid, picture, order, tip, mode=0):
    return R.surface(ART, sid, picture, order, tip, BOARD_AT, mode)


# The sound each tool makes while it rubs.
SOUNDS = {"brush": "scrub_loop", "cloth": "towel_rub", "wipe": "wipe", "soap": "foam_squish",
          "sponge": "bubbles_loop", "towel": "towel_rub", "boardBrush": "hair_brush"}


def tool(tid, picture, h, surface_id, done, limit, collider, extra=(), children=()):
    t = R.tool(ART, tid, picture, h, surface_id, done, limit, collider, CLAMP, (0, -3.35), extra, children,
               sound="audio/%s.wav" % SOUNDS[tid])
    drag_of(t)["OnScratchComplete"].append({"target": "level", "method": "StepCompletionSFX"})
    return t


def drag_of(t):
    return next(c for c in t["components"] if c["type"] == "PaintDragNew")


def template():
    puffs = []
    rnd = A.Lcg(169)
    for k in range(6):
        x, y = rnd.uniform(-2.3, 2.3), rnd.uniform(-0.5, 1.5)
        puffs.append(obj("puff%d" % k, [
            {"type": "BoxCollider2D", "size": [0.4, 0.4], "isTrigger": True},
            {"type": "ParticleSystem", "sprite": ART + "puff.svg", "looping": False, "playOnAwake": False,
             "duration": 0.4, "emissionRate": 0, "burstCount": 10, "startLifetime": [0.4, 0.8],
             "startSpeed": [0.4, 1.0], "startSize": [0.1, 0.22], "direction": 90, "spreadAngle": 360,
             "gravity": -0.2, "startColor": "#A8A092DD", "endColor": "#A8A09200", "sortingOrder": 45}],
            position=[round(x, 2), round(y, 2)]))
    brush = tool("brush", "brush.svg", 146, "dirt", "Step1Done", 0.8, (1.0, 1.5),
                 extra=[{"type": "Level16PlayParticles", "AllParticles": ["puff%d#ParticleSystem" % k for k in range(6)]}])
    cloth = tool("cloth", "cloth.svg", 110, "crumbs", "Step2Done", 0.8, (1.0, 1.1),
                 extra=[{"type": "Lvl16UpdateFadeProgress", "TargetSR": "clothDirt#SpriteRenderer",
                         "ParentTool": "cloth#PaintDragNew"}],
                 children=[obj("clothDirt", [sprite("cloth_dirt.svg", 41, color=[1, 1, 1, 0])])])
    drag_of(cloth)["OnScratchComplete"].append({"target": "cloth", "method": "FadeDone"})
    wipe = tool("wipe", "wipe.svg", 122, "sticky", "Step3Done", 0.8, (1.0, 1.2))
    soap = tool("soap", "soap.svg", 152, "foam", "Step4Done", 0.3, (1.0, 1.5),
                extra=[{"type": "Lvl16AnimateTool", "ParentTool": "soap", "isPaintDrag": True, "targetRot": 8}])
    sponge = tool("sponge", "sponge.svg", 80, "washFoam", "Step5Done", 0.8, (1.0, 0.8))
    towel = tool("towel", "towel.svg", 120, "residue", "Step6Done", 0.8, (1.0, 1.2))
    board_brush = tool("boardBrush", "board_brush.svg", 140, "boardDust", "Step8Done", 0.8, (1.0, 1.4))
    for t in (brush, cloth, wipe, soap, sponge, towel, board_brush):
        t["position"] = [0, -6.8]

    # The key puller and its detector at the top of its loop.
    pick_anim = {"type": "Animator", "defaultState": "Idle", "states": [
        {"name": "Idle", "clip": {"length": 0.1, "loop": True, "curves": [
            {"path": "pullerLoop", "property": "scale", "keys": [{"t": 0, "v": [1, 1]}]}]}},
        {"name": "Pick", "clip": {"length": 0.16, "loop": False, "curves": [
            {"path": "pullerLoop", "property": "scale",
             "keys": [{"t": 0, "v": [1, 1]}, {"t": 0.08, "v": [1.25, 0.85]}, {"t": 0.16, "v": [1, 1]}]}]}}]}
    puller = obj("puller", [
        sprite("puller.svg", 40),
        {"type": "BoxCollider2D", "size": [0.9, 1.9]},
        {"type": "BasicDrag", "ClampX_L": -2.8, "ClampX_H": 2.8, "ClampY_L": -4.2, "ClampY_H": 1.0},
        pick_anim,
        {"type": "Lvl16AnimateTool", "ParentTool": "puller", "isBasicDrag": True, "targetRot": 6},
    ], [obj("pullerLoop", [], [obj("pullerDetector", [
        {"type": "BoxCollider2D", "size": [0.3, 0.3], "isTrigger": True},
        {"type": "Lvl16PickKey", "thisLevel": "level", "thisAnimator": "puller#Animator", "canPick": False}])],
        position=[0, 0.7])], position=[0, -6.8])

    # The keys on the board, each in its slot (the slot is where the tray's key goes back to).
    slots, tray_keys = [], []
    for r in range(ROWS):
        for c in range(COLS):
            n = r * COLS + c
            g = key_glyph(r, c)
            x, y = key_at(r, c)
            slots.append(obj("slot%d" % n, [], [obj("key%d" % n, [
                sprite("key_%s.svg" % g, -60),
                {"type": "BoxCollider2D", "size": [0.66, 0.66]}], tag="KeyboardKey", scale=0.5)],
                position=[round(x, 3), round(y, 3)]))
            tx = (c - (COLS - 1) / 2.0) * TRAY_PITCH
            ty = 0.8 - r * TRAY_PITCH
            tray_keys.append(obj("trayKey%d" % n, [sprite("key_%s.svg" % g, 52)], position=[round(tx, 3), round(ty, 3)],
                                 scale=0.48))
    tray = obj("tray", [
        sprite("tray.svg", 50),
        {"type": "BoxCollider2D", "size": [4.8, 2.1]},
        {"type": "Lvl16PlaceKeys", "thisLevel": "level", "TotalKeys": ROWS * COLS,
         "AllKeys": ["trayKey%d" % n for n in range(ROWS * COLS)],
         "AllKeysTarget": ["slot%d" % n for n in range(ROWS * COLS)]},
    ], tray_keys, position=[0, -12.0], active=False)
    tray_holder = obj("trayHolder", [], [tray], position=[0, TRAY_HOLDER_Y])

    board = [
        obj("background", [sprite("background.svg", -100)]),
        obj("board", [sprite("board.svg", -80)], position=list(BOARD_AT)),
        obj("boardDustLayer", [], [surface("boardDust", "board_dust.svg", -76, "boardBrushTip")]),
    ] + slots + puffs + [
        obj("soapLowerLayer", [], [surface("residue", "residue.svg", -50, "towelTip")]),
        obj("washDust", [sprite("wash_dust.svg", -48)], position=list(BOARD_AT)),
        obj("washDustLayer", [], [surface("washDust2", "wash_dust.svg", -47, "spongeTip")]),
        obj("washFoamLayer", [], [surface("washFoam", "foam.svg", -46, "spongeTip")]),
        # The soap going on: the foam painted on under a shower of bubbles, both gone when the step
        # ends (the foam's rinsable copy takes its place).
        obj("showerSoap", [], [surface("foam", "foam.svg", -44, "soapTip", mode=1),
                               obj("showerBubbles", [sprite("shower.svg", -36)], position=[0, 1.9])]),
        obj("stickyLayer", [], [surface("sticky", "sticky.svg", -42, "wipeTip")]),
        obj("crumbsLayer", [], [surface("crumbs", "crumbs.svg", -40, "clothTip")]),
        obj("dirtLayer", [], [surface("dirt", "dirt.svg", -38, "brushTip")]),
    ]
    level = {
        "type": "Level16", "levelTime": 240,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg", ART + "hint1.svg", ART + "hint2.svg"],
        "AllDrags": ["puller"],
        "AllDrags2": ["brush", "cloth", "wipe", "soap", "sponge", "towel", "boardBrush"],
        "DisableSfxOnCompleteFail": ["brush", "cloth", "wipe", "soap", "sponge", "towel", "boardBrush"],
        "level_BG_Music": "audio/music/calm3.json",
        "AllClips": ["audio/sparkle.wav", "audio/key_pull.wav", "audio/key_click.wav"],
        "ToolStep1": "brush", "ToolStep2": "cloth", "ToolStep3": "wipe",
        "PaintManagerStep1": "dirt#RubsheetManager", "PaintManagerStep2": "crumbs#RubsheetManager",
        "PaintManagerStep3": "sticky#RubsheetManager",
        "ToolStep4": "soap", "PaintManagerStep4": "foam#RubsheetManager",
        "ShowerSoap": "showerSoap", "WashDust": "washDust",
        "ShowerSoapRemoveable": "washFoamLayer", "WashDustRemoveable": "washDustLayer",
        "ShowerSoapLower": "residue#SpriteRenderer",
        "ToolStep5": "sponge", "PaintManagerStep5_A": "washFoam#RubsheetManager",
        "PaintManagerStep5_B": "washDust2#RubsheetManager",
        "ToolStep6": "towel", "PaintManagerStep6": "residue#RubsheetManager",
        "ToolStep7": "puller", "ToolStep7Detector": "pullerDetector#Lvl16PickKey", "keyTotal": ROWS * COLS,
        "ToolStep8": "boardBrush", "PaintManagerStep8": "boardDust#RubsheetManager",
        "KeysToPlace": "tray",
    }
    children = board + [brush, cloth, wipe, soap, sponge, towel, puller, board_brush, tray_holder]
    return {"objects": [obj("level", [level], children)]}
