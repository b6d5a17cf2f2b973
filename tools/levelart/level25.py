"""Level 25, phone screen: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide at the start, the HUD covers
y > 2.8 and the ad banner y < -4.1): a phone lies on a desk, its body from x -1.35 to 1.35 and
y -2.55 to 2.65, its screen from x -1.15 to 1.15 and y -1.95 to 2.25. Two protective sheets cover the screen, bound along its left
edge with a pull tab on the right: the player drags the tab across to peel each one. Three rub
tools, one per cleaning step, slide up from below the view to rest at (0, -3.35) under the phone,
each with its tip at its top edge (below the phone's body). The protector step zooms the camera
out to (1.35, 0) at size 8.75 (the view then reaches from x -3.6 to 6.3): the new protector
slides in to rest at (3.77, 0.15) right of the phone, and the bubble card slides in to
(3.45, 0.15) after it. Step 8 shows the phone at size 6.5, centred. Screen layers, bottom to top:
the cracked dark glass, the screen dust (step 3), the frame dust (step 3), the wet cleaner
(painted on in step 3, wiped off in step 4), the streaks (painted on in step 4, polished off in
step 5), the laid protector and its bubbles (step 7 rubs them out), the switched-on screen, and
the sheets.
"""

from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, tints, lighten

ART = "art/level25/"
sprite = A.sprites(ART)

BODY_W, BODY_H = 270, 520
BODY_AT = (0.0, 0.05)
SCREEN_W, SCREEN_H = 230, 420
SCREEN_AT = (0.0, 0.15)
SHEET_BODY_W = SCREEN_W + 12
SHEET_W, SHEET_H = SHEET_BODY_W + 30, SCREEN_H + 10
SHEET_SHIFT = (SHEET_W - SHEET_BODY_W) / 200.0  # the body centred on the screen, the tab past it
TOOL_REST = (0.0, -3.35)
BGW, BGH = 1500, 1900
BG_AT = (1.2, 0.0)
M = A.WorldMap(BGW, BGH, *BG_AT)

GLASS = "#263243"
DUST = "#A39A8C"
WET = "#7FD3F2"
STREAK = "#C9D6E3"
FILM = "#DDEFFB"
BUBBLE = "#FFFFFF"


# ---------------------------------------------------------------- the phone

def body_shapes():
    hi, base, sh, ol = tints(A.LAVENDER)
    d = A.rrect_d(6, 6, BODY_W - 12, BODY_H - 12, 40)
    sx, sy = (BODY_W - SCREEN_W) / 2.0, 40
    return [
        path(d, fill=sh), path(d, fill=base, transform=A.shrink(BODY_W / 2.0, BODY_H / 2.0, 0.95)),
        rect(16, 30, 12, BODY_H - 60, 6, fill=hi),
        path(d, fill="none", stroke=ol, stroke_width=6),
        rect(sx - 4, sy - 4, SCREEN_W + 8, SCREEN_H + 8, 22, fill=lighten(A.INK, 0.1)),
        # The speaker slot and the home button.
        rect(BODY_W / 2.0 - 30, 16, 60, 10, 5, fill=lighten(A.INK, 0.2)),
        circle(BODY_W / 2.0, BODY_H - 30, 16, fill=sh, stroke=ol, stroke_width=4),
        # Side buttons.
        rect(BODY_W - 8, 110, 6, 60, 3, fill=ol),
    ]


def glass_shapes(cracked=True):
    """The dark screen glass, with a crack spreading from the lower right corner."""
    out = [rect(0, 0, SCREEN_W, SCREEN_H, 18, fill=GLASS),
           path("M20,20 L110,20 L20,140 Z", fill="#FFFFFF", opacity=0.08)]
    if cracked:
        cx, cy = SCREEN_W - 50, SCREEN_H - 90
        for k, (dx, dy) in enumerate(((-150, -120), (-60, -200), (40, -150), (-180, 10), (-90, 70), (30, 60))):
            mx, my = cx + dx * 0.45 + (8 if k % 2 else -8), cy + dy * 0.5
            out.append(path("M%s,%s L%s,%s L%s,%s" % (f(cx), f(cy), f(mx), f(my), f(cx + dx), f(cy + dy)),
                            fill="none", stroke="#DDE8F5", stroke_width=3, opacity=0.8))
        out.append(circle(cx, cy, 9, fill="#DDE8F5", opacity=0.8))
    return out


