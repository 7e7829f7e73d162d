"""Bakery goods and shop furniture shared by the shell's pictures.

Each good takes outlined=True where it can be touched or is the subject of a card, and
outlined=False in rooms, where it is drawn paler and without the brown outline.
"""

from kit.palette import (
    CREAM,
    GREEN,
    OUTLINE,
    PINK,
    PLUM,
    PLUM_DARK,
    RED,
    WHITE,
    WOOD,
    YELLOW,
)
from kit.palette import mix, shade, tint
from kit.rooms import rect
from kit.shapes import circle, ellipse, flat, line, path, polygon, shaded, smooth
from kit.svg import el, group, num

CRUST = "#e3a24f"
CRUST_DARK = "#c98438"


def paint(doc, shape, fill, outlined, width=3.5, depth=None):
    """A shape in the card style (outlined) or the room style (paler, no outline)."""
    if outlined:
        return shaded(doc, shape, fill, width=width, depth=depth)
    return shaded(doc, shape, tint(fill, 0.18), depth=depth, glossy=0.35, width=0)


def plum(doc, cx, cy, r, outlined=True, leaf=True):
    """A plum: a purple oval with a seam, a stalk and a leaf."""
    body = smooth(
        [
            (cx, cy - r * 0.82),
            (cx + r * 0.8, cy - r * 0.6),
            (cx + r, cy + r * 0.15),
            (cx + r * 0.55, cy + r * 0.9),
            (cx - r * 0.35, cy + r * 0.95),
            (cx - r * 0.95, cy + r * 0.3),
            (cx - r * 0.85, cy - r * 0.5),
        ]
    )
    out = [paint(doc, body, PLUM, outlined, width=max(2.0, min(4.5, r * 0.12)))]
    seam = line(
        [
            (cx - r * 0.05, cy - r * 0.7),
            (cx - r * 0.32, cy),
            (cx - r * 0.1, cy + r * 0.7),
        ],
        max(1.5, r * 0.07),
        PLUM_DARK,
        smooth_it=True,
        opacity="0.6",
    )
    out.append(seam)
    stalk_colour = OUTLINE if outlined else shade(WOOD, 0.3)
    out.append(
        line(
            [(cx, cy - r * 0.78), (cx + r * 0.12, cy - r * 1.15)],
            max(2, r * 0.12),
            stalk_colour,
        )
    )
    if leaf:
        shape = smooth(
            [
                (cx + r * 0.1, cy - r * 0.95),
                (cx + r * 0.6, cy - r * 1.35),
                (cx + r * 1.05, cy - r * 1.15),
                (cx + r * 0.55, cy - r * 0.85),
            ],
            tension=0.8,
        )
        out.append(paint(doc, shape, GREEN, outlined, width=max(2.0, min(4, r * 0.1))))
    return group(*out)


def croissant(doc, cx, cy, s, outlined=False):
    """A croissant of five plump segments curling down at the ends."""
    out = []
    parts = [
        (-0.78, 0.18, 0.22, 0.2),
        (-0.42, -0.08, 0.3, 0.3),
        (0, -0.16, 0.34, 0.34),
        (0.42, -0.08, 0.3, 0.3),
        (0.78, 0.18, 0.22, 0.2),
    ]
    for i, (dx, dy, rx, ry) in enumerate(parts):
        colour = CRUST if i % 2 == 0 else mix(CRUST, YELLOW, 0.3)
        out.append(
            paint(
                doc,
                ellipse(cx + dx * s, cy + dy * s, rx * s, ry * s),
                colour,
                outlined,
                width=3,
            )
        )
    return group(*out)


def loaf(doc, cx, cy, s, outlined=False):
    """A round-topped loaf with three slashes."""
    body = smooth(
        [
            (cx - s, cy + s * 0.35),
            (cx - s * 0.9, cy - s * 0.25),
            (cx - s * 0.3, cy - s * 0.55),
            (cx + s * 0.4, cy - s * 0.52),
            (cx + s * 0.95, cy - s * 0.2),
            (cx + s, cy + s * 0.35),
        ],
        tension=0.9,
    )
    out = [paint(doc, body, CRUST_DARK, outlined, width=3.5)]
    for k in (-0.45, 0, 0.45):
        out.append(
            line(
                [
                    (cx + k * s - s * 0.12, cy - s * 0.2),
                    (cx + k * s + s * 0.12, cy - s * 0.42),
                ],
                max(2, s * 0.09),
                tint(CRUST, 0.4),
            )
        )
    return group(*out)


def tart(doc, cx, cy, s, outlined=False):
    """A plum tart seen from the front: crust dish, purple filling and a cream dot."""
    dish = smooth(
        [
            (cx - s, cy - s * 0.15),
            (cx + s, cy - s * 0.15),
            (cx + s * 0.85, cy + s * 0.35),
            (cx - s * 0.85, cy + s * 0.35),
        ],
        tension=0.3,
    )
    top = ellipse(cx, cy - s * 0.18, s * 0.95, s * 0.3)
    out = [
        paint(doc, dish, CRUST, outlined, width=3.5),
        paint(doc, top, CRUST, outlined, width=3.5),
    ]
    out.append(
        paint(
            doc, ellipse(cx, cy - s * 0.2, s * 0.75, s * 0.2), PLUM, outlined, width=2.5
        )
    )
    for dx in (-0.4, 0, 0.4):
        out.append(
            flat(
                ellipse(cx + dx * s, cy - s * 0.24, s * 0.16, s * 0.07),
                tint(PLUM, 0.35),
            )
        )
    out.append(flat(circle(cx, cy - s * 0.33, s * 0.1), WHITE))
    return group(*out)


