"""Level 2, pool: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  a lawn along the top (y 2.0 up); the pool basin below it (x -2.3 to 2.3, y -2.7 to 1.5) with
  its steel handrail on the top rim (around (0, 1.75)) and a fish spout on the rim at the left;
  the drain at (0.18, -1.57); a tiled deck along the bottom where the net, the tyre and the
  duck lie; the brush and the water gun wait off screen to the right until their step.
"""

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, tints, lighten

ART = "art/level02/"
sprite = A.sprites(ART)
obj = A.obj

BGW, BGH = 1400, 2200
M = A.WorldMap(BGW, BGH)
POOL = (-2.3, -2.7, 2.3, 1.5)            # left, bottom, right, top
DRAIN = (0.18, -1.57)
HOSE_START = (0.6, -0.7)
HOSE_LAID = (0.1867, -1.5733)
RAIL_AT = (0.0, 1.75)
TILES_DIRT_AT = (-0.1, -1.0)
FISH_AT = (-1.75, 1.95)
NET_AT = (0.25, -3.7)
TIRE_SPOT = (-0.9, -0.3)
TIRE_START = (-1.85, -3.8)
DUCK_START = (1.9, -3.8)
DUCK_SPOT = (0.95, -0.8)
GRASS_AT = [(-1.25, 0.45), (0.75, -0.1), (-0.45, -1.85)]
LEAVES_AT = [(-1.3, -0.3), (0.5, 0.6), (1.1, -2.0)]
BASKET_AT = (0.0, -3.95)
LEAF_SLOTS = [(-0.4, -3.75), (0.0, -3.65), (0.4, -3.75)]
BRUSH_RAIL = (-2.4, 3.0)                 # the brush slides to local (2.4, -5.4): world (0, -2.4)
GUN_RAIL = (-2.5, 7.8)                   # the gun slides to local (2.5, -10): world (0, -2.2)

DECK = "#F3E6D0"
DECK_LINE = "#E4D2B4"
LAWN = "#8FD16A"
BASIN = "#BFE6F5"
BASIN_LINE = "#A5D6EA"
MURKY = "#7E9A5A"
WATER = "#5CC3F0"


# ---------------------------------------------------------------- pieces

def basin_rect():
    l, b, r, t = POOL
    return M.x(l), M.y(t), (r - l) * 100, (t - b) * 100


def art_background():
    body = [rect(0, 0, BGW, BGH, 0, fill=DECK)]
    lawn_h = M.y(2.0)
    body.append(rect(0, 0, BGW, lawn_h, 0, fill=LAWN))
    rnd = A.Lcg(5)
    for k in range(40):
        x, y = rnd.uniform(0, BGW), rnd.uniform(20, lawn_h - 20)
        body.append(path("M%s,%s l-8,-26 M%s,%s l8,-24" % (f(x), f(y), f(x + 6), f(y)), stroke="#6FB24C",
                         stroke_width=5, stroke_linecap="round", fill="none"))
    for r in range(12):
        y = lawn_h + 40 + r * 100
        body.append(line(0, y, BGW, y, stroke=DECK_LINE, stroke_width=4))
        for c in range(15):
            x = c * 100 + (50 if r % 2 else 0)
            body.append(line(x, y, x, y + 100, stroke=DECK_LINE, stroke_width=4))
    x, y, w, h = basin_rect()
    body.append(rect(x - 22, y - 22, w + 44, h + 44, 50, fill="#FFFFFF", stroke=DECK_LINE, stroke_width=6))
    body.append(rect(x, y, w, h, 34, fill=BASIN, stroke="#86C3DA", stroke_width=8))
    for k in range(1, 9):
        yy = y + k * h / 9
        body.append(line(x + 10, yy, x + w - 10, yy, stroke=BASIN_LINE, stroke_width=4))
    for k in range(1, 9):
        xx = x + k * w / 9
        body.append(line(xx, y + 10, xx, y + h - 10, stroke=BASIN_LINE, stroke_width=4))
    # The drain.
    dx, dy = M.p(*DRAIN)
    body += [circle(dx, dy, 26, fill="#7F9AA8", stroke="#5E7784", stroke_width=5),
             line(dx - 16, dy, dx + 16, dy, stroke="#5E7784", stroke_width=5),
             line(dx, dy - 16, dx, dy + 16, stroke="#5E7784", stroke_width=5)]
    # The handrail on the top rim.
    rx, ry = M.p(*RAIL_AT)
    hi, st, sh, ol = tints(A.STEEL)
    for side in (-1, 1):
        body.append(path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s" % (
            f(rx + side * 70), f(ry + 60), f(rx + side * 70), f(ry - 20), f(rx + side * 70), f(ry - 50),
            f(rx + side * 40), f(ry - 50), f(rx), f(ry - 50)), fill="none", stroke=ol, stroke_width=22,
            stroke_linecap="round"))
        body.append(path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s" % (
            f(rx + side * 70), f(ry + 60), f(rx + side * 70), f(ry - 20), f(rx + side * 70), f(ry - 50),
            f(rx + side * 40), f(ry - 50), f(rx), f(ry - 50)), fill="none", stroke=st, stroke_width=12,
            stroke_linecap="round"))
    return A.svg(BGW, BGH, body)


