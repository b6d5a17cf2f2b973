"""Level 24, purse: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  a tan leather purse lies on a dressing table, its body from x -2.2 to 2.2 and y -1.1 to 1.9,
  its handle arching above to y 2.6. Every rub step works over the body. The tools wait below
  the view and slide up one per step to rest under the purse (at y -3.5 to -4.2): a soap spray,
  a soap brush, a wet sponge, a cotton bud whose tip darkens as the spots come off, a cream pot
  with its applicator (the pot carries it in and out), a spreading pad, a polishing cloth and a
  towel. Layers over the purse, bottom to top: the blue spots and the dark film (step 8), the
  dark spots of steps 7 and 4, the grime (faded when the wash starts), the soap of steps 1 to 3,
  the spread cream of step 8, the cream dabs (step 5) and the spread cream (step 6).
"""

from levelart import lib as A
from levelart import rubart as R
from levelart.lib import f, path, circle, ellipse, rect, line, group, tints, lighten

ART = "art/level24/"
sprite = A.sprites(ART)

BODY_W, BODY_H = 440, 300
PURSE_AT = (0.0, 0.4)          # the body's centre
BGW, BGH = 1400, 2200
M = A.WorldMap(BGW, BGH)

LEATHER = "#C8874E"
GRIME = "#6B5038"
SOAP = "#FFFFFF"
CREAM = "#FBE7D3"


# ---------------------------------------------------------------- the purse

def body_d():
    return A.rrect_d(10, 20, BODY_W - 20, BODY_H - 30, 46)


def purse_shapes(colour=LEATHER):
    hi, base, sh, ol = tints(colour)
    w, h = BODY_W, BODY_H
    out = [path(body_d(), fill=base, stroke=ol, stroke_width=7),
           path(A.rrect_d(26, 150, w - 52, h - 176, 34), fill=sh, opacity=0.35),
           # The flap with its stitching and clasp.
           path("M14,40 Q14,20 40,20 L%s,20 Q%s,20 %s,40 L%s,150 Q%s,190 %s,190 Q%s,190 %s,150 Z"
                % (f(w - 40), f(w - 14), f(w - 14), f(w - 14), f(w / 2.0 + 90), f(w / 2.0), f(w / 2.0 - 90), f(14)),
                fill=hi, stroke=ol, stroke_width=6),
           path("M34,44 L%s,44 L%s,146 Q%s,170 %s,170 Q%s,170 34,146 Z"
                % (f(w - 34), f(w - 34), f(w / 2.0 + 80), f(w / 2.0), f(w / 2.0 - 80)),
                fill="none", stroke=lighten(colour, 0.25), stroke_width=3, stroke_dasharray="10,8"),
           path(A.rrect_d(w / 2.0 - 30, 168, 60, 40, 12), fill=A.SUN, stroke=lighten(A.SUN, -0.35), stroke_width=5),
           circle(w / 2.0, 188, 8, fill=lighten(A.SUN, -0.3)),
           path(A.rrect_d(40, 30, 120, 16, 8), fill=A.WHITE, opacity=0.35)]
    return out


def handle_shapes():
    hi, base, sh, ol = tints(LEATHER)
    return [path("M40,110 Q40,6 160,6 Q280,6 280,110", fill="none", stroke=ol, stroke_width=26, stroke_linecap="round"),
            path("M40,110 Q40,6 160,6 Q280,6 280,110", fill="none", stroke=base, stroke_width=16, stroke_linecap="round"),
            rect(24, 92, 34, 30, 8, fill=A.SUN, stroke=lighten(A.SUN, -0.35), stroke_width=4),
            rect(262, 92, 34, 30, 8, fill=A.SUN, stroke=lighten(A.SUN, -0.35), stroke_width=4)]


