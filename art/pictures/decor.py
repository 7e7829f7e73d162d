"""Food drawings of the two decoration scenes: pizza pieces and garnishes, cake fruit,
brushes and cream. Each drawer takes (doc, cx, cy, s), s being about the half size."""

import math
import random

from kit import palette as p
from kit.shapes import (
    circle,
    ellipse,
    line,
    path,
    polygon,
    rounded_rect,
    shaded,
    smooth,
)
from kit.shapes import star as star_shape
from kit.svg import el, group, num
from pictures import props

W = 3.0  # outline of small pieces


def blob(cx, cy, rx, ry, n=10, wobble=0.12, seed=0, turn=0):
    rng = random.Random(seed)
    pts = []
    for i in range(n):
        a = math.radians(turn + 360 * i / n)
        k = 1 + rng.uniform(-wobble, wobble)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth(pts, tension=0.9)


# Pizza pieces -------------------------------------------------------------------------


def tomato_slice(doc, cx, cy, s):
    seeds = props.seed_ring(
        cx, cy, s * 0.45, s * 0.4, s * 0.1, s * 0.16, p.tint(p.YELLOW, 0.3), 6
    )
    return group(
        shaded(doc, ellipse(cx, cy, s, s * 0.82), p.RED, width=W),
        shaded(
            doc,
            ellipse(cx, cy, s * 0.74, s * 0.6),
            p.tint(p.RED, 0.3),
            width=0,
            glossy=0.3,
            inside=seeds,
        ),
    )


def mushroom_slice(doc, cx, cy, s):
    cap = smooth(
        [
            (cx - s, cy),
            (cx - s * 0.7, cy - s * 0.7),
            (cx, cy - s * 0.85),
            (cx + s * 0.7, cy - s * 0.7),
            (cx + s, cy),
            (cx + s * 0.3, cy + s * 0.1),
            (cx + s * 0.28, cy + s * 0.8),
            (cx - s * 0.28, cy + s * 0.8),
            (cx - s * 0.3, cy + s * 0.1),
        ],
        tension=0.7,
    )
    return shaded(doc, cap, "#e9d2b4", dark="#c9a983", width=W)


def pepper_ring(doc, cx, cy, s, colour=p.GREEN):
    ring = blob(cx, cy, s, s * 0.8, n=8, wobble=0.08, seed=3)
    hole = blob(cx, cy, s * 0.62, s * 0.46, n=8, wobble=0.1, seed=4)
    return group(
        shaded(doc, ring, colour, width=W),
        el("path", d=hole.d, fill=p.tint(colour, 0.75)),
        el("path", d=hole.d, fill="none", stroke=p.OUTLINE, stroke_width="2.5"),
    )


def onion_ring(doc, cx, cy, s):
    return group(
        *[
            el(
                "ellipse",
                cx=num(cx),
                cy=num(cy),
                rx=num(s * 0.85),
                ry=num(s * 0.68),
                fill="none",
                stroke=colour,
                stroke_width=num(s * k),
            )
            for colour, k in ((p.OUTLINE, 0.34), ("#f3dcf0", 0.22), ("#c58cc0", 0.05))
        ]
    )


def olive(doc, cx, cy, s):
    return group(
        shaded(
            doc,
            ellipse(cx, cy, s * 0.85, s * 0.7),
            "#4a5a3a",
            dark="#33402a",
            width=W,
            glossy=0.7,
        ),
        el(
            "ellipse",
            cx=num(cx),
            cy=num(cy),
            rx=num(s * 0.3),
            ry=num(s * 0.24),
            fill=p.RED,
        ),
    )


def pepperoni(doc, cx, cy, s):
    """A slice of salami: a dark casing ring, deep red meat and pale flecks of fat."""
    flecks = "".join(
        el(
            "path",
            d=blob(cx + dx * s, cy + dy * s, s * r, s * r * 0.7, n=6, seed=i).d,
            fill="#ffc7bf",
        )
        for i, (dx, dy, r) in enumerate(
            ((-0.35, -0.25, 0.16), (0.3, -0.3, 0.12), (0.05, 0.25, 0.18), (-0.4, 0.3, 0.1),
             (0.45, 0.2, 0.13), (0, -0.05, 0.08))
        )
    )  # fmt: skip
    meat = el("path", d=ellipse(cx, cy, s * 0.84, s * 0.7).d, fill="#c8382f")
    return shaded(
        doc,
        ellipse(cx, cy, s, s * 0.85),
        "#8f2a25",
        dark="#74211d",
        width=W,
        inside=meat + flecks,
    )


