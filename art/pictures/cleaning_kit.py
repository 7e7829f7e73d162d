"""What the three cleaning levels draw alike: cloths, bottles, stains, the checklist board and
its thumb, hint cards and pictograms, round badges, and the pictures and particle lists they share (markers, ticks,
the dim sheet, the board's close button, the hit-area blank, bubbles and mist)."""

import random

from kit import palette as p
from kit.buttons import cross, tick
from kit.export import Text
from kit.rooms import rect
from kit.shapes import circle, cream_card, ellipse, flat, rounded_rect, shaded, smooth
from kit.sparkle import bright_ring, twinkle
from kit.svg import Doc, el, group, num
from pictures import caps
from pictures.particles import plist

JACKET_SHADE = "#e9dcd0"
BUTTON_HOLE = "#b7862a"


def tool_shelf(w, h, colour, rows, ledge, light, dark):
    """A w x h shelf: a rounded board, its paler face, ledges `ledge` high at the rows."""
    doc = Doc(w, h)
    doc.add(
        shaded(
            doc, rounded_rect(6, 6, w - 12, h - 12, 34), colour, depth=12, glossy=0.3
        )
    )
    doc.add(flat(rounded_rect(18, 18, w - 36, h - 36, 24), p.tint(colour, light)))
    for row in rows:
        ledge_shape = rounded_rect(14, row, w - 28, ledge, ledge / 2)
        doc.add(
            shaded(doc, ledge_shape, p.shade(colour, dark), depth=4, glossy=0, width=3)
        )
    return doc


def napkin(doc, cx, cy, w, h):
    """A folded blue-and-white checked napkin centred on (cx, cy), w and h its half sizes."""
    shape = smooth(
        [
            (cx - w, cy - h * 0.7),
            (cx + w * 0.8, cy - h),
            (cx + w, cy + h * 0.6),
            (cx - w * 0.7, cy + h),
        ],
        tension=0.35,
    )
    checks = "".join(
        el(
            "rect",
            x=num(cx - w + i * w / 3),
            y=num(cy - h - 4),
            width=num(w / 6),
            height=num(h * 2 + 8),
            fill=p.SKY,
            opacity="0.55",
        )
        for i in range(6)
    ) + "".join(
        el(
            "rect",
            x=num(cx - w - 4),
            y=num(cy - h + i * h / 3),
            width=num(w * 2 + 8),
            height=num(h / 6),
            fill=p.SKY,
            opacity="0.55",
        )
        for i in range(6)
    )
    fold = el(
        "path",
        d=f"M {num(cx - w * 0.6)} {num(cy + h * 0.5)} L {num(cx + w * 0.7)} {num(cy - h * 0.55)}",
        stroke=p.shade(p.SKY, 0.2),
        stroke_width="3",
    )
    return shaded(doc, shape, p.WHITE, dark="#d6e9f2", inside=checks + fold, width=4)


def needle(doc, x0, y0, x1, y1, r):
    """A silver needle from its eye (x0, y0) to its point (x1, y1), with a red thread."""
    thread = el(
        "path",
        d=f"M {num(x0 + 2)} {num(y0 + 2)} C {num(x0 - 14)} {num(y0 + 40)} {num(x0 + 40)} {num(y1 + 6)} {num(x0 + 4)} {num(y1 + 8)}",
        fill="none",
        stroke=p.RED,
        stroke_width="5",
        stroke_linecap="round",
    )
    body = el(
        "path",
        d=f"M {num(x0 - r)} {num(y0 + r * 0.2)} Q {num(x0)} {num(y0 - r * 1.4)} {num(x0 + r)} {num(y0 - r * 0.2)} L {num(x1)} {num(y1)} Z",
        fill=p.STEEL,
        stroke=p.OUTLINE,
        stroke_width="3.5",
        stroke_linejoin="round",
    )
    eye = el(
        "ellipse",
        cx=num(x0),
        cy=num(y0),
        rx="2.5",
        ry="4",
        fill=p.CREAM,
        transform=f"rotate(-45 {num(x0)} {num(y0)})",
    )
    shine = el(
        "path",
        d=f"M {num(x0 + 2)} {num(y0 + 8)} L {num(x1 - 14)} {num(y1 - 18)}",
        stroke=p.WHITE,
        stroke_width="2",
        opacity="0.8",
    )
    return group(thread, body, eye, shine)


