"""Level 9, juice: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the timer sits above y 3.5):
  a table from y 0.9 down; the blender on it at (-1.3, 1.0) with its jug; the basket comes to
  (1.55, -2.091) and throws six fruits onto the table's middle; after the blend the jug jumps onto
  the table at (0, -0.7) and the three glasses come in along the bottom (x -1.25, 0.25, 1.75 at
  y -3.3) for the pouring.

The juice in the jug and in each glass is one picture seen through a sprite mask: a big block
whose top edge is the juice's surface, under a "tilt" transform that turns it against the
vessel's own tilt. The mask heights and angles the pouring uses are worked out below from the
shapes, so the surface sits at the spout or rim when a pour starts and the juice runs out as
the amount falls.
"""

import math

from levelart import kitchen as K
from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, tints, lighten

ART = "art/level09/"
sprite = A.sprites(ART)
obj = A.obj

BGW, BGH = 1400, 2200
M = A.WorldMap(BGW, BGH)
WALL = "#E8F6FF"
TABLE = "#F6E3C6"
TABLE_EDGE = "#DDBE92"
TABLE_Y = 0.9

BLENDER_AT = (-1.3, 1.0)          # the base's centre; JugHolder
JUG_SCALE = 0.9
NEW_PARENT = (0.0, 1.1)           # JugMainNewParent; the jug lands at local (0, -1.8)
JUG_REST = (0.0, -1.8)
GLASS_XS = [-1.25, 0.25, 1.75]
GLASS_Y = -3.3
GLASS_SCALE = 1.3                 # the glass pictures, drawn at the kitchen's natural size
LIP_FROM_TARGET = (-0.35, 0.85)   # where a pour's lip sits from the glass it fills
JUG_TILT = -60.0
GLASS_TILT = -55.0
FRUIT_TARGETS = [(-1.9, -0.45), (-1.05, -0.3), (-0.2, -0.45), (-1.6, -1.25), (-0.75, -1.15), (0.1, -1.3)]
MAX_JUICE = 0.5

# The glass mask's tilt frame: its origin below the glass and its scale make the finish's level
# heights (2.14 after the last pour, 0.7 once sipped) show the band and a sipped glass.
G_HALF_W_TOP, G_HALF_W_BOT, G_HALF_H = 0.26, 0.208, 0.429
GLASS_FRAME_SCALE = 0.3236
GLASS_FRAME_Y = -0.6065


# ---------------------------------------------------------------- geometry of the pours

def rot(v, deg):
    a = math.radians(deg)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


def inside_poly(p, poly):
    x, y = p
    hit = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[(i + 1) % len(poly)]
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def samples(poly, n=24):
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    out = []
    for i in range(n):
        for j in range(n):
            p = (min(xs) + (max(xs) - min(xs)) * (i + 0.5) / n, min(ys) + (max(ys) - min(ys)) * (j + 0.5) / n)
            if inside_poly(p, poly):
                out.append(p)
    return out


def shown(points, pivot, scale, frame_deg, level):
    """The share of `points` (vessel-local) below the surface `level` of a tilt frame at
    `pivot`, turned `frame_deg` against the vessel and scaled `scale`."""
    below = 0
    for p in points:
        v = rot((p[0] - pivot[0], p[1] - pivot[1]), -frame_deg)
        if v[1] / scale < level:
            below += 1
    return below / float(len(points))


def frame_y(p, pivot, scale, frame_deg):
    return rot((p[0] - pivot[0], p[1] - pivot[1]), -frame_deg)[1] / scale


JUG_JUICE = [(-0.58, -0.11), (-0.08, -0.11), (-0.09, -0.77), (-0.57, -0.77)]   # jug-local, unscaled
JUG_SPOUT = (0.0, 0.0)
GLASS_IN = [(-G_HALF_W_TOP, G_HALF_H), (G_HALF_W_TOP, G_HALF_H), (G_HALF_W_BOT, -G_HALF_H), (-G_HALF_W_BOT, -G_HALF_H)]
GLASS_LIP = (G_HALF_W_TOP, G_HALF_H)


