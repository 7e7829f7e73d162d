"""Rooms: pale, unoutlined and furnished, so that touchable things stand out from them.

Every function draws into a box (x, y, w, h) in SVG coordinates and returns SVG text.
Irregular detail comes from a seeded generator, so a room draws the same every time.
"""

import random

from .palette import (
    CREAM,
    GREEN,
    PINK,
    SKY,
    TEAL,
    WHITE,
    WOOD,
    YELLOW,
    mix,
    shade,
    tint,
)
from .shapes import circle, ellipse, flat, rounded_rect, smooth
from .svg import el, group, num


def rect(x, y, w, h, fill, **extra):
    """A plain rectangle."""
    return el(
        "rect", x=num(x), y=num(y), width=num(w), height=num(h), fill=fill, **extra
    )


def wall(doc, x, y, w, h, base=CREAM, stripe=None, pitch=56):
    """Wallpaper: soft vertical stripes, a little darker towards the floor."""
    stripe = stripe or mix(base, YELLOW, 0.18)
    fill = doc.linear([(0, tint(base, 0.3)), (1, mix(base, WOOD, 0.25))])
    out = [rect(x, y, w, h, fill)]
    i = 0
    while i * pitch < w:
        out.append(
            rect(
                x + i * pitch + pitch * 0.25, y, pitch * 0.5, h, stripe, opacity="0.45"
            )
        )
        i += 1
    return group(*out)


