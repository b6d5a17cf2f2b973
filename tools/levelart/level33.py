"""Level 33, the fridge: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.75 and the ad
banner y < -4.1). The open fridge fills the upper part: its inside from x -2.0 to 2.0 and y -2.5
to 2.45, its two doors swung open at the sides (x about -2.55 and 2.55), three glass shelves
(y 1.15, -0.05, -1.25) and the crisper drawer (y -2.05). Below the fridge, at y -3.45, is the
strip where each step brings in what it uses at x 0: the bin, the scraper, the rub tools, the
clean trays one at a time, the food cart and the two stickers. The rubbish lies on the shelves,
the ice lumps stick to the top and the walls, the cobweb hangs in the top left corner. The tray
view (a sink counter with one tray in the middle at y 0.4, its tools coming in at y -2.6) slides in
from the left when the fridge slides out to the right.
"""

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, tints, lighten

ART = "art/level33/"
sprite = A.sprites(ART)
obj = A.obj

BGW, BGH = 1400, 2200
M = A.WorldMap(BGW, BGH)

# ---------------------------------------------------------------- layout (world units)

STRIP_Y = -3.45                       # where each step brings in its things
FRIDGE_AT = (0.0, -0.02)
IN_X0, IN_X1, IN_Y0, IN_Y1 = -2.0, 2.0, -2.5, 2.45
SHELF_YS = (1.15, -0.05, -1.25)
DRAWER_Y = -2.05
WALL_AT = (0.0, -0.05)                # the rub surfaces over the back wall
WALL_W, WALL_H = 380, 460
WEB_AT = (-1.35, 1.85)
WEB_W, WEB_H = 140, 120
TRASH = [("banana", (-1.25, 1.5), 20), ("paper", (0.95, 1.48), -15), ("can", (-0.55, 0.3), 10),
         ("core", (1.15, 0.28), -25), ("fish", (0.15, -0.92), 0)]
ICE = [(-1.45, 2.12), (-0.25, 2.15), (0.95, 2.08), (1.62, 0.62), (-1.62, -0.55)]
FOODS = [("milk", (-1.3, 1.55)), ("cheese", (0.9, 1.42)), ("eggs", (-0.6, 0.3)), ("lettuce", (0.35, -1.62)),
         ("juice", (1.15, -0.85))]
FOOD_ON_CART = [-2.0, -1.0, 0.0, 1.0, 2.0]
# The stickers come in to x 0 over the doors' seam and the strip, clear of the banner.
STICKERS = [("star", (4.0, -2.2), (-1.05, 0.95)), ("heart", (-4.0, -3.2), (1.05, 0.95))]
TRAY_AT = (0.0, 0.4)                  # the tray in the tray view
TRAY_W, TRAY_H = 360, 180
TRAY_TOOL_Y = -2.6
TRAY_TOOL_PARK = 14.0                 # local x of a tray tool waiting off the view

ORDER_WALL = -60
ORDER_TINT = -40
ORDER_SURF = -30
ORDER_SHELF = -10
ORDER_ITEM = 30
ORDER_DOOR = 50
ORDER_TOOL = 110

# ---------------------------------------------------------------- colours

WALL = "#E8F6FF"
FLOOR = "#F3E6D6"
FRIDGE = "#FFFFFF"
FRIDGE_EDGE = "#C9D6E3"
INSIDE = "#F4FBFF"
GLASS = "#BFE6F7"
ICE_C = "#DDF5FF"
FOAM = "#FFFFFF"
GREASE = "#A67C52"


def shapes_at(shapes, x, y, s=1.0):
    return group(shapes, "translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))


# ---------------------------------------------------------------- the fridge

def fridge_shapes():
    w, h = 480, 560
    out = [path(A.rrect_d(4, 4, w - 8, h - 8, 30), fill=FRIDGE, stroke=FRIDGE_EDGE, stroke_width=6)]
    # The inside: back wall with a soft light at the top, the ribs the shelves stand on.
    out.append(path(A.rrect_d(40, 22, 400, 500, 14), fill="url(#inside)", stroke="#D7E6F0", stroke_width=5))
    for sy in SHELF_YS + (DRAWER_Y,):
        y = 22 + (IN_Y1 - sy) * 100 + 8
        out.append(rect(44, y, 10, 14, 3, fill="#D7E6F0"))
        out.append(rect(426, y, 10, 14, 3, fill="#D7E6F0"))
    out.append(ellipse(240, 40, 90, 10, fill="#FFFFFF", opacity=0.9))
    out.append(rect(14, 520, 452, 26, 10, fill=lighten(FRIDGE_EDGE, 0.08)))
    return out


def fridge_defs():
    return [A.vgrad("inside", "#FFFFFF", "#E6F3FB", 0.3)]


def blue_shapes():
    return [path(A.rrect_d(0, 0, 400, 500, 14), fill="#7CC8EE", opacity=0.28)]


def grease_shapes():
    out = []
    spots = [(60, 80, 50, 30), (300, 60, 40, 26), (180, 170, 60, 34), (80, 300, 46, 40), (320, 260, 54, 30),
             (200, 390, 70, 36), (40, 420, 36, 28), (330, 410, 40, 34)]
    for k, (x, y, rx, ry) in enumerate(spots):
        out.append(path(A.blob_d(x, y, rx, ry, 9, 0.25, 330 + k), fill=GREASE, opacity=0.45))
        out.append(path(A.blob_d(x + 8, y + 4, rx * 0.5, ry * 0.5, 7, 0.3, 350 + k), fill="#7A5533", opacity=0.4))
    return out


def smear_shapes(colour, opacity, seed, dots=False):
    """A layer over the whole back wall: soap smears, foam, spray specks or a wet sheen."""
    out = []
    rnd = A.Lcg(seed)
    if dots:
        for k in range(70):
            x, y = rnd.uniform(12, WALL_W - 12), rnd.uniform(12, WALL_H - 12)
            out.append(circle(x, y, rnd.uniform(4, 9), fill=colour, opacity=opacity))
        return out
    for row in range(6):
        for col in range(5):
            x = 38 + col * 76 + rnd.uniform(-10, 10)
            y = 40 + row * 76 + rnd.uniform(-10, 10)
            out.append(path(A.blob_d(x, y, 44, 40, 10, 0.22, seed + row * 5 + col), fill=colour, opacity=opacity))
    return out


def foam_shapes(tint, seed):
    out = smear_shapes(tint, 0.9, seed)
    rnd = A.Lcg(seed + 7)
    for k in range(40):
        x, y, r = rnd.uniform(20, WALL_W - 20), rnd.uniform(20, WALL_H - 20), rnd.uniform(7, 16)
        out.append(circle(x, y, r, fill="#FFFFFF", stroke="#D5E8F5", stroke_width=2))
        out.append(circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill="#FFFFFF"))
    return out


