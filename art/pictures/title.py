"""The title screen: kitchen backdrop and its front counter, the sign with the game's name,
the letters, the cap on the P and the round buttons."""

from kit import palette as p
from kit.buttons import round_button
from kit.export import Blank
from kit.lettering import letter_in_box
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
    """Plate.png: the pale sign that carries the letters."""
    doc = Doc(510, 500)
    rim = rounded_rect(3, 3, 504, 494, 86)
    doc.add(shaded(doc, rim, p.tint(p.PINK, 0.55), depth=12))
    face = rounded_rect(26, 24, 458, 452, 68)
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
            d=rounded_rect(40, 38, 430, 424, 58).d,
            fill="none",
            stroke=p.tint(p.SKY, 0.4),
            stroke_width="4",
        )
    )
    # little dots round the rim, like a piped border
    for i in range(18):
        t = i / 18
        x = 60 + t * 390
        for y in (14, 486):
            doc.add(
                el(
                    "circle",
                    cx=num(x + 11),
                    cy=num(y),
                    r="4",
                    fill="#fffaf0",
                    opacity="0.9",
                )
            )
    # plums and sparkles where the top row leaves room (upper left of the sign)
    doc.add(bakery.plum(doc, 178, 92, 30))
    doc.add(bakery.plum(doc, 232, 106, 24))
    doc.add(twinkle(280, 62, 12, p.YELLOW))
    doc.add(small_star(124, 64, 10))
    doc.add(small_star(300, 140, 8))
    return doc


# letter: (character, picture width, height, colour); numbered right to left per row
LETTERS = {
    1: ("S", 26, 44, p.RED),
    2: ("'", 26, 44, p.ORANGE),
    3: ("I", 26, 44, p.GREEN),
    4: ("B", 26, 44, p.BLUE),
    5: ("O", 26, 44, p.ORANGE),
    6: ("T", 26, 44, p.RED),
    7: ("M", 84, 130, p.PLUM),
    8: ("U", 84, 130, p.PLUM),
    9: ("L", 100, 130, p.PLUM),
    10: ("P", 120, 164, p.PLUM),
    11: ("Y", 66, 96, p.TEAL),
    12: ("R", 66, 96, p.BLUE),
    13: ("E", 66, 96, p.GREEN),
    14: ("K", 66, 96, p.YELLOW),
    15: ("A", 66, 96, p.ORANGE),
    16: ("B", 120, 128, p.RED),
}


def title_letter(k):
    ch, w, h, colour = LETTERS[k]
    doc = Doc(w, h)
    width = 3.0 if h < 60 else p.OUTLINE_WIDTH
    if ch == "'":
        # as big as the letters beside it, hung from the cap line rather than stretched
        doc.add(letter_in_box(doc, ch, 0, 4, w, 18, colour, width=width))
    else:
        doc.add(letter_in_box(doc, ch, 0, 0, w, h, colour, width=width))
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
