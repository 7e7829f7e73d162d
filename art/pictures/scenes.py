"""Small illustrations for the level and story cards, each drawn in a 500 x 500 space
(SVG y down) and fitted into the card's window by `fit`."""

import math

from kit import palette as p
from kit.rooms import tiles, wall, wood_floor
from kit.shadow import ground
from kit.shapes import circle, ellipse, flat, line, rounded_rect, shaded, smooth
from kit.svg import el, group, num
from pictures import bakery

SMOKE = "#d9d2e3"  # a lilac smoke, never a neutral grey
MUD = "#9a6b43"


def fit(doc, drawing, x, y, w, h, radius=28):
    """A 500 x 500 drawing scaled into the box (x, y, w, h), clipped to its rounded corners
    and outlined."""
    scale = max(w, h) / 500
    dx = x + (w - 500 * scale) / 2
    dy = y + (h - 500 * scale) / 2
    box = rounded_rect(x, y, w, h, radius).d
    inner = group(
        drawing, transform=f"translate({num(dx)} {num(dy)}) scale({num(scale)})"
    )
    edge = el("path", d=box, fill="none", stroke=p.OUTLINE, stroke_width="4")
    return group(inner, clip_path=doc.clip(box)) + edge


def kitchen_room(doc, floor_y=360, tile=p.TEAL, seed=5):
    """A pale kitchen corner: wallpaper, a band of tiles and a wooden floor."""
    return group(
        wall(doc, -20, -20, 540, floor_y + 40, base=p.CREAM),
        tiles(doc, -20, floor_y - 150, 540, 150, size=44, colour=tile, seed=seed),
        wood_floor(doc, -20, floor_y, 540, 200, plank=48, seed=seed),
    )


def splat(doc, cx, cy, r, colour=MUD, seed=0):
    """A stain: a soft blot with a drip running down and a few drops beside it."""
    pts = []
    for i in range(12):
        a = math.radians(i * 30 + seed * 17)
        k = 1.0 if i % 2 == 0 else 0.84 - 0.06 * ((i * 7 + seed) % 2)
        pts.append((cx + r * k * math.cos(a), cy + r * k * 0.78 * math.sin(a)))
    # the drip: pull the lowest points down
    low = max(range(12), key=lambda i: pts[i][1])
    x, y = pts[low]
    pts[low] = (x, y + r * 0.7)
    out = [shaded(doc, smooth(pts, tension=0.8), colour, width=3, glossy=0.35)]
    for i in range(3):
        a = math.radians(seed * 40 + i * 110)
        out.append(
            el(
                "circle",
                cx=num(cx + r * 1.4 * math.cos(a)),
                cy=num(cy + r * 1.1 * math.sin(a)),
                r=num(r * 0.16),
                fill=colour,
            )
        )
    return group(*out)


def puff(doc, cx, cy, r, colour=SMOKE):
    """A puff of smoke or dust: three soft outlined balls."""
    parts = [(-0.5, 0.15, 0.55), (0.45, 0.2, 0.6), (0, -0.25, 0.7)]
    shapes = [circle(cx + dx * r, cy + dy * r, k * r) for dx, dy, k in parts]
    outlines = "".join(
        el("path", d=s.d, fill="none", stroke=p.OUTLINE, stroke_width="7")
        for s in shapes
    )
    fills = "".join(el("path", d=s.d, fill=colour) for s in shapes)
    shine = el(
        "ellipse",
        cx=num(cx - r * 0.2),
        cy=num(cy - r * 0.5),
        rx=num(r * 0.25),
        ry=num(r * 0.12),
        fill=p.WHITE,
        opacity="0.6",
    )
    return group(outlines, fills, shine)


def fly(cx, cy, s=1.0):
    """A buzzing fly: a dark body, two pale wings and motion marks."""
    return group(
        *[
            el(
                "ellipse",
                cx=num(cx + dx * s),
                cy=num(cy - 8 * s),
                rx=num(7 * s),
                ry=num(5 * s),
                fill=p.WHITE,
                opacity="0.85",
                stroke=p.OUTLINE,
                stroke_width="2",
            )
            for dx in (-5, 5)
        ],
        el(
            "ellipse",
            cx=num(cx),
            cy=num(cy),
            rx=num(8 * s),
            ry=num(6 * s),
            fill=p.NIGHT,
        ),
        line(
            [(cx - 22 * s, cy + 4 * s), (cx - 14 * s, cy + 2 * s)],
            2.5,
            p.OUTLINE,
            opacity="0.6",
        ),
        line(
            [(cx - 22 * s, cy - 6 * s), (cx - 15 * s, cy - 5 * s)],
            2.5,
            p.OUTLINE,
            opacity="0.6",
        ),
    )


