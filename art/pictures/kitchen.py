"""Level 3, the kitchen: the room (clean under its dirt sprites), the tool shelf and its
icons, the dust, splashes and puddles, the broken stove and the five new ones, the right
panel, the board with its thumb and hint cards, and the stove's flames and the mop's suds.

SVG rows run down; `doc.up` turns a height from the lower edge into a row.
"""

import random

from kit import palette as p
from kit.export import Text
from kit.rooms import rect, shelf, sky_window, tiles, wall, wood_floor
from kit.shadow import ground
from kit.shapes import (
    circle,
    cream_card,
    ellipse,
    flat,
    line,
    rounded_rect,
    shaded,
    smooth,
    tube,
)
from kit.svg import Doc, el, group, num
from pictures import cleaning_kit as ck
from pictures import stoves
from pictures.particles import plist

MUD = "#8a6447"


def background():
    """phase3_i-pad.png: a clean kitchen; floor below y 310, cabinets 320..505, worktop
    505..535 and a wall socket at (707,581)."""
    doc = Doc(768, 1024)
    doc.add(wall(doc, 0, 0, 768, 500, base=p.CREAM))
    doc.add(tiles(doc, 0, 330, 768, 160, size=46, colour=p.TEAL, seed=9))
    doc.add(sky_window(doc, 282, 112, 206, 150, seed=3))
    doc.add(shelf(548, 232, 160, jars=(p.PINK, p.YELLOW, p.SKY)))
    doc.add(hanging_pans(566, 340))
    doc.add(room_pot(648, 489, 58, p.TEAL))
    doc.add(rect(0, 489, 768, 30, p.tint(p.WOOD, 0.55), rx="6"))
    doc.add(rect(0, 513, 768, 8, p.tint(p.WOOD, 0.1)))
    front = doc.linear([(0, p.tint(p.WOOD, 0.45)), (1, p.tint(p.WOOD, 0.2))])
    doc.add(rect(0, 519, 768, 187, front))
    for i in (0, 1, 4, 5):
        x = 14 + i * 126
        doc.add(rect(x, 532, 112, 160, p.tint(p.WOOD, 0.55), rx="12"))
        doc.add(
            el("circle", cx=num(x + 96), cy="590", r="6", fill=p.tint(p.WOOD, 0.05))
        )
    doc.add(room_oven(268, 532, 234, 160))
    doc.add(wood_floor(doc, 0, 706, 768, 318, plank=70, seed=4))
    # the wall socket the wire plugs into (the right panel covers it while it is out)
    doc.add(flat(rounded_rect(686, 420, 44, 46, 10), p.WHITE))
    doc.add(flat(circle(700, 443, 4), p.tint(p.OUTLINE, 0.4)))
    doc.add(flat(circle(716, 443, 4), p.tint(p.OUTLINE, 0.4)))
    doc.add(ground(doc, 430, 720, 220, 16, 0.12))
    return doc


def room_pot(cx, base, w, colour):
    """A pale stock pot standing on the worktop at y `base`, lid and handles on."""
    h = w * 0.7
    body = p.tint(colour, 0.45)
    return group(
        flat(
            rounded_rect(cx - w * 0.62, base - h * 0.78, w * 1.24, 12, 6),
            p.tint(colour, 0.2),
        ),
        flat(rounded_rect(cx - w / 2, base - h, w, h, w * 0.16), body),
        flat(
            rounded_rect(cx - w * 0.4, base - h * 0.62, w * 0.8, h * 0.3, 8),
            p.tint(colour, 0.6),
        ),
        flat(ellipse(cx, base - h, w * 0.56, 9), p.tint(colour, 0.25)),
        flat(circle(cx, base - h - 12, 7), p.tint(p.ORANGE, 0.35)),
        flat(
            rounded_rect(cx - w * 0.36, base - h * 0.9, 8, h * 0.6, 4),
            p.WHITE,
            opacity="0.5",
        ),
    )


