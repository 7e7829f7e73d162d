"""Fruit that falls into Tobi's basket, vegetables that fly up to be sliced, their halves with
the insides showing, and the two bombs. Everything here is touchable: shaded and outlined."""

from kit import palette as p
from kit.shapes import (
    circle,
    ellipse,
    flat,
    line,
    polygon,
    rounded_rect,
    shaded,
    smooth,
)
from kit.shapes import star as star_shape
from kit.sparkle import twinkle
from kit.svg import Doc, el, group, num, picture
from pictures import props

CUT = 75  # the cut runs down the middle of a 150 vegetable picture


def stalk_leaf(doc, stalk, leaf):
    """A fruit's brown stalk through the points `stalk` and a leaf round the points `leaf`."""
    return line(stalk, 5, p.OUTLINE) + shaded(
        doc, smooth(leaf, tension=0.8), p.LEAF, width=3, glossy=0
    )


def banana(doc):
    outer = smooth(
        [
            (14, 30),
            (30, 74),
            (66, 94),
            (100, 82),
            (98, 72),
            (64, 76),
            (38, 58),
            (26, 24),
        ],
        tension=0.7,
    )
    ridge = line(
        [(24, 40), (40, 66), (70, 82)], 3, p.shade(p.YELLOW, 0.25), smooth_it=True
    )
    stem = rounded_rect(14, 12, 12, 20, 4)
    return group(
        shaded(doc, stem, p.shade(p.WOOD, 0.25), width=3.5, glossy=0),
        shaded(doc, outer, p.YELLOW, inside=ridge, width=4),
        flat(circle(100, 78, 4), p.OUTLINE),
    )


def pear(doc):
    body = smooth(
        [
            (55, 18),
            (68, 30),
            (72, 52),
            (92, 76),
            (80, 100),
            (30, 100),
            (18, 76),
            (38, 52),
            (42, 30),
        ],
        tension=0.9,
    )
    return group(
        stalk_leaf(doc, [(55, 20), (60, 6)], [(60, 14), (80, 4), (90, 14), (72, 20)]),
        shaded(doc, body, p.mix(p.GREEN, p.YELLOW, 0.55), width=4),
    )


def grapes(doc):
    berries = [
        (38, 34),
        (60, 32),
        (82, 36),
        (30, 56),
        (52, 54),
        (74, 56),
        (42, 76),
        (64, 76),
        (54, 96),
    ]
    parts = [
        stalk_leaf(doc, [(56, 22), (60, 6)], [(58, 16), (28, 4), (20, 20), (44, 24)])
    ]
    for x, y in berries:
        parts.append(shaded(doc, circle(x, y, 13), p.PLUM, width=3.5, glossy=0.7))
    return group(*parts)


def pineapple(doc):
    body = ellipse(55, 72, 30, 34)
    cross = "".join(
        line([(20 + k * 14, 38), (20 + k * 14 + 40, 108)], 2.5, p.shade(p.ORANGE, 0.3))
        + line(
            [(90 - k * 14, 38), (90 - k * 14 - 40, 108)], 2.5, p.shade(p.ORANGE, 0.3)
        )
        for k in range(-1, 5)
    )
    crown = group(
        *[
            shaded(
                doc,
                polygon(
                    [(55 + dx - 7, 42), (55 + dx * 1.6, 4 + abs(dx)), (55 + dx + 7, 42)]
                ),
                p.GREEN,
                width=3,
                glossy=0,
            )
            for dx in (-16, 16, 0)
        ]
    )
    return group(
        crown, shaded(doc, body, p.mix(p.YELLOW, p.ORANGE, 0.4), inside=cross, width=4)
    )


def watermelon(doc):
    """A wedge: green rind, red flesh and black-brown seeds, the way children know it."""
    rind = el("path", d="M 6 34 A 49 49 0 0 0 104 34 Z")
    flesh = "M 14 34 A 41 41 0 0 0 96 34 Z"
    wedge_rind = type("S", (), {})()
    shape = smooth([(6, 34), (104, 34), (55, 84)], tension=0.0)
    shape.d = "M 6 34 A 49 49 0 0 0 104 34 Z"
    shape.box = (6, 34, 104, 83)
    seeds = "".join(
        el("ellipse", cx=num(x), cy=num(y), rx="2.6", ry="4.2", fill=p.NIGHT)
        for x, y in ((34, 44), (55, 50), (76, 44), (45, 62), (66, 62), (55, 74))
    )
    inner = group(
        el("path", d=flesh, fill=p.RED),
        el(
            "path",
            d="M 14 34 A 41 41 0 0 0 96 34",
            fill="none",
            stroke=p.tint(p.GREEN, 0.6),
            stroke_width="4",
        ),
        seeds,
    )
    del rind, wedge_rind
    return group(
        shaded(doc, shape, p.shade(p.GREEN, 0.15), inside=inner, width=4, glossy=0.4),
        transform="translate(0 12)",
    )


