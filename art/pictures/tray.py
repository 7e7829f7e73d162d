"""What the cake and the pizza share: the kitchen wall, the table and plate, and the
category tray (board, item panel, cancel button, paging arrows, category buttons)."""

from kit import palette as p
from kit.buttons import round_button
from kit.export import Blank
from kit.rooms import rect, shelf, tiles, wall
from kit.shadow import ground
from kit.shapes import ellipse, line, polygon, rounded_rect, shaded
from kit.svg import Doc, el, num
from pictures import decor


def kitchen_wall():
    """Ph5_BG_i-pad.png: 768x1112, shown from row 0 to 1024 (screen y = row)."""
    doc = Doc(768, 1112)
    top = 1112 - 1024
    doc.add(wall(doc, 0, 0, 768, 1112, base=p.CREAM))
    doc.add(tiles(doc, 0, 1112 - 700, 768, 300, size=48, colour=p.TEAL, seed=7))
    doc.add(shelf(300, top + 96, 190, jars=(p.PINK, p.YELLOW, p.SKY)))
    doc.add(shelf(560, top + 250, 170, jars=(p.ORANGE, p.PINK)))
    for x in (330, 380, 430):  # utensils hanging on a rail
        doc.add(line([(x, top + 300), (x, top + 360)], 4, p.STEEL_DARK))
        doc.add(
            el(
                "circle",
                cx=num(x),
                cy=num(top + 370),
                r="12",
                fill=p.tint(p.STEEL, 0.3),
            )
        )
    doc.add(rect(300, top + 292, 160, 8, p.shade(p.STEEL, 0.1), rx="4"))
    return doc


def table():
    """phase9_i-pad_table.png: clear above row 524, top surface rows 230..524, front below."""
    doc = Doc(768, 1024)
    top, edge = 1024 - 524, 1024 - 230
    surface = doc.linear([(0, p.tint(p.WOOD, 0.25)), (1, p.WOOD)])
    doc.add(
        el(
            "path",
            d=f"M 0 {top + 30} Q 384 {top - 18} 768 {top + 30} L 768 {edge} L 0 {edge} Z",
            fill=surface,
        )
    )
    for i in range(1, 6):  # planks
        y = top + (edge - top) * i / 6
        doc.add(line([(0, y + 8), (768, y + 8)], 2, p.shade(p.WOOD, 0.08)))
    doc.add(rect(0, edge, 768, 24, p.shade(p.WOOD, 0.12)))
    front = doc.linear([(0, p.shade(p.WOOD, 0.18)), (1, p.shade(p.WOOD, 0.32))])
    doc.add(rect(0, edge + 24, 768, 1024 - edge - 24, front))
    for x in (40, 300, 468, 728):
        doc.add(rect(x - 2, edge + 40, 4, 180, p.shade(p.WOOD, 0.4), rx="2"))
    return doc


def plate():
    """phase9_plate.png: a white oval plate with a rim."""
    doc = Doc(570, 270)
    doc.add(ground(doc, 285, 150, 270, 110, 0.18))
    doc.add(shaded(doc, ellipse(285, 132, 280, 124), p.WHITE, dark="#dfe8f0", width=4))
    doc.add(el("ellipse", cx="285", cy="132", rx="220", ry="92", fill="#eef3f8"))
    doc.add(el("ellipse", cx="285", cy="126", rx="212", ry="86", fill=p.WHITE))
    return doc


def board():
    """phase9_upside-pannle.png: the wooden board behind the category column, x 0..110."""
    doc = Doc(126, 456)
    doc.add(
        shaded(
            doc, rounded_rect(4, 4, 104, 448, 26), p.tint(p.WOOD, 0.1), depth=8, width=4
        )
    )
    for y in (110, 220, 330):
        doc.add(line([(20, y), (90, y)], 2, p.shade(p.WOOD, 0.1)))
    return doc


