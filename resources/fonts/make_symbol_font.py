#!/usr/bin/python3
"""Build DaimoSymbols.ttf, the small fallback font for the private-use signs
in captions and calculation reports.

    /usr/bin/python3 make_symbol_font.py [SOURCE.ttf] [OUTPUT.ttf]

Digit, minus and slash outlines come from DejaVu Sans (its own superscript
and subscript glyphs where it has them); the ribbed-bar sign is drawn here.
The generated font is committed, so the build never runs this script.

    U+E001  ribbed-bar sign, grade II (HRB335): circle, stem, foot bar
    U+E010  superscript 2      mm2, N/mm2, kN/m2
    U+E011  superscript 3      m3, kN/m3
    U+E017  superscript -3     exponent after "x10"
    U+E033  superscript -5     exponent after "x10"
    U+E034  superscript 6      exponent after "x10"
    U+E035  superscript 6      exponent after "x10"
    U+E042  superscript 6      exponent after "x10"
    U+E029  superscript 1/2    power after the bracket of a square root
    U+E040  subscript 1        between alpha and fc (alpha1)
"""

import math
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen, RecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.misc.timeTools import timestampFromString
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import flagOverlapSimple

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
OUTPUT = os.path.join(HERE, "DaimoSymbols.ttf")

FAMILY = "Daimo Symbols"
BUILD_DATE = "Mon Dec 22 00:00:00 2025"
UPEM = 2048  # same as the source, so its outlines need no rescaling

# Vertical metrics close to Noto Sans CJK SC (1160 / -288 per 1000), so a
# line does not grow when a sign falls back to this font.
ASCENT = 2376
DESCENT = -590

# Sidebearings of the small signs: tight, they follow "mm" or "10" directly.
SIDE = 40
GAP = 45  # between the parts of a composed exponent

# Superscript minus: a plain bar, a little heavier and narrower than DejaVu's
# U+207B, to match the weight of its superscript digits.
MINUS_WIDTH = 500
MINUS_THICK = 110
MINUS_Y = 1050  # bottom of the bar, around the middle of the digits


class Piece:
    """One drawn piece of a glyph: a recording of outlines plus its bounds."""

    def __init__(self, recording, bounds):
        self.recording = recording
        self.bounds = bounds


def source_part(glyphset, name, scale=1.0, dy=0.0, sx=None):
    rec = DecomposingRecordingPen(glyphset)  # composites become outlines
    sx = scale if sx is None else sx
    glyphset[name].draw(TransformPen(rec, (sx, 0, 0, scale, 0, dy)))
    bp = BoundsPen(None)
    rec.replay(bp)
    return Piece(rec, bp.bounds)


def rect_part(x0, y0, x1, y1):
    rec = RecordingPen()
    # clockwise: the outer contour direction of TrueType
    rec.moveTo((x0, y0))
    rec.lineTo((x0, y1))
    rec.lineTo((x1, y1))
    rec.lineTo((x1, y0))
    rec.closePath()
    return Piece(rec, (x0, y0, x1, y1))


def ellipse_contour(pen, cx, cy, rx, ry, clockwise):
    """An ellipse from eight quadratic arcs (error far below one unit)."""
    n = 8
    step = 2 * math.pi / n
    k = 1 / math.cos(step / 2)  # off-curve point radius factor
    sign = -1 if clockwise else 1
    on = lambda i: (cx + rx * math.cos(sign * i * step), cy + ry * math.sin(sign * i * step))
    off = lambda i: (
        cx + k * rx * math.cos(sign * (i + 0.5) * step),
        cy + k * ry * math.sin(sign * (i + 0.5) * step),
    )
    pen.moveTo(on(0))
    for i in range(n):
        pen.qCurveTo(off(i), on(i + 1))
    pen.closePath()


def bar_sign_part():
    """Grade II ribbed-bar sign: an upright ellipse, a vertical stem through
    it standing out above and below, and a short foot bar under the stem."""
    cx, cy = 560, 735
    rx, ry = 480, 560  # outer radii: the ellipse spans y 175 .. 1295
    ring = 165  # weight of the ellipse
    stem = 180
    stem_top, stem_bottom = 1560, -250
    foot_w, foot_h = 600, 160
    rec = RecordingPen()
    ellipse_contour(rec, cx, cy, rx, ry, clockwise=True)
    ellipse_contour(rec, cx, cy, rx - ring, ry - ring, clockwise=False)
    for x0, y0, x1, y1 in (
        (cx - stem / 2, stem_bottom, cx + stem / 2, stem_top),
        (cx - foot_w / 2, stem_bottom, cx + foot_w / 2, stem_bottom + foot_h),
    ):
        rect_part(x0, y0, x1, y1).recording.replay(rec)
    return Piece(rec, (cx - rx, stem_bottom, cx + rx, stem_top))


