#!/usr/bin/env python3
"""Draws the ribbon, menu and toolbar pictures of the host and of every module from their
lists, and writes them as bitmaps beside each list. Run it again after changing a list or a
picture; the bitmaps are committed and compiled into the modules with their resources.

    tools/ribbon_bitmaps.py [--check] [list ...]

Without lists it takes every list of the tree (LISTS). With --check it writes nothing and
fails, naming them, when the committed files are not what the lists draw.

A list (pictures.txt) has one file a line, with an optional remark after '#':

    <file> <size> <background> <picture> [<picture> ...]

A file of one picture is one square bitmap; of more, a strip of squares left to right in
that order. Sizes are 16 or 32 pixels (48 also for icons). Backgrounds: "white" or
"magenta" (24-bit, the colour the ribbon or the image list takes as transparent), "alpha"
(32-bit, transparent outside the picture), "icon" (an .ico of the sizes given as 16,32,48).

Each picture shows what its command does, drawn from a few strokes and shapes on a grid of
16 units (one unit a pixel at 16 px, two at 32 px), so that lines fall on whole pixels at
either size."""
import math
import pathlib
import struct
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LISTS = [
    "host/resources/pictures.txt",
    "plugins/korvath/entry/resources/pictures.txt",
    "plugins/zelmont/entry/resources/pictures.txt",
    "plugins/pellimor/entry/resources/pictures.txt",
    "plugins/durvane/entry/resources/pictures.txt",
    "plugins/nostrel/entry/resources/pictures.txt",
    "plugins/haldric/entry/resources/pictures.txt",
    "plugins/mirvale/entry/resources/pictures.txt",
]

BACKGROUNDS = {"white": (255, 255, 255), "magenta": (255, 0, 255)}

# The colours of the pictures: none is white or magenta, which are the transparent keys.
INK = (50, 54, 62)         # outlines, lines and text
PAPER = (250, 250, 246)    # sheets, table cells
CONCRETE = (168, 172, 178) # members in section or elevation
CONCRETE_DARK = (112, 116, 124)
BEAM = (70, 122, 196)      # the member a command draws
BEAM_DARK = (34, 72, 140)
WOOD = (222, 166, 92)      # formwork panels
WOOD_DARK = (150, 96, 40)
BAR = (196, 52, 44)        # reinforcing bars, things removed
GREEN = (44, 150, 70)      # things added, done
AXIS = (176, 30, 36)       # axis lines
GOLD = (226, 176, 32)
SKY = (120, 190, 230)
HEADER = (88, 138, 200)    # a table's header row


class Canvas:
    """Shapes in 16 units on a square of `size` pixels; each pixel takes the colour of the
    last shape that covers most of it (no blending, so the backgrounds stay transparent)."""

    SAMPLES = 3

    def __init__(self, size):
        self.size = size
        self.scale = size / 16.0
        self.pixels = [[None] * size for _ in range(size)]

    def shape(self, colour, inside, box=None):
        """`box` (u0, v0, u1, v1), when given, holds every point the shape covers: the pixels
        outside it are not sampled (a line's strokes touch a few of a picture's pixels, and
        sampling all of them for each stroke made the drawing of every list take seconds)."""
        n = self.SAMPLES
        offsets = [(i + 0.5) / n for i in range(n)]
        columns = rows = range(self.size)
        if box is not None:
            u0, v0, u1, v1 = box
            # A pixel's samples lie inside it: one pixel more on each side is a margin.
            columns = range(max(0, math.floor(u0 * self.scale) - 1), min(self.size, math.ceil(u1 * self.scale) + 1))
            rows = range(max(0, math.floor(v0 * self.scale) - 1), min(self.size, math.ceil(v1 * self.scale) + 1))
        for py in rows:
            for px in columns:
                hits = 0
                for oy in offsets:
                    v = (py + oy) / self.scale
                    for ox in offsets:
                        if inside((px + ox) / self.scale, v):
                            hits += 1
                if hits * 2 > n * n:
                    self.pixels[py][px] = colour

    # ---- shapes ----

    def rect(self, x0, y0, x1, y1, fill=None, edge=INK, width=1.0):
        if fill:
            self.shape(fill, lambda u, v: x0 <= u <= x1 and y0 <= v <= y1, (x0, y0, x1, y1))
        if edge:
            self.shape(edge, lambda u, v: x0 <= u <= x1 and y0 <= v <= y1 and not (
                x0 + width <= u <= x1 - width and y0 + width <= v <= y1 - width), (x0, y0, x1, y1))

    def line(self, points, colour=INK, width=1.0):
        half = width / 2.0
        # Each segment with the box its stroke stays in, so that a sample far from it is
        # passed over without measuring the distance.
        segments = [(a, b, min(a[0], b[0]) - half, min(a[1], b[1]) - half, max(a[0], b[0]) + half,
                     max(a[1], b[1]) + half) for a, b in zip(points, points[1:])]
        xs = [x for x, _ in points]
        ys = [y for _, y in points]
        self.shape(colour, lambda u, v: any(u0 <= u <= u1 and v0 <= v <= v1 and _near(u, v, a, b, half)
                                            for a, b, u0, v0, u1, v1 in segments),
                   (min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half))

    def polygon(self, points, fill=None, edge=INK, width=1.0):
        if fill:
            xs = [x for x, _ in points]
            ys = [y for _, y in points]
            self.shape(fill, lambda u, v: _in_polygon(u, v, points), (min(xs), min(ys), max(xs), max(ys)))
        if edge:
            self.line(points + [points[0]], edge, width)

    def circle(self, cx, cy, r, fill=None, edge=INK, width=1.0):
        if fill:
            self.shape(fill, lambda u, v: math.hypot(u - cx, v - cy) <= r, (cx - r, cy - r, cx + r, cy + r))
        if edge:
            self.shape(edge, lambda u, v: r - width <= math.hypot(u - cx, v - cy) <= r,
                       (cx - r, cy - r, cx + r, cy + r))

    def arc(self, cx, cy, r, start, end, colour=INK, width=1.0, arrow=True):
        """An arc from `start` to `end` degrees (counter-clockwise on the screen for end >
        start), with an arrowhead at its end."""
        steps = max(4, int(abs(end - start) / 10))
        points = [(cx + r * math.cos(math.radians(start + (end - start) * k / steps)),
                   cy - r * math.sin(math.radians(start + (end - start) * k / steps))) for k in range(steps + 1)]
        self.line(points, colour, width)
        if arrow:
            a = math.radians(end)
            tip = (cx + r * math.cos(a), cy - r * math.sin(a))
            # the direction of travel at the end
            sign = 1 if end > start else -1
            dx, dy = -math.sin(a) * sign, -math.cos(a) * sign
            self.arrowhead(tip, (dx, dy), colour, 3.0)

    def arrowhead(self, tip, direction, colour=INK, length=3.0):
        dx, dy = direction
        norm = math.hypot(dx, dy) or 1.0
        dx, dy = dx / norm, dy / norm
        x, y = tip
        back = (x - dx * length, y - dy * length)
        left = (back[0] - dy * length * 0.75, back[1] + dx * length * 0.75)
        right = (back[0] + dy * length * 0.75, back[1] - dx * length * 0.75)
        self.polygon([(x + dx * 0.6, y + dy * 0.6), left, right], fill=colour, edge=None)

    def arrow(self, a, b, colour=INK, width=1.5):
        dx, dy = b[0] - a[0], b[1] - a[1]
        norm = math.hypot(dx, dy) or 1.0
        end = (b[0] - dx / norm * 2.0, b[1] - dy / norm * 2.0)
        self.line([a, end], colour, width)
        self.arrowhead(b, (dx, dy), colour, 3.5)

    def dashed(self, a, b, colour, width=1.0, dash=2.0, gap=1.5):
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        t = 0.0
        while t < length:
            t1 = min(length, t + dash)
            p = (a[0] + (b[0] - a[0]) * t / length, a[1] + (b[1] - a[1]) * t / length)
            q = (a[0] + (b[0] - a[0]) * t1 / length, a[1] + (b[1] - a[1]) * t1 / length)
            self.line([p, q], colour, width)
            t = t1 + gap