def art_murky_water():
    w, h = 440, 400
    body = [rect(0, 0, w, h, 30, fill=MURKY, opacity=0.92)]
    rnd = A.Lcg(11)
    for k in range(14):
        body.append(ellipse(rnd.uniform(30, w - 30), rnd.uniform(30, h - 30), rnd.uniform(20, 50),
                            rnd.uniform(6, 14), fill="#5F7B41", opacity=0.6))
    return A.svg(w, h, body)


def art_clean_water():
    w, h = 440, 400
    body = [rect(0, 0, w, h, 30, fill=WATER, opacity=0.62)]
    for k in range(6):
        y = 50 + k * 60
        body.append(path("M%s,%s q30,-14 60,0 t60,0" % (f(60 + (k % 3) * 90), f(y)), fill="none",
                         stroke="#E8F8FF", stroke_width=6, stroke_linecap="round", opacity=0.8))
    return A.svg(w, h, body)


def art_swirl():
    body = []
    for k, r in enumerate((70, 50, 30)):
        body.append(path("M%s,80 A%s,%s 0 1 1 80,%s" % (f(80 - r), f(r), f(r * 0.8), f(80 - r * 0.8)),
                         fill="none", stroke="#DDEFD0", stroke_width=10 - k * 2, stroke_linecap="round"))
    return A.svg(160, 160, body)


def grass_clump(seed):
    hi, g, sh, ol = tints(A.GRASS)
    body = [ellipse(60, 56, 48, 14, fill=sh, opacity=0.8)]
    rnd = A.Lcg(seed)
    for k in range(7):
        x = 22 + k * 12
        top = rnd.uniform(6, 22)
        body.append(path("M%s,58 Q%s,30 %s,%s" % (f(x), f(x + rnd.uniform(-14, 14)), f(x + rnd.uniform(-10, 10)),
                                                  f(top)), fill="none", stroke=g if k % 2 else hi,
                         stroke_width=7, stroke_linecap="round"))
    return A.svg(120, 70, body)


def art_net():
    """A pool skimmer: its ring at the origin (the top of the picture), the handle going down."""
    hi, st, sh, ol = tints(A.STEEL)
    w, h = 120, 260
    body = [rect(54, 90, 12, 168, 6, fill=A.ORANGE, stroke=lighten(A.ORANGE, -0.25), stroke_width=4)]
    body.append(ellipse(60, 50, 54, 42, fill="#FFFFFF", opacity=0.45))
    for k in range(-3, 4):
        body.append(line(60 + k * 14, 14, 60 + k * 14, 86, stroke="#9FB3BE", stroke_width=3))
        body.append(line(10, 50 + k * 11, 110, 50 + k * 11, stroke="#9FB3BE", stroke_width=3))
    body.append(ellipse(60, 50, 54, 42, fill="none", stroke=ol, stroke_width=9))
    return A.svg(w, h, body)


