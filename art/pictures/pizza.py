"""The pizza scene: the pizza, its pieces and their item buttons, and the three garnish
overlays of five kinds each with their buttons."""

import math
import random

from kit import palette as p
from kit.buttons import round_button
from kit.shapes import ellipse, shaded, smooth
from kit.svg import Doc, el, group, num
from pictures import bakery, decor

OVERLAY_CENTRE = {
    3: (267, 100),
    4: (252, 135),
    5: (251, 204),
}  # from the lower-left corner
BUTTON = {1: p.GREEN, 2: p.RED, 3: p.TEAL, 4: p.ORANGE, 5: p.YELLOW}


def pizza():
    """phase9_pizza.png: 520x240, oval cheese pizza filling the picture, cheese radii 230x100."""
    doc = Doc(520, 240)
    cx, cy = 260, 120
    doc.add(
        shaded(
            doc,
            ellipse(cx, cy, 256, 116),
            bakery.CRUST,
            dark=bakery.CRUST_DARK,
            width=4.5,
        )
    )
    doc.add(
        el("ellipse", cx=num(cx), cy=num(cy - 3), rx="238", ry="104", fill="#d8443c")
    )
    rng = random.Random(4)
    cheese = []
    for i in range(28):
        a = math.radians(360 * i / 28)
        k = 1 - rng.uniform(0, 0.07)
        cheese.append((cx + 230 * k * math.cos(a), cy - 3 + 100 * k * math.sin(a)))
    doc.add(
        shaded(
            doc,
            smooth(cheese, tension=0.9),
            "#ffd65c",
            dark="#f2b93c",
            width=0,
            glossy=0.35,
        )
    )
    for _ in range(22):  # bubbles and browned spots of the baked cheese
        x, y = cx + rng.uniform(-190, 190), cy + rng.uniform(-75, 75)
        if ((x - cx) / 200) ** 2 + ((y - cy) / 85) ** 2 < 1:
            r = rng.uniform(6, 14)
            doc.add(
                el(
                    "ellipse",
                    cx=num(x),
                    cy=num(y),
                    rx=num(r),
                    ry=num(r * 0.6),
                    fill=rng.choice(["#ffe48a", "#f0b040", "#fff0b0"]),
                )
            )
    for a in range(0, 360, 30):  # crust highlights
        x, y = cx + 246 * math.cos(math.radians(a)), cy + 110 * math.sin(
            math.radians(a)
        )
        doc.add(
            el(
                "ellipse",
                cx=num(x),
                cy=num(y),
                rx="8",
                ry="4",
                fill=p.tint(bakery.CRUST, 0.4),
            )
        )
    return doc


PIECE = (96, 78, 33)  # width, height, drawing radius: big enough to grab on the pizza
OVERLAY_GROWTH = 1.45  # garnish on the pizza, against its size on the item buttons
OVERLAY_LEAST = 24  # seeds and crumbs smaller than this vanish on the pizza


def piece(k, j):
    """Tool_k_use_j.png: a pizza piece."""
    w, h, r = PIECE
    doc = Doc(w, h)
    doc.add(decor.PIECES[k][j - 1](doc, w / 2, h / 2, r))
    return doc


def overlay(k, j):
    """Tool_k_use_j.png for k 3..5: a sparse scatter within radii 225x95 about the centre."""
    doc = Doc(500, 340)
    ox, oy = OVERLAY_CENTRE[k]
    cy = 340 - oy
    if k == 4:  # one thin trail of sauce back and forth across the pizza
        doc.add(decor.zigzag(ox, cy, 210, 84, 9, 7, *decor.SAUCES[j - 1]))
        return doc
    draw, size = decor.GARNISH[k][j - 1]
    size = max(size * OVERLAY_GROWTH, OVERLAY_LEAST)
    rng = random.Random(10 * k + j)
    count = 18
    placed = []
    tries = 0
    while len(placed) < count and tries < 500:
        tries += 1
        a, r = rng.uniform(0, 2 * math.pi), math.sqrt(rng.uniform(0.02, 1)) * 0.85
        x, y = ox + 215 * r * math.cos(a), cy + 85 * r * math.sin(a)
        if any((x - u) ** 2 + (y - v) ** 2 < (size * 2.3) ** 2 for u, v in placed):
            continue
        placed.append((x, y))
        doc.add(draw(doc, x, y, size, rng.randrange(0, 360)))
    return doc


def item_button(k, j):
    """Tool_k_j_thumb.png: a 150 round button showing what the item gives."""
    doc = Doc(150, 150)
    if k <= 2:
        drawing = decor.PIECES[k][j - 1](doc, 0, 0, 40)
    elif k == 4:
        drawing = decor.zigzag(0, 0, 44, 34, 5, 6, *decor.SAUCES[j - 1])
    else:
        draw, size = decor.GARNISH[k][j - 1]
        spots = [(-20, -14), (18, -16), (0, 16), (-24, 18), (24, 14)]
        drawing = group(
            *(draw(doc, x, y, size * 1.2, 25 * i) for i, (x, y) in enumerate(spots))
        )
    doc.add(
        round_button(
            doc, 75, 72, 68, p.tint(BUTTON[k], 0.35), drawing=drawing, floor=False
        )
    )
    return doc


def pictures():
    table = {"phase9_pizza.png": pizza}
    for k in range(1, 6):
        for j in range(1, 6):
            table[f"Tool_{k}_{j}_thumb.png"] = lambda k=k, j=j: item_button(k, j)
            table[f"Tool_{k}_use_{j}.png"] = (
                (lambda k=k, j=j: piece(k, j))
                if k <= 2
                else (lambda k=k, j=j: overlay(k, j))
            )
    return table
