"""The cake scene: the plain cake and its five painted fills, brushes, cream bag, cream
rings, fruit, toppers, the item buttons and the never-seen stamp and markers.

Fills are multiplied into the paint canvas at every stamp, so their edges are hard: they
are drawn with crisp edges and the shading lives in the colours, never in the alpha."""

import math

from kit import palette as p
from kit.buttons import round_button
from kit.shapes import (
    circle,
    ellipse,
    line,
    path,
    polygon,
    rounded_rect,
    shaded,
    smooth,
    tube,
)
from kit.shapes import star as star_shape
from kit.svg import Doc, el, group, num
from pictures import decor

CW, CH = 348, 257
TOP_Y, TOP_RY = 40, 40  # svg y of the top ellipse's centre, its radius
BASE_Y, BASE_RY = 202, 55
SPONGE = "#f3c77a"


def cake_outline():
    """The cake's outline: top ellipse, straight sides, rounded base."""
    d = (
        f"M 0 {TOP_Y} A 174 {TOP_RY} 0 0 1 348 {TOP_Y} L 348 {BASE_Y} "
        f"A 174 {BASE_RY} 0 0 1 0 {BASE_Y} Z"
    )
    return path(d, (0, 0, CW, CH))


def side():
    d = f"M 0 {TOP_Y} L 348 {TOP_Y} L 348 {BASE_Y} A 174 {BASE_RY} 0 0 1 0 {BASE_Y} Z"
    return path(d, (0, TOP_Y, CW, CH))


def iced(doc, colour, crisp=True):
    """The cake under icing of one colour: shaded sides, a lit top, drips and gloss."""
    out = []
    sides = doc.linear(
        [(0, p.shade(colour, 0.05)), (0.55, colour), (1, p.shade(colour, 0.22))],
        x1=0,
        y1=0,
        x2=1,
        y2=0,
    )
    out.append(el("path", d=side().d, fill=sides))
    out.append(
        el(
            "path",
            d=f"M 0 {BASE_Y - 20} A 174 {BASE_RY} 0 0 0 348 {BASE_Y - 20} L 348 {BASE_Y} A 174 {BASE_RY} 0 0 1 0 {BASE_Y} Z",
            fill=p.shade(colour, 0.18),
        )
    )
    top = doc.radial(
        [(0, p.tint(colour, 0.35)), (1, p.tint(colour, 0.05))], cx=0.4, cy=0.4, r=0.7
    )
    out.append(
        el("ellipse", cx="174", cy=num(TOP_Y), rx="174", ry=num(TOP_RY), fill=top)
    )
    for i, x in enumerate(range(14, 340, 36)):  # drips over the rim
        length = 30 + (i % 3) * 16
        out.append(
            el(
                "path",
                d=f"M {x - 11} {TOP_Y + 10} L {x - 11} {TOP_Y + length} A 11 11 0 0 0 {x + 11} {TOP_Y + length} L {x + 11} {TOP_Y + 10} Z",
                fill=p.tint(colour, 0.12),
            )
        )
    out.append(
        el(
            "path",
            d=f"M 0 {TOP_Y} A 174 {TOP_RY} 0 0 0 348 {TOP_Y} L 348 {TOP_Y + 12} A 174 {TOP_RY} 0 0 1 0 {TOP_Y + 12} Z",
            fill=p.tint(colour, 0.18),
        )
    )
    out.append(
        el(
            "ellipse",
            cx="110",
            cy=num(TOP_Y - 10),
            rx="50",
            ry="9",
            fill=p.tint(colour, 0.6),
        )
    )
    out.append(
        el(
            "rect",
            x="30",
            y="90",
            width="14",
            height="80",
            rx="7",
            fill=p.tint(colour, 0.4),
        )
    )
    # The outline is painted inside the edge, opaque, so that it keeps the alpha hard.
    out.append(
        el("path", d=cake_outline().d, fill="none", stroke=p.OUTLINE, stroke_width="6")
    )
    out.append(
        el(
            "path",
            d=f"M 0 {TOP_Y} A 174 {TOP_RY} 0 0 0 348 {TOP_Y}",
            fill="none",
            stroke=p.shade(colour, 0.3),
            stroke_width="2",
        )
    )
    if not crisp:
        return group(*out, clip_path=doc.clip(cake_outline().d))
    # Hard alpha without jagged icing: an opaque outline-coloured base with a crisp edge
    # holds the alpha, and the smooth inner shapes are clipped 2 px inside it, so that their
    # soft edges always fall on the base.
    base = el("path", d=cake_outline().d, fill=p.OUTLINE, shape_rendering="crispEdges")
    sx, sy = (CW - 4) / CW, (CH - 4) / CH
    inset = f"translate({num(CW / 2)} {num(CH / 2)}) scale({sx:.5f} {sy:.5f}) translate({num(-CW / 2)} {num(-CH / 2)})"
    clip = doc.define(
        "clipPath", el("path", d=cake_outline().d, transform=inset), prefix="c"
    )
    return group(base, group(*out, clip_path=clip))