def jug_masks():
    """The jug's tilt frame (its pivot) and level heights. At rest the frame is upright (the
    pour's rest rotations are all 0 but the tilt's), so only the height shows the amount; while
    pouring the frame turns from level with the world (full) toward the jug's own axes, and the
    pivot is placed so the juice runs out toward the spout as it turns."""
    pts = samples(JUG_JUICE)
    best = None
    for px10 in range(-30, 1):
        for py10 in range(-20, 11):
            pivot = (px10 / 10.0, py10 / 10.0)
            first = frame_y(JUG_SPOUT, pivot, 1.0, -JUG_TILT)
            full = shown(pts, pivot, 1.0, -JUG_TILT, first)
            if full < 0.15:
                continue
            err = 0.0
            for k in range(1, 11):
                t = k / 10.0
                err += abs(shown(pts, pivot, 1.0, -JUG_TILT * t, first) / full - t)
            if best is None or err < best[0]:
                best = (err, pivot, first)
    _, pivot, first = best
    start = -0.10 - pivot[1]      # the juice's top, full at rest
    target = -0.79 - pivot[1]     # below its bottom, empty at rest
    return {"pivot": pivot, "firstY": round(first, 4), "startY": round(start, 4), "targetY": round(target, 4),
            "startRot": 0.0, "targetRot": -JUG_TILT, "lastRot": 0.0}


def glass_masks():
    """A glass's tilt frame and heights: filling at rest from its bottom to its rim (capacity
    MAX_JUICE); pouring, the frame is level with the world when the glass is full and turns by
    up to `delta` as it empties, about a pivot placed so the juice runs out over the lip."""
    pts = samples(GLASS_IN)
    s, py = GLASS_FRAME_SCALE, GLASS_FRAME_Y
    best = None
    for px10 in range(-15, 16):
        pivot = (px10 / 10.0, py)
        level = frame_y(GLASS_LIP, pivot, s, -GLASS_TILT)
        for delta in range(-40, 41, 2):
            if delta == 0:
                continue
            last = -GLASS_TILT + delta
            target = -GLASS_TILT - delta
            full = shown(pts, pivot, s, -GLASS_TILT, level)
            if full < 0.1:
                continue
            empty = shown(pts, pivot, s, last, level)
            err = empty * 4 + abs(delta) / 200.0
            for k in range(1, 6):
                a = k / 10.0
                rr = last + a * (target - last)
                err += abs(shown(pts, pivot, s, rr, level) / full - a / MAX_JUICE)
            if best is None or err < best[0]:
                best = (err, pivot, level, last, target)
    _, pivot, level, last, target = best
    return {"pivot": pivot, "startY": round(level, 4), "targetY": 0.0,
            "startJuiceY": round((-G_HALF_H - py) / s, 4), "targetJuiceY": round((G_HALF_H - py) / s, 4),
            "startRot": 0.0, "targetRot": float(target), "lastRot": float(last)}


JUG = jug_masks()
GLASS = glass_masks()


# ---------------------------------------------------------------- pictures

def art_background():
    body = [rect(0, 0, BGW, BGH, 0, fill=WALL)]
    ty = M.y(TABLE_Y)
    for k in range(8):
        x = 80 + k * 180
        body.append(rect(x, 120, 90, ty - 180, 45, fill="#D9EEFA"))
    body += [rect(0, ty, BGW, BGH - ty, 0, fill=TABLE),
             rect(0, ty - 10, BGW, 22, 8, fill=lighten(TABLE, 0.03), stroke=TABLE_EDGE, stroke_width=4)]
    for k in range(1, 12):
        y = ty + k * 120
        body.append(line(0, y, BGW, y, stroke=lighten(TABLE, -0.04), stroke_width=4))
    # Round mats where the glasses stand.
    for x in GLASS_XS:
        body.append(ellipse(M.x(x), M.y(GLASS_Y - 0.45), 50, 14, fill=lighten(TABLE, -0.08)))
    return A.svg(BGW, BGH, body)


