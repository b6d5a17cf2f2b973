"""Level 17, carpet: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  a patterned rug lies on a wooden floor, from x -2.3 to 2.3 and y -2.1 to 2.3. The five tools
  wait below the view and slide up, one per step, to rest at (0, -3.5) under the rug: a water
  pipe, a foam sprayer, a vacuum head, a second water pipe and a scrubbing machine with a
  spinning disc. Each tool rubs where the nozzle, the foam head, the vacuum mouth or the disc
  is, at its top. Layers over the rug, bottom to top: the clean rug, the dirty water (step 5),
  the dust (step 5's surface), the rinsed rug, the wet rug, the dry dirty rug (step 1's
  surface), the foam and the tracks (painted on in steps 2 and 3, rinsed off in step 4).
"""

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, tints, lighten

ART = "art/level17/"
sprite = A.sprites(ART)

RUG_W, RUG_H = 460, 440
RUG_AT = (0.0, 0.1)
WATER_W, WATER_H = 1000, 960      # at scale 0.466 the dirty water covers the rug
REST_Y = -3.5                     # where every tool rests, under the rug
PLANT_AT = (-2.2, -3.65)          # the potted plant and the bucket beside the tools' rest
BUCKET_AT = (2.15, -3.65)
BGW, BGH = 1400, 2200
M = A.WorldMap(BGW, BGH)

RUG_RED = "#C8553D"
RUG_GOLD = "#F2C14E"
RUG_CREAM = "#F7E8C8"
DIRT = "#7B6652"
DUST = "#A39A8C"
WET = "#3C5A78"
FOAM = "#FFFFFF"
TRACK = "#6E6A7A"


# ---------------------------------------------------------------- the rug

def rug_shapes(w=RUG_W, h=RUG_H):
    hi, base, sh, ol = tints(RUG_RED)
    out = []
    # Fringe at the short ends.
    for k in range(20):
        x = 30 + k * (w - 60) / 19.0
        out.append(line(x, 4, x, 26, stroke=RUG_CREAM, stroke_width=5, stroke_linecap="round"))
        out.append(line(x, h - 26, x, h - 4, stroke=RUG_CREAM, stroke_width=5, stroke_linecap="round"))
    out.append(rect(10, 22, w - 20, h - 44, 14, fill=base, stroke=ol, stroke_width=6))
    out.append(rect(30, 42, w - 60, h - 84, 8, fill="none", stroke=RUG_GOLD, stroke_width=10))
    out.append(rect(52, 64, w - 104, h - 128, 6, fill=hi))
    cx, cy = w / 2.0, h / 2.0
    # A diamond medallion with a round heart, and corner diamonds.
    out.append(path(A.poly_d([(cx, cy - 120), (cx + 140, cy), (cx, cy + 120), (cx - 140, cy)]),
                    fill=RUG_GOLD, stroke=lighten(RUG_GOLD, -0.2), stroke_width=5))
    out.append(path(A.poly_d([(cx, cy - 80), (cx + 92, cy), (cx, cy + 80), (cx - 92, cy)]), fill=sh))
    out.append(circle(cx, cy, 34, fill=RUG_CREAM, stroke=lighten(RUG_GOLD, -0.2), stroke_width=5))
    out.append(circle(cx, cy, 14, fill=base))
    for (x, y) in ((84, 96), (w - 84, 96), (84, h - 96), (w - 84, h - 96)):
        out.append(path(A.poly_d([(x, y - 22), (x + 22, y), (x, y + 22), (x - 22, y)]), fill=RUG_GOLD))
    for k in range(9):
        x = 70 + k * (w - 140) / 8.0
        out.append(circle(x, 53, 5, fill=RUG_CREAM))
        out.append(circle(x, h - 53, 5, fill=RUG_CREAM))
    return out


def blotches(w, h, seed, count, colours, size=(26, 54), alpha=(0.55, 0.75), margin=40):
    """Blotchy dirt spread over a rug-sized picture."""
    rnd = A.Lcg(seed)
    out = []
    for k in range(count):
        cx, cy = rnd.uniform(margin, w - margin), rnd.uniform(margin, h - margin)
        rx = rnd.uniform(*size)
        ry = rx * rnd.uniform(0.6, 0.95)
        c = colours[k % len(colours)]
        out.append(path(A.blob_d(cx, cy, rx, ry, 9, 0.25, seed * 37 + k, rot=rnd.uniform(0, 90)), fill=c,
                        fill_opacity=round(rnd.uniform(*alpha), 2)))
        for s in range(2):
            out.append(circle(cx + rnd.uniform(-1.5, 1.5) * rx, cy + rnd.uniform(-1.4, 1.4) * ry,
                              rnd.uniform(4, 9), fill=c, fill_opacity=0.5))
    return out


