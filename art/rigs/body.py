"""Motions of the whole boy, shared by the whole chef (Tobi_Pan) and the title chef.

Distances are written in rig units of the whole chef (620 tall) and scaled by the plan,
so the title chef (460 tall) does the same things smaller. Hands are keyed by where they
go (moves.reach); the set-up hands are the plan's own (basket grip, or spoon raised).
"""

from kit import tobi
from rigs import moves
from rigs.rig import Anim

LEG = tobi.LEG_LENGTH * tobi.BODY_K  # hip joint to ankle at scale 1


def head_k(plan):
    return tobi.HEAD_K * plan.scale


def idle(plan, length=6.0):
    """Sway and breath of the chest, two blinks; nothing else, so every glance and
    reaction on a lower track still shows."""
    a = Anim(length)
    q = length / 4
    a.turn("chest", (0, 0), (q, 1.5), (2 * q, 0), (3 * q, -1.5), (length, 0))
    a.scale(
        "chest",
        (0, 1, 1),
        (q, 1, 1.02),
        (2 * q, 1, 1),
        (3 * q, 1, 1.02),
        (length, 1, 1),
    )
    moves.lids(a, length * 0.2, length * 0.72)
    return a


def lipsing(plan, length=2.6):
    a = Anim(length)
    moves.talk(a, 0.05, length - 0.1)
    moves.brow_beats(a, (0.35, 1.4, 2.0))
    return a


def glance(plan, name, length=1.8, hold=(0.45, 1.25)):
    a = Anim(length)
    moves.glance(a, name, head_k(plan), hold)
    return a


def jump(plan, height=85, spoon=False):
    """Two little bounces, a crouch, up at 1.2 s (when the scene plays the jump sound),
    arms up, legs apart, eyes shut with joy, a squashy landing and back to rest by 2.4 s.
    spoon: the title chef's left fist keeps its spoon up all along."""
    s = plan.scale
    a = Anim(2.4)
    drops = [
        (0, 0),
        (0.3, 4),
        (0.55, 0),
        (0.75, 4),
        (0.9, 0),
        (1.12, 16),
        (1.22, 0),
        (1.62, 0),
        (1.72, 14),
        (2.05, 0),
    ]
    a.move("hip", *[(t, 0, -d * s) for t, d in drops])
    legs = [(t, 1, moves.bob(d, LEG)) for t, d in drops]
    legs[6:8] = [(1.22, 1, 0.97), (1.32, 1, 0.9), (1.52, 1, 0.9), (1.62, 1, 0.99)]
    for side, sign in (("left", 1), ("right", -1)):
        a.scale(f"leg_{side}", *legs)
        a.turn(
            f"leg_{side}",
            (0, 0),
            (1.22, 0),
            (1.32, 14 * sign),
            (1.52, 14 * sign),
            (1.64, 0),
        )
    a.move(
        "body", (0, 0, 0), (1.2, 0, 0, "out"), (1.42, 0, height * s, "in"), (1.62, 0, 0)
    )
    for side, x in (("left", -1), ("right", 1)):
        up = (140 * x, 335)
        low, hand_up = (104 * x, 200), 180 - 20 * x
        if spoon and side == "left":  # the spoon stays in his fist, raised higher
            up, low, hand_up = (-134, 350), (-122, 296), 172
        moves.reach(
            a,
            plan,
            side,
            [
                (0, None, None, "inout"),
                (0.9, None, None, "inout"),
                (1.14, low, hand_up if spoon and side == "left" else None, "out"),
                (1.36, up, hand_up, "inout"),
                (1.6, up, hand_up, "inout"),
                (
                    1.8,
                    (118 * x, 252) if not (spoon and side == "left") else (-128, 322),
                    None,
                    "inout",
                ),
                (2.3, None, None, "inout"),
            ],
        )
        if not (spoon and side == "left"):
            a.show(
                f"hand_{side}",
                (0, f"hand_{side}_fist"),
                (1.24, f"hand_{side}_open"),
                (1.8, f"hand_{side}_fist"),
            )
    # Eyes shut in joy while in the air; mouth and brows are left to the talking tracks.
    a.show("eyes", (0, "eyes_open"), (1.2, "eyes_happy"), (1.9, "eyes_open"))
    return a
