"""Level 28, air conditioner: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8 and the ad
banner y < -4.1): a wall unit hangs on the wall, centred at (0, 1.3), 4.8 wide and 2 tall. Its
casing comes off in five parts, tapped in order: the front lid (it lifts), the filter nets
(they slide out right), the two side caps (out left and right) and the old dust tray under the
unit (thrown out down right). The cleaning tools slide in from the left to rest at (0, -2.7),
each with its tip at its top edge, below every picture it cleans, and leave to the right. The
close-up views (upper part, filter nets, air passage) wait at x -10, slide in to x 0 over the
wall (their pictures from y -1.55 to 2.45) and out to x 10. For step 13 the unit comes back
from the left and the new parts lie below it: the nets at (0, -2.3), the caps lying on their
side at (+-1.4, -3.4), the lid coming in to (0, -1.9) once the others are on. The old wall
controller hangs at (-2, -0.55); the new one comes at (-2, -2.75) and, tapped, goes up into its
place while the unit blows cool air.
"""

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, tints, lighten

ART = "art/level28/"
sprite = A.sprites(ART)

AC_AT = (0.0, 1.3)
BODY_W, BODY_H = 480, 200
LID = (0.0, 0.35, 390, 110)      # local x, y, width, height (SVG units)
NETS = (0.0, -0.45, 390, 60)
CAP_L = (-2.175, 0.0, 45, 200)
CAP_R = (2.175, 0.0, 45, 200)
TRAY = (0.0, -0.9, 380, 26)
VIEW_W, VIEW_H = 520, 400
VIEW_AT = (0.0, 0.45)
CLEAN_W, CLEAN_H = 480, 330      # the rubbed area of a close-up
CLEAN_AT = (0.0, 0.55)
TOOL_REST = (0.0, -2.7)
TOOL_W, TOOL_H = 120, 110
BGW, BGH = 1500, 2000
M = A.WorldMap(BGW, BGH)

WALL = "#E8F6FF"
CASE = "#F4F7FA"
CASE_SH = "#D5DEE8"
CASE_OL = "#9AA9BA"
FIN = "#B8C6D4"
DUST = "#A39A8C"
GRIME = "#8C7A62"
WATER = "#7FD3F2"
FOAM = "#FFFFFF"


def box(w, h):
    return "M0,0 L%s,0 L%s,%s L0,%s Z" % (f(w), f(w), f(h), f(h))


# ---------------------------------------------------------------- the unit and its parts

def chassis_shapes():
    """The unit with its casing off: the back frame, the coil fins, the filter slots and the dark
    air outlet with the blower wheel behind it."""
    w, h = BODY_W, BODY_H
    out = [path(A.rrect_d(4, 4, w - 8, h - 8, 26), fill=CASE_SH, stroke=CASE_OL, stroke_width=5),
           path(A.rrect_d(30, 14, w - 60, 120, 14), fill="#DDE6EF", stroke=CASE_OL, stroke_width=3)]
    for k in range(12):
        y = 22 + k * 9.5
        out.append(line(38, y, w - 38, y, stroke=FIN, stroke_width=4, stroke_linecap="round"))
    # Copper pipes at the ends of the coil.
    for x in (40, w - 40):
        out.append(path("M%s,20 Q%s,74 %s,128" % (f(x), f(x + (8 if x < w / 2 else -8)), f(x)), fill="none",
                        stroke="#D08A4E", stroke_width=7, stroke_linecap="round"))
    # The air outlet and the blower wheel.
    out.append(path(A.rrect_d(30, 142, w - 60, 44, 18), fill="#4A5566", stroke=A.INK, stroke_width=4))
    for k in range(22):
        x = 44 + k * 18.5
        out.append(line(x, 148, x - 6, 180, stroke="#6F7D90", stroke_width=5, stroke_linecap="round"))
    return out


def lid_shapes(dirty=True):
    """The front lid: a wide white panel with a display and a soft shine."""
    w, h = LID[2], LID[3]
    out = [path(A.rrect_d(3, 3, w - 6, h - 6, 20), fill=CASE, stroke=CASE_OL, stroke_width=5),
           path(A.rrect_d(14, 10, w - 28, 16, 8), fill="#FFFFFF", opacity=0.9),
           path(A.rrect_d(w - 96, h - 40, 64, 24, 8), fill="#3E4A5C", stroke=A.INK, stroke_width=3),
           circle(w - 52, h - 28, 5, fill=A.MINT if not dirty else "#8A96A6"),
           circle(w - 74, h - 28, 4, fill="#8A96A6")]
    if dirty:
        out += dust_blobs(w, h, 281, 9, DUST, 10, 22)
    return out


def nets_shapes(dirty=True):
    """The filter nets: two mesh panels in a blue frame."""
    w, h = NETS[2], NETS[3]
    hi, base, sh, ol = tints(A.SKY)
    out = []
    for x0 in (4, w / 2.0 + 2):
        pw = w / 2.0 - 6
        out.append(path(A.rrect_d(x0, 4, pw, h - 8, 10), fill=base, stroke=ol, stroke_width=4))
        out.append(path(A.rrect_d(x0 + 8, 10, pw - 16, h - 20, 6), fill="#EAF6FC"))
        for k in range(1, 14):
            x = x0 + 8 + k * (pw - 16) / 14.0
            out.append(line(x, 10, x, h - 10, stroke=sh, stroke_width=2, opacity=0.7))
        for k in range(1, 4):
            y = 10 + k * (h - 20) / 4.0
            out.append(line(x0 + 8, y, x0 + pw - 8, y, stroke=sh, stroke_width=2, opacity=0.7))
    if dirty:
        out += dust_blobs(w, h, 282, 8, GRIME, 8, 16)
    return out


