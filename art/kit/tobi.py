"""Tobi, the boy chef: his cut-out parts, how they join, and the whole boy for cards.

Cards (splash, level and story cards) call one function:

    whole(pose="stand", face="happy", scale=1.0, line=4.5) -> str

It returns an SVG group with its origin between Tobi's feet (SVG axes: x right, y down, so
he stands on y 0 and rises towards negative y). At scale 1 he is about 300 wide and 620
tall, toque included. `line` is the outline width in the card's own pixels, whatever the
scale, so small Tobis stay as chunky as big ones.

- pose: "stand" (arms relaxed), "rest" (arms hanging closer to him), "wave" (his left
  hand, screen right, waving), "hold_spoon" (wooden spoon raised, as in the style picture),
  "hold_basket" (an empty wicker basket in both hands), "cheer" (both arms up).
- face: "happy" (eyes shut in joy, big grin), "smile" (open eyes, open smile), "angry",
  "surprised", "sad".

Body pictures drawn over a separate head use `headless(pose, scale, line, buttons, tails)`,
the same boy from the collar down; the dress-up body, undressed, uses `bare_arm` for his
arms and fists.

Ids inside the fragment come from a counter with the prefix "tobi", so several Tobis and the
host document's own defs never clash. `mockup_chef(doc, x, y)` draws the title chef with his
feet at SVG point (x, y), for layout checks.

The rigs (art/rigs/) build on `plan(kind)`: bones in rig units (y up, origin between the
feet or at the foot of the neck, angles clockwise), slots in drawing order and every
picture with the bone it sits on. Parts are drawn in one drawing space, that of the style
picture's big chef: head centre at the origin, chin at y 116, feet at y 464, y down. A
plan maps that space onto its bones with two scales, one for the head and one for the body.
"""

import math
import re

from kit.palette import (
    BLUE,
    BLUSH,
    OUTLINE,
    RED,
    SKIN,
    TEAL,
    WHITE,
    YELLOW,
)
from kit.shapes import ellipse, gloss_at, star
from kit.svg import el, group, num

# Tones of Tobi's own, taken from the style picture.
SKIN_DARK = "#f4b991"
SKIN_LINE = "#d99268"
NOSE = "#d98559"
HAIR, HAIR_DARK = "#9c5a2e", "#7a401d"
HAIR_BACK, HAIR_BACK_DARK = "#8a4b26", "#6e3819"
BROW = "#6e3819"
CLOTH_DARK = "#dfe6f2"
PLEAT = "#c9d3e6"
RED_DARK = "#c93b3b"
TEAL_DARK, TEAL_LIGHT = "#35a393", "#8fe0d3"
BLUE_DARK = "#3768a6"
MOUTH, TONGUE = "#8c2b2b", "#ff8a8a"
IRIS_TOP, IRIS_LOW, PUPIL = "#5b3216", "#c98438", "#2b1810"
SPOON, SPOON_DARK = "#e2a65e", "#c4843e"
WICKER, WICKER_DARK = "#e7b983", "#c98f52"

_ids = [0]


def _uid(prefix):
    _ids[0] += 1
    return f"tobi{prefix}{_ids[0]}"


class Pen:
    """Stroke widths for one drawing scale: k maps drawing units to output units, and q is
    the outline width wanted on output divided by the style's 5."""

    def __init__(self, k, line=5.0):
        self.k = k
        self.q = line / 5.0

    def w(self, width):
        """A stroke of the style's `width`, in drawing units."""
        return width * self.q / self.k


# ---------------------------------------------------------------- path helpers

_TOKEN = re.compile(r"[A-Za-z]|-?\d*\.?\d+(?:e-?\d+)?")
_ARGS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def mirror(d):
    """Path data mirrored left to right. Absolute commands only (the parts use no others)."""
    out, cmd, args = [], None, []
    for token in _TOKEN.findall(d):
        if token.isalpha():
            cmd = token
            out.append(cmd)
            args = []
            continue
        args.append(float(token))
        if len(args) < _ARGS[cmd]:
            continue
        if cmd == "A":
            rx, ry, rot, large, sweep, x, y = args
            args = [rx, ry, -rot, large, 1 - sweep, -x, y]
        elif cmd == "V":
            pass
        else:
            args = [-a if i % 2 == 0 else a for i, a in enumerate(args)]
        out.append(" ".join(num(a) for a in args))
        args = []
    return " ".join(out)


def _clip(d):
    ident = _uid("c")
    return el("clipPath", el("path", d=d), id=ident), f"url(#{ident})"


def _stroke(d, pen, width, colour=OUTLINE, **extra):
    return el(
        "path",
        d=d,
        fill="none",
        stroke=colour,
        stroke_width=num(pen.w(width)),
        stroke_linejoin="round",
        stroke_linecap="round",
        **extra,
    )


def shaded(d, pen, fill, dark, lit=(-10, -9), width=5, inside="", edge=OUTLINE):
    """The style's look: the shape in its dark tone, the fill moved up-left over it (so a
    crescent of shade stays at the lower right), extra drawing clipped inside, outline.
    """
    defs, url = _clip(d)
    body = el("path", d=d, fill=dark) + el(
        "path", d=d, fill=fill, transform=f"translate({num(lit[0])} {num(lit[1])})"
    )
    drawn = el("defs", defs) + group(body, inside, clip_path=url)
    if width:
        drawn += _stroke(d, pen, width, edge)
    return drawn


def capsule(length, r0, r1):
    """A limb from (0, 0) with radius r0 down to (0, length) with radius r1. Both round
    ends are whole discs inside the shape, so limbs that share a joint centre and radius
    cover each other at any angle."""
    return (
        f"M {num(-r0)} 0 A {num(r0)} {num(r0)} 0 0 1 {num(r0)} 0 "
        f"L {num(r1)} {num(length)} A {num(r1)} {num(r1)} 0 0 1 {num(-r1)} {num(length)} Z"
    )


def _oval(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry).d


# ---------------------------------------------------------------- the head