def web_shapes():
    cx, cy = 6, 6
    out = []
    for a in range(0, 91, 15):
        x, y = A.polar(cx, cy, 170, a)
        out.append(line(cx, cy, x, y, stroke="#8E99A6", stroke_width=3, opacity=0.8))
    for r in (30, 60, 92, 124):
        pts = [A.polar(cx, cy, r, a) for a in range(0, 91, 15)]
        d = "M%s,%s " % (f(pts[0][0]), f(pts[0][1])) + " ".join(
            "Q%s,%s %s,%s" % (f((pts[i][0] + pts[i + 1][0]) / 2 - 4), f((pts[i][1] + pts[i + 1][1]) / 2 - 4),
                              f(pts[i + 1][0]), f(pts[i + 1][1])) for i in range(len(pts) - 1))
        out.append(path(d, fill="none", stroke="#8E99A6", stroke_width=3, opacity=0.8))
    out.append(circle(70, 76, 9, fill=A.INK))
    for k in (-1, 1):
        out.append(line(70, 76, 70 + 13 * k, 66, stroke=A.INK, stroke_width=2))
        out.append(line(70, 76, 70 + 13 * k, 86, stroke=A.INK, stroke_width=2))
    return out


def shelf_shapes(w=390, h=24, tapped=False):
    hi, base, sh, ol = tints(GLASS)
    out = [path(A.rrect_d(3, 3, w - 6, h - 6, 6), fill=base, stroke=ol, stroke_width=4, opacity=0.95)]
    out.append(rect(12, 6, w - 24, 5, 2, fill="#FFFFFF", opacity=0.8))
    if tapped:
        out.append(path("M%s,4 L%s,%s L%s,%s" % (f(w * 0.45), f(w * 0.5), f(h - 5), f(w * 0.56), f(h * 0.4)),
                        fill="none", stroke="#FFFFFF", stroke_width=3))
    return out


def drawer_shapes(w=380, h=60, front=False):
    hi, base, sh, ol = tints("#D8EEF8")
    out = [path(A.rrect_d(3, 3, w - 6, h - 6, 10), fill=base, stroke=ol, stroke_width=5)]
    out.append(rect(14, 8, w - 28, 6, 3, fill="#FFFFFF", opacity=0.8))
    if front:
        out.append(path(A.rrect_d(w / 2 - 50, h - 24, 100, 12, 6), fill=A.STEEL, stroke=lighten(A.STEEL, -0.2),
                        stroke_width=3))
    return out


def spot_shapes(w, h, colour=A.OCEAN, inside=()):
    """The faint dashed mark of a place, with a faint picture of what goes there."""
    return [path(A.rrect_d(4, 4, w - 8, h - 8, min(w, h) / 2.5), fill="#FFFFFF", fill_opacity=0.35,
                 stroke=colour, stroke_width=4, stroke_dasharray="10,8", opacity=0.8)] + A.faded(list(inside), 0.35)


TRAY_TABS = [A.MINT, A.ORANGE, A.LAVENDER]


def tabs(w, h, colour):
    """The coloured clips at both ends of a tray, which its place repeats."""
    return [rect(2, 0, 26, h, 6, fill=colour, stroke=lighten(colour, -0.2), stroke_width=3),
            rect(w - 28, 0, 26, h, 6, fill=colour, stroke=lighten(colour, -0.2), stroke_width=3)]


def door_open_shapes(left):
    w, h = 56, 540
    out = [path(A.rrect_d(4, 4, w - 8, h - 8, 12), fill="#FFFFFF", stroke=FRIDGE_EDGE, stroke_width=5)]
    for k, y in enumerate((110, 250, 390)):
        out.append(rect(8, y, w - 16, 18, 4, fill=GLASS, stroke=lighten(GLASS, -0.2), stroke_width=3))
    out.append(rect(w - 16 if left else 8, 12, 8, h - 24, 4, fill="#E4EDF4"))
    return out


def door_closed_shapes(left):
    w, h = 236, 545
    out = [path(A.rrect_d(4, 4, w - 8, h - 8, 24), fill="url(#door)", stroke=FRIDGE_EDGE, stroke_width=6)]
    hx = w - 30 if left else 22
    out.append(path(A.rrect_d(hx, 150, 12, 150, 6), fill=A.STEEL, stroke=lighten(A.STEEL, -0.2), stroke_width=3))
    out.append(rect(18 if left else 40, 20, w - 60, 8, 4, fill="#FFFFFF", opacity=0.9))
    return out


def door_defs():
    return [A.vgrad("door", "#FFFFFF", "#EAF1F7", 0.5)]


# ---------------------------------------------------------------- items

def banana_shapes():
    hi, base, sh, ol = tints(A.SUN)
    out = [path("M50,46 Q20,60 14,90 Q30,72 46,62 Z", fill=base, stroke=ol, stroke_width=4),
           path("M50,46 Q80,60 88,88 Q70,72 54,62 Z", fill=sh, stroke=ol, stroke_width=4),
           path("M50,46 Q44,70 52,94 Q58,70 56,50 Z", fill=hi, stroke=ol, stroke_width=4),
           path(A.rrect_d(42, 22, 16, 30, 6), fill=base, stroke=ol, stroke_width=4),
           rect(45, 12, 10, 14, 4, fill="#6B4E2E")]
    out.append(circle(30, 80, 4, fill="#8A6A3A"))
    return out


def paper_shapes():
    d = A.blob_d(50, 52, 38, 34, 11, 0.2, 3301)
    out = A.item(d, "#F2F2F2", (50, 52))
    for a, b in (((30, 36), (60, 56)), ((42, 70), (70, 40)), ((28, 58), (50, 80))):
        out.append(line(a[0], a[1], b[0], b[1], stroke="#B8BEC6", stroke_width=3))
    return out


def can_shapes():
    hi, base, sh, ol = tints(A.TOMATO)
    out = [path(A.rrect_d(28, 16, 44, 72, 10), fill=base, stroke=ol, stroke_width=5),
           rect(34, 26, 8, 52, 4, fill=hi),
           path("M28,40 L72,48 L72,56 L28,50 Z", fill="#FFFFFF", opacity=0.8),
           ellipse(50, 18, 20, 6, fill=A.STEEL, stroke=lighten(A.STEEL, -0.25), stroke_width=3)]
    return out


def core_shapes():
    hi, base, sh, ol = tints("#F6E3B4")
    out = [path("M32,20 Q50,30 68,20 Q56,50 68,80 Q50,70 32,80 Q44,50 32,20 Z", fill=base, stroke=ol,
                stroke_width=4),
           path("M30,16 Q50,6 70,16 Q50,26 30,16 Z", fill=A.TOMATO, stroke=lighten(A.TOMATO, -0.2), stroke_width=4),
           path("M30,84 Q50,94 70,84 Q50,74 30,84 Z", fill=A.TOMATO, stroke=lighten(A.TOMATO, -0.2), stroke_width=4),
           ellipse(46, 46, 4, 7, fill="#5B3A1E"), ellipse(54, 56, 4, 7, fill="#5B3A1E"),
           rect(48, 0, 4, 12, 2, fill="#6B4E2E")]
    return out


def fish_shapes():
    ol = "#8E99A6"
    out = [path("M18,50 Q40,30 66,44 L86,32 L80,50 L86,68 L66,56 Q40,70 18,50 Z", fill="#EEF2F6", stroke=ol,
                stroke_width=4)]
    out.append(line(24, 50, 68, 50, stroke=ol, stroke_width=4))
    for x in (34, 44, 54):
        out.append(line(x, 40, x, 60, stroke=ol, stroke_width=3))
    out.append(circle(26, 46, 3, fill=A.INK))
    return out


