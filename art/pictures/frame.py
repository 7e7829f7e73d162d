"""What every phase stands on: story veil, window and curtain, round buttons, the iris of
the scene change and the hint hand. The story cards with Tobi are in stories.py."""

import math

from kit import palette as p
from kit.buttons import round_button
from kit.rooms import cloud, rect
from kit.shapes import circle, ellipse, flat, line, rounded_rect, shaded, smooth
from kit.sparkle import bright_ring, twinkle
from kit.svg import Doc, el, group, num


def veil():
    """Complete_PopupBg.png: a warm dark veil with soft rays behind the story card."""
    doc = Doc(768, 1112)
    doc.add(rect(0, 0, 768, 1112, p.NIGHT, opacity="0.62"))
    cx, cy = 384, 1112 - 600  # the card's centre: the item's centre raised 44
    rays = []
    for i in range(16):
        a0 = math.radians(i * 22.5)
        a1 = math.radians(i * 22.5 + 11)
        far = 900
        rays.append(
            f"M {cx} {cy} L {num(cx + far * math.cos(a0))} {num(cy + far * math.sin(a0))} "
            f"L {num(cx + far * math.cos(a1))} {num(cy + far * math.sin(a1))} Z"
        )
    glow = doc.radial([(0, p.YELLOW, 0.45), (0.55, p.YELLOW, 0.12), (1, p.YELLOW, 0)])
    doc.add(el("path", d=" ".join(rays), fill=p.tint(p.YELLOW, 0.4), opacity="0.12"))
    doc.add(el("circle", cx=num(cx), cy=num(cy), r="520", fill=glow))
    for x, y, r in (
        (90, 200, 14),
        (690, 260, 18),
        (120, 900, 16),
        (650, 960, 12),
        (60, 560, 10),
    ):
        doc.add(twinkle(x, y, r, p.tint(p.YELLOW, 0.3), 0.7))
    return doc


def window():
    """window.png: a four-pane window onto a garden, in the lower 180 rows of 200 x 280."""
    doc = Doc(200, 280)
    x, y, w, h = 16, 112, 168, 140
    sky = doc.linear([(0, "#9fdcf7"), (1, "#e2f6ff")])
    inner = [rect(x, y, w, h, sky)]
    inner.append(el("circle", cx="140", cy="142", r="16", fill="#ffe27a"))
    inner.append(cloud(70, 140, 24))
    inner.append(flat(ellipse(60, 262, 110, 52), p.tint(p.GREEN, 0.35)))
    inner.append(flat(ellipse(170, 270, 90, 48), p.tint(p.GREEN, 0.2)))
    inner.append(flat(circle(160, 214, 16), p.tint(p.GREEN, 0.05)))
    inner.append(rect(157, 222, 6, 20, p.tint(p.WOOD, 0.1)))
    doc.add(group(*inner, clip_path=doc.clip(rounded_rect(x, y, w, h, 0).d)))
    frame = (
        f"M {x - 8} {y - 8} h {w + 16} v {h + 16} h {-(w + 16)} Z "
        f"M {x} {y} v {h} h {w} v {-h} Z"
    )
    doc.add(el("path", d=frame, fill=p.WHITE, fill_rule="evenodd"))
    doc.add(rect(x + w / 2 - 4, y, 8, h, p.WHITE))
    doc.add(rect(x, y + h / 2 - 4, w, 8, p.WHITE))
    doc.add(rect(x + 6, y + 4, 6, h - 8, p.WHITE, opacity="0.5"))
    doc.add(rect(0, 256, 200, 18, p.shade(p.WOOD, 0.02), rx="7"))
    doc.add(rect(4, 270, 192, 6, p.shade(p.WOOD, 0.15), rx="3"))
    return doc


def drape(x_out, x_in, top, bottom, sway, colour, side):
    """One curtain drape: gathered at the rod, tied back, its hem swinging by sway."""
    tie_y = top + (bottom - top) * 0.62
    tie_x = x_out + (x_in - x_out) * 0.42 + sway * 0.3
    hem_in = x_out + (x_in - x_out) * 0.78 + sway
    hem_out = x_out + sway * 0.6
    shape = smooth(
        [
            (x_out, top),
            (x_in, top),
            (x_in - side * 6 + sway * 0.1, top + (tie_y - top) * 0.5),
            (tie_x, tie_y),
            (hem_in, bottom - 4),
            ((hem_in + hem_out) / 2, bottom),
            (hem_out, bottom - 2),
            (x_out, tie_y),
        ],
        tension=0.55,
    )
    folds = []
    for f in (0.3, 0.62):
        fx = x_out + (x_in - x_out) * f
        folds.append(
            line(
                [(fx, top + 8), (fx + (tie_x - fx) * 0.6, tie_y - 20)],
                4,
                p.shade(colour, 0.1),
                opacity="0.6",
            )
        )
        folds.append(
            line(
                [
                    (tie_x + (fx - x_out) * 0.2, tie_y + 12),
                    (hem_out + (hem_in - hem_out) * f, bottom - 8),
                ],
                4,
                p.shade(colour, 0.1),
                opacity="0.6",
            )
        )
    tie = el(
        "rect",
        x=num(tie_x - 20),
        y=num(tie_y - 5),
        width="40",
        height="11",
        rx="5",
        fill=p.YELLOW,
        transform=f"rotate({num(sway * 0.8)} {num(tie_x)} {num(tie_y)})",
    )
    return group(flat(shape, colour), *folds, tie)