def tiles(doc, x, y, w, h, size=46, colour=TEAL, seed=1, trim=True):
    """A splashback of rounded tiles, in a few pale tones of one colour."""
    rng = random.Random(seed)
    grout = tint(colour, 0.82)
    out = [rect(x, y, w, h, grout)]
    tones = [tint(colour, 0.62), tint(colour, 0.68), tint(colour, 0.55)]
    rows = int(h // (size * 0.72)) + 1
    for row in range(rows):
        ty = y + row * size * 0.72
        shift = (size * 0.5) if row % 2 else 0
        col = -1
        while col * size + shift < w:
            tx = x + col * size + shift
            tone = tones[rng.randrange(len(tones))]
            out.append(
                el(
                    "rect",
                    x=num(tx + 2),
                    y=num(ty + 2),
                    width=num(size - 4),
                    height=num(size * 0.72 - 4),
                    rx="5",
                    fill=tone,
                )
            )
            col += 1
    if trim:
        out.append(rect(x, y - 8, w, 12, tint(colour, 0.25)))
    clip = doc.clip(rounded_rect(x, y - 8, w, h + 8, 0).d)
    return group(*out, clip_path=clip)


def wood_floor(doc, x, y, w, h, colour=WOOD, plank=70, seed=2, horizontal=True):
    """Floorboards (or a tabletop): planks with soft grain, darker at the front."""
    rng = random.Random(seed)
    fill = doc.linear([(0, tint(colour, 0.25)), (1, colour)])
    seam = shade(colour, 0.12)
    grain = shade(colour, 0.06)
    out = [rect(x, y, w, h, fill)]
    if horizontal:
        rows = int(h // plank) + 1
        for row in range(rows):
            py = y + row * plank
            out.append(rect(x, py, w, 3, seam, opacity="0.6"))
            offset = rng.uniform(0, 200)
            for k in range(int(w // 240) + 2):
                sx = x + offset + k * 240
                out.append(rect(sx, py, 3, plank, seam, opacity="0.45"))
            for _ in range(2):
                gy = py + rng.uniform(plank * 0.3, plank * 0.8)
                gx = x + rng.uniform(0, w)
                out.append(
                    el(
                        "path",
                        d=f"M {num(gx - 60)} {num(gy)} Q {num(gx)} {num(gy - 4)} {num(gx + 60)} {num(gy)}",
                        stroke=grain,
                        stroke_width="2.5",
                        fill="none",
                        stroke_linecap="round",
                        opacity="0.7",
                    )
                )
    else:
        cols = int(w // plank) + 1
        for col in range(cols):
            out.append(rect(x + col * plank, y, 3, h, seam, opacity="0.55"))
    clip = doc.clip(rounded_rect(x, y, w, h, 0).d)
    return group(*out, clip_path=clip)


def sky_window(doc, x, y, w, h, frame=WHITE, seed=3, curtains=PINK, sill=WOOD):
    """A window onto a sunny garden: sky, cloud, hills, white frame, curtains and sill."""
    sky = doc.linear([(0, "#9fdcf7"), (1, "#e2f6ff")])
    inner = [rect(x, y, w, h, sky)]
    inner.append(
        el(
            "circle",
            cx=num(x + w * 0.72),
            cy=num(y + h * 0.28),
            r=num(w * 0.1),
            fill="#ffe27a",
        )
    )
    for cx, cy, s in ((0.3, 0.3, 1.0), (0.62, 0.18, 0.7)):
        inner.append(cloud(x + w * cx, y + h * cy, w * 0.16 * s))
    inner.append(
        flat(ellipse(x + w * 0.2, y + h * 1.02, w * 0.55, h * 0.3), tint(GREEN, 0.35))
    )
    inner.append(
        flat(ellipse(x + w * 0.85, y + h * 1.06, w * 0.5, h * 0.28), tint(GREEN, 0.2))
    )
    clip = doc.clip(rounded_rect(x, y, w, h, 0).d)
    out = [group(*inner, clip_path=clip)]
    bar = max(6, w * 0.05)
    out.append(
        el(
            "path",
            d=(
                f"M {num(x)} {num(y)} h {num(w)} v {num(h)} h {num(-w)} Z "
                f"M {num(x + bar)} {num(y + bar)} v {num(h - 2 * bar)} h {num(w - 2 * bar)} v {num(-(h - 2 * bar))} Z"
            ),
            fill=frame,
            fill_rule="evenodd",
        )
    )
    out.append(rect(x + w / 2 - bar / 3, y, bar * 0.66, h, frame))
    out.append(rect(x, y + h * 0.5 - bar / 3, w, bar * 0.66, frame))
    out.append(rect(x - w * 0.06, y + h, w * 1.12, max(10, h * 0.07), sill, rx="5"))
    if curtains:
        out.append(curtain(x - w * 0.08, y - 4, w * 0.3, h * 0.9, curtains, side=-1))
        out.append(curtain(x + w * 0.78, y - 4, w * 0.3, h * 0.9, curtains, side=1))
        out.append(rect(x - w * 0.12, y - 14, w * 1.24, 10, shade(WOOD, 0.1), rx="5"))
    return group(*out)


def curtain(x, y, w, h, colour=PINK, side=-1, sway=0.0):
    """A gathered curtain hanging from its top edge, tied back; sway bends its lower half."""
    inner = x + (w if side < 0 else 0)
    outer = x + (0 if side < 0 else w)
    tie_y = y + h * 0.72
    tie_x = outer + (inner - outer) * 0.45
    d = smooth(
        [
            (outer, y),
            (inner, y),
            (inner - side * w * 0.25 + sway * w * 0.3, y + h * 0.4),
            (tie_x, tie_y),
            (tie_x + sway * w * 0.2 + (inner - tie_x) * 0.5, y + h),
            (outer + sway * w * 0.15, y + h),
            (outer, tie_y),
        ],
        tension=0.6,
    )
    folds = [
        el(
            "path",
            d=(
                f"M {num(outer + (inner - outer) * f)} {num(y + 6)} "
                f"Q {num(outer + (inner - outer) * f * 0.7)} {num(tie_y - h * 0.2)} {num(tie_x + (outer - tie_x) * (1 - f) * 0.2)} {num(tie_y)}"
            ),
            stroke=shade(colour, 0.12),
            stroke_width=num(max(2, w * 0.05)),
            fill="none",
            stroke_linecap="round",
            opacity="0.7",
        )
        for f in (0.3, 0.6)
    ]
    tie = el(
        "rect",
        x=num(tie_x - w * 0.35),
        y=num(tie_y - 5),
        width=num(w * 0.7),
        height="10",
        rx="5",
        fill=YELLOW,
    )
    return group(flat(d, colour), *folds, tie)


def cloud(cx, cy, r, fill=WHITE):
    """A soft three-puff cloud."""
    return group(
        flat(ellipse(cx - r * 0.55, cy + r * 0.15, r * 0.55, r * 0.4), fill),
        flat(ellipse(cx + r * 0.5, cy + r * 0.15, r * 0.6, r * 0.42), fill),
        flat(circle(cx, cy - r * 0.1, r * 0.55), fill),
    )


def shelf(x, y, w, jars=(PINK, YELLOW, SKY), board=WOOD):
    """A wall shelf with jars of sweets standing on it; y is the board's top."""
    out = [rect(x, y, w, 12, shade(board, 0.05), rx="5")]
    out.append(rect(x + 16, y + 12, 8, 18, shade(board, 0.15), rx="3"))
    out.append(rect(x + w - 24, y + 12, 8, 18, shade(board, 0.15), rx="3"))
    step = w / (len(jars) + 1)
    for i, colour in enumerate(jars):
        cx = x + step * (i + 1)
        jw, jh = min(46, step * 0.7), 52 + (i % 2) * 10
        left = cx - jw / 2
        out.append(rect(left, y - jh, jw, jh, tint(colour, 0.35), rx="10"))
        out.append(
            rect(left + 5, y - jh * 0.6, jw - 10, jh * 0.5, tint(colour, 0.1), rx="6")
        )
        out.append(rect(left - 2, y - jh - 10, jw + 4, 14, shade(WOOD, 0.1), rx="5"))
        out.append(
            rect(left + 6, y - jh + 6, 6, jh * 0.5, WHITE, rx="3", opacity="0.6")
        )
    return group(*out)


def plant(x, y, size, pot=None):
    """A small potted plant standing on y."""
    pot = pot or shade(WOOD, 0.05)
    leaves = []
    for i, (dx, dy, a) in enumerate(
        (
            (-0.4, -0.9, -30),
            (0, -1.2, 0),
            (0.4, -0.9, 30),
            (-0.2, -0.7, -15),
            (0.2, -0.7, 15),
        )
    ):
        leaves.append(
            el(
                "ellipse",
                cx=num(x + dx * size),
                cy=num(y - size * 0.4 + dy * size * 0.55),
                rx=num(size * 0.14),
                ry=num(size * 0.36),
                fill=tint(GREEN, 0.15 if i % 2 else 0.3),
                transform=f"rotate({a} {num(x + dx * size)} {num(y - size * 0.4 + dy * size * 0.55)})",
            )
        )
    body = el(
        "path",
        d=f"M {num(x - size * 0.32)} {num(y - size * 0.45)} h {num(size * 0.64)} l {num(-size * 0.08)} {num(size * 0.45)} h {num(-size * 0.48)} Z",
        fill=pot,
    )
    return group(*leaves, body)
