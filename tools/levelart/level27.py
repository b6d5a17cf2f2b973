"""Level 27, nails: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8 and the ad
banner y < -4.1): a hand lies on a towel with its fingers up, the fingernails at the fingertips
between x -1.9 and 1.2 and y -0.6 and 1.9 (the heart of each step pops at (0.5, 5), the top edge
of the view, above the fingers). Right of the hand, in a column at x 2.1: the glue brush lies at
(2.1, 1.0) with its bristles up, and the tray of press-on nails stands below it; both leave to the
right when the nails are on. Then each polish bottle slides in from the right to (2.1, -2.8), its
brush comes up out of it, turns bristles up and waits at (2.1, -1.65) to be picked up. Layers over
the hand, bottom to top: the bare nails (in the hand picture), the glue (step 1), the press-on
nails once placed, the polish (step 3), the heart pattern and its dotted guide (step 4), the
shine (step 5).
"""

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, tints, lighten

ART = "art/level27/"
sprite = A.sprites(ART)

BGW, BGH = 1400, 2200
M = A.WorldMap(BGW, BGH)
SKIN = "#F3C29B"
NUDE = "#F9D7DE"
POLISH = "#E9573F"
PATTERN = "#FFFFFF"

# Each fingernail: name, centre (world), width, height, turn (degrees, anticlockwise).
# Each press-on nail is drawn at its finger's size, so the five tell apart in the tray.
NAILS = [("thumb", -1.72, -0.30, 0.44, 0.50, 32), ("index", -0.95, 1.28, 0.34, 0.48, 8),
         ("middle", -0.25, 1.62, 0.38, 0.56, 0), ("ring", 0.45, 1.38, 0.32, 0.44, -6),
         ("pinky", 1.06, 0.82, 0.26, 0.38, -14)]
HAND_W, HAND_H = 420, 660
HAND_AT = (-0.35, -1.15)
H = A.WorldMap(HAND_W, HAND_H, *HAND_AT)
# The layers painted on the nails share one picture frame round the nails.
LAYER_W, LAYER_H = 360, 290
LAYER_AT = (-0.38, 0.65)
L = A.WorldMap(LAYER_W, LAYER_H, *LAYER_AT)
COLUMN_X = 2.1
GLUE_AT = (COLUMN_X, 1.0)
TRAY_AT = (COLUMN_X, -1.9)
BOTTLES_AT = (COLUMN_X, 1.0)  # the holders' parent: each holder comes to (0, -3.8) under it
BOTTLES = [("polish", POLISH, "Step3Done"), ("effect", A.PINK, "Step4Done"), ("shine", A.SKY, "Step5Done")]


def nail_d(m, cx, cy, w, h, turn, grow=1.0):
    """A fingernail's rounded outline in a picture mapped by `m` (its free edge up)."""
    x, y = m.p(cx, cy)
    hw, hh = w * 50.0 * grow, h * 50.0 * grow
    d = "M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Z" % (
        f(x - hw), f(y + hh), f(x - hw), f(y - hh * 0.3), f(x - hw), f(y - hh * 1.05), f(x), f(y - hh * 1.05),
        f(x + hw), f(y - hh * 1.05), f(x + hw), f(y - hh * 0.3), f(x + hw), f(y + hh))
    return d, "rotate(%s %s %s)" % (f(-turn), f(x), f(y))


def on_nails(m, shape, grow=1.0):
    """`shape(d, transform, x, y, w, h)` for each nail, drawn in a picture mapped by `m`."""
    out = []
    for name, cx, cy, w, h, turn in NAILS:
        d, tr = nail_d(m, cx, cy, w, h, turn, grow)
        x, y = m.p(cx, cy)
        out += shape(d, tr, x, y, w * 100 * grow, h * 100 * grow)
    return out


# ---------------------------------------------------------------- the hand and its layers

