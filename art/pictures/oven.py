"""Level 6, the oven: the room, the old oven and its five new models on one layout, the
patterns laid over it, timer, wire and hatch, the dirt, the tools (a spray and an
extinguisher that both fire left), the buttons, the board, thumb and hint cards, and the
mist and gas jets.

Points inside a picture are given from its lower-left corner; `doc.up` turns them into rows.
"""

import math

from kit import palette as p
from kit.export import Text
from kit.rooms import rect, tiles, wall, wood_floor
from kit.shadow import ground
from kit.shapes import (
    circle,
    cream_card,
    ellipse,
    flat,
    heart,
    rounded_rect,
    shaded,
    star,
    tube,
)
from kit.svg import Doc, el, group, num, picture
from pictures import cleaning_kit as ck
from pictures import kitchen, ovens
from pictures.particles import plist

PATTERNS = {1: "dots", 2: "stars", 3: "hearts", 4: "flowers", 5: "cherries"}


def background():
    """phase7_i-pad.png: a warm oven corner; floor below y 220, bare wall round (194,854)."""
    doc = Doc(768, 1024)
    doc.add(
        wall(
            doc,
            0,
            0,
            768,
            810,
            base=p.tint(p.ORANGE, 0.8),
            stripe=p.tint(p.ORANGE, 0.7),
        )
    )
    doc.add(tiles(doc, 0, 560, 768, 250, size=50, colour=p.TEAL, seed=3))
    doc.add(rect(0, 790, 768, 20, p.tint(p.WOOD, 0.25)))
    doc.add(wood_floor(doc, 0, 804, 768, 220, plank=64, seed=8))
    doc.add(rect(460, 320, 250, 14, p.tint(p.WOOD, 0.2), rx="7"))
    for x, c in ((480, p.PINK), (540, p.YELLOW), (600, p.SKY), (660, p.GREEN)):
        doc.add(flat(rounded_rect(x, 262, 40, 58, 10), p.tint(c, 0.45)))
    doc.add(ground(doc, 434, 905, 270, 20, 0.12))
    return doc


def oven_body(doc, colour, dented=False, sound=True):
    """A 528 x 566 oven: hob strip with knobs up top, a door whose glass is centred at
    (262,170), a handle, feet. Nothing on it where the timer, wire and hatch go."""

    def up(y):
        return 566 - y

    body = rounded_rect(20, up(546), 488, 516, 40)
    out = [shaded(doc, body, colour, depth=20, width=5)]
    out.append(
        shaded(
            doc,
            rounded_rect(40, up(530), 448, 120, 24),
            p.shade(colour, 0.12),
            depth=8,
            width=4,
            glossy=0.2,
        )
    )
    for x in (90, 150, 380, 440):
        out.append(
            shaded(
                doc,
                circle(x, up(470), 18),
                p.tint(colour, 0.55) if sound else "#9b8b7d",
                width=4,
            )
        )
        out.append(
            el(
                "path",
                d=f"M {x} {num(up(470) - 12)} L {x} {num(up(470) - 2)}",
                stroke=p.OUTLINE,
                stroke_width="4",
                stroke_linecap="round",
            )
        )
    out.append(
        shaded(
            doc,
            rounded_rect(60, up(300), 404, 250, 28),
            p.tint(colour, 0.2),
            depth=10,
            width=4.5,
        )
    )
    glass_fill = "#4b5b7a" if sound else "#3f3a3c"
    out.append(
        shaded(
            doc,
            rounded_rect(112, up(245), 300, 150, 22),
            glass_fill,
            dark="#3a4766",
            glossy=0.35,
            width=4,
        )
    )
    out.append(
        shaded(
            doc, rounded_rect(150, up(316), 224, 20, 10), p.STEEL, width=4, glossy=0.3
        )
    )
    for x in (70, 430):
        out.append(
            shaded(
                doc,
                rounded_rect(x, up(34), 40, 30, 8),
                p.shade(colour, 0.3),
                width=4,
                glossy=0,
            )
        )
    if dented:
        out.append(
            el(
                "path",
                d=f"M 80 {up(330)} Q 110 {up(350)} 95 {up(380)}",
                stroke=p.shade(colour, 0.35),
                stroke_width="6",
                fill="none",
                stroke_linecap="round",
            )
        )
        out.append(
            el(
                "path",
                d=f"M 430 {up(120)} L 455 {up(150)} L 440 {up(170)}",
                stroke=p.OUTLINE,
                stroke_width="3",
                fill="none",
            )
        )
        out.append(rect(300, up(540), 120, 10, "#a0562c", opacity="0.5"))
    return group(*out)


