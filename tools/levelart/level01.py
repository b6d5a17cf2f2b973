"""Level 1, garbage: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  the wall meets the floor at y 2.25; three bin places along it at y 1.35 (fruit x -1.7, paper 0
  where the paper bin already stands, bottle 1.7); the two dustbins to place lie on their sides
  at the bottom (y -3.72, clear of the ad banner at y < -4.1) with the floor brush between them;
  25 pieces of garbage are strewn over the floor between (y 0 to -2.9); the dirt under them covers
  the floor down to the banner.
"""


from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, rounded_poly, tints, lighten

ART = "art/level01/"

FRUIT, PAPER, BOTTLE = 0, 1, 2
KIND_NAMES = ["fruit", "paper", "bottle"]
BIN_COLOURS = [A.GRASS, A.OCEAN, A.ORANGE]
SPOT_Y = 1.35
SPOT_X = [-1.7, 0.0, 1.7]
DUSTBIN_START = {FRUIT: (-1.6, -3.72, 90), BOTTLE: (1.6, -3.72, -90)}
DUSTBIN_START_SCALE = 0.8
BRUSH_AT = (0.0, -3.78)
BRUSH_SCALE = 0.9
WALL_LINE = 2.25
DIRT_CENTRE = (0.0, -1.62)   # the dirt (580 x 500) ends above the ad banner (y < -4.1)

# ---------------------------------------------------------------- bins (130 x 180, centre = bin origin)

BW_, BH_ = 130, 180
RIM_Y = 46           # the mouth's centre line in the picture
RIM_RX, RIM_RY = 58, 12


def by(ly):
    return BH_ / 2 - ly * 100


def bin_local(svg_y):
    return round((BH_ / 2 - svg_y) / 100.0, 3)


BODY = ("M7,46 A58,12 0 0 0 123,46 L112,166 Q110,176 100,176 L30,176 Q20,176 18,166 Z")
MOUTH_LOCAL_Y = bin_local(RIM_Y)           # 0.44
DROP_LOCAL_Y = MOUTH_LOCAL_Y + 0.5         # where a thrown item first drops to
INSIDE_LOCAL_Y = -0.15                     # where it sinks to


def icon(kind, cx, cy, s=1.0):
    """The kind's symbol on a white plate: an apple, a sheet of paper, a bottle."""
    out = [circle(cx, cy, 24 * s, fill=A.WHITE, stroke=A.INK, stroke_width=4, opacity=0.95)]
    if kind == FRUIT:
        hi, b, sh, ol = tints(A.TOMATO)
        out += [path(A.blob_d(cx, cy + 2 * s, 13 * s, 12 * s, 10, 0.03, 5), fill=b, stroke=ol, stroke_width=3),
                ellipse(cx - 5 * s, cy - 3 * s, 3.5 * s, 2.5 * s, fill=hi),
                path("M%s,%s Q%s,%s %s,%s" % (f(cx), f(cy - 9 * s), f(cx + 2 * s), f(cy - 16 * s), f(cx + 4 * s),
                                               f(cy - 18 * s)), fill="none", stroke="#6B4A2E", stroke_width=3,
                     stroke_linecap="round"),
                ellipse(0, 0, 6 * s, 3 * s, fill=A.GRASS, transform="translate(%s %s) rotate(-30)" % (
                    f(cx + 8 * s), f(cy - 15 * s)))]
    elif kind == PAPER:
        sheet = A.rounded_poly([(cx - 11 * s, cy - 15 * s), (cx + 6 * s, cy - 15 * s), (cx + 12 * s, cy - 9 * s),
                                (cx + 12 * s, cy + 15 * s), (cx - 11 * s, cy + 15 * s)], 3 * s)
        out += [path(sheet, fill=A.WHITE, stroke=A.INK, stroke_width=3)]
        for k in range(3):
            y = cy - 5 * s + k * 7 * s
            out.append(line(cx - 6 * s, y, cx + 7 * s, y, stroke=A.OCEAN, stroke_width=2.5, stroke_linecap="round"))
    else:
        b = A.rounded_poly([(cx - 4 * s, cy - 17 * s), (cx + 4 * s, cy - 17 * s), (cx + 4 * s, cy - 9 * s),
                            (cx + 9 * s, cy - 3 * s), (cx + 9 * s, cy + 16 * s), (cx - 9 * s, cy + 16 * s),
                            (cx - 9 * s, cy - 3 * s), (cx - 4 * s, cy - 9 * s)], [2, 2, 2, 4, 3, 3, 4, 2])
        out += [path(b, fill=lighten(A.MINT, 0.1), stroke=A.INK, stroke_width=3),
                rect(cx - 9 * s, cy + 1 * s, 18 * s, 7 * s, 1, fill=A.WHITE, opacity=0.8)]
    return out


