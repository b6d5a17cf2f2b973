"""Level 14, paintings: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  a wall of eleven places in three rows (y 2.0, 0.72, -0.56): ten empty slots, each showing
  the faint outline of its painting under a nail, and one painting already hanging crooked;
  ten paintings lean on the floor below in two rows (y -2.2 and -3.5) and drop in from above
  at the start. A painting hung on its slot hangs crooked; every crooked painting is turned
  level by circling a finger round it.
"""

import math

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, tints, lighten

ART = "art/level14/"

HUNG_SCALE = 0.466        # a painting on the wall or the floor
WALL_ROWS = [(2.0, (-1.95, -0.65, 0.65, 1.95)), (0.72, (-1.95, -0.65, 0.65, 1.95)),
             (-0.56, (-1.3, 0.0, 1.3))]
FLOOR_ROWS = [(-2.2, (-2.1, -1.05, 0.0, 1.05, 2.1)), (-3.5, (-2.1, -1.05, 0.0, 1.05, 2.1))]
WINDOW_Z = 0.04            # level within about 4.6 degrees either way
START_CROOKED = 5          # the wall place that has its painting from the start

WALL = "#E8F6FF"
FRAMES = ["#C49A6C", "#E8C170", "#8E6E9E", "#5D9CEC", "#E9573F", "#48CFAD"]

# Painting shapes in picture units at scale 1 (the game shows them at HUNG_SCALE).
SHAPES = {"wide": (200, 150), "tall": (150, 196), "square": (172, 172)}

# ---------------------------------------------------------------- the scenes inside the frames
# Each scene draws inside the canvas (x, y, w, h) without leaving it (there is no clipping).


def sc_sunny_hills(x, y, w, h):
    return [rect(x, y, w, h, 0, fill="#BFE6FA"),
            circle(x + w * 0.75, y + h * 0.3, h * 0.14, fill=A.SUN),
            path("M%s,%s Q%s,%s %s,%s L%s,%s Z" % (f(x), f(y + h * 0.7), f(x + w * 0.3), f(y + h * 0.38),
                                                   f(x + w * 0.65), f(y + h * 0.7), f(x), f(y + h)), fill=A.GRASS),
            path("M%s,%s Q%s,%s %s,%s L%s,%s Z" % (f(x + w * 0.3), f(y + h), f(x + w * 0.7), f(y + h * 0.45),
                                                   f(x + w), f(y + h * 0.62), f(x + w), f(y + h)),
                 fill=lighten(A.GRASS, -0.1)),
            rect(x, y + h * 0.92, w, h * 0.08, 0, fill=lighten(A.GRASS, -0.15))]


def sc_boat(x, y, w, h):
    return [rect(x, y, w, h * 0.62, 0, fill="#CFEFFC"), rect(x, y + h * 0.62, w, h * 0.38, 0, fill=A.OCEAN),
            path("M%s,%s L%s,%s L%s,%s Z" % (f(x + w * 0.5), f(y + h * 0.14), f(x + w * 0.5), f(y + h * 0.56),
                                             f(x + w * 0.78), f(y + h * 0.56)), fill=A.WHITE, stroke="#C9CFD8", stroke_width=2),
            path("M%s,%s L%s,%s L%s,%s Z" % (f(x + w * 0.47), f(y + h * 0.24), f(x + w * 0.47), f(y + h * 0.56),
                                             f(x + w * 0.26), f(y + h * 0.56)), fill=A.SUN),
            path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (f(x + w * 0.22), f(y + h * 0.6), f(x + w * 0.82), f(y + h * 0.6),
                                                    f(x + w * 0.72), f(y + h * 0.72), f(x + w * 0.3), f(y + h * 0.72)),
                 fill=A.TOMATO),
            path("M%s,%s q%s,-6 %s,0 q%s,6 %s,0" % (f(x + w * 0.1), f(y + h * 0.84), f(w * 0.1), f(w * 0.2),
                                                   f(w * 0.1), f(w * 0.2)), fill="none", stroke=A.WHITE, stroke_width=3)]


