"""Level 11, glass cabinet: the pictures and the level template.

World layout (units; the level zooms out to orthographic size 6, so the view is 12 tall and
6.75 wide; the HUD covers y > 3.4): a wooden cabinet with four shelves whose tops are at
y 2.2, 0.95, -0.3 and -1.55, seven places a shelf at x -2.55 .. 2.55; the 28 items lie on
the counter below in four rows (y -2.45 .. -4.4, clear of the ad banner, y < -4.94).
Shelf 1 takes the wine glasses, its row filled left to right in the order they arrive; the
other shelves have one outlined place per item (tumblers; jars with lids and bottles; vases,
jugs and bowls).
"""


from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, tints, lighten

ART = "art/level11/"

SHELF_TOPS = (2.2, 0.95, -0.3, -1.55)
PLACE_XS = [-2.55 + 0.85 * k for k in range(7)]
CAB_LEFT, CAB_RIGHT, CAB_TOP, CAB_BOTTOM = -3.2, 3.2, 3.35, -1.8

GLASS = "#E4F5FC"
GLASS_EDGE = lighten(A.SKY, -0.16)

# kind -> (picture width, height in SVG units, tint of the glass)
KINDS = {
    "wineglass": (60, 92, "#DDF2FB"),
    "tumbler": (58, 70, "#D5F3EA"),
    "jar": (64, 78, "#E4F5FC"),
    "bottle": (44, 100, "#CDEBC0"),
    "vase": (62, 96, "#EEDDF7"),
    "jug": (80, 88, "#DDEBFB"),
    "bowl": (84, 46, "#FCE3EE"),
}
CAP_COLOURS = [A.TOMATO, A.ORANGE, A.GRASS, A.LAVENDER]
BOTTLE_TINTS = ["#BFE3B0", "#B9D4F2", "#F3D9A6"]

# Shelves 3 and 4, left to right: (kind, variant).
SHELF3 = [("jar", 0), ("bottle", 0), ("jar", 1), ("bottle", 1), ("jar", 2), ("bottle", 2), ("jar", 3)]
SHELF4 = [("vase", 0), ("jug", 0), ("bowl", 0), ("vase", 1), ("bowl", 1), ("jug", 1), ("vase", 2)]
VASE_TINTS = ["#EEDDF7", "#FBE0EE", "#DDF3EC"]
# The seven tumblers differ by the colour of their band; their places show it.
TUMBLER_BANDS = [A.TOMATO, A.ORANGE, A.SUN, A.GRASS, A.SKY, A.OCEAN, A.LAVENDER]
JUG_FILLS = [A.SUN, A.MINT]


def size(kind):
    return KINDS[kind][0], KINDS[kind][1]


def shine(x, y, h, w=7):
    return rect(x, y, w, h, w / 2.0, fill=A.WHITE, opacity=0.75)