def ham(doc, cx, cy, s):
    """A slice of ham: pink with a creamy rind of fat round its top edge."""
    piece = blob(cx, cy, s, s * 0.72, n=7, wobble=0.12, seed=9, turn=10)
    lean = el(
        "path",
        d=blob(
            cx + s * 0.04,
            cy + s * 0.14,
            s * 0.86,
            s * 0.56,
            n=7,
            wobble=0.1,
            seed=9,
            turn=10,
        ).d,
        fill="#ff9aa2",
    )
    marbling = line(
        [
            (cx - s * 0.5, cy + s * 0.1),
            (cx, cy + s * 0.25),
            (cx + s * 0.45, cy + s * 0.05),
        ],
        s * 0.08,
        "#ffc9cd",
        smooth_it=True,
    )
    return shaded(
        doc, piece, "#fff0dc", dark="#f2cfa8", width=W, inside=lean + marbling
    )


def ham_leg(doc, cx, cy, s):
    """Meat on the bone, the sign for "meat": a round joint and a white bone with knobs."""
    bone = group(
        line(
            [(cx + s * 0.3, cy - s * 0.3), (cx + s * 1.1, cy - s * 1.0)],
            s * 0.5,
            p.OUTLINE,
        ),
        line(
            [(cx + s * 0.3, cy - s * 0.3), (cx + s * 1.1, cy - s * 1.0)],
            s * 0.5 - W * 2,
            p.WHITE,
        ),
        shaded(
            doc,
            circle(cx + s * 1.05, cy - s * 1.25, s * 0.22),
            p.WHITE,
            width=W,
            glossy=0,
        ),
        shaded(
            doc,
            circle(cx + s * 1.3, cy - s * 0.95, s * 0.22),
            p.WHITE,
            width=W,
            glossy=0,
        ),
    )
    joint = blob(
        cx - s * 0.1,
        cy + s * 0.1,
        s * 0.85,
        s * 0.72,
        n=8,
        wobble=0.08,
        seed=3,
        turn=-35,
    )
    return group(bone, shaded(doc, joint, "#d9735a", dark="#b45640", width=W))


def pineapple(doc, cx, cy, s):
    """A pineapple ring: yellow flesh with fibres round a hole, a thin rind round it."""
    rx, ry, hole = s, s * 0.85, s * 0.3
    ring = ellipse(cx, cy, rx, ry)
    centre = ellipse(cx, cy, hole, hole * 0.85)
    shape = path(ring.d + " " + centre.d, ring.box)
    fibres = "".join(
        line(
            [
                (cx + hole * 1.3 * math.cos(a), cy + hole * 1.1 * math.sin(a)),
                (cx + rx * 0.75 * math.cos(a), cy + ry * 0.75 * math.sin(a)),
            ],
            2,
            p.shade(p.YELLOW, 0.15),
        )
        for a in (math.radians(d) for d in range(0, 360, 30))
    )
    rind = el(
        "path",
        d=ellipse(cx, cy, rx * 0.94, ry * 0.93).d,
        fill="none",
        stroke="#e0902e",
        stroke_width=num(s * 0.14),
    )
    body = shaded(doc, shape, "#ffd84a", width=0, inside=fibres + rind)
    edge = el(
        "path",
        d=shape.d,
        fill="none",
        stroke=p.OUTLINE,
        stroke_width=num(W),
        stroke_linejoin="round",
    )
    return group(body, edge, fill_rule="evenodd")


