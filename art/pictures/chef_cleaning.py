"""Level 1, cleaning the chef: the changing room, the tool shelf and its tools, Tobi's body
with its stains, creams and broken buttons, the sewing close-up, the cap panel and the
checklist board with its thumb.

Pictures are drawn in SVG rows (y down); where the layout gives a point from a picture's
lower-left corner, `doc.up` turns it into a row.
"""

from kit import palette as p
from kit.buttons import cross
from kit.export import Blank
from kit.rooms import rect, wall, wood_floor
from kit.shadow import ground
from kit.shapes import (
    circle,
    cream_card,
    ellipse,
    flat,
    rounded_rect,
    shaded,
)
from kit.sparkle import twinkle
from kit.svg import Doc, el, group, num
from pictures import caps, cleaning_kit as ck

JACKET = p.WHITE
SOOT = "#6b5a55"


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
    doc.add(shaded(doc, rounded_rect(6, 4, 36, 10, 4), p.WOOD, width=3, glossy=0))
    doc.add(
        shaded(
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
    )
    doc.add(shaded(doc, rounded_rect(6, 46, 36, 10, 4), p.WOOD, width=3, glossy=0))
    return doc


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
    """Ph1_napkin_use.png: a hand and sleeve holding up a napkin, cloth centred at (65,206)."""
    doc = Doc(130, 260)
    doc.add(arm(doc, rounded_rect(42, 118, 46, 146, 20), ellipse(65, 104, 27, 25)))
    doc.add(ck.napkin(doc, 65, doc.up(206), 58, 50))
    return doc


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


def body():
    """Ph1_character-body.png: Tobi's body below his head, jacket clear of buttons."""
    doc = Doc(338, 474)
    doc.add(ck.chef_body(doc))
    return doc


def button_picture(broken):
    doc = Doc(34, 34)
    doc.add(ck.button(doc, 17, 17, 13, broken))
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


def button_popup():
    """Ph1_button_pop-up.png: a framed close-up of jacket cloth with a close cross at (680,556)."""
    doc = Doc(720, 600)
    doc.add(shaded(doc, rounded_rect(8, 8, 704, 584, 46), p.WOOD, depth=14))
    weave = "".join(
        el(
            "path",
            d=f"M 0 {y} L 720 {y}",
            stroke=ck.JACKET_SHADE,
            stroke_width="2",
            opacity="0.8",
        )
        for y in range(40, 600, 14)
    ) + "".join(
        el(
            "path",
            d=f"M {x} 0 L {x} 600",
            stroke=ck.JACKET_SHADE,
            stroke_width="2",
            opacity="0.5",
        )
        for x in range(40, 720, 14)
    )
    doc.add(
        shaded(
            doc,
            rounded_rect(34, 34, 652, 532, 30),
            JACKET,
            dark=ck.JACKET_SHADE,
            depth=10,
            glossy=0,
            width=3.5,
            inside=weave,
        )
    )
    doc.add(
        el(
            "path",
            d="M 140 34 C 150 200 150 400 140 566",
            fill="none",
            stroke=ck.JACKET_SHADE,
            stroke_width="6",
        )
    )
    cx, cy = 680, doc.up(556)
    doc.add(ck.badge(doc, cx, cy, 32, p.RED, 6, cross(18)))
    return doc


def big_button():
    """Ph1_button_use.png: a large button, holes at (76,73), (76,148), (146,148), (146,73)."""
    doc = Doc(220, 220)
    doc.add(shaded(doc, circle(111, 110, 104), p.TEAL, depth=16))
    doc.add(flat(circle(111, 110, 80), p.shade(p.TEAL, 0.1)))
    for x, y in ((76, 73), (76, 148), (146, 148), (146, 73)):
        doc.add(
            shaded(
                doc,
                circle(x, doc.up(y), 11),
                p.shade(p.TEAL, 0.45),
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