def sc_flower(x, y, w, h):
    cx = x + w / 2
    out = [rect(x, y, w, h, 0, fill="#FFF1D6"), rect(x, y + h * 0.78, w, h * 0.22, 0, fill="#E6C39A"),
           path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (f(cx - w * 0.16), f(y + h * 0.56), f(cx + w * 0.16), f(y + h * 0.56),
                                                   f(cx + w * 0.11), f(y + h * 0.86), f(cx - w * 0.11), f(y + h * 0.86)),
                fill=A.OCEAN),
           line(cx, y + h * 0.56, cx, y + h * 0.32, stroke=A.GRASS, stroke_width=4)]
    for k in range(6):
        px, py = A.polar(cx, y + h * 0.28, h * 0.09, k * 60)
        out.append(circle(px, py, h * 0.06, fill=A.PINK))
    out.append(circle(cx, y + h * 0.28, h * 0.05, fill=A.SUN))
    return out


def sc_night(x, y, w, h):
    out = [rect(x, y, w, h, 0, fill="#3B4A7A"), circle(x + w * 0.3, y + h * 0.32, h * 0.16, fill="#FFF4C2"),
           circle(x + w * 0.37, y + h * 0.28, h * 0.14, fill="#3B4A7A")]
    for px, py in ((0.7, 0.2), (0.82, 0.45), (0.55, 0.5), (0.2, 0.7), (0.85, 0.8)):
        out.append(circle(x + w * px, y + h * py, 3, fill=A.SUN))
    out.append(path("M%s,%s L%s,%s L%s,%s Z" % (f(x), f(y + h), f(x + w * 0.5), f(y + h * 0.7), f(x + w), f(y + h)),
                    fill="#2B3558"))
    return out


def sc_cat(x, y, w, h):
    cx, cy = x + w / 2, y + h * 0.6
    r = min(w, h) * 0.24
    return [rect(x, y, w, h, 0, fill="#FCE3EC"),
            path("M%s,%s L%s,%s L%s,%s Z" % (f(cx - r * 0.95), f(cy - r * 0.3), f(cx - r * 0.75), f(cy - r * 1.45),
                                             f(cx - r * 0.2), f(cy - r * 0.9)), fill=A.ORANGE),
            path("M%s,%s L%s,%s L%s,%s Z" % (f(cx + r * 0.95), f(cy - r * 0.3), f(cx + r * 0.75), f(cy - r * 1.45),
                                             f(cx + r * 0.2), f(cy - r * 0.9)), fill=A.ORANGE),
            circle(cx, cy, r, fill=A.ORANGE),
            circle(cx - r * 0.4, cy - r * 0.15, r * 0.13, fill=A.INK), circle(cx + r * 0.4, cy - r * 0.15, r * 0.13, fill=A.INK),
            path("M%s,%s l%s,%s l%s,%s Z" % (f(cx - r * 0.12), f(cy + r * 0.15), f(r * 0.24), 0, f(-r * 0.12), f(r * 0.15)),
                 fill=A.PINK),
            rect(x, y + h * 0.9, w, h * 0.1, 0, fill=A.LAVENDER)]


def sc_tree(x, y, w, h):
    cx = x + w / 2
    return [rect(x, y, w, h, 0, fill="#EAF7EC"), rect(x, y + h * 0.82, w, h * 0.18, 0, fill="#BFE3A8"),
            rect(cx - w * 0.05, y + h * 0.5, w * 0.1, h * 0.36, 3, fill=A.WOOD),
            circle(cx, y + h * 0.36, h * 0.22, fill=A.GRASS), circle(cx - w * 0.16, y + h * 0.46, h * 0.13, fill=A.GRASS),
            circle(cx + w * 0.16, y + h * 0.46, h * 0.13, fill=A.GRASS),
            circle(cx - w * 0.07, y + h * 0.3, h * 0.04, fill=A.TOMATO), circle(cx + w * 0.12, y + h * 0.4, h * 0.04, fill=A.TOMATO)]


