"""Level 7, kitchen: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the timer sits above y 3.5):
  two wall cupboards at the top (left (-1.38, 1.78) for the spice jars, right (1.38, 1.78) for
  the cups), a hook rail at y 0.78 (ladle, spatula, pan) and a cutting-board spot on the wall
  between; the counter from y -0.45 down to -2.95 with the sink in it at (0.3, -1.8), its tap
  behind at (0.3, -0.75), a knife block at (0.95, -0.7), the kettle's spot at (2.1, -0.72) and
  the toaster's at (-0.75, -0.75); the tray on the lower cupboards along the bottom. The juice
  half uses the counter: the basket comes to (2.123, -2.225), the blender to (-2.089, -2.094),
  the glass to (-1.377, -1.745).
"""

from levelart import kitchen as K
from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, tints, lighten

ART = "art/level07/"
sprite = A.sprites(ART)
obj = A.obj

BGW, BGH = 1400, 2200
M = A.WorldMap(BGW, BGH)
WALL = "#FFF4E6"
TILE_LINE = "#F0E0CA"
COUNTER = "#F3DDB8"
COUNTER_EDGE = "#D9B88A"
CABINET = "#9ED9C8"
CABINET_LINE = "#73BCA8"
CUPBOARD = "#F7E3C4"
COUNTER_Y = -0.45
COUNTER_FRONT = -2.95
CUPBOARDS = [(-1.38, 1.78), (1.38, 1.78)]
CUP_W, CUP_H = 2.0, 1.45
SINK = (0.3, -1.8)
SINK_W, SINK_H = 2.1, 1.0
FAUCET = (0.3, -0.75)
RAIL_Y = 0.78
TRAY_AT = (0.0, -3.42)
ITEM_TRAY_SCALE = 0.78

BASKET_IN = (2.123, -2.225)
JUICER_AT = (-2.089, -2.094)
GLASS_AT = (-1.377, -1.745)
# The jug's pivot (its spout) sits at JUG_PIVOT at rest; its holder is 1.9 below (JugMain's
# local y), as a child of the juicer.
JUG_PIVOT = (-1.56, -1.25)
FRUIT_TARGETS = [(-0.35, -1.6), (0.2, -1.55), (0.78, -1.6), (-0.1, -2.02), (0.45, -2.0), (1.0, -1.98)]

# Kitchen things: id, picture, part, shelf (or None), place, spot on the tray, lying rotation,
# jumps in, is the knife, collider size.
ITEMS = [
    ("jarRed", "jar_red", 0, 0, (-1.98, 1.62), (-2.3, -3.05), 0, False, False, (0.4, 0.55)),
    ("jarGreen", "jar_green", 0, 0, (-1.38, 1.62), (-1.85, -3.05), 0, False, False, (0.4, 0.55)),
    ("jarYellow", "jar_yellow", 0, 0, (-0.78, 1.62), (-1.4, -3.05), 0, False, False, (0.4, 0.55)),
    ("cupBlue", "cup_blue", 1, 1, (0.78, 1.58), (-0.88, -3.05), 0, False, False, (0.5, 0.45)),
    ("cupPink", "cup_pink", 1, 1, (1.38, 1.58), (-0.38, -3.05), 0, False, False, (0.5, 0.45)),
    ("cupMint", "cup_mint", 1, 1, (1.98, 1.58), (0.12, -3.05), 0, False, False, (0.5, 0.45)),
    ("knife", "knife", 2, None, (0.95, -0.38), (-2.1, -3.72), 90, True, True, (0.3, 0.9)),
    ("ladle", "ladle", 3, None, (-1.8, 0.28), (-1.2, -3.72), 90, False, False, (0.35, 1.0)),
    ("pan", "pan", 4, None, (1.85, 0.3), (1.75, -3.72), 0, False, False, (0.8, 0.85)),
    ("spatula", "spatula", 5, None, (-1.2, 0.3), (-0.35, -3.72), 90, False, False, (0.3, 0.95)),
    ("board", "board", 6, None, (-0.35, 0.22), (0.58, -3.72), 90, False, False, (0.62, 0.9)),
    ("kettle", "kettle", 7, None, (2.1, -0.72), (0.95, -3.05), 0, True, False, (0.8, 0.65)),
    ("toaster", "toaster", 8, None, (-0.75, -0.75), (2.0, -3.08), 0, True, False, (0.75, 0.55)),
]
STARTER = "toaster"   # its ObjToEnable brings the fruit basket


# ---------------------------------------------------------------- kitchen things

