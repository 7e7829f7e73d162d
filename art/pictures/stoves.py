"""The five new stoves of the kitchen, each a shape of its own: the hob's edge, its burners,
its knobs and its front all differ, not only the colour.

A stove is drawn in a w x h frame (340 x 130 in the room, taller for its thumbnail) with its
burners on the top edge, at 0.19, 0.52 and 0.83 of the width (x 65, 176 and 283 of 340,
where the flames stand). All five have one outline, which covers the broken stove, so
that each new pick hides the stoves picked before it.
"""

import math

from kit import palette as p
from kit.shapes import (
    circle,
    ellipse,
    flat,
    heart,
    line,
    polygon,
    rounded_rect,
    shaded,
    star,
    tube,
)
from kit.svg import el, group, num

BURNERS = (65 / 340, 176 / 340, 283 / 340)
IRON = "#4e4257"  # cast iron and burner caps: a dark warm plum, never black

# colour, hob, burner, front (which brings its own knobs)
STOVES = {
    1: (p.RED, "round", "cross", "porthole"),
    2: (p.BLUE, "glass", "rings", "display"),
    3: (p.GREEN, "lace", "square", "cupboards"),
    4: (p.STEEL, "rail", "spokes", "grille"),
    5: (p.YELLOW, "wave", "flower", "dots"),
}


def hob(doc, kind, colour, w):
    """The hob strip along the top edge, rows 3..31, one shape on every stove; what lies
    on it or hangs under it differs."""
    strip = rounded_rect(6, 3, w - 12, 28, 10)
    if kind == "round":  # a rolled front edge with a chrome line
        trim = line([(20, 26), (w - 20, 26)], 3, p.tint(p.STEEL, 0.5))
        return shaded(doc, strip, p.shade(colour, 0.25), depth=5, width=4, inside=trim)
    if kind == "glass":
        return shaded(doc, strip, "#3d4a66", dark="#2f3a55", depth=4, width=4)
    if kind == "lace":  # a lace edging hangs under it
        scallops = "".join(
            shaded(doc, circle(x, 31, 8), p.CREAM, depth=2, width=3, glossy=0)
            for x in range(22, int(w - 14), 16)
        )
        return scallops + shaded(doc, strip, p.shade(colour, 0.25), depth=5, width=4)
    if kind == "rail":  # a towel rail in front of it
        rail = tube(f"M 16 35 L {num(w - 16)} 35", p.tint(p.STEEL, 0.5), 6, 11)
        return shaded(doc, strip, p.STEEL_DARK, width=4) + rail
    # wave: a rippled band of a darker tone along its lower half
    pts = [(6, 18)]
    for i in range(13):
        pts.append((6 + i * (w - 12) / 12, 17 + (5 if i % 2 else 0)))
    pts += [(w - 6, 18), (w - 6, 34), (6, 34)]
    band = flat(polygon(pts), p.PINK)
    return shaded(doc, strip, p.shade(colour, 0.12), depth=5, width=4, inside=band)


