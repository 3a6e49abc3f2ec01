#!/usr/bin/python3
# Builds the rebar-symbol TrueType font "DODI" from outlines drawn here.
#
# Usage: dodi_font.py OUTPUT.ttf   (needs Debian's python3-fontforge)
#
# The font holds one glyph for each of the ten steel grades, at the character codes 130-139
# (grade g at 129 + g), again at U+F082-U+F08B (where the text engine puts the codes 128-159,
# which are control characters to it) and at the letters "A"-"J" (grade g at 'A' + g - 1),
# so that a grade written either way shows as its symbol. Everything else (digits, "@", CJK) comes from
# the fallback fonts of the text engine. Units: em 1000, ascent 800, descent 200.
#
# Every symbol is built on one base, a ring (centre (330, 330), outer radius 270, stroke 56)
# crossed by a vertical stem (x 302-358, y -30 to 690). The grades differ by marks:
#   grade 1  (130, A)  the base alone
#   grade 2  (131, B)  one horizontal bar across the stem, low inside the ring
#   grade 3  (132, C)  two such bars
#   grade 4  (133, D)  three such bars
#   grade 5  (134, E)  two bars and a small "E" right of the ring, on the baseline
#   grade 6  (135, F)  one bar and a small "F"
#   grade 7  (136, G)  two bars and a small "F"
#   grade 8  (137, H)  the base with a small "R" and a small "H"
#   grade 9  (138, I)  the base with a small "R"
#   grade 10 (139, J)  a second, inner ring inside the base
import math
import sys

import fontforge

ADVANCE = 700
CX, CY = 330, 330
OUTER, STROKE = 270, 56


def polygon(pen, points):
    pen.moveTo(points[0])
    for p in points[1:]:
        pen.lineTo(p)
    pen.closePath()


def rect(pen, x0, y0, x1, y1):
    # clockwise, as TrueType wants outer contours
    polygon(pen, [(x0, y0), (x0, y1), (x1, y1), (x1, y0)])


def circle(pen, cx, cy, r, clockwise, steps=64):
    pts = []
    for i in range(steps):
        a = 2 * math.pi * i / steps
        if clockwise:
            a = -a
        pts.append((round(cx + r * math.cos(a)), round(cy + r * math.sin(a))))
    polygon(pen, pts)


def ring(pen, cx, cy, outer, stroke):
    circle(pen, cx, cy, outer, True)
    circle(pen, cx, cy, outer - stroke, False)


def base(pen):
    ring(pen, CX, CY, OUTER, STROKE)
    rect(pen, CX - 28, -30, CX + 28, 690)


def bars(pen, count):
    # short bars across the stem, from the lower part of the ring upwards
    for i in range(count):
        y = 150 + i * 90
        rect(pen, CX - 120, y, CX + 120, y + 44)


# Small letters right of the ring, 200 high, strokes 36 wide, starting at x.
def letter_e(pen, x):
    rect(pen, x, 0, x + 36, 200)
    rect(pen, x, 0, x + 110, 36)
    rect(pen, x, 82, x + 95, 118)
    rect(pen, x, 164, x + 110, 200)


def letter_f(pen, x):
    rect(pen, x, 0, x + 36, 200)
    rect(pen, x, 82, x + 95, 118)
    rect(pen, x, 164, x + 110, 200)


def letter_r(pen, x):
    rect(pen, x, 0, x + 36, 200)
    rect(pen, x, 164, x + 100, 200)
    rect(pen, x, 90, x + 100, 126)
    rect(pen, x + 74, 90, x + 110, 200)
    polygon(pen, [(x + 40, 90), (x + 80, 90), (x + 120, 0), (x + 80, 0)])


def letter_h(pen, x):
    rect(pen, x, 0, x + 36, 200)
    rect(pen, x + 74, 0, x + 110, 200)
    rect(pen, x, 82, x + 110, 118)


MARK_X = CX + OUTER - 20

GRADES = [
    lambda p: (base(p),),
    lambda p: (base(p), bars(p, 1)),
    lambda p: (base(p), bars(p, 2)),
    lambda p: (base(p), bars(p, 3)),
    lambda p: (base(p), bars(p, 2), letter_e(p, MARK_X)),
    lambda p: (base(p), bars(p, 1), letter_f(p, MARK_X)),
    lambda p: (base(p), bars(p, 2), letter_f(p, MARK_X)),
    lambda p: (base(p), letter_r(p, MARK_X), letter_h(p, MARK_X + 130)),
    lambda p: (base(p), letter_r(p, MARK_X)),
    lambda p: (base(p), ring(p, CX, CY, OUTER - 110, STROKE)),
]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: dodi_font.py OUTPUT.ttf")
    font = fontforge.font()
    font.encoding = "UnicodeFull"
    font.familyname = "DODI"
    font.fontname = "DODI"
    font.fullname = "DODI"
    font.weight = "Regular"
    font.copyright = "Drawn for Quarnel3D"
    font.version = "1.0"
    font.em = 1000
    font.ascent = 800
    font.descent = 200

    notdef = font.createChar(-1, ".notdef")
    notdef.width = ADVANCE
    space = font.createChar(0x20, "space")
    space.width = ADVANCE // 2

    for index, draw in enumerate(GRADES):
        grade = index + 1
        glyph = font.createChar(129 + grade, "grade%d" % grade)
        pen = glyph.glyphPen()
        draw(pen)
        pen = None
        glyph.removeOverlap()
        glyph.correctDirection()
        glyph.width = ADVANCE + (130 if grade == 8 else 0)
        for code, suffix in ((ord("A") + index, "letter"), (0xF000 + 129 + grade, "private")):
            alias = font.createChar(code, "grade%d.%s" % (grade, suffix))
            alias.addReference("grade%d" % grade)
            alias.width = glyph.width

    font.generate(sys.argv[1], flags=("opentype",))


main()