def hand_shapes():
    hi, base, sh, ol = tints(SKIN)
    out = []
    # The towel under the hand.
    out.append(path(A.rrect_d(20, 250, HAND_W - 40, HAND_H - 260, 40), fill="#FFFFFF", stroke="#D9E6EE",
                    stroke_width=6))
    for k in range(4):
        y = 300 + k * 90
        out.append(line(40, y, HAND_W - 40, y, stroke="#E3EEF4", stroke_width=8))
    px, py = H.p(-0.15, -2.45)
    palm = A.blob_d(px, py, 150, 175, 12, 0.04, 7)
    fingers = []
    for name, cx, cy, w, h, turn in NAILS:
        bx, by = (cx * 0.55 - 0.1, -1.35) if name != "thumb" else (-1.05, -1.95)
        x0, y0 = H.p(bx, by)
        x1, y1 = H.p(cx, cy - 0.05)
        width = w * 100 + 16
        fingers.append((x0, y0, x1, y1, width))
    for x0, y0, x1, y1, wd in fingers:
        out.append(line(x0, y0, x1, y1, stroke=ol, stroke_width=wd + 10, stroke_linecap="round"))
    out.append(path(palm, fill=base, stroke=ol, stroke_width=6))
    for x0, y0, x1, y1, wd in fingers:
        out.append(line(x0, y0, x1, y1, stroke=base, stroke_width=wd, stroke_linecap="round"))
        out.append(line(x0 - wd * 0.22, y0, x1 - wd * 0.22, y1 + 20, stroke=hi, stroke_width=wd * 0.18,
                        stroke_linecap="round", opacity=0.7))
    out.append(path(A.blob_d(px + 40, py + 40, 70, 60, 9, 0.1, 8), fill=sh, opacity=0.5))
    # The bare nails.
    out += on_nails(H, lambda d, tr, x, y, w, h: [
        path(d, fill="#F7DCD3", stroke=lighten(SKIN, -0.25), stroke_width=4, transform=tr)], grow=0.8)
    return out


def glue_shapes():
    return on_nails(L, lambda d, tr, x, y, w, h: [
        path(d, fill="#FFFFFF", fill_opacity=0.75, stroke="#DDEEFF", stroke_width=4, transform=tr),
        ellipse(x - w * 0.15, y - h * 0.1, w * 0.12, h * 0.22, fill="#FFFFFF", transform=tr)], grow=0.85)


def polish_shapes():
    hi, base, sh, ol = tints(POLISH)
    return on_nails(L, lambda d, tr, x, y, w, h: [
        path(d, fill=base, stroke=ol, stroke_width=4, transform=tr)])


def heart_d(x, y, s):
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z"
            % (f(x), f(y + s * 0.9), f(x - s * 1.4), f(y), f(x - s * 0.6), f(y - s * 1.1), f(x), f(y - s * 0.35),
               f(x + s * 0.6), f(y - s * 1.1), f(x + s * 1.4), f(y), f(x), f(y + s * 0.9)))


def effect_shapes():
    return on_nails(L, lambda d, tr, x, y, w, h: [
        path(heart_d(x, y - h * 0.05, w * 0.22), fill=PATTERN, stroke=lighten(A.PINK, -0.2), stroke_width=3,
             transform=tr),
        circle(x - w * 0.25, y + h * 0.28, w * 0.07, fill=PATTERN, transform=tr),
        circle(x + w * 0.25, y + h * 0.28, w * 0.07, fill=PATTERN, transform=tr)])


def outline_shapes():
    return on_nails(L, lambda d, tr, x, y, w, h: [
        path(heart_d(x, y - h * 0.05, w * 0.22), fill="none", stroke=PATTERN, stroke_width=3,
             stroke_dasharray="5,5", transform=tr)])


def shine_shapes():
    return on_nails(L, lambda d, tr, x, y, w, h: [
        path(d, fill="#FFFFFF", fill_opacity=0.18, transform=tr),
        path("M%s,%s Q%s,%s %s,%s" % (f(x - w * 0.28), f(y + h * 0.3), f(x - w * 0.3), f(y - h * 0.2),
                                      f(x - w * 0.05), f(y - h * 0.42)),
             fill="none", stroke="#FFFFFF", stroke_width=w * 0.14, stroke_linecap="round", opacity=0.9,
             transform=tr)])


