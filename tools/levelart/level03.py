"""Level 3, toolbox: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  the closed tool case sits on the workbench at (0, -2.9); tapped open, its lid stands up
  behind it (centre y 0.7) with a foam place for every tool: four hand tools in a row at
  y 1.35 (compartment 0) and a pocket for the cloth and the glove at y -0.45 (compartment 1).
  The tools lie loose in the open case's tray (rows at y -2.3 and -3.45).
"""


from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, tints, lighten

ART = "art/level03/"

KIT_POS = (0.0, -2.9)
LID_POS = (0.0, 0.7)
CASE = A.TOMATO
FOAM = "#4A4F66"
WALL = "#E8F6FF"

# name: (picture, width, height, place (world), lying (world x, y, degrees), compartment)
TOOLS = [
    ("hammer", 80, 150, (-1.65, 1.35), (-1.5, -2.3, 90), 0),
    ("screwdriver", 48, 140, (-0.55, 1.35), (0.15, -2.3, -90), 0),
    ("wrench", 60, 146, (0.55, 1.35), (-1.5, -3.45, 82), 0),
    ("pliers", 74, 144, (1.65, 1.35), (0.15, -3.45, -78), 0),
    ("cloth", 120, 84, (-0.9, -0.42), (1.72, -3.5, 8), 1),
    ("glove", 92, 112, (0.9, -0.42), (1.72, -2.42, -14), 1),
]
PORTIONS = [4, 2]

# ---------------------------------------------------------------- tools (each its own picture, upright)


def parts_hammer():
    w, h = 80, 150
    handle = rrect_d(30, 40, 20, 104, 9)
    head = A.rounded_poly([(4, 10), (60, 10), (60, 42), (4, 42)], 7)
    claw = "M56,12 Q78,10 77,44 Q76,48 71,46 L69,42 Q68,30 56,32 Z"
    return [(handle, A.WOOD, (40, 60)), (head, A.STEEL, (30, 20)), (claw, A.STEEL, (66, 12))], \
        [rect(34, 50, 5, 80, 2.5, fill=lighten(A.WOOD, 0.14)), rect(12, 16, 36, 6, 3, fill=lighten(A.STEEL, 0.14)),
         rect(28, 112, 24, 30, 8, fill=lighten(A.TOMATO, -0.05), stroke=tints(A.TOMATO)[3], stroke_width=4)]


def parts_screwdriver():
    shaft = rrect_d(19, 6, 10, 70, 4)
    tip = A.rounded_poly([(16, 2), (32, 2), (29, 14), (19, 14)], 3)
    handle = A.rounded_poly([(8, 70), (40, 70), (44, 100), (40, 136), (8, 136), (4, 100)], [10, 10, 8, 12, 12, 8])
    return [(shaft, A.STEEL, (24, 30)), (tip, A.STEEL, (24, 6)), (handle, A.ORANGE, (20, 90))], \
        [rect(13, 80, 5, 48, 2.5, fill=lighten(A.ORANGE, 0.14)), rect(22, 82, 4, 46, 2, fill=lighten(A.ORANGE, -0.12)),
         rect(30, 82, 4, 46, 2, fill=lighten(A.ORANGE, -0.12))]


def parts_wrench():
    jaw = ("M10,30 Q6,6 24,4 L24,22 Q30,28 36,22 L36,4 Q54,6 50,30 Q46,44 38,48 L38,100 "
           "Q52,108 50,124 Q46,142 30,142 Q14,142 10,124 Q8,108 22,100 L22,48 Q14,44 10,30 Z")
    return [(jaw, A.STEEL, (26, 70))], \
        [rect(26, 52, 5, 44, 2.5, fill=lighten(A.STEEL, 0.16)), circle(30, 122, 9, fill=lighten(A.STEEL, -0.2))]


