"""Level 6, make-up box: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  the open box fills y 2.55 .. -1.0 with four trays: lipsticks (ten, y 1.95), nail polish, mascara
  and perfume (y 0.85), an eyeshadow palette (left, y 0 and -0.48) and brushes (right, y -0.25);
  the 38 items lie on the dressing table below, on a 6 x 7 grid from y -1.5 down to -3.82 (clear
  of the ad banner, y < -4.1).
"""


from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, tints, lighten

ART = "art/level06/"

# Ten lipsticks of ten clearly different shades: each recess shows its own one.
LIPSTICKS = ["#E53935", A.PINK, "#7B2D5B", A.ORANGE, "#D9A37E", A.LAVENDER, "#D81B90", A.SKY,
             "#FFC1D9", "#8D5A3C"]
POLISHES = [A.TOMATO, A.PINK, A.LAVENDER, A.MINT, A.SKY, A.SUN]
SHADOWS = ["#F2C6A0", "#E8A27C", "#C98B6B", "#A56B5A", "#EC87C0", "#AC92EC",
           "#5D9CEC", "#48CFAD", "#8CC152", "#FFCE54", "#D7A86E", "#8E6E9E"]
BRUSHES = [A.PINK, A.INK, A.WOOD, A.LAVENDER, A.OCEAN, "#D94A5C"]
GOLD = "#E8C170"
LINING = "#F6D3E4"

# kind -> (picture width, height) in SVG units
SIZES = {"lipstick": (34, 86), "polish": (44, 70), "mascara": (24, 80), "perfume": (56, 68),
         "pan": (40, 40), "brush": (22, 90)}


# ---------------------------------------------------------------- items

def lipstick(c):
    w, h = SIZES["lipstick"]
    ghi, g, gsh, gol = tints(GOLD)
    hi, b, sh, ol = tints(c)
    bullet = "M7,36 L7,16 Q7,6 27,3 L27,36 Z"
    return [
        path(bullet, fill=b, stroke=ol, stroke_width=4, stroke_linejoin="round"),
        rect(10, 14, 5, 18, 2.5, fill=hi),
        rect(4, 34, 26, 12, 3, fill=g, stroke=gol, stroke_width=4),
        rect(3, 44, 28, 40, 6, fill=lighten(c, -0.3), stroke=lighten(c, -0.42), stroke_width=4),
        rect(8, 48, 5, 30, 2.5, fill=lighten(c, -0.12)),
    ]


def polish(c):
    hi, b, sh, ol = tints(c)
    cap = rrect_d(14, 2, 16, 26, 5)
    body = rrect_d(4, 26, 36, 42, 11)
    return [
        path(body, fill=b), path(body, fill=sh, opacity=0.6, transform="translate(0 6)"),
        rect(9, 32, 6, 26, 3, fill=A.WHITE, opacity=0.65),
        path(body, fill="none", stroke=ol, stroke_width=4),
        path(cap, fill="#5A5F73", stroke="#3B3F51", stroke_width=4),
        rect(17, 6, 4, 16, 2, fill="#8A90A3"),
    ]


def mascara(c):
    hi, b, sh, ol = tints(c)
    return [
        rect(3, 2, 18, 34, 8, fill=A.INK, stroke="#2A2D3A", stroke_width=4),
        rect(7, 6, 4, 24, 2, fill="#6B7087"),
        rect(4, 34, 16, 5, 2, fill=GOLD),
        rect(3, 38, 18, 40, 8, fill=b, stroke=ol, stroke_width=4),
        rect(7, 42, 4, 30, 2, fill=hi),
    ]


def perfume(c):
    ghi, g, gsh, gol = tints(GOLD)
    body = rrect_d(4, 22, 48, 44, 12)
    return [
        path(body, fill=c, opacity=0.85), path(body, fill=lighten(c, -0.1), opacity=0.5, transform="translate(0 10)"),
        rect(10, 28, 8, 30, 4, fill=A.WHITE, opacity=0.7),
        path(body, fill="none", stroke=lighten(c, -0.3), stroke_width=4),
        rect(20, 12, 16, 12, 3, fill=g, stroke=gol, stroke_width=4),
        circle(28, 8, 7, fill=ghi, stroke=gol, stroke_width=4),
    ]


def pan(c):
    hi, b, sh, ol = tints(c)
    return [
        circle(20, 20, 18, fill="#C9CED6", stroke="#8E96A3", stroke_width=3),
        circle(20, 20, 14, fill=b), circle(21, 22, 11, fill=sh, opacity=0.5),
        ellipse(15, 14, 5, 3, fill=hi, transform="rotate(-30 15 14)"),
    ]


