"""Round buttons: a white rim, a shaded coloured face and a white icon, all outlined.

Icons are drawn centred on the origin within a box of +-s; `icon(name, s)` returns one.
"""

import math

from .palette import OUTLINE, OUTLINE_WIDTH, RED, WHITE
from .shadow import ground
from .shapes import circle, outline, shaded, tube
from .svg import el, group, num


def _stroke(s):
    return num(max(2.5, s * 0.09))


def _fill(d, s, fill=WHITE):
    return el(
        "path",
        d=d,
        fill=fill,
        stroke=OUTLINE,
        stroke_width=_stroke(s),
        stroke_linejoin="round",
        stroke_linecap="round",
    )


def _pts(points, s):
    return "M " + " L ".join(f"{num(x * s)} {num(y * s)}" for x, y in points) + " Z"


def home(s):
    """A little house: roof, walls and a door."""
    return _fill(
        _pts(
            [
                (0, -0.78),
                (0.8, -0.02),
                (0.56, -0.02),
                (0.56, 0.72),
                (0.18, 0.72),
                (0.18, 0.22),
                (-0.18, 0.22),
                (-0.18, 0.72),
                (-0.56, 0.72),
                (-0.56, -0.02),
                (-0.8, -0.02),
            ],
            s,
        ),
        s,
    )


def arrow(s, direction=1):
    """A fat arrow; direction 1 points right, -1 left."""
    pts = [
        (-0.7, -0.26),
        (0.05, -0.26),
        (0.05, -0.66),
        (0.76, 0),
        (0.05, 0.66),
        (0.05, 0.26),
        (-0.7, 0.26),
    ]
    return _fill(_pts([(x * direction, y) for x, y in pts], s), s)


def play(s):
    """A rounded play triangle, nudged right so it looks centred."""
    k = s
    d = (
        f"M {num(-0.42 * k)} {num(-0.62 * k)} Q {num(-0.42 * k)} {num(-0.8 * k)} {num(-0.25 * k)} {num(-0.7 * k)} "
        f"L {num(0.66 * k)} {num(-0.1 * k)} Q {num(0.8 * k)} 0 {num(0.66 * k)} {num(0.1 * k)} "
        f"L {num(-0.25 * k)} {num(0.7 * k)} Q {num(-0.42 * k)} {num(0.8 * k)} {num(-0.42 * k)} {num(0.62 * k)} Z"
    )
    return _fill(d, s)


def note(s):
    """A pair of joined quavers: music."""
    k = s
    heads = "".join(
        el(
            "ellipse",
            cx=num(x * k),
            cy=num(0.5 * k),
            rx=num(0.24 * k),
            ry=num(0.18 * k),
            transform=f"rotate(-20 {num(x * k)} {num(0.5 * k)})",
        )
        for x in (-0.38, 0.42)
    )
    stems = (
        f"M {num(-0.2 * k)} {num(0.46 * k)} L {num(-0.2 * k)} {num(-0.5 * k)} "
        f"L {num(0.6 * k)} {num(-0.72 * k)} L {num(0.6 * k)} {num(0.42 * k)}"
    )
    body = el(
        "path",
        d=stems,
        fill="none",
        stroke=OUTLINE,
        stroke_width=num(0.26 * k),
        stroke_linejoin="round",
        stroke_linecap="round",
    )
    inner = el(
        "path",
        d=stems,
        fill="none",
        stroke=WHITE,
        stroke_width=num(0.26 * k - 2 * float(_stroke(s))),
        stroke_linejoin="round",
        stroke_linecap="round",
    )
    head_group = group(
        heads,
        fill=WHITE,
        stroke=OUTLINE,
        stroke_width=_stroke(s),
        stroke_linejoin="round",
    )
    return group(body, head_group, inner)


def speaker(s, waves=2):
    """A loudspeaker with sound waves: the voice."""
    box = _pts(
        [
            (-0.72, -0.24),
            (-0.38, -0.24),
            (0.02, -0.6),
            (0.02, 0.6),
            (-0.38, 0.24),
            (-0.72, 0.24),
        ],
        s,
    )
    out = [_fill(box, s)]
    for i in range(waves):
        r = (0.34 + 0.26 * i) * s
        a = math.radians(45)
        x0, y0 = 0.1 * s + r * math.cos(a), -r * math.sin(a)
        d = f"M {num(x0)} {num(y0)} A {num(r)} {num(r)} 0 0 1 {num(x0)} {num(-y0)}"
        wave = tube(d, WHITE, 0.2 * s - 2 * float(_stroke(s)), 0.2 * s)
        out.append(group(wave, transform=f"translate({num(0.02 * s)} 0)"))
    return group(*out)