def cap_shapes(left, dirty=True):
    w, h = CAP_L[2], CAP_L[3]
    d = A.rrect_d(3, 3, w - 6, h - 6, 16)
    out = [path(d, fill=CASE, stroke=CASE_OL, stroke_width=5),
           rect(12 if left else w - 20, 16, 8, h - 32, 4, fill="#FFFFFF", opacity=0.9)]
    for k in range(3):
        out.append(circle(w / 2.0, 40 + k * 60, 4, fill=CASE_OL))
    if dirty:
        out += dust_blobs(w, h, 283 + left, 4, DUST, 6, 12)
    return out


def tray_shapes():
    w, h = TRAY[2], TRAY[3]
    return [path(A.rrect_d(3, 3, w - 6, h - 6, 10), fill="#C8C2B6", stroke="#8F8676", stroke_width=4)] + \
        dust_blobs(w, h, 285, 10, GRIME, 5, 10)


def dust_blobs(w, h, seed, count, colour, rmin, rmax, margin=8):
    rnd = A.Lcg(seed)
    out = []
    for k in range(count):
        cx, cy = rnd.uniform(margin, w - margin), rnd.uniform(margin, h - margin)
        rx = rnd.uniform(rmin, rmax)
        out.append(path(A.blob_d(cx, cy, rx, rx * rnd.uniform(0.55, 0.9), 9, 0.25, seed * 31 + k,
                                 rot=rnd.uniform(0, 90)), fill=colour, fill_opacity=round(rnd.uniform(0.55, 0.8), 2)))
    return out


def unit_dirt():
    """Grime over the open unit: on the coil and round the outlet (faded when the rinse starts)."""
    return dust_blobs(BODY_W, BODY_H, 290, 34, GRIME, 10, 26, margin=30)


def unit_dust():
    """Grey dust on the unit's frame (dusted off last)."""
    w, h = BODY_W, BODY_H
    rnd = A.Lcg(291)
    out = []
    for k in range(40):
        side = k % 4
        if side == 0:
            cx, cy = rnd.uniform(16, w - 16), rnd.uniform(4, 14)
        elif side == 1:
            cx, cy = rnd.uniform(6, 26), rnd.uniform(10, h - 10)
        elif side == 2:
            cx, cy = rnd.uniform(w - 26, w - 6), rnd.uniform(10, h - 10)
        else:
            cx, cy = rnd.uniform(16, w - 16), rnd.uniform(132, 142)
        r = rnd.uniform(6, 13)
        out.append(path(A.blob_d(cx, cy, r, r * 0.7, 8, 0.25, 600 + k), fill=DUST, fill_opacity=0.85))
    # Cobwebs in the top corners.
    for cx, sx in ((8, 1), (w - 8, -1)):
        for a in (0, 30, 60):
            x, y = A.polar(cx, 8, 44, (a if sx > 0 else 180 - a))
            out.append(line(cx, 8, x, y, stroke="#8C8476", stroke_width=2, opacity=0.8))
        out.append(path("M%s,%s Q%s,%s %s,%s" % (f(cx + sx * 30), f(8), f(cx + sx * 24), f(24), f(cx), f(38)),
                        fill="none", stroke="#8C8476", stroke_width=2, opacity=0.8))
    return out


def water_shapes(w, h, seed, inset=20):
    rnd = A.Lcg(seed)
    out = [path(A.rrect_d(inset, inset * 0.6, w - 2 * inset, h - 1.2 * inset, 18), fill=WATER, opacity=0.45)]
    for k in range(int(w * h / 2600)):
        cx, cy = rnd.uniform(inset + 8, w - inset - 8), rnd.uniform(inset, h - inset)
        r = rnd.uniform(4, 11)
        out.append(circle(cx, cy, r, fill="#FFFFFF", opacity=0.5))
        out.append(circle(cx - r * 0.3, cy - r * 0.3, r * 0.3, fill="#FFFFFF", opacity=0.9))
    return out


def foam_shapes(w, h, seed, inset=16):
    rnd = A.Lcg(seed)
    out = []
    for k in range(int(w * h / 900)):
        cx, cy = rnd.uniform(inset, w - inset), rnd.uniform(inset, h - inset)
        r = rnd.uniform(9, 20)
        out.append(circle(cx, cy, r, fill=FOAM, opacity=0.95, stroke="#8CC8E6", stroke_width=3))
    for k in range(int(w * h / 3000)):
        cx, cy = rnd.uniform(inset, w - inset), rnd.uniform(inset, h - inset)
        out.append(circle(cx, cy, rnd.uniform(3, 6), fill=A.SKY, opacity=0.35))
    return out


# ---------------------------------------------------------------- the close-ups

def view_frame(fill):
    return [path(A.rrect_d(6, 6, VIEW_W - 12, VIEW_H - 12, 30), fill=fill, stroke=CASE_OL, stroke_width=6)]


def upper_view_shapes():
    """The upper part close up: big coil fins between two copper pipes."""
    out = view_frame("#DDE6EF")
    for k in range(16):
        y = 40 + k * 21
        out.append(path(A.rrect_d(50, y, VIEW_W - 100, 10, 5), fill="#C9D5E1", stroke=FIN, stroke_width=3))
    for x in (34, VIEW_W - 34):
        out.append(path("M%s,30 Q%s,200 %s,370" % (f(x), f(x + (16 if x < VIEW_W / 2 else -16)), f(x)),
                        fill="none", stroke="#C07A40", stroke_width=14, stroke_linecap="round"))
        out.append(path("M%s,30 Q%s,200 %s,370" % (f(x - 3), f(x + (12 if x < VIEW_W / 2 else -20)), f(x - 3)),
                        fill="none", stroke="#E6A877", stroke_width=4, stroke_linecap="round"))
    return out