def art_hose_back():
    hi, g, sh, ol = tints(A.GRASS)
    body = []
    for k, (rx, ry) in enumerate(((62, 34), (46, 24), (30, 15))):
        body.append(ellipse(80, 48, rx, ry, fill="none", stroke=ol, stroke_width=16))
        body.append(ellipse(80, 48, rx, ry, fill="none", stroke=g, stroke_width=9))
    return A.svg(160, 96, body)


def art_hose_front():
    hi, o, sh, ol = tints(A.ORANGE)
    return A.svg(160, 96, [
        path("M140,52 L152,44 L156,60 L144,64 Z", fill=o, stroke=ol, stroke_width=4, stroke_linejoin="round"),
        path("M128,50 L142,50", stroke=lighten(A.GRASS, -0.3), stroke_width=14, stroke_linecap="round")])


def art_hose_place():
    return A.svg(160, 96, A.faded([A.inner(art_hose_back()), A.inner(art_hose_front())], 0.3) + [
        rect(6, 6, 148, 84, 24, fill="none", stroke="#FFFFFF", stroke_width=5, stroke_dasharray="12,10")])


def art_tiles_dirt():
    w, h = 380, 300
    rnd = A.Lcg(21)
    out = []
    for k in range(26):
        cx, cy = rnd.uniform(0.1, 0.9) * w, rnd.uniform(0.1, 0.9) * h
        rx = rnd.uniform(24, 52)
        out.append(path(A.blob_d(cx, cy, rx, rx * rnd.uniform(0.55, 0.9), 9, 0.22, 40 + k), fill="#6E7F52",
                        fill_opacity=round(rnd.uniform(0.45, 0.65), 2)))
    return A.svg(w, h, out)


def art_rail_dirt():
    w, h = 180, 120
    rnd = A.Lcg(31)
    out = []
    for k in range(12):
        cx, cy = rnd.uniform(0.1, 0.9) * w, rnd.uniform(0.15, 0.85) * h
        out.append(path(A.blob_d(cx, cy, rnd.uniform(14, 26), rnd.uniform(10, 18), 8, 0.25, 60 + k),
                        fill="#8A5A2E", fill_opacity=0.7))
    return A.svg(w, h, out)


def art_brush():
    hi, b, sh, ol = tints(A.OCEAN)
    body = []
    for k in range(10):
        body.append(path(rrect_d(14 + k * 13, 50, 8, 22, 4), fill=A.SUN, stroke=lighten(A.SUN, -0.3), stroke_width=3))
    body += [path(rrect_d(6, 22, 148, 34, 16), fill=b, stroke=ol, stroke_width=5),
             rect(20, 28, 110, 7, 3, fill=hi),
             path("M50,24 Q50,2 80,2 Q110,2 110,24", fill="none", stroke=ol, stroke_width=12, stroke_linecap="round")]
    return A.svg(160, 76, body)


def art_foam():
    body = []
    rnd = A.Lcg(41)
    for k in range(9):
        body.append(circle(rnd.uniform(20, 140), rnd.uniform(18, 52), rnd.uniform(10, 18), fill="#FFFFFF",
                           stroke="#D4EEF8", stroke_width=3))
    return A.svg(160, 70, body)


def art_gun():
    hi, r, sh, ol = tints(A.TOMATO)
    return A.svg(110, 150, [
        path("M40,146 L40,80 Q40,62 56,62 L66,62 Q78,62 78,80 L78,146 Z", fill=r, stroke=ol, stroke_width=5),
        path(rrect_d(44, 10, 30, 60, 10), fill=A.STEEL, stroke=lighten(A.STEEL, -0.3), stroke_width=5),
        rect(48, 16, 8, 46, 4, fill="#FFFFFF", opacity=0.6),
        path("M78,96 Q100,96 100,116", fill="none", stroke=ol, stroke_width=8, stroke_linecap="round")])


