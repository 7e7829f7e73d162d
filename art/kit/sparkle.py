"""Stars, twinkles and confetti: rewards, title dressing and particles."""

from .palette import ORANGE, OUTLINE, WHITE, YELLOW, shade
from .shapes import shaded, star as star_shape
from .svg import el, num


def star(doc, cx, cy, r, fill=YELLOW, rotate=0, width=None, glossy=0.6):
    """A chunky rounded five-point star, shaded and outlined (width None: scaled to r)."""
    shape = star_shape(cx, cy, r, inner=0.5, rotate=rotate, roundness=0.35)
    if width is None:
        width = max(2.0, min(4.5, r * 0.12))
    return shaded(doc, shape, fill, dark=shade(fill, 0.18), glossy=glossy, width=width)


def small_star(cx, cy, r, fill=YELLOW, edge=ORANGE, rotate=0):
    """A little flat star with a soft orange edge, as scattered in rooms (no brown outline)."""
    shape = star_shape(cx, cy, r, inner=0.5, rotate=rotate)
    return el(
        "path",
        d=shape.d,
        fill=fill,
        stroke=edge,
        stroke_width=num(max(1.0, r * 0.2)),
        stroke_linejoin="round",
    )


def twinkle(cx, cy, r, fill=WHITE, opacity=1.0):
    """A four-point sparkle (concave diamond), for glints on shiny things."""
    k = r * 0.18
    d = (
        f"M {num(cx)} {num(cy - r)} Q {num(cx + k)} {num(cy - k)} {num(cx + r)} {num(cy)} "
        f"Q {num(cx + k)} {num(cy + k)} {num(cx)} {num(cy + r)} "
        f"Q {num(cx - k)} {num(cy + k)} {num(cx - r)} {num(cy)} "
        f"Q {num(cx - k)} {num(cy - k)} {num(cx)} {num(cy - r)} Z"
    )
    return el("path", d=d, fill=fill, opacity=num(opacity))


def confetti(cx, cy, w, h, fill, rotate=0, outline=True):
    """One paper strip of confetti, rounded, optionally outlined thinly."""
    return el(
        "rect",
        x=num(cx - w / 2),
        y=num(cy - h / 2),
        width=num(w),
        height=num(h),
        rx=num(min(w, h) / 2),
        fill=fill,
        stroke=OUTLINE if outline else None,
        stroke_width="2" if outline else None,
        transform=f"rotate({num(rotate)} {num(cx)} {num(cy)})",
    )


def bright_ring(cx, cy, r, edge):
    """A yellow ring 5 wide with a clear middle, on a brown ring `edge` wide."""
    return "".join(
        el(
            "circle",
            cx=num(cx),
            cy=num(cy),
            r=num(r),
            fill="none",
            stroke=colour,
            stroke_width=num(width),
        )
        for colour, width in ((OUTLINE, edge), (YELLOW, 5))
    )