def nail_shapes(w, h, tray=False):
    """A press-on nail of w x h units; in the tray it sits on a clear tab."""
    out = []
    if tray:
        out.append(rect(2, h * 0.55, w - 4, h * 0.42, 6, fill="#EAF6FF", stroke="#9CC3DE", stroke_width=3))
    r = w / 2.0 - 4
    d = "M4,%s L4,%s Q4,2 %s,2 Q%s,2 %s,%s L%s,%s Z" % (f(h - 2), f(r + 2), f(w / 2.0), f(w - 4), f(w - 4),
                                                         f(r + 2), f(w - 4), f(h - 2))
    out += [path(d, fill=NUDE, stroke=lighten(NUDE, -0.3), stroke_width=4),
            path("M%s,%s L%s,%s Q%s,%s %s,%s" % (f(w * 0.25), f(h - 10), f(w * 0.25), f(r + 4), f(w * 0.25),
                                                  f(r * 0.6), f(w * 0.45), f(r * 0.5)),
                 fill="none", stroke="#FFFFFF", stroke_width=4, stroke_linecap="round")]
    return out


# ---------------------------------------------------------------- tools

def glue_brush_shapes():
    """The glue brush, bristles at the top."""
    hi, base, sh, ol = tints(A.MINT)
    return [rect(18, 40, 24, 90, 10, fill=base, stroke=ol, stroke_width=5),
            rect(23, 46, 6, 76, 3, fill=hi),
            rect(20, 26, 20, 18, 4, fill=A.STEEL, stroke=lighten(A.STEEL, -0.25), stroke_width=4),
            path("M20,28 Q18,10 30,2 Q42,10 40,28 Z", fill="#FFFFFF", stroke="#BFD8E6", stroke_width=4)]


def tray_shapes():
    hi, base, sh, ol = tints(A.LAVENDER)
    return [path(A.rrect_d(6, 6, 96, 288, 22), fill=base, stroke=ol, stroke_width=6),
            rect(16, 16, 14, 268, 7, fill=hi)]


def bottle_shapes(colour):
    hi, base, sh, ol = tints(colour)
    body = A.rrect_d(8, 34, 64, 66, 18)
    return [rect(28, 16, 24, 24, 6, fill="#EAF6FF", stroke="#9CC3DE", stroke_width=4),
            path(body, fill=sh), path(body, fill=base, transform=A.shrink(40, 67, 0.86)),
            rect(16, 44, 10, 44, 5, fill=hi),
            path(body, fill="none", stroke=ol, stroke_width=5)]


def cap_shapes():
    khi, kb, ksh, kol = tints(A.INK)
    return [path(A.rrect_d(10, 4, 30, 42, 10), fill=lighten(A.INK, 0.2), stroke=A.INK, stroke_width=4),
            rect(15, 10, 6, 30, 3, fill=lighten(A.INK, 0.45))]


def brush_shapes(colour):
    """A bottle brush: the cap-handle at the top, the stem, the loaded bristles at the bottom."""
    hi, base, sh, ol = tints(colour)
    return [path(A.rrect_d(10, 2, 30, 44, 10), fill=lighten(A.INK, 0.2), stroke=A.INK, stroke_width=4),
            rect(15, 8, 6, 32, 3, fill=lighten(A.INK, 0.45)),
            rect(21, 44, 8, 60, 3, fill=lighten(A.INK, 0.35)),
            path("M17,100 Q16,124 25,130 Q34,124 33,100 Z", fill=base, stroke=ol, stroke_width=4)]


# ---------------------------------------------------------------- pictures

