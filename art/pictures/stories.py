"""The story cards shown on the veil while a level's story is told: each a picture in a
wooden frame, telling the story without words."""

from kit import palette as p
from kit.shapes import circle, cream_card, rounded_rect, shaded
from kit.sparkle import twinkle
from kit.svg import Doc
from pictures import cast, scenes


def story_card(drawing):
    """A 640 x 640 framed picture: wooden frame, cream mat, the scene, brass studs."""
    doc = Doc(640, 640)
    doc.add(shaded(doc, rounded_rect(6, 6, 628, 628, 48), p.WOOD, depth=16))
    doc.add(cream_card(doc, rounded_rect(34, 34, 572, 572, 30), 8))
    doc.add(scenes.fit(doc, drawing(doc), 52, 52, 536, 536, 22))
    for x, y in ((22, 22), (618, 22), (22, 618), (618, 618)):
        doc.add(shaded(doc, circle(x, y, 9), p.YELLOW, width=3, glossy=0.6))
    doc.add(twinkle(600, 60, 16, p.WHITE, 0.9))
    return doc


STORIES = {
    1: cast.stained_chef,
    2: cast.empty_basket,
    3: scenes.dirty_kitchen,
    4: lambda doc: cast.chopping(doc, flying=True),
    5: lambda doc: cast.paint_cake(doc, painting=False),
    7: scenes.broken_oven,
    9: lambda doc: cast.garnish_pizza(doc, toppings=False),
    10: lambda doc: cast.winner(doc, cup=True),
}


def pictures():
    return {
        f"Story_{n}.png": (lambda drawing=drawing: story_card(drawing))
        for n, drawing in STORIES.items()
    }
