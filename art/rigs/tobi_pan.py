"""Tobi_Pan: the whole chef, 300 x 620, feet at the origin; the fruit catching scene shows
him at 0.8 with a basket on bone "Basket", the cake and pizza scenes at 0.7 behind a table.

The set-up pose grips the basket's sides: the game draws the basket (200 x 100, at the
bone + (-10, -10)) over him, following the bone's position and scale but not its turn, and
its x scale comes from the bone's y scale. The ground shadow takes the same scale. So the
basket rides on "body" and nothing turns it; the turn about narrows it with the bone's y
scale, and while his back is to us moves it far off screen (the shadow does not follow
moves) and shows the rig's own basket, seen from behind and drawn behind him.
"""

import math

from kit import tobi
from kit.palette import OUTLINE, WOOD, shade
from kit.svg import el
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


SPIN = 0.8  # one whole turn, then a landing; the animation lasts 1.0 s
REACH = 60  # how far in front of his middle the basket is held, rig units
END_ON = 0.5  # the basket's width seen from its end, of its width
BODY_EDGE = 0.6  # his body's width in profile, of its width
HEAD_EDGE = 0.9  # a head is round: it hardly narrows as it turns
LOOK = 36  # how far the features slide towards the side he faces, rig units
AWAY = -4000  # where the game's basket waits while his back hides it, rig units (down)


def _angle(t):
    """His turn at time t, degrees: eased in and out over SPIN."""
    u = min(1.0, t / SPIN)
    return 360 * u * u * (3 - 2 * u)


def _time_at(angle):
    lo, hi = 0.0, SPIN
    for _ in range(40):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if _angle(mid) < angle else (lo, mid)
    return round(lo, 3)


def _turn_pose(t, d):
    """Where everything is at time t of a turn towards side d (-1 left, 1 right)."""
    a = math.radians(_angle(t))
    cos, sin = abs(math.cos(a)), math.sin(a)
    body = BODY_EDGE + (1 - BODY_EDGE) * cos
    head = HEAD_EDGE + (1 - HEAD_EDGE) * cos
    basket_x = d * REACH * sin
    width = max(cos, END_ON)
    return {
        "body": body,
        "face": head / body,
        "features_x": 0.55 + 0.45 * cos,
        "look": d * LOOK * sin / head,
        "basket_x": basket_x,
        "width": width,
        "hands": (basket_x - 110 * width, basket_x + 110 * width),
        "facing": d if sin > 0 else -d,
        "side_on": abs(sin) > 0.6,
    }


def turn_about(direction):
    """A whole turn on the spot in 0.8 s, with a little hop. He narrows towards his side as
    he turns, his face sliding round; the basket turns with him, narrowing to its end and
    swinging out to the side he faces. At a quarter turn his back comes round: hair, jacket
    seam and apron bow, his hands out of sight in front of him and the basket's ends
    showing at his sides behind him; at three quarters his front comes back from the other
    side. Nothing gets thinner than in profile."""
    d = -1 if direction == "Left" else 1
    a = Anim(1.0, ease="linear")  # keys every 1/30 s
    back_at, front_at = _time_at(90), _time_at(270)
    times = sorted({round(i / 30, 3) for i in range(25)} | {back_at, front_at})
    poses = [(t, _turn_pose(t, d)) for t in times]
    a.scale("spin", *[(t, q["body"], 1) for t, q in poses], (1.0, 1, 1))
    a.scale("face", *[(t, q["face"], 1) for t, q in poses], (1.0, 1, 1))
    for bone in ("features", "blush"):
        a.scale(bone, *[(t, q["features_x"], 1) for t, q in poses], (1.0, 1, 1))
        a.move(bone, *[(t, q["look"], 0) for t, q in poses], (1.0, 0, 0))
    hop = [(0, 0), (0.4, 14), (0.8, 0), (0.9, -3), (1.0, 0)]
    a.move("body", *[(t, 0, y, "inout") for t, y in hop])
    # The game's basket: narrowed by the bone's y scale, away while his back shows.
    hidden = lambda t: back_at <= t < front_at
    keys = [(t, q["basket_x"], AWAY if hidden(t) else 0) for t, q in poses]
    for i, key in enumerate(keys[:-1]):
        if hidden(key[0]) != hidden(keys[i + 1][0]):
            keys[i] = key + ("step",)  # jump at the next key: his back turns round
    a.move("Basket", *keys, (1.0, 0, 0))
    # Its y scale is the basket's width and the shadow's: the shadow stays small while
    # the basket is away, as he is off the ground.
    shadow = lambda t, q: END_ON if hidden(t) else q["width"]
    a.scale("Basket", *[(t, 1, shadow(t, q)) for t, q in poses], (1.0, 1, 1))
    a.move("basket_turn", *[(t, q["basket_x"], 0) for t, q in poses], (1.0, 0, 0))
    a.scale("basket_turn", *[(t, q["width"], 1) for t, q in poses], (1.0, 1, 1))
    for side, i in (("left", 0), ("right", 1)):
        moves.reach(
            a,
            tobi.plan("whole"),
            side,
            [(t, (q["hands"][i] / q["body"], 228), None, "linear") for t, q in poses]
            + [(1.0, None, None, "linear")],
        )
    _turn_slots(a, d, poses, back_at, front_at)
    return a


