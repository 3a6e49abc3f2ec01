"""The full-width signs of code page 936 for the big font, in its 128-unit cell: full-width
letters, digits and punctuation from the Hershey glyphs, the Chinese punctuation, the
numbered and Roman-numeral signs, units, arrows, geometric and mathematical signs and
the box-drawing lines, drawn here.

A glyph is a list of pieces: ("line", [(x, y), ...]) or ("circle", cx, cy, r), in font
units with y upwards from the base line.
"""

import math
import unicodedata

CELL = 128
MID = 64


# --------------------------------------------------------------------------------------
# Hershey text
# --------------------------------------------------------------------------------------

HERSHEY_CAP = 21   # Hershey roman capitals: y -12 to 9, y downwards
HERSHEY_BASE = 9


class Hershey:
    """Lays out the Hershey glyphs of printable ASCII (the 95 first glyphs of the font)."""

    def __init__(self, glyphs):
        self.glyphs = glyphs

    def width(self, text):
        return sum(self._glyph(c)[1] - self._glyph(c)[0] for c in text)

    def _glyph(self, c):
        return self.glyphs[ord(c) - 32]

    def text(self, text, x, base, k, ky=None):
        """The strokes of `text` from x on the base line, k font units per Hershey unit
        across and ky (default k) upwards."""
        ky = k if ky is None else ky
        pieces = []
        for c in text:
            left, right, strokes = self._glyph(c)
            for s in strokes:
                pieces.append(("line", [(x + (px - left) * k, base + (HERSHEY_BASE - py) * ky)
                                        for px, py in s]))
            x += (right - left) * k
        return pieces

    def fitted(self, text, cap, base=None, width=CELL - 8):
        """`text` centred across the cell, capitals `cap` units tall, squeezed to `width`."""
        base = (CELL - cap) / 2 if base is None else base
        ky = cap / HERSHEY_CAP
        k = min(ky, width / max(1, self.width(text)))
        return self.text(text, (CELL - self.width(text) * k) / 2, base, k, ky)


# --------------------------------------------------------------------------------------
# Drawing helpers
# --------------------------------------------------------------------------------------

def line(*points):
    return ("line", list(points))


def circle(cx, cy, r):
    return ("circle", cx, cy, r)


def mirror(pieces):
    """The pieces mirrored across the cell's vertical centre line."""
    out = []
    for p in pieces:
        if p[0] == "line":
            out.append(("line", [(CELL - x, y) for x, y in p[1]]))
        else:
            out.append(("circle", CELL - p[1], p[2], p[3]))
    return out


def flip(pieces):
    """The pieces turned upside down within the cell."""
    return [("line", [(x, CELL - y) for x, y in p[1]]) for p in pieces]


def polygon(points):
    return line(*(list(points) + [points[0]]))


def filled(points, step=5):
    """A closed polygon with hatching across it, so that it reads as solid."""
    pieces = [polygon(points)]
    ys = [p[1] for p in points]
    y = min(ys) + step / 2
    while y < max(ys):
        xs = []
        for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
            if (y1 <= y < y2) or (y2 <= y < y1):
                xs.append(x1 + (y - y1) * (x2 - x1) / (y2 - y1))
        xs.sort()
        for a, b in zip(xs[0::2], xs[1::2]):
            pieces.append(line((a, y), (b, y)))
        y += step
    return pieces


def disc(cx, cy, r, step=5):
    pieces = [circle(cx, cy, r)]
    y = -r + step / 2
    while y < r:
        half = math.sqrt(r * r - y * y)
        pieces.append(line((cx - half, cy + y), (cx + half, cy + y)))
        y += step
    return pieces


def arc(cx, cy, r, start, end, steps=12):
    """A polyline along a circle from angle `start` to `end` (degrees)."""
    return line(*[(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
                   cy + r * math.sin(math.radians(start + (end - start) * i / steps)))
                  for i in range(steps + 1)])