HEAD = "M -110 -20 C -110 -90 -60 -112 0 -112 S 110 -90 110 -20 C 122 70 70 116 0 116 S -122 70 -110 -20 Z"
HAIR_MASS = "M -116 10 C -140 -70 -90 -128 0 -128 S 140 -70 116 10 Z"
FRINGE = (
    "M -114 -8 C -130 -80 -80 -126 0 -126 S 130 -80 114 -8 C 104 -30 98 -48 88 -64 "
    "C 70 -58 48 -62 34 -78 C 16 -60 -14 -56 -38 -64 C -36 -70 -36 -76 -38 -80 "
    "C -54 -64 -72 -60 -90 -62 C -100 -46 -106 -28 -114 -8 Z"
)
BACK_HAIR = (
    "M -114 -8 C -130 -80 -80 -126 0 -126 S 130 -80 114 -8 C 116 30 108 58 90 72 "
    "Q 0 88 -90 72 C -108 58 -116 30 -114 -8 Z"
)
TOQUE = (
    "M -84 -130 C -150 -134 -158 -226 -88 -232 C -82 -290 -6 -298 12 -262 "
    "C 48 -298 116 -276 108 -224 C 164 -206 146 -130 84 -130 Z"
)
TOQUE_BAND = "M -92 -142 Q 0 -162 92 -142 L 96 -96 Q 0 -118 -96 -96 Z"
EYE_X, EYE_Y = 48, 4  # centres of the eyes, +-x
CHEEK_X, CHEEK_Y = 66, 52


def hair_back(pen):
    return shaded(HAIR_MASS, pen, HAIR_BACK, HAIR_BACK_DARK, (-12, -10))


def ear(pen, side):
    """side -1 is the ear on the screen's left."""
    d = _oval(116 * side, 22, 22, 26)
    inner = "M -120 12 Q -128 22 -120 32"
    inner = mirror(inner) if side > 0 else inner
    return shaded(d, pen, SKIN, SKIN_DARK, (-5, -5)) + _stroke(inner, pen, 3, SKIN_LINE)


def head(pen):
    return shaded(HEAD, pen, SKIN, SKIN_DARK, (-10, -9))


def blush(pen):
    ident = _uid("g")
    grad = el(
        "radialGradient",
        el("stop", stop_color=BLUSH, stop_opacity="0.75"),
        el("stop", offset="1", stop_color=BLUSH, stop_opacity="0"),
        id=ident,
    )
    spots = "".join(
        el(
            "ellipse",
            cx=num(CHEEK_X * s),
            cy=num(CHEEK_Y),
            rx="26",
            ry="18",
            fill=f"url(#{ident})",
        )
        for s in (-1, 1)
    )
    return el("defs", grad) + spots


def nose(pen):
    return _stroke("M -9 42 Q 0 51 9 42", pen, 4, NOSE)


def hair_front(pen):
    return shaded(FRINGE, pen, HAIR, HAIR_DARK, (-4, -9))


def hair_backview(pen):
    """The back of his head for the middle of a turn: hair over the face, a crown swirl."""
    swirl = _stroke("M -6 -96 Q 14 -110 18 -90 Q 14 -74 -6 -80", pen, 4, HAIR_DARK)
    strands = _stroke(
        "M -60 30 Q -50 50 -40 62 M 0 40 Q 4 60 2 74 M 58 28 Q 52 50 40 64",
        pen,
        3,
        HAIR_DARK,
    )
    return shaded(BACK_HAIR, pen, HAIR, HAIR_DARK, (-8, -9), inside=swirl + strands)


def toque(pen):
    pleats = _stroke(
        "M -44 -140 Q -56 -176 -50 -200 M 8 -142 Q 8 -184 12 -214 M 54 -140 Q 68 -170 66 -194",
        pen,
        5,
        PLEAT,
    )
    top = shaded(TOQUE, pen, WHITE, CLOTH_DARK, (-14, -12), inside=pleats)
    return top + shaded(TOQUE_BAND, pen, WHITE, CLOTH_DARK, (-12, -6))


def fx_stars(pen, turn=0):
    """Dizzy stars circling over his head; turn (0 or 1) moves them on round their ring."""
    out = []
    for i in range(3):
        a = math.radians(200 + 70 * i + 35 * turn)
        x, y = 112 * math.cos(a), -140 + 26 * math.sin(a)
        r = 22 - 4 * ((i + turn) % 2)
        d = star(x, y, r, inner=0.5, rotate=15 * i + 20 * turn, roundness=0.35).d
        out.append(shaded(d, pen, YELLOW, "#e8a91c", (-3, -4), width=4))
    return "".join(out)


# ---------------------------------------------------------------- eyes, brows, mouths

LOOKS = {
    "open": (0, 0),
    "left": (-9, 1),
    "right": (9, 1),
    "up": (0, -10),
    "down": (0, 10),
    "upleft": (-8, -8),
    "upright": (8, -8),
    "downleft": (-8, 9),
    "downright": (8, 9),
}


def _white(cx, rx=25, ry=30):
    return _oval(cx, EYE_Y, rx, ry)


def _iris(cx, cy, r=19, pupil=11, shine=7):
    ident = _uid("g")
    grad = el(
        "linearGradient",
        el("stop", stop_color=IRIS_TOP),
        el("stop", offset="1", stop_color=IRIS_LOW),
        id=ident,
        x2="0",
        y2="1",
    )
    return (
        el("defs", grad)
        + el("circle", cx=num(cx), cy=num(cy), r=num(r), fill=f"url(#{ident})")
        + el("circle", cx=num(cx), cy=num(cy), r=num(pupil), fill=PUPIL)
        + el("circle", cx=num(cx - 7), cy=num(cy - 9), r=num(shine), fill=WHITE)
        + el("circle", cx=num(cx + 7), cy=num(cy + 8), r="3", fill=WHITE)
    )


def _lash(cx, pen, lift=0):
    d = (
        f"M {num(cx - 26)} {num(-lift)} Q {num(cx - 20)} {num(-28 - lift)} {num(cx)} {num(-27 - lift)} "
        f"Q {num(cx + 20)} {num(-28 - lift)} {num(cx + 26)} {num(-lift)}"
    )
    return _stroke(d, pen, 6)


def _open_eye(pen, cx, dx, dy, rx=25, ry=30, iris=19, pupil=11, lift=0, cover=""):
    d = _white(cx, rx, ry)
    defs, url = _clip(d)
    inside = _iris(cx + dx, EYE_Y + 4 + dy, iris, pupil) + cover
    return (
        el("defs", defs)
        + el("path", d=d, fill=WHITE)
        + group(inside, clip_path=url)
        + _stroke(d, pen, 3)
        + _lash(cx, pen, lift)
    )