def jar(lid):
    hi, b, sh, ol = tints(lid)
    return A.svg(40, 56, [
        path(rrect_d(5, 14, 30, 38, 8), fill="#EAF6FB", stroke="#8FB8C9", stroke_width=3.5),
        path(rrect_d(9, 26, 22, 22, 5), fill=lighten(lid, 0.2), opacity=0.85),
        rect(10, 18, 4, 26, 2, fill="#FFFFFF", opacity=0.8),
        path(rrect_d(3, 3, 34, 13, 5), fill=b, stroke=ol, stroke_width=3.5), rect(8, 5, 14, 3, 1.5, fill=hi)])


def cup(col):
    hi, b, sh, ol = tints(col)
    return A.svg(52, 46, [
        path("M40,14 Q51,14 51,24 Q51,34 38,34", fill="none", stroke=ol, stroke_width=6, stroke_linecap="round"),
        path("M4,6 L42,6 L38,40 Q37,43 34,43 L12,43 Q9,43 8,40 Z", fill=b, stroke=ol, stroke_width=3.5,
             stroke_linejoin="round"),
        rect(10, 10, 5, 26, 2.5, fill=hi), ellipse(23, 7, 19, 3, fill=sh)])


def art_knife():
    hi, b, sh, ol = tints(A.STEEL)
    return A.svg(26, 90, [
        path("M7,34 L19,34 L19,84 Q13,90 7,84 Z", fill="#EEF1F4", stroke=ol, stroke_width=3, stroke_linejoin="round"),
        line(12, 40, 12, 80, stroke="#FFFFFF", stroke_width=2.5),
        path(rrect_d(5, 2, 16, 34, 6), fill=A.WOOD, stroke=lighten(A.WOOD, -0.25), stroke_width=3),
        circle(13, 12, 2, fill="#F6E6D0"), circle(13, 24, 2, fill="#F6E6D0")])