def art_background():
    body = [rect(0, 0, BGW, BGH, 0, fill="#FCEFF5")]
    top = M.y(3.0)
    body.append(rect(0, 0, BGW, top, 0, fill="#F6E2EC"))
    body.append(rect(0, top - 14, BGW, 20, 0, fill=lighten(A.PINK, 0.1), stroke=lighten(A.PINK, -0.1),
                     stroke_width=4))
    for k in range(10):
        y = top + 60 + k * 150
        body.append(line(0, y, BGW, y, stroke="#F7E6EE", stroke_width=10))
    # A small plant and a file, out of the way of the tools.
    px, py = M.p(-2.35, -3.55)
    body.append(path(A.rrect_d(px - 34, py - 30, 68, 60, 14), fill=A.OCEAN, stroke=lighten(A.OCEAN, -0.2),
                     stroke_width=5))
    for k, a in enumerate((-40, 0, 40)):
        x, y = A.polar(px, py - 45, 55, a - 90)
        body.append(path(A.blob_d((px + x) / 2, (py - 45 + y) / 2, 16, 34, 7, 0.1, 80 + k, rot=a),
                         fill=A.GRASS, stroke=lighten(A.GRASS, -0.2), stroke_width=4))
    return A.svg(BGW, BGH, body)


def hand_card(w, h, layers, extra=()):
    body = A.card(w, h, "#FCE8F1")
    sc = h * 0.85 / HAND_H
    x0, y0 = w * 0.42 - HAND_W / 2.0 * sc, h * 0.06
    dx, dy = H.p(LAYER_AT[0] - LAYER_W / 200.0, LAYER_AT[1] + LAYER_H / 200.0)
    inner = hand_shapes() + group(layers, "translate(%s %s)" % (f(dx), f(dy)))
    body += group(inner, "translate(%s %s) scale(%s)" % (f(x0), f(y0), f(sc)))
    return body + list(extra)


def strokes(y0):
    return [path("M%s,%s Q%s,%s %s,%s" % (f(120 + k * 90), f(y0 + 60), f(150 + k * 90), f(y0), f(180 + k * 90),
                                          f(y0 + 60)),
                 fill="none", stroke=A.ORANGE, stroke_width=10, stroke_linecap="round", stroke_dasharray="2,20")
            for k in range(4)]


def placed_nails():
    return on_nails(L, lambda d, tr, x, y, w, h: [path(d, fill=NUDE, stroke=lighten(NUDE, -0.3), stroke_width=4,
                                                       transform=tr)])


def art_hints():
    w = h = 700
    hand = A.embed_common("hand.svg", "translate(480 330) scale(0.7)")
    glue = hand_card(w, h, glue_shapes(), strokes(150) + group(glue_brush_shapes(), "translate(520 150) scale(1.3)")
                     + hand)
    nails = hand_card(w, h, placed_nails()[:3], group(tray_shapes(), "translate(560 260) scale(0.9)")
                      + group(nail_shapes(38, 56, True), "translate(580 300) scale(1.6)")
                      + [path("M580,300 Q470,160 380,150", fill="none", stroke=A.ORANGE, stroke_width=12,
                              stroke_linecap="round", stroke_dasharray="2,24")]
                      + A.embed_common("hand.svg", "translate(560 320) scale(0.7)"))
    out = {"hint0.svg": A.svg(w, h, glue), "hint1.svg": A.svg(w, h, nails)}
    coats = [placed_nails() + polish_shapes(), placed_nails() + polish_shapes() + effect_shapes(),
             placed_nails() + polish_shapes() + effect_shapes() + shine_shapes()]
    for k, (name, colour, _) in enumerate(BOTTLES):
        extra = strokes(150) + group(brush_shapes(colour), "translate(560 130) scale(1.4) rotate(180 25 66)")
        extra += group(bottle_shapes(colour), "translate(560 480) scale(1.2)") + hand
        out["hint%d.svg" % (k + 2)] = A.svg(w, h, hand_card(w, h, coats[k], extra))
    return out


def art_complete():
    w = h = 400
    extra = A.embed_common("sparkle.svg", "translate(300 60) scale(0.7)")
    extra += A.embed_common("sparkle.svg", "translate(40 250) scale(0.6)")
    extra += A.embed_common("heart.svg", "translate(290 250) scale(0.5)")
    return A.svg(w, h, hand_card(w, h, placed_nails() + polish_shapes() + effect_shapes() + shine_shapes(), extra))