def eyes(pen, kind):
    """Both eyes. kind: a look of LOOKS, or wide, happy, angry, sad, squeeze, dizzy, shut."""
    out = []
    for s in (-1, 1):
        cx = EYE_X * s
        if kind in LOOKS:
            dx, dy = LOOKS[kind]
            out.append(_open_eye(pen, cx, dx, dy))
        elif kind == "wide":
            out.append(_open_eye(pen, cx, 0, -2, 26, 32, 16, 8, lift=4))
        elif kind == "happy":
            d = f"M {num(cx - 22)} 14 Q {num(cx)} -18 {num(cx + 22)} 14"
            out.append(_stroke(d, pen, 8))
        elif kind in ("angry", "sad"):
            out.append(_cut_eye(pen, cx, s, kind))
        elif kind == "squeeze":
            d = f"M {num(cx + 16 * s)} -14 L {num(cx - 14 * s)} 4 L {num(cx + 16 * s)} 20"
            out.append(_stroke(d, pen, 7))
        elif kind == "dizzy":
            out.append(_dizzy_eye(pen, cx))
        elif kind == "shut":
            out.append(_stroke(_shut_line(cx), pen, 6))
        else:
            raise ValueError(kind)
    return "".join(out)


def _cut_eye(pen, cx, s, kind):
    # A lid slanting down towards the nose (angry) or up towards it (sad), over an open eye.
    x_nose, x_out = cx - 30 * s, cx + 30 * s
    y_nose, y_out = (2, -18) if kind == "angry" else (-20, -2)
    cover_d = (
        f"M {num(x_out)} {num(y_out)} L {num(x_nose)} {num(y_nose)} L {num(x_nose)} -40 "
        f"L {num(x_out)} -40 Z"
    )
    d = _white(cx)
    defs, url = _clip(d)
    ya = _lerp_y(cx - 27, x_out, y_out, x_nose, y_nose)
    yb = _lerp_y(cx + 27, x_out, y_out, x_nose, y_nose)
    shine = ""
    if kind == "sad":
        shine = el("ellipse", cx=num(cx + 10), cy="24", rx="6", ry="4", fill=WHITE)
    inside = _iris(cx, EYE_Y + (0 if kind == "angry" else 12)) + shine
    inside += el("path", d=cover_d, fill=SKIN)
    return (
        el("defs", defs)
        + el("path", d=d, fill=WHITE)
        + group(inside, clip_path=url)
        + _stroke(d, pen, 3)
        + _stroke(f"M {num(cx - 27)} {num(ya)} L {num(cx + 27)} {num(yb)}", pen, 6)
    )


def _lerp_y(x, x0, y0, x1, y1):
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0)


def _dizzy_eye(pen, cx):
    d = _white(cx)
    turns = []
    for i in range(0, 28):
        a = i * 0.62
        r = 1.5 + i * 0.72
        turns.append((cx + r * math.cos(a), EYE_Y + 2 + r * math.sin(a)))
    spiral = "M " + " L ".join(f"{num(x)} {num(y)}" for x, y in turns)
    return el("path", d=d, fill=WHITE) + _stroke(d, pen, 3) + _stroke(spiral, pen, 4)


def _shut_line(cx):
    return f"M {num(cx - 24)} 6 Q {num(cx)} 20 {num(cx + 24)} 6"


def lids(pen, kind):
    """Eyelids over whatever eyes show: 'half' (drowsy, mid-blink) or 'shut' (blink)."""
    out = []
    for s in (-1, 1):
        cx = EYE_X * s
        cover = _oval(cx, 3, 29.5, 35)
        if kind == "shut":
            out.append(el("path", d=cover, fill=SKIN))
            out.append(_stroke(_shut_line(cx), pen, 6))
        elif kind == "half":
            defs, url = _clip(
                f"M {num(cx - 40)} -40 H {num(cx + 40)} V 7 H {num(cx - 40)} Z"
            )
            out.append(el("defs", defs) + el("path", d=cover, fill=SKIN, clip_path=url))
            line_d = f"M {num(cx - 26)} 6 Q {num(cx)} 2 {num(cx + 26)} 6"
            out.append(_stroke(line_d, pen, 6))
        else:
            raise ValueError(kind)
    return "".join(out)


BROWS = {
    "neutral": "M -28 -44 Q -48 -56 -70 -42",
    "raised": "M -26 -56 Q -48 -70 -70 -54",
    "angry": "M -24 -28 L -70 -48",
    "sad": "M -24 -54 Q -44 -52 -68 -38",
}


def brows(pen, kind):
    d = BROWS[kind]
    return _stroke(d, pen, 7, BROW) + _stroke(mirror(d), pen, 7, BROW)


def _open_mouth(pen, d, tongue=None, teeth=None):
    defs, url = _clip(d)
    inside = el("path", d=d, fill=MOUTH)
    if tongue:
        inside += el("path", d=_oval(*tongue), fill=TONGUE)
    if teeth:
        inside += el("path", d=teeth, fill=WHITE)
    return el("defs", defs) + group(inside, clip_path=url) + _stroke(d, pen, 4)


# The open mouths: outline, tongue oval (cx, cy, rx, ry) and the upper teeth, if any.
OPEN_MOUTHS = {
    "smile": (
        "M -36 64 Q 0 72 36 64 C 32 108 -32 108 -36 64 Z",
        (0, 100, 22, 15),
        "M -30 60 H 30 V 72 Q 0 81 -30 72 Z",
    ),
    "grin": (
        "M -44 60 Q 0 72 44 60 C 40 118 -40 118 -44 60 Z",
        (0, 106, 26, 17),
        "M -38 56 H 38 V 70 Q 0 80 -38 70 Z",
    ),
    "a": (
        "M -26 66 Q 0 62 26 66 C 28 100 14 112 0 112 S -28 100 -26 66 Z",
        (0, 108, 18, 12),
        "M -24 60 H 24 V 70 Q 0 76 -24 70 Z",
    ),
    "e": (
        "M -32 72 Q 0 66 32 72 Q 28 92 0 94 Q -28 92 -32 72 Z",
        (0, 96, 16, 8),
        "M -30 66 H 30 V 76 Q 0 80 -30 76 Z",
    ),
    "o": (_oval(0, 82, 12, 15), (0, 92, 8, 5), None),
    "surprised": (_oval(0, 82, 15, 18), (0, 91, 9, 6), None),
    "wow": (_oval(0, 86, 21, 25), (0, 100, 14, 9), None),
}


