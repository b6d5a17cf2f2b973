"""Level 8, VIP shop: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  a shop cabinet with gold trim fills y -0.85 .. 2.7: two glass shelves (boards at y 1.6 and
  0.35, six places each) and, on its base, four fruit crates (apples, oranges, lemons, pears;
  centres at y -0.45) with three resting points each;
  the floor below has a velvet rug where the basket's throws land (see levelart/basket.py: the
  items are thrown under `floor`, the basket's `ItemParent`, at (-0.45, -3.35) scaled 0.42);
  the basket rides in with its row of goods peeking over its rim and stands at x 1.75, y -2.9.
"""

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, tints, lighten
from levelart import basket as B
from levelart.basket import FLOOR_AT, FLOOR_SCALE, ITEM_SCALE, K, BASKET_AT, BASKET_SCALE, THROWN_SCALE

ART = "art/level08/"

CABINET = (-2.75, -0.85, 2.75, 2.7)
BOARDS = [1.6, 0.35]
CRATE_Y = -0.45
CRATE_XS = [-1.95, -0.65, 0.65, 1.95]
CRATE_W, CRATE_H = 1.15, 0.5
GOLD = "#E8C170"
FRUITS = [("apple", A.TOMATO), ("orange", A.ORANGE), ("lemon", A.SUN), ("pear", A.GRASS)]
REST = [(-0.3, -0.02, -8), (0.3, -0.04, 10), (0.0, 0.1, 3)]   # crate-local resting points
IN_BASKET_SCALE = 0.3                                      # local, under the basket

# kind -> natural size (world units x 100, as the item shows)
SIZES = {"perfume": (44, 58), "giftbox": (56, 52), "chocolates": (58, 46), "teatin": (42, 60),
         "honey": (46, 54), "jam": (42, 50), "candle": (40, 58), "macarons": (60, 40),
         "coffee": (44, 60), "juice": (32, 72), "watch": (54, 44), "cookies": (56, 42),
         "apple": (40, 42), "orange": (40, 40), "lemon": (44, 36), "pear": (38, 46)}

SHELVES = [
    [("perfume", A.PINK), ("giftbox", A.LAVENDER), ("teatin", A.MINT), ("honey", A.SUN),
     ("candle", A.SKY), ("watch", A.OCEAN)],
    [("chocolates", A.TOMATO), ("jam", A.PINK), ("macarons", A.LAVENDER), ("coffee", A.WOOD),
     ("juice", A.ORANGE), ("cookies", A.SKY)],
]
# Throwing order, row by row: shelf places (shelf, index) and fruits ("fruit", crate).
ROWS = [
    [(0, 0), (1, 0), (0, 1)],
    [(1, 1), (0, 2), (1, 2)],
    [(0, 3), (1, 3), (0, 4)],
    [(1, 4), (0, 5), (1, 5)],
    [("fruit", 0), ("fruit", 1), ("fruit", 2), ("fruit", 3), ("fruit", 0), ("fruit", 1), ("fruit", 2),
     ("fruit", 3)],
]


def place_xs(n):
    return [0.85 * (i - (n - 1) / 2.0) for i in range(n)]


def place_of(shelf, i):
    kind = SHELVES[shelf][i][0]
    return place_xs(len(SHELVES[shelf]))[i], BOARDS[shelf] + SIZES[kind][1] / 200.0 + 0.02


def items():
    """(id, kind, colour, row, where) in throwing order."""
    out, count = [], [0] * 4
    for r, row in enumerate(ROWS):
        for e in row:
            if e[0] == "fruit":
                b = e[1]
                kind, c = FRUITS[b]
                count[b] += 1
                out.append(("%s%d" % (kind, count[b]), kind, c, r, ("fruit", b)))
            else:
                s, i = e
                kind, c = SHELVES[s][i]
                out.append(("%s_%d" % (kind, s * 6 + i + 1), kind, c, r, ("shelf", s, i)))
    return out


# ---------------------------------------------------------------- goods (natural units)