def _turn_slots(a, d, poses, back_at, front_at):
    rest = {n: s for n, _, s in tobi.plan("whole").slots}
    # slot -> [(from, to, picture shown instead of its own)]
    swaps = {slot: [(back_at, front_at, back)] for slot, back in BACK.items()}
    swaps["basket_back"] = [(back_at, front_at, "basket_back")]
    rest["basket_back"] = None
    # The far arm goes behind him as he comes side on, and the ear on the side he faces
    # goes round the back of his head.
    for side, sign in (("left", -1), ("right", 1)):
        side_on = [
            t
            for t, q in poses
            if q["side_on"] and q["facing"] == sign and not back_at <= t < front_at
        ]
        for start, end in _runs(side_on):
            for slot in (f"ear_{side}", f"arm_{side}_lower", f"hand_{side}"):
                swaps.setdefault(slot, []).append((start, end, None))
    for slot, spans in swaps.items():
        a.show(slot, *_show_keys(rest[slot], spans))
    a.show("lids", (0, None))  # a blink cut short by the drag stays shut otherwise
    ahead, behind = ("left", "right") if d < 0 else ("right", "left")
    a.show(
        "eyes",
        (0, "eyes_open"),
        (0.05, f"eyes_{ahead}"),
        (back_at, None),
        (front_at, f"eyes_{behind}"),
        (_time_at(330), "eyes_open"),
    )


def _runs(times, step=1 / 30):
    """Spans covered by runs of key times one step apart, each to one step past its end."""
    runs = []
    for t in sorted(times):
        if runs and t - runs[-1][1] < step * 1.5:
            runs[-1][1] = t
        else:
            runs.append([t, t])
    return [(start, round(min(1.0, end + step), 3)) for start, end in runs]


def _show_keys(own, spans):
    """Show keys: the slot's own picture, another one (or none) within each span; spans
    that meet with the same picture join."""
    joined = []
    for start, end, picture in sorted(spans, key=lambda s: s[0]):
        if joined and start <= joined[-1][1] + 1e-6 and picture == joined[-1][2]:
            joined[-1][1] = max(joined[-1][1], end)
        else:
            joined.append([start, end, picture])
    keys = [(0, own)]
    for start, end, picture in joined:
        keys += [(start, picture), (end, own)]
    return keys


def upright(anim):
    """Keys the turn about's bones and pictures at rest where `anim` leaves them free. A
    turn cut short (the finger lifted, a bomb caught) leaves its pose behind, so every
    other basket animation sets him square again."""
    rest = {n: s for n, _, s in plan().slots}
    turn = turn_about("Left")
    for bone, channels in turn.bones.items():
        for channel in channels:
            if channel in anim.bones.get(bone, {}):
                continue
            value = (
                (1, 1) if channel == "scale" else (0,) if channel == "turn" else (0, 0)
            )
            anim._keys(bone, channel, [(0, *value)], len(value))
    for slot in turn.slots:
        if slot not in anim.slots:
            anim.show(slot, (0, rest[slot]))
    return anim


def basket_from_behind(pen):
    """The basket's side towards him, as seen from behind him: a wicker wall under a rim
    and the handle's ends, 200 x 100 round its centre like the game's basket."""
    wall = "M -97 -40 H 97 L 82 44 Q 80 50 72 50 H -72 Q -80 50 -82 44 Z"
    weave = "".join(f"M -96 {y} H 96 " for y in (-22, -6, 10, 26, 40)) + "".join(
        f"M {x} -40 L {x * 0.84:.1f} 50 " for x in range(-80, 81, 26)
    )
    handle = "M -78 -40 C -74 -84 74 -84 78 -40"
    rim = "M -98 -48 H 98 Q 102 -48 102 -44 V -38 Q 102 -34 98 -34 H -98 Q -102 -34 -102 -38 V -44 Q -102 -48 -98 -48 Z"
    line = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    return (
        el("path", d=handle, stroke=OUTLINE, stroke_width="14", **line)
        + tobi.shaded(
            wall,
            pen,
            WOOD,
            shade(WOOD, 0.2),
            (-6, -4),
            width=4 * 5 / 6,
            inside=el(
                "path",
                d=weave,
                stroke=shade(WOOD, 0.22),
                stroke_width="3",
                opacity="0.7",
                **line,
            ),
        )
        + tobi.shaded(
            rim, pen, shade(WOOD, 0.06), shade(WOOD, 0.25), (-2, -2), width=4 * 5 / 6
        )
    )


def plan():
    """The whole chef with the basket from behind for the turn about, on a bone of its own
    where the game's basket hangs, drawn behind everything."""
    p = tobi.plan("whole")
    p.bone("basket_turn", "body", 0, 210)
    p.pic("basket_back", basket_from_behind, "basket_turn", 1.0)
    p.slots.insert(0, ("basket_back", "basket_turn", None))
    return p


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
    whole = plan()
    animations = {
        "idle": body.idle(whole),
        "idle_Lipsing": body.lipsing(whole),
        "happy": happy(),
        "Happy_jump": body.jump(whole),
        "up_idle_happy": body.glance(whole, "up_idle_happy"),
        "left_idle_happy": body.glance(whole, "left_idle_happy"),
        "up_East_happy": body.glance(whole, "up_East_happy"),
        "down_West_happy": body.glance(whole, "down_West_happy", 1.5, (0.4, 1.0)),
        "Clapping_Step_1": clap_arms(whole),
        "Clapping_Step_2": clap_hands(),
        "Clapping_Step_3": clap_bounce(),
        "Remove_Basket_idle": upright(basket_idle()),
        "Remove_Basket_Left_Walk_up": upright(walk("left")),
        "Remove_Basket_Right_Walk_up": upright(walk("right")),
        "Remove_Basket_Arround_Left": turn_about("Left"),
        "Remove_Basket_Arround_Right": turn_about("Right"),
        "Remove_Basket_Bomb_Step_2": upright(bomb_body()),
        "Remove_Basket_Bomb_Step_3": bomb_face(),
    }
    return Rig("Tobi_Pan", whole, animations)