def nets_view_shapes():
    """The two filter nets close up, out of the unit."""
    out = view_frame("#EEF4F8")
    hi, base, sh, ol = tints(A.SKY)
    for x0 in (24, VIEW_W / 2.0 + 6):
        pw = VIEW_W / 2.0 - 30
        out.append(path(A.rrect_d(x0, 30, pw, VIEW_H - 60, 20), fill=base, stroke=ol, stroke_width=6))
        out.append(path(A.rrect_d(x0 + 16, 46, pw - 32, VIEW_H - 92, 10), fill="#F4FBFE"))
        for k in range(1, 16):
            x = x0 + 16 + k * (pw - 32) / 16.0
            out.append(line(x, 46, x, VIEW_H - 46, stroke=sh, stroke_width=2, opacity=0.6))
        for k in range(1, 18):
            y = 46 + k * (VIEW_H - 92) / 18.0
            out.append(line(x0 + 16, y, x0 + pw - 16, y, stroke=sh, stroke_width=2, opacity=0.6))
    return out


def airpass_view_shapes():
    """The air passage close up: the blower wheel in its dark scroll, the louvre slot below."""
    out = view_frame("#D5DEE8")
    out.append(path(A.rrect_d(30, 40, VIEW_W - 60, 250, 110), fill="#4A5566", stroke=A.INK, stroke_width=5))
    for k in range(30):
        x = 70 + k * 13.3
        out.append(path("M%s,70 Q%s,165 %s,260" % (f(x), f(x - 12), f(x)), fill="none", stroke="#8C9AAE",
                        stroke_width=6, stroke_linecap="round"))
    out.append(rect(40, 160, VIEW_W - 80, 10, 5, fill="#6F7D90"))
    out.append(path(A.rrect_d(40, 306, VIEW_W - 80, 56, 18), fill="#3E4A5C", stroke=A.INK, stroke_width=4))
    for k in range(6):
        y = 316 + k * 8
        out.append(line(56, y, VIEW_W - 56, y, stroke="#6F7D90", stroke_width=3))
    return out


def view_dirt(seed, count, colour=GRIME, w=CLEAN_W, h=CLEAN_H):
    return dust_blobs(w, h, seed, count, colour, 14, 34, margin=24)


def net_dirt(seed):
    """The grime of one net (half the rubbed area)."""
    return dust_blobs(CLEAN_W / 2.0, CLEAN_H, seed, 16, GRIME, 12, 28, margin=26)


# ---------------------------------------------------------------- tools (tips at their top)

def spray_shapes(mist=False):
    """The water spray: a blue bottle with a trigger head at the top."""
    hi, base, sh, ol = tints(A.SKY)
    d = A.rrect_d(36, 44, 50, 62, 14)
    out = [path(d, fill=sh), path(d, fill=base, transform=A.shrink(61, 75, 0.88)),
           rect(44, 54, 8, 40, 4, fill=hi), path(d, fill="none", stroke=ol, stroke_width=5),
           path("M44,44 L44,26 L92,22 L98,32 L78,36 L78,44 Z", fill=A.WHITE, stroke=A.INK, stroke_width=4),
           path("M70,36 Q84,48 76,62", fill="none", stroke=A.INK, stroke_width=5, stroke_linecap="round"),
           rect(94, 22, 10, 10, 3, fill=A.INK)]
    if mist:
        for k, (x, y, r) in enumerate(((60, 10, 7), (74, 6, 6), (88, 9, 7), (102, 12, 6), (50, 14, 5), (82, 16, 5))):
            out.append(circle(x, y, r, fill=WATER, opacity=0.8))
    return out


def foam_brush_shapes(foam=False):
    """The foam brush: a round pink sponge head on a short handle, sponge at the top."""
    hi, base, sh, ol = tints(A.PINK)
    whi, wb, wsh, wol = tints(A.WOOD)
    out = [rect(50, 50, 20, 56, 9, fill=wb, stroke=wol, stroke_width=5), rect(55, 56, 6, 40, 3, fill=whi),
           path(A.rrect_d(12, 6, 96, 50, 22), fill=base, stroke=ol, stroke_width=5),
           circle(34, 24, 5, fill=sh), circle(62, 18, 4, fill=sh), circle(86, 30, 6, fill=sh),
           rect(22, 12, 44, 7, 4, fill=hi)]
    if foam:
        for x, y, r in ((24, 8, 12), (46, 4, 13), (70, 6, 12), (92, 10, 11), (58, 16, 9)):
            out.append(circle(x, y, r, fill=FOAM, stroke="#D6EEF8", stroke_width=2))
    return out


def rinse_shapes(jet=False):
    """The rinse gun: a green nozzle on a hose grip, nozzle at the top."""
    hi, base, sh, ol = tints(A.MINT)
    out = [path("M44,106 L44,58 Q44,46 56,46 L64,46 Q76,46 76,58 L76,106 Z", fill=base, stroke=ol, stroke_width=5),
           rect(50, 60, 7, 38, 3, fill=hi),
           path(A.rrect_d(50, 14, 20, 36, 6), fill=A.STEEL, stroke=lighten(A.STEEL, -0.3), stroke_width=4),
           path(A.rrect_d(40, 6, 40, 14, 6), fill=lighten(A.STEEL, -0.1), stroke=lighten(A.STEEL, -0.3), stroke_width=4),
           path("M76,70 Q96,74 92,96", fill="none", stroke=ol, stroke_width=6, stroke_linecap="round")]
    if jet:
        out.append(path("M48,4 L30,-2 L90,-2 L72,4 Z", fill=WATER, opacity=0.8))
        for x in (38, 52, 66, 80):
            out.append(circle(x, 0, 5, fill=WATER, opacity=0.85))
    return out


