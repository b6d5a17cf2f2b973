"""The template of a level that is one rub step with one humming tool (levels 18 and 21).

Both levels share one shape: a background, a scrub-off surface (its dirt picture drawn through
its mask), one rub tool whose tip stamps the surface, the tool's hum on a looping source of its
own that only the level plays, and the level component with its fields. The level modules give
the pictures and the numbers.
"""

import os

import gen_level_art as A

obj = A.obj


def embed_common(name, transform):
    text = open(os.path.join(A.ASSETS, "art", "common", name), encoding="utf-8").read()
    inner = text.split(">", 2)[2].rsplit("</svg>", 1)[0]
    return ["<g transform=\"%s\">" % transform, inner.strip(), "</g>"]


def inner(svg_text):
    """The shapes of a picture, to be drawn inside another."""
    return svg_text.split(">", 2)[2].rsplit("</svg>", 1)[0].strip()


def card(w, h, fill):
    return [A.rect(8, 8, w - 16, h - 16, 48, fill=fill, stroke=A.lighten(fill, -0.12), stroke_width=6)]


def soft_stamp(w, h):
    """What the tool rubs away at each stamp: a soft oval, opaque in the middle."""
    return A.svg(w, h, [
        '<defs><radialGradient id="soft" cx="50%" cy="50%" r="50%">'
        '<stop offset="0%" stop-color="#FFFFFF" stop-opacity="1"/>'
        '<stop offset="60%" stop-color="#FFFFFF" stop-opacity="1"/>'
        '<stop offset="100%" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient></defs>',
        A.ellipse(w / 2.0, h / 2.0, w / 2.0, h / 2.0, fill="url(#soft)")])


def template(level_type, art, *, surface_at, tool_at, tool_scale, tip, clamp, brush, erase_limit,
             hum_clip, music, clips, level_time, particles_colour, extra_scene=(), extra_tool=(),
             complete_binding_extra=()):
    """The level template. `surface_at`, `tool_at` and `tip` are world points (the tip local to
    the tool); `clamp` is (x lo, x hi, y lo, y hi) of the tool's position."""
    def sprite(name, order, **extra):
        return A.sprite(art + name, order, **extra)

    dust = {"type": "ParticleSystem", "sprite": "art/common/particle_dot.svg", "looping": True,
            "playOnAwake": False, "emissionRate": 16, "burstCount": 0, "startLifetime": [0.35, 0.7],
            "startSpeed": [0.2, 0.6], "startSize": [0.08, 0.18], "direction": 90, "spreadAngle": 200,
            "gravity": 0.4, "startColor": particles_colour, "endColor": particles_colour[:7] + "00",
            "sortingOrder": 41}
    tool = obj("tool", [
        sprite("tool.svg", 40),
        {"type": "BoxCollider2D", "size": [1.2, 1.2]},
        {"type": "PaintDragNew", "PaintManager": "dirt#RubsheetManager",
         "eraseProgress": "dirt#EraseProgress", "eraseLimit": erase_limit,
         "thisParticles": "toolDust#ParticleSystem",
         "ClampXVal1": clamp[0], "ClampXVal2": clamp[1], "ClampYVal1": clamp[2], "ClampYVal2": clamp[3],
         "OnScratchComplete": [{"target": "level", "method": "Step1Done"}] + list(complete_binding_extra)},
    ] + list(extra_tool), [
        obj("toolTip", position=list(tip)),
        obj("toolDust", [dust], position=list(tip)),
    ], position=list(tool_at), scale=tool_scale)
    hum = obj("toolHum", [{"type": "AudioSource", "clip": hum_clip, "loop": True, "playOnAwake": False,
                           "volume": 0, "output": "sfx"}])
    dirt = obj("dirt", [
        sprite("dirt.svg", -50),
        {"type": "RubsheetManager", "RenderType": 1, "ScratchSurfaceSprite": art + "dirt.svg",
         "ScratchSurfaceSpriteHasAlpha": True, "EraseTexture": art + "stamp.svg",
         "EraseTextureScale": [1, 1], "InputEnabled": False, "Card": "dirt#Rubsheet", "Mode": 0,
         "Progress": "dirt#EraseProgress", "SpriteCard": "dirt"},
        {"type": "Rubsheet", "ToolTip": "toolTip", "InputEnabled": False},
        {"type": "EraseProgress", "Card": "dirt#Rubsheet"},
    ], position=list(surface_at))
    level = {
        "type": level_type, "levelTime": level_time,
        "CompleteIcon": art + "complete.svg", "FailIcon": art + "fail.svg",
        "HintSprites": [art + "hint0.svg"],
        "AllDrags2": ["tool"], "DisableSfxOnCompleteFail": ["toolHum"],
        "level_BG_Music": music, "AllClips": list(clips),
        "Scanner": "tool", "ScannerSource": "toolHum", "PaintManagerStep1": "dirt#RubsheetManager",
        "BrushScale1": list(brush),
    }
    children = [obj("background", [sprite("background.svg", -100)])] + list(extra_scene)
    children += [dirt, tool, hum]
    return {"objects": [obj("level", [level], children)]}