def veil(colour, alpha, w=RUG_W, h=RUG_H):
    """A tint over the whole rug, fringe included."""
    return [rect(10, 4, w - 20, h - 8, 14, fill=colour, opacity=alpha)]


def dirty_rug():
    """The dry dirty rug of the start (step 1's surface)."""
    return rug_shapes() + veil("#8A7560", 0.45) + blotches(RUG_W, RUG_H, 17, 26, [DIRT, "#5E4B3A", DUST])


def wet_rug():
    return rug_shapes() + veil(WET, 0.5) + blotches(RUG_W, RUG_H, 17, 26, ["#4A3D33", "#3B3129"],
                                                     alpha=(0.45, 0.6))


def rinsed_rug():
    """Foam and tracks rinsed off: still dusty in places (the dust step 5 scrubs away)."""
    return rug_shapes() + veil(WET, 0.18) + dust_shapes()


def dust_shapes():
    return blotches(RUG_W, RUG_H, 5, 40, [DUST, "#8C8476", "#B5AC9D"], size=(40, 70), alpha=(0.8, 0.92))


def foam_shapes():
    rnd = A.Lcg(23)
    out = [rect(14, 10, RUG_W - 28, RUG_H - 20, 40, fill="#F4FBFF", opacity=0.6)]
    for k in range(90):
        cx, cy = rnd.uniform(30, RUG_W - 30), rnd.uniform(30, RUG_H - 30)
        r = rnd.uniform(14, 30)
        out.append(circle(cx, cy, r, fill=FOAM, stroke="#D6EEF8", stroke_width=3, fill_opacity=0.9))
        out.append(circle(cx - r * 0.3, cy - r * 0.35, r * 0.25, fill="#E8F7FF"))
    return out


def track_shapes():
    out = []
    for k in range(6):
        x = 38 + k * 77
        out.append(rect(x, 14, 58, RUG_H - 28, 16, fill=TRACK, opacity=0.45))
        for j in range(9):
            out.append(line(x + 10, 40 + j * 46, x + 48, 40 + j * 46, stroke="#55516A", stroke_width=4,
                            opacity=0.5))
    return out


def water_shapes(colour, alpha):
    hi, base, sh, ol = tints(colour)
    d = A.blob_d(WATER_W / 2.0, WATER_H / 2.0, WATER_W * 0.48, WATER_H * 0.47, 14, 0.06, 71)
    return [path(d, fill=base, fill_opacity=alpha),
            path(A.blob_d(WATER_W * 0.4, WATER_H * 0.38, 170, 90, 9, 0.2, 72), fill=hi, fill_opacity=alpha * 0.6),
            path(A.blob_d(WATER_W * 0.63, WATER_H * 0.66, 130, 70, 9, 0.2, 73), fill=hi, fill_opacity=alpha * 0.5),
            path(d, fill="none", stroke=ol, stroke_width=10, opacity=alpha)]


# ---------------------------------------------------------------- the tools (100 units = 1)

def pipe_shapes(colour):
    """A spray gun on a hose; the nozzle at the top (50, 10)."""
    hi, base, sh, ol = tints(colour)
    khi, kb, ksh, kol = tints(A.STEEL)
    body = A.rrect_d(22, 40, 56, 70, 18)
    return [
        path("M50,108 Q50,160 30,200", fill="none", stroke=lighten(A.GRASS, -0.15), stroke_width=22,
             stroke_linecap="round"),
        path("M50,108 Q50,160 30,200", fill="none", stroke=A.GRASS, stroke_width=14, stroke_linecap="round"),
        path(A.rrect_d(38, 6, 24, 40, 8), fill=kb, stroke=kol, stroke_width=5),
        rect(42, 10, 6, 30, 3, fill=khi),
        path(body, fill=sh), path(body, fill=base, transform=A.shrink(50, 75, 0.88)),
        rect(30, 50, 10, 48, 5, fill=hi),
        path(body, fill="none", stroke=ol, stroke_width=5),
        path(A.rrect_d(58, 70, 30, 14, 6), fill=A.SUN, stroke=lighten(A.SUN, -0.25), stroke_width=4),
    ]