def bin_shapes():
    hi, base, sh, ol = tints(A.MINT)
    out = [ellipse(50, 22, 40, 12, fill=lighten(A.MINT, -0.35), stroke=ol, stroke_width=5),
           path("M12,24 L22,104 Q50,112 78,104 L88,24 Q50,36 12,24 Z", fill=base, stroke=ol, stroke_width=5),
           path("M22,34 L28,96", fill="none", stroke=hi, stroke_width=8, stroke_linecap="round"),
           path("M40,60 L50,50 L60,60 M50,50 L50,80", fill="none", stroke="#FFFFFF", stroke_width=5,
                stroke_linecap="round", opacity=0.8)]
    return out


def ice_shapes():
    d = A.rounded_poly([(16, 30), (48, 10), (86, 24), (90, 62), (58, 86), (18, 72)], 12)
    hi, base, sh, ol = tints(ICE_C)
    out = [path(d, fill=base, stroke="#9CCFE6", stroke_width=5),
           path("M30,30 L50,20 L70,28", fill="none", stroke="#FFFFFF", stroke_width=6, stroke_linecap="round"),
           path("M60,50 L74,58", fill="none", stroke="#FFFFFF", stroke_width=4, stroke_linecap="round"),
           path("M28,56 L40,64", fill="none", stroke="#B5E2F3", stroke_width=4, stroke_linecap="round")]
    return out


def puddle_shapes():
    return [path(A.blob_d(50, 20, 44, 14, 9, 0.15, 3311), fill=A.SKY, opacity=0.55),
            ellipse(36, 16, 12, 4, fill="#FFFFFF", opacity=0.7)]


def scraper_shapes():
    hi, base, sh, ol = tints(A.ORANGE)
    out = [path("M14,10 L86,10 L78,44 L22,44 Z", fill=A.STEEL, stroke=lighten(A.STEEL, -0.25), stroke_width=5),
           line(22, 16, 78, 16, stroke="#FFFFFF", stroke_width=4),
           path(A.rrect_d(40, 40, 20, 84, 9), fill=base, stroke=ol, stroke_width=5),
           rect(44, 48, 5, 66, 2, fill=hi)]
    return out


def tool_handle(colour, top):
    hi, base, sh, ol = tints(colour)
    return [path(A.rrect_d(38, top, 24, 126 - top, 10), fill=base, stroke=ol, stroke_width=5),
            rect(43, top + 6, 5, 126 - top - 16, 2, fill=hi)]


def duster_shapes():
    out = tool_handle(A.WOOD, 50)
    for k in range(7):
        x = 14 + k * 12
        out.append(path("M50,54 Q%s,30 %s,8" % (f((x + 50) / 2), f(x)), fill="none", stroke=A.PINK, stroke_width=9,
                        stroke_linecap="round"))
    return out


def soap_shapes():
    hi, base, sh, ol = tints(A.SKY)
    out = [path(A.rrect_d(12, 8, 76, 54, 20), fill=base, stroke=ol, stroke_width=5),
           rect(22, 16, 30, 8, 4, fill=hi)]
    for x, y, r in ((30, 70, 8), (52, 76, 6), (70, 68, 9), (44, 90, 7)):
        out.append(circle(x, y, r, fill="#FFFFFF", stroke="#CFE8F5", stroke_width=2))
    return out


def sponge_shapes():
    hi, base, sh, ol = tints(A.SUN)
    out = [path(A.rrect_d(14, 20, 72, 60, 14), fill=base, stroke=ol, stroke_width=5),
           path(A.rrect_d(14, 8, 72, 20, 8), fill=A.GRASS, stroke=lighten(A.GRASS, -0.2), stroke_width=5)]
    for x, y in ((30, 44), (54, 56), (70, 40), (40, 66)):
        out.append(circle(x, y, 4, fill=sh))
    return out


def jug_shapes():
    hi, base, sh, ol = tints(A.OCEAN)
    out = [path("M22,30 L78,30 L72,118 L28,118 Z", fill="#EAF6FF", stroke=ol, stroke_width=5),
           path("M26,60 L74,60 L72,114 L28,114 Z", fill=A.SKY, opacity=0.8),
           path("M78,44 Q98,60 76,86", fill="none", stroke=ol, stroke_width=7),
           path("M30,8 Q50,0 70,8 L64,30 L36,30 Z", fill=A.SKY, opacity=0.9)]
    return out


def spray_shapes():
    hi, base, sh, ol = tints(A.MINT)
    out = [path(A.rrect_d(26, 48, 48, 76, 14), fill=base, stroke=ol, stroke_width=5),
           rect(32, 58, 8, 56, 4, fill=hi),
           path("M34,20 L70,20 L70,48 L34,48 Z", fill=A.INK, opacity=0.85),
           path("M34,20 L16,24 L16,32 L34,34 Z", fill=A.INK, opacity=0.85),
           path("M58,48 L64,70 L54,70 Z", fill=lighten(A.INK, 0.3))]
    return out


def brush_shapes():
    out = tool_handle(A.LAVENDER, 52)
    out.append(path(A.rrect_d(16, 30, 68, 24, 8), fill=A.WOOD, stroke=lighten(A.WOOD, -0.2), stroke_width=5))
    for k in range(9):
        x = 22 + k * 7
        out.append(line(x, 30, x, 8, stroke="#FFFFFF", stroke_width=5, stroke_linecap="round"))
    return out


def towel_shapes():
    hi, base, sh, ol = tints(A.PINK)
    out = [path("M14,10 L86,10 Q90,60 80,118 L20,118 Q10,60 14,10 Z", fill=base, stroke=ol, stroke_width=5),
           path("M20,90 L80,90", fill="none", stroke="#FFFFFF", stroke_width=6),
           path("M22,100 L78,100", fill="none", stroke="#FFFFFF", stroke_width=4),
           rect(24, 20, 10, 60, 5, fill=hi)]
    return out


def mist_shapes():
    out = []
    rnd = A.Lcg(3320)
    for k in range(22):
        out.append(circle(rnd.uniform(10, 90), rnd.uniform(10, 70), rnd.uniform(3, 7), fill="#DFF3FC", opacity=0.85))
    return out


FOOD_SHAPES = {}


def milk_shapes():
    out = [path("M30,30 L50,10 L70,30 L70,118 L30,118 Z", fill="#FFFFFF", stroke="#9CC3DE", stroke_width=5),
           path("M30,60 L70,60 L70,90 L30,90 Z", fill=A.OCEAN),
           path("M50,10 L50,30", stroke="#9CC3DE", stroke_width=4)]
    return out


def cheese_shapes():
    hi, base, sh, ol = tints(A.SUN)
    out = [path("M10,80 L90,80 L90,46 L10,26 Z", fill=base, stroke=ol, stroke_width=5),
           path("M10,26 L90,46 L74,40 Z", fill=hi)]
    for x, y, r in ((30, 60, 7), (60, 64, 9), (78, 58, 5)):
        out.append(circle(x, y, r, fill=sh, stroke=ol, stroke_width=2))
    return out