def art_shadow():
    return A.svg(120, 30, [ellipse(60, 15, 56, 12, fill="#8A6A45", opacity=0.25)])


def art_arrow_hint():
    """A soft arrow from the table's fruit up to the jug."""
    return A.svg(120, 120, [path("M100,110 Q70,40 20,20", fill="none", stroke="#FFFFFF", stroke_width=10,
                                 stroke_linecap="round", opacity=0.9),
                            path("M16,42 L18,18 L42,14", fill="none", stroke="#FFFFFF", stroke_width=10,
                                 stroke_linecap="round", stroke_linejoin="round", opacity=0.9)])


def juice_card(w, h):
    return A.card(w, h, WALL) + [rect(30, h * 0.6, w - 60, h * 0.32, 20, fill=TABLE, stroke=TABLE_EDGE,
                                      stroke_width=5)]


def glass_picture(level_share, straw=False):
    """A glass (kitchen's natural size) with juice up to `level_share` of it."""
    body = A.inner(K.art_glass_back()).split("\n")
    h = 66 * level_share
    body.append(path("M%s,%s L%s,%s L39,66 Q39,69 36,69 L10,69 Q7,69 7,66 L%s,%s Z" % (
        f(3 + 4 * (1 - level_share)), f(69 - h), f(43 - 4 * (1 - level_share)), f(69 - h), f(3 + 4 * (1 - level_share)),
        f(69 - h)), fill=K.JUICE))
    body += A.inner(K.art_glass_front()).split("\n")
    if straw:
        body += A.embed(K.art_straw(), "translate(14 -34)")
    return body


def art_hint0():
    w = h = 700
    body = juice_card(w, h)
    body += group(K.basket_body(), "translate(380 300) scale(1.6)")
    body += A.embed_common("hand.svg", "translate(430 330) scale(0.9)")
    body += A.embed(K.art_fruit("orange"), "translate(170 300) scale(2)")
    body += A.embed_common("arrow.svg", "translate(360 330) rotate(200) scale(0.9)")
    return A.svg(w, h, body)


def shared_out(w, h):
    """Three glasses with the same juice and a straw each: the level done."""
    body = juice_card(w, h)
    for x in (70, 165, 260):
        body += group(glass_picture(0.6, straw=True), "translate(%s 170) scale(1.3)" % x)
    return body


def art_complete():
    w = h = 400
    return A.svg(w, h, shared_out(w, h) + A.embed_common("heart.svg", "translate(300 30) scale(0.5)"))


def art_fail():
    w = h = 400
    body = juice_card(w, h)
    for k, (x, share) in enumerate(((70, 0.9), (165, 0.2), (260, 0.45))):
        body += group(glass_picture(share), "translate(%s 170) scale(1.3)" % x)
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    return A.svg(w, h, shared_out(w, h) + A.embed_common("sparkle.svg", "translate(300 60) scale(0.7)"))


def art():
    out = K.art()
    out.update(K.pour_art())
    out.update({"background.svg": art_background(), "shadow.svg": art_shadow(), "arrow_hint.svg": art_arrow_hint(),
                "hint0.svg": art_hint0(), "complete.svg": art_complete(), "fail.svg": art_fail(),
                "thumbnail.svg": art_thumbnail()})
    for name in ("dust0.svg", "dust1.svg", "dust2.svg", "dust3.svg", "dust4.svg", "dust5.svg", "glass_juice.svg"):
        out.pop(name)   # no dust here; the glasses show their juice through masks
    return out


# ---------------------------------------------------------------- template

def mask_block(oid, size, back, front):
    """A sprite mask block `size` wide and tall whose top edge is its object's origin (the juice's
    surface), masking the sorting orders above `back` up to `front`."""
    return obj(oid, [], [obj(oid + "Block", [{"type": "SpriteMask", "sprite": ART + "mask_big.svg",
                                               "isCustomRangeActive": True, "backSortingOrder": back,
                                               "frontSortingOrder": front}],
                             position=[0, -size / 2.0], scale=round(size / 3.0, 4))])


