"""The level select: the shop backdrop and its dimmer, the paging arrows and the eight level
cards, each a framed picture of its level with the level's number under it."""

from kit import palette as p
from kit.buttons import round_button
from kit.rooms import plant, rect, wall
from kit.shapes import circle, rounded_rect, shaded
from kit.sparkle import star
from kit.svg import Doc, el, group, text
from pictures import bakery, cast, scenes
from pictures.stretch import on_screen, sy
from pictures.title import bunting

RIMS = {
    1: p.SKY,
    2: p.GREEN,
    3: p.TEAL,
    4: p.ORANGE,
    5: p.PINK,
    6: p.RED,
    7: p.YELLOW,
    8: p.BLUE,
}


def shop_shelves(doc, x, w, seed):
    """A tall wooden rack of bread, cakes and jars against the wall."""
    out = [rect(x, sy(900), w, 840, p.tint(p.WOOD, 0.25), rx="14")]
    out.append(rect(x + 10, sy(890), w - 20, 820, p.tint(p.WOOD, 0.45), rx="10"))
    goods = [bakery.loaf, bakery.tart, bakery.croissant, bakery.donut]
    for i, up in enumerate((760, 600, 440, 280)):
        out.append(rect(x, sy(up), w, 14, p.shade(p.WOOD, 0.05), rx="5"))
        for k in range(2):
            gx = x + w * (0.28 + 0.44 * k)
            draw = goods[(i + k + seed) % len(goods)]
            if draw is bakery.donut:
                out.append(
                    bakery.donut(doc, gx, sy(up) - 22, 30, icing=(p.PINK, "#c7a4e0")[k])
                )
            else:
                out.append(draw(doc, gx, sy(up) - 16, 34))
    return group(*out)


def shop(doc):
    """The bakery shop in screen coordinates, around where the card and buttons stand."""
    out = [
        wall(
            doc,
            0,
            -200,
            768,
            1400,
            base=p.tint(p.PINK, 0.7),
            stripe=p.tint(p.PINK, 0.55),
        )
    ]
    out.append(shop_shelves(doc, -20, 150, 0))
    out.append(shop_shelves(doc, 638, 150, 2))
    out.append(
        bunting(-10, 778, 30, colours=(p.YELLOW, p.TEAL, p.ORANGE, p.SKY, p.GREEN))
    )
    out.append(bunting(-10, 778, 110))
    # a checked floor and a skirting board
    floor_top = sy(170)
    out.append(rect(0, floor_top, 768, 400, p.tint(p.WOOD, 0.35)))
    for row in range(6):
        for col in range(14):
            if (row + col) % 2 == 0:
                out.append(
                    rect(
                        col * 60 - 10, floor_top + row * 40, 60, 40, p.tint(p.WOOD, 0.1)
                    )
                )
    out.append(rect(0, floor_top - 18, 768, 20, p.shade(p.WOOD, 0.05)))
    out.append(plant(200, floor_top - 14, 120))
    out.append(plant(580, floor_top - 14, 100))
    out.append(bakery.cake_stand(doc, 384, floor_top - 30, 160))
    out.append(bakery.layer_cake(doc, 384, floor_top - 26, 110))
    return group(*out)


def backdrop():
    """lvl_i-pad.png: the bakery shop, stretched on screen like the title's kitchen."""
    doc = Doc(768, 1024)
    doc.add(rect(0, 0, 768, 1024, p.tint(p.PINK, 0.7)))
    doc.add(on_screen(shop(doc)))
    return doc


def dimmer():
    """Black_Ipad.png: a warm dark veil at 40 % over the shop."""
    doc = Doc(768, 1024)
    doc.add(rect(0, 0, 768, 1024, p.NIGHT, opacity="0.4"))
    return doc


def arrow(name):
    doc = Doc(100, 100)
    doc.add(round_button(doc, 50, 46, 44, p.ORANGE, name))
    return doc


def card(level, drawing):
    """Lvl<n>.png: a coloured frame, the picture of the level and its number underneath."""
    doc = Doc(520, 640)
    rim = RIMS[level]
    doc.add(shaded(doc, rounded_rect(4, 4, 512, 632, 46), rim, depth=14))
    doc.add(el("path", d=rounded_rect(24, 24, 472, 492, 32).d, fill=p.WHITE))
    doc.add(scenes.fit(doc, drawing(doc), 32, 32, 456, 476, 26))
    doc.add(
        shaded(doc, circle(260, 572, 46), p.WHITE, dark=p.tint(p.CREAM, 0.1), width=4.5)
    )
    doc.add(
        text(260, 594, str(level), 64, p.shade(rim, 0.1), stroke=p.OUTLINE, width=9)
    )
    # Each star on a white disc like the number's, so it shows on a yellow rim too.
    for x, turn in ((150, -12), (370, 12)):
        doc.add(
            shaded(doc, circle(x, 574, 34), p.WHITE, dark=p.tint(p.CREAM, 0.1), width=4)
        )
        doc.add(star(doc, x, 575, 24, rotate=turn))
    return doc


CARDS = {
    1: cast.clean_the_chef,
    2: cast.catch_fruit,
    3: scenes.dirty_kitchen,
    4: cast.chopping,
    5: cast.paint_cake,
    6: scenes.broken_oven,
    7: cast.garnish_pizza,
    8: cast.winner,
}


def pictures():
    table = {
        "lvl_i-pad.png": backdrop,
        "Black_Ipad.png": dimmer,
        "Next.png": lambda: arrow("next"),
        "Previus.png": lambda: arrow("back"),
    }
    for level, drawing in CARDS.items():
        table[f"Lvl{level}.png"] = lambda level=level, drawing=drawing: card(
            level, drawing
        )
    return table
