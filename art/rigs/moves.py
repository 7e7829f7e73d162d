"""Motions Tobi's rigs share: blinks, glances, talking mouths, faces and arm reaches.

Who keys what matters, because many tracks play at once and the highest wins:
- idle: the sway bone ("neck" on the head, "chest" on the body) and the eyelids, only;
- glances: the eyes, the "face" bone and the "features" bone (the face's parts shifted
  within the head, which reads as the head turning);
- talking: the mouth and the brows; faces: eyes, brows, mouth and what they need besides.
Each one-shot ends at rest, with its slots back on the set-up pictures.
"""

from kit.tobi import SETUP_HANDS

REST = {
    "eyes": "eyes_open",
    "lids": None,
    "brows": "brows_neutral",
    "mouth": "mouth_smile",
}

# Where each glance looks: (eyes picture, features shift, face move, face turn); shifts
# in drawing units (y up), scaled by the head's size.
GLANCES = {
    "up_idle_happy": ("up", (0, 7), (0, 3), 0),
    "down_idle_happy": ("down", (0, -7), (0, -3), 0),
    "left_idle_happy": ("left", (-10, 0), (-4, 0), -2),
    "right_idle_happy": ("right", (10, 0), (4, 0), 2),
    "up_East_happy": ("upright", (8, 6), (3, 2), 2),
    "down_East_happy": ("downright", (8, -6), (3, -2), 1.5),
    "up_West_happy": ("upleft", (-8, 6), (-3, 2), -2),
    "down_West_happy": ("downleft", (-8, -6), (-3, -2), -1.5),
}


def lids(anim, *times):
    """Blinks (0.24 s each) starting at the given times; the lids are clear otherwise."""
    keys = [(0, None)]
    for at in times:
        keys += [
            (at, "lids_half"),
            (at + 0.06, "lids_shut"),
            (at + 0.18, "lids_half"),
            (at + 0.24, None),
        ]
    anim.show("lids", *keys)


def glance(anim, name, k, hold=(0.45, 1.25), pleased=True):
    """A look: eyes dart first, the head follows, holds, comes back; a pleased squint
    before the eyes return when `pleased`. k: rig units per drawing unit of the head."""
    look, shift, move, turn = GLANCES[name]
    t_in, t_out = hold
    end = anim.length
    anim.show(
        "eyes",
        *(
            [(0, "eyes_open"), (0.1, f"eyes_{look}")]
            + (
                [(t_out - 0.05, "eyes_happy"), (t_out + 0.25, "eyes_open")]
                if pleased
                else [(t_out + 0.1, "eyes_open")]
            )
        ),
    )
    back = min(end, t_out + 0.45)
    anim.move(
        "features",
        (0, 0, 0),
        (0.08, 0, 0),
        (t_in, shift[0] * k, shift[1] * k),
        (t_out, shift[0] * k, shift[1] * k),
        (back, 0, 0),
    )
    anim.move(
        "face",
        (0, 0, 0),
        (0.12, 0, 0),
        (t_in + 0.05, move[0] * k, move[1] * k),
        (t_out, move[0] * k, move[1] * k),
        (back, 0, 0),
    )
    anim.turn("face", (0, 0), (0.12, 0), (t_in + 0.05, turn), (t_out, turn), (back, 0))


TALK = [
    "a",
    "m",
    "e",
    "o",
    "smile",
    "a",
    "e",
    "m",
    "o",
    "a",
    "closed",
    "e",
    "a",
    "o",
    "m",
    "e",
    "smile",
    "a",
]
TALK_TIMES = [
    0.13,
    0.09,
    0.14,
    0.12,
    0.1,
    0.15,
    0.11,
    0.08,
    0.13,
    0.16,
    0.09,
    0.12,
    0.14,
    0.1,
    0.09,
    0.13,
    0.11,
    0.15,
]


def talk(anim, start, end, phase=0):
    """Mouth shapes at speaking pace from start to end, back to the resting smile."""
    keys = [(0, "mouth_smile")] if start > 0 else []
    t, i = start, phase
    while t < end - 0.12:
        keys.append((round(t, 3), f"mouth_{TALK[i % len(TALK)]}"))
        t += TALK_TIMES[i % len(TALK_TIMES)]
        i += 1
    keys.append((round(min(t, end), 3), "mouth_smile"))
    anim.show("mouth", *keys)


def brow_beats(anim, beats, up=0.22):
    """Brows lifted on the stressed words at the given times."""
    keys = [(0, "brows_neutral")]
    for at in beats:
        keys += [(at, "brows_raised"), (at + up, "brows_neutral")]
    anim.show("brows", *keys)


def face(anim, start, end, eyes=None, brows=None, mouth=None):
    """Holds a face from start to end, then the resting one."""
    for slot, picture in (("eyes", eyes), ("brows", brows), ("mouth", mouth)):
        if picture:
            keys = ([(0, REST[slot])] if start > 0 else []) + [
                (start, picture),
                (end, REST[slot]),
            ]
            anim.show(slot, *keys)


def reach(anim, plan, side, keys):
    """Arm keys by where the hand goes. keys: (t, target, hand turn, ease); target in rig
    units at scale 1 (None: the set-up place), hand turn None: straight on from the arm.
    """
    setup_target, setup_dir = SETUP_HANDS[plan.kind][side]
    names = (f"arm_{side}_upper", f"arm_{side}_lower", f"hand_{side}")
    rest = [plan.find(n).turn for n in names]
    channels = [[], [], []]
    last = None
    for t, target, hand_dir, ease in keys:
        if target is None:
            target, hand_dir = setup_target, setup_dir if hand_dir is None else hand_dir
        pt = (target[0] * plan.scale, target[1] * plan.scale)
        turns = plan.arms[side].turns(pt, hand_dir)
        values = [a - r for a, r in zip(turns, rest)]
        if last is not None:
            values = [_near(v, l) for v, l in zip(values, last)]
        last = values
        for channel, v in zip(channels, values):
            channel.append((t, v, ease))
    for name, channel in zip(names, channels):
        anim.turn(name, *channel)


def _near(angle, ref):
    while angle - ref > 180:
        angle -= 360
    while angle - ref < -180:
        angle += 360
    return angle


def bob(hip_drop, leg_length):
    """Leg scale that keeps the feet on the ground when the hip drops by hip_drop."""
    return (leg_length - hip_drop) / leg_length
