"""The five oven models of level 6, each a shape of its own: the outline of the body, its
feet, the door's window, the handle and the knobs all differ, not only the colour.

Every model keeps the oven's layout (528 x 566, SVG rows down): the door's window centred on
row 396 (170 from below) where the fire burns, a plain band round rows 188..232 for the timer
and rows 86..176 in the middle for the wiring hatch, the body under the four dirt spots and
the pattern places (x 72..452, rows 290..522).
"""

from kit import palette as p
from kit.shapes import circle, ellipse, line, path, rounded_rect, shaded, star, tube
from kit.svg import group, num
from pictures import stoves

GLASS, GLASS_DARK = "#4b5b7a", "#3a4766"
GOLD = p.YELLOW
CHROME = p.tint(p.STEEL, 0.45)

# colour, body, feet, window, handle, knob
MODELS = {
    1: (p.RED, "dome", "chrome", "pill", "bar", "dial"),
    2: ("#8fdcc2", "square", "plinth", "wide", "long", "button"),
    3: (p.BLUE, "guard", "bun", "arch", "rail", "brass"),
    4: (p.mix(p.CREAM, p.ORANGE, 0.15), "round", "legs", "oval", "knobs", "lever"),
    5: (p.PLUM, "crown", "bun", "crest", "bar", "heart"),
}


def corners(x0, y0, x1, y1, top, bottom):
    """A box with top corners of radius `top` and bottom ones of radius `bottom`."""
    k = 0.4477
    d = (
        f"M {num(x0 + top)} {num(y0)} L {num(x1 - top)} {num(y0)} "
        f"C {num(x1 - top * k)} {num(y0)} {num(x1)} {num(y0 + top * k)} {num(x1)} {num(y0 + top)} "
        f"L {num(x1)} {num(y1 - bottom)} "
        f"C {num(x1)} {num(y1 - bottom * k)} {num(x1 - bottom * k)} {num(y1)} {num(x1 - bottom)} {num(y1)} "
        f"L {num(x0 + bottom)} {num(y1)} "
        f"C {num(x0 + bottom * k)} {num(y1)} {num(x0)} {num(y1 - bottom * k)} {num(x0)} {num(y1 - bottom)} "
        f"L {num(x0)} {num(y0 + top)} "
        f"C {num(x0)} {num(y0 + top * k)} {num(x0 + top * k)} {num(y0)} {num(x0 + top)} {num(y0)} Z"
    )
    return path(d, (x0, y0, x1, y1))


def body(doc, kind, colour):
    """The body's outline; a few kinds carry a piece above it."""
    if kind == "dome":
        return shaded(doc, corners(20, 14, 508, 536, 110, 30), colour, depth=20)
    if kind == "square":
        return shaded(doc, corners(16, 20, 512, 540, 12, 12), colour, depth=20)
    if kind == "guard":
        guard = shaded(
            doc, corners(70, 4, 458, 80, 40, 0), p.shade(colour, 0.1), depth=8
        )
        shelf = shaded(doc, rounded_rect(50, 44, 428, 16, 8), CHROME, width=4)
        return (
            guard
            + shelf
            + shaded(doc, corners(20, 56, 508, 536, 24, 24), colour, depth=20)
        )
    if kind == "round":
        return shaded(doc, corners(22, 20, 506, 528, 60, 60), colour, depth=20)
    bumps = "".join(
        shaded(doc, circle(x, 46, 34), p.shade(colour, 0.1), depth=6)
        for x in (130, 264, 398)
    )
    gems = "".join(
        shaded(doc, star(x, 36, 15, roundness=0.4), GOLD, width=3.5)
        for x in (130, 264, 398)
    )
    main = shaded(doc, corners(20, 50, 508, 536, 40, 30), colour, depth=20)
    return bumps + main + gems


