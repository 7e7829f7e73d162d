"""Soft shadows: a blurred brown ellipse on the ground."""

from .palette import OUTLINE
from .svg import el, num


def ground(doc, cx, cy, rx, ry, opacity=0.22, colour=OUTLINE):
    """A soft ellipse under something standing at (cx, cy); fades to nothing at its rim."""
    fill = doc.radial(
        [(0, colour, opacity), (0.6, colour, opacity * 0.75), (1, colour, 0)]
    )
    return el("ellipse", cx=num(cx), cy=num(cy), rx=num(rx), ry=num(ry), fill=fill)
