"""The splash (Tobi in his bakery under the game's name) and the application icon."""

from kit import palette as p
from kit.lettering import word
from kit.rooms import rect, shelf, sky_window, tiles, wall, wood_floor
from kit.shadow import ground
from kit.shapes import rounded_rect, shaded
from kit.sparkle import small_star, twinkle
from kit.svg import Doc, el, group
from pictures import bakery, cast
from pictures.title import bunting

NAME_COLOURS = {
    "TOBI'S": [p.RED, p.ORANGE, p.BLUE, p.GREEN, p.ORANGE, p.RED],
    "PLUM": [p.PLUM],
    "BAKERY": [p.RED, p.ORANGE, p.YELLOW, p.GREEN, p.BLUE, p.TEAL],
}


def centred_word(doc, text, cx, baseline, size, spacing=2):
    """A word of shaded letters centred on cx."""
    _, end = word(doc, text, 0, baseline, size, NAME_COLOURS[text], spacing=spacing)
    drawn, _ = word(
        doc, text, cx - end / 2, baseline, size, NAME_COLOURS[text], spacing=spacing
    )
    return drawn


def name_line(doc, words, cx, baseline, gap):
    """Several words of different sizes on one baseline, the whole line centred on cx."""
    widths = [
        word(doc, text, 0, baseline, size, NAME_COLOURS[text], spacing=2)[1]
        for text, size in words
    ]
    pen = cx - (sum(widths) + gap * (len(words) - 1)) / 2
    out = []
    for (text, size), width in zip(words, widths):
        out.append(
            word(doc, text, pen, baseline, size, NAME_COLOURS[text], spacing=2)[0]
        )
        pen += width + gap
    return group(*out)


def splash():
    """Splash.png: Tobi with his spoon in the bakery, the game's name on a sign above him."""
    doc = Doc(768, 1024)
    doc.add(wall(doc, 0, 0, 768, 700, base=p.CREAM))
    doc.add(tiles(doc, 0, 560, 768, 200, size=52, colour=p.TEAL, seed=21))
    doc.add(wood_floor(doc, 0, 760, 768, 264, plank=60, seed=22))
    doc.add(bunting(-10, 778, 12))
    doc.add(sky_window(doc, 40, 380, 150, 160, curtains=p.PINK))
    doc.add(shelf(580, 470, 160, jars=(p.PINK, p.YELLOW, p.SKY)))
    # the sign with the name
    doc.add(
        shaded(doc, rounded_rect(44, 70, 680, 270, 60), p.tint(p.PINK, 0.55), depth=12)
    )
    doc.add(
        shaded(
            doc,
            rounded_rect(64, 88, 640, 234, 46),
            "#fffaf0",
            dark=p.tint(p.CREAM, 0.2),
            depth=8,
            width=3,
        )
    )
    doc.add(centred_word(doc, "TOBI'S", 384, 168, 64))
    doc.add(name_line(doc, [("PLUM", 94), ("BAKERY", 58)], 384, 290, gap=22))
    doc.add(bakery.plum(doc, 650, 150, 26))
    doc.add(twinkle(110, 130, 14, p.YELLOW))
    doc.add(small_star(690, 300, 10))
    # Tobi behind a little counter of goods
    doc.add(ground(doc, 384, 990, 190, 22))
    doc.add(cast.chef(384, 990, 1.0, "hold_spoon", "smile"))
    doc.add(shaded(doc, rounded_rect(-20, 850, 808, 36, 14), "#fff6e6", width=4.5))
    doc.add(rect(-20, 884, 808, 160, p.shade(p.WOOD, 0.05)))
    for i in range(4):
        doc.add(
            shaded(
                doc,
                rounded_rect(20 + i * 190, 900, 160, 110, 20),
                p.tint(p.WOOD, 0.3),
                width=3.5,
                glossy=0.2,
            )
        )
    doc.add(bakery.cake_stand(doc, 130, 850 - 46, 150, outlined=True))
    doc.add(bakery.layer_cake(doc, 130, 850 - 50, 110, outlined=True))
    doc.add(bakery.tart(doc, 640, 826, 60, outlined=True))
    doc.add(bakery.cupcake(doc, 560, 852, 36, outlined=True))
    return doc


def icon():
    """icon.png: Tobi's smiling face under his toque on a plum-pink tile."""
    doc = Doc(256, 256)
    tile = doc.linear([(0, p.tint(p.PINK, 0.2)), (1, p.PINK)])
    doc.add(el("path", d=rounded_rect(0, 0, 256, 256, 56).d, fill=tile))
    for x, y, r in ((40, 60, 10), (214, 190, 8), (36, 200, 7)):
        doc.add(twinkle(x, y, r, p.WHITE, 0.9))
    clip = doc.clip(rounded_rect(0, 0, 256, 256, 56).d)
    doc.add(group(cast.chef(128, 452, 0.7, "stand", "happy"), clip_path=clip))
    return doc


def pictures():
    return {"Splash.png": splash, "icon.png": icon}
