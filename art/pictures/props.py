"""Things Tobi holds or works on in the cards: all touchable-looking, so shaded and outlined."""

import math

from kit import palette as p
from kit.shapes import circle, ellipse, line, rounded_rect, shaded, smooth, tube
from kit.shapes import star as star_shape
from kit.sparkle import twinkle
from kit.svg import el, group, num
from pictures import bakery


def strawberry(doc, cx, cy, r):
    body = smooth(
        [
            (cx - r, cy - r * 0.6),
            (cx, cy - r * 0.8),
            (cx + r, cy - r * 0.6),
            (cx + r * 0.6, cy + r * 0.5),
            (cx, cy + r),
            (cx - r * 0.6, cy + r * 0.5),
        ],
        tension=0.9,
    )
    seeds = "".join(
        el(
            "ellipse",
            cx=num(cx + dx * r),
            cy=num(cy + dy * r),
            rx=num(r * 0.06),
            ry=num(r * 0.1),
            fill=p.tint(p.YELLOW, 0.2),
        )
        for dx, dy in (
            (-0.45, -0.2),
            (0, -0.3),
            (0.45, -0.2),
            (-0.25, 0.2),
            (0.25, 0.2),
            (0, 0.6),
        )
    )
    leaves = star_shape(cx, cy - r * 0.72, r * 0.55, inner=0.4, points=5, roundness=0.3)
    return group(
        shaded(doc, body, p.RED, inside=seeds, width=3.5),
        shaded(doc, leaves, p.GREEN, width=3, glossy=0),
    )


def apple(doc, cx, cy, r, colour=p.RED):
    body = smooth(
        [
            (cx, cy - r * 0.7),
            (cx + r * 0.7, cy - r * 0.95),
            (cx + r, cy),
            (cx + r * 0.5, cy + r * 0.9),
            (cx, cy + r * 0.75),
            (cx - r * 0.5, cy + r * 0.9),
            (cx - r, cy),
            (cx - r * 0.7, cy - r * 0.95),
        ],
        tension=0.9,
    )
    leaf = smooth(
        [
            (cx + r * 0.05, cy - r * 0.85),
            (cx + r * 0.45, cy - r * 1.25),
            (cx + r * 0.75, cy - r * 1.05),
        ],
        tension=0.8,
    )
    return group(
        line(
            [(cx, cy - r * 0.7), (cx - r * 0.05, cy - r * 1.15)],
            max(3, r * 0.12),
            p.OUTLINE,
        ),
        shaded(doc, body, colour, width=3.5),
        shaded(doc, leaf, p.GREEN, width=3, glossy=0),
    )


def orange(doc, cx, cy, r):
    dots = "".join(
        el(
            "circle",
            cx=num(cx + dx * r),
            cy=num(cy + dy * r),
            r=num(r * 0.05),
            fill=p.shade(p.ORANGE, 0.12),
        )
        for dx, dy in ((-0.3, 0.2), (0.3, 0.35), (0.1, -0.1), (-0.1, 0.5))
    )
    leaf = smooth(
        [
            (cx, cy - r * 0.9),
            (cx + r * 0.5, cy - r * 1.3),
            (cx + r * 0.8, cy - r * 1.0),
        ],
        tension=0.8,
    )
    return group(
        shaded(doc, circle(cx, cy, r), p.ORANGE, inside=dots, width=3.5),
        shaded(doc, leaf, p.GREEN, width=3, glossy=0),
    )


def carrot(doc, cx, cy, s, turn=0):
    body = smooth(
        [
            (-s * 0.3, -s * 0.5),
            (s * 0.3, -s * 0.5),
            (s * 0.08, s * 0.8),
            (0, s * 0.95),
            (-s * 0.08, s * 0.8),
        ],
        tension=0.6,
    )
    lines = "".join(
        line([(-s * 0.22, y * s), (-s * 0.05, y * s + 4)], 2.5, p.shade(p.ORANGE, 0.2))
        for y in (-0.2, 0.15, 0.45)
    )
    tops = group(
        *[
            shaded(
                doc,
                smooth(
                    [(0, -s * 0.45), (dx * s, -s * 1.0), (dx * s * 1.3, -s * 0.9)],
                    tension=0.8,
                ),
                p.GREEN,
                width=3,
                glossy=0,
            )
            for dx in (-0.3, 0.05, 0.35)
        ]
    )
    return group(
        tops,
        shaded(doc, body, p.ORANGE, inside=lines, width=3.5),
        transform=f"translate({num(cx)} {num(cy)}) rotate({turn})",
    )


