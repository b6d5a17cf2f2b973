"""Level 21, blackboard: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  a green blackboard in a wooden frame fills the classroom wall, its writing surface from
  x -2.4 to 2.4 and y -1.6 to 2.3, covered in chalk scribbles and smudges (the scrub-off
  surface). A sponge sits on the rim of a water bucket on the floor below, at (1.45, -3.05),
  where it waits to be picked up: the board takes input from the start, but the sponge's
  wiping face lies well below the board until the player moves it there.
"""

import gen_level_art as A
from gen_level_art import f, path, circle, ellipse, rect, line, group, tints, lighten
from levelart import onetool as T

ART = "art/level21/"

BOARD_W, BOARD_H = 540, 440      # frame included
BOARD_AT = (0.0, 0.35)
DIRT_W, DIRT_H = 480, 390        # the writing surface
DIRT_AT = (0.0, 0.35)
TOOL_W, TOOL_H = 120, 76
TOOL_AT = (1.45, -3.05)
TIP = (0.0, 0.0)
STAMP = (110, 64)

BGW, BGH = 1400, 2200
M = A.WorldMap(BGW, BGH)
WALL = "#FFF4E6"
FLOOR_Y = -3.4
SLATE = "#3E7060"


def board_shapes():
    whi, wb, wsh, wol = tints(A.WOOD)
    frame = A.rrect_d(0, 0, BOARD_W, BOARD_H, 22)
    inner_ = A.rrect_d(30, 25, DIRT_W, DIRT_H, 8)
    out = [path(frame, fill=wsh), path(frame, fill=wb, transform=A.shrink(270, 220, 0.97)),
           rect(16, 10, BOARD_W - 32, 8, 4, fill=whi),
           path(frame, fill="none", stroke=wol, stroke_width=6),
           path(inner_, fill=SLATE, stroke=lighten(SLATE, -0.12), stroke_width=6),
           path("M40,40 L120,40 L40,160 Z", fill=lighten(SLATE, 0.05), opacity=0.6)]
    # The chalk ledge, with two sticks of chalk.
    out.append(path(A.rrect_d(60, BOARD_H - 18, BOARD_W - 120, 20, 8), fill=wb, stroke=wol, stroke_width=5))
    out.append(path(A.rrect_d(110, BOARD_H - 30, 46, 13, 6), fill=A.WHITE, stroke=A.STEEL, stroke_width=3))
    out.append(path(A.rrect_d(170, BOARD_H - 29, 38, 12, 6), fill=lighten(A.PINK, 0.1), stroke=A.PINK, stroke_width=3))
    return out


def art_board():
    return A.svg(BOARD_W, BOARD_H, board_shapes())