def brush(c):
    hi, b, sh, ol = tints(c)
    tuft = "M4,26 Q0,10 11,2 Q22,10 18,26 Z"
    return [
        path(tuft, fill="#F0D9C0", stroke="#B99B7C", stroke_width=3, stroke_linejoin="round"),
        path("M11,4 Q6,14 8,25", fill="none", stroke="#D9BD9E", stroke_width=2),
        rect(5, 25, 12, 16, 3, fill="#C9CED6", stroke="#8E96A3", stroke_width=3),
        path("M6,41 L16,41 L14,86 Q11,90 8,86 Z", fill=b, stroke=ol, stroke_width=3, stroke_linejoin="round"),
        rect(8, 44, 2.5, 30, 1.2, fill=hi),
    ]


DRAW = {"lipstick": lipstick, "polish": polish, "mascara": mascara, "perfume": perfume, "pan": pan,
        "brush": brush}


def recess(kind):
    w, h = SIZES[kind]
    r = w / 2 if kind == "pan" else 8
    return [rect(1.5, 1.5, w + 3, h + 3, r + 1.5, fill=lighten(LINING, -0.14),
                 stroke=lighten(LINING, -0.24), stroke_width=3)]


def slot(kind, c):
    """The recess an item sits in, pressed into the lining, with a faint picture of the very item
    it takes, so a player sees which lipstick, pan or brush goes where."""
    w, h = SIZES[kind]
    return A.svg(w + 6, h + 6, recess(kind) + group(A.faded(DRAW[kind](c), 0.3), "translate(3 3)"))


def seated_shadow(kind):
    """The soft shadow that appears round an item once it has settled in its recess."""
    w, h = SIZES[kind]
    r = w / 2 if kind == "pan" else 9
    return A.svg(w + 14, h + 14, [rect(2, 5, w + 10, h + 8, r + 5, fill=A.INK, opacity=0.22)])


def lipstick_cap(c):
    """The cap that closes over a lipstick once it is in its place (the bullet and the gold ring)."""
    hi, b, sh, ol = tints(lighten(c, -0.3))
    return A.svg(36, 50, [rect(2, 2, 32, 46, 7, fill=b, stroke=ol, stroke_width=4),
                          rect(8, 7, 5, 34, 2.5, fill=hi), rect(2, 40, 32, 8, 3, fill=GOLD)])


CAP_H = 50


# The items in tray order: (picture, kind, colour, tray, glass)
def items():
    out = []
    for i, c in enumerate(LIPSTICKS):
        out.append(("lipstick%d" % i, "lipstick", c, 0, False))
    for i, c in enumerate(POLISHES):
        out.append(("polish%d" % i, "polish", c, 1, True))
    for i, c in enumerate(SHADOWS):
        out.append(("pan%d" % i, "pan", c, 2, False))
    for i, c in enumerate(BRUSHES):
        out.append(("brush%d" % i, "brush", c, 3, False))
    out.append(("mascara0", "mascara", A.PINK, 4, False))
    out.append(("mascara1", "mascara", A.LAVENDER, 4, False))
    out.append(("perfume0", "perfume", "#F6B6D3", 4, True))
    out.append(("perfume1", "perfume", "#B7E3F5", 4, True))
    return out