def peach(doc):
    body = smooth(
        [(55, 26), (90, 36), (98, 70), (76, 100), (34, 100), (12, 70), (20, 36)],
        tension=0.9,
    )
    cleft = line(
        [(56, 30), (48, 60), (54, 96)], 3, p.shade(p.ORANGE, 0.2), smooth_it=True
    )
    blush = flat(ellipse(72, 56, 20, 18), p.PINK, opacity="0.6")
    return group(
        stalk_leaf(doc, [(55, 28), (58, 14)], [(58, 16), (86, 6), (94, 20), (70, 24)]),
        shaded(doc, body, p.mix(p.ORANGE, p.PINK, 0.45), inside=blush + cleft, width=4),
    )


def lemon(doc):
    body = smooth(
        [
            (8, 58),
            (22, 32),
            (55, 20),
            (88, 32),
            (102, 58),
            (88, 84),
            (55, 94),
            (22, 84),
        ],
        tension=0.85,
    )
    dots = "".join(
        flat(circle(x, y, 1.8), p.shade(p.YELLOW, 0.18))
        for x, y in ((34, 46), (60, 40), (74, 62), (44, 70), (58, 80))
    )
    return group(
        shaded(doc, body, p.YELLOW, inside=dots, width=4),
        shaded(
            doc,
            smooth([(52, 22), (66, 6), (78, 14), (64, 24)], tension=0.8),
            p.LEAF,
            width=3,
            glossy=0,
        ),
    )


FRUIT = {
    2: lambda doc: props.apple(doc, 55, 60, 42),
    3: lambda doc: props.orange(doc, 55, 62, 42),
    4: banana,
    5: pear,
    6: lambda doc: props.strawberry(doc, 55, 60, 44),
    7: grapes,
    8: pineapple,
    9: watermelon,
    10: peach,
    11: lemon,
}


def bomb(doc, cx, cy, r):
    """A round dark bomb with a lit fuse: the spark is what says 'keep away'."""
    cap = rounded_rect(cx - r * 0.28, cy - r * 1.12, r * 0.56, r * 0.3, r * 0.08)
    fuse = el(
        "path",
        d=f"M {num(cx)} {num(cy - r * 1.1)} C {num(cx + r * 0.1)} {num(cy - r * 1.5)} {num(cx + r * 0.6)} {num(cy - r * 1.5)} {num(cx + r * 0.7)} {num(cy - r * 1.3)}",
        fill="none",
        stroke=p.shade(p.WOOD, 0.3),
        stroke_width=num(r * 0.12),
        stroke_linecap="round",
    )
    sx, sy = cx + r * 0.72, cy - r * 1.32
    spark = group(
        flat(star_shape(sx, sy, r * 0.42, inner=0.45, points=8), p.ORANGE),
        flat(star_shape(sx, sy, r * 0.26, inner=0.5, points=6), p.YELLOW),
        twinkle(sx, sy, r * 0.12, p.WHITE),
    )
    shine = flat(
        ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.22, r * 0.13),
        p.WHITE,
        opacity="0.55",
    )
    return group(
        fuse,
        shaded(
            doc,
            circle(cx, cy, r),
            p.NIGHT,
            dark="#241a28",
            width=4,
            glossy=0.35,
            inside=shine,
        ),
        shaded(doc, cap, p.STEEL, width=3.5, glossy=0.5),
        spark,
    )


def fruit_bomb():
    doc = Doc(90, 100)
    doc.add(bomb(doc, 42, 62, 34))
    return doc


def vegetable_bomb():
    doc = Doc(150, 150)
    doc.add(bomb(doc, 70, 88, 52))
    return doc