def tomato(doc, cx, cy, r):
    body = smooth(
        [
            (cx - r, cy),
            (cx - r * 0.7, cy - r * 0.7),
            (cx, cy - r * 0.8),
            (cx + r * 0.7, cy - r * 0.7),
            (cx + r, cy),
            (cx + r * 0.7, cy + r * 0.75),
            (cx, cy + r * 0.85),
            (cx - r * 0.7, cy + r * 0.75),
        ],
        tension=0.9,
    )
    top = star_shape(cx, cy - r * 0.72, r * 0.5, inner=0.35, points=5, roundness=0.2)
    return group(
        shaded(doc, body, p.RED, width=3.5),
        shaded(doc, top, p.GREEN, width=3, glossy=0),
    )


def seed_ring(cx, cy, rx, ry, seed_rx, seed_ry, fill, count, turned=False):
    """count little seeds evenly round an rx x ry ring on (cx, cy); turned: along the ring."""
    out = []
    for a in range(0, 360, 360 // count):
        x = cx + rx * math.cos(math.radians(a))
        y = cy + ry * math.sin(math.radians(a))
        turn = f"rotate({a + 90} {num(x)} {num(y)})" if turned else None
        out.append(
            el(
                "ellipse",
                cx=num(x),
                cy=num(y),
                rx=num(seed_rx),
                ry=num(seed_ry),
                fill=fill,
                transform=turn,
            )
        )
    return "".join(out)


def cucumber_slice(doc, cx, cy, r):
    seeds = seed_ring(
        cx, cy, r * 0.45, r * 0.45, r * 0.08, r * 0.13, p.tint(p.GREEN, 0.6), 6, True
    )
    return group(
        shaded(doc, circle(cx, cy, r), p.GREEN, width=3.5, glossy=0),
        shaded(
            doc,
            circle(cx, cy, r * 0.8),
            p.tint(p.GREEN, 0.55),
            inside=seeds,
            width=0,
            glossy=0.3,
        ),
    )


def knife(doc, cx, cy, s, turn=0):
    blade = smooth(
        [(-s * 0.1, -s * 1.2), (s * 0.22, -s * 0.9), (s * 0.2, 0), (-s * 0.12, 0)],
        tension=0.4,
    )
    handle = rounded_rect(-s * 0.14, 0, s * 0.3, s * 0.55, s * 0.1)
    return group(
        shaded(doc, blade, "#dfe6f0", dark=p.STEEL, width=3.5, glossy=0.8),
        shaded(doc, handle, p.shade(p.WOOD, 0.2), width=3.5),
        transform=f"translate({num(cx)} {num(cy)}) rotate({turn})",
    )


def tree(doc, cx, base, s, fruit_colour=p.RED):
    """A round fruit tree with fruit in its crown."""
    trunk = smooth(
        [
            (cx - s * 0.12, base),
            (cx - s * 0.08, base - s * 0.8),
            (cx + s * 0.08, base - s * 0.8),
            (cx + s * 0.12, base),
        ],
        tension=0.3,
    )
    crown = smooth(
        [
            (
                cx + s * 0.6 * math.cos(math.radians(a)) * (1 if i % 2 else 0.86),
                base
                - s * 1.2
                + s * 0.5 * math.sin(math.radians(a)) * (1 if i % 2 else 0.86),
            )
            for i, a in enumerate(range(0, 360, 30))
        ],
        tension=0.9,
    )
    out = [
        shaded(doc, trunk, p.shade(p.WOOD, 0.25), width=4),
        shaded(doc, crown, p.GREEN, width=4),
    ]
    for dx, dy in (
        (-0.3, -1.2),
        (0.25, -1.35),
        (0.1, -1.0),
        (-0.1, -1.5),
        (0.38, -1.1),
    ):
        out.append(apple(doc, cx + dx * s, base + dy * s, s * 0.09, fruit_colour))
    return group(*out)


def spray_bottle(doc, cx, cy, s, turn=0):
    bottle = smooth(
        [
            (-s * 0.3, -s * 0.35),
            (s * 0.3, -s * 0.35),
            (s * 0.36, s * 0.6),
            (s * 0.3, s * 0.7),
            (-s * 0.3, s * 0.7),
            (-s * 0.36, s * 0.6),
        ],
        tension=0.3,
    )
    drop = el(
        "path",
        d=f"M 0 {num(s * 0.05)} q {num(s * 0.16)} {num(s * 0.2)} 0 {num(s * 0.3)} q {num(-s * 0.16)} {num(-s * 0.1)} 0 {num(-s * 0.3)}",
        fill="#4fb0dd",
    )
    head = smooth(
        [
            (-s * 0.22, -s * 0.35),
            (-s * 0.3, -s * 0.75),
            (s * 0.5, -s * 0.75),
            (s * 0.5, -s * 0.6),
            (s * 0.15, -s * 0.6),
            (s * 0.18, -s * 0.35),
        ],
        tension=0.2,
    )
    return group(
        shaded(doc, bottle, p.tint(p.SKY, 0.2), width=3.5),
        drop,
        shaded(doc, head, p.YELLOW, width=3.5),
        transform=f"translate({num(cx)} {num(cy)}) rotate({turn})",
    )


def napkin(doc, cx, cy, s, turn=0):
    cloth = smooth(
        [(-s, -s * 0.5), (s * 0.9, -s * 0.6), (s, s * 0.5), (-s * 0.9, s * 0.6)],
        tension=0.3,
    )
    checks = "".join(
        line(
            [(x * s, -s * 0.6), (x * s, s * 0.6)], max(3, s * 0.12), p.tint(p.SKY, 0.3)
        )
        for x in (-0.5, 0, 0.5)
    )
    return group(
        shaded(doc, cloth, p.WHITE, dark="#dce9f2", inside=checks, width=3.5),
        transform=f"translate({num(cx)} {num(cy)}) rotate({turn})",
    )


def bubbles(doc, points):
    out = []
    for x, y, r in points:
        out.append(
            el(
                "circle",
                cx=num(x),
                cy=num(y),
                r=num(r),
                fill=p.tint(p.SKY, 0.7),
                opacity="0.75",
                stroke=p.tint(p.BLUE, 0.3),
                stroke_width="2.5",
            )
        )
        out.append(
            el(
                "ellipse",
                cx=num(x - r * 0.35),
                cy=num(y - r * 0.35),
                rx=num(r * 0.25),
                ry=num(r * 0.15),
                fill=p.WHITE,
                transform=f"rotate(-35 {num(x - r * 0.35)} {num(y - r * 0.35)})",
            )
        )
    return group(*out)


def plain_cake(doc, cx, base, w):
    """A plain, undecorated round sponge on a plate."""
    plate = ellipse(cx, base + w * 0.05, w * 0.68, w * 0.14)
    return group(
        shaded(doc, plate, p.WHITE, dark="#dfe8f0", width=4),
        bakery.layer_cake(doc, cx, base, w, outlined=True, icing=p.CREAM, fruit=False),
    )


def brush(doc, cx, cy, s, colour=p.PINK, turn=0):
    handle = rounded_rect(-s * 0.07, -s * 0.1, s * 0.14, s * 0.9, s * 0.07)
    ferrule = rounded_rect(-s * 0.11, -s * 0.3, s * 0.22, s * 0.22, s * 0.04)
    tip = smooth(
        [
            (-s * 0.11, -s * 0.3),
            (s * 0.11, -s * 0.3),
            (s * 0.02, -s * 0.62),
            (-s * 0.02, -s * 0.62),
        ],
        tension=0.6,
    )
    return group(
        shaded(doc, handle, p.shade(p.WOOD, 0.15), width=3.5),
        shaded(doc, ferrule, p.STEEL, width=3.5),
        shaded(doc, tip, colour, width=3.5),
        transform=f"translate({num(cx)} {num(cy)}) rotate({turn})",
    )


def pizza(doc, cx, cy, w, toppings=True):
    """A round pizza seen at a slant: a thick crust, red sauce, bubbly cheese, toppings."""
    out = [shaded(doc, ellipse(cx, cy, w / 2, w * 0.26), bakery.CRUST, width=4)]
    out.append(
        shaded(doc, ellipse(cx, cy - 4, w * 0.42, w * 0.2), p.RED, width=3, glossy=0)
    )
    blob = []
    for i, a in enumerate(range(0, 360, 24)):
        k = 0.86 if i % 2 else 1.0
        blob.append(
            (
                cx + w * 0.34 * k * math.cos(math.radians(a)),
                cy - 6 + w * 0.155 * k * math.sin(math.radians(a)),
            )
        )
    out.append(
        shaded(
            doc,
            smooth(blob, tension=0.9),
            p.YELLOW,
            dark=p.shade(p.YELLOW, 0.1),
            width=0,
            glossy=0.4,
        )
    )
    for dx, dy in ((-0.15, -0.05), (0.1, 0.04), (0.2, -0.06), (-0.05, 0.07)):
        out.append(
            el(
                "circle",
                cx=num(cx + dx * w),
                cy=num(cy + dy * w),
                r=num(w * 0.02),
                fill=p.tint(p.YELLOW, 0.5),
            )
        )
    if toppings:
        for dx, dy in ((-0.22, -0.05), (0.12, -0.1), (0.25, 0.06), (-0.05, 0.08)):
            out.append(
                shaded(
                    doc,
                    ellipse(cx + dx * w, cy + dy * w, w * 0.06, w * 0.035),
                    p.RED,
                    width=2.5,
                    glossy=0.4,
                )
            )
        for dx, dy in ((-0.1, -0.12), (0.05, 0.03), (-0.27, 0.07), (0.3, -0.05)):
            out.append(
                shaded(
                    doc,
                    ellipse(cx + dx * w, cy + dy * w, w * 0.035, w * 0.02),
                    p.GREEN,
                    width=2,
                    glossy=0,
                )
            )
    return group(*out)


def trophy(doc, cx, base, s):
    """A golden cup on a wooden plinth, with a star on it."""
    cup = smooth(
        [
            (cx - s * 0.5, base - s * 1.5),
            (cx + s * 0.5, base - s * 1.5),
            (cx + s * 0.42, base - s * 1.05),
            (cx + s * 0.1, base - s * 0.78),
            (cx - s * 0.1, base - s * 0.78),
            (cx - s * 0.42, base - s * 1.05),
        ],
        tension=0.5,
    )
    stem = rounded_rect(cx - s * 0.09, base - s * 0.82, s * 0.18, s * 0.4, s * 0.05)
    plinth = rounded_rect(cx - s * 0.42, base - s * 0.44, s * 0.84, s * 0.44, s * 0.08)
    handles = "".join(
        tube(
            f"M {num(cx + k * s * 0.46)} {num(base - s * 1.38)} c {num(k * s * 0.4)} 0 {num(k * s * 0.4)} {num(s * 0.42)} {num(k * s * 0.02)} {num(s * 0.45)}",
            p.YELLOW,
            s * 0.12 - 7,
            s * 0.12,
        )
        for k in (-1, 1)
    )
    gold = p.YELLOW
    return group(
        el("g", handles),
        shaded(doc, plinth, p.shade(p.WOOD, 0.2), width=4),
        shaded(doc, stem, gold, width=4),
        shaded(doc, cup, gold, width=4, glossy=0.7),
        shaded(
            doc,
            star_shape(cx, base - s * 1.2, s * 0.2, inner=0.5, roundness=0.3),
            p.ORANGE,
            width=3,
            glossy=0.4,
        ),
        twinkle(cx + s * 0.6, base - s * 1.7, s * 0.14, p.WHITE),
    )
