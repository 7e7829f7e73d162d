"""Level 1, cleaning the chef: the changing room, the tool shelf and its tools, Tobi's body
with its stains, creams and broken buttons, the sewing close-up, the cap panel and the
checklist board with its thumb.

Pictures are drawn in SVG rows (y down); where the layout gives a point from a picture's
lower-left corner, `doc.up` turns it into a row.
"""

import math

from kit import palette as p
from kit import tobi
from kit.buttons import cross
from kit.export import Blank
from kit.rooms import rect, wall, wood_floor
from kit.shadow import ground
from kit.shapes import (
    circle,
    cream_card,
    ellipse,
    flat,
    path,
    rounded_rect,
    shaded,
    smooth,
)
from kit.sparkle import twinkle
from kit.svg import Doc, el, group, num
from pictures import caps, cleaning_kit as ck

JACKET = p.WHITE
SOOT = "#6b5a55"
SKIN_LINE = "#d99268"
SKIN_SHADE = "#f4b991"


def background():
    """Ph1_BG_i-pad.png: a bright changing room; floor below y 200, bare wall round the window."""
    doc = Doc(768, 1024)
    doc.add(
        wall(doc, 0, 0, 768, 830, base=p.tint(p.SKY, 0.72), stripe=p.tint(p.SKY, 0.55))
    )
    doc.add(rect(0, 800, 768, 30, p.tint(p.WOOD, 0.2)))
    doc.add(wood_floor(doc, 0, 824, 768, 200, plank=64, seed=7))
    # a mirror and a coat hook on the wall, kept pale: the room is not touched
    doc.add(flat(rounded_rect(470, 150, 170, 250, 80), p.tint(p.WOOD, 0.35)))
    doc.add(flat(rounded_rect(484, 164, 142, 222, 70), p.tint(p.SKY, 0.35)))
    doc.add(
        el(
            "path",
            d="M 520 220 L 560 190 M 520 260 L 590 205",
            stroke=p.WHITE,
            stroke_width="10",
            stroke_linecap="round",
            opacity="0.7",
        )
    )
    for x in (250, 330):
        doc.add(flat(circle(x, 430, 9), p.tint(p.WOOD, 0.2)))
        doc.add(flat(rounded_rect(x - 28, 440, 56, 90, 22), p.tint(p.PINK, 0.45)))
    # a low bench behind the chef
    doc.add(flat(rounded_rect(200, 700, 380, 40, 18), p.tint(p.WOOD, 0.15)))
    for x in (225, 535):
        doc.add(rect(x, 738, 20, 86, p.tint(p.WOOD, 0.05)))
    doc.add(ground(doc, 384, 900, 300, 22, 0.12))
    return doc


def main_panel():
    """Ph1_main_panel.png: the tool shelf, five little ledges on a rounded board."""
    return ck.tool_shelf(160, 660, p.WOOD, (120, 215, 310, 440, 580), 14, 0.45, 0.08)


def napkin_icon():
    doc = Doc(96, 80)
    doc.add(ck.napkin(doc, 48, 42, 40, 30))
    return doc


def needle_icon():
    """Ph1_panel_tool_2.png: a threaded needle, its point at the lower right."""
    doc = Doc(80, 88)
    doc.add(ck.needle(doc, 14, 14, 70, 76, 7))
    return doc


def reel():
    """Ph1_panel_tool_2_2.png: a reel of red thread."""
    doc = Doc(48, 60)
    doc.add(reel_drawing(doc))
    return doc


def reel_drawing(doc):
    """A 48 x 60 reel of red thread, its corner at the origin."""
    ends = [
        shaded(doc, rounded_rect(6, y, 36, 10, 4), p.WOOD, width=3, glossy=0)
        for y in (4, 46)
    ]
    wound = shaded(
        doc,
        rounded_rect(10, 12, 28, 36, 6),
        p.RED,
        width=3,
        inside="".join(
            el(
                "path",
                d=f"M 10 {y} L 38 {y + 4}",
                stroke=p.shade(p.RED, 0.3),
                stroke_width="2",
            )
            for y in (18, 26, 34, 42)
        ),
    )
    return group(ends[0], wound, ends[1])


def spray_icon():
    doc = Doc(64, 96)
    doc.add(group(ck.spray_bottle(doc, False), transform="translate(-1 4) scale(0.48)"))
    return doc


def cap_icon():
    doc = Doc(104, 96)
    doc.add(group(caps.cap(doc, 1), transform="translate(-15 -20) scale(0.42)"))
    doc.add(twinkle(88, 20, 10, p.YELLOW))
    return doc