def prawn(doc, cx, cy, s):
    body = smooth(
        [
            (cx - s, cy + s * 0.1),
            (cx - s * 0.6, cy - s * 0.7),
            (cx + s * 0.3, cy - s * 0.75),
            (cx + s, cy),
            (cx + s * 0.45, cy + s * 0.6),
            (cx + s * 0.2, cy + s * 0.1),
            (cx - s * 0.3, cy + s * 0.05),
            (cx - s * 0.6, cy + s * 0.6),
        ],
        tension=0.8,
    )
    bands = "".join(
        line(
            [
                (cx - s * 0.3 + i * s * 0.35, cy - s * 0.8),
                (cx - s * 0.2 + i * s * 0.35, cy + s * 0.2),
            ],
            2,
            p.shade(p.ORANGE, 0.2),
        )
        for i in range(3)
    )
    return shaded(doc, body, "#ff9a6b", width=W, inside=bands)


def cheese_cube(doc, cx, cy, s):
    top = polygon(
        [
            (cx - s * 0.8, cy - s * 0.3),
            (cx - s * 0.2, cy - s * 0.8),
            (cx + s * 0.8, cy - s * 0.6),
            (cx + s * 0.2, cy - s * 0.1),
        ]
    )
    front = polygon(
        [
            (cx - s * 0.8, cy - s * 0.3),
            (cx + s * 0.2, cy - s * 0.1),
            (cx + s * 0.2, cy + s * 0.8),
            (cx - s * 0.8, cy + s * 0.55),
        ]
    )
    side = polygon(
        [
            (cx + s * 0.2, cy - s * 0.1),
            (cx + s * 0.8, cy - s * 0.6),
            (cx + s * 0.8, cy + s * 0.35),
            (cx + s * 0.2, cy + s * 0.8),
        ]
    )
    holes = el(
        "circle",
        cx=num(cx - s * 0.3),
        cy=num(cy + s * 0.3),
        r=num(s * 0.12),
        fill=p.shade(p.YELLOW, 0.15),
    )
    return group(
        shaded(doc, front, p.YELLOW, width=W, inside=holes),
        shaded(doc, side, p.shade(p.YELLOW, 0.12), width=W, glossy=0),
        shaded(doc, top, p.tint(p.YELLOW, 0.35), width=W, glossy=0),
    )


PIECES = {
    1: [tomato_slice, mushroom_slice, pepper_ring, onion_ring, olive],
    2: [pepperoni, ham, pineapple, prawn, cheese_cube],
}


# Garnish bits for the overlays -------------------------------------------------------


def basil(doc, cx, cy, s, turn=0):
    leaf = smooth(
        [
            (cx - s, cy),
            (cx - s * 0.2, cy - s * 0.5),
            (cx + s, cy),
            (cx - s * 0.2, cy + s * 0.5),
        ],
        tension=0.9,
    )
    return group(
        shaded(
            doc,
            leaf,
            p.LEAF,
            width=2.5,
            inside=line([(cx - s, cy), (cx + s * 0.8, cy)], 1.5, p.tint(p.GREEN, 0.4)),
        ),
        transform=f"rotate({turn} {num(cx)} {num(cy)})",
    )


def rocket(doc, cx, cy, s, turn=0):
    pts = []
    for i in range(9):
        t = i / 8
        pts.append((cx - s + 2 * s * t, cy - s * 0.35 * (1 if i % 2 else 0.4)))
    for i in range(8, -1, -1):
        t = i / 8
        pts.append((cx - s + 2 * s * t, cy + s * 0.35 * (1 if i % 2 else 0.4)))
    return group(
        shaded(doc, polygon(pts), "#3f8f3a", width=2.2, glossy=0),
        transform=f"rotate({turn} {num(cx)} {num(cy)})",
    )


def oregano(doc, cx, cy, s, turn=0):
    return shaded(
        doc, ellipse(cx, cy, s * 0.5, s * 0.32), "#6f8f3a", width=1.8, glossy=0
    )


def parsley(doc, cx, cy, s, turn=0):
    return group(
        *(
            shaded(
                doc,
                circle(
                    cx + s * 0.4 * math.cos(math.radians(a + turn)),
                    cy + s * 0.4 * math.sin(math.radians(a + turn)),
                    s * 0.38,
                ),
                p.GREEN,
                width=2,
                glossy=0,
            )
            for a in (0, 120, 240)
        )
    )


