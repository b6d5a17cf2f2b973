"""Level 4, wardrobe: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  the wardrobe fills y -0.95 .. 2.75 with three shelves (boards at y 1.85, 0.9 and -0.05: hats
  and bags, folded clothes, shoes) and four small boxes on its base (glasses, gloves, socks,
  belts; centres at y -0.5);
  the floor below holds a rug where the basket's throws land: the items lie under `floor`,
  which sits at (-0.45, -3.35) scaled 0.42, so the throws' local range x -2.2 .. 2.2,
  y -1.91 .. 5.2 lands on world x -1.37 .. 0.47, y -4.15 .. -1.17, well clear of the HUD, the
  wardrobe and the basket (which stands at x 1.75, y -2.9 and waits off screen at local x 10).
"""

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, tints, lighten
from levelart import basket as B
from levelart.basket import FLOOR_AT, FLOOR_SCALE, ITEM_SCALE, K, BASKET_AT, BASKET_SCALE

ART = "art/level04/"

WARDROBE = (-2.75, -0.95, 2.75, 2.75)
BOARDS = [1.85, 0.9, -0.05]
BOX_Y = -0.5
BOX_XS = [-1.95, -0.65, 0.65, 1.95]
BOX_W, BOX_H = 1.15, 0.62            # the box's front (world)
BOX_LID = 0.16
BOX_KINDS = ["glasses", "gloves", "socks", "belt"]
BOX_COLOURS = [A.SKY, A.PINK, A.SUN, A.MINT]

# kind -> natural size (world units x 100, as the item shows)
SIZES = {"cap": (56, 34), "hat": (62, 36), "beanie": (46, 42), "bag": (50, 48),
         "folded": (56, 36), "jeans": (54, 36), "sweater": (58, 40),
         "sneakers": (62, 36), "boots": (56, 54), "heels": (58, 40),
         "glasses": (56, 22), "gloves": (52, 42), "socks": (40, 46), "belt": (46, 44)}

# The shelves' places, left to right: (kind, colour).
SHELVES = [
    [("cap", A.TOMATO), ("bag", A.PINK), ("hat", A.SUN), ("beanie", A.OCEAN), ("bag", A.ORANGE),
     ("cap", A.GRASS), ("beanie", A.LAVENDER), ("hat", A.WOOD)],
    [("folded", A.SKY), ("jeans", A.OCEAN), ("sweater", A.TOMATO), ("folded", A.MINT),
     ("sweater", A.LAVENDER), ("jeans", "#7A8FB8"), ("folded", A.PINK), ("sweater", A.SUN)],
    [("sneakers", A.TOMATO), ("boots", A.WOOD), ("heels", A.PINK), ("sneakers", A.SKY),
     ("boots", "#8E6E5A"), ("heels", A.LAVENDER), ("sneakers", A.GRASS)],
]
BOX_ITEM_COLOURS = [[A.INK, A.TOMATO, A.LAVENDER], [A.PINK, A.OCEAN, A.ORANGE],
                    [A.GRASS, A.SKY, A.TOMATO], [A.WOOD, "#5A5F73", A.TOMATO]]

# Throwing order, row by row: shelf places as (shelf, index) and box items as ("box", box, n).
ROWS = [
    [(0, 0), (1, 0), ("box", 0, 0), (2, 0), (0, 1), ("box", 1, 0), (1, 1)],
    [(2, 1), ("box", 2, 0), (0, 2), ("box", 3, 0), (1, 2), ("box", 0, 1), (2, 2)],
    [(0, 3), (1, 3), ("box", 1, 1), (2, 3), (0, 4), ("box", 2, 1), (1, 4)],
    [("box", 3, 1), (2, 4), ("box", 0, 2), (0, 5), (1, 5), ("box", 1, 2), (2, 5)],
    [(0, 6), ("box", 2, 2), (1, 6), (2, 6), ("box", 3, 2), (0, 7), (1, 7)],
]


def place_xs(n):
    gap = 0.66 if n == 8 else 0.75
    return [gap * (i - (n - 1) / 2.0) for i in range(n)]