def jug():
    ox, oy = K.jug_offset()
    inner = [round(-0.33 + 0.3880644, 4), round(-0.44 + 0.09109445, 4)]
    juice = obj("juice", [
        sprite("juice_swirl1.svg", 62, maskInteraction=1),
        {"type": "Animator", "defaultState": "Whirl", "states": [{"name": "Whirl", "clip": {
            "length": 0.3, "curves": [{"property": "sprite", "keys": [
                {"t": 0, "v": ART + "juice_swirl1.svg"}, {"t": 0.15, "v": ART + "juice_swirl2.svg"}]}]}}]},
    ], active=False, position=[-0.3880644, -0.4], scale=0)
    level = mask_block("jugLevel", 3.0, 61, 62)
    level["position"] = [0, JUG["startY"]]
    tilt = obj("jugTilt", [], [level], position=list(JUG["pivot"]))
    return obj("jugMain", [], [
        obj("jugBack", [sprite("jug_back.svg", 60)], position=[ox, oy]),
        obj("jugInner", [], [juice, obj("jugFruits")], position=inner),
        tilt,
        obj("jugFront", [sprite("jug_front.svg", 63)], position=[ox, oy]),
        obj("jugMouth", [sprite("jug_mouth.svg", 64)], active=False, position=[-0.33, 0.0]),
        obj("jugLid", [sprite("jug_lid.svg", 65)], position=[-0.33, 0.03]),
        obj("jugOpening", [{"type": "BoxCollider2D", "size": [0.9, 1.2], "isTrigger": True}], position=[-0.33, -0.45]),
        obj("blenderSound", [{"type": "AudioSource", "clip": "audio/blender_loop.wav", "loop": True,
                              "playOnAwake": True, "output": "sfx"}], active=False),
    ], position=[0.33, 1.09], scale=JUG_SCALE)


def blender():
    switch = obj("blenderSwitch", [
        sprite("switch.svg", 22), {"type": "CircleCollider2D", "radius": 0.35},
        {"type": "Lvl9TurnOnBlender", "toggleSR": "switchLit#SpriteRenderer", "JuiceStartSprite": ART + "juice.svg",
         "JuiceAnimator": "juice#Animator", "JuicerSfx": "blenderSound#AudioSource", "FruitMain": "jugFruits",
         "Juice": "juice#SpriteRenderer", "Expression": "blenderFace", "Shadow": "blenderShadow",
         "JugHolder": "blender", "JugMain": "jugMain", "JugMainNewParent": "jugNewParent"},
    ], [obj("switchLit", [sprite("switch_lit.svg", 23, enabled=False)])], active=False, position=[0, -0.04])
    return obj("blender", [], [
        obj("blenderShadow", [sprite("shadow.svg", 18)], position=[0, -0.22]),
        obj("blenderBase", [sprite("blender_base.svg", 20)], [
            obj("blenderFace", [sprite("face.svg", 21)], active=False, position=[-0.3, 0.0], scale=0.45), switch]),
        jug(),
    ], position=list(BLENDER_AT))