def chilli(doc, cx, cy, s, turn=0):
    return group(
        shaded(
            doc,
            polygon(
                [
                    (cx - s * 0.4, cy - s * 0.2),
                    (cx + s * 0.4, cy - s * 0.3),
                    (cx + s * 0.2, cy + s * 0.3),
                ]
            ),
            p.RED,
            width=1.8,
            glossy=0,
        ),
        transform=f"rotate({turn} {num(cx)} {num(cy)})",
    )


def zigzag(cx, cy, rx, ry, passes, width, colour, dark):
    """Sauce squeezed over a pizza: one thin trail running back and forth across an
    ellipse, its turns rounded."""
    pts = []
    for i in range(passes + 1):
        x = cx - rx * 0.9 + rx * 1.8 * i / passes
        reach = ry * math.sqrt(max(0.0, 1 - ((x - cx) / rx) ** 2))
        pts.append((x, cy + (reach if i % 2 else -reach) * 0.9))
    return group(
        line(pts, width * 1.6, dark, smooth_it=False),
        line(pts, width, colour, smooth_it=False),
        line(pts, width * 0.3, p.WHITE, smooth_it=False, opacity="0.5"),
    )


def grated(doc, cx, cy, s, turn=0):
    return group(
        line(
            [(cx - s * 0.6, cy), (cx + s * 0.6, cy)], s * 0.32, p.shade(p.YELLOW, 0.2)
        ),
        line(
            [(cx - s * 0.55, cy), (cx + s * 0.55, cy)], s * 0.2, p.tint(p.YELLOW, 0.35)
        ),
        transform=f"rotate({turn} {num(cx)} {num(cy)})",
    )


def kernel(colour, r=0.42):
    def draw(doc, cx, cy, s, turn=0):
        return shaded(
            doc, ellipse(cx, cy, s * r, s * r * 0.9), colour, width=1.6, glossy=0.6
        )

    return draw


def diced(doc, cx, cy, s, turn=0):
    return group(
        shaded(
            doc,
            rounded_rect(cx - s * 0.3, cy - s * 0.3, s * 0.6, s * 0.6, s * 0.12),
            p.RED if turn % 2 else p.GREEN,
            width=1.6,
            glossy=0.4,
        ),
        transform=f"rotate({turn} {num(cx)} {num(cy)})",
    )


# the five sauces: tomato, mustard, mayonnaise, pesto, barbecue
SAUCES = [
    (p.RED, p.shade(p.RED, 0.3)),
    (p.YELLOW, p.shade(p.YELLOW, 0.3)),
    ("#fff8e6", "#e8d9b5"),
    ("#5c9c3a", "#3f7327"),
    ("#8a3b22", "#5e2614"),
]

GARNISH = {
    3: [(basil, 18), (rocket, 20), (oregano, 12), (parsley, 14), (chilli, 10)],
    5: [
        (grated, 14),
        (kernel(p.YELLOW), 16),
        (kernel(p.GREEN), 16),
        (kernel("#fff2d6", 0.3), 12),
        (diced, 14),
    ],
}


# Cake --------------------------------------------------------------------------------

PAINTS = ["#ff8fb8", "#8a4a2b", "#ffe066", "#7fcff5", "#8fe0b0"]
CREAMS = ["#fffaf0", "#ff9ec4", "#e0a35c", "#c9a4f0", "#ffb066"]


def cherry(doc, cx, cy, s):
    """A pair of cherries on joined stems: one alone reads as a red ball at this size."""
    top = (cx + s * 0.1, cy - s * 0.95)
    balls = ((cx - s * 0.4, cy + s * 0.38), (cx + s * 0.42, cy + s * 0.3))
    stems = [
        line([(x, y - s * 0.3), top], 3, p.shade(p.LEAF, 0.2), smooth_it=True)
        for x, y in balls
    ]
    leaf = el(
        "ellipse",
        cx=num(top[0] + s * 0.22),
        cy=num(top[1] + s * 0.08),
        rx=num(s * 0.24),
        ry=num(s * 0.1),
        fill=p.LEAF,
        transform=f"rotate(-25 {num(top[0] + s * 0.22)} {num(top[1] + s * 0.08)})",
    )
    fruit = [
        shaded(doc, circle(x, y, s * 0.46), "#d8283f", width=W, glossy=0.7)
        for x, y in balls
    ]
    return group(*stems, leaf, *fruit)