def jet_shapes():
    """The water that fans out of a nozzle, drawn above the tool's top."""
    out = [path("M50,150 L8,20 Q50,0 92,20 Z", fill=A.SKY, opacity=0.55),
           path("M50,150 L28,30 Q50,20 72,30 Z", fill="#E6F7FF", opacity=0.7)]
    for k, (x, y) in enumerate(((14, 16), (36, 6), (62, 8), (86, 18), (50, 34))):
        out.append(circle(x, y, 7, fill=A.SKY, opacity=0.8))
    return out


def sprayer_shapes():
    """A foam sprayer: a pink bottle with a foam head at the top (50, 12)."""
    hi, base, sh, ol = tints(A.PINK)
    body = A.rrect_d(20, 48, 60, 96, 20)
    return [
        path(body, fill=sh), path(body, fill=base, transform=A.shrink(50, 96, 0.9)),
        rect(30, 60, 10, 70, 5, fill=hi),
        path(body, fill="none", stroke=ol, stroke_width=5),
        path(A.rrect_d(34, 26, 32, 26, 8), fill=A.WHITE, stroke=lighten(A.STEEL, -0.2), stroke_width=4),
        circle(50, 16, 15, fill=FOAM, stroke="#BFE3F2", stroke_width=4),
        circle(36, 22, 10, fill=FOAM, stroke="#BFE3F2", stroke_width=3),
        circle(64, 22, 10, fill=FOAM, stroke="#BFE3F2", stroke_width=3),
        circle(50, 96, 16, fill=A.WHITE, opacity=0.8),
        circle(46, 92, 6, fill=base),
    ]


def vacuum_shapes():
    """A vacuum head on its wand: the wide mouth at the top."""
    hi, base, sh, ol = tints(A.LAVENDER)
    khi, kb, ksh, kol = tints(A.STEEL)
    head = A.rrect_d(4, 6, 112, 40, 16)
    return [
        rect(50, 40, 20, 110, 8, fill=kb, stroke=kol, stroke_width=5),
        rect(55, 44, 5, 100, 2, fill=khi),
        path(head, fill=sh), path(head, fill=base, transform=A.shrink(60, 26, 0.9)),
        rect(14, 12, 60, 8, 4, fill=hi),
        path(head, fill="none", stroke=ol, stroke_width=5),
        rect(12, 36, 96, 6, 3, fill=lighten(A.LAVENDER, -0.3)),
        circle(60, 26, 8, fill=A.SUN, stroke=lighten(A.SUN, -0.25), stroke_width=3),
    ]


def scrubber_shapes():
    """A scrubbing machine seen from above: a handle below, the round housing at the top."""
    hi, base, sh, ol = tints(A.ORANGE)
    khi, kb, ksh, kol = tints(A.STEEL)
    return [
        rect(54, 80, 12, 80, 6, fill=kb, stroke=kol, stroke_width=4),
        path(A.rrect_d(30, 146, 60, 16, 8), fill=lighten(A.INK, 0.25), stroke=A.INK, stroke_width=4),
        path("M20,66 Q60,96 100,66 L96,82 Q60,110 24,82 Z", fill=sh, stroke=ol, stroke_width=4),
        circle(60, 90, 12, fill=A.SUN, stroke=lighten(A.SUN, -0.25), stroke_width=3),
    ]


def disc_shapes():
    """The round scrubbing disc, its bristles in spokes so the spin shows."""
    hi, base, sh, ol = tints(A.OCEAN)
    out = [circle(50, 50, 46, fill=sh, stroke=ol, stroke_width=5), circle(50, 50, 36, fill=base)]
    for k in range(8):
        x1, y1 = A.polar(50, 50, 12, k * 45)
        x2, y2 = A.polar(50, 50, 40, k * 45)
        out.append(line(x1, y1, x2, y2, stroke=hi, stroke_width=7, stroke_linecap="round"))
    out.append(circle(50, 50, 12, fill=A.STEEL, stroke=lighten(A.STEEL, -0.25), stroke_width=4))
    out.append(path("M50,8 A42,42 0 0 1 92,50", fill="none", stroke=A.WHITE, stroke_width=5, opacity=0.6))
    return out


