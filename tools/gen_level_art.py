#!/usr/bin/env python3
"""Make the pictures and templates of Spruce's hand-made levels.

    python3 tools/gen_level_art.py            # every level below
    python3 tools/gen_level_art.py 10         # level 10 only

Each level lives in tools/levelart/levelNN.py with two functions: art() gives its pictures
(name -> SVG text) and template() its level template (a dict). Writing both from one place
keeps the positions in the template and the shapes in the pictures in step (a jar's resting
points sit inside the jar drawn around them). This script writes, per level N:

    assets/art/levelNN/*.svg       the level's pictures
    assets/Levels/LevelN.json      the level template (edit the script, not the file)
    assets/Icons/LevelN.svg        the menu thumbnail (the level finished)
    assets/Icons/LevelN.json       the thumbnail data: ThumbnailIcon and UnlockIcon

Standard library only and deterministic: running it twice gives byte-identical files.
The look is the one of tools/gen_common_art.py (whose helpers are reused): flat shapes with one
highlight and one shade, rounded corners, outlines one step darker than the fill, gradients with
percentage end points (the game's SVG loader reads plain numbers as user units).
"""

import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_common_art as common  # noqa: E402  (the shared style helpers)

ROOT = os.path.dirname(HERE)
ASSETS = os.path.join(ROOT, "assets")

# Re-exported style helpers, so the level modules read `from gen_level_art import *`-free.
f = common.f
path = common.path
circle = common.circle
ellipse = common.ellipse
rect = common.rect
line = common.line
svg = common.svg
vgrad = common.vgrad
tints = common.tints
lighten = common.lighten
rounded_poly = common.rounded_poly
rrect_d = common.rrect_d
circle_d = common.circle_d
shrink = common.shrink
item = common.item
polar = common.polar
star_points = common.star_points

INK = common.INK
WHITE = common.WHITE
TOMATO, ORANGE, SUN, GRASS, MINT = common.TOMATO, common.ORANGE, common.SUN, common.GRASS, common.MINT
SKY, OCEAN, LAVENDER, PINK, WOOD, STEEL = (common.SKY, common.OCEAN, common.LAVENDER, common.PINK,
                                           common.WOOD, common.STEEL)
CREAM = common.CREAM
OUTLINE = common.OUTLINE


def group(body, transform=None, opacity=None):
    """Shapes under one transform (and opacity)."""
    a = common.attrs(transform=transform, opacity=opacity)
    return ["<g %s>" % a] + ["  " + b for b in body] + ["</g>"]


def hgrad(gid, left, right, split=0.5):
    return ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="100%%" y2="0%%">'
            '<stop offset="0" stop-color="%s"/><stop offset="%s" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, left, f(split), left, right))


def vgrad_alpha(gid, top, top_a, bottom, bottom_a):
    return ('<linearGradient id="%s" x1="0%%" y1="0%%" x2="0%%" y2="100%%">'
            '<stop offset="0" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="%s"/></linearGradient>'
            % (gid, top, f(top_a), bottom, f(bottom_a)))


class Lcg:
    """A tiny fixed random sequence, so wobbly shapes are the same on every run."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 12345) & 0xFFFFFFFF

    def next(self):
        self.s = (self.s * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.s / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.next()


def blob_d(cx, cy, rx, ry, points, wobble, seed, rot=0.0):
    """A closed, softly irregular round shape (a stain, a cookie's edge, a crumpled ball)."""
    rnd = Lcg(seed)
    pts = []
    for k in range(points):
        a = math.radians(rot + 360.0 * k / points)
        r = 1.0 + rnd.uniform(-wobble, wobble)
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    # Smooth closed curve through the points (quadratic segments between mid-points).
    mids = [((pts[i][0] + pts[(i + 1) % points][0]) / 2, (pts[i][1] + pts[(i + 1) % points][1]) / 2)
            for i in range(points)]
    d = ["M%s,%s" % (f(mids[-1][0]), f(mids[-1][1]))]
    for i in range(points):
        d.append("Q%s,%s %s,%s" % (f(pts[i][0]), f(pts[i][1]), f(mids[i][0]), f(mids[i][1])))
    return " ".join(d) + " Z"


def poly_d(pts):
    return "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in pts) + " Z"


class WorldMap:
    """World units to the SVG units of a picture centred on (cx, cy) world, 100 units apiece."""

    def __init__(self, width, height, cx=0.0, cy=0.0):
        self.w, self.h, self.cx, self.cy = width, height, cx, cy

    def x(self, wx):
        return (wx - self.cx) * 100.0 + self.w / 2.0

    def y(self, wy):
        return self.h / 2.0 - (wy - self.cy) * 100.0

    def p(self, wx, wy):
        return self.x(wx), self.y(wy)


FORBIDDEN = ("<filter", "<mask", "clip-path", "<clipPath", "<text", "<use", "class=", "<style")


def write_text(full, text):
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)


def write_json(full, data):
    write_text(full, json.dumps(data, indent=1) + "\n")


def build(number, module):
    ok = True
    folder = "level%02d" % number
    for name, text in module.art().items():
        bad = [t for t in FORBIDDEN if t in text]
        if bad:
            print("gen_level_art: %s/%s uses %s, which the game's SVG loader does not draw"
                  % (folder, name, ", ".join(bad)), file=sys.stderr)
            ok = False
        if name == "thumbnail.svg":
            write_text(os.path.join(ASSETS, "Icons", "Level%d.svg" % number), text)
        else:
            write_text(os.path.join(ASSETS, "art", folder, name), text)
    write_json(os.path.join(ASSETS, "Levels", "Level%d.json" % number), module.template())
    icon = "Icons/Level%d.svg" % number
    write_json(os.path.join(ASSETS, "Icons", "Level%d.json" % number),
               {"ThumbnailIcon": icon, "UnlockIcon": icon})
    print("level %d: %d pictures, template and thumbnail written" % (number, len(module.art())))
    return ok


# Template helpers shared by the level modules.
def sprite(art_path, order, **extra):
    """A sprite renderer of a picture, in the given sorting order."""
    c = {"type": "SpriteRenderer", "sprite": art_path, "sortingOrder": order}
    c.update(extra)
    return c


def obj(id_, components=(), children=(), **extra):
    """A template object: its id, its keys, its components and children."""
    o = {"id": id_}
    o.update(extra)
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def main(argv):
    import importlib
    # Every tools/levelart/levelNN.py is a level.
    levels = {int(name[5:7]): name[:-3] for name in sorted(os.listdir(os.path.join(HERE, "levelart")))
              if name.startswith("level") and name.endswith(".py") and name[5:7].isdigit()}
    wanted = [int(a) for a in argv] or sorted(levels)
    ok = True
    for n in wanted:
        if n not in levels:
            print("gen_level_art: no level %d here" % n, file=sys.stderr)
            return 2
        ok = build(n, importlib.import_module("levelart." + levels[n])) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