def dust_shapes(w, h, seed, count, margin=20, ring=None):
    """Blotchy grey dust; with `ring`, only on the frame around the screen (x0, y0, x1, y1)."""
    rnd = A.Lcg(seed)
    out = []
    k = 0
    while len(out) < count * 2 and k < count * 20:
        k += 1
        cx, cy = rnd.uniform(margin, w - margin), rnd.uniform(margin, h - margin)
        if ring and ring[0] < cx < ring[2] and ring[1] < cy < ring[3]:
            continue
        rx = rnd.uniform(12, 34)
        out.append(path(A.blob_d(cx, cy, rx, rx * rnd.uniform(0.6, 0.95), 9, 0.25, seed * 31 + k,
                                 rot=rnd.uniform(0, 90)), fill=DUST, fill_opacity=round(rnd.uniform(0.6, 0.85), 2)))
        out.append(circle(cx + rnd.uniform(-1.6, 1.6) * rx, cy + rnd.uniform(-1.4, 1.4) * rx, rnd.uniform(3, 7),
                          fill="#8C8476", fill_opacity=0.6))
    return out


def screen_dust():
    return [rect(0, 0, SCREEN_W, SCREEN_H, 18, fill="#B8AFA2", opacity=0.35)] + \
        dust_shapes(SCREEN_W, SCREEN_H, 25, 26)


def frame_dust():
    sx, sy = (BODY_W - SCREEN_W) / 2.0, 40
    return dust_shapes(BODY_W, BODY_H, 26, 16, margin=34, ring=(sx - 6, sy - 6, sx + SCREEN_W + 6, sy + SCREEN_H + 6))


def wet_shapes():
    rnd = A.Lcg(41)
    out = [rect(0, 0, SCREEN_W, SCREEN_H, 18, fill=WET, opacity=0.55)]
    for k in range(26):
        cx, cy = rnd.uniform(20, SCREEN_W - 20), rnd.uniform(20, SCREEN_H - 20)
        r = rnd.uniform(6, 16)
        out.append(circle(cx, cy, r, fill="#FFFFFF", opacity=0.55))
        out.append(circle(cx - r * 0.3, cy - r * 0.3, r * 0.3, fill="#FFFFFF", opacity=0.9))
    return out


def streak_shapes():
    """Wavy squeegee streaks across the screen."""
    out = [rect(0, 0, SCREEN_W, SCREEN_H, 18, fill=STREAK, opacity=0.25)]
    for k in range(8):
        y = 40 + k * 50
        d = "M10,%s Q%s,%s %s,%s T%s,%s" % (f(y), f(SCREEN_W * 0.27), f(y - 22), f(SCREEN_W / 2.0), f(y),
                                             f(SCREEN_W - 10), f(y))
        out.append(path(d, fill="none", stroke=STREAK, stroke_width=14, stroke_linecap="round", opacity=0.75))
        out.append(path(d, fill="none", stroke="#FFFFFF", stroke_width=4, stroke_linecap="round", opacity=0.6))
    return out


def protector_shapes():
    """The new screen protector: a clear film with a bright glint and a soft edge."""
    return [rect(2, 2, SCREEN_W - 4, SCREEN_H - 4, 18, fill=FILM, opacity=0.28, stroke="#FFFFFF", stroke_width=5),
            path("M30,30 L120,30 L30,170 Z", fill="#FFFFFF", opacity=0.25),
            path("M%s,%s L%s,%s L%s,%s Z" % (f(SCREEN_W - 50), f(SCREEN_H - 60), f(SCREEN_W - 14), f(SCREEN_H - 120),
                                              f(SCREEN_W - 14), f(SCREEN_H - 30)), fill="#FFFFFF", opacity=0.2)]