def duster_shapes(fluffy=False):
    """The feather duster: a fan of grey-lavender feathers on a wooden stick, feathers on top."""
    hi, base, sh, ol = tints(A.LAVENDER)
    whi, wb, wsh, wol = tints(A.WOOD)
    out = [rect(52, 56, 16, 50, 7, fill=wb, stroke=wol, stroke_width=5), rect(56, 62, 5, 36, 3, fill=whi)]
    for k, a in enumerate((-60, -35, -12, 12, 35, 60)):
        x, y = A.polar(60, 60, 46, a - 90)
        out.append(path(A.blob_d((60 + x) / 2, (60 + y) / 2, 13, 28, 8, 0.15, 700 + k, rot=a + 90), fill=base,
                        stroke=ol, stroke_width=4))
    out.append(path(A.blob_d(60, 30, 16, 24, 8, 0.1, 707), fill=hi, stroke=ol, stroke_width=4))
    if fluffy:
        for x, y in ((18, 20), (100, 22), (30, 4), (92, 6)):
            out.append(circle(x, y, 4, fill=DUST, opacity=0.8))
    return out


TOOLS = {
    "spray": spray_shapes,
    "foambrush": foam_brush_shapes,
    "rinse": rinse_shapes,
    "duster": duster_shapes,
}


# ---------------------------------------------------------------- the switch and the wind

def controller_shapes(new):
    """The wall controller: the old one grey with a cracked screen, the new one bright."""
    w, h = 70, 100
    base = "#FFFFFF" if new else "#B9B4AA"
    ol = CASE_OL if new else "#7F786C"
    out = [path(A.rrect_d(4, 4, w - 8, h - 8, 14), fill=base, stroke=ol, stroke_width=5),
           path(A.rrect_d(12, 12, w - 24, 30, 6), fill="#7FE3C6" if new else "#4A4F57",
                stroke=A.INK, stroke_width=3)]
    if new:
        out.append(circle(w / 2.0, 68, 14, fill=A.MINT, stroke=lighten(A.MINT, -0.3), stroke_width=4))
        out.append(path("M35,60 L35,68", stroke=A.WHITE, stroke_width=4, stroke_linecap="round", fill="none"))
        out.append(path("M29,63 A8,8 0 1,0 41,63", stroke=A.WHITE, stroke_width=3, fill="none",
                        stroke_linecap="round"))
    else:
        out.append(path("M18,16 L30,28 L26,36 L40,40", fill="none", stroke="#C9CDD2", stroke_width=2))
        out.append(circle(w / 2.0, 68, 12, fill="#8F887C", stroke="#6B655B", stroke_width=4))
    return out


def wind_shapes():
    """Cool air blowing down out of the unit: soft curved blue streaks."""
    w, h = 460, 150
    out = []
    for k in range(7):
        x = 40 + k * 64
        out.append(path("M%s,6 Q%s,60 %s,%s" % (f(x), f(x - 24), f(x + 8), f(h - 10)), fill="none",
                        stroke="#A6E3F7", stroke_width=10, stroke_linecap="round", opacity=0.75))
        out.append(path("M%s,6 Q%s,60 %s,%s" % (f(x), f(x - 24), f(x + 8), f(h - 10)), fill="none",
                        stroke="#FFFFFF", stroke_width=3, stroke_linecap="round", opacity=0.8))
    return out


def wind_puff():
    return A.svg(40, 40, [ellipse(20, 20, 18, 9, fill="#FFFFFF", opacity=0.9)])


def zone_shapes(w, h):
    return [path(A.rrect_d(5, 5, w - 10, h - 10, min(16, w / 3.0)), fill="#FFFFFF", opacity=0.6,
                 stroke=A.OCEAN, stroke_width=8, stroke_dasharray="16,10")]


# ---------------------------------------------------------------- whole pictures

def unit_clean():
    """The unit with its new casing on."""
    out = chassis_shapes()
    for part, shapes in ((LID, lid_shapes(False)), (NETS, nets_shapes(False)), (CAP_L, cap_shapes(True, False)),
                         (CAP_R, cap_shapes(False, False))):
        x, y, w, h = part
        out += group(shapes, "translate(%s %s)" % (f(BODY_W / 2.0 + x * 100 - w / 2.0), f(BODY_H / 2.0 - y * 100 - h / 2.0)))
    return out


def unit_dirty():
    out = chassis_shapes() + unit_dirt()
    for part, shapes in ((LID, lid_shapes()), (NETS, nets_shapes()), (CAP_L, cap_shapes(True)),
                         (CAP_R, cap_shapes(False)), (TRAY, tray_shapes())):
        x, y, w, h = part
        out += group(shapes, "translate(%s %s)" % (f(BODY_W / 2.0 + x * 100 - w / 2.0), f(BODY_H / 2.0 - y * 100 - h / 2.0)))
    return out