def spark(cx, cy, r, colour=p.YELLOW):
    """An electric spark: a bright jagged star."""
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        k = 1.0 if i % 2 == 0 else 0.35
        if i % 4 == 2:
            k = 0.7
        pts.append((cx + r * k * math.cos(a), cy + r * k * math.sin(a)))
    d = "M " + " L ".join(f"{num(x)} {num(y)}" for x, y in pts) + " Z"
    return group(
        el(
            "path",
            d=d,
            fill=colour,
            stroke=p.ORANGE,
            stroke_width="3",
            stroke_linejoin="round",
        ),
        el("circle", cx=num(cx), cy=num(cy), r=num(r * 0.22), fill=p.WHITE),
    )


def stove(doc, x, y, w, h, dirty=False):
    """A cooker with four burners, knobs and an oven door; (x, y) its top-left corner."""
    out = [ground(doc, x + w / 2, y + h + 4, w * 0.55, 12)]
    out.append(shaded(doc, rounded_rect(x, y, w, h, 16), p.tint(p.SKY, 0.45), depth=10))
    out.append(
        shaded(doc, rounded_rect(x - 6, y - 18, w + 12, 26, 10), p.STEEL, depth=6)
    )
    for i in range(4):
        kx = x + w * (0.2 + 0.2 * i)
        out.append(
            shaded(
                doc,
                circle(kx, y + 24, 9),
                p.RED if i % 2 else p.ORANGE,
                width=3,
                glossy=0.4,
            )
        )
    door = rounded_rect(x + w * 0.1, y + 48, w * 0.8, h - 66, 14)
    glass = rounded_rect(x + w * 0.18, y + 64, w * 0.64, h - 110, 10)
    out.append(shaded(doc, door, p.tint(p.SKY, 0.25), depth=8))
    out.append(shaded(doc, glass, "#4b5b7a", dark="#3d4a66", glossy=0.3, width=3.5))
    out.append(
        shaded(
            doc,
            rounded_rect(x + w * 0.3, y + 52, w * 0.4, 10, 5),
            p.STEEL,
            width=3,
            glossy=0,
        )
    )
    for bx in (0.28, 0.72):
        out.append(
            el(
                "ellipse",
                cx=num(x + w * bx),
                cy=num(y - 18),
                rx=num(w * 0.17),
                ry="7",
                fill="#4b5b7a",
                stroke=p.OUTLINE,
                stroke_width="3",
            )
        )
    return group(*out)


def pot(doc, cx, base, w, colour=p.RED):
    """A cooking pot with two handles and a lid knob, standing on y = base."""
    h = w * 0.62
    body = rounded_rect(cx - w / 2, base - h, w, h, w * 0.16)
    out = [
        shaded(
            doc,
            rounded_rect(cx - w * 0.64, base - h * 0.8, w * 1.28, h * 0.18, h * 0.09),
            p.shade(colour, 0.1),
            width=3.5,
            glossy=0,
        ),
        shaded(doc, body, colour),
        shaded(
            doc,
            ellipse(cx, base - h, w * 0.54, w * 0.1),
            p.shade(colour, 0.05),
            width=3.5,
            glossy=0.3,
        ),
        shaded(
            doc,
            circle(cx, base - h - w * 0.12, w * 0.07),
            p.YELLOW,
            width=3,
            glossy=0.3,
        ),
    ]
    return group(*out)


