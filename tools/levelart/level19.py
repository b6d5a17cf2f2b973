"""Level 19, shoe: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the timer covers y > 3.6):
  a blue canvas sneaker lies on a porch floor, toe to the right, on one frame (x -2.3 .. 2.3,
  y -1.0 .. 2.2) so every layer of it (dust, foam, glue, the loose and the glued sole) sits
  exactly on it. Nine clumps of mud cling to it. Every tool slides up to rest at (0, -3.5)
  under the shoe, one per step: a scrub brush, two foam sprays (front, then back), a water
  pipe, a glue tube and a hair dryer, which a tap sends to the glue seam (1.3, -1.75). The toe
  cap waits on the floor at the left (-1.75, -3.3) for its place on the toe (1.72, -0.08).
"""

from levelart import level17  # the water pipe and its jet, as drawn there
from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, tints, lighten

ART = "art/level19/"
sprite = A.sprites(ART)

SW, SH = 460, 320
S_AT = (0.0, 0.6)
S = A.WorldMap(SW, SH, *S_AT)
BGW, BGH = 1400, 2200
BG = A.WorldMap(BGW, BGH)
FLOOR_Y = -2.0
REST = (0.0, -3.5)
PIPE_HOLDER_Y = REST[1] + 10.5
CAP_REST = (-1.75, -3.3)
CAP_AT = (1.72, -0.08)
DRYER_TARGET = (1.3, -1.75)
SEAM = (0.55, 2.1, -0.36)  # the sole's loose front: x from, x to, y

CANVAS = A.OCEAN
RUBBER = "#F4F1EA"
MUD = "#7A5634"
MUDS = [(-1.6, 0.1), (-1.05, 0.85), (-0.45, 0.2), (0.15, -0.15), (0.55, 0.75), (1.15, 0.3), (1.75, 0.2),
        (-1.85, -0.62), (0.95, -0.66)]
FOAM = "#FFFFFF"
GLUE = "#F2D16B"


# ---------------------------------------------------------------- the shoe (on the frame)

def upper_d():
    pts = [(-2.15, -0.45), (-2.2, 0.5), (-2.0, 1.25), (-1.45, 1.35), (-0.95, 1.05), (-0.35, 1.55), (0.3, 2.0),
           (0.7, 1.7), (1.2, 0.95), (1.85, 0.55), (2.2, 0.1), (2.2, -0.45)]
    return A.rounded_poly([S.p(x, y) for x, y in pts], 28)


def sole_back_d():
    pts = [(-2.25, -0.4), (SEAM[0], -0.4), (SEAM[0], -0.9), (-2.1, -0.9)]
    return A.rounded_poly([S.p(x, y) for x, y in pts], 14)


def sole_front_d():
    pts = [(SEAM[0], -0.4), (2.25, -0.4), (2.2, -0.9), (SEAM[0], -0.9)]
    return A.rounded_poly([S.p(x, y) for x, y in pts], 14)


def sole_shapes(d):
    hi, base, sh, ol = tints(RUBBER)
    return [path(d, fill=sh), path(d, fill=base, transform=A.shrink(S.x(0), S.y(-0.55), 0.96)),
            path(d, fill="none", stroke=lighten(RUBBER, -0.3), stroke_width=5, stroke_linejoin="round")]


def shoe_shapes(cap=False):
    hi, base, sh, ol = tints(CANVAS)
    d = upper_d()
    out = [path(d, fill=sh), path(d, fill=base, transform=A.shrink(S.x(0), S.y(0.4), 0.95)),
           path(d, fill="none", stroke=ol, stroke_width=6, stroke_linejoin="round")]
    # Collar padding, eyelets stripe and a side stripe.
    out.append(path("M%s,%s Q%s,%s %s,%s" % (f(S.x(-2.0)), f(S.y(1.2)), f(S.x(-1.5)), f(S.y(1.0)), f(S.x(-0.95)),
                                            f(S.y(1.0))), fill="none", stroke=lighten(CANVAS, -0.3), stroke_width=12,
                    stroke_linecap="round"))
    out.append(path("M%s,%s Q%s,%s %s,%s" % (f(S.x(-1.8)), f(S.y(0.2)), f(S.x(-0.3)), f(S.y(0.6)), f(S.x(1.2)),
                                            f(S.y(0.0))), fill="none", stroke=A.WHITE, stroke_width=14,
                    stroke_linecap="round", opacity=0.85))
    out.append(path("M%s,%s L%s,%s" % (f(S.x(-0.55)), f(S.y(1.3)), f(S.x(0.8)), f(S.y(0.6))), fill="none",
                    stroke=lighten(CANVAS, -0.15), stroke_width=26, stroke_linecap="round"))
    for k in range(5):
        x, y = -0.45 + k * 0.3, 1.3 - k * 0.16
        out.append(circle(S.x(x), S.y(y), 6, fill=A.WHITE, stroke=ol, stroke_width=3))
    out += sole_shapes(sole_back_d())
    if cap:
        out += cap_shapes_on_frame()
    return out


