"""Level 18, shirt: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  a blue shirt hangs on a wooden hanger from a rail at the top of a laundry-room wall, its body
  from y -2.2 to 2.4; coffee and ink stains cover its front and sleeves (the scrub-off surface,
  drawn over the shirt). The scanner waits below the view and slides up to (0, -3.5), under
  the shirt's hem; its light window, at the top of the scanner, is where it lifts the stain.
"""

import gen_level_art as A
from gen_level_art import f, path, circle, ellipse, rect, line, group, tints, lighten
from levelart import onetool as T

ART = "art/level18/"

SHIRT_W, SHIRT_H = 460, 470
SHIRT_AT = (0.0, 0.15)          # centre of the shirt picture
DIRT_W, DIRT_H = 400, 420
DIRT_AT = (0.0, 0.1)
TOOL_W, TOOL_H = 100, 150
TOOL_START = (0.0, -6.6)        # below the view; the level slides it to (0, -3.5)
TIP = (0.0, 0.43)               # the light window, local to the scanner
STAMP = (80, 50)

BGW, BGH = 1400, 2200
M = A.WorldMap(BGW, BGH)
WALL = "#E8F6FF"
FLOOR_Y = -3.3


def shirt_shapes():
    hi, base, sh, ol = tints(A.SKY)
    body = ("M175,40 L95,62 L15,150 L55,218 L100,188 L100,440 Q100,458 118,458 L342,458 "
            "Q360,458 360,440 L360,188 L405,218 L445,150 L365,62 L285,40 Q230,82 175,40 Z")
    out = [path(body, fill=sh),
           path(body, fill=base, transform=A.shrink(230, 250, 0.95)),
           path("M120,200 L120,430 L150,430 L150,205 Z", fill=hi, opacity=0.6),
           path("M38,152 L98,80 L112,100 L60,170 Z", fill=hi, opacity=0.5),
           path(body, fill="none", stroke=ol, stroke_width=6, stroke_linejoin="round")]
    # Collar flaps, the placket with its buttons, a pocket, the cuffs.
    for d in ("M175,40 L205,100 L230,72 Z", "M285,40 L255,100 L230,72 Z"):
        out.append(path(d, fill=hi, stroke=ol, stroke_width=5, stroke_linejoin="round"))
    out.append(line(230, 80, 230, 456, stroke=ol, stroke_width=4))
    for y in (125, 185, 245, 305, 365, 420):
        out.append(circle(242, y, 7, fill=A.WHITE, stroke=ol, stroke_width=3))
    out.append(path(A.rrect_d(270, 150, 56, 60, 8), fill=lighten(A.SKY, -0.03), stroke=ol, stroke_width=4))
    out.append(line(270, 166, 326, 166, stroke=ol, stroke_width=3))
    for d in ("M22,160 L48,205", "M438,160 L412,205"):
        out.append(path(d, fill="none", stroke=ol, stroke_width=4, stroke_linecap="round"))
    return out


def art_shirt():
    return A.svg(SHIRT_W, SHIRT_H, shirt_shapes())


STAIN_COLOURS = ["#8B6B4A", "#7A5C3E", "#6B7386", "#9C7B55", "#5E5A66"]


def stains(w, h, seed, count, scale=1.0, spots=None):
    """Blotchy coffee and ink stains inside the given spots (x, y, rx, ry) of the picture."""
    rnd = A.Lcg(seed)
    out = []
    for k in range(count):
        sx, sy, srx, sry = spots[k % len(spots)]
        cx, cy = sx + rnd.uniform(-srx, srx), sy + rnd.uniform(-sry, sry)
        rx = rnd.uniform(22, 46) * scale
        ry = rx * rnd.uniform(0.6, 0.95)
        c = STAIN_COLOURS[k % len(STAIN_COLOURS)]
        out.append(path(A.blob_d(cx, cy, rx, ry, 9, 0.24, seed * 31 + k, rot=rnd.uniform(0, 90)), fill=c,
                        fill_opacity=round(rnd.uniform(0.5, 0.66), 2)))
        out.append(path(A.blob_d(cx + rx * 0.15, cy - ry * 0.1, rx * 0.5, ry * 0.5, 7, 0.25, seed * 17 + k),
                        fill=A.lighten(c, -0.08), fill_opacity=0.4))
        for s in range(2):
            out.append(circle(cx + rnd.uniform(-1.5, 1.5) * rx, cy + rnd.uniform(-1.4, 1.4) * ry,
                              rnd.uniform(4, 8) * scale, fill=c, fill_opacity=0.5))
    return out


