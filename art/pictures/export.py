#!/usr/bin/env python3
"""export.py [scene or picture names...]: draws the pictures into assets/ and a contact
sheet per scene into art/out/. With no names, every scene. Names it does not know (the
rigs' or the sounds') are left to the other exporters.
"""

import concurrent.futures
import importlib
import os
import sys

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(ART)
sys.path.insert(0, ART)

from kit import export  # noqa: E402


def scenes():
    """Every module of this folder that offers pictures(): one per scene."""
    here = os.path.join(ART, "pictures")
    names = sorted(
        f[:-3] for f in os.listdir(here) if f.endswith(".py") and not f.startswith("_")
    )
    found = []
    for name in names:
        if name == "export":
            continue
        module = importlib.import_module(f"pictures.{name}")
        if hasattr(module, "pictures"):
            found.append(name)
    return found


ASSETS = os.path.join(ROOT, "assets")
OUT = os.path.join(ART, "out")


def write(name, made):
    return export.write(made, os.path.join(ASSETS, name))


def chosen(scene, names, wanted):
    if not wanted or scene in wanted:
        return list(names)
    return [n for n in names if n in wanted or n.rsplit(".", 1)[0] in wanted]


def main(wanted):
    os.makedirs(ASSETS, exist_ok=True)
    for scene in scenes():
        module = importlib.import_module(f"pictures.{scene}")
        table = module.pictures()
        names = chosen(scene, table, wanted)
        if not names:
            continue
        with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
            paths = list(pool.map(lambda n: write(n, table[n]()), names))
        pngs = [p for p in paths if p.endswith(".png")]
        if pngs:
            export.sheet(pngs, os.path.join(OUT, f"{scene}.png"))
        print(f"{scene}: {len(paths)} files")


if __name__ == "__main__":
    main(set(sys.argv[1:]))