def parts_pliers():
    jaws = "M30,4 Q22,4 22,20 L26,64 L48,64 L52,20 Q52,4 44,4 L40,40 L34,40 Z"
    left = "M26,62 L36,66 Q28,100 20,138 Q10,142 8,132 Q14,96 26,62 Z"
    right = "M48,62 L38,66 Q46,100 54,138 Q64,142 66,132 Q60,96 48,62 Z"
    return [(jaws, A.STEEL, (37, 30)), (left, A.TOMATO, (20, 100)), (right, A.TOMATO, (54, 100))], \
        [circle(37, 62, 8, fill=lighten(A.STEEL, -0.16), stroke=tints(A.STEEL)[3], stroke_width=4),
         circle(35, 60, 3, fill=lighten(A.STEEL, 0.2))]


def parts_cloth():
    body = A.rounded_poly([(6, 14), (112, 6), (116, 70), (10, 78)], 14)
    fold = "M8,40 Q60,30 114,36 L116,70 L10,78 Z"
    return [(body, A.MINT, (60, 40)), (fold, lighten(A.MINT, -0.06), (60, 56))], \
        [line(24, 22, 98, 16, stroke=lighten(A.MINT, 0.14), stroke_width=5, stroke_linecap="round"),
         line(20, 60, 100, 54, stroke=lighten(A.MINT, -0.16), stroke_width=4, stroke_linecap="round", stroke_dasharray="8 8")]


def parts_glove():
    hand = ("M18,104 L16,56 Q8,44 10,34 L12,22 Q14,12 22,14 Q28,16 28,26 L30,40 L30,14 Q32,4 40,4 "
            "Q48,4 48,14 L48,38 L50,10 Q52,2 60,4 Q67,6 66,14 L64,42 L70,22 Q74,14 81,17 Q87,21 84,30 "
            "L76,62 L74,104 Z")
    cuff = rrect_d(14, 86, 64, 24, 8)
    return [(hand, A.SUN, (46, 50)), (cuff, A.OCEAN, (46, 96))], \
        [rect(36, 48, 22, 6, 3, fill=lighten(A.SUN, 0.14)), rect(20, 94, 52, 4, 2, fill=lighten(A.OCEAN, 0.16))]


PARTS = {"hammer": parts_hammer, "screwdriver": parts_screwdriver, "wrench": parts_wrench,
         "pliers": parts_pliers, "cloth": parts_cloth, "glove": parts_glove}


def tool(name):
    shapes, details = PARTS[name]()
    out = []
    for d, base, anchor in shapes:
        out += A.item(d, base, anchor, 0.92)
    # Details go over the bodies; the outlines go last so every part keeps its edge.
    bodies, outlines = [o for o in out if 'fill="none"' not in o], [o for o in out if 'fill="none"' in o]
    return bodies + details + outlines


def silhouette(name, grow=5):
    shapes, _ = PARTS[name]()
    return [path(d, fill=FOAM, stroke=FOAM, stroke_width=grow * 2, stroke_linejoin="round") for d, _, _ in shapes]


def tool_at(name, cx, cy, rot=0, scale=1.0, shape=None):
    """A tool (or its silhouette) centred at (cx, cy) of another picture."""
    _, w, h = next((t[0], t[1], t[2]) for t in TOOLS if t[0] == name)
    body = (shape or tool)(name)
    return group(body, "translate(%s %s) rotate(%s) scale(%s) translate(%s %s)"
                 % (f(cx), f(cy), f(rot), f(scale), f(-w / 2), f(-h / 2)))


# ---------------------------------------------------------------- the case: lid with places, tray, closed case

LW, LH = 530, 370      # the open lid, centred on LID_POS
LM = A.WorldMap(LW, LH, *LID_POS)