def cupcake(doc, cx, cy, s, cream=PINK, wrapper=None, outlined=False, top=PLUM):
    """A cupcake standing on (cx, cy): pleated wrapper, cream swirl and a fruit on top."""
    wrapper = wrapper or tint(RED, 0.25)
    case = polygon(
        [
            (cx - s * 0.55, cy - s * 0.7),
            (cx + s * 0.55, cy - s * 0.7),
            (cx + s * 0.42, cy),
            (cx - s * 0.42, cy),
        ]
    )
    stripes = "".join(
        line(
            [(cx + k * s * 0.5, cy - s * 0.68), (cx + k * s * 0.4, cy - s * 0.02)],
            max(1.5, s * 0.06),
            shade(wrapper, 0.15),
        )
        for k in (-0.6, -0.2, 0.2, 0.6)
    )
    swirl = smooth(
        [
            (cx - s * 0.65, cy - s * 0.68),
            (cx - s * 0.6, cy - s * 1.0),
            (cx - s * 0.25, cy - s * 1.22),
            (cx, cy - s * 1.5),
            (cx + s * 0.28, cy - s * 1.22),
            (cx + s * 0.62, cy - s * 1.0),
            (cx + s * 0.65, cy - s * 0.68),
        ],
        tension=0.8,
    )
    width = 3 if s < 40 else 4
    if outlined:
        case_drawn = shaded(doc, case, wrapper, inside=stripes, width=width)
    else:
        case_drawn = shaded(
            doc, case, tint(wrapper, 0.18), inside=stripes, glossy=0, width=0
        )
    out = [case_drawn, paint(doc, swirl, cream, outlined, width=width)]
    out.append(
        line(
            [(cx - s * 0.45, cy - s * 0.92), (cx + s * 0.4, cy - s * 1.05)],
            max(1.5, s * 0.06),
            tint(cream, 0.5),
            opacity="0.8",
        )
    )
    if top:
        out.append(
            plum(doc, cx + s * 0.05, cy - s * 1.62, s * 0.22, outlined, leaf=False)
        )
    return group(*out)


def donut(doc, cx, cy, s, icing=PINK, outlined=False):
    """A ring doughnut seen from the side, with icing and sprinkles."""
    ring = ellipse(cx, cy, s, s * 0.55)
    out = [paint(doc, ring, CRUST, outlined, width=3.5)]
    ice = smooth(
        [
            (cx - s * 0.95, cy - s * 0.05),
            (cx - s * 0.7, cy - s * 0.45),
            (cx, cy - s * 0.55),
            (cx + s * 0.7, cy - s * 0.45),
            (cx + s * 0.95, cy - s * 0.05),
            (cx + s * 0.5, cy + s * 0.12),
            (cx, cy + s * 0.02),
            (cx - s * 0.5, cy + s * 0.15),
        ],
        tension=0.8,
    )
    out.append(paint(doc, ice, icing, outlined, width=3))
    out.append(flat(ellipse(cx, cy - s * 0.2, s * 0.28, s * 0.1), shade(CRUST, 0.25)))
    for i, (dx, dy) in enumerate(
        ((-0.6, -0.25), (-0.3, -0.4), (0.35, -0.38), (0.62, -0.22), (0.05, -0.45))
    ):
        colours = (YELLOW, "#7fd4f5", GREEN, WHITE, "#ff9f3d")
        out.append(
            el(
                "rect",
                x=num(cx + dx * s - 4),
                y=num(cy + dy * s - 1.5),
                width="8",
                height="3",
                rx="1.5",
                fill=colours[i],
                transform=f"rotate({(i * 47) % 90 - 45} {num(cx + dx * s)} {num(cy + dy * s)})",
            )
        )
    return group(*out)


def cake_stand(doc, cx, y, w, outlined=False):
    """A pale cake stand whose plate top is at y."""
    foot = smooth(
        [
            (cx - w * 0.12, y),
            (cx + w * 0.12, y),
            (cx + w * 0.06, y + w * 0.3),
            (cx + w * 0.22, y + w * 0.38),
            (cx - w * 0.22, y + w * 0.38),
            (cx - w * 0.06, y + w * 0.3),
        ],
        tension=0.4,
    )
    plate = ellipse(cx, y, w / 2, w * 0.06)
    return group(
        paint(doc, foot, "#e9f3f7", outlined), paint(doc, plate, WHITE, outlined)
    )