def spray_bottle(doc, squeezed):
    """A 90 x 196 spray bottle, nozzle at (74,170) from below facing right."""
    out = [
        shaded(
            doc,
            rounded_rect(10, 84, 62, 106, 20),
            p.SKY,
            depth=10,
            inside=el(
                "path",
                d="M 10 150 L 72 150 L 72 190 L 10 190 Z",
                fill=p.tint(p.BLUE, 0.3),
                opacity="0.6",
            ),
            width=4.5,
        ),
        shaded(
            doc,
            rounded_rect(28, 112, 26, 40, 8),
            p.WHITE,
            width=3,
            glossy=0,
            inside=el(
                "path",
                d="M 41 120 C 34 132 34 142 41 144 C 48 142 48 132 41 120 Z",
                fill=p.BLUE,
            ),
        ),
        shaded(doc, rounded_rect(24, 64, 34, 24, 6), p.WHITE, width=4),
        shaded(doc, rounded_rect(16, 16, 62, 40, 14), p.YELLOW, depth=8, width=4.5),
        shaded(doc, rounded_rect(66, 20, 20, 14, 5), p.ORANGE, width=3.5, glossy=0),
    ]
    trigger_x = 52 if squeezed else 60
    out.append(
        shaded(
            doc, rounded_rect(trigger_x, 52, 12, 34, 6), p.YELLOW, width=3.5, glossy=0
        )
    )
    return group(*out)


def spoon(doc):
    """A 120 x 40 spoon lying level: bowl at (30,20), handle out to the right edge."""
    handle = shaded(doc, rounded_rect(50, 14, 68, 12, 6), p.WOOD, depth=4, width=3.5)
    bowl = shaded(doc, ellipse(30, 20, 26, 16), p.tint(p.WOOD, 0.15), depth=6, width=4)
    hollow = flat(ellipse(28, 19, 17, 9), p.shade(p.WOOD, 0.15))
    return group(handle, bowl, hollow)


def smudge(doc, cx, cy, rx, ry, colour, seed, drip=False):
    """A soft dirty blot with a few drops beside it."""
    rng = random.Random(seed)
    points = []
    for i in range(9):
        a = i / 9 * 6.283
        k = 0.75 + rng.random() * 0.3
        from math import cos, sin

        points.append((cx + rx * k * cos(a), cy + ry * k * sin(a)))
    out = [flat(smooth(points, tension=0.9), colour, opacity="0.88")]
    out.append(
        flat(
            ellipse(cx - rx * 0.25, cy - ry * 0.2, rx * 0.35, ry * 0.25),
            p.tint(colour, 0.25),
            opacity="0.6",
        )
    )
    if drip:
        out.append(
            flat(
                rounded_rect(cx + rx * 0.2, cy, rx * 0.25, ry * 0.95, rx * 0.12),
                colour,
                opacity="0.88",
            )
        )
    for _ in range(2):
        out.append(
            flat(
                circle(
                    cx + rng.uniform(-1, 1) * rx * 0.95,
                    cy + rng.uniform(-1, 1) * ry * 0.95,
                    rx * 0.1,
                ),
                colour,
            )
        )
    return group(*out)


def cream_blob(doc, cx, cy, rx, ry, colour):
    shape = smooth(
        [
            (cx - rx, cy + ry * 0.7),
            (cx - rx * 0.6, cy - ry * 0.3),
            (cx - rx * 0.1, cy - ry),
            (cx + rx * 0.4, cy - ry * 0.4),
            (cx + rx, cy + ry * 0.6),
            (cx, cy + ry),
        ],
        tension=0.9,
    )
    return shaded(doc, shape, colour, width=3)


def button(doc, cx, cy, r, broken):
    """A yellow button of Tobi's jacket; a broken one is cracked and hangs askew on a loose
    thread."""
    colour = p.YELLOW
    holes = "".join(
        flat(circle(cx + dx, cy + dy, r * 0.16), BUTTON_HOLE)
        for dx in (-r * 0.3, r * 0.3)
        for dy in (-r * 0.3, r * 0.3)
    )
    face = shaded(doc, circle(cx, cy, r), colour, depth=r * 0.25, width=3, inside=holes)
    if not broken:
        return face
    return dangling(doc, cx, cy, r, face)


def sewn_button(doc, cx, cy, r):
    """One of the jacket's buttons, as plain as the others, held by a cross of red thread."""
    cross_ = "".join(
        el(
            "path",
            d=f"M {num(cx + a * r * 0.4)} {num(cy - r * 0.4)} L {num(cx - a * r * 0.4)} {num(cy + r * 0.4)}",
            stroke=p.RED,
            stroke_width="2.5",
            stroke_linecap="round",
        )
        for a in (-1, 1)
    )
    return shaded(
        doc, circle(cx, cy, r), p.YELLOW, depth=r * 0.25, width=2.7, inside=cross_
    )