def shower_shapes():
    """The water sprayed round the disc while the scrubber works."""
    out = [circle(80, 80, 74, fill=A.SKY, opacity=0.35)]
    for k in range(12):
        x, y = A.polar(80, 80, 66, k * 30 + 10)
        out.append(circle(x, y, 7, fill=A.SKY, opacity=0.8))
    return out


# ---------------------------------------------------------------- pictures

def art_background():
    whi, wb, wsh, wol = tints(A.WOOD)
    body = [rect(0, 0, BGW, BGH, 0, fill=lighten(A.WOOD, 0.14))]
    for k in range(24):
        y = 30 + k * 95
        body.append(line(0, y, BGW, y, stroke=lighten(A.WOOD, 0.04), stroke_width=5))
        off = (k % 3) * 170
        for x in range(off, BGW, 510):
            body.append(line(x, y, x, y + 95, stroke=lighten(A.WOOD, 0.04), stroke_width=4))
    # The wall at the top, behind the HUD, and a skirting board.
    top = M.y(2.9)
    body.append(rect(0, 0, BGW, top, 0, fill="#EAF4F4"))
    body.append(rect(0, top - 18, BGW, 26, 0, fill=A.WHITE, stroke="#C9D6D6", stroke_width=4))
    # A potted plant and a bucket by the rug, outside where the tools move and clear of the banner.
    px, py = M.x(PLANT_AT[0]), M.y(PLANT_AT[1])
    body.append(path(A.rrect_d(px - 40, py - 40, 80, 70, 14), fill=A.TOMATO, stroke=lighten(A.TOMATO, -0.2),
                     stroke_width=5))
    for k, a in enumerate((-60, -20, 20, 60)):
        x, y = A.polar(px, py - 50, 70, a - 90)
        body.append(path(A.blob_d((px + x) / 2, (py - 50 + y) / 2, 22, 44, 7, 0.1, 90 + k, rot=a),
                         fill=A.GRASS, stroke=lighten(A.GRASS, -0.2), stroke_width=4))
    bx, by = M.x(BUCKET_AT[0]), M.y(BUCKET_AT[1])
    bhi, bb, bsh, bol = tints(A.SKY)
    body.append(path(A.poly_d([(bx - 55, by - 45), (bx + 55, by - 45), (bx + 42, by + 45), (bx - 42, by + 45)]),
                     fill=bb, stroke=bol, stroke_width=5))
    body.append(ellipse(bx, by - 45, 55, 14, fill=bsh, stroke=bol, stroke_width=4))
    # A shadow under the rug.
    body.append(rect(M.x(-2.4), M.y(2.35), 480, 460, 24, fill=lighten(A.WOOD, -0.1), opacity=0.5))
    return A.svg(BGW, BGH, body)


def art_stamp():
    w = h = 90
    return A.svg(w, h, [
        '<defs><radialGradient id="soft" cx="50%" cy="50%" r="50%">'
        '<stop offset="0%" stop-color="#FFFFFF" stop-opacity="1"/>'
        '<stop offset="60%" stop-color="#FFFFFF" stop-opacity="1"/>'
        '<stop offset="100%" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>',
        ellipse(w / 2.0, h / 2.0, w / 2.0, h / 2.0, fill="url(#soft)")])


def rug_card(w, h, layers, extra=()):
    body = A.card(w, h, "#F3E9DC")
    sc = w * 0.78 / RUG_W
    x0, y0 = w * 0.5 - RUG_W / 2.0 * sc, h * 0.1
    body += group(layers, "translate(%s %s) scale(%s)" % (f(x0), f(y0), f(sc)))
    return body + list(extra)


def tools_row(w, y, size):
    """The five tools side by side, in their order of use."""
    out = []
    pics = [(pipe_shapes(A.OCEAN), 100, 200), (sprayer_shapes(), 100, 150), (vacuum_shapes(), 120, 150),
            (pipe_shapes(A.MINT), 100, 200), (scrubber_shapes() + group(disc_shapes(), "translate(10 0) scale(1)"),
                                             120, 165)]
    step = w / 5.0
    for k, (shapes, pw, ph) in enumerate(pics):
        sc = size / float(ph)
        x = step * (k + 0.5) - pw * sc / 2.0
        out += group(shapes, "translate(%s %s) scale(%s)" % (f(x), f(y), f(sc)))
    return out