def art_background():
    body = [rect(0, 0, BGW, BGH, 0, fill=WALL)]
    # Soft wallpaper stripes and a skirting board with the floor.
    for k in range(16):
        body.append(rect(k * 100 + 30, 0, 40, BGH, 0, fill="#FFFFFF", opacity=0.35))
    floor = M.y(-3.6)
    body.append(rect(0, floor, BGW, BGH - floor, 0, fill=lighten(A.WOOD, 0.22)))
    for k in range(8):
        y = floor + 30 + k * 70
        body.append(line(0, y, BGW, y, stroke=lighten(A.WOOD, 0.1), stroke_width=5))
    body.append(rect(0, floor - 22, BGW, 26, 0, fill="#FFFFFF", stroke=CASE_OL, stroke_width=4))
    # The unit's shadow on the wall.
    sx, sy = M.p(AC_AT[0] - BODY_W / 200.0 + 0.1, AC_AT[1] + BODY_H / 200.0 - 0.12)
    body.append(path(A.rrect_d(sx, sy, BODY_W, BODY_H, 26), fill="#C8DCEA", opacity=0.7))
    # A plant in the corner, out of the way of everything.
    px, py = M.p(3.6, -3.4)
    body.append(path(A.rrect_d(px - 50, py - 60, 100, 80, 14), fill=A.TOMATO, stroke=lighten(A.TOMATO, -0.2),
                     stroke_width=5))
    for k, a in enumerate((-45, -15, 15, 45)):
        x, y = A.polar(px, py - 70, 70, a - 90)
        body.append(path(A.blob_d((px + x) / 2, (py - 70 + y) / 2, 20, 42, 7, 0.1, 760 + k, rot=a),
                         fill=A.GRASS, stroke=lighten(A.GRASS, -0.2), stroke_width=4))
    return A.svg(BGW, BGH, body)


def scene_card(w, h, body_shapes, extra=(), fill="#E8F6FF"):
    out = A.card(w, h, fill)
    sc = w * 0.78 / BODY_W
    out += group(body_shapes, "translate(%s %s) scale(%s)" % (f(w * 0.11), f(h * 0.2), f(sc)))
    return out + list(extra)


def tool_at(name, x, y, s=1.0, held=False):
    return group(TOOLS[name](held), "translate(%s %s) scale(%s)" % (f(x), f(y), f(s)))


def art_hint0():
    """Tap the casing off: the lid lifting with a hand on it, arrows for the parts after it."""
    w = h = 700
    extra = A.arrow_from_to((350, 250), (350, 120))
    extra += A.arrow_from_to((560, 300), (680, 300), 0.7)
    extra += A.arrow_from_to((140, 300), (20, 300), 0.7)
    extra += A.embed_common("hand.svg", "translate(300 200) scale(0.8)")
    return A.svg(w, h, scene_card(w, h, unit_dirty(), extra))


def art_hint1():
    """Spray, foam and rinse the unit: the three tools rubbed over it in turn."""
    w = h = 700
    body = chassis_shapes() + unit_dirt() + group(foam_shapes(BODY_W - 60, 110, 11), "translate(30 20)")
    extra = [path("M150,360 Q250,300 350,360 T550,360", fill="none", stroke=A.ORANGE, stroke_width=12,
                  stroke_linecap="round", stroke_dasharray="2,24")]
    extra += tool_at("spray", 110, 470, 1.1, True) + tool_at("foambrush", 290, 470, 1.1, True)
    extra += tool_at("rinse", 470, 470, 1.1, True)
    extra += A.embed_common("hand.svg", "translate(330 540) scale(0.7)")
    return A.svg(w, h, scene_card(w, h, body, extra))


def closeup_hint(shapes, tool_names):
    w = h = 700
    out = A.card(w, h, "#E8F6FF")
    out += group(shapes, "translate(90 70) scale(1.0)")
    out.append(path("M150,300 Q250,240 350,300 T550,300", fill="none", stroke=A.ORANGE, stroke_width=12,
                    stroke_linecap="round", stroke_dasharray="2,24"))
    n = len(tool_names)
    for k, name in enumerate(tool_names):
        centre = w / 2.0 + (k - (n - 1) / 2.0) * 200
        out += tool_at(name, centre - TOOL_W * 0.6, 500, 1.2, True)
    out += A.embed_common("hand.svg", "translate(%s 560) scale(0.7)" % f(w / 2.0 - (n - 1) * 100 + 10))
    return A.svg(w, h, out)


def art_hint4():
    """Put the new parts back: a cap dragged onto its place, then the remote tapped."""
    w = h = 700
    extra = A.arrow_from_to((200, 560), (110, 330))
    extra += group(cap_shapes(True, False), "translate(230 520) rotate(90) scale(0.9)")
    extra += group(controller_shapes(True), "translate(520 480) scale(1.3)")
    extra += A.embed_common("hand.svg", "translate(540 560) scale(0.7)")
    body = chassis_shapes() + group(zone_shapes(CAP_L[2], CAP_L[3]), "translate(0 0)")
    return A.svg(w, h, scene_card(w, h, body, extra))


def blowing(w, h):
    return group(wind_shapes(), "translate(%s %s) scale(%s)" % (f(w * 0.13), f(h * 0.2 + BODY_H * w * 0.78 / BODY_W),
                                                                  f(w * 0.74 / 460)))


def art_complete():
    w = h = 400
    extra = blowing(w, h) + A.embed_common("sparkle.svg", "translate(20 30) scale(0.7)")
    extra += A.embed_common("heart.svg", "translate(300 20) scale(0.45)")
    return A.svg(w, h, scene_card(w, h, unit_clean(), extra))


def art_fail():
    return A.svg(400, 400, scene_card(400, 400, unit_dirty(), fill="#F1EEE8"))


def art_thumbnail():
    w = h = 400
    extra = blowing(w, h) + A.embed_common("sparkle.svg", "translate(300 250) scale(0.7)")
    extra += A.embed_common("sparkle.svg", "translate(20 260) scale(0.6)")
    extra += tool_at("spray", 150, 270, 0.9, True)
    return A.svg(w, h, scene_card(w, h, unit_clean(), extra))