def bubble_shapes():
    rnd = A.Lcg(57)
    out = []
    for k in range(16):
        cx, cy = rnd.uniform(30, SCREEN_W - 30), rnd.uniform(30, SCREEN_H - 30)
        r = rnd.uniform(12, 26)
        out.append(circle(cx, cy, r, fill=BUBBLE, fill_opacity=0.35, stroke="#FFFFFF", stroke_width=4, opacity=0.9))
        out.append(ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.35, r * 0.2, fill="#FFFFFF", opacity=0.9))
    return out


def lit_screen_shapes():
    """The phone switched on: a sunny wallpaper, app tiles and a clock bar."""
    W, H = SCREEN_W, SCREEN_H
    out = ['<defs>' + A.vgrad_alpha("sky", "#8FD3FF", 1, "#FFE3B0", 1) + '</defs>',
           rect(0, 0, SCREEN_W, SCREEN_H, 18, fill="url(#sky)"),
           circle(W - 70, 110, 34, fill=A.SUN, stroke=lighten(A.SUN, -0.2), stroke_width=5),
           path("M0,%s Q%s,%s %s,%s T%s,%s L%s,%s Q%s,%s %s,%s L18,%s Q0,%s 0,%s Z"
                % (f(H - 120), f(W * 0.3), f(H - 180), f(W * 0.6), f(H - 130), f(W), f(H - 150), f(W), f(H - 18),
                   f(W), f(H), f(W - 18), f(H), f(H), f(H), f(H - 18)),
                fill=A.GRASS, stroke=lighten(A.GRASS, -0.2), stroke_width=5),
           rect(14, 12, SCREEN_W - 28, 16, 8, fill="#FFFFFF", opacity=0.6)]
    colours = [A.TOMATO, A.ORANGE, A.MINT, A.OCEAN, A.PINK, A.LAVENDER, A.SKY, A.SUN]
    for k in range(8):
        x, y = 20 + (k % 4) * 50, 180 + (k // 4) * 56
        hi, base, sh, ol = tints(colours[k])
        out.append(rect(x, y, 38, 38, 12, fill=base, stroke=ol, stroke_width=4))
        out.append(rect(x + 6, y + 6, 12, 12, 5, fill=hi))
    out.append(path("M40,40 L110,40 L40,150 Z", fill="#FFFFFF", opacity=0.2))
    return out


# ---------------------------------------------------------------- the sheets

def sheet_shapes(kind, back=False):
    """A protective film a little larger than the screen, its pull tab on the right edge."""
    w, h = SHEET_W, SHEET_H
    tint = "#CFE8F7" if kind == 1 else "#E3F2D9"
    ol = lighten(tint, -0.3)
    out = []
    # The tab sticks out over the right edge; the sheet body stops 24 short of it.
    tab = A.rrect_d(SHEET_BODY_W - 14, h / 2.0 - 34, w - SHEET_BODY_W + 12, 68, 12)
    out.append(path(tab, fill=A.ORANGE if not back else lighten(A.ORANGE, 0.25),
                    stroke=lighten(A.ORANGE, -0.25), stroke_width=5))
    body = A.rrect_d(4, 4, SHEET_BODY_W - 8, h - 8, 20)
    if back:
        out.append(path(body, fill="#F7FBFF", stroke=ol, stroke_width=5))
        for k in range(1, 9):
            y = k * h / 9.0
            out.append(line(12, y, SHEET_BODY_W - 12, y, stroke=ol, stroke_width=2, opacity=0.35))
        return out
    out.append(path(body, fill=tint, opacity=0.78))
    out.append(path(body, fill="none", stroke=ol, stroke_width=5))
    out.append(path("M20,20 L120,20 L20,170 Z", fill="#FFFFFF", opacity=0.35))
    if kind == 1:
        cx, cy = 70, 120
        for dx, dy in ((90, 40), (40, 110), (-30, 90), (110, -30), (20, -80)):
            out.append(path("M%s,%s L%s,%s L%s,%s" % (f(cx), f(cy), f(cx + dx * 0.5 + 6), f(cy + dy * 0.5),
                                                     f(cx + dx), f(cy + dy)),
                            fill="none", stroke="#FFFFFF", stroke_width=4))
    else:
        rnd = A.Lcg(77)
        for k in range(10):
            x, y = rnd.uniform(30, w - 80), rnd.uniform(30, h - 40)
            out.append(line(x, y, x + rnd.uniform(20, 60), y + rnd.uniform(-12, 12), stroke="#FFFFFF",
                            stroke_width=3, opacity=0.8))
    # An arrow on the tab: pull this way.
    ty = h / 2.0
    out.append(path("M%s,%s L%s,%s L%s,%s Z" % (f(w - 14), f(ty - 14), f(w - 30), f(ty), f(w - 14), f(ty + 14)),
                    fill=A.WHITE))
    return out


# ---------------------------------------------------------------- the tools (tips at their top)

def sponge_shapes():
    """A spray sponge: a yellow sponge on a blue spray bottle, sponge at the top."""
    hi, base, sh, ol = tints(A.SKY)
    shi, sb, ssh, sol = tints(A.SUN)
    bottle = A.rrect_d(34, 40, 52, 66, 16)
    return [
        path(bottle, fill=sh), path(bottle, fill=base, transform=A.shrink(60, 73, 0.88)),
        rect(42, 50, 8, 44, 4, fill=hi), path(bottle, fill="none", stroke=ol, stroke_width=5),
        path(A.rrect_d(8, 4, 104, 40, 14), fill=sb, stroke=sol, stroke_width=5),
        circle(30, 20, 5, fill=ssh), circle(58, 16, 4, fill=ssh), circle(84, 24, 6, fill=ssh),
        rect(16, 10, 50, 7, 4, fill=shi),
    ]


def squeegee_shapes():
    """A squeegee: a rubber blade on top, a handle below."""
    hi, base, sh, ol = tints(A.MINT)
    return [
        rect(50, 34, 20, 72, 9, fill=base, stroke=ol, stroke_width=5),
        rect(55, 40, 6, 56, 3, fill=hi),
        path(A.rrect_d(6, 16, 108, 22, 8), fill=base, stroke=ol, stroke_width=5),
        path(A.rrect_d(4, 4, 112, 14, 6), fill=lighten(A.INK, 0.25), stroke=A.INK, stroke_width=4),
    ]


def cloth_shapes():
    """A folded microfibre cloth, the rubbing edge at the top."""
    hi, base, sh, ol = tints(A.PINK)
    d = "M10,14 Q60,2 110,14 L104,96 Q60,108 16,96 Z"
    return [path(d, fill=sh), path(d, fill=base, transform=A.shrink(60, 55, 0.9)),
            path("M20,30 Q60,20 100,30", fill="none", stroke=hi, stroke_width=6, stroke_linecap="round"),
            path("M18,60 Q60,50 102,60", fill="none", stroke=hi, stroke_width=4, stroke_linecap="round"),
            path(d, fill="none", stroke=ol, stroke_width=5)]


def card_tool_shapes():
    """The bubble card: a stiff plastic card with a felt edge at the top."""
    hi, base, sh, ol = tints(A.ORANGE)
    return [path(A.rrect_d(10, 20, 100, 80, 12), fill=base, stroke=ol, stroke_width=5),
            rect(20, 30, 30, 8, 4, fill=hi),
            path(A.rrect_d(8, 6, 104, 20, 8), fill=lighten(A.INK, 0.35), stroke=A.INK, stroke_width=4),
            circle(60, 66, 14, fill=sh)]


def protector_drag_shapes():
    """The protector as it lies on the desk: the film on its backing card, tab at the top."""
    w, h = SCREEN_W, SCREEN_H
    return [rect(0, 0, w, h, 20, fill="#EAF6FF", stroke="#9CC3DE", stroke_width=6),
            rect(14, 14, w - 28, h - 28, 16, fill=FILM, stroke="#FFFFFF", stroke_width=4),
            path("M40,40 L140,40 L40,200 Z", fill="#FFFFFF", opacity=0.6),
            path(A.rrect_d(w / 2.0 - 40, -2, 80, 26, 10), fill=A.ORANGE, stroke=lighten(A.ORANGE, -0.25),
                 stroke_width=4)]


# ---------------------------------------------------------------- pictures

def art_background():
    whi, wb, wsh, wol = tints(A.WOOD)
    body = [rect(0, 0, BGW, BGH, 0, fill="#F3E6D6")]
    # A desk top with its grain.
    top = M.y(4.6)
    body.append(rect(0, top, BGW, BGH - top, 0, fill=lighten(A.WOOD, 0.2)))
    for k in range(14):
        y = top + 40 + k * 110
        body.append(path("M0,%s Q%s,%s %s,%s" % (f(y), f(BGW / 2.0), f(y - 24), f(BGW), f(y)), fill="none",
                         stroke=lighten(A.WOOD, 0.1), stroke_width=6))
    body.append(rect(0, top - 16, BGW, 22, 0, fill=wb, stroke=wol, stroke_width=4))
    # A mug and a plant on the desk, out of the way of the tools.
    mx, my = M.p(-2.25, -3.5)
    body.append(path(A.rrect_d(mx - 40, my - 50, 80, 90, 16), fill=A.TOMATO, stroke=lighten(A.TOMATO, -0.2),
                     stroke_width=5))
    body.append(path("M%s,%s q34,0 34,30 q0,30 -34,30" % (f(mx + 40), f(my - 30)), fill="none",
                     stroke=lighten(A.TOMATO, -0.2), stroke_width=10))
    px, py = M.p(5.4, -6.6)
    body.append(path(A.rrect_d(px - 55, py - 40, 110, 90, 16), fill=A.OCEAN, stroke=lighten(A.OCEAN, -0.2),
                     stroke_width=5))
    for k, a in enumerate((-50, -15, 20, 55)):
        x, y = A.polar(px, py - 60, 80, a - 90)
        body.append(path(A.blob_d((px + x) / 2, (py - 60 + y) / 2, 24, 48, 7, 0.1, 60 + k, rot=a),
                         fill=A.GRASS, stroke=lighten(A.GRASS, -0.2), stroke_width=4))
    # The phone's soft shadow.
    sx, sy = M.p(BODY_AT[0] - BODY_W / 200.0 + 0.08, BODY_AT[1] + BODY_H / 200.0 - 0.08)
    body.append(rect(sx, sy, BODY_W + 10, BODY_H + 12, 44, fill=lighten(A.WOOD, -0.05), opacity=0.5))
    return A.svg(BGW, BGH, body)


def phone_card(w, h, layers, extra=()):
    body = A.card(w, h, "#EFE7F7")
    sc = h * 0.8 / BODY_H
    x0, y0 = w * 0.5 - BODY_W / 2.0 * sc, h * 0.1
    inner = body_shapes() + group(layers, "translate(%s 40)" % f((BODY_W - SCREEN_W) / 2.0))
    body += group(inner, "translate(%s %s) scale(%s)" % (f(x0), f(y0), f(sc)))
    return body + list(extra)


def art_hint0():
    """Peel the sheets: a hand drags the tab across, an arrow shows the way."""
    w = h = 700
    layers = glass_shapes() + group(sheet_shapes(1), "translate(-5 -5)")
    extra = [path("M470,350 Q350,300 230,350", fill="none", stroke=A.ORANGE, stroke_width=14,
                  stroke_linecap="round", stroke_dasharray="2,26")]
    extra += A.embed_common("arrow.svg", "translate(250 380) rotate(180) scale(0.9)")
    extra += A.embed_common("hand.svg", "translate(440 340) scale(0.8)")
    return A.svg(w, h, phone_card(w, h, layers, extra))


def art_hint1():
    """Push the bubbles out: the card rubbed over the laid protector."""
    w = h = 700
    layers = glass_shapes() + protector_shapes() + bubble_shapes()
    extra = []
    for k, y in enumerate((260, 340, 420)):
        extra.append(path("M220,%s Q300,%s 350,%s T480,%s" % (f(y), f(y - 40), f(y), f(y)), fill="none",
                          stroke=A.ORANGE, stroke_width=12, stroke_linecap="round", stroke_dasharray="2,24"))
    extra += group(card_tool_shapes(), "translate(420 330) scale(1.2)")
    extra += A.embed_common("hand.svg", "translate(470 400) scale(0.7)")
    return A.svg(w, h, phone_card(w, h, layers, extra))


def art_complete():
    w = h = 400
    extra = A.embed_common("sparkle.svg", "translate(40 60) scale(0.8)")
    extra += A.embed_common("sparkle.svg", "translate(300 260) scale(0.6)")
    extra += A.embed_common("heart.svg", "translate(270 30) scale(0.5)")
    return A.svg(w, h, phone_card(w, h, lit_screen_shapes(), extra))


def art_fail():
    return A.svg(400, 400, phone_card(400, 400, glass_shapes() + screen_dust() + sheet_shapes(1)))


def art_thumbnail():
    w = h = 400
    extra = A.embed_common("sparkle.svg", "translate(40 250) scale(0.8)")
    extra += A.embed_common("sparkle.svg", "translate(290 50) scale(0.7)")
    extra += group(sponge_shapes(), "translate(280 280) scale(0.8)")
    return A.svg(w, h, phone_card(w, h, lit_screen_shapes(), extra))


def art():
    return {
        "background.svg": art_background(),
        "phone.svg": A.svg(BODY_W, BODY_H, body_shapes()),
        "glass.svg": A.svg(SCREEN_W, SCREEN_H, glass_shapes()),
        "screen_dust.svg": A.svg(SCREEN_W, SCREEN_H, screen_dust()),
        "frame_dust.svg": A.svg(BODY_W, BODY_H, frame_dust()),
        "wet.svg": A.svg(SCREEN_W, SCREEN_H, wet_shapes()),
        "streaks.svg": A.svg(SCREEN_W, SCREEN_H, streak_shapes()),
        "protector.svg": A.svg(SCREEN_W, SCREEN_H, protector_shapes()),
        "protector_card.svg": A.svg(SCREEN_W, SCREEN_H, protector_drag_shapes()),
        "bubbles.svg": A.svg(SCREEN_W, SCREEN_H, bubble_shapes()),
        "screen_on.svg": A.svg(SCREEN_W, SCREEN_H, lit_screen_shapes()),
        "sheet1.svg": A.svg(SHEET_W, SHEET_H, sheet_shapes(1)),
        "sheet1_back.svg": A.svg(SHEET_W, SHEET_H, sheet_shapes(1, back=True)),
        "sheet2.svg": A.svg(SHEET_W, SHEET_H, sheet_shapes(2)),
        "sheet2_back.svg": A.svg(SHEET_W, SHEET_H, sheet_shapes(2, back=True)),
        "sponge.svg": A.svg(120, 110, sponge_shapes()),
        "squeegee.svg": A.svg(120, 110, squeegee_shapes()),
        "cloth.svg": A.svg(120, 110, cloth_shapes()),
        "card.svg": A.svg(120, 110, card_tool_shapes()),
        "zone.svg": A.svg(SCREEN_W, SCREEN_H, [rect(4, 4, SCREEN_W - 8, SCREEN_H - 8, 18, fill="#FFFFFF", opacity=0.15,
                                                    stroke="#FFFFFF", stroke_width=6, stroke_dasharray="20,14")]),
        "stamp.svg": A.soft_stamp(),
        "hint0.svg": art_hint0(), "hint1.svg": art_hint1(),
        "complete.svg": art_complete(), "fail.svg": art_fail(),
        "thumbnail.svg": art_thumbnail(),
    }


# ---------------------------------------------------------------- template

obj = A.obj


def surface(sid, picture, order, tip, mode=0, at=(0, 0)):
    return A.rub_surface(ART, sid, picture, order, tip, mode, position=list(at))


CLAMP = {"ClampXVal1": -1.3, "ClampXVal2": 1.3, "ClampYVal1": -3.4, "ClampYVal2": 1.9}


# The sound each tool makes while it rubs.
SOUNDS = {"sponge": "bubbles_loop", "squeegee": "wipe", "cloth": "towel_rub", "bubbleCard": "wipe"}


def tool(tid, picture, surface_id, done, limit, holder, start, tip_y=0.5, clamp=CLAMP):
    """A rub tool under a holder at `holder` (world): it starts at `start` (local), its step slides
    it to its rest point; its tip is `tip_y` above its centre, at its top edge."""
    sound = "audio/%s.wav" % SOUNDS[tid]
    t = obj(tid, [
        sprite(picture, 40),
        {"type": "BoxCollider2D", "size": [1.2, 1.1]},
        {"type": "AudioSource", "clip": sound, "loop": True, "playOnAwake": False, "output": "sfx"},
        dict({"type": "PaintDragNew", "PaintManager": surface_id + "#RubsheetManager",
              "eraseProgress": surface_id + "#EraseProgress", "eraseLimit": limit,
              "thisSource": tid + "#AudioSource",
              "OnScratchComplete": [{"target": "level", "method": done}]}, **clamp),
    ], [obj(tid + "Tip", position=[0, tip_y])], position=list(start))
    return obj(tid + "Holder", [], [t], position=list(holder))


def sheet(n, active):
    sid = "screenFlip%d" % n
    page = obj("sheet%dPage" % n, [
        {"type": "BookPage", "front": ART + "sheet%d.svg" % n, "back": ART + "sheet%d_back.svg" % n},
        {"type": "BoxCollider2D", "size": [SHEET_W / 100.0, SHEET_H / 100.0]},
    ], position=[SHEET_SHIFT, 0])
    book = obj("sheet%dBook" % n, [
        {"type": "PageBook", "binding": 0, "sortingOrder": -8 - n, "flipPoint": 0.4, "turnTime": 0.3,
         "OnFlip": [{"target": "level", "method": "Step%dDone" % n}]},
    ], [page])
    return obj(sid, [{"type": "Lvl25Sheet", "Book": "sheet%dBook#PageBook" % n}], [book], active=active)


def template():
    sx, sy = SCREEN_AT
    holder = (TOOL_REST[0], TOOL_REST[1] + 3.5)
    below = (0, -9.0)
    sponge = tool("sponge", "sponge.svg", "screenDust", "Step3Done", 0.85, holder, below)
    squeegee = tool("squeegee", "squeegee.svg", "wetOff", "Step4Done", 0.85, holder, below)
    cloth = tool("cloth", "cloth.svg", "streaksOff", "Step5Done", 0.85, holder, below)
    # The bubble card rests right of the phone in the zoomed-out view.
    card = tool("bubbleCard", "card.svg", "bubblesOff", "Step7Done", 0.85, (0, sy), (8.0, 0),
                clamp={"ClampXVal1": -1.3, "ClampXVal2": 5.5, "ClampYVal1": -2.4, "ClampYVal2": 1.9})

    screen = lambda children: obj("screen", [], children, position=[sx, sy])
    layers = screen([
        obj("screenCracked", [sprite("glass.svg", -50)]),
        surface("screenDust", "screen_dust.svg", -46, "spongeTip"),
        obj("wetScreen3", [], [surface("wetOn", "wet.svg", -38, "spongeTip", mode=1)]),
        obj("wetScreen4", [], [surface("wetOff", "wet.svg", -38, "squeegeeTip")]),
        obj("wormScreen4", [], [surface("streaksOn", "streaks.svg", -36, "squeegeeTip", mode=1)]),
        obj("wormScreen5", [], [surface("streaksOff", "streaks.svg", -36, "clothTip")]),
        obj("protectorLaid", [sprite("protector.svg", -30, color=[1, 1, 1, 0])], active=False),
        obj("bubblesLaid", [sprite("bubbles.svg", -28, color=[1, 1, 1, 0])], active=False),
        obj("bubbles7", [], [surface("bubblesOff", "bubbles.svg", -28, "bubbleCardTip")]),
        obj("screenOn", [sprite("screen_on.svg", -20)], active=False),
        obj("protectorZone", [sprite("zone.svg", -19),
                              {"type": "BoxCollider2D", "size": [0.8, 0.8], "isTrigger": True}], active=False),
        obj("sheet2Still", [sprite("sheet2.svg", -12)], position=[SHEET_SHIFT, 0]),
    ])
    frame = obj("mobileBgDust", [], [surface("frameDust", "frame_dust.svg", -44, "spongeTip",
                                             at=(BODY_AT[0], BODY_AT[1]))])
    flip_canvas = obj("flipCanvas", [], [sheet(1, True), sheet(2, False)], position=[sx, sy])

    protector = obj("protector", [
        sprite("protector_card.svg", 30),
        {"type": "BoxCollider2D", "size": [SCREEN_W / 100.0, SCREEN_H / 100.0]},
        {"type": "BasicDrag", "ClampX_L": -2.0, "ClampX_H": 5.6, "ClampY_L": -3.0, "ClampY_H": 3.2},
        {"type": "Lvl25PlaceProtector", "thisLevel": "level", "ParentTool": "protector",
         "TargetObj": "protectorZone", "ToolPlaceClip": "audio/place.wav"},
    ], position=[0, sy])
    protector_holder = obj("protectorHolder", [], [protector], position=[15, 0])

    tap = obj("tapToTurnOn", [
        {"type": "BoxCollider2D", "size": [BODY_W / 100.0, BODY_H / 100.0]},
        {"type": "Lvl25TurnOnMobile", "ThisLevel": "level"},
    ], [obj("tapHand", [sprite("art/common/hand.svg", 60)], position=[0.75, -1.5], scale=0.8)],
        position=list(BODY_AT), active=False)

    level = {
        "type": "Level25", "levelTime": 150,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg", ART + "hint1.svg"],
        "AllDrags": ["protector"],
        "AllDrags2": ["sponge", "squeegee", "cloth", "bubbleCard"],
        "DisableSfxOnCompleteFail": ["sponge", "squeegee", "cloth", "bubbleCard"],
        "AllDrags3": ["screenFlip1", "screenFlip2"],
        "level_BG_Music": "audio/music/calm2.json", "AllClips": ["audio/sheet_peel.wav"],
        "FlipCanvas": "flipCanvas", "ScreenFlip1": "screenFlip1", "ScreenSheet2ToDisable": "sheet2Still",
        "ScreenFlip2": "screenFlip2",
        "ToolStep3": "sponge", "PaintManagerStep3_A": "screenDust#RubsheetManager",
        "PaintManagerStep3_B": "wetOn#RubsheetManager", "PaintManagerStep3_C": "frameDust#RubsheetManager",
        "BrushScale3": [1.6, 1.6],
        "ScreenCrackedStep3": "screenCracked", "WetScreenStep3": "wetScreen3", "MobileBgDustStep3": "mobileBgDust",
        "ToolStep4": "squeegee", "PaintManagerStep4_A": "wetOff#RubsheetManager",
        "PaintManagerStep4_B": "streaksOn#RubsheetManager", "BrushScale4": [1.8, 1.4],
        "WetScreenStep4": "wetScreen4", "WormScreenStep4": "wormScreen4",
        "ToolStep5": "cloth", "PaintManagerStep5": "streaksOff#RubsheetManager", "BrushScale5": [1.6, 1.6],
        "WormScreenStep5": "wormScreen5",
        "ProtectorHolder": "protectorHolder", "ToolStep6": "protector", "ProtectorTarget": "protectorZone",
        "ProtectorStep6": "protectorLaid#SpriteRenderer", "BubblesStep6": "bubblesLaid#SpriteRenderer",
        "ToolStep7": "bubbleCard", "PaintManagerStep7": "bubblesOff#RubsheetManager", "BrushScale7": [1.6, 1.6],
        "BubblesStep7": "bubbles7",
        "TapToTurnOnScreen": "tapToTurnOn", "PerfectCleanScreen": "screenOn",
    }
    children = [obj("background", [sprite("background.svg", -100)], position=list(BG_AT)),
                obj("phone", [sprite("phone.svg", -60)], position=list(BODY_AT)),
                frame, layers, flip_canvas, sponge, squeegee, cloth, card, protector_holder, tap]
    return {"objects": [obj("level", [level], children)]}