def plain_cake():
    """Ph5_cake_main.png: a plain round sponge, jam and cream between its layers."""
    doc = Doc(CW, CH)
    sponge = SPONGE
    body = doc.linear(
        [(0, p.tint(sponge, 0.1)), (0.6, sponge), (1, p.shade(sponge, 0.2))],
        x1=0,
        y1=0,
        x2=1,
        y2=0,
    )
    clip = doc.clip(cake_outline().d)
    parts = [el("path", d=side().d, fill=body)]
    for y, colour, h in ((110, p.CREAM, 14), (124, "#e0485a", 8)):
        parts.append(
            el(
                "path",
                d=f"M 0 {y} A 174 {TOP_RY} 0 0 0 348 {y} L 348 {y + h} A 174 {TOP_RY} 0 0 1 0 {y + h} Z",
                fill=colour,
            )
        )
    parts.append(
        el(
            "ellipse",
            cx="174",
            cy=num(TOP_Y),
            rx="174",
            ry=num(TOP_RY),
            fill=p.tint(sponge, 0.3),
        )
    )
    for x, y in (
        (80, 34),
        (150, 52),
        (230, 30),
        (270, 50),
        (120, 22),
    ):  # crumb holes on top
        parts.append(
            el(
                "ellipse",
                cx=num(x),
                cy=num(y),
                rx="6",
                ry="3",
                fill=p.shade(sponge, 0.08),
            )
        )
    parts.append(
        el(
            "ellipse",
            cx="110",
            cy=num(TOP_Y - 10),
            rx="48",
            ry="8",
            fill=p.WHITE,
            opacity="0.35",
        )
    )
    doc.add(group(*parts, clip_path=clip))
    doc.add(
        el("path", d=cake_outline().d, fill="none", stroke=p.OUTLINE, stroke_width="3")
    )
    return doc


# The scene draws a fill 1.02 times its size from the corner of a 354 x 262 canvas centred
# on the cake, 3 px left of and below the cake's corner: drawn 1/1.02 the size and moved by
# those 3 px, the icing lands on the plain cake's outline (x 216..564, y 297..553).
FILL_SCALE = 1.02
FILL_SHIFT = (3, 3)  # screen px from the canvas's lower-left corner to the cake's


def paint_fill(colour):
    """P5_Tool_1_use_n.png: the cake iced in one colour, the plain cake's outline, hard alpha."""
    doc = Doc(CW, CH)
    k = 1 / FILL_SCALE
    dx, dy = FILL_SHIFT[0] * k, CH - CH * k - FILL_SHIFT[1] * k
    doc.add(
        group(
            iced(doc, colour),
            transform=f"translate({num(dx)} {num(dy)}) scale({k:.5f})",
        )
    )
    return doc


RING = (285, 39, 162, 28)  # centre and mid-line radii in the 580x78 ring pictures


def ring_points(step=22):
    cx, cy, rx, ry = RING
    out = []
    n = int(2 * math.pi * math.sqrt((rx * rx + ry * ry) / 2) / step)
    for i in range(n):
        a = 2 * math.pi * i / n
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a), a))
    return out