def art():
    pics = {
        "background.svg": art_background(),
        "chassis.svg": A.svg(BODY_W, BODY_H, chassis_shapes()),
        "unit_dirt.svg": A.svg(BODY_W, BODY_H, unit_dirt()),
        "unit_dust.svg": A.svg(BODY_W, BODY_H, unit_dust()),
        "unit_water.svg": A.svg(BODY_W, BODY_H, water_shapes(BODY_W, BODY_H, 292, 24)),
        "unit_foam.svg": A.svg(BODY_W, BODY_H, foam_shapes(BODY_W, BODY_H, 293, 22)),
        "lid.svg": A.svg(LID[2], LID[3], lid_shapes()),
        "lid_new.svg": A.svg(LID[2], LID[3], lid_shapes(False)),
        "nets.svg": A.svg(NETS[2], NETS[3], nets_shapes()),
        "nets_new.svg": A.svg(NETS[2], NETS[3], nets_shapes(False)),
        "cap_left.svg": A.svg(CAP_L[2], CAP_L[3], cap_shapes(True)),
        "cap_right.svg": A.svg(CAP_R[2], CAP_R[3], cap_shapes(False)),
        "cap_left_new.svg": A.svg(CAP_L[2], CAP_L[3], cap_shapes(True, False)),
        "cap_right_new.svg": A.svg(CAP_R[2], CAP_R[3], cap_shapes(False, False)),
        "tray.svg": A.svg(TRAY[2], TRAY[3], tray_shapes()),
        "zone_lid.svg": A.svg(LID[2], LID[3], zone_shapes(LID[2], LID[3])),
        "zone_nets.svg": A.svg(NETS[2], NETS[3], zone_shapes(NETS[2], NETS[3])),
        "zone_cap.svg": A.svg(CAP_L[2], CAP_L[3], zone_shapes(CAP_L[2], CAP_L[3])),
        "upper.svg": A.svg(VIEW_W, VIEW_H, upper_view_shapes()),
        "nets_view.svg": A.svg(VIEW_W, VIEW_H, nets_view_shapes()),
        "airpass.svg": A.svg(VIEW_W, VIEW_H, airpass_view_shapes()),
        "upper_dirt.svg": A.svg(CLEAN_W, CLEAN_H, view_dirt(294, 30)),
        "net_dirt_a.svg": A.svg(CLEAN_W / 2.0, CLEAN_H, net_dirt(295)),
        "net_dirt_b.svg": A.svg(CLEAN_W / 2.0, CLEAN_H, net_dirt(296)),
        "airpass_dirt.svg": A.svg(CLEAN_W, CLEAN_H, view_dirt(297, 30, "#6E604C")),
        "view_water.svg": A.svg(CLEAN_W, CLEAN_H, water_shapes(CLEAN_W, CLEAN_H, 298)),
        "view_foam.svg": A.svg(CLEAN_W, CLEAN_H, foam_shapes(CLEAN_W, CLEAN_H, 299)),
        "switch_old.svg": A.svg(70, 100, controller_shapes(False)),
        "switch_new.svg": A.svg(70, 100, controller_shapes(True)),
        "wind.svg": A.svg(460, 150, wind_shapes()),
        "wind_puff.svg": wind_puff(),
        "stamp.svg": A.soft_stamp(),
        "hint0.svg": art_hint0(), "hint1.svg": art_hint1(),
        "hint2.svg": closeup_hint(upper_view_shapes() + group(view_dirt(294, 30), "translate(20 25)"),
                                  ["spray", "foambrush", "rinse"]),
        "hint3.svg": closeup_hint(nets_view_shapes() + group(net_dirt(295), "translate(20 25)")
                                  + group(net_dirt(296), "translate(260 25)"), ["foambrush", "rinse"]),
        "hint4.svg": art_hint4(),
        "complete.svg": art_complete(), "fail.svg": art_fail(),
        "thumbnail.svg": art_thumbnail(),
    }
    for name, make in TOOLS.items():
        pics[name + ".svg"] = A.svg(TOOL_W, TOOL_H, make(False))
        pics[name + "_held.svg"] = A.svg(TOOL_W, TOOL_H, make(True))
    return pics


# ---------------------------------------------------------------- template

obj = A.obj

TOOL_CLAMP = {"ClampXVal1": -2.4, "ClampXVal2": 2.4, "ClampYVal1": -3.2, "ClampYVal2": 1.9}
TIP_Y = TOOL_H / 200.0 - 0.08
LOOPS = {"spray": "audio/water_loop.wav", "foambrush": "audio/bubbles_loop.wav", "rinse": "audio/water_loop.wav",
         "duster": "audio/scrub_loop.wav"}


def surface(sid, picture, order, tip, mode, at=(0, 0)):
    return A.rub_surface(ART, sid, picture, order, tip, mode, position=list(at))


def tool(step, kind, surface_id, limit=0.8):
    """The rub tool of a cleaning step: it waits at local x -8 of its holder (left of the view),
    slides in to x 0 and rubs at its top edge; its picture changes while held."""
    tid = "tool%d" % step
    t = obj(tid, [
        sprite(kind + ".svg", 40),
        {"type": "BoxCollider2D", "size": [1.1, 1.1]},
        {"type": "AudioSource", "clip": LOOPS[kind], "loop": True, "volume": 0.5, "playOnAwake": False},
        dict({"type": "PaintDragNew", "PaintManager": surface_id + "#RubsheetManager",
              "eraseProgress": surface_id + "#EraseProgress", "eraseLimit": limit,
              "thisSource": tid + "#AudioSource", "canStartAudio": True,
              "OnScratchComplete": [{"target": "level", "method": "Step%dDone" % step}]}, **TOOL_CLAMP),
        {"type": "Level28ToolSprite", "default_Sp": ART + kind + ".svg", "selected_Sp": ART + kind + "_held.svg"},
    ], [obj(tid + "Tip", position=[0, TIP_Y])], position=[-8, 0])
    return t


