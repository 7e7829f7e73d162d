"""Colours of the game and the outline every touchable thing wears.

No pure black and no pure grey: dark tones lean warm brown, pale ones cream.
"""

RED = "#f0544f"
ORANGE = "#ff9f3d"
YELLOW = "#ffc93c"
GREEN = "#6cc24a"
TEAL = "#4cc2b0"
SKY = "#7fd4f5"
BLUE = "#4b86c9"
PINK = "#ff9ec4"
SKIN = "#ffd9b8"
WOOD = "#e7b983"
CREAM = "#ffe9bf"

OUTLINE = "#5a3423"
OUTLINE_WIDTH = 4.5  # 4 to 5 on screen at scale 1
WHITE = "#ffffff"  # paper white of caps, plates and icons (not a grey)
PLUM = "#8e4585"  # the bakery's own fruit
PLUM_DARK = "#6a2f63"
LEAF = "#4fa33a"
BLUSH = "#ff8f8f"
STEEL = "#9aa5bd"  # metal is bluish, never neutral grey
STEEL_DARK = "#76819b"
NIGHT = "#3a2a3f"  # the darkest tone the game uses (veils, bomb), a warm plum

MAIN = [RED, ORANGE, YELLOW, GREEN, TEAL, SKY, BLUE, PINK]


def _rgb(colour):
    colour = colour.lstrip("#")
    return [int(colour[i : i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in rgb)


def mix(a, b, amount):
    """Colour `amount` (0..1) of the way from a to b."""
    return _hex(x + (y - x) * amount for x, y in zip(_rgb(a), _rgb(b)))


def shade(colour, amount=0.22):
    """The crescent tone: darker and a little warmer (towards the outline brown)."""
    return mix(mix(colour, "#000000", amount), OUTLINE, amount * 0.5)


def tint(colour, amount=0.5):
    """A paler tone for rooms and highlights (towards cream white, never grey)."""
    return mix(colour, "#fffaf0", amount)