def feet(doc, kind, colour):
    """What the oven stands on, rows 530..566."""
    if kind == "chrome":
        return "".join(
            shaded(doc, rounded_rect(x, 528, 30, 34, 6), CHROME, width=4)
            for x in (60, 438)
        )
    if kind == "plinth":
        return shaded(
            doc, rounded_rect(34, 530, 460, 30, 8), p.shade(colour, 0.4), width=4
        )
    if kind == "legs":  # curved legs on gold balls
        out = []
        for x, side in ((80, -1), (448, 1)):
            d = f"M {x} 516 Q {x + side * 2} 546 {x + side * 20} 552"
            out.append(tube(d, p.shade(colour, 0.25), 12, 20))
            out.append(shaded(doc, circle(x + side * 22, 554, 9), GOLD, width=3.5))
        return "".join(out)
    return "".join(
        shaded(doc, ellipse(x, 542, 30, 20), p.shade(colour, 0.35), width=4, glossy=0.3)
        for x in (86, 442)
    )


def window_shape(kind):
    """The door's window round (262, 396)."""
    if kind == "pill":
        return rounded_rect(112, 330, 300, 132, 66)
    if kind == "wide":
        return rounded_rect(96, 326, 332, 140, 8)
    if kind == "arch":
        d = "M 122 470 L 122 390 C 122 300 402 300 402 390 L 402 470 Z"
        return path(d, (122, 322, 402, 470))
    if kind == "oval":
        return ellipse(262, 396, 150, 68)
    return rounded_rect(122, 324, 280, 144, 36)


def door(doc, kind, colour):
    """The door panel and its window, the oven's racks seen through the glass."""
    frame = rounded_rect(60, 266, 408, 250, 28 if kind != "wide" else 10)
    out = [shaded(doc, frame, p.tint(colour, 0.22), depth=10, width=4.5)]
    glass = window_shape(kind)
    cx, cy = glass.centre
    rx, ry = glass.width / 2 + 12, glass.height / 2 + 12
    if kind == "oval":
        out.append(shaded(doc, ellipse(cx, cy, rx, ry), CHROME, width=4))
    if kind == "crest":
        rim = rounded_rect(cx - rx, cy - ry, rx * 2, ry * 2, 48)
        out.append(shaded(doc, rim, GOLD, width=4))
    x0, x1 = glass.box[0], glass.box[2]
    racks = "".join(line([(x0, y), (x1, y)], 3, GLASS_DARK) for y in (420, 444))
    out.append(
        shaded(doc, glass, GLASS, dark=GLASS_DARK, glossy=0.35, width=4, inside=racks)
    )
    return group(*out)


def handle(doc, kind, colour):
    """The door's handle, above the window (rows 274..300)."""
    if kind == "bar":
        return shaded(doc, rounded_rect(150, 274, 224, 20, 10), CHROME, width=4)
    if kind == "long":
        return shaded(
            doc, rounded_rect(70, 276, 388, 14, 7), p.tint(p.STEEL, 0.6), width=4
        )
    if kind == "rail":
        ends = "".join(
            shaded(doc, rounded_rect(x, 270, 16, 26, 5), GOLD, width=3.5)
            for x in (96, 416)
        )
        return ends + shaded(doc, rounded_rect(88, 278, 352, 12, 6), GOLD, width=4)
    return "".join(
        shaded(doc, ellipse(x, 286, 22, 12), CHROME, width=4) for x in (180, 348)
    )


def controls(doc, knob_kind, colour):
    """The control band: its strip and four knobs, drawn 1.7 times a stove's size."""
    strip = shaded(
        doc, rounded_rect(40, 56, 448, 120, 24), p.shade(colour, 0.12), depth=8, width=4
    )
    knobs = "".join(
        group(
            stoves.knob(doc, knob_kind, 0, 0, colour),
            transform=f"translate({x} 96) scale(1.7)",
        )
        for x in (90, 150, 380, 440)
    )
    return strip + knobs


def oven_model(doc, n):
    """Oven model n, in the 528 x 566 layout."""
    colour, outline, stand, window, grip, knob_kind = MODELS[n]
    return group(
        feet(doc, stand, colour),
        body(doc, outline, colour),
        controls(doc, knob_kind, colour),
        door(doc, window, colour),
        handle(doc, grip, colour),
    )
