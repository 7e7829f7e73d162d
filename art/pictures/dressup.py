"""The dress-up room: backdrop, Tobi's headless body with his plain shirt, trousers and
shoes, the garments of the six categories with their thumbnails, the icons, the icon
board and Done.

Garments are drawn in the body picture's own space (296x390, y down, mid-line x 148,
neck top 62, shoulders 70, waist 210, ankles 390) and cut out into their own pictures at the
places the scene puts them, so every one fits the body and layers with the others.
"""

from kit import palette as p
from kit import tobi
from kit.buttons import round_button
from kit.export import Blank
from kit.rooms import plant, wall, wood_floor
from kit.shadow import ground
from kit.shapes import (
    circle,
    ellipse,
    flat,
    line,
    outline,
    polygon,
    rounded_rect,
    shaded,
    smooth,
)
from kit.sparkle import small_star
from kit.svg import Doc, el, group, num

BODY_H = 390
PURPLE = "#a46fd6"
GREY_TROUSERS = "#a9a3c4"  # the plain trousers: a soft lilac grey, never neutral
WHITE = p.WHITE


# Patterns, clipped inside a garment by `shaded(inside=...)`.
def stripes(colour, pitch=22, width=9, slant=0):
    bars = "".join(
        el("rect", x=num(x), y="-40", width=num(width), height="520", fill=colour)
        for x in range(-200, 500, pitch)
    )
    return group(bars, transform=f"rotate({slant} 148 200)") if slant else bars