def spots(seed, count, colours, size, alpha=(0.8, 0.95)):
    rnd = A.Lcg(seed)
    out = []
    for k in range(count):
        cx, cy = rnd.uniform(50, BODY_W - 50), rnd.uniform(50, BODY_H - 40)
        r = rnd.uniform(*size)
        out.append(path(A.blob_d(cx, cy, r, r * rnd.uniform(0.7, 1.0), 9, 0.2, seed * 17 + k),
                        fill=colours[k % len(colours)], fill_opacity=round(rnd.uniform(*alpha), 2)))
    return out


def film(colour, alpha):
    return [path(body_d(), fill=colour, opacity=alpha)]


def grime_shapes():
    return film(GRIME, 0.35) + spots(31, 18, [GRIME, "#57412D"], (18, 36), (0.35, 0.55))


def spray_soap_shapes():
    rnd = A.Lcg(32)
    out = film("#EAF6FF", 0.35)
    for k in range(110):
        cx, cy = rnd.uniform(30, BODY_W - 30), rnd.uniform(34, BODY_H - 24)
        r = rnd.uniform(5, 12)
        out.append(circle(cx, cy, r, fill=SOAP, stroke="#BFE3F2", stroke_width=2, fill_opacity=0.9))
    return out


def brush_soap_shapes():
    out = film("#FFFFFF", 0.4)
    for k in range(9):
        y = 44 + k * 28
        out.append(path("M30,%s Q120,%s 220,%s Q320,%s 410,%s" % (f(y), f(y - 16), f(y), f(y + 16), f(y)),
                        fill="none", stroke="#FFFFFF", stroke_width=14, stroke_linecap="round", opacity=0.85))
        out.append(path("M30,%s Q120,%s 220,%s Q320,%s 410,%s" % (f(y + 6), f(y - 10), f(y + 6), f(y + 22), f(y + 6)),
                        fill="none", stroke="#D6ECF8", stroke_width=4, stroke_linecap="round"))
    return out


def dark_spots4():
    return spots(34, 9, ["#3A2A1C", "#2E2117"], (16, 26))


def dark_spots7():
    return spots(37, 8, ["#4A3320", "#3A2818"], (14, 24))