def sc_house(x, y, w, h):
    cx = x + w / 2
    return [rect(x, y, w, h, 0, fill="#DDF2FC"), rect(x, y + h * 0.84, w, h * 0.16, 0, fill=A.GRASS),
            rect(cx - w * 0.26, y + h * 0.46, w * 0.52, h * 0.4, 0, fill="#FFF4E6"),
            path("M%s,%s L%s,%s L%s,%s Z" % (f(cx - w * 0.34), f(y + h * 0.48), f(cx), f(y + h * 0.2),
                                             f(cx + w * 0.34), f(y + h * 0.48)), fill=A.TOMATO),
            rect(cx - w * 0.07, y + h * 0.64, w * 0.14, h * 0.22, 2, fill=A.WOOD),
            rect(cx + w * 0.11, y + h * 0.54, w * 0.1, h * 0.1, 1, fill=A.SKY)]


def sc_fish(x, y, w, h):
    cx, cy = x + w * 0.46, y + h * 0.5
    return [rect(x, y, w, h, 0, fill="#BDEBF7"),
            ellipse(cx, cy, w * 0.26, h * 0.18, fill=A.ORANGE),
            path("M%s,%s L%s,%s L%s,%s Z" % (f(cx + w * 0.22), f(cy), f(cx + w * 0.4), f(cy - h * 0.16),
                                             f(cx + w * 0.4), f(cy + h * 0.16)), fill=A.ORANGE),
            circle(cx - w * 0.13, cy - h * 0.04, h * 0.04, fill=A.INK),
            circle(x + w * 0.2, y + h * 0.22, 5, fill="none", stroke=A.WHITE, stroke_width=2),
            circle(x + w * 0.28, y + h * 0.12, 3.5, fill="none", stroke=A.WHITE, stroke_width=2),
            rect(x, y + h * 0.88, w, h * 0.12, 0, fill="#E8D7A8")]


def sc_mountain(x, y, w, h):
    return [rect(x, y, w, h, 0, fill="#FCEFF5"),
            path("M%s,%s L%s,%s L%s,%s Z" % (f(x), f(y + h), f(x + w * 0.42), f(y + h * 0.22), f(x + w * 0.84), f(y + h)),
                 fill=A.STEEL),
            path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (f(x + w * 0.32), f(y + h * 0.4), f(x + w * 0.42), f(y + h * 0.22),
                                                    f(x + w * 0.52), f(y + h * 0.4), f(x + w * 0.42), f(y + h * 0.36)),
                 fill=A.WHITE),
            path("M%s,%s L%s,%s L%s,%s Z" % (f(x + w * 0.5), f(y + h), f(x + w * 0.8), f(y + h * 0.46), f(x + w), f(y + h)),
                 fill=lighten(A.STEEL, -0.12)),
            circle(x + w * 0.82, y + h * 0.2, h * 0.08, fill=A.ORANGE)]


def sc_apple(x, y, w, h):
    cx, cy = x + w / 2, y + h * 0.58
    r = min(w, h) * 0.24
    return [rect(x, y, w, h, 0, fill="#FFF4E6"), rect(x, y + h * 0.78, w, h * 0.22, 0, fill="#D7A86E"),
            circle(cx - r * 0.35, cy, r, fill=A.TOMATO), circle(cx + r * 0.35, cy, r, fill=A.TOMATO),
            circle(cx - r * 0.6, cy - r * 0.35, r * 0.22, fill="#F48A76"),
            line(cx, cy - r * 0.85, cx + r * 0.15, cy - r * 1.35, stroke=A.WOOD, stroke_width=4),
            ellipse(cx + r * 0.45, cy - r * 1.2, r * 0.32, r * 0.16, fill=A.GRASS)]


def sc_circles(x, y, w, h):
    out = [rect(x, y, w, h, 0, fill="#FFFDF6")]
    for (px, py, pr, c) in ((0.3, 0.35, 0.2, A.SKY), (0.65, 0.55, 0.26, A.PINK), (0.35, 0.72, 0.14, A.SUN),
                            (0.78, 0.22, 0.1, A.MINT)):
        out.append(circle(x + w * px, y + h * py, min(w, h) * pr, fill=c, opacity=0.9))
    return out