def compose(parts, lsb=SIDE, rsb=SIDE, gap=GAP, overlapping=False):
    """Set the parts side by side; return (TrueType glyph, advance width)."""
    pen = TTGlyphPen(None)
    x = lsb
    for i, part in enumerate(parts):
        if i:
            x += gap
        xmin, _, xmax, _ = part.bounds
        part.recording.replay(TransformPen(pen, (1, 0, 0, 1, x - xmin, 0)))
        x += xmax - xmin
    glyph = pen.glyph()
    if overlapping:  # contours cross each other: tell rasterisers so
        glyph.flags[0] |= flagOverlapSimple
    return glyph, int(round(x + rsb))


def notdef_glyph():
    pen = TTGlyphPen(None)
    for x0, y0, x1, y1, cw in ((100, 0, 900, 1500, True), (200, 100, 800, 1400, False)):
        pts = [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
        if not cw:
            pts.reverse()
        pen.moveTo(pts[0])
        for p in pts[1:]:
            pen.lineTo(p)
        pen.closePath()
    return pen.glyph(), 1000


def build(source_path, output_path):
    src = TTFont(source_path)
    gs = src.getGlyphSet()
    cmap = src.getBestCmap()

    def sup(ch):
        return source_part(gs, cmap[ord(ch)])

    minus = rect_part(0, MINUS_Y, MINUS_WIDTH, MINUS_Y + MINUS_THICK)
    # The slash of the 1/2 exponent: DejaVu's slash brought down to the
    # height of the superscript digits.
    sb = BoundsPen(None)
    gs["slash"].draw(sb)
    s = (1520 - 668 + 120) / (sb.bounds[3] - sb.bounds[1])
    slash = source_part(gs, "slash", scale=s, sx=s * 0.9, dy=668 - 60 - sb.bounds[1] * s)
    # Subscript one: DejaVu sets U+2081 on the baseline; drop it below.
    sub_one = source_part(gs, cmap[0x2081], dy=-290)

    six = lambda: [sup("\u2076")]
    glyphs = {
        0xE001: compose([bar_sign_part()], lsb=90, rsb=90, overlapping=True),
        0xE010: compose([sup("\u00b2")]),
        0xE011: compose([sup("\u00b3")]),
        0xE017: compose([minus, sup("\u00b3")]),
        0xE033: compose([minus, sup("\u2075")]),
        0xE034: compose(six()),
        0xE035: compose(six()),
        0xE042: compose(six()),
        0xE029: compose([sup("\u00b9"), slash, sup("\u00b2")], gap=0),
        0xE040: compose([sub_one], lsb=20),
    }

    order = [".notdef", "space"] + ["uni%04X" % cp for cp in sorted(glyphs)]
    glyf = {".notdef": notdef_glyph()[0], "space": TTGlyphPen(None).glyph()}
    hmtx_w = {".notdef": 1000, "space": src["hmtx"]["space"][0]}
    for cp, (g, w) in glyphs.items():
        glyf["uni%04X" % cp] = g
        hmtx_w["uni%04X" % cp] = w

    fb = FontBuilder(UPEM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({0x20: "space", **{cp: "uni%04X" % cp for cp in glyphs}})
    fb.setupGlyf(glyf)
    metrics = {}
    for name in order:
        g = fb.font["glyf"][name]
        g.recalcBounds(fb.font["glyf"])
        metrics[name] = (hmtx_w[name], getattr(g, "xMin", 0))
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=DESCENT, lineGap=0)

    def src_name(i):
        rec = src["name"].getName(i, 3, 1, 0x409)
        return rec.toUnicode() if rec else ""

    fb.setupNameTable(
        {
            "copyright": "Daimo symbol font. Digit outlines from DejaVu Sans:\n" + src_name(0),
            "familyName": FAMILY,
            "styleName": "Regular",
            "uniqueFontIdentifier": FAMILY + " Regular 1.000",
            "fullName": FAMILY + " Regular",
            "psName": "DaimoSymbols-Regular",
            "version": "Version 1.000",
            "description": "Superscripts, subscript and the ribbed-bar sign "
            "at private-use code points, for reinforced-concrete reports.",
            "licenseDescription": src_name(13),
            "licenseInfoURL": src_name(14),
        }
    )
    fb.setupOS2(
        sTypoAscender=ASCENT,
        sTypoDescender=DESCENT,
        sTypoLineGap=0,
        usWinAscent=ASCENT,
        usWinDescent=-DESCENT,
        sxHeight=1120,
        sCapHeight=1493,
        achVendID="DAIM",
        fsType=0,
        usWeightClass=400,
        fsSelection=0x40,  # REGULAR
        ulCodePageRange1=1,  # Latin 1, for systems that want a code page
    )
    fb.setupPost()
    # fixed time stamps, so the same sources give the same file
    fb.font.recalcTimestamp = False
    fb.font["head"].created = fb.font["head"].modified = timestampFromString(BUILD_DATE)
    fb.save(output_path)

    # Read back and check the character map.
    out = TTFont(output_path)
    mapped = set(out.getBestCmap())
    expected = {0x20} | set(glyphs)
    if mapped != expected:
        sys.exit("character map mismatch: %s" % sorted(mapped ^ expected))
    print("wrote %s: %d glyphs" % (output_path, len(order)))


if __name__ == "__main__":
    args = sys.argv[1:]
    build(args[0] if args else SOURCE, args[1] if len(args) > 1 else OUTPUT)