def burner(doc, kind, x):
    """One burner standing on the hob, its top at row 8."""
    cap = shaded(doc, ellipse(x, 11, 13, 4.5), p.tint(p.STEEL, 0.3), depth=1.5, width=3)
    if kind == "cross":
        base = flat(ellipse(x, 12, 30, 7), IRON)
        bars = tube(f"M {num(x - 36)} 11 L {num(x + 36)} 11", p.STEEL, 3, 7)
        prongs = "".join(
            tube(f"M {num(x + dx)} 6 L {num(x + dx)} 16", p.STEEL, 3, 7)
            for dx in (-24, 24)
        )
        return base + bars + prongs + cap
    if kind == "rings":
        return el(
            "ellipse", cx=num(x), cy="14", rx="32", ry="6", fill="none",
            stroke=p.tint(p.SKY, 0.3), stroke_width="3",
        ) + el(
            "ellipse", cx=num(x), cy="14", rx="18", ry="3.5", fill="none",
            stroke=p.tint(p.SKY, 0.3), stroke_width="3",
        )  # fmt: skip
    if kind == "square":
        grate = rounded_rect(x - 34, 6, 68, 13, 3)
        cross = line([(x, 6), (x, 19)], 4) + line([(x - 34, 12.5), (x + 34, 12.5)], 4)
        return shaded(doc, grate, IRON, depth=2, width=4, glossy=0) + cross + cap
    if kind == "spokes":
        out = [flat(ellipse(x, 12, 24, 6), IRON)]
        for a in range(0, 360, 60):
            dx, dy = 38 * math.cos(math.radians(a)), 9 * math.sin(math.radians(a))
            out.append(line([(x, 12), (x + dx, 12 + dy)], 4.5, p.OUTLINE))
        out.append(shaded(doc, ellipse(x, 11, 12, 4), p.STEEL, depth=1.5, width=3))
        return group(*out)
    petals = "".join(
        shaded(
            doc,
            ellipse(x + 22 * math.cos(a), 12 + 5 * math.sin(a), 11, 5),
            p.ORANGE,
            depth=1.5,
            width=3,
            glossy=0,
        )
        for a in [i * math.pi / 3 for i in (3, 2, 4, 1, 5, 0)]
    )
    return petals + shaded(doc, ellipse(x, 12, 10, 4.5), p.YELLOW, width=3, glossy=0)


def knob(doc, kind, x, y, colour):
    """One control knob centred on (x, y)."""
    if kind == "dial":
        rim = shaded(doc, circle(x, y, 14), p.tint(p.STEEL, 0.4), depth=3, width=4)
        face = flat(circle(x, y, 9), p.WHITE)
        return rim + face + line([(x, y), (x + 5, y - 6)], 3.5, colour)
    if kind == "button":
        return shaded(
            doc, rounded_rect(x - 10, y - 10, 20, 20, 5), p.tint(colour, 0.6), width=3.5
        )
    if kind == "brass":
        return shaded(doc, circle(x, y, 10), p.YELLOW, width=3.5, glossy=0.6)
    if kind == "lever":
        base = flat(circle(x, y, 12), IRON)
        bar = rounded_rect(x - 5, y - 16, 10, 32, 5)
        return base + group(
            shaded(doc, bar, p.RED, width=3.5, glossy=0.4),
            transform=f"rotate(-35 {num(x)} {num(y)})",
        )
    return shaded(doc, heart(x, y + 1, 24), p.PINK, depth=3, width=3.5, glossy=0.5)


def knob_row(doc, kind, colour, w, y, xs):
    return "".join(knob(doc, kind, w * f, y, colour) for f in xs)


def porthole(doc, colour, w, h):
    """A round oven window with a chrome ring, dials either side, a chrome foot band."""
    cy = 36 + (h - 50) * 0.5
    r = min(26 + (h - 130) * 0.2, 34)
    window = shaded(doc, circle(w / 2, cy, r + 6), p.tint(p.STEEL, 0.5), width=4)
    window += shaded(doc, circle(w / 2, cy, r), "#4b5b7a", dark="#3a4766", width=3.5)
    band = shaded(
        doc, rounded_rect(30, h - 22, w - 60, 12, 6), p.tint(p.STEEL, 0.5), width=3.5
    )
    return window + knob_row(doc, "dial", colour, w, cy, (0.13, 0.3, 0.7, 0.87)) + band


def display(doc, colour, w, h):
    """A dark clock panel between push buttons, a slim handle over a glass door."""
    y = 40 + (h - 130) * 0.15
    panel = shaded(doc, rounded_rect(w / 2 - 48, y, 96, 30, 6), "#2f3a55", width=3.5)
    digits = "".join(
        flat(rounded_rect(w / 2 - 36 + i * 20, y + 8, 12, 14, 3), p.tint(p.GREEN, 0.3))
        for i in (0, 1, 2, 3)
    )
    door = shaded(
        doc, rounded_rect(24, y + 40, w - 48, h - y - 48, 6), "#3d4a66", width=3.5
    )
    handle = shaded(
        doc, rounded_rect(60, y + 44, w - 120, 8, 4), p.tint(p.STEEL, 0.6), width=3
    )
    keys = knob_row(doc, "button", colour, w, y + 15, (0.12, 0.24, 0.76, 0.88))
    return panel + digits + keys + door + handle


