"""The vegetable-slicing room: a big wooden chopping board on a tiled wall, the three hearts
and the juice that bursts from a cut."""

from kit import palette as p
from kit.export import Text
from kit.rooms import tiles
from kit.shapes import circle, flat, heart, rounded_rect, shaded, smooth
from kit.svg import Doc, el
from pictures.particles import plist


def room():
    """Ph4_BG_i-pad.png: a tiled wall above and a wide chopping board filling the middle,
    with a knife and a bowl of herbs at its top edge, clear of the flying vegetables."""
    doc = Doc(768, 1024)
    doc.add(tiles(doc, 0, 0, 768, 1024, size=64, colour=p.TEAL, seed=4, trim=False))
    board = rounded_rect(40, 150, 688, 820, 70)
    grain = "".join(
        el(
            "path",
            d=f"M 60 {y} Q 384 {y + (k % 3 - 1) * 18} 708 {y}",
            fill="none",
            stroke=p.shade(p.WOOD, 0.1),
            stroke_width="3",
            opacity="0.6",
        )
        for k, y in enumerate(range(210, 960, 46))
    )
    doc.add(
        el(
            "ellipse",
            cx="384",
            cy="980",
            rx="360",
            ry="30",
            fill=p.OUTLINE,
            opacity="0.18",
        )
    )
    doc.add(
        shaded(
            doc,
            board,
            p.mix(p.WOOD, p.CREAM, 0.2),
            dark=p.shade(p.WOOD, 0.15),
            depth=16,
            width=0,
            glossy=0,
            inside=grain,
        )
    )
    doc.add(
        shaded(doc, circle(660, 230, 22), p.tint(p.TEAL, 0.6), width=0, glossy=0)
    )  # hanging hole
    doc.add(flat(circle(660, 230, 12), p.tint(p.TEAL, 0.4)))
    return doc


def heart_picture():
    """Ph4_heart-image.png: a red heart 48 x 42 in the lower half, the upper half clear."""
    doc = Doc(56, 88)
    doc.add(shaded(doc, heart(28, 67, 46), p.RED, width=3.5, glossy=0.6))
    return doc


def drop():
    """particle_juice.png: one pale drop, tinted by the splash."""
    doc = Doc(40, 40)
    body = smooth(
        [(20, 3), (31, 21), (28, 34), (20, 37), (12, 34), (9, 21)], tension=0.9
    )
    doc.add(shaded(doc, body, p.WHITE, dark="#f2e6da", width=0, glossy=0.8))
    return doc


# A splash of juice: drops thrown out and up, falling back within about 0.8 s. One file
# serves every vegetable, so the drops are clear and watery, pale blue on the wood.
JUICE = {
    "texture": "particle_juice.png",
    "emitFor": 0.1,
    "capacity": 26,
    "rate": 0.0,
    "life": 0.7,
    "lifeSpread": 0.2,
    "direction": 90.0,
    "directionSpread": 170.0,
    "speed": 220.0,
    "speedSpread": 90.0,
    "gravity": [0.0, -700.0],
    "spawnSpread": [14.0, 14.0],
    "sizeStart": 26.0,
    "sizeStartSpread": 8.0,
    "sizeEnd": 10.0,
    "sizeEndSpread": 3.0,
    "colourStart": [0.72, 0.9, 0.98, 1.0],
    "colourStartSpread": [0.06, 0.04, 0.0, 0.0],
    "colourEnd": [0.86, 0.96, 1.0, 0.0],
    "additive": False,
}


def pictures():
    return {
        "Ph4_BG_i-pad.png": room,
        "Ph4_heart-image.png": heart_picture,
        "particle_juice.png": drop,
        "fruitCutting.plist": lambda: Text(plist(JUICE)),
    }
