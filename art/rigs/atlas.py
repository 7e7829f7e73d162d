"""Pictures of a plan drawn into one atlas page: measured, packed on shelves, drawn at once.

Atlas pixels are rig units (a picture's size in the game is its region's size), so a page
holds the rig at the size the game shows it. Needs rsvg-convert; everything else is plain
Python, so the same plan gives the same bytes.
"""

import concurrent.futures
import math
import struct
import subprocess
import zlib

from kit import export
from kit.svg import el, group, num

PROBE = 450  # half the side of the square a picture is measured in, rig units
PROBE_SCALE = 0.5  # pixels per rig unit while measuring
MARGIN = 3  # rig units kept round a measured picture (measuring is to 2 units)
PAD = 2  # clear pixels between regions, so filtering never bleeds a neighbour in


def fragment(plan, name):
    """The picture drawn in its bone's SVG space (rig units, y down)."""
    pic = plan.pictures[name]
    return group(pic.draw(plan.pen(name)), transform=pic.to_bone().svg())


def _svg(width, height, view, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{view}">{body}</svg>'
    )


def _render(svg):
    done = subprocess.run(
        ["rsvg-convert", "-f", "png"],
        input=svg.encode(),
        capture_output=True,
        check=True,
    )
    return done.stdout


def alpha_box(data):
    """(x0, y0, x1, y1) of the pixels that are not clear in an RGBA PNG, or None."""
    head = idat = b""
    for kind, body in export.chunks(data):
        if kind == b"IHDR":
            head = body
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour = struct.unpack(">IIBB", head[:10])
    if depth != 8 or colour != 6:
        raise ValueError("expected 8-bit RGBA")
    raw = zlib.decompress(idat)
    stride = width * 4
    prev = [0] * width
    box = None
    for y in range(height):
        row = raw[y * (stride + 1) : (y + 1) * (stride + 1)]
        kind, cells = row[0], row[4::4]
        # Filters act byte by byte within a channel, so the alpha bytes undo on their own.
        cur = [0] * width
        left = upleft = 0
        for x in range(width):
            up = prev[x]
            v = cells[x]
            if kind == 1:
                v += left
            elif kind == 2:
                v += up
            elif kind == 3:
                v += (left + up) >> 1
            elif kind == 4:
                p = left + up - upleft
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
                v += left if pa <= pb and pa <= pc else (up if pb <= pc else upleft)
            v &= 255
            cur[x] = v
            left, upleft = v, up
        if any(cur):
            xs = [x for x, v in enumerate(cur) if v]
            x0, x1 = xs[0], xs[-1] + 1
            box = (
                (x0, y, x1, y + 1)
                if box is None
                else (min(box[0], x0), box[1], max(box[2], x1), y + 1)
            )
        prev = cur
    return box


def measure(svg_fragment):
    """The picture's box in its bone's SVG space, whole rig units with a margin."""
    side = round(2 * PROBE * PROBE_SCALE)
    data = _render(
        _svg(side, side, f"{-PROBE} {-PROBE} {2 * PROBE} {2 * PROBE}", svg_fragment)
    )
    box = alpha_box(data)
    if box is None:
        raise ValueError("picture draws nothing")
    x0, y0, x1, y1 = (v / PROBE_SCALE - PROBE for v in box)
    if min(x0, y0) <= -PROBE + 1 or max(x1, y1) >= PROBE - 1:
        raise ValueError("picture reaches the edge of the probe")
    return (
        math.floor(x0) - MARGIN,
        math.floor(y0) - MARGIN,
        math.ceil(x1) + MARGIN,
        math.ceil(y1) + MARGIN,
    )


def pack(sizes):
    """Shelf packing. sizes: name -> (w, h). Returns (page w, page h, name -> (x, y))."""
    order = sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n))
    best = None
    for width in (256, 512, 1024, 2048):
        if any(w + 2 * PAD > width for w, _ in sizes.values()):
            continue
        spots, x, y, shelf = {}, PAD, PAD, 0
        for name in order:
            w, h = sizes[name]
            if x + w + PAD > width:
                x, y, shelf = PAD, y + shelf + PAD, 0
            spots[name] = (x, y)
            x, shelf = x + w + PAD, max(shelf, h)
        height = 1 << math.ceil(math.log2(y + shelf + PAD))
        if best is None or (width * height, max(width, height)) < (
            best[0] * best[1],
            max(best[0], best[1]),
        ):
            best = (width, height, spots)
    return best


def build(plan, workers=8):
    """Measures and packs every picture. Returns (page w, page h, regions, placed): regions
    name -> [x, y, w, h] on the page, placed name -> picture centre in its bone (y up).
    """
    names = sorted(plan.pictures)
    drawn = {name: fragment(plan, name) for name in names}
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        boxes = dict(zip(names, pool.map(measure, (drawn[n] for n in names))))
    sizes = {n: (b[2] - b[0], b[3] - b[1]) for n, b in boxes.items()}
    width, height, spots = pack(sizes)
    regions = {n: [spots[n][0], spots[n][1], *sizes[n]] for n in names}
    placed = {n: ((b[0] + b[2]) / 2, -(b[1] + b[3]) / 2) for n, b in boxes.items()}
    page = page_svg(width, height, regions, boxes, drawn)
    return width, height, regions, placed, page


def page_svg(width, height, regions, boxes, drawn):
    cells = []
    for name, (x, y, w, h) in regions.items():
        bx, by = boxes[name][0], boxes[name][1]
        cells.append(
            el(
                "svg",
                drawn[name],
                x=num(x),
                y=num(y),
                width=num(w),
                height=num(h),
                viewBox=f"{bx} {by} {w} {h}",
                overflow="hidden",
            )
        )
    return _svg(width, height, f"0 0 {width} {height}", "".join(cells))


def write_png(svg, path):
    """Draws the page and stores it with only its pixel chunks, its rows unfiltered."""
    out = export.unfiltered(export.plain(_render(svg)))
    with open(path, "wb") as f:
        f.write(out)
    return len(out)


def atlas_text(page_name, regions):
    import json

    lines = [f"  {json.dumps(n)}: {json.dumps(r)}" for n, r in regions.items()]
    return (
        '{"page": '
        + json.dumps(page_name)
        + ', "regions": {\n'
        + ",\n".join(lines)
        + "\n}}\n"
    )