def crossed(drawing, s):
    """A drawing with a red bar across it: switched off."""
    d = f"M {num(-0.72 * s)} {num(-0.72 * s)} L {num(0.72 * s)} {num(0.72 * s)}"
    bar = tube(d, RED, 0.3 * s - 2 * float(_stroke(s)), 0.3 * s)
    return group(group(drawing, opacity="0.8"), bar)


def gear(s):
    """A cog with eight teeth and a hole through which the button's face shows: settings."""
    pts = []
    for i in range(32):
        a = math.radians(i * 360 / 32 + 360 / 64)
        r = 0.78 if (i // 2) % 2 == 0 else 0.56
        pts.append((r * math.cos(a), r * math.sin(a)))
    r = 0.22 * s
    hole = f" M {num(-r)} 0 A {num(r)} {num(r)} 0 1 0 {num(r)} 0 A {num(r)} {num(r)} 0 1 0 {num(-r)} 0 Z"
    return el(
        "path",
        d=_pts(pts, s) + hole,
        fill=WHITE,
        fill_rule="evenodd",
        stroke=OUTLINE,
        stroke_width=_stroke(s),
        stroke_linejoin="round",
    )


def share(s):
    """Three dots joined by two lines: share."""
    dots = [(0.45, -0.5), (-0.45, 0), (0.45, 0.5)]
    lines = f"M {num(0.45 * s)} {num(-0.5 * s)} L {num(-0.45 * s)} 0 L {num(0.45 * s)} {num(0.5 * s)}"
    out = [
        el(
            "path",
            d=lines,
            fill="none",
            stroke=OUTLINE,
            stroke_width=num(0.26 * s),
            stroke_linejoin="round",
        ),
        el("path", d=lines, fill="none", stroke=WHITE, stroke_width=num(0.12 * s)),
    ]
    for x, y in dots:
        out.append(
            el(
                "circle",
                cx=num(x * s),
                cy=num(y * s),
                r=num(0.24 * s),
                fill=WHITE,
                stroke=OUTLINE,
                stroke_width=_stroke(s),
            )
        )
    return group(*out)


def replay(s):
    """A circular arrow, anticlockwise: play again."""
    r = 0.5 * s
    d = f"M {num(r * 0.7)} {num(-r * 0.7)} A {num(r)} {num(r)} 0 1 0 {num(r)} {num(r * 0.1)}"
    head = _pts([(0.16, -0.66), (0.64, -0.72), (0.56, -0.24)], s)
    return group(
        tube(d, WHITE, 0.32 * s - 2 * float(_stroke(s)), 0.32 * s),
        _fill(head, s),
    )


def cross(s):
    """A fat X: close."""
    w, arm = 0.2, 0.8
    pts = [(-w, -arm), (w, -arm), (w, -w), (arm, -w), (arm, w), (w, w)]
    pts += [(w, arm), (-w, arm), (-w, w), (-arm, w), (-arm, -w), (-w, -w)]
    return group(_fill(_pts(pts, s), s), transform="rotate(45)")


def tick(s):
    """A fat check mark."""
    pts = [
        (-0.74, 0.02),
        (-0.44, -0.28),
        (-0.14, 0.02),
        (0.5, -0.62),
        (0.8, -0.32),
        (-0.14, 0.62),
    ]
    return _fill(_pts(pts, s), s)


ICONS = {
    "home": home,
    "next": lambda s: arrow(s, 1),
    "back": lambda s: arrow(s, -1),
    "play": play,
    "music": note,
    "music_off": lambda s: crossed(note(s), s),
    "voice": speaker,
    "voice_off": lambda s: crossed(speaker(s, 1), s),
    "gear": gear,
    "share": share,
    "replay": replay,
    "close": cross,
    "tick": tick,
}


def icon(name, s):
    """A named icon (see ICONS) of half-size s, centred on the origin."""
    return ICONS[name](s)


def round_button(
    doc, cx, cy, r, colour, name=None, drawing=None, rim=WHITE, floor=True
):
    """A round button of outer radius r at (cx, cy): white rim, shaded face, icon.

    name picks an icon; drawing is any other drawing centred on the origin at the size of
    the face. floor adds the soft shadow under it (leave room: it reaches 0.95 r below).
    """
    width = max(3.0, min(OUTLINE_WIDTH, r * 0.09))
    face = r - width / 2 - max(3.0, r * 0.14)
    out = []
    if floor:
        out.append(ground(doc, cx, cy + r * 0.9, r * 0.8, r * 0.14, 0.2))
    out.append(el("circle", cx=num(cx), cy=num(cy), r=num(r - width / 2), fill=rim))
    out.append(shaded(doc, circle(cx, cy, face), colour, depth=face * 0.22, width=0))
    out.append(outline(circle(cx, cy, r - width / 2), width))
    inner = (
        drawing if drawing is not None else (icon(name, face * 0.72) if name else "")
    )
    out.append(group(inner, transform=f"translate({num(cx)} {num(cy)})"))
    return group(*out)