def lace_shapes():
    out = []
    for k in range(4):
        x1, y1 = -0.45 + k * 0.3, 1.3 - k * 0.16
        x2, y2 = x1 + 0.3, y1 - 0.16
        out.append(line(S.x(x1), S.y(y1), S.x(x2) + 4, S.y(y2) - 22, stroke=A.WHITE, stroke_width=7,
                        stroke_linecap="round"))
        out.append(line(S.x(x1) + 4, S.y(y1) - 22, S.x(x2), S.y(y2), stroke="#EDEDED", stroke_width=7,
                        stroke_linecap="round"))
    bx, by = S.x(0.15), S.y(1.55)
    out.append(path("M%s,%s q-40,-30 -24,10 q8,16 24,-10 q40,-30 24,10 q-8,16 -24,-10" % (f(bx), f(by)),
                    fill="none", stroke=A.WHITE, stroke_width=7, stroke_linecap="round"))
    out.append(path("M%s,%s q-10,30 -30,44 M%s,%s q14,26 8,48" % (f(bx), f(by), f(bx), f(by)), fill="none",
                    stroke=A.WHITE, stroke_width=6, stroke_linecap="round"))
    return out


def open_front_shapes():
    """The sole's front hanging open below the toe (the loose front)."""
    return group(sole_shapes(sole_front_d()), "rotate(14 %s %s)" % (f(S.x(SEAM[0])), f(S.y(-0.4))))


def fixed_front_shapes():
    return sole_shapes(sole_front_d())


def glue_shapes():
    x0, x1, y = SEAM
    return [path(A.rrect_d(S.x(x0) + 4, S.y(y) - 9, (x1 - x0) * 100 - 8, 18, 9), fill=GLUE, opacity=0.9),
            line(S.x(x0) + 14, S.y(y) - 3, S.x(x1) - 20, S.y(y) - 3, stroke=A.WHITE, stroke_width=4,
                 stroke_linecap="round", opacity=0.8)]


def dust_shapes():
    rnd = A.Lcg(19)
    out = []
    for k in range(22):
        x, y = rnd.uniform(-1.9, 1.9), rnd.uniform(-0.35, 1.1)
        if x > 0.6 and y > 0.4 + (1.9 - x) * 0.2:
            continue
        s = rnd.uniform(12, 26)
        out.append(path(A.blob_d(S.x(x), S.y(y), s, s * 0.7, 9, 0.3, 190 + k, rot=rnd.uniform(0, 90)),
                        fill=["#8A6D4E", "#A5896A", "#6E5540"][k % 3], fill_opacity=round(rnd.uniform(0.45, 0.7), 2)))
    return out


def foam_half(seed, x_from, x_to):
    rnd = A.Lcg(seed)
    out = []
    for k in range(60):
        x, y = rnd.uniform(x_from, x_to), rnd.uniform(-0.35, 1.35)
        top = 1.3 if x < -1.0 else (1.9 - abs(x - 0.3) * 0.9)
        if y > top - 0.1:
            continue
        r = rnd.uniform(12, 24)
        out.append(circle(S.x(x), S.y(y), r, fill=FOAM, stroke="#CFE7F5", stroke_width=3, fill_opacity=0.95))
        out.append(circle(S.x(x) - r * 0.3, S.y(y) - r * 0.35, r * 0.26, fill="#EAF7FF"))
    return out


def foam_front():
    return foam_half(31, 0.0, 2.05)


def foam_back():
    return foam_half(37, -2.05, 0.0)


CAP_W, CAP_H = 110, 90