def _near(u, v, a, b, half):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((u - ax) * dx + (v - ay) * dy) / length2))
    return (u - ax - t * dx) ** 2 + (v - ay - t * dy) ** 2 <= half * half


def _in_polygon(u, v, points):
    inside = False
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if (y0 > v) != (y1 > v) and u < x0 + (v - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


# ---- pieces several pictures share ----

def sheet(c, x0=3, y0=1.5, x1=13, y1=14.5, fold=3):
    """A sheet of paper with its top right corner folded."""
    c.polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)], fill=PAPER)
    c.line([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)])


def table(c, x0=1.5, y0=2.5, x1=14.5, y1=13.5, rows=4, columns=3):
    """A table: a coloured header row, then ruled rows and columns."""
    c.rect(x0, y0, x1, y1, fill=PAPER)
    step = (y1 - y0) / rows
    c.rect(x0, y0, x1, y0 + step, fill=HEADER)
    for k in range(1, rows):
        c.line([(x0, y0 + k * step), (x1, y0 + k * step)])
    for k in range(1, columns):
        x = x0 + (x1 - x0) * k / columns
        c.line([(x, y0), (x, y1)])


def panel(c, x0=2.5, y0=1.5, x1=11.5, y1=14.5):
    """A formwork panel: a board with the battens that stiffen it."""
    c.rect(x0, y0, x1, y1, fill=WOOD, edge=WOOD_DARK)
    for x in (x0 + (x1 - x0) / 3, x0 + 2 * (x1 - x0) / 3):
        c.line([(x, y0 + 1), (x, y1 - 1)], WOOD_DARK, 1.0)
    c.line([(x0 + 1, (y0 + y1) / 2), (x1 - 1, (y0 + y1) / 2)], WOOD_DARK, 1.0)


def magnifier(c, cx=10, cy=10, r=3.2):
    c.line([(cx + r * 0.7, cy + r * 0.7), (15, 15)], INK, 2.0)
    c.circle(cx, cy, r, fill=SKY, edge=INK, width=1.2)


def plus(c, cx=12, cy=12, colour=GREEN, r=3.5):
    c.rect(cx - r, cy - 1, cx + r, cy + 1, fill=colour, edge=None)
    c.rect(cx - 1, cy - r, cx + 1, cy + r, fill=colour, edge=None)


def cross(c, cx=8, cy=8, r=5, colour=BAR, width=2.2):
    c.line([(cx - r, cy - r), (cx + r, cy + r)], colour, width)
    c.line([(cx - r, cy + r), (cx + r, cy - r)], colour, width)


def beam_elevation(c, y0=4.5, y1=8.5, fill=BEAM, edge=BEAM_DARK):
    """A beam seen from the side on two columns."""
    c.rect(1.5, y1, 4.5, 15, fill=CONCRETE, edge=CONCRETE_DARK)
    c.rect(11.5, y1, 14.5, 15, fill=CONCRETE, edge=CONCRETE_DARK)
    c.rect(0.5, y0, 15.5, y1, fill=fill, edge=edge)


def box3d(c, x, y, w, h, d, front=CONCRETE, top=PAPER, side=CONCRETE_DARK):
    """A box in oblique view: the front face at (x, y) w by h, depth d up and right."""
    c.polygon([(x, y), (x + d, y - d), (x + w + d, y - d), (x + w, y)], fill=top)
    c.polygon([(x + w, y), (x + w + d, y - d), (x + w + d, y + h - d), (x + w, y + h)], fill=side)
    c.rect(x, y, x + w, y + h, fill=front)


def floors(c, count=3, highlight=None):
    """Storeys stacked as slabs, the top one first; `highlight` the index drawn blue."""
    for k in range(count):
        y = 2.5 + k * 4.5
        colour = BEAM if k == highlight else CONCRETE
        c.polygon([(1.5, y + 2), (5, y), (14.5, y), (11, y + 2)], fill=colour)
        c.rect(1.5, y + 2, 11, y + 3.2, fill=colour)


def eye(c, cx=8, cy=8):
    c.polygon([(cx - 7, cy), (cx - 4, cy - 3.5), (cx + 4, cy - 3.5), (cx + 7, cy), (cx + 4, cy + 3.5),
               (cx - 4, cy + 3.5)], fill=PAPER)
    c.circle(cx, cy, 2.6, fill=BEAM, edge=None)
    c.circle(cx, cy, 1.0, fill=INK, edge=None)


def axis_grid(c):
    """Two axis lines each way, dash-dotted, with the numbered bubbles at their ends."""
    for x in (5, 11):
        c.dashed((x, 4), (x, 15.5), AXIS, 1.0, 3.0, 1.0)
    for y in (6, 12):
        c.dashed((0.5, y), (12.5, y), AXIS, 1.0, 3.0, 1.0)
    for x in (5, 11):
        c.circle(x, 2.2, 2.0, fill=PAPER, edge=AXIS)
    c.circle(14.2, 6, 1.8, fill=PAPER, edge=AXIS)
    c.circle(14.2, 12, 1.8, fill=PAPER, edge=AXIS)


def gear(c, cx=8, cy=8, r=6.5, colour=CONCRETE_DARK):
    def inside(u, v):
        d = math.hypot(u - cx, v - cy)
        a = math.atan2(v - cy, u - cx)
        tooth = math.cos(8 * a) > 0.2
        return (d <= r * 0.72 or (tooth and d <= r)) and d >= r * 0.3
    c.shape(colour, inside)


def lock(c, closed=True):
    c.rect(3.5, 7.5, 12.5, 14.5, fill=GOLD, edge=INK)
    if closed:
        c.arc(8, 7.5, 3.2, 0, 180, INK, 1.5, arrow=False)
    else:
        c.arc(11, 5.5, 3.2, 0, 180, INK, 1.5, arrow=False)
        c.line([(7.8, 5.5), (7.8, 7.5)], INK, 1.5)
    c.rect(7.3, 10, 8.7, 12.5, fill=INK, edge=None)