def lid_open(with_tools=False):
    hi, b, sh, ol = tints(CASE)
    shell = rrect_d(6, 6, LW - 12, LH - 12, 40)
    foam = rrect_d(26, 26, LW - 52, 236, 22)
    pocket = rrect_d(26, 276, LW - 52, 74, 18)
    out = [path(shell, fill=sh), path(shell, fill=b, transform=A.shrink(LW / 2, 30, 0.96)),
           rect(40, 12, LW - 80, 8, 4, fill=hi),
           path(shell, fill="none", stroke=ol, stroke_width=6),
           path(foam, fill="#6A7088", stroke=lighten(FOAM, -0.08), stroke_width=5),
           rect(34, 32, LW - 68, 10, 5, fill="#7D849C"),
           path(pocket, fill=lighten(A.STEEL, -0.1), stroke=tints(A.STEEL)[3], stroke_width=5),
           rect(40, 282, LW - 80, 8, 4, fill=lighten(A.STEEL, 0.06))]
    for name, w, h, (px, py), _, _ in TOOLS:
        out += tool_at(name, LM.x(px), LM.y(py), shape=None if with_tools else silhouette)
    # The pocket's front flap over the lower half of the cloth and the glove.
    flap = rrect_d(26, 318, LW - 52, 32, 14)
    out += [path(flap, fill=lighten(A.STEEL, -0.02), stroke=tints(A.STEEL)[3], stroke_width=5),
            line(46, 334, LW - 46, 334, stroke=lighten(A.STEEL, 0.12), stroke_width=4, stroke_dasharray="10 8")]
    return out


TW, TH = 530, 290      # the open case's tray, centred on KIT_POS


def tray():
    hi, b, sh, ol = tints(CASE)
    shell = rrect_d(6, 6, TW - 12, TH - 12, 34)
    inner = rrect_d(24, 22, TW - 48, TH - 60, 20)
    return [rect(14, 22, TW - 12, TH - 12, 34, fill=A.INK, opacity=0.1),
            path(shell, fill=sh), path(shell, fill=b, transform=A.shrink(TW / 2, 40, 0.95)),
            path(shell, fill="none", stroke=ol, stroke_width=6),
            path(inner, fill="#6A7088", stroke=lighten(FOAM, -0.08), stroke_width=5),
            rect(30, 28, TW - 60, 10, 5, fill="#7D849C"),
            rect(40, TH - 30, TW - 80, 8, 4, fill=hi, opacity=0.7)]


def hinge():
    hi, b, sh, ol = tints(A.STEEL)
    return [rect(4, 4, 112, 28, 10, fill=b, stroke=ol, stroke_width=5), rect(12, 9, 96, 6, 3, fill=hi)]


CW, CH = 530, 270      # the closed case body, centred 0.15 below the kit


def closed_body():
    hi, b, sh, ol = tints(CASE)
    shell = rrect_d(6, 6, CW - 12, CH - 12, 36)
    out = [rect(14, 22, CW - 12, CH - 12, 34, fill=A.INK, opacity=0.1),
           path(shell, fill=sh), path(shell, fill=b, transform=A.shrink(CW / 2, 40, 0.95)),
           rect(30, 16, CW - 60, 10, 5, fill=hi),
           line(14, 92, CW - 14, 92, stroke=ol, stroke_width=5),           # where the lid meets the tray
           rect(14, 96, CW - 28, 8, 4, fill=lighten(CASE, -0.14), opacity=0.6),
           path(shell, fill="none", stroke=ol, stroke_width=6)]
    shi, sb, ssh, sol = tints(A.SUN)
    for x in (96, CW - 96):                                              # the latches
        out += [rect(x - 26, 72, 52, 44, 10, fill=sb, stroke=sol, stroke_width=5), rect(x - 18, 78, 36, 8, 4, fill=shi),
                circle(x, 102, 6, fill=sol)]
    # A wrench badge on the front.
    out += tool_at("wrench", CW / 2, 180, rot=45, scale=0.55)
    return out


CAPW, CAPH = 260, 90   # the handle on top of the closed case