def cream_ring(colour, pattern):
    """P5_Tool_3_use_c_m.png: a 22-thick ring of piped cream, back half first, hard alpha."""
    doc = Doc(580, 78)
    c = decor.CREAMS[colour - 1]
    pts = sorted(ring_points(), key=lambda q: q[1])  # far side first, near side on top
    cx, cy, rx, ry = RING
    out = [
        el(
            "ellipse",
            cx=num(cx),
            cy=num(cy),
            rx=num(rx),
            ry=num(ry),
            fill="none",
            stroke=p.shade(c, 0.1),
            stroke_width="14",
        )
    ]
    for x, y, _ in pts:
        out.append(decor.rosette(doc, x, y, 11, c, pattern))
    doc.add(group(*out, shape_rendering="crispEdges"))
    return doc


def brush_picture(n):
    """Ph5_Paintbrush_n.png: handle end at (16,158), tip at (120,20), from the lower left."""
    doc = Doc(150, 170)
    colour = decor.PAINTS[n - 1]
    handle_end, tip = (16, 12), (120, 150)
    a = math.atan2(tip[1] - handle_end[1], tip[0] - handle_end[0])
    length = math.dist(handle_end, tip)
    turn = math.degrees(a) - 90
    s = length
    handle = rounded_rect(-9, 0, 18, s * 0.58, 9)
    ferrule = rounded_rect(-12, s * 0.56, 24, s * 0.14, 4)
    bristles = smooth(
        [(-12, s * 0.7), (12, s * 0.7), (4, s * 0.98), (0, s), (-4, s * 0.98)],
        tension=0.6,
    )
    doc.add(
        group(
            shaded(doc, handle, p.shade(p.WOOD, 0.15), width=4),
            shaded(doc, ferrule, p.STEEL, width=4),
            shaded(doc, bristles, colour, width=4),
            transform=f"translate({handle_end[0]} {handle_end[1]}) rotate({num(turn)})",
        )
    )
    return doc


def cream_bag():
    """Ph5_cream.png: a plump piping bag, nozzle tip at (23,5), body up to the upper right."""
    doc = Doc(180, 400)
    tip = (23, 395)
    body = smooth(
        [
            (40, 330),
            (20, 220),
            (60, 90),
            (120, 20),
            (170, 50),
            (165, 160),
            (110, 290),
            (70, 345),
        ],
        tension=0.8,
    )
    doc.add(shaded(doc, body, p.WHITE, dark="#dfe6f0", width=4.5))
    doc.add(line([(60, 120), (120, 60)], 8, p.tint(p.PINK, 0.3)))
    doc.add(
        el(
            "path",
            d="M 110 20 Q 150 0 172 40",
            fill="none",
            stroke=p.OUTLINE,
            stroke_width="5",
        )
    )
    nozzle = polygon([(38, 322), (76, 350), (tip[0], tip[1])])
    doc.add(shaded(doc, nozzle, p.STEEL, width=4, glossy=0.4))
    return doc


def garland(n):
    """P5_Tool_5_use_n.png: a garland round the cake's front wall, mid-line x 178."""
    doc = Doc(352, 160)
    doc.add(garland_drawing(doc, n))
    return doc


def garland_drawing(doc, n):
    """The garland of topper n in the 352x160 frame, as a group of `doc`."""

    def y_at(x):
        t = (x - 178) / 172
        return 40 + 78 * math.sqrt(max(0.0, 1 - t * t))

    if n == 1:
        return swags(
            doc, [(x, y_at(x)) for x in (14 + i * 328 / 6 for i in range(7))], 1.0
        )
    pts = [(x, y_at(x)) for x in range(14, 345, 12)]
    if n == 4:
        return ribbon(doc, pts, (178, y_at(178)), 1.0)
    bits = [(x, y_at(x)) for x in range(22, 340, 34)]
    return beads(doc, n, pts, bits, 1.0)


