"""What the basket levels (4 and 8) draw alike: the basket that throws their items, the pictures
of items that are shown smaller than drawn (thrown items lie under a scaled parent), and the
throws' landing area.

The basket throws an item to a local spot x -2.2 .. 2.2, y -1.91 .. 5.2 under the parent it
lands under, at local scale 0.466. A level puts that parent (`floor`) at FLOOR_AT, scaled
FLOOR_SCALE, so the throws land on world x -1.37 .. 0.47, y -4.15 .. -1.17: in view, below the
level's shelves and clear of the HUD and of the basket at BASKET_AT.
"""

from levelart import lib as A
from levelart.lib import f, path, ellipse, rect, line, group, tints, lighten

FLOOR_AT = (-0.45, -3.35)
FLOOR_SCALE = 0.42
THROWN_SCALE = 0.466                          # a thrown item's local scale (the levels' own)
ITEM_SCALE = FLOOR_SCALE * THROWN_SCALE       # its world scale, on the floor and in its place
K = 1.0 / ITEM_SCALE                          # item pictures are drawn this much larger
BASKET_AT = (1.75, -2.9)
BASKET_SCALE = 0.466                          # the basket's own (its tap pulses it to 0.5)
BK = 1.0 / BASKET_SCALE
LANDING_CENTRE = (FLOOR_AT[0], -2.66)         # the middle of the landing area (world)

KW, KH = 150, 110       # basket (natural world units x 100)


def floor_local(wx, wy):
    """A world point in the floor's local units."""
    return round((wx - FLOOR_AT[0]) / FLOOR_SCALE, 4), round((wy - FLOOR_AT[1]) / FLOOR_SCALE, 4)


def scaled_svg(w, h, body, scale, opacity=None):
    """A picture of natural size w x h drawn `scale` times larger."""
    if opacity is not None:
        body = group(body, opacity=opacity)
    return A.svg(w * scale, h * scale, group(body, "scale(%s)" % f(scale)))


def basket(base, peeking=(A.SKY, A.PINK)):
    """A woven basket (natural units), with two things peeking over its rim."""
    hi, b, sh, ol = tints(base)
    body = [ellipse(75, 22, 70, 14, fill=lighten(base, -0.35)),
            path("M6,22 L18,104 Q20,108 26,108 L124,108 Q130,108 132,104 L144,22 Z", fill=b, stroke=ol,
                 stroke_width=4, stroke_linejoin="round")]
    for y in range(36, 104, 14):
        body.append(line(10 + (y - 22) * 0.14, y, 140 - (y - 22) * 0.14, y, stroke=sh, stroke_width=3))
    for x in range(30, 130, 20):
        body.append(line(x, 26, x + (x - 75) * 0.1, 106, stroke=sh, stroke_width=2.5, opacity=0.7))
    body += [rect(2, 14, 146, 14, 7, fill=sh, stroke=ol, stroke_width=4),
             rect(10, 16, 60, 4, 2, fill=hi)]
    if peeking:
        body += [path("M40,14 Q52,0 66,10 L70,14 Z", fill=peeking[0], stroke=lighten(peeking[0], -0.2), stroke_width=3),
                 path("M84,14 Q96,-2 112,8 L108,14 Z", fill=peeking[1], stroke=lighten(peeking[1], -0.2),
                      stroke_width=3)]
    return body


def rim_local_y():
    """The basket's rim, in the basket object's local units (its picture is centred on it)."""
    return ((KH + 8) / 2.0 - (8 + 20)) / 100.0 * BK


def art_basket(base, peeking=(A.SKY, A.PINK)):
    return A.svg(KW * BK, (KH + 8) * BK, group(basket(base, peeking), "translate(0 %s) scale(%s)" % (f(8 * BK), f(BK))))


def basket_collider():
    return {"type": "BoxCollider2D", "size": [KW / 100.0 * BK, KH / 100.0 * BK]}