def spoon_icon():
    doc = Doc(100, 90)
    doc.add(group(ck.spoon(doc), transform="rotate(-35 50 45) translate(-10 25)"))
    return doc


HINTS = {
    1: "face",
    2: "button",
    3: "spray",
    4: "dirtycap",
    5: "cream",
}


def hint_card(n):
    """phase1_tool_hintN.png: a small card showing the tool and what it works on."""
    doc = Doc(164, 110)
    top = 27 if n == 4 else 0  # the cap's card lies under the home button
    left = 88 if n == 4 else 0
    doc.add(cream_card(doc, rounded_rect(4, top + 4, 156, 102 - top, 22)))
    if n == 4:
        pass
    cy = top + (106 - top) / 2 + 2
    first, second = ("dirtycap", "cap") if n == 4 else ("tool" + str(n), HINTS[n])
    doc.add(group(ck.pictogram(doc, second), transform=f"translate(118 {num(cy)})"))
    doc.add(group(ck.pictogram(doc, first), transform=f"translate(46 {num(cy)})"))
    doc.add(ck.arrow_right(78, cy))
    return doc


def arm(doc, sleeve, hand):
    """Tobi's white jacket sleeve and the hand at its end (two shapes)."""
    return shaded(doc, sleeve, p.WHITE, dark=ck.JACKET_SHADE, width=4) + shaded(
        doc, hand, p.SKIN, width=4
    )


def napkin_use():
    """Ph1_napkin_use.png: a napkin bunched in a small fist, cloth about 120x104 centred at
    (65,206); nothing lower, so no arm crosses Tobi while it wipes."""
    doc = Doc(130, 260)
    top = doc.up(206) - 52
    doc.add(bunched_cloth(doc, 65, top))
    doc.add(gripping_fist(doc, 65, top + 98))
    return doc


def bunched_cloth(doc, cx, top):
    """The checked napkin held by its middle: a wavy top edge gathered down to the fist."""
    points = [
        (cx - 56, top + 14),
        (cx - 28, top + 2),
        (cx, top + 10),
        (cx + 28, top),
        (cx + 57, top + 12),
        (cx + 46, top + 58),
        (cx + 20, top + 94),
        (cx - 20, top + 94),
        (cx - 46, top + 58),
    ]
    checks = "".join(
        flat(rounded_rect(cx - 62 + 20 * i, top - 4, 10, 112, 0), p.SKY, opacity="0.5")
        for i in range(7)
    ) + "".join(
        flat(rounded_rect(cx - 62, top + 4 + 20 * i, 124, 10, 0), p.SKY, opacity="0.5")
        for i in range(5)
    )
    folds = "".join(
        el(
            "path",
            d=f"M {num(cx + dx0)} {num(top + 90)} Q {num(cx + dx1)} {num(top + 50)} {num(cx + dx2)} {num(top + 16)}",
            fill="none",
            stroke=p.shade(p.SKY, 0.25),
            stroke_width="2.5",
            stroke_linecap="round",
            opacity="0.6",
        )
        for dx0, dx1, dx2 in ((-10, -30, -30), (2, -4, 6), (12, 32, 32))
    )
    return shaded(
        doc,
        smooth(points, tension=0.45),
        p.WHITE,
        dark="#d6e9f2",
        inside=checks + folds,
        width=4,
    )


def gripping_fist(doc, cx, cy):
    """A small fist from the front: four curled fingers over the cloth, the thumb tucked
    across below them; drawn outlines first, then fills, so the pieces join as one hand.
    """
    pieces = [ellipse(cx + 1, cy + 5, 24, 15)] + [
        circle(cx + dx, cy - 6, 8.5) for dx in (-15, -5, 5, 15)
    ]
    pieces.append(rounded_rect(cx - 22, cy + 2, 30, 13, 6.5))
    drawn = [
        el("path", d=s.d, fill=p.OUTLINE, stroke=p.OUTLINE, stroke_width="8")
        for s in pieces
    ]
    drawn += [flat(s, p.SKIN) for s in pieces]
    drawn.append(flat(ellipse(cx + 8, cy + 8, 14, 7), SKIN_SHADE, opacity="0.5"))
    drawn += [
        el(
            "path",
            d=f"M {num(cx + dx)} {num(cy - 7)} V {num(cy + 1)}",
            stroke=SKIN_LINE,
            stroke_width="2.5",
            stroke_linecap="round",
        )
        for dx in (-10, 0, 10)
    ]
    drawn.append(
        el(
            "path",
            d=f"M {num(cx - 22)} {num(cy + 2)} H {num(cx + 2)}",
            stroke=SKIN_LINE,
            stroke_width="2.5",
            stroke_linecap="round",
        )
    )
    return group(*drawn)