def swags(doc, knots, s):
    """Icing swags hung between pink pearls at the knots."""
    out = []
    for (x0, y0), (x1, y1) in zip(knots, knots[1:]):
        mid = ((x0 + x1) / 2, (y0 + y1) / 2 + 30 * s)
        d = f"M {num(x0)} {num(y0)} Q {num(mid[0])} {num(mid[1])} {num(x1)} {num(y1)}"
        out.append(tube(d, p.WHITE, 9 * s, 14 * s))
    for x, y in knots:
        out.append(shaded(doc, circle(x, y, 8 * s), p.PINK, width=3))
    return group(*out)


def ribbon(doc, pts, knot, s):
    """A red ribbon along the points with a bow tied at the knot."""
    out = [
        line(pts, 20 * s, p.OUTLINE, smooth_it=True),
        line(pts, 14 * s, p.RED, smooth_it=True),
        line(pts, 3 * s, p.tint(p.RED, 0.5), smooth_it=True),
    ]
    cx, cy = knot
    for side in (-1, 1):
        loop = smooth(
            [
                (cx, cy),
                (cx + side * 34 * s, cy - 24 * s),
                (cx + side * 40 * s, cy + 6 * s),
            ],
            tension=0.9,
        )
        out.append(shaded(doc, loop, p.RED, width=3.5))
    out.append(shaded(doc, circle(cx, cy, 9 * s), p.shade(p.RED, 0.1), width=3.5))
    return group(*out)


def beads(doc, n, pts, bits, s):
    """A green string along the points with sugar flowers, hearts or candy stars on it."""
    out = [line(pts, 5 * s, p.tint(p.LEAF, 0.2), smooth_it=True)]
    for i, (x, y) in enumerate(bits):
        if n == 2:
            out.append(sugar_flower(doc, x, y, s, [p.PINK, p.WHITE, p.YELLOW][i % 3]))
        elif n == 3:
            out.append(decor.heart_bit(doc, x, y, 10 * s, [p.RED, p.PINK][i % 2]))
        else:
            colour = [p.YELLOW, p.SKY, p.PINK, p.GREEN][i % 4]
            tip = star_shape(x, y, 13 * s, inner=0.5, roundness=0.3, rotate=i * 12)
            out.append(shaded(doc, tip, colour, width=2.5))
    return group(*out)


def sugar_flower(doc, x, y, s, colour):
    petals = [
        shaded(
            doc,
            circle(x + 9 * s * math.cos(a), y + 9 * s * math.sin(a), 7 * s),
            colour,
            width=2.5,
            glossy=0,
        )
        for a in (k * 2 * math.pi / 5 for k in range(5))
    ]
    return group(*petals, shaded(doc, circle(x, y, 5 * s), p.ORANGE, width=2, glossy=0))


def garland_sample(doc, n):
    """A short length of garland n, big, sagging across a button's face."""
    s = 1.7

    def y_at(x):
        return 6 + 16 * (1 - (x / 44) ** 2)

    if n == 1:
        return swags(doc, [(x, y_at(x) - 14) for x in (-40, 0, 40)], s * 0.8)
    pts = [(x, y_at(x)) for x in range(-48, 49, 8)]
    if n == 4:
        return ribbon(doc, pts, (0, y_at(0) - 4), s * 0.75)
    bits = [(x, y_at(x)) for x in (-30, 0, 30)]
    return beads(doc, n, pts, bits, s * (0.75 if n == 2 else 1))


def choice_button(doc, colour, drawing):
    """The 120 x 120 round choice button, its face in colour, the drawing on it."""
    doc.add(round_button(doc, 60, 58, 54, colour, drawing=drawing, floor=False))
    return doc


def paint_pot(n):
    doc = Doc(120, 120)
    colour = decor.PAINTS[n - 1]
    pot = rounded_rect(-26, -8, 52, 38, 10)
    drawing = group(
        shaded(doc, pot, p.WHITE, dark="#dfe6f0", width=3.5),
        shaded(doc, ellipse(0, -8, 26, 9), colour, width=3.5),
        el(
            "path",
            d="M 14 -8 Q 20 8 14 14 Q 8 8 10 -8 Z",
            fill=colour,
            stroke=p.OUTLINE,
            stroke_width="2",
        ),
    )
    return choice_button(doc, p.tint(colour, 0.5), drawing)