def oven(colour, dented=False, sound=True):
    doc = Doc(528, 566)
    doc.add(oven_body(doc, colour, dented, sound))
    return doc


def pattern_shape(kind, x, y, r):
    if kind == "dots":
        return flat(circle(x, y, r * 0.7), p.WHITE, opacity="0.9")
    if kind == "stars":
        return flat(star(x, y, r, inner=0.5, roundness=0.3), p.YELLOW)
    if kind == "hearts":
        return flat(heart(x, y, r * 1.6), p.PINK)
    if kind == "flowers":
        petals = [
            flat(
                circle(x + r * 0.6 * math.cos(a), y + r * 0.6 * math.sin(a), r * 0.45),
                p.WHITE,
            )
            for a in [i * math.pi / 2.5 for i in range(5)]
        ]
        return group(*petals, flat(circle(x, y, r * 0.35), p.YELLOW))
    return group(
        el(
            "path",
            d=f"M {num(x - r * 0.4)} {num(y)} Q {num(x)} {num(y - r * 1.4)} {num(x + r * 0.5)} {num(y - r * 1.5)} M {num(x + r * 0.4)} {num(y)} L {num(x + r * 0.5)} {num(y - r * 1.5)}",
            stroke=p.LEAF,
            stroke_width="3",
            fill="none",
        ),
        flat(circle(x - r * 0.4, y, r * 0.45), p.RED),
        flat(circle(x + r * 0.45, y + r * 0.1, r * 0.45), p.RED),
    )


# Places on the oven's door frame and sides: within x 80..448, off the glass (112..412 x
# rows 105..235 from below), the timer (256,356), the wire (271,422) and the dirt.
PATTERN_SPOTS = [
    (88, 140),
    (88, 200),
    (88, 260),
    (436, 140),
    (436, 200),
    (436, 260),
    (130, 60),
    (200, 60),
    (330, 60),
    (400, 60),
]


def pattern(kind):
    doc = Doc(528, 566)
    for x, y in PATTERN_SPOTS:
        doc.add(pattern_shape(kind, x, doc.up(y), 16))
    return doc


def button(drawing):
    doc = Doc(96, 100)
    doc.add(cream_card(doc, rounded_rect(4, 4, 88, 92, 18), 5, 0.35, 3))
    doc.add(drawing(doc))
    return doc


def model(n):
    doc = Doc(528, 566)
    doc.add(ovens.oven_model(doc, n))
    return doc


def model_button(n):
    return button(
        lambda doc: group(
            ovens.oven_model(doc, n), transform="translate(14 14) scale(0.13)"
        )
    )


def pattern_button(n):
    doc = Doc(96, 96)
    doc.add(
        shaded(
            doc,
            rounded_rect(4, 4, 88, 88, 18),
            p.tint(p.ORANGE, 0.55),
            depth=5,
            glossy=0,
            width=3,
        )
    )
    for x, y in ((28, 30), (68, 30), (48, 50), (28, 70), (68, 70)):
        doc.add(pattern_shape(PATTERNS[n], x, y, 10))
    return doc


def timer():
    doc = Doc(110, 44)
    doc.add(
        shaded(doc, rounded_rect(4, 4, 102, 36, 10), "#3a4766", glossy=0.3, width=3.5)
    )
    doc.add(
        el(
            "text",
            "12:00",
            x="55",
            y="31",
            font_size="24",
            font_family="Quicksand, sans-serif",
            font_weight="bold",
            fill=p.tint(p.GREEN, 0.4),
            text_anchor="middle",
        )
    )
    return doc


def shadow():
    doc = Doc(548, 590)
    doc.add(ground(doc, 274, 560, 260, 24, 0.28))
    return doc


def hatch():
    """phase7fire.png: the wiring hatch with a faint warm glow behind the wire; no flames."""
    doc = Doc(150, 90)
    glow = doc.radial([(0, p.ORANGE, 0.45), (1, p.ORANGE, 0)])
    doc.add(
        shaded(doc, rounded_rect(8, 10, 134, 70, 14), "#5a4a52", glossy=0.2, width=4)
    )
    doc.add(el("ellipse", cx="75", cy="45", rx="50", ry="26", fill=glow))
    for x in (18, 132):
        doc.add(shaded(doc, circle(x, 20, 5), p.STEEL, width=2.5, glossy=0))
    return doc


