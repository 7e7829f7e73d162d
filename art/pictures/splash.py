"""The splash (the front of Tobi's bakery, with the game's name over its door) and the
application icon."""

from kit import palette as p
from kit.lettering import GLYPHS
from kit.rooms import cloud, plant, rect
from kit.shapes import circle, ellipse, flat, rounded_rect, shaded, smooth
from kit.sparkle import twinkle
from kit.svg import Doc, el, group, num, text
from pictures import bakery, cast
from pictures.title import bunting

# Nothing on the splash can be touched, so it is drawn like a room: pale and without
# outlines or gloss, the name painted on the sign rather than built of shaded letters.
NAME_COLOURS = {
    "TOBI'S": [p.RED, p.ORANGE, p.BLUE, p.GREEN, p.ORANGE, p.RED],
    "PLUM": [p.PLUM],
    "BAKERY": [p.RED, p.ORANGE, p.YELLOW, p.GREEN, p.BLUE, p.TEAL],
}
BOLD = 0.07


def _advance(ch, size):
    left, gw, _, _ = GLYPHS[ch]
    return (left * 2 + gw + BOLD * 1000) * size / 1000


def _width(word, size, spacing):
    return sum(_advance(ch, size) for ch in word) + spacing * (len(word) - 1)


def painted_line(words, cx, baseline, gap):
    """Words (text, size, spacing) painted on one baseline, the line centred on cx."""
    widths = [_width(*w) for w in words]
    pen = cx - (sum(widths) + gap * (len(words) - 1)) / 2
    out = []
    for (word, size, spacing), width in zip(words, widths):
        out.append(painted_word(word, pen + width / 2, baseline, size, spacing))
        pen += width + gap
    return group(*out)


def painted_word(word, cx, baseline, size, spacing=4):
    """A word painted in soft colours, one per letter, centred on cx."""
    colours = NAME_COLOURS[word]
    pen, out = cx - _width(word, size, spacing) / 2, []
    for i, ch in enumerate(word):
        colour = p.mix(colours[i % len(colours)], p.CREAM, 0.12)
        out.append(
            text(
                pen,
                baseline,
                ch,
                size,
                colour,
                stroke=colour,
                width=BOLD * size,
                anchor="start",
            )
        )
        pen += _advance(ch, size) + spacing
    return group(*out)


def sky(doc):
    fill = doc.linear([(0, p.tint(p.SKY, 0.45)), (1, p.tint(p.SKY, 0.85))])
    out = [rect(0, 0, 768, 1024, fill)]
    out.append(flat(circle(660, 70, 44), p.tint(p.YELLOW, 0.35)))
    for cx, cy, r in ((110, 70, 54), (420, 46, 40), (760, 150, 46)):
        out.append(cloud(cx, cy, r, p.tint(p.WHITE, 0.1)))
    return group(*out)


def facade(doc):
    """The shop's front wall, its cornice and the sign board with the name."""
    wall = p.tint(p.PINK, 0.72)
    out = [rect(30, 150, 708, 780, wall)]
    for x in range(58, 738, 56):  # soft boards
        out.append(rect(x, 200, 3, 730, p.tint(p.PINK, 0.6), opacity="0.6"))
    out.append(rect(14, 126, 740, 40, p.tint(p.PLUM, 0.62), rx="12"))
    out.append(rect(14, 156, 740, 12, p.tint(p.PLUM, 0.5)))
    out.append(bunting(30, 738, 170, colours=(p.YELLOW, p.TEAL, p.ORANGE, p.SKY)))
    board = rounded_rect(80, 214, 608, 232, 40)
    out.append(flat(board, p.tint(p.PLUM, 0.5)))
    out.append(flat(rounded_rect(96, 230, 576, 200, 30), "#fffaf0"))
    out.append(painted_word("TOBI'S", 384, 300, 62))
    out.append(painted_line([("PLUM", 82, 6), ("BAKERY", 56, 4)], 384, 394, 24))
    for cx, cy, r in ((148, 270, 22), (630, 272, 20)):
        out.append(bakery.plum(doc, cx, cy, r, outlined=False))
    out.append(twinkle(186, 246, 10, p.tint(p.YELLOW, 0.2)))
    out.append(twinkle(596, 246, 9, p.tint(p.YELLOW, 0.2)))
    return group(*out)


def awning(y, x0=46, x1=722, stripes=12):
    """A striped awning with a scalloped edge over the window and the door."""
    w = (x1 - x0) / stripes
    out = []
    for i in range(stripes):
        colour = p.tint(p.RED, 0.45) if i % 2 == 0 else "#fff6ea"
        x = x0 + i * w
        out.append(
            el(
                "path",
                d=f"M {num(x)} {num(y)} H {num(x + w)} V {num(y + 70)} "
                f"A {num(w / 2)} {num(w / 2.6)} 0 0 1 {num(x)} {num(y + 70)} Z",
                fill=colour,
            )
        )
    out.append(rect(x0 - 8, y - 10, x1 - x0 + 16, 16, p.tint(p.RED, 0.35), rx="8"))
    return group(*out)