def spray_use(squeezed=False):
    doc = Doc(90, 196)
    doc.add(ck.spray_bottle(doc, squeezed))
    return doc


def spoon_use():
    """Ph1_spoon_use.png: a level spoon, bowl at (30,20), handle to the right edge."""
    doc = Doc(120, 40)
    doc.add(ck.spoon(doc))
    return doc


def smudge(seed):
    doc = Doc(56, 44)
    doc.add(ck.smudge(doc, 28, 22, 24, 18, SOOT, seed))
    return doc


def stain(colour, seed):
    doc = Doc(44, 44)
    doc.add(ck.smudge(doc, 22, 22, 19, 18, colour, seed, drip=True))
    return doc


CREAMS = {1: p.PINK, 2: "#9a5b3c", 3: p.YELLOW}


def cream(n):
    doc = Doc(42, 30)
    doc.add(ck.cream_blob(doc, 21, 16, 19, 13, CREAMS[n]))
    return doc


def dish_hand():
    """Ph1_dish_hand.png: a dish centred at (60,26) held by an arm from the right edge."""
    doc = Doc(248, 64)
    doc.add(arm(doc, rounded_rect(120, 22, 132, 26, 13), ellipse(118, 34, 18, 14)))
    doc.add(shaded(doc, ellipse(60, 38, 58, 16), p.WHITE, dark="#d9e6ef", width=4))
    doc.add(flat(ellipse(60, 34, 40, 8), "#eef5fa"))
    return doc


# Tobi's body in level 1 is the boy of every other picture, drawn at BODY_SCALE (rig
# units to pixels) with his soles on row FEET_ROW and his mid-line on BODY_X; that puts
# his collar just under row 437 from below, just under the chin of the head drawn beneath it.
BODY_SCALE, BODY_X, FEET_ROW = 1.364, 181.5, 468
# Where the two broken buttons sit (points from the picture's lower-left corner): the
# jacket's other four buttons make two rows of three with them.
BROKEN_BUTTONS = ((161, 378), (202, 300))
BUTTON_GRID = [(x, y) for y in (378, 339, 300) for x in (161, 202)]


def body_units(x, row):
    """A point of the body picture (from its lower-left corner) in Tobi's drawing units."""
    k = BODY_SCALE * tobi.BODY_K
    return (x - BODY_X) / k, tobi.FEET_Y - (FEET_ROW - (474 - row)) / k


def body():
    """Ph1_character-body.png: Tobi from the collar down, in his short jacket with yellow
    buttons and his real arms; clear above row 437 and where the broken buttons go."""
    doc = Doc(338, 474)
    doc.add(ground(doc, BODY_X, FEET_ROW - 4, 120, 12, 0.18))
    buttons = [body_units(*b) for b in BUTTON_GRID if b not in BROKEN_BUTTONS]
    drawn = tobi.headless("rest", BODY_SCALE, 4.5, buttons, tails="out")
    doc.add(group(drawn, transform=f"translate({num(BODY_X)} {num(FEET_ROW)})"))
    return doc


def button_picture(broken):
    """Ph1_breack-button.png and Ph1_small-button.png: the cracked button hanging from its
    thread, and the sewn one, as big as the jacket's other buttons."""
    doc = Doc(34, 34)
    if broken:
        doc.add(ck.button(doc, 17, 19, 11, True))
    else:
        doc.add(ck.sewn_button(doc, 17, 17, 9.6))
    return doc


def dirty_cap():
    """Ph1_cap_use_9.png: a squashed, stained cap; brim on the bottom edge, centred on x 140."""
    doc = Doc(270, 130)
    doc.add(ck.dirty_cap_drawing(doc))
    return doc


def cap_panel():
    """Ph1_cap_panel.png: the right-hand panel behind the cap list, column on x 88."""
    doc = Doc(146, 652)
    doc.add(
        shaded(doc, rounded_rect(10, 4, 132, 644, 40), p.WOOD, depth=12, glossy=0.3)
    )
    doc.add(flat(rounded_rect(24, 50, 104, 552, 30), p.tint(p.WOOD, 0.5)))
    return doc


def page_arrow(w, h, down):
    doc = Doc(w, h)
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 4
    doc.add(
        shaded(doc, rounded_rect(4, 4, w - 8, h - 8, (h - 8) / 2), p.GREEN, depth=6)
    )
    s = r * 0.75
    tip = s if down else -s
    doc.add(
        el(
            "path",
            d=f"M {num(cx - s)} {num(cy - tip * 0.45)} L {num(cx + s)} {num(cy - tip * 0.45)} "
            f"L {num(cx)} {num(cy + tip * 0.65)} Z",
            fill=p.WHITE,
            stroke=p.OUTLINE,
            stroke_width="3.5",
            stroke_linejoin="round",
        )
    )
    return doc


