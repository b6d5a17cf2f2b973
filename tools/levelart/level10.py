"""Level 10, cookie jars: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  jars stand on a wall shelf whose top is at y -0.52; their centres at y 0.35 and x -1.58, 0,
  1.58 once arrived (they wait at x 4.6, off screen); an open lid rests tipped on its jar's
  neck and shoulder;
  the cookies lie on a baking tray below (rows at y -2.4 and -3.5).
"""


from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, tints, lighten

ART = "art/level10/"

JAR_Y = 0.35
JAR_XS = (-1.58, 0.0, 1.58)
JAR_START_X = 4.6
SHELF_TOP = -0.52
LID_CLOSED = (0.0, 0.72)
# The open lid rests tipped against the jar's neck and right shoulder.
LID_OPEN = (0.68, 0.7)
LID_OPEN_TILT = -55
TRAY_CENTRE = (0.0, -2.95)
TRAY_SPOTS = [(-1.8, -2.4), (-0.6, -2.4), (0.6, -2.4), (1.8, -2.4), (-1.2, -3.5), (0.0, -3.5), (1.2, -3.5)]
TRAY_TILTS = [14, -22, 35, -8, 27, -30, 10]   # how each cookie lies (degrees)
COOKIE_TRAY_SCALE = 0.4
COOKIE_JAR_SCALE = 0.35
# Resting points inside a jar (jar-local x, y, degrees), filled in order from the bottom.
REST = [(-0.26, -0.5, -12), (0.27, -0.48, 15), (0.0, -0.28, 4), (-0.27, -0.07, 18),
        (0.28, -0.03, -16), (-0.04, 0.16, -6), (0.2, 0.3, 10)]

# Per jar: cookie kind and lid colour.
COOKIES = [
    ("cookie_choc.svg", "#E2A457", "#5A3826"),       # golden with chocolate chips
    ("cookie_double.svg", "#9A6344", "#FFF4E6"),     # cocoa with white chips
    ("cookie_berry.svg", "#F2A7C3", "#D94A5C"),      # strawberry with red chips
]
LIDS = [("lid_orange.svg", A.ORANGE), ("lid_blue.svg", A.OCEAN), ("lid_pink.svg", A.PINK)]

GLASS = "#D9F1FB"
GLASS_EDGE = lighten(A.SKY, -0.16)
GLASS_SHADE = "#B5DDEE"

# ---------------------------------------------------------------- jar (140 x 180, centre = jar origin)

JW, JH = 140, 180


def jx(lx):
    return JW / 2 + lx * 100


def jy(ly):
    return JH / 2 - ly * 100


# The jar's outline: a round-shouldered body under a short neck.
BODY = A.rounded_poly([(8, 40), (132, 40), (132, 176), (8, 176)], [34, 34, 26, 26])
NECK = rrect_d(26, 18, 88, 26, 8)
INSIDE = A.rounded_poly([(16, 46), (124, 46), (124, 168), (16, 168)], [28, 28, 20, 20])


def jar_back():
    return [
        path(BODY, fill="url(#glass)"),
        path(NECK, fill="url(#glass)"),
        ellipse(70, 22, 40, 7, fill=GLASS_SHADE),                      # the mouth, seen from above
        ellipse(70, 166, 54, 8, fill=GLASS_SHADE, opacity=0.7),        # the back of the base
    ]


def jar_front():
    return [
        path("M14,150 Q14,170 36,170 L104,170 Q126,170 126,150 L126,160 Q126,176 100,176 L40,176 "
             "Q14,176 14,160 Z", fill=A.SKY, opacity=0.3),                 # thick glass at the base
        rect(20, 58, 13, 88, 6.5, fill=A.WHITE, opacity=0.7),            # the shine
        rect(22, 152, 9, 9, 4.5, fill=A.WHITE, opacity=0.7),
        rect(113, 70, 7, 64, 3.5, fill=A.WHITE, opacity=0.35),
        path(BODY, fill="none", stroke=GLASS_EDGE, stroke_width=5, stroke_linejoin="round"),
        path(NECK, fill=GLASS, fill_opacity=0.55, stroke=GLASS_EDGE, stroke_width=5),
        rect(32, 24, 60, 6, 3, fill=A.WHITE, opacity=0.75),
    ]


GLASS_DEFS = (A.vgrad_alpha("glass", "#EAF8FE", 0.85, "#C9E9F6", 0.9),)


def art_jar_back():
    return A.svg(JW, JH, jar_back(), GLASS_DEFS)