def display_case(doc, x, y, w, h, seed=0):
    """The shop's glass counter, top at y: marble top, glass front with goods, wooden base."""
    out = []
    top_h = 26
    out.append(rect(x, y, w, top_h, "#fff6e6", rx="10"))
    out.append(rect(x, y + top_h - 8, w, 8, mix(CREAM, WOOD, 0.6)))
    base_y = y + h * 0.7
    glass = doc.linear([(0, "#e6f6fb"), (1, "#cdeaf2")])
    out.append(rect(x, y + top_h, w, base_y - y - top_h, glass))
    shelf_y = y + top_h + (base_y - y - top_h) * 0.55
    goods = [
        croissant,
        tart,
        cupcake,
        loaf,
        donut,
        cupcake,
        tart,
        croissant,
        donut,
        loaf,
    ]
    count = max(3, int(w // 120))
    for row, gy in enumerate((shelf_y - 8, base_y - 8)):
        for i in range(count):
            gx = x + (i + 0.5) * w / count
            draw = goods[(i + row * 3 + seed) % len(goods)]
            s = 46 if draw is not cupcake else 40
            if draw is cupcake:
                out.append(
                    cupcake(
                        doc,
                        gx,
                        gy + 2,
                        s,
                        cream=(PINK, CREAM, "#c7a4e0")[(i + row) % 3],
                    )
                )
            elif draw is donut:
                out.append(
                    donut(
                        doc, gx, gy - s * 0.5, s * 0.9, icing=(PINK, "#c7a4e0")[i % 2]
                    )
                )
            else:
                out.append(draw(doc, gx, gy - s * 0.35, s))
        out.append(rect(x, gy, w, 8, tint("#9fd0dc", 0.2)))
    # glass glints over the goods
    for gx in (0.12, 0.55):
        out.append(
            el(
                "path",
                d=f"M {num(x + w * gx)} {num(y + top_h + 10)} l 40 0 l -70 {num(base_y - y - top_h - 20)} l -40 0 Z",
                fill=WHITE,
                opacity="0.35",
            )
        )
    wood = doc.linear([(0, tint(WOOD, 0.1)), (1, shade(WOOD, 0.08))])
    out.append(rect(x, base_y, w, y + h - base_y, wood))
    panels = max(2, int(w // 180))
    for i in range(panels):
        px = x + i * w / panels
        out.append(
            rect(
                px + 14,
                base_y + 14,
                w / panels - 28,
                y + h - base_y - 28,
                tint(WOOD, 0.35),
                rx="12",
            )
        )
    out.append(rect(x, base_y, w, 10, shade(WOOD, 0.12)))
    return group(*out)


def layer_cake(doc, cx, base, w, outlined=False, icing=PINK, sponge=CREAM, fruit=True):
    """A round two-layer cake standing on y = base: sponge, jam stripe, dripping icing, plums."""
    h = w * 0.62
    ry = w * 0.12
    x0, x1 = cx - w / 2, cx + w / 2
    body = path(
        f"M {num(x0)} {num(base - h)} L {num(x1)} {num(base - h)} L {num(x1)} {num(base)} "
        f"A {num(w / 2)} {num(ry)} 0 0 1 {num(x0)} {num(base)} Z",
        (x0, base - h, x1, base + ry),
    )
    jam = el(
        "rect",
        x=num(x0),
        y=num(base - h * 0.42),
        width=num(w),
        height=num(h * 0.1),
        fill=tint(RED, 0.2 if outlined else 0.35),
    )
    width = 4 if outlined else 0
    if outlined:
        out = [shaded(doc, body, sponge, inside=jam, width=width)]
    else:
        out = [shaded(doc, body, tint(sponge, 0.1), inside=jam, glossy=0.3, width=0)]
    out.append(
        paint(doc, icing_cap(cx, base - h, w, ry, h * 0.3), icing, outlined, width=3.5)
    )
    if fruit:
        for dx in (-0.28, 0, 0.28):
            out.append(
                plum(
                    doc,
                    cx + dx * w,
                    base - h - ry * 1.1,
                    w * 0.09,
                    outlined,
                    leaf=dx == 0,
                )
            )
    return group(*out)


def icing_cap(cx, top, w, ry, drip):
    """Icing over a cake's top ellipse (centre y = top) with round drips down its side."""
    x0 = cx - w / 2 - 2
    count = 6
    step = (w + 4) / count
    d = [f"M {num(x0)} {num(top)}"]
    d.append(f"A {num(w / 2 + 2)} {num(ry)} 0 0 1 {num(x0 + w + 4)} {num(top)}")
    for i in range(count, 0, -1):
        right = x0 + i * step
        left = right - step
        length = drip * (1.0 if i % 2 else 0.55) + ry * 0.6
        r = step * 0.26
        mid = (left + right) / 2
        d.append(f"L {num(mid + r)} {num(top + ry * 0.4)}")
        d.append(f"L {num(mid + r)} {num(top + length)}")
        d.append(f"A {num(r)} {num(r)} 0 0 1 {num(mid - r)} {num(top + length)}")
        d.append(f"L {num(mid - r)} {num(top + ry * 0.4)}")
    d.append(f"L {num(x0)} {num(top)} Z")
    return path(" ".join(d), (x0, top - ry, x0 + w + 4, top + drip + ry))