def hanging_pans(x, y):
    """A rail on the tiles with a frying pan, a ladle and a saucepan hanging from hooks."""
    steel = p.tint(p.STEEL, 0.35)
    out = [rect(x, y - 5, 124, 10, p.tint(p.WOOD, 0.15), rx="5")]
    for hx in (x + 22, x + 62, x + 100):
        out.append(line([(hx, y), (hx, y + 12)], 3, p.tint(p.OUTLINE, 0.45)))
    # the frying pan, its handle up
    out.append(flat(rounded_rect(x + 17, y + 10, 10, 26, 5), p.tint(p.OUTLINE, 0.5)))
    out.append(flat(circle(x + 22, y + 54, 20), p.tint(p.RED, 0.45)))
    out.append(flat(circle(x + 22, y + 54, 13), p.tint(p.RED, 0.25)))
    # the ladle
    out.append(flat(rounded_rect(x + 59, y + 10, 6, 38, 3), steel))
    out.append(flat(ellipse(x + 62, y + 52, 11, 9), steel))
    # the saucepan
    out.append(flat(rounded_rect(x + 96, y + 10, 8, 20, 4), p.tint(p.OUTLINE, 0.5)))
    out.append(flat(rounded_rect(x + 84, y + 28, 32, 30, 8), p.tint(p.ORANGE, 0.45)))
    out.append(flat(rounded_rect(x + 80, y + 26, 40, 7, 3), p.tint(p.ORANGE, 0.25)))
    return group(*out)


def room_oven(x, y, w, h):
    """The oven built in under the stove: a pale door with a window and a handle."""
    return group(
        rect(x, y, w, h, p.tint(p.STEEL, 0.55), rx="12"),
        rect(x + 12, y + 10, w - 24, 12, p.tint(p.STEEL, 0.3), rx="6"),
        rect(x + 28, y + 40, w - 56, h - 62, p.tint("#4b5b7a", 0.45), rx="14"),
        rect(x + 40, y + 50, 40, 8, p.WHITE, rx="4", opacity="0.5"),
        rect(x, y + h - 14, w, 14, p.tint(p.STEEL, 0.35), rx="6"),
    )


def tool_panel():
    return ck.tool_shelf(154, 620, p.TEAL, (104, 196, 336, 444, 560), 12, 0.55, 0.1)


def napkin_icon():
    doc = Doc(96, 64)
    doc.add(ck.napkin(doc, 48, 32, 40, 24))
    return doc


def spray_icon():
    doc = Doc(60, 100)
    doc.add(group(ck.spray_bottle(doc, False), transform="translate(-2 4) scale(0.49)"))
    return doc


def mop(doc, head_x, head_y, grip_x, grip_y, scale=1.0):
    """A mop from its grip down to its head: handle, a band and fluffy yellow strands."""
    s = scale
    handle = tube(
        f"M {num(grip_x)} {num(grip_y)} L {num(head_x + 4 * s)} {num(head_y - 30 * s)}",
        p.BLUE,
        7 * s,
        14 * s,
    )
    strands = smooth(
        [
            (head_x - 44 * s, head_y + 24 * s),
            (head_x - 30 * s, head_y - 20 * s),
            (head_x, head_y - 30 * s),
            (head_x + 30 * s, head_y - 20 * s),
            (head_x + 44 * s, head_y + 24 * s),
            (head_x, head_y + 32 * s),
        ],
        tension=0.8,
    )
    lines = "".join(
        el(
            "path",
            d=f"M {num(head_x + dx * s)} {num(head_y - 20 * s)} L {num(head_x + dx * 1.3 * s)} {num(head_y + 28 * s)}",
            stroke=p.shade(p.YELLOW, 0.25),
            stroke_width="3",
        )
        for dx in (-24, -8, 8, 24)
    )
    return group(
        handle,
        shaded(doc, strands, p.YELLOW, inside=lines, width=4),
        shaded(
            doc,
            rounded_rect(head_x - 20 * s, head_y - 36 * s, 40 * s, 14 * s, 5 * s),
            p.RED,
            width=3,
            glossy=0,
        ),
    )


def mop_icon():
    doc = Doc(90, 116)
    doc.add(mop(doc, 44, 84, 66, 10, 0.8))
    return doc


def mop_use():
    """phase3_use_floorcleaner.png: head centred at (55,35), grip at (65,155)."""
    doc = Doc(130, 170)
    doc.add(mop(doc, 55, doc.up(35), 65, doc.up(155)))
    return doc