def art_fail():
    return A.svg(400, 400, hand_card(400, 400, []))


def art_thumbnail():
    w = h = 400
    extra = A.embed_common("sparkle.svg", "translate(290 40) scale(0.7)")
    extra += group(bottle_shapes(POLISH), "translate(300 270) scale(0.9)")
    extra += group(cap_shapes(), "translate(313 245) scale(0.9)")
    return A.svg(w, h, hand_card(w, h, placed_nails() + polish_shapes() + effect_shapes() + shine_shapes(), extra))


def art():
    out = {
        "background.svg": art_background(),
        "hand.svg": A.svg(HAND_W, HAND_H, hand_shapes()),
        "glue.svg": A.svg(LAYER_W, LAYER_H, glue_shapes()),
        "polish.svg": A.svg(LAYER_W, LAYER_H, polish_shapes()),
        "effect.svg": A.svg(LAYER_W, LAYER_H, effect_shapes()),
        "outline.svg": A.svg(LAYER_W, LAYER_H, outline_shapes()),
        "shine.svg": A.svg(LAYER_W, LAYER_H, shine_shapes()),
        "glue_brush.svg": A.svg(60, 134, glue_brush_shapes()),
        "tray.svg": A.svg(108, 300, tray_shapes()),
        "cap.svg": A.svg(50, 50, cap_shapes()),
        "stamp.svg": A.soft_stamp(),
        "complete.svg": art_complete(), "fail.svg": art_fail(), "thumbnail.svg": art_thumbnail(),
    }
    for name, cx, cy, w, h, turn in NAILS:
        out["nail_%s.svg" % name] = A.svg(w * 100, h * 100, nail_shapes(w * 100, h * 100))
        out["nail_tray_%s.svg" % name] = A.svg(w * 100, h * 100, nail_shapes(w * 100, h * 100, True))
    for name, colour, _ in BOTTLES:
        out["bottle_%s.svg" % name] = A.svg(80, 104, bottle_shapes(colour))
        out["brush_%s.svg" % name] = A.svg(50, 134, brush_shapes(colour))
    out.update(art_hints())
    return out


# ---------------------------------------------------------------- template

obj = A.obj


def layer(sid, picture, order, tip):
    return A.rub_surface(ART, sid, picture, order, tip, 1, position=list(LAYER_AT))


def rub_tool(tid, picture, done, limit, tip_y, position, clamp, order=45, rotation=None,
             sound="audio/bottle_brush.wav"):
    """A brush that paints while it is held, with `sound` looping as it strokes."""
    extra = {"rotation": rotation} if rotation is not None else {}
    return obj(tid, [
        sprite(picture, order),
        {"type": "BoxCollider2D", "size": [0.6, 1.3]},
        {"type": "AudioSource", "clip": sound, "loop": True, "playOnAwake": False, "output": "sfx"},
        dict({"type": "PaintDragNew", "PaintManager": done[1] + "#RubsheetManager",
              "eraseProgress": done[1] + "#EraseProgress", "eraseLimit": limit,
              "thisSource": tid + "#AudioSource",
              "OnScratchComplete": [{"target": "level", "method": done[0]}]}, **clamp),
    ], [obj(tid + "Tip", position=[0, tip_y])], position=list(position), **extra)


CLAMP = {"ClampXVal1": -2.3, "ClampXVal2": 2.4, "ClampYVal1": -3.2, "ClampYVal2": 1.6}