def glyph(c, text, x, y, h=6, colour=INK, width=1.3):
    """Digits and a few letters from straight strokes, `h` tall with the top left at (x, y)."""
    w = h * 0.55
    strokes = {
        "1": [[(0.3, 0.2), (0.6, 0), (0.6, 1)]],
        "2": [[(0, 0.1), (1, 0.1), (1, 0.5), (0, 0.9), (0, 1), (1, 1)]],
        "3": [[(0, 0), (1, 0), (0.4, 0.45), (1, 0.55), (1, 1), (0, 1)]],
        "A": [[(0, 1), (0.5, 0), (1, 1)], [(0.25, 0.6), (0.75, 0.6)]],
        "T": [[(0, 0), (1, 0)], [(0.5, 0), (0.5, 1)]],
        "i": [[(0.5, 0.4), (0.5, 1)], [(0.5, 0.05), (0.5, 0.15)]],
        "#": [[(0.3, 0), (0.3, 1)], [(0.7, 0), (0.7, 1)], [(0, 0.33), (1, 0.33)], [(0, 0.67), (1, 0.67)]],
        "=": [[(0, 0.3), (1, 0.3)], [(0, 0.7), (1, 0.7)]],
    }
    for k, ch in enumerate(text):
        for stroke in strokes[ch]:
            c.line([(x + k * (w + 1.5) + sx * w, y + sy * h) for sx, sy in stroke], colour, width)


# ---- the pictures, by name ----

def _new(c):
    sheet(c)
    plus(c, 11.5, 11.5, GREEN, 3.5)


def _open(c):
    c.polygon([(1, 4), (6, 4), (7, 5.5), (13, 5.5), (13, 14), (1, 14)], fill=GOLD)
    c.polygon([(3, 8), (15.5, 8), (13, 14), (1, 14)], fill=(242, 204, 96))


def _network_open(c):
    _open(c)
    c.circle(11.5, 5, 4, fill=SKY, edge=BEAM_DARK)
    c.line([(7.5, 5), (15.5, 5)], BEAM_DARK, 0.8)
    c.line([(11.5, 1), (11.5, 9)], BEAM_DARK, 0.8)


def _save(c):
    c.polygon([(1.5, 1.5), (12.5, 1.5), (14.5, 3.5), (14.5, 14.5), (1.5, 14.5)], fill=BEAM, edge=BEAM_DARK)
    c.rect(4, 1.5, 11.5, 6, fill=PAPER, edge=BEAM_DARK)
    c.rect(9, 2.5, 10.5, 5, fill=BEAM_DARK, edge=None)
    c.rect(3.5, 8.5, 12.5, 14.5, fill=PAPER, edge=BEAM_DARK)


def _print(c):
    c.rect(4, 1.5, 12, 7, fill=PAPER)
    c.rect(1.5, 6, 14.5, 12, fill=CONCRETE, edge=INK)
    c.rect(4, 10, 12, 15, fill=PAPER)
    c.line([(5.5, 12), (10.5, 12)])
    c.circle(12.5, 8, 0.8, fill=GREEN, edge=None)


def _settings(c):
    gear(c)


def _project_settings(c):
    sheet(c, 1.5, 1, 11.5, 13)
    gear(c, 11, 11, 4.8, CONCRETE_DARK)


def _undo(c):
    c.arc(9, 9, 5, -60, 150, BEAM_DARK, 2.0)


def _redo(c):
    c.arc(7, 9, 5, 240, 30, BEAM_DARK, 2.0)


def _copy(c):
    c.rect(1.5, 1.5, 10, 10, fill=PAPER)
    c.rect(6, 6, 14.5, 14.5, fill=BEAM, edge=BEAM_DARK)


def _move(c):
    for a, b in (((8, 8), (8, 0.8)), ((8, 8), (8, 15.2)), ((8, 8), (0.8, 8)), ((8, 8), (15.2, 8))):
        c.arrow(a, b, BEAM_DARK, 1.5)


def _rotate(c):
    c.rect(5, 5, 11, 11, fill=CONCRETE, edge=INK)
    c.arc(8, 8, 6.5, 100, 350, BEAM_DARK, 1.5)


def _mirror(c):
    c.dashed((8, 0.5), (8, 15.5), AXIS, 1.0, 2.0, 1.0)
    c.polygon([(6.5, 3), (6.5, 13), (1, 13)], fill=BEAM, edge=BEAM_DARK)
    c.polygon([(9.5, 3), (9.5, 13), (15, 13)], fill=PAPER, edge=BEAM_DARK)


def _delete(c):
    cross(c, 8, 8, 5.5, BAR, 2.5)


def _align(c):
    c.line([(2, 1), (2, 15)], AXIS, 1.5)
    c.rect(3, 3, 13, 6.5, fill=BEAM, edge=BEAM_DARK)
    c.rect(3, 9.5, 9, 13, fill=BEAM, edge=BEAM_DARK)


def _flight(c):
    """A stair flight in elevation: the steps climbing to the right over the slab's soffit."""
    steps = [(1, 14.5)]
    x, y = 1.0, 14.5
    for _ in range(4):
        y -= 3
        steps.append((x, y))
        x += 3
        steps.append((x, y))
    steps += [(15, 2.5), (15, 5.5), (3.5, 14.5)]
    c.polygon(steps, fill=CONCRETE, edge=INK)


def _bar_hook(c):
    """A bar ending in a bent hook: the section editor's hook kind."""
    c.line([(3, 14), (3, 6)], BAR, 2.0)
    c.arc(6.5, 6, 3.5, 0, 180, BAR, 2.0, arrow=False)
    c.line([(10, 6), (12.5, 10)], BAR, 2.0)


def _bar_points(c):
    """A figure placed point by point: three dots joined by a bar."""
    c.line([(3, 13), (3, 3), (13, 3)], BAR, 1.5)
    for x, y in ((3, 13), (3, 3), (13, 3)):
        c.circle(x, y, 1.8, fill=INK, edge=INK)


def _measure(c):
    c.polygon([(1, 11), (11, 1), (15, 5), (5, 15)], fill=GOLD)
    for k in range(1, 6):
        x, y = 1 + k * 10 / 6.0, 11 - k * 10 / 6.0
        d = 2.2 if k % 2 else 1.2
        c.line([(x, y), (x + d, y + d)], INK, 0.9)


def _floor_3d(c):
    box3d(c, 1.5, 8, 10, 6.5, 4)
    box3d(c, 3, 5, 3, 3, 1.5, BEAM, SKY, BEAM_DARK)


def _building(c):
    box3d(c, 3, 5, 7, 10, 3)
    for y in (7, 10, 13):
        c.line([(3, y), (10, y)], INK, 0.8)


def _zoom_all(c):
    c.rect(1, 1, 12, 12, fill=None, edge=CONCRETE_DARK)
    c.dashed((1, 1), (1, 12), CONCRETE_DARK)
    magnifier(c, 8.5, 8.5, 4)


def _orbit(c):
    box3d(c, 5, 7, 5, 5, 2, CONCRETE, PAPER, CONCRETE_DARK)
    c.shape(BEAM_DARK, lambda u, v: abs(math.hypot((u - 8) / 7.2, (v - 8.5) / 3.6) - 1) <= 0.12 and
            not (5 <= u <= 12 and 5 <= v <= 12))
    c.arrowhead((14, 11), (1, -1), BEAM_DARK, 3)


def _view_face(face):
    def draw(c):
        box3d(c, 2, 6, 8, 8, 5)
        if face == "top":
            c.polygon([(2, 6), (7, 1), (15, 1), (10, 6)], fill=BEAM)
        elif face == "front":
            c.rect(2, 6, 10, 14, fill=BEAM)
        elif face == "back":
            c.polygon([(7, 1), (15, 1), (15, 9), (7, 9)], fill=None, edge=BEAM_DARK)
            c.dashed((7, 1), (7, 9), BEAM_DARK)
        elif face == "right":
            c.polygon([(10, 6), (15, 1), (15, 9), (10, 14)], fill=BEAM)
        elif face == "left":
            c.polygon([(2, 6), (7, 1), (7, 9), (2, 14)], fill=BEAM, edge=INK)
        else:  # a corner: the compass direction the view looks from
            corners = {"sw": (2, 14), "nw": (7, 1), "se": (10, 14), "ne": (15, 1)}
            cx, cy = corners[face]
            c.circle(cx, cy, 2.2, fill=BEAM, edge=BEAM_DARK)
    return draw


