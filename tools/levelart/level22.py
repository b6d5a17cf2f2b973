"""Level 22, candy jar: the pictures and the level template.

World layout (units; the view is 10 tall and about 5.6 wide, the HUD covers y > 2.8):
  a wide-mouthed glass jar full of candies stands at (0, 0.2) with its screw lid on top
  (y 1.42); a glass bowl waits on the table at the bottom (rim at y -3.3). Step 1: the lid is
  unscrewed by swiping over it to the right. Step 2: the jar is dragged (inside x -1..1,
  y -0.3..1.2) and, while held, tips over (its body turns 160 degrees, set by the drag's held
  pose) so the candies pour out into the bowl, which takes every candy that falls.
"""


from levelart import lib as A
from levelart.lib import f, path, circle, ellipse, rect, line, group, rrect_d, tints, lighten

ART = "art/level22/"

JAR_POS = (0.0, 0.2)
JAR_W, JAR_H = 1.9, 2.3          # the glass, outside
INNER_W, INNER_H = 1.56, 2.0     # where candies lie (x +-0.78, y -1.0 .. 1.0)
TIP = 160                        # degrees the jar's body turns while held
LID_Y = 1.42                     # the lid on the jar (world)
LID_RISE = 0.32                  # how far the unscrewing lifts it
UNSCREW_TIME = 1.2               # seconds of animation (at speed 0.8, 1.5 s of swiping)
CLAMP_X = (-1.0, 1.0)
CLAMP_Y = (-0.3, 1.2)
BOWL_Y = -3.85
CANDY_R = 0.15
COLS, ROWS = 5, 6

PALETTE = [A.TOMATO, A.SUN, A.MINT, A.LAVENDER, A.PINK, A.SKY, A.ORANGE, A.GRASS]
KINDS = ["gumball", "wrapped", "mint"]


def candy_spots():
    """Jar-local resting places of the candies, in rows from the bottom."""
    out = []
    gap = 2 * CANDY_R + 0.005
    for r in range(ROWS):
        shift = gap / 2 if r % 2 else 0.0
        n = COLS - (1 if r % 2 else 0)
        for c in range(n):
            x = (c - (COLS - 1) / 2.0) * gap + shift
            y = -INNER_H / 2 + CANDY_R + 0.01 + r * gap * 0.9
            out.append((x, y))
    return out


# ---------------------------------------------------------------- candies (40 x 40 = 0.4 units)

CW = 40


def gumball(c):
    hi, b, sh, ol = tints(c)
    return [circle(20, 20, 14.5, fill=sh), circle(19, 19, 12.5, fill=b), circle(15, 14, 4.5, fill=hi),
            circle(20, 20, 14.5, fill="none", stroke=ol, stroke_width=2.5)]


def wrapped(c):
    hi, b, sh, ol = tints(c)
    left = "M8,20 L1,13 L3,20 L1,27 Z"
    right = "M32,20 L39,13 L37,20 L39,27 Z"
    return [path(left, fill=b, stroke=ol, stroke_width=2, stroke_linejoin="round"),
            path(right, fill=b, stroke=ol, stroke_width=2, stroke_linejoin="round"),
            circle(20, 20, 12.5, fill=sh), circle(19, 19, 10.5, fill=b),
            path("M12,22 Q20,10 28,18", fill="none", stroke=A.WHITE, stroke_width=3, stroke_linecap="round",
                 opacity=0.8),
            circle(20, 20, 12.5, fill="none", stroke=ol, stroke_width=2.5)]


def mint(c):
    hi, b, sh, ol = tints(c)
    out = [circle(20, 20, 14.5, fill=A.WHITE)]
    for k in range(6):
        a0, a1 = k * 60, k * 60 + 30
        x0, y0 = A.polar(20, 20, 14, a0)
        x1, y1 = A.polar(20, 20, 14, a1)
        out.append(path("M20,20 L%s,%s A14,14 0 0,1 %s,%s Z" % (f(x0), f(y0), f(x1), f(y1)), fill=b))
    out += [circle(20, 20, 4, fill=A.WHITE), circle(14, 14, 3.5, fill=A.WHITE, opacity=0.8),
            circle(20, 20, 14.5, fill="none", stroke=ol, stroke_width=2.5)]
    return out