def cap_d(ox=0.0, oy=0.0):
    pts = [(5, 85), (5, 40), (30, 12), (70, 5), (100, 30), (106, 85)]
    return A.rounded_poly([(x + ox, y + oy) for x, y in pts], 16)


def cap_picture_shapes():
    hi, base, sh, ol = tints(A.TOMATO)
    d = cap_d()
    return [path(d, fill=sh), path(d, fill=base, transform=A.shrink(55, 60, 0.9)),
            path("M22,40 Q50,16 84,22", fill="none", stroke=hi, stroke_width=8, stroke_linecap="round"),
            path(d, fill="none", stroke=ol, stroke_width=5, stroke_linejoin="round")]


def cap_shapes_on_frame():
    return group(cap_picture_shapes(), "translate(%s %s)" % (f(S.x(CAP_AT[0]) - CAP_W / 2.0),
                                                             f(S.y(CAP_AT[1]) - CAP_H / 2.0)))


def mud_shapes(seed):
    hi, base, sh, ol = tints(MUD)
    d = A.blob_d(30, 26, 24, 19, 9, 0.3, seed)
    return [path(d, fill=sh), path(d, fill=base, transform=A.shrink(30, 26, 0.85)),
            circle(22, 18, 5, fill=hi), circle(40, 32, 3, fill=lighten(MUD, -0.25)),
            path(d, fill="none", stroke=ol, stroke_width=4)]


# ---------------------------------------------------------------- tools (100 units = 1)

def brush_shapes():
    """A scrub brush seen from the side: the wooden back on top, bristles below."""
    whi, wb, wsh, wol = tints(A.WOOD)
    out = []
    for k in range(11):
        x = 14 + k * 9.2
        out.append(line(x, 50, x - 2, 84, stroke=A.SUN, stroke_width=6, stroke_linecap="round"))
    back = A.rrect_d(6, 22, 108, 32, 14)
    out += [path(back, fill=wsh), path(back, fill=wb, transform=A.shrink(60, 30, 0.9)),
            rect(16, 28, 60, 7, 3, fill=whi), path(back, fill="none", stroke=wol, stroke_width=5)]
    out.append(path("M30,22 Q60,-4 90,22", fill="none", stroke=wol, stroke_width=12, stroke_linecap="round"))
    out.append(path("M30,22 Q60,-4 90,22", fill="none", stroke=wb, stroke_width=6, stroke_linecap="round"))
    return out


def spray_shapes(colour):
    """A foam spray can; the nozzle at the top (40, 10)."""
    hi, base, sh, ol = tints(colour)
    body = A.rrect_d(12, 40, 56, 100, 16)
    return [path(A.rrect_d(28, 4, 24, 22, 6), fill=A.WHITE, stroke=lighten(A.STEEL, -0.2), stroke_width=4),
            circle(40, 10, 6, fill=FOAM, stroke="#BFE3F2", stroke_width=3),
            path(A.rrect_d(18, 24, 44, 20, 8), fill=A.STEEL, stroke=lighten(A.STEEL, -0.25), stroke_width=4),
            path(body, fill=sh), path(body, fill=base, transform=A.shrink(40, 90, 0.9)),
            rect(20, 52, 9, 76, 4, fill=hi), path(body, fill="none", stroke=ol, stroke_width=5),
            circle(40, 92, 14, fill=A.WHITE, opacity=0.85), circle(36, 88, 5, fill=FOAM, stroke=base, stroke_width=2)]


def glue_tube_shapes():
    """A glue tube, nozzle up at (40, 6)."""
    hi, base, sh, ol = tints(A.SUN)
    body = A.rounded_poly([(14, 50), (66, 50), (72, 140), (8, 140)], 10)
    return [path("M34,50 L36,14 L40,4 L44,14 L46,50 Z", fill=A.WHITE, stroke=lighten(A.STEEL, -0.2),
                 stroke_width=4, stroke_linejoin="round"),
            circle(40, 5, 5, fill=GLUE),
            path(A.rrect_d(20, 38, 40, 16, 6), fill=A.TOMATO, stroke=lighten(A.TOMATO, -0.2), stroke_width=4),
            path(body, fill=sh), path(body, fill=base, transform=A.shrink(40, 96, 0.9)),
            rect(20, 60, 9, 66, 4, fill=hi), path(body, fill="none", stroke=ol, stroke_width=5),
            rect(4, 136, 72, 12, 4, fill=A.STEEL, stroke=lighten(A.STEEL, -0.25), stroke_width=3)]


