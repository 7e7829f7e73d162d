"""Tobi in the cards, from the rig kit's whole-boy drawing, and the scenes he stars in.

Every scene is drawn in a 500 x 500 space (SVG y down) for `scenes.fit`.
"""

import math

from kit import palette as p
from kit import tobi
from kit.rooms import cloud, rect, wall, wood_floor
from kit.shadow import ground
from kit.shapes import circle, ellipse, flat, line, rounded_rect, shaded, smooth
from kit.sparkle import confetti, star, twinkle
from kit.svg import el, group, num
from pictures import bakery, props, scenes


def chef(x, y, scale, pose="stand", face="smile"):
    """Tobi standing with his feet at (x, y), `scale` of his 300 x 620 size."""
    drawn = tobi.whole(pose=pose, face=face, scale=scale, line=4.0)
    return group(drawn, transform=f"translate({num(x)} {num(y)})")


def changing_room(doc):
    return group(
        wall(
            doc, -20, -20, 540, 440, base=p.tint(p.SKY, 0.75), stripe=p.tint(p.SKY, 0.6)
        ),
        wood_floor(doc, -20, 400, 540, 120, plank=40, seed=11),
    )


def garden(doc, trees=False):
    sky = doc.linear([(0, "#9fdcf7"), (1, "#e2f6ff")])
    out = [rect(-20, -20, 540, 560, sky), cloud(100, 80, 40), cloud(380, 60, 30)]
    out.append(flat(ellipse(120, 470, 330, 120), p.tint(p.GREEN, 0.3)))
    out.append(flat(ellipse(430, 480, 260, 110), p.tint(p.GREEN, 0.15)))
    for i in range(12):
        out.append(rect(i * 44 - 10, 330, 26, 90, p.tint(p.WOOD, 0.55), rx="8"))
    out.append(rect(-20, 350, 540, 14, p.tint(p.WOOD, 0.4)))
    if trees:
        out.append(props.tree(doc, 70, 420, 200, p.RED))
        out.append(props.tree(doc, 440, 420, 180, p.ORANGE))
    return group(*out)


def worktop(doc, top=360):
    """A wooden table across the front, in front of Tobi's legs."""
    return group(
        shaded(doc, rounded_rect(-20, top, 540, 30, 10), p.WOOD, width=4),
        rect(-20, top + 30, 540, 200, p.shade(p.WOOD, 0.08)),
        rect(-20, top + 30, 540, 10, p.shade(p.WOOD, 0.2), opacity="0.4"),
    )


def stains_on_jacket(doc, x, feet, scale):
    """Mud and sauce on his jacket and apron, placed from his feet and size."""
    spots = ((-42, 285, 15, 1), (38, 262, 12, 2), (-18, 205, 13, 3), (48, 180, 10, 4))
    return group(
        *[
            scenes.splat(
                doc,
                x + dx * scale,
                feet - dy * scale,
                r * scale * 1.4,
                scenes.MUD if i % 2 == 0 else p.shade(p.RED, 0.1),
                seed,
            )
            for i, (dx, dy, r, seed) in enumerate(spots)
        ]
    )


def clean_the_chef(doc):
    out = [changing_room(doc), ground(doc, 230, 488, 110, 14)]
    out.append(chef(230, 488, 0.74, "stand", "smile"))
    out.append(stains_on_jacket(doc, 230, 488, 0.74))
    out.append(props.napkin(doc, 120, 190, 40, -20))
    out.append(props.spray_bottle(doc, 420, 300, 90, -25))
    out.append(
        props.bubbles(
            doc, [(360, 250, 16), (330, 280, 10), (350, 310, 12), (300, 260, 8)]
        )
    )
    return group(*out)


def stained_chef(doc):
    out = [changing_room(doc), ground(doc, 250, 488, 110, 14)]
    out.append(chef(250, 488, 0.74, "stand", "sad"))
    out.append(stains_on_jacket(doc, 250, 488, 0.74))
    out.append(scenes.fly(110, 140, 1.2))
    out.append(scenes.fly(400, 120, 1.0))
    return group(*out)


def falling_fruit(doc):
    return group(
        props.strawberry(doc, 110, 90, 30),
        props.apple(doc, 380, 70, 32),
        props.orange(doc, 250, 40, 28),
        bakery.plum(doc, 420, 200, 26),
        props.strawberry(doc, 80, 240, 24),
        line([(110, 40), (110, 60)], 4, p.WHITE, opacity="0.8"),
        line([(380, 20), (380, 36)], 4, p.WHITE, opacity="0.8"),
    )


def catch_fruit(doc):
    return group(
        garden(doc),
        ground(doc, 250, 490, 110, 14),
        chef(250, 490, 0.7, "hold_basket", "happy"),
        falling_fruit(doc),
    )


def empty_basket(doc):
    return group(
        garden(doc, trees=True),
        ground(doc, 250, 490, 110, 14),
        chef(250, 490, 0.7, "hold_basket", "surprised"),
    )


def at_worktop(doc, tile, seed, x, pose, face):
    """Tobi at x behind the worktop of a kitchen with tiles of that colour."""
    return [
        scenes.kitchen_room(doc, 380, tile=tile, seed=seed),
        chef(x, 560, 0.72, pose, face),
        worktop(doc, 380),
    ]


