#!/usr/bin/python3
"""Draw background.png (800 x 600), the picture behind the pages of the main
window: a dark drafting sheet with a faint grid, the section of a framed
building with a basement below ground, and the title.

    /usr/bin/python3 make_background.py

Needs Pillow and the Noto CJK fonts (Debian fonts-noto-cjk). The picture is
drawn at twice the size and scaled down for smooth lines.
"""

import os

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(HERE, "background.png")

W, H = 800, 600
S = 2  # supersampling factor

SERIF_BOLD = "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc"
SANS = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
SC = 2  # index of the Simplified Chinese face in the collections

TOP = (16, 24, 33)
BOTTOM = (27, 38, 50)
GRID_FINE = (255, 255, 255, 9)
GRID_MAJOR = (255, 255, 255, 18)
LINE = (120, 180, 210, 70)  # the drawing
LINE_DIM = (120, 180, 210, 40)
SOIL = (170, 130, 90, 55)
WATER = (90, 150, 220, 60)


def p(*xy):
    return [v * S for v in xy]


def gradient():
    img = Image.new("RGBA", (W * S, H * S))
    px = ImageDraw.Draw(img)
    for y in range(H * S):
        t = y / (H * S - 1)
        c = tuple(int(a + (b - a) * t) for a, b in zip(TOP, BOTTOM))
        px.line([(0, y), (W * S, y)], fill=c + (255,))
    return img


def grid(d):
    for x in range(0, W + 1, 20):
        d.line(p(x, 0, x, H), fill=GRID_MAJOR if x % 100 == 0 else GRID_FINE, width=S)
    for y in range(0, H + 1, 20):
        d.line(p(0, y, W, y), fill=GRID_MAJOR if y % 100 == 0 else GRID_FINE, width=S)


def building(d):
    """Section of a four-storey frame on a one-storey basement."""
    x0, x1 = 440, 740  # outer faces of the side walls / columns
    ground = 430
    base = 505  # top of the base slab
    storey = 62
    cols = [x0, 540, 640, x1]
    w = 1.6
    # floors above ground and the roof
    for i in range(5):
        y = ground - 12 - i * storey
        d.rectangle(p(x0 - 8, y - 5, x1 + 8, y), outline=LINE, width=int(w * S))
    # columns
    top = ground - 12 - 4 * storey
    for x in cols:
        d.rectangle(p(x - 4, top, x + 4, ground - 12), outline=LINE_DIM, width=S)
    # basement: roof slab at ground, side walls, base slab
    d.rectangle(p(x0 - 8, ground - 12, x1 + 8, ground - 4), outline=LINE, width=int(w * S))
    for x in (x0, x1):
        d.rectangle(p(x - 8, ground - 4, x + 8 if x == x0 else x + 8, base), outline=LINE,
                    width=int(w * S))
    d.rectangle(p(x0 - 30, base, x1 + 30, base + 16), outline=LINE, width=int(w * S))
    for x in cols[1:-1]:
        d.rectangle(p(x - 5, ground - 4, x + 5, base), outline=LINE_DIM, width=S)
    # ground line with soil strokes, the water level
    d.line(p(392, ground, 800, ground), fill=SOIL, width=2 * S)
    for x in range(396, 800, 12):
        if x0 - 10 <= x <= x1 + 10:
            continue
        d.line(p(x, ground + 8, x + 8, ground), fill=SOIL, width=S)
    yw = ground + 26
    d.line(p(392, yw, x0 - 10, yw), fill=WATER, width=S)
    d.line(p(x1 + 10, yw, 800, yw), fill=WATER, width=S)
    xt = 404
    d.polygon(p(xt - 7, yw - 11, xt + 7, yw - 11, xt, yw), outline=WATER)
    for k, half in enumerate((8, 5, 2)):
        d.line(p(xt - half, yw + 4 + 3 * k, xt + half, yw + 4 + 3 * k), fill=WATER, width=S)
    # earth pressure triangle on the left basement wall
    d.line(p(x0 - 10, ground, x0 - 60, base), fill=SOIL, width=S)
    d.line(p(x0 - 60, base, x0 - 10, base), fill=SOIL, width=S)
    for y in range(ground + 12, base, 12):
        xe = x0 - 10 - 50 * (y - ground) / (base - ground)
        d.line(p(xe, y, x0 - 14, y), fill=SOIL, width=S)
        d.polygon(p(x0 - 14, y - 2.5, x0 - 14, y + 2.5, x0 - 10, y), fill=SOIL)
    # axis marks and a dimension line under the building
    yd = 560
    d.line(p(x0, yd, x1, yd), fill=LINE_DIM, width=S)
    for x in cols:
        d.line(p(x, yd - 10, x, yd + 6), fill=LINE_DIM, width=S)
        d.line(p(x - 4, yd + 4, x + 4, yd - 4), fill=LINE, width=2 * S)
    for x, n in zip(cols, "1234"):
        d.ellipse(p(x - 9, 120 - 9, x + 9, 120 + 9), outline=LINE_DIM, width=S)
        d.line(p(x, 129, x, top - 6), fill=LINE_DIM, width=S)
    return cols


def title(img, d, cols):
    serif = ImageFont.truetype(SERIF_BOLD, 132 * S, index=SC)
    sans = ImageFont.truetype(SANS, 20 * S, index=SC)
    small = ImageFont.truetype(SANS, 13 * S, index=SC)
    # a soft shadow under the title
    shadow = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(shadow).text(p(78, 176), "岱墨", font=serif, fill=(0, 0, 0, 150))
    shadow = shadow.filter(ImageFilter.GaussianBlur(6 * S))
    img.alpha_composite(shadow)
    d = ImageDraw.Draw(img)
    d.text(p(72, 168), "岱墨", font=serif, fill=(232, 226, 212, 235))
    d.line(p(78, 372, 372, 372), fill=(200, 170, 120, 160), width=S)
    d.text(p(78, 386), "钢筋混凝土结构计算工具箱", font=sans, fill=(210, 215, 222, 200))
    d.text(p(78, 420), "地下室侧墙 · 人防构件 · 梁柱配筋 · 荷载与基础", font=small,
           fill=(160, 172, 186, 170))
    for x, n in zip(cols, "1234"):
        d.text(p(x, 120), n, font=small, fill=LINE, anchor="mm")


def main():
    img = gradient()
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    grid(d)
    cols = building(d)
    img.alpha_composite(layer)
    title(img, ImageDraw.Draw(img), cols)
    img = img.resize((W, H), Image.LANCZOS).convert("RGB")
    img.save(OUTPUT, optimize=True)
    print("wrote", OUTPUT)


if __name__ == "__main__":
    main()