def star(cx, cy, r):
    points = []
    for i in range(10):
        a = math.radians(90 + 36 * i)
        rr = r if i % 2 == 0 else r * 0.4
        points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return points


def arrow(angle):
    """An arrow through the cell pointing at `angle` degrees."""
    a = math.radians(angle)
    dx, dy = math.cos(a), math.sin(a)
    tip = (MID + 52 * dx, MID + 52 * dy)
    tail = (MID - 52 * dx, MID - 52 * dy)
    head = []
    for turn in (150, -150):
        b = math.radians(angle + turn)
        head.append((tip[0] + 26 * math.cos(b), tip[1] + 26 * math.sin(b)))
    return [line(tail, tip), line(head[0], tip, head[1])]


# --------------------------------------------------------------------------------------
# Box drawing
# --------------------------------------------------------------------------------------

BOX_ARMS = {"UP": ("up",), "DOWN": ("down",), "LEFT": ("left",), "RIGHT": ("right",),
            "VERTICAL": ("up", "down"), "HORIZONTAL": ("left", "right")}
BOX_ENDS = {"up": (MID, CELL), "down": (MID, 0), "left": (0, MID), "right": (CELL, MID)}


def box_arms(name):
    """The arms of a box-drawing character and their weights, from its Unicode name
    ("BOX DRAWINGS DOWN LIGHT AND RIGHT HEAVY"), with the dash count; None for a name
    of another form (arcs, diagonals)."""
    words = name.split()[2:]
    dashes = 1
    if "TRIPLE" in words:
        dashes = 3
    if "QUADRUPLE" in words:
        dashes = 4
    if "DOUBLE" in words and "DASH" in words:
        dashes = 2
    words = [w for w in words if w not in ("AND", "TRIPLE", "QUADRUPLE", "DASH")]
    weights = ("LIGHT", "HEAVY", "DOUBLE", "SINGLE")
    arms, pending = {}, []
    if words and words[0] in weights:
        weight = words[0]
        for w in words[1:]:
            if w not in BOX_ARMS:
                return None
            for a in BOX_ARMS[w]:
                arms[a] = weight
        return (arms, dashes) if arms else None
    for w in words:
        if w in BOX_ARMS:
            pending += BOX_ARMS[w]
        elif w in weights and pending:
            for a in pending:
                arms[a] = w
            pending = []
        else:
            return None
    return (arms, dashes) if arms and not pending else None


def box_glyph(arms, dashes):
    pieces = []
    for arm, weight in arms.items():
        end = BOX_ENDS[arm]
        offsets = {"LIGHT": [0], "SINGLE": [0], "HEAVY": [-2, 0, 2], "DOUBLE": [-6, 6]}[weight]
        vertical = arm in ("up", "down")
        for o in offsets:
            a = (MID + o, MID) if vertical else (MID, MID + o)
            b = (end[0] + o, end[1]) if vertical else (end[0], end[1] + o)
            if dashes == 1:
                pieces.append(line(a, b))
                continue
            # A dashed line runs through the whole cell: its two arms make one run.
            for i in range(dashes):
                t0, t1 = (i + 0.15) / dashes, (i + 0.85) / dashes
                pieces.append(line((a[0] + (b[0] - a[0]) * t0, a[1] + (b[1] - a[1]) * t0),
                                   (a[0] + (b[0] - a[0]) * t1, a[1] + (b[1] - a[1]) * t1)))
    return pieces


# --------------------------------------------------------------------------------------
# The signs
# --------------------------------------------------------------------------------------

