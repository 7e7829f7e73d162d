"""Tobi_Pan: the whole chef, 300 x 620, feet at the origin; the fruit catching scene shows
him at 0.8 with a basket on bone "Basket", the cake and pizza scenes at 0.7 behind a table.

The set-up pose grips the basket's sides: the game draws the basket (200 x 100, at the
bone + (-10, -10)) over him, following the bone's position and scale but not its turn.
So nothing turns or scales "Basket"; it rides on "body", and the turn about spins "spin",
a bone below "body" that the basket is not on.
"""

from kit import tobi
from rigs import body, moves
from rigs.rig import Anim, Rig

LEG = body.LEG
BACK = {  # the turn about's back view: slot -> picture from behind (None: hidden)
    "eyes": None,
    "brows": None,
    "nose": None,
    "mouth": None,
    "blush": None,
    "hair_front": "hair_backview",
    "torso": "torso_back",
    "neckerchief": "neckerchief_back",
    "arm_left_lower": None,
    "arm_right_lower": None,
    "hand_left": None,
    "hand_right": None,
}


def basket_idle():
    # 2.0 s: queued every 2 s. A breath lifts the hands; the basket rises with them.
    a = Anim(2.0)
    a.scale("chest", (0, 1, 1), (1.0, 1, 1.02), (2.0, 1, 1))
    a.move("Basket", (0, 0, 0), (1.0, 0, 1.8), (2.0, 0, 0))
    moves.lids(a, 1.3)
    return a


def walk(direction):
    """Two steps in 1.0 s (set again each second while he is dragged): each leg in turn
    lifts towards us, the body leans and looks the way he goes."""
    d = -1 if direction == "left" else 1
    k = tobi.HEAD_K
    a = Anim(1.0)
    for side, start in (("left", 0.0), ("right", 0.5)):
        a.scale(
            f"leg_{side}",
            (0, 1, 1),
            (start, 1, 1),
            (start + 0.25, 1, 0.74),
            (start + 0.5, 1, 1),
            (1.0, 1, 1),
        )
        out = 6 if side == "left" else -6
        a.turn(
            f"leg_{side}",
            (0, 0),
            (start, 0),
            (start + 0.25, out),
            (start + 0.5, 0),
            (1.0, 0),
        )
        a.turn(
            f"shoe_{side}",
            (0, 0),
            (start, 0),
            (start + 0.25, -2 * out),
            (start + 0.5, 0),
            (1.0, 0),
        )
    a.move("hip", (0, 0, 0), (0.25, 0, 3), (0.5, 0, 0), (0.75, 0, 3), (1.0, 0, 0))
    a.turn("body", (0, 0), (0.2, 3 * d), (0.5, 2 * d), (0.75, 3 * d), (1.0, 0))
    a.show("eyes", (0, "eyes_open"), (0.05, f"eyes_{direction}"), (0.9, "eyes_open"))
    a.move("features", (0, 0, 0), (0.2, 9 * d * k, 0), (0.8, 9 * d * k, 0), (1.0, 0, 0))
    return a


def turn_about(direction):
    """A spin on the spot in 0.8 s: the front narrows to an edge, his back (hair, jacket
    seam, apron bow) widens and narrows, the front comes back; a little hop with it."""
    d = -1 if direction == "Left" else 1
    k = tobi.HEAD_K
    a = Anim(1.0)
    a.scale(
        "spin",
        (0, 1, 1, "in"),
        (0.2, 0.04, 1, "out"),
        (0.4, 1, 1, "in"),
        (0.6, 0.04, 1, "out"),
        (0.8, 1, 1),
        (1.0, 1, 1),
    )
    a.move(
        "features",
        (0, 0, 0, "in"),
        (0.2, 24 * d * k, 0),
        (0.6, -24 * d * k, 0, "out"),
        (0.8, 0, 0),
    )
    a.move("body", (0, 0, 0), (0.4, 0, 14), (0.8, 0, 0), (0.9, 0, -3), (1.0, 0, 0))
    a.move("Basket", (0, 0, 0), (0.4, 0, -10), (0.8, 0, 0))
    for slot, back in BACK.items():
        rest = {n: s for n, _, s in tobi.plan("whole").slots}[slot]
        a.show(slot, (0, rest), (0.2, back), (0.6, rest))
    return a