# The shirt's front and sleeves, in the stain picture's own units.
STAIN_SPOTS = [(200, 150, 90, 70), (200, 300, 100, 80), (140, 220, 40, 120), (265, 230, 40, 120),
               (55, 120, 30, 30), (345, 120, 30, 30), (200, 370, 90, 25)]


def art_dirt():
    return A.svg(DIRT_W, DIRT_H, stains(DIRT_W, DIRT_H, 18, 24, 1.0, STAIN_SPOTS))


def tool_shapes():
    hi, base, sh, ol = tints(A.OCEAN)
    ghi, gb, gsh, gol = tints(A.MINT)
    khi, kb, ksh, kol = tints(A.STEEL)
    head = A.rrect_d(6, 6, 88, 56, 20)
    grip = A.rrect_d(34, 56, 32, 88, 14)
    return [
        path(grip, fill=ksh), path(grip, fill=kb, transform=A.shrink(50, 100, 0.86)),
        rect(42, 72, 6, 60, 3, fill=khi),
        path(grip, fill="none", stroke=kol, stroke_width=5),
        path(A.rrect_d(44, 78, 12, 22, 5), fill=A.SUN, stroke=lighten(A.SUN, -0.25), stroke_width=3),
        path(head, fill=sh), path(head, fill=base, transform=A.shrink(50, 34, 0.9)),
        path(A.rrect_d(16, 16, 68, 30, 12), fill="url(#glow)", stroke=gol, stroke_width=4),
        rect(22, 20, 40, 6, 3, fill=A.WHITE, opacity=0.7),
        path(head, fill="none", stroke=ol, stroke_width=5),
    ]


GLOW = ('<linearGradient id="glow" x1="0%" y1="0%" x2="0%" y2="100%">'
        '<stop offset="0" stop-color="#E6FFF8"/><stop offset="1" stop-color="#48CFAD"/></linearGradient>')


def art_tool():
    return A.svg(TOOL_W, TOOL_H, tool_shapes(), defs=(GLOW,))


def art_background():
    body = [rect(0, 0, BGW, BGH, 0, fill=WALL)]
    for k in range(15):
        x = 40 + k * 100
        body.append(rect(x, 0, 44, M.y(FLOOR_Y), 0, fill=lighten(WALL, -0.025)))
    floor_top = M.y(FLOOR_Y)
    body.append(rect(0, floor_top, BGW, BGH - floor_top, 0, fill=lighten(A.WOOD, 0.18)))
    for k in range(9):
        body.append(line(0, floor_top + 40 + k * 70, BGW, floor_top + 40 + k * 70,
                         stroke=lighten(A.WOOD, 0.08), stroke_width=4))
    body.append(rect(0, floor_top - 24, BGW, 30, 0, fill=A.WHITE, stroke=lighten(WALL, -0.12), stroke_width=4))
    # The rail the hanger hangs from, and the hanger itself above the shirt's shoulders.
    ry = M.y(2.62)
    body.append(rect(-10, ry - 9, BGW + 20, 18, 9, fill=A.STEEL, stroke=lighten(A.STEEL, -0.2), stroke_width=4))
    hx, hy = M.x(SHIRT_AT[0]), M.y(SHIRT_AT[1] + SHIRT_H / 200.0 - 0.35)
    whi, wb, wsh, wol = tints(A.WOOD)
    body.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (f(hx), f(hy - 20), f(hx), f(ry - 30), f(hx + 24), f(ry - 24),
                                                         f(hx + 40), f(ry - 16), f(hx + 26), f(ry + 6)),
                     fill="none", stroke=A.STEEL, stroke_width=7, stroke_linecap="round"))
    body.append(path("M%s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z" % (f(hx - 150), f(hy + 40), f(hx), f(hy - 22), f(hx + 150),
                                                            f(hy + 40), f(hx), f(hy + 20), f(hx - 150), f(hy + 40)),
                     fill=wb, stroke=wol, stroke_width=5, stroke_linejoin="round"))
    # A laundry basket on the floor, to the side.
    bx, by = M.x(-1.9), M.y(-3.55)
    bhi, bb, bsh, bol = tints(A.LAVENDER)
    body.append(path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (f(bx - 70), f(by - 50), f(bx + 70), f(by - 50), f(bx + 55),
                                                      f(by + 60), f(bx - 55), f(by + 60)),
                     fill=bb, stroke=bol, stroke_width=5, stroke_linejoin="round"))
    for k in range(4):
        body.append(line(bx - 60 + k * 4, by - 20 + k * 22, bx + 60 - k * 4, by - 20 + k * 22, stroke=bsh, stroke_width=5))
    body.append(ellipse(bx - 20, by - 58, 40, 14, fill=A.PINK, stroke=lighten(A.PINK, -0.2), stroke_width=4))
    return A.svg(BGW, BGH, body)