def template():
    spots, nails = [], []
    tray_y0 = 1.1
    for k, (name, cx, cy, w, h, turn) in enumerate(NAILS):
        sid = "spot_" + name
        spots.append(obj(sid, [
            sprite("nail_%s.svg" % name, -45, enabled=False),
            {"type": "BoxCollider2D", "size": [0.3, 0.3], "isTrigger": True},
        ], position=[cx, cy], rotation=turn))
        nid = "nail_" + name
        nails.append(obj(nid, [
            sprite("nail_tray_%s.svg" % name, 20 + k),
            {"type": "BoxCollider2D", "size": [0.5, 0.6]},
            {"type": "BasicDrag", "canDrag": False},
            {"type": "Lvl27PlaceNail", "thisLevel": "level", "ParentTool": nid,
             "ToolPicked": ART + "nail_%s.svg" % name, "ToolNormal": ART + "nail_tray_%s.svg" % name,
             "TargetObj": sid + "#SpriteRenderer", "ToolPlaceClip": "audio/place.wav"},
        ], position=[0, tray_y0 - k * 0.55]))
    tray = obj("nailTray", [sprite("tray.svg", 10)], nails, position=list(TRAY_AT))
    glue_brush = rub_tool("glueBrush", "glue_brush.svg", ("Step1Done", "glue"), 0.25, 0.6, GLUE_AT, CLAMP)

    holders, brushes = [], []
    for k, (name, colour, done) in enumerate(BOTTLES):
        brush = rub_tool(name + "Brush", "brush_%s.svg" % name, (done, name), 0.25, -0.6, (0, 0), CLAMP)
        bottle = obj(name + "Bottle", [sprite("bottle_%s.svg" % name, 50)],
                     [obj(name + "Cap", [sprite("cap.svg", 51)], position=[0, 0.6])], position=[0, -0.1])
        holders.append(obj(name + "Holder", [], [bottle, brush], position=[4.5, -3.8]))
        brushes.append(name + "Brush")
    bottles = obj("bottles", [], holders, position=list(BOTTLES_AT))

    level = {
        "type": "Level27", "levelTime": 150,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint%d.svg" % k for k in range(5)],
        "AllDrags": ["nail_" + n[0] for n in NAILS],
        "AllDrags2": ["glueBrush"] + brushes,
        "DisableSfxOnCompleteFail": ["glueBrush"] + brushes,
        "level_BG_Music": "audio/music/calm1.json", "AllClips": [],
        "ToolStep1": "glueBrush", "PaintManagerStep1": "glue#RubsheetManager", "BrushScale1": [1.0, 1.0],
        "GlueStep1": "glueLayer", "ToolStep2": "nailTray",
        "AllNails": ["nail_" + n[0] for n in NAILS], "fingerTotal": len(NAILS),
        "NailPolishHolder": "polishHolder", "NailEffectHolder": "effectHolder", "NailShineHolder": "shineHolder",
        "ToolStep3": "polishBrush", "ToolStep4": "effectBrush", "ToolStep5": "shineBrush",
        "Cap": "polishCap", "Cap2": "effectCap", "Cap3": "shineCap",
        "Bottle": "polishBottle", "Bottle2": "effectBottle", "Bottle3": "shineBottle",
        "PaintManagerStep3": "polish#RubsheetManager", "PaintManagerStep4": "effect#RubsheetManager",
        "PaintManagerStep5": "shine#RubsheetManager",
        "BrushScale3": [1.0, 1.0], "BrushScale4": [1.0, 1.0], "BrushScale5": [1.0, 1.0],
        "NailPolishStep3": "polishLayer", "NailOutlineStep4": "outlineGuide", "NailEffectStep4": "effectLayer",
        "NailShineStep5": "shineLayer",
    }
    children = [
        obj("background", [sprite("background.svg", -100)]),
        obj("hand", [sprite("hand.svg", -60)], position=list(HAND_AT)),
        obj("glueLayer", [], [layer("glue", "glue.svg", -50, "glueBrushTip")]),
        obj("spots", [], spots),
        obj("polishLayer", [], [layer("polish", "polish.svg", -40, "polishBrushTip")]),
        obj("effectLayer", [], [layer("effect", "effect.svg", -38, "effectBrushTip")]),
        obj("outlineGuide", [sprite("outline.svg", -37)], position=list(LAYER_AT), active=False),
        obj("shineLayer", [], [layer("shine", "shine.svg", -36, "shineBrushTip")]),
        glue_brush, tray, bottles,
    ]
    return {"objects": [obj("level", [level], children)]}