def bomb_body():
    """Blown up, down on his bottom with legs out, the basket dropped; dazed; up again and
    the basket back in his hands by 2.8 s."""
    a = Anim(2.8)
    sit = -105
    a.move(
        "body",
        (0, 0, 0, "out"),
        (0.14, 0, 30, "in"),
        (0.42, 0, sit, "out"),
        (0.52, 0, sit + 8, "in"),
        (0.62, 0, sit),
        (1.85, 0, sit),
        (2.4, 0, 0),
        (2.8, 0, 0),
    )
    a.move(
        "Basket",
        (0, 0, 0),
        (0.14, 0, 16),
        (0.42, 0, -58, "out"),
        (0.5, 0, -50, "in"),
        (0.58, 0, -58),
        (1.95, 0, -58),
        (2.4, 0, 0),
        (2.8, 0, 0),
    )
    a.turn("body", (0, 0), (0.62, 0), (0.95, -3), (1.3, 3), (1.65, -2), (1.85, 0))
    a.scale(
        "chest",
        (0, 1, 1),
        (0.42, 1, 1),
        (0.55, 1.03, 0.94),
        (1.85, 1.03, 0.94),
        (2.3, 1, 1),
    )
    for side, sign in (("left", 1), ("right", -1)):
        a.turn(
            f"leg_{side}",
            (0, 0),
            (0.14, 16 * sign),
            (0.42, 72 * sign),
            (1.85, 72 * sign),
            (2.35, 0),
        )
        a.scale(
            f"leg_{side}", (0, 1, 1), (0.42, 1, 0.72), (1.85, 1, 0.72), (2.35, 1, 1)
        )
        a.turn(
            f"shoe_{side}", (0, 0), (0.42, -40 * sign), (1.85, -40 * sign), (2.35, 0)
        )
    for side, x in (("left", -1), ("right", 1)):
        moves.reach(
            a,
            tobi.plan("whole"),
            side,
            [
                (0, None, None, "out"),
                (0.16, (136 * x, 340), 180 - 30 * x, "inout"),
                (0.45, (128 * x, 170), None, "inout"),
                (1.85, (128 * x, 170), None, "inout"),
                (2.4, None, None, "inout"),
            ],
        )
        a.show(
            f"hand_{side}",
            (0, f"hand_{side}_fist"),
            (0.1, f"hand_{side}_open"),
            (2.1, f"hand_{side}_fist"),
        )
    return a


def bomb_face():
    """Shock, then dizzy eyes and stars while he sits, a shake of the head, and back."""
    a = Anim(2.8)
    a.show(
        "eyes",
        (0, "eyes_wide"),
        (0.45, "eyes_dizzy"),
        (1.75, "eyes_sad"),
        (2.3, "eyes_open"),
    )
    a.show(
        "mouth",
        (0, "mouth_surprised"),
        (0.45, "mouth_o"),
        (1.75, "mouth_closed"),
        (2.45, "mouth_smile"),
    )
    a.show("brows", (0, "brows_raised"), (0.45, "brows_sad"), (2.3, "brows_neutral"))
    twinkle = [
        (0.5 + 0.15 * i, "fx_stars" if i % 2 == 0 else "fx_stars_b") for i in range(8)
    ]
    a.show("fx", (0, None), *twinkle, (1.75, None))
    a.turn(
        "face",
        (0, 0),
        (0.6, 0),
        (0.85, 5),
        (1.1, -5),
        (1.35, 5),
        (1.6, -4),
        (1.75, 0),
        (1.9, 6),
        (2.0, -6),
        (2.1, 0),
    )
    return a


