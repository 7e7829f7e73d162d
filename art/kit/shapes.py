"""Shapes as path data with a bounding box, and the game's shaded look.

`shaded` draws a touchable thing: the fill, a crescent of shade at the lower right and a
gloss at the upper left, both clipped to the shape, then the brown outline on top.
"""

import math

from .palette import CREAM, OUTLINE, OUTLINE_WIDTH, WHITE, WOOD, shade, tint
from .svg import el, group, num


class Shape:
    """Path data `d` and its box (x0, y0, x1, y1), in SVG coordinates."""

    def __init__(self, d, box):
        self.d = d
        self.box = box

    @property
    def width(self):
        return self.box[2] - self.box[0]

    @property
    def height(self):
        return self.box[3] - self.box[1]

    @property
    def centre(self):
        return ((self.box[0] + self.box[2]) / 2, (self.box[1] + self.box[3]) / 2)

    def moved(self, dx, dy):
        """The same shape moved by (dx, dy); only shapes built here can be moved."""
        return Shape(
            _shift_path(self.d, dx, dy),
            (self.box[0] + dx, self.box[1] + dy, self.box[2] + dx, self.box[3] + dy),
        )


def _shift_path(d, dx, dy):
    # Every path built here is absolute M/L/C/Q/Z with x y pairs, so shifting pairs is safe.
    words = d.replace(",", " ").split()
    out, pair = [], 0
    for word in words:
        if word.isalpha():
            out.append(word)
            pair = 0
            continue
        out.append(num(float(word) + (dx if pair % 2 == 0 else dy)))
        pair += 1
    return " ".join(out)


def _box(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return (min(xs), min(ys), max(xs), max(ys))


def _p(point):
    return f"{num(point[0])} {num(point[1])}"


def ellipse(cx, cy, rx, ry):
    """An ellipse as four cubic arcs."""
    k = 0.5523
    d = (
        f"M {_p((cx - rx, cy))} "
        f"C {_p((cx - rx, cy - ry * k))} {_p((cx - rx * k, cy - ry))} {_p((cx, cy - ry))} "
        f"C {_p((cx + rx * k, cy - ry))} {_p((cx + rx, cy - ry * k))} {_p((cx + rx, cy))} "
        f"C {_p((cx + rx, cy + ry * k))} {_p((cx + rx * k, cy + ry))} {_p((cx, cy + ry))} "
        f"C {_p((cx - rx * k, cy + ry))} {_p((cx - rx, cy + ry * k))} {_p((cx - rx, cy))} Z"
    )
    return Shape(d, (cx - rx, cy - ry, cx + rx, cy + ry))


def circle(cx, cy, r):
    """A circle."""
    return ellipse(cx, cy, r, r)


def rounded_rect(x, y, w, h, r):
    """A rectangle with corners of radius r (clamped to half the short side)."""
    r = min(r, w / 2, h / 2)
    k = r * 0.4477  # distance of the control point from the corner
    x1, y1 = x + w, y + h
    d = (
        f"M {_p((x + r, y))} L {_p((x1 - r, y))} C {_p((x1 - k, y))} {_p((x1, y + k))} {_p((x1, y + r))} "
        f"L {_p((x1, y1 - r))} C {_p((x1, y1 - k))} {_p((x1 - k, y1))} {_p((x1 - r, y1))} "
        f"L {_p((x + r, y1))} C {_p((x + k, y1))} {_p((x, y1 - k))} {_p((x, y1 - r))} "
        f"L {_p((x, y + r))} C {_p((x, y + k))} {_p((x + k, y))} {_p((x + r, y))} Z"
    )
    return Shape(d, (x, y, x1, y1))


def polygon(points):
    """A closed polygon with straight sides (outline joins still round)."""
    d = "M " + " L ".join(_p(p) for p in points) + " Z"
    return Shape(d, _box(points))


def smooth(points, tension=1.0, closed=True):
    """A smooth curve through the points (Catmull-Rom as cubic Béziers): blobs, leaves, hair."""
    n = len(points)
    d = [f"M {_p(points[0])}"]
    count = n if closed else n - 1
    for i in range(count):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i % n]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (
            p1[0] + (p2[0] - p0[0]) * tension / 6,
            p1[1] + (p2[1] - p0[1]) * tension / 6,
        )
        c2 = (
            p2[0] - (p3[0] - p1[0]) * tension / 6,
            p2[1] - (p3[1] - p1[1]) * tension / 6,
        )
        d.append(f"C {_p(c1)} {_p(c2)} {_p(p2)}")
    if closed:
        d.append("Z")
    return Shape(" ".join(d), _box(points))


