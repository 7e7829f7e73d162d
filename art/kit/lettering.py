"""Chunky shaded letters in Quicksand Bold: the game's name on the sign and the splash.

Glyph boxes were measured at 1000 units (ink left of the pen, ink width, ink top above the
baseline as a negative number, ink height), so a letter can be fitted into a picture exactly.
"""

from .palette import OUTLINE, OUTLINE_WIDTH, WHITE, shade
from .svg import FONT, el, group, num

GLYPHS = {
    "T": (30, 566, -700, 700),
    "O": (40, 679, -710, 720),
    "B": (75, 540, -700, 700),
    "I": (75, 125, -700, 700),
    "'": (33, 145, -700, 299),
    "S": (40, 517, -710, 720),
    "P": (75, 488, -700, 700),
    "L": (75, 447, -700, 700),
    "U": (75, 555, -701, 706),
    "M": (75, 669, -701, 701),
    "A": (10, 619, -705, 710),
    "K": (75, 550, -705, 705),
    "E": (75, 457, -700, 700),
    "R": (75, 577, -700, 701),
    "Y": (17, 564, -703, 703),
    "H": (75, 569, -700, 700),
}


def _text(ch, x, y, size, **extra):
    return el(
        "text",
        ch.replace("&", "&amp;").replace("<", "&lt;"),
        x=num(x),
        y=num(y),
        font_family=FONT,
        font_size=num(size),
        font_weight="700",
        **extra,
    )


def letter_at(
    doc, ch, x, y, size, fill, width=OUTLINE_WIDTH, depth=None, glossy=0.5, bold=0.07
):
    """One shaded letter with its pen at (x, y) (the baseline), `size` units per em.

    bold thickens the strokes by that share of the em (Quicksand alone is too thin for
    small hands' eyes); the ink then reaches bold / 2 em further on every side.
    """
    depth = depth if depth is not None else max(1.5, size * 0.035)
    fat = bold * size
    round_ = dict(stroke_linejoin="round", stroke_linecap="round")
    shape = _text(
        ch, x, y, size, fill=WHITE, stroke=WHITE, stroke_width=num(fat), **round_
    )
    mask = doc.define(
        "mask",
        shape,
        prefix="m",
        maskUnits="userSpaceOnUse",
        x="-2000",
        y="-2000",
        width="6000",
        height="6000",
    )
    left, gw, top, gh = GLYPHS.get(ch, (60, 560, -700, 700))
    gx = x + (left + gw * 0.28) * size / 1000
    gy = y + (top + gh * 0.16) * size / 1000
    shine = el(
        "ellipse",
        cx=num(gx),
        cy=num(gy),
        rx=num(max(gw * 0.16, 60) * size / 1000),
        ry=num(gh * 0.05 * size / 1000),
        fill=WHITE,
        opacity=num(glossy),
        transform=f"rotate(-30 {num(gx)} {num(gy)})",
    )
    dark = shade(fill, 0.2)
    body = group(
        _text(ch, x, y, size, fill=dark, stroke=dark, stroke_width=num(fat), **round_),
        _text(
            ch,
            x - depth * 0.7,
            y - depth,
            size,
            fill=fill,
            stroke=fill,
            stroke_width=num(fat),
            **round_,
        ),
        shine if glossy else "",
        mask=mask,
    )
    edge = _text(
        ch,
        x,
        y,
        size,
        fill=OUTLINE,
        stroke=OUTLINE,
        stroke_width=num(fat + width * 2),
        **round_,
    )
    return group(edge, body)


def letter_in_box(
    doc, ch, x, y, w, h, fill, margin=0.5, width=OUTLINE_WIDTH, bold=0.07, **extra
):
    """A letter as large as fits in the box (x, y, w, h), centred, its outline inside the box.

    A glyph too wide for the box is narrowed (the outline keeps its width only roughly).
    """
    left, gw, top, gh = GLYPHS.get(ch, (60, 560, -700, 700))
    # ink height in em: glyph, fattening and outline all scale with the size except the outline
    reach = margin + width
    tall = (h - 2 * reach) * 1000 / (gh + bold * 1000)
    wide = (w - 2 * reach) * 1000 / (gw + bold * 1000)
    # keep the glyph's shape where the box allows; narrow it only past three quarters
    size = min(tall, max(wide, tall * 0.75))
    squash = min(1.0, wide / size)
    ink_w = (gw + bold * 1000) * size / 1000
    ink_h = (gh + bold * 1000) * size / 1000
    baseline = y + (h - ink_h) / 2 + (bold * 500 - top) * size / 1000
    pen = -(left - bold * 500) * size / 1000 - ink_w / 2
    drawn = letter_at(
        doc, ch, pen, baseline, size, fill, width=width, bold=bold, **extra
    )
    return group(
        drawn, transform=f"translate({num(x + w / 2)} 0) scale({num(squash)} 1)"
    )


def word(
    doc, text, x, y, size, fills, spacing=0.0, width=OUTLINE_WIDTH, bold=0.07, **extra
):
    """A word of fitted letters starting at pen x on baseline y; fills cycle per letter."""
    out = []
    pen = x
    for i, ch in enumerate(text):
        if ch == " ":
            pen += size * 0.3
            continue
        left, gw, _, _ = GLYPHS.get(ch, (60, 560, -700, 700))
        out.append(
            letter_at(
                doc, ch, pen, y, size, fills[i % len(fills)], width, bold=bold, **extra
            )
        )
        pen += (left * 2 + gw + bold * 1000) * size / 1000 + spacing
    return group(*out), pen
