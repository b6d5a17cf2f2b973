"""What the rub-step levels (16, 20 and 24) share in their templates and pictures: a rub
surface drawn through its mask, a rub tool that rubs at its top edge, the soft brush stamp, a
row of the level's tools for the hint and menu pictures, and the sparkles of the finish card."""

from levelart import lib as A
from levelart.onetool import soft_stamp

obj = A.obj


def stamp():
    return soft_stamp(90, 90)


def surface(art, sid, picture, order, tip, at, mode=0, active=True):
    """A rub surface whose picture `art` + `picture` is drawn through its mask, painted at the
    object `tip`; mode 0 rubs off (Erase), 1 paints on (Restore)."""
    return obj(sid, [
        A.sprite(art + picture, order),
        {"type": "RubsheetManager", "RenderType": 1, "ScratchSurfaceSprite": art + picture,
         "ScratchSurfaceSpriteHasAlpha": True, "EraseTexture": art + "stamp.svg", "EraseTextureScale": [1, 1],
         "InputEnabled": False, "Card": sid + "#Rubsheet", "Mode": mode, "Progress": sid + "#EraseProgress",
         "SpriteCard": sid},
        {"type": "Rubsheet", "ToolTip": tip, "InputEnabled": False},
        {"type": "EraseProgress", "Card": sid + "#Rubsheet"},
    ], position=list(at), active=active)


def tool(art, tid, picture, h, surface_id, done, limit, collider, clamp, start, extra=(), children=(),
         picture_child=False, order=40, sound=None):
    """A rub tool `h` picture units tall whose tip is just inside its top edge. With
    `picture_child` its picture is on a child object `tid` + "Idle" (a tool whose idle picture
    hides while it is held). A `sound` loops while the tool rubs (list the tool in the level's
    DisableSfxOnCompleteFail)."""
    tip_y = h / 200.0 - 0.1
    own = [] if picture_child else [A.sprite(art + picture, order)]
    kids = [obj(tid + "Tip", position=[0, tip_y])]
    if picture_child:
        kids.append(obj(tid + "Idle", [A.sprite(art + picture, order)]))
    audio, source = [], {}
    if sound:
        audio = [{"type": "AudioSource", "clip": sound, "loop": True, "playOnAwake": False, "output": "sfx"}]
        source = {"thisSource": tid + "#AudioSource"}
    return obj(tid, own + [
        {"type": "BoxCollider2D", "size": list(collider)},
    ] + audio + [
        dict({"type": "PaintDragNew", "PaintManager": surface_id + "#RubsheetManager",
              "eraseProgress": surface_id + "#EraseProgress", "eraseLimit": limit,
              "OnScratchComplete": [{"target": "level", "method": done}]}, **source, **clamp),
    ] + list(extra), kids + list(children), position=list(start))


def tools_row(tools, w, y, size):
    """The tools (name, shapes maker, width, height) side by side, in their order of use."""
    out = []
    step = w / float(len(tools))
    for k, (name, make, pw, ph) in enumerate(tools):
        sc = size / float(max(ph, 100))
        out += A.group(make(), "translate(%s %s) scale(%s)" % (A.f(step * (k + 0.5) - pw * sc / 2.0), A.f(y),
                                                                A.f(sc)))
    return out


def sparkles(at1, at2, heart_at=None):
    """Two sparkles (and a heart) on a finish card, at picture points."""
    out = A.embed_common("sparkle.svg", "translate(%s %s) scale(0.75)" % at1)
    out += A.embed_common("sparkle.svg", "translate(%s %s) scale(0.65)" % at2)
    if heart_at:
        out += A.embed_common("heart.svg", "translate(%s %s) scale(0.5)" % heart_at)
    return out