def cream_dabs():
    rnd = A.Lcg(35)
    out = []
    for k in range(14):
        cx, cy = 50 + (k % 5) * 85 + rnd.uniform(-14, 14), 60 + (k // 5) * 85 + rnd.uniform(-10, 10)
        out.append(path(A.blob_d(cx, cy, 26, 20, 9, 0.25, 350 + k), fill=CREAM, stroke="#E8C9A8", stroke_width=3))
        out.append(circle(cx - 8, cy - 6, 6, fill="#FFFFFF"))
    return out


def cream_spread():
    return film(CREAM, 0.55) + [path("M40,%s Q220,%s 400,%s" % (f(y), f(y + 18), f(y)), fill="none",
                                     stroke="#FFFFFF", stroke_width=8, opacity=0.6, stroke_linecap="round")
                                for y in (70, 130, 190, 240)]


def dark_film():
    return film("#3E2C1E", 0.4)


def blue_spots():
    return spots(38, 6, [A.OCEAN, "#3B6DB5"], (10, 18), (0.75, 0.9))


# ---------------------------------------------------------------- the tools (tip at the top)

def spray_shapes(pressed=False):
    hi, base, sh, ol = tints(A.SKY)
    trigger_y = 46 if pressed else 38
    return [path(A.rrect_d(22, 60, 56, 96, 18), fill=base, stroke=ol, stroke_width=5),
            rect(32, 72, 10, 70, 5, fill=hi),
            rect(28, 96, 44, 30, 6, fill=A.WHITE, opacity=0.9),
            circle(50, 111, 9, fill=A.PINK),
            path(A.rrect_d(30, 16, 44, 36, 10), fill=A.WHITE, stroke=lighten(A.STEEL, -0.25), stroke_width=4),
            rect(46, 4, 12, 16, 4, fill=A.STEEL, stroke=lighten(A.STEEL, -0.3), stroke_width=3),
            path("M74,%s L90,%s L86,%s L72,%s Z" % (f(trigger_y - 10), f(trigger_y), f(trigger_y + 10), f(trigger_y + 4)),
                 fill=A.INK)]


def mist_shapes():
    out = [path("M50,110 L4,10 Q50,-4 96,10 Z", fill="#E6F7FF", opacity=0.6)]
    for (x, y) in ((16, 14), (36, 6), (60, 6), (84, 14), (28, 40), (70, 40), (50, 24)):
        out.append(circle(x, y, 6, fill=A.WHITE, stroke="#BFE3F2", stroke_width=2))
    return out


def brush_shapes():
    hi, base, sh, ol = tints(A.PINK)
    out = [path(A.rrect_d(8, 36, 84, 30, 12), fill=A.WOOD, stroke=lighten(A.WOOD, -0.3), stroke_width=5)]
    for k in range(9):
        x = 14 + k * 9
        out.append(line(x, 36, x, 10, stroke=A.WHITE, stroke_width=5, stroke_linecap="round"))
    out.append(path(A.rrect_d(34, 62, 32, 84, 14), fill=base, stroke=ol, stroke_width=5))
    return out


def sponge_shapes(squeezed=False):
    top = 26 if squeezed else 12
    out = [path(A.rrect_d(8, top, 84, 84 - top, 16), fill=A.SUN, stroke=lighten(A.SUN, -0.3), stroke_width=5)]
    for (x, y) in ((28, 40), (54, 34), (72, 52), (40, 62)):
        out.append(circle(x, max(y, top + 12), 5, fill=lighten(A.SUN, -0.15)))
    if squeezed:
        for x in (26, 50, 74):
            out.append(path("M%s,6 Q%s,0 %s,6 Q%s,14 %s,14 Q%s,14 %s,6 Z"
                            % (f(x - 4), f(x), f(x + 4), f(x + 4), f(x), f(x - 4), f(x - 4)), fill=A.SKY))
    return out


def bud_shapes():
    return [rect(44, 20, 12, 150, 6, fill="#F3F6FA", stroke="#A7B0BC", stroke_width=3),
            path(A.blob_d(50, 20, 18, 22, 9, 0.1, 401), fill=A.WHITE, stroke="#C9D2DC", stroke_width=4),
            path(A.blob_d(50, 172, 16, 20, 9, 0.1, 402), fill=A.WHITE, stroke="#C9D2DC", stroke_width=4)]


def bud_dark_shapes():
    return [path(A.blob_d(50, 20, 16, 20, 9, 0.1, 401), fill="#3A2A1C")]


def pot_shapes():
    hi, base, sh, ol = tints(A.LAVENDER)
    return [path(A.rrect_d(10, 40, 140, 70, 20), fill=base, stroke=ol, stroke_width=6),
            ellipse(80, 40, 70, 16, fill=CREAM, stroke=ol, stroke_width=5),
            rect(30, 64, 100, 22, 8, fill=A.WHITE, opacity=0.85),
            path(A.poly_d(A.star_points(80, 75, 9, 4, 5)), fill=A.PINK)]


def applicator_shapes():
    return [path(A.blob_d(50, 22, 30, 18, 10, 0.08, 411), fill=CREAM, stroke="#E8C9A8", stroke_width=4),
            rect(40, 30, 20, 20, 6, fill=A.WHITE, stroke=A.STEEL, stroke_width=3),
            path(A.rrect_d(38, 46, 24, 86, 12), fill=A.MINT, stroke=lighten(A.MINT, -0.3), stroke_width=5)]


def pad_shapes():
    hi, base, sh, ol = tints(A.ORANGE)
    return [ellipse(50, 28, 44, 22, fill="#FFF6E8", stroke="#E0C9A6", stroke_width=4),
            ellipse(50, 40, 44, 18, fill=base, stroke=ol, stroke_width=5),
            path(A.rrect_d(30, 50, 40, 40, 14), fill=sh, stroke=ol, stroke_width=5)]


def cloth_shapes(folded=False):
    hi, base, sh, ol = tints(A.MINT)
    if folded:
        return [path("M14,30 Q50,10 86,30 L82,96 Q50,108 18,96 Z", fill=sh, stroke=ol, stroke_width=5),
                path("M18,60 Q50,44 82,60", fill="none", stroke=ol, stroke_width=4),
                path(A.poly_d(A.star_points(70, 26, 12, 5, 4)), fill=A.WHITE)]
    return [path("M8,22 Q50,0 92,22 L88,100 Q50,114 12,100 Z", fill=base, stroke=ol, stroke_width=5),
            path("M12,52 Q50,36 88,52", fill="none", stroke=sh, stroke_width=5),
            path("M12,78 Q50,62 88,78", fill="none", stroke=sh, stroke_width=5)]


def towel_shapes():
    hi, base, sh, ol = tints(A.TOMATO)
    out = [path(A.rrect_d(6, 10, 88, 110, 14), fill=A.WHITE, stroke="#C9D2DC", stroke_width=5)]
    for y in (30, 90):
        out.append(rect(6, y, 88, 12, 0, fill=base))
    out.append(path(A.rrect_d(6, 10, 88, 110, 14), fill="none", stroke="#C9D2DC", stroke_width=5))
    return out


# ---------------------------------------------------------------- pictures

def art_background():
    body = [rect(0, 0, BGW, BGH, 0, fill="#F5E1EA")]
    for k in range(0, BGW, 120):
        for j in range(0, BGH, 120):
            body.append(circle(k + (60 if (j // 120) % 2 else 0), j, 8, fill="#EFCFDC"))
    top = M.y(-1.3)
    body.append(rect(0, top, BGW, BGH - top, 0, fill=lighten(A.WOOD, 0.2)))
    body.append(rect(0, top, BGW, 26, 0, fill=lighten(A.WOOD, -0.05)))
    for k in range(10):
        y = top + 70 + k * 90
        body.append(line(0, y, BGW, y, stroke=lighten(A.WOOD, 0.1), stroke_width=4))
    # A mirror's frame behind the purse and a perfume bottle at the side.
    body.append(ellipse(M.x(0), M.y(0.9), 330, 240, fill="#E4F3FA", stroke=A.SUN, stroke_width=18))
    px, py = M.x(2.35), M.y(-0.9)
    body.append(path(A.rrect_d(px - 28, py - 70, 56, 70, 14), fill=A.PINK, opacity=0.8, stroke=lighten(A.PINK, -0.3),
                     stroke_width=4))
    body.append(rect(px - 10, py - 92, 20, 24, 6, fill=A.SUN))
    return A.svg(BGW, BGH, body)


TOOLS = [("spray.svg", spray_shapes, 100, 160), ("brush.svg", brush_shapes, 100, 150),
         ("sponge.svg", sponge_shapes, 100, 90), ("bud.svg", bud_shapes, 100, 196),
         ("applicator.svg", applicator_shapes, 100, 136), ("pad.svg", pad_shapes, 100, 94),
         ("cloth.svg", cloth_shapes, 100, 116), ("towel.svg", towel_shapes, 100, 126)]


def full_purse(layers=()):
    """The purse picture (handle and body) in a 440 x 420 frame, the body at the bottom."""
    out = group(handle_shapes(), "translate(60 0)")
    out += group(purse_shapes() + list(layers), "translate(0 110)")
    return out


def purse_card(w, h, layers=(), extra=()):
    body = A.card(w, h, "#FBEFF3")
    sc = w * 0.7 / BODY_W
    body += group(full_purse(layers), "translate(%s %s) scale(%s)" % (f(w * 0.15), f(h * 0.06), f(sc)))
    return body + list(extra)


def dirty_layers():
    return blue_spots() + dark_film() + dark_spots7() + dark_spots4() + grime_shapes()


HINTS = [  # per step: the layers on the purse and the tool shown on it
    (lambda: dirty_layers(), spray_shapes),
    (lambda: dirty_layers() + spray_soap_shapes(), brush_shapes),
    (lambda: dirty_layers() + spray_soap_shapes() + brush_soap_shapes(), sponge_shapes),
    (lambda: blue_spots() + dark_film() + dark_spots7() + dark_spots4(), bud_shapes),
    (lambda: blue_spots() + dark_film() + dark_spots7(), applicator_shapes),
    (lambda: blue_spots() + dark_film() + dark_spots7() + cream_dabs(), pad_shapes),
    (lambda: blue_spots() + dark_film() + dark_spots7() + cream_spread(), cloth_shapes),
    (lambda: dark_film() + cream_spread(), towel_shapes),
]


def art_hint(k):
    w = h = 700
    layers, tool = HINTS[k]
    extra = group(tool(), "translate(300 300) scale(1.1)")
    extra += A.embed_common("hand.svg", "translate(330 420) scale(0.7)")
    extra.append(path("M180,330 Q350,260 520,330", fill="none", stroke=A.ORANGE, stroke_width=10,
                      stroke_dasharray="2,22", stroke_linecap="round"))
    extra += R.tools_row(TOOLS, w, 580, 90)
    return A.svg(w, h, purse_card(w, h, layers(), extra))


def art_complete():
    w = h = 400
    extra = R.sparkles((30, 250), (300, 40), (260, 250))
    return A.svg(w, h, purse_card(w, h, (), extra))


def art_fail():
    return A.svg(400, 400, purse_card(400, 400, dirty_layers()))


def art_thumbnail():
    w = h = 400
    extra = R.sparkles((30, 30), (310, 200))
    extra += R.tools_row(TOOLS, w, 310, 70)
    return A.svg(w, h, purse_card(w, h, (), extra))


def art():
    out = {
        "background.svg": art_background(),
        "purse.svg": A.svg(BODY_W, BODY_H, purse_shapes()),
        "handle.svg": A.svg(320, 130, handle_shapes()),
        "grime.svg": A.svg(BODY_W, BODY_H, grime_shapes()),
        "spray_soap.svg": A.svg(BODY_W, BODY_H, spray_soap_shapes()),
        "brush_soap.svg": A.svg(BODY_W, BODY_H, brush_soap_shapes()),
        "spots4.svg": A.svg(BODY_W, BODY_H, dark_spots4()),
        "spots7.svg": A.svg(BODY_W, BODY_H, dark_spots7()),
        "cream.svg": A.svg(BODY_W, BODY_H, cream_dabs()),
        "cream_spread.svg": A.svg(BODY_W, BODY_H, cream_spread()),
        "dark_film.svg": A.svg(BODY_W, BODY_H, dark_film()),
        "blue_spots.svg": A.svg(BODY_W, BODY_H, blue_spots()),
        "spray_pressed.svg": A.svg(100, 160, spray_shapes(True)),
        "mist.svg": A.svg(100, 112, mist_shapes()),
        "sponge_wet.svg": A.svg(100, 90, sponge_shapes(True)),
        "bud_dark.svg": A.svg(100, 196, bud_dark_shapes()),
        "pot.svg": A.svg(160, 116, pot_shapes()),
        "cloth_folded.svg": A.svg(100, 116, cloth_shapes(True)),
        "stamp.svg": R.stamp(),
        "complete.svg": art_complete(), "fail.svg": art_fail(), "thumbnail.svg": art_thumbnail(),
    }
    for k in range(8):
        out["hint%d.svg" % k] = art_hint(k)
    for name, make, w, h in TOOLS:
        out[name] = A.svg(w, h, make())
    return out


# ---------------------------------------------------------------- template

obj = A.obj


CLAMP = {"ClampXVal1": -2.5, "ClampXVal2": 2.5, "ClampYVal1": -4.4, "ClampYVal2": 2.2}


def surface(sid, picture, order, tip, mode=0):
    return R.surface(ART, sid, picture, order, tip, PURSE_AT, mode)


# The sound each tool makes while it rubs.
SOUNDS = {"spray": "spray", "brush": "scrub_loop", "sponge": "bubbles_loop", "bud": "cotton_wipe",
          "applicator": "foam_squish", "pad": "wipe", "cloth": "towel_rub", "towel": "towel_rub"}


def tool(tid, picture, h, surface_id, done, limit, collider, start=(0, -6.8), extra=(), children=(),
         picture_child=False):
    """A rub tool that waits below the view (the cream applicator in its pot)."""
    return R.tool(ART, tid, picture, h, surface_id, done, limit, collider, CLAMP, start, extra, children,
                  picture_child, sound="audio/%s.wav" % SOUNDS[tid])


def template():
    spray = tool("spray", "spray.svg", 160, "spraySoap", "Step1Done", 0.3, (1.0, 1.6), start=(1.35, -6.8),
                 extra=[{"type": "Lvl24ShowerEffect", "ParentTool": "spray#PaintDragNew",
                         "ToolSr": "spray#SpriteRenderer", "ToolSrNormal": ART + "spray.svg",
                         "ToolSrSelected": ART + "spray_pressed.svg", "showerSR": "sprayMist#SpriteRenderer"}],
                 children=[obj("sprayMist", [sprite("mist.svg", 39)], position=[0, 1.25], active=False)])
    brush = tool("brush", "brush.svg", 150, "brushSoap", "Step2Done", 0.3, (1.0, 1.5),
                 extra=[{"type": "Lvl24RotateTool", "ParentTool": "brush#PaintDragNew", "startRot": [0, 0, 0],
                         "targetRot": [0, 0, -15]}])
    sponge = tool("sponge", "sponge.svg", 90, "washA", "Step3Done", 0.85, (1.0, 0.9), picture_child=True,
                  extra=[{"type": "Lvl24Pick", "ParentTool": "sponge#PaintDragNew",
                          "ParentSR": "spongeIdle#SpriteRenderer", "ChildSR": "spongeWet#SpriteRenderer"}],
                  children=[obj("spongeWet", [sprite("sponge_wet.svg", 40)], active=False)])
    bud = tool("bud", "bud.svg", 196, "spots4", "Step4Done", 0.85, (0.6, 2.0),
               children=[obj("budDark", [sprite("bud_dark.svg", 41, color=[1, 1, 1, 0])])])
    applicator = tool("applicator", "applicator.svg", 136, "cream", "Step5Done", 0.3, (1.0, 1.4), start=(0, 0.85))
    applicator["components"][0]["sortingOrder"] = 38
    holder = obj("creamHolder", [], [obj("creamPot", [sprite("pot.svg", 42)], position=[0, -0.05]), applicator],
                 position=[-5.0, -4.2])
    pad = tool("pad", "pad.svg", 94, "spread", "Step6Done", 0.3, (1.0, 1.0), start=(-5.0, -4.2),
               extra=[{"type": "Lvl24RotateTool", "ParentTool": "pad#PaintDragNew", "startRot": [0, 0, 0],
                       "targetRot": [0, 0, 20]}])
    cloth = tool("cloth", "cloth.svg", 116, "spots7", "Step7Done", 0.85, (1.0, 1.2), picture_child=True,
                 extra=[{"type": "Lvl24Pick", "ParentTool": "cloth#PaintDragNew",
                         "ParentSR": "clothIdle#SpriteRenderer", "ChildSR": "clothFolded#SpriteRenderer"}],
                 children=[obj("clothFolded", [sprite("cloth_folded.svg", 40)], active=False)])
    towel = tool("towel", "towel.svg", 126, "wipeA", "Step8Done", 0.85, (1.0, 1.3))
    tools = [spray, brush, sponge, bud, holder, pad, cloth, towel]

    layers = [
        obj("background", [sprite("background.svg", -100)]),
        obj("handle", [sprite("handle.svg", -82)], position=[PURSE_AT[0], PURSE_AT[1] + 1.8]),
        obj("purse", [sprite("purse.svg", -80)], position=list(PURSE_AT)),
        obj("blueSpots", [sprite("blue_spots.svg", -78)], position=list(PURSE_AT)),
        obj("darkLayer8", [], [surface("wipeA", "dark_film.svg", -76, "towelTip")]),
        obj("darkSpots7", [], [surface("spots7", "spots7.svg", -74, "clothTip")]),
        obj("darkSpots4", [], [surface("spots4", "spots4.svg", -72, "budTip")]),
        obj("grime", [sprite("grime.svg", -70)], position=list(PURSE_AT)),
        obj("spraySoap3", [], [surface("washA", "spray_soap.svg", -68, "spongeTip")], active=False),
        obj("brushSoap3", [], [surface("washB", "brush_soap.svg", -66, "spongeTip")], active=False),
        obj("spraySoap1", [], [surface("spraySoap", "spray_soap.svg", -64, "sprayTip", mode=1)]),
        obj("brushSoap2", [], [surface("brushSoap", "brush_soap.svg", -62, "brushTip", mode=1)]),
        obj("creamSpread8", [], [surface("wipeB", "cream_spread.svg", -60, "towelTip")], active=False),
        # Paint-on layers stay on until the start has prepared them (hidden all over); the start
        # then switches them off until their step.
        obj("creamLayer5", [], [surface("cream", "cream.svg", -58, "applicatorTip", mode=1)]),
        obj("creamSpread6", [], [surface("spread", "cream_spread.svg", -56, "padTip", mode=1)]),
    ]
    level = {
        "type": "Level24", "levelTime": 210,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint%d.svg" % k for k in range(8)],
        "AllDrags2": ["spray", "brush", "sponge", "bud", "applicator", "pad", "cloth", "towel"],
        "DisableSfxOnCompleteFail": ["spray", "brush", "sponge", "bud", "applicator", "pad", "cloth", "towel"],
        "level_BG_Music": "audio/music/calm2.json", "AllClips": [],
        "ToolStep1": "spray", "PaintManagerStep1": "spraySoap#RubsheetManager", "BrushScale1": [1.8, 1.8],
        "SpraySoapStep1": "spraySoap1",
        "ToolStep2": "brush", "PaintManagerStep2": "brushSoap#RubsheetManager", "BrushScale2": [1.6, 1.6],
        "BrushSoapStep2": "brushSoap2",
        "ToolStep3": "sponge", "PaintManagerStep3_A": "washA#RubsheetManager",
        "PaintManagerStep3_B": "washB#RubsheetManager", "BrushScale3": [1.8, 1.8],
        "DirtyLayerStep3": "grime#SpriteRenderer", "SpraySoapStep3": "spraySoap3", "BrushSoapStep3": "brushSoap3",
        "ToolStep4": "bud", "PaintManagerStep4": "spots4#RubsheetManager", "BrushScale4": [1.0, 1.0],
        "CottonBudDark": "budDark#SpriteRenderer", "DarkSpotsStep4": "darkSpots4",
        "CreamBrushHolder": "creamHolder",
        "ToolStep5": "applicator", "PaintManagerStep5": "cream#RubsheetManager", "BrushScale5": [1.6, 1.6],
        "CreamLayerStep5": "creamLayer5",
        "ToolStep6": "pad", "PaintManagerStep6": "spread#RubsheetManager", "BrushScale6": [1.8, 1.8],
        "CreamSpreadLayerStep6": "creamSpread6",
        "ToolStep7": "cloth", "PaintManagerStep7": "spots7#RubsheetManager", "BrushScale7": [1.4, 1.4],
        "DarkSpotsStep7": "darkSpots7",
        "ToolStep8": "towel", "PaintManagerStep8_A": "wipeA#RubsheetManager",
        "PaintManagerStep8_B": "wipeB#RubsheetManager", "BrushScale8": [1.8, 1.8],
        "BlueSpotsStep8": "blueSpots#SpriteRenderer", "DarkLayerStep8": "darkLayer8",
        "CreamSpreadStep8": "creamSpread8",
    }
    return {"objects": [obj("level", [level], layers + tools)]}