def _restore(c):
    c.polygon([(8, 2), (15, 8), (13, 8), (13, 14), (3, 14), (3, 8), (1, 8)], fill=PAPER, edge=INK)
    c.rect(6.5, 9.5, 9.5, 14, fill=BEAM, edge=None)


def _turn(clockwise):
    """A quarter turn over a square: clockwise from the left to the top, or back."""
    def draw(c):
        c.rect(5, 5, 11, 11, fill=CONCRETE, edge=INK)
        if clockwise:
            c.arc(8, 8, 6.5, 180, 90, BEAM_DARK, 1.5)
        else:
            c.arc(8, 8, 6.5, 0, 90, BEAM_DARK, 1.5)
    return draw


def _floor_down(c):
    floors(c, 3, 2)
    c.arrow((14, 1), (14, 14.5), GREEN, 1.5)


def _floor_up(c):
    floors(c, 3, 0)
    c.arrow((14, 14.5), (14, 1), GREEN, 1.5)


def _snap(c):
    c.rect(4.5, 4.5, 11.5, 11.5, fill=None, edge=GREEN, width=1.5)
    c.line([(8, 0.5), (8, 15.5)], INK, 1.0)
    c.line([(0.5, 8), (15.5, 8)], INK, 1.0)


def _member_display(c):
    eye(c)
    c.rect(11, 11, 15.5, 15.5, fill=BEAM, edge=BEAM_DARK)


def _hide(c):
    eye(c)
    c.line([(2, 14), (14, 2)], BAR, 2.0)


def _show_all(c):
    eye(c, 8, 6)
    plus(c, 12, 12.5, GREEN, 3)


def _drawings(c):
    sheet(c, 4.5, 0.5, 15, 11)
    sheet(c, 1, 4.5, 11.5, 15.5)
    for y in (9, 11, 13):
        c.line([(3, y), (9.5, y)], AXIS, 0.9)


def _origin(c):
    c.arrow((3, 13), (3, 1.2), GREEN, 1.3)
    c.arrow((3, 13), (14.8, 13), BAR, 1.3)
    c.circle(3, 13, 2, fill=GOLD, edge=INK)


def _show_drawing(c):
    sheet(c)
    c.line([(5, 6), (11, 6), (11, 12), (5, 12), (5, 6)], AXIS, 1.0)
    c.line([(5, 9), (11, 9)], AXIS, 1.0)


def _drawing_items(mark):
    """A drawing's lines with what is done to them: shown, hidden or all shown."""
    def draw(c):
        sheet(c, 1, 1, 11, 13)
        for y in (5, 8, 11):
            c.line([(3, y), (9, y)], AXIS, 0.9)
        if mark == "show":
            eye(c, 10.5, 12.5)
        elif mark == "hide":
            c.line([(9, 9), (15, 15)], BAR, 2.0)
            c.line([(9, 15), (15, 9)], BAR, 2.0)
        else:
            plus(c, 12.5, 12.5, GREEN, 3.2)
    return draw


def _to_front(c):
    c.rect(1.5, 1.5, 9.5, 9.5, fill=CONCRETE)
    c.rect(6.5, 6.5, 14.5, 14.5, fill=BEAM, edge=BEAM_DARK)


def _to_back(c):
    c.rect(6.5, 6.5, 14.5, 14.5, fill=BEAM, edge=BEAM_DARK)
    c.rect(1.5, 1.5, 9.5, 9.5, fill=CONCRETE)


def _lock(c):
    lock(c, True)


def _unlock(c):
    lock(c, False)


def _add_point(c):
    c.line([(1, 13), (8, 5), (15, 11)], BEAM_DARK, 1.2)
    c.rect(6.5, 3.5, 9.5, 6.5, fill=GREEN, edge=INK)
    plus(c, 12.5, 3.5, GREEN, 2.5)


def _numbering(c):
    c.rect(0.5, 2.5, 15.5, 13.5, fill=PAPER, edge=BEAM_DARK)
    glyph(c, "12", 3, 4.5, 7, INK, 1.3)


def _axis_grid(c):
    axis_grid(c)


def _offset_axis(c):
    c.dashed((4, 0.5), (4, 15.5), AXIS, 1.2, 3, 1)
    c.dashed((12, 0.5), (12, 15.5), AXIS, 1.2, 3, 1)
    c.arrow((5, 8), (11, 8), INK, 1.2)


def _move_axis(c):
    c.dashed((3, 0.5), (3, 15.5), CONCRETE_DARK, 1.0, 3, 1)
    c.dashed((12, 0.5), (12, 15.5), AXIS, 1.2, 3, 1)
    c.arrow((4, 4), (11, 4), INK, 1.2)
    c.arrow((4, 12), (11, 12), INK, 1.2)


def _line(c):
    c.line([(2.5, 13.5), (13.5, 2.5)], INK, 1.2)
    c.rect(1, 12, 4, 15, fill=BEAM, edge=None)
    c.rect(12, 1, 15, 4, fill=BEAM, edge=None)


def _circle(c):
    c.circle(8, 8, 6.5, fill=None, edge=INK, width=1.2)
    c.rect(7, 7, 9, 9, fill=BEAM, edge=None)


def _text(c):
    glyph(c, "A", 1.5, 2, 12, INK, 1.8)
    c.line([(11, 14), (15, 14)], BEAM_DARK, 1.2)


def _offset(c):
    c.line([(1, 12), (6, 4), (15, 4)], INK, 1.2)
    c.line([(1, 15.5), (8, 9), (15, 9)], BEAM, 1.2)


def _partition(c):
    c.rect(1.5, 1.5, 14.5, 14.5, fill=(206, 226, 244), edge=None)
    for a, b in (((1.5, 1.5), (14.5, 1.5)), ((14.5, 1.5), (14.5, 14.5)), ((14.5, 14.5), (1.5, 14.5)),
                 ((1.5, 14.5), (1.5, 1.5))):
        c.dashed(a, b, BEAM_DARK, 1.0, 2.0, 1.0)
    c.rect(0.5, 0.5, 3, 3, fill=BEAM_DARK, edge=None)
    c.rect(13, 13, 15.5, 15.5, fill=BEAM_DARK, edge=None)


def _partition_polygon(c):
    points = [(2, 3), (10, 1.5), (14.5, 8), (9, 14.5), (1.5, 11)]
    c.polygon(points, fill=(206, 226, 244), edge=BEAM_DARK)
    for x, y in points:
        c.rect(x - 1.2, y - 1.2, x + 1.2, y + 1.2, fill=BEAM_DARK, edge=None)


def _manage_partitions(c):
    for k, y in enumerate((1.5, 6.5, 11.5)):
        c.rect(1.5, y, 10, y + 3.5, fill=(206, 226, 244), edge=BEAM_DARK)
    c.arrow((13, 12), (13, 2), GREEN, 1.4)


