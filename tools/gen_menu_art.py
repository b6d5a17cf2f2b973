#!/usr/bin/env python3
"""Make the pictures of Spruce's splash, loading overlay and level menu, and a placeholder
thumbnail for every level that has no art script yet.

    python3 tools/gen_menu_art.py

Writes assets/art/menu/*.svg, and for each level number 1..34 without a module
tools/levelart/levelNN.py: assets/Icons/LevelN.svg (a tidy card with the level's number) and
assets/Icons/LevelN.json (its thumbnail data). A level with a module gets its own thumbnail from
tools/gen_level_art.py, which this script never touches.

Standard library only and deterministic. The look is the one of tools/gen_common_art.py (whose
helpers are reused). The game's SVG loader draws no text, so numbers and the few words on the
pictures are drawn as rounded strokes.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_common_art as c  # noqa: E402

ROOT = os.path.dirname(HERE)
ASSETS = os.path.join(ROOT, "assets")
OUT_DIR = os.path.join(ASSETS, "art", "menu")
LEVEL_COUNT = 34
GOLD = "#F5B82E"

path, rect, circle, ellipse, svg, f = c.path, c.rect, c.circle, c.ellipse, c.svg, c.f
INK, WHITE = c.INK, c.WHITE

# Stroke glyphs on a 60 x 100 cell (y down).
GLYPHS = {
    "0": "M10,22 Q10,2 30,2 Q50,2 50,22 L50,78 Q50,98 30,98 Q10,98 10,78 Z",
    "1": "M16,20 L34,4 L34,98",
    "2": "M10,24 Q10,2 30,2 Q50,2 50,24 Q50,42 32,58 L10,98 L52,98",
    "3": "M10,14 Q18,2 30,2 Q50,2 50,26 Q50,48 28,50 Q52,52 52,75 Q52,98 30,98 Q15,98 8,86",
    "4": "M40,98 L40,4 L6,70 L54,70",
    "5": "M50,4 L15,4 L11,46 Q19,40 30,40 Q52,40 52,68 Q52,98 28,98 Q14,98 8,88",
    "6": "M46,10 Q38,2 30,2 Q10,2 10,50 L10,72 Q10,98 30,98 Q50,98 50,72 Q50,46 30,46 Q14,46 10,60",
    "7": "M8,4 L52,4 L24,98",
    "8": ("M30,48 Q12,48 12,26 Q12,4 30,4 Q48,4 48,26 Q48,48 30,48 Q10,48 10,73 Q10,98 30,98 "
          "Q50,98 50,73 Q50,48 30,48 Z"),
    "9": "M14,90 Q22,98 30,98 Q50,98 50,50 L50,28 Q50,2 30,2 Q10,2 10,28 Q10,54 30,54 Q46,54 50,40",
    "N": "M8,98 L8,4 L52,98 L52,4",
    "E": "M52,4 L8,4 L8,98 L52,98 M8,51 L44,51",
    "W": "M2,4 L16,98 L30,34 L44,98 L58,4",
    "V": "M6,4 L30,98 L54,4",
    "I": "M30,4 L30,98",
    "P": "M10,98 L10,4 L32,4 Q52,4 52,28 Q52,52 32,52 L10,52",
}


def word(s, x, y, height, color, width=None, gap=0.28):
    """The strokes of `s`, its cells `height` tall, the first cell's top-left at (x, y)."""
    k = height / 100.0
    sw = width or 13 * k
    out = []
    for i, ch in enumerate(s):
        ox = x + i * (60 + 60 * gap) * k
        out.append(path(GLYPHS[ch], fill="none", stroke=color, stroke_width=f(sw / k),
                        stroke_linecap="round", stroke_linejoin="round",
                        transform="translate(%s %s) scale(%s)" % (f(ox), f(y), f(k))))
    return out


def word_width(s, height, gap=0.28):
    k = height / 100.0
    return (len(s) * 60 + (len(s) - 1) * 60 * gap) * k


def centred_word(s, cx, cy, height, color, width=None, outline=None):
    x = cx - word_width(s, height) / 2
    y = cy - height / 2
    out = []
    if outline:
        out += word(s, x, y, height, outline, (width or 13 * height / 100.0) + 10)
    return out + word(s, x, y, height, color, width)


# ---------------------------------------------------------------- scene pieces