def art_hint0():
    w = h = 700
    extra = []
    for k, (r, y) in enumerate(((150, 250), (120, 330))):
        extra.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (f(350 - r), f(y), f(350 - r / 2), f(y - 50), f(350),
                                                            f(y), f(350 + r / 2), f(y + 50), f(350 + r), f(y)),
                          fill="none", stroke=A.ORANGE, stroke_width=12, stroke_linecap="round",
                          stroke_dasharray="2,24"))
    extra += group(pipe_shapes(A.OCEAN), "translate(300 250) scale(1.1)")
    extra += A.embed_common("hand.svg", "translate(330 420) scale(0.8)")
    extra += tools_row(w, 560, 110)
    return A.svg(w, h, rug_card(w, h, dirty_rug(), extra))


def art_complete():
    w = h = 400
    extra = A.embed_common("sparkle.svg", "translate(40 60) scale(0.8)")
    extra += A.embed_common("sparkle.svg", "translate(300 260) scale(0.6)")
    extra += A.embed_common("heart.svg", "translate(250 30) scale(0.55)")
    return A.svg(w, h, rug_card(w, h, rug_shapes(), extra))


def art_fail():
    return A.svg(400, 400, rug_card(400, 400, dirty_rug()))


def art_thumbnail():
    w = h = 400
    extra = A.embed_common("sparkle.svg", "translate(50 250) scale(0.8)")
    extra += A.embed_common("sparkle.svg", "translate(290 60) scale(0.7)")
    extra += tools_row(w, 300, 80)
    return A.svg(w, h, rug_card(w, h, rug_shapes(), extra))


def art():
    return {
        "background.svg": art_background(),
        "rug.svg": A.svg(RUG_W, RUG_H, rug_shapes()),
        "rug_dirty.svg": A.svg(RUG_W, RUG_H, dirty_rug()),
        "rug_wet.svg": A.svg(RUG_W, RUG_H, wet_rug()),
        "rug_rinsed.svg": A.svg(RUG_W, RUG_H, rinsed_rug()),
        "dust.svg": A.svg(RUG_W, RUG_H, dust_shapes()),
        "foam.svg": A.svg(RUG_W, RUG_H, foam_shapes()),
        "tracks.svg": A.svg(RUG_W, RUG_H, track_shapes()),
        "water_clean.svg": A.svg(100, 24, [ellipse(50, 12, 46, 10, fill="#DDF4FF", stroke=A.SKY, stroke_width=4)]),
        "water_dirty.svg": A.svg(WATER_W, WATER_H, water_shapes("#7A6248", 0.7)),
        "pipe1.svg": A.svg(100, 200, pipe_shapes(A.OCEAN)),
        "pipe2.svg": A.svg(100, 200, pipe_shapes(A.MINT)),
        "jet.svg": A.svg(100, 150, jet_shapes()),
        "sprayer.svg": A.svg(100, 150, sprayer_shapes()),
        "vacuum.svg": A.svg(120, 150, vacuum_shapes()),
        "scrubber.svg": A.svg(120, 165, scrubber_shapes()),
        "disc.svg": A.svg(100, 100, disc_shapes()),
        "shower.svg": A.svg(160, 160, shower_shapes()),
        "stamp.svg": art_stamp(),
        "hint0.svg": art_hint0(), "complete.svg": art_complete(), "fail.svg": art_fail(),
        "thumbnail.svg": art_thumbnail(),
    }


# ---------------------------------------------------------------- template

obj = A.obj


def surface(sid, picture, order, tip, mode=0, active=True):
    """A rug-sized rub surface whose picture is drawn through its mask, painted at `tip`."""
    return obj(sid, [
        sprite(picture, order),
        {"type": "RubsheetManager", "RenderType": 1, "ScratchSurfaceSprite": ART + picture,
         "ScratchSurfaceSpriteHasAlpha": True, "EraseTexture": ART + "stamp.svg", "EraseTextureScale": [1, 1],
         "InputEnabled": False, "Card": sid + "#Rubsheet", "Mode": mode, "Progress": sid + "#EraseProgress",
         "SpriteCard": sid},
        {"type": "Rubsheet", "ToolTip": tip, "InputEnabled": False},
        {"type": "EraseProgress", "Card": sid + "#Rubsheet"},
    ], position=list(RUG_AT), active=active)