def place_of(shelf, i):
    kind = SHELVES[shelf][i][0]
    return place_xs(len(SHELVES[shelf]))[i], BOARDS[shelf] + SIZES[kind][1] / 200.0 + 0.02


def items():
    """(id, kind, colour, row, place or box) in throwing order."""
    out = []
    for r, row in enumerate(ROWS):
        for e in row:
            if e[0] == "box":
                _, b, n = e
                kind = BOX_KINDS[b]
                out.append(("%s%d" % (kind, n + 1), kind, BOX_ITEM_COLOURS[b][n], r, ("box", b)))
            else:
                s, i = e
                kind, c = SHELVES[s][i]
                out.append(("%s_%d_%d" % (kind, s + 1, i + 1), kind, c, r, ("shelf", s, i)))
    return out


# ---------------------------------------------------------------- items (natural units)

def cap(c):
    hi, b, sh, ol = tints(c)
    return [path("M8,28 Q8,4 30,4 Q50,4 50,28 Z", fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            path("M30,28 L54,28 Q56,33 50,33 L30,33 Z", fill=sh, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            circle(29, 5, 3, fill=sh), rect(14, 12, 5, 12, 2.5, fill=hi), line(29, 6, 29, 27, stroke=sh, stroke_width=2)]


def hat(c):
    hi, b, sh, ol = tints(c)
    return [ellipse(31, 28, 29, 6, fill=sh, stroke=ol, stroke_width=3.5),
            path("M15,28 Q15,6 31,6 Q47,6 47,28 Z", fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            rect(15, 20, 32, 6, 2, fill=A.TOMATO if c != A.TOMATO else A.SKY), rect(20, 10, 4, 9, 2, fill=hi)]


def beanie(c):
    hi, b, sh, ol = tints(c)
    return [circle(23, 6, 5, fill=A.WHITE, stroke=ol, stroke_width=3),
            path("M6,32 Q6,9 23,9 Q40,9 40,32 Z", fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            rect(4, 30, 38, 10, 4, fill=sh, stroke=ol, stroke_width=3.5)] + \
        [line(x, 31, x, 39, stroke=b, stroke_width=2) for x in range(9, 40, 6)] + [rect(11, 15, 4, 10, 2, fill=hi)]


def bag(c):
    hi, b, sh, ol = tints(c)
    return [path("M16,18 Q16,4 25,4 Q34,4 34,18", fill="none", stroke=ol, stroke_width=4),
            path("M4,18 L46,18 L44,44 Q44,46 42,46 L8,46 Q6,46 6,44 Z", fill=b, stroke=ol, stroke_width=3.5,
                 stroke_linejoin="round"),
            rect(4, 18, 42, 9, 2, fill=sh), rect(21, 24, 8, 7, 2, fill=A.SUN, stroke=ol, stroke_width=2),
            rect(9, 31, 4, 10, 2, fill=hi)]


def folded(c):
    hi, b, sh, ol = tints(c)
    return [rect(3, 16, 50, 18, 4, fill=sh, stroke=ol, stroke_width=3.5),
            rect(3, 3, 50, 16, 4, fill=b, stroke=ol, stroke_width=3.5),
            path("M20,3 L28,11 L36,3", fill=A.WHITE, stroke=ol, stroke_width=2.5, stroke_linejoin="round"),
            rect(8, 7, 8, 4, 2, fill=hi), line(6, 26, 50, 26, stroke=ol, stroke_width=2, opacity=0.5)]


def jeans(c):
    hi, b, sh, ol = tints(c)
    return [rect(3, 3, 48, 30, 5, fill=b, stroke=ol, stroke_width=3.5),
            line(3, 14, 51, 14, stroke=ol, stroke_width=2.5), line(3, 24, 51, 24, stroke=sh, stroke_width=2.5),
            rect(36, 5, 10, 7, 2, fill=sh), circle(10, 9, 2, fill=A.SUN), rect(8, 17, 14, 3, 1.5, fill=hi)]


def sweater(c):
    hi, b, sh, ol = tints(c)
    return [rect(3, 6, 52, 32, 6, fill=b, stroke=ol, stroke_width=3.5),
            path("M20,6 Q29,16 38,6", fill=sh, stroke=ol, stroke_width=2.5),
            line(3, 22, 55, 22, stroke=sh, stroke_width=2.5),
            path("M10,30 l4,-4 l4,4 l4,-4 l4,4 l4,-4 l4,4 l4,-4 l4,4", fill="none", stroke=A.WHITE, stroke_width=2.5),
            rect(8, 10, 6, 8, 3, fill=hi)]


def sneaker(c, x):
    hi, b, sh, ol = tints(c)
    return [path("M%s,10 L%s,10 Q%s,18 %s,20 L%s,24 Q%s,30 %s,30 L%s,30 Z" % (
        f(x + 2), f(x + 12), f(x + 14), f(x + 22), f(x + 27), f(x + 29), f(x + 25), f(x + 2)),
        fill=b, stroke=ol, stroke_width=3, stroke_linejoin="round"),
        rect(x + 1, 28, 28, 5, 2, fill=A.WHITE, stroke=ol, stroke_width=2.5),
        line(x + 8, 14, x + 14, 14, stroke=A.WHITE, stroke_width=2), line(x + 9, 18, x + 16, 18, stroke=A.WHITE, stroke_width=2)]


def sneakers(c):
    return sneaker(c, 1) + sneaker(c, 31)


def boot(c, x):
    hi, b, sh, ol = tints(c)
    return [path("M%s,4 L%s,4 L%s,36 Q%s,40 %s,44 L%s,50 L%s,50 Z" % (
        f(x + 2), f(x + 14), f(x + 14), f(x + 22), f(x + 25), f(x + 25), f(x + 2)),
        fill=b, stroke=ol, stroke_width=3, stroke_linejoin="round"),
        rect(x + 1, 4, 14, 6, 2, fill=sh), rect(x + 5, 14, 3, 20, 1.5, fill=hi),
        rect(x + 1, 47, 25, 5, 2, fill=sh, stroke=ol, stroke_width=2.5)]


def boots(c):
    return boot(c, 1) + boot(c, 29)


def heel(c, x):
    hi, b, sh, ol = tints(c)
    return [path("M%s,14 Q%s,26 %s,30 L%s,36 L%s,36 L%s,22 Z" % (
        f(x + 2), f(x + 10), f(x + 20), f(x + 27), f(x + 16), f(x + 6)),
        fill=b, stroke=ol, stroke_width=3, stroke_linejoin="round"),
        path("M%s,14 L%s,38" % (f(x + 3), f(x + 3)), stroke=ol, stroke_width=4, fill="none"),
        circle(x + 19, 31, 2, fill=hi)]


def heels(c):
    return heel(c, 1) + heel(c, 30)


def glasses(c):
    hi, b, sh, ol = tints(c)
    lens = "#5A5F73" if c != A.INK else "#3B3F51"
    return [rect(3, 4, 22, 15, 6, fill=lens, stroke=c, stroke_width=3.5),
            rect(31, 4, 22, 15, 6, fill=lens, stroke=c, stroke_width=3.5),
            path("M25,9 Q28,5 31,9", fill="none", stroke=c, stroke_width=3),
            rect(7, 7, 6, 3, 1.5, fill=A.WHITE, opacity=0.7), rect(35, 7, 6, 3, 1.5, fill=A.WHITE, opacity=0.7)]


def glove(c, x, flip):
    hi, b, sh, ol = tints(c)
    d = "M4,40 L4,16 Q4,12 7,12 L7,6 Q7,3 10,3 Q13,3 13,6 L13,4 Q13,1 16,1 Q19,1 19,4 L19,6 Q19,3 22,4 " \
        "L22,20 L26,16 Q29,14 30,17 L22,30 L22,40 Z"
    t = "translate(%s 2)" % f(x) if not flip else "translate(%s 2) scale(-1 1)" % f(x + 30)
    return group([path(d, fill=b, stroke=ol, stroke_width=3, stroke_linejoin="round"),
                  rect(3, 33, 20, 6, 2, fill=sh), rect(7, 16, 3, 12, 1.5, fill=hi)], t)


def gloves(c):
    return glove(c, 0, False) + glove(c, 22, True)


def sock_shape(c, x):
    hi, b, sh, ol = tints(c)
    d = "M%s,2 L%s,2 L%s,30 Q%s,34 %s,38 Q%s,44 %s,44 L%s,44 Q%s,44 %s,38 L%s,28 Z" % (
        f(x + 2), f(x + 14), f(x + 14), f(x + 18), f(x + 18), f(x + 18), f(x + 13), f(x + 5), f(x + 1), f(x + 1), f(x + 2))
    return [path(d, fill=b, stroke=ol, stroke_width=3, stroke_linejoin="round"),
            rect(x + 2, 2, 12, 6, 2, fill=A.WHITE, opacity=0.85), rect(x + 5, 12, 3, 12, 1.5, fill=hi)]


def socks(c):
    return sock_shape(c, 1) + sock_shape(c, 20)


def belt(c):
    hi, b, sh, ol = tints(c)
    return [circle(23, 22, 19, fill=b, stroke=ol, stroke_width=3.5),
            circle(23, 22, 12, fill=sh, stroke=ol, stroke_width=3),
            circle(23, 22, 5, fill=lighten(c, -0.2)),
            rect(34, 14, 10, 14, 2, fill="none", stroke="#E8C170", stroke_width=3.5),
            path("M10,12 Q16,6 24,5", fill="none", stroke=hi, stroke_width=3)]


DRAW = {"cap": cap, "hat": hat, "beanie": beanie, "bag": bag, "folded": folded, "jeans": jeans,
        "sweater": sweater, "sneakers": sneakers, "boots": boots, "heels": heels, "glasses": glasses,
        "gloves": gloves, "socks": socks, "belt": belt}


def natural(kind, c):
    return DRAW[kind](c)


def item_svg(kind, c, opacity=None):
    w, h = SIZES[kind]
    return B.scaled_svg(w, h, natural(kind, c), K, opacity)


# ---------------------------------------------------------------- wardrobe, boxes, basket

BW, BH = 1400, 2200
M = A.WorldMap(BW, BH)


def art_background():
    body = [rect(0, 0, BW, BH, 0, fill="#FCEFF5")]
    fl = M.y(WARDROBE[1])
    hi, wood, sh, ol = tints("#E6C39A")
    body += [rect(-20, fl, BW + 40, BH - fl + 20, 0, fill="#EBCFA9")]
    for k in range(1, 14):
        y = fl + k * 80
        body.append(line(-20, y, BW + 20, y, stroke="#DDBD93", stroke_width=4))
    # The rug where the throws land.
    cx, cy = M.x(B.LANDING_CENTRE[0]), M.y(B.LANDING_CENTRE[1])
    body += [ellipse(cx, cy + 10, 190, 195, fill=A.INK, opacity=0.06),
             ellipse(cx, cy, 190, 192, fill="#B9DDF0", stroke=lighten(A.SKY, -0.1), stroke_width=6),
             ellipse(cx, cy, 150, 152, fill="none", stroke=A.WHITE, stroke_width=8, opacity=0.8),
             ellipse(cx, cy, 100, 102, fill="none", stroke=lighten(A.SKY, 0.1), stroke_width=8)]
    # The wardrobe: a wooden case, a paler back, three shelves and a base.
    x0, y0, x1, y1 = M.x(WARDROBE[0]), M.y(WARDROBE[3] + 0.4), M.x(WARDROBE[2]), M.y(WARDROBE[1])
    whi, w, wsh, wol = tints(A.WOOD)
    body += [rect(x0 - 10, y0, x1 - x0 + 20, y1 - y0 + 14, 18, fill=wsh, stroke=wol, stroke_width=6),
             rect(x0 + 14, y0 + 10, x1 - x0 - 28, y1 - y0 - 18, 10, fill="#F3E2CC"),
             rect(x0 + 14, y0 + 10, 20, y1 - y0 - 18, 6, fill="#E8D2B6")]
    for by in BOARDS + [WARDROBE[1] + 0.06]:
        y = M.y(by)
        body += [rect(x0 + 6, y, x1 - x0 - 12, 20, 6, fill=w, stroke=wol, stroke_width=5),
                 rect(x0 + 16, y + 3, x1 - x0 - 32, 5, 2.5, fill=whi),
                 rect(x0 + 14, y - 14, x1 - x0 - 28, 14, 0, fill=A.INK, opacity=0.05)]
    return A.svg(BW, BH, body)


BXW, BXH = 130, 100      # box picture (SVG units): front plus lid room


def box_front(c):
    hi, b, sh, ol = tints(c)
    fy = BXH - BOX_H * 100 - 6
    return [rect(8, fy, BXW - 16, BOX_H * 100, 10, fill=b, stroke=ol, stroke_width=5),
            rect(16, fy + 8, BXW - 32, 8, 4, fill=hi),
            rect(BXW / 2 - 28, fy + 20, 56, 30, 8, fill=A.WHITE, stroke=ol, stroke_width=3)]


def label(kind):
    """The box's label: a small picture of what goes in."""
    w, h = SIZES[kind]
    s = min(48.0 / w, 26.0 / h)
    fy = BXH - BOX_H * 100 - 6
    return group(natural(kind, BOX_ITEM_COLOURS[BOX_KINDS.index(kind)][0] if kind != "glasses" else A.INK),
                 "translate(%s %s) scale(%s)" % (f(BXW / 2 - w * s / 2), f(fy + 35 - h * s / 2), f(s)))


def art_box_closed(b):
    c = BOX_COLOURS[b]
    hi, base, sh, ol = tints(c)
    fy = BXH - BOX_H * 100 - 6
    lid = [rect(2, fy - BOX_LID * 100 + 4, BXW - 4, BOX_LID * 100 + 2, 8, fill=sh, stroke=ol, stroke_width=5),
           rect(10, fy - BOX_LID * 100 + 8, BXW - 20, 5, 2.5, fill=hi),
           rect(BXW / 2 - 12, fy - BOX_LID * 100 - 4, 24, 10, 5, fill=lighten(c, -0.25), stroke=ol, stroke_width=3)]
    return A.svg(BXW, BXH, box_front(c) + label(BOX_KINDS[b]) + lid)


def art_box_open(b):
    c = BOX_COLOURS[b]
    hi, base, sh, ol = tints(c)
    fy = BXH - BOX_H * 100 - 6
    flaps = [path("M10,%s L-2,%s L12,%s L30,%s Z" % (f(fy + 4), f(fy - 26), f(fy - 30), f(fy + 4)),
                  fill=sh, stroke=ol, stroke_width=4, stroke_linejoin="round"),
             path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (f(BXW - 10), f(fy + 4), f(BXW + 2), f(fy - 26),
                                                      f(BXW - 12), f(fy - 30), f(BXW - 30), f(fy + 4)),
                  fill=sh, stroke=ol, stroke_width=4, stroke_linejoin="round")]
    inside = [rect(12, fy - 6, BXW - 24, 22, 6, fill=lighten(c, -0.45))]
    return A.svg(BXW, BXH, flaps + inside + box_front(c) + label(BOX_KINDS[b]))


def art_box_cover():
    """The box's front as a mask: what hides an item dropping in."""
    fy = BXH - BOX_H * 100 - 6
    return A.svg(BXW, BXH, [rect(8, fy + 2, BXW - 16, BOX_H * 100 + 20, 6, fill=A.WHITE)])


# ---------------------------------------------------------------- hint, complete, fail, thumbnail

def mini_wardrobe(filled):
    """The wardrobe in world units x100 about its centre, with its first `filled` places full."""
    cx, cy = (WARDROBE[0] + WARDROBE[2]) / 2, (WARDROBE[1] + WARDROBE[3]) / 2
    mm = A.WorldMap(560, 380, cx, cy)
    whi, w, wsh, wol = tints(A.WOOD)
    body = [rect(0, 0, 560, 380, 16, fill=wsh, stroke=wol, stroke_width=6),
            rect(12, 10, 536, 360, 8, fill="#F3E2CC")]
    for by in BOARDS + [WARDROBE[1] + 0.06]:
        body.append(rect(4, mm.y(by), 552, 16, 5, fill=w, stroke=wol, stroke_width=4))
    k = 0
    for s, shelf in enumerate(SHELVES):
        for i, (kind, c) in enumerate(shelf):
            x, y = place_of(s, i)
            wd, ht = SIZES[kind]
            body += group(natural(kind, c), "translate(%s %s)" % (f(mm.x(x) - wd / 2), f(mm.y(y) - ht / 2)),
                          opacity=None if k < filled else 0.3)
            k += 1
    for b, bx in enumerate(BOX_XS):
        body.append("<g transform=\"translate(%s %s)\">" % (f(mm.x(bx) - BXW / 2), f(mm.y(BOX_Y) - BXH / 2)))
        body.append(A.inner(art_box_closed(b)))
        body.append("</g>")
    return body


def art_hint():
    w = h = 700
    body = A.card(w, h, "#FCEFF5")
    body += group(mini_wardrobe(8), "translate(70 40)")
    # Tap the closed gloves box: it opens; then the gloves go in.
    body += group(natural("gloves", A.PINK), "translate(110 560) rotate(-15) scale(2.2)")
    body += A.embed_common("arrow.svg", "translate(190 500) rotate(-62) scale(0.8) translate(-80 -50)")
    for a in (-70, -35, 35, 70):
        x0, y0 = A.polar(285, 378, 62, a - 90)
        x1, y1 = A.polar(285, 378, 90, a - 90)
        body.append(line(x0, y0, x1, y1, stroke=A.ORANGE, stroke_width=9, stroke_linecap="round"))
    body += A.embed_common("hand.svg", "translate(232 372) scale(0.9)")
    return A.svg(w, h, body)


def art_complete():
    w = h = 400
    body = A.card(w, h, "#E8F6FF")
    body += group(mini_wardrobe(99), "translate(32 80) scale(0.6)")
    body += A.embed_common("sparkle.svg", "translate(20 20) scale(0.8)")
    body += A.embed_common("heart.svg", "translate(290 280) scale(0.7)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += group(mini_wardrobe(5), "translate(50 40) scale(0.5)")
    for k, (x, y, r, kind, c) in enumerate([(60, 260, 30, "sneakers", A.TOMATO), (170, 290, -25, "sweater", A.SUN),
                                            (270, 250, 50, "cap", A.GRASS), (300, 320, -10, "socks", A.SKY)]):
        wd, ht = SIZES[kind]
        body += group(natural(kind, c), "translate(%d %d) rotate(%d) scale(1.5) translate(%s %s)"
                      % (x, y, r, f(-wd / 2), f(-ht / 2)))
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += group(mini_wardrobe(99), "translate(32 80) scale(0.6)")
    body += A.embed_common("sparkle.svg", "translate(300 20) scale(0.8)")
    return A.svg(w, h, body)


def art():
    out = {"background.svg": art_background(), "basket.svg": B.art_basket("#D9A86C"), "box_cover.svg": art_box_cover(),
           "hint0.svg": art_hint(), "complete.svg": art_complete(), "fail.svg": art_fail(),
           "thumbnail.svg": art_thumbnail()}
    for b in range(4):
        out["box%d_closed.svg" % (b + 1)] = art_box_closed(b)
        out["box%d_open.svg" % (b + 1)] = art_box_open(b)
    for name, kind, c, r, where in items():
        out[name + ".svg"] = item_svg(kind, c)
        if where[0] == "shelf":
            out[name + "_place.svg"] = item_svg(kind, c, opacity=0.3)
    return out


# ---------------------------------------------------------------- template

sprite = A.sprites(ART)


obj = A.obj


def template():
    places, things, rows = [], [], [[] for _ in ROWS]
    mouth = B.floor_local(BASKET_AT[0], BASKET_AT[1] + 0.3)
    for k, (name, kind, c, r, where) in enumerate(items()):
        w, h = SIZES[kind]
        size = [round(w / 100.0 * K * 0.85, 4), round(h / 100.0 * K * 0.85, 4)]
        comps = [sprite(name + ".svg", 10 + k), {"type": "BoxCollider2D", "size": size},
                 {"type": "BasicDrag", "canDrag": False, "ClampY_H": 2.7}]
        if where[0] == "shelf":
            _, s, i = where
            pid = name + "Place"
            px, py = place_of(s, i)
            places.append(obj(pid, [
                sprite(name + "_place.svg", -30),
                {"type": "BoxCollider2D", "size": [round(w / 100.0 * K * 0.9, 4), round(h / 100.0 * K * 0.9, 4)],
                 "isTrigger": True},
            ], position=[round(px, 4), round(py, 4)], scale=round(ITEM_SCALE, 6)))
            comps.append({"type": "Lvl4ItemPlace", "ParentTool": name, "thisLevel": "level", "ToolTarget": pid,
                          "rowNo": r + 1, "ToolPlaceClip": "audio/place.wav"})
        else:
            b = where[1]
            comps.append({"type": "Lvl4PlaceBoxItem", "Tool": name, "boxIndex": b, "targetBox": "box%d" % (b + 1),
                          "rowNo": r + 1, "itemPlaceOrder": 50, "ToolPlaceClip": "audio/pop.wav"})
        things.append(obj(name, comps, active=False, position=list(mouth), scale=0))
        rows[r].append(name)
    boxes = []
    for b, bx in enumerate(BOX_XS):
        bid = "box%d" % (b + 1)
        boxes.append(obj(bid, [
            sprite("box%d_closed.svg" % (b + 1), -20),
            {"type": "BoxCollider2D", "size": [BOX_W + 0.05, BOX_H + BOX_LID + 0.1], "offset": [0, -0.05],
             "isTrigger": True},
            {"type": "Lvl4Box", "thisLevel": "level", "boxSR": bid + "Open"},
        ], [obj(bid + "Open", [sprite("box%d_open.svg" % (b + 1), -19)], [
            obj(bid + "Cover", [{"type": "SpriteMask", "sprite": ART + "box_cover.svg"}], active=False),
        ])], position=[bx, BOX_Y]))
    counts = {}
    for name, kind, c, r, where in items():
        if where[0] == "box":
            counts[where[1]] = counts.get(where[1], 0) + 1
    out_rule, total = [], 0
    for r in range(4):
        total += len(rows[r])
        out_rule.append(total + 1)
    basket = obj("basketRail", [], [obj("basket", [
        sprite("basket.svg", 70),
        B.basket_collider(),
        {"type": "Lvl4BasketTap", "thisLevel": "level", "AllBoxes": [x["id"] for x in boxes],
         "AllItems": [t["id"] for t in things], "itemsNumberToMoveBasketOut": out_rule,
         "Row1Items": rows[0], "Row2Items": rows[1], "Row3Items": rows[2], "Row4Items": rows[3],
         "Row5Items": rows[4]},
    ], position=[10, 0], scale=BASKET_SCALE)], position=list(BASKET_AT))
    level = {
        "type": "Level4", "levelTime": 180,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg"],
        "AllDrags": [t["id"] for t in things],
        "level_BG_Music": "audio/music/calm2.json",
        "AllClips": ["audio/whoosh.wav", "audio/pop.wav", "audio/whoosh.wav", "audio/click.wav", "audio/tick.wav"],
        "Basket": "basket",
        "itemsTotal": len(things),
    }
    for r in range(5):
        level["row%dItemsPlaced" % (r + 1)] = len(rows[r])
    for b, n in enumerate(["glasses", "gloves", "socks", "belts"]):
        level[n + "Box"] = "box%d" % (b + 1)
        level[n + "Total"] = counts.get(b, 0)
    return {"objects": [obj("level", [level], [
        obj("background", [sprite("background.svg", -100)]),
    ] + places + boxes + [
        obj("floor", [], things, position=list(FLOOR_AT), scale=FLOOR_SCALE),
        basket,
    ])]}