def _select_member(c):
    c.rect(1, 6, 12, 10, fill=BEAM, edge=BEAM_DARK)
    c.polygon([(8, 4), (15, 11), (12, 11.5), (14, 15), (12.5, 15.5), (10.5, 12), (8, 14)], fill=PAPER, edge=INK)


def _all_floors(c):
    floors(c, 3, None)
    for k in range(3):
        c.rect(12.5, 3 + k * 4.5, 15, 5.5 + k * 4.5, fill=GREEN, edge=None)


def _floor_settings(c):
    floors(c, 3, 0)
    gear(c, 11.5, 11.5, 4.2, CONCRETE_DARK)


def _open_floor_drawing(c):
    sheet(c, 2, 0.5, 12.5, 12)
    for y in (5, 7.5):
        c.line([(4, y), (10, y)], AXIS, 0.9)
    c.arrow((9, 15), (15, 9), GREEN, 1.5)


def _delete_floor(c):
    floors(c, 3, 1)
    cross(c, 11.5, 11.5, 3.5, BAR, 2.0)


def _copy_to_floors(c):
    floors(c, 3, 2)
    c.arrow((14, 13), (14, 3), GREEN, 1.4)


def _paste_from_floor(c):
    floors(c, 3, 0)
    c.arrow((14, 3), (14, 13), GREEN, 1.4)


def _compute_formwork(c):
    panel(c, 1.5, 1.5, 10.5, 14.5)
    c.rect(9, 8, 15.5, 15.5, fill=PAPER, edge=INK)
    glyph(c, "=", 10.5, 9.5, 4.5, INK, 1.1)


def _view_formwork(c):
    panel(c, 1.5, 1.5, 11, 14.5)
    magnifier(c, 10.5, 10.5, 3.5)


def _report(c):
    table(c)


def _extra_data(c):
    table(c, 0.5, 1.5, 12.5, 12.5, 4, 2)
    plus(c, 12, 12, GREEN, 3.8)


def _style(c):
    c.circle(8, 8, 7, fill=PAPER, edge=INK)
    for (x, y), colour in zip(((5, 5), (10, 4.5), (12, 9), (5, 11)), (BEAM, BAR, GREEN, GOLD)):
        c.circle(x, y, 1.8, fill=colour, edge=None)


def _swatch(colour):
    def draw(c):
        c.rect(2, 2, 14, 14, fill=colour, edge=INK)
    return draw


def _about(c):
    c.circle(8, 8, 7, fill=BEAM, edge=BEAM_DARK)
    glyph(c, "i", 5.3, 3.5, 9, PAPER, 2.0)


def _export_excel(c):
    table(c, 1, 1.5, 11, 11.5, 3, 2)
    c.rect(7.5, 7.5, 15.5, 15.5, fill=GREEN, edge=(24, 96, 44))
    c.line([(9.5, 9.5), (13.5, 13.5)], PAPER, 1.5)
    c.line([(9.5, 13.5), (13.5, 9.5)], PAPER, 1.5)


def _formwork_report(c):
    panel(c, 1, 1.5, 8.5, 14.5)
    table(c, 7, 5, 15.5, 15, 3, 2)


def _concrete_report(c):
    c.rect(1, 1.5, 8.5, 14.5, fill=CONCRETE, edge=CONCRETE_DARK)
    for x, y in ((3, 4), (6, 7), (3.5, 11), (6.5, 12.5)):
        c.rect(x, y, x + 1, y + 1, fill=CONCRETE_DARK, edge=None)
    table(c, 7, 5, 15.5, 15, 3, 2)


def _mark(c):
    """The program's mark: a blue rounded square with a storey outline."""
    c.shape((28, 84, 160), lambda u, v: math.hypot(max(0.0, abs(u - 8) - 4.5), max(0.0, abs(v - 8) - 4.5)) <= 3)
    c.rect(3.5, 3.5, 12.5, 12.5, fill=None, edge=PAPER, width=1.0)
    c.line([(3.5, 8), (12.5, 8)], PAPER, 1.0)


def _check_box(checked):
    """A check box filling its whole picture (it is drawn opaque): a white face, a dark frame,
    and a tick when checked."""
    def draw(c):
        c.shape(PAPER, lambda u, v: True)
        c.rect(0.5, 0.5, 15.5, 15.5, fill=None, edge=INK, width=1.6)
        if checked:
            c.line([(3.5, 8.5), (6.8, 12), (12.5, 4)], INK, 2.2)
    return draw


# The modules' members and commands.

def _beam(c):
    beam_elevation(c)


def _pick_draw(c):
    c.rect(0.5, 6, 15.5, 10, fill=BEAM, edge=BEAM_DARK)
    for x in (2.5, 13.5):
        c.circle(x, 8, 2, fill=PAPER, edge=BAR, width=1.2)
    c.polygon([(8, 3), (13, 8), (10.5, 8.2), (12, 11.5), (11, 12), (9.5, 8.8), (8, 10.5)], fill=PAPER, edge=INK)


def _arc_beam(c):
    c.shape(BEAM, lambda u, v: 9.5 <= math.hypot(u - 8, v - 17) <= 13 and v <= 13)
    c.shape(BEAM_DARK, lambda u, v: (9.5 <= math.hypot(u - 8, v - 17) <= 10.5 or 12 <= math.hypot(u - 8, v - 17) <= 13)
            and v <= 13)


def _convert_arc(c):
    c.line([(1, 13), (7, 13)], BEAM_DARK, 2.0)
    c.arc(11, 13, 4, 180, 0, BEAM_DARK, 2.0, arrow=False)
    c.arrow((3, 7), (13, 7), INK, 1.2)


def _haunch(c):
    c.polygon([(0.5, 6), (15.5, 6), (15.5, 10), (0.5, 10)], fill=BEAM, edge=BEAM_DARK)
    c.polygon([(0.5, 10), (5, 10), (0.5, 15)], fill=BEAM, edge=BEAM_DARK)
    c.polygon([(15.5, 10), (11, 10), (15.5, 15)], fill=BEAM, edge=BEAM_DARK)
    c.rect(0.5, 10, 3, 15.5, fill=CONCRETE, edge=CONCRETE_DARK)


def _layout_sheet(c):
    sheet(c, 1.5, 0.5, 14.5, 15.5)
    c.rect(3, 4, 13, 7, fill=BEAM, edge=BEAM_DARK)
    c.line([(3, 10), (13, 10)], BAR, 1.2)
    c.line([(3, 12.5), (13, 12.5)], BAR, 1.2)


def _beam_numbers(c):
    c.rect(0.5, 9, 15.5, 13, fill=BEAM, edge=BEAM_DARK)
    glyph(c, "1", 2, 1.5, 6, INK, 1.2)
    glyph(c, "2", 9, 1.5, 6, INK, 1.2)


def _match(c):
    c.rect(0.5, 2, 9, 5.5, fill=BEAM, edge=BEAM_DARK)
    c.rect(7, 11, 15.5, 14.5, fill=CONCRETE, edge=CONCRETE_DARK)
    c.line([(1, 1), (8, 1)], INK, 1)
    c.arrow((5, 7), (10, 11), GREEN, 1.3)


def _cite(c):
    c.rect(0.5, 2, 15.5, 5.5, fill=BEAM, edge=BEAM_DARK)
    c.rect(0.5, 10.5, 15.5, 14, fill=BEAM, edge=BEAM_DARK)
    c.line([(4, 3.8), (12, 3.8)], BAR, 1.0)
    c.line([(4, 12.3), (12, 12.3)], BAR, 1.0)
    c.line([(8, 5.5), (8, 10.5)], GREEN, 1.5)