# (name, shape, frame colour, scene): the first ten hang from the floor, the eleventh is on the
# wall from the start.
PAINTINGS = [
    ("hills", "wide", 0, sc_sunny_hills), ("boat", "tall", 3, sc_boat), ("flower", "tall", 1, sc_flower),
    ("night", "square", 2, sc_night), ("cat", "square", 4, sc_cat), ("tree", "tall", 5, sc_tree),
    ("house", "wide", 1, sc_house), ("fish", "wide", 3, sc_fish), ("mountain", "square", 0, sc_mountain),
    ("apple", "wide", 4, sc_apple), ("circles", "tall", 2, sc_circles),
]
# Where each painting hangs (wall place index, row-major) and how crooked it hangs (degrees).
WALL_PLACE = [0, 1, 2, 3, 4, 6, 7, 8, 9, 10, START_CROOKED]
TILT = [24, -30, 18, -22, 33, -16, 27, -35, 20, -26, 28]
FLOOR_LEAN = [4, -3, 5, -4, 3, -5, 4, -3, 5, -4]


def wall_places():
    return [(x, y) for y, xs in WALL_ROWS for x in xs]


def floor_spots():
    return [(x, y) for y, xs in FLOOR_ROWS for x in xs]


def painting(kind):
    name, shape, frame, scene = PAINTINGS[kind]
    w, h = SHAPES[shape]
    hi, b, sh, ol = tints(FRAMES[frame])
    body = [path("M%s,10 L%s,-2 L%s,10" % (f(w * 0.3), f(w / 2), f(w * 0.7)), fill="none", stroke=A.INK,
                 stroke_width=3, stroke_linejoin="round", opacity=0.7),   # the hanging wire
            rect(4, 10, w - 8, h - 14, 10, fill=sh), rect(4, 10, w - 14, h - 20, 9, fill=b),
            rect(12, 14, w * 0.5, 5, 2.5, fill=hi)]
    body += scene(20, 26, w - 40, h - 52)
    body += [rect(20, 26, w - 40, h - 52, 2, fill="none", stroke=ol, stroke_width=4),
             rect(4, 10, w - 8, h - 14, 10, fill="none", stroke=ol, stroke_width=6)]
    return w, h + 2, group(body, "translate(0 2)")


def slot_mark(kind):
    """The faint outline left on the wall where the painting goes."""
    name, shape, frame, scene = PAINTINGS[kind]
    w, h = SHAPES[shape]
    body = [rect(4, 12, w - 8, h - 14, 10, fill=lighten(WALL, -0.07), stroke=lighten(WALL, -0.16), stroke_width=5)]
    body += A.faded(scene(20, 28, w - 40, h - 52), 0.28)
    return w, h + 2, body


def indication(kind):
    name, shape, frame, scene = PAINTINGS[kind]
    w, h = SHAPES[shape]
    return w + 40, h + 42, [rect(8, 8, w + 24, h + 26, 18, fill="none", stroke=A.SUN, stroke_width=12, opacity=0.9),
                            rect(8, 8, w + 24, h + 26, 18, fill=A.SUN, opacity=0.18)]


def nail():
    return A.svg(24, 24, [circle(12, 12, 8, fill=A.STEEL, stroke=tints(A.STEEL)[3], stroke_width=4),
                          circle(10, 10, 3, fill=A.WHITE)])


# ---------------------------------------------------------------- background

GW, GH = 1400, 2200
M = A.WorldMap(GW, GH)
FLOOR_TOP = -1.55


def art_background():
    ft = M.y(FLOOR_TOP)
    out = [rect(0, 0, GW, GH, 0, fill=WALL)]
    for k in range(0, 15):
        x = k * 100
        out.append(rect(x + 44, 0, 12, ft, 0, fill="#DDEFFB"))      # soft stripes of the wallpaper
    hi, wood, sh, ol = tints(A.WOOD)
    out += [rect(0, ft - 30, GW, 30, 0, fill=A.WHITE), line(0, ft - 30, GW, ft - 30, stroke="#C9DDEA", stroke_width=4),
            rect(0, ft, GW, GH - ft, 0, fill=lighten(A.WOOD, 0.12))]
    for k in range(1, 14):
        y = ft + k * 60
        out.append(line(0, y, GW, y, stroke=lighten(A.WOOD, 0.02), stroke_width=4))
    for k in range(0, 14):
        out.append(line(k * 130 + (40 if k % 2 else 0), ft, k * 130 + (40 if k % 2 else 0), GH,
                        stroke=lighten(A.WOOD, 0.05), stroke_width=3))
    return A.svg(GW, GH, out)