def mouth(pen, kind):
    """smile (his resting open smile), closed, grin, the talking shapes a, e, o, m,
    surprised, wow, angry, sad and pressed (lips squeezed while being wiped)."""
    if kind in OPEN_MOUTHS:
        return _open_mouth(pen, *OPEN_MOUTHS[kind])
    lines = {
        "closed": ("M -28 74 Q 0 96 28 74", 5),
        "m": ("M -22 80 Q 0 86 22 80", 5),
        "angry": ("M -22 86 Q 0 66 22 86", 6),
        "sad": ("M -20 90 Q 0 76 20 90", 5),
        "pressed": ("M -24 82 Q -18 76 -12 82 T 0 82 T 12 82 T 24 82", 5),
    }
    d, width = lines[kind]
    return _stroke(d, pen, width)


# ---------------------------------------------------------------- the body

JACKET = "M -62 118 Q 0 96 62 118 C 84 180 92 260 90 326 Q 0 350 -90 326 C -92 260 -84 180 -62 118 Z"
APRON = "M -96 268 Q 0 290 96 268 V 360 H -96 Z"


JACKET_BUTTONS = ((-26, 196), (26, 196), (-26, 238), (26, 238))


def torso(pen, buttons=JACKET_BUTTONS):
    """The jacket with its apron and yellow buttons at `buttons` (drawing units)."""
    apron = (
        el("path", d=APRON, fill=TEAL)
        + el("path", d="M 60 274 L 96 268 V 360 H 66 Z", fill=TEAL_DARK)
        + _stroke("M -96 268 Q 0 290 96 268", pen, 4)
        + el(
            "path",
            d="M -26 298 H 26 V 308 A 26 18 0 0 1 -26 308 Z",
            fill=TEAL_LIGHT,
            stroke=OUTLINE,
            stroke_width=num(pen.w(3)),
            stroke_linejoin="round",
        )
    )
    buttons = "".join(
        el(
            "circle",
            cx=num(x),
            cy=num(y),
            r="8",
            fill=YELLOW,
            stroke=OUTLINE,
            stroke_width=num(pen.w(3)),
        )
        for x, y in buttons
    )
    return shaded(JACKET, pen, WHITE, CLOTH_DARK, (-16, -6), inside=apron) + buttons


def torso_back(pen):
    """His back: a seam, the apron's waist strings and their bow."""
    loop = "M 0 272 C -20 252 -44 258 -40 274 C -44 290 -20 294 0 276 Z"
    bow = (
        "".join(
            shaded(d, pen, TEAL, TEAL_DARK, (-3, -3), 4) for d in (loop, mirror(loop))
        )
        + shaded(
            "M -8 290 L -18 318 L -4 314 Z M 8 290 L 18 318 L 4 314 Z",
            pen,
            TEAL,
            TEAL_DARK,
            (-2, -2),
            4,
        )
        + shaded(_oval(0, 275, 9, 9), pen, TEAL, TEAL_DARK, (-2, -2), 4)
    )
    inside = (
        _stroke("M 0 112 V 330", pen, 4, PLEAT)
        + el("path", d="M -96 262 Q 0 282 96 262 V 284 Q 0 304 -96 284 Z", fill=TEAL)
        + _stroke("M -96 262 Q 0 282 96 262 M -96 284 Q 0 304 96 284", pen, 4)
    )
    return shaded(JACKET, pen, WHITE, CLOTH_DARK, (-16, -6), inside=inside) + bow


# The neckerchief: band, two tails and knot. "down" hangs its tails in a V; "out" ties it
# higher and blows the tails out sideways over the band, which leaves the jacket free just
# below the knot for a row of buttons.
NECKERCHIEFS = {
    "down": (
        "M -58 108 Q 0 124 58 108 Q 56 142 0 150 Q -56 142 -58 108 Z",
        "M 0 146 L -34 184 Q -44 160 -30 140 Z M 0 146 L 36 182 Q 44 158 30 140 Z",
        (0, 147, 13, 12),
    ),
    "out": (
        "M -58 108 Q 0 124 58 108 Q 56 136 0 142 Q -56 136 -58 108 Z",
        "M -4 135 L -48 143 Q -55 124 -40 117 Z",
        (0, 138, 12, 11),
    ),
}


def neckerchief(pen, tails="down"):
    band_d, tails_d, knot = NECKERCHIEFS[tails]
    drawn_tails = shaded(tails_d, pen, RED, RED_DARK, (-3, -5), 4)
    band = shaded(band_d, pen, RED, RED_DARK, (-3, -7), 4)
    if tails == "out":
        drawn_tails += shaded(mirror(tails_d), pen, RED, RED_DARK, (-3, -5), 4)
        drawn_tails, band = band, drawn_tails
    return drawn_tails + band + shaded(_oval(*knot), pen, RED, RED_DARK, (-3, -3), 4)


def neckerchief_back(pen):
    band = "M -58 108 Q 0 124 58 108 Q 56 136 0 140 Q -56 136 -58 108 Z"
    return shaded(band, pen, RED, RED_DARK, (-3, -7), 4)


def neck_stub(pen):
    """A bit of neck between chin and collar, seen only when he lifts his head."""
    d = "M -30 70 H 30 V 128 H -30 Z"
    return shaded(d, pen, SKIN, SKIN_DARK, (-6, 0), 0)


def neck(pen):
    """The bare neck of the head rig: from under the chin to below the collar line."""
    d = "M -34 60 L 34 60 L 36 158 Q 0 164 -36 158 Z"
    under_chin = el(
        "path", d="M -40 100 Q 0 132 40 100 V 60 H -40 Z", fill=SKIN_DARK, opacity="0.7"
    )
    return shaded(d, pen, SKIN, SKIN_DARK, (-7, 0), 5, inside=under_chin)


# Limbs are drawn from their joint at (0, 0) pointing down (+y), in drawing units.
UPPER_ARM = (57, 23, 20)
LOWER_ARM = (52, 20, 19)
HAND_R = 24
LEG_LENGTH = 122


def arm_upper(pen):
    return shaded(capsule(*UPPER_ARM), pen, WHITE, CLOTH_DARK, (-7, -6))


def arm_lower(pen):
    length, r0, r1 = LOWER_ARM
    cuff = _stroke(
        f"M {num(-r1)} {num(length - 26)} Q 0 {num(length - 18)} {num(r1)} {num(length - 26)}",
        pen,
        3.5,
    )
    return shaded(
        capsule(length, r0, r1), pen, WHITE, CLOTH_DARK, (-7, -6), inside=cuff
    )