def art_jet():
    body = [path("M40,150 L10,10 L70,10 Z", fill="#BFEAFF", opacity=0.75)]
    for k in range(7):
        body.append(circle(14 + k * 9, 12 + (k % 2) * 10, 6, fill="#FFFFFF", opacity=0.8))
    return A.svg(80, 150, body)


def art_leaf(curled=False):
    hi, g, sh, ol = tints(A.ORANGE if not curled else lighten(A.WOOD, 0.1))
    if curled:
        d = "M12,40 Q30,8 60,14 Q86,20 78,36 Q60,30 44,44 Q28,56 12,40 Z"
    else:
        d = "M8,34 Q30,0 70,10 Q84,30 70,44 Q40,64 8,34 Z"
    return A.svg(90, 60, [path(d, fill=g, stroke=ol, stroke_width=4, stroke_linejoin="round"),
                          path("M14,34 Q44,28 72,20", fill="none", stroke=sh, stroke_width=4)])


def art_leaf_slot():
    return A.svg(90, 60, A.faded([A.inner(art_leaf())], 0.3))


def art_basket():
    hi, w, sh, ol = tints(A.WOOD)
    body = [path("M10,20 L150,20 L136,84 L24,84 Z", fill=w, stroke=ol, stroke_width=5, stroke_linejoin="round")]
    for k in range(1, 6):
        body.append(line(10 + k * 23, 22, 24 + k * 19, 82, stroke=sh, stroke_width=4))
    body.append(rect(4, 12, 152, 14, 7, fill=hi, stroke=ol, stroke_width=4))
    return A.svg(160, 90, body)


def art_fish():
    hi, o, sh, ol = tints(A.SKY)
    return A.svg(140, 100, [
        path("M20,50 Q60,6 104,44 L132,28 L128,72 L104,56 Q60,94 20,50 Z", fill=o, stroke=ol, stroke_width=5,
             stroke_linejoin="round"),
        circle(44, 44, 7, fill=A.INK), ellipse(20, 52, 8, 10, fill=sh)])


def art_stream():
    return A.svg(60, 200, [path("M10,0 Q40,100 30,200 L50,200 Q56,90 30,0 Z", fill="#BFEAFF", opacity=0.85)])


def art_tire():
    hi, r, sh, ol = tints(A.TOMATO)
    body = [circle(60, 60, 50, fill=r, stroke=ol, stroke_width=6), circle(60, 60, 22, fill="none", stroke=ol,
                                                                              stroke_width=6)]
    for k in range(4):
        a = k * 90 + 45
        x, y = A.polar(60, 60, 36, a)
        body.append(path(rrect_d(x - 10, y - 7, 20, 14, 6), fill="#FFFFFF",
                         transform="rotate(%s %s %s)" % (f(a + 90), f(x), f(y))))
    return A.svg(120, 120, body)


def art_ring_slot():
    return A.svg(120, 120, [circle(60, 60, 48, fill="none", stroke="#FFFFFF", stroke_width=8, stroke_dasharray="14,10",
                                   opacity=0.85)])


def art_duck():
    hi, y, sh, ol = tints(A.SUN)
    return A.svg(120, 100, [
        path("M14,60 Q14,90 60,90 Q104,90 108,60 Q90,66 76,56 Q92,40 80,22 Q62,4 46,22 Q36,36 48,54 Q30,48 14,60 Z",
             fill=y, stroke=ol, stroke_width=5, stroke_linejoin="round"),
        path("M86,30 L110,34 L88,42 Z", fill=A.ORANGE, stroke=lighten(A.ORANGE, -0.3), stroke_width=3),
        circle(70, 28, 5, fill=A.INK), path("M40,66 Q56,76 72,64", fill="none", stroke=sh, stroke_width=5)])


