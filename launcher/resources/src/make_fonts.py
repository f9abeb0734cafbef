#!/usr/bin/env python3
"""Draws the launcher's two symbol fonts and writes them as TrueType files:

  icon_works.ttf    family "Icon-Works Regular": "K" a magnifying glass, "0" a rectangle with an
                    arrow leaving it towards the upper right (the search-start and search-next
                    buttons)
  software_kit.ttf  family "Software Kit 7": "_" a waste bin (the search-clear button)

Each font also has .notdef and a space. Outlines are in font units, 1000 to the em, y upwards;
the line runs from 800 above to 200 below the baseline, and every pictogram is centred on
y = 300, the middle of that line, so that a button that centres its text line centres the picture.

Usage: make_fonts.py OUTPUT_FOLDER. Needs python3-fonttools."""
import math
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable

UNITS_PER_EM = 1000
ASCENT = 800
DESCENT = 200
ADVANCE = 1000
# A fixed date (2026-01-01), so that a run on unchanged outlines writes the same bytes.
TIMESTAMP = 3850070400


# A contour is a list of (x, y, on_curve) points whose first point is on the curve. TrueType fills
# by the non-zero rule: outer contours run clockwise, holes counter-clockwise.

def signed_area(contour):
    pts = [(x, y) for x, y, _ in contour]
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1])) / 2


def oriented(contour, hole=False):
    clockwise = signed_area(contour) < 0
    if clockwise == hole:
        contour = [contour[0]] + contour[:0:-1]
    return contour


def polygon(points, hole=False):
    return oriented([(x, y, True) for x, y in points], hole)


def circle(cx, cy, r, hole=False):
    # Eight quadratic arcs; each control point lies where the tangents at the arc's ends meet.
    pts = []
    for k in range(8):
        a = math.radians(45 * k)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a), True))
        b = math.radians(45 * k + 22.5)
        rc = r / math.cos(math.radians(22.5))
        pts.append((cx + rc * math.cos(b), cy + rc * math.sin(b), False))
    return oriented(pts, hole)


def rounded_rect(x0, y0, x1, y1, r, hole=False):
    # One quadratic arc per corner, its control point at the corner itself.
    pts = [
        (x0 + r, y0, True), (x1 - r, y0, True), (x1, y0, False), (x1, y0 + r, True),
        (x1, y1 - r, True), (x1, y1, False), (x1 - r, y1, True), (x0 + r, y1, True),
        (x0, y1, False), (x0, y1 - r, True), (x0, y0 + r, True), (x0, y0, False),
    ]
    return oriented(pts, hole)