def kiwi(doc, cx, cy, s):
    seeds = props.seed_ring(
        cx, cy, s * 0.42, s * 0.42, s * 0.05, s * 0.09, "#3a2a1f", 12
    )
    return group(
        shaded(doc, circle(cx, cy, s * 0.9), "#8a6a3a", width=W, glossy=0),
        shaded(doc, circle(cx, cy, s * 0.78), "#8fd14f", width=0, inside=seeds),
        el("circle", cx=num(cx), cy=num(cy), r=num(s * 0.22), fill="#f3f7d8"),
    )


def orange_slice(doc, cx, cy, s):
    segs = "".join(
        line(
            [
                (cx, cy),
                (
                    cx + s * 0.75 * math.cos(math.radians(a)),
                    cy + s * 0.75 * math.sin(math.radians(a)),
                ),
            ],
            2.5,
            p.tint(p.ORANGE, 0.6),
        )
        for a in range(0, 360, 45)
    )
    return group(
        shaded(doc, circle(cx, cy, s * 0.9), p.ORANGE, width=W, glossy=0),
        shaded(
            doc, circle(cx, cy, s * 0.76), p.tint(p.ORANGE, 0.35), width=0, inside=segs
        ),
    )


def blueberries(doc, cx, cy, s):
    out = []
    for dx, dy in ((-0.42, -0.2), (0.42, -0.22), (-0.3, 0.45), (0.34, 0.42)):
        x, y = cx + dx * s, cy + dy * s
        out.append(shaded(doc, circle(x, y, s * 0.48), "#4a5fb5", width=W, glossy=0.6))
        out.append(
            star_shape(x, y - s * 0.05, s * 0.12, inner=0.5, points=5).d
            and el(
                "path",
                d=star_shape(x, y - s * 0.05, s * 0.12, inner=0.5, points=5).d,
                fill="#2d3a78",
            )
        )
    return group(*out)


def strawberry(doc, cx, cy, s):
    return props.strawberry(doc, cx, cy + s * 0.1, s * 0.85)


FRUITS = [cherry, strawberry, kiwi, orange_slice, blueberries]


def cream_bag(doc, cx, cy, s, colour=p.WHITE, turn=20):
    """A piping bag, nozzle down-left."""
    body = smooth(
        [
            (cx - s * 0.2, cy + s * 0.9),
            (cx - s * 0.55, cy - s * 0.1),
            (cx - s * 0.2, cy - s * 0.9),
            (cx + s * 0.35, cy - s * 0.8),
            (cx + s * 0.3, cy - s * 0.1),
        ],
        tension=0.7,
    )
    nozzle = polygon(
        [
            (cx - s * 0.34, cy + s * 0.7),
            (cx - s * 0.06, cy + s * 0.78),
            (cx - s * 0.2, cy + s * 1.05),
        ]
    )
    return group(
        shaded(
            doc, body, colour, dark="#e3e8f0" if colour == p.WHITE else None, width=W
        ),
        shaded(doc, nozzle, p.STEEL, width=2.5, glossy=0),
        transform=f"rotate({turn} {num(cx)} {num(cy)})",
    )