def clap_arms(plan):
    """Clapping_Step_1: hands up at 0.8, six claps from 2.5 s (the clap sound), the dance's
    waving arms from 4.6 s, rest at 6.0 s."""
    a = Anim(6.0)
    for side, x in (("left", -1), ("right", 1)):
        keys = [
            (0, None, None, "inout"),
            (0.5, None, None, "inout"),
            (0.9, (46 * x, 246), 180, "inout"),
        ]
        keys += [
            (1.3, (40 * x, 242), 180, "inout"),
            (1.7, (48 * x, 248), 180, "inout"),
            (2.1, (40 * x, 242), 180, "inout"),
        ]
        keys += [(2.35, (46 * x, 246), 180, "in")]
        for i in range(6):
            t = 2.5 + 0.3 * i
            keys += [
                (t, (14 * x, 244), 180, "out"),
                (t + 0.15, (46 * x, 248), 180, "in"),
            ]
        keys += [
            (4.3, (46 * x, 246), 180, "inout"),
            (4.6, (132 * x, 330), 180 - 25 * x, "inout"),
        ]
        for i, shift in enumerate((-1, 1, -1, 1)):
            keys.append(
                (
                    4.9 + 0.3 * i,
                    (132 * x + 22 * shift, 330 - 6 * shift * x),
                    180 - 25 * x,
                    "inout",
                )
            )
        keys += [(6.0, None, None, "inout")]
        moves.reach(a, plan, side, keys)
    return a


def clap_hands():
    """Clapping_Step_2: flat hands for the claps, open for the dance."""
    a = Anim(6.0)
    for side in ("left", "right"):
        a.show(
            f"hand_{side}",
            (0, f"hand_{side}_fist"),
            (0.7, f"hand_{side}_clap"),
            (4.45, f"hand_{side}_open"),
            (5.85, f"hand_{side}_fist"),
        )
    return a


def clap_bounce():
    """Clapping_Step_3: knees dip with every clap and every dance step."""
    a = Anim(6.0)
    drops = [(0, 0), (2.4, 0)]
    drops += [
        (2.5 + 0.3 * i + dt, d) for i in range(6) for dt, d in ((0.0, 6), (0.15, 0))
    ]
    drops += [(4.6, 0)] + [
        (4.75 + 0.3 * i + dt, d) for i in range(4) for dt, d in ((0.0, 8), (0.15, 0))
    ]
    drops += [(6.0, 0)]
    a.move("hip", *[(t, 0, -d) for t, d in drops])
    for side in ("left", "right"):
        a.scale(f"leg_{side}", *[(t, 1, moves.bob(d, LEG)) for t, d in drops])
    return a


def happy():
    """happy (track 5 of the clap): a big grin and raised brows all along, and the dance,
    a sway of the whole body from side to side, from 4.6 s."""
    a = Anim(6.0)
    moves.face(a, 0.2, 5.85, brows="brows_raised", mouth="mouth_grin")
    turns = (
        [(0, 0), (4.6, 0)]
        + [(4.9 + 0.3 * i, 5 * s) for i, s in enumerate((-1, 1, -1, 1))]
        + [(6.0, 0)]
    )
    a.turn("body", *turns)
    a.move("body", *[(t, v * 2, 0) for t, v in turns])
    return a


def rig():
    plan = tobi.plan("whole")
    animations = {
        "idle": body.idle(plan),
        "idle_Lipsing": body.lipsing(plan),
        "happy": happy(),
        "Happy_jump": body.jump(plan),
        "up_idle_happy": body.glance(plan, "up_idle_happy"),
        "left_idle_happy": body.glance(plan, "left_idle_happy"),
        "up_East_happy": body.glance(plan, "up_East_happy"),
        "down_West_happy": body.glance(plan, "down_West_happy", 1.5, (0.4, 1.0)),
        "Clapping_Step_1": clap_arms(plan),
        "Clapping_Step_2": clap_hands(),
        "Clapping_Step_3": clap_bounce(),
        "Remove_Basket_idle": basket_idle(),
        "Remove_Basket_Left_Walk_up": walk("left"),
        "Remove_Basket_Right_Walk_up": walk("right"),
        "Remove_Basket_Arround_Left": turn_about("Left"),
        "Remove_Basket_Arround_Right": turn_about("Right"),
        "Remove_Basket_Bomb_Step_2": bomb_body(),
        "Remove_Basket_Bomb_Step_3": bomb_face(),
    }
    return Rig("Tobi_Pan", plan, animations)