def punctuation():
    left_corner = [line((100, 118), (66, 118), (66, 40))]
    left_white_corner = [line((104, 122), (60, 122), (60, 30), (72, 30), (72, 110), (104, 110),
                              (104, 122))]
    left_angle = [line((84, 120), (48, 64), (84, 8))]
    left_double_angle = [line((76, 120), (40, 64), (76, 8)), line((100, 120), (64, 64), (100, 8))]
    left_shell = [line((100, 120), (86, 120), (74, 106), (74, 22), (86, 8), (100, 8))]
    left_lenticular = [line((100, 120), (66, 120), (66, 8), (100, 8)),
                       line((100, 120), (78, 106), (78, 22), (100, 8)),
                       line((100, 120), (72, 113), (72, 15), (100, 8))]
    left_white_lenticular = [line((100, 120), (64, 120), (64, 8), (100, 8)),
                             line((76, 120), (76, 8))]
    left_quote = [line((104, 116), (96, 104), (98, 92))]
    right_quote = [line((30, 116), (32, 104), (24, 92))]
    left_double_quote = left_quote + [line((90, 116), (82, 104), (84, 92))]
    right_double_quote = right_quote + [line((44, 116), (46, 104), (38, 92))]
    signs = {
        0x3001: [line((20, 40), (44, 14))],
        0x02C9: [line((36, 112), (92, 112))],
        0x02C7: [line((40, 116), (64, 96), (88, 116))],
        0x00A8: disc(48, 108, 6, 4) + disc(80, 108, 6, 4),
        0x3002: [circle(30, 22, 12)],
        0x3003: [line((44, 110), (36, 94)), line((60, 110), (52, 94))],
        0x3005: [line((52, 118), (34, 84)), line((38, 92), (96, 92), (56, 10))],
        0x3007: [arc(MID, MID, 52, 0, 360, 36)],
        0x2014: [line((0, MID), (CELL, MID))],
        0x2015: [line((0, MID), (CELL, MID))],
        0x2016: [line((56, 124), (56, 4)), line((72, 124), (72, 4))],
        0x2026: sum((disc(x, 56, 5, 4) for x in (22, 64, 106)), []),
        0x2018: left_quote, 0x2019: right_quote,
        0x201C: left_double_quote, 0x201D: right_double_quote,
        0x2035: [line((58, 118), (70, 90))],
        0x301D: [line((96, 118), (88, 90)), line((112, 118), (104, 90))],
        0x301E: [line((24, 38), (16, 10)), line((40, 38), (32, 10))],
        0x2013: [line((16, MID), (112, MID))],
        0x3014: left_shell, 0x3015: mirror(left_shell),
        0x3008: left_angle, 0x3009: mirror(left_angle),
        0x300A: left_double_angle, 0x300B: mirror(left_double_angle),
        0x300C: left_corner, 0x300D: mirror(flip(left_corner)),
        0x300E: left_white_corner, 0x300F: mirror(flip(left_white_corner)),
        0x3016: left_white_lenticular, 0x3017: mirror(left_white_lenticular),
        0x3010: left_lenticular, 0x3011: mirror(left_lenticular),
        0x2236: disc(MID, 88, 5, 4) + disc(MID, 40, 5, 4),
        0x2237: sum((disc(x, y, 5, 4) for x in (44, 84) for y in (40, 88)), []),
        0x2032: [line((70, 118), (58, 90))],
        0x2033: [line((60, 118), (48, 90)), line((80, 118), (68, 90))],
        0x3013: filled([(8, 76), (120, 76), (120, 92), (8, 92)]) +
                filled([(8, 36), (120, 36), (120, 52), (8, 52)]),
        0x203B: [line((24, 104), (104, 24)), line((24, 24), (104, 104))] +
                sum((disc(x, y, 6, 4) for x, y in ((MID, 112), (MID, 16), (16, MID), (112, MID))), []),
    }
    return signs