def art_duck_slot():
    return A.svg(120, 100, A.faded([A.inner(art_duck())], 0.35))


def art_stamp():
    return A.svg(100, 100, [
        '<defs><radialGradient id="soft" cx="50%" cy="50%" r="50%">'
        '<stop offset="0%" stop-color="#FFFFFF" stop-opacity="1"/>'
        '<stop offset="60%" stop-color="#FFFFFF" stop-opacity="1"/>'
        '<stop offset="100%" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>',
        circle(50, 50, 50, fill="url(#soft)")])


# ---------------------------------------------------------------- hints, icons, thumbnail

def pool_card(w, h, water=None):
    body = A.card(w, h, DECK) + [rect(60, 60, w - 120, h - 120, 30, fill=BASIN, stroke="#86C3DA", stroke_width=6)]
    if water:
        body.append(rect(60, 60, w - 120, h - 120, 30, fill=water, opacity=0.8))
    return body


def art_hint0():
    w = h = 700
    body = pool_card(w, h, MURKY)
    for x, y in ((180, 220), (420, 330)):
        body += A.embed(grass_clump(3), "translate(%s %s) scale(1.5)" % (x, y))
    body += A.embed(art_net(), "translate(430 120) rotate(-20) scale(1.3)")
    body += A.embed_common("arrow.svg", "translate(420 330) rotate(160) scale(1.1)")
    body += A.embed_common("hand.svg", "translate(470 200) scale(0.9)")
    return A.svg(w, h, body)


def art_hint1():
    w = h = 700
    body = pool_card(w, h)
    body += A.embed(art_tiles_dirt(), "translate(160 200)")
    body += A.embed(art_brush(), "translate(250 330) scale(1.6)")
    body.append(path("M180,560 A170,60 0 0 1 520,560", fill="none", stroke=A.ORANGE, stroke_width=10,
                     stroke_linecap="round", stroke_dasharray="2,22"))
    body += A.embed_common("hand.svg", "translate(330 420) scale(0.9)")
    return A.svg(w, h, body)


def art_hint2():
    w = h = 700
    body = pool_card(w, h)
    body += A.embed(art_leaf(), "translate(280 250) scale(2)")
    body += A.embed_common("hand.svg", "translate(340 300) scale(0.9)")
    body += A.embed(art_basket(), "translate(240 500) scale(1.4)")
    return A.svg(w, h, body)


def finished_pool(w, h):
    body = pool_card(w, h, WATER)
    body += A.embed(art_tire(), "translate(90 120) scale(1.1)")
    body += A.embed(art_duck(), "translate(200 170) scale(1.2)")
    return body