def dryer_shapes():
    """A hair dryer pointing up: the nozzle at the top (60, 6), the handle below."""
    hi, base, sh, ol = tints(A.LAVENDER)
    body = A.rrect_d(20, 40, 80, 64, 30)
    return [path(A.rrect_d(42, 6, 36, 40, 8), fill=lighten(A.LAVENDER, -0.15), stroke=ol, stroke_width=5),
            path(A.rrect_d(46, 96, 26, 62, 10), fill=sh, stroke=ol, stroke_width=5),
            path(body, fill=sh), path(body, fill=base, transform=A.shrink(60, 72, 0.9)),
            circle(60, 72, 18, fill=lighten(A.LAVENDER, 0.2), stroke=ol, stroke_width=4),
            rect(28, 50, 26, 8, 4, fill=hi), path(body, fill="none", stroke=ol, stroke_width=5),
            rect(54, 112, 10, 18, 4, fill=A.SUN)]


def ray_shapes():
    out = [path("M40,120 L6,10 Q40,-6 74,10 Z", fill="#FFD7A0", opacity=0.55)]
    for k, x in enumerate((20, 40, 60)):
        out.append(path("M%s,110 q-10,-25 0,-50 q10,-25 0,-50" % f(x), fill="none", stroke=A.ORANGE,
                        stroke_width=5, stroke_linecap="round", opacity=0.8))
    return out


def outline_shapes(d, w, h):
    return [path(d, fill=A.WHITE, opacity=0.35), path(d, fill="none", stroke=A.SUN, stroke_width=7)]


# ---------------------------------------------------------------- pictures

def art_background():
    whi, wb, wsh, wol = tints(A.WOOD)
    body = [rect(0, 0, BGW, BGH, 0, fill="#EAF7EC")]
    floor = BG.y(FLOOR_Y)
    for k in range(8):
        x = 60 + k * 190
        body.append(rect(x, 140, 110, floor - 280, 12, fill="#DDF0E0"))
    body.append(rect(0, floor, BGW, BGH - floor, 0, fill=lighten(A.WOOD, 0.16)))
    for k in range(12):
        y = floor + 20 + k * 90
        body.append(line(0, y, BGW, y, stroke=lighten(A.WOOD, 0.05), stroke_width=5))
    body.append(rect(0, floor - 14, BGW, 26, 0, fill=A.WHITE, stroke="#C9DCCB", stroke_width=4))
    # A doormat under the shoe.
    body.append(path(A.rrect_d(BG.x(-2.55), BG.y(-0.7), 510, 80, 20), fill="#C9B68F", stroke="#A8936B",
                     stroke_width=5))
    return A.svg(BGW, BGH, body)


def shoe_card(w, h, layers, extra=()):
    body = A.card(w, h, "#EAF7EC")
    sc = w * 0.86 / SW
    x0, y0 = w * 0.5 - SW / 2.0 * sc, h * 0.14
    body += group(layers, "translate(%s %s) scale(%s)" % (f(x0), f(y0), f(sc)))
    return body + list(extra)


def muddy_shoe():
    out = shoe_shapes() + open_front_shapes() + dust_shapes() + lace_shapes()
    for k, (x, y) in enumerate(MUDS):
        out += group(mud_shapes(300 + k), "translate(%s %s)" % (f(S.x(x) - 30), f(S.y(y) - 26)))
    return out


def clean_shoe():
    return shoe_shapes(cap=True) + fixed_front_shapes() + lace_shapes()


def art_hint0():
    w = h = 700
    extra = [path("M140,470 q60,-40 120,0 q60,40 120,0", fill="none", stroke=A.ORANGE, stroke_width=10,
                  stroke_linecap="round", stroke_dasharray="2,20")]
    extra += group(brush_shapes(), "translate(330 390) scale(1.5)")
    extra += A.embed_common("hand.svg", "translate(380 470) scale(0.7)")
    return A.svg(w, h, shoe_card(w, h, muddy_shoe(), extra))


def art_hint1():
    w = h = 700
    layers = shoe_shapes() + open_front_shapes() + glue_shapes() + lace_shapes()
    extra = group(glue_tube_shapes(), "translate(420 380) rotate(-30) scale(1.2)")
    extra += group(dryer_shapes(), "translate(170 430) scale(1.1)")
    extra += A.embed_common("hand.svg", "translate(200 520) scale(0.7)")
    return A.svg(w, h, shoe_card(w, h, layers, extra))


