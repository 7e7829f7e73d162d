"""Export: an SVG document to a PNG of an exact pixel size, and contact sheets.

rsvg-convert draws the picture; the same SVG text gives the same bytes, because the
document carries no dates and the ids come from a counter.
"""

import os
import struct
import subprocess
import zlib


def png(doc, path, width=None, height=None):
    """Writes doc (a Doc or SVG text) as a PNG of width x height (default: the doc's size)."""
    svg = doc if isinstance(doc, str) else doc.svg()
    width = width or doc.width
    height = height or doc.height
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    done = subprocess.run(
        ["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png"],
        input=svg.encode(),
        capture_output=True,
        check=True,
    )
    data = unfiltered(plain(done.stdout))
    got = size(data)
    if got != (width, height):
        raise ValueError(f"{path}: drew {got}, wanted {(width, height)}")
    with open(path, "wb") as out:
        out.write(data)
    return path


def size(data):
    """(width, height) of PNG bytes."""
    return struct.unpack(">II", data[16:24])


def plain(data):
    """The PNG with only the chunks that hold pixels, so no date or tool text can vary
    the bytes."""
    keep = {b"IHDR", b"PLTE", b"tRNS", b"IDAT", b"IEND"}
    out, at = [data[:8]], 8
    while at < len(data):
        length = struct.unpack(">I", data[at : at + 4])[0]
        kind = data[at + 4 : at + 8]
        if kind in keep:
            out.append(data[at : at + 12 + length])
        at += 12 + length
    return b"".join(out)


def unfiltered(data):
    """The same pixels with every row stored as it is (PNG filter 0), deflated at level 9.

    The drawing tool picks a filter per row; undoing the "up", "average" and "paeth" filters
    is most of what decoding costs the game, a byte at a time. These flat drawings pack as
    tight without them, and an unfiltered row is copied straight out of the inflated bytes.
    """
    head, idat, others = b"", b"", []
    for kind, body in chunks(data):
        if kind == b"IHDR":
            head = body
        elif kind == b"IDAT":
            idat += body
        elif kind != b"IEND":
            others.append(_chunk(kind, body))
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", head)
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    if depth != 8 or interlace:
        return data  # only what the drawing tool writes: 8-bit, not interlaced
    stride = width * channels
    rows = _unfilter(zlib.decompress(idat), stride, height, channels)
    packed = zlib.compress(b"".join(b"\x00" + row for row in rows), 9)
    out = data[:8] + _chunk(b"IHDR", head) + b"".join(others)
    return out + _chunk(b"IDAT", packed) + _chunk(b"IEND", b"")


def chunks(data):
    """(kind, body) of each chunk of a PNG, in order."""
    at = 8
    while at < len(data):
        length = struct.unpack(">I", data[at : at + 4])[0]
        yield data[at + 4 : at + 8], data[at + 8 : at + 8 + length]
        at += 12 + length


def _unfilter(raw, stride, height, step):
    """The rows as stored before filtering; `step` is the bytes of a pixel."""
    rows, prior, at = [], bytes(stride), 0
    for _ in range(height):
        prior = _unfilter_row(raw[at], raw[at + 1 : at + 1 + stride], prior, step)
        rows.append(prior)
        at += 1 + stride
    return rows


def _unfilter_row(kind, line, prior, step):
    if kind == 0:
        return bytes(line)
    if kind == 2:
        return _add_bytes(line, prior)
    row = bytearray(line)
    if kind == 1:
        for x in range(step, len(row)):
            row[x] = (row[x] + row[x - step]) & 255
    elif kind == 3:
        for x in range(len(row)):
            left = row[x - step] if x >= step else 0
            row[x] = (row[x] + ((left + prior[x]) >> 1)) & 255
    elif kind == 4:
        for x in range(step):
            row[x] = (row[x] + prior[x]) & 255
        for x in range(step, len(row)):
            a, b, c = row[x - step], prior[x], prior[x - step]
            # distances of a + b - c to a, b and c
            pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
            row[x] = (
                row[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)
            ) & 255
    else:
        raise ValueError(f"PNG row filter {kind}")
    return bytes(row)


def _add_bytes(a, b):
    """(a[i] + b[i]) % 256 for every i, the whole row at once as one big number: the low
    seven bits of each byte add without carrying into the next, the top bit is their XOR.
    """
    low = int.from_bytes(b"\x7f" * len(a), "big")
    high = int.from_bytes(b"\x80" * len(a), "big")
    x, y = int.from_bytes(a, "big"), int.from_bytes(b, "big")
    return (((x & low) + (y & low)) ^ ((x ^ y) & high)).to_bytes(len(a), "big")


def blank_png(path, width, height):
    """A fully clear PNG (hit areas that are never seen), written without any drawing tool."""
    raw = b"".join(b"\x00" + b"\x00\x00\x00\x00" * width for _ in range(height))
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", ihdr)
    data += _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(data)
    return path


def _chunk(kind, body):
    crc = zlib.crc32(kind + body) & 0xFFFFFFFF
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)


def sheet(paths, out, columns=6, tile=200, background="#d8c8b0"):
    """A contact sheet of PNGs with their names, on a tan ground that shows clear areas."""
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    command = ["montage"]
    for path in paths:
        # "png:" keeps a bracket in a file name from being read as a frame number.
        label = os.path.basename(path).replace("%", "%%")
        command += ["-label", label, f"png:{path}"]
    command += [
        "-tile",
        f"{columns}x",
        "-geometry",
        f"{tile}x{tile}>+8+8",
        "-background",
        background,
        out,
    ]
    subprocess.run(command, check=True)
    return out


class Blank:
    """A fully clear picture of a size: hit areas that are never seen."""

    def __init__(self, width, height):
        self.width, self.height = width, height


class Text:
    """A text file (property lists) written as it stands."""

    def __init__(self, content):
        self.content = content


def write(made, path):
    """Writes a Doc, a Blank or a Text to path."""
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    if isinstance(made, Blank):
        return blank_png(path, made.width, made.height)
    if isinstance(made, Text):
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write(made.content)
        return path
    return png(made, path)