# Vegetables: a body, the skin colour, the inside (drawn over the body on a half), and what
# sticks out of the body (leaves, stalks), all in a 150 square.
def _carrot():
    body = smooth(
        [(22, 60), (40, 50), (118, 66), (140, 76), (118, 84), (40, 100), (22, 90)],
        tension=0.6,
    )
    tops = [
        smooth([(26, 75), (4, 48 + k * 14), (10, 40 + k * 14)], tension=0.8)
        for k in (0, 1, 2)
    ]
    skin = "".join(
        line([(x, 58 + (x - 40) * 0.1), (x + 4, 70)], 2.5, p.shade(p.ORANGE, 0.22))
        for x in (50, 78, 104)
    )

    def inside(doc):
        return group(
            flat(body.moved(0, 0), p.tint(p.ORANGE, 0.3)),
            flat(ellipse(74, 75, 46, 9), p.tint(p.ORANGE, 0.55)),
            skin_ring(body, p.ORANGE),
        )

    return body, p.ORANGE, skin, inside, [(t, p.GREEN) for t in tops]


def skin_ring(body, colour):
    return el("path", d=body.d, fill="none", stroke=colour, stroke_width="14")


def _aubergine():
    body = smooth(
        [(34, 34), (66, 36), (118, 90), (120, 128), (86, 138), (44, 106), (26, 60)],
        tension=0.85,
    )
    cap = star_shape(40, 42, 20, inner=0.45, points=5, rotate=20, roundness=0.2)
    stalk = rounded_rect(22, 14, 12, 26, 5)

    def inside(doc):
        seeds = "".join(
            el(
                "ellipse",
                cx=num(x),
                cy=num(y),
                rx="3",
                ry="4.5",
                fill=p.shade(p.WOOD, 0.35),
            )
            for x, y in ((64, 80), (82, 96), (96, 110), (70, 100), (88, 118), (56, 64))
        )
        return group(
            flat(body, p.mix(p.CREAM, p.GREEN, 0.12)),
            seeds,
            skin_ring(body, p.PLUM_DARK),
        )

    return body, p.PLUM, "", inside, [(stalk, p.LEAF), (cap, p.GREEN)]


def _pepper():
    body = smooth(
        [
            (30, 50),
            (58, 38),
            (92, 38),
            (122, 50),
            (126, 100),
            (106, 134),
            (75, 124),
            (44, 134),
            (24, 100),
        ],
        tension=0.85,
    )
    stalk = rounded_rect(68, 14, 14, 30, 6)
    lobes = "".join(
        line([(x, 52), (x + 2, 122)], 3, p.shade(p.GREEN, 0.2), opacity="0.7")
        for x in (58, 92)
    )

    def inside(doc):
        seeds = "".join(
            flat(ellipse(x, y, 4, 5.5), p.CREAM)
            for x, y in ((68, 70), (80, 76), (74, 88), (86, 64), (64, 84))
        )
        core = flat(ellipse(75, 76, 16, 24), p.tint(p.GREEN, 0.75))
        return group(
            flat(body, p.tint(p.GREEN, 0.55)), core, seeds, skin_ring(body, p.GREEN)
        )

    return body, p.GREEN, lobes, inside, [(stalk, p.LEAF)]


def _tomato():
    body = smooth(
        [
            (14, 84),
            (30, 46),
            (75, 34),
            (120, 46),
            (136, 84),
            (118, 124),
            (75, 136),
            (32, 124),
        ],
        tension=0.9,
    )
    top = star_shape(75, 44, 26, inner=0.35, points=5, roundness=0.2)

    def inside(doc):
        pockets = "".join(
            group(
                flat(ellipse(x, y, 13, 19), p.tint(p.RED, 0.45)),
                *[
                    flat(ellipse(x + dx, y + dy, 2.5, 3.5), p.YELLOW)
                    for dx, dy in ((-4, -6), (4, 0), (-3, 7))
                ],
            )
            for x, y in ((50, 86), (100, 86), (75, 108))
        )
        return group(
            flat(body, p.mix(p.RED, p.PINK, 0.35)), pockets, skin_ring(body, p.RED)
        )

    return body, p.RED, "", inside, [(top, p.GREEN)]