def wire_picture(mended):
    doc = Doc(120, 56)
    if mended:
        doc.add(tube("M 6 30 C 40 10 80 50 114 26", p.RED, 8, 13))
        doc.add(
            shaded(doc, rounded_rect(50, 18, 20, 20, 5), p.YELLOW, width=3, glossy=0.3)
        )
        return doc
    for d in ("M 6 30 C 24 18 40 24 48 30", "M 72 34 C 84 40 100 36 114 26"):
        doc.add(tube(d, p.RED, 8, 13))
    for x, towards in ((50, 1), (70, -1)):
        for dy in (-6, 0, 6):
            doc.add(
                el(
                    "path",
                    d=f"M {x} {32} L {x + towards * 10} {32 + dy}",
                    stroke="#d9893a",
                    stroke_width="3",
                    stroke_linecap="round",
                )
            )
    doc.add(kitchen_spark(60, 20))
    return doc


def kitchen_spark(cx, cy):
    return el(
        "path",
        d=f"M {cx} {cy - 12} L {cx + 4} {cy - 3} L {cx + 12} {cy} L {cx + 4} {cy + 3} L {cx} {cy + 12} L {cx - 4} {cy + 3} L {cx - 12} {cy} L {cx - 4} {cy - 3} Z",
        fill=p.YELLOW,
        stroke=p.OUTLINE,
        stroke_width="2",
    )


DIRT = {1: "#5f4a40", 2: "#c79a3a", 3: "#a0562c", 4: "#d2a66a"}


def dirt(n):
    doc = Doc(84, 70)
    if n == 4:
        for i, (x, y) in enumerate(
            ((20, 30), (40, 20), (60, 38), (30, 50), (55, 55), (70, 22))
        ):
            doc.add(shaded(doc, ellipse(x, y, 8, 6), DIRT[4], width=2.5, glossy=0))
        return doc
    doc.add(ck.smudge(doc, 42, 35, 36, 28, DIRT[n], 20 + n, drip=n == 3))
    return doc


def spray_use(squeezed):
    """phase7_usespray1/2.png: the spray bottle mirrored, nozzle at (7,130) facing left."""
    doc = Doc(90, 164)
    doc.add(
        group(
            ck.spray_bottle(doc, squeezed), transform="translate(90 -6) scale(-1 0.87)"
        )
    )
    return doc


def extinguisher(doc):
    """A red extinguisher, its horn at the left edge at y 100 from below (row 30 of 130)."""
    out = [
        shaded(doc, rounded_rect(40, 34, 56, 92, 24), p.RED, depth=12, width=4.5),
        shaded(doc, rounded_rect(50, 70, 36, 30, 8), p.WHITE, width=3, glossy=0),
        shaded(doc, rounded_rect(56, 18, 24, 20, 6), p.STEEL, width=4),
        tube("M 60 24 C 40 20 20 24 6 30", "#3a2a3f", 6, 11),
        shaded(doc, rounded_rect(70, 8, 34, 12, 5), p.STEEL, width=3.5, glossy=0),
    ]
    out.append(
        el(
            "path",
            d="M 62 80 L 74 92 L 62 92",
            stroke=p.RED,
            stroke_width="4",
            fill="none",
        )
    )
    return group(*out)


def extinguisher_use():
    doc = Doc(110, 130)
    doc.add(extinguisher(doc))
    return doc


def pattern_icon():
    """phase7_patternthumb.png: three fanned swatches of patterns."""
    doc = Doc(96, 96)
    for i, (kind, colour) in enumerate(
        (("dots", p.BLUE), ("hearts", p.YELLOW), ("stars", p.RED))
    ):
        swatch = shaded(
            doc,
            rounded_rect(22, 14, 52, 68, 10),
            colour,
            width=3.5,
            glossy=0.2,
            inside=pattern_shape(kind, 48, 48, 12),
        )
        doc.add(group(swatch, transform=f"rotate({(i - 1) * 18} 48 90)"))
    return doc


PICTOS = {
    1: (
        lambda d: group(
            ck.spray_bottle(d, False), transform="translate(-18 -38) scale(0.4)"
        ),
        lambda d: ck.smudge(d, 0, 0, 18, 14, DIRT[1], 7),
    ),
    2: (kitchen.wire_coil_small, kitchen.cut_wire),
    3: (
        lambda d: group(
            oven_body(d, "#b4a596", True, False),
            transform="translate(-24 -26) scale(0.09)",
        ),
        lambda d: group(
            ovens.oven_model(d, 1), transform="translate(-24 -26) scale(0.09)"
        ),
    ),
    4: (
        lambda d: group(
            flat(rounded_rect(-22, -22, 44, 44, 10), p.tint(p.ORANGE, 0.55)),
            pattern_shape("stars", 0, 0, 12),
        ),
        lambda d: group(
            flat(rounded_rect(-22, -22, 44, 44, 10), p.tint(p.ORANGE, 0.55)),
            pattern_shape("hearts", 0, 2, 12),
        ),
    ),
    5: (
        lambda d: group(extinguisher(d), transform="translate(-26 -30) scale(0.45)"),
        lambda d: kitchen_flame(d),
    ),
}