def bin_front(kind):
    hi, b, sh, ol = tints(BIN_COLOURS[kind])
    return [
        path(BODY, fill=sh),
        path(BODY, fill=b, transform=A.shrink(50, 60, 0.92)),
        rect(26, 70, 12, 84, 6, fill=hi, opacity=0.8),                                  # the shine
        path(BODY, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round"),
        # The rim: the front half of the mouth, a thick lighter band.
        path("M5,46 A60,13 0 0 0 125,46", fill="none", stroke=ol, stroke_width=14, stroke_linecap="round"),
        path("M5,46 A60,13 0 0 0 125,46", fill="none", stroke=hi, stroke_width=7, stroke_linecap="round"),
        rect(28, 150, 74, 6, 3, fill=ol, opacity=0.35),
    ] + icon(kind, 65, 112)


def bin_back(kind):
    hi, b, sh, ol = tints(BIN_COLOURS[kind])
    inside = lighten(BIN_COLOURS[kind], -0.32)
    return [
        ellipse(65, RIM_Y, RIM_RX + 2, RIM_RY + 2, fill=inside, stroke=ol, stroke_width=5),
        path("M11,48 A54,10 0 0 1 119,48 A54,8 0 0 0 11,48 Z", fill=lighten(inside, -0.08)),
        path("M5,46 A60,13 0 0 1 125,46", fill="none", stroke=sh, stroke_width=8, stroke_linecap="round"),
    ]


def bin_mid(kind):
    """What is behind the bin: its lid flipped open, and its shadow on the floor."""
    hi, b, sh, ol = tints(BIN_COLOURS[kind])
    flap = A.rounded_poly([(14, 44), (116, 44), (108, 4), (22, 4)], [4, 4, 12, 12])
    return [
        ellipse(65, 174, 60, 7, fill=A.INK, opacity=0.12),
        path(flap, fill=sh, stroke=ol, stroke_width=5, stroke_linejoin="round"),
        rect(32, 12, 66, 7, 3.5, fill=b),
    ]


MASK_ABOVE = 110


def art_bin_mask():
    body = A.rounded_poly([(10, 46 + MASK_ABOVE), (120, 46 + MASK_ABOVE), (110, 172 + MASK_ABOVE),
                           (20, 172 + MASK_ABOVE)], [4, 4, 10, 10])
    return A.svg(BW_, BH_ + MASK_ABOVE, [path(body, fill=A.WHITE), rect(8, 0, 114, MASK_ABOVE + 50, 0, fill=A.WHITE)])


MASK_OFFSET_Y = MASK_ABOVE / 200.0


def spot(kind):
    """Where a dustbin goes: a dashed outline of its body with the kind's symbol."""
    hi, b, sh, ol = tints(BIN_COLOURS[kind])
    return [
        path(BODY, fill=b, fill_opacity=0.14),
        path(BODY, fill="none", stroke=b, stroke_width=6, stroke_dasharray="14,10", stroke_linejoin="round"),
        ellipse(65, 174, 60, 7, fill=b, opacity=0.2),
    ] + group(icon(kind, 65, 112), opacity=0.55)


def whole_bin(kind):
    return bin_mid(kind) + bin_back(kind) + bin_front(kind)


# ---------------------------------------------------------------- garbage


def item_svg(w, h, body, defs=()):
    return A.svg(w, h, body, defs)


def apple_core():
    hi, red, sh, ol = tints(A.TOMATO)
    chi, cream, csh, col = tints("#FFF1D6")
    top = "M14,8 Q34,0 54,8 Q60,18 50,26 L18,26 Q8,18 14,8 Z"
    bottom = "M18,58 L50,58 Q62,66 54,76 Q34,84 14,76 Q6,66 18,58 Z"
    core = "M18,24 Q30,30 24,42 Q20,52 18,60 L50,60 Q46,52 42,42 Q38,30 50,24 Z"
    return item_svg(68, 84, [
        path(core, fill=cream, stroke=col, stroke_width=4, stroke_linejoin="round"),
        ellipse(30, 40, 2.5, 4, fill="#5A3826"), ellipse(38, 44, 2.5, 4, fill="#5A3826"),
        path(top, fill=red, stroke=ol, stroke_width=4, stroke_linejoin="round"),
        path(bottom, fill=red, stroke=ol, stroke_width=4, stroke_linejoin="round"),
        ellipse(24, 12, 6, 3, fill=hi), ellipse(24, 68, 6, 3, fill=hi),
        path("M34,6 Q36,2 40,0", fill="none", stroke="#6B4A2E", stroke_width=4, stroke_linecap="round"),
    ])


def banana_peel():
    hi, y, sh, ol = tints(A.SUN)
    peel = ("M44,30 Q30,40 10,64 Q8,70 14,68 Q34,52 46,42 Q40,60 34,76 Q36,82 42,76 Q50,58 54,44 "
            "Q62,60 78,70 Q84,72 82,66 Q70,52 58,36 Q56,28 50,26 Z")
    return item_svg(90, 84, [
        path(peel, fill=sh),
        path(peel, fill=y, transform=A.shrink(48, 40, 0.9)),
        path(peel, fill="none", stroke=ol, stroke_width=4, stroke_linejoin="round"),
        path("M46,28 Q48,14 54,8", fill="none", stroke=ol, stroke_width=6, stroke_linecap="round"),
        path("M54,8 L58,6", fill="none", stroke="#6B4A2E", stroke_width=6, stroke_linecap="round"),
        path("M22,56 Q32,46 42,38", fill="none", stroke=hi, stroke_width=4, stroke_linecap="round"),
        circle(40, 70, 2.5, fill="#8B5A2B"), circle(70, 60, 2.5, fill="#8B5A2B"),
    ])


def melon():
    rind_hi, rind, rind_sh, rind_ol = tints(A.GRASS)
    fl_hi, flesh, fl_sh, fl_ol = tints("#F2707C")
    outer = "M6,14 Q48,84 90,14 Z"
    inner = "M14,16 Q48,70 82,16 Z"
    body = [path(outer, fill=rind, stroke=rind_ol, stroke_width=4, stroke_linejoin="round"),
            path("M10,15 Q48,76 86,15", fill="none", stroke="#F4F8E8", stroke_width=4),
            path(inner, fill=flesh),
            path("M20,18 L76,18", stroke=fl_hi, stroke_width=4, stroke_linecap="round"),
            path(inner, fill="none", stroke=fl_ol, stroke_width=3, stroke_linejoin="round")]
    for x, y in ((34, 28), (48, 36), (62, 28), (42, 24), (56, 22)):
        body.append(ellipse(x, y, 2.6, 4, fill="#3B3F51"))
    return item_svg(96, 62, body)


def paper_ball(seed):
    """A crumpled ball: a jagged outline, shaded on its lower right, with a few zigzag folds."""
    w = "#F5F7FA"
    dark, ol = lighten(w, -0.14), lighten(A.STEEL, -0.08)
    rnd = A.Lcg(seed)
    pts = []
    for k in range(14):
        r = (30 if k % 2 == 0 else 24) + rnd.uniform(-2.5, 2.5)
        pts.append(A.polar(35, 35, r, -90 + k * 360.0 / 14 + rnd.uniform(-6, 6)))
    d = rounded_poly(pts, 3)
    shade = rounded_poly([A.polar(35, 35, 26, a) for a in (-20, 20, 60, 100, 140)] + [(33, 40)], 3)
    folds = ("M16,26 L26,32 L22,42 L32,48 M38,14 L40,26 L52,28 M44,40 L52,50 L46,58 "
             "M26,56 L34,52")
    return item_svg(70, 70, [path(d, fill=w), path(shade, fill=dark),
                             path(folds, fill="none", stroke=lighten(w, -0.24), stroke_width=3,
                                  stroke_linecap="round", stroke_linejoin="round"),
                             path(d, fill="none", stroke=ol, stroke_width=4, stroke_linejoin="round")])


def newspaper():
    hi, w, sh, ol = tints("#EEF0F3")
    page = A.rounded_poly([(6, 10), (80, 4), (86, 58), (10, 66)], 5)
    body = [path(page, fill=w, stroke=lighten(w, -0.24), stroke_width=4, stroke_linejoin="round"),
            path("M44,8 L48,62", stroke=lighten(w, -0.16), stroke_width=3),
            path(A.rounded_poly([(14, 16), (38, 14), (40, 32), (16, 34)], 2), fill=lighten(A.SKY, 0.1))]
    for k in range(4):
        y = 40 + k * 6
        body.append(line(16, y + 1 - k * 0.2, 38, y - 0.5, stroke=A.STEEL, stroke_width=3, stroke_linecap="round"))
    for k in range(6):
        y = 14 + k * 7.5
        body.append(line(52, y - 0.3, 76, y - 1.8, stroke=A.STEEL, stroke_width=3, stroke_linecap="round"))
    return item_svg(92, 70, body)


def paper_bag():
    hi, k, sh, ol = tints("#D7B48A")
    bag = A.rounded_poly([(10, 20), (58, 20), (62, 80), (6, 80)], [3, 3, 6, 6])
    return item_svg(68, 86, [
        path(bag, fill=sh), path(bag, fill=k, transform=A.shrink(20, 24, 0.9)),
        path(A.rounded_poly([(10, 20), (58, 20), (56, 8), (12, 8)], 2), fill=hi, stroke=ol, stroke_width=4,
             stroke_linejoin="round"),
        path("M14,14 L20,20 L26,14 L32,20 L38,14 L44,20 L50,14 L54,18", fill="none", stroke=ol, stroke_width=3),
        path(bag, fill="none", stroke=ol, stroke_width=4, stroke_linejoin="round"),
        rect(16, 34, 8, 34, 4, fill=hi, opacity=0.8),
    ])


def bottle(body_colour, cap, label=None, alpha=1.0):
    hi, b, sh, ol = tints(body_colour)
    d = A.rounded_poly([(16, 6), (30, 6), (30, 24), (40, 38), (40, 96), (6, 96), (6, 38), (16, 24)],
                       [2, 2, 3, 8, 6, 6, 8, 3])
    chi, c, csh, col = tints(cap)
    out = [path(d, fill=sh, fill_opacity=alpha), path(d, fill=b, fill_opacity=alpha, transform=A.shrink(14, 20, 0.9)),
           rect(11, 42, 6, 40, 3, fill=A.WHITE, opacity=0.7)]
    if label:
        lhi, l, lsh, lol = tints(label)
        out += [rect(6, 54, 34, 22, 2, fill=l, stroke=lol, stroke_width=3), rect(10, 58, 18, 5, 2.5, fill=lhi)]
    out += [path(d, fill="none", stroke=ol, stroke_width=4, stroke_linejoin="round"),
            path(rrect_d(14, 0, 18, 10, 3), fill=c, stroke=col, stroke_width=3.5)]
    return item_svg(46, 100, out)


ITEMS = {
    "apple_core.svg": apple_core, "banana_peel.svg": banana_peel, "melon.svg": melon,
    "paper_ball.svg": lambda: paper_ball(7), "paper_ball2.svg": lambda: paper_ball(23),
    "newspaper.svg": newspaper, "paper_bag.svg": paper_bag,
    "bottle_water.svg": lambda: bottle("#9ED8F0", A.OCEAN, label=A.SKY, alpha=0.85),
    "bottle_green.svg": lambda: bottle("#74B96A", "#E6C39A"),
    "bottle_soda.svg": lambda: bottle("#8E6A4E", A.TOMATO, label=A.TOMATO),
}
# Each item: (picture, kind, collider) with the collider as ("circle", r) or ("box", w, h).
KIND_PICTURES = {
    FRUIT: [("apple_core.svg", ("circle", 0.36)), ("banana_peel.svg", ("circle", 0.4)),
            ("melon.svg", ("box", 0.9, 0.5))],
    PAPER: [("paper_ball.svg", ("circle", 0.34)), ("newspaper.svg", ("box", 0.86, 0.64)),
            ("paper_bag.svg", ("box", 0.58, 0.76)), ("paper_ball2.svg", ("circle", 0.34))],
    BOTTLE: [("bottle_water.svg", ("box", 0.42, 0.98)), ("bottle_green.svg", ("box", 0.42, 0.98)),
             ("bottle_soda.svg", ("box", 0.42, 0.98))],
}
COUNTS = {FRUIT: 8, PAPER: 7, BOTTLE: 10}


def garbage():
    """The 25 items: kinds spread over a jittered 5 x 5 grid, in teaching order."""
    rnd = A.Lcg(101)
    kinds = [FRUIT] * 8 + [PAPER] * 7 + [BOTTLE] * 10
    for i in range(len(kinds) - 1, 0, -1):                # a fixed shuffle
        j = int(rnd.next() * (i + 1))
        kinds[i], kinds[j] = kinds[j], kinds[i]
    cells = [(c, r) for r in range(5) for c in range(5)]
    used = {FRUIT: 0, PAPER: 0, BOTTLE: 0}
    out = []
    for (c, r), kind in zip(cells, kinds):
        x = -2.0 + c * 1.0 + rnd.uniform(-0.16, 0.16)
        y = 0.0 - r * 0.72 + rnd.uniform(-0.1, 0.1)
        pics = KIND_PICTURES[kind]
        pic, col = pics[used[kind] % len(pics)]
        used[kind] += 1
        rot = rnd.uniform(-35, 35) + (90 if kind == BOTTLE and (c + r) % 2 else 0)
        out.append({"kind": kind, "pos": (round(x, 2), round(y, 2)), "rot": round(rot, 1), "sprite": pic,
                    "collider": col})
    # Teaching order: one of each kind first (fruit, bottle, paper), then the rest from the top.
    first = []
    for k in (FRUIT, BOTTLE, PAPER):
        first.append(next(i for i, it in enumerate(out) if it["kind"] == k))
    order = first + [i for i in range(len(out)) if i not in first]
    return [out[i] for i in order]


# ---------------------------------------------------------------- brush, dirt, background

def art_brush():
    hi, w, sh, ol = tints(A.WOOD)
    bhi, br, bsh, bol = tints(A.SUN)
    block = rrect_d(8, 26, 144, 30, 14)
    handle = "M36,30 Q36,6 80,6 Q124,6 124,30 L108,30 Q108,20 80,20 Q52,20 52,30 Z"
    bristles = []
    for k in range(12):
        x = 16 + k * 11.5
        bristles.append(path(rrect_d(x, 48, 8, 22, 4), fill=br, stroke=bol, stroke_width=3))
    return A.svg(160, 76, bristles + [
        path(handle, fill=sh, stroke=ol, stroke_width=5, stroke_linejoin="round"),
        path(block, fill=sh), path(block, fill=w, transform=A.shrink(20, 28, 0.9)),
        rect(20, 31, 100, 6, 3, fill=hi),
        path(block, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round"),
    ])


def art_brush_stamp():
    """What the brush rubs away at each stamp: a soft oval, opaque in the middle."""
    return A.svg(110, 70, [
        '<defs><radialGradient id="soft" cx="50%" cy="50%" r="50%">'
        '<stop offset="0%" stop-color="#FFFFFF" stop-opacity="1"/>'
        '<stop offset="60%" stop-color="#FFFFFF" stop-opacity="1"/>'
        '<stop offset="100%" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>',
        ellipse(55, 35, 55, 35, fill="url(#soft)")])


DW, DH = 580, 500


def dirt_blobs(w, h, seed, count, scale=1.0):
    rnd = A.Lcg(seed)
    out = []
    colours = ["#8B6B4A", "#7A5C3E", "#80838C", "#9C7B55", "#6E6A64"]
    for k in range(count):
        cx, cy = rnd.uniform(0.08, 0.92) * w, rnd.uniform(0.08, 0.92) * h
        rx = rnd.uniform(26, 64) * scale
        ry = rx * rnd.uniform(0.55, 0.9)
        c = colours[k % len(colours)]
        out.append(path(A.blob_d(cx, cy, rx, ry, 9, 0.22, seed * 31 + k, rot=rnd.uniform(0, 90)), fill=c,
                        fill_opacity=round(rnd.uniform(0.42, 0.6), 2)))
        if k % 2 == 0:
            out.append(path(A.blob_d(cx + rx * 0.1, cy, rx * 0.45, ry * 0.45, 7, 0.25, seed * 17 + k), fill=c,
                            fill_opacity=0.3))
        if k % 3 == 0:
            for s in range(3):
                out.append(circle(cx + rnd.uniform(-1.6, 1.6) * rx, cy + rnd.uniform(-1.4, 1.4) * ry,
                                  rnd.uniform(4, 9) * scale, fill=c, fill_opacity=0.42))
    return out


def art_dirt():
    return A.svg(DW, DH, dirt_blobs(DW, DH, 3, 26))


BGW, BGH = 1400, 2200
M = A.WorldMap(BGW, BGH)
WALL = "#E8F6FF"
FLOOR = "#FFF4E6"


def art_background():
    wall_y = M.y(WALL_LINE)
    body = [rect(0, 0, BGW, wall_y, 0, fill=WALL)]
    for k in range(0, 15):
        x = k * 100 + 50
        body.append(rect(x - 22, 0, 44, wall_y, 0, fill="#DDF0FC"))            # soft wallpaper stripes
    body.append(rect(0, wall_y, BGW, BGH - wall_y, 0, fill=FLOOR))
    # Floor tiles, faint.
    for r in range(14):
        y = wall_y + 28 + r * 90
        body.append(line(0, y, BGW, y, stroke="#F4E3CC", stroke_width=4))
        for c in range(16):
            x = c * 90 + (45 if r % 2 else 0)
            body.append(line(x, y, x, y + 90, stroke="#F4E3CC", stroke_width=4))
    # Baseboard.
    hi, w, sh, ol = tints(lighten(A.WOOD, 0.12))
    body += [rect(-10, wall_y - 6, BGW + 20, 34, 0, fill=w), rect(-10, wall_y - 2, BGW + 20, 7, 0, fill=hi),
             line(-10, wall_y - 6, BGW + 10, wall_y - 6, stroke=ol, stroke_width=5),
             line(-10, wall_y + 28, BGW + 10, wall_y + 28, stroke=ol, stroke_width=5)]
    return A.svg(BGW, BGH, body)


# ---------------------------------------------------------------- hints, icons, thumbnail

def floor_card(w, h, line_y):
    return A.card(w, h, FLOOR) + [rect(8, 8, w - 16, line_y - 8, 40, fill=WALL), rect(8, line_y - 40, w - 16, 40, 0, fill=WALL),
                                rect(8, line_y - 4, w - 16, 16, 0, fill=lighten(A.WOOD, 0.12))]


def art_hint0():
    w = h = 700
    body = floor_card(w, h, 300)
    body += group(spot(FRUIT), "translate(420 120) scale(1.6)")
    body += group(whole_bin(FRUIT), "translate(90 560) rotate(-90) scale(1.3)")
    body += A.embed_common("arrow.svg", "translate(235 380) rotate(-48) scale(1.2)")
    body += A.embed_common("hand.svg", "translate(120 500) scale(0.9)")
    return A.svg(w, h, body)


def art_hint1():
    w = h = 700
    body = floor_card(w, h, 330)
    body += group(whole_bin(FRUIT), "translate(380 80) scale(1.7)")
    body += group(banana_peel_body(), "translate(50 420) scale(2.4)")
    body += A.embed_common("arrow.svg", "translate(230 400) rotate(-50) scale(1.2)")
    body += A.embed_common("hand.svg", "translate(120 520) scale(0.9)")
    return A.svg(w, h, body)


def banana_peel_body():
    text = banana_peel()
    return [A.inner(text)]


def art_hint2():
    w = h = 700
    body = floor_card(w, h, 200)
    body += group(dirt_blobs(520, 360, 9, 12, 1.2), "translate(90 260)")
    brush = A.inner(art_brush())
    body += ["<g transform=\"translate(230 360) rotate(-12) scale(1.6)\">", brush, "</g>"]
    for k, r in enumerate((120, 170)):
        body.append(path("M%s,%s A%s,%s 0 0 1 %s,%s" % (f(350 - r), f(560), f(r), f(r * 0.45), f(350 + r), f(560)),
                         fill="none", stroke=A.ORANGE, stroke_width=10, stroke_linecap="round",
                         stroke_dasharray="2,22", opacity=0.9))
    body += A.embed_common("hand.svg", "translate(330 430) scale(0.9)")
    body += A.embed_common("sparkle.svg", "translate(80 240) scale(0.8)")
    return A.svg(w, h, body)


def three_bins(scale, x0, y0, gap):
    body = []
    for k in range(3):
        body += group(whole_bin(k), "translate(%s %s) scale(%s)" % (f(x0 + k * gap), f(y0), f(scale)))
    return body


def art_complete():
    w = h = 400
    body = floor_card(w, h, 190)
    body += three_bins(0.82, 28, 110, 122)
    body += A.embed_common("sparkle.svg", "translate(40 280) scale(0.8)")
    body += A.embed_common("sparkle.svg", "translate(300 300) scale(0.6)")
    body += A.embed_common("heart.svg", "translate(170 290) scale(0.6)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = floor_card(w, h, 170)
    body += group(dirt_blobs(340, 150, 5, 8, 0.8), "translate(30 220)")
    body += group(whole_bin(BOTTLE), "translate(70 330) rotate(-80) scale(1.05)")
    for name, t in (("melon.svg", "translate(240 250) rotate(20)"), ("paper_ball.svg", "translate(290 300)"),
                    ("bottle_green.svg", "translate(200 310) rotate(70)")):
        text = ITEMS[name]()
        body += A.embed(text, t)
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = floor_card(w, h, 230)
    body += three_bins(0.85, 24, 120, 122)
    body += A.embed_common("sparkle.svg", "translate(60 290) scale(0.7)")
    body += A.embed_common("sparkle.svg", "translate(270 300) scale(0.9)")
    return A.svg(w, h, body)


def art():
    out = {"background.svg": art_background(), "floor_dirt.svg": art_dirt(), "brush.svg": art_brush(),
           "bin_mask.svg": art_bin_mask(), "brush_stamp.svg": art_brush_stamp(), "hint0.svg": art_hint0(), "hint1.svg": art_hint1(),
           "hint2.svg": art_hint2(), "complete.svg": art_complete(), "fail.svg": art_fail(),
           "thumbnail.svg": art_thumbnail()}
    for k, name in enumerate(KIND_NAMES):
        out["bin_front_%s.svg" % name] = A.svg(BW_, BH_, bin_front(k))
        out["bin_back_%s.svg" % name] = A.svg(BW_, BH_, bin_back(k))
        out["bin_mid_%s.svg" % name] = A.svg(BW_, BH_, bin_mid(k))
        if k != PAPER:
            out["spot_%s.svg" % name] = A.svg(BW_, BH_, spot(k))
    for name, make in ITEMS.items():
        out[name] = make()
    return out


# ---------------------------------------------------------------- template


sprite = A.sprites(ART)


def top_sprite(name, order):
    return sprite(name, order, sortingLayer="Top")


obj = A.obj


def bin_parts(prefix, kind, orders, mouth_active):
    """The layers, mask and mouth of a bin, in its own (upright) space."""
    name = KIND_NAMES[kind]
    return [
        obj(prefix + "Mid", [sprite("bin_mid_%s.svg" % name, orders[2])]),
        obj(prefix + "Back", [sprite("bin_back_%s.svg" % name, orders[1])]),
        obj(prefix + "Front", [sprite("bin_front_%s.svg" % name, orders[0])]),
        obj(prefix + "Mask", [{"type": "SpriteMask", "sprite": ART + "bin_mask.svg"}], position=[0, MASK_OFFSET_Y]),
        obj(prefix + "Drop", position=[0, DROP_LOCAL_Y]),
        obj(prefix + "Inside", position=[0, INSIDE_LOCAL_Y]),
        obj(prefix + "Mouth", [
            {"type": "BoxCollider2D", "size": [1.2, 0.8], "isTrigger": True},
            {"type": "Lvl1PlaceItem", "binType": kind, "Target": prefix + "Drop", "Target2": prefix + "Inside"},
        ], active=mouth_active, position=[0, MOUTH_LOCAL_Y + 0.1]),
    ]


def dustbin(kind):
    name = KIND_NAMES[kind].capitalize()
    rid = "dustbin" + name
    x, y, lying = DUSTBIN_START[kind]
    return obj(rid, [
        # The fruit dustbin is live from the start; the bottle dustbin waits (in the tutorial,
        # for the fruit dustbin to stand).
        {"type": "BoxCollider2D", "size": [1.8, 1.3], "enabled": kind == FRUIT},
        {"type": "BasicDrag", "Child": rid + "Body", "ChildTarget": rid + "Upright", "canDrag": kind == FRUIT},
        {"type": "Lvl1DetectDustbinTarget", "Tool": rid, "binType": kind, "Front": rid + "Front",
         "Back": rid + "Back", "Mid": rid + "Mid", "Heart": rid + "Heart", "itemDetectionCollider": rid + "Mouth"},
    ], [
        obj(rid + "Upright"),
        obj(rid + "Body", [], bin_parts(rid, kind, (22, 21, 20), False), rotation=lying),
        obj(rid + "Heart", [{"type": "SpriteRenderer", "sprite": "art/common/heart.svg", "sortingLayer": "Top",
                             "sortingOrder": 300}], active=False, position=[0, 1.15], scale=0),
    ], position=[x, y], scale=DUSTBIN_START_SCALE)


def collider(spec, enabled):
    if spec[0] == "circle":
        c = {"type": "CircleCollider2D", "radius": spec[1]}
    else:
        c = {"type": "BoxCollider2D", "size": [spec[1], spec[2]]}
    c["enabled"] = enabled
    return c


def hand_parts():
    # The fingertip of hand.svg is at (59, 8) of its 140 x 170: 0.11 left of and 0.77 above its centre.
    s = 0.6
    picture = obj("handPicture", [{"type": "SpriteRenderer", "sprite": "art/common/hand.svg", "sortingLayer": "Top",
                                   "sortingOrder": 200}], position=[round(0.11 * s, 3), round(-0.77 * s, 3)], scale=s)
    finger = obj("handFinger", [], [obj("handTilt", [], [picture], rotation=-95)], rotation=95)
    hand = obj("hand", [], [finger], active=False)
    brush_hand = obj("handForBrush", [], [
        obj("handForBrushPicture", [{"type": "SpriteRenderer", "sprite": "art/common/hand.svg", "sortingLayer": "Top",
                                     "sortingOrder": 200}], position=[round(0.11 * s, 3), round(-0.77 * s, 3)],
            scale=s)], active=False, position=[BRUSH_AT[0] + 0.25, BRUSH_AT[1] + 0.1], rotation=20)
    return obj("tutorial", [], [obj("handHolder", [], [hand]), brush_hand])


def template():
    items = garbage()
    item_objs = []
    for i, it in enumerate(items):
        iid = "item%02d" % (i + 1)
        item_objs.append(obj(iid, [
            sprite(it["sprite"], 1 + i),
            collider(it["collider"], False),
            {"type": "BasicDrag", "canDrag": False},
            {"type": "Lvl1DetectBin", "Tool": iid, "itemType": it["kind"]},
        ], position=list(it["pos"]), rotation=it["rot"]))
    ids = [o["id"] for o in item_objs]
    spots = []
    for kind in (FRUIT, BOTTLE):
        name = KIND_NAMES[kind]
        spots.append(obj("spot" + name.capitalize(), [
            sprite("spot_%s.svg" % name, -80),
            {"type": "BoxCollider2D", "size": [1.0, 1.2], "isTrigger": True},
            {"type": "Lvl1PlaceDustbin", "binTargetType": kind},
        ], position=[SPOT_X[kind], SPOT_Y]))
    paper_bin = obj("binPaper", [], bin_parts("binPaper", PAPER, (0, -5, -7), True), position=[SPOT_X[PAPER], SPOT_Y])
    heart = lambda hid, x, y: obj(hid, [{"type": "SpriteRenderer", "sprite": "art/common/heart.svg",
                                          "sortingLayer": "Top", "sortingOrder": 300}],
                                  active=False, position=[x, y], scale=0)
    hearts1 = [heart("heartGarbage%d" % k, x, y) for k, (x, y) in enumerate([(-1.3, -1.2), (0, -0.8), (1.3, -1.2)])]
    hearts = [heart("heartFloor%d" % k, x, y) for k, (x, y) in enumerate([(-1.5, -2.6), (0, -1.9), (1.5, -2.6)])]
    sparkle = lambda sid, x, y: obj(sid, [{
        "type": "ParticleSystem", "sprite": "art/common/sparkle.svg", "sortingLayer": "Top", "sortingOrder": 250,
        "looping": True, "playOnAwake": True, "duration": 2, "emissionRate": 4, "startLifetime": [0.6, 1.1],
        "startSpeed": [0.1, 0.5], "startSize": [0.22, 0.4], "direction": 90, "spreadAngle": 360, "gravity": 0,
        "startColor": "#FFFFFF", "endColor": "#FFCE5400", "maxParticles": 12}], position=[x, y])
    stars = obj("starParticle", [], [sparkle("sparkle%d" % k, x, y) for k, (x, y) in
                                     enumerate([(-1.6, -2.9), (0.1, -1.3), (1.5, -3.3), (-0.6, -3.8)])], active=False)
    dust = {"type": "ParticleSystem", "sprite": "art/common/particle_dot.svg", "looping": True,
            "playOnAwake": False, "emissionRate": 14, "burstCount": 0, "startLifetime": [0.4, 0.7],
            "startSpeed": [0.2, 0.6], "startSize": [0.1, 0.2], "direction": 90, "spreadAngle": 160,
            "gravity": 0.6, "startColor": "#D9C7AE", "endColor": "#D9C7AE00", "sortingOrder": 31}
    brush = obj("brush", [
        sprite("brush.svg", 30),
        {"type": "BoxCollider2D", "size": [1.5, 0.72]},
        {"type": "AudioSource", "clip": "audio/scrub_loop.wav", "loop": True, "playOnAwake": False,
         "output": "sfx"},
        {"type": "PaintDragNew", "cannotBrush": True, "PaintManager": "floorDirt#RubsheetManager",
         "eraseProgress": "floorDirt#EraseProgress", "eraseLimit": 0.8, "thisSource": "brush#AudioSource",
         "thisParticles": "brushDust#ParticleSystem", "ClampYVal1": -4.6, "ClampYVal2": 1.0,
         "OnScratchComplete": [{"target": "level", "method": "BrushComplete"}]},
    ], [obj("brushTip", position=[0, -0.28]), obj("brushDust", [dust], position=[0, -0.3])],
        position=list(BRUSH_AT), scale=BRUSH_SCALE)
    level = {
        "type": "Level1", "levelTime": 120,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg", ART + "hint1.svg", ART + "hint2.svg"],
        "AllDrags": ["dustbinFruit", "dustbinBottle"] + ids, "AllDrags2": ["brush"],
        "DisableSfxOnCompleteFail": ["brush"],
        "level_BG_Music": "audio/music/calm1.json",
        "AllClips": ["audio/whoosh.wav", "audio/place.wav", "audio/pop.wav", "audio/sparkle.wav",
                     "audio/tick.wav"],
        "AllItems": ids, "AllItemDrags": ids, "AllItemDetectors": ids,
        "DustbinFruitDrag": "dustbinFruit", "DustbinBottleDrag": "dustbinBottle",
        "DustbinFruit": "dustbinFruit", "DustbinBottle": "dustbinBottle",
        "DustbinFruitTarget": "spotFruit", "DustbinBottleTarget": "spotBottle",
        "DustbinFruitHead": "dustbinFruitMouth", "DustbinPaperHead": "binPaperMouth",
        "DustbinBottleHead": "dustbinBottleMouth",
        "fruitsTotal": COUNTS[FRUIT], "papersTotal": COUNTS[PAPER], "bottlesTotal": COUNTS[BOTTLE],
        "brushDrag": "brush", "PaintManager": "floorDirt#RubsheetManager", "rubsheet": "floorDirt#Rubsheet",
        "Hearts1": [h["id"] for h in hearts1], "Hearts": [h["id"] for h in hearts],
        "StarParticle": "starParticle",
        "HandHolder": "handHolder", "Hand": "hand", "HandFinger": "handFinger", "HandForBrush": "handForBrush",
        "HandsToDisable": ["tutorial"],
    }
    children = [obj("background", [sprite("background.svg", -100)]),
                obj("floorDirt", [
                    sprite("floor_dirt.svg", -90),
                    # A scrub-off surface left as the template sets it: all dirt showing, its
                    # input off until the garbage is gone.
                    {"type": "RubsheetManager", "RenderType": 1, "ScratchSurfaceSprite": ART + "floor_dirt.svg",
                     "ScratchSurfaceSpriteHasAlpha": True, "EraseTexture": ART + "brush_stamp.svg",
                     "EraseTextureScale": [1, 1], "InputEnabled": False, "Card": "floorDirt#Rubsheet", "Mode": 0,
                     "Progress": "floorDirt#EraseProgress", "SpriteCard": "floorDirt"},
                    {"type": "Rubsheet", "ToolTip": "brushTip", "InputEnabled": False},
                    {"type": "EraseProgress", "Card": "floorDirt#Rubsheet"},
                ], position=list(DIRT_CENTRE))]
    children += spots + [paper_bin, dustbin(FRUIT), dustbin(BOTTLE)] + item_objs + [brush] + hearts1 + hearts
    children += [stars, hand_parts()]
    return {"objects": [obj("level", [level], children)]}
