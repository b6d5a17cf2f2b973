"""What the juice-making levels (7 and 9) draw alike: the fruit basket, six fruits and their
dust, the blender's jug (back, front, lid, open mouth, juice) and motor base with its switch,
and a drinking glass with its juice and straw. All in natural size (100 units a world unit).

The jug's pictures are drawn about its pivot, the spout at the top right: a level's jug object
sits on the spout, so the jug tips about it when it pours.
"""

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, tints, lighten

BASKET_SCALE = 0.466          # the basket's own (its tap pulses it to 0.5)
BK = 1.0 / BASKET_SCALE
BASKET_W, BASKET_H = 150, 100  # natural, as seen in the game

FRUITS = ["orange", "apple", "pear", "lemon", "peach", "plum"]
FRUIT_SIZE = 46                # natural, across
JUICE = "#F7A531"

# The jug about its pivot (the spout, top right): body x -58..-4, y 4..86 (down), handle left.
JUG_W, JUG_H = 92, 100         # picture size; the pivot at (JUG_PX, JUG_PY) in it
JUG_PX, JUG_PY = 86, 10
JUG_INNER = (-0.31, -0.45)     # the inside's centre from the pivot (world units)


def fruit_body(kind, cx, cy, r):
    """A fruit of `kind` centred on (cx, cy), about 2r across."""
    col = {"orange": A.ORANGE, "apple": A.TOMATO, "pear": A.GRASS, "lemon": A.SUN, "peach": "#F7A78B",
           "plum": A.LAVENDER}[kind]
    hi, b, sh, ol = tints(col)
    leaf_hi, leaf, leaf_sh, leaf_ol = tints(A.GRASS)
    if kind == "pear":
        d = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            f(cx), f(cy - r), f(cx + r * 0.45), f(cy - r), f(cx + r * 0.4), f(cy - r * 0.2),
            f(cx + r * 1.0), f(cy + r * 0.3), f(cx), f(cy + r),
            f(cx - r * 1.0), f(cy + r * 0.3), f(cx - r * 0.4), f(cy - r * 0.2),
            f(cx - r * 0.45), f(cy - r), f(cx), f(cy - r)))
    elif kind == "lemon":
        d = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            f(cx - r * 1.05), f(cy), f(cx - r * 0.8), f(cy - r * 0.85), f(cx), f(cy - r * 0.8),
            f(cx + r * 0.8), f(cy - r * 0.85), f(cx + r * 1.05), f(cy),
            f(cx + r * 0.8), f(cy + r * 0.85), f(cx), f(cy + r * 0.8),
            f(cx - r * 0.8), f(cy + r * 0.85), f(cx - r * 1.05), f(cy)))
    else:
        d = A.circle_d(cx, cy, r * (0.95 if kind != "plum" else 0.9))
    body = [path(d, fill=b, stroke=ol, stroke_width=3.5, stroke_linejoin="round"),
            ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.25, r * 0.16, fill=hi, opacity=0.9)]
    if kind == "apple":
        body.append(path("M%s,%s Q%s,%s %s,%s" % (f(cx - r * 0.3), f(cy - r * 0.85), f(cx), f(cy - r * 0.6),
                                                  f(cx + r * 0.3), f(cy - r * 0.85)), fill="none", stroke=sh,
                         stroke_width=3))
    if kind == "orange":
        for k in range(5):
            x, y = A.polar(cx + r * 0.2, cy + r * 0.2, r * 0.45, k * 72)
            body.append(circle(x, y, 1.6, fill=sh))
    if kind == "peach":
        body.append(path("M%s,%s Q%s,%s %s,%s" % (f(cx), f(cy - r * 0.9), f(cx - r * 0.35), f(cy), f(cx), f(cy + r * 0.9)),
                         fill="none", stroke=sh, stroke_width=3))
    if kind != "lemon":
        body.append(path("M%s,%s L%s,%s" % (f(cx), f(cy - r * 0.8), f(cx + 2), f(cy - r * 1.15)), stroke="#7A5230",
                         stroke_width=4, stroke_linecap="round"))
        body.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (
            f(cx + 2), f(cy - r * 1.05), f(cx + r * 0.5), f(cy - r * 1.45), f(cx + r * 0.75), f(cy - r * 1.05),
            f(cx + r * 0.4), f(cy - r * 0.85), f(cx + 2), f(cy - r * 1.05)), fill=leaf, stroke=leaf_ol, stroke_width=2.5))
    return body