def shop_window(doc, x, y, w, h):
    """The big window: pale glass, two shelves of cakes and bread, a frame and a sill."""
    frame = p.tint(p.WOOD, 0.45)
    out = [rect(x - 14, y - 14, w + 28, h + 28, frame, rx="14")]
    glass = doc.linear([(0, "#eaf7fb"), (1, "#d6eef5")])
    out.append(rect(x, y, w, h, glass, rx="6"))
    lower, upper = y + h - 20, y + h * 0.5
    for top in (upper, lower):
        out.append(rect(x + 6, top, w - 12, 10, p.tint(p.WOOD, 0.25), rx="4"))
    out.append(bakery.cake_stand(doc, x + 80, upper - 46, 120))
    out.append(bakery.layer_cake(doc, x + 80, upper - 50, 96))
    out.append(bakery.cupcake(doc, x + 190, upper, 30))
    out.append(bakery.cupcake(doc, x + 250, upper, 30, cream=p.tint(p.YELLOW, 0.3)))
    out.append(bakery.tart(doc, x + 330, upper - 16, 44))
    goods = (bakery.loaf, bakery.croissant, bakery.donut, bakery.loaf)
    for i, draw in enumerate(goods):
        gx = x + 60 + i * (w - 120) / 3
        if draw is bakery.donut:
            out.append(draw(doc, gx, lower - 20, 30))
        else:
            out.append(draw(doc, gx, lower - 14, 34))
    for gx in (x + w * 0.3, x + w * 0.62):  # light on the glass
        out.append(
            el(
                "path",
                d=f"M {num(gx)} {num(y + 8)} l 40 0 l -90 {num(h - 16)} l -40 0 Z",
                fill=p.WHITE,
                opacity="0.28",
            )
        )
    out.append(rect(x - 24, y + h + 10, w + 48, 18, p.tint(p.WOOD, 0.3), rx="8"))
    return group(*out)


def door(doc, x, y, w, h):
    """The shop door: a soft teal door, a cupcake in its round window, a handle, a step."""
    out = [rect(x - 12, y - 12, w + 24, h + 12, p.tint(p.WOOD, 0.45), rx="12")]
    out.append(rect(x, y, w, h, p.tint(p.TEAL, 0.45), rx="8"))
    out.append(
        rect(x + 16, y + h * 0.52, w - 32, h * 0.4, p.tint(p.TEAL, 0.35), rx="8")
    )
    out.append(flat(circle(x + w / 2, y + h * 0.27, w * 0.3), "#e2f4f8"))
    out.append(bakery.cupcake(doc, x + w / 2, y + h * 0.27 + w * 0.17, 26))
    out.append(flat(circle(x + w - 22, y + h * 0.55, 8), p.tint(p.YELLOW, 0.2)))
    out.append(rect(x - 24, y + h, w + 48, 16, p.tint(p.WOOD, 0.2), rx="6"))
    return group(*out)


def street(doc):
    """The pavement in front of the shop, pale stone slabs."""
    out = [rect(0, 930, 768, 94, p.mix(p.CREAM, p.WOOD, 0.35))]
    for i in range(9):
        out.append(rect(i * 96 - 20, 930, 4, 94, p.mix(p.CREAM, p.WOOD, 0.55)))
    out.append(rect(0, 976, 768, 4, p.mix(p.CREAM, p.WOOD, 0.55)))
    out.append(rect(0, 924, 768, 10, p.mix(p.WOOD, p.PINK, 0.2), opacity="0.7"))
    return group(*out)


def splash():
    """Splash.png: the front of Tobi's bakery, its name over the striped awning, cakes
    and bread in the window, the door open to the street. A picture, not a menu."""
    doc = Doc(768, 1024)
    doc.add(sky(doc))
    doc.add(facade(doc))
    doc.add(awning(478))
    doc.add(shop_window(doc, 84, 592, 380, 260))
    doc.add(door(doc, 516, 590, 160, 320))
    doc.add(street(doc))
    doc.add(flower_box(64, 880, 420))
    doc.add(lamp(715, 626))
    doc.add(plant(486, 930, 60))
    return doc


def flower_box(x, y, w):
    """A window box of soft flowers under the sill."""
    out = []
    for i in range(9):
        cx = x + 24 + i * (w - 48) / 8
        colour = (p.PINK, p.YELLOW, p.ORANGE)[i % 3]
        out.append(flat(ellipse(cx, y - 4, 16, 10), p.tint(p.GREEN, 0.35)))
        for dx, dy in ((-7, -14), (7, -14), (0, -22), (0, -8)):
            out.append(flat(circle(cx + dx, y + dy, 7), p.tint(colour, 0.3)))
        out.append(flat(circle(cx, y - 14, 4), p.tint(p.YELLOW, 0.1)))
    out.append(rect(x, y, w, 40, p.tint(p.WOOD, 0.3), rx="8"))
    out.append(rect(x + 10, y + 12, w - 20, 6, p.tint(p.WOOD, 0.15), rx="3"))
    return group(*out)


def lamp(x, y):
    """A little wall lamp beside the door."""
    return group(
        rect(x - 3, y - 40, 6, 40, p.tint(p.PLUM, 0.45)),
        rect(x - 16, y - 46, 32, 8, p.tint(p.PLUM, 0.45), rx="4"),
        flat(rounded_rect(x - 13, y, 26, 34, 10), p.tint(p.YELLOW, 0.45)),
        rect(x - 16, y + 32, 32, 7, p.tint(p.PLUM, 0.45), rx="3"),
    )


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