# The sewing close-up, in the 720 x 600 pop-up's own pixels (y down): the big button's
# centre, where the game puts it, and the close cross the close area needs.
POPUP_BUTTON = (360, 300)
POPUP_CROSS = (680, 44)
CLOTH_FOLD = "#ebe0d4"


def button_popup():
    """Ph1_button_pop-up.png: a close-up of Tobi's jacket in a wooden frame: white cloth
    creased round the button's place, the tip of his red neckerchief above, his teal apron
    below, a needle with its red thread and the thread's reel, and the close cross at
    (680,556). The big button is a picture of its own."""
    doc = Doc(720, 600)
    doc.add(shaded(doc, rounded_rect(8, 8, 704, 584, 46), p.WOOD, depth=14))
    cloth = rounded_rect(34, 34, 652, 532, 30)
    inside = creases() + apron_top(doc) + neckerchief_tip(doc)
    doc.add(
        shaded(
            doc,
            cloth,
            JACKET,
            dark=ck.JACKET_SHADE,
            depth=10,
            glossy=0,
            width=3.5,
            inside=inside,
        )
    )
    doc.add(sewing_thread(doc))
    doc.add(ck.needle(doc, 540, 118, 652, 322, 18))
    doc.add(group(reel_drawing(doc), transform="translate(556 392) scale(1.9)"))
    cx, cy = POPUP_CROSS
    doc.add(ck.badge(doc, cx, cy, 32, p.RED, 6, cross(18)))
    return doc


def creases():
    """Short tapered creases pulled towards the button, so the white reads as cloth."""
    cx, cy = POPUP_BUTTON
    out = []
    for turn, near, far in (
        (200, 140, 250),
        (160, 130, 230),
        (335, 135, 215),
        (25, 140, 200),
        (250, 125, 190),
        (110, 130, 200),
    ):
        a = math.radians(turn)
        ux, uy = math.cos(a), math.sin(a)
        x0, y0 = cx + near * ux, cy + near * uy
        x1, y1 = cx + far * ux, cy + far * uy
        bend = 16
        mx, my = (x0 + x1) / 2 - uy * bend, (y0 + y1) / 2 + ux * bend
        out.append(
            el(
                "path",
                d=f"M {num(x0)} {num(y0)} Q {num(mx)} {num(my)} {num(x1)} {num(y1)} "
                f"Q {num(mx + uy * 14)} {num(my - ux * 14)} {num(x0)} {num(y0)} Z",
                fill=CLOTH_FOLD,
            )
        )
    return "".join(out)


def apron_top(doc):
    """The top of his teal apron across the bottom, hemmed with running stitches."""
    top = "M 20 478 C 200 468 480 468 700 480"
    apron = el("path", d=top + " L 700 580 L 20 580 Z", fill=p.TEAL)
    shade_ = el(
        "path",
        d="M 560 474 C 620 474 660 476 700 480 L 700 580 L 600 580 Z",
        fill=p.shade(p.TEAL, 0.2),
    )
    edge = el(
        "path",
        d=top,
        fill="none",
        stroke=p.OUTLINE,
        stroke_width="4.5",
        stroke_linecap="round",
    )
    return (
        apron
        + shade_
        + edge
        + seam("M 40 500 C 200 490 480 490 680 502", p.tint(p.TEAL, 0.55))
    )


def neckerchief_tip(doc):
    """The pointed tail of his red neckerchief, hanging in from the top, with its fold."""
    d = "M 40 20 L 250 20 C 220 80 170 140 110 180 C 90 120 66 70 40 20 Z"
    fold = el(
        "path",
        d="M 120 30 C 130 80 124 130 112 170",
        fill="none",
        stroke=p.shade(p.RED, 0.2),
        stroke_width="5",
        stroke_linecap="round",
    )
    return shaded(doc, path(d, (40, 20, 250, 180)), p.RED, width=4.5, inside=fold)


def seam(d, colour):
    """A row of running stitches along a path."""
    return el(
        "path",
        d=d,
        fill="none",
        stroke=colour,
        stroke_width="4",
        stroke_dasharray="14 10",
        stroke_linecap="round",
    )


