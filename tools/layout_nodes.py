"""The pieces of a JSON layout as the layout tools write them: objects, pictures and texts.

Used by tools/hub_layout.py and tools/screen_layouts.py; a field is written only when it is
given, so the layouts stay short.
"""


def node(name, pos=None, size=None, components=None, children=None, active=None, scale=None):
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if pos is not None:
        n["pos"] = list(pos)
    if size is not None:
        n["size"] = list(size)
    if scale is not None:
        n["scale"] = list(scale)
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite=None, color=None, radius=None):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    if radius:
        c["cornerRadius"] = radius
    return c


def text(s, size, color, align="center", valign="middle", bold=False, min_size=None,
         arabic=False, spacing=None):
    """A text; with min_size it shrinks to fit its box, down to that size."""
    c = {"type": "Text", "text": s, "fontSize": size, "color": color, "align": align,
         "valign": valign}
    if bold:
        c["bold"] = True
    if min_size:
        c["minFontSize"] = min_size
    if arabic:
        c["arabic"] = True
    if spacing:
        c["lineSpacing"] = spacing
    return c