def glass_item(kind, variant=0):
    """The item's shapes in its own box (w x h), standing upright."""
    w, h, tint = KINDS[kind]
    edge = GLASS_EDGE
    sw = 4
    if kind == "wineglass":
        bowl = "M8,6 L52,6 Q56,44 30,54 Q4,44 8,6 Z"
        wine = "M9,24 L51,24 Q50,44 30,51 Q10,44 9,24 Z"
        return [path(bowl, fill=tint, fill_opacity=0.8),
                path(wine, fill="#E9A3B8", opacity=0.45) if variant else "",
                rect(27, 52, 6, 28, 3, fill=tint, stroke=edge, stroke_width=3),
                ellipse(30, 84, 22, 5, fill=tint, stroke=edge, stroke_width=sw),
                path(bowl, fill="none", stroke=edge, stroke_width=sw, stroke_linejoin="round"),
                shine(14, 12, 22, 6)]
    if kind == "tumbler":
        body = "M5,5 L53,5 L48,64 Q48,66 46,66 L12,66 Q10,66 10,64 Z"
        band = TUMBLER_BANDS[variant]
        return [path(body, fill=tint, fill_opacity=0.85),
                path("M10,52 L48,52 L48,64 Q48,66 46,66 L12,66 Q10,66 10,64 Z", fill=A.MINT, opacity=0.25),
                path("M7,20 L51,20 L50,32 L8,32 Z", fill=band, opacity=0.85),
                ellipse(29, 6, 24, 4, fill=A.WHITE, opacity=0.6),
                path(body, fill="none", stroke=lighten(A.MINT, -0.12), stroke_width=sw, stroke_linejoin="round"),
                shine(12, 12, 30)]
    if kind == "jar":
        body = A.rounded_poly([(6, 14), (58, 14), (58, 74), (6, 74)], [14, 14, 12, 12])
        jam = [A.TOMATO, A.ORANGE, A.GRASS, A.LAVENDER][variant]
        return [path(body, fill=tint, fill_opacity=0.85),
                path(A.rounded_poly([(10, 34), (54, 34), (54, 70), (10, 70)], [6, 6, 9, 9]), fill=jam, opacity=0.55),
                rect(12, 8, 40, 10, 3, fill=tint, stroke=edge, stroke_width=3),
                path(body, fill="none", stroke=edge, stroke_width=sw, stroke_linejoin="round"),
                shine(13, 22, 36)]
    if kind == "bottle":
        t = BOTTLE_TINTS[variant]
        ol = lighten(t, -0.3)
        body = "M15,4 L29,4 L29,30 Q40,38 40,52 L40,92 Q40,96 36,96 L8,96 Q4,96 4,92 L4,52 Q4,38 15,30 Z"
        return [path(body, fill=t, fill_opacity=0.9),
                rect(14, 0, 16, 9, 3, fill=A.WOOD, stroke=lighten(A.WOOD, -0.2), stroke_width=3),
                rect(6, 58, 32, 22, 4, fill=A.CREAM, opacity=0.9),
                path(body, fill="none", stroke=ol, stroke_width=sw, stroke_linejoin="round"),
                shine(9, 46, 40, 6)]
    if kind == "vase":
        t = VASE_TINTS[variant]
        ol = lighten(t, -0.32)
        body = "M18,4 L44,4 L42,16 Q60,36 56,64 Q52,92 31,92 Q10,92 6,64 Q2,36 20,16 Z"
        return [path(body, fill=t, fill_opacity=0.9),
                path("M10,58 Q31,50 52,58", fill="none", stroke=ol, stroke_width=3, opacity=0.5),
                ellipse(31, 5, 13, 3, fill=A.WHITE, opacity=0.6),
                path(body, fill="none", stroke=ol, stroke_width=sw, stroke_linejoin="round"),
                shine(14, 34, 30)]
    if kind == "jug":
        body = "M8,6 L56,6 L60,14 L54,20 L54,80 Q54,84 50,84 L14,84 Q10,84 10,80 L10,20 Z"
        handle = "M54,28 Q76,28 76,48 Q76,68 54,68 L54,60 Q68,60 68,48 Q68,36 54,36 Z"
        return [path(handle, fill=tint, stroke=edge, stroke_width=3),
                path(body, fill=tint, fill_opacity=0.85),
                path("M12,44 L52,44 L52,80 Q52,82 50,82 L14,82 Q12,82 12,80 Z", fill=JUG_FILLS[variant], opacity=0.5),
                path(body, fill="none", stroke=edge, stroke_width=sw, stroke_linejoin="round"),
                shine(16, 16, 44)]
    if kind == "bowl":
        t = [A.PINK, A.SKY][variant]
        body = "M4,6 L80,6 Q78,40 42,42 Q6,40 4,6 Z"
        return [path(body, fill=lighten(t, 0.28), fill_opacity=0.85),
                ellipse(42, 7, 38, 4, fill=A.WHITE, opacity=0.6),
                path(body, fill="none", stroke=lighten(t, -0.1), stroke_width=sw, stroke_linejoin="round"),
                shine(14, 14, 16, 6)]
    raise KeyError(kind)


def cap(colour):
    hi, b, sh, ol = tints(colour)
    d = rrect_d(3, 3, 58, 18, 6)
    return [path(d, fill=sh), path(d, fill=b, transform=A.shrink(32, 8, 0.9)),
            rect(9, 6, 36, 4, 2, fill=hi),
            path(d, fill="none", stroke=ol, stroke_width=4)]


CAP_W, CAP_H = 64, 24
CAP_Y = (KINDS["jar"][1] / 2 - 10) / 100.0  # the lid's centre above the jar's, in world units


def art_item(kind, variant):
    w, h = size(kind)
    return A.svg(w, h, [s for s in glass_item(kind, variant) if s])


