#!/usr/bin/env python3
"""export.py [names...]: writes Tobi's rigs into assets/ (Tobi_Pan_Face, Tobi_Pan,
Tobi_Pan_Main_Screen: .json, .atlas and the page .png). With names, only those rigs; names
of other scenes are left to the other exporters, and "rigs" or "tobi" means all three.
"""

import importlib
import os
import sys

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(os.path.dirname(ART), "assets")
sys.path.insert(0, ART)

from rigs import atlas  # noqa: E402

RIGS = {
    "Tobi_Pan_Face": "rigs.tobi_pan_face",
    "Tobi_Pan": "rigs.tobi_pan",
    "Tobi_Pan_Main_Screen": "rigs.tobi_pan_main_screen",
}


def export(name):
    rig = importlib.import_module(RIGS[name]).rig()
    width, height, regions, placed, page = atlas.build(rig.plan)
    base = os.path.join(ASSETS, name)
    size = atlas.write_png(page, base + ".png")
    with open(base + ".atlas", "w", encoding="utf-8", newline="\n") as f:
        f.write(atlas.atlas_text(name + ".png", regions))
    with open(base + ".json", "w", encoding="utf-8", newline="\n") as f:
        f.write(rig.skeleton(placed))
    print(
        f"{name}: {len(regions)} pictures on {width}x{height} ({size // 1024} KB), {len(rig.animations)} animations"
    )


def main(wanted):
    names = [n for n in RIGS if not wanted or n in wanted or {"rigs", "tobi"} & wanted]
    for name in names:
        export(name)


if __name__ == "__main__":
    main(set(sys.argv[1:]))