def wire_coil(doc, cy=44):
    """A coil of red, blue and green wire with a yellow plug, 96 wide."""
    out = []
    for i, colour in enumerate((p.GREEN, p.BLUE, p.RED)):
        for stroke, width in ((p.OUTLINE, "11"), (colour, "6")):
            out.append(
                el(
                    "ellipse",
                    cx="44",
                    cy=num(cy),
                    rx=num(34 - i * 9),
                    ry=num(28 - i * 7),
                    fill="none",
                    stroke=stroke,
                    stroke_width=width,
                )
            )
    out.append(
        shaded(
            doc, rounded_rect(70, cy - 36, 22, 18, 5), p.YELLOW, width=3.5, glossy=0.3
        )
    )
    out.append(
        el(
            "path",
            d=f"M 92 {num(cy - 32)} L 95 {num(cy - 32)} M 92 {num(cy - 22)} L 95 {num(cy - 22)}",
            stroke=p.OUTLINE,
            stroke_width="3",
        )
    )
    return group(*out)


def wire_icon():
    """phase3_wire-jigsaw.png: a coil of wire; the icon itself is dragged."""
    doc = Doc(96, 84)
    doc.add(wire_coil(doc))
    return doc


def stove_drawing(doc, colour, x=0, y=0, w=340, h=130, broken=False):
    """A three-burner stove in a 340 x 130 frame: burner tops at (65,122), (176,121),
    (283,121) from below, knobs on the front and one outline round it all."""
    body = rounded_rect(x + 4, y + 22, w - 8, h - 26, 18)
    knobs = "".join(
        shaded(
            doc,
            circle(x + kx, y + 92, 9),
            p.tint(colour, 0.5) if not broken else "#8b7f74",
            width=3,
            glossy=0.4,
        )
        for kx in (70, 130, 210, 270)
    )
    door = flat(
        rounded_rect(x + 40, y + 60, w - 80, 18, 8),
        p.shade(colour, 0.15) if not broken else "#6e6258",
    )
    rust = ""
    if broken:
        rust = "".join(
            ck.smudge(doc, x + cx, y + cy, r, r * 0.6, c, i)
            for i, (cx, cy, r, c) in enumerate(
                (
                    (40, 60, 20, "#a0562c"),
                    (300, 100, 18, "#8a4a2a"),
                    (180, 110, 14, "#5f4a40"),
                )
            )
        )
    out = [shaded(doc, body, colour, depth=12, inside=door + rust, width=4.5)]
    out.append(knobs)
    out.append(
        shaded(
            doc,
            rounded_rect(x + 12, y + 4, w - 24, 24, 10),
            p.shade(colour, 0.25) if not broken else "#6e6258",
            depth=5,
            width=4,
        )
    )
    for bx in (65, 176, 283):
        out.append(
            el(
                "ellipse",
                cx=num(x + bx),
                cy=num(y + 12),
                rx="34",
                ry="8",
                fill="#4b5b7a" if not broken else "#4e423b",
                stroke=p.OUTLINE,
                stroke_width="3",
            )
        )
    if broken:
        out.append(
            el(
                "path",
                d=f"M {x + 150} {y + 30} L {x + 170} {y + 60} L {x + 158} {y + 80}",
                fill="none",
                stroke=p.OUTLINE,
                stroke_width="3",
            )
        )
    return group(*out)


def stove(n):
    doc = Doc(340, 130)
    doc.add(stoves.stove(doc, n))
    return doc


def broken_stove():
    doc = Doc(340, 130)
    doc.add(
        group(
            stove_drawing(doc, "#b4a596", broken=True),
            transform="translate(6 2) scale(0.965)",
        )
    )
    return doc


def stove_thumb(n):
    doc = Doc(88, 80)
    doc.add(cream_card(doc, rounded_rect(4, 4, 80, 72, 16), 5, 0.35, 3))
    # drawn taller than in the room, so that its front reads at this size
    doc.add(
        group(stoves.stove(doc, n, 340, 200), transform="translate(5 16) scale(0.23)")
    )
    return doc