def eggs_shapes():
    out = [path(A.rrect_d(8, 50, 84, 40, 10), fill="#D9C4A6", stroke="#A68B66", stroke_width=5)]
    for x in (26, 50, 74):
        out.append(ellipse(x, 42, 12, 16, fill="#FFF6E6", stroke="#D8C7A8", stroke_width=3))
    return out


def lettuce_shapes():
    hi, base, sh, ol = tints(A.GRASS)
    out = [path(A.blob_d(50, 54, 40, 34, 12, 0.14, 3330), fill=base, stroke=ol, stroke_width=5),
           path(A.blob_d(50, 58, 24, 20, 9, 0.18, 3331), fill=hi),
           path("M50,30 L50,82 M36,44 L50,60 M64,44 L50,60", fill="none", stroke=lighten(A.GRASS, 0.3),
                stroke_width=4)]
    return out


def juice_shapes():
    hi, base, sh, ol = tints(A.ORANGE)
    out = [rect(40, 6, 20, 16, 5, fill=A.GRASS, stroke=lighten(A.GRASS, -0.2), stroke_width=4),
           path("M38,22 L62,22 L70,40 L70,118 L30,118 L30,40 Z", fill=base, stroke=ol, stroke_width=5),
           rect(36, 50, 8, 56, 4, fill=hi),
           circle(52, 80, 12, fill="#FFFFFF", opacity=0.85)]
    return out


FOOD_SHAPES = {"milk": milk_shapes, "cheese": cheese_shapes, "eggs": eggs_shapes, "lettuce": lettuce_shapes,
               "juice": juice_shapes}


def cart_shapes():
    w, h = 520, 120
    hi, base, sh, ol = tints(A.STEEL)
    out = [path(A.rrect_d(6, 30, w - 12, 44, 12), fill=base, stroke=ol, stroke_width=5),
           rect(18, 38, w - 36, 8, 4, fill=hi),
           line(20, 30, 20, 4, stroke=ol, stroke_width=8, stroke_linecap="round"),
           line(20, 4, 60, 4, stroke=ol, stroke_width=8, stroke_linecap="round")]
    for x in (70, w - 70):
        out.append(circle(x, 92, 20, fill=A.INK))
        out.append(circle(x, 92, 8, fill=A.STEEL))
    return out


def sticker_shapes(kind):
    out = [circle(40, 40, 34, fill="#FFFFFF", stroke="#D5DCE5", stroke_width=4)]
    if kind == "star":
        pts = A.star_points(40, 40, 24, 11, 5) if hasattr(A, "star_points") else []
        out.append(path(A.poly_d(pts), fill=A.SUN, stroke=lighten(A.SUN, -0.25), stroke_width=3))
    else:
        out.append(path("M40,62 C12,44 18,18 40,30 C62,18 68,44 40,62 Z", fill=A.PINK,
                        stroke=lighten(A.PINK, -0.25), stroke_width=3))
    return out


# ---------------------------------------------------------------- the tray view

def tray_bg_shapes():
    w, h = 700, 1100
    out = [rect(0, 0, w, h, 0, fill="#EAF7EC")]
    for k in range(9):
        out.append(line(0, 60 + k * 120, w, 60 + k * 120, stroke="#D6EEDB", stroke_width=6))
    out.append(rect(0, 700, w, 400, 0, fill="#E7DCCB"))
    out.append(rect(0, 692, w, 20, 0, fill=lighten(A.WOOD, 0.2), stroke=A.WOOD, stroke_width=4))
    return out


def tray_top_shapes(dirty):
    hi, base, sh, ol = tints(GLASS)
    out = [path(A.rrect_d(6, 6, TRAY_W - 12, TRAY_H - 12, 20), fill=base, stroke=ol, stroke_width=6, opacity=0.95),
           path(A.rrect_d(22, 20, TRAY_W - 44, 14, 7), fill="#FFFFFF", opacity=0.8)]
    if dirty == "film":
        # Dull smears and drips: what a wipe leaves behind reads as clean enough.
        for k, (x, y, rx, ry) in enumerate(((90, 80, 44, 22), (220, 110, 60, 26), (290, 60, 30, 18))):
            out.append(path(A.blob_d(x, y, rx, ry, 9, 0.25, 3345 + k), fill="#8FB8CC", opacity=0.35))
    elif dirty:
        for k, (x, y, rx, ry) in enumerate(((80, 80, 40, 24), (200, 110, 56, 30), (290, 60, 30, 20),
                                            (140, 140, 30, 16))):
            out.append(path(A.blob_d(x, y, rx, ry, 9, 0.25, 3340 + k), fill=GREASE, opacity=0.55))
    else:
        for x in (90, 230):
            out.append(path("M%s,150 L%s,40" % (f(x), f(x + 40)), fill="none", stroke="#FFFFFF", stroke_width=8,
                            opacity=0.6))
    return out