def art_fruit(kind):
    s = FRUIT_SIZE + 10
    return A.svg(s, s, fruit_body(kind, s / 2.0, s / 2.0 + 4, FRUIT_SIZE / 2.0 - 2))


def art_dust(seed):
    """Grey-brown blotches over a fruit (its own size), washed off by the water."""
    s = FRUIT_SIZE + 10
    rnd = A.Lcg(seed)
    out = []
    for k in range(7):
        cx, cy = s / 2.0 + rnd.uniform(-13, 13), s / 2.0 + 4 + rnd.uniform(-13, 13)
        rx = rnd.uniform(6, 11)
        out.append(path(A.blob_d(cx, cy, rx, rx * rnd.uniform(0.6, 0.9), 8, 0.25, seed * 10 + k), fill="#7B6A55",
                        fill_opacity=round(rnd.uniform(0.6, 0.8), 2)))
    for k in range(5):
        out.append(circle(s / 2.0 + rnd.uniform(-16, 16), s / 2.0 + 4 + rnd.uniform(-16, 16), rnd.uniform(1.5, 3),
                          fill="#5E5040", opacity=0.8))
    return A.svg(s, s, out)


def basket_body(fruits=True):
    """A woven basket (natural units, 150 x 100 below an 8-unit margin), fruit peeking over."""
    hi, b, sh, ol = tints(A.WOOD)
    body = []
    if fruits:
        for k, (kind, x, y) in enumerate((("apple", 44, 18), ("orange", 75, 12), ("pear", 104, 18),
                                           ("lemon", 60, 22), ("plum", 92, 24))):
            body += fruit_body(kind, x, y, 17)
    body += [path("M6,28 L20,104 Q22,108 28,108 L122,108 Q128,108 130,104 L144,28 Z", fill=b, stroke=ol,
                  stroke_width=4, stroke_linejoin="round")]
    for y in range(42, 104, 14):
        body.append(line(10 + (y - 28) * 0.14, y, 140 - (y - 28) * 0.14, y, stroke=sh, stroke_width=3))
    for x in range(30, 130, 20):
        body.append(line(x, 32, x + (x - 75) * 0.1, 106, stroke=sh, stroke_width=2.5, opacity=0.7))
    body += [rect(2, 20, 146, 14, 7, fill=sh, stroke=ol, stroke_width=4), rect(10, 22, 60, 4, 2, fill=hi)]
    return body


def art_basket():
    """The basket drawn 1 / BASKET_SCALE larger, as its object is scaled by BASKET_SCALE."""
    w, h = 150, 112
    return A.svg(w * BK, h * BK, group(basket_body(), "scale(%s)" % f(BK)))


def basket_collider():
    return {"type": "BoxCollider2D", "size": [round(1.5 * BK, 3), round(1.12 * BK, 3)]}


# ---------------------------------------------------------------- the blender


def _jug_shape():
    """The jug's body outline in picture units (pivot at JUG_PX, JUG_PY)."""
    return "M30,8 L86,8 L80,14 L78,88 Q78,96 70,96 L34,96 Q26,96 26,88 L26,14 Z"


def art_jug_back():
    """The see-through glass of the jug, behind what is in it."""
    return A.svg(JUG_W, JUG_H, [
        path("M30,8 L86,8 L80,14 L78,88 Q78,96 70,96 L34,96 Q26,96 26,88 L26,14 Z", fill="#E4F4FB", opacity=0.85),
        path("M26,24 Q4,24 4,48 Q4,72 26,72", fill="none", stroke="#8FB8C9", stroke_width=9, stroke_linecap="round"),
        path("M26,24 Q4,24 4,48 Q4,72 26,72", fill="none", stroke="#D2ECF6", stroke_width=4, stroke_linecap="round")])