CLAMP = {"ClampXVal1": -2.3, "ClampXVal2": 2.3, "ClampYVal1": -4.2, "ClampYVal2": 2.0}


def tool(tid, picture, size, tip_y, surface_id, done, limit, holder_y, start_y, sound, extra=(), children=(),
         active=True, collider=(1.2, 1.4)):
    """A rub tool under a holder at y `holder_y`, so that its step's local slide-in brings it to
    rest at y -3.5; it starts below the view. Its tip is `tip_y` above its centre; `sound` loops
    while it rubs."""
    t = obj(tid, [
        sprite(picture, 40),
        {"type": "BoxCollider2D", "size": list(collider)},
        {"type": "AudioSource", "clip": sound, "loop": True, "playOnAwake": False, "output": "sfx"},
        dict({"type": "PaintDragNew", "PaintManager": surface_id + "#RubsheetManager",
              "eraseProgress": surface_id + "#EraseProgress", "eraseLimit": limit,
              "thisSource": tid + "#AudioSource",
              "OnScratchComplete": [{"target": "level", "method": done},
                                    {"target": "level", "method": "StepCompletionSFX"}]}, **CLAMP),
    ] + list(extra), [obj(tid + "Tip", position=[0, tip_y])] + list(children), position=[0, start_y - holder_y])
    return obj(tid + "Holder", [], [t], position=[0, holder_y], active=active)