def art_jar_front():
    return A.svg(JW, JH, jar_front())


MASK_ABOVE = 180   # the mask reaches this far above the jar picture: cookies falling in stay whole


def art_jar_mask():
    # The inside of the jar and the air above its mouth; the mask object sits 0.9 above the jar.
    h = JH + MASK_ABOVE
    body = A.rounded_poly([(12, 40 + MASK_ABOVE), (128, 40 + MASK_ABOVE), (128, 172 + MASK_ABOVE),
                           (12, 172 + MASK_ABOVE)], [30, 30, 22, 22])
    return A.svg(JW, h, [path(body, fill=A.WHITE), rect(12, 0, 116, MASK_ABOVE + 80, 0, fill=A.WHITE)])


MASK_OFFSET_Y = MASK_ABOVE / 200.0  # the mask picture's centre above the jar's

# ---------------------------------------------------------------- lid (116 x 48)

LW, LH = 116, 48


def lid(base):
    hi, b, sh, ol = tints(base)
    knob = rrect_d(42, 4, 32, 16, 7)
    body = rrect_d(6, 14, 104, 30, 12)
    return [
        path(knob, fill=sh), path(knob, fill=b, transform=A.shrink(48, 6, 0.86)),
        path(knob, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round"),
        path(body, fill=sh), path(body, fill=b, transform=A.shrink(20, 16, 0.9)),
        rect(16, 19, 70, 7, 3.5, fill=hi),
        rect(10, 34, 96, 4, 2, fill=ol, opacity=0.35),
        path(body, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round"),
    ]


# ---------------------------------------------------------------- cookies (220 x 220)

CW = 220
CHIPS = [(70, 62, 15), (128, 52, 13), (160, 100, 16), (96, 112, 14), (58, 140, 13), (126, 156, 15),
         (165, 150, 11), (42, 96, 10), (108, 78, 9)]


def cookie(base, chip, seed):
    hi, b, sh, ol = tints(base)
    d = A.blob_d(110, 110, 100, 98, 16, 0.035, seed)
    out = [path(d, fill=sh), path(d, fill=b, transform=A.shrink(100, 96, 0.9)),
           ellipse(0, 0, 30, 14, fill=hi, transform="translate(72 58) rotate(-32)"),
           path(d, fill="none", stroke=ol, stroke_width=12, stroke_linejoin="round")]
    chi, cb, csh, col = tints(chip)
    if chip.upper() in ("#FFF4E6", "#FFFFFF"):
        col = lighten(base, -0.22)
    for i, (x, y, r) in enumerate(CHIPS):
        c = A.blob_d(x, y, r, r * 0.86, 7, 0.12, seed * 10 + i, rot=i * 23)
        out += [path(c, fill=cb, stroke=col, stroke_width=6, stroke_linejoin="round"),
                circle(x - r * 0.3, y - r * 0.3, r * 0.28, fill=chi)]
    return out


def cookie_in(kind, lx, ly, rot, scale=COOKIE_JAR_SCALE):
    """A cookie drawn at a jar-local point, for the icons (the game places real ones)."""
    _, base, chip = COOKIES[kind]
    return group(cookie(base, chip, kind + 1),
                 "translate(%s %s) rotate(%s) scale(%s) translate(-110 -110)"
                 % (f(jx(lx)), f(jy(ly)), f(-rot), f(scale)))


def full_jar(kind, cookies=7, lid_at=LID_CLOSED, lid_tilt=0):
    """A jar with its cookies and its lid, in jar picture units (for icons)."""
    body = list(jar_back())
    for i in range(cookies):
        lx, ly, r = REST[i]
        body += cookie_in(kind, lx * 0.92, ly, r)
    body += jar_front()
    body += group(lid(LIDS[kind][1]), "translate(%s %s) rotate(%s) translate(%s %s)"
                  % (f(jx(lid_at[0])), f(jy(lid_at[1])), f(-lid_tilt), f(-LW / 2), f(-LH / 2)))
    return body


# ---------------------------------------------------------------- background (14 x 22), tray

BW, BH = 1400, 2200
M = A.WorldMap(BW, BH)
WALL = "#FFF4E6"
COUNTER_TOP = -1.25


def art_background():
    body = [rect(0, 0, BW, BH, 0, fill=WALL)]
    # Wall tiles, faint, down to the counter.
    tile = 0.8
    y0 = M.y(COUNTER_TOP)
    tiles_y = int(y0 // (tile * 100)) + 1
    for r in range(tiles_y):
        for c in range(int(BW // (tile * 100)) + 1):
            x = c * tile * 100 + (40 if r % 2 else 0) - 40
            y = y0 - (r + 1) * tile * 100
            body.append(rect(x + 4, y + 4, tile * 100 - 8, tile * 100 - 8, 14, fill="#FCEBD6"))
    body.append(rect(0, M.y(2.9), BW, M.y(SHELF_TOP) - M.y(2.9), 0, fill=WALL, opacity=0.35))
    # The shelf the jars stand on, with its two brackets.
    hi, wood, sh, ol = tints(A.WOOD)
    top = M.y(SHELF_TOP)
    for bx in (-2.05, 2.05):
        x = M.x(bx)
        br = A.rounded_poly([(x - 14, top + 18), (x + 14, top + 18), (x + 14, top + 110), (x - 14, top + 70)], 6)
        body += [path(br, fill=sh, stroke=ol, stroke_width=5, stroke_linejoin="round")]
    board = rrect_d(-20, top, BW + 40, 24, 8)
    body += [path(board, fill=sh), rect(-20, top, BW + 40, 15, 7, fill=wood), rect(-20, top + 2, BW + 40, 5, 2.5, fill=hi),
             path(board, fill="none", stroke=ol, stroke_width=5)]
    body.append(rect(-20, top + 24, BW + 40, 10, 5, fill=A.INK, opacity=0.06))   # its shadow on the wall
    # The counter: a wooden edge and a pale top running to the bottom.
    ct = M.y(COUNTER_TOP)
    chi, cwood, csh, col = tints("#E6C39A")
    body += [rect(-20, ct, BW + 40, BH - ct + 20, 0, fill="#F6E4CC"),
             rect(-20, ct, BW + 40, 30, 0, fill=cwood), rect(-20, ct + 4, BW + 40, 8, 4, fill=chi),
             rect(-20, ct + 30, BW + 40, 8, 0, fill=csh),
             line(-20, ct, BW + 20, ct, stroke=col, stroke_width=5)]
    for k in range(1, 12):
        y = ct + 38 + k * 90
        body.append(line(-20, y, BW + 20, y, stroke="#EDD5B6", stroke_width=4))
    return A.svg(BW, BH, body)


TW, TH = 530, 300


def art_tray():
    hi, steel, sh, ol = tints(A.STEEL)
    outer = rrect_d(6, 6, TW - 12, TH - 12, 34)
    inner = rrect_d(26, 26, TW - 52, TH - 52, 22)
    paper = A.rounded_poly([(40, 44), (TW - 34, 36), (TW - 42, TH - 40), (34, TH - 34)], 10)
    return A.svg(TW, TH, [
        rect(14, 20, TW - 12, TH - 12, 34, fill=A.INK, opacity=0.08),
        path(outer, fill=sh), path(outer, fill=steel, transform=A.shrink(60, 30, 0.95)),
        rect(40, 12, TW - 80, 8, 4, fill=hi),
        path(outer, fill="none", stroke=ol, stroke_width=5),
        path(inner, fill=lighten(A.STEEL, 0.16), stroke=sh, stroke_width=4),
        path(paper, fill=A.CREAM, stroke="#EADBC4", stroke_width=4, stroke_linejoin="round"),
    ])


# ---------------------------------------------------------------- hint, complete, fail, thumbnail


def art_hint():
    w = h = 700
    body = A.card(w, h, "#FFF4E6")
    hi, wood, sh, ol = tints(A.WOOD)
    body.append(rect(8, 400, w - 16, 24, 8, fill=wood, stroke=ol, stroke_width=5))   # the shelf
    body += group(full_jar(0, 3, LID_OPEN, LID_OPEN_TILT), "translate(350 128) scale(1.55)")
    body += group(cookie(COOKIES[0][1], COOKIES[0][2], 1), "translate(70 430) scale(0.8)")
    body += A.embed_common("arrow.svg", "translate(173 302) rotate(-49) scale(1.25)")
    body += A.embed_common("hand.svg", "translate(130 510) scale(0.9)")
    return A.svg(w, h, body)


def art_complete():
    w = h = 400
    body = A.card(w, h, "#E8F6FF")
    body += group(full_jar(0), "translate(95 62) scale(1.5)")
    body += A.embed_common("sparkle.svg", "translate(40 60) scale(0.9)")
    body += A.embed_common("sparkle.svg", "translate(300 40) scale(0.7)")
    body += A.embed_common("heart.svg", "translate(280 270) scale(0.8)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += group(full_jar(1, 2, (0.55, -0.98)), "translate(105 40) scale(1.45) rotate(-4 70 90)")
    for i, (x, y, r) in enumerate([(60, 330, 10), (84, 344, 7), (330, 336, 9), (306, 350, 6)]):
        body.append(path(A.blob_d(x, y, r, r * 0.8, 6, 0.2, 40 + i), fill=COOKIES[1][1],
                         stroke=lighten(COOKIES[1][1], -0.2), stroke_width=4))
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = A.card(w, h, "#FFF4E6")
    for k, x in enumerate((10, 137, 264)):
        body += group(full_jar(k), "translate(%d 128) scale(0.9)" % x)
    body.append(rect(8, 286, w - 16, 26, 8, fill=A.WOOD, stroke=tints(A.WOOD)[3], stroke_width=5))
    body += A.embed_common("sparkle.svg", "translate(300 30) scale(0.8)")
    return A.svg(w, h, body)


def art():
    out = {
        "background.svg": art_background(),
        "tray.svg": art_tray(),
        "jar_back.svg": art_jar_back(),
        "jar_front.svg": art_jar_front(),
        "jar_mask.svg": art_jar_mask(),
        "hint0.svg": art_hint(),
        "complete.svg": art_complete(),
        "fail.svg": art_fail(),
        "thumbnail.svg": art_thumbnail(),
    }
    for k, (name, base, chip) in enumerate(COOKIES):
        out[name] = A.svg(CW, CW, cookie(base, chip, k + 1))
    for name, base in LIDS:
        out[name] = A.svg(LW, LH, lid(base))
    return out


# ---------------------------------------------------------------- template


sprite = A.sprites(ART)


obj = A.obj


def template():
    jars, cookies = [], []
    for j in range(3):
        n = j + 1
        jid = "jar%d" % n
        rests = [obj("%sRest%d" % (jid, k), position=[x, y], rotation=r) for k, (x, y, r) in enumerate(REST)]
        jars.append(obj(jid, [
            sprite("jar_back.svg", -70),
            {"type": "BoxCollider2D", "size": [1.2, 1.65], "offset": [0, 0.05], "isTrigger": True},
        ], [
            obj(jid + "Front", [sprite("jar_front.svg", -60)]),
            obj(jid + "Mask", [{"type": "SpriteMask", "sprite": ART + "jar_mask.svg"}], position=[0, MASK_OFFSET_Y]),
            obj(jid + "Lid", [sprite(LIDS[j][0], -58)], position=list(LID_CLOSED)),
            obj(jid + "LidOpen", position=list(LID_OPEN), rotation=LID_OPEN_TILT),
            obj(jid + "LidClosed", position=list(LID_CLOSED)),
        ] + rests, position=[JAR_START_X, JAR_Y]))
        for k, (x, y) in enumerate(TRAY_SPOTS):
            cid = "cookie%d_%d" % (n, k + 1)
            cookies.append(obj(cid, [
                sprite(COOKIES[j][0], 1 + k),
                {"type": "CircleCollider2D", "radius": 1.0},
                {"type": "BasicDrag"},
                {"type": "Lvl10ItemPlace", "Tool": cid, "targetBox": jid, "jarIndex": j,
                 "ToolPlaceClip": "audio/pop.wav", "startRot": [0, 0, 0], "targetRot": [0, 0, TRAY_TILTS[k]]},
            ], active=False, position=[x, y], rotation=TRAY_TILTS[k], scale=COOKIE_TRAY_SCALE))
    ids = lambda fmt: [fmt % (n) for n in (1, 2, 3)]
    level = {
        "type": "Level10", "levelTime": 120,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg"],
        "AllDrags": [c["id"] for c in cookies],
        "level_BG_Music": "audio/music/calm2.json",
        "AllClips": ["audio/place.wav"],
        "Cap": ids("jar%dLid"), "CapTargets": ids("jar%dLidOpen"), "CapStarts": ids("jar%dLidClosed"),
        "CookieBottle1": "jar1", "CookieBottle2": "jar2", "CookieBottle3": "jar3",
        "itemsTotal": 21,
    }
    for n in (1, 2, 3):
        level["CookieBox%dTargets" % n] = ["jar%dRest%d" % (n, k) for k in range(7)]
        level["Bottle%dCookies" % n] = ["cookie%d_%d" % (n, k + 1) for k in range(7)]
    return {"objects": [obj("level", [level], [
        obj("background", [sprite("background.svg", -100)]),
        obj("tray", [sprite("tray.svg", -30)], position=list(TRAY_CENTRE)),
    ] + jars + cookies)]}