def _onion():
    body = smooth(
        [
            (75, 18),
            (92, 46),
            (130, 80),
            (118, 124),
            (75, 138),
            (32, 124),
            (20, 80),
            (58, 46),
        ],
        tension=0.85,
    )
    colour = p.mix(p.PLUM, p.PINK, 0.45)
    streaks = "".join(
        line(
            [(75 + dx, 40), (75 + dx * 2.2, 130)],
            2.5,
            p.shade(colour, 0.2),
            opacity="0.6",
            smooth_it=False,
        )
        for dx in (-20, 0, 20)
    )
    roots = [
        line([(75 + dx, 134), (75 + dx * 1.5, 146)], 3, p.shade(p.WOOD, 0.3))
        for dx in (-8, 0, 8)
    ]

    def inside(doc):
        rings = "".join(
            el(
                "ellipse",
                cx="75",
                cy="92",
                rx=num(12 + 11 * k),
                ry=num(10 + 10 * k),
                fill="none",
                stroke=p.tint(colour, 0.35),
                stroke_width="3",
            )
            for k in range(4)
        )
        return group(flat(body, p.tint(colour, 0.8)), rings, skin_ring(body, colour))

    return body, colour, streaks, inside, [], roots


def _cucumber():
    body = smooth(
        [(10, 70), (30, 52), (120, 58), (142, 76), (124, 96), (30, 98)], tension=0.75
    )
    bumps = "".join(
        flat(circle(x, y, 2.2), p.tint(p.GREEN, 0.4))
        for x, y in ((40, 64), (62, 70), (86, 62), (108, 72), (52, 84), (96, 86))
    )

    def inside(doc):
        seeds = "".join(
            flat(ellipse(x, 76, 2.5, 4), p.CREAM) for x in range(30, 126, 12)
        )
        return group(
            flat(body, p.tint(p.GREEN, 0.7)),
            flat(ellipse(76, 76, 54, 10), p.tint(p.GREEN, 0.5)),
            seeds,
            skin_ring(body, p.shade(p.GREEN, 0.2)),
        )

    return (
        body,
        p.shade(p.GREEN, 0.15),
        bumps,
        inside,
        [(rounded_rect(132, 70, 12, 10, 4), p.LEAF)],
    )


VEGETABLES = {
    1: _carrot,
    2: _aubergine,
    3: _pepper,
    4: _tomato,
    5: _onion,
    6: _cucumber,
}


def _parts(k):
    made = VEGETABLES[k]()
    body, skin, marks, inside, extras = made[:5]
    under = made[5] if len(made) > 5 else []
    return body, skin, marks, inside, extras, under


def vegetable(k):
    doc = Doc(150, 150)
    body, skin, marks, _, extras, under = _parts(k)
    doc.add(*under)
    doc.add(
        *[
            shaded(doc, s, c, width=3.5, glossy=0)
            for s, c in extras
            if c == p.LEAF and k != 3
        ]
    )
    doc.add(shaded(doc, body, skin, inside=marks, width=4))
    doc.add(
        *[
            shaded(doc, s, c, width=3.5, glossy=0.3)
            for s, c in extras
            if not (c == p.LEAF and k != 3)
        ]
    )
    return doc


def half(k, side):
    """One half where it lay in the whole: the skin and the inside, cut straight at x 75."""
    doc = Doc(150, 150)
    body, skin, _, inside, extras, under = _parts(k)
    x0, w = (0, CUT) if side == 1 else (CUT, 150 - CUT)
    keep = doc.clip(f"M {x0} 0 H {x0 + w} V 150 H {x0} Z")
    cut_edge = line([(CUT, 0), (CUT, 150)], 4.5, p.OUTLINE)
    doc.add(
        group(
            *under,
            *[shaded(doc, s, c, width=3.5, glossy=0.2) for s, c in extras],
            shaded(doc, body, skin, inside=inside(doc), width=4, glossy=0.25),
            group(cut_edge, clip_path=doc.clip(body.d)),
            clip_path=keep,
        )
    )
    return doc


def pictures():
    table = {"Ph2_fruit_1.png": fruit_bomb, "Ph4_veg_7_main.png": vegetable_bomb}
    for k, draw in FRUIT.items():
        table[f"Ph2_fruit_{k}.png"] = lambda draw=draw: picture(draw, 110, 110)
    for k in VEGETABLES:
        table[f"Ph4_veg_{k}_main.png"] = lambda k=k: vegetable(k)
        table[f"Ph4_veg_{k}_part_1.png"] = lambda k=k: half(k, 1)
        table[f"Ph4_veg_{k}_part_2.png"] = lambda k=k: half(k, 2)
    return table