def chopping(doc, flying=True):
    pose, face = ("cheer", "happy") if flying else ("stand", "smile")
    out = at_worktop(doc, p.GREEN, 12, 250, pose, face)
    board = rounded_rect(90, 350, 320, 44, 20)
    out.append(shaded(doc, board, p.tint(p.WOOD, 0.2), width=4))
    out.append(props.knife(doc, 330, 360, 110, 70))
    out.append(props.carrot(doc, 150, 345, 46, 80))
    out.append(props.tomato(doc, 218, 338, 24))
    if flying:
        out.append(props.carrot(doc, 90, 150, 40, -30))
        out.append(props.tomato(doc, 410, 120, 28))
        out.append(props.cucumber_slice(doc, 380, 230, 20))
        out.append(props.cucumber_slice(doc, 120, 260, 16))
        out.append(props.tomato(doc, 60, 60, 18))
        out.append(
            group(
                *[
                    line([(x, y), (x + 18, y - 10)], 4, p.WHITE, opacity="0.8")
                    for x, y in ((60, 190), (430, 170), (130, 90))
                ]
            )
        )
    return group(*out)


def paint_cake(doc, painting=True):
    pose, face = ("wave", "happy") if painting else ("stand", "smile")
    out = at_worktop(doc, p.PINK, 13, 372, pose, face)
    out.append(props.plain_cake(doc, 150, 390, 170))
    if painting:
        paint = bakery.icing_cap(150, 390 - 105, 170, 21, 36)
        out.append(shaded(doc, paint, p.PINK, width=3.5))
        out.append(props.brush(doc, 262, 214, 110, p.PINK, turn=-140))
        out.append(twinkle(60, 220, 16, p.WHITE))
        out.append(twinkle(280, 330, 12, p.WHITE))
    return group(*out)


def garnish_pizza(doc, toppings=True):
    out = at_worktop(doc, p.ORANGE, 14, 250, "stand", "happy" if toppings else "smile")
    out.append(props.pizza(doc, 250, 400, 300, toppings=toppings))
    if toppings:
        out.append(shaded(doc, ellipse(110, 250, 20, 12), p.RED, width=3))
        out.append(shaded(doc, ellipse(400, 220, 12, 7), p.GREEN, width=3))
        out.append(shaded(doc, ellipse(380, 290, 18, 11), p.RED, width=3))
    return group(*out)


def medal(doc, cx, cy, r):
    """A winner's rosette: ribbon tails, a pleated ring and a gold star."""
    tails = "".join(
        shaded(
            doc,
            smooth(
                [
                    (cx + k * r * 0.2, cy),
                    (cx + k * r * 0.9, cy + r * 1.8),
                    (cx + k * r * 0.45, cy + r * 1.5),
                    (cx + k * r * 0.1, cy + r * 1.9),
                ],
                tension=0.2,
            ),
            p.BLUE,
            width=3,
        )
        for k in (-1, 1)
    )
    ring = scenes_star_ring(cx, cy, r)
    return group(
        tails,
        shaded(doc, ring, p.BLUE, width=3),
        shaded(doc, circle(cx, cy, r * 0.62), p.YELLOW, width=3),
        star(doc, cx, cy, r * 0.42),
    )


def scenes_star_ring(cx, cy, r):
    from kit.shapes import star as star_shape

    return star_shape(cx, cy, r, inner=0.86, points=12, roundness=0.5)


def winner(doc, cup=False):
    out = [
        group(
            wall(doc, -20, -20, 540, 440, base=p.tint(p.YELLOW, 0.7)),
            wood_floor(doc, -20, 420, 540, 100, plank=40, seed=15),
        )
    ]
    for i, a in enumerate(range(0, 360, 20)):
        x1 = 250 + 600 * math.cos(math.radians(a))
        y1 = 200 + 600 * math.sin(math.radians(a))
        x2 = 250 + 600 * math.cos(math.radians(a + 9))
        y2 = 200 + 600 * math.sin(math.radians(a + 9))
        out.append(
            el(
                "path",
                d=f"M 250 200 L {num(x1)} {num(y1)} L {num(x2)} {num(y2)} Z",
                fill=p.WHITE,
                opacity="0.35",
            )
        )
    podium = rounded_rect(110, 430, 280, 100, 16)
    out.append(shaded(doc, podium, p.RED, width=4))
    out.append(star(doc, 250, 470, 24))
    if cup:
        out.append(chef(250, 436, 0.66, "stand", "happy"))
        out.append(props.trophy(doc, 250, 392, 72))
    else:
        out.append(chef(250, 436, 0.66, "wave", "happy"))
        out.append(medal(doc, 250, 262, 22))
    colours = (p.PINK, p.TEAL, p.YELLOW, p.BLUE, p.GREEN, p.ORANGE)
    for i, (x, y) in enumerate(
        (
            (60, 60),
            (120, 140),
            (440, 80),
            (400, 170),
            (70, 260),
            (460, 290),
            (190, 30),
            (320, 40),
        )
    ):
        out.append(
            confetti(x, y, 22, 10, colours[i % len(colours)], rotate=(i * 53) % 180)
        )
    out.append(star(doc, 80, 190, 18, rotate=10))
    out.append(star(doc, 430, 240, 14, rotate=-10))
    return group(*out)