def stove_icon():
    """phase3_stove.png: the red stove of the choices, lit."""
    doc = Doc(110, 80)
    doc.add(
        group(stoves.stove(doc, 1, 340, 170), transform="translate(4 26) scale(0.3)")
    )
    for bx in (24, 57, 89):
        doc.add(
            el(
                "path",
                d=f"M {bx} 28 C {bx - 10} 27 {bx - 8} 14 {bx} 5 C {bx + 8} 14 {bx + 10} 27 {bx} 28 Z",
                fill=p.ORANGE,
                stroke=p.OUTLINE,
                stroke_width="2",
            )
        )
        doc.add(flat(ellipse(bx, 21, 3, 4), p.YELLOW))
        doc.add(flat(ellipse(bx, 26, 5, 2.5), p.SKY))
    return doc


def splat(cx, cy, rx, ry, seed, spikes=11, reach=0.35, dip=(0.62, 0.78)):
    """A spilled shape: a round middle with lobes thrown out unevenly, as a splash lands;
    `dip` is how far in the edge comes between two lobes (1 is no dip: a puddle)."""
    from math import cos, sin

    rng = random.Random(seed)
    points = []
    for i in range(spikes * 2):
        a = i / (spikes * 2) * 6.283 + rng.uniform(-0.08, 0.08)
        k = (1.0 + rng.uniform(0.05, reach)) if i % 2 == 0 else rng.uniform(*dip)
        points.append((cx + rx * k * cos(a), cy + ry * k * sin(a)))
    return smooth(points, tension=0.7)


def drops(doc, colour, spots, outline=True):
    """Little drops flung clear of a spill, each with its glint."""
    out = []
    for x, y, r in spots:
        out.append(
            shaded(
                doc,
                circle(x, y, r),
                colour,
                depth=1,
                glossy=0,
                width=2 if outline else 0,
                stroke=p.tint(p.OUTLINE, 0.4),
            )
        )
        out.append(
            flat(circle(x - r * 0.35, y - r * 0.35, r * 0.3), p.WHITE, opacity="0.7")
        )
    return group(*out)


def crumbs(spots, colour):
    """Bread crumbs: little broken polygons with a dark edge."""
    out = []
    for x, y, r, turn in spots:
        crumb = el(
            "path",
            d=f"M {num(x - r)} {num(y)} L {num(x - r * 0.3)} {num(y - r)} L {num(x + r)} {num(y - r * 0.4)} "
            f"L {num(x + r * 0.6)} {num(y + r * 0.8)} L {num(x - r * 0.5)} {num(y + r * 0.7)} Z",
            fill=colour,
            stroke=p.shade(colour, 0.45),
            stroke_width="1.5",
            stroke_linejoin="round",
            transform=f"rotate({turn} {num(x)} {num(y)})",
        )
        out.append(crumb)
    return group(*out)


def dust():
    """Crumbs and grey dust on a cabinet door: a fuzzy smear, a fingerprint and crumbs."""
    doc = Doc(80, 70)
    doc.add(ck.smudge(doc, 40, 36, 32, 24, "#a3978a", 11))
    for r, op in ((9, "0.55"), (6, "0.55"), (3, "0.55")):
        doc.add(
            el(
                "ellipse",
                cx="30",
                cy="30",
                rx=str(r),
                ry=str(r + 2),
                fill="none",
                stroke="#7d7165",
                stroke_width="1.5",
                opacity=op,
            )
        )
    doc.add(
        crumbs(
            [
                (52, 26, 5, 10),
                (60, 44, 4, 40),
                (44, 50, 3.5, 75),
                (22, 48, 3, 20),
                (58, 14, 2.5, 0),
            ],
            "#d9a25a",
        )
    )
    return doc


def grease():
    """A greasy smear: a wiped streak of brown-gold with runs down it and a shine."""
    doc = Doc(80, 70)
    smear = smooth(
        [(8, 30), (24, 18), (52, 14), (72, 22), (70, 38), (48, 42), (22, 44), (10, 40)],
        tension=0.8,
    )
    doc.add(flat(smear, "#b8862e", opacity="0.85"))
    for x, length in ((24, 18), (42, 24), (60, 14)):
        doc.add(
            flat(rounded_rect(x - 3.5, 36, 7, length, 3.5), "#b8862e", opacity="0.85")
        )
        doc.add(flat(circle(x, 36 + length, 4.5), "#a57524", opacity="0.9"))
    for y in (22, 30):
        doc.add(
            el(
                "path",
                d=f"M 16 {y + 6} Q 40 {y - 4} 66 {y + 2}",
                fill="none",
                stroke="#8f6520",
                stroke_width="2",
                opacity="0.5",
            )
        )
    doc.add(flat(ellipse(36, 22, 14, 3.5), p.WHITE, opacity="0.55"))
    return doc