def ghost(kind, variant=None):
    """The faint outline of an item's place; for a place of its own, with a faint picture of the
    very item it takes (its band, its jam, its tint), so the player sees which goes where."""
    w, h = size(kind)
    d = rrect_d(4, 4, w - 8, h - 8, 12)
    body = [path(d, fill=A.WHITE, opacity=0.35, stroke="#A9C7D6", stroke_width=4, stroke_dasharray="10,8")]
    if variant is not None:
        body += A.faded([s for s in glass_item(kind, variant) if s], 0.3)
    return A.svg(w, h, body)


def draw_at(kind, variant, cx, cy, scale=1.0, rot=0):
    """An item drawn with its centre at (cx, cy) of a picture (for icons)."""
    w, h = size(kind)
    body = [s for s in glass_item(kind, variant) if s]
    if kind == "jar":
        body += group(cap(CAP_COLOURS[variant]), "translate(%s %s)" % (f(w / 2 - CAP_W / 2), f(h / 2 - CAP_Y * 100 - CAP_H / 2)))
    return group(body, "translate(%s %s) rotate(%s) scale(%s) translate(%s %s)"
                 % (f(cx), f(cy), f(rot), f(scale), f(-w / 2), f(-h / 2)))


# ---------------------------------------------------------------- cabinet and background

BW, BH = 1400, 2200
M = A.WorldMap(BW, BH)
COUNTER_TOP = -1.95


def art_background():
    body = [rect(0, 0, BW, BH, 0, fill="#E8F6FF")]
    for k in range(0, 15):
        x = k * 100
        body.append(rect(x + 6, 0, 88, M.y(COUNTER_TOP), 0, fill="#DDF0FC", opacity=0.6))
    ct = M.y(COUNTER_TOP)
    chi, cw, csh, col = tints("#E6C39A")
    body += [rect(-20, ct, BW + 40, BH - ct + 20, 0, fill="#F6E4CC"),
             rect(-20, ct, BW + 40, 30, 0, fill=cw), rect(-20, ct + 4, BW + 40, 8, 4, fill=chi),
             rect(-20, ct + 30, BW + 40, 8, 0, fill=csh),
             line(-20, ct, BW + 20, ct, stroke=col, stroke_width=5)]
    for k in range(1, 10):
        y = ct + 38 + k * 90
        body.append(line(-20, y, BW + 20, y, stroke="#EDD5B6", stroke_width=4))
    return A.svg(BW, BH, body)


CW_, CH_ = int((CAB_RIGHT - CAB_LEFT) * 100), int((CAB_TOP - CAB_BOTTOM) * 100)
CM = A.WorldMap(CW_, CH_, (CAB_LEFT + CAB_RIGHT) / 2, (CAB_TOP + CAB_BOTTOM) / 2)


def cabinet():
    hi, wood, sh, ol = tints(A.WOOD)
    body = [rect(4, 4, CW_ - 8, CH_ - 8, 18, fill=sh, stroke=ol, stroke_width=5),
            rect(22, 22, CW_ - 44, CH_ - 44, 10, fill="#FDF7EE", stroke=ol, stroke_width=4),
            rect(30, 30, 40, CH_ - 60, 8, fill=A.WHITE, opacity=0.45)]
    for top in SHELF_TOPS:
        y = CM.y(top)
        body += [rect(14, y, CW_ - 28, 22, 6, fill=wood, stroke=ol, stroke_width=4),
                 rect(22, y + 3, CW_ - 44, 5, 2.5, fill=hi),
                 rect(22, y + 22, CW_ - 44, 10, 4, fill=A.INK, opacity=0.07)]
    body += [rect(10, 8, CW_ - 20, 14, 6, fill=hi, opacity=0.6)]
    return body


def art_cabinet():
    return A.svg(CW_, CH_, cabinet())


# ---------------------------------------------------------------- layout of items

def shelf_kind(shelf, k):
    if shelf == 0:
        return "wineglass", k % 2
    if shelf == 1:
        return "tumbler", k
    return (SHELF3 if shelf == 2 else SHELF4)[k]


def place_pos(shelf, k):
    kind, _ = shelf_kind(shelf, k)
    return PLACE_XS[k], SHELF_TOPS[shelf] + size(kind)[1] / 200.0 + 0.005