def sewing_thread(doc):
    """The red thread from the reel up to the needle's eye, in a loose loop."""
    d = "M 598 438 C 560 420 500 420 512 360 C 524 300 600 300 560 220 C 540 180 536 150 548 122"
    return el(
        "path",
        d=d,
        fill="none",
        stroke=p.RED,
        stroke_width="6",
        stroke_linecap="round",
    ) + el(
        "path",
        d=d,
        fill="none",
        stroke=p.tint(p.RED, 0.45),
        stroke_width="2",
        stroke_linecap="round",
        transform="translate(-1 -1)",
    )


def big_button():
    """Ph1_button_use.png: the jacket's yellow button, large, holes at (76,73), (76,148),
    (146,148), (146,73)."""
    doc = Doc(220, 220)
    doc.add(shaded(doc, circle(111, 110, 104), p.YELLOW, depth=16))
    doc.add(
        el(
            "circle",
            cx="111",
            cy="110",
            r="78",
            fill="none",
            stroke=p.shade(p.YELLOW, 0.18),
            stroke_width="6",
        )
    )
    for x, y in ((76, 73), (76, 148), (146, 148), (146, 73)):
        doc.add(
            shaded(
                doc,
                circle(x, doc.up(y), 11),
                ck.BUTTON_HOLE,
                depth=3,
                glossy=0,
                width=3,
            )
        )
    return doc


def stitch(vertical):
    w, h = (16, 88) if vertical else (82, 16)
    doc = Doc(w, h)
    doc.add(
        shaded(
            doc,
            rounded_rect(2, 2, w - 4, h - 4, 6),
            p.RED,
            depth=3,
            width=3,
            glossy=0.4,
        )
    )
    return doc


def hand():
    """Ph1_hand.png: a pointing hand, fingertip at (10,108)."""
    doc = Doc(100, 120)
    doc.add(ck.pointing_hand(doc))
    return doc


BOARD_ROWS = ["face", "button", "cap", "spray", "cream"]


def board():
    """Ph1_treat_board.png: the checklist, tick boxes at x 170, rows from the top: face,
    buttons, cap, stains, creams."""
    return ck.board(["tool1", "tool2", "dirtycap", "tool3", "tool5"], BOARD_ROWS, p.SKY)


def thumb():
    doc = Doc(120, 130)
    ck.checklist_thumb(doc, p.SKY)
    return doc


def pictures():
    table = {
        "Ph1_BG_i-pad.png": background,
        "Ph1_main_panel.png": main_panel,
        "dumy_clip.png": lambda: Blank(16, 16),
        "Ph1_panel_tool_1.png": napkin_icon,
        "Ph1_panel_tool_2.png": needle_icon,
        "Ph1_panel_tool_3.png": spray_icon,
        "Ph1_panel_tool_4.png": cap_icon,
        "Ph1_panel_tool_5.png": spoon_icon,
        "Ph1_panel_tool_2_2.png": reel,
        "Ph1_napkin_use.png": napkin_use,
        "Ph1_spraybottel_use_1.png": spray_use,
        "phase3_waterspray1.png": spray_use,
        "phase3_waterspray2.png": lambda: spray_use(True),
        "Ph1_spoon_use.png": spoon_use,
        "Ph1_napkin_injury_1.png": lambda: smudge(1),
        "Ph1_napkin_injury_2.png": lambda: smudge(2),
        "Ph1_spray_injury_1.png": lambda: stain(p.RED, 3),
        "Ph1_spray_injury_2.png": lambda: stain("#a8683d", 4),
        "Ph1_dish_hand.png": dish_hand,
        "Ph1_character-body.png": body,
        "Ph1_breack-button.png": lambda: button_picture(True),
        "Ph1_small-button.png": lambda: button_picture(False),
        "Ph1_cap_use_9.png": dirty_cap,
        "Ph1_cap_panel.png": cap_panel,
        "Ph1_prev_prev_button.png": lambda: page_arrow(84, 60, True),
        "Ph1_next_prev_button.png": lambda: page_arrow(90, 70, False),
        "Ph1_black-transprant-bg.png": lambda: ck.dim_sheet(512, 684, 0.6),
        "Ph1_button_pop-up.png": button_popup,
        "Ph1_button_use.png": big_button,
        "Ph1_Button_thered_1.png": lambda: stitch(True),
        "Ph1_Button_thered_2.png": lambda: stitch(False),
        "Ph1_Button_thered_3.png": lambda: stitch(True),
        "Ph1_Button_thered_4.png": lambda: stitch(False),
        "Ph1_hand.png": hand,
        "Ph1_treat_board.png": board,
        "Ph1_treat_thumb.png": thumb,
    }
    for n in CREAMS:
        table[f"Ph1_cream_{n}.png"] = lambda n=n: cream(n)
    for n in HINTS:
        table[f"phase1_tool_hint{n}.png"] = lambda n=n: hint_card(n)
    return table