def hand(pen, kind, side):
    """kind: fist (also his grip on the basket), open (palm to us, fingers along the arm)
    or clap (the flat hand edge on). side -1 is the hand on the screen's left."""
    if kind == "fist":
        d = _oval(0, 0, HAND_R, HAND_R)
        lines = "M -16 6 H -4 M -16 16 H -4"
        lines = mirror(lines) if side > 0 else lines
        return shaded(d, pen, SKIN, SKIN_DARK, (-5, -5)) + _stroke(
            lines, pen, 3, SKIN_LINE
        )
    if kind == "open":
        return _open_hand(pen, side)
    if kind == "clap":
        d = "M 0 -20 C 14 -20 16 -2 15 14 C 14 34 8 44 0 44 C -7 44 -13 34 -14 14 C -15 -2 -13 -20 0 -20 Z"
        d = mirror(d) if side > 0 else d
        thumb = "M -11 -4 Q -22 6 -15 18"
        thumb = mirror(thumb) if side > 0 else thumb
        return shaded(d, pen, SKIN, SKIN_DARK, (-4, -5)) + _stroke(thumb, pen, 3.5)
    raise ValueError(kind)


def _open_hand(pen, side):
    # Palm, four fingers and a thumb: outlines first, fills over them, so they join as one.
    thumb_x, thumb_turn = (-17, 45) if side < 0 else (17, -45)
    pieces = [("", _oval(0, 2, 21, 19))]
    pieces += [
        (f"translate({num(x)} 10)", capsule(18, 5.8, 5.8))
        for x in (-13.5, -4.5, 4.5, 13.5)
    ]
    pieces.append(
        (f"translate({num(thumb_x)} 0) rotate({num(thumb_turn)})", capsule(17, 6.5, 6))
    )
    edge = num(pen.w(5) * 2)
    drawn = [
        el(
            "path",
            d=d,
            fill=OUTLINE,
            stroke=OUTLINE,
            stroke_width=edge,
            stroke_linejoin="round",
            transform=t or None,
        )
        for t, d in pieces
    ]
    drawn += [el("path", d=d, fill=SKIN, transform=t or None) for t, d in pieces]
    drawn.append(el("path", d=_oval(4, 6, 15, 11), fill=SKIN_DARK, opacity="0.35"))
    return "".join(drawn)


def _limb_place(start, end):
    """(length, transform) of a capsule drawn from `start` to `end`."""
    (x0, y0), (x1, y1) = start, end
    turn = math.degrees(math.atan2(-(x1 - x0), y1 - y0))
    where = f"translate({num(x0)} {num(y0)}) rotate({num(turn)})"
    return math.hypot(x1 - x0, y1 - y0), where


def bare_arm(pen, shoulder, elbow, wrist, side):
    """His arm out of a short sleeve, upper arm and forearm as one shape (both outlines
    first, then both fills), and his fist at the wrist point, the same fist as at his
    jacket sleeves. Points in drawing units; side -1 is the arm on the screen's left."""
    pieces = []
    for start, end, r0, r1 in ((shoulder, elbow, 16, 14), (elbow, wrist, 14, 13)):
        length, where = _limb_place(start, end)
        pieces.append((capsule(length, r0, r1), where))
    edge = num(pen.w(5) * 2)
    outlines = "".join(
        el("path", d=d, fill=OUTLINE, stroke=OUTLINE, stroke_width=edge, transform=t)
        for d, t in pieces
    )
    fills = "".join(
        group(shaded(d, pen, SKIN, SKIN_DARK, (-5, -4), width=0), transform=t)
        for d, t in pieces
    )
    fist = group(
        hand(pen, "fist", side),
        transform=f"translate({num(wrist[0])} {num(wrist[1])})",
    )
    return outlines + fills + fist


def leg(pen):
    d = "M 36 -14 L 28 122 H -28 L -36 -14 Z"
    return shaded(d, pen, BLUE, BLUE_DARK, (-10, 0))


def shoe(pen, side):
    """The shoe from the ankle; its toe points away from the other foot."""
    d = "M 32 30 C 40 -22 -32 -24 -52 10 Q -58 32 -38 32 Z"
    gloss_x, turn = -10, -15
    if side > 0:
        d, gloss_x, turn = mirror(d), 10, 15
    return shaded(d, pen, RED, RED_DARK, (-4, -9)) + gloss_at(
        gloss_x, 2, 14, 5, 0.5, turn
    )


def spoon(pen):
    """The wooden spoon held in a fist at (0, 0), reaching along +y past the hand."""
    handle = group(
        shaded(capsule(150, 7, 7), pen, SPOON, SPOON_DARK, (-4, 0), 4),
        transform="translate(0 -30)",
    )
    bowl = shaded(_oval(0, 138, 27, 38), pen, SPOON, SPOON_DARK, (-6, -6), 4)
    return handle + bowl + el("path", d=_oval(0, 136, 14, 23), fill=SPOON_DARK)


def basket(pen):
    """An empty wicker basket for cards, centred on (0, 0), about 230 x 120 units."""
    body = "M -112 -20 H 112 L 92 62 Q 88 72 76 72 H -76 Q -88 72 -92 62 Z"
    weave = (
        "".join(f"M {num(x)} -20 L {num(x * 0.82)} 72 " for x in range(-90, 100, 30))
        + "M -106 8 H 106 M -99 36 H 99"
    )
    rim = "M -120 -30 H 120 Q 126 -30 126 -22 V -14 Q 126 -8 120 -8 H -120 Q -126 -8 -126 -14 V -22 Q -126 -30 -120 -30 Z"
    handle = "M -92 -24 C -90 -120 90 -120 92 -24"
    return (
        _stroke(handle, pen, 16)
        + _stroke(handle, pen, 8, WICKER)
        + shaded(
            body,
            pen,
            WICKER,
            WICKER_DARK,
            (-10, -8),
            inside=_stroke(weave, pen, 3, WICKER_DARK),
        )
        + shaded(rim, pen, WICKER, WICKER_DARK, (-6, -4))
    )


# ---------------------------------------------------------------- how the parts join

