"""Backdrops of the title and the level select are stretched 1.19 tall about y 556.

They are drawn in screen space (768 x 1024, SVG y down) and squeezed into the picture, so
that round things come out round on screen: screen y = 1.19 x row - 53, rows 45..905 seen.
"""

from kit.svg import group

STRETCH = 1.19
# An SVG y on screen maps to the picture's SVG y by this transform.
TO_PICTURE = (
    f"translate(0 {1024 - (1024 + 53) / STRETCH:.4f}) scale(1 {1 / STRETCH:.6f})"
)


def on_screen(*children):
    """Children drawn in screen coordinates, placed into the stretched picture."""
    return group(*children, transform=TO_PICTURE)


def sy(up):
    """SVG y on screen of a height counted from the screen's lower edge."""
    return 1024 - up