def maths():
    return {
        0x2227: [line((20, 16), (64, 112), (108, 16))],
        0x2228: [line((20, 112), (64, 16), (108, 112))],
        0x2229: [line((24, 16), (24, 72)), arc(MID, 72, 40, 180, 0), line((104, 72), (104, 16))],
        0x222A: [line((24, 112), (24, 56)), arc(MID, 56, 40, 180, 360), line((104, 56), (104, 112))],
        0x2208: [line((104, 104), (64, 104)), arc(64, 64, 40, 90, 270), line((64, 24), (104, 24)),
                 line((24, 64), (100, 64))],
        0x2211: [line((104, 112), (24, 112), (72, 64), (24, 16), (104, 16))],
        0x220F: [line((16, 112), (112, 112)), line((36, 112), (36, 16)), line((92, 112), (92, 16))],
        0x221A: [line((12, 60), (28, 70), (56, 8), (84, 120), (124, 120))],
        0x22A5: [line((64, 112), (64, 16)), line((16, 16), (112, 16))],
        0x2225: [line((52, 120), (52, 8)), line((76, 120), (76, 8))],
        0x2220: [line((108, 104), (20, 16), (112, 16))],
        0x2312: [arc(MID, 20, 56, 20, 160)],
        0x2299: [circle(MID, MID, 48)] + disc(MID, MID, 8, 4),
        0x2295: [circle(MID, MID, 48), line((16, MID), (112, MID)), line((MID, 16), (MID, 112))],
        0x222B: [arc(84, 108, 10, 0, 180, 6), line((74, 108), (54, 20)), arc(44, 20, 10, 180, 360, 6)],
        0x222E: [arc(84, 108, 10, 0, 180, 6), line((74, 108), (54, 20)), arc(44, 20, 10, 180, 360, 6),
                 circle(64, 64, 18)],
        0x2252: [line((16, 76), (112, 76)), line((16, 52), (112, 52))] +
                 disc(24, 100, 5, 4) + disc(104, 28, 5, 4),
        0x2261: [line((16, 92), (112, 92)), line((16, 64), (112, 64)), line((16, 36), (112, 36))],
        0x224C: [line((16, 44), (112, 44)), line((16, 20), (112, 20)),
                 arc(40, 76, 24, 0, 180, 8), arc(88, 76, 24, 180, 360, 8)],
        0x2248: [arc(40, 76, 24, 0, 180, 8), arc(88, 76, 24, 180, 360, 8),
                 arc(40, 44, 24, 0, 180, 8), arc(88, 44, 24, 180, 360, 8)],
        0x223D: [arc(40, 64, 24, 180, 360, 8), arc(88, 64, 24, 0, 180, 8)],
        0x221D: [arc(48, 64, 24, 60, 300, 10), line((60, 85), (108, 40)), line((60, 43), (108, 88))],
        0x2260: [line((16, 80), (112, 80)), line((16, 48), (112, 48)), line((88, 112), (40, 16))],
        0x226E: [line((100, 112), (28, 64), (100, 16)), line((88, 120), (40, 8))],
        0x226F: [line((28, 112), (100, 64), (28, 16)), line((88, 120), (40, 8))],
        0x2264: [line((100, 116), (28, 80), (100, 44)), line((28, 24), (100, 24))],
        0x2265: [line((28, 116), (100, 80), (28, 44)), line((28, 24), (100, 24))],
        0x2266: [line((100, 120), (28, 88), (100, 56)), line((28, 36), (100, 36)), line((28, 14), (100, 14))],
        0x2267: [line((28, 120), (100, 88), (28, 56)), line((28, 36), (100, 36)), line((28, 14), (100, 14))],
        0x221E: [arc(40, 64, 24, 0, 360, 16), arc(88, 64, 24, 180, 540, 16)],
        0x2235: disc(MID, 104, 7, 4) + disc(28, 28, 7, 4) + disc(100, 28, 7, 4),
        0x2234: disc(MID, 28, 7, 4) + disc(28, 104, 7, 4) + disc(100, 104, 7, 4),
        0x2642: [circle(52, 52, 32), line((75, 75), (112, 112)), line((80, 112), (112, 112), (112, 80))],
        0x2640: [circle(MID, 80, 32), line((MID, 48), (MID, 8)), line((40, 28), (88, 28))],
        0x00D7: [line((28, 28), (100, 100)), line((28, 100), (100, 28))],
        0x00F7: [line((16, MID), (112, MID))] + disc(MID, 100, 7, 4) + disc(MID, 28, 7, 4),
        0x00B7: disc(MID, MID, 7, 4),
        0x2215: [line((24, 8), (104, 120))],
        0x2223: [line((MID, 124), (MID, 4))],
        0x221F: [line((24, 112), (24, 16), (112, 16))],
        0x22BF: [line((16, 16), (112, 16), (112, 112), (16, 16))],
    }