def art_ladle():
    hi, b, sh, ol = tints(A.OCEAN)
    return A.svg(36, 100, [
        path("M18,4 L18,70", stroke=ol, stroke_width=8, stroke_linecap="round"),
        path("M18,4 L18,70", stroke=b, stroke_width=4, stroke_linecap="round"),
        circle(18, 6, 4, fill="none", stroke=ol, stroke_width=2.5),
        path("M3,72 Q3,96 18,96 Q33,96 33,72 Z", fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
        ellipse(18, 72, 15, 4, fill=hi)])


def art_spatula():
    hi, b, sh, ol = tints(A.SUN)
    return A.svg(30, 96, [
        path(rrect_d(11, 4, 8, 56, 4), fill=A.WOOD, stroke=lighten(A.WOOD, -0.25), stroke_width=3),
        circle(15, 9, 2.5, fill="#F6E6D0"),
        path("M5,60 L25,60 L27,90 Q27,93 24,93 L6,93 Q3,93 3,90 Z", fill=b, stroke=ol, stroke_width=3.5,
             stroke_linejoin="round"),
        line(10, 66, 10, 86, stroke=sh, stroke_width=2.5), line(15, 66, 15, 86, stroke=sh, stroke_width=2.5),
        line(20, 66, 20, 86, stroke=sh, stroke_width=2.5)])


def art_pan():
    hi, b, sh, ol = tints("#5A6372")
    return A.svg(80, 86, [
        path(rrect_d(35, 2, 10, 34, 5), fill=A.INK, stroke="#2A2D3A", stroke_width=3),
        circle(40, 8, 3, fill="#9AA2B0"),
        circle(40, 58, 27, fill=b, stroke=ol, stroke_width=4), circle(40, 58, 20, fill=sh),
        ellipse(32, 50, 7, 4, fill=hi, opacity=0.7)])


def art_board():
    hi, b, sh, ol = tints(A.WOOD)
    return A.svg(62, 90, [
        path("M6,20 Q6,10 16,10 L46,10 Q56,10 56,20 L56,80 Q56,88 48,88 L14,88 Q6,88 6,80 Z", fill=b, stroke=ol,
             stroke_width=4, stroke_linejoin="round"),
        path(rrect_d(22, 2, 18, 14, 6), fill=b, stroke=ol, stroke_width=3.5), circle(31, 9, 3.5, fill=WALL),
        line(16, 30, 16, 76, stroke=sh, stroke_width=2.5), line(46, 34, 46, 72, stroke=sh, stroke_width=2.5),
        rect(12, 16, 36, 5, 2.5, fill=hi)])


def art_kettle():
    hi, b, sh, ol = tints(A.MINT)
    return A.svg(80, 66, [
        path("M14,26 Q2,18 4,8", fill="none", stroke=ol, stroke_width=6, stroke_linecap="round"),
        path("M22,16 Q40,-4 58,16", fill="none", stroke=A.INK, stroke_width=6, stroke_linecap="round"),
        path("M14,62 L18,26 Q20,18 28,18 L52,18 Q60,18 62,26 L66,62 Z", fill=b, stroke=ol, stroke_width=4,
             stroke_linejoin="round"),
        path("M64,34 Q78,36 76,52 L65,52", fill="none", stroke=ol, stroke_width=5, stroke_linecap="round"),
        rect(24, 24, 6, 30, 3, fill=hi), rect(12, 58, 56, 6, 3, fill=sh, stroke=ol, stroke_width=2.5)])


def art_toaster():
    hi, b, sh, ol = tints(A.STEEL)
    return A.svg(76, 56, [
        path(rrect_d(4, 10, 68, 42, 14), fill=b, stroke=ol, stroke_width=4),
        rect(16, 6, 18, 8, 3, fill=A.INK), rect(42, 6, 18, 8, 3, fill=A.INK),
        rect(10, 16, 8, 28, 4, fill=hi), rect(62, 22, 10, 6, 3, fill=A.TOMATO),
        rect(6, 50, 10, 5, 2, fill=ol), rect(60, 50, 10, 5, 2, fill=ol)])


ITEM_ART = {"jar_red": lambda: jar(A.TOMATO), "jar_green": lambda: jar(A.GRASS), "jar_yellow": lambda: jar(A.SUN),
            "cup_blue": lambda: cup(A.OCEAN), "cup_pink": lambda: cup(A.PINK), "cup_mint": lambda: cup(A.MINT),
            "knife": art_knife, "ladle": art_ladle, "pan": art_pan, "spatula": art_spatula, "board": art_board,
            "kettle": art_kettle, "toaster": art_toaster}


def slot(picture):
    """A faint picture of a thing where it goes, with a soft dashed ring round it."""
    text = picture()
    w = float(text.split('width="', 1)[1].split('"', 1)[0])
    h = float(text.split('height="', 1)[1].split('"', 1)[0])
    return A.svg(w + 16, h + 16, A.faded(A.embed(text, "translate(8 8)"), 0.32) + [
        rect(3, 3, w + 10, h + 10, 12, fill="none", stroke="#FFFFFF", stroke_width=3, stroke_dasharray="8,6",
             opacity=0.9)])


# ---------------------------------------------------------------- the room

def art_background():
    body = [rect(0, 0, BGW, BGH, 0, fill=WALL)]
    # Backsplash tiles between the cupboards and the counter.
    top, bottom = M.y(1.0), M.y(COUNTER_Y)
    for r in range(int((bottom - top) / 50) + 1):
        y = top + r * 50
        body.append(line(0, y, BGW, y, stroke=TILE_LINE, stroke_width=3))
        for c in range(29):
            x = c * 50 + (25 if r % 2 else 0)
            body.append(line(x, y, x, min(y + 50, bottom), stroke=TILE_LINE, stroke_width=3))
    # The cupboards' insides and shelves (their doors are objects).
    for cx, cy in CUPBOARDS:
        x, y = M.p(cx - CUP_W / 2, cy + CUP_H / 2)
        body += [rect(x - 10, y - 10, CUP_W * 100 + 20, CUP_H * 100 + 20, 18, fill=A.WOOD,
                      stroke=lighten(A.WOOD, -0.2), stroke_width=5),
                 rect(x + 6, y + 6, CUP_W * 100 - 12, CUP_H * 100 - 12, 10, fill=CUPBOARD),
                 rect(x + 6, M.y(1.33), CUP_W * 100 - 12, 12, 4, fill=lighten(A.WOOD, 0.05),
                      stroke=lighten(A.WOOD, -0.2), stroke_width=3)]
    # The hook rail.
    ry = M.y(RAIL_Y)
    body += [rect(M.x(-2.35), ry - 8, 470, 16, 8, fill=A.STEEL, stroke=lighten(A.STEEL, -0.2), stroke_width=4)]
    for hx in (-1.8, -1.2, 1.85):
        x = M.x(hx)
        body.append(path("M%s,%s L%s,%s Q%s,%s %s,%s" % (f(x), f(ry), f(x), f(ry + 26), f(x), f(ry + 38), f(x + 10),
                                                           f(ry + 34)), fill="none", stroke="#6B7380",
                         stroke_width=5, stroke_linecap="round"))
    body.append(circle(M.x(-0.35), M.y(0.62), 7, fill="#6B7380"))   # the board's nail
    # The counter, its front edge and the cupboards below.
    cy0, cy1 = M.y(COUNTER_Y), M.y(COUNTER_FRONT)
    body += [rect(0, cy0, BGW, cy1 - cy0, 0, fill=COUNTER),
             rect(0, cy0 - 8, BGW, 16, 6, fill=lighten(COUNTER, 0.04), stroke=COUNTER_EDGE, stroke_width=4),
             rect(0, cy1 - 10, BGW, 26, 8, fill=COUNTER_EDGE),
             rect(0, cy1 + 16, BGW, BGH - cy1, 0, fill=CABINET)]
    for k in range(5):
        x = 40 + k * 270
        body += [rect(x, cy1 + 46, 240, 420, 20, fill=lighten(CABINET, 0.05), stroke=CABINET_LINE, stroke_width=5),
                 rect(x + 100, cy1 + 80, 40, 10, 5, fill=CABINET_LINE)]
    # The sink.
    sx, sy = M.p(SINK[0] - SINK_W / 2, SINK[1] + SINK_H / 2)
    body += [rect(sx - 14, sy - 14, SINK_W * 100 + 28, SINK_H * 100 + 28, 40, fill="#DCE3E9", stroke="#AAB2BD",
                  stroke_width=5),
             rect(sx, sy, SINK_W * 100, SINK_H * 100, 30, fill="#C7D2DB", stroke="#9AA6B2", stroke_width=4),
             circle(M.x(SINK[0]), M.y(SINK[1] - 0.2), 12, fill="#8E99A5")]
    # The knife block and the counter spots of the kettle and the toaster are objects.
    return A.svg(BGW, BGH, body)


def art_knife_block():
    hi, b, sh, ol = tints(A.WOOD)
    return A.svg(56, 56, [path("M6,14 L50,6 L50,52 L6,52 Z", fill=b, stroke=ol, stroke_width=4, stroke_linejoin="round"),
                          rect(18, 10, 22, 5, 2, fill=A.INK, opacity=0.7), rect(10, 20, 6, 26, 3, fill=hi)])


def doors(open_):
    """A cupboard's doors: closed over the front, or open at its sides (seen edge on)."""
    w, h = CUP_W * 100 + 60, CUP_H * 100 + 20
    hi, b, sh, ol = tints(A.SKY)
    if not open_:
        half = (w - 60) / 2.0
        return A.svg(w, h, [path(rrect_d(30, 10, half - 3, h - 20, 10), fill=b, stroke=ol, stroke_width=5),
                            path(rrect_d(33 + half, 10, half - 3, h - 20, 10), fill=b, stroke=ol, stroke_width=5),
                            rect(46, 24, half - 34, 8, 4, fill=hi), rect(49 + half, 24, half - 34, 8, 4, fill=hi),
                            circle(30 + half - 18, h / 2, 7, fill="#FFFFFF", stroke=ol, stroke_width=3),
                            circle(33 + half + 18, h / 2, 7, fill="#FFFFFF", stroke=ol, stroke_width=3)])
    return A.svg(w, h, [path("M4,4 L28,16 L28,%s L4,%s Z" % (f(h - 16), f(h - 4)), fill=b, stroke=ol, stroke_width=4,
                             stroke_linejoin="round"),
                        path("M%s,4 L%s,16 L%s,%s L%s,%s Z" % (f(w - 4), f(w - 28), f(w - 28), f(h - 16), f(w - 4),
                                                                 f(h - 4)), fill=b, stroke=ol, stroke_width=4,
                             stroke_linejoin="round"),
                        circle(22, h / 2, 4, fill="#FFFFFF"), circle(w - 22, h / 2, 4, fill="#FFFFFF")])


def art_tray():
    hi, b, sh, ol = tints(A.WOOD)
    return A.svg(540, 170, [path(rrect_d(6, 14, 528, 150, 30), fill=sh, stroke=ol, stroke_width=5),
                            path(rrect_d(20, 26, 500, 126, 22), fill=b),
                            rect(40, 32, 200, 8, 4, fill=hi),
                            path(rrect_d(240, 2, 60, 20, 8), fill=b, stroke=ol, stroke_width=4)])


def art_faucet():
    hi, b, sh, ol = tints(A.STEEL)
    return A.svg(80, 90, [
        path("M30,86 L30,30 Q30,8 52,8 Q72,8 72,30 L72,42", fill="none", stroke=ol, stroke_width=16,
             stroke_linecap="round"),
        path("M30,86 L30,30 Q30,8 52,8 Q72,8 72,30 L72,42", fill="none", stroke=b, stroke_width=9,
             stroke_linecap="round"),
        path(rrect_d(18, 74, 26, 14, 5), fill=sh, stroke=ol, stroke_width=3)])


def art_handle():
    hi, b, sh, ol = tints(A.TOMATO)
    return A.svg(50, 30, [path("M6,22 L38,8", stroke=ol, stroke_width=9, stroke_linecap="round"),
                          path("M6,22 L38,8", stroke=b, stroke_width=5, stroke_linecap="round"),
                          circle(40, 7, 6, fill=b, stroke=ol, stroke_width=3), circle(8, 22, 6, fill=sh)])


def art_stream():
    return A.svg(24, 90, [path("M6,0 L18,0 Q20,45 16,90 L8,90 Q4,45 6,0 Z", fill="#BFEAFF", opacity=0.85),
                          line(10, 6, 10, 84, stroke="#FFFFFF", stroke_width=2.5, opacity=0.8)])


def art_sink_water():
    w, h = SINK_W * 100 - 10, SINK_H * 100 - 10
    body = [rect(0, 0, w, h, 28, fill="#7FD0F2", opacity=0.55)]
    for k in range(4):
        y = 18 + k * 22
        body.append(path("M%s,%s q20,-8 40,0 t40,0" % (f(30 + (k % 2) * 70), f(y)), fill="none", stroke="#FFFFFF",
                         stroke_width=4, stroke_linecap="round", opacity=0.7))
    return A.svg(w, h, body)


def art_spot(w, h):
    """A faint mark on the counter where a thing stands."""
    return A.svg(w, h, [ellipse(w / 2.0, h / 2.0, w / 2.0 - 4, h / 2.0 - 4, fill="none", stroke="#FFFFFF",
                                stroke_width=4, stroke_dasharray="9,7", opacity=0.9)])


# ---------------------------------------------------------------- hints, icons, thumbnail

def kitchen_card(w, h):
    return A.card(w, h, WALL) + [rect(30, h * 0.62, w - 60, h * 0.3, 20, fill=COUNTER, stroke=COUNTER_EDGE,
                                      stroke_width=5)]


def art_hint0():
    w = h = 700
    body = kitchen_card(w, h)
    body.append(rect(160, 70, 380, 240, 20, fill=CUPBOARD, stroke=A.WOOD, stroke_width=8))
    body += A.embed(slot(ITEM_ART["jar_red"]), "translate(210 130) scale(2)")
    body += A.embed(ITEM_ART["jar_red"](), "translate(300 470) scale(2.2)")
    body += A.embed_common("arrow.svg", "translate(330 360) rotate(-100) scale(1.1)")
    body += A.embed_common("hand.svg", "translate(360 500) scale(0.9)")
    return A.svg(w, h, body)


def finished_kitchen(w, h):
    body = kitchen_card(w, h)
    body += A.embed(doors(False), "translate(60 40) scale(0.75)")
    body += A.embed(art_kettle(), "translate(260 180) scale(1.6)")
    body += A.embed(K.art_glass_back(), "translate(120 230) scale(1.6)")
    body += A.embed(K.art_glass_juice(), "translate(128 260) scale(1.6)")
    body += A.embed(K.art_glass_front(), "translate(120 230) scale(1.6)")
    body += A.embed(K.art_straw(), "translate(150 190) scale(1.4)")
    return body


def art_complete():
    w = h = 400
    body = finished_kitchen(w, h)
    body += A.embed_common("heart.svg", "translate(280 40) scale(0.5)")
    body += A.embed_common("sparkle.svg", "translate(40 300) scale(0.6)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = kitchen_card(w, h)
    body += A.embed(ITEM_ART["pan"](), "translate(60 200) rotate(-30) scale(1.4)")
    body += A.embed(ITEM_ART["cup_blue"](), "translate(230 250) rotate(20) scale(1.6)")
    body += A.embed(K.art_dust(3), "translate(180 110) scale(2)")
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = finished_kitchen(w, h)
    body += A.embed_common("sparkle.svg", "translate(300 280) scale(0.7)")
    return A.svg(w, h, body)


def art():
    out = K.art()
    out.update({"background.svg": art_background(), "knife_block.svg": art_knife_block(),
                "doors_closed.svg": doors(False), "doors_open.svg": doors(True), "tray.svg": art_tray(),
                "faucet.svg": art_faucet(), "handle.svg": art_handle(), "stream.svg": art_stream(),
                "sink_water.svg": art_sink_water(), "spot_kettle.svg": art_spot(90, 40),
                "spot_toaster.svg": art_spot(86, 36),
                "hint0.svg": art_hint0(), "complete.svg": art_complete(), "fail.svg": art_fail(),
                "thumbnail.svg": art_thumbnail()})
    for name, make in ITEM_ART.items():
        out[name + ".svg"] = make()
        out[name + "_slot.svg"] = slot(make)
    return out


# ---------------------------------------------------------------- template

def rel(p, to):
    return [round(p[0] - to[0], 4), round(p[1] - to[1], 4)]


def item_objects():
    items, places = [], []
    for (oid, pic, part, shelf, place, spot, rot, jumps, knife, size) in ITEMS:
        pid = oid + "Place"
        on_counter = oid in ("kettle", "toaster")
        # A thing on the counter shows a mark where it stands; the others a faint picture.
        marker = obj(pid + "Mark", [sprite(("spot_%s.svg" % oid) if on_counter else (pic + "_slot.svg"), -40)],
                     position=[0, round(-size[1] / 2 + 0.04, 3) if on_counter else 0])
        places.append(obj(pid, [{"type": "BoxCollider2D", "size": [size[0] + 0.1, size[1] + 0.1],
                                 "isTrigger": True}], [marker], position=list(place)))
        comp = {"type": "Lvl7ItemPlace", "thisLevel": "level", "ParentTool": oid + "#BasicDrag",
                "ToolTarget": pid, "startOrder": 10, "placeOrder": 11 if knife else (5 if shelf is not None else 8),
                "isKnife": knife, "jumpAnim": jumps, "isShelfItem": shelf is not None,
                "shelfIndex": shelf if shelf is not None else 0, "startRot": [0, 0, rot], "EventIndex": part,
                "ToolPlaceClip": "audio/place.wav"}
        if oid == STARTER:
            comp["ObjToEnable"] = ["basket"]
        items.append(obj(oid, [
            sprite(pic + ".svg", 10),
            {"type": "BoxCollider2D", "size": list(size) if rot == 0 else list(size)},
            {"type": "BasicDrag", "canDrag": False, "ClampX_L": -2.5, "ClampX_H": 2.5, "ClampY_L": -4.3,
             "ClampY_H": 2.5},
            comp,
        ], position=rel(spot, TRAY_AT), rotation=rot, scale=ITEM_TRAY_SCALE))
    return items, places


def shelf_doors(k):
    cx, cy = CUPBOARDS[k]
    sid = "shelf%d" % (k + 1)
    return obj(sid + "Doors", [
        {"type": "BoxCollider2D", "size": [CUP_W + 0.5, CUP_H + 0.1]},
        {"type": "Lvl7ToggleShelf", "DoorOpen": sid + "Open", "DoorClose": sid + "Closed"},
    ], [obj(sid + "Open", [sprite("doors_open.svg", 20)]),
        obj(sid + "Closed", [sprite("doors_closed.svg", 20)], active=False)], position=[cx, cy])


def juicer():
    jx, jy = JUICER_AT
    holder = [round(JUG_PIVOT[0] - jx, 4), round(JUG_PIVOT[1] - 1.9 - jy, 4)]
    ox, oy = K.jug_offset()
    inner = [-0.30, -0.06]
    juice = obj("juice", [
        sprite("juice_swirl1.svg", 32),
        {"type": "Animator", "defaultState": "Whirl", "states": [{"name": "Whirl", "clip": {
            "length": 0.3, "curves": [{"property": "sprite", "keys": [
                {"t": 0, "v": ART + "juice_swirl1.svg"}, {"t": 0.15, "v": ART + "juice_swirl2.svg"}]}]}}]},
    ], active=False, position=[-0.03, -0.72], scale=0)
    jug_mask = obj("jugJuiceMask", [{"type": "SpriteMask", "sprite": ART + "mask_block.svg", "isCustomRangeActive": True,
                                      "backSortingOrder": 31, "frontSortingOrder": 32}],
                   active=False, position=[-0.03, -0.07], scale=[0.9, 0.9])
    jug_main = obj("jugMain", [], [
        obj("jugBack", [sprite("jug_back.svg", 30)], position=[ox, oy]),
        obj("jugInner", [], [juice, jug_mask], position=inner),
        obj("jugFront", [sprite("jug_front.svg", 33)], position=[ox, oy]),
        obj("jugMouth", [sprite("jug_mouth.svg", 34)], active=False, position=[-0.33, 0.0]),
        obj("jugLid", [sprite("jug_lid.svg", 35)], position=[-0.33, 0.03]),
        obj("jugOpening", [{"type": "BoxCollider2D", "size": [0.9, 1.2], "isTrigger": True}], active=False,
            position=[-0.33, -0.45]),
        obj("blenderSound", [{"type": "AudioSource", "clip": "audio/blender_loop.wav", "loop": True,
                              "playOnAwake": True, "output": "sfx"}], active=False),
        obj("pourSound", [{"type": "AudioSource", "clip": "audio/pour_loop.wav", "loop": True, "playOnAwake": True,
                           "output": "sfx"}], active=False),
    ], position=[0, 1.9])
    base_at = [round(-1.889 - jx, 4), -0.25]
    switch = obj("blenderSwitch", [
        sprite("switch.svg", 22), {"type": "CircleCollider2D", "radius": 0.3},
        {"type": "Lvl7TurnOnBlender", "toggleSR": "switchLit#SpriteRenderer",
         "JuiceStartSprite": ART + "juice.svg", "JuiceAnimator": "juice#Animator",
         "JuicerSfx": "blenderSound#AudioSource", "JugMain": "jugMain", "FruitMain": "fruitMain",
         "Juice": "juice#SpriteRenderer", "JuiceMask": "jugJuiceMask", "JuiceInGlass": "juiceInGlass#SpriteRenderer",
         "Expression": "blenderFace", "PourWaterSfx": "pourSound#AudioSource"},
    ], [obj("switchLit", [sprite("switch_lit.svg", 23, enabled=False)])], active=False, position=[0, -0.04])
    base = obj("blenderBase", [sprite("blender_base.svg", 20)], [
        obj("blenderFace", [sprite("face.svg", 21)], active=False, position=[-0.3, 0.0], scale=0.45), switch],
        position=base_at)
    return obj("juicer", [], [base, obj("fruitJug", [], [jug_main], position=holder)], active=False,
               position=[-7, jy])


def glass():
    juice = obj("juiceInGlass", [sprite("glass_juice.svg", 41, maskInteraction=2)], active=False,
                position=[0, -0.35], scale=0)
    sip_mask = obj("sipMask", [
        {"type": "SpriteMask", "sprite": ART + "mask_block.svg", "isCustomRangeActive": True,
         "backSortingOrder": 40, "frontSortingOrder": 41},
        {"type": "Animator", "defaultState": "Drain", "states": [{"name": "Drain", "clip": {
            "length": 1.3, "loop": False, "curves": [{"property": "position.y", "keys": [{"t": 0, "v": 0.32}, {"t": 1.3, "v": -0.3}]}]}}]},
    ], active=False, position=[0, 0.32])
    tap = obj("glassTap", [{"type": "CircleCollider2D", "radius": 0.5},
                           {"type": "Lvl7TapToSip", "JuiceMask": "sipMask"}],
              [obj("straw", [sprite("straw.svg", 43)], position=[0.06, 0.22])], active=False)
    return obj("glass", [], [obj("glassBack", [sprite("glass_back.svg", 40)], position=[0, -0.04]),
                             juice, sip_mask,
                             obj("glassFront", [sprite("glass_front.svg", 42)], position=[0, -0.04]), tap],
               active=False, position=[-7, GLASS_AT[1]])


def fruits():
    holder = []
    objs = []
    for k, kind in enumerate(K.FRUITS):
        fid = "fruit%d" % k
        objs.append(obj(fid, [
            sprite("fruit_%s.svg" % kind, 44),
            {"type": "CircleCollider2D", "radius": 0.3, "enabled": False},
            {"type": "BasicDrag", "enabled": False, "canDrag": False, "ClampX_L": -2.5, "ClampX_H": 2.5,
             "ClampY_L": -2.8, "ClampY_H": 0.6},
            {"type": "Lvl7PlaceFruitInJug", "thisLevel": "level", "ParentTool": fid + "#BasicDrag",
             "Target": "jugOpening", "startOrder": 50, "itemPlaceOrder": 31, "startRot": 0,
             "targetRot": [-15, 10, -8, 12, -10, 8][k], "ToolPlaceClip": "audio/pop.wav"},
        ], [obj("dust%d" % k, [sprite("dust%d.svg" % k, 45),
                               {"type": "Lvl7FruitDust", "TooTi": "faucet#Lvl7TootiTap",
                                "thisSR": "dust%d#SpriteRenderer" % k}])],
            position=[round(-0.25 + 0.1 * k, 3), -0.1]))
        holder.append(fid)
    # Inside the basket, behind its front, at their natural size (the basket is scaled down).
    inside = obj("basketFruits", [], objs, position=[0, 0], scale=round(K.BK, 4))
    return inside, holder


def template():
    items, places = item_objects()
    basket_fruits, fruit_ids = fruits()
    basket = obj("basket", [
        sprite("basket.svg", 47), K.basket_collider(),
        {"type": "Lvl7FruitBasketTap", "TootiTap": "faucet#Lvl7TootiTap", "FruitMain": "fruitMain",
         "FruitBasket": "basket", "Juicer": "juicer", "Glass": "glass", "Fruits": fruit_ids,
         "FruitsTargets": ["fruitTarget%d" % k for k in range(6)],
         "AllFruitsDusts": ["dust%d#Lvl7FruitDust" % k for k in range(6)]},
    ], [basket_fruits], active=False, position=[7, BASKET_IN[1]], scale=K.BASKET_SCALE)
    targets = [obj("fruitTarget%d" % k, position=list(p)) for k, p in enumerate(FRUIT_TARGETS)]
    water_sound = obj("waterSound", [{"type": "AudioSource", "clip": "audio/water_loop.wav", "loop": True,
                                      "playOnAwake": True, "output": "sfx"}])
    faucet = obj("faucet", [
        sprite("faucet.svg", 54), {"type": "CircleCollider2D", "radius": 0.5},
        {"type": "Lvl7TootiTap", "thisLevel": "level", "TootiHandle": "faucetHandle#SpriteRenderer",
         "WaterInSink": "sinkWater#SpriteRenderer", "WaterFlow": "waterFlow",
         "AllFruitsDusts": ["dust%d#Lvl7FruitDust" % k for k in range(6)],
         "AllFruits": [fid + "#BasicDrag" for fid in fruit_ids], "AllFruitsDetectors": ["jugOpening"],
         "JugCaps": ["jugLid", "jugMouth"]},
    ], [obj("faucetHandle", [sprite("handle.svg", 55)], position=[-0.2, -0.32])], position=list(FAUCET))
    stream = obj("waterFlow", [sprite("stream.svg", 53)], [water_sound], active=False,
                 position=[FAUCET[0] + 0.21, FAUCET[1] - 0.78])
    sink_water = obj("sinkWater", [sprite("sink_water.svg", 52, color="#FFFFFF00")], position=list(SINK))
    tray = obj("tray", [
        sprite("tray.svg", 0),
        {"type": "Animator", "defaultState": "Wobble", "states": [{"name": "Wobble", "clip": {
            "length": 1.0, "curves": [{"property": "scale", "keys": [
                {"t": 0, "v": [1, 1]}, {"t": 0.5, "v": [1.01, 0.985]}, {"t": 1.0, "v": [1, 1]}]}]}}]},
        {"type": "Lvl7TrayTap", "Tray": "tray#Animator", "ItemParent": "counter", "AllItems": [i["id"] for i in items]},
    ], items, position=list(TRAY_AT))
    stars = obj("stars", [{
        "type": "ParticleSystem", "sprite": "art/common/sparkle.svg", "looping": False, "playOnAwake": False,
        "duration": 0.5, "emissionRate": 0, "burstCount": 12, "startLifetime": [0.6, 1.1], "startSpeed": [0.4, 1.2],
        "startSize": [0.2, 0.38], "direction": 90, "spreadAngle": 360, "gravity": 0, "startColor": "#FFFFFF",
        "endColor": "#FFCE5400", "maxParticles": 20, "sortingLayer": "Top", "sortingOrder": 250}],
        position=list(SINK))
    level = {
        "type": "Level7", "levelTime": 150, "itemsTotal": 38,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg", "HintSprites": [ART + "hint0.svg"],
        "AllDrags": [i["id"] for i in items] + fruit_ids,
        "DisableSfxOnCompleteFail": ["blenderSound", "pourSound", "waterSound"],
        "level_BG_Music": "audio/music/calm3.json",
        "AllClips": ["audio/whoosh.wav", "audio/place.wav", "audio/sparkle.wav", "audio/pop.wav"],
        "PartsCount": [sum(1 for it in ITEMS if it[2] == p) for p in range(9)], "PartsStatus": [False] * 9,
        "shelf1Total": 3, "Shelf1Doors": ["shelf1Closed", "shelf1Open"],
        "shelf2Total": 3, "Shelf2Doors": ["shelf2Closed", "shelf2Open"],
        "fruitInJugTotal": 6, "FruitJug": "fruitJug", "FruitJugCap": "jugLid", "ToggleEnable": "blenderSwitch",
        "Glass": "glass", "GlassTapEnable": "glassTap", "starParticles": "stars#ParticleSystem",
    }
    knife_block = obj("knifeBlock", [sprite("knife_block.svg", 12)], position=[0.95, -0.72])
    children = [obj("background", [sprite("background.svg", -100)]), knife_block]
    children += places + [shelf_doors(0), shelf_doors(1), sink_water, stream, faucet]
    children += targets + [obj("counter"), obj("fruitMain"), juicer(), glass(), basket, tray, stars]
    return {"objects": [obj("level", [level], children)]}
