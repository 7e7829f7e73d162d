"""Tobi_Pan_Main_Screen: the title chef, 460 tall, feet at the origin, his wooden spoon
raised. The counter in front hides him below his own y 160 and the sign covers him above
464, so what he does happens in his face, arms and a jump.

The title plays twelve tracks at once every 18 s (1-3 the talking steps, 7 a look up to
the sign, 10 the jump, 12 a look down to the left, the rest "idle"), the highest winning:
so the steps key different parts (mouth, free hand, spoon), "idle" keys only sway and
blinks, and the look up lasts longest, to show once the others are over.
"""

from kit import tobi
from rigs import body, moves
from rigs.rig import Anim, Rig

# The steps last 4 s: the jump (track 10) holds both arms for its 2.4 s, so the free hand
# and the spoon talk along for the rest.
TALK = 4.0


def talk_mouth():
    """Lipsing_Step_1: the mouth talking, brows on the stressed words."""
    a = Anim(TALK)
    moves.talk(a, 0.05, TALK - 0.1, phase=3)
    moves.brow_beats(a, (0.3, 1.25, 2.2, 3.1))
    return a


def talk_hand(plan):
    """Lipsing_Step_2: the free hand opens and explains while he talks."""
    a = Anim(TALK)
    keys = [(0, None, None, "inout")]
    for i, t in enumerate((0.35, 0.9, 1.45, 2.1, 2.65, 3.2)):
        keys.append(
            (t, (126 + 4 * (i % 2), 256 + 8 * (i % 2)), 200 + 8 * (i % 2), "inout")
        )
    keys += [(3.75, None, None, "inout"), (TALK, None, None, "inout")]
    moves.reach(a, plan, "right", keys)
    a.show(
        "hand_right",
        (0, "hand_right_fist"),
        (0.25, "hand_right_open"),
        (3.65, "hand_right_fist"),
    )
    return a


def talk_spoon(plan):
    """Lipsing_Step_3: the spoon wags in time with his words."""
    a = Anim(TALK)
    keys = [(0, None, None, "inout")]
    for i in range(7):
        t = 0.3 + 0.5 * i
        keys.append(
            (t, (-124 - 6 * (i % 2), 326), 166 + (14 if i % 2 else -14), "inout")
        )
    keys.append((TALK, None, None, "inout"))
    moves.reach(a, plan, "left", keys)
    return a


def rig():
    plan = tobi.plan("title")
    animations = {
        "idle": body.idle(plan),
        "Lipsing_Step_1": talk_mouth(),
        "Lipsing_Step_2": talk_hand(plan),
        "Lipsing_Step_3": talk_spoon(plan),
        "up_West_happy": body.glance(plan, "up_West_happy", 3.6, (0.45, 3.0)),
        "down_West_happy": body.glance(plan, "down_West_happy", 1.5, (0.4, 1.0)),
        "Happy_jump": body.jump(plan, height=60, spoon=True),
    }
    return Rig("Tobi_Pan_Main_Screen", plan, animations)