def cap():
    hi, b, sh, ol = tints(A.INK if False else "#5D6275")
    grip = "M20,84 L20,40 Q20,10 50,10 L210,10 Q240,10 240,40 L240,84 L212,84 L212,46 Q212,38 204,38 L56,38 Q48,38 48,46 L48,84 Z"
    return [path(grip, fill=sh), path(grip, fill=b, transform=A.shrink(130, 20, 0.95)),
            rect(60, 16, 140, 8, 4, fill=hi),
            path(grip, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round")]


# ---------------------------------------------------------------- background (14 x 22)

BW, BH = 1400, 2200
M = A.WorldMap(BW, BH)
BENCH_TOP = -4.25


def art_background():
    body = [rect(0, 0, BW, BH, 0, fill=WALL)]
    # A pegboard on the wall.
    pb = (M.x(-3.2), M.y(4.2), 640, M.y(-1.2) - M.y(4.2))
    body.append(rect(pb[0], pb[1], pb[2], pb[3], 30, fill="#F3E2C8", stroke="#E2CBA8", stroke_width=6))
    for r in range(int(pb[3] // 40)):
        for c in range(int(pb[2] // 40)):
            body.append(circle(pb[0] + 20 + c * 40, pb[1] + 20 + r * 40, 4, fill="#DCC3A0"))
    # The workbench: a wooden top and its front down to the bottom.
    hi, wood, sh, ol = tints(A.WOOD)
    top = M.y(BENCH_TOP)
    body += [rect(-20, top, BW + 40, BH - top + 20, 0, fill=sh),
             rect(-20, top, BW + 40, 34, 0, fill=wood), rect(-20, top + 5, BW + 40, 8, 4, fill=hi),
             line(-20, top, BW + 20, top, stroke=ol, stroke_width=5),
             line(-20, top + 34, BW + 20, top + 34, stroke=ol, stroke_width=5)]
    for k in range(1, 10):
        y = top + 34 + k * 70
        body.append(line(-20, y, BW + 20, y, stroke=lighten(A.WOOD, -0.12), stroke_width=4))
    return A.svg(BW, BH, body)


# ---------------------------------------------------------------- hints, complete, fail, thumbnail


def closed_case_at(tr):
    return group(closed_body() + group(cap(), "translate(%s -70)" % f((CW - CAPW) / 2)), tr)


def open_case_at(tr, with_tools=True, loose=()):
    body = group(lid_open(with_tools), "translate(0 -40)")
    body += group(hinge(), "translate(%s %s)" % (f(LW / 2 - 60), f(LH - 44)))
    body += group(tray(), "translate(0 %s)" % f(LH - 30))
    for name, x, y, r in loose:
        body += tool_at(name, x, LH - 30 + y, rot=r)
    return group(body, tr)


def art_hint_tap():
    w = h = 700
    body = A.card(w, h, WALL)
    body += closed_case_at("translate(86 300) scale(1.0)")
    for r, o in ((70, 0.5), (100, 0.3)):
        body.append(circle(420, 440, r, fill="none", stroke=A.SKY, stroke_width=10, opacity=o))
    body += A.embed_common("hand.svg", "translate(361 432) scale(1.3)")
    return A.svg(w, h, body)


def art_hint_drag():
    w = h = 700
    body = A.card(w, h, WALL)
    body += group(lid_open(False), "translate(40 40) scale(1.17)")
    body += tool_at("hammer", 170, 590, rot=80, scale=1.3)
    body += A.embed_common("arrow.svg", "translate(45 480) rotate(-80) scale(1.5)")
    body += A.embed_common("hand.svg", "translate(120 590) scale(1.1)")
    return A.svg(w, h, body)


def art_complete():
    w = h = 400
    body = A.card(w, h, "#EAF7EC")
    body += open_case_at("translate(50 40) scale(0.56)")
    body += A.embed_common("sparkle.svg", "translate(24 40) scale(0.8)")
    body += A.embed_common("sparkle.svg", "translate(310 30) scale(0.7)")
    body += A.embed_common("check.svg", "translate(280 270) scale(0.8)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += open_case_at("translate(50 40) scale(0.56)", with_tools=False,
                         loose=[("hammer", 130, 120, 80), ("wrench", 280, 150, -70), ("glove", 430, 130, 20)])
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = A.card(w, h, WALL)
    body += open_case_at("translate(50 40) scale(0.56)")
    body += A.embed_common("sparkle.svg", "translate(300 26) scale(0.8)")
    return A.svg(w, h, body)


def art():
    out = {
        "background.svg": art_background(),
        "lid_open.svg": A.svg(LW, LH, lid_open(False)),
        "tray.svg": A.svg(TW, TH, tray()),
        "hinge.svg": A.svg(120, 36, hinge()),
        "kit_closed.svg": A.svg(CW, CH, closed_body()),
        "kit_cap.svg": A.svg(CAPW, CAPH, cap()),
        "hint0.svg": art_hint_tap(),
        "hint1.svg": art_hint_drag(),
        "complete.svg": art_complete(),
        "fail.svg": art_fail(),
        "thumbnail.svg": art_thumbnail(),
    }
    for name, w, h, _, _, _ in TOOLS:
        out[name + ".svg"] = A.svg(w, h, tool(name))
    return out


# ---------------------------------------------------------------- template


sprite = A.sprites(ART)


def obj(id_, components=(), children=(), **extra):
    o = {"id": id_, "name": id_}
    o.update(extra)
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def kit_animator():
    pulse = [{"t": 0, "v": [1, 1]}, {"t": 0.4, "v": [0.86, 0.86]}, {"t": 0.8, "v": [1, 1]}]
    bob = [{"t": 0, "v": [1, 1]}, {"t": 0.8, "v": [1.02, 0.98]}, {"t": 1.6, "v": [1, 1]}]
    return {"type": "Animator", "defaultState": "Idle", "states": [
        {"name": "Idle", "clip": {"length": 1.6, "curves": [
            {"path": "kitStroke", "property": "scale", "keys": pulse + [{"t": 1.2, "v": [0.86, 0.86]}, {"t": 1.6, "v": [1, 1]}]},
            {"property": "scale", "keys": bob}]}}]}


def template():
    places, tools = [], []
    for name, w, h, (px, py), (lx, ly, rot), portion in TOOLS:
        places.append(obj(name + "Place", [
            {"type": "BoxCollider2D", "size": [w / 100.0, h / 100.0], "isTrigger": True}], position=[px, py]))
        tools.append(obj(name, [
            sprite(name + ".svg", 1 + len(tools)),
            {"type": "BoxCollider2D", "size": [w / 100.0 * 0.8, h / 100.0 * 0.8]},
            {"type": "BasicDrag"},
            {"type": "Lvl3ToolPlace", "ParentTool": name, "thisLevel": "level", "ToolTarget": name + "Place",
             "portionIndex": portion, "ToolPlaceClip": "audio/place.wav"},
        ], position=[lx, ly], rotation=rot))
    kit = obj("kit", [
        sprite("kit_closed.svg", 20),
        {"type": "BoxCollider2D", "size": [CW / 100.0, CH / 100.0 + 0.6], "offset": [0, 0.25]},
        {"type": "Lvl3OpenKit", "thisLevel": "level", "Kit": "kit", "KitCap": "kitCap", "Stroke": "kitStroke",
         "KitOpened": "kitOpened", "totalTaps": 3},
        kit_animator(),
    ], [
        obj("kitCap", [], [obj("kitCapArt", [sprite("kit_cap.svg", 21)], position=[0, 1.5])]),
        obj("kitStroke", [sprite("art/common/hand.svg", 30)], position=[0.95, -0.75]),
    ], position=[KIT_POS[0], KIT_POS[1] - 0.15])
    opened = obj("kitOpened", [], [
        obj("lid", [sprite("lid_open.svg", -45)], position=[LID_POS[0] - KIT_POS[0], LID_POS[1] - KIT_POS[1]]),
        obj("hinge", [sprite("hinge.svg", -44)], position=[0, 1.55]),
        obj("tray", [sprite("tray.svg", -50)]),
    ], position=list(KIT_POS), active=False)
    level = {
        "type": "Level3", "levelTime": 120,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg", ART + "hint1.svg"],
        "AllDrags": [t[0] for t in TOOLS],
        "level_BG_Music": "audio/music/calm1.json",
        "AllClips": ["audio/tick.wav", "audio/pop.wav", "audio/whoosh.wav"],
        "KitAnimator": "kit",
        "totalTools": len(TOOLS),
        "AllPortionsTotals": PORTIONS,
        "AllPortionsCurrents": [0] * len(PORTIONS),
        "AllPortionsStatus": [False] * len(PORTIONS),
        "Cloth": "cloth", "Glove": "glove",
    }
    return {"objects": [obj("level", [level], [
        obj("background", [sprite("background.svg", -100)]),
        opened,
    ] + places + tools + [kit])]}