def shapes():
    signs = {
        0x2606: [polygon(star(MID, 60, 58))],
        0x2605: filled(star(MID, 60, 58), 4),
        0x25CB: [circle(MID, MID, 52)],
        0x25CF: disc(MID, MID, 52),
        0x25CE: [circle(MID, MID, 52), circle(MID, MID, 30)],
        0x25C7: [polygon([(MID, 120), (120, MID), (MID, 8), (8, MID)])],
        0x25C6: filled([(MID, 120), (120, MID), (MID, 8), (8, MID)]),
        0x25A1: [polygon([(14, 14), (114, 14), (114, 114), (14, 114)])],
        0x25A0: filled([(14, 14), (114, 14), (114, 114), (14, 114)]),
        0x25B3: [polygon([(MID, 116), (118, 16), (10, 16)])],
        0x25B2: filled([(MID, 116), (118, 16), (10, 16)]),
        0x25BD: [polygon([(MID, 12), (118, 112), (10, 112)])],
        0x25BC: filled([(MID, 12), (118, 112), (10, 112)]),
        0x2609: [circle(MID, MID, 48)] + disc(MID, MID, 10, 4),
        0x2192: arrow(0), 0x2190: arrow(180), 0x2191: arrow(90), 0x2193: arrow(270),
        0x2197: arrow(45), 0x2196: arrow(135), 0x2199: arrow(225), 0x2198: arrow(315),
        0x25E2: filled([(120, 8), (120, 120), (8, 8)]),
        0x25E3: filled([(8, 8), (8, 120), (120, 8)]),
        0x25E4: filled([(8, 8), (8, 120), (120, 120)]),
        0x25E5: filled([(8, 120), (120, 120), (120, 8)]),
        0x3012: [line((20, 112), (108, 112)), line((20, 84), (108, 84)), line((MID, 84), (MID, 8))],
        0x256D: [line((MID, 0), (MID, 32)), arc(MID + 32, 32, 32, 180, 90, 8), line((96, MID), (CELL, MID))],
        0x256E: [line((MID, 0), (MID, 32)), arc(MID - 32, 32, 32, 0, 90, 8), line((32, MID), (0, MID))],
        0x256F: [line((MID, CELL), (MID, 96)), arc(MID - 32, 96, 32, 0, -90, 8), line((32, MID), (0, MID))],
        0x2570: [line((MID, CELL), (MID, 96)), arc(MID + 32, 96, 32, 180, 270, 8),
                 line((96, MID), (CELL, MID))],
        0x2571: [line((0, 0), (CELL, CELL))],
        0x2572: [line((0, CELL), (CELL, 0))],
        0x2573: [line((0, 0), (CELL, CELL)), line((0, CELL), (CELL, 0))],
    }
    return signs