def cabinet(doc, x, y, w, h, colour=p.WOOD):
    """A row of kitchen cupboards with round knobs."""
    out = [shaded(doc, rounded_rect(x, y, w, h, 12), colour, depth=8)]
    doors = max(1, int(w // 110))
    step = w / doors
    for i in range(doors):
        out.append(
            shaded(
                doc,
                rounded_rect(x + i * step + 10, y + 12, step - 20, h - 24, 10),
                p.tint(colour, 0.3),
                width=3,
                glossy=0.2,
            )
        )
        out.append(
            shaded(
                doc,
                circle(x + (i + 1) * step - 26, y + h * 0.45, 7),
                p.ORANGE,
                width=3,
                glossy=0.3,
            )
        )
    return group(*out)


def dirty_kitchen(doc):
    """The dirty kitchen: mud on the cupboards and stove, a puddle, flies, smoke, a loose wire."""
    out = [kitchen_room(doc, 380)]
    out.append(shaded(doc, rounded_rect(10, 282, 200, 22, 8), "#fff6e6", width=4))
    out.append(cabinet(doc, 20, 300, 180, 120))
    out.append(stove(doc, 240, 240, 190, 190))
    out.append(pot(doc, 288, 218, 70, p.RED))
    out.append(pot(doc, 378, 218, 56, p.TEAL))
    out.append(puff(doc, 300, 140, 36))
    out.append(puff(doc, 372, 96, 26))
    for cx, cy, r, seed in (
        (70, 345, 22, 1),
        (150, 380, 16, 2),
        (330, 340, 20, 3),
        (270, 300, 12, 4),
        (400, 395, 14, 5),
        (90, 215, 18, 6),
    ):
        out.append(splat(doc, cx, cy, r, MUD, seed))
    out.append(flat(ellipse(150, 455, 80, 16), p.tint(MUD, 0.25)))
    out.append(splat(doc, 130, 455, 18, MUD, 7))
    # a wire hanging from the wall socket, sparking at its broken end
    out.append(shaded(doc, rounded_rect(452, 210, 34, 44, 8), p.WHITE, width=3.5))
    out.append(
        line(
            [(469, 250), (476, 300), (458, 330), (470, 352)],
            7,
            p.OUTLINE,
            smooth_it=True,
        )
    )
    out.append(
        line([(469, 250), (476, 300), (458, 330), (470, 352)], 3, p.RED, smooth_it=True)
    )
    out.append(spark(470, 360, 18))
    out.append(fly(90, 120, 1.3))
    out.append(fly(200, 70, 1.0))
    out.append(fly(440, 150, 1.1))
    return group(*out)


def oven_box(doc, x, y, w, h, broken=True):
    """A big wall oven: body, a timer dial, a glass door; cracked and smoking when broken."""
    out = [ground(doc, x + w / 2, y + h + 6, w * 0.6, 14)]
    out.append(shaded(doc, rounded_rect(x, y, w, h, 24), p.tint(p.RED, 0.15), depth=14))
    out.append(
        shaded(
            doc,
            rounded_rect(x + 14, y + 14, w - 28, 54, 14),
            p.tint(p.CREAM, 0.1),
            width=3.5,
            glossy=0.3,
        )
    )
    out.append(shaded(doc, circle(x + w * 0.75, y + 41, 18), p.WHITE, width=3.5))
    out.append(line([(x + w * 0.75, y + 41), (x + w * 0.75 + 8, y + 30)], 4, p.OUTLINE))
    for i in range(2):
        out.append(
            shaded(
                doc, circle(x + 44 + i * 44, y + 41, 12), p.ORANGE, width=3, glossy=0.3
            )
        )
    door = rounded_rect(x + 24, y + 86, w - 48, h - 110, 18)
    glass = rounded_rect(x + 50, y + 120, w - 100, h - 176, 14)
    out.append(shaded(doc, door, p.tint(p.RED, 0.35), depth=10))
    out.append(shaded(doc, glass, "#4b3b5a", dark="#3b2d48", glossy=0.25, width=4))
    out.append(
        shaded(
            doc,
            rounded_rect(x + w * 0.25, y + 96, w * 0.5, 14, 7),
            p.STEEL,
            width=3,
            glossy=0,
        )
    )
    if broken:
        crack = [
            (x + w * 0.42, y + 122),
            (x + w * 0.5, y + 160),
            (x + w * 0.44, y + 186),
            (x + w * 0.56, y + 226),
        ]
        out.append(line(crack, 5, p.WHITE))
        out.append(line(crack, 2, p.OUTLINE))
        flames = []
        for i, fx in enumerate((0.4, 0.52, 0.64)):
            cx, by = x + w * fx, y + h - 62
            s = 26 if i == 1 else 19
            flames.append(
                bakery.paint(
                    doc,
                    smooth(
                        [
                            (cx, by - s * 1.9),
                            (cx + s * 0.7, by - s * 0.6),
                            (cx + s * 0.5, by),
                            (cx - s * 0.5, by),
                            (cx - s * 0.7, by - s * 0.6),
                        ],
                        tension=0.8,
                    ),
                    p.ORANGE,
                    True,
                    width=3,
                )
            )
            flames.append(
                flat(
                    smooth(
                        [
                            (cx, by - s),
                            (cx + s * 0.35, by - s * 0.3),
                            (cx, by),
                            (cx - s * 0.35, by - s * 0.3),
                        ]
                    ),
                    p.YELLOW,
                )
            )
        out.append(group(*flames))
    return group(*out)


def broken_oven(doc):
    """The broken oven: smoke pouring out, a crack in the glass, sparks from its wire."""
    out = [kitchen_room(doc, 400, tile=p.SKY, seed=8)]
    out.append(oven_box(doc, 110, 170, 280, 290))
    for cx, cy, r in (
        (200, 140, 40),
        (290, 108, 48),
        (360, 60, 34),
        (150, 70, 28),
        (250, 36, 30),
    ):
        out.append(puff(doc, cx, cy, r))
    out.append(
        line(
            [(390, 240), (430, 280), (420, 330), (452, 360)],
            7,
            p.OUTLINE,
            smooth_it=True,
        )
    )
    out.append(
        line(
            [(390, 240), (430, 280), (420, 330), (452, 360)], 3, p.BLUE, smooth_it=True
        )
    )
    out.append(spark(455, 366, 22))
    out.append(spark(80, 250, 12, p.tint(p.YELLOW, 0.3)))
    # a spanner waiting on the floor
    out.append(
        group(
            shaded(doc, rounded_rect(-40, -7, 80, 14, 7), p.STEEL, width=3.5),
            shaded(doc, circle(-44, 0, 14), p.STEEL, width=3.5),
            el("circle", cx="-48", cy="0", r="6", fill=p.tint(p.WOOD, 0.2)),
            transform="translate(62 470) rotate(-20)",
        )
    )
    return group(*out)