def art_menu_bg():
    body = [rect(0, 0, 1080, 1920, 0, fill="url(#sky)")]
    # Soft round shapes floating in the background.
    for x, y, r, col in ((120, 380, 150, "#FFFFFF"), (930, 620, 190, "#FCEFF5"), (180, 1180, 120, "#EAF7EC"),
                         (900, 1500, 160, "#FFFFFF"), (520, 1780, 210, "#FFF4E6"), (760, 140, 110, "#FFF4E6")):
        body.append(circle(x, y, r, fill=col, fill_opacity=0.55))
    for x, y in ((300, 700), (820, 1060), (420, 1450), (640, 420), (140, 1650)):
        body.append(path(c.rounded_poly(c.star_points(x, y, 22, 9), [3, 1] * 5), fill=WHITE, fill_opacity=0.8))
    return svg(1080, 1920, body, [c.vgrad("sky", "#E8F6FF", "#FCEFF5", 0.35)])


def art_topbar():
    body = []
    for e in range(0, 19, 6):
        body.append(rect(-40 - e, -100, 1160 + 2 * e, 390 + e, 90 + e, fill=INK, fill_opacity=0.04))
    body += [rect(-40, -100, 1160, 380, 90, fill="#FFFFFF"),
             rect(-40, -100, 1160, 380, 90, fill="none", stroke="#D6E6F2", stroke_width=6)]
    return svg(1080, 300, body)


def art_pill(w, h, fill, outline):
    return svg(w, h, [rect(4, 8, w - 8, h - 10, (h - 10) / 2, fill=c.lighten(fill, -0.08)),
                      rect(4, 4, w - 8, h - 12, (h - 12) / 2, fill=fill),
                      rect(4, 4, w - 8, h - 8, (h - 8) / 2, fill="none", stroke=outline, stroke_width=5)])


def art_card_frame(ring, ol):
    # Drawn over the thumbnail: a rounded ring and a thin outline; the middle stays clear.
    d = c.rrect_d(4, 4, 392, 392, 52) + " " + c.rrect_d(22, 22, 356, 356, 38)
    return svg(400, 400, [path(d, fill=ring, fill_rule="evenodd"),
                          rect(4, 4, 392, 392, 52, fill="none", stroke=ol, stroke_width=6),
                          rect(22, 22, 356, 356, 38, fill="none", stroke=ol, stroke_width=3, stroke_opacity=0.5)])


def art_card_shade():
    return svg(400, 400, [rect(4, 4, 392, 392, 52, fill=INK, fill_opacity=0.6)])


def art_card_glow():
    # The ring around the next card to play.
    body = []
    for e, a in ((18, 0.18), (12, 0.3), (6, 0.5)):
        body.append(rect(24 - e, 24 - e, 392 + 2 * e, 392 + 2 * e, 56 + e, fill="none", stroke=c.SUN,
                         stroke_width=8, stroke_opacity=a))
    body.append(rect(24, 24, 392, 392, 56, fill="none", stroke=c.SUN, stroke_width=10))
    return svg(440, 440, body)


def art_play_badge():
    hi, base, sh, ol = c.tints(c.GRASS)
    tri = c.rounded_poly([(86, 26), (86, 74), (126, 50)], 6)
    return svg(210, 100, [rect(6, 14, 198, 82, 41, fill=sh, stroke=ol, stroke_width=5),
                          rect(6, 6, 198, 80, 40, fill=base, stroke=ol, stroke_width=5),
                          rect(36, 16, 138, 14, 7, fill=hi),
                          path(tri, fill=WHITE, stroke=INK, stroke_width=4, stroke_linejoin="round")])


def art_new_tag():
    hi, base, sh, ol = c.tints(c.TOMATO)
    body = [path(c.rounded_poly([(6, 10), (186, 10), (170, 48), (186, 86), (6, 86)], [14, 4, 4, 4, 14]),
                 fill=sh, stroke=ol, stroke_width=5),
            path(c.rounded_poly([(6, 6), (186, 6), (170, 44), (186, 80), (6, 80)], [14, 4, 4, 4, 14]), fill=base),
            rect(20, 14, 120, 10, 5, fill=hi)]
    body += centred_word("NEW", 88, 44, 40, WHITE, 8)
    return svg(196, 92, body)