def dangling(doc, cx, cy, r, face):
    """A button face cracked and hanging askew from a loose thread at the picture's top."""
    crack = el(
        "path",
        d=f"M {num(cx - r * 0.2)} {num(cy - r)} L {num(cx + r * 0.1)} {num(cy - r * 0.2)} L {num(cx - r * 0.15)} {num(cy + r * 0.3)} L {num(cx + r * 0.2)} {num(cy + r)}",
        fill="none",
        stroke=p.OUTLINE,
        stroke_width="2.5",
    )
    thread = el(
        "path",
        d=f"M {num(cx)} 1 C {num(cx + 6)} {num(cy - r)} {num(cx - 6)} {num(cy - r)} {num(cx)} {num(cy - r * 0.6)}",
        stroke=p.RED,
        stroke_width="2",
        fill="none",
    )
    return group(
        thread, group(face, crack, transform=f"rotate(25 {num(cx)} {num(cy)})")
    )


def pointing_hand(doc):
    """A 100 x 120 hand pointing up-left, fingertip at (10,108) from below (row 12)."""
    finger = rounded_rect(0, 0, 22, 62, 11)
    out = [
        group(
            shaded(doc, finger, p.SKIN, width=4),
            transform="translate(4 22) rotate(-40)",
        ),
        shaded(
            doc,
            smooth(
                [(34, 44), (80, 40), (96, 80), (80, 114), (40, 112), (26, 80)],
                tension=0.8,
            ),
            p.SKIN,
            width=4,
        ),
        shaded(doc, rounded_rect(58, 96, 40, 22, 8), p.SKY, width=4, glossy=0),
    ]
    return group(*out)


def arrow_right(cx, cy):
    return el(
        "path",
        d=f"M {num(cx - 8)} {num(cy - 8)} L {num(cx + 4)} {num(cy)} L {num(cx - 8)} {num(cy + 8)}",
        fill="none",
        stroke=p.OUTLINE,
        stroke_width="4",
        stroke_linecap="round",
        stroke_linejoin="round",
    )


def hint_card(tool, target):
    """A 148 x 120 cream card: the tool, an arrow and what it works on (two drawings)."""
    doc = Doc(148, 120)
    doc.add(cream_card(doc, rounded_rect(4, 4, 140, 112, 22)))
    doc.add(group(tool(doc), transform="translate(40 60)"))
    doc.add(arrow_right(76, 60))
    doc.add(group(target(doc), transform="translate(108 60)"))
    return doc


def pictogram(doc, kind):
    """A small drawing (about 60 across, centred on the origin) of a tool or its target."""
    if kind == "tool1":
        return napkin(doc, 0, 0, 24, 18)
    if kind == "tool2":
        return group(needle(doc, -18, -22, 20, 24, 5))
    if kind == "tool3":
        return group(
            spray_bottle(doc, False), transform="translate(-18 -38) scale(0.4)"
        )
    if kind == "tool4":
        return group(caps.cap(doc, 1), transform="translate(-29 -28) scale(0.2)")
    if kind == "tool5":
        return group(spoon(doc), transform="rotate(-35) translate(-36 -12) scale(0.6)")
    if kind == "face":
        return group(
            shaded(doc, circle(0, 0, 24), p.SKIN, width=3.5),
            flat(circle(-8, -4, 3), p.OUTLINE),
            flat(circle(8, -4, 3), p.OUTLINE),
            smudge(doc, 10, 8, 8, 6, "#6b5a55", 5),
            el(
                "path",
                d="M -7 10 Q 0 15 7 10",
                fill="none",
                stroke=p.OUTLINE,
                stroke_width="2.5",
                stroke_linecap="round",
            ),
        )
    if kind == "button":
        return button(doc, 0, 0, 18, True)
    if kind == "cap":
        return group(caps.cap(doc, 1), transform="translate(-32 -28) scale(0.2)")
    if kind == "dirtycap":
        return group(dirty_cap_drawing(doc), transform="translate(-30 -16) scale(0.22)")
    if kind == "spray":
        return group(
            shaded(
                doc,
                rounded_rect(-22, -22, 44, 44, 12),
                p.WHITE,
                dark=JACKET_SHADE,
                width=3.5,
            ),
            smudge(doc, 0, 0, 14, 13, p.RED, 6, drip=True),
        )
    if kind == "cream":
        return group(
            shaded(
                doc,
                rounded_rect(-22, -22, 44, 44, 12),
                p.WHITE,
                dark=JACKET_SHADE,
                width=3.5,
            ),
            cream_blob(doc, 0, 2, 16, 11, p.PINK),
        )
    return ""