def art_jug_front():
    """The jug's rim, outline and shine, drawn over its contents."""
    return A.svg(JUG_W, JUG_H, [
        path(_jug_shape(), fill="none", stroke="#7FA9BC", stroke_width=4, stroke_linejoin="round"),
        rect(33, 20, 6, 62, 3, fill="#FFFFFF", opacity=0.6),
        line(58, 30, 76, 30, stroke="#7FA9BC", stroke_width=2.5), line(64, 48, 76, 48, stroke="#7FA9BC", stroke_width=2.5),
        line(58, 66, 76, 66, stroke="#7FA9BC", stroke_width=2.5)])


def art_jug_lid():
    hi, b, sh, ol = tints(A.SKY)
    return A.svg(70, 26, [path(rrect_d(4, 10, 62, 12, 5), fill=b, stroke=ol, stroke_width=3.5),
                          path(rrect_d(26, 2, 18, 10, 4), fill=sh, stroke=ol, stroke_width=3),
                          rect(10, 12, 24, 3, 1.5, fill=hi)])


def art_jug_mouth():
    """The open top of the jug, its inside showing: fruit goes in here."""
    return A.svg(70, 20, [ellipse(35, 10, 29, 7, fill="#9FC6D6", stroke="#7FA9BC", stroke_width=3),
                          ellipse(35, 11, 20, 3.5, fill="#7FA9BC", opacity=0.6)])


def art_juice(swirl=0):
    """The juice inside the jug (50 x 66): calm, or one of two whirling frames."""
    body = [path("M2,6 L48,6 L47,60 Q47,64 43,64 L7,64 Q3,64 3,60 Z", fill=JUICE, opacity=0.92),
            path("M2,6 Q25,12 48,6 L48,12 Q25,18 2,12 Z", fill="#FFD27A", opacity=0.9)]
    if swirl:
        for k in range(3):
            y = 22 + k * 14
            d = "M8,%s Q25,%s 42,%s" % (f(y + (4 if (k + swirl) % 2 else -4)), f(y - 8 if swirl == 1 else y + 8),
                                        f(y + (-4 if (k + swirl) % 2 else 4)))
            body.append(path(d, fill="none", stroke="#FFE2A6", stroke_width=4, stroke_linecap="round"))
    return A.svg(50, 66, body)


def art_base():
    """The blender's motor base, its switch slot at the front."""
    hi, b, sh, ol = tints(A.TOMATO)
    return A.svg(100, 46, [path("M10,6 L90,6 L96,40 Q96,44 92,44 L8,44 Q4,44 4,40 Z", fill=b, stroke=ol,
                                stroke_width=4, stroke_linejoin="round"),
                           rect(14, 10, 60, 5, 2.5, fill=hi),
                           circle(50, 27, 11, fill=sh, stroke=ol, stroke_width=3)])


def art_switch(lit):
    """The blender's power button, lit green while it whirs."""
    col = "#8CE07A" if lit else "#FFFFFF"
    return A.svg(40, 40, [circle(20, 20, 17, fill=col, stroke="#6B7380", stroke_width=4),
                          path("M13,13 A10,10 0 1 0 27,13", fill="none", stroke="#6B7380", stroke_width=3.5,
                               stroke_linecap="round"),
                          path("M20,9 L20,19", stroke="#6B7380", stroke_width=3.5, stroke_linecap="round")])


def art_face():
    """A happy face on the base while it whirs."""
    return A.svg(60, 24, [path("M8,14 Q14,4 20,14", fill="none", stroke=A.INK, stroke_width=3.5, stroke_linecap="round"),
                          path("M40,14 Q46,4 52,14", fill="none", stroke=A.INK, stroke_width=3.5, stroke_linecap="round"),
                          path("M24,16 Q30,24 36,16", fill="none", stroke=A.INK, stroke_width=3, stroke_linecap="round")])


# ---------------------------------------------------------------- the glass

GLASS_W, GLASS_H = 46, 72


def art_glass_back():
    return A.svg(GLASS_W, GLASS_H, [path("M3,3 L43,3 L39,66 Q39,69 36,69 L10,69 Q7,69 7,66 Z", fill="#EAF7FC",
                                         opacity=0.8)])