def curtain(frame):
    """curtainN.png: two pink drapes on a rod, swaying with a slow breeze (30 frames, 6 s)."""
    doc = Doc(240, 300)
    swing = 9 * math.sin(2 * math.pi * (frame - 1) / 30)
    colour = p.tint(p.PINK, 0.08)
    top, bottom = 134, 296
    doc.add(drape(4, 82, top, bottom, swing, colour, -1))
    doc.add(drape(236, 158, top, bottom, swing, colour, 1))
    # the rod and a scalloped valance, kept below row 180 from the bottom (SVG y 120)
    doc.add(rect(0, 126, 240, 12, p.shade(p.WOOD, 0.12), rx="6"))
    doc.add(el("circle", cx="8", cy="132", r="8", fill=p.shade(p.WOOD, 0.2)))
    doc.add(el("circle", cx="232", cy="132", r="8", fill=p.shade(p.WOOD, 0.2)))
    scallops = " ".join(f"M {20 * i} 136 a 10 10 0 0 0 20 0 Z" for i in range(12))
    doc.add(rect(0, 128, 240, 10, p.tint(p.PINK, 0.3)))
    doc.add(el("path", d=scallops, fill=p.tint(p.PINK, 0.3)))
    return doc


def button(colour, name, size=84):
    """A round 84 button of the phases, with its soft shadow under it."""
    doc = Doc(size, size)
    doc.add(round_button(doc, size / 2, size * 0.46, size * 0.44, colour, name))
    return doc


def iris():
    """GxTransitionRoundFade.png: opaque dark sheet, clear to radius 39, solid from 43."""
    doc = Doc(768, 1024)
    cx, cy = 384, 512
    sheet = f"M 0 0 H 768 V 1024 H 0 Z M {cx - 43} {cy} a 43 43 0 1 0 86 0 a 43 43 0 1 0 -86 0 Z"
    doc.add(el("path", d=sheet, fill=p.NIGHT, fill_rule="evenodd"))
    edge = doc.define(
        "radialGradient",
        el("stop", offset=num(39 / 43), stop_color=p.NIGHT, stop_opacity="0"),
        el("stop", offset="1", stop_color=p.NIGHT, stop_opacity="1"),
        prefix="g",
        gradientUnits="userSpaceOnUse",
        cx=cx,
        cy=cy,
        r=43,
    )
    doc.add(el("circle", cx=num(cx), cy=num(cy), r="43.5", fill=edge))
    return doc


def hand():
    """Indication_Hand.png: a hand pointing up-left, its fingertip at (10, 90) from below."""
    doc = Doc(100, 100)
    finger = rounded_rect(-9, 0, 18, 52, 9)
    fist = smooth(
        [
            (-16, 36),
            (4, 30),
            (26, 36),
            (34, 56),
            (30, 80),
            (10, 92),
            (-14, 88),
            (-26, 68),
            (-24, 46),
        ],
        tension=0.9,
    )
    # the curled fingers: three creases on the right; the thumb folded over the front
    knuckles = "".join(
        line([(18, y), (31, y + 3)], 3, p.OUTLINE, opacity="0.8") for y in (54, 66)
    )
    thumb = rounded_rect(-20, 50, 34, 15, 7.5)
    cuff = rounded_rect(-18, 86, 40, 22, 8)
    drawing = group(
        shaded(doc, cuff, p.SKY, width=3.5),
        shaded(doc, fist, p.SKIN, dark=p.shade(p.SKIN, 0.12), width=3.5),
        knuckles,
        shaded(doc, finger, p.SKIN, dark=p.shade(p.SKIN, 0.12), width=3.5),
        shaded(doc, thumb, p.SKIN, dark=p.shade(p.SKIN, 0.12), width=3.5, glossy=0),
        transform="translate(12 11) rotate(-40) translate(0 1)",
    )
    doc.add(drawing)
    return doc


def ring():
    """RoundIndication.png: a bright ring with a clear middle (never seen on screen)."""
    doc = Doc(64, 64)
    doc.add(bright_ring(32, 32, 26, 10))
    return doc


def pictures():
    table = {
        "Complete_PopupBg.png": veil,
        "window.png": window,
        "Menu.png": lambda: button(p.ORANGE, "home"),
        "Back.png": lambda: button(p.GREEN, "back"),
        "Setting.png": lambda: button(p.TEAL, "gear"),
        "SoundON.png": lambda: button(p.PINK, "music"),
        "SoundOFF.png": lambda: button(p.PINK, "music_off"),
        "VocalON.png": lambda: button(p.BLUE, "voice"),
        "VocalOFF.png": lambda: button(p.BLUE, "voice_off"),
        "GxTransitionRoundFade.png": iris,
        "Indication_Hand.png": hand,
        "RoundIndication.png": ring,
    }
    for k in range(1, 31):
        table[f"curtain{k}.png"] = lambda k=k: curtain(k)
    return table
