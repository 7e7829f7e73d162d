#!/usr/bin/env python3
"""mockup.py: composes art/out/title_mockup.png from the exported pictures at their places
on the title screen (layer raised 44, backdrops stretched 1.19 about y 556), to check the
layout by eye. Not part of the export.
"""

import base64
import os
import sys

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, ART)

from kit import export  # noqa: E402
from kit.svg import Doc, el, num  # noqa: E402
from pictures.title import letter_layout  # noqa: E402

ASSETS = os.path.join(os.path.dirname(ART), "assets")
RAISE = 44
PLATE = (344, 720)
LETTER_AT = {
    1: (471, 400), 2: (441, 401), 3: (413, 398), 4: (380, 406), 5: (350, 412), 6: (324, 412),
    7: (419, 279), 8: (335, 288), 9: (228, 289), 10: (113, 274),
    11: (424, 118), 12: (355, 136), 13: (285, 135), 14: (218, 133), 15: (146, 120), 16: (32, 126),
}  # fmt: skip
BUTTONS = [("Share.png", 51, 927), ("Vocal_On.png", 120, 352), ("Sound_On.png", 91, 207), ("Play.png", 484, 94)]  # fmt: skip


def image(name, cx, cy, w, h, scale_y=1.0):
    """A picture centred on screen point (cx, cy), y up."""
    path = os.path.join(ASSETS, name)
    return el(
        "image",
        href="data:image/png;base64,"
        + base64.b64encode(open(path, "rb").read()).decode(),
        x=num(cx - w / 2),
        y=num(1024 - cy - h * scale_y / 2),
        width=num(w),
        height=num(h * scale_y),
        preserveAspectRatio="none",
    )


def chef(doc):
    """The title chef where the rig stands, drawn by the rig kit if it is there."""
    try:
        from kit import tobi
    except ImportError:
        return ""
    try:
        return tobi.mockup_chef(doc, 530, 1024 - (30 - RAISE / 1.8) - RAISE)
    except AttributeError:
        return ""


def main():
    doc = Doc(768, 1024)
    doc.add(image("Ipad.png", 384, 512 + RAISE, 768, 1024, 1.19))
    doc.add(chef(doc))
    doc.add(image("Ipadpart.png", 384, 512 + RAISE, 768, 1024, 1.19))
    px, py = PLATE[0], PLATE[1] + RAISE
    doc.add(image("Plate.png", px, py, 510, 500))
    left, bottom = px - 255, py - 250
    sizes = letter_layout()
    for k, (x, y) in LETTER_AT.items():
        w, h = sizes[k][3], sizes[k][4]
        doc.add(image(f"Title_letter_{k}.png", left + x, bottom + y, w, h))
        if k == 10:
            doc.add(
                image(
                    "Title_letter_cap.png",
                    left + x - w / 2 + 28,
                    bottom + y - h / 2 + 183,
                    80,
                    60,
                )
            )
    for name, x, y in BUTTONS:
        size = {"Play.png": 170, "Share.png": 84}.get(name, 110)
        doc.add(image(name, x, y + RAISE, size, size))
    out = os.path.join(ART, "out", "title_mockup.png")
    export.png(doc, out)
    print(out)
    levels()


def levels():
    """The level select: shop, dimmer, the card of level 5, the arrows and Back."""
    doc = Doc(768, 1024)
    doc.add(image("lvl_i-pad.png", 384, 512 + RAISE, 768, 1024, 1.19))
    doc.add(image("Black_Ipad.png", 384, 512 + RAISE, 768, 1024, 1.19))
    doc.add(image("Lvl5.png", 384, 512 + RAISE, 520, 640))
    doc.add(image("Next.png", 711, 512 + RAISE, 100, 100))
    doc.add(image("Previus.png", 63, 512 + RAISE, 100, 100))
    doc.add(image("Back.png", 63, 927 + RAISE, 84, 84))
    out = os.path.join(ART, "out", "levels_mockup.png")
    export.png(doc, out)
    print(out)


if __name__ == "__main__":
    main()