# ---------------------------------------------------------------- hint, icons, thumbnail




def placed(kind, cx, cy, scale, rot=0):
    w, h, body = painting(kind)
    return group(body, "translate(%s %s) rotate(%s) scale(%s) translate(%s %s)"
                 % (f(cx), f(cy), f(rot), f(scale), f(-w / 2), f(-h / 2)))


def turn_arrow(cx, cy, r):
    a0, a1 = math.radians(-150), math.radians(60)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    head = [(x1, y1)]
    tip = (x1 + 22 * math.cos(a1 + 2.0), y1 + 22 * math.sin(a1 + 2.0))
    return [path("M%s,%s A%s,%s 0 1,1 %s,%s" % (f(x0), f(y0), f(r), f(r), f(x1), f(y1)), fill="none",
                 stroke=A.ORANGE, stroke_width=14, stroke_linecap="round"),
            circle(tip[0], tip[1], 0.1, fill=A.ORANGE),
            path("M%s,%s L%s,%s L%s,%s Z" % (f(x1 - 22), f(y1 - 4), f(x1 + 18), f(y1 - 18), f(x1 + 6), f(y1 + 22)),
                 fill=A.ORANGE)]


def art_hint():
    w = h = 700
    body = A.card(w, h, WALL)
    # Left: a painting carried up to its slot. Right: a crooked one turned by circling.
    _, _, mark = slot_mark(0)
    body += group(mark, "translate(60 90) scale(1.1)")
    body += placed(0, 170, 480, 1.1, 5)
    body += A.embed_common("arrow.svg", "translate(140 430) rotate(-90) scale(1.2)")
    body += placed(4, 500, 300, 1.1, 25)
    body += turn_arrow(500, 300, 150)
    body += A.embed_common("hand.svg", "translate(540 400) scale(0.9)")
    return A.svg(w, h, body)