# Where each item lies (28 spots in four rows) and how it lies (degrees).
ROWS_Y = (-2.45, -3.1, -3.75, -4.4)  # the bottom row clears the banner (y < -4.94 at this zoom)
SPOTS = [(-2.6 + 0.866 * c + (0.2 if r % 2 else 0), y) for r, y in enumerate(ROWS_Y) for c in range(7)]
SPOTS = [(min(x, 2.75), y) for x, y in SPOTS]
# item (shelf, k) -> spot index: a fixed mix, so kinds are spread over the counter.
ORDER = [(s, k) for k in range(7) for s in range(4)]
TILTS = [90, -84, 12, -76, 80, -10, 88, 70, -90, 8, 86, -72, -14, 90, 78, -88, 16, -80, 84, -6, 74,
         -86, 10, 90, -70, 82, -12, 88]


# Glasses, tumblers and bottles lie on their sides; the rest stand, a little askew.
STANDING = ("jar", "vase", "jug", "bowl")


def lying(shelf, k):
    i = ORDER.index((shelf, k))
    tilt = TILTS[i]
    if shelf_kind(shelf, k)[0] in STANDING:
        tilt = max(-14, min(14, tilt if abs(tilt) < 20 else (tilt // 6)))
    return SPOTS[i], tilt, i


# ---------------------------------------------------------------- hint, complete, fail, thumbnail

def mini_cabinet(filled, scale):
    """The cabinet with the first `filled` items of each shelf in place, in cabinet units."""
    body = cabinet()
    for s in range(4):
        for k in range(filled[s]):
            kind, v = shelf_kind(s, k)
            x, y = place_pos(s, k)
            body += draw_at(kind, v, CM.x(x), CM.y(y))
    return group(body, "scale(%s)" % f(scale))


def art_hint(n):
    w = h = 700
    body = A.card(w, h, "#E8F6FF")
    hi, wood, sh, ol = tints(A.WOOD)
    # One shelf with two glasses in, the third being carried up from the counter.
    body += [rect(40, 250, w - 80, 26, 8, fill=wood, stroke=ol, stroke_width=5),
             rect(8, 560, w - 16, 24, 6, fill="#E6C39A", stroke=lighten("#E6C39A", -0.25), stroke_width=4)]
    kind, v = ("wineglass", 1) if n == 0 else ("jar", 0)
    for k in range(2):
        body += draw_at(kind, v, 130 + k * 140, 250 - size(kind)[1] * 1.6 / 2, 1.6)
    if n == 1:
        body.append(path(rrect_d(350, 250 - size(kind)[1] * 1.6 + 4, size(kind)[0] * 1.6, size(kind)[1] * 1.6 - 6, 14),
                         fill=A.WHITE, opacity=0.5, stroke="#A9C7D6", stroke_width=5, stroke_dasharray="14,10"))
    body += draw_at(kind, v, 520, 500, 1.6, 84)
    body += A.embed_common("arrow.svg", "translate(470 430) rotate(-130) scale(1.1)")
    body += A.embed_common("hand.svg", "translate(470 505) scale(0.9)")
    return A.svg(w, h, body)


def art_complete():
    w = h = 400
    body = A.card(w, h, "#E8F6FF")
    body += group(mini_cabinet([7, 7, 7, 7], 0.52), "translate(33 58)")
    body += A.embed_common("sparkle.svg", "translate(18 20) scale(0.7)")
    body += A.embed_common("sparkle.svg", "translate(320 300) scale(0.6)")
    body += A.embed_common("heart.svg", "translate(290 6) scale(0.6)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += group(mini_cabinet([3, 2, 1, 0], 0.52), "translate(33 40)")
    body += draw_at("wineglass", 0, 120, 345, 1.2, 90)
    body += draw_at("tumbler", 0, 260, 350, 1.2, -80)
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = A.card(w, h, "#E8F6FF")
    body += group(mini_cabinet([7, 7, 7, 7], 0.56), "translate(21 45)")
    body += A.embed_common("sparkle.svg", "translate(310 10) scale(0.7)")
    return A.svg(w, h, body)


def art():
    out = {
        "background.svg": art_background(),
        "cabinet.svg": art_cabinet(),
        "hint0.svg": art_hint(0),
        "hint1.svg": art_hint(1),
        "complete.svg": art_complete(),
        "fail.svg": art_fail(),
        "thumbnail.svg": art_thumbnail(),
    }
    for i, c in enumerate(CAP_COLOURS):
        out["cap_%d.svg" % i] = A.svg(CAP_W, CAP_H, cap(c))
    out["place_wineglass.svg"] = ghost("wineglass")  # the shared row: any glass, any place
    for s in range(4):
        for k in range(7):
            kind, v = shelf_kind(s, k)
            out["%s_%d.svg" % (kind, v)] = art_item(kind, v)
            if s >= 1:
                out["place_%s_%d.svg" % (kind, v)] = ghost(kind, v)
    return out


# ---------------------------------------------------------------- template


sprite = A.sprites(ART)


obj = A.obj


ROW_AREA = (6.2, 1.2)


def template():
    places, areas, items, drags = [], [], [], []
    for s in range(4):
        for k in range(7):
            kind, v = shelf_kind(s, k)
            x, y = place_pos(s, k)
            w, h = size(kind)
            pid = "shelf%dPlace%d" % (s + 1, k + 1)
            ghost_o = obj(pid + "Outline", [sprite("place_wineglass.svg" if s == 0 else "place_%s_%d.svg" % (kind, v), -40)])
            comps = []
            if s >= 1:
                comps = [{"type": "BoxCollider2D", "size": [w / 100.0 + 0.2, h / 100.0 + 0.3], "isTrigger": True}]
            places.append(obj(pid, comps, [ghost_o], position=[round(x, 4), round(y, 4)]))
    for s in range(4):
        for k in range(7):
            kind, v = shelf_kind(s, k)
            (lx, ly), tilt, i = lying(s, k)
            w, h = size(kind)
            iid = "%s%d_%d" % ("glass", s + 1, k + 1)
            multi = s == 0
            place = {"type": "Lvl11ItemPlace", "Tool": iid, "thisLevel": "level",
                     "startOrder": 10 + i, "placeOrder": 2 * k - 20 + 0, "startRot": [0, 0, tilt],
                     "eventIndex": s, "ToolPlaceClip": "audio/place.wav"}
            children = []
            if multi:
                area = "shelf%dArea%d" % (s + 1, k + 1)
                ax = 0.0
                ay = SHELF_TOPS[s] + ROW_AREA[1] / 2
                areas.append(obj(area, [{"type": "BoxCollider2D", "size": list(ROW_AREA), "isTrigger": True}],
                                 position=[ax, round(ay, 4)]))
                place.update({"TargetObj": area, "isMultiItemed": True,
                              "TargetObjs": ["shelf%dPlace%d" % (s + 1, j + 1) for j in range(7)]})
            else:
                pid = "shelf%dPlace%d" % (s + 1, k + 1)
                place.update({"TargetObj": pid, "objDisableDelay": 0.5, "objsToDisable": [pid + "Outline"]})
                if kind == "bottle":
                    place["jumpPlace"] = True
            if kind == "jar":
                cid = iid + "Lid"
                children.append(obj(cid, [sprite("cap_%d.svg" % v, 11 + i)], position=[0, round(CAP_Y, 4)]))
                place["CapIfAny"] = cid
            items.append(obj(iid, [
                sprite("%s_%d.svg" % (kind, v), 10 + i),
                {"type": "BoxCollider2D", "size": [w / 100.0, h / 100.0]},
                {"type": "BasicDrag", "ClampX_L": -3.1, "ClampX_H": 3.1, "ClampY_L": -5.6, "ClampY_H": 3.0},
                place,
            ], children, position=[round(lx, 4), round(ly, 4)], rotation=tilt))
            drags.append(iid)
    level = {
        "type": "Level11", "levelTime": 150,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg", ART + "hint1.svg"],
        "AllDrags": drags,
        "level_BG_Music": "audio/music/calm3.json",
        "AllClips": [],
        "cameraOverridedFOV": 6,
        "itemsTotal": 28,
        "PartsCount": [7, 7, 7, 7],
    }
    return {"objects": [obj("level", [level], [
        obj("background", [sprite("background.svg", -100)]),
        obj("cabinet", [sprite("cabinet.svg", -50)],
            position=[(CAB_LEFT + CAB_RIGHT) / 2, (CAB_TOP + CAB_BOTTOM) / 2]),
    ] + places + areas + items)]}