def dirty_cap_drawing(doc):
    """The squashed, stained cap Tobi starts with, in 270 x 130."""
    shape = smooth(
        [
            (40, 118),
            (30, 70),
            (70, 30),
            (120, 44),
            (150, 16),
            (200, 36),
            (244, 64),
            (236, 118),
        ],
        tension=0.9,
    )
    stains = (
        (90, 70, 22, "#6b5a55"),
        (180, 54, 16, "#9a5b3c"),
        (210, 90, 14, "#6b5a55"),
    )
    dirt = "".join(
        smudge(doc, x, y, r, r * 0.7, c, i) for i, (x, y, r, c) in enumerate(stains)
    )
    return group(
        shaded(doc, shape, "#ece3cf", dark="#cdbf9f", depth=14, inside=dirt, width=4.5),
        shaded(
            doc,
            rounded_rect(34, 96, 212, 32, 12),
            "#e2d6bd",
            dark="#c3b28f",
            depth=6,
            width=4.5,
        ),
        el(
            "path",
            d="M 110 30 L 124 48 L 112 60",
            fill="none",
            stroke=p.OUTLINE,
            stroke_width="3",
            stroke_linecap="round",
        ),
    )


def board(tools, targets, colour):
    """A 600 x 720 checklist: a framed card, five rows each with its tick box at x 170 and a
    picture of the tool and what it works on; (520,660) left free for the close button.
    """
    doc = Doc(600, 720)
    doc.add(shaded(doc, rounded_rect(8, 8, 584, 704, 46), p.WOOD, depth=16))
    doc.add(cream_card(doc, rounded_rect(40, 96, 520, 588, 28), 8))
    doc.add(shaded(doc, rounded_rect(150, 24, 300, 60, 30), colour, depth=8))
    doc.add(group(tick(18), transform="translate(300 54)"))
    for r in range(5):
        y = doc.up(560 - 105 * r)
        doc.add(
            shaded(
                doc,
                rounded_rect(135, y - 35, 70, 70, 14),
                p.WHITE,
                dark="#eadfcf",
                depth=6,
                glossy=0,
                width=4,
            )
        )
        for x, drawing in ((300, tools[r]), (440, targets[r])):
            picture = drawing(doc) if callable(drawing) else pictogram(doc, drawing)
            doc.add(group(picture, transform=f"translate({x} {num(y)}) scale(1.2)"))
        doc.add(arrow_right(370, y))
        if r < 4:
            doc.add(
                el(
                    "path",
                    d=f"M 80 {num(y + 52)} L 520 {num(y + 52)}",
                    stroke=p.tint(p.WOOD, 0.4),
                    stroke_width="3",
                    stroke_dasharray="4 10",
                    stroke_linecap="round",
                )
            )
    return doc


def checklist_thumb(doc, colour):
    """A clipboard poking up from the bottom edge; its lowest 40 rows are off screen."""
    doc.add(shaded(doc, rounded_rect(12, 10, 96, 118, 16), p.WOOD, depth=8))
    doc.add(flat(rounded_rect(22, 26, 76, 96, 8), p.WHITE))
    doc.add(shaded(doc, rounded_rect(40, 4, 40, 16, 6), colour, width=3.5, glossy=0))
    for i, y in enumerate((40, 60, 80)):
        doc.add(
            group(tick(6), transform=f"translate(36 {y})")
            if i < 2
            else flat(rounded_rect(30, y - 6, 12, 12, 3), p.tint(p.WOOD, 0.5))
        )
        doc.add(
            el(
                "path",
                d=f"M 50 {y} L 88 {y}",
                stroke=p.tint(p.OUTLINE, 0.5),
                stroke_width="4",
                stroke_linecap="round",
            )
        )
    return doc


def marker():
    """hint1234.png: a bright ring with a clear middle."""
    doc = Doc(50, 50)
    doc.add(bright_ring(25, 25, 20, 9))
    doc.add(twinkle(40, 10, 8, p.WHITE))
    return doc


def badge(doc, cx, cy, r, colour, depth, icon, icon_dy=0):
    """A round shaded badge centred on (cx, cy) with a white icon (a tick, a cross) on it."""
    return shaded(doc, circle(cx, cy, r), colour, depth=depth) + group(
        icon, transform=f"translate({num(cx)} {num(cy + icon_dy)})"
    )


def tick_picture():
    doc = Doc(70, 70)
    doc.add(badge(doc, 35, 35, 30, p.GREEN, 7, tick(20), icon_dy=1))
    return doc