def kitchen_flame(doc):
    return group(
        el(
            "path",
            d="M 0 -22 C 14 -8 20 4 14 14 C 8 22 -8 22 -14 14 C -20 4 -12 -8 0 -22 Z",
            fill=p.ORANGE,
            stroke=p.OUTLINE,
            stroke_width="3",
        ),
        el(
            "path",
            d="M 0 -6 C 6 0 8 6 5 11 C 2 14 -4 14 -6 10 C -8 4 -4 0 0 -6 Z",
            fill=p.YELLOW,
        ),
    )


def board():
    """phase7_noticeboard.png: rows from the top: dirt, wire, oven, pattern, fire."""
    rows = [PICTOS[n] for n in (1, 2, 3, 4, 5)]
    return ck.board([r[0] for r in rows], [r[1] for r in rows], p.ORANGE)


def thumb():
    doc = Doc(120, 130)
    ck.checklist_thumb(doc, p.ORANGE)
    return doc


# A puff of mist to the LEFT of the nozzle, about 130 long.
MIST_LEFT = dict(ck.SPRAY, direction=180.0)
# An endless white jet to the LEFT, about 250 long, from 30 right of the emitter.
GAS = {
    "texture": "particle_mist.png", "emitFor": -1.0, "capacity": 80, "rate": 110.0,
    "life": 0.6, "lifeSpread": 0.1, "direction": 180.0, "directionSpread": 8.0,
    "speed": 420.0, "speedSpread": 40.0, "spawnSpread": [2.0, 3.0],
    "sizeStart": 16.0, "sizeEnd": 70.0, "sizeEndSpread": 12.0,
    "colourStart": [1.0, 1.0, 1.0, 0.6], "colourEnd": [0.9, 0.95, 1.0, 0.0],
}  # fmt: skip


def pictures():
    table = {
        "phase7_i-pad.png": background,
        "phase7_oven2.png": lambda: oven("#b4a596", dented=True, sound=False),
        "phase7_oven.png": lambda: oven(p.tint(p.STEEL, 0.5)),
        "phase7_timer.png": timer,
        "phase7_shedow.png": shadow,
        "phase7fire.png": hatch,
        "phase7_wire1.png": lambda: wire_picture(False),
        "phase7_wire2.png": lambda: wire_picture(True),
        "phase7_usespray1.png": lambda: spray_use(False),
        "phase7_usespray2.png": lambda: spray_use(True),
        "phase7_useexhauster.png": extinguisher_use,
        "phase7_spraythumb.png": lambda: picture(
            lambda d: group(
                ck.spray_bottle(d, False), transform="translate(0 2) scale(0.55)"
            ),
            70,
            108,
        ),
        "phase7_wirethumb.png": lambda: picture(
            lambda d: kitchen.wire_coil(d, 48), 96, 90
        ),
        "phase7_patternthumb.png": pattern_icon,
        "phase7_oventhumb.png": lambda: picture(
            lambda d: group(
                ovens.oven_model(d, 1), transform="translate(6 4) scale(0.16)"
            ),
            96,
            100,
        ),
        "phase7_fire_thumb.png": lambda: picture(
            lambda d: group(extinguisher(d), transform="translate(-4 0) scale(0.8)"),
            80,
            108,
        ),
        "phase7_noticeboard.png": board,
        "phase7_notice_thumb.png": thumb,
        "spray.plist": lambda: Text(plist(MIST_LEFT)),
        "Gas.plist": lambda: Text(plist(GAS)),
    }
    for n in ovens.MODELS:
        table[f"phase7_Ovenobejct{n}.png"] = lambda n=n: model(n)
        table[f"phase7_Oventhumb{n}.png"] = lambda n=n: model_button(n)
        table[f"phase7_pattern{n}.png"] = lambda n=n: pattern(PATTERNS[n])
        table[f"phase7_patternthumb{n}.png"] = lambda n=n: pattern_button(n)
    for n in (1, 2, 3):
        table[f"phase7_hint{n}.png"] = lambda n=n: ck.hint_card(
            *PICTOS[(1, 2, 5)[n - 1]]
        )
    for n in DIRT:
        table[f"phase7_spraydirt_{n}.png"] = lambda n=n: dirt(n)
    return table
