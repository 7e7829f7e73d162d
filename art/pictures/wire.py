"""The wire pop-up of the kitchen and the oven: an open junction box, three cut cables with
their gaps clear, the three pieces that close them, its close button, the tracing hand and
the blue sparks.

Points inside a picture are given from its lower-left corner, as the layout gives them.
"""

from kit import palette as p
from kit.export import Text
from kit.shapes import circle, flat, rounded_rect, shaded, tube
from kit.sparkle import twinkle
from kit.svg import Doc, el, group, num
from pictures import cleaning_kit as ck
from pictures.particles import plist

CABLES = [
    # colour, left end of the gap, right end of the gap (in the broken wire's 640 x 400)
    (p.RED, (228, 230), (368, 228)),
    (p.BLUE, (223, 204), (372, 180)),
    (p.GREEN, (221, 95), (401, 107)),
]


def cable(points, colour, width=14):
    d = "M {} {} C {} {} {} {} {} {}".format(*[num(v) for pt in points for v in pt])
    return group(
        tube(d, colour, width, width + 5),
        el(
            "path",
            d=d,
            fill="none",
            stroke=p.WHITE,
            stroke_width="3",
            stroke_linecap="round",
            opacity="0.45",
            transform="translate(-1 -3)",
        ),
    )


def copper(x, y, towards):
    """Bare copper strands sticking out of a cut end."""
    return group(
        *[
            el(
                "path",
                d=f"M {num(x)} {num(y)} L {num(x + towards * 12)} {num(y + dy)}",
                stroke="#d9893a",
                stroke_width="3",
                stroke_linecap="round",
            )
            for dy in (-5, 0, 5)
        ]
    )


def popup():
    """wire_popup.png: an opaque, open junction box with screws in its corners."""
    doc = Doc(720, 600)
    doc.add(
        shaded(
            doc,
            rounded_rect(8, 8, 704, 584, 44),
            p.tint(p.STEEL, 0.3),
            dark=p.STEEL,
            depth=16,
        )
    )
    doc.add(
        shaded(
            doc,
            rounded_rect(40, 60, 640, 480, 26),
            "#e9eef7",
            dark="#c8d2e3",
            depth=10,
            glossy=0,
            width=3.5,
        )
    )
    for x, y in ((40, 40), (680, 40), (40, 560), (680, 560)):
        doc.add(shaded(doc, circle(x, y, 12), p.STEEL, width=3, glossy=0.4))
        doc.add(
            el(
                "path",
                d=f"M {x - 6} {y} L {x + 6} {y}",
                stroke=p.OUTLINE,
                stroke_width="3",
            )
        )
    # a warning sign and two terminal blocks the cables run between
    doc.add(
        el(
            "path",
            d="M 90 24 L 118 72 L 62 72 Z",
            fill=p.YELLOW,
            stroke=p.OUTLINE,
            stroke_width="3.5",
            stroke_linejoin="round",
        )
    )
    doc.add(
        el(
            "path",
            d="M 92 36 L 84 54 L 94 52 L 88 66",
            fill="none",
            stroke=p.OUTLINE,
            stroke_width="3",
        )
    )
    for x in (58, 620):
        doc.add(
            shaded(
                doc,
                rounded_rect(x, 140, 42, 330, 12),
                p.tint(p.WOOD, 0.2),
                width=3.5,
                glossy=0.2,
            )
        )
    return doc


def broken_wire():
    """phase3_brokenWire.png: three cables cut at their gaps, clear everywhere else."""
    doc = Doc(640, 400)
    up = doc.up
    for colour, (lx, ly), (rx, ry) in CABLES:
        doc.add(
            cable(
                [
                    (20, up(ly + 10)),
                    (90, up(ly - 20)),
                    (160, up(ly + 12)),
                    (lx, up(ly)),
                ],
                colour,
            )
        )
        doc.add(
            cable(
                [
                    (rx, up(ry)),
                    (460, up(ry - 16)),
                    (540, up(ry + 14)),
                    (620, up(ry + 4)),
                ],
                colour,
            )
        )
        doc.add(copper(lx + 4, up(ly), 1))
        doc.add(copper(rx - 4, up(ry), -1))
    return doc


def piece(w, h, start, end, colour):
    doc = Doc(w, h)
    (x0, y0), (x1, y1) = start, end
    sag = 14 if h > 40 else 8
    mid_y = max(y0, y1) - sag if h > 30 else (y0 + y1) / 2
    doc.add(
        cable(
            [
                (x0, doc.up(y0)),
                (x0 + (x1 - x0) * 0.35, doc.up(mid_y)),
                (x0 + (x1 - x0) * 0.65, doc.up(mid_y)),
                (x1, doc.up(y1)),
            ],
            colour,
            12,
        )
    )
    return doc


def hand():
    """hand.png: a centre-anchored hand whose fingertip is at (14,118), near the top left."""
    doc = Doc(100, 120)
    doc.add(group(ck.pointing_hand(doc), transform="translate(4 -10)"))
    return doc


def spark():
    doc = Doc(32, 32)
    doc.add(twinkle(16, 16, 15, p.WHITE))
    doc.add(flat(circle(16, 16, 5), p.tint(p.SKY, 0.3)))
    return doc


# Endless blue and white sparks, about 90 across.
SPARKS = {
    "texture": "particle_spark.png", "emitFor": -1.0, "capacity": 40, "rate": 60.0,
    "life": 0.35, "lifeSpread": 0.1, "direction": 90.0, "directionSpread": 180.0,
    "speed": 120.0, "speedSpread": 40.0, "spawnSpread": [4.0, 4.0],
    "sizeStart": 26.0, "sizeStartSpread": 8.0, "sizeEnd": 6.0, "spinEnd": 180.0,
    "colourStart": [0.8, 0.92, 1.0, 1.0], "colourEnd": [0.3, 0.55, 1.0, 0.0], "additive": True,
}  # fmt: skip


def pictures():
    return {
        "wire_popup.png": popup,
        "close-button.png": lambda: ck.close_button(76, 32, 7, 18),
        "phase3_brokenWire.png": broken_wire,
        "phase3_wirepiece_1.png": lambda: piece(160, 50, (12, 37), (152, 35), p.RED),
        "phase3_wirepiece_2.png": lambda: piece(170, 80, (10, 69), (159, 45), p.BLUE),
        "phase3_wirepiece_3.png": lambda: piece(200, 40, (11, 14), (191, 26), p.GREEN),
        "hand.png": hand,
        "particle_spark.png": spark,
        "Blue_Wire.plist": lambda: Text(plist(SPARKS)),
    }
