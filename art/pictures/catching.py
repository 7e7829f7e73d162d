"""The fruit-catching room and Tobi's basket. The basket comes in two layers that register:
the back and inside (caught fruit lies on it) and the front wall with its rim lower, so the
fruit shows above the front. Its mouth is the catch band of the scene."""

from kit import palette as p
from kit.rooms import plant, rect, wall, wood_floor
from kit.shadow import ground
from kit.shapes import circle, ellipse, flat, line, rounded_rect, shaded, smooth, tube
from kit.svg import Doc, el, group

FLOOR = 1024 - 260  # the floor reaches y 260 from the bottom


def room():
    """Ph2_BG_i-pad.png: a sunny pantry wall with a garden door frame left to the window,
    fruit crates at the sides and the floor Tobi walks on."""
    doc = Doc(768, 1024)
    doc.add(wall(doc, 0, 0, 768, FLOOR, base=p.mix(p.CREAM, p.PINK, 0.18)))
    doc.add(rect(0, FLOOR - 70, 768, 70, p.mix(p.WOOD, p.CREAM, 0.35)))  # wainscot
    doc.add(rect(0, FLOOR - 74, 768, 8, p.tint(p.WOOD, 0.2)))
    doc.add(
        wood_floor(
            doc, 0, FLOOR, 768, 260, colour=p.mix(p.WOOD, p.ORANGE, 0.12), plank=64
        )
    )
    doc.add(rect(0, FLOOR, 768, 10, p.shade(p.WOOD, 0.18), opacity="0.5"))
    # A shelf of fruit bowls high on the right, out of the way of the falling fruit's start.
    shelf_y = 300
    doc.add(rect(470, shelf_y, 270, 16, p.shade(p.WOOD, 0.1)))
    doc.add(rect(470, shelf_y + 16, 270, 6, p.shade(p.WOOD, 0.3), opacity="0.5"))
    for cx, colour in ((520, p.RED), (605, p.ORANGE), (690, p.YELLOW)):
        doc.add(bowl(doc, cx, shelf_y, colour))
    # Crates of fruit on the floor at both edges, and a plant.
    doc.add(crate(doc, 20, FLOOR + 40, (p.RED, p.GREEN)))
    doc.add(crate(doc, 640, FLOOR + 50, (p.ORANGE, p.YELLOW)))
    doc.add(plant(700, FLOOR - 4, 70))
    # Soft light from the window on the wall.
    glow = doc.radial([(0, p.YELLOW, 0.22), (1, p.YELLOW, 0)])
    doc.add(el("ellipse", cx="200", cy="240", rx="300", ry="260", fill=glow))
    return doc


def _pale_fruit(doc, cx, cy, r, colour):
    """Room fruit: pale and without outline, so that it never looks like one to catch."""
    tone = p.tint(colour, 0.45)
    return group(
        shaded(doc, circle(cx, cy, r), tone, width=0, glossy=0.35),
        flat(
            ellipse(cx + r * 0.3, cy - r * 0.95, r * 0.35, r * 0.16),
            p.tint(p.LEAF, 0.45),
        ),
    )


def bowl(doc, cx, shelf_y, colour):
    fruit = [
        _pale_fruit(doc, cx - 18, shelf_y - 34, 16, colour),
        _pale_fruit(doc, cx + 14, shelf_y - 36, 15, p.ORANGE),
    ]
    dish = smooth(
        [
            (cx - 42, shelf_y - 30),
            (cx + 42, shelf_y - 30),
            (cx + 26, shelf_y),
            (cx - 26, shelf_y),
        ],
        tension=0.3,
    )
    return group(*fruit, shaded(doc, dish, p.tint(p.SKY, 0.35), width=0, glossy=0.3))


def crate(doc, x, y, colours):
    w, h = 110, 74
    fruit = [
        _pale_fruit(doc, x + 24 + 30 * i, y - 4, 18, colours[i % 2]) for i in range(3)
    ]
    box = rounded_rect(x, y, w, h, 6)
    slats = "".join(
        rect(x, y + k * 24, w, 3, p.shade(p.WOOD, 0.15), opacity="0.7") for k in (1, 2)
    )
    return group(
        ground(doc, x + w / 2, y + h, w * 0.6, 10),
        *fruit,
        shaded(doc, box, p.tint(p.WOOD, 0.25), inside=slats, width=0, glossy=0),
    )


# The basket, 200 x 100 (y from the top here; the scene's y runs up). The back's rear rim
# is 5 from the top; the front rim's upper edge is 55 from the top in the middle (the
# stroke counts: its centre line lies 6 lower), so caught fruit shows its top half.
def _weave(y0, y1, colour):
    out = ""
    for k in range(int((y1 - y0) // 14) + 1):
        out += line(
            [(0, y0 + 8 + 14 * k), (200, y0 + 8 + 14 * k)], 3, colour, opacity="0.75"
        )
    for x in range(20, 200, 26):
        out += line([(x, y0), (x - 6, y1)], 3, colour, opacity="0.5")
    return out


def basket_back():
    """Down_Basket.png: the inner back wall and the floor of the basket, and its handle."""
    doc = Doc(200, 100)
    handle = el(
        "path",
        d="M 22 14 C 26 -30 174 -30 178 14",
        fill="none",
        stroke=p.OUTLINE,
        stroke_width="14",
        stroke_linecap="round",
    )
    inner = smooth([(10, 8), (190, 8), (176, 96), (24, 96)], tension=0.2)
    doc.add(handle)
    doc.add(
        shaded(
            doc,
            inner,
            p.shade(p.WOOD, 0.28),
            inside=_weave(8, 96, p.shade(p.WOOD, 0.45)),
            width=4,
            glossy=0,
        )
    )
    doc.add(
        shaded(
            doc,
            rounded_rect(4, 2, 192, 12, 6),
            p.shade(p.WOOD, 0.08),
            width=3.5,
            glossy=0.3,
        )
    )
    return doc


def basket_front():
    """Up_Basket.png: the front wall, its rim dipping to 55 from the top in the middle."""
    doc = Doc(200, 100)
    wall_shape = smooth(
        [(6, 40), (100, 62), (194, 40), (180, 97), (20, 97)], tension=0.25
    )
    doc.add(
        shaded(
            doc,
            wall_shape,
            p.WOOD,
            inside=_weave(58, 97, p.shade(p.WOOD, 0.22)),
            width=4,
        )
    )
    doc.add(tube("M 6 40 Q 100 82 194 40", p.shade(p.WOOD, 0.06), 6, 13))
    return doc


def shadow():
    """shadow.png: a soft ground ellipse under Tobi's feet."""
    doc = Doc(220, 50)
    doc.add(ground(doc, 110, 25, 105, 22, opacity=0.28))
    return doc


def pictures():
    return {
        "Ph2_BG_i-pad.png": room,
        "Down_Basket.png": basket_back,
        "Up_Basket.png": basket_front,
        "shadow.png": shadow,
    }