def rosette(doc, cx, cy, s, colour, kind=1):
    """One piped blob of cream in one of the five patterns."""
    dark = p.shade(colour, 0.18)
    if kind == 1:  # rosette: a swirl
        return group(
            shaded(doc, circle(cx, cy, s), colour, dark=dark, width=2.5),
            line(
                [
                    (cx - s * 0.5, cy),
                    (cx, cy - s * 0.5),
                    (cx + s * 0.5, cy),
                    (cx, cy + s * 0.45),
                    (cx - s * 0.15, cy),
                ],
                2,
                dark,
                smooth_it=True,
            ),
        )
    if kind == 2:  # shell: a teardrop with ridges
        shell = smooth(
            [
                (cx - s, cy + s * 0.3),
                (cx, cy - s * 0.8),
                (cx + s, cy + s * 0.3),
                (cx, cy + s * 0.6),
            ],
            tension=0.8,
        )
        ridges = "".join(
            line([(cx, cy + s * 0.5), (cx + dx * s, cy - s * 0.4)], 1.8, dark)
            for dx in (-0.5, 0, 0.5)
        )
        return shaded(doc, shell, colour, dark=dark, width=2.5, inside=ridges)
    if kind == 3:  # pearls
        return shaded(
            doc, circle(cx, cy, s * 0.7), colour, dark=dark, width=2.5, glossy=0.8
        )
    if kind == 4:  # twisted rope
        twist = ellipse(cx, cy, s, s * 0.55)
        return group(
            shaded(
                doc,
                twist,
                colour,
                dark=dark,
                width=2.5,
                inside=line(
                    [(cx - s * 0.6, cy + s * 0.4), (cx + s * 0.6, cy - s * 0.4)],
                    2,
                    dark,
                ),
            ),
            transform=f"rotate(-25 {num(cx)} {num(cy)})",
        )
    star = star_shape(cx, cy, s, inner=0.55, points=6, roundness=0.35)  # stars
    return shaded(doc, star, colour, dark=dark, width=2.5)


def badge_icon(doc, k):
    """The drawing on a cake category badge, centred on the origin, about 28 across."""
    if k == 1:
        return props.brush(doc, 0, 6, 30, colour=PAINTS[0], turn=30)
    if k == 2:
        return strawberry(doc, 0, 0, 20)
    if k == 3:
        return cream_bag(doc, 2, -2, 22, colour=p.WHITE)
    if k == 4:
        return group(
            rosette(doc, -10, 6, 9, CREAMS[1], 1),
            rosette(doc, 10, 6, 9, CREAMS[0], 5),
            rosette(doc, 0, -10, 9, CREAMS[3], 2),
        )
    return group(
        *(
            heart_bit(doc, x, 4 - 10 * math.cos(x / 18), 7, c)
            for x, c in ((-18, p.PINK), (0, p.RED), (18, p.PINK))
        ),
        line([(-26, -6), (0, 6), (26, -6)], 3, p.tint(p.PINK, 0.2), smooth_it=True),
    )


def heart_bit(doc, cx, cy, s, colour):
    from kit.shapes import heart

    return shaded(doc, heart(cx, cy, s * 2), colour, width=2.5)


def pizza_category_icon(doc, k, cx, cy):
    """The picture on a pizza category button."""
    if k == 1:
        return group(
            tomato_slice(doc, cx - 18, cy + 2, 20), mushroom_slice(doc, cx + 22, cy, 18)
        )
    if k == 2:
        return group(
            ham_leg(doc, cx + 13, cy + 3, 19), pepperoni(doc, cx - 18, cy + 4, 19)
        )
    if k == 3:
        return group(
            basil(doc, cx - 14, cy, 20, -20), basil(doc, cx + 14, cy + 4, 18, 30)
        )
    if k == 4:
        bottle = smooth(
            [
                (cx - 14, cy + 28),
                (cx - 14, cy - 8),
                (cx - 6, cy - 24),
                (cx + 6, cy - 24),
                (cx + 14, cy - 8),
                (cx + 14, cy + 28),
            ],
            tension=0.5,
            closed=True,
        )
        return group(
            shaded(doc, bottle, p.RED, width=3.5),
            shaded(
                doc,
                rounded_rect(cx - 5, cy - 34, 10, 12, 3),
                p.YELLOW,
                width=2.5,
                glossy=0,
            ),
            zigzag(cx + 32, cy + 14, 16, 12, 4, 3.5, *SAUCES[0]),
        )
    return group(
        *(
            grated(doc, cx + dx, cy + dy, 14, t)
            for dx, dy, t in (
                (-20, -8, 20),
                (4, -12, -30),
                (22, 4, 40),
                (-8, 10, -10),
                (12, 16, 70),
            )
        )
    )
