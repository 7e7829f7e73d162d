"""The shared drawing kit: palette, SVG documents, shaded shapes, rooms, buttons and export.

Coordinates are SVG ones (y down, origin top-left) unless a function says otherwise;
`Doc.up(y)` turns a height counted from the picture's lower edge into an SVG y.
"""