def bar(p, q, half_width):
    """A rectangle of the given half width along the segment from p to q."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * half_width, dx / length * half_width
    return polygon([(p[0] + nx, p[1] + ny), (q[0] + nx, q[1] + ny),
                    (q[0] - nx, q[1] - ny), (p[0] - nx, p[1] - ny)])


def glyph_of(contours):
    pen = TTGlyphPen(None)
    for contour in contours:
        pts = [(round(x), round(y), on) for x, y, on in contour]
        pen.moveTo(pts[0][:2])
        pending = []
        for x, y, on in pts[1:]:
            if on:
                if pending:
                    pen.qCurveTo(*pending, (x, y))
                    pending = []
                else:
                    pen.lineTo((x, y))
            else:
                pending.append((x, y))
        if pending:
            pen.qCurveTo(*pending, pts[0][:2])
        pen.closePath()
    return pen.glyph()


def notdef():
    return glyph_of([polygon([(100, 0), (100, 700), (600, 700), (600, 0)]),
                     polygon([(170, 70), (170, 630), (530, 630), (530, 70)], hole=True)])


def magnifying_glass():
    # A ring, and a handle that starts in the ring's metal (not in its hole) and goes down to the
    # right at 45 degrees, thinner at the neck than at the grip.
    cx, cy = 390, 410
    d = (math.sqrt(0.5), -math.sqrt(0.5))
    along = lambda t: (cx + d[0] * t, cy + d[1] * t)
    return glyph_of([
        circle(cx, cy, 300),
        circle(cx, cy, 205, hole=True),
        bar(along(250), along(380), 62),
        bar(along(360), along(600), 100),
        circle(*along(600), 100),
    ])


def box_with_arrow():
    # An open box: its outline misses the top right corner, through which an arrow leaves it
    # towards the upper right.
    frame = polygon([(360, 440), (100, 440), (100, -100), (640, -100), (640, 160),
                     (555, 160), (555, -15), (185, -15), (185, 355), (360, 355)])
    d = (math.sqrt(0.5), math.sqrt(0.5))
    n = (-d[1], d[0])
    tail, length, head_length, shaft, head = (320, 120), 820, 240, 48, 160
    at = lambda t, s: (tail[0] + d[0] * t + n[0] * s, tail[1] + d[1] * t + n[1] * s)
    neck = length - head_length
    arrow = polygon([at(0, shaft), at(neck, shaft), at(neck, head), at(length, 0),
                     at(neck, -head), at(neck, -shaft), at(0, -shaft)])
    return glyph_of([frame, arrow])


def waste_bin():
    # Lid with a handle, a body narrowing to the bottom, three slots in the body.
    body = oriented([(200, 520, True), (800, 520, True), (750, -60, True), (745, -120, False),
                     (690, -120, True), (310, -120, True), (255, -120, False), (250, -60, True)])
    handle = polygon([(390, 620), (390, 730), (610, 730), (610, 620), (545, 620),
                      (545, 670), (455, 670), (455, 620)])
    slots = [rounded_rect(x - 32, -30, x + 32, 430, 32, hole=True) for x in (365, 500, 635)]
    return glyph_of([body, *slots, rounded_rect(140, 560, 860, 650, 30), handle])


def space():
    return TTGlyphPen(None).glyph()


def build(path, family, postscript, glyphs, cmap):
    order = list(glyphs)
    fb = FontBuilder(UNITS_PER_EM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    metrics = {}
    for name, glyph in glyphs.items():
        glyph.recalcBounds(fb.font["glyf"])
        advance = 600 if name == "space" else ADVANCE
        metrics[name] = (advance, getattr(glyph, "xMin", 0))
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    fb.setupNameTable({
        "copyright": "Drawn for the QOR launcher.",
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": "QOR: " + family,
        "fullName": family,
        "version": "Version 1.000",
        "psName": postscript,
    }, mac=False)
    fb.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
                usWinAscent=ASCENT, usWinDescent=DESCENT, sxHeight=500, sCapHeight=700,
                achVendID="QOR ", fsType=0, fsSelection=0x40, usWeightClass=400,
                ulUnicodeRange1=1, ulCodePageRange1=1)
    fb.setupPost()
    fb.setupHead(unitsPerEm=UNITS_PER_EM, created=TIMESTAMP, modified=TIMESTAMP,
                 fontRevision=1.0)
    # Smooth (grey) rendering at every size: the outlines carry no hints.
    gasp = newTable("gasp")
    gasp.version = 1
    gasp.gaspRange = {0xFFFF: 0x000F}
    fb.font["gasp"] = gasp
    fb.font.recalcTimestamp = False
    fb.save(path)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.getcwd()
    build(os.path.join(out, "icon_works.ttf"), "Icon-Works Regular", "IconWorks-Regular",
          {".notdef": notdef(), "space": space(), "K": magnifying_glass(), "zero": box_with_arrow()},
          {0x20: "space", ord("K"): "K", ord("0"): "zero"})
    build(os.path.join(out, "software_kit.ttf"), "Software Kit 7", "SoftwareKit7",
          {".notdef": notdef(), "space": space(), "underscore": waste_bin()},
          {0x20: "space", ord("_"): "underscore"})


if __name__ == "__main__":
    main()
