#!/usr/bin/python3
"""Write the explanatory drawings of the single-storey basement side wall.

    /usr/bin/python3 make_drawings.py

form1_above.svg  design water level above the roof slab (369 x 354)
form1_below.svg  design water level below the roof slab (336 x 367)

Each drawing shows the section through the wall (soil outside, roof slab,
wall of thickness d, base slab), the surcharge q on the ground, the levels
H1..H4 with the lengths h1..h3 and the span Lo, and beside it the lateral
pressure diagram split into q1 (surcharge), q2 (earth above the water level),
q3 (earth below the water level) and q4 (water).

Only plain SVG 1.1 shapes are written (no patterns, clip paths or CSS): the
program renders them with Qt SVG, so soil hatching is clipped here.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

FONT = "Noto Sans CJK SC, sans-serif"
INK = "#1a2a4a"  # lines and text
CONCRETE = "#c9c9c9"
SOIL = "#9a6b3f"
WATER = "#2f7fd0"
WATER_TINT = "#dcebfa"
LOAD = "#c0392b"


class Svg:
    def __init__(self, width, height, title):
        self.width, self.height = width, height
        self.items = []
        self.title = title

    @staticmethod
    def _n(v):
        return ("%.2f" % v).rstrip("0").rstrip(".")

    def add(self, tag, **attrs):
        parts = []
        for key, value in attrs.items():
            key = key.rstrip("_").replace("_", "-")
            if isinstance(value, float):
                value = self._n(value)
            parts.append('%s="%s"' % (key, value))
        self.items.append("<%s %s/>" % (tag, " ".join(parts)))

    def line(self, x1, y1, x2, y2, stroke=INK, width=1.0, dash=None):
        attrs = dict(x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2),
                     stroke=stroke, stroke_width=float(width))
        if dash:
            attrs["stroke_dasharray"] = dash
        self.add("line", **attrs)

    def rect(self, x, y, w, h, fill="none", stroke="none", width=1.0):
        self.add("rect", x=float(x), y=float(y), width=float(w), height=float(h),
                 fill=fill, stroke=stroke, stroke_width=float(width))

    def polygon(self, pts, fill="none", stroke="none", width=1.0):
        self.add("polygon", points=" ".join("%s,%s" % (self._n(x), self._n(y)) for x, y in pts),
                 fill=fill, stroke=stroke, stroke_width=float(width),
                 stroke_linejoin="miter")

    def polyline(self, pts, stroke=INK, width=1.0):
        self.add("polyline", points=" ".join("%s,%s" % (self._n(x), self._n(y)) for x, y in pts),
                 fill="none", stroke=stroke, stroke_width=float(width))

    def text(self, x, y, s, size=12, anchor="start", fill=INK, weight="normal"):
        attrs = 'x="%s" y="%s" font-family="%s" font-size="%s" text-anchor="%s" fill="%s"' % (
            self._n(x), self._n(y), FONT, self._n(size), anchor, fill)
        if weight != "normal":
            attrs += ' font-weight="%s"' % weight
        self.items.append("<text %s>%s</text>" % (attrs, s))

    def save(self, path):
        head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
                'width="%d" height="%d" viewBox="0 0 %d %d">\n<title>%s</title>\n'
                % (self.width, self.height, self.width, self.height, self.title))
        body = "\n".join(self.items)
        with open(path, "w", encoding="utf-8") as f:
            f.write(head + '<rect x="0" y="0" width="%d" height="%d" fill="#ffffff"/>\n'
                    % (self.width, self.height) + body + "\n</svg>\n")


# ----------------------------------------------------------------- symbols

def hatch(svg, x0, y0, x1, y1, step=7.0, stroke=SOIL, width=0.7):
    """45-degree soil hatching clipped to a rectangle."""
    c = math.ceil((x0 + y0) / step) * step  # same phase in every field
    while c < x1 + y1:
        xa, xb = max(x0, c - y1), min(x1, c - y0)
        if xb > xa:
            svg.line(xa, c - xa, xb, c - xb, stroke=stroke, width=width)
        c += step


def arrow_down(svg, x, y_top, y_tip, stroke=LOAD):
    svg.line(x, y_top, x, y_tip - 5, stroke=stroke, width=1.0)
    svg.polygon([(x - 2.6, y_tip - 6), (x + 2.6, y_tip - 6), (x, y_tip)], fill=stroke)


def arrow_h(svg, x_from, x_tip, y, stroke=INK):
    """Horizontal arrow pointing at x_tip."""
    d = 1 if x_tip > x_from else -1
    svg.line(x_from, y, x_tip - d * 5, y, stroke=stroke, width=0.8)
    svg.polygon([(x_tip - d * 6, y - 2.4), (x_tip - d * 6, y + 2.4), (x_tip, y)], fill=stroke)


def level_mark(svg, x, y, label, x_text, x_end):
    """Elevation mark: thin level line, the usual triangle, label on top."""
    svg.line(x_text - 2, y, x_end, y, stroke=INK, width=0.6)
    svg.polygon([(x - 5, y - 7), (x + 5, y - 7), (x, y)], fill="none", stroke=INK, width=0.9)
    svg.line(x - 5, y - 7, x + 14, y - 7, stroke=INK, width=0.9)
    svg.text(x_text, y - 3, label, size=12, weight="bold")


def water_mark(svg, x, y):
    """Water level: open triangle on the line and short lines under it."""
    svg.polygon([(x - 6, y - 9), (x + 6, y - 9), (x, y)], fill="#ffffff", stroke=WATER, width=1.1)
    svg.line(x - 7, y + 3, x + 7, y + 3, stroke=WATER, width=1.0)
    svg.line(x - 4.5, y + 6, x + 4.5, y + 6, stroke=WATER, width=1.0)
    svg.line(x - 2, y + 9, x + 2, y + 9, stroke=WATER, width=1.0)


def dim_vertical(svg, x, ys, labels, label_side=-1, size=12):
    """Vertical dimension chain with 45-degree ticks at each level."""
    svg.line(x, ys[0] - 3, x, ys[-1] + 3, stroke=INK, width=0.8)
    for y in ys:
        svg.line(x - 3.5, y + 3.5, x + 3.5, y - 3.5, stroke=INK, width=1.3)
    for (ya, yb), s in zip(zip(ys, ys[1:]), labels):
        xm = x + label_side * 4
        svg.text(xm, (ya + yb) / 2 + 4, s, size=size, anchor="end" if label_side < 0 else "start",
                 weight="bold")


def dim_horizontal(svg, xa, xb, y, label, x_label):
    """Wall thickness: arrows from outside onto the two faces."""
    arrow_h(svg, xa - 16, xa, y)
    arrow_h(svg, xb + 16, xb, y)
    svg.line(xa, y, xb, y, stroke=INK, width=0.8)
    svg.text(x_label, y + 4, label, size=12, weight="bold")


# ----------------------------------------------------------------- drawing

def basement_drawing(case):
    above = case == "above"
    if above:
        W, H = 369, 354
        yH1, yH2, yH3, yH4 = 50, 96, 146, 296
        y_water, y_roof, y_base = yH2, yH3, yH4
        title = "设防水位高于顶板"
    else:
        W, H = 336, 367
        yH1, yH2, yH3, yH4 = 52, 104, 184, 306
        y_water, y_roof, y_base = yH3, yH2, yH4
        title = "设防水位低于顶板"
    svg = Svg(W, H, "单层地下室侧墙：" + title)

    x_text = 5  # level labels
    x_dim = 72 if above else 66  # dimension chain h1..h3
    x_soil = 84 if above else 78  # outer edge of the drawn soil
    x_wall = 156 if above else 142  # outer face of the wall
    d = 20
    x_in = x_wall + d  # inner face
    x_cut = 238 if above else 224  # break line of the slabs
    x_axis = x_cut + 10  # base line of the pressure diagram
    slab_t = 14  # roof slab
    base_t = 20  # base slab
    y_soil_bottom = y_base + base_t + 16
    x_toe = x_wall - 22  # base slab projects past the wall

    # Water in the ground, under the soil hatching.
    svg.rect(x_soil, y_water, x_wall - x_soil, y_soil_bottom - y_water, fill=WATER_TINT)
    svg.rect(x_soil, y_base + base_t, x_cut - x_soil, y_soil_bottom - y_base - base_t,
             fill=WATER_TINT)
    if above:
        svg.rect(x_wall, y_water, x_cut - x_wall, y_roof - y_water, fill=WATER_TINT)

    # Soil outside the wall, over the roof and under the base slab.
    hatch(svg, x_soil, yH1, x_wall, y_soil_bottom)
    hatch(svg, x_wall, yH1, x_cut, y_roof)
    hatch(svg, x_wall, y_base + base_t, x_cut, y_soil_bottom)

    # Concrete: roof slab, wall and base slab in one section.
    svg.polygon([(x_wall, y_roof), (x_cut, y_roof), (x_cut, y_roof + slab_t),
                 (x_in, y_roof + slab_t), (x_in, y_base), (x_cut, y_base),
                 (x_cut, y_base + base_t), (x_toe, y_base + base_t), (x_toe, y_base),
                 (x_wall, y_base)], fill=CONCRETE, stroke=INK, width=1.4)
    # break lines at the cut ends of the slabs
    for y0, t in ((y_roof, slab_t), (y_base, base_t)):
        m = y0 + t / 2
        svg.polyline([(x_cut, y0 - 3), (x_cut, m - 3), (x_cut + 3, m - 1), (x_cut - 3, m + 1),
                      (x_cut, m + 3), (x_cut, y0 + t + 3)], stroke=INK, width=0.9)
    svg.text((x_in + x_cut) / 2, y_roof + slab_t - 3, "顶板", size=11, anchor="middle")
    svg.text((x_in + x_cut) / 2 - 4, y_base + base_t - 5, "底板", size=11, anchor="middle")

    # Ground line and water line.
    svg.line(x_soil, yH1, x_cut, yH1, stroke=SOIL, width=2.0)
    x_w_end = x_cut if above else x_wall
    svg.line(x_soil, y_water, x_w_end, y_water, stroke=WATER, width=1.2, dash="6,3")
    water_mark(svg, (x_soil + x_wall) / 2 + 6, y_water)

    # Surcharge q on the ground.
    y_q = yH1 - 24
    svg.rect(x_soil + 4, y_q - 8, x_cut - x_soil - 8, 8, fill="#f5d5cf", stroke=LOAD, width=0.8)
    x = x_soil + 10
    while x <= x_cut - 6:
        arrow_down(svg, x, y_q, yH1 - 1)
        x += 13
    svg.text(x_soil - 4, y_q, "q", size=13, anchor="end", fill=LOAD, weight="bold")

    # Levels, lengths h1..h3 and the span Lo.
    x_tri = x_dim - 16
    level_mark(svg, x_tri, yH1, "H1", x_text, x_soil)
    svg.text(x_text, yH1 - 17, "±0.00", size=11)
    level_mark(svg, x_tri, yH2, "H2", x_text, x_soil)
    level_mark(svg, x_tri, yH3, "H3", x_text, x_soil)
    level_mark(svg, x_tri, yH4, "H4", x_text, x_soil)
    dim_vertical(svg, x_dim, [yH1, yH2, yH3, yH4], ["h1", "h2", "h3"], label_side=-1)

    # the support levels carried across the soil to the wall
    for y in (y_roof, y_base):
        svg.line(x_soil, y, x_wall if y == y_roof else x_toe, y, stroke=INK, width=0.6, dash="4,2")

    x_lo = x_cut - 8
    y_lo = [y_roof, y_base]
    svg.line(x_lo, y_lo[0], x_lo, y_lo[1], stroke=INK, width=0.8)
    for y in y_lo:
        svg.line(x_lo - 3.5, y + 3.5, x_lo + 3.5, y - 3.5, stroke=INK, width=1.3)
    y_mid = (y_roof + slab_t + y_base) / 2
    svg.text(x_lo - 4, y_mid - 6, "Lo", size=12, anchor="end", weight="bold")
    svg.text(x_lo - 4, y_mid + 9, "=h3" if above else "=h2+h3", size=11, anchor="end")

    # Wall thickness d, low in the span where the wall is fixed.
    y_d = y_base - 30
    dim_horizontal(svg, x_wall, x_in, y_d, "d", x_in + 18)

    # Support conditions: hinge at the roof slab, fixed at the base slab.
    svg.text(x_in + 3, y_roof + slab_t + 14, "简支", size=11, fill="#555555")
    svg.text(x_in + 3, y_base - 5, "固定", size=11, fill="#555555")

    # Pressure diagram: widths at the base slab, roughly to scale of the
    # default values (q1 = K q, q2 earth above water, q3 buoyant earth, q4 water).
    w1, w2, w3, w4 = (18, 16, 30, 46) if above else (18, 22, 20, 30)
    a = x_axis
    b = a + w1
    c = b + w2
    y_top, y_w, y_bot = yH1, y_water, yH4
    svg.polygon([(a, y_top), (b, y_top), (b, y_bot), (a, y_bot)],
                fill="#f5d5cf", stroke=LOAD, width=0.9)
    svg.polygon([(b, y_top), (c, y_w), (c, y_bot), (b, y_bot)],
                fill="#ead7bf", stroke=SOIL, width=0.9)
    svg.polygon([(c, y_w), (c + w3, y_bot), (c, y_bot)],
                fill="#d9bf9b", stroke=SOIL, width=0.9)
    svg.polygon([(c, y_w), (c + w3 + w4, y_bot), (c + w3, y_bot)],
                fill="#b9d7f3", stroke=WATER, width=0.9)
    svg.line(a, y_top - 6, a, y_bot + 4, stroke=INK, width=1.4)
    svg.line(a, y_bot, c + w3 + w4 + 2, y_bot, stroke=INK, width=1.0)
    # top support: the wall spans from this level down to the base slab
    svg.line(a - 4, y_roof, c + w3 + w4 + 2, y_roof, stroke=INK, width=0.6, dash="3,2")

    y_lab = y_bot - 12
    svg.text(a + w1 / 2, (y_top + y_bot) / 2, "q1", size=11, anchor="middle", weight="bold")
    svg.text(b + w2 / 2 + 1, (y_w + y_bot) / 2 + 14, "q2", size=11, anchor="middle",
             weight="bold")
    svg.text(c + 1, y_lab, "q3", size=11, weight="bold")
    t = (y_lab - 4 - y_w) / (y_bot - y_w)
    svg.text(c + w3 * t + (w4 * t) / 2 + 2, y_lab - 4, "q4", size=11, anchor="middle",
             weight="bold", fill="#0d4a8a")

    svg.text(a + (w1 + w2 + w3 + w4) / 2, y_bot + 16, "侧压力", size=11, anchor="middle")
    return svg


def main():
    for case, name in (("above", "form1_above.svg"), ("below", "form1_below.svg")):
        basement_drawing(case).save(os.path.join(HERE, name))
        print("wrote", name)


if __name__ == "__main__":
    main()