def part(pid, picture, spot, order, no, clip=True, children=()):
    x, y, w, h = spot
    return obj(pid, [
        sprite(picture, order),
        {"type": "BoxCollider2D", "size": [w / 100.0, h / 100.0], "enabled": False},
        dict({"type": "Lvl28TapToRemove", "thisLevel": "level", "partNo": no},
             **({"RemoveClip": "audio/ac_part_off.wav"} if clip else {})),
    ], children, position=[x, y])


def zone(zid, picture, spot):
    x, y, w, h = spot
    return obj(zid, [sprite(picture, -12),
                     {"type": "BoxCollider2D", "size": [w / 100.0 * 0.6, h / 100.0 * 0.6], "isTrigger": True}],
               position=[x, y], active=False)


def new_part(pid, picture, spot, at, zone_id, order, rot=0):
    x, y, w, h = spot
    return obj(pid, [
        sprite(picture, 20),
        {"type": "BoxCollider2D", "size": [w / 100.0, h / 100.0]},
        {"type": "BasicDrag", "ClampX_L": -2.5, "ClampX_H": 2.5, "ClampY_L": -3.8, "ClampY_H": 2.4},
        {"type": "Lvl28PartPlace", "thisLevel": "level", "ParentTool": pid + "#BasicDrag", "TargetObj": zone_id,
         "placeOrder": order, "ToolPlaceClip": "audio/place.wav"},
    ], position=list(at), rotation=rot, active=False)


def view(vid, picture, dirt, layers):
    """A close-up: its picture, its dirt and its layers, waiting left of the view."""
    cx, cy = CLEAN_AT[0] - VIEW_AT[0], CLEAN_AT[1] - VIEW_AT[1]
    kids = [obj(vid + "Picture", [sprite(picture, -40)])]
    kids += dirt
    kids += layers
    return obj(vid, [], kids, position=[-10, VIEW_AT[1]]), (cx, cy)