def _edge_align(c):
    c.line([(1, 3), (15, 3)], AXIS, 1.5)
    c.rect(2, 3.5, 14, 8, fill=BEAM, edge=BEAM_DARK)
    c.dashed((2, 12.5), (14, 12.5), CONCRETE_DARK)
    c.arrow((8, 14.5), (8, 9.5), INK, 1.2)


def _join(c):
    c.rect(0.5, 5.5, 7, 10.5, fill=BEAM, edge=BEAM_DARK)
    c.rect(9, 5.5, 15.5, 10.5, fill=BEAM, edge=BEAM_DARK)
    c.rect(6, 7, 10, 9, fill=GREEN, edge=None)


def _break(c):
    c.rect(0.5, 5.5, 6.5, 10.5, fill=BEAM, edge=BEAM_DARK)
    c.rect(9.5, 5.5, 15.5, 10.5, fill=BEAM, edge=BEAM_DARK)
    c.line([(7, 2), (9, 14)], BAR, 1.4)


def _in_place(c):
    c.rect(0.5, 10, 15.5, 14, fill=BEAM, edge=BEAM_DARK)
    c.rect(3, 1.5, 13, 7.5, fill=PAPER, edge=INK)
    c.line([(5, 4.5), (11, 4.5)], BAR, 1.2)
    c.line([(8, 7.5), (8, 10)], INK, 1.0)


def _hanger_bar(c):
    c.rect(0.5, 2, 15.5, 11, fill=CONCRETE, edge=CONCRETE_DARK)
    c.line([(1, 4), (4.5, 4), (6.5, 13.5), (9.5, 13.5), (11.5, 4), (15, 4)], BAR, 1.5)


def _hanger_stirrup(c):
    c.rect(0.5, 2, 15.5, 12, fill=CONCRETE, edge=CONCRETE_DARK)
    for x in (5, 8, 11):
        c.rect(x - 1, 3, x + 1, 11, fill=None, edge=BAR, width=0.9)


def _clear(c):
    c.rect(0.5, 5, 15.5, 11, fill=BEAM, edge=BEAM_DARK)
    c.line([(2, 8), (14, 8)], BAR, 1.2)
    cross(c, 8, 8, 4.5, BAR, 2.2)


def _ll_table(c):
    table(c, 0.5, 4, 15.5, 15.5, 4, 3)
    c.rect(0.5, 0.5, 15.5, 3.5, fill=BEAM, edge=BEAM_DARK)


def _bar_table(c):
    table(c, 0.5, 4, 15.5, 15.5, 4, 3)
    c.line([(0.5, 2), (15.5, 2)], BAR, 1.5)


def _stirrup_table(c):
    table(c, 4.5, 1.5, 15.5, 15.5, 4, 2)
    c.rect(0.5, 3, 3.5, 13, fill=None, edge=BAR, width=1.0)


def _free_bar(c):
    c.line([(1.5, 14.5), (1.5, 10), (12, 3), (14.5, 3)], BAR, 1.6)
    c.circle(1.5, 14.5, 1.2, fill=INK, edge=None)
    c.circle(14.5, 3, 1.2, fill=INK, edge=None)


def _footing(c):
    c.rect(5.5, 0.5, 10.5, 8, fill=CONCRETE, edge=CONCRETE_DARK)
    c.polygon([(5.5, 8), (10.5, 8), (14.5, 11), (1.5, 11)], fill=CONCRETE, edge=CONCRETE_DARK)
    c.rect(1.5, 11, 14.5, 15, fill=CONCRETE, edge=CONCRETE_DARK)
    c.line([(2.5, 13.5), (13.5, 13.5)], BAR, 1.0)


def _pile_cap(c):
    c.rect(0.5, 2, 15.5, 8, fill=CONCRETE, edge=CONCRETE_DARK)
    for x in (3.5, 12.5):
        c.rect(x - 1.8, 8, x + 1.8, 15.5, fill=CONCRETE_DARK, edge=INK)
    c.line([(1.5, 6.5), (14.5, 6.5)], BAR, 1.0)


def _strip_footing(c):
    c.polygon([(1, 4), (5, 1), (15.5, 1), (11.5, 4)], fill=PAPER, edge=CONCRETE_DARK)
    c.rect(1, 4, 11.5, 8, fill=CONCRETE, edge=CONCRETE_DARK)
    c.polygon([(11.5, 4), (15.5, 1), (15.5, 5), (11.5, 8)], fill=CONCRETE_DARK, edge=INK)
    c.rect(3, 8, 9.5, 15, fill=CONCRETE, edge=CONCRETE_DARK)


def _roof_slab(c):
    c.polygon([(0.5, 9), (4, 5), (15.5, 5), (12, 9)], fill=CONCRETE, edge=CONCRETE_DARK)
    c.rect(0.5, 9, 12, 11.5, fill=CONCRETE_DARK, edge=INK)
    for x in (3, 6, 9):
        c.line([(x + 1.5, 6), (x, 8.5)], BAR, 0.9)
    c.line([(3, 7), (13, 7)], BAR, 0.9)


def _roof(c):
    c.polygon([(0.5, 9), (8, 2), (15.5, 9)], fill=(214, 110, 80), edge=INK)
    c.rect(2.5, 9, 13.5, 15, fill=PAPER, edge=INK)
    c.rect(6.5, 11, 9.5, 15, fill=BEAM, edge=None)


# The column module's.

def _column_section(c):
    c.rect(1, 1, 15, 15, fill=CONCRETE, edge=CONCRETE_DARK)
    c.rect(3, 3, 13, 13, fill=None, edge=BAR, width=1.0)
    for x in (4.5, 8, 11.5):
        for y in (4.5, 8, 11.5):
            if (x, y) != (8, 8):
                c.circle(x, y, 1.1, fill=INK, edge=None)


def _column_edit(c):
    c.rect(1, 3, 9, 15, fill=CONCRETE, edge=CONCRETE_DARK)
    c.line([(14.5, 1.5), (6.5, 9.5)], GOLD, 2.6)
    c.line([(6.5, 9.5), (5, 11)], INK, 1.4)


def _straight_anchor(c):
    c.rect(0.5, 0.5, 15.5, 6, fill=CONCRETE, edge=CONCRETE_DARK)
    c.rect(4, 6, 12, 15.5, fill=CONCRETE, edge=CONCRETE_DARK)
    c.line([(6, 15.5), (6, 2)], BAR, 1.4)
    c.line([(10, 15.5), (10, 2)], BAR, 1.4)


def _place_column(c):
    c.rect(4.5, 7, 11.5, 15.5, fill=BEAM, edge=BEAM_DARK)
    c.arrow((8, 0.5), (8, 6.5), GREEN, 1.6)


def _bar_joint(c):
    c.line([(6, 0.5), (6, 10)], BAR, 1.6)
    c.line([(10, 6), (10, 15.5)], BAR, 1.6)
    c.rect(4, 6, 12, 10, fill=None, edge=INK, width=1.0)


def _column_cap(c):
    c.rect(0.5, 1.5, 15.5, 5, fill=CONCRETE_DARK, edge=INK)
    c.rect(4.5, 5, 11.5, 15.5, fill=CONCRETE, edge=CONCRETE_DARK)
    c.line([(6.5, 15), (6.5, 3.5), (9, 3.5)], BAR, 1.2)