def star(cx, cy, r, inner=0.48, points=5, rotate=0, roundness=0.0):
    """A star with `points` tips; `roundness` > 0 softens it into a chunky, rounded star."""
    corners = []
    for i in range(points * 2):
        angle = math.radians(rotate - 90 + i * 180 / points)
        radius = r if i % 2 == 0 else r * inner
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    if roundness <= 0:
        return polygon(corners)
    return smooth(corners, tension=roundness)


def heart(cx, cy, size):
    """A plump heart `size` wide, centred on (cx, cy)."""
    s = size / 2
    pts = [
        (cx, cy + s * 0.95),
        (cx - s * 0.95, cy + s * 0.05),
        (cx - s * 0.8, cy - s * 0.65),
        (cx - s * 0.3, cy - s * 0.75),
        (cx, cy - s * 0.38),
        (cx + s * 0.3, cy - s * 0.75),
        (cx + s * 0.8, cy - s * 0.65),
        (cx + s * 0.95, cy + s * 0.05),
    ]
    return smooth(pts, tension=0.9)


def path(d, box):
    """A shape from hand-written path data; the box places the gloss and the shade."""
    return Shape(d, box)


def outline(shape, width=OUTLINE_WIDTH, colour=OUTLINE, **extra):
    """Only the brown outline of a shape."""
    return el(
        "path",
        d=shape.d,
        fill="none",
        stroke=colour,
        stroke_width=num(width),
        stroke_linejoin="round",
        stroke_linecap="round",
        **extra,
    )


def line(points, width=OUTLINE_WIDTH, colour=OUTLINE, smooth_it=False, **extra):
    """An open stroke through points, round ends: seams, mouths, steam, strings."""
    if smooth_it and len(points) > 2:
        d = smooth(points, closed=False).d
    else:
        d = "M " + " L ".join(_p(p) for p in points)
    return el(
        "path",
        d=d,
        fill="none",
        stroke=colour,
        stroke_width=num(width),
        stroke_linejoin="round",
        stroke_linecap="round",
        **extra,
    )


def tube(d, colour, width, edge, outline_colour=OUTLINE):
    """Path data stroked twice with round ends: the outline `edge` wide, `colour` on it."""
    return "".join(
        el(
            "path",
            d=d,
            fill="none",
            stroke=c,
            stroke_width=num(w),
            stroke_linecap="round",
        )
        for c, w in ((outline_colour, edge), (colour, width))
    )


def flat(shape, fill, opacity=None, **extra):
    """A shape filled with no outline and no shading: rooms, shadows, details."""
    return el("path", d=shape.d, fill=fill, opacity=opacity, **extra)


def gloss(shape, strength=0.55, size=1.0):
    """The white gloss ellipse for the upper left of a shape's box."""
    x0, y0, _, _ = shape.box
    w, h = shape.width, shape.height
    rx, ry = max(2.0, w * 0.2 * size), max(1.5, min(h * 0.09, w * 0.1) * size)
    return gloss_at(x0 + w * 0.3, y0 + h * 0.2 + ry * 0.4, rx, ry, strength)


def gloss_at(cx, cy, rx, ry, strength=0.55, turn=-30):
    """A white gloss ellipse centred on (cx, cy), turned by `turn` degrees."""
    return el(
        "ellipse",
        cx=num(cx),
        cy=num(cy),
        rx=num(rx),
        ry=num(ry),
        fill=WHITE,
        opacity=num(strength),
        transform=f"rotate({num(turn)} {num(cx)} {num(cy)})",
    )


def shaded(
    doc,
    shape,
    fill,
    dark=None,
    depth=None,
    glossy=0.55,
    width=OUTLINE_WIDTH,
    inside="",
    stroke=OUTLINE,
):
    """A touchable thing: fill, lower-right crescent, gloss and outline.

    dark: crescent colour (default a shade of fill); depth: crescent width in pixels
    (default 12% of the short side); glossy: gloss opacity, 0 for none; inside: extra
    drawing (stripes, spots) clipped to the shape and painted under the gloss;
    width 0 leaves the outline off.
    """
    if depth is None:
        depth = max(2.5, min(16.0, 0.12 * min(shape.width, shape.height)))
    clip = doc.clip(shape.d)
    lit = f"translate({num(-depth * 0.75)} {num(-depth)})"
    parts = [
        el("path", d=shape.d, fill=dark or shade(fill)),
        el("path", d=shape.d, fill=fill, transform=lit),
        inside,
    ]
    if glossy:
        parts.append(gloss(shape, glossy))
    drawn = group(*parts, clip_path=clip)
    if width:
        drawn += outline(shape, width, stroke)
    return drawn


def cream_card(doc, shape, depth=6, wood=0.4, width=3.5):
    """A flat cream card or tile with no gloss, its shade wood tinted by `wood`."""
    return shaded(
        doc, shape, CREAM, dark=tint(WOOD, wood), depth=depth, glossy=0, width=width
    )
