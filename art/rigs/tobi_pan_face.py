"""Tobi_Pan_Face: the bare head and neck, shown at scale 1 with the body picture over it.

Bone "face" at (0, 48) carries the caps and the napkin spots, which follow its position
and scale but never its turn: so the head turns by moving, by shifting the face's parts
within it, and by at most 2 degrees. The neck is drawn on the root and never moves, so the
body picture over it always meets it.
"""

from kit import tobi
from rigs import moves
from rigs.rig import Anim, Rig

K = 1.0  # rig units per drawing unit of the head


def idle():
    # 2.0 s: the scenes queue it every 2 or 3 s, so it must not be longer.
    a = Anim(2.0)
    a.turn("neck", (0, 0), (0.5, 1.0), (1.0, 0), (1.5, -1.0), (2.0, 0))
    a.move(
        "neck", (0, 0, 0), (0.5, 1.2, 0.6), (1.0, 0, 0), (1.5, -1.2, 0.6), (2.0, 0, 0)
    )
    moves.lids(a, 1.3)
    return a


def lipsing():
    a = Anim(2.6)
    moves.talk(a, 0.05, 2.5)
    moves.brow_beats(a, (0.35, 1.4, 2.0))
    return a


def angry(step):
    """The spray's two faces. Each contact queues both, so each must be over before the
    next contact can queue another (1.0 s), or frowns pile up and outlive the spray.
    Step 2 (track 2, starts at once) is the frown itself: it holds for its whole second,
    shaking the head and reddening the cheeks, and ends on the resting face. Step 1
    (track 1) waits behind whatever idle or talk is playing there, up to 2.6 s, so it keys
    no face at all, only a short wince of the lids that reads well whenever it comes."""
    if step == 1:
        a = Anim(0.3)
        a.show(
            "lids",
            (0, "lids_half"),
            (0.06, "lids_shut"),
            (0.2, "lids_half"),
            (0.3, None),
        )
        return a
    a = Anim(1.0)
    moves.face(a, 0, 1.0, "eyes_angry", "brows_angry", "mouth_angry")
    a.move(
        "face",
        (0, 0, 0),
        (0.08, -4, 0),
        (0.16, 4, 0),
        (0.24, -4, 0),
        (0.32, 3, 0),
        (0.42, 0, 0),
    )
    a.scale("blush", (0, 1, 1), (0.2, 1.25, 1.25), (0.75, 1.25, 1.25), (1.0, 1, 1))
    return a


def close_mouth_1():
    # Set again at every napkin contact, so the pressed face shows from its first frame.
    a = Anim(0.9)
    moves.face(a, 0, 0.65, "eyes_squeeze", "brows_sad", "mouth_pressed")
    a.move("face", (0, 0, -3), (0.5, 0, -3), (0.85, 0, 0))
    return a


def close_mouth_2():
    # Loops on track 2 for as long as the scene leaves it there: only the cheeks glow.
    a = Anim(1.0)
    a.scale("blush", (0, 1, 1), (0.5, 1.12, 1.12), (1.0, 1, 1))
    return a


def amazing():
    a = Anim(2.4)
    moves.face(a, 0.1, 2.05, "eyes_wide", "brows_raised")
    a.show(
        "mouth",
        (0, "mouth_smile"),
        (0.1, "mouth_o"),
        (0.45, "mouth_wow"),
        (0.85, "mouth_o"),
        (1.15, "mouth_wow"),
        (1.6, "mouth_o"),
        (2.0, "mouth_smile"),
    )
    a.move("face", (0, 0, 0), (0.45, 0, 4), (1.6, 0, 4), (2.2, 0, 0))
    return a


def sad():
    a = Anim(2.6)
    moves.face(a, 0.15, 2.3, "eyes_sad", "brows_sad", "mouth_sad")
    a.move("face", (0, 0, 0), (0.6, -2, -4), (2.0, -2, -4), (2.5, 0, 0))
    a.turn("face", (0, 0), (0.6, -1.5), (2.0, -1.5), (2.5, 0))
    return a


def glance(name):
    a = Anim(1.8)
    moves.glance(a, name, K)
    return a


def rig():
    animations = {"idle": idle(), "idle_Lipsing": lipsing()}
    for name in (
        "up_idle_happy",
        "down_idle_happy",
        "left_idle_happy",
        "right_idle_happy",
    ):
        animations[name] = glance(name)
    for name in (
        "up_East_happy",
        "down_East_happy",
        "up_West_happy",
        "down_West_happy",
    ):
        animations[name] = glance(name)
    animations["idle_Angry_Step_1"] = angry(1)
    animations["idle_Angry_Step_2"] = angry(2)
    animations["Close_mouth_Step_1"] = close_mouth_1()
    animations["Close_mouth_Step_2"] = close_mouth_2()
    animations["idle_Amazing_Lips"] = amazing()
    animations["idle_sad"] = sad()
    return Rig("Tobi_Pan_Face", tobi.plan("head"), animations)