def art_complete():
    w = h = 400
    body = finished_pool(w, h)
    body += A.embed_common("sparkle.svg", "translate(40 280) scale(0.7)")
    body += A.embed_common("heart.svg", "translate(250 60) scale(0.5)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = pool_card(w, h, MURKY)
    body += A.embed(grass_clump(3), "translate(110 160) scale(1.4)")
    body += A.embed(art_leaf(), "translate(210 240) scale(1.2)")
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = finished_pool(w, h)
    body += A.embed_common("sparkle.svg", "translate(280 270) scale(0.8)")
    return A.svg(w, h, body)


def art():
    out = {"background.svg": art_background(), "murky_water.svg": art_murky_water(),
           "clean_water.svg": art_clean_water(), "swirl.svg": art_swirl(), "net.svg": art_net(),
           "hose_back.svg": art_hose_back(), "hose_front.svg": art_hose_front(), "hose_place.svg": art_hose_place(),
           "tiles_dirt.svg": art_tiles_dirt(), "rail_dirt.svg": art_rail_dirt(), "brush.svg": art_brush(),
           "foam.svg": art_foam(), "gun.svg": art_gun(), "jet.svg": art_jet(), "leaf.svg": art_leaf(),
           "leaf_picked.svg": art_leaf(True), "leaf_slot.svg": art_leaf_slot(), "basket.svg": art_basket(),
           "fish.svg": art_fish(), "stream.svg": art_stream(), "tire.svg": art_tire(), "ring_slot.svg": art_ring_slot(),
           "duck.svg": art_duck(), "duck_slot.svg": art_duck_slot(), "stamp.svg": art_stamp(),
           "hint0.svg": art_hint0(), "hint1.svg": art_hint1(), "hint2.svg": art_hint2(),
           "complete.svg": art_complete(), "fail.svg": art_fail(), "thumbnail.svg": art_thumbnail()}
    for k in range(3):
        out["grass%d.svg" % k] = grass_clump(7 + k)
    return out


# ---------------------------------------------------------------- template

def surface(oid, picture, at, tip, order):
    """A scrub-off surface left as the template sets it: all dirt showing, its input off."""
    return obj(oid, [
        sprite(picture, order),
        {"type": "RubsheetManager", "RenderType": 1, "ScratchSurfaceSprite": ART + picture,
         "ScratchSurfaceSpriteHasAlpha": True, "EraseTexture": ART + "stamp.svg", "EraseTextureScale": [1, 1],
         "InputEnabled": False, "Card": oid + "#Rubsheet", "Mode": 0, "Progress": oid + "#EraseProgress",
         "SpriteCard": oid},
        {"type": "Rubsheet", "ToolTip": tip, "InputEnabled": False},
        {"type": "EraseProgress", "Card": oid + "#Rubsheet"},
    ], position=list(at))


def rub_tool(oid, picture, rail, start_x, local_y, surf, done, clamp_y, tip_y, held, collider):
    tool = obj(oid, [
        sprite(picture, 60),
        {"type": "BoxCollider2D", "size": list(collider)},
        {"type": "AudioSource", "clip": "audio/scrub_loop.wav" if oid == "brush" else "audio/spray.wav",
         "loop": True, "playOnAwake": False, "output": "sfx"},
        {"type": "PaintDragNew", "PaintManager": surf + "#RubsheetManager", "eraseProgress": surf + "#EraseProgress",
         "eraseLimit": 0.8, "thisSource": oid + "#AudioSource", "ClampXVal1": -2.3, "ClampXVal2": 2.3,
         "ClampYVal1": clamp_y[0], "ClampYVal2": clamp_y[1],
         "OnScratchComplete": [{"target": "level", "method": done}]},
    ], [obj(oid + "Tip", position=[0, tip_y]), held], position=[start_x, local_y])
    return obj(oid + "Rail", [], [tool], position=list(rail))


def template():
    grasses = [obj("grass%d" % k, [sprite("grass%d.svg" % k, -55),
                                   {"type": "CircleCollider2D", "radius": 0.38, "isTrigger": True}],
                   position=list(p)) for k, p in enumerate(GRASS_AT)]
    in_net = [obj("netGrass%d" % k, [sprite("grass%d.svg" % k, 41)], active=False, position=[(k - 1) * 0.22, -0.05],
                  scale=0.55) for k in range(3)]
    net = obj("net", [
        sprite("net.svg", 40),
        {"type": "BoxCollider2D", "size": [1.0, 0.8], "offset": [0, 0.8]},
        {"type": "BasicDrag", "ClampX_L": -2.2, "ClampX_H": 2.2, "ClampY_L": -4.2, "ClampY_H": 0.6},
        {"type": "Lvl2DetectGrass", "thisLevel": "level", "RackteTool": "net",
         "Grasses": [g["id"] for g in grasses], "GrassesInNet": [g["id"] for g in in_net]},
    ], [obj("netRing", [], in_net, position=[0, 0.8])], position=list(NET_AT))
    hose = obj("hose", [
        {"type": "BoxCollider2D", "size": [1.5, 0.9], "enabled": False},
        {"type": "BasicDrag", "canDrag": False, "ClampX_L": -2.0, "ClampX_H": 2.0, "ClampY_L": -3.5,
         "ClampY_H": 1.2},
    ], [obj("hoseBack", [sprite("hose_back.svg", -20)]), obj("hoseFront", [sprite("hose_front.svg", -19)])],
        position=list(HOSE_START))
    foam = obj("foam", [sprite("foam.svg", 58)], active=False, position=[0, -0.35])
    jet = obj("jet", [sprite("jet.svg", 58)], active=False, position=[0.05, 1.4])
    brush = rub_tool("brush", "brush.svg", BRUSH_RAIL, 8.0, -5.4, "tilesDirt", "BrushDone", (-3.0, 0.9), -0.3, foam,
                     (1.6, 0.8))
    gun = rub_tool("gun", "gun.svg", GUN_RAIL, 8.5, -10.0, "railDirt", "WaterPipeDone", (-3.0, 1.2), 1.3, jet,
                   (1.0, 1.5))
    leaves, slots = [], []
    for k, p in enumerate(LEAVES_AT):
        lid = "leaf%d" % (k + 1)
        slots.append(obj("leafSlot%d" % (k + 1), [sprite("leaf_slot.svg", 31)], position=[round(LEAF_SLOTS[k][0] - BASKET_AT[0], 3), round(LEAF_SLOTS[k][1] - BASKET_AT[1], 3)],
                         scale=0.8))
        leaves.append(obj(lid, [
            sprite("leaf.svg", 32 + k, color="#FFFFFF00"),
            {"type": "CircleCollider2D", "radius": 0.42},
            {"type": "Lvl2DetectLeafs", "thisLevel": "level", "ParentLeaf": lid + "#SpriteRenderer",
             "LeafPick": ART + "leaf_picked.svg", "LeafsTarget": "leafSlot%d" % (k + 1), "LeafNo": k + 1},
        ], active=False, position=list(p), rotation=[-20, 15, 40][k]))
    basket = obj("leafBasket", [sprite("basket.svg", 30)], slots, active=False, position=list(BASKET_AT))
    hose_place = obj("hosePlace", [sprite("hose_place.svg", -30),
                                   {"type": "BoxCollider2D", "size": [1.6, 1.0], "isTrigger": True}],
                     active=False, position=list(HOSE_LAID))
    detector = obj("hoseDetector", [{"type": "Lvl2HosePlaceDetector", "thisLevel": "level"}], active=False)
    fish = obj("fish", [sprite("fish.svg", 12)], position=list(FISH_AT), rotation=-25)
    tap_point = obj("fishTap", [{"type": "CircleCollider2D", "radius": 0.55}, {"type": "Lvl2WaterFlow"}],
                    [obj("fishTapRing", [sprite("ring_slot.svg", 11)], scale=0.9)], active=False,
                    position=list(FISH_AT))
    stream = obj("stream", [sprite("stream.svg", -38)], active=False, position=[FISH_AT[0] + 0.55, FISH_AT[1] - 1.1],
                 rotation=10)
    clean = obj("cleanWater", [sprite("clean_water.svg", -40)], active=False, position=[0, -0.6])
    water_sound = obj("waterSound", [{"type": "AudioSource", "clip": "audio/water_loop.wav", "loop": True,
                                      "playOnAwake": False, "output": "sfx"}], active=False)
    tire = obj("tireSpot", [], [
        obj("tireSlot", [sprite("ring_slot.svg", -35)], active=False, scale=0.85),
        obj("tire", [sprite("tire.svg", 10), {"type": "CircleCollider2D", "radius": 0.5, "enabled": False},
                     {"type": "Lvl2PlaceTire"}],
            position=[TIRE_START[0] - TIRE_SPOT[0], TIRE_START[1] - TIRE_SPOT[1]], scale=0.85)],
        position=list(TIRE_SPOT))
    duck_slot = obj("duckSlot", [sprite("duck_slot.svg", -35)], active=False, position=list(DUCK_SPOT))
    duck = obj("duck", [sprite("duck.svg", 20), {"type": "CircleCollider2D", "radius": 0.5, "enabled": False},
                        {"type": "Lvl2PlaceDuck"}], position=list(DUCK_START))
    splash = obj("splash", [{
        "type": "ParticleSystem", "sprite": "art/common/particle_dot.svg", "looping": False, "playOnAwake": False,
        "duration": 0.4, "emissionRate": 0, "burstCount": 14, "startLifetime": [0.3, 0.6], "startSpeed": [0.8, 1.6],
        "startSize": [0.08, 0.16], "direction": 90, "spreadAngle": 140, "gravity": 3, "startColor": "#E8F8FF",
        "endColor": "#5CC3F000", "maxParticles": 40, "sortingOrder": 70}])
    stars = obj("stars", [{
        "type": "ParticleSystem", "sprite": "art/common/sparkle.svg", "looping": False, "playOnAwake": False,
        "duration": 0.5, "emissionRate": 0, "burstCount": 12, "startLifetime": [0.6, 1.1], "startSpeed": [0.4, 1.2],
        "startSize": [0.2, 0.38], "direction": 90, "spreadAngle": 360, "gravity": 0, "startColor": "#FFFFFF",
        "endColor": "#FFCE5400", "maxParticles": 20, "sortingLayer": "Top", "sortingOrder": 250}],
        position=[0, -0.6])
    level = {
        "type": "Level2", "levelTime": 120,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg", ART + "hint1.svg", ART + "hint2.svg"],
        "AllDrags": ["net", "hose"], "AllDrags2": ["brush", "gun"],
        "DisableSfxOnCompleteFail": ["brush", "gun", "waterSound"],
        "level_BG_Music": "audio/music/calm2.json",
        "AllClips": ["audio/pop.wav", "audio/sparkle.wav", "audio/place.wav", "audio/whoosh.wav", "audio/tick.wav",
                     "audio/heart.wav"],
        "starParticles": "stars#ParticleSystem", "RacketTool": "net", "WaterShock": "splash#ParticleSystem",
        "HoseTool": "hose", "HoseAnim": "swirl", "HoseWaterLayer": "murkyWater#SpriteRenderer",
        "HoseBackSR": "hoseBack#SpriteRenderer", "HoseSR": "hoseFront#SpriteRenderer",
        "BrushTool": "brush", "WaterPipeTool": "gun",
        "PaintManagerTiles": "tilesDirt#RubsheetManager", "RubsheetTiles": "tilesDirt#Rubsheet",
        "PaintManagerPipe": "railDirt#RubsheetManager", "RubsheetPipe": "railDirt#Rubsheet",
        "Foam": "foam", "WaterShower": "jet",
        "AllLeafsIndicators": [l["id"] for l in leaves] + ["leafBasket"],
        "HosePlaceColliders": ["hosePlace"], "HosePlaceDetector": "hoseDetector#Lvl2HosePlaceDetector",
        "FishDetection": "fishTap", "Fish": "fish", "WaterFlow": ["stream", "cleanWater"],
        "WaterSfx": "waterSound#AudioSource", "Tire": "tire#CircleCollider2D", "Duck": "duck#CircleCollider2D",
        "TireCol": "tireSlot", "DuckCol": "duckSlot",
    }
    children = [obj("background", [sprite("background.svg", -100)]),
                surface("tilesDirt", "tiles_dirt.svg", TILES_DIRT_AT, "brushTip", -80),
                surface("railDirt", "rail_dirt.svg", RAIL_AT, "gunTip", -79),
                obj("murkyWater", [sprite("murky_water.svg", -60)], position=[0, -0.6]),
                obj("swirl", [sprite("swirl.svg", -58)], active=False, position=list(DRAIN), scale=1.2)]
    children += grasses + [hose, hose_place, detector, clean, stream, fish, tap_point, water_sound]
    children += leaves + [basket, tire, duck_slot, duck, net, brush, gun, splash, stars]
    return {"objects": [obj("level", [level], children)]}