def close_button(size=80, r=34, depth=8, cross_size=20):
    doc = Doc(size, size)
    doc.add(badge(doc, size / 2, size / 2, r, p.RED, depth, cross(cross_size)))
    return doc


def dim_sheet(w=768, h=1024, opacity=0.55):
    """A flat warm dark sheet over the whole of a w x h screen."""
    doc = Doc(w, h)
    doc.add(rect(0, 0, w, h, p.NIGHT, opacity=num(opacity)))
    return doc


def bubble():
    doc = Doc(40, 40)
    doc.add(
        el(
            "circle",
            cx="20",
            cy="20",
            r="17",
            fill=p.tint(p.SKY, 0.6),
            fill_opacity="0.35",
            stroke=p.WHITE,
            stroke_width="3",
        )
    )
    doc.add(
        el(
            "ellipse",
            cx="13",
            cy="13",
            rx="5",
            ry="3",
            fill=p.WHITE,
            transform="rotate(-35 13 13)",
        )
    )
    return doc


def mist():
    # A sky-blue puff with a few droplets ringed in blue: plain white vanishes on the cream
    # walls and white tiles the sprays are used on.
    doc = Doc(32, 32)
    fill = doc.radial(
        [(0, p.tint(p.SKY, 0.55), 0.85), (0.55, p.SKY, 0.55), (1, p.SKY, 0)]
    )
    doc.add(el("circle", cx="16", cy="16", r="16", fill=fill))
    for cx, cy, r in ((10, 11, 2.6), (21, 9, 2.0), (19, 21, 2.8), (9, 22, 1.8)):
        doc.add(
            el(
                "circle",
                cx=str(cx),
                cy=str(cy),
                r=str(r),
                fill=p.WHITE,
                stroke=p.BLUE,
                **{"stroke-width": "1.1"},
            )
        )
    return doc


# Bubbles and glints thrown about 80 out from a cleaned spot, gone in under a second.
CLEAN = {
    "texture": "particle_bubble.png",
    "emitFor": 0.1,
    "capacity": 18,
    "rate": 0.0,
    "life": 0.7,
    "lifeSpread": 0.2,
    "direction": 90.0,
    "directionSpread": 180.0,
    "speed": 110.0,
    "speedSpread": 40.0,
    "gravity": [0.0, 60.0],
    "spawnSpread": [10.0, 10.0],
    "sizeStart": 26.0,
    "sizeStartSpread": 10.0,
    "sizeEnd": 34.0,
    "colourStart": [1.0, 1.0, 1.0, 1.0],
    "colourEnd": [1.0, 1.0, 1.0, 0.0],
}
# A puff of mist to the right of the nozzle, about 130 long.
SPRAY = {
    "texture": "particle_mist.png",
    "emitFor": 0.3,
    "capacity": 40,
    "rate": 120.0,
    "life": 0.45,
    "lifeSpread": 0.1,
    "direction": 0.0,
    "directionSpread": 14.0,
    "speed": 280.0,
    "speedSpread": 50.0,
    "spawnSpread": [2.0, 4.0],
    "sizeStart": 14.0,
    "sizeEnd": 46.0,
    "sizeEndSpread": 10.0,
    "colourStart": [1.0, 1.0, 1.0, 1.0],
    "colourEnd": [0.9, 0.97, 1.0, 0.0],
}
# Glitter about 250 across round a new cap.
SPARKLE = {
    "texture": "particle_glint.png", "emitFor": 0.15, "capacity": 36, "rate": 0.0,
    "life": 0.9, "lifeSpread": 0.25, "direction": 90.0, "directionSpread": 180.0,
    "speed": 150.0, "speedSpread": 50.0, "gravity": [0.0, -60.0], "spawnSpread": [30.0, 20.0],
    "sizeStart": 26.0, "sizeStartSpread": 8.0, "sizeEnd": 6.0, "spinEnd": 180.0,
    "colourStart": [1.0, 0.95, 0.6, 1.0], "colourStartSpread": [0.0, 0.05, 0.3, 0.0],
    "colourEnd": [1.0, 0.8, 0.9, 0.0],
}  # fmt: skip


def pictures():
    return {
        "fire.png": lambda: Doc(24, 16),
        "hint1234.png": marker,
        "Hint_right.png": tick_picture,
        "phase3_Noticeclose--button.png": close_button,
        "Pop_BG.png": dim_sheet,
        "particle_bubble.png": bubble,
        "particle_mist.png": mist,
        "clean.plist": lambda: Text(plist(CLEAN)),
        "CleaningSpre.plist": lambda: Text(plist(SPRAY)),
        "Dressup_sparkle.plist": lambda: Text(plist(SPARKLE)),
    }