def chalk(w, h, scale=1.0):
    """Chalk scribbles on the board: sums, a sun, a house, waves and dusty smudges."""
    s = scale
    c = "#FFFFFF"
    out = []
    rnd = A.Lcg(21)
    for k in range(9):   # dusty smudges under everything
        cx, cy = rnd.uniform(0.1, 0.9) * w, rnd.uniform(0.12, 0.88) * h
        rx = rnd.uniform(40, 80) * s
        out.append(path(A.blob_d(cx, cy, rx, rx * 0.6, 9, 0.2, 40 + k, rot=rnd.uniform(0, 60)), fill=c,
                        fill_opacity=round(rnd.uniform(0.36, 0.48), 2)))

    def stroke(d, width=9, op=0.85):
        out.append(path(d, fill="none", stroke=c, stroke_width=width * s, stroke_linecap="round",
                        stroke_linejoin="round", stroke_opacity=op))

    def P(x, y):
        return "%s,%s" % (f(x * w), f(y * h))
    # 1 + 2 = 3
    stroke("M%s L%s" % (P(0.08, 0.14), P(0.08, 0.3)))
    stroke("M%s L%s M%s L%s" % (P(0.13, 0.22), P(0.19, 0.22), P(0.16, 0.18), P(0.16, 0.26)))
    stroke("M%s Q%s %s L%s L%s" % (P(0.22, 0.16), P(0.29, 0.1), P(0.28, 0.2), P(0.22, 0.3), P(0.29, 0.3)))
    stroke("M%s L%s M%s L%s" % (P(0.33, 0.2), P(0.39, 0.2), P(0.33, 0.25), P(0.39, 0.25)))
    stroke("M%s Q%s %s Q%s %s" % (P(0.43, 0.15), P(0.5, 0.14), P(0.45, 0.22), P(0.52, 0.27), P(0.43, 0.3)))
    # A sun with rays.
    cx, cy, r = 0.78 * w, 0.22 * h, 34 * s
    out.append(circle(cx, cy, r, fill="none", stroke=c, stroke_width=9 * s, stroke_opacity=0.85))
    for k in range(8):
        x1, y1 = A.polar(cx, cy, r + 12 * s, k * 45)
        x2, y2 = A.polar(cx, cy, r + 34 * s, k * 45)
        stroke("M%s,%s L%s,%s" % (f(x1), f(y1), f(x2), f(y2)), 7)
    # A house.
    stroke("M%s L%s L%s L%s L%s Z M%s L%s L%s" % (P(0.1, 0.85), P(0.1, 0.6), P(0.21, 0.46), P(0.32, 0.6),
                                                  P(0.32, 0.85), P(0.18, 0.85), P(0.18, 0.72), P(0.24, 0.72)))
    stroke("M%s L%s" % (P(0.24, 0.72), P(0.24, 0.85)))
    # Waves and a zigzag.
    for k, y in enumerate((0.48, 0.58)):
        stroke("M%s Q%s %s T%s T%s T%s" % (P(0.42, y), P(0.47, y - 0.06), P(0.52, y), P(0.62, y), P(0.72, y),
                                           P(0.82, y)), 8, 0.8)
    stroke("M%s L%s L%s L%s L%s L%s" % (P(0.44, 0.8), P(0.5, 0.7), P(0.56, 0.8), P(0.62, 0.7), P(0.68, 0.8),
                                        P(0.74, 0.7)), 8)
    stroke("M%s Q%s %s" % (P(0.8, 0.74), P(0.9, 0.6), P(0.92, 0.88)), 10, 0.7)
    return out


def art_dirt():
    return A.svg(DIRT_W, DIRT_H, chalk(DIRT_W, DIRT_H))


def tool_shapes():
    hi, base, sh, ol = tints(A.SUN)
    ghi, gb, gsh, gol = tints(A.GRASS)
    body = A.rrect_d(6, 6, 108, 46, 16)
    scour = A.rrect_d(6, 44, 108, 26, 10)
    out = [path(scour, fill=gsh), path(scour, fill=gb, transform=A.shrink(60, 57, 0.9)),
           path(scour, fill="none", stroke=gol, stroke_width=5),
           path(body, fill=sh), path(body, fill=base, transform=A.shrink(60, 29, 0.9)),
           rect(20, 13, 60, 7, 3.5, fill=hi)]
    rnd = A.Lcg(7)
    for k in range(9):
        out.append(ellipse(18 + k * 10.5 + rnd.uniform(-3, 3), 30 + rnd.uniform(-7, 9), rnd.uniform(3, 5.5),
                           rnd.uniform(2.5, 4), fill=sh))
    out.append(path(body, fill="none", stroke=ol, stroke_width=5))
    return out


def art_tool():
    return A.svg(TOOL_W, TOOL_H, tool_shapes())