def glass(k):
    gid = "glass%d" % k
    base = 20 + 6 * k
    fill = obj(gid + "Juice", [sprite("glass_fill.svg", base + 2, maskInteraction=1)], scale=GLASS_SCALE)
    level = mask_block(gid + "Level", 16.0, base + 1, base + 2)
    level["position"] = [0, GLASS["startJuiceY"]]
    tilt = obj(gid + "Tilt", [], [level], position=list(GLASS["pivot"]), scale=GLASS_FRAME_SCALE)
    stream = obj(gid + "Stream", [sprite("pour_stream.svg", base + 4)], position=[-0.75, -1.5], scale=[-0.675, 0, 1])
    straw = obj(gid + "Straw", [sprite("straw.svg", base + 5)], active=False, position=[0.1, 0.62], scale=1.2)
    marker_y = -G_HALF_H + 2 * G_HALF_H * 0.3 / MAX_JUICE
    marker = obj(gid + "Marker", [sprite("band_marker.svg", base + 5)], active=False, position=[0, round(marker_y, 3)],
                 scale=1.1)
    return obj(gid, [
        {"type": "BoxCollider2D", "size": [0.9, 1.3], "enabled": False},
        {"type": "Lvl9PourGlass", "pouringManager": "pourManager#Lvl9PouringManager",
         "GlassJuiceIndicator": gid + "Marker#SpriteRenderer", "ColorReached": "#8CE07A", "ColorOverflow": "#F0645A",
         "glassIndex": k, "maxJuiceAmount": MAX_JUICE, "startJuiceY": GLASS["startJuiceY"],
         "targetJuiceY": GLASS["targetJuiceY"], "JuiceMask": gid + "Tilt", "JuiceMaskProgress": gid + "Level",
         "MaskStartRot": [0, 0, GLASS["startRot"]], "MaskTargetRot": [0, 0, GLASS["targetRot"]],
         "MaskLastRot": [0, 0, GLASS["lastRot"]], "startY": GLASS["startY"], "targetY": GLASS["targetY"],
         "Shadow": gid + "Shadow#SpriteRenderer", "GB": gid + "Back#SpriteRenderer", "GF": gid + "Front#SpriteRenderer",
         "Juice": gid + "Juice#SpriteRenderer", "LiquidSR": gid + "Stream#SpriteRenderer",
         "Masks": [gid + "LevelBlock#SpriteMask"], "spriteOrderShadow": base, "spriteOrderGB": base + 1,
         "spriteOrderGF": base + 3, "spriteOrderJuice": base + 2, "spriteOrderLiquid": base + 4,
         "Liquid": gid + "Stream"},
    ], [obj(gid + "Shadow", [sprite("shadow.svg", base)], position=[0, -0.44], scale=0.4),
        obj(gid + "Back", [sprite("glass_back.svg", base + 1)], scale=GLASS_SCALE),
        fill, tilt,
        obj(gid + "Front", [sprite("glass_front.svg", base + 3)], scale=GLASS_SCALE),
        stream, straw, marker], position=[GLASS_XS[k], GLASS_Y])


def pour_poses():
    """Where the jug and a source glass stand to pour into each glass, and where glasses rest."""
    jug_targets, glass_targets, starts = [], [], []
    for k, x in enumerate(GLASS_XS):
        lip = (x + LIP_FROM_TARGET[0], GLASS_Y + LIP_FROM_TARGET[1])
        jug_targets.append(obj("jugOver%d" % k, position=[round(lip[0] - NEW_PARENT[0], 4),
                                                          round(lip[1] - NEW_PARENT[1], 4)], rotation=JUG_TILT))
        off = rot(GLASS_LIP, GLASS_TILT)
        glass_targets.append(obj("glassOver%d" % k, position=[round(lip[0] - off[0], 4), round(lip[1] - off[1], 4)],
                                 rotation=GLASS_TILT))
        starts.append(obj("glassHome%d" % k, position=[x, GLASS_Y]))
    return jug_targets, glass_targets, starts