# Rig units per drawing unit, for the body and for the head, at rig scale 1 (the whole chef:
# 620 tall, chin at 306). The head is a little smaller than the body's scale so that the
# chin clears y 300 while toque, head and body still fit in 620.
BODY_K, HEAD_K = 0.88, 0.758
FEET_Y, CHIN_Y, FACE_Y = (
    464,
    116,
    103,
)  # drawing y of the soles, the chin, the face bone


class Affine:
    """x' = a x + c y + e, y' = b x + d y + f (SVG's matrix order)."""

    def __init__(self, a=1.0, b=0.0, c=0.0, d=1.0, e=0.0, f=0.0):
        self.m = (a, b, c, d, e, f)

    def __mul__(self, o):
        a, b, c, d, e, f = self.m
        A, B, C, D, E, F = o.m
        return Affine(
            a * A + c * B,
            b * A + d * B,
            a * C + c * D,
            b * C + d * D,
            a * E + c * F + e,
            b * E + d * F + f,
        )

    def apply(self, x, y):
        a, b, c, d, e, f = self.m
        return a * x + c * y + e, b * x + d * y + f

    def svg(self):
        return (
            "matrix("
            + " ".join(num(v) if abs(v) > 1e-9 else "0" for v in self._rounded())
            + ")"
        )

    def _rounded(self):
        a, b, c, d, e, f = self.m
        return (round(a, 5), round(b, 5), round(c, 5), round(d, 5), e, f)


def local(x, y, turn=0.0, sx=1.0, sy=1.0):
    """A bone's frame in SVG space: move to rig point (x, y up), turn clockwise, scale."""
    r = math.radians(turn)
    cos, sin = math.cos(r), math.sin(r)
    return Affine(cos * sx, sin * sx, -sin * sy, cos * sy, x, -y)


def direction_turn(dx, dy):
    """The turn (clockwise degrees) that points a limb drawn downwards along (dx, dy), y up."""
    return math.degrees(math.atan2(-dx, -dy))


class Bone:
    def __init__(self, name, parent, x, y, turn=0.0):
        self.name, self.parent, self.x, self.y, self.turn = name, parent, x, y, turn


class Pic:
    """A picture: drawn by draw(pen) in drawing units, placed on `bone` by scale k with the
    drawing point `pivot` on the bone's origin."""

    def __init__(self, draw, bone, k, pivot=(0.0, 0.0)):
        self.draw, self.bone, self.k, self.pivot = draw, bone, k, pivot

    def to_bone(self):
        """Drawing space to the bone's SVG space."""
        return Affine(
            self.k, 0, 0, self.k, -self.pivot[0] * self.k, -self.pivot[1] * self.k
        )


class Plan:
    """Bones (set-up pose, rig units, parents first), slots in drawing order and pictures."""

    def __init__(self, kind, line, size):
        self.kind, self.line, self.size = kind, line, size
        self.bones, self.slots, self.pictures = [], [], {}
        self.arms = {}

    def bone(self, name, parent, wx, wy, turn=0.0):
        """Adds a bone at world point (wx, wy) of the set-up pose (parents are not turned)."""
        px, py = self.world_xy(parent) if parent else (0.0, 0.0)
        self.bones.append(Bone(name, parent, wx - px, wy - py, turn))

    def world_xy(self, name):
        x = y = 0.0
        while name:
            b = self.find(name)
            x, y, name = x + b.x, y + b.y, b.parent
        return x, y

    def find(self, name):
        for b in self.bones:
            if b.name == name:
                return b
        raise KeyError(name)

    def slot(self, name, bone, show):
        self.slots.append((name, bone, show))

    def pic(self, name, draw, bone, k, pivot=(0.0, 0.0)):
        self.pictures[name] = Pic(draw, bone, k, pivot)

    def pen(self, name):
        return Pen(self.pictures[name].k, self.line)


def _pic_each(p, name, kinds, draw, bone, k, at):
    """One picture "name_kind" per kind, drawn by draw(pen, kind), all on one bone."""
    for kind in kinds:
        p.pic(f"{name}_{kind}", lambda pen, kind=kind: draw(pen, kind), bone, k, at)


def _head_pictures(p, face, features, blush_bone, k, pivot):
    """Pictures of the head; pivot(y) is the drawing point on a bone whose drawing y is y."""
    p.pic("hair_back", hair_back, face, k, pivot(FACE_Y))
    for s, side in ((-1, "left"), (1, "right")):
        p.pic(f"ear_{side}", lambda pen, s=s: ear(pen, s), face, k, pivot(FACE_Y))
    p.pic("head", head, face, k, pivot(FACE_Y))
    p.pic("blush", blush, blush_bone, k, pivot(CHEEK_Y))
    shown = ["wide", "happy", "angry", "sad", "squeeze", "dizzy", "shut"]
    _pic_each(p, "eyes", list(LOOKS) + shown, eyes, features, k, pivot(FACE_Y))
    _pic_each(p, "lids", ("half", "shut"), lids, features, k, pivot(FACE_Y))
    _pic_each(p, "brows", BROWS, brows, features, k, pivot(FACE_Y))
    p.pic("nose", nose, features, k, pivot(FACE_Y))
    _pic_each(p, "mouth", MOUTHS, mouth, features, k, pivot(FACE_Y))
    p.pic("hair_front", hair_front, face, k, pivot(FACE_Y))
    p.pic("hair_backview", hair_backview, face, k, pivot(FACE_Y))
    p.pic("fx_stars", fx_stars, face, k, pivot(FACE_Y))
    p.pic("fx_stars_b", lambda pen: fx_stars(pen, 1), face, k, pivot(FACE_Y))


MOUTHS = [
    "smile",
    "closed",
    "grin",
    "a",
    "e",
    "o",
    "m",
    "surprised",
    "wow",
    "angry",
    "sad",
    "pressed",
]
HEAD_SLOTS = [
    ("hair_back", "face", "hair_back"),
    ("ear_left", "face", "ear_left"),
    ("ear_right", "face", "ear_right"),
    ("head", "face", "head"),
    ("blush", "blush", "blush"),
    ("eyes", "features", "eyes_open"),
    ("lids", "features", None),
    ("brows", "features", "brows_neutral"),
    ("nose", "features", "nose"),
    ("mouth", "features", "mouth_smile"),
    ("hair_front", "face", "hair_front"),
]