def slot_positions():
    p = []
    p += [(-2.34 + 0.52 * i, 1.95) for i in range(10)]               # lipsticks
    p += [(-2.3 + 0.5 * i, 0.85) for i in range(6)]                   # nail polish
    p += [(-2.35 + 0.44 * (i % 6), 0.02 - 0.48 * (i // 6)) for i in range(12)]   # palette
    p += [(0.4 + 0.41 * i, -0.25) for i in range(6)]                  # brushes
    p += [(0.75, 0.85), (1.12, 0.85), (1.65, 0.88), (2.25, 0.88)]     # mascara, perfume
    return p


GRID_X = [-2.3 + 0.92 * i for i in range(6)]
GRID_Y = [-1.5 - 0.387 * i for i in range(7)]  # the bottom row clears the banner (y < -4.1)
# The table spots, shuffled once (fixed) so the trays' items lie mixed.
ORDER = [17, 3, 29, 8, 36, 12, 22, 0, 33, 14, 6, 25, 40, 19, 10, 31, 2, 27, 38, 15, 7, 21, 34, 4,
         28, 11, 41, 18, 1, 24, 9, 35, 16, 30, 5, 23, 13, 39]
TILTS = [84, -80, 95, -88, 78, -96, 90, 82, -84, 98]


def table_spot(k):
    s = ORDER[k]
    return GRID_X[s % 6], GRID_Y[s // 6]


# ---------------------------------------------------------------- box, background

BX0, BX1, BY0, BY1 = -2.75, 2.75, -1.02, 2.58      # the box's outer edge (world)
BW, BH = 1400, 2200
M = A.WorldMap(BW, BH)


def box_body():
    hi, b, sh, ol = tints(A.LAVENDER)
    x0, y0, x1, y1 = M.x(BX0), M.y(BY1), M.x(BX1), M.y(BY0)
    out = [rect(x0 + 8, y0 + 14, x1 - x0, y1 - y0, 30, fill=A.INK, opacity=0.1),
           rect(x0, y0, x1 - x0, y1 - y0, 30, fill=sh),
           rect(x0, y0, x1 - x0 - 6, y1 - y0 - 8, 30, fill=b),
           rect(x0 + 20, y0 + 8, x1 - x0 - 40, 8, 4, fill=hi),
           rect(x0, y0, x1 - x0, y1 - y0, 30, fill="none", stroke=ol, stroke_width=6)]
    # Trays: lined compartments.
    trays = [(-2.62, 1.45, 2.62, 2.47), (-2.62, 0.36, 2.62, 1.33), (-2.62, -0.88, -0.05, 0.25),
             (0.08, -0.88, 2.62, 0.25)]
    for (a, b2, c, d) in trays:
        tx0, ty0, tx1, ty1 = M.x(a), M.y(d), M.x(c), M.y(b2)
        out += [rect(tx0, ty0, tx1 - tx0, ty1 - ty0, 16, fill=LINING, stroke=lighten(A.LAVENDER, -0.2), stroke_width=5),
                rect(tx0 + 6, ty0 + 6, tx1 - tx0 - 12, 10, 5, fill=lighten(LINING, -0.08))]
    # The palette's dark plate under the pans.
    out.append(rect(M.x(-2.58), M.y(0.22), M.x(-0.09) - M.x(-2.58), M.y(-0.74) - M.y(0.22), 14,
                    fill="#4A4E60", stroke="#3B3F51", stroke_width=4))
    return out


def art_background():
    body = [rect(0, 0, BW, BH, 0, fill="#FCEFF5")]
    # A mirror's lower edge on the wall above the box, and the dressing table.
    body += [rect(M.x(-2.3), M.y(5.6), M.x(2.3) - M.x(-2.3), M.y(2.9) - M.y(5.6), 40, fill="#E8F6FF",
                  stroke="#C9B8E8", stroke_width=10)]
    top = M.y(-1.2)
    hi, wood, sh, ol = tints("#E6C39A")
    body += [rect(-20, top, BW + 40, BH - top + 20, 0, fill="#F3DDC3"),
             rect(-20, top, BW + 40, 26, 0, fill=wood), rect(-20, top + 4, BW + 40, 7, 3.5, fill=hi),
             line(-20, top, BW + 20, top, stroke=ol, stroke_width=5)]
    for k in range(1, 12):
        body.append(line(-20, top + 26 + k * 95, BW + 20, top + 26 + k * 95, stroke="#EACCAA", stroke_width=4))
    body += box_body()
    return A.svg(BW, BH, body)


# ---------------------------------------------------------------- hint, complete, fail, thumbnail

def mini_box(filled):
    """The whole box in world units x100 about its centre (for icons): trays and (some) items."""
    body = []
    cx, cy = (BX0 + BX1) / 2, (BY0 + BY1) / 2
    mm = A.WorldMap(600, 400, cx, cy)
    hi, b, sh, ol = tints(A.LAVENDER)
    body += [rect(0, 0, 600, 400, 30, fill=b, stroke=ol, stroke_width=8),
             rect(16, 16, 568, 368, 20, fill=LINING, stroke=lighten(A.LAVENDER, -0.2), stroke_width=5)]
    body.append(rect(mm.x(-2.58), mm.y(0.22), mm.x(-0.09) - mm.x(-2.58), mm.y(-0.74) - mm.y(0.22), 14,
                     fill="#4A4E60"))
    for k, ((name, kind, c, tray, glass), (x, y)) in enumerate(zip(items(), slot_positions())):
        w, h = SIZES[kind]
        if k < filled:
            body += group(DRAW[kind](c), "translate(%s %s)" % (f(mm.x(x) - w / 2), f(mm.y(y) - h / 2)))
        else:
            r = w / 2 if kind == "pan" else 8
            body.append(rect(mm.x(x) - w / 2, mm.y(y) - h / 2, w, h, r, fill=lighten(LINING, -0.14)))
    return body


def art_hint():
    w = h = 700
    body = A.card(w, h, "#FCEFF5")
    body += group(mini_box(3), "translate(50 40) scale(1.0)")
    body += group(lipstick(LIPSTICKS[3]), "translate(470 560) rotate(70) scale(1.6) translate(-17 -43)")
    # From the lipstick on the table up to the fourth lipstick slot.
    body += A.embed_common("arrow.svg", "translate(372 350) rotate(-114) scale(1.3) translate(-76 -50)")
    body += A.embed_common("hand.svg", "translate(440 540) scale(0.9)")
    return A.svg(w, h, body)


def art_complete():
    w = h = 400
    body = A.card(w, h, "#E8F6FF")
    body += group(mini_box(38), "translate(14 74) scale(0.62)")
    body += A.embed_common("sparkle.svg", "translate(20 20) scale(0.8)")
    body += A.embed_common("heart.svg", "translate(290 280) scale(0.7)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += group(mini_box(12), "translate(35 70) scale(0.55) rotate(-5 300 200)")
    for k, (x, y, r) in enumerate([(80, 330, 60), (200, 340, -40), (300, 320, 80)]):
        kind, c = [("lipstick", LIPSTICKS[0]), ("polish", POLISHES[2]), ("brush", BRUSHES[0])][k]
        pw, ph = SIZES[kind]
        body += group(DRAW[kind](c), "translate(%d %d) rotate(%d) translate(%s %s)" % (x, y, r, f(-pw / 2), f(-ph / 2)))
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += group(mini_box(38), "translate(20 70) scale(0.6)")
    body += A.embed_common("sparkle.svg", "translate(300 20) scale(0.8)")
    return A.svg(w, h, body)


def art():
    out = {"background.svg": art_background(), "hint0.svg": art_hint(), "complete.svg": art_complete(),
           "fail.svg": art_fail(), "thumbnail.svg": art_thumbnail()}
    for name, kind, c, tray, glass in items():
        w, h = SIZES[kind]
        out[name + ".svg"] = A.svg(w, h, DRAW[kind](c))
        out["slot_%s.svg" % name] = slot(kind, c)
        if kind == "lipstick":
            out["cap_%s.svg" % name] = lipstick_cap(c)
    for kind in SIZES:
        out["shadow_%s.svg" % kind] = seated_shadow(kind)
    return out


# ---------------------------------------------------------------- template

sprite = A.sprites(ART)


obj = A.obj


def template():
    slots, things = [], []
    counts = [0] * 5
    for k, ((name, kind, c, tray, glass), (sx, sy)) in enumerate(zip(items(), slot_positions())):
        counts[tray] += 1
        w, h = SIZES[kind]
        sid, iid = "slot_" + name, name
        # Switched on once the item has settled: its shadow, and on a lipstick its cap.
        seated = [obj(sid + "Shadow", [sprite("shadow_%s.svg" % kind, -21)], active=False)]
        if kind == "lipstick":
            seated.append(obj(sid + "Cap", [sprite("cap_%s.svg" % name, -17)], active=False,
                              position=[0, round((h - CAP_H) / 200.0, 3)]))
        slots.append(obj(sid, [
            {"type": "BoxCollider2D", "size": [max(w, 30) / 100.0, max(h, 30) / 100.0], "isTrigger": True},
        ], [obj(sid + "Outline", [sprite("slot_%s.svg" % name, -40)])] + seated, position=[sx, sy]))
        tx, ty = table_spot(k)
        tilt = 0 if kind == "pan" else TILTS[k % len(TILTS)]
        things.append(obj(iid, [
            sprite(name + ".svg", 10 + k),
            # The whole item takes a press, its slim ends too.
            {"type": "BoxCollider2D", "size": [max(w, 34) / 100.0, max(h, 34) / 100.0]},
            {"type": "BasicDrag", "ClampY_L": -4.6, "ClampY_H": 2.6},
            {"type": "Lvl6DetectItem", "Tool": iid, "thisLevel": "level", "TargetObj": sid,
             "startOrder": 10 + k, "placeOrder": -20, "startRot": [0, 0, tilt],
             "objActiveDelay": 0.5, "objsToEnable": [o["id"] for o in seated],
             "objDisableDelay": 0.5, "objsToDisable": [sid + "Outline"],
             "isGlassSfx": glass, "partIndexForEvent": tray},
        ], position=[tx, ty], rotation=tilt))
    level = {
        "type": "Level6", "levelTime": 150,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg"],
        "AllDrags": [t["id"] for t in things],
        "level_BG_Music": "audio/music/calm3.json",
        "AllClips": ["audio/place.wav", "audio/pop.wav"],
        "itemsTotal": len(things),
        "allPartsCounts": counts, "allPartsStatus": [False] * len(counts),
    }
    return {"objects": [obj("level", [level], [
        obj("background", [sprite("background.svg", -100)]),
    ] + slots + things)]}