def template():
    fruits, fruit_ids = [], []
    for k, kind in enumerate(K.FRUITS):
        fid = "fruit%d" % k
        fruit_ids.append(fid)
        fruits.append(obj(fid, [
            sprite("fruit_%s.svg" % kind, 40),
            {"type": "CircleCollider2D", "radius": 0.32, "enabled": False},
            {"type": "BasicDrag", "enabled": False, "canDrag": False, "ClampX_L": -2.5, "ClampX_H": 2.5,
             "ClampY_L": -3.6, "ClampY_H": 2.4},
            {"type": "Lvl9PlaceFruit", "thisLevel": "level", "ParentTool": fid + "#BasicDrag", "Target": "jugOpening",
             "ParentAfterPlace": "jugFruits", "startOrder": 50, "itemPlaceOrder": 61, "startRot": 0,
             "targetRot": [-15, 10, -8, 12, -10, 8][k], "ToolPlaceClip": "audio/pop.wav"},
        ], position=[round(-0.25 + 0.1 * k, 3), -0.1]))
    basket = obj("basket", [
        sprite("basket.svg", 47), K.basket_collider(),
        {"type": "Lvl9TapBasket", "FruitMain": "tableFruits", "FruitBasket": "basket",
         "Fruits": [fid + "#BasicDrag" for fid in fruit_ids], "FruitsTargetsHolder": "fruitArrow",
         "FruitsTargets": ["fruitSpot%d" % k for k in range(6)], "Caps": ["jugLid", "jugMouth"]},
    ], [obj("basketFruits", [], fruits, scale=round(K.BK, 4))], position=[7, -2.091], scale=K.BASKET_SCALE)
    spots = [obj("fruitSpot%d" % k, position=list(p)) for k, p in enumerate(FRUIT_TARGETS)]
    arrow = obj("fruitArrow", [sprite("arrow_hint.svg", 70)], active=False, position=[-0.55, 0.05])
    jug_targets, glass_targets, starts = pour_poses()
    glasses = obj("glasses", [], [glass(k) for k in range(3)] + glass_targets + starts, active=False)
    new_parent = obj("jugNewParent", [], [obj("jugRest", position=list(JUG_REST))] + jug_targets,
                     position=list(NEW_PARENT))
    thumb = obj("thumb", [sprite("art/common/hand.svg", 90)], active=False,
                position=[GLASS_XS[0] + 0.35, GLASS_Y - 0.35], scale=0.7)
    manager = obj("pourManager", [
        {"type": "Lvl9PouringManager", "PourSfx": "pourSound#AudioSource",
         "AllGlasses": ["glass%d#Lvl9PourGlass" % k for k in range(3)],
         "AllGlassesStarts": ["glassHome%d" % k for k in range(3)],
         "AllGlassesTargets": ["glassOver%d" % k for k in range(3)],
         "Straws": ["glass%dStraw" % k for k in range(3)], "Thumb": "thumb", "Jug": "jugMain", "JugStart": "jugRest",
         "JugTargets": ["jugOver%d" % k for k in range(3)], "JugJuiceMask": "jugTilt",
         "JugJuiceMaskProgress": "jugLevel", "JugMaskStartRot": [0, 0, JUG["startRot"]],
         "JugMaskTargetRot": [0, 0, JUG["targetRot"]], "JugMaskLastRot": [0, 0, JUG["lastRot"]],
         "firstY": JUG["firstY"], "startY": JUG["startY"], "targetY": JUG["targetY"], "pourRate": 0.1,
         "juiceAmount": 1},
    ], [obj("pourSound", [{"type": "AudioSource", "clip": "audio/pour_loop.wav", "loop": True, "playOnAwake": True,
                           "output": "sfx"}], active=False)], active=False)
    level = {
        "type": "Level9", "levelTime": 120,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg", "HintSprites": [ART + "hint0.svg"],
        "AllDrags": fruit_ids, "DisableSfxOnCompleteFail": ["blenderSound", "pourSound"],
        "level_BG_Music": "audio/music/calm1.json",
        "AllClips": ["audio/whoosh.wav", "audio/whoosh.wav", "audio/pop.wav", "audio/tick.wav"],
        "fruitInJugTotal": 6, "FruitJug": "jugMain", "FruitJugCap": "jugLid", "ToggleEnable": "blenderSwitch",
        "ObjsEnable": ["glasses", "pourManager"], "ObjsDisable": ["fruitArrow"],
    }
    children = [obj("background", [sprite("background.svg", -100)])] + spots
    children += [arrow, obj("tableFruits"), blender(), new_parent, glasses, manager, thumb, basket]
    return {"objects": [obj("level", [level], children)]}
