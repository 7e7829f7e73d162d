"""Soft shadows: a blurred brown ellipse on the ground, and a soft drop shadow behind a group."""

from .palette import OUTLINE
from .svg import el, group, num


def ground(doc, cx, cy, rx, ry, opacity=0.22, colour=OUTLINE):
    """A soft ellipse under something standing at (cx, cy); fades to nothing at its rim."""
    fill = doc.radial(
        [(0, colour, opacity), (0.6, colour, opacity * 0.75), (1, colour, 0)]
    )
    return el("ellipse", cx=num(cx), cy=num(cy), rx=num(rx), ry=num(ry), fill=fill)


def drop(doc, *children, dx=0, dy=6, radius=5, opacity=0.25, colour=OUTLINE):
    """The children's silhouette, blurred and offset, behind the children themselves."""
    soft = doc.define(
        "filter",
        el("feGaussianBlur", in_="SourceAlpha", stdDeviation=num(radius)),
        el("feOffset", dx=num(dx), dy=num(dy), result="soft"),
        el("feFlood", flood_color=colour, flood_opacity=num(opacity)),
        el("feComposite", in2="soft", operator="in"),
        prefix="f",
        x="-30%",
        y="-30%",
        width="160%",
        height="160%",
    )
    return group(group(*children, filter=soft), *children)