def art_background():
    body = [rect(0, 0, BGW, BGH, 0, fill=WALL)]
    floor_top = M.y(FLOOR_Y)
    body.append(rect(0, floor_top, BGW, BGH - floor_top, 0, fill=lighten(A.WOOD, 0.2)))
    for k in range(10):
        x = k * 160 + (40 if k % 2 else 0)
        body.append(line(x, floor_top, x, BGH, stroke=lighten(A.WOOD, 0.1), stroke_width=4))
    body.append(rect(0, floor_top - 22, BGW, 28, 0, fill=lighten(A.WOOD, 0.05), stroke=lighten(A.WOOD, -0.1),
                     stroke_width=4))
    # The bucket the sponge sits on.
    bx, by = M.x(TOOL_AT[0]), M.y(TOOL_AT[1] - 0.3)
    hi, b, sh, ol = tints(A.SKY)
    pail = "M%s,%s L%s,%s L%s,%s L%s,%s Z" % (f(bx - 80), f(by), f(bx + 80), f(by), f(bx + 64), f(by + 120),
                                              f(bx - 64), f(by + 120))
    body += [path(pail, fill=b, stroke=ol, stroke_width=5, stroke_linejoin="round"),
             rect(bx - 66, by + 20, 14, 80, 7, fill=hi, opacity=0.7),
             ellipse(bx, by, 80, 16, fill=lighten(A.SKY, 0.25), stroke=ol, stroke_width=5),
             ellipse(bx, by + 2, 66, 10, fill=lighten(A.OCEAN, 0.1), opacity=0.8)]
    # A globe on a little table on the left.
    gx, gy = M.x(-1.8), M.y(-2.95)
    body += [rect(gx - 70, gy + 60, 140, 16, 8, fill=A.WOOD, stroke=lighten(A.WOOD, -0.2), stroke_width=4),
             rect(gx - 8, gy + 30, 16, 32, 4, fill=A.STEEL),
             circle(gx, gy - 10, 46, fill=A.OCEAN, stroke=lighten(A.OCEAN, -0.2), stroke_width=5),
             path(A.blob_d(gx - 12, gy - 20, 22, 16, 7, 0.3, 3), fill=A.GRASS),
             path(A.blob_d(gx + 18, gy + 6, 14, 12, 7, 0.3, 4), fill=A.GRASS)]
    return A.svg(BGW, BGH, body)


def art_stamp():
    return T.soft_stamp(*STAMP)


def board_card(w, h, chalky, extra=()):
    body = T.card(w, h, WALL)
    sc = (w - 60) / BOARD_W
    x0, y0 = 30, h * 0.12
    body += group(board_shapes(), "translate(%s %s) scale(%s)" % (f(x0), f(y0), f(sc)))
    if chalky:
        body += group(chalk(DIRT_W, DIRT_H), "translate(%s %s) scale(%s)" % (f(x0 + 30 * sc), f(y0 + 25 * sc), f(sc)))
    return body + list(extra)


def art_hint0():
    w = h = 700
    extra = []
    for r, y in ((170, 250), (130, 360)):
        extra.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (f(350 - r), f(y), f(350 - r / 2), f(y - 50), f(350), f(y),
                                                            f(350 + r / 2), f(y + 50), f(350 + r), f(y)),
                          fill="none", stroke=A.ORANGE, stroke_width=12, stroke_linecap="round",
                          stroke_dasharray="2,24"))
    extra += group(tool_shapes(), "translate(300 300) scale(1.5)")
    extra += T.embed_common("hand.svg", "translate(360 380) scale(0.9)")
    return A.svg(w, h, board_card(w, h, True, extra))


def art_complete():
    w = h = 400
    extra = T.embed_common("sparkle.svg", "translate(60 90) scale(0.7)")
    extra += T.embed_common("heart.svg", "translate(230 230) scale(0.55)")
    return A.svg(w, h, board_card(w, h, False, extra))


def art_fail():
    return A.svg(400, 400, board_card(400, 400, True))


def art_thumbnail():
    w = h = 400
    extra = T.embed_common("sparkle.svg", "translate(70 100) scale(0.8)")
    extra += T.embed_common("sparkle.svg", "translate(270 200) scale(0.6)")
    return A.svg(w, h, board_card(w, h, False, extra))


def art():
    return {"background.svg": art_background(), "board.svg": art_board(), "dirt.svg": art_dirt(),
            "tool.svg": art_tool(), "stamp.svg": art_stamp(), "hint0.svg": art_hint0(),
            "complete.svg": art_complete(), "fail.svg": art_fail(), "thumbnail.svg": art_thumbnail()}


def template():
    board = A.obj("board", [A.sprite(ART + "board.svg", -60)], position=list(BOARD_AT))
    return T.template(
        "Level21", ART, surface_at=DIRT_AT, tool_at=TOOL_AT, tool_scale=1.0, tip=TIP,
        clamp=(-2.2, 2.2, -4.3, 2.2), brush=(1.1, 1.1), erase_limit=0.85, hum_clip="audio/scrub_loop.wav",
        music="audio/music/calm1.json", clips=["audio/sparkle.wav"], level_time=90,
        particles_colour="#FFFFFFFF", extra_scene=[board],
        complete_binding_extra=[{"target": "level", "method": "StepCompletionSFX"}])
