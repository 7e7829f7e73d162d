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
    data = _plain(done.stdout)
    got = size(data)
    if got != (width, height):
        raise ValueError(f"{path}: drew {got}, wanted {(width, height)}")
    with open(path, "wb") as out:
        out.write(data)
    return path


def size(data):
    """(width, height) of PNG bytes."""
    return struct.unpack(">II", data[16:24])


def _plain(data):
    # Keeps only the chunks that hold pixels, so no date or tool text can vary the bytes.
    keep = {b"IHDR", b"PLTE", b"tRNS", b"IDAT", b"IEND"}
    out, at = [data[:8]], 8
    while at < len(data):
        length = struct.unpack(">I", data[at : at + 4])[0]
        kind = data[at + 4 : at + 8]
        if kind in keep:
            out.append(data[at : at + 12 + length])
        at += 12 + length
    return b"".join(out)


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