def perfume(c):
    hi, b, sh, ol = tints(c)
    ghi, g, gsh, gol = tints(GOLD)
    return [rect(14, 2, 16, 12, 4, fill=g, stroke=gol, stroke_width=3),
            rect(18, 12, 8, 8, 2, fill=gsh),
            path(rrect_d(3, 18, 38, 38, 12), fill=b, stroke=ol, stroke_width=3.5),
            rect(8, 24, 6, 24, 3, fill=A.WHITE, opacity=0.7), circle(22, 38, 7, fill=lighten(c, 0.2))]


def giftbox(c):
    hi, b, sh, ol = tints(c)
    ghi, g, gsh, gol = tints(GOLD)
    return [rect(4, 18, 48, 32, 4, fill=b, stroke=ol, stroke_width=3.5),
            rect(2, 12, 52, 10, 3, fill=sh, stroke=ol, stroke_width=3.5),
            rect(24, 12, 8, 38, 1, fill=g, stroke=gol, stroke_width=2),
            path("M28,12 Q16,0 12,8 Q12,14 28,12 Q40,14 44,8 Q40,0 28,12 Z", fill=g, stroke=gol, stroke_width=2.5),
            rect(8, 26, 4, 18, 2, fill=hi)]


def chocolates(c):
    hi, b, sh, ol = tints(c)
    d = "M29,44 L6,20 Q0,12 8,6 Q18,0 29,12 Q40,0 50,6 Q58,12 52,20 Z"
    return [path(d, fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            path(d, fill="none", stroke=GOLD, stroke_width=2.5, transform="translate(29 24) scale(0.72) translate(-29 -24)"),
            circle(20, 18, 4, fill="#7A4A32"), circle(36, 18, 4, fill="#7A4A32"), circle(28, 28, 4, fill="#7A4A32"),
            rect(10, 10, 6, 3, 1.5, fill=hi)]


def teatin(c):
    hi, b, sh, ol = tints(c)
    ghi, g, gsh, gol = tints(GOLD)
    return [rect(4, 2, 34, 10, 3, fill=g, stroke=gol, stroke_width=3),
            rect(6, 10, 30, 48, 5, fill=b, stroke=ol, stroke_width=3.5),
            path("M21,24 Q12,32 21,42 Q30,32 21,24 Z", fill=A.WHITE, opacity=0.85),
            line(21, 26, 21, 40, stroke=c, stroke_width=1.5), rect(10, 16, 4, 34, 2, fill=hi)]


def honey(c):
    hi, b, sh, ol = tints(c)
    return [rect(8, 2, 30, 10, 3, fill=A.WOOD, stroke=tints(A.WOOD)[3], stroke_width=3),
            path(rrect_d(3, 10, 40, 42, 12), fill=b, stroke=ol, stroke_width=3.5),
            rect(9, 22, 28, 16, 3, fill=A.WHITE, opacity=0.85),
            path("M23,24 l6,3.5 l0,7 l-6,3.5 l-6,-3.5 l0,-7 Z", fill=c, stroke=ol, stroke_width=1.5),
            rect(8, 14, 5, 6, 2.5, fill=hi)]


def jam(c):
    hi, b, sh, ol = tints(c)
    return [path("M4,12 Q21,2 38,12 L36,16 L6,16 Z", fill=A.WHITE, stroke="#C9CED6", stroke_width=2.5),
            path(rrect_d(4, 14, 34, 34, 9), fill=b, stroke=ol, stroke_width=3.5),
            circle(21, 31, 8, fill=A.WHITE, opacity=0.85), circle(21, 31, 4, fill=c),
            rect(8, 18, 4, 20, 2, fill=hi)]


def candle(c):
    hi, b, sh, ol = tints(c)
    return [path("M20,2 Q26,10 20,16 Q14,10 20,2 Z", fill=A.SUN, stroke=A.ORANGE, stroke_width=2),
            line(20, 14, 20, 20, stroke=A.INK, stroke_width=2),
            rect(6, 20, 28, 36, 6, fill=b, stroke=ol, stroke_width=3.5),
            rect(4, 40, 32, 16, 4, fill=GOLD, stroke=tints(GOLD)[3], stroke_width=3),
            rect(10, 24, 4, 14, 2, fill=hi)]


def macarons(c):
    out = [rect(2, 14, 56, 24, 6, fill=A.WHITE, stroke="#C9CED6", stroke_width=3)]
    for k, col in enumerate([A.PINK, A.MINT, A.SUN, c]):
        hi, b, sh, ol = tints(col)
        x = 10 + k * 13
        out += [ellipse(x, 22, 6, 6, fill=b, stroke=ol, stroke_width=2), rect(x - 6, 21, 12, 3, 1.5, fill=A.WHITE)]
    return out + [rect(2, 2, 56, 14, 5, fill=GOLD, stroke=tints(GOLD)[3], stroke_width=3)]


def coffee(c):
    hi, b, sh, ol = tints(c)
    return [rect(6, 2, 32, 8, 3, fill="#5A5F73", stroke="#3B3F51", stroke_width=3),
            rect(4, 8, 36, 50, 6, fill=b, stroke=ol, stroke_width=3.5),
            ellipse(22, 32, 8, 11, fill="#6B4226"), path("M22,22 Q18,32 22,42", stroke=b, stroke_width=2, fill="none"),
            rect(9, 14, 4, 36, 2, fill=hi)]


def juice(c):
    hi, b, sh, ol = tints(c)
    return [rect(11, 0, 10, 8, 2, fill=GOLD, stroke=tints(GOLD)[3], stroke_width=2.5),
            path("M12,8 L20,8 L20,20 Q30,26 30,36 L30,66 Q30,70 26,70 L6,70 Q2,70 2,66 L2,36 Q2,26 12,20 Z",
                 fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            rect(5, 40, 22, 16, 3, fill=A.WHITE, opacity=0.85), circle(16, 48, 5, fill=c),
            rect(6, 28, 4, 10, 2, fill=A.WHITE, opacity=0.6)]


def watch(c):
    hi, b, sh, ol = tints(c)
    ghi, g, gsh, gol = tints(GOLD)
    return [rect(2, 6, 50, 36, 6, fill=b, stroke=ol, stroke_width=3.5),
            rect(8, 12, 38, 24, 4, fill=lighten(c, -0.3)),
            rect(22, 4, 10, 40, 3, fill=A.INK, opacity=0.6),
            circle(27, 24, 9, fill=A.WHITE, stroke=g, stroke_width=3.5),
            line(27, 24, 27, 18, stroke=A.INK, stroke_width=1.8), line(27, 24, 31, 25, stroke=A.INK, stroke_width=1.8)]


def cookies(c):
    hi, b, sh, ol = tints(c)
    out = [ellipse(28, 12, 26, 8, fill=sh, stroke=ol, stroke_width=3),
           rect(2, 12, 52, 28, 6, fill=b, stroke=ol, stroke_width=3.5)]
    for k, x in enumerate((14, 28, 42)):
        out += [circle(x, 26, 6, fill="#E2A457", stroke="#B77B3E", stroke_width=2), circle(x - 1, 25, 1.5, fill="#5A3826")]
    return out + [rect(6, 16, 44, 4, 2, fill=hi)]


def fruit(kind, c):
    hi, b, sh, ol = tints(c)
    if kind == "apple":
        body = [path("M20,10 Q6,4 4,18 Q2,34 14,40 Q20,42 26,40 Q38,34 36,18 Q34,4 20,10 Z", fill=b, stroke=ol,
                     stroke_width=3.5, stroke_linejoin="round")]
        top = [path("M20,10 Q20,4 22,1", stroke=tints(A.WOOD)[3], stroke_width=3, fill="none"),
               path("M22,6 Q30,0 34,6 Q28,10 22,6 Z", fill=A.GRASS, stroke=lighten(A.GRASS, -0.2), stroke_width=2)]
    elif kind == "orange":
        body = [circle(20, 22, 17, fill=b, stroke=ol, stroke_width=3.5)] + \
            [circle(x, y, 1.2, fill=sh) for x, y in ((14, 20), (24, 16), (26, 28), (16, 30), (20, 24))]
        top = [path("M20,5 Q26,0 30,4 Q26,8 20,5 Z", fill=A.GRASS, stroke=lighten(A.GRASS, -0.2), stroke_width=2)]
    elif kind == "lemon":
        body = [path("M4,18 Q2,16 6,14 Q14,4 26,5 Q36,6 40,14 Q44,16 42,20 Q36,32 22,32 Q8,30 4,18 Z", fill=b,
                     stroke=ol, stroke_width=3.5, stroke_linejoin="round")]
        top = []
    else:
        body = [path("M19,8 Q12,8 12,18 Q4,24 4,32 Q4,44 19,44 Q34,44 34,32 Q34,24 26,18 Q26,8 19,8 Z", fill=b,
                     stroke=ol, stroke_width=3.5, stroke_linejoin="round")]
        top = [path("M19,8 Q19,3 21,1", stroke=tints(A.WOOD)[3], stroke_width=3, fill="none")]
    return body + [ellipse(13, 17, 4, 6, fill=hi, transform="rotate(30 13 17)")] + top


DRAW = {"perfume": perfume, "giftbox": giftbox, "chocolates": chocolates, "teatin": teatin, "honey": honey,
        "jam": jam, "candle": candle, "macarons": macarons, "coffee": coffee, "juice": juice, "watch": watch,
        "cookies": cookies}


def natural(kind, c):
    return fruit(kind, c) if kind in ("apple", "orange", "lemon", "pear") else DRAW[kind](c)


def item_svg(kind, c, opacity=None):
    w, h = SIZES[kind]
    return B.scaled_svg(w, h, natural(kind, c), K, opacity)


# ---------------------------------------------------------------- shop, crates

BW, BH = 1400, 2200
M = A.WorldMap(BW, BH)


def art_background():
    body = [rect(0, 0, BW, BH, 0, fill="#F3EEFB")]
    for k in range(0, 16):
        x = k * 100
        body.append(rect(x + 44, 0, 12, M.y(CABINET[1]), 0, fill="#EAE2F7"))
    fl = M.y(CABINET[1])
    body += [rect(-20, fl, BW + 40, BH - fl + 20, 0, fill="#EFE6DA")]
    for k in range(1, 14):
        body.append(line(-20, fl + k * 80, BW + 20, fl + k * 80, stroke="#E2D5C3", stroke_width=4))
    # The velvet rug where the throws land, with a gold fringe.
    cx, cy = M.x(B.LANDING_CENTRE[0]), M.y(B.LANDING_CENTRE[1])
    rhi, rb, rsh, rol = tints("#D94A5C")
    body += [rect(cx - 185, cy - 190, 370, 390, 30, fill=A.INK, opacity=0.07),
             rect(cx - 180, cy - 195, 360, 390, 28, fill=rb, stroke=rol, stroke_width=6),
             rect(cx - 150, cy - 165, 300, 330, 20, fill="none", stroke=GOLD, stroke_width=6)]
    for k in range(9):
        x = cx - 160 + k * 40
        body += [line(x, cy - 205, x, cy - 195, stroke=GOLD, stroke_width=5), line(x, cy + 195, x, cy + 205, stroke=GOLD, stroke_width=5)]
    # The cabinet: dark wood, gold trim, glass shelves.
    x0, y0, x1, y1 = M.x(CABINET[0]), M.y(CABINET[3] + 0.35), M.x(CABINET[2]), M.y(CABINET[1])
    whi, w, wsh, wol = tints("#9A6A4A")
    ghi, g, gsh, gol = tints(GOLD)
    body += [rect(x0 - 10, y0, x1 - x0 + 20, y1 - y0 + 14, 18, fill=wsh, stroke=wol, stroke_width=6),
             rect(x0 + 16, y0 + 12, x1 - x0 - 32, y1 - y0 - 20, 10, fill="#FFF4E6"),
             rect(x0 + 16, y0 + 12, x1 - x0 - 32, y1 - y0 - 20, 10, fill="none", stroke=g, stroke_width=5)]
    # A crown over the cabinet: this is the shop's best corner.
    crown = "M%s,%s l16,-26 l16,18 l16,-30 l16,30 l16,-18 l16,26 Z" % (f(M.x(0) - 48), f(M.y(2.62)))
    body += [path(crown, fill=g, stroke=gol, stroke_width=4, stroke_linejoin="round"),
             rect(M.x(0) - 48, M.y(2.62) - 2, 96, 10, 4, fill=g, stroke=gol, stroke_width=4)]
    for by in BOARDS:
        y = M.y(by)
        body += [rect(x0 + 10, y, x1 - x0 - 20, 16, 6, fill="#DDF2FA", stroke=lighten(A.SKY, -0.12), stroke_width=4),
                 rect(x0 + 20, y + 3, x1 - x0 - 40, 4, 2, fill=A.WHITE),
                 rect(x0 + 10, y + 14, x1 - x0 - 20, 6, 3, fill=g)]
    y = M.y(CABINET[1] + 0.06)
    body += [rect(x0 + 6, y, x1 - x0 - 12, 20, 6, fill=w, stroke=wol, stroke_width=5),
             rect(x0 + 16, y + 3, x1 - x0 - 32, 5, 2.5, fill=whi)]
    return A.svg(BW, BH, body)


CW, CH = 118, 80          # crate picture (SVG units)


def crate_back(b):
    hi, w, sh, ol = tints(A.WOOD)
    return A.svg(CW, CH, [rect(6, 4, CW - 12, CH - 8, 8, fill=lighten(A.WOOD, -0.3), stroke=ol, stroke_width=4)])


def crate_front(b):
    hi, w, sh, ol = tints(A.WOOD)
    kind, c = FRUITS[b]
    fw, fh = SIZES[kind]
    out = [rect(4, 30, CW - 8, CH - 34, 8, fill=w, stroke=ol, stroke_width=4),
           line(10, 52, CW - 10, 52, stroke=sh, stroke_width=3),
           rect(10, 33, CW - 20, 4, 2, fill=hi),
           rect(CW / 2 - 24, 38, 48, 34, 8, fill=A.WHITE, stroke=ol, stroke_width=3)]
    out += group(natural(kind, c), "translate(%s %s) scale(0.7)" % (f(CW / 2 - fw * 0.35), f(55 - fh * 0.35)))
    return A.svg(CW, CH, out)


def crate_icon(b, fruits):
    """A crate with its first `fruits` fruits, in crate picture units (icons)."""
    kind, c = FRUITS[b]
    fw, fh = SIZES[kind]
    out = [A.inner(crate_back(b))]
    for k in range(fruits):
        x, y, r = REST[k]
        out += group(natural(kind, c), "translate(%s %s) rotate(%s %s %s)" % (
            f(CW / 2 + x * 100 - fw / 2), f(CH / 2 - y * 100 - fh / 2 - 4), f(-r), f(fw / 2), f(fh / 2)))
    out.append(A.inner(crate_front(b)))
    return out


# ---------------------------------------------------------------- hint, complete, fail, thumbnail

def mini_shop(filled, fruits):
    cx, cy = (CABINET[0] + CABINET[2]) / 2, (CABINET[1] + CABINET[3]) / 2
    mm = A.WorldMap(560, 360, cx, cy)
    whi, w, wsh, wol = tints("#9A6A4A")
    body = [rect(0, 0, 560, 360, 16, fill=wsh, stroke=wol, stroke_width=6),
            rect(12, 10, 536, 340, 8, fill="#FFF4E6", stroke=GOLD, stroke_width=4)]
    for by in BOARDS:
        body.append(rect(8, mm.y(by), 544, 14, 5, fill="#DDF2FA", stroke=lighten(A.SKY, -0.12), stroke_width=3))
    k = 0
    for s, shelf in enumerate(SHELVES):
        for i, (kind, c) in enumerate(shelf):
            x, y = place_of(s, i)
            wd, ht = SIZES[kind]
            body += group(natural(kind, c), "translate(%s %s)" % (f(mm.x(x) - wd / 2), f(mm.y(y) - ht / 2)),
                          opacity=None if k < filled else 0.3)
            k += 1
    for b, bx in enumerate(CRATE_XS):
        body += group(crate_icon(b, fruits), "translate(%s %s)" % (f(mm.x(bx) - CW / 2), f(mm.y(CRATE_Y) - CH / 2)))
    return body


def art_hint():
    w = h = 700
    body = A.card(w, h, "#F3EEFB")
    body += group(mini_shop(3, 0), "translate(70 40)")
    # Tap the basket; the goods fly out; drag each to its place.
    body += group(B.basket("#D9A86C", ()), "translate(420 470) scale(1.5)")
    for k, (kind, c) in enumerate([SHELVES[1][0], SHELVES[1][1]]):
        body += group(natural(kind, c), "translate(%d %d) rotate(%d) scale(1.6)" % (90 + 120 * k, 560 - 60 * k, -12 + 20 * k))
    # From the jam on the floor up to its place on the lower shelf.
    body += A.embed_common("arrow.svg", "translate(231 365) rotate(-94) scale(1.4) translate(-80 -50)")
    body += A.embed_common("hand.svg", "translate(470 500) scale(0.9)")
    return A.svg(w, h, body)


def art_complete():
    w = h = 400
    body = A.card(w, h, "#E8F6FF")
    body += group(mini_shop(99, 2), "translate(32 90) scale(0.6)")
    body += A.embed_common("sparkle.svg", "translate(20 20) scale(0.8)")
    body += A.embed_common("heart.svg", "translate(290 280) scale(0.7)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += group(mini_shop(4, 0), "translate(50 40) scale(0.5)")
    for k, (x, y, r, kind, c) in enumerate([(60, 260, 30, "apple", A.TOMATO), (170, 290, -25, "giftbox", A.LAVENDER),
                                            (270, 250, 50, "lemon", A.SUN), (300, 320, -10, "honey", A.SUN)]):
        wd, ht = SIZES[kind]
        body += group(natural(kind, c), "translate(%d %d) rotate(%d) scale(1.5) translate(%s %s)"
                      % (x, y, r, f(-wd / 2), f(-ht / 2)))
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = A.card(w, h, "#F3EEFB")
    body += group(mini_shop(99, 2), "translate(32 90) scale(0.6)")
    body += A.embed_common("sparkle.svg", "translate(300 20) scale(0.8)")
    return A.svg(w, h, body)


def art():
    out = {"background.svg": art_background(), "basket.svg": B.art_basket("#C98B5A", ()),
           "hint0.svg": art_hint(), "complete.svg": art_complete(), "fail.svg": art_fail(),
           "thumbnail.svg": art_thumbnail()}
    for b in range(4):
        out["crate%d_back.svg" % (b + 1)] = crate_back(b)
        out["crate%d_front.svg" % (b + 1)] = crate_front(b)
    seen = set()
    for name, kind, c, r, where in items():
        if where[0] == "shelf":
            out[name + ".svg"] = item_svg(kind, c)
            out[name + "_place.svg"] = item_svg(kind, c, opacity=0.3)
        elif kind not in seen:
            seen.add(kind)
            out[kind + ".svg"] = item_svg(kind, c)
    return out


# ---------------------------------------------------------------- template

sprite = A.sprites(ART)


obj = A.obj


def template():
    places, rows, in_basket = [], [[] for _ in ROWS], []
    rim = B.rim_local_y()
    for k, (name, kind, c, r, where) in enumerate(items()):
        w, h = SIZES[kind]
        size = [round(w / 100.0 * K * 0.85, 4), round(h / 100.0 * K * 0.85, 4)]
        picture = (name if where[0] == "shelf" else kind) + ".svg"
        order = 10 + k
        comps = [sprite(picture, order), {"type": "BoxCollider2D", "size": size},
                 {"type": "BasicDrag", "canDrag": False, "ClampY_H": 2.7}]
        if where[0] == "shelf":
            _, s, i = where
            pid = name + "Place"
            px, py = B.floor_local(*place_of(s, i))
            places.append(obj(pid, [
                sprite(name + "_place.svg", -30),
                {"type": "BoxCollider2D", "size": [round(w / 100.0 * K * 0.9, 4), round(h / 100.0 * K * 0.9, 4)],
                 "isTrigger": True},
            ], position=[px, py], scale=THROWN_SCALE))
            comps.append({"type": "Level8ItemPlace", "ParentTool": name, "thisLevel": "level", "ToolTarget": pid,
                          "startOrder": order, "placeOrder": -20, "rowNo": r + 1, "ToolPlaceClip": "audio/place.wav"})
        else:
            b = where[1]
            comps.append({"type": "Lvl8PlaceBoxFruit", "Tool": name, "boxIndex": b, "targetBox": "crate%d" % (b + 1),
                          "rowNo": r + 1, "targetRot": 0, "ToolPlaceClip": "audio/pop.wav"})
        n = len(ROWS[r])
        slot = len(rows[r])
        x = (slot - (n - 1) / 2.0) * (2.4 / max(n, 1))
        in_basket.append(obj(name, comps, active=False, position=[round(x, 4), round(rim + 0.12, 4)],
                             rotation=(slot * 37) % 30 - 15, scale=IN_BASKET_SCALE))
        rows[r].append(name)
    crates = []
    for b, bx in enumerate(CRATE_XS):
        cid = "crate%d" % (b + 1)
        rests = [obj("%sRest%d" % (cid, k), position=[x, y], rotation=rot) for k, (x, y, rot) in enumerate(REST)]
        crates.append(obj(cid, [
            sprite("crate%d_back.svg" % (b + 1), -95),
            {"type": "BoxCollider2D", "size": [CRATE_W + 0.05, CRATE_H + 0.35], "offset": [0, 0.1], "isTrigger": True},
        ], [obj(cid + "Front", [sprite("crate%d_front.svg" % (b + 1), -85)])] + rests, position=[bx, CRATE_Y]))
    out_rule, total = [], 0
    for r in range(4):
        total += len(rows[r])
        out_rule.append(total + 1)
    basket = obj("basketRail", [], [obj("basket", [
        sprite("basket.svg", 70),
        B.basket_collider(),
        {"type": "Lvl8TapBasket", "thisLevel": "level", "ItemParent": "floor",
         "AllItems": [o["id"] for o in in_basket], "itemsNumberToMoveBasketOut": out_rule,
         "Row1Items": rows[0], "Row2Items": rows[1], "Row3Items": rows[2], "Row4Items": rows[3],
         "Row5Items": rows[4]},
    ], in_basket, position=[10, 0], scale=BASKET_SCALE)], position=list(BASKET_AT))
    level = {
        "type": "Level8", "levelTime": 120,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg"],
        "AllDrags": [o["id"] for o in in_basket],
        "level_BG_Music": "audio/music/calm3.json",
        "AllClips": ["audio/whoosh.wav", "audio/pop.wav", "audio/whoosh.wav"],
        "Basket": "basket",
        "itemsTotal": len(in_basket),
    }
    for r in range(5):
        level["row%dItemsPlaced" % (r + 1)] = len(rows[r])
    for b in range(4):
        level["FruitBox%dTargets" % (b + 1)] = ["crate%dRest%d" % (b + 1, k) for k in range(len(REST))]
    return {"objects": [obj("level", [level], [
        obj("background", [sprite("background.svg", -100)]),
    ] + crates + [
        obj("floor", [], places, position=list(FLOOR_AT), scale=FLOOR_SCALE),
        basket,
    ])]}