def panel():
    """phase9_down-side-pannle.png: the item panel at the bottom."""
    doc = Doc(740, 170)
    doc.add(
        shaded(
            doc,
            rounded_rect(4, 10, 732, 156, 40),
            p.tint(p.WOOD, 0.1),
            depth=8,
            width=4.5,
        )
    )
    doc.add(
        el(
            "rect",
            x="24",
            y="28",
            width="692",
            height="120",
            rx="30",
            fill=p.tint(p.CREAM, 0.3),
        )
    )
    return doc


def cancel():
    """phase9_cancel-button.png: round red close button."""
    doc = Doc(72, 72)
    doc.add(round_button(doc, 36, 34, 32, p.RED, "close", floor=False))
    return doc


def paging(size, up, pale, rows=None):
    """A fat paging arrow; pale ones are near white, for they are tinted."""
    w, h = size
    y0, y1 = rows or (0, h)
    doc = Doc(w, h)
    cy = h - (y0 + y1) / 2
    k = (y1 - y0) / 2 - 4
    sign = -1 if up else 1
    pts = [
        (w / 2 - 36, cy - sign * k * 0.1),
        (w / 2 - 14, cy - sign * k * 0.1),
        (w / 2 - 14, cy - sign * k),
        (w / 2 + 14, cy - sign * k),
        (w / 2 + 14, cy - sign * k * 0.1),
        (w / 2 + 36, cy - sign * k * 0.1),
        (w / 2, cy + sign * k),
    ]
    fill = "#f6fbff" if pale else p.ORANGE
    doc.add(shaded(doc, polygon(pts), fill, dark="#dbe6f2" if pale else None, width=4))
    return doc


def cake_badge(k):
    """Ph5_main_thumb_k.png: an 84 badge at (42, centre) with what the category gives."""
    centre = {1: 47, 2: 57, 3: 67, 4: 47, 5: 57}[k]
    doc = Doc(84, 110)
    cy = 110 - centre
    colours = {1: p.PINK, 2: p.GREEN, 3: p.SKY, 4: p.YELLOW, 5: p.ORANGE}
    drawing = decor.badge_icon(doc, k)
    doc.add(round_button(doc, 42, cy, 40, colours[k], drawing=drawing, floor=False))
    return doc


def pizza_button(k):
    """Tool_k_1_mainThumb.png: a 130x96 rounded button with the category's picture."""
    doc = Doc(130, 96)
    colours = {1: p.GREEN, 2: p.RED, 3: p.TEAL, 4: p.ORANGE, 5: p.YELLOW}
    doc.add(
        shaded(doc, rounded_rect(5, 5, 120, 86, 26), p.WHITE, dark="#e6ecf2", width=4.5)
    )
    doc.add(
        shaded(
            doc,
            rounded_rect(13, 13, 104, 70, 20),
            p.tint(colours[k], 0.45),
            width=0,
            glossy=0.3,
        )
    )
    doc.add(decor.pizza_category_icon(doc, k, 65, 48))
    return doc


def pictures():
    table_ = {
        "Ph5_BG_i-pad.png": kitchen_wall,
        "phase9_i-pad.png": lambda: _flat(16, 16, p.CREAM),
        "5_penal_bord.png": lambda: Blank(122, 70),
        "phase9_i-pad_table.png": table,
        "phase9_plate.png": plate,
        "phase9_upside-pannle.png": board,
        "phase9_down-side-pannle.png": panel,
        "phase9_cancel-button.png": cancel,
        "Ph5_panel_next.png": lambda: paging((84, 56), False, False),
        "Ph5_panel_prev.png": lambda: paging((84, 50), True, False, rows=(12, 50)),
        "phase9_next.png": lambda: paging((84, 52), False, True),
        "phase9_prvs.png": lambda: paging((84, 60), True, True, rows=(0, 42)),
    }
    for k in range(1, 6):
        table_[f"Ph5_main_thumb_{k}.png"] = lambda k=k: cake_badge(k)
        table_[f"Tool_{k}_1_mainThumb.png"] = lambda k=k: pizza_button(k)
    return table_


def _flat(w, h, colour):
    doc = Doc(w, h)
    doc.add(rect(0, 0, w, h, colour))
    return doc
