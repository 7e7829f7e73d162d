"""The title screen: kitchen backdrop and its front counter, the sign with the game's name,
the letters, the cap on the P and the round buttons."""

from kit import palette as p
from kit.buttons import round_button
from kit.export import Blank
from kit.lettering import GLYPHS, letter_at
from kit.rooms import rect, shelf, sky_window, tiles, wall, wood_floor
from kit.shapes import line, rounded_rect, shaded, smooth
from kit.sparkle import small_star, twinkle
from kit.svg import Doc, el, group, num
from pictures import bakery
from pictures.stretch import on_screen, sy

COUNTER_TOP = 208  # screen height of the counter's top: row 220 of the picture


def bunting(x0, x1, y, colours=(p.PINK, p.YELLOW, p.TEAL, p.ORANGE, p.SKY)):
    """A string of little flags sagging between two points."""
    out = [
        line(
            [(x0, y), ((x0 + x1) / 2, y + 26), (x1, y)],
            3,
            p.tint(p.WOOD, 0.1),
            smooth_it=True,
        )
    ]
    count = int((x1 - x0) // 48)
    for i in range(count):
        t = (i + 0.5) / count
        x = x0 + (x1 - x0) * t
        sag = 26 * 4 * t * (1 - t)
        flag = [(x - 16, y + sag), (x + 16, y + sag), (x, y + sag + 34)]
        out.append(
            el(
                "path",
                d="M " + " L ".join(f"{num(a)} {num(b)}" for a, b in flag) + " Z",
                fill=p.tint(colours[i % len(colours)], 0.25),
            )
        )
    return group(*out)


def kitchen(doc):
    """The kitchen behind the chef, in screen coordinates."""
    out = [wall(doc, 0, -200, 768, 1400, base=p.CREAM)]
    out.append(tiles(doc, 0, sy(560), 768, 560 - 150, size=52, colour=p.TEAL, seed=4))
    out.append(bunting(-10, 778, 8))
    out.append(sky_window(doc, 626, sy(905), 118, 230, curtains=p.PINK))
    out.append(shelf(632, sy(470), 128, jars=(p.PINK, p.YELLOW)))
    # a rail of hanging utensils on the left, above the sound and voice switches
    out.append(rect(8, sy(640), 76, 8, p.shade(p.WOOD, 0.1), rx="4"))
    for i, (dx, length) in enumerate(((22, 70), (46, 86), (70, 62))):
        colour = p.tint(p.ORANGE if i != 1 else p.STEEL, 0.25)
        out.append(line([(dx, sy(636)), (dx, sy(636) + length)], 5, colour))
        out.append(
            el(
                "ellipse",
                cx=num(dx),
                cy=num(sy(636) + length + 10),
                rx="11",
                ry="14",
                fill=colour,
            )
        )
    # goods on the back of the counter, left of the chef and right of him
    out.append(bakery.cake_stand(doc, 282, sy(COUNTER_TOP + 56), 170))
    out.append(bakery.layer_cake(doc, 282, sy(COUNTER_TOP + 60), 130))
    bowl = el(
        "path",
        d=f"M 688 {sy(COUNTER_TOP + 46)} h 84 q -6 44 -42 44 q -36 0 -42 -44 Z",
        fill=p.tint(p.SKY, 0.35),
    )
    plums = [
        bakery.plum(
            doc, 666 + dx, sy(COUNTER_TOP + 50 + dy), 16, outlined=False, leaf=dx == 30
        )
        for dx, dy in ((10, 10), (36, 14), (60, 8), (24, 30), (48, 32))
    ]
    out.append(group(*plums, bowl))
    return group(*out)


def front(doc):
    """The glass counter in front of the chef, in screen coordinates."""
    return bakery.display_case(doc, -12, sy(COUNTER_TOP), 792, COUNTER_TOP + 70, seed=1)


def ipad():
    """Ipad.png: the whole title kitchen, counter included, stretched on screen."""
    doc = Doc(768, 1024)
    doc.add(rect(0, 0, 768, 1024, p.CREAM))
    doc.add(
        on_screen(
            kitchen(doc), wood_floor(doc, 0, sy(COUNTER_TOP), 768, 300), front(doc)
        )
    )
    return doc


def ipad_part():
    """Ipadpart.png: only the counter, registering with Ipad.png, clear above row 220."""
    doc = Doc(768, 1024)
    doc.add(on_screen(front(doc)))
    return doc


def plate():
    """Plate.png: the pale sign that carries the letters.

    The sign sways (to 1.1 tall, then 10 degrees each way) about its centre, which stands
    260 below the top of the screen: its top edge keeps 22 rows clear and its corners are
    rounder, so that no part of it leaves the screen while it swings."""
    doc = Doc(510, 500)
    rim = rounded_rect(3, 22, 504, 475, 100)
    doc.add(shaded(doc, rim, p.tint(p.PINK, 0.55), depth=12))
    face = rounded_rect(26, 43, 458, 433, 80)
    doc.add(
        shaded(
            doc,
            face,
            "#fffaf0",
            dark=p.tint(p.CREAM, 0.2),
            depth=10,
            glossy=0.5,
            width=3,
        )
    )
    doc.add(
        el(
            "path",
            d=rounded_rect(40, 57, 430, 405, 70).d,
            fill="none",
            stroke=p.tint(p.SKY, 0.4),
            stroke_width="4",
        )
    )
    # little dots round the rim, like a piped border
    for i in range(15):
        x = 110 + i * 290 / 14
        for y in (32, 486):
            doc.add(
                el(
                    "circle",
                    cx=num(x),
                    cy=num(y),
                    r="4",
                    fill="#fffaf0",
                    opacity="0.9",
                )
            )
    # plums and sparkles where the top row leaves room (upper left of the sign)
    doc.add(bakery.plum(doc, 178, 104, 30))
    doc.add(bakery.plum(doc, 232, 118, 24))
    doc.add(twinkle(282, 82, 12, p.YELLOW))
    doc.add(small_star(124, 92, 10))
    doc.add(small_star(296, 150, 8))
    return doc


# letter: (character, picture width, height, colour); numbered right to left per row.
# Pictures of the top row are wider than its pitch (26 to 33): the ink keeps an even gap,
# so only clear margins overlap. P keeps 120 x 164, as its cap is placed in its space.
LETTERS = {
    1: ("S", 46, 44, p.RED),
    2: ("'", 46, 44, p.ORANGE),
    3: ("I", 46, 44, p.GREEN),
    4: ("B", 46, 44, p.BLUE),
    5: ("O", 46, 44, p.ORANGE),
    6: ("T", 46, 44, p.RED),
    7: ("M", 0, 130, p.PLUM),
    8: ("U", 0, 130, p.PLUM),
    9: ("L", 0, 130, p.PLUM),
    10: ("P", 120, 164, p.PLUM),
    11: ("Y", 0, 96, p.TEAL),
    12: ("R", 0, 96, p.BLUE),
    13: ("E", 0, 96, p.GREEN),
    14: ("K", 0, 96, p.YELLOW),
    15: ("A", 0, 96, p.ORANGE),
    16: ("B", 0, 128, p.RED),
}
# Where the game puts each letter's centre on the plate (x, y up from its bottom).
CENTRES = {
    1: (471, 400),
    2: (441, 401),
    3: (413, 398),
    4: (380, 406),
    5: (350, 412),
    6: (324, 412),
    7: (419, 279),
    8: (335, 288),
    9: (228, 289),
    10: (113, 274),
    11: (424, 118),
    12: (355, 136),
    13: (285, 135),
    14: (218, 133),
    15: (146, 120),
    16: (32, 126),
}
# Rows in reading order: letters, font size of the row, of its initial (first letter, or
# None), squash of the row's letters. A width of 0 above: the picture fits its ink.
ROWS = [
    ((6, 5, 4, 3, 2, 1), 40, None, 0.85),
    ((10, 9, 8, 7), 118, 197, 1.0),
    ((16, 15, 14, 13, 12, 11), 90, 153, 1.0),
]
BOLD = 0.07
REACH = 40  # how far the ink of a letter with a fitted picture may leave its centre


def _ink(ch, size, squash, width):
    """Ink width and height of a fattened, outlined letter."""
    left, gw, top, gh = GLYPHS[ch]
    edge = 2 * (width + 0.5)
    return (
        squash * (gw + BOLD * 1000) * size / 1000 + edge,
        (700 + BOLD * 1000) * size / 1000 + edge,
    )


def _even(centres, widths, slack):
    """Ink centres with one gap between all neighbours, each within its slack of its
    centre, as near their centres as that allows (least squares over gap and start)."""
    n = len(widths)
    before = [sum(widths[:i]) + widths[i] / 2 for i in range(n)]
    best = None
    for step in range(0, 3001):
        gap = step / 100
        free = [c - b - i * gap for i, (c, b) in enumerate(zip(centres, before))]
        lo = max(f - s for f, s in zip(free, slack))
        hi = min(f + s for f, s in zip(free, slack))
        if lo > hi:
            continue
        start = min(hi, max(lo, sum(free) / n))
        miss = sum((start - f) ** 2 for f in free)
        if best is None or miss < best[0]:
            best = (miss, gap, start)
    if best is None:
        raise ValueError("the letters do not fit their pictures with even gaps")
    _, gap, start = best
    return [start + b + i * gap for i, b in enumerate(before)]


def _fit_line(xs, ys):
    """The straight line through the points that misses them least (least squares)."""
    n = len(xs)
    mx, my = sum(xs) / n, sum(ys) / n
    slope = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum(
        (x - mx) ** 2 for x in xs
    )
    return lambda x: my + slope * (x - mx)


def letter_layout():
    """k -> (size, squash, outline, picture w, h, ink centre in the picture).

    The game's centres stand at uneven pitches, so a letter fitted alone into a box round
    its centre came out taller or shorter than its neighbours and unevenly spaced. Here
    each row has one size, and each letter's ink slides within its picture so that the
    gaps between letters are equal and the row's baseline runs straight."""
    out = {}
    for ks, size, initial, squash in ROWS:
        sizes = [initial if initial and i == 0 else size for i in range(len(ks))]
        squashes = [1.0 if initial and i == 0 else squash for i in range(len(ks))]
        lines = [3.0 if LETTERS[k][2] < 60 else p.OUTLINE_WIDTH for k in ks]
        inks = [
            _ink(LETTERS[k][0], s, q, w)
            for k, s, q, w in zip(ks, sizes, squashes, lines)
        ]
        slack = [
            (LETTERS[k][1] - ink[0]) / 2 if LETTERS[k][1] else REACH
            for k, ink in zip(ks, inks)
        ]
        xs = [CENTRES[k][0] for k in ks]
        ink_x = _even(xs, [ink[0] for ink in inks], slack)
        regular = [k for i, k in enumerate(ks) if not (initial and i == 0)]
        base = _fit_line(
            [CENTRES[k][0] for k in regular], [CENTRES[k][1] for k in regular]
        )
        for i, k in enumerate(ks):
            cx, cy = CENTRES[k]
            dx = ink_x[i] - cx
            dy = 0 if initial and i == 0 else base(cx) - cy
            w, h = LETTERS[k][1], LETTERS[k][2]
            if not w:
                w = 2 * round(inks[i][0] / 2 + abs(dx) + 2)
            dy = max(-(h - inks[i][1]) / 2, min((h - inks[i][1]) / 2, dy))
            out[k] = (sizes[i], squashes[i], lines[i], w, h, (w / 2 + dx, h / 2 - dy))
    return out


def title_letter(k):
    ch, _, _, colour = LETTERS[k]
    size, squash, width, w, h, (cx, cy) = letter_layout()[k]
    left, gw, _, _ = GLYPHS[ch]
    doc = Doc(w, h)
    pen = cx - (left + gw / 2) * size / 1000
    baseline = cy + 0.35 * size  # caps stand 700 units tall: centred on their middle
    drawn = letter_at(doc, ch, pen, baseline, size, colour, width=width, bold=BOLD)
    doc.add(
        group(
            drawn,
            transform=f"translate({num(cx)} 0) scale({num(squash)} 1) translate({num(-cx)} 0)",
        )
    )
    return doc


def cap():
    """Title_letter_cap.png: a small chef cap, tilted, puffy top and band."""
    doc = Doc(80, 60)
    puff = smooth(
        [
            (22, 40),
            (10, 30),
            (14, 16),
            (28, 12),
            (38, 4),
            (52, 8),
            (62, 16),
            (68, 28),
            (58, 40),
        ],
        tension=0.9,
    )
    band = rounded_rect(20, 36, 42, 16, 5)
    doc.add(
        group(
            shaded(doc, puff, p.WHITE, dark="#dfe8f0", width=3.5),
            shaded(doc, band, p.WHITE, dark="#dfe8f0", width=3.5),
            transform="rotate(-14 40 32)",
        )
    )
    return doc


def button(size, colour, name, floor=True):
    doc = Doc(size, size)
    r = size / 2 - 3 if not floor else size * 0.44
    cy = size / 2 if not floor else size * 0.46
    doc.add(round_button(doc, size / 2, cy, r, colour, name, floor=floor))
    return doc


def pictures():
    table = {
        "Ipad.png": ipad,
        "Ipadpart.png": ipad_part,
        "Plate.png": plate,
        "Title_letter_cap.png": cap,
        "Chinese(Simplified).png": lambda: Blank(800, 860),
        "Play.png": lambda: button(170, p.GREEN, "play", floor=False),
        "Share.png": lambda: button(84, p.TEAL, "share", floor=False),
        "Sound_On.png": lambda: button(110, p.PINK, "music"),
        "Sound_Off.png": lambda: button(110, p.PINK, "music_off"),
        "Vocal_On.png": lambda: button(110, p.BLUE, "voice"),
        "Vocal_Of.png": lambda: button(110, p.BLUE, "voice_off"),
    }
    for k in LETTERS:
        table[f"Title_letter_{k}.png"] = lambda k=k: title_letter(k)
    return table