def template():
    cx, cy = CLEAN_AT[0] - VIEW_AT[0], CLEAN_AT[1] - VIEW_AT[1]
    lw, lh = CLEAN_W / 400.0, 0  # half a net's width (world), for the two net dirts

    def layer(lid, sid, picture, tip, mode, order, at=(cx, cy), active=True):
        return obj(lid, [], [surface(sid, picture, order, tip, mode, at)], active=active)

    # The whole unit.
    unit = obj("ac", [], [
        obj("acChassis", [sprite("chassis.svg", -40)]),
        obj("acDirt", [sprite("unit_dirt.svg", -38)]),
        layer("acWater2", "water2", "unit_water.svg", "tool2Tip", 1, -34, (0, 0)),
        layer("acFoam3", "foam3", "unit_foam.svg", "tool3Tip", 1, -32, (0, 0)),
        layer("acWater4", "water4", "unit_water.svg", "tool4Tip", 0, -34, (0, 0)),
        layer("acFoam4", "foam4", "unit_foam.svg", "tool4Tip", 0, -32, (0, 0)),
        layer("acDust5", "dust5", "unit_dust.svg", "tool5Tip", 0, -30, (0, 0)),
        part("partLid", "lid.svg", LID, -20, 1, children=[
            obj("lidHand", [sprite("art/common/hand.svg", -19)], position=[1.35, -0.5], scale=0.6)]),
        part("partNets", "nets.svg", NETS, -21, 2),
        part("partCapL", "cap_left.svg", CAP_L, -19, 3),
        part("partCapR", "cap_right.svg", CAP_R, -19, 4),
        part("partTray", "tray.svg", TRAY, -22, 5),
        zone("zoneLid", "zone_lid.svg", LID),
        zone("zoneNets", "zone_nets.svg", NETS),
        zone("zoneCapL", "zone_cap.svg", CAP_L),
        zone("zoneCapR", "zone_cap.svg", CAP_R),
    ], position=list(AC_AT))

    upper, _ = view("upperView", "upper.svg", [obj("upperDirt", [sprite("upper_dirt.svg", -38)], position=[cx, cy])], [
        layer("upperWater6", "water6", "view_water.svg", "tool6Tip", 1, -34),
        layer("upperFoam7", "foam7", "view_foam.svg", "tool7Tip", 1, -32),
        layer("upperWater8", "water8", "view_water.svg", "tool8Tip", 0, -34),
        layer("upperFoam8", "foam8", "view_foam.svg", "tool8Tip", 0, -32),
    ])
    nets, _ = view("netsView", "nets_view.svg", [
        obj("netDirtA", [sprite("net_dirt_a.svg", -38)], position=[cx - CLEAN_W / 400.0, cy]),
        obj("netDirtB", [sprite("net_dirt_b.svg", -38)], position=[cx + CLEAN_W / 400.0, cy]),
    ], [
        layer("netsFoam9", "foam9", "view_foam.svg", "tool9Tip", 1, -32),
        layer("netsFoam10", "foam10", "view_foam.svg", "tool10Tip", 0, -32),
    ])
    airpass, _ = view("airView", "airpass.svg", [obj("airDirt", [sprite("airpass_dirt.svg", -38)], position=[cx, cy])], [
        layer("airFoam11", "foam11", "view_foam.svg", "tool11Tip", 1, -32),
        layer("airFoam12", "foam12", "view_foam.svg", "tool12Tip", 0, -32),
    ])

    kinds = {2: ("spray", "water2"), 3: ("foambrush", "foam3"), 4: ("rinse", "water4"), 5: ("duster", "dust5"),
             6: ("spray", "water6"), 7: ("foambrush", "foam7"), 8: ("rinse", "water8"), 9: ("foambrush", "foam9"),
             10: ("rinse", "foam10"), 11: ("foambrush", "foam11"), 12: ("rinse", "foam12")}
    tools = obj("tools", [], [tool(s, k, sid) for s, (k, sid) in sorted(kinds.items())], position=list(TOOL_REST))

    ax, ay = AC_AT
    parts_back = [
        new_part("newLid", "lid_new.svg", LID, (7.0, -1.9), "zoneLid", 18),
        new_part("newNets", "nets_new.svg", NETS, (0, -2.3), "zoneNets", 17),
        new_part("newCapL", "cap_left_new.svg", CAP_L, (-1.4, -3.4), "zoneCapL", 19, 90),
        new_part("newCapR", "cap_right_new.svg", CAP_R, (1.4, -3.4), "zoneCapR", 19, 90),
    ]
    switch_old = obj("switchOld", [sprite("switch_old.svg", -60)], position=[-2.0, -0.55])
    turn_on = obj("acOn", [{"type": "Lvl28TapToTurnOnAc", "thisLevel": "level"}], active=False)
    switch_new = obj("switchNewHolder", [], [obj("switchNew", [
        sprite("switch_new.svg", 30),
        {"type": "BoxCollider2D", "size": [0.9, 1.1]},
        {"type": "TapTarget", "requireSingleTouch": False,
         "OnTapEvent": [{"target": "acOn#Lvl28TapToTurnOnAc", "method": "SwitchOn"}]},
    ], [obj("switchHand", [sprite("art/common/hand.svg", 31)], position=[0.45, -0.45], scale=0.6)], active=False)],
        position=[-2.0, -2.75])
    wind = obj("wind", [
        sprite("wind.svg", -10),
        {"type": "AudioSource", "clip": "audio/ac_wind_loop.wav", "loop": True, "volume": 0, "playOnAwake": True},
    ], [obj("windPuffs", [{"type": "ParticleSystem", "sprite": ART + "wind_puff.svg", "looping": True,
                            "playOnAwake": True, "duration": 1.0, "emissionRate": 14, "burstCount": 0,
                            "startLifetime": [0.8, 1.3], "startSpeed": [1.2, 2.0], "startSize": [0.12, 0.26],
                            "direction": -100, "spreadAngle": 40, "gravity": 0, "startColor": "#E6F7FFEE",
                            "endColor": "#E6F7FF00", "sortingOrder": -9}], position=[0, 0.3])],
        position=[ax, ay - BODY_H / 200.0 - 0.75], active=False)
    upper_start = obj("acUpperStart", [], position=[0, -1.9])

    tools_list = ["tool%d" % s for s in range(2, 13)]
    level = {
        "type": "Level28", "levelTime": 180,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint%d.svg" % k for k in range(5)],
        "AllDrags": ["newLid", "newNets", "newCapL", "newCapR"],
        "AllDrags2": tools_list,
        "DisableSfxOnCompleteFail": ["wind"] + tools_list,
        "level_BG_Music": "audio/music/calm3.json",
        "AC": "ac", "AC_UpperToClean": "upperView", "AC_NetsToClean": "netsView", "AC_AirPassToClean": "airView",
        "allPartsCol": ["partLid#BoxCollider2D", "partNets#BoxCollider2D", "partCapL#BoxCollider2D",
                        "partCapR#BoxCollider2D", "partTray#BoxCollider2D"],
        "AcPartsToPlace": ["newLid", "newNets", "newCapL", "newCapR"],
        "AcPartsTargets": ["zoneLid", "zoneNets", "zoneCapL", "zoneCapR"],
        "AcUpperStart": "acUpperStart",
        "SwitchOld": "switchOld", "SwitchNew": "switchNew", "WindAnim": "wind", "WindAnimSource": "wind#AudioSource",
        "WaterAcMainStep2": "acWater2", "FoamAcMainStep3": "acFoam3", "WaterLayerStep4": "acWater4",
        "FoamLayerStep4": "acFoam4", "DirtLayerStep5": "acDust5", "WaterLayerStep6": "upperWater6",
        "FoamLayerStep7": "upperFoam7", "WaterLayerStep8": "upperWater8", "FoamLayerStep8": "upperFoam8",
        "FoamLayerStep9": "netsFoam9", "FoamLayerStep10": "netsFoam10", "FoamLayerStep11": "airFoam11",
        "FoamLayerStep12": "airFoam12",
        "DirtAcMainStep4": "acDirt#SpriteRenderer", "DirtLayerStep8": "upperDirt#SpriteRenderer",
        "DirtLayerStep10A": "netDirtA#SpriteRenderer", "DirtLayerStep10B": "netDirtB#SpriteRenderer",
        "DirtLayerStep12": "airDirt#SpriteRenderer",
    }
    managers = {2: ["water2"], 3: ["foam3"], 4: ["water4", "foam4"], 5: ["dust5"], 6: ["water6"], 7: ["foam7"],
                8: ["water8", "foam8"], 9: ["foam9"], 10: ["foam10"], 11: ["foam11"], 12: ["foam12"]}
    brushes = {2: 1.6, 3: 1.6, 4: 1.8, 5: 1.4, 6: 1.8, 7: 1.8, 8: 2.0, 9: 1.8, 10: 2.0, 11: 1.8, 12: 2.0}
    for s in range(2, 13):
        level["ToolStep%d" % s] = "tool%d" % s
        level["BrushScale%d" % s] = [brushes[s], brushes[s]]
        ids = managers[s]
        if len(ids) == 1:
            level["PaintManagerStep%d" % s] = ids[0] + "#RubsheetManager"
        else:
            level["PaintManagerStep%d_A" % s] = ids[0] + "#RubsheetManager"
            level["PaintManagerStep%d_B" % s] = ids[1] + "#RubsheetManager"
    children = [obj("background", [sprite("background.svg", -100)]), switch_old, unit, upper, nets, airpass,
                wind, tools] + parts_back + [upper_start, switch_new, turn_on]
    return {"objects": [obj("level", [level], children)]}