def art_complete():
    w = h = 400
    extra = A.embed_common("sparkle.svg", "translate(30 40) scale(0.8)")
    extra += A.embed_common("sparkle.svg", "translate(300 280) scale(0.6)")
    extra += A.embed_common("heart.svg", "translate(280 30) scale(0.55)")
    return A.svg(w, h, shoe_card(w, h, clean_shoe(), extra))


def art_fail():
    return A.svg(400, 400, shoe_card(400, 400, muddy_shoe()))


def art_thumbnail():
    w = h = 400
    extra = A.embed_common("sparkle.svg", "translate(40 260) scale(0.8)")
    extra += A.embed_common("sparkle.svg", "translate(300 40) scale(0.7)")
    return A.svg(w, h, shoe_card(w, h, clean_shoe(), extra))


def art():
    frame = lambda shapes: A.svg(SW, SH, shapes)
    pics = {
        "background.svg": art_background(),
        "shoe.svg": frame(shoe_shapes()),
        "laces.svg": frame(lace_shapes()),
        "front_open.svg": frame(open_front_shapes()),
        "front_fixed.svg": frame(fixed_front_shapes()),
        "dust.svg": frame(dust_shapes()),
        "foam_front.svg": frame(foam_front()),
        "foam_back.svg": frame(foam_back()),
        "glue.svg": frame(glue_shapes()),
        "cap.svg": A.svg(CAP_W, CAP_H, cap_picture_shapes()),
        "cap_zone.svg": A.svg(CAP_W, CAP_H, outline_shapes(cap_d(), CAP_W, CAP_H)),
        "brush.svg": A.svg(120, 90, brush_shapes()),
        "spray_front.svg": A.svg(80, 150, spray_shapes(A.PINK)),
        "spray_back.svg": A.svg(80, 150, spray_shapes(A.LAVENDER)),
        "pipe.svg": A.svg(100, 200, level17.pipe_shapes(A.MINT)),
        "jet.svg": A.svg(100, 150, level17.jet_shapes()),
        "glue_tube.svg": A.svg(80, 150, glue_tube_shapes()),
        "dryer.svg": A.svg(120, 160, dryer_shapes()),
        "ray.svg": A.svg(80, 120, ray_shapes()),
        "dryer_spot.svg": A.svg(120, 160, outline_shapes(A.rrect_d(20, 6, 80, 150, 30), 120, 160)),
        "tap_ring.svg": A.svg(160, 160, [circle(80, 80, 72, fill=A.SUN, opacity=0.2, stroke=A.SUN, stroke_width=6,
                                                stroke_dasharray="12,9")]),
        "stamp.svg": A.soft_stamp(60, 60),
        "hint0.svg": art_hint0(), "hint1.svg": art_hint1(),
        "complete.svg": art_complete(), "fail.svg": art_fail(),
        "thumbnail.svg": art_thumbnail(),
    }
    for k in range(len(MUDS)):
        pics["mud%d.svg" % k] = A.svg(60, 52, mud_shapes(300 + k))
    return pics


# ---------------------------------------------------------------- template

obj = A.obj


def layer(lid, picture, order, active=True, renderer=None):
    return obj(lid, [sprite(picture, order, **(renderer or {}))], position=list(S_AT), active=active)


def surface(sid, picture, order, tip, mode=0, brush=(1, 1)):
    out = A.rub_surface(ART, sid, picture, order, tip, mode, position=list(S_AT))
    out["components"][1]["EraseTextureScale"] = list(brush)
    return out


CLAMP = {"ClampXVal1": -2.5, "ClampXVal2": 2.5, "ClampYVal1": -3.8, "ClampYVal2": 2.6}


def rub_tool(tid, picture, surface_id, done, limit, start, tip, collider, extra=(), children=(), sound=None):
    comps = [sprite(picture, 40), {"type": "BoxCollider2D", "size": list(collider)}]
    drag = dict({"type": "PaintDragNew", "PaintManager": surface_id + "#RubsheetManager",
                 "eraseProgress": surface_id + "#EraseProgress", "eraseLimit": limit, "canStartAudio": False,
                 "OnScratchComplete": [{"target": "level", "method": done}]}, **CLAMP)
    if sound:
        comps.append({"type": "AudioSource", "clip": sound, "loop": True, "playOnAwake": False, "volume": 0.6})
        drag["thisSource"] = tid + "#AudioSource"
    comps.append(drag)
    return obj(tid, comps + list(extra), [obj(tid + "Tip", position=list(tip))] + list(children),
               position=list(start))