def tray_foam_shapes(seed):
    out = []
    rnd = A.Lcg(seed)
    for k in range(14):
        x, y = 30 + (k % 7) * 50 + rnd.uniform(-6, 6), 55 + (k // 7) * 70 + rnd.uniform(-6, 6)
        out.append(path(A.blob_d(x, y, 34, 32, 9, 0.2, seed + k), fill=FOAM, stroke="#D5E8F5", stroke_width=2))
    for k in range(18):
        x, y, r = rnd.uniform(24, TRAY_W - 24), rnd.uniform(24, TRAY_H - 24), rnd.uniform(5, 11)
        out.append(circle(x, y, r, fill="#FFFFFF", stroke="#CFE3F1", stroke_width=2))
    return out


# ---------------------------------------------------------------- cards (hints, complete, thumbnail)

def fridge_card(w, h, stage, extra=()):
    """The fridge on a card: `stage` 'dirty', 'empty' or 'full' (clean and stocked)."""
    body = A.card(w, h, "#E8F6FF")
    sc = h * 0.82 / 560
    x0, y0 = w / 2 - 240 * sc, h * 0.07
    inner = fridge_shapes()
    if stage == "dirty":
        inner += shapes_at(grease_shapes(), 50, 40)
        inner += shapes_at(web_shapes(), 42, 24, 0.8)
    for k, sy in enumerate(SHELF_YS):
        y = 22 + (IN_Y1 - sy) * 100
        if stage != "empty":
            inner += shapes_at(shelf_shapes(), 45, y)
    if stage != "empty":
        inner += shapes_at(drawer_shapes(front=True), 50, 22 + (IN_Y1 - DRAWER_Y) * 100 - 30)
    if stage == "dirty":
        for k, (name, (x, y), rot) in enumerate(TRASH):
            maker = ITEM_SHAPES[name]
            inner += group(maker(), "translate(%s %s) scale(0.7) translate(-50 -50)" % (
                f(240 + x * 100), f(22 + (IN_Y1 - y) * 100)))
        for (x, y) in ICE:
            inner += group(ice_shapes(), "translate(%s %s) scale(0.6) translate(-50 -50)" % (
                f(240 + x * 100), f(22 + (IN_Y1 - y) * 100)))
    if stage == "full":
        for name, (x, y) in FOODS:
            inner += group(FOOD_SHAPES[name](), "translate(%s %s) scale(1.1) translate(-50 -60)" % (
                f(240 + x * 100), f(22 + (IN_Y1 - y) * 100)))
    body += group(inner, "translate(%s %s) scale(%s)" % (f(x0), f(y0), f(sc)))
    return body + list(extra)


ITEM_SHAPES = {"banana": banana_shapes, "paper": paper_shapes, "can": can_shapes, "core": core_shapes,
               "fish": fish_shapes}


def hand_at(x, y, s=0.6):
    return A.embed_common("hand.svg", "translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))


def art_hints():
    w = h = 700
    defs = fridge_defs()
    arrow = lambda a, b: A.arrow_from_to(a, b, 0.8)  # noqa: E731
    cards = {
        # 0: the rubbish into the bin.
        0: fridge_card(w, h, "dirty", shapes_at(bin_shapes(), 540, 520, 1.2) + arrow((420, 260), (580, 520))
                       + hand_at(420, 250)),
        # 1: scrape the ice, tap the shelves, wipe the web, rub the soap on.
        1: fridge_card(w, h, "dirty", shapes_at(scraper_shapes(), 520, 470, 1.1) + arrow((560, 470), (470, 130))
                       + hand_at(470, 120)),
        # 2: foam, rinse, spray, foam again.
        2: fridge_card(w, h, "empty", shapes_at(smear_shapes("#FFFFFF", 0.9, 3350), 180, 80, 0.9)
                       + arrow((470, 560), (330, 330)) + shapes_at(sponge_shapes(), 400, 470, 1.6)
                       + hand_at(470, 520)),
        # 3: the towel, then the trays in the sink.
        3: A.card(w, h, "#EAF7EC") + shapes_at(tray_top_shapes(True), 170, 220) + shapes_at(tray_foam_shapes(3360), 170, 220, 0.9)
        + shapes_at(towel_shapes(), 480, 430, 1.3) + hand_at(500, 430),
        # 4: the clean trays back in.
        4: fridge_card(w, h, "empty", shapes_at(shelf_shapes(), 160, 560, 0.95) + arrow((350, 560), (350, 200))
                       + hand_at(330, 540)),
        # 5: the food from the cart.
        5: fridge_card(w, h, "empty", shapes_at(cart_shapes(), 90, 560, 1.0) + shapes_at(milk_shapes(), 240, 480, 0.9)
                       + arrow((290, 500), (250, 150)) + hand_at(280, 500)),
        # 6: close the doors and put on the stickers.
        6: A.card(w, h, "#E8F6FF") + shapes_at(door_closed_shapes(True), 120, 60, 1.0)
        + shapes_at(door_closed_shapes(False), 350, 60, 1.0) + shapes_at(sticker_shapes("star"), 520, 560, 1.3)
        + arrow((540, 580), (250, 250)) + hand_at(560, 600),
    }
    return {"hint%d.svg" % k: A.svg(w, h, body, defs + door_defs()) for k, body in cards.items()}


def art_complete():
    w = h = 400
    extra = A.embed_common("sparkle.svg", "translate(310 40) scale(0.7)")
    extra += A.embed_common("heart.svg", "translate(300 280) scale(0.5)")
    return A.svg(w, h, fridge_card(w, h, "full", extra), fridge_defs())


def art_fail():
    return A.svg(400, 400, fridge_card(400, 400, "dirty"), fridge_defs())


def art_thumbnail():
    w = h = 400
    extra = A.embed_common("sparkle.svg", "translate(300 30) scale(0.7)")
    extra += A.embed_common("sparkle.svg", "translate(40 300) scale(0.55)")
    return A.svg(w, h, fridge_card(w, h, "full", extra), fridge_defs())


def art():
    out = {
        "background.svg": A.svg(BGW, BGH, [rect(0, 0, BGW, BGH, 0, fill=WALL),
                                           rect(0, M.y(-2.9), BGW, BGH - M.y(-2.9), 0, fill=FLOOR),
                                           rect(0, M.y(-2.9) - 10, BGW, 14, 0, fill=lighten(A.WOOD, 0.2))]),
        "fridge.svg": A.svg(480, 560, fridge_shapes(), fridge_defs()),
        "blue.svg": A.svg(400, 500, blue_shapes()),
        "grease.svg": A.svg(WALL_W, WALL_H, grease_shapes()),
        "soap.svg": A.svg(WALL_W, WALL_H, smear_shapes("#E3F4FD", 0.85, 3370)),
        "foam.svg": A.svg(WALL_W, WALL_H, foam_shapes("#FFFFFF", 3371)),
        "spray_layer.svg": A.svg(WALL_W, WALL_H, smear_shapes(A.MINT, 0.55, 3372, dots=True)),
        "foam2.svg": A.svg(WALL_W, WALL_H, foam_shapes("#F3ECFF", 3373)),
        "wet.svg": A.svg(WALL_W, WALL_H, smear_shapes("#A9DDF5", 0.45, 3374)),
        "web.svg": A.svg(WEB_W, WEB_H, web_shapes()),
        "shelf.svg": A.svg(390, 24, shelf_shapes()),
        "shelf_tapped.svg": A.svg(390, 24, shelf_shapes(tapped=True)),
        "drawer.svg": A.svg(380, 60, drawer_shapes()),
        "drawer_front.svg": A.svg(380, 60, drawer_shapes(front=True)),
        "drawer_spot.svg": A.svg(380, 60, spot_shapes(380, 60)),
        "door_open_l.svg": A.svg(56, 540, door_open_shapes(True)),
        "door_open_r.svg": A.svg(56, 540, door_open_shapes(False)),
        "door_closed_l.svg": A.svg(236, 545, door_closed_shapes(True), door_defs()),
        "door_closed_r.svg": A.svg(236, 545, door_closed_shapes(False), door_defs()),
        "bin.svg": A.svg(100, 114, bin_shapes()),
        "ice.svg": A.svg(100, 96, ice_shapes()),
        "puddle.svg": A.svg(100, 40, puddle_shapes()),
        "scraper.svg": A.svg(100, 130, scraper_shapes()),
        "duster.svg": A.svg(100, 130, duster_shapes()),
        "soap_bar.svg": A.svg(100, 100, soap_shapes()),
        "sponge.svg": A.svg(100, 90, sponge_shapes()),
        "jug.svg": A.svg(100, 124, jug_shapes()),
        "spray.svg": A.svg(100, 130, spray_shapes()),
        "brush.svg": A.svg(100, 130, brush_shapes()),
        "towel.svg": A.svg(100, 124, towel_shapes()),
        "mist.svg": A.svg(100, 80, mist_shapes()),
        "cart.svg": A.svg(520, 120, cart_shapes()),
        "tray_bg.svg": A.svg(700, 1100, tray_bg_shapes()),
        "tray_top.svg": A.svg(TRAY_W, TRAY_H, tray_top_shapes(True)),
        "tray_top2.svg": A.svg(TRAY_W, TRAY_H, tray_top_shapes("film")),
        "tray_under.svg": A.svg(TRAY_W, TRAY_H, tray_top_shapes(False)),
        "tray_foam.svg": A.svg(TRAY_W, TRAY_H, tray_foam_shapes(3380)),
        "stamp.svg": A.soft_stamp(),
        "complete.svg": art_complete(), "fail.svg": art_fail(), "thumbnail.svg": art_thumbnail(),
    }
    for name in ITEM_SHAPES:
        out[name + ".svg"] = A.svg(100, 100, ITEM_SHAPES[name]())
    for name in FOOD_SHAPES:
        out[name + ".svg"] = A.svg(100, 124, FOOD_SHAPES[name]())
    for kind in ("star", "heart"):
        out["sticker_%s.svg" % kind] = A.svg(80, 80, sticker_shapes(kind))
        out["sticker_spot_%s.svg" % kind] = A.svg(80, 80, spot_shapes(80, 80, inside=sticker_shapes(kind)))
    for name in FOOD_SHAPES:
        out["food_spot_%s.svg" % name] = A.svg(100, 124, spot_shapes(100, 124, inside=FOOD_SHAPES[name]()))
    for k, colour in enumerate(TRAY_TABS):
        out["tray%d.svg" % k] = A.svg(390, 24, shelf_shapes() + tabs(390, 24, colour))
        out["tray_spot%d.svg" % k] = A.svg(390, 24, spot_shapes(390, 24, colour) + A.faded(tabs(390, 24, colour), 0.5))
    out.update(art_hints())
    return out


# ---------------------------------------------------------------- template

def box(w, h, trigger=False, enabled=True, offset=None):
    c = {"type": "BoxCollider2D", "size": [w, h]}
    if trigger:
        c["isTrigger"] = True
    if not enabled:
        c["enabled"] = False
    if offset:
        c["offset"] = offset
    return c


def drag(enabled=True, can=True, **extra):
    d = {"type": "BasicDrag", "canDrag": can, "ClampX_L": -2.45, "ClampX_H": 2.45, "ClampY_L": -3.9,
         "ClampY_H": 2.5}
    if not enabled:
        d["enabled"] = False
    d.update(extra)
    return d


def drop(did, item, target, size, **extra):
    """The drop child of a dragged item: its trigger meets `target`."""
    c = {"type": "Level33_Placeitem", "thisLevel": "level", "ParentTool": item, "itemType": "trash",
         "dustbin": target, "placeSound": "audio/place.wav", "vibrateOnPlace": True}
    c.update(extra)
    # Its empty renderer ranks it under the item, so a press on the item goes to the item's drag.
    return obj(did, [{"type": "SpriteRenderer", "sortingOrder": -95}, box(size, size, trigger=True), c])


def rub_tool(tid, picture, surface, h, start, limit, active=False, can=True, order=ORDER_TOOL, children=()):
    """A rub tool whose tip is just inside its top edge, waiting at `start`."""
    tip_y = h / 200.0 - 0.12
    tool = {"type": "PaintDragNew", "PaintManager": surface + "Paint#RubsheetManager",
            "eraseProgress": surface + "Paint#EraseProgress", "eraseLimit": limit,
            "OnScratchComplete": [{"target": surface, "method": "CompleteScratching"}],
            "ClampXVal1": -2.4, "ClampXVal2": 2.4, "ClampYVal1": -3.9, "ClampYVal2": 2.4}
    if not can:
        tool.update({"canDrag": False, "enabled": False})
    return obj(tid, [sprite(picture, order), box(0.8, h / 100.0 - 0.1, enabled=can), tool],
               [obj(tid + "Tip", position=[0, tip_y])] + list(children), position=list(start), active=active)


def surface(sid, tool, picture, at, size, mode, handler, target, order, tint_alpha=1.0, renderer_on=True,
            extra=None, active=False):
    """A rub surface: the wrapper on `sid` (its trigger over the picture), the manager, painter and
    reader on its child `sid` + "Paint", which waits switched off until the wrapper hands it over."""
    w, h = size
    paint = sid + "Paint"
    sr = sprite(picture, order)
    if tint_alpha < 1.0:
        sr["color"] = "#FFFFFF%02X" % int(round(tint_alpha * 255))
    if not renderer_on:
        sr["enabled"] = False
    wrapper = {"type": "Level33_ScratchSurface", "thisLevel": "level", "Tool": tool + "#PaintDragNew",
               "surfaceImg": paint + "#SpriteRenderer", "toolSfx": "audio/wipe.wav", "mode": mode,
               "PaintManager": paint + "#RubsheetManager", "eraseProgress": paint + "#EraseProgress",
               "BrushScale": [1.6, 1.6], "OnComplete": [{"target": target, "method": handler}]}
    if extra:
        wrapper.update(extra)
    manager = obj(paint, [
        sr,
        {"type": "RubsheetManager", "RenderType": 1, "ScratchSurfaceSprite": ART + picture,
         "ScratchSurfaceSpriteHasAlpha": True, "EraseTexture": ART + "stamp.svg", "EraseTextureScale": [1, 1],
         "InputEnabled": False, "Card": paint + "#Rubsheet", "Mode": mode, "Progress": paint + "#EraseProgress",
         "SpriteCard": paint},
        {"type": "Rubsheet", "ToolTip": tool + "Tip", "InputEnabled": False},
        {"type": "EraseProgress", "Card": paint + "#Rubsheet"},
    ], active=False)
    return obj(sid, [box(w / 100.0, h / 100.0, trigger=True), wrapper], [manager], position=list(at), active=active)


def local(p, parent=FRIDGE_AT):
    return [p[0] - parent[0], p[1] - parent[1]]


def template():
    tool_start = (-6.0, STRIP_Y)
    # ---- the fridge and what stands in it
    shelves = []
    for k, y in enumerate(SHELF_YS):
        shelves.append(obj("shelf%d" % k, [sprite("shelf.svg", ORDER_SHELF), box(3.9, 0.45, enabled=False),
                                            {"type": "Level33_Shelf", "tapped_sp": ART + "shelf_tapped.svg"}],
                           position=local((0, y))))
    shelves.append(obj("drawer", [sprite("drawer.svg", ORDER_SHELF), box(3.8, 0.6, enabled=False),
                                  {"type": "Level33_Shelf"}], position=local((0, DRAWER_Y))))
    trash = []
    for name, (x, y), rot in TRASH:
        tid = "trash_" + name
        trash.append(obj(tid, [sprite(name + ".svg", ORDER_ITEM), box(0.8, 0.8, enabled=False),
                               drag(enabled=False, can=False)],
                         [drop(tid + "Drop", tid, "binMouth", 0.5, jumpPlacement=True, randomizePosition=False)],
                         position=local((x, y)), rotation=rot, scale=0.75))
    ice = []
    for k, (x, y) in enumerate(ICE):
        iid = "ice%d" % k
        ice.append(obj(iid, [sprite("ice.svg", 20), box(0.6, 0.6, trigger=True, enabled=False),
                             {"type": "Level33_Ice", "thisLevel": "level", "scraper": "scraper",
                              "iceMelt": iid + "Melt#SpriteRenderer", "hitsfx": "audio/ice_crack.wav"}],
                       position=local((x, y)), scale=0.7))
    melts = [obj("ice%dMelt" % k, [sprite("puddle.svg", 5)], position=local((x, y - 0.3)), scale=0.0)
             for k, (x, y) in enumerate(ICE)]
    web = surface("spiderWeb", "cleaner", "web.svg", local(WEB_AT), (WEB_W, WEB_H), 0, "WebCleanComplete", "level",
                  ORDER_SURF + 6)
    wall = local(WALL_AT)
    surfaces = [
        surface("soapStep", "soapTool", "soap.svg", wall, (WALL_W, WALL_H), 1, "SoapApplyComplete", "level",
                ORDER_SURF, tint_alpha=0.0),
        surface("foamStep", "foamTool", "foam.svg", wall, (WALL_W, WALL_H), 1, "SoapFoamComplete", "level",
                ORDER_SURF + 1, tint_alpha=0.0,
                extra={"fadeDuringDrag": True, "fadeOutSp": "grease#SpriteRenderer"}),
        surface("foamStep2", "foamTool2", "foam.svg", wall, (WALL_W, WALL_H), 0, "SoapFoamCleanComplete", "level",
                ORDER_SURF + 2, tint_alpha=0.0),
        surface("foamStep3", "foamTool3", "spray_layer.svg", wall, (WALL_W, WALL_H), 1, "SprayFoamCleanComplete",
                "level", ORDER_SURF + 3, tint_alpha=0.0,
                extra={"showSpOnDrag": True, "spToShow": "sprayMist#SpriteRenderer"}),
        surface("foamStep4", "foamTool4", "foam2.svg", wall, (WALL_W, WALL_H), 1, "Foam2CleanComplete", "level",
                ORDER_SURF + 4, tint_alpha=0.0),
        surface("towelStep2", "towelTool2", "wet.svg", wall, (WALL_W, WALL_H), 0, "Towel2CleanComplete", "level",
                ORDER_SURF + 5, tint_alpha=0.0),
    ]
    tray_targets = [obj("traySpot%d" % k, [sprite("tray_spot%d.svg" % k, ORDER_SHELF - 1), box(1.2, 0.4, trigger=True)],
                        position=local((0, y)), active=False) for k, y in enumerate(SHELF_YS)]
    tray_targets.append(obj("traySpot3", [sprite("drawer_spot.svg", ORDER_SHELF - 1), box(1.2, 0.4, trigger=True)],
                            position=local((0, DRAWER_Y)), active=False))
    food_targets = [obj("foodSpot_" + name, [sprite("food_spot_%s.svg" % name, 7), box(0.67, 0.67, trigger=True)],
                        position=local(at), scale=0.75, active=False) for name, at in FOODS]
    settled = [obj("settled_" + name, [sprite(name + ".svg", 10 if k != 3 else 8)], position=local(at), scale=0.75,
                   active=False) for k, (name, at) in enumerate(FOODS[:4])]
    doors = [
        obj("doorOpenL", [sprite("door_open_l.svg", ORDER_DOOR), box(0.6, 5.3, enabled=False),
                          {"type": "OnClickAction", "OnClick": [{"target": "level", "method": "DoorClosed_L"}]}],
            position=local((-2.52, FRIDGE_AT[1]))),
        obj("doorOpenR", [sprite("door_open_r.svg", ORDER_DOOR), box(0.6, 5.3, enabled=False),
                          {"type": "OnClickAction", "OnClick": [{"target": "level", "method": "DoorClosed_R"}]}],
            position=local((2.52, FRIDGE_AT[1]))),
        obj("doorClosedL", [sprite("door_closed_l.svg", ORDER_DOOR)], position=local((-1.13, FRIDGE_AT[1])),
            active=False),
        obj("doorClosedR", [sprite("door_closed_r.svg", ORDER_DOOR)], position=local((1.13, FRIDGE_AT[1])),
            active=False),
    ]
    sticker_spots = [obj("stickerSpot_" + kind, [sprite("sticker_spot_%s.svg" % kind, ORDER_DOOR + 1),
                                                 box(0.4, 0.4, trigger=True)],
                         position=local(spot), active=False) for kind, _, spot in STICKERS]
    fridge = obj("fridge", [], [
        obj("fridgeBody", [sprite("fridge.svg", ORDER_WALL)]),
        obj("blueLayer", [sprite("blue.svg", ORDER_TINT - 5)], position=local((0, (IN_Y0 + IN_Y1) / 2))),
        obj("grease", [sprite("grease.svg", ORDER_TINT - 2)], position=wall),
        obj("soapBackup", [sprite("soap.svg", ORDER_TINT + 1, color="#FFFFFF00")], position=wall),
        web] + surfaces + shelves + tray_targets + trash + melts + ice + food_targets + settled + [
        obj("traysFinal", [sprite("drawer_front.svg", 9)], position=local((0, DRAWER_Y)), active=False)]
        + doors + sticker_spots, position=list(FRIDGE_AT))

    # ---- the strip below the fridge
    bin_holder = obj("binHolder", [], [obj("bin", [sprite("bin.svg", 20)], [
        obj("binMouth", [box(1.6, 1.0, trigger=True)], position=[0, 0.25], scale=0.5)], position=[3.5, 0], active=False)],
        position=[0, STRIP_Y])
    scraper = obj("scraper", [sprite("scraper.svg", ORDER_TOOL), box(0.7, 1.1), drag()],
                  position=list(tool_start), active=False)
    trays = []
    for k in range(4):
        tid = "trayClean%d" % k
        pic, h = ("tray%d.svg" % k, 0.6) if k < 3 else ("drawer.svg", 0.7)
        trays.append(obj(tid, [sprite(pic, 12), box(3.6, h), drag()],
                         [drop(tid + "Drop", tid, "traySpot%d" % k, 0.3)], position=[10, 0], active=False))
    tray_rack = obj("trayRack", [], trays, position=[0, STRIP_Y])
    foods = []
    for k, (name, at) in enumerate(FOODS):
        fid = "food_" + name
        foods.append(obj(fid, [sprite(name + ".svg", 40), box(0.75, 0.9), drag()],
                         [drop(fid + "Drop", fid, "foodSpot_" + name, 0.3)],
                         position=[FOOD_ON_CART[k], 0.55], scale=0.75, active=False))
    cart = obj("cart", [sprite("cart.svg", 30)], foods, position=[-10, STRIP_Y])
    stickers = []
    for kind, start, spot in STICKERS:
        sid = "sticker_" + kind
        stickers.append(obj(sid, [sprite("sticker_%s.svg" % kind, ORDER_DOOR + 5), box(0.7, 0.7), drag()],
                            [drop(sid + "Drop", sid, "stickerSpot_" + kind, 0.3)], position=list(start), active=False))
    mist = obj("sprayMist", [sprite("mist.svg", ORDER_TOOL + 1, color="#FFFFFF00")], position=[0.05, 0.95])
    tools = [
        rub_tool("cleaner", "duster.svg", "spiderWeb", 130, tool_start, 0.7, can=False),
        rub_tool("soapTool", "soap_bar.svg", "soapStep", 100, tool_start, 0.35, can=False),
        rub_tool("foamTool", "sponge.svg", "foamStep", 90, tool_start, 0.2),
        rub_tool("foamTool2", "jug.svg", "foamStep2", 124, tool_start, 0.7),
        rub_tool("foamTool3", "spray.svg", "foamStep3", 130, tool_start, 0.35, children=[mist]),
        rub_tool("foamTool4", "brush.svg", "foamStep4", 130, tool_start, 0.35),
        rub_tool("towelTool2", "towel.svg", "towelStep2", 124, tool_start, 0.7),
    ]

    # ---- the tray view
    park = (TRAY_TOOL_PARK, TRAY_TOOL_Y)
    ttools = [
        rub_tool("traySpray1", "spray.svg", "traySpray1Surf", 130, park, 0.35, active=True),
        rub_tool("trayTowel1", "towel.svg", "trayTowel1Surf", 124, park, 0.7, active=True),
        rub_tool("traySprayTop2", "spray.svg", "traySprayTop2Surf", 130, park, 0.35, active=True),
        rub_tool("trayTowelTop2", "towel.svg", "trayTowelTop2Surf", 124, park, 0.7, active=True),
        rub_tool("traySpray2", "spray.svg", "traySpray2Surf", 130, park, 0.35, active=True),
        rub_tool("trayTowel2", "towel.svg", "trayTowel2Surf", 124, park, 0.7, active=True),
    ]
    tsize = (TRAY_W, TRAY_H)
    tsurf = [
        surface("traySpray1Surf", "traySpray1", "tray_foam.svg", TRAY_AT, tsize, 1, "Tray1Foamed", "trayView", 24,
                tint_alpha=0.0, renderer_on=False, active=True),
        surface("trayTowel1Surf", "trayTowel1", "tray_foam.svg", TRAY_AT, tsize, 0, "Tray1Cleaned", "trayView", 25,
                tint_alpha=0.0, active=True),
        surface("traySprayTop2Surf", "traySprayTop2", "tray_foam.svg", TRAY_AT, tsize, 1, "Step2FoamedTop",
                "trayView", 24, tint_alpha=0.0, renderer_on=False, active=True),
        surface("trayTowelTop2Surf", "trayTowelTop2", "tray_foam.svg", TRAY_AT, tsize, 0, "Tray2Clicked",
                "trayView", 25, renderer_on=False, active=True),
        surface("traySpray2Surf", "traySpray2", "tray_foam.svg", TRAY_AT, tsize, 1, "Tray2Foamed", "trayView", 24,
                tint_alpha=0.0, renderer_on=False, active=True),
        surface("trayTowel2Surf", "trayTowel2", "tray_foam.svg", TRAY_AT, tsize, 0, "Tray2Cleaned", "trayView", 25,
                tint_alpha=0.0, renderer_on=False, active=True),
    ]
    tray_view = obj("trayView", [
        {"type": "Level33_TraysCleaning", "level33": "level", "tray1": "tray1", "tray1_Fliped": "tray1Flipped",
         "foam1": "traySpray1SurfPaint#SpriteRenderer", "foam1_1": "trayTowel1SurfPaint#SpriteRenderer",
         "sprayTool1": "traySpray1", "towelTool1": "trayTowel1", "tray2": "tray2", "tray2_Fliped": "tray2Flipped",
         "foam2_Top": "traySprayTop2SurfPaint#SpriteRenderer",
         "foam2_Top_erase": "trayTowelTop2SurfPaint#SpriteRenderer",
         "foam2": "traySpray2SurfPaint#SpriteRenderer", "foam2_1": "trayTowel2SurfPaint#SpriteRenderer",
         "sprayTool2_Top": "traySprayTop2", "towelTool2_Top": "trayTowelTop2", "sprayTool2": "traySpray2",
         "towelTool2": "trayTowel2", "tapsfx": "audio/shelf_tap.wav"},
    ], [
        obj("trayBg", [sprite("tray_bg.svg", -80)], position=[0, -0.5]),
        obj("tray1", [sprite("tray_top.svg", 20), box(3.6, 1.8),
                      {"type": "OnClickAction", "OnClick": [{"target": "trayView", "method": "Tray1Clicked"}]}],
            position=list(TRAY_AT)),
        obj("tray1Flipped", [sprite("tray_under.svg", 20)], position=list(TRAY_AT)),
        obj("tray2", [sprite("tray_top2.svg", 21)], position=[-10, TRAY_AT[1]]),
        obj("tray2Flipped", [sprite("tray_under.svg", 22)], position=list(TRAY_AT)),
    ] + tsurf + ttools, position=[-10, 0], active=False)

    drags = ["trayClean%d" % k for k in range(4)] + ["food_" + n for n, _ in FOODS] + \
        ["sticker_" + k for k, _, _ in STICKERS] + ["scraper"] + ["trash_" + n for n, _, _ in TRASH]
    level = {
        "type": "Level33", "levelTime": 180,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint%d.svg" % k for k in range(7)],
        "AllDrags": drags,
        "AllDrags2": [t["id"] for t in tools + ttools],
        "level_BG_Music": "audio/music/calm2.json", "AllClips": [],
        "trashItems": ["trash_" + n for n, _, _ in TRASH], "dustbin": "bin", "scraper": "scraper",
        "ice_objects": ["ice%d" % k for k in range(len(ICE))],
        "shelves": ["shelf0", "shelf1", "shelf2", "drawer"],
        "cleaner": "cleaner", "spiderWeb": "spiderWeb",
        "soapTool": "soapTool", "soapStep": "soapStep", "soapLayer": "soapStepPaint#SpriteRenderer",
        "soapLayer_backup": "soapBackup#SpriteRenderer",
        "foamTool": "foamTool", "foamStep": "foamStep", "foamLayer": "foamStepPaint#SpriteRenderer",
        "grease": "grease#SpriteRenderer",
        "foamTool2": "foamTool2", "foamStep2": "foamStep2", "foamLayer2": "foamStep2Paint#SpriteRenderer",
        "foamTool3": "foamTool3", "foamStep3": "foamStep3", "foamLayer3": "foamStep3Paint#SpriteRenderer",
        "foamTool4": "foamTool4", "foamStep4": "foamStep4", "foamLayer4": "foamStep4Paint#SpriteRenderer",
        "towelTool2": "towelTool2", "towelStep2": "towelStep2", "foamLayer5": "towelStep2Paint#SpriteRenderer",
        "blueLayer": "blueLayer#SpriteRenderer",
        "fridge_parent": "fridge", "trayClean_obj": "trayView",
        "trays_clean": ["trayClean%d" % k for k in range(4)], "trays_targets": ["traySpot%d" % k for k in range(4)],
        "trays_final": "traysFinal",
        "cart": "cart", "cart_items": ["food_" + n for n, _ in FOODS],
        "cart_items_targets": ["foodSpot_" + n for n, _ in FOODS],
        "cart_animation": ["settled_" + n for n, _ in FOODS[:4]],
        "door_col_r": "doorOpenR#BoxCollider2D", "door_col_l": "doorOpenL#BoxCollider2D",
        "door_open_r": "doorOpenR", "door_close_r": "doorClosedR", "door_open_l": "doorOpenL",
        "door_close_l": "doorClosedL",
        "stickers_items": ["sticker_" + k for k, _, _ in STICKERS],
        "stickers_targets": ["stickerSpot_" + k for k, _, _ in STICKERS],
        "tapsfx": "audio/shelf_tap.wav", "doorClosefx": "audio/fridge_door.wav",
    }
    children = [obj("background", [sprite("background.svg", -100)]), fridge, bin_holder, scraper, tray_rack, cart] \
        + stickers + tools + [tray_view]
    return {"objects": [obj("level", [level], children)]}