def art_complete():
    w = h = 400
    body = A.card(w, h, WALL)
    body += placed(0, 120, 130, 0.8)
    body += placed(4, 290, 140, 0.75)
    body += placed(6, 200, 290, 0.85)
    body += A.embed_common("sparkle.svg", "translate(300 250) scale(0.8)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += placed(7, 130, 150, 0.8, -28)
    body += placed(1, 280, 170, 0.75, 22)
    body += placed(3, 200, 300, 0.8, -15)
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = A.card(w, h, WALL)
    for k, (cx, cy) in enumerate([(105, 110), (295, 110), (105, 280), (295, 280)]):
        body += placed([0, 4, 5, 8][k], cx, cy, 0.78)
        body.append(circle(cx, cy - [150, 150, 196, 172][k] * 0.39 - 14, 6, fill=A.STEEL))
    return A.svg(w, h, body)


def art():
    out = {
        "background.svg": art_background(),
        "nail.svg": nail(),
        "hint0.svg": art_hint(),
        "complete.svg": art_complete(),
        "fail.svg": art_fail(),
        "thumbnail.svg": art_thumbnail(),
    }
    for k, (name, *_rest) in enumerate(PAINTINGS):
        w, h, body = painting(k)
        out["painting_%s.svg" % name] = A.svg(w, h, body)
        if k < 10:
            w, h, body = slot_mark(k)
            out["slot_%s.svg" % name] = A.svg(w, h, body)
            w, h, body = indication(k)
            out["glow_%s.svg" % name] = A.svg(w, h, body)
    return out


# ---------------------------------------------------------------- template

obj = A.obj


sprite = A.sprites(ART)


def size_of(kind):
    w, h = SHAPES[PAINTINGS[kind][1]]
    return [w / 100.0, h / 100.0]


def nail_at(nid, kind, x, y):
    h = size_of(kind)[1]
    return obj(nid, [sprite("nail.svg", 0)], position=[x, y + h * HUNG_SCALE / 2 + 0.1])


def crooked(kind, pid, nid, x, y, active=True):
    """A crooked painting under its nail, to be turned level."""
    name = PAINTINGS[kind][0]
    w, h = size_of(kind)
    return [obj(pid, [
                sprite("painting_%s.svg" % name, 5),
                {"type": "BoxCollider2D", "size": [w, h]},
                {"type": "Lvl14RotatePainting", "thisLevel": "level", "thisSR": pid + "#SpriteRenderer",
                 "thisNut": nid + "#SpriteRenderer", "startOrder": 5, "RotationMin": -WINDOW_Z,
                 "RotationMax": WINDOW_Z, "ToolPlaceClip": "audio/tick.wav", "ToolReleaseClip": "audio/sparkle.wav"},
            ], position=[x, y], rotation=TILT[kind], scale=HUNG_SCALE, active=active)]


def template():
    wall, slots, floor, drags = [], [], [], []
    places = wall_places()
    spots = floor_spots()
    for k, (name, *_rest) in enumerate(PAINTINGS):
        x, y = places[WALL_PLACE[k]]
        w, h = size_of(k)
        nid = "nail_" + name
        wall.append(nail_at(nid, k, x, y))
        if k == 10:
            wall += crooked(k, "crooked_" + name, nid, x, y)
            continue
        hung = "hung_" + name
        # The hung painting waits hidden until the painting hangs.
        wall += crooked(k, hung, nid, x, y, active=False)
        # The slot leans as its painting will hang; its mark on the wall stands level, so a
        # painting turned level covers it exactly.
        slots.append(obj("slot_" + name, [
            {"type": "BoxCollider2D", "size": [w, h], "isTrigger": True},
        ], [
            obj("slotMark_" + name, [sprite("slot_%s.svg" % name, -60)], [
                obj("glow_" + name, [sprite("glow_%s.svg" % name, -59)], active=False),
            ], rotation=-TILT[k]),
        ], position=[x, y], rotation=TILT[k], scale=HUNG_SCALE))
        fx, fy = spots[k]
        pid = "painting_" + name
        floor.append(obj(pid, [
            sprite("painting_%s.svg" % name, 10 + k),
            {"type": "BoxCollider2D", "size": [w, h]},
            {"type": "BasicDrag", "canReturn": False, "ClampY_L": -4.3, "ClampY_H": 2.5, "ClampX_L": -2.4,
             "ClampX_H": 2.4},
            {"type": "Lvl14PaintingPlace", "ParentTool": pid, "ToolTarget": "slot_%s#BoxCollider2D" % name,
             "Indication": "glow_" + name, "targetRot": [0, 0, FLOOR_LEAN[k]], "ToolPlaceClip": "audio/place.wav",
             "ToolDropClip": "audio/pop.wav", "PaintingAtWall": hung},
        ], position=[fx, fy], rotation=FLOOR_LEAN[k], scale=HUNG_SCALE))
        drags.append(pid)
    stars = obj("starParticle", [{
        "type": "ParticleSystem", "sprite": "art/common/sparkle.svg", "sortingLayer": "Top", "sortingOrder": 250,
        "looping": False, "playOnAwake": False, "duration": 0.6, "emissionRate": 0, "burstCount": 10,
        "startLifetime": [0.5, 0.9], "startSpeed": [0.8, 1.8], "startSize": [0.16, 0.32], "direction": 90,
        "spreadAngle": 160, "gravity": 1.0, "startColor": "#FFFFFF", "endColor": "#FFCE5400", "maxParticles": 10,
    }])
    level = {
        "type": "Level14", "levelTime": 150,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg"],
        "AllDrags": drags,
        "level_BG_Music": "audio/music/calm1.json",
        "starParticle": "starParticle#ParticleSystem",
        "paintingsTotalWALL": 10, "paintingsTotal": 11,
    }
    return {"objects": [obj("level", [level], [
        obj("background", [sprite("background.svg", -100)]),
    ] + slots + wall + floor + [stars])]}