def art_vip_badge():
    hi, base, sh, ol = c.tints(GOLD)
    crown = c.rounded_poly([(22, 78), (14, 30), (40, 52), (56, 16), (72, 52), (98, 30), (90, 78)],
                           [6, 5, 4, 5, 4, 5, 6])
    body = [rect(6, 12, 228, 84, 42, fill=sh, stroke=ol, stroke_width=5),
            rect(6, 6, 228, 82, 41, fill=base, stroke=ol, stroke_width=5),
            rect(30, 14, 170, 12, 6, fill=hi)]
    body += [path(crown, fill=WHITE, stroke=INK, stroke_width=4, stroke_linejoin="round",
                  transform="translate(14 6) scale(0.82)")]
    body += centred_word("VIP", 160, 47, 44, WHITE, 9, outline=ol)
    return svg(240, 100, body)


def art_glyph_up():
    d = c.rounded_poly([(60, 14), (104, 62), (76, 62), (76, 104), (44, 104), (44, 62), (16, 62)],
                       [6, 5, 3, 5, 5, 3, 5])
    return svg(120, 120, c.glyph([(d, None)]), c.GLYPH_DEFS)


def art_glyph_plus():
    d = c.rounded_poly([(46, 14), (74, 14), (74, 46), (106, 46), (106, 74), (74, 74), (74, 106), (46, 106),
                        (46, 74), (14, 74), (14, 46), (46, 46)], 6)
    return svg(120, 120, c.glyph([(d, None)]), c.GLYPH_DEFS)


def art_bar_track():
    return svg(800, 70, [rect(4, 8, 792, 58, 29, fill="#D6E6F2"),
                         rect(4, 4, 792, 58, 29, fill="#FFFFFF", stroke=INK, stroke_width=5)])


def art_bar_fill():
    hi, base, sh, ol = c.tints(c.MINT)
    return svg(800, 70, [rect(4, 4, 792, 62, 31, fill=sh),
                         rect(4, 4, 792, 52, 26, fill=base),
                         rect(30, 14, 740, 12, 6, fill=hi)])


def art_logo():
    # A little spruce with a sparkle: the game's emblem on the splash and the loading screen.
    greens = c.tints(c.GRASS)
    wood = c.tints(c.WOOD)
    body = [ellipse(200, 372, 130, 18, fill=INK, fill_opacity=0.08),
            path(c.rrect_d(178, 300, 44, 70, 10), fill=wood[1], stroke=wood[3], stroke_width=5)]
    for top, half, bottom in ((40, 80, 150), (100, 120, 230), (170, 160, 320)):
        d = c.rounded_poly([(200, top), (200 + half, bottom), (200 - half, bottom)], [16, 22, 22])
        body += c.item(d, c.GRASS, (200, top + 40), 0.9)
    body.append(path(c.rounded_poly(c.star_points(200, 44, 34, 15), [5, 2] * 5), fill=c.SUN, stroke=INK,
                     stroke_width=4, stroke_linejoin="round"))
    for x, y, r in ((306, 112, 16), (86, 190, 12), (320, 250, 10)):
        body.append(path(c.rounded_poly(c.star_points(x, y, r, r * 0.35, 4, -90), 2), fill=WHITE,
                         stroke=c.SKY, stroke_width=3))
    _ = greens
    return svg(400, 400, body)


def art_switch(on):
    base = c.GRASS if on else c.STEEL
    hi, mid, sh, ol = c.tints(base)
    kx = 150 if on else 70
    return svg(220, 120, [rect(6, 14, 208, 98, 49, fill=sh, stroke=ol, stroke_width=5),
                          rect(6, 8, 208, 98, 49, fill=mid, stroke=ol, stroke_width=5),
                          rect(40, 18, 140, 12, 6, fill=hi),
                          circle(kx, 60, 40, fill=c.GLYPH_SHADE, stroke=INK, stroke_width=5),
                          circle(kx, 55, 34, fill=WHITE)])


def art_slider_knob():
    hi, mid, sh, ol = c.tints(c.MINT)
    return svg(100, 100, [circle(50, 54, 42, fill=sh, stroke=INK, stroke_width=5),
                          circle(50, 48, 42, fill=WHITE, stroke=INK, stroke_width=5),
                          circle(50, 48, 18, fill=mid)])


HEART_HOLE = ("M500,820 C330,700 180,590 180,420 C180,290 270,200 380,200 C440,200 480,235 500,280 "
              "C520,235 560,200 620,200 C730,200 820,290 820,420 C820,590 670,700 500,820 Z")


