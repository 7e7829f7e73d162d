"""The arcade scenes' result board with its Replay button, and the progress bar:
a badge for "count / goal" and a trough that a green bar fills."""

from kit import palette as p
from kit.buttons import round_button
from kit.shapes import circle, line, rounded_rect, shaded
from kit.svg import Doc, el


def board():
    """phase4_popup.png: a pale cream board with a wooden frame, room for a line of red words
    across the upper half and two buttons below; the same board for a win and a loss."""
    doc = Doc(700, 440)
    # A slim frame: the longest line, "Level Completed!!" at size 70, is 605 wide.
    frame = rounded_rect(4, 8, 692, 414, 56)
    face = rounded_rect(22, 26, 656, 372, 40)
    doc.add(shaded(doc, frame, p.WOOD, width=5, glossy=0.4))
    doc.add(
        shaded(
            doc, face, p.CREAM, dark=p.mix(p.CREAM, p.WOOD, 0.4), width=3.5, glossy=0.25
        )
    )
    # Plain wooden pegs at the corners: the board says neither "won" nor "lost", so
    # Tobi's face and the voice can tell which.
    for x, y in ((52, 58), (648, 58), (52, 370), (648, 370)):
        doc.add(shaded(doc, circle(x, y, 9), p.shade(p.WOOD, 0.1), width=3, glossy=0.3))
    return doc


def replay():
    doc = Doc(84, 84)
    doc.add(round_button(doc, 42, 84 * 0.46, 84 * 0.44, p.GREEN, "replay"))
    return doc


def frame():
    """Ph2_progerssbar_1.png: the badge at (42, 44) and the trough x 78..354, y 26..62."""
    doc = Doc(370, 88)
    trough = rounded_rect(70, 18, 294, 52, 26)
    doc.add(shaded(doc, trough, p.WOOD, width=4, glossy=0.3))
    doc.add(
        el(
            "rect",
            x="78",
            y="26",
            width="276",
            height="36",
            rx="18",
            fill=p.mix(p.WOOD, p.NIGHT, 0.45),
        )
    )
    doc.add(
        shaded(
            doc,
            circle(42, 44, 39),
            p.CREAM,
            dark=p.mix(p.CREAM, p.WOOD, 0.5),
            width=4,
            glossy=0.45,
        )
    )
    return doc


def fill():
    """Ph2_progerssbar_2.png: the full green bar, no margin."""
    doc = Doc(276, 36)
    shade = doc.linear([(0, p.tint(p.GREEN, 0.25)), (1, p.shade(p.GREEN, 0.15))])
    doc.add(el("rect", x="0", y="0", width="276", height="36", rx="18", fill=shade))
    doc.add(
        el(
            "rect",
            x="14",
            y="6",
            width="248",
            height="8",
            rx="4",
            fill=p.WHITE,
            opacity="0.45",
        )
    )
    return doc


def slash():
    """Ph2_progerssbar_line.png: a thin red slash between the count and the goal."""
    doc = Doc(30, 30)
    doc.add(line([(7, 25), (23, 5)], 3.5, p.RED))
    return doc


def pictures():
    return {
        "phase4_popup.png": board,
        "Setting_Replay.png": replay,
        "Ph2_progerssbar_1.png": frame,
        "Ph2_progerssbar_2.png": fill,
        "Ph2_progerssbar_line.png": slash,
    }
