"""A small SVG document: elements are strings, defs get numbered ids in drawing order.

Ids come from a counter, so the same drawing code writes the same text every time.
"""

from xml.sax.saxutils import escape

FONT = "Quicksand"  # bold weight; installed system-wide, credited in art/README.md


def num(value):
    """A number as short, stable text (two decimals at most)."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def attrs(**values):
    """Keyword arguments as SVG attributes: trailing _ dropped, other _ become -."""
    out = []
    for key, value in values.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        out.append(f' {name}="{escape(str(value), {chr(34): "&quot;"})}"')
    return "".join(out)


def el(tag, *children, **values):
    """One element; children are strings already drawn."""
    inner = "".join(children)
    if inner:
        return f"<{tag}{attrs(**values)}>{inner}</{tag}>"
    return f"<{tag}{attrs(**values)}/>"


def group(*children, transform=None, **values):
    """A <g> around children, with an optional transform."""
    return el("g", *children, transform=transform, **values)


class Doc:
    """One picture: width x height pixels, a list of defs and a body."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._count = 0

    def uid(self, prefix="d"):
        """A fresh id, stable from run to run."""
        self._count += 1
        return f"{prefix}{self._count}"

    def define(self, tag, *children, prefix="d", **values):
        """Adds a def (gradient, clip path, filter) and returns its url(#id)."""
        ident = self.uid(prefix)
        self.defs.append(el(tag, *children, id=ident, **values))
        return f"url(#{ident})"

    def add(self, *elements):
        """Appends drawn elements to the body, in painting order."""
        self.body.extend(elements)
        return self

    def up(self, y):
        """SVG y of a height y counted from the lower edge."""
        return self.height - y

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        """A linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
        return self.define(
            "linearGradient",
            *_stops(stops),
            prefix="g",
            x1=x1,
            y1=y1,
            x2=x2,
            y2=y2,
            gradientUnits=units,
        )

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        """A radial gradient in the bounding box of what it fills."""
        return self.define(
            "radialGradient",
            *_stops(stops),
            prefix="g",
            cx=cx,
            cy=cy,
            r=r,
            fx=fx,
            fy=fy,
        )

    def clip(self, d):
        """A clip path from path data."""
        return self.define("clipPath", el("path", d=d), prefix="c")

    def blur(self, radius):
        """A Gaussian blur filter of `radius` pixels, with room around the shape."""
        return self.define(
            "filter",
            el("feGaussianBlur", stdDeviation=num(radius)),
            prefix="f",
            x="-50%",
            y="-50%",
            width="200%",
            height="200%",
        )

    def svg(self):
        """The whole document as text."""
        head = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
            f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">'
        )
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return head + defs + "\n".join(self.body) + "</svg>\n"


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else None
        out.append(
            el("stop", offset=num(offset), stop_color=colour, stop_opacity=opacity)
        )
    return out


def text(
    x, y, words, size, fill, stroke=None, width=0, anchor="middle", weight=700, **extra
):
    """Words in Quicksand Bold, baseline at y; the stroke is painted under the fill."""
    return el(
        "text",
        escape(words),
        x=num(x),
        y=num(y),
        font_family=FONT,
        font_size=num(size),
        font_weight=weight,
        text_anchor=anchor,
        fill=fill,
        stroke=stroke,
        stroke_width=num(width) if stroke else None,
        stroke_linejoin="round" if stroke else None,
        paint_order="stroke" if stroke else None,
        **extra,
    )


def picture(draw, w, h):
    """A w x h picture that is one drawing: draw(doc) on an empty document."""
    doc = Doc(w, h)
    doc.add(draw(doc))
    return doc