def splash():
    """Spilled tomato sauce: a red splat, its flung drops and a glossy shine."""
    doc = Doc(76, 70)
    doc.add(
        shaded(
            doc,
            splat(36, 30, 24, 19, 13, spikes=6, reach=0.25, dip=(0.8, 0.9)),
            p.RED,
            depth=4,
            glossy=0,
            width=2.5,
            stroke=p.shade(p.RED, 0.4),
        )
    )
    for x, length in ((28, 20), (44, 28)):  # the sauce runs down the door
        doc.add(flat(rounded_rect(x - 3.5, 36, 7, length, 3.5), p.RED))
        doc.add(flat(circle(x, 36 + length, 4.5), p.shade(p.RED, 0.1)))
    doc.add(flat(ellipse(30, 24, 8, 4), p.WHITE, opacity="0.55"))
    doc.add(flat(circle(45, 32, 3), p.shade(p.RED, 0.25)))
    doc.add(drops(doc, p.RED, [(66, 14, 4), (8, 56, 3.5), (68, 56, 3), (10, 12, 2.5)]))
    return doc


# colour of each floor spill, and what floats in it
PUDDLES = {1: MUD, 2: p.ORANGE, 3: "#c8a93a", 4: "#fbfdff"}


def puddle_bits(doc, n):
    if n == 1:  # mud: pebbles and a boot's print
        return group(
            crumbs([(40, 40, 5, 20), (82, 30, 4, 60), (96, 46, 3, 0)], "#6b4c35"),
            el(
                "path",
                d="M 56 22 q 10 -4 18 2 q 4 10 -4 18 q -12 4 -16 -6 z",
                fill=p.shade(MUD, 0.3),
                opacity="0.7",
            ),
        )
    if n == 2:  # juice: bits of pulp and a pip
        return group(
            *[
                flat(
                    ellipse(x, y, 5, 2.5),
                    p.tint(p.ORANGE, 0.45),
                    transform=f"rotate({t} {x} {y})",
                )
                for x, y, t in ((44, 32, 20), (80, 40, -30), (62, 46, 60))
            ],
            flat(ellipse(90, 28, 3, 4.5), "#fff3c8"),
        )
    if n == 3:  # oil: a rainbow sheen
        return group(
            *[
                el(
                    "path",
                    d=f"M {34 + k * 6} {40 - k * 2} Q 64 {20 + k * 3} {96 - k * 6} {36 + k}",
                    fill="none",
                    stroke=c,
                    stroke_width="2.5",
                    opacity="0.6",
                )
                for k, c in enumerate(("#e8776b", "#f2d35c", "#7cc7a0", "#7aa5e0"))
            ]
        )
    return group(
        flat(ellipse(62, 36, 26, 10), "#eef6ff"),
        el(
            "ellipse",
            cx="62",
            cy="36",
            rx="34",
            ry="14",
            fill="none",
            stroke="#d6e6f2",
            stroke_width="2",
        ),
    )


def puddle(n):
    """A spill on the floor: a splat ringed in the game's outline, with its shadow, flung
    drops, the window's shine and what it holds."""
    doc = Doc(130, 70)
    colour = PUDDLES[n]
    dark = p.shade(colour, 0.18) if n != 4 else "#cfe0ee"
    doc.add(flat(ellipse(64, 44, 52, 19), p.shade(p.WOOD, 0.35), opacity="0.35"))
    doc.add(
        shaded(
            doc,
            splat(62, 36, 46, 22, 20 + n, spikes=7, reach=0.14, dip=(0.9, 0.98)),
            colour,
            dark=dark,
            depth=7,
            glossy=0.3,
            width=3.5,
            stroke=p.tint(p.OUTLINE, 0.15),
        )
    )
    doc.add(puddle_bits(doc, n))
    for x, y, rx, ry in ((40, 26, 12, 3.5), (60, 23, 5, 2.5)):  # the window's shine
        doc.add(flat(ellipse(x, y, rx, ry), p.WHITE, opacity="0.85"))
    doc.add(
        drops(doc, colour, [(118, 20, 4.5), (10, 58, 4), (122, 54, 3), (16, 14, 2.5)])
    )
    return doc