def _shelter_door(c):
    c.rect(2, 1, 14, 15.5, fill=CONCRETE_DARK, edge=INK)
    c.rect(4.5, 3.5, 11.5, 15.5, fill=(110, 130, 110), edge=INK)
    c.circle(10, 10, 0.9, fill=GOLD, edge=None)


def _shelter_library(c):
    for k, x in enumerate((1, 4.5, 8)):
        c.rect(x, 2 + k, x + 3, 15, fill=(110, 130, 110) if k == 2 else CONCRETE, edge=INK)
    c.polygon([(11.5, 4), (14, 3), (15.5, 14.5), (13, 15.5)], fill=GOLD, edge=INK)


def _column_through(c):
    floors(c, 2, None)
    c.rect(6, 0.5, 9, 15.5, fill=BEAM, edge=BEAM_DARK)


def _column_taper(c):
    c.polygon([(3, 15.5), (13, 15.5), (13, 9), (10.5, 7), (10.5, 0.5), (5.5, 0.5), (5.5, 7), (3, 9)],
              fill=CONCRETE, edge=CONCRETE_DARK)
    c.line([(4.5, 15), (4.5, 9), (7, 7), (7, 1)], BAR, 1.0)


def _column_query(c):
    c.rect(1, 3, 6, 15.5, fill=CONCRETE, edge=CONCRETE_DARK)
    c.rect(7.5, 6, 12, 15.5, fill=CONCRETE, edge=CONCRETE_DARK)
    magnifier(c, 10.5, 5, 3.3)


# The wall module's.

def _wall(c):
    box3d(c, 0.5, 6, 12, 9, 3)
    c.line([(0.5, 9), (12.5, 9)], CONCRETE_DARK, 0.8)
    c.line([(0.5, 12), (12.5, 12)], CONCRETE_DARK, 0.8)


def _wall_recognise(c):
    c.rect(0.5, 2, 15.5, 6, fill=CONCRETE, edge=CONCRETE_DARK)
    c.line([(0.5, 2), (15.5, 2)], AXIS, 1.0)
    c.line([(0.5, 6), (15.5, 6)], AXIS, 1.0)
    magnifier(c, 7, 10.5, 3.5)


def _wall_swap(c):
    c.rect(0.5, 6, 15.5, 10, fill=CONCRETE, edge=CONCRETE_DARK)
    c.arrow((4, 15.5), (4, 11), BAR, 1.3)
    c.arrow((12, 0.5), (12, 5), GREEN, 1.3)


def _wall_cap(c):
    c.rect(0.5, 1.5, 15.5, 5, fill=CONCRETE_DARK, edge=INK)
    c.rect(5, 5, 11, 15.5, fill=CONCRETE, edge=CONCRETE_DARK)


def _wall_through(c):
    c.rect(0.5, 5.5, 7, 10.5, fill=CONCRETE, edge=CONCRETE_DARK)
    c.rect(9, 5.5, 15.5, 10.5, fill=CONCRETE, edge=CONCRETE_DARK)
    c.line([(1, 8), (15, 8)], BAR, 1.5)


def _wall_arc(c):
    c.shape(CONCRETE, lambda u, v: 9.5 <= math.hypot(u - 8, v - 17) <= 13 and v <= 13)
    c.shape(CONCRETE_DARK, lambda u, v: (9.5 <= math.hypot(u - 8, v - 17) <= 10.3 or
                                         12.2 <= math.hypot(u - 8, v - 17) <= 13) and v <= 13)


def _wall_corner(c):
    c.polygon([(1, 1), (5, 1), (5, 11), (15, 11), (15, 15), (1, 15)], fill=CONCRETE, edge=CONCRETE_DARK)


def _water_stop(c):
    c.rect(0.5, 2, 15.5, 14, fill=CONCRETE, edge=CONCRETE_DARK)
    c.line([(8, 2.5), (8, 6), (6, 8), (10, 10), (8, 12), (8, 13.5)], (96, 100, 110), 1.6)


# ---- rafts ----

def _raft_slab(c):
    c.polygon([(0.5, 8), (4.5, 4), (15.5, 4), (11.5, 8)], fill=CONCRETE, edge=CONCRETE_DARK)
    c.polygon([(0.5, 8), (11.5, 8), (11.5, 12), (0.5, 12)], fill=CONCRETE_DARK, edge=INK)
    c.polygon([(11.5, 8), (15.5, 4), (15.5, 8), (11.5, 12)], fill=CONCRETE_DARK, edge=INK)
    c.line([(2.5, 10), (9.5, 10)], BAR, 1.0)


def _raft_calc_model(c):
    _raft_slab(c)
    c.circle(11.5, 11.5, 3.5, fill=GREEN, edge=INK)
    c.line([(9.8, 11.6), (11.1, 12.9), (13.3, 10.2)], PAPER, 1.1)


def _concrete_model(c):
    box3d(c, 1.5, 6, 10, 7, 4)
    c.line([(13, 1), (13, 6)], GREEN, 1.4)
    c.line([(10.5, 3.5), (15.5, 3.5)], GREEN, 1.4)


def _bar_angle(c):
    c.rect(0.5, 2, 15.5, 14, fill=CONCRETE, edge=CONCRETE_DARK)
    for k in range(3):
        c.line([(2 + 4 * k, 13), (6 + 4 * k, 3)], BAR, 1.0)
    c.arc(2.5, 13, 5, -90, -20, INK, 1.0, False)


def _split_bars(c):
    for y in (4, 8, 12):
        c.line([(0.5, y), (6, y)], BAR, 1.2)
        c.line([(10, y), (15.5, y)], BAR, 1.2)
    c.dashed((8, 1), (8, 15), INK, 1.0)



def _sample_bar(c):
    """Two bars with their staggered joints: a new connection schematic."""
    c.line([(4, 1), (4, 15)], BAR, 1.6)
    c.line([(9, 1), (9, 15)], BAR, 1.6)
    c.circle(4, 10, 1.4, fill=BAR, edge=BAR)
    c.circle(9, 5, 1.4, fill=BAR, edge=BAR)
    plus(c, 12.5, 12, GREEN, 3)


def _apply(c):
    """A tick: the changes taken."""
    c.line([(2.5, 8.5), (6.5, 12.5), (13.5, 3.5)], GREEN, 2.2)


def _to_cad(c):
    """A sheet with an arrow onto it: drawn into a CAD file."""
    sheet(c, 5, 1.5, 15, 14.5)
    c.arrow((0.5, 8), (9, 8), BAR, 1.6)


