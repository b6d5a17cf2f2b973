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
The shared helpers are in tools/levelart/lib.py (the look of tools/gen_common_art.py: flat shapes
with one highlight and one shade, rounded corners, outlines one step darker than the fill,
gradients with percentage end points, as the game's SVG loader reads plain numbers as user units).
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

# The library every level module uses; re-exported here for modules that still import this
# script's name.
from levelart.lib import *  # noqa: E402,F401,F403
from levelart.lib import ASSETS, FORBIDDEN, write_json, write_text  # noqa: E402


def build(number, module):
    ok = True
    folder = "level%02d" % number
    pictures = module.art()  # built once: some pictures are made of others
    for name, text in pictures.items():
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
    print("level %d: %d pictures, template and thumbnail written" % (number, len(pictures)))
    return ok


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
