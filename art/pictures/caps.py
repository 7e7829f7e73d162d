"""The eight clean chef's caps and their list thumbnails, shared by the chef cleaning and the
dress-up scenes.

A cap is 300 x 260 with its mid-line at x 160 and its band in the lowest 40 rows, so that it
sits on Tobi's head where its flight ends. The eight differ in shape as well as colour: puffs,
height, pleats and pattern.
"""

from kit import palette as p
from kit.shapes import cream_card, ellipse, rounded_rect, shaded
from kit.svg import Doc, el, group, num

MID = 160

# colour, puffs, crown height, width of the crown, pattern
CAPS = {
    1: (p.RED, 3, 140, 214, "pleats"),
    2: (p.BLUE, 4, 118, 230, "plain"),
    3: (p.GREEN, 2, 150, 190, "pleats"),
    4: (p.YELLOW, 5, 105, 220, "plain"),
    5: ("#a678d8", 3, 155, 198, "dots_small"),
    6: (p.ORANGE, 1, 132, 180, "plain"),
    7: (p.TEAL, 3, 140, 214, "stripes"),
    8: (p.PINK, 4, 130, 224, "dots"),
}


def crown(top, width, puffs):
    """The puffy top of a cap: `puffs` round puffs across its top, the sides swelling out
    and drawing in to the band at y 220 (SVG rows)."""
    left, right = MID - width / 2, MID + width / 2
    seg = width / puffs
    rise = seg * 0.42
    shoulder = top + rise
    d = [
        f"M {num(MID - 90)} 226",
        f"C {num(left - 6)} 200 {num(left - 4)} {num(shoulder + 30)} {num(left)} {num(shoulder)}",
    ]
    for i in range(puffs):
        x0, x1 = left + seg * i, left + seg * (i + 1)
        lift = rise * (1.25 if puffs == 1 else 1.0) + (
            8 if i in (puffs // 2, (puffs - 1) // 2) else 0
        )
        d.append(
            f"C {num(x0)} {num(shoulder - lift * 1.3)} {num(x1)} {num(shoulder - lift * 1.3)} {num(x1)} {num(shoulder)}"
        )
    d.append(
        f"C {num(right + 4)} {num(shoulder + 30)} {num(right + 6)} 200 {num(MID + 90)} 226 Z"
    )
    from kit.shapes import path

    return path(" ".join(d), (left, top - rise, right, 226))


def pattern(kind, colour, box):
    x0, y0, x1, y1 = box
    out = []
    if kind == "pleats":
        for dx in (-60, -20, 20, 60):
            out.append(
                el(
                    "path",
                    d=f"M {num(MID + dx)} {num(y1)} Q {num(MID + dx * 1.25)} {num((y0 + y1) / 2)} {num(MID + dx * 1.5)} {num(y0)}",
                    fill="none",
                    stroke=p.shade(colour, 0.3),
                    stroke_width="4",
                    stroke_linecap="round",
                )
            )
    elif kind == "stripes":
        for i in range(-6, 7):
            x = MID + i * 30
            out.append(
                el(
                    "rect",
                    x=num(x - 8),
                    y=num(y0 - 10),
                    width="16",
                    height=num(y1 - y0 + 20),
                    fill=p.WHITE,
                    opacity="0.85",
                    transform=f"rotate(-12 {num(x)} {num((y0 + y1) / 2)})",
                )
            )
    elif kind.startswith("dots"):
        r = 9 if kind == "dots_small" else 14
        step = 34 if kind == "dots_small" else 46
        row = 0
        y = y0 + 24
        while y < y1:
            x = x0 + (step / 2 if row % 2 else 0) + 10
            while x < x1:
                out.append(el("circle", cx=num(x), cy=num(y), r=num(r), fill=p.WHITE))
                x += step
            y += step * 0.8
            row += 1
    return group(*out)


def cap(doc, n):
    colour, puffs, height, width, kind = CAPS[n]
    top = 220 - height + 30
    shape = crown(top, width, puffs)
    body = shaded(
        doc, shape, colour, depth=18, inside=pattern(kind, colour, shape.box), width=4.5
    )
    band = rounded_rect(MID - 100, 216, 200, 40, 14)
    band_colour = p.WHITE if kind != "plain" else p.tint(colour, 0.75)
    trim = el(
        "path",
        d=f"M {num(MID - 88)} 236 L {num(MID + 88)} 236",
        stroke=p.shade(band_colour, 0.12),
        stroke_width="4",
        stroke_dasharray="2 12",
        stroke_linecap="round",
    )
    return group(body, shaded(doc, band, band_colour, depth=8, inside=trim, width=4.5))


def cap_picture(n):
    doc = Doc(300, 260)
    doc.add(cap(doc, n))
    return doc


def thumb_picture(n):
    """A thumbnail of cap n on a round cream tile, drawn in rows 14..113 from the bottom."""
    doc = Doc(180, 160)
    doc.add(cream_card(doc, ellipse(90, 96, 82, 50), 6, 0.35, 3))
    doc.add(
        group(
            cap(doc, n), transform=f"translate({num(90 - MID * 0.42)} 34) scale(0.42)"
        )
    )
    return doc


def pictures():
    table = {}
    for n in CAPS:
        table[f"phase10_cap_{n}.png"] = lambda n=n: cap_picture(n)
        table[f"phase10_CapThumb_{n}.png"] = lambda n=n: thumb_picture(n)
    return table