def _head_plan(line):
    # Rig y = 151 - drawing y: chin 35, cheeks 99, eyes 147, crown 277; face bone at 48.
    p = Plan("head", line, (276, 282))
    p.bone("root", None, 0, 0)
    p.bone("neck", "root", 0, 0)
    p.bone("face", "neck", 0, 151 - FACE_Y)
    p.bone("features", "face", 0, 151 - FACE_Y)
    p.bone("blush", "face", 0, 151 - CHEEK_Y)
    p.pic("neck", neck, "root", 1.0, (0, 151))
    _head_pictures(p, "face", "features", "blush", 1.0, lambda y: (0, y))
    p.slot("neck", "root", "neck")
    for s in HEAD_SLOTS:
        p.slot(*s)
    p.slot("fx", "face", None)
    return p


# Where the hands are in the set-up pose, in rig units at scale 1: the whole chef's grip
# the basket's sides (it spans x -100..100, y 160..260); the title chef raises his spoon.
SETUP_HANDS = {
    "whole": {"left": ((-110, 228), None), "right": ((110, 228), None)},
    "card": {"left": ((-104, 206), None), "right": ((104, 206), None)},
    "title": {"left": ((-128, 322), 166), "right": ((108, 214), None)},
}


def _body_plan(kind, scale, line):
    b, h = BODY_K * scale, HEAD_K * scale
    chin = (FEET_Y - CHIN_Y) * b

    def body_at(x, y):
        return x * b, (FEET_Y - y) * b

    p = Plan(kind, line, (round(300 * scale), round(620 * scale)))
    p.scale = scale
    p.bone("root", None, 0, 0)
    p.bone("body", "root", 0, 0)
    if kind == "whole":
        p.bone("Basket", "body", 10 * scale, 220 * scale)
    elif kind == "card":
        p.bone("Basket", "body", 0, 196)
    p.bone("spin", "body", 0, 0)
    hip = body_at(0, 310)
    p.bone("hip", "spin", *hip)
    for s, side in ((-1, "left"), (1, "right")):
        p.bone(f"leg_{side}", "hip", *body_at(40 * s, 310))
        p.bone(f"shoe_{side}", f"leg_{side}", *body_at(40 * s, 310 + LEG_LENGTH))
    p.bone("chest", "hip", *hip)
    p.bone("neck", "chest", 0, chin)
    face_y = chin + (CHIN_Y - FACE_Y) * h
    p.bone("face", "neck", 0, face_y)
    p.bone("features", "face", 0, face_y)
    p.bone("blush", "face", 0, chin + (CHIN_Y - CHEEK_Y) * h)
    for s, side in ((-1, "left"), (1, "right")):
        shoulder = body_at(56 * s, 134)
        p.arms[side] = Arm(shoulder, UPPER_ARM[0] * b, LOWER_ARM[0] * b, s)
        target, hand_dir = SETUP_HANDS[kind][side]
        turns = p.arms[side].turns((target[0] * scale, target[1] * scale), hand_dir)
        p.bone(f"arm_{side}_upper", "chest", *shoulder, turns[0])
        p.bones.append(
            Bone(
                f"arm_{side}_lower", f"arm_{side}_upper", 0, -UPPER_ARM[0] * b, turns[1]
            )
        )
        p.bones.append(
            Bone(f"hand_{side}", f"arm_{side}_lower", 0, -LOWER_ARM[0] * b, turns[2])
        )

    chest_pivot = (0, 310)
    p.pic("torso", torso, "chest", b, chest_pivot)
    p.pic("torso_back", torso_back, "chest", b, chest_pivot)
    p.pic("neckerchief", neckerchief, "chest", b, chest_pivot)
    p.pic("neckerchief_back", neckerchief_back, "chest", b, chest_pivot)
    p.pic("neck", neck_stub, "chest", b, chest_pivot)
    p.pic("leg", leg, "leg_left", b)
    p.pic("arm_upper", arm_upper, "arm_left_upper", b)
    p.pic("arm_lower", arm_lower, "arm_left_lower", b)
    for s, side in ((-1, "left"), (1, "right")):
        p.pic(f"shoe_{side}", lambda pen, s=s: shoe(pen, s), f"shoe_{side}", b)
        for kind_ in ("fist", "open", "clap"):
            p.pic(
                f"hand_{side}_{kind_}",
                lambda pen, k_=kind_, s=s: hand(pen, k_, s),
                f"hand_{side}",
                b,
            )
    _head_pictures(p, "face", "features", "blush", h, lambda y: (0, y))
    p.pic("toque", toque, "face", h, (0, FACE_Y))
    if kind in ("title", "card"):
        p.pic("spoon", spoon, "hand_left", b)
        p.slot("spoon", "hand_left", "spoon" if kind == "title" else None)
    for side in ("left", "right"):
        p.slot(f"leg_{side}", f"leg_{side}", "leg")
    for side in ("left", "right"):
        p.slot(f"shoe_{side}", f"shoe_{side}", f"shoe_{side}")
    for side in ("left", "right"):
        p.slot(f"arm_{side}_upper", f"arm_{side}_upper", "arm_upper")
    p.slot("torso", "chest", "torso")
    p.slot("neck", "chest", "neck")
    p.slot("neckerchief", "chest", "neckerchief")
    for side in ("left", "right"):
        p.slot(f"arm_{side}_lower", f"arm_{side}_lower", "arm_lower")
    for side in ("left", "right"):
        p.slot(f"hand_{side}", f"hand_{side}", f"hand_{side}_fist")
    for s in HEAD_SLOTS:
        p.slot(*s)
    p.slot("toque", "face", "toque")
    p.slot("fx", "face", None)
    if kind == "card":
        p.pic("basket", basket, "Basket", b, (0, 0))
        p.slot("basket", "Basket", None)
    return p


class Arm:
    """Two-bone reach for one arm: the hand's centre to a target, the elbow bent outwards."""

    def __init__(self, shoulder, upper, lower, side):
        self.shoulder, self.upper, self.lower, self.side = shoulder, upper, lower, side

    def turns(self, target, hand_dir=None, chest_turn=0.0):
        """(upper, lower, hand) turns relative to their parents, the chest unturned.
        hand_dir is the hand's own world turn (None: straight on from the forearm)."""
        sx, sy = self.shoulder
        dx, dy = target[0] - sx, target[1] - sy
        dist = max(1e-6, math.hypot(dx, dy))
        reach = self.upper + self.lower - 0.01
        if dist > reach:
            dx, dy, dist = dx * reach / dist, dy * reach / dist, reach
        cos_a = (self.upper**2 + dist**2 - self.lower**2) / (
            2 * self.upper * dist
        )
        a = math.acos(max(-1.0, min(1.0, cos_a)))
        base = math.atan2(dy, dx)
        best = None
        for sign in (1, -1):
            ex = self.upper * math.cos(base + sign * a)
            ey = self.upper * math.sin(base + sign * a)
            if best is None or ex * self.side > best[0] * self.side:
                best = (ex, ey)
        ex, ey = best
        upper = direction_turn(ex, ey)
        lower = direction_turn(dx - ex, dy - ey)
        hand_turn = 0.0 if hand_dir is None else hand_dir - lower
        return (upper - chest_turn, lower - upper, _wrap(hand_turn))