DRAW = {"gumball": gumball, "wrapped": wrapped, "mint": mint}


def candy_names():
    """(picture name, kind, colour) of each candy in the jar, in spot order."""
    out = []
    for k in range(len(candy_spots())):
        kind = KINDS[(k * 7 + k // 5) % 3]
        colour = PALETTE[(k * 5 + 3) % len(PALETTE)]
        out.append(("candy_%s_%d.svg" % (kind, PALETTE.index(colour)), kind, colour))
    return out


# ---------------------------------------------------------------- the jar (jar-local units)

JW, JH = int(JAR_W * 100), int(JAR_H * 100)
GLASS = "#D9F1FB"
GLASS_EDGE = lighten(A.SKY, -0.16)


def jar_back():
    body = A.rounded_poly([(6, 14), (JW - 6, 14), (JW - 6, JH - 6), (6, JH - 6)], [18, 18, 40, 40])
    return [path(body, fill="url(#glass)"),
            ellipse(JW / 2, 16, JW / 2 - 12, 10, fill="#B5DDEE", opacity=0.8)]


def jar_front():
    body = A.rounded_poly([(6, 14), (JW - 6, 14), (JW - 6, JH - 6), (6, JH - 6)], [18, 18, 40, 40])
    return [rect(22, 40, 16, JH - 90, 8, fill=A.WHITE, opacity=0.6),
            rect(JW - 34, 60, 9, JH - 140, 4.5, fill=A.WHITE, opacity=0.35),
            path(body, fill="none", stroke=GLASS_EDGE, stroke_width=6, stroke_linejoin="round"),
            rect(0, 6, JW, 18, 9, fill=GLASS, stroke=GLASS_EDGE, stroke_width=5)]   # the rim


GLASS_DEFS = (A.vgrad_alpha("glass", "#EAF8FE", 0.8, "#C9E9F6", 0.85),)

LW, LH = JW + 16, 54


def lid(shift):
    """The screw lid; `shift` moves its grip ridges, so two pictures in turn look like turning."""
    hi, b, sh, ol = tints(A.TOMATO)
    out = [rect(4, 6, LW - 8, LH - 10, 14, fill=sh), rect(4, 6, LW - 8, LH - 22, 12, fill=b),
           rect(16, 10, LW * 0.5, 7, 3.5, fill=hi)]
    for k in range(-1, 12):
        x = 14 + k * 18 + shift
        if 10 < x < LW - 10:
            out.append(rect(x, 22, 6, LH - 30, 3, fill=sh))
    out += [rect(4, 6, LW - 8, LH - 10, 14, fill="none", stroke=ol, stroke_width=5),
            rect(LW / 2 - 40, 14, 80, 8, 4, fill=A.WHITE, opacity=0.5)]
    return out


# ---------------------------------------------------------------- bowl, background

BWW, BWH = 520, 130


def bowl_back():
    return [ellipse(BWW / 2, 26, BWW / 2 - 8, 20, fill="#B5DDEE", stroke=GLASS_EDGE, stroke_width=5)]


def bowl_front():
    d = "M8,26 Q14,124 %s,124 Q%s,124 %s,26 Q%s,50 %s,46 Q%s,50 8,26 Z" % (
        f(BWW / 2), f(BWW - 14), f(BWW - 8), f(BWW - 40), f(BWW / 2), f(40))
    return [path(d, fill=GLASS, fill_opacity=0.75, stroke=GLASS_EDGE, stroke_width=5, stroke_linejoin="round"),
            path("M40,60 Q60,104 120,112", fill="none", stroke=A.WHITE, stroke_width=8, stroke_linecap="round",
                 opacity=0.7)]


GW, GH = 1400, 2200
M = A.WorldMap(GW, GH)
TABLE_TOP = -3.55


def art_background():
    tt = M.y(TABLE_TOP)
    out = [rect(0, 0, GW, GH, 0, fill="#FCEFF5")]
    for k in range(-4, 20):       # candy stripes, faint
        x = k * 120
        out.append(path("M%d,0 L%d,0 L%d,%s L%d,%s Z" % (x, x + 50, x + 50 - 400, f(tt), x - 400, f(tt)),
                        fill="#F8E1EC"))
    hi, wood, sh, ol = tints(A.WOOD)
    out += [rect(0, tt, GW, GH - tt, 0, fill=lighten(A.WOOD, 0.1)), rect(0, tt, GW, 22, 0, fill=wood),
            rect(0, tt + 4, GW, 6, 3, fill=hi), line(0, tt, GW, tt, stroke=ol, stroke_width=5)]
    for k in range(1, 10):
        out.append(line(0, tt + 22 + k * 70, GW, tt + 22 + k * 70, stroke=lighten(A.WOOD, 0.02), stroke_width=4))
    return A.svg(GW, GH, out)


# ---------------------------------------------------------------- hint, icons, thumbnail




def candy_at(k, x, y, s=1.0):
    _, kind, colour = candy_names()[k % len(candy_names())]
    return group(DRAW[kind](colour), "translate(%s %s) scale(%s) translate(-20 -20)" % (f(x), f(y), f(s)))


def full_jar(count=None, with_lid=True):
    """The jar with its candies (and lid), in jar picture units."""
    body = jar_back()
    spots = candy_spots()
    for k, (x, y) in enumerate(spots[:count if count is not None else len(spots)]):
        body += candy_at(k, JW / 2 + x * 100, JH / 2 - y * 100)
    body += jar_front()
    if with_lid:
        body += group(lid(0), "translate(-8 -30)")
    return body


def bowl_with(candies):
    """The bowl with a heap of `candies` candies, in bowl picture units (the heap rises above
    the rim)."""
    body = bowl_back()
    rows = [(44, 70, 450), (16, 96, 424), (-12, 130, 390), (-40, 170, 350), (-66, 214, 306)]
    k = 0
    for y, x0, x1 in rows:
        x = x0
        while x <= x1 and k < candies:
            body += candy_at(k, x + (9 if (y // 4) % 2 else 0), y, 1.35)
            x += 38
            k += 1
    return body + bowl_front()


def art_hint():
    w = h = 700
    body = A.card(w, h, "#FCEFF5")
    # Left: swipe the lid to the right. Right: the jar tipped over the bowl.
    body += group(full_jar(), "translate(60 200) scale(1.0)")
    body += A.embed_common("arrow.svg", "translate(150 120) scale(1.1)")
    body += A.embed_common("hand.svg", "translate(120 150) scale(0.8)")
    body += group(full_jar(0, False), "translate(540 330) rotate(150) scale(0.8) translate(%s %s)"
                  % (f(-JW / 2), f(-JH / 2)))
    body += group(tip_arrow_body(), "translate(420 120) scale(0.8)")
    body += A.embed_common("hand.svg", "translate(560 260) scale(0.8)")
    body += group(bowl_with(6), "translate(370 540) scale(0.6)")
    for k, (x, y) in enumerate([(470, 470), (500, 510), (445, 520)]):
        body += candy_at(k, x, y, 1.4)
    return A.svg(w, h, body)


def art_complete():
    w = h = 400
    body = A.card(w, h, "#E8F6FF")
    body += group(bowl_with(14), "translate(20 200) scale(0.7)")
    body += group(full_jar(0, False), "translate(240 60) scale(0.55)")
    body += A.embed_common("sparkle.svg", "translate(40 50) scale(0.8)")
    body += A.embed_common("heart.svg", "translate(150 60) scale(0.7)")
    return A.svg(w, h, body)


def art_fail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += group(full_jar(), "translate(105 70) scale(1.0)")
    return A.svg(w, h, body)


def art_thumbnail():
    w = h = 400
    body = A.card(w, h, "#FCEFF5")
    body += group(full_jar(0, False), "translate(250 40) scale(0.6)")
    body += group(bowl_with(20), "translate(15 210) scale(0.72)")
    body += A.embed_common("sparkle.svg", "translate(40 40) scale(0.8)")
    return A.svg(w, h, body)


def hand_hint_swipe():
    return A.svg(260, 140, [line(30, 40, 210, 40, stroke=A.ORANGE, stroke_width=12, stroke_linecap="round"),
                            path("M200,18 L240,40 L200,62 Z", fill=A.ORANGE)])


def tip_arrow():
    return A.svg(240, 240, tip_arrow_body())


def tip_arrow_body():
    return [path("M200,40 A150,150 0 0,1 60,200", fill="none", stroke=A.ORANGE, stroke_width=14,
                 stroke_linecap="round"),
            path("M30,190 L70,230 L84,180 Z", fill=A.ORANGE)]


def art():
    out = {
        "background.svg": art_background(),
        "jar_back.svg": A.svg(JW, JH, jar_back(), GLASS_DEFS),
        "jar_front.svg": A.svg(JW, JH, jar_front()),
        "lid1.svg": A.svg(LW, LH, lid(0)),
        "lid2.svg": A.svg(LW, LH, lid(9)),
        "bowl_back.svg": A.svg(BWW, BWH, bowl_back()),
        "bowl_front.svg": A.svg(BWW, BWH, bowl_front()),
        "swipe_arrow.svg": hand_hint_swipe(),
        "tip_arrow.svg": tip_arrow(),
        "hint0.svg": art_hint(),
        "complete.svg": art_complete(),
        "fail.svg": art_fail(),
        "thumbnail.svg": art_thumbnail(),
    }
    for name, kind, colour in candy_names():
        out[name] = A.svg(CW, CW, DRAW[kind](colour))
    return out


# ---------------------------------------------------------------- template

obj = A.obj


sprite = A.sprites(ART)


def wall(wid, x, y, w, h):
    return obj(wid, [{"type": "BoxCollider2D", "size": [w, h]}], position=[x, y])


def template():
    candies = []
    for k, ((x, y), (name, _, _)) in enumerate(zip(candy_spots(), candy_names())):
        candies.append(obj("candy%02d" % k, [
            sprite(name, -40 + k % 3),
            {"type": "CircleCollider2D", "radius": CANDY_R},
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 1.4},
        ], position=[x, y], tag="Candy", rotation=(k * 37) % 360))
    hw, hh = INNER_W / 2, INNER_H / 2
    body = obj("jarBody", [], [
        obj("jarBack", [sprite("jar_back.svg", -50)]),
        obj("jarFront", [sprite("jar_front.svg", -30)]),
        wall("jarWallLeft", -hw - 0.1, 0, 0.2, JAR_H),
        wall("jarWallRight", hw + 0.1, 0, 0.2, JAR_H),
        wall("jarWallBottom", 0, -hh - 0.1, INNER_W + 0.4, 0.2),
        wall("jarMouthBar", 0, hh + 0.05, INNER_W + 0.4, 0.14),
    ] + candies)
    # A press takes the topmost drawn thing under it: the jar's own picture, drawn clear just
    # above the candies, makes a press anywhere on the jar take the jar.
    jar = obj("jar", [
        sprite("jar_front.svg", -35, color="#FFFFFF00"),
        {"type": "BoxCollider2D", "size": [JAR_W, JAR_H], "isTrigger": True, "enabled": False},
        {"type": "BasicDrag", "canDrag": False, "Child": "jarBody", "ChildTarget": "jarTipped",
         "ChildAnimateSpeed": 0.35, "ClampX_L": CLAMP_X[0], "ClampX_H": CLAMP_X[1],
         "ClampY_L": CLAMP_Y[0], "ClampY_H": CLAMP_Y[1]},
    ], [body, obj("jarTipped", rotation=TIP)], position=list(JAR_POS))
    # The unscrew clip, on the level object: the lid rises as it turns, and the step sound
    # plays when it comes loose.
    unscrew = {"type": "Animator", "speed": 0, "defaultState": "Unscrew", "states": [
        {"name": "Unscrew", "clip": {"length": UNSCREW_TIME, "loop": False,
                                     "curves": [{"path": "lid", "property": "position.y",
                                                 "keys": [{"t": 0, "v": LID_Y},
                                                          {"t": UNSCREW_TIME, "v": LID_Y + LID_RISE}]}],
                                     "events": [{"time": UNSCREW_TIME, "method": "StepCompletionSFX"}]}}]}
    slide = {"type": "Animator", "defaultState": "Show", "states": [
        {"name": "Show", "clip": {"length": 1.2, "curves": [
            {"path": "swipeHand", "property": "position.x",
             "keys": [{"t": 0, "v": -0.4}, {"t": 0.9, "v": 0.9}, {"t": 1.2, "v": 0.9}]},
            {"path": "swipeHand", "property": "color.a",
             "keys": [{"t": 0, "v": 1}, {"t": 0.8, "v": 1}, {"t": 1.1, "v": 0}, {"t": 1.2, "v": 0}]}]}}]}
    lid = obj("lid", [sprite("lid1.svg", -20)], [
        obj("swipeHint", [sprite("swipe_arrow.svg", 40), slide], [
            obj("swipeHand", [sprite("art/common/hand.svg", 41)], position=[-0.4, -0.55]),
        ], position=[0.2, 0.55]),
    ], position=[0, LID_Y])
    swipe = obj("swipeArea", [
        {"type": "BoxCollider2D", "size": [2.4, 0.9], "isTrigger": True},
        {"type": "BasicDrag", "ClampX_L": -0.4, "ClampX_H": 2.4, "ClampY_L": LID_Y, "ClampY_H": LID_Y,
         "returnTime": 0.3},
        {"type": "OpenCap", "ThisLevel": "level", "parentDrag": "swipeArea#BasicDrag", "thisAnimator": "level#Animator",
         "JarSwipeSource": "swipeArea#AudioSource", "LastOpenClip": "audio/pop.wav", "Cap": "lid#SpriteRenderer",
         "Cap1": ART + "lid1.svg", "Cap2": ART + "lid2.svg"},
        {"type": "AudioSource", "clip": "audio/twist.wav", "playOnAwake": False},
    ], position=[0, LID_Y])
    tip_hint = obj("tipHint", [
        sprite("tip_arrow.svg", 40),
        {"type": "Animator", "defaultState": "Show", "states": [
            {"name": "Show", "clip": {"length": 1.4, "curves": [
                {"path": "tipHand", "property": "position",
                 "keys": [{"t": 0, "v": [0.5, 0.3, 0]}, {"t": 0.9, "v": [-0.6, -0.6, 0]}, {"t": 1.4, "v": [-0.6, -0.6, 0]}]}]}}]},
    ], [obj("tipHand", [sprite("art/common/hand.svg", 41)], position=[0.5, 0.3])],
        position=[-1.3, -0.3], active=False)
    drop = obj("dropCandy", [
        {"type": "DropCandy", "ParentTool": "jar#BasicDrag", "InfinityAnim": "tipHint",
         "colliderToDisable": "jarMouthBar", "CandyDropSource": "bowl#AudioSource",
         "Candies": ["%s#Rigidbody2D" % c["id"] for c in candies], "CandiesParent": "candiesOut"},
    ], active=False)
    bowl = obj("bowl", [
        {"type": "BoxCollider2D", "size": [12, 3], "offset": [0, -1.1], "isTrigger": True},
        {"type": "DestroyCandy", "thisLevel": "level", "totalCandies": len(candies), "CandyDrop": "bowl#AudioSource"},
        {"type": "AudioSource", "clip": "audio/candy_loop.wav", "loop": True, "playOnAwake": False, "volume": 0.8},
    ], [
        obj("bowlBack", [sprite("bowl_back.svg", -60)], position=[0, 0.2]),
        obj("bowlFront", [sprite("bowl_front.svg", 20)], position=[0, 0.2]),
    ], position=[0, BOWL_Y])
    level = {
        "type": "Level22", "levelTime": 120,
        "CompleteIcon": ART + "complete.svg", "FailIcon": ART + "fail.svg",
        "HintSprites": [ART + "hint0.svg"],
        "AllDrags": ["jar#BasicDrag", "swipeArea#BasicDrag"],
        "DisableSfxOnCompleteFail": ["bowl#AudioSource"],
        "level_BG_Music": "audio/music/calm2.json",
        "AllClips": ["audio/sparkle.wav"],
        "CapAnimator": "level#Animator", "Cap": "lid", "DetectRightSwipe": "swipeArea",
        "DropCandy": "dropCandy", "JarDrag": "jar#BasicDrag", "CandyDestroyCol": "bowl",
    }
    return {"objects": [obj("level", [level, unscrew], [
        obj("background", [sprite("background.svg", -100)]),
        obj("candiesOut"),
        bowl, jar, lid, swipe, tip_hint, drop,
    ])]}
