"""The shared library of the level generators (tools/levelart/levelNN.py) and the scene
generator (tools/gen_scenes.py): the style helpers of tools/gen_common_art.py, picture pieces
(cards, embedding another picture, wobbly shapes, world-to-picture maps), the template object
builder and sprite renderers, and the deterministic file writers.

A level module starts with `from levelart import lib as A` and uses A.svg, A.card, A.obj ...
Standard library only and deterministic.
"""

import json
import math
import os
import re
import sys

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if TOOLS not in sys.path:
    sys.path.insert(0, TOOLS)

import gen_common_art as common  # noqa: E402  (the shared style helpers)

ROOT = os.path.dirname(TOOLS)
ASSETS = os.path.join(ROOT, "assets")

# The style helpers, under the names the level modules use.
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


# ---------------------------------------------------------------- pictures made of pictures

def inner(svg_text):
    """The shapes of a whole SVG picture (after its XML declaration and <svg> tag), to embed."""
    return svg_text.split(">", 2)[2].rsplit("</svg>", 1)[0].strip()


def embed(svg_text, transform):
    """Another picture drawn inside this one under a transform."""
    return ["<g transform=\"%s\">" % transform, inner(svg_text), "</g>"]


def embed_common(name, transform):
    """A picture of assets/art/common (a heart, a sparkle) drawn inside this one."""
    with open(os.path.join(ASSETS, "art", "common", name), encoding="utf-8") as fh:
        return embed(fh.read(), transform)


def faded(shapes, alpha):
    """Shapes drawn see-through by `alpha` (the game's SVG loader applies opacity per shape, not
    per group): each shape's own opacity is multiplied, or set."""
    out = []
    for shape in shapes:
        def scale(m):
            return '%sopacity="%s"' % (m.group(1), f(float(m.group(2)) * alpha))
        faded_shape, n = re.subn(r'(\s)opacity="([0-9.]+)"', scale, shape)
        if n == 0:
            faded_shape = re.sub(r"^(<\w+)", r'\1 opacity="%s"' % f(alpha), shape, count=1)
        out.append(faded_shape)
    return out


class Pal:
    """The colours of a picture, or one flat tone for every colour (the faint mark of the
    item's place): p(colour) and p.t(base) for its tints."""

    def __init__(self, mono=None):
        self.mono = mono

    def __call__(self, c):
        return self.mono if self.mono else c

    def t(self, base):
        return tuple(self(c) for c in tints(base))


def arrow_from_to(a, b, thickness=0.9):
    """The common arrow (it points along +x from (8, 50) to its tip at (152, 50)) stretched
    from point a to point b of a picture."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    return embed_common("arrow.svg", "translate(%s %s) rotate(%s) scale(%s %s) translate(-8 -50)"
                        % (f(a[0]), f(a[1]), f(math.degrees(math.atan2(dy, dx))), f(length / 144),
                           f(thickness)))


def at(body, x, y, s=1.0, rot=0):
    """A 100 x 100 drawing centred on (x, y) of another picture, scaled and turned."""
    return group(body, "translate(%s %s) rotate(%s) scale(%s) translate(-50 -50)" % (f(x), f(y), f(rot), f(s)))


def card(w, h, fill):
    """The rounded card behind the hint, complete, fail and thumbnail pictures."""
    return [rect(8, 8, w - 16, h - 16, 48, fill=fill, stroke=lighten(fill, -0.12), stroke_width=6)]


# ---------------------------------------------------------------- templates

def sprite(art_path, order, **extra):
    """A sprite renderer of a picture, in the given sorting order."""
    c = {"type": "SpriteRenderer", "sprite": art_path, "sortingOrder": order}
    c.update(extra)
    return c


def obj(id_, components=(), children=(), **extra):
    """A template object of a level or a scene: its id, its keys in the order given, its
    components and children. `active=False` among the keys makes it start switched off;
    `active=True` is the default and is left out."""
    o = {"id": id_}
    o.update((k, v) for k, v in extra.items() if not (k == "active" and v is True))
    o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def sprites(folder):
    """A sprite-renderer maker for a level's picture folder ("art/level06/"): sprite(name, order)
    names a picture of that folder, or any picture by its "art/..." path."""
    def sprite_of(name, order, **extra):
        return sprite(name if name.startswith("art/") else folder + name, order, **extra)
    return sprite_of


# ---------------------------------------------------------------- rub surfaces

def soft_stamp(w=90, h=90):
    """The round brush of a rub surface: solid in the middle, soft at the rim."""
    return svg(w, h, [
        '<defs><radialGradient id="soft" cx="50%" cy="50%" r="50%">'
        '<stop offset="0%" stop-color="#FFFFFF" stop-opacity="1"/>'
        '<stop offset="60%" stop-color="#FFFFFF" stop-opacity="1"/>'
        '<stop offset="100%" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>',
        ellipse(w / 2.0, h / 2.0, w / 2.0, h / 2.0, fill="url(#soft)")])


def rub_surface(folder, sid, picture, order, tip, mode=0, stamp="stamp.svg", **extra):
    """A rub surface (`mode` 0 scrubbed off, 1 painted on) whose picture of `folder` is drawn
    through its mask, painted at the tool tip object `tip`, its input off."""
    return obj(sid, [
        sprite(folder + picture, order),
        {"type": "RubsheetManager", "RenderType": 1, "ScratchSurfaceSprite": folder + picture,
         "ScratchSurfaceSpriteHasAlpha": True, "EraseTexture": folder + stamp, "EraseTextureScale": [1, 1],
         "InputEnabled": False, "Card": sid + "#Rubsheet", "Mode": mode, "Progress": sid + "#EraseProgress",
         "SpriteCard": sid},
        {"type": "Rubsheet", "ToolTip": tip, "InputEnabled": False},
        {"type": "EraseProgress", "Card": sid + "#Rubsheet"},
    ], **extra)