def cupboards(doc, colour, w, h):
    """Two little cupboard doors with brass knobs, and dials between them."""
    y0, y1 = 46, h - 12
    out = []
    for x in (20, w / 2 + 34):
        door = rounded_rect(x, y0, w / 2 - 54, y1 - y0, 10)
        inset = rounded_rect(x + 8, y0 + 8, w / 2 - 70, y1 - y0 - 16, 6)
        out.append(shaded(doc, door, p.tint(colour, 0.35), depth=4, width=3.5))
        out.append(flat(inset, p.tint(colour, 0.2)))
    out.append(knob(doc, "brass", w / 2 - 46, (y0 + y1) / 2, colour))
    out.append(knob(doc, "brass", w / 2 + 46, (y0 + y1) / 2, colour))
    out.append(knob_row(doc, "brass", colour, w, (y0 + y1) / 2 - 14, (0.47, 0.53)))
    return group(*out)


def grille(doc, colour, w, h):
    """Brushed steel with corner bolts, a vent of slots and red lever knobs."""
    out = [
        line([(x, 38), (x, h - 10)], 2, p.shade(colour, 0.12), opacity="0.6")
        for x in range(24, int(w - 16), 14)
    ]
    for x, y in ((18, 42), (w - 18, 42), (18, h - 16), (w - 18, h - 16)):
        out.append(shaded(doc, circle(x, y, 5), p.tint(colour, 0.4), width=2.5))
    cy = 40 + (h - 40) * 0.5
    for i in range(4):
        slot = rounded_rect(w / 2 - 56, cy - 22 + i * 12, 112, 6, 3)
        out.append(flat(slot, IRON))
    out.append(knob_row(doc, "lever", colour, w, cy, (0.12, 0.26, 0.74, 0.88)))
    return group(*out)


def dots(doc, colour, w, h):
    """White polka dots, a round window with a star and heart-shaped knobs."""
    out = []
    for row, y in enumerate(range(44, int(h - 8), 22)):
        for x in range(26 + (row % 2) * 22, int(w - 16), 44):
            out.append(flat(circle(x, y, 6), p.WHITE, opacity="0.9"))
    cy = 36 + (h - 40) * 0.5
    r = min(24 + (h - 130) * 0.2, 32)
    out.append(shaded(doc, circle(w / 2, cy, r + 6), p.ORANGE, width=4))
    out.append(shaded(doc, circle(w / 2, cy, r), "#4b5b7a", dark="#3a4766", width=3.5))
    out.append(flat(star(w / 2, cy, r * 0.5, roundness=0.4), p.tint(p.YELLOW, 0.3)))
    out.append(knob_row(doc, "heart", colour, w, cy, (0.14, 0.3, 0.7, 0.86)))
    return group(*out)


FRONTS = {
    "porthole": porthole,
    "display": display,
    "cupboards": cupboards,
    "grille": grille,
    "dots": dots,
}


def stove(doc, n, w=340, h=130):
    """New stove n in a w x h frame: body, front, hob strip and its three burners."""
    colour, edge, burner_kind, front = STOVES[n]
    body = rounded_rect(4, 22, w - 8, h - 26, 16)
    inside = FRONTS[front](doc, colour, w, h)
    out = [shaded(doc, body, colour, depth=12, inside=inside, width=4.5)]
    out.append(hob(doc, edge, colour, w))
    out.extend(burner(doc, burner_kind, w * f) for f in BURNERS)
    return group(*out)