def _wrap(angle):
    return (angle + 180.0) % 360.0 - 180.0


def plan(kind, line=None):
    """kind: "head" (bare head and neck, shown at scale 1), "whole" (the chef with his
    basket grip, 620 tall, shown at 0.7 to 0.8), "title" (460 tall, holding his spoon) or
    "card" (the whole boy with spoon and basket slots, for `whole`)."""
    if kind == "head":
        return _head_plan(line or 5.0)
    scale = {"whole": 1.0, "card": 1.0, "title": 460 / 620}[kind]
    default = {"whole": 6.0, "card": 5.0, "title": 5.0}[kind]
    return _body_plan(kind, scale, line or default)


# ---------------------------------------------------------------- posing and drawing


def pose_world(p, pose=None):
    """World frames (SVG space) of every bone. pose maps a bone to added (x, y, turn) and
    multiplied (sx, sy), as an animation does."""
    pose = pose or {}
    frames = {}
    for bone in p.bones:
        mx, my, mt, sx, sy = pose.get(bone.name, (0, 0, 0, 1, 1))
        mine = local(bone.x + mx, bone.y + my, bone.turn + mt, sx, sy)
        frames[bone.name] = frames[bone.parent] * mine if bone.parent else mine
    return frames


def draw_vector(p, frames, shows, line_scale=1.0):
    """The posed plan as SVG, straight from the parts (no atlas): shows maps slot -> picture."""
    out = []
    for name, bone, _ in p.slots:
        picture = shows.get(name)
        if not picture:
            continue
        pic = p.pictures[picture]
        pen = Pen(pic.k * line_scale, p.line)
        out.append(group(pic.draw(pen), transform=(frames[bone] * pic.to_bone()).svg()))
    return "".join(out)


FACES = {
    "happy": ("eyes_happy", "brows_raised", "mouth_grin"),
    "smile": ("eyes_open", "brows_neutral", "mouth_smile"),
    "angry": ("eyes_angry", "brows_angry", "mouth_angry"),
    "surprised": ("eyes_wide", "brows_raised", "mouth_surprised"),
    "sad": ("eyes_sad", "brows_sad", "mouth_sad"),
}

# Hands per pose: (target in rig units, hand turn or None, hand picture) for left, right.
POSES = {
    "stand": (((-96, 196), None, "fist"), ((96, 196), None, "fist")),
    "rest": (((-80, 200), None, "fist"), ((80, 200), None, "fist")),
    "wave": (((-96, 196), None, "fist"), ((126, 354), 196, "open")),
    "hold_spoon": (((-128, 322), 166, "fist"), ((100, 200), None, "fist")),
    "hold_basket": (((-108, 214), None, "fist"), ((108, 214), None, "fist")),
    "cheer": (((-140, 340), 160, "open"), ((140, 340), 200, "open")),
}


def _posed(pose, face):
    p = plan("card")
    moves, shows = {}, {name: show for name, _, show in p.slots}
    for side, (target, hand_dir, picture) in zip(("left", "right"), POSES[pose]):
        turns = p.arms[side].turns(target, hand_dir)
        for bone, turn in zip(
            (f"arm_{side}_upper", f"arm_{side}_lower", f"hand_{side}"), turns
        ):
            moves[bone] = (0, 0, turn - p.find(bone).turn, 1, 1)
        shows[f"hand_{side}"] = f"hand_{side}_{picture}"
    shows["eyes"], shows["brows"], shows["mouth"] = FACES[face]
    if pose == "hold_spoon":
        shows["spoon"] = "spoon"
    if pose == "hold_basket":
        shows["basket"] = "basket"
    if pose == "wave":
        moves["face"] = (3, 0, 3, 1, 1)
    if pose == "cheer":
        moves["body"] = (0, 6, 0, 1, 1)
    return p, moves, shows


def whole(pose="stand", face="happy", scale=1.0, line=4.5):
    """The whole boy as one SVG group, origin between his feet (see the module's text)."""
    if pose not in POSES:
        raise ValueError(f"pose {pose!r}: one of {', '.join(POSES)}")
    if face not in FACES:
        raise ValueError(f"face {face!r}: one of {', '.join(FACES)}")
    p, moves, shows = _posed(pose, face)
    p.line = line / scale
    drawn = draw_vector(p, pose_world(p, moves), shows)
    return group(drawn, transform=f"scale({num(scale)})")


HEAD_PARTS = {name for name, _, _ in HEAD_SLOTS} | {"toque", "fx", "neck"}


def _swap(p, name, draw):
    """Gives picture `name` of plan p another drawing, on the same bone and scale."""
    old = p.pictures[name]
    p.pic(name, draw, old.bone, old.k, old.pivot)


def headless(pose="stand", scale=1.0, line=4.5, buttons=JACKET_BUTTONS, tails="down"):
    """The boy from the collar down, as `whole` draws him, for body pictures drawn over a
    separate head: no neck, head or toque, his buttons where the picture wants them and
    the neckerchief's tails "down" or "out" (see NECKERCHIEFS)."""
    p, moves, shows = _posed(pose, "smile")
    for name in HEAD_PARTS:
        shows.pop(name, None)
    _swap(p, "torso", lambda pen: torso(pen, buttons))
    _swap(p, "neckerchief", lambda pen: neckerchief(pen, tails))
    p.line = line / scale
    drawn = draw_vector(p, pose_world(p, moves), shows)
    return group(drawn, transform=f"scale({num(scale)})")


def mockup_chef(doc, x, y):
    """The title chef in his set-up pose with his feet at SVG point (x, y), for layout checks."""
    p = plan("title")
    shows = {name: show for name, _, show in p.slots}
    drawn = draw_vector(p, pose_world(p), shows)
    return group(drawn, transform=f"translate({num(x)} {num(y)})")