def art_glass_front():
    return A.svg(GLASS_W, GLASS_H, [
        path("M3,3 L43,3 L39,66 Q39,69 36,69 L10,69 Q7,69 7,66 Z", fill="none", stroke="#86AFC0", stroke_width=3,
             stroke_linejoin="round"),
        rect(10, 10, 4, 48, 2, fill="#FFFFFF", opacity=0.7)])


def art_glass_juice():
    """The juice in the glass (36 x 34): its level at the top."""
    return A.svg(36, 34, [path("M1,3 L35,3 L33,31 Q33,33 31,33 L5,33 Q3,33 3,31 Z", fill=JUICE, opacity=0.95),
                          ellipse(18, 4, 17, 3, fill="#FFD27A")])


def art_straw():
    return A.svg(30, 60, [path("M6,58 L18,12 L26,2", fill="none", stroke="#E9573F", stroke_width=6,
                               stroke_linecap="round", stroke_linejoin="round"),
                          path("M7,50 L9,42 M11,34 L13,26", stroke="#FFFFFF", stroke_width=3, stroke_linecap="round")])


def art_glass_fill():
    """The whole inside of the glass in juice (the glass's own size), cut to its level by a mask."""
    return A.svg(GLASS_W, GLASS_H, [path("M3,3 L43,3 L39,66 Q39,69 36,69 L10,69 Q7,69 7,66 Z", fill=JUICE,
                                         opacity=0.95)])


def art_band_marker():
    """The marked band on a glass: two ticks and a line between, white so a tint colours it."""
    return A.svg(60, 12, [rect(1, 2, 10, 8, 3, fill="#FFFFFF"), rect(49, 2, 10, 8, 3, fill="#FFFFFF"),
                          rect(12, 4.5, 36, 3, 1.5, fill="#FFFFFF", opacity=0.8)])


def art_pour_stream():
    """The juice falling into a glass from a lip up to its left, drawn mirrored (the game flips it):
    230 x 200, from (85, 8) curving down to (4, 112)."""
    return A.svg(230, 200, [path("M85,8 C60,6 14,34 4,112", fill="none", stroke=JUICE, stroke_width=16,
                                 stroke_linecap="round", opacity=0.95),
                            path("M80,10 C58,10 20,38 10,100", fill="none", stroke="#FFD27A", stroke_width=4,
                                 stroke_linecap="round", opacity=0.9)])


def art_mask_block(w, h):
    """A plain block for sprite masks."""
    return A.svg(w, h, [rect(0, 0, w, h, 0, fill="#FFFFFF")])


def art():
    """The shared pictures, for a level's art folder."""
    out = {"basket.svg": art_basket(), "jug_back.svg": art_jug_back(), "jug_front.svg": art_jug_front(),
           "jug_lid.svg": art_jug_lid(), "jug_mouth.svg": art_jug_mouth(), "juice.svg": art_juice(0),
           "juice_swirl1.svg": art_juice(1), "juice_swirl2.svg": art_juice(2), "blender_base.svg": art_base(),
           "switch.svg": art_switch(False), "switch_lit.svg": art_switch(True),
           "face.svg": art_face(), "glass_back.svg": art_glass_back(), "glass_front.svg": art_glass_front(),
           "glass_juice.svg": art_glass_juice(), "straw.svg": art_straw(), "mask_block.svg": art_mask_block(60, 60)}
    for k, kind in enumerate(FRUITS):
        out["fruit_%s.svg" % kind] = art_fruit(kind)
        out["dust%d.svg" % k] = art_dust(3 + k)
    return out


def pour_art():
    """The pictures of the pouring between glasses (level 9)."""
    return {"glass_fill.svg": art_glass_fill(), "band_marker.svg": art_band_marker(),
            "pour_stream.svg": art_pour_stream(), "mask_big.svg": art_mask_block(300, 300)}


def jug_offset():
    """Where the jug's pictures sit from its pivot (world units): their centres."""
    return round((JUG_W / 2.0 - JUG_PX) / 100.0, 3), round((JUG_PY - JUG_H / 2.0) / 100.0, 3)