def fruit_button(n):
    doc = Doc(120, 120)
    drawing = decor.FRUITS[n - 1](doc, 0, 0, 30)
    return choice_button(doc, p.tint(p.GREEN, 0.55), drawing)


def swirl_button(c):
    doc = Doc(120, 120)
    colour = decor.CREAMS[c - 1]
    drawing = group(
        decor.rosette(doc, 0, 10, 22, colour, c),
        decor.rosette(doc, 0, -10, 14, colour, c),
    )
    return choice_button(doc, p.tint(p.SKY, 0.45), drawing)


def pattern_button(c, m):
    doc = Doc(120, 120)
    colour = decor.CREAMS[c - 1]
    drawing = group(
        *(decor.rosette(doc, x, 4 - abs(x) * 0.2, 12, colour, m) for x in (-24, 0, 24))
    )
    return choice_button(doc, p.tint(p.YELLOW, 0.45), drawing)


def topper_button(n):
    """A cake's edge, big, with a length of the garland hanging on its front."""
    doc = Doc(120, 120)
    drum = path("M -46 -30 L 46 -30 L 46 30 L -46 30 Z", (-46, -30, 46, 30))
    cake = group(
        shaded(doc, drum, p.tint(SPONGE, 0.2), width=0, glossy=0),
        shaded(doc, ellipse(0, -30, 60, 14), p.tint(SPONGE, 0.5), width=3, glossy=0),
    )
    face = circle(0, 0, 46)
    drawing = group(
        group(cake, garland_sample(doc, n), clip_path=doc.clip(face.d)),
    )
    return choice_button(doc, p.tint(p.ORANGE, 0.45), drawing)


FRUIT_SIZE = 84  # a child must see and grab it on the cake's top


def fruit(n):
    """Ph5_fruit_n.png: the fruit, filling its picture."""
    doc = Doc(FRUIT_SIZE, FRUIT_SIZE)
    half = FRUIT_SIZE / 2
    doc.add(decor.FRUITS[n - 1](doc, half, half, half * 0.8))
    return doc


def disc(size, fill):
    doc = Doc(size, size)
    doc.add(
        el(
            "circle",
            cx=num(size / 2),
            cy=num(size / 2),
            r=num(size / 2),
            fill=fill,
            shape_rendering="crispEdges",
        )
    )
    return doc


def pictures():
    table = {
        "Ph5_cake_main.png": plain_cake,
        "Ph5_cream.png": cream_bag,
        "roundi5.png": lambda: disc(90, p.WHITE),
        "close.png": lambda: disc(24, p.RED),
    }
    for n in range(1, 6):
        table[f"P5_Tool_1_use_{n}.png"] = lambda n=n: paint_fill(decor.PAINTS[n - 1])
        table[f"Ph5_Paintbrush_{n}.png"] = lambda n=n: brush_picture(n)
        table[f"Ph5_fruit_{n}.png"] = lambda n=n: fruit(n)
        table[f"P5_Tool_5_use_{n}.png"] = lambda n=n: garland(n)
        table[f"Ph5_1_thumb_{n}.png"] = lambda n=n: paint_pot(n)
        table[f"Ph5_2_thumb_{n}.png"] = lambda n=n: fruit_button(n)
        table[f"Ph5_3_thumb_{n}.png"] = lambda n=n: swirl_button(n)
        table[f"Ph5_5_thumb_{n}.png"] = lambda n=n: topper_button(n)
        for m in range(1, 6):
            table[f"P5_Tool_3_use_{n}_{m}.png"] = lambda n=n, m=m: cream_ring(n, m)
            table[f"Ph5_4_thumb_{n}_{m}.png"] = lambda n=n, m=m: pattern_button(n, m)
    return table