def tilt(tid, z):
    return {"type": "Lvl19RotateParent", "ParentTool": tid + "#PaintDragNew", "startRot": [0, 0, 0],
            "targetRot": [0, 0, z]}


def template():
    below = [0, -6.5]
    spray_f = rub_tool("sprayFront", "spray_front.svg", "foamFront", "Step1Done_B", 0.3, below, (0, 0.65),
                       (0.9, 1.5), extra=[tilt("sprayFront", -15)], sound="audio/spray.wav")
    spray_b = rub_tool("sprayBack", "spray_back.svg", "foamBack", "Step1Done_C", 0.3, below, (0, 0.65),
                       (0.9, 1.5), extra=[tilt("sprayBack", 15)], sound="audio/spray.wav")
    jet = obj("jet", [sprite("jet.svg", 39)], position=[0, 1.45], active=False)
    pipe = rub_tool("pipe", "pipe.svg", "foamEraseFront", "Step2Done", 0.85, [0, -17.0], (0, 0.9), (1.0, 2.0),
                    children=[jet], sound="audio/water_loop.wav")
    pipe_holder = obj("pipeHolder", [], [pipe], position=[0, PIPE_HOLDER_Y])
    tube = rub_tool("glueTube", "glue_tube.svg", "glue", "Step5Done", 0.3, below, (0, 0.7), (0.9, 1.5),
                    extra=[tilt("glueTube", -25)])

    brush = obj("brush", [
        sprite("brush.svg", 40),
        {"type": "BoxCollider2D", "size": [1.2, 0.9], "isTrigger": True},
        {"type": "BasicDrag", "ClampX_L": -2.5, "ClampX_H": 2.5, "ClampY_L": -3.8, "ClampY_H": 2.2},
        {"type": "Lvl19RemoveMud", "thisLevel": "level", "ParentTool": "brush#BasicDrag",
         "TargetObj": ["mud%d" % k for k in range(len(MUDS))], "MudRemoveClip": "audio/splat.wav"},
    ], position=below)
    muds = obj("muds", [], [obj("mud%d" % k, [sprite("mud%d.svg" % k, 20), {"type": "CircleCollider2D", "radius": 0.22}],
                                position=[x, y]) for k, (x, y) in enumerate(MUDS)])

    ray = obj("ray", [sprite("ray.svg", 39, color=[1, 1, 1, 0])], position=[0, 1.35])
    hum = obj("dryerSound", [{"type": "AudioSource", "clip": "audio/dryer_loop.wav", "loop": True,
                              "playOnAwake": False, "volume": 0.7}])
    dryer = obj("dryer", [sprite("dryer.svg", 40)], [ray, hum], position=[6.0, REST[1]], rotation=35)
    # The tap zone covers the dryer at rest and the spot it goes to, which shows with it.
    dryer_spot = obj("dryerSpot", [sprite("dryer_spot.svg", 12)],
                     position=[DRYER_TARGET[0] - REST[0], DRYER_TARGET[1] - REST[1]])
    zone_c = ((REST[0] + DRYER_TARGET[0]) / 2.0, (REST[1] + DRYER_TARGET[1]) / 2.0)
    tap_zone = obj("dryerTapZone", [
        sprite("tap_ring.svg", 11),
        {"type": "BoxCollider2D", "size": [2.9, 3.4], "offset": [zone_c[0] - REST[0], zone_c[1] - REST[1]]},
        {"type": "Lvl19DryTheGlue", "thisLevel": "level", "ParentTool": "dryer", "ToolTarget": "dryerSpot",
         "Ray": "ray#SpriteRenderer", "Glue": "glue#SpriteRenderer", "DryGlueSource": "dryerSound#AudioSource"},
    ], [dryer_spot], position=list(REST))

    cap_zone = obj("capZone", [sprite("cap_zone.svg", 12), {"type": "BoxCollider2D", "size": [0.9, 0.7],
                                                             "isTrigger": True}],
                   position=list(CAP_AT), active=False)
    cap_placed = obj("capPlaced", [sprite("cap.svg", 30)], position=list(CAP_AT), active=False)
    cap = obj("cap", [
        sprite("cap.svg", 45),
        {"type": "BoxCollider2D", "size": [1.1, 0.9]},
        {"type": "BasicDrag", "canDrag": False, "ClampX_L": -2.5, "ClampX_H": 2.5, "ClampY_L": -3.8, "ClampY_H": 2.0},
        {"type": "Lvl9PlaceShoe", "thisLevel": "level", "ParentTool": "cap#BasicDrag", "TargetObj": "capZone",
         "ClipPlaced": "capPlaced", "targetRot": [0, 0, -12], "FrontFixed": "frontFixed#SpriteRenderer",
         "ToolPlaceClip": "audio/place.wav"},
    ], position=list(CAP_REST))

    foam_restore = obj("foamToRestore", [], [surface("foamFront", "foam_front.svg", -40, "sprayFrontTip", mode=1,
                                                     brush=(1.3, 1.3))])
    foam_restore_c = obj("foamToRestoreC", [], [surface("foamBack", "foam_back.svg", -40, "sprayBackTip", mode=1,
                                                        brush=(1.3, 1.3))])
    foam_erase = obj("foamToErase", [], [surface("foamEraseFront", "foam_front.svg", -40, "pipeTip",
                                                 brush=(1.5, 1.5))])
    foam_erase2 = obj("foamToErase2", [], [surface("foamEraseBack", "foam_back.svg", -40, "pipeTip",
                                                   brush=(1.5, 1.5))])
    glue_restore = obj("glueToRestore", [], [surface("glue", "glue.svg", -38, "glueTubeTip", mode=1,
                                                     brush=(0.9, 0.9))])

    tools = ["sprayFront", "sprayBack", "pipe", "glueTube"]
    level = {
        "type": "Level19", "levelTime": 150,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg", ART + "hint1.svg"],
        "AllDrags": ["brush", "cap"], "AllDrags2": tools,
        "DisableSfxOnCompleteFail": ["sprayFront#AudioSource", "sprayBack#AudioSource", "pipe#AudioSource",
                                     "dryerSound#AudioSource"],
        "level_BG_Music": "audio/music/calm2.json", "AllClips": ["audio/sparkle.wav"],
        "mudsTotal": len(MUDS),
        "ToolStep1_A": "brush",
        "ToolStep1_B": "sprayFront", "PaintManagerStep1_B": "foamFront#RubsheetManager", "BrushScale1_B": [1.3, 1.3],
        "FoamToRestore": "foamToRestore", "DustStill": "dust",
        "ToolStep1_C": "sprayBack", "PaintManagerStep1_C": "foamBack#RubsheetManager", "BrushScale1_C": [1.3, 1.3],
        "FoamToRestoreStepC": "foamToRestoreC",
        "ToolStep2": "pipe", "WaterHolderStep2": "jet",
        "PaintManagerStep2_A": "foamEraseFront#RubsheetManager", "PaintManagerStep2_B": "foamEraseBack#RubsheetManager",
        "BrushScale2": [1.6, 1.6], "FoamToErase": "foamToErase", "FoamToErase2": "foamToErase2",
        "ToolStep5": "glueTube", "PaintManagerStep5": "glue#RubsheetManager", "BrushScale5": [0.9, 0.9],
        "GlueToRestore": "glueToRestore", "Front": "frontOpen", "FrontFixed": "frontFixed",
        "ToolStep6": "dryer", "ToolStep6Detector": "dryerTapZone",
        "ToolStep7": "cap", "ToolStep7Detector": "capZone", "Rope": "laces",
    }
    children = [obj("background", [sprite("background.svg", -100)]),
                layer("shoe", "shoe.svg", -60), layer("frontOpen", "front_open.svg", -59),
                layer("frontFixed", "front_fixed.svg", 1, active=False),
                layer("dust", "dust.svg", -50), foam_restore, foam_restore_c, foam_erase, foam_erase2,
                glue_restore, layer("laces", "laces.svg", -30), muds, tap_zone, cap_zone, cap_placed,
                brush, spray_f, spray_b, pipe_holder, tube, dryer, cap]
    return {"objects": [obj("level", [level], children)]}
