#!/usr/bin/python3
"""Write the application icon: icon.svg and icon.png (256 x 256).

    /usr/bin/python3 make_icon.py

The motif is a square column section (concrete, stirrup, four corner bars)
with the character 岱 in ink. The character is taken from Noto Serif CJK SC
Bold as an outline, so the SVG does not depend on installed fonts; the PNG
is drawn from the same geometry with Pillow (four times the size, scaled down).
"""

import os

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT = "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc"
SC = 2  # Simplified Chinese face in the collection
CHAR = "岱"

SIZE = 256
PLATE = (8, 8, 248, 248, 44)  # x0, y0, x1, y1, corner radius
BG_TOP, BG_BOTTOM = "#2a3848", "#121922"
SECTION = (46, 46, 210, 210, 6)
CONCRETE = "#dedad1"
STIRRUP = (60, 60, 196, 196, 14)
STIRRUP_COLOUR, STIRRUP_WIDTH = "#4a5058", 5
BARS = [(74, 74), (182, 74), (74, 182), (182, 182)]
BAR_R, BAR_COLOUR = 10, "#9c3b24"
INK = "#141b24"
GLYPH_BOX = 104  # the character's larger side, in pixels
CENTRE = (128, 129)


def glyph_outline():
    """SVG path of CHAR scaled into GLYPH_BOX around CENTRE, and its scale."""
    font = TTFont(FONT, fontNumber=SC)
    gs = font.getGlyphSet()
    name = font.getBestCmap()[ord(CHAR)]
    bp = BoundsPen(gs)
    gs[name].draw(bp)
    x0, y0, x1, y1 = bp.bounds
    s = GLYPH_BOX / max(x1 - x0, y1 - y0)
    dx = CENTRE[0] - s * (x0 + x1) / 2
    dy = CENTRE[1] + s * (y0 + y1) / 2
    pen = SVGPathPen(gs, ntos=lambda v: ("%.2f" % v).rstrip("0").rstrip("."))
    gs[name].draw(TransformPen(pen, (s, 0, 0, -s, dx, dy)))
    return pen.getCommands(), s, font["head"].unitsPerEm


def rrect(r, **attrs):
    x0, y0, x1, y1, rad = r
    extra = " ".join('%s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
    return '<rect x="%d" y="%d" width="%d" height="%d" rx="%d" ry="%d" %s/>' % (
        x0, y0, x1 - x0, y1 - y0, rad, rad, extra)


def write_svg(path_d):
    parts = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%d" height="%d" '
        'viewBox="0 0 %d %d">' % (SIZE, SIZE, SIZE, SIZE),
        "<title>岱墨</title>",
        "<defs>",
        '<linearGradient id="plate" x1="0" y1="0" x2="0" y2="1">',
        '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>' % (BG_TOP, BG_BOTTOM),
        "</linearGradient>",
        "</defs>",
        rrect(PLATE, fill="url(#plate)"),
        rrect(SECTION, fill=CONCRETE),
        rrect(STIRRUP, fill="none", stroke=STIRRUP_COLOUR, stroke_width=STIRRUP_WIDTH),
    ]
    parts += ['<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, BAR_R, BAR_COLOUR)
              for x, y in BARS]
    parts.append('<path fill="%s" d="%s"/>' % (INK, path_d))
    parts.append("</svg>")
    with open(os.path.join(HERE, "icon.svg"), "w", encoding="utf-8") as f:
        f.write("\n".join(parts) + "\n")


def hex_rgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (1, 3, 5))


def write_png(scale_units, upem):
    k = 4
    n = SIZE * k
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))

    top, bottom = hex_rgb(BG_TOP), hex_rgb(BG_BOTTOM)
    x0, y0, x1, y1, rad = PLATE
    grad = Image.new("RGBA", (n, n))
    gd = ImageDraw.Draw(grad)
    for y in range(n):
        t = min(max((y / k - y0) / (y1 - y0), 0), 1)
        gd.line([(0, y), (n, y)], fill=tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)))
    mask = Image.new("L", (n, n), 0)
    ImageDraw.Draw(mask).rounded_rectangle([x0 * k, y0 * k, x1 * k, y1 * k], rad * k, fill=255)
    img.paste(grad, (0, 0), mask)

    d = ImageDraw.Draw(img)
    x0, y0, x1, y1, rad = SECTION
    d.rounded_rectangle([x0 * k, y0 * k, x1 * k, y1 * k], rad * k, fill=CONCRETE)
    x0, y0, x1, y1, rad = STIRRUP
    h = STIRRUP_WIDTH / 2
    d.rounded_rectangle([(x0 - h) * k, (y0 - h) * k, (x1 + h) * k, (y1 + h) * k], (rad + h) * k,
                        outline=STIRRUP_COLOUR, width=STIRRUP_WIDTH * k)
    for x, y in BARS:
        d.ellipse([(x - BAR_R) * k, (y - BAR_R) * k, (x + BAR_R) * k, (y + BAR_R) * k],
                  fill=BAR_COLOUR)

    # The same glyph, at the size the SVG outline has (pixels per em).
    font = ImageFont.truetype(FONT, round(scale_units * upem * k), index=SC)
    bx0, by0, bx1, by1 = d.textbbox((0, 0), CHAR, font=font)
    cx, cy = CENTRE[0] * k, CENTRE[1] * k
    d.text((cx - (bx0 + bx1) / 2, cy - (by0 + by1) / 2), CHAR, font=font, fill=INK)

    img.resize((SIZE, SIZE), Image.LANCZOS).save(os.path.join(HERE, "icon.png"), optimize=True)


def main():
    path_d, s, upem = glyph_outline()
    write_svg(path_d)
    write_png(s, upem)
    print("wrote icon.svg, icon.png")


if __name__ == "__main__":
    main()