def hershey_signs(h):
    """Signs put together from Hershey letters and digits."""
    signs = {}
    # Full-width ASCII: the Hershey glyph at four font units a Hershey unit, centred in
    # the cell, capitals from 28 to 112 so that descenders stay in the cell.
    for code in range(0x21, 0x7F):
        c = chr(code)
        w = h.width(c) * 4
        signs[0xFF00 + code - 0x20] = h.text(c, (CELL - w) / 2, 28, 4)
    signs[0xFFE3] = [line((16, 120), (112, 120))]
    signs[0xFFE5] = h.fitted("Y", 84, 28) + [line((36, 62), (92, 62)), line((36, 46), (92, 46))]
    signs[0xFFE0] = h.fitted("c", 84, 28) + [line((64, 92), (64, 8))]
    signs[0xFFE1] = h.fitted("L", 84, 28) + [line((28, 70), (80, 70))]
    signs[0x00A4] = [circle(MID, MID, 28)] + [line((MID + 28 * dx, MID + 28 * dy),
                                                  (MID + 48 * dx, MID + 48 * dy))
                                             for dx, dy in ((0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))]
    signs[0x00A7] = h.fitted("S", 64, 52, 56) + h.fitted("S", 64, 12, 56)
    signs[0x2103] = [circle(22, 104, 10)] + h.text("C", 42, 28, 4)
    signs[0x2109] = [circle(22, 104, 10)] + h.text("F", 46, 28, 4)
    signs[0x2030] = h.text("%", 4, 28, 4) + [circle(110, 40, 9)]
    signs[0x2116] = h.text("N", 8, 28, 4) + h.text("o", 86, 52, 2.4) + [line((88, 44), (118, 44))]
    signs[0x2121] = h.fitted("TEL", 60)
    signs[0x2105] = h.text("c", 6, 72, 2.4) + [line((34, 12), (94, 116))] + h.text("o", 82, 14, 2.4)
    # Roman numerals and numbers in circles, in parentheses and with a full stop.
    romans = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"]
    for i, r in enumerate(romans):
        signs[0x2160 + i] = h.fitted(r, 88)
        if i < 10:
            signs[0x2170 + i] = h.fitted(r.lower(), 88, 28)
    for n in range(1, 21):
        signs[0x2473 + n] = h.fitted(f"({n})", 84, 28)
        signs[0x2487 + n] = h.fitted(f"{n}.", 84, 24)
    for n in range(1, 11):
        signs[0x245F + n] = [circle(MID, MID, 58)] + h.fitted(str(n), 64, None, 76)
    # Units: the letters as full-width letters, squeezed into the cell.
    units = {0x338E: "mg", 0x338F: "kg", 0x339C: "mm", 0x339D: "cm", 0x339E: "km", 0x33C4: "cc"}
    for code, text in units.items():
        signs[code] = h.fitted(text, 84, 28)
    signs[0x33A1] = h.text("m", 4, 28, 4) + h.text("2", 88, 84, 1.8)
    return signs


CHINESE_NUMERALS = "一二三四五六七八九十"


def parenthesized_numerals(strokes_of):
    """The parenthesised Chinese numerals: the character at half size between
    parentheses. `strokes_of(char)` gives a character's strokes in the cell."""
    signs = {}
    for i, char in enumerate(CHINESE_NUMERALS):
        strokes = strokes_of(char)
        if not strokes:
            continue
        inner = [line(*[(MID + (x - MID) * 0.55, MID + (y - MID) * 0.55) for x, y in s])
                 for s in strokes]
        signs[0x3220 + i] = [arc(60, MID, 56, 140, 220, 8)] + inner + [arc(68, MID, 56, 40, -40, 8)]
    return signs


def box_signs():
    signs = {}
    for code in range(0x2500, 0x2570):
        arms = box_arms(unicodedata.name(chr(code), ""))
        if arms is not None:
            signs[code] = box_glyph(*arms)
    return signs


def all_signs(hershey_glyphs, strokes_of):
    """Code point -> pieces, for every sign drawn here; `strokes_of(char)` gives the
    strokes of a Chinese character in the cell."""
    h = Hershey(hershey_glyphs)
    signs = {0x3000: []}
    for part in (hershey_signs(h), punctuation(), maths(), shapes(), box_signs(),
                 parenthesized_numerals(strokes_of)):
        signs.update(part)
    return signs