def art_stamp():
    return T.soft_stamp(*STAMP)


def shirt_card(w, h, stained, extra=()):
    body = T.card(w, h, WALL)
    sc = w * 0.8 / SHIRT_W
    x0, y0 = w * 0.5 - SHIRT_W / 2.0 * sc, h * 0.12
    body += group(shirt_shapes(), "translate(%s %s) scale(%s)" % (f(x0), f(y0), f(sc)))
    if stained:
        # The stain picture sits 30 units in from the shirt picture's top left corner.
        body += group(stains(DIRT_W, DIRT_H, 5, 12, 1.2, STAIN_SPOTS),
                      "translate(%s %s) scale(%s)" % (f(x0 + 30 * sc), f(y0 + 30 * sc), f(sc)))
    return body + list(extra)


def art_hint0():
    w = h = 700
    extra = []
    for k, (r, y) in enumerate(((150, 330), (110, 430))):
        extra.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (f(350 - r), f(y), f(350 - r / 2), f(y - 50), f(350), f(y),
                                                            f(350 + r / 2), f(y + 50), f(350 + r), f(y)),
                          fill="none", stroke=A.ORANGE, stroke_width=12, stroke_linecap="round",
                          stroke_dasharray="2,24"))
    extra += group(tool_shapes(), "translate(300 360) scale(1.6)")
    extra += T.embed_common("hand.svg", "translate(330 560) scale(0.9)")
    return A.svg(w, h, shirt_card(w, h, True, extra), defs=(GLOW,))


def art_complete():
    w = h = 400
    extra = T.embed_common("sparkle.svg", "translate(40 60) scale(0.8)")
    extra += T.embed_common("sparkle.svg", "translate(300 250) scale(0.6)")
    extra += T.embed_common("heart.svg", "translate(250 40) scale(0.55)")
    return A.svg(w, h, shirt_card(w, h, False, extra))


def art_fail():
    return A.svg(400, 400, shirt_card(400, 400, True))


def art_thumbnail():
    w = h = 400
    extra = T.embed_common("sparkle.svg", "translate(50 250) scale(0.8)")
    extra += T.embed_common("sparkle.svg", "translate(290 70) scale(0.7)")
    return A.svg(w, h, shirt_card(w, h, False, extra))


def art():
    return {"background.svg": art_background(), "shirt.svg": art_shirt(), "dirt.svg": art_dirt(),
            "tool.svg": art_tool(), "stamp.svg": art_stamp(), "hint0.svg": art_hint0(),
            "complete.svg": art_complete(), "fail.svg": art_fail(), "thumbnail.svg": art_thumbnail()}


def template():
    shirt = A.obj("shirt", [A.sprite(ART + "shirt.svg", -60)], position=list(SHIRT_AT))
    return T.template(
        "Level18", ART, surface_at=DIRT_AT, tool_at=TOOL_START, tool_scale=1.0, tip=TIP,
        clamp=(-2.1, 2.1, -4.3, 1.9), brush=(1.2, 1.2), erase_limit=0.85, hum_clip="audio/hum_loop.wav",
        music="audio/music/calm2.json", clips=["audio/sparkle.wav"], level_time=90,
        particles_colour="#C8F5EAFF", extra_scene=[shirt],
        extra_tool=[{"type": "VibrationOfScanner", "ParentTool": "tool#PaintDragNew"}])