PICTURES = {
    # the host's program and project commands
    "new": _new, "open": _open, "network_open": _network_open, "save": _save, "print": _print,
    "settings": _settings, "project_settings": _project_settings, "mark": _mark,
    # the floor list's menu
    "floor_settings": _floor_settings, "open_floor_drawing": _open_floor_drawing, "delete_floor": _delete_floor,
    "copy_to_floors": _copy_to_floors, "paste_from_floor": _paste_from_floor,
    "check_off": _check_box(False), "check_on": _check_box(True),
    # editing
    "undo": _undo, "redo": _redo, "copy": _copy, "move": _move, "rotate": _rotate, "mirror": _mirror,
    "delete": _delete, "align": _align, "measure": _measure, "flight": _flight,
    "bar_hook": _bar_hook, "bar_points": _bar_points,
    # views
    "floor_3d": _floor_3d, "building": _building, "zoom_all": _zoom_all, "orbit": _orbit,
    "view_top": _view_face("top"), "view_front": _view_face("front"), "view_back": _view_face("back"),
    "view_right": _view_face("right"), "view_left": _view_face("left"), "view_sw": _view_face("sw"),
    "view_nw": _view_face("nw"), "view_se": _view_face("se"), "view_ne": _view_face("ne"),
    "restore": _restore, "turn_cw": _turn(True), "turn_ccw": _turn(False), "floor_down": _floor_down,
    "floor_up": _floor_up, "snap": _snap, "member_display": _member_display, "hide": _hide,
    "show_all": _show_all,
    # drawings and members
    "drawings": _drawings, "origin": _origin, "show_drawing": _show_drawing, "to_front": _to_front,
    "show_drawing_items": _drawing_items("show"), "hide_drawing_items": _drawing_items("hide"),
    "show_all_drawing_items": _drawing_items("all"), "to_back": _to_back, "lock": _lock, "unlock": _unlock,
    "add_point": _add_point, "numbering": _numbering,
    # tools
    "axis_grid": _axis_grid, "offset_axis": _offset_axis, "move_axis": _move_axis, "line": _line,
    "circle": _circle, "text": _text, "offset": _offset, "partition": _partition,
    "partition_polygon": _partition_polygon, "manage_partitions": _manage_partitions,
    "select_member": _select_member, "all_floors": _all_floors,
    # formwork and reports
    "compute_formwork": _compute_formwork, "view_formwork": _view_formwork, "report": _report,
    "extra_data": _extra_data, "export_excel": _export_excel, "formwork_report": _formwork_report,
    "concrete_report": _concrete_report,
    # looks
    "style": _style, "style_blue": _swatch((60, 110, 190)), "style_black": _swatch((40, 40, 44)),
    "style_silver": _swatch((196, 200, 208)), "style_aqua": _swatch((60, 180, 176)),
    "style_grey": _swatch((128, 128, 132)), "about": _about,
    # beams
    "beam": _beam, "pick_draw": _pick_draw, "arc_beam": _arc_beam, "convert_arc": _convert_arc,
    "haunch": _haunch, "layout_sheet": _layout_sheet, "beam_numbers": _beam_numbers, "match": _match,
    "cite": _cite, "edge_align": _edge_align, "join": _join, "break": _break, "in_place": _in_place,
    "hanger_bar": _hanger_bar, "hanger_stirrup": _hanger_stirrup, "clear": _clear, "ll_table": _ll_table,
    "bar_table": _bar_table, "stirrup_table": _stirrup_table, "free_bar": _free_bar,
    # foundations and slabs
    "footing": _footing, "pile_cap": _pile_cap, "strip_footing": _strip_footing, "roof_slab": _roof_slab,
    "roof": _roof,
    # columns
    "column_section": _column_section, "column_edit": _column_edit, "straight_anchor": _straight_anchor,
    "place_column": _place_column, "bar_joint": _bar_joint, "column_cap": _column_cap,
    "shelter_door": _shelter_door, "shelter_library": _shelter_library, "column_through": _column_through,
    "column_taper": _column_taper, "column_query": _column_query,
    "sample_bar": _sample_bar, "apply": _apply, "to_cad": _to_cad,
    # walls
    "wall": _wall, "wall_recognise": _wall_recognise, "wall_swap": _wall_swap, "wall_cap": _wall_cap,
    "wall_through": _wall_through, "wall_arc": _wall_arc, "wall_corner": _wall_corner,
    "water_stop": _water_stop,
    # rafts
    "raft_slab": _raft_slab, "raft_calc_model": _raft_calc_model, "concrete_model": _concrete_model,
    "bar_angle": _bar_angle, "split_bars": _split_bars,
}


def draw(name, size):
    """Rows top-down of (r, g, b) or None where nothing is drawn."""
    if name == "-":  # a cell no button uses
        return [[None] * size for _ in range(size)]
    if name not in PICTURES:
        raise ValueError("no picture %r" % name)
    canvas = Canvas(size)
    PICTURES[name](canvas)
    return canvas.pixels


# ---- files ----

def bmp(rows, background):
    """A bottom-up BITMAPINFOHEADER bitmap: 24 bits on a key colour, or 32 with alpha."""
    height, width = len(rows), len(rows[0])
    bits = 32 if background == "alpha" else 24
    stride = (width * bits // 8 + 3) & ~3
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for p in row:
            if bits == 24:
                r, g, b = p if p is not None else BACKGROUNDS[background]
                line += bytes((b, g, r))
            else:
                r, g, b = p if p is not None else (0, 0, 0)
                line += bytes((b, g, r, 0 if p is None else 255))
        line += b"\0" * (stride - len(line))
        pixels += line
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


def ico(name, sizes):
    """An .ico of 32-bit pictures with straight alpha and the AND mask the format asks for."""
    bodies = []
    for n in sizes:
        rows = draw(name, n)
        colour = bytearray()
        mask = bytearray()
        mask_stride = ((n + 31) // 32) * 4
        for row in reversed(rows):
            bits = bytearray(mask_stride)
            for x, p in enumerate(row):
                r, g, b = p if p is not None else (0, 0, 0)
                colour += bytes((b, g, r, 0 if p is None else 255))
                if p is None:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        info = struct.pack("<IiiHHIIiiII", 40, n, 2 * n, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
        bodies.append((n, info + colour + mask))
    data = struct.pack("<HHH", 0, 1, len(bodies))
    offset = 6 + 16 * len(bodies)
    for n, body in bodies:
        data += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(body), offset)
        offset += len(body)
    for _, body in bodies:
        data += body
    return data


def strip(names, size):
    cells = [draw(name, size) for name in names]
    return [sum((cell[y] for cell in cells), []) for y in range(size)]


def files_of(listing):
    """(path, bytes) of every file a list draws."""
    out = []
    for number, line in enumerate(listing.read_text(encoding="utf-8").splitlines(), 1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        if len(words) < 4:
            raise ValueError("%s:%d: a file, a size, a background and a picture" % (listing, number))
        name, size, background, pictures = words[0], words[1], words[2], words[3:]
        path = listing.parent / name
        if background == "icon":
            out.append((path, ico(pictures[0], [int(s) for s in size.split(",")])))
            continue
        if background not in BACKGROUNDS and background != "alpha":
            raise ValueError("%s:%d: no background %r" % (listing, number, background))
        rows = strip(pictures, int(size))
        if background == "white":
            # The ribbon takes the top-left pixel for the transparent colour.
            rows[0][0] = None
        out.append((path, bmp(rows, background)))
    return out


def main(arguments):
    check = "--check" in arguments
    lists = [pathlib.Path(a) for a in arguments if a != "--check"] or [ROOT / name for name in LISTS]
    stale = []
    for listing in lists:
        for path, data in files_of(listing):
            if check:
                if not path.is_file() or path.read_bytes() != data:
                    stale.append(path)
            elif not path.is_file() or path.read_bytes() != data:
                path.write_bytes(data)
    if stale:
        print("not as the lists draw them (run tools/ribbon_bitmaps.py):", file=sys.stderr)
        for path in stale:
            print("  " + str(path), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