def art_wipe(kind):
    # White so the overlay can colour it; the shape is a hole through which the scene shows.
    frame = "M0,0 L1000,0 L1000,1000 L0,1000 Z"
    holes = {
        "circle": c.circle_d(500, 500, 430),
        "heart": HEART_HOLE,
        "star": c.rounded_poly(c.star_points(500, 530, 470, 260), [40, 20] * 5),
        "square": c.rrect_d(90, 90, 820, 820, 180),
    }
    return svg(1000, 1000, [path(frame + " " + holes[kind], fill=WHITE, fill_rule="evenodd")])


def art_placeholder(n):
    colours = [c.SKY, c.MINT, c.LAVENDER, c.PINK, c.ORANGE, c.GRASS, c.OCEAN, c.TOMATO]
    base = colours[(n - 1) % len(colours)]
    hi, mid, sh, ol = c.tints(base)
    pale = c.lighten(base, 0.3)
    body = [rect(8, 8, 384, 384, 48, fill=pale, stroke=c.lighten(base, 0.12), stroke_width=6)]
    for x, y, r in ((80, 90, 50), (330, 320, 70), (320, 70, 26), (70, 330, 34)):
        body.append(circle(x, y, r, fill=WHITE, fill_opacity=0.45))
    body.append(circle(200, 200, 118, fill=WHITE, stroke=c.lighten(base, 0.1), stroke_width=6))
    s = str(n)
    body += centred_word(s, 200, 200, 120, mid, 16)
    for x in (150, 200, 250):
        body.append(path(c.rounded_poly(c.star_points(x, 352, 16, 7), [2, 1] * 5), fill=WHITE,
                         fill_opacity=0.9))
    return svg(400, 400, body)


ART = [
    ("menu_bg.svg", art_menu_bg),
    ("topbar.svg", art_topbar),
    ("star_pill.svg", lambda: art_pill(300, 120, "#FFF9F0", "#E8D9C0")),
    ("label_pill.svg", lambda: art_pill(260, 80, "#FFFFFF", "#D6E6F2")),
    ("label_pill_vip.svg", lambda: art_pill(260, 80, "#FFF3D1", GOLD)),
    ("card_frame.svg", lambda: art_card_frame("#FFFFFF", "#C9DCEB")),
    ("card_frame_vip.svg", lambda: art_card_frame(GOLD, c.lighten(GOLD, -0.2))),
    ("card_shade.svg", art_card_shade),
    ("card_glow.svg", art_card_glow),
    ("play_badge.svg", art_play_badge),
    ("new_tag.svg", art_new_tag),
    ("vip_badge.svg", art_vip_badge),
    ("icon_up.svg", art_glyph_up),
    ("icon_plus.svg", art_glyph_plus),
    ("bar_track.svg", art_bar_track),
    ("bar_fill.svg", art_bar_fill),
    ("logo.svg", art_logo),
    ("switch_on.svg", lambda: art_switch(True)),
    ("switch_off.svg", lambda: art_switch(False)),
    ("slider_knob.svg", art_slider_knob),
    ("wipe_circle.svg", lambda: art_wipe("circle")),
    ("wipe_heart.svg", lambda: art_wipe("heart")),
    ("wipe_star.svg", lambda: art_wipe("star")),
    ("wipe_square.svg", lambda: art_wipe("square")),
]


def has_level_art(n):
    return os.path.exists(os.path.join(HERE, "levelart", "level%02d.py" % n))


def write(full, text):
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)


def main():
    ok = True
    for name, make in ART:
        text = make()
        bad = [t for t in c.FORBIDDEN if t in text]
        if bad:
            print("gen_menu_art: %s uses %s" % (name, ", ".join(bad)), file=sys.stderr)
            ok = False
        write(os.path.join(OUT_DIR, name), text)
    placeholders = 0
    for n in range(1, LEVEL_COUNT + 1):
        if has_level_art(n):
            continue
        icon = "Icons/Level%d.svg" % n
        write(os.path.join(ASSETS, icon), art_placeholder(n))
        write(os.path.join(ASSETS, "Icons", "Level%d.json" % n),
              json.dumps({"ThumbnailIcon": icon, "UnlockIcon": icon}, indent=1) + "\n")
        placeholders += 1
    print("menu art: %d pictures, %d placeholder thumbnails" % (len(ART), placeholders))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