def napkin_use():
    doc = Doc(130, 120)
    doc.add(ck.napkin(doc, 65, 60, 56, 48))
    return doc


def right_panel():
    doc = Doc(170, 700)
    doc.add(shaded(doc, rounded_rect(8, 4, 158, 692, 40), p.WOOD, depth=12, glossy=0.3))
    doc.add(flat(rounded_rect(22, 22, 130, 656, 28), p.tint(p.WOOD, 0.5)))
    return doc


def _tile(doc, inside):
    return group(
        shaded(
            doc,
            rounded_rect(-24, -24, 48, 48, 12),
            p.tint(p.WOOD, 0.6),
            width=3,
            glossy=0,
        ),
        inside,
    )


PICTOS = {
    1: (
        lambda d: ck.napkin(d, 0, 0, 24, 16),
        lambda d: _tile(d, ck.smudge(d, 0, 0, 14, 12, "#9c8a78", 2)),
    ),
    2: (
        lambda d: group(
            ck.spray_bottle(d, False), transform="translate(-18 -38) scale(0.4)"
        ),
        lambda d: _tile(d, ck.smudge(d, 0, 0, 14, 12, p.RED, 3, drip=True)),
    ),
    3: (
        lambda d: mop(d, 0, 18, 12, -26, 0.5),
        lambda d: group(
            flat(ellipse(0, 4, 26, 12), MUD),
            flat(ellipse(-6, 0, 8, 3), p.WHITE, opacity="0.5"),
        ),
    ),
    4: (
        lambda d: group(
            stove_drawing(d, "#b4a596", broken=True),
            transform="translate(-26 -10) scale(0.155)",
        ),
        lambda d: group(
            stoves.stove(d, 1), transform="translate(-26 -10) scale(0.155)"
        ),
    ),
    5: (lambda d: wire_coil_small(d), lambda d: cut_wire(d)),
}


def wire_coil_small(doc):
    """The wire tool as on the shelf, about 56 across, centred on the origin."""
    return group(wire_coil(doc), transform="translate(-29 -26) scale(0.6)")


def cut_wire(doc):
    """What the wire tool mends: a red cable cut in two, sparking in the gap."""
    ends = tube("M -28 10 C -20 2 -14 2 -8 4", p.RED, 6, 11) + tube(
        "M 8 -2 C 14 -6 20 -8 28 -4", p.RED, 6, 11
    )
    return ends + spark(0, -6, 13)


def spark(cx, cy, r):
    """A four-pointed yellow spark."""
    k = r / 3
    d = (
        f"M {num(cx)} {num(cy - r)} L {num(cx + k)} {num(cy - k)} L {num(cx + r)} {num(cy)} "
        f"L {num(cx + k)} {num(cy + k)} L {num(cx)} {num(cy + r)} L {num(cx - k)} {num(cy + k)} "
        f"L {num(cx - r)} {num(cy)} L {num(cx - k)} {num(cy - k)} Z"
    )
    return el(
        "path",
        d=d,
        fill=p.YELLOW,
        stroke=p.OUTLINE,
        stroke_width="2.5",
        stroke_linejoin="round",
    )


def board():
    """phase3_noticeboard.png: rows from the top: dust, stains, floor, stove, wires."""
    return ck.board(
        [PICTOS[n][0] for n in PICTOS], [PICTOS[n][1] for n in PICTOS], p.TEAL
    )


def thumb():
    doc = Doc(120, 130)
    ck.checklist_thumb(doc, p.TEAL)
    return doc


def flame():
    """One tongue of a gas flame: a blue foot, a yellow heart and an orange tip, in the
    upper two thirds; the lower third is clear, so that the foot sits on the emitter."""
    doc = Doc(32, 64)
    tongue = "M 16 2 C 22 12 29 22 28 32 C 27 40 22 44 16 44 C 10 44 5 40 4 32 C 3 22 10 12 16 2 Z"
    heart = "M 16 16 C 20 22 23 28 22 34 C 21 39 19 41 16 41 C 13 41 11 39 10 34 C 9 28 12 22 16 16 Z"
    foot = "M 16 29 C 21 33 24 37 23 41 C 22 44 19 45 16 45 C 13 45 10 44 9 41 C 8 37 11 33 16 29 Z"
    glow = doc.linear([(0, p.RED, 0.9), (0.45, p.ORANGE, 1), (1, p.ORANGE, 1)])
    doc.add(el("path", d=tongue, fill=glow))
    doc.add(el("path", d=heart, fill=p.YELLOW))
    doc.add(el("path", d=foot, fill=p.SKY))
    doc.add(el("ellipse", cx="16", cy="41", rx="4", ry="2.5", fill=p.tint(p.SKY, 0.6)))
    return doc