def template():
    # Each tool's holder puts its step's slide-in target at the rest point.
    pipe_holder = REST_Y + 8.5
    scrub_holder = REST_Y + 5.45
    water_scale = 0.32
    rug_y = RUG_AT[1]
    jet = lambda jid: obj(jid, [sprite("jet.svg", 39)], position=[0, 1.45], active=False)
    pipe1 = tool("pipe1", "pipe1.svg", 200, 0.9, "wetSurface", "Step1Done", 0.85, pipe_holder, -6.5, "audio/water_loop.wav",
                 children=[jet("jet1")], collider=(1.0, 2.0))
    sprayer = tool("sprayer", "sprayer.svg", 150, 0.62, "foamSurface", "Step2Done", 0.25, 0.0, -6.5, "audio/spray.wav")
    vacuum = tool("vacuum", "vacuum.svg", 150, 0.55, "trackSurface", "Step3Done", 0.25, 0.0, -6.5, "audio/hum_loop.wav",
                  collider=(1.3, 1.4))
    pipe2 = tool("pipe2", "pipe2.svg", 200, 0.9, "rinseFoam", "Step4Done", 0.85, pipe_holder, -6.5, "audio/water_loop.wav",
                 children=[jet("jet2")], collider=(1.0, 2.0))
    # pipe2 is shown when the rinse starts.
    pipe2["children"][0]["active"] = False
    sensor = obj("waterSensor", [{"type": "BoxCollider2D", "size": [0.3, 0.3], "isTrigger": True},
                                 {"type": "Lvl17BackWater", "ParentTool": "scrubber#PaintDragNew",
                                  "ToolTarget": "rugArea", "BackWater": "waterDirty#SpriteRenderer"}],
                 active=False)
    disc = obj("disc", [sprite("disc.svg", 38)], [sensor], position=[0, 0.5])
    shower = obj("shower", [sprite("shower.svg", 37)], position=[0, 0.5])
    scrubber = tool("scrubber", "scrubber.svg", 165, 0.5, "dust", "Step5Done", 0.85, scrub_holder, -6.5, "audio/scrub_loop.wav",
                    extra=[{"type": "Lvl17DiscRotate", "ParentTool": "scrubber#PaintDragNew", "Disc": "disc"},
                           {"type": "Lvl17ShowerEffect", "ParentTool": "scrubber#PaintDragNew",
                            "showerSR": "shower#SpriteRenderer"}],
                    children=[disc, shower], collider=(1.2, 1.65))

    rug = obj("rug", [sprite("rug.svg", -80)], position=list(RUG_AT))
    rug_area = obj("rugArea", [{"type": "BoxCollider2D", "size": [RUG_W / 100.0, RUG_H / 100.0], "isTrigger": True}],
                   position=list(RUG_AT))
    # The bucket's clean water (drawn on the bucket of the background); gone when the scrub starts.
    water_clean = obj("waterClean", [sprite("water_clean.svg", -90)],
                      position=[BUCKET_AT[0], round(BUCKET_AT[1] + 0.46, 4)])
    water_dirty = obj("waterDirty", [sprite("water_dirty.svg", -76, color=[1, 1, 1, 0])], position=[0, rug_y],
                      scale=water_scale, active=False)
    dust = obj("dustLayer", [], [surface("dust", "dust.svg", -72, "scrubberTip")])
    rinsed = obj("carpet2", [sprite("rug_rinsed.svg", -70)], position=list(RUG_AT))
    wet = obj("carpet3", [sprite("rug_wet.svg", -66)], position=list(RUG_AT))
    dry = surface("wetSurface", "rug_dirty.svg", -62, "pipe1Tip")
    soap = obj("soapStep2", [], [surface("foamSurface", "foam.svg", -58, "sprayerTip", mode=1)])
    tracks = obj("vacuumStep3", [], [surface("trackSurface", "tracks.svg", -56, "vacuumTip", mode=1)])
    soap4 = obj("soapLayer4", [], [surface("rinseFoam", "foam.svg", -58, "pipe2Tip")])
    tracks4 = obj("vacuumLayer4", [], [surface("rinseTracks", "tracks.svg", -56, "pipe2Tip")])

    stars = obj("stars", [{
        "type": "ParticleSystem", "sprite": "art/common/sparkle.svg", "sortingLayer": "Top", "sortingOrder": 250,
        "looping": False, "playOnAwake": False, "duration": 1.5, "emissionRate": 10, "startLifetime": [0.6, 1.1],
        "startSpeed": [0.6, 1.6], "startSize": [0.22, 0.42], "direction": 90, "spreadAngle": 360, "gravity": 0,
        "startColor": "#FFFFFF", "endColor": "#FFCE5400", "maxParticles": 20}], position=list(RUG_AT))

    level = {
        "type": "Level17", "levelTime": 150,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg", "HintSprites": [ART + "hint0.svg"],
        "AllDrags2": ["pipe1", "sprayer", "vacuum", "pipe2", "scrubber"],
        "DisableSfxOnCompleteFail": ["pipe1", "sprayer", "vacuum", "pipe2", "scrubber"],
        "level_BG_Music": "audio/music/calm3.json", "AllClips": ["audio/sparkle.wav"],
        "WaterPipeStep1": "pipe1", "WaterHolder": "jet1", "PaintManagerStep1": "wetSurface#RubsheetManager",
        "BrushScale1": [1.6, 1.6],
        "ToolStep2": "sprayer", "PaintManagerStep2": "foamSurface#RubsheetManager", "BrushScale2": [1.6, 1.6],
        "SoapStep2": "soapStep2",
        "ToolStep3": "vacuum", "PaintManagerStep3": "trackSurface#RubsheetManager", "BrushScale3": [1.8, 1.4],
        "VaccumStep3": "vacuumStep3",
        "ToolStep4": "scrubber",
        "PaintManagerStep4_A": "rinseFoam#RubsheetManager", "PaintManagerStep4_B": "rinseTracks#RubsheetManager",
        "BrushScale4": [1.6, 1.6], "SoapLayerStep4": "soapLayer4", "VaccumLayerStep4": "vacuumLayer4",
        "BackWaterScript": "waterSensor#Lvl17BackWater",
        "BackWater": "waterClean#SpriteRenderer", "BackWaterDirty": "waterDirty#SpriteRenderer",
        "WaterPipeStep5": "pipe2", "WaterHolder5": "jet2",
        "PaintManagerStep5": "dust#RubsheetManager", "BrushScale5": [1.6, 1.6],
        "DustLayer3": "dustLayer", "Carpet2": "carpet2", "Carpet3": "carpet3",
        "starParticles": "stars#ParticleSystem",
    }
    children = [obj("background", [sprite("background.svg", -100)]), water_clean, rug, rug_area, water_dirty,
                dust, rinsed, wet, dry, soap, tracks, soap4, tracks4, pipe1, sprayer, vacuum, pipe2, scrubber, stars]
    return {"objects": [obj("level", [level], children)]}