def dots(colour, pitch=28, r=6):
    return "".join(
        el(
            "circle",
            cx=num(x + (pitch / 2 if (y // pitch) % 2 else 0)),
            cy=num(y),
            r=num(r),
            fill=colour,
        )
        for y in range(0, 420, pitch)
        for x in range(-10, 320, pitch)
    )


def checks(colour, pitch=26):
    rows = "".join(
        el(
            "rect",
            x="-20",
            y=num(y),
            width="340",
            height=num(pitch / 2),
            fill=colour,
            opacity="0.45",
        )
        for y in range(0, 420, pitch)
    )
    cols = "".join(
        el(
            "rect",
            x=num(x),
            y="0",
            width=num(pitch / 2),
            height="420",
            fill=colour,
            opacity="0.45",
        )
        for x in range(-20, 320, pitch)
    )
    return rows + cols


def hearts(colour):
    from kit.shapes import heart

    return "".join(
        el("path", d=heart(x, y, 13).d, fill=colour)
        for y in range(20, 400, 40)
        for x in range(10, 300, 40)
    )


def zigzag(colour):
    out = []
    for y in range(10, 420, 34):
        pts = " ".join(
            f"{x},{y + (8 if (x // 16) % 2 else -8)}" for x in range(-16, 330, 16)
        )
        out.append(
            el("polyline", points=pts, fill="none", stroke=colour, stroke_width="6")
        )
    return "".join(out)


def stars(colour):
    from kit.shapes import star

    return "".join(
        el("path", d=star(x, y, 9, roundness=0.3).d, fill=colour)
        for y in range(16, 400, 36)
        for x in range(8, 300, 36)
    )


# The body: legs, arms, vest and shorts, clear above the neck.
# Shoulder, elbow and wrist of his arms (x from the mid-line), inside every sleeve: the fist
# at the wrist shows below the long sleeves and the coats' cuffs.
ARM_JOINTS = ((82, 102), (102, 168), (110, 250))


def body_drawing(doc):
    skin, dark = p.SKIN, "#f4b991"
    parts = []
    for side in (-1, 1):
        leg = rounded_rect(148 + side * 30 - 21, 270, 42, 118, 20)
        parts.append(shaded(doc, leg, skin, dark=dark, width=4))
        joints = [(148 + side * x, y) for x, y in ARM_JOINTS]
        parts.append(tobi.bare_arm(tobi.Pen(1.0, 4.0), *joints, side))
    neck = rounded_rect(126, 62, 44, 34, 12)
    parts.append(shaded(doc, neck, skin, dark=dark, width=4, glossy=0))
    vest = smooth([(80, 80), (148, 66), (216, 80), (222, 212), (148, 220), (74, 212)])
    parts.append(shaded(doc, vest, p.CREAM, width=4))
    shorts = smooth(
        [
            (88, 200),
            (208, 200),
            (212, 276),
            (152, 280),
            (148, 250),
            (144, 280),
            (84, 276),
        ],
        tension=0.5,
    )
    parts.append(shaded(doc, shorts, p.SKY, width=4))
    return group(*parts)


def cut(doc_w, doc_h, centre, drawing):
    """Places a drawing made in body space into a picture centred at `centre` (body space, y up)."""
    cx, cy = centre
    dx = -(cx - doc_w / 2)
    dy = -(BODY_H - cy - doc_h / 2)
    return group(drawing, transform=f"translate({num(dx)} {num(dy)})")


# Shirts: torso with sleeves; cut = (sleeve bottom y, collar kind, pocket, buttons).
SHIRT_CUTS = [
    (150, "round", False, True),
    (232, "collar", True, True),
    (150, "vee", False, False),
    (232, "round", True, False),
    (150, "collar", False, True),
    (232, "vee", True, True),
    (150, "round", True, True),
]
SHIRT_LOOKS = [
    (p.RED, ""),
    (p.BLUE, "dots"),
    (p.GREEN, "checks"),
    (p.YELLOW, "stars"),
    (PURPLE, "zigzag"),
    (p.ORANGE, "hearts"),
    (p.SKY, "stripes"),
]


def pattern(kind, colour):
    light = p.tint(colour, 0.55)
    return {
        "": "",
        "dots": dots(light),
        "checks": checks(p.shade(colour, 0.25)),
        "stars": stars(light),
        "zigzag": zigzag(light),
        "hearts": hearts(light),
        "stripes": stripes(WHITE),
        "spots": dots(WHITE, 34, 9),
    }[kind]


def shirt_drawing(doc, colour, kind, shape, drop=0, spread=0):
    sleeve, collar, pocket, buttons = shape
    parts = []
    for side in (-1, 1):
        arm = smooth(
            [
                (148 + side * 60, 70 + drop),
                (148 + side * 108, 96 + drop),
                (148 + side * 122, sleeve + drop),
                (148 + side * 92, sleeve + 4 + drop),
                (148 + side * 78, 122 + drop),
            ],
            tension=0.7,
        )
        drawn = shaded(doc, arm, colour, width=4, inside=pattern(kind, colour))
        parts.append(spread_sleeve(side, spread, drop, drawn))
    torso = smooth(
        [
            (82, 78 + drop),
            (124, 62 + drop),
            (172, 62 + drop),
            (214, 78 + drop),
            (222, 220 + drop),
            (148, 228 + drop),
            (74, 220 + drop),
        ],
        tension=0.6,
    )
    parts.append(shaded(doc, torso, colour, width=4.5, inside=pattern(kind, colour)))
    trim = p.tint(colour, 0.7) if kind != "stripes" else p.BLUE
    if collar == "round":
        parts.append(
            line(
                [(122, 60 + drop), (148, 78 + drop), (174, 60 + drop)],
                4,
                smooth_it=True,
            )
        )
    elif collar == "vee":
        vee = smooth(
            [(124, 58 + drop), (172, 58 + drop), (148, 104 + drop)], tension=0.2
        )
        parts.append(shaded(doc, vee, p.SKIN, dark="#f4b991", width=4, glossy=0))
    else:
        for side in (-1, 1):
            wing = smooth(
                [
                    (148, 76 + drop),
                    (148 + side * 30, 56 + drop),
                    (148 + side * 36, 84 + drop),
                ],
                tension=0.3,
            )
            parts.append(shaded(doc, wing, trim, width=4, glossy=0))
    if pocket:
        parts.append(
            shaded(
                doc, rounded_rect(176, 112 + drop, 28, 28, 6), trim, width=3.5, glossy=0
            )
        )
    if buttons:
        for y in (110, 146, 182):
            parts.append(shaded(doc, circle(148, y + drop, 6), trim, width=3, glossy=0))
    return group(*parts)


# Trousers: from the waist (y 200) down; cut = leg bottom y, flare, cuff, belt.
PANTS_CUTS = [
    (384, 0, True, False),
    (300, 8, False, True),
    (384, 14, False, False),
    (340, 0, True, True),
    (384, 6, False, True),
    (300, 0, True, False),
    (384, 0, False, True),
]
PANTS_LOOKS = [
    (p.RED, ""),
    (p.BLUE, "stripes"),
    (p.GREEN, "checks"),
    (p.YELLOW, "dots"),
    (PURPLE, "stars"),
    (p.ORANGE, "zigzag"),
    (p.TEAL, "stripes"),
]


def pants_drawing(doc, colour, kind, shape):
    bottom, flare, cuff, belt = shape
    parts = []
    legs = smooth(
        [
            (84, 198),
            (212, 198),
            (214 + flare, bottom),
            (158, bottom),
            (150, 262),
            (138, bottom),
            (82 - flare, bottom),
        ],
        tension=0.25,
    )
    look = (
        pattern(kind, colour)
        if kind != "stripes"
        else stripes(p.tint(colour, 0.6), 30, 8)
    )
    parts.append(shaded(doc, legs, colour, width=4.5, inside=look))
    if cuff:
        for x0 in (82 - flare, 158):
            parts.append(
                shaded(
                    doc,
                    rounded_rect(x0, bottom - 14, 56 + flare, 16, 6),
                    p.shade(colour, 0.15),
                    width=3.5,
                    glossy=0,
                )
            )
    if belt:
        parts.append(
            shaded(
                doc,
                rounded_rect(84, 196, 128, 16, 6),
                p.OUTLINE,
                dark="#3f2418",
                width=0,
                glossy=0.3,
            )
        )
        parts.append(
            shaded(doc, rounded_rect(138, 194, 22, 20, 4), p.YELLOW, width=3, glossy=0)
        )
    return group(*parts)


# Open coats over the shirt; cut = hem y, lapel width, buttons, hood-like collar.
COAT_CUTS = [
    (300, 18, 2, False),
    (270, 26, 3, True),
    (300, 12, 0, False),
    (290, 22, 2, True),
    (250, 16, 1, False),
    (305, 30, 3, False),
    (280, 20, 2, True),
]
COAT_LOOKS = [
    (p.RED, ""),
    (p.BLUE, "checks"),
    (p.GREEN, ""),
    (p.YELLOW, "dots"),
    (PURPLE, "stars"),
    (p.ORANGE, "checks"),
    (p.SKY, "stripes"),
]


def spread_sleeve(side, spread, dy, *drawn):
    """A sleeve lifted `spread` degrees away from the body about its shoulder."""
    if not spread:
        return "".join(drawn)
    x, y = 148 + side * SHOULDER_X, SHOULDER_Y + dy
    return group(*drawn, transform=f"rotate({num(-side * spread)} {num(x)} {num(y)})")


def coat_drawing(doc, colour, kind, shape, dy=0, spread=0):
    """An open coat; `spread` lifts its sleeves off the body (degrees), as it lies in a
    thumbnail."""
    hem, lapel, buttons, collar = shape
    parts = []
    look = pattern(kind, colour)
    for side in (-1, 1):
        arm = smooth(
            [
                (148 + side * 62, 64 + dy),
                (148 + side * 116, 96 + dy),
                (148 + side * 128, 234 + dy),
                (148 + side * 94, 238 + dy),
                (148 + side * 80, 130 + dy),
            ],
            tension=0.7,
        )
        cuff = rounded_rect(148 + side * 111 - 18, 222 + dy, 36, 18, 7)
        sleeve = shaded(doc, arm, colour, width=4, inside=look) + shaded(
            doc, cuff, p.tint(colour, 0.5), width=3.5, glossy=0
        )
        parts.append(spread_sleeve(side, spread, dy, sleeve))
        panel = smooth(
            [
                (148 + side * 28, 60 + dy),
                (148 + side * 80, 66 + dy),
                (148 + side * 92, hem + dy),
                (148 + side * 46, hem + 6 + dy),
                (148 + side * 36, 150 + dy),
            ],
            tension=0.4,
        )
        parts.append(shaded(doc, panel, colour, width=4.5, inside=look))
        lap = smooth(
            [
                (148 + side * 30, 58 + dy),
                (148 + side * (34 + lapel), 70 + dy),
                (148 + side * 38, 150 + dy),
            ],
            tension=0.2,
        )
        parts.append(shaded(doc, lap, p.shade(colour, 0.18), width=3.5, glossy=0))
        if collar:
            parts.append(
                shaded(
                    doc,
                    ellipse(148 + side * 40, 58 + dy, 26, 12),
                    p.tint(colour, 0.5),
                    width=3.5,
                    glossy=0,
                )
            )
    for k in range(buttons):
        parts.append(
            shaded(doc, circle(100, 170 + 32 * k + dy, 6), p.CREAM, width=3, glossy=0)
        )
    return group(*parts)


# Aprons: bib, skirt, neck strap; cut = bib shape, pocket, frill.
APRON_CUTS = [
    ("square", True, False),
    ("round", False, True),
    ("heart", True, False),
    ("square", False, True),
    ("round", True, True),
    ("square", True, False),
    ("round", False, False),
    ("heart", False, True),
]
APRON_LOOKS = [
    (p.RED, ""),
    (p.BLUE, "checks"),
    (p.GREEN, "dots"),
    (p.YELLOW, "stars"),
    (PURPLE, "hearts"),
    (p.ORANGE, "zigzag"),
    (p.TEAL, "stripes"),
    (p.PINK, "spots"),
]


def apron_drawing(doc, colour, kind, shape, dy=0):
    bib, pocket, frill = shape
    look = pattern(kind, colour) if kind != "stripes" else stripes(WHITE, 26, 10)
    parts = [
        line(
            [(118, 100 + dy), (148, 54 + dy), (178, 100 + dy)],
            7,
            colour=p.shade(colour, 0.2),
            smooth_it=True,
        )
    ]
    if bib == "square":
        top = rounded_rect(110, 96 + dy, 76, 80, 10)
    elif bib == "round":
        top = smooth(
            [(112, 98 + dy), (184, 98 + dy), (190, 176 + dy), (106, 176 + dy)],
            tension=0.5,
        )
    else:
        from kit.shapes import heart

        top = heart(148, 140 + dy, 84)
    skirt = smooth(
        [
            (100, 170 + dy),
            (196, 170 + dy),
            (214, 290 + dy),
            (148, 298 + dy),
            (82, 290 + dy),
        ],
        tension=0.5,
    )
    if frill:
        parts.append(
            shaded(
                doc, rounded_rect(80, 278 + dy, 136, 20, 10), WHITE, width=3.5, glossy=0
            )
        )
    parts.append(shaded(doc, skirt, colour, width=4.5, inside=look))
    parts.append(shaded(doc, top, colour, width=4.5, inside=look))
    parts.append(
        shaded(
            doc,
            rounded_rect(92, 166 + dy, 112, 16, 7),
            p.shade(colour, 0.2),
            width=3.5,
            glossy=0,
        )
    )
    if pocket:
        parts.append(
            shaded(
                doc,
                rounded_rect(124, 214 + dy, 48, 36, 10),
                p.tint(colour, 0.55),
                width=3.5,
                glossy=0,
            )
        )
    return group(*parts)


# Bow ties at the collar (y 66); cut = wing shape.
BOW_CUTS = [
    "round",
    "sharp",
    "butterfly",
    "round",
    "sharp",
    "butterfly",
    "round",
    "sharp",
]
BOW_LOOKS = [
    (p.RED, ""),
    (p.BLUE, "dots"),
    (p.GREEN, "stripes"),
    (p.YELLOW, "checks"),
    (PURPLE, "stars"),
    (p.ORANGE, "zigzag"),
    (p.TEAL, "stripes"),
    (p.PINK, "spots"),
]


def bow_drawing(doc, colour, kind, shape):
    parts = []
    look = pattern(kind, colour) if kind != "stripes" else stripes(WHITE, 14, 5, 30)
    for side in (-1, 1):
        if shape == "round":
            wing = smooth(
                [(148, 66), (148 + side * 44, 44), (148 + side * 50, 88)], tension=0.8
            )
        elif shape == "sharp":
            wing = smooth(
                [
                    (148, 66),
                    (148 + side * 48, 40),
                    (148 + side * 40, 66),
                    (148 + side * 48, 92),
                ],
                tension=0.15,
            )
        else:
            wing = smooth(
                [
                    (148, 66),
                    (148 + side * 30, 38),
                    (148 + side * 52, 56),
                    (148 + side * 46, 84),
                    (148 + side * 24, 92),
                ],
                tension=0.6,
            )
        parts.append(shaded(doc, wing, colour, width=4, inside=look))
    parts.append(
        shaded(
            doc,
            rounded_rect(137, 54, 22, 24, 8),
            p.shade(colour, 0.18),
            width=4,
            glossy=0.3,
        )
    )
    return group(*parts)


def garment(kind, n):
    """(drawing function of a doc, its box in body space) for garment n (1-based)."""
    i = n - 1
    if kind == "shirt":
        colour, look = SHIRT_LOOKS[i]
        return lambda d, drop=0: shirt_drawing(d, colour, look, SHIRT_CUTS[i], drop), (
            20,
            50,
            276,
            244,
        )
    if kind == "pants":
        colour, look = PANTS_LOOKS[i]
        return lambda d, drop=0: pants_drawing(d, colour, look, PANTS_CUTS[i]), (
            60,
            190,
            236,
            390,
        )
    if kind == "coat":
        colour, look = COAT_LOOKS[i]
        return lambda d, drop=0, spread=0: coat_drawing(
            d, colour, look, COAT_CUTS[i], drop, spread
        ), (
            14,
            40,
            282,
            312,
        )
    if kind == "apron":
        colour, look = APRON_LOOKS[i]
        return lambda d, drop=0: apron_drawing(d, colour, look, APRON_CUTS[i], drop), (
            76,
            48,
            220,
            302,
        )
    colour, look = BOW_LOOKS[i]
    return lambda d, drop=0: bow_drawing(d, colour, look, BOW_CUTS[i]), (
        96,
        34,
        200,
        98,
    )


# A thumbnail's coat lies with its sleeves lifted off the body (degrees about the shoulder,
# in body space), which makes it wider than tall: it has to fit 90 rows (see THUMBS).
SHOULDER_X, SHOULDER_Y = 70, 70
COAT_SPREAD = 25
COAT_SPREAD_BOX = (-40, 40, 336, 314)


# Where the scene puts each worn picture (centre in body space, y up) and its size.
PLACES = {
    "shirt": ((146, 242), (280, 200)),
    "pants": ((150, 97), (200, 200)),
    "coat": ((146, 220), (290, 340)),
    "apron": ((159, 216), (190, 240)),
    "bow": ((159, 324), (110, 60)),
}
FILES = {
    "shirt": "phase10_Shirt_",
    "pants": "phase10_Pent_",
    "coat": "phase10_Coat_",
    "apron": "phase10_appron_",
    "bow": "phase10_bow_",
}
THUMBS = {
    "shirt": ("phase10_shirtThumb_", 136, 120, 10, 91),
    "pants": ("phase10_pentThumb_", 180, 160, 0, 130),
    # The top and bottom thumbnails of the list sit 47 and 43 inside its clipped window
    # and bounce to full size when tapped: at scale 1 a coat must stay within rows 37..127.
    "coat": ("phase10_CoatThumb_", 180, 160, 38, 126),
    "apron": ("phase10_appronThumb_", 136, 120, 4, 97),
    "bow": ("phase10_BowThumb_", 136, 120, 23, 110),
}
COUNTS = {"shirt": 7, "pants": 7, "coat": 7, "apron": 8, "bow": 8}


def worn(kind, n):
    (cx, cy), (w, h) = PLACES[kind]
    drop = 0
    if kind == "shirt" and n == 3:
        cy, drop = 236, 0  # it hangs 6 lower: the picture sits lower, the drawing stays
    if kind == "coat":
        cx, cy = {2: (146, 224), 3: (146, 224), 4: (148, 224)}.get(n, (146, 220))
    draw, _ = garment(kind, n)
    doc = Doc(w, h)
    doc.add(cut(w, h, (cx, cy), draw(doc, drop)))
    return doc


def fitted(doc, drawing, box, w, h, low, high, margin=6):
    """A body-space drawing scaled into rows low..high (counted from below) of a w x h picture."""
    x0, y0, x1, y1 = box
    s = min((w - 2 * margin) / (x1 - x0), (high - low - 2) / (y1 - y0))
    tx = w / 2 - s * (x0 + x1) / 2
    ty = (h - high) + ((high - low) - s * (y1 - y0)) / 2 - s * y0
    return group(drawing, transform=f"translate({num(tx)} {num(ty)}) scale({num(s)})")


def thumbnail(kind, n):
    _, w, h, low, high = THUMBS[kind]
    draw, box = garment(kind, n)
    doc = Doc(w, h)
    if kind == "coat":
        drawing = dressed(doc, kind, draw(doc, spread=COAT_SPREAD), COAT_SPREAD)
        box = COAT_SPREAD_BOX
    else:
        drawing = dressed(doc, kind, draw(doc))
    doc.add(fitted(doc, drawing, box, w, h, low, high))
    return doc


def dressed(doc, kind, drawing, spread=0):
    """An open coat alone is two loose panels: icons and thumbnails show it over a white
    shirt, whose sleeves lift with the coat's when `spread` lifts them."""
    if kind != "coat":
        return drawing
    shirt = shirt_drawing(doc, WHITE, "", (150, "round", False, False), spread=spread)
    return shirt + drawing


def body():
    doc = Doc(296, 390)
    doc.add(body_drawing(doc))
    return doc


def default_shirt():
    doc = Doc(280, 200)
    doc.add(
        cut(
            280,
            200,
            (147, 240),
            shirt_drawing(doc, WHITE, "", (150, "round", False, True)),
        )
    )
    return doc


def default_pants():
    doc = Doc(212, 690)
    trousers = pants_drawing(doc, GREY_TROUSERS, "", (384, 0, False, False))
    doc.add(group(cut(200, 200, (150, 97), trousers), transform="translate(0 490)"))
    return doc


def shoes():
    doc = Doc(200, 70)
    for cx in (62, 132):
        shoe = smooth(
            [(cx - 30, 20), (cx + 18, 16), (cx + 36, 40), (cx + 34, 58), (cx - 34, 58)],
            tension=0.5,
        )
        doc.add(shaded(doc, shoe, p.OUTLINE if False else "#7a4a2e", width=4))
        doc.add(flat(rounded_rect(cx - 34, 54, 70, 8, 4), p.CREAM))
    return doc


def room():
    """The dressing room, y down: wall with a panelled dado, the flag line over him, a
    mirror and a hat hook in the strips beside him, and the round podium he stands on.
    """
    doc = Doc(768, 1024)
    doc.add(
        wall(doc, 0, 0, 768, 800, base=p.tint(p.PINK, 0.75), stripe=p.tint(p.PINK, 0.6))
    )
    doc.add(dado(doc))
    doc.add(wood_floor(doc, 0, 794, 768, 230))
    doc.add(podium(doc))
    doc.add(bunting(doc))
    doc.add(mirror(doc, 578, 430))
    doc.add(hat_hook(doc, 196, 330))
    doc.add(plant(560, 800, 70))
    for x, y, r in [(470, 90, 9), (230, 250, 7), (600, 560, 8), (170, 690, 6)]:
        doc.add(small_star(x, y, r))
    return doc


def dado(doc):
    """The lower wall: a deeper pink band with sunken panels and a white rail on top."""
    parts = [flat(rounded_rect(0, 600, 768, 200, 0), p.tint(p.PINK, 0.45))]
    for x in range(12, 768, 128):
        panel = rounded_rect(x, 628, 104, 146, 10)
        parts.append(flat(panel, p.tint(p.PINK, 0.62)))
        parts.append(outline(panel, 2.5, p.shade(p.PINK, 0.12)))
    parts.append(
        shaded(doc, rounded_rect(-10, 588, 788, 20, 8), WHITE, width=3.5, glossy=0)
    )
    return group(*parts)


def bunting(doc):
    """A line of outlined winner's flags sagging over his head."""
    parts = [line([(160, 112), (420, 132), (740, 116)], 3.5, smooth_it=True)]
    for i in range(10):
        x = 172 + i * 56
        y = 114 + 18 * (1 - ((x - 440) / 300) ** 2)
        colour = p.MAIN[i % len(p.MAIN)]
        flag = polygon([(x, y), (x + 44, y + 2), (x + 22, y + 46)])
        parts.append(shaded(doc, flag, p.tint(colour, 0.15), width=3, glossy=0))
    return group(*parts)


def podium(doc):
    """The round stage under his feet: a gold top and a red band with stars."""
    parts = [ground(doc, 392, 968, 250, 26, 0.2)]
    band = smooth(
        [(162, 900), (622, 900), (622, 944), (392, 984), (162, 944)], tension=0.35
    )
    parts.append(shaded(doc, band, p.RED, width=4.5, glossy=0))
    for x in (230, 310, 392, 474, 554):
        parts.append(small_star(x, 948 + (8 if x == 392 else 0), 9, fill=p.YELLOW))
    parts.append(
        shaded(doc, ellipse(392, 900, 230, 50), p.YELLOW, width=4.5, glossy=0.4)
    )
    parts.append(flat(ellipse(392, 898, 180, 34), p.tint(p.YELLOW, 0.35)))
    return group(*parts)


def mirror(doc, cx, cy):
    """A tall oval mirror on the wall beside him, a glint across its glass."""
    parts = [
        shaded(doc, ellipse(cx, cy, 30, 62), p.WOOD, width=4.5, glossy=0),
        flat(ellipse(cx, cy, 20, 50), p.tint(p.SKY, 0.55)),
        line([(cx - 8, cy - 24), (cx + 6, cy - 40)], 5, colour=WHITE),
        line([(cx - 12, cy - 4), (cx + 12, cy - 30)], 3.5, colour=WHITE),
        outline(ellipse(cx, cy, 20, 50), 3),
    ]
    return group(*parts)


def hat_hook(doc, x, y):
    """A wall hook with a striped scarf hanging from it."""
    scarf = smooth(
        [
            (x - 18, y + 10),
            (x + 18, y + 10),
            (x + 24, y + 120),
            (x + 4, y + 124),
            (x, y + 40),
            (x - 6, y + 130),
            (x - 26, y + 126),
        ],
        tension=0.4,
    )
    return group(
        shaded(
            doc, rounded_rect(x - 26, y - 22, 52, 20, 8), p.WOOD, width=3.5, glossy=0
        ),
        shaded(doc, scarf, p.TEAL, width=3.5, inside=stripes(WHITE, 24, 8, 90)),
        shaded(doc, circle(x, y + 2, 9), p.WOOD, width=3, glossy=0),
    )


def board(w, h):
    doc = Doc(w, h)
    doc.add(shaded(doc, rounded_rect(6, 6, w - 12, h - 12, 28), p.WOOD, width=4.5))
    doc.add(flat(rounded_rect(20, 22, w - 40, h - 44, 20), p.tint(p.WOOD, 0.45)))
    for x in range(34, w - 30, 26):  # wood grain
        doc.add(
            line(
                [(x, 40), (x + 4, h / 2), (x, h - 40)],
                2,
                colour=p.tint(p.WOOD, 0.2),
                smooth_it=True,
            )
        )
    for y in (14, h - 14):  # the screws that hold it to the wall
        doc.add(shaded(doc, circle(w / 2, y, 5), p.STEEL, width=2.5, glossy=0))
    return doc


# Each icon on its own face colour, with a garment that stands out against it.
ICON_FACES = {
    "cap": p.ORANGE,
    "shirt": p.TEAL,
    "pants": p.YELLOW,
    "coat": p.SKY,
    "apron": p.PINK,
    "bow": p.tint(PURPLE, 0.35),
}
ICON_ITEMS = {"shirt": 1, "pants": 5, "coat": 1, "apron": 3, "bow": 1}


def toque(doc):
    """A chef's cap centred on the origin: three puffs over a band."""
    puffs = [circle(-14, -8, 14), circle(14, -8, 14), circle(0, -16, 16)]
    parts = [shaded(doc, c, WHITE, dark="#dfe6f5", width=3, glossy=0.4) for c in puffs]
    parts.append(flat(rounded_rect(-22, -10, 44, 14, 4), WHITE))
    parts.append(
        shaded(
            doc,
            rounded_rect(-22, 2, 44, 16, 5),
            WHITE,
            dark="#dfe6f5",
            width=3,
            glossy=0,
        )
    )
    return group(*parts)


def icon(kind):
    doc = Doc(94, 94)
    if kind == "cap":
        drawing = toque(doc)
    else:
        n = ICON_ITEMS[kind]
        draw, box = garment(kind, n)
        inner = dressed(doc, kind, draw(doc))
        drawing = group(
            fitted(doc, inner, box, 58, 58, 0, 58, 2),
            transform="translate(-29 -29)",
        )
    face = ICON_FACES[kind]
    doc.add(round_button(doc, 47, 47, 44, face, drawing=drawing, floor=False))
    return doc


def done():
    doc = Doc(96, 96)
    doc.add(round_button(doc, 48, 48, 44, p.GREEN, name="tick", floor=False))
    return doc


SPARKLE = {
    "texture": "particle_glint.png",
    "emitFor": 0.15,
    "capacity": 40,
    "rate": 0.0,
    "life": 0.8,
    "lifeSpread": 0.2,
    "direction": 90.0,
    "directionSpread": 180.0,
    "speed": 150.0,
    "speedSpread": 40.0,
    "gravity": [0.0, -60.0],
    "spawnSpread": [20.0, 20.0],
    "sizeStart": 28.0,
    "sizeStartSpread": 10.0,
    "sizeEnd": 8.0,
    "sizeEndSpread": 4.0,
    "spinStart": 0.0,
    "spinEnd": 180.0,
    "spinSpread": 90.0,
    "colourStart": [1.0, 0.95, 0.6, 1.0],
    "colourStartSpread": [0.0, 0.05, 0.3, 0.0],
    "colourEnd": [1.0, 0.8, 0.9, 0.0],
    "colourEndSpread": [0.0, 0.1, 0.1, 0.0],
    "additive": False,
}


def pictures():
    table = {
        "phase10_i-pad-].png": room,
        "dummy_Bord.png": lambda: Blank(146, 140),
        "phase10_panel_pannle.png": lambda: board(150, 700),
        "phase10_Done.png": done,
        "phase10_character_body.png": body,
        "phase10_char_shoes.png": shoes,
        "phase10_Shirt_8.png": default_shirt,
        "phase10_pent_thumb_7.png": default_pants,
    }
    for k, kind in enumerate(
        ["cap", "shirt", "pants", "coat", "apron", "bow"], start=1
    ):
        table[f"phase10_panel_tool_{k}.png"] = lambda kind=kind: icon(kind)
    for kind, count in COUNTS.items():
        for n in range(1, count + 1):
            table[f"{FILES[kind]}{n}.png"] = lambda kind=kind, n=n: worn(kind, n)
            table[f"{THUMBS[kind][0]}{n}.png"] = lambda kind=kind, n=n: thumbnail(
                kind, n
            )
    return table