def suds():
    doc = Doc(32, 32)
    fill = doc.radial(
        [
            (0, p.WHITE, 0.95),
            (0.7, p.tint(p.WOOD, 0.6), 0.6),
            (1, p.tint(p.WOOD, 0.6), 0),
        ]
    )
    doc.add(el("circle", cx="16", cy="16", r="16", fill=fill))
    return doc


# An endless gas flame: tongues that shrink as they rise only a little, so that their blue
# feet stay on the burner; on screen about 72 wide and 52 tall at scale 1 (a burner) and
# 48 x 40 at 0.7 (the oven's fire, behind its dark glass). The system's scale shrinks all
# of it alike, so the oven's fire can be no bigger than 0.7 of a burner's flame. Drawn
# over, not added: added light vanishes on the white of the extinguisher's jet and the
# pale stove tops.
FLAME = {
    "texture": "particle_flame.png",
    "emitFor": -1.0,
    "capacity": 48,
    "rate": 70.0,
    "life": 0.5,
    "lifeSpread": 0.15,
    "direction": 90.0,
    "directionSpread": 8.0,
    "speed": 45.0,
    "speedSpread": 15.0,
    "spawnSpread": [23.0, 2.0],
    "sizeStart": 42.0,
    "sizeStartSpread": 8.0,
    "sizeEnd": 14.0,
    "spinSpread": 9.0,
    "colourStart": [1.0, 1.0, 1.0, 1.0],
    "colourEnd": [1.0, 0.8, 0.6, 0.0],
}
# A 0.5 s puff of dust and suds round the mop.
DUST = {
    "texture": "particle_suds.png", "emitFor": 0.15, "capacity": 14, "rate": 0.0,
    "life": 0.4, "lifeSpread": 0.1, "direction": 90.0, "directionSpread": 80.0,
    "speed": 60.0, "speedSpread": 20.0, "spawnSpread": [30.0, 8.0],
    "sizeStart": 20.0, "sizeEnd": 36.0,
    "colourStart": [1.0, 1.0, 1.0, 0.9], "colourEnd": [1.0, 1.0, 1.0, 0.0],
}  # fmt: skip


def pictures():
    table = {
        "phase3_i-pad.png": background,
        "phase3_pannle.png": tool_panel,
        "phase3_napkin.png": napkin_icon,
        "phase3_water-spray.png": spray_icon,
        "phase3_floe-cleaner.png": mop_icon,
        "phase3_wire-jigsaw.png": wire_icon,
        "phase3_stove.png": stove_icon,
        "phase3_broke-thumb.png": broken_stove,
        "phase3_napkin_dust_1.png": dust,
        "phase3_napkin_dust_2.png": grease,
        "phase3_injury_1.png": splash,
        "phase3_napkin-use.png": napkin_use,
        "phase3_use_floorcleaner.png": mop_use,
        "phase3_right_panel.png": right_panel,
        "phase3_noticeboard.png": board,
        "phase3_Notice_thumb.png": thumb,
        "particle_flame.png": flame,
        "particle_suds.png": suds,
        "fire (2).plist": lambda: Text(plist(FLAME)),
        "DustCleanPRT.plist": lambda: Text(plist(DUST)),
    }
    for n in stoves.STOVES:
        table[f"phase3_stove{n}.png"] = lambda n=n: stove(n)
        table[f"phase3_stove_thumb{n}.png"] = lambda n=n: stove_thumb(n)
    for n in PUDDLES:
        table[f"phase3_dust_{n}.png"] = lambda n=n: puddle(n)
    for n in PICTOS:
        table[f"phse3_Hint{n}.png"] = lambda n=n: ck.hint_card(*PICTOS[n])
    return table
