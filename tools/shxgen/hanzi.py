"""Chinese characters for the big font: the stroke centre lines ("medians") of the npm
package hanzi-writer-data, one JSON file per character named after it (我.json), each
holding "medians": one list of [x, y] points per stroke, in writing order.

The medians are drawn in a 1024-unit em box with y upwards whose bottom edge is at
y = -124 (the box spans -124..900). The big font's cell is 128 font units square with its
origin on the base line at the left, so one font unit is 8 median units.
"""

import json
import math
import os

PACKAGE = "hanzi-writer-data"
VERSION = "2.0.1"

EM = 1024
DESCENT = 124
CELL = 128
# Points that stray less than this from the simplified line are dropped (font units, of
# the 128 across the cell): the medians wobble by about that much, and dropping those
# points makes the big font a fifth smaller (1.6 MB instead of 2.1 MB).
TOLERANCE = 1.5


class DataError(Exception):
    pass


def _locked(lockfile):
    """The version and integrity hash that an npm lockfile records for the package."""
    with open(lockfile, encoding="utf-8") as f:
        entry = json.load(f)["packages"]["node_modules/" + PACKAGE]
    return entry["version"], entry["integrity"]


def check_package(folder, pins):
    """Fails unless `folder` holds the package as installed by npm from the lockfile
    `pins`: npm checked the download against the lockfile's integrity hash and recorded
    it in node_modules/.package-lock.json, which must name the same hash."""
    installed = os.path.join(os.path.dirname(folder), ".package-lock.json")
    try:
        wanted = _locked(pins)
        found = _locked(installed)
        with open(os.path.join(folder, "package.json"), encoding="utf-8") as f:
            version = json.load(f).get("version")
    except (OSError, ValueError, KeyError, TypeError) as e:
        raise DataError(f"{folder}: {e}; run tools/setup") from e
    if wanted[0] != VERSION:
        raise DataError(f"{pins} pins {PACKAGE} {wanted[0]}, this generator reads {VERSION}")
    if found != wanted or version != VERSION:
        raise DataError(f"{folder} is not the {PACKAGE} {VERSION} that {pins} pins; run tools/setup")


def read_medians(folder, char):
    """The strokes of one character as lists of (x, y) in median units, or None when the
    package has no such character."""
    path = os.path.join(folder, char + ".json")
    if not os.path.isfile(path):
        return None
    try:
        with open(path, encoding="utf-8") as f:
            medians = json.load(f)["medians"]
        strokes = []
        for stroke in medians:
            points = [(float(p[0]), float(p[1])) for p in stroke]
            if not all(math.isfinite(v) for p in points for v in p):
                raise ValueError("a coordinate is not a number")
            strokes.append(points)
        return strokes
    except (OSError, ValueError, KeyError, TypeError, IndexError) as e:
        raise DataError(f"{path}: {e}") from e


def _distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    if length == 0:
        return math.hypot(p[0] - a[0], p[1] - a[1])
    return abs(dx * (p[1] - a[1]) - dy * (p[0] - a[0])) / length


def simplify(points, tolerance):
    """Douglas-Peucker: keeps the end points and every point that strays more than
    `tolerance` from the line through the points kept around it."""
    if len(points) < 3:
        return list(points)
    keep = [False] * len(points)
    keep[0] = keep[-1] = True
    spans = [(0, len(points) - 1)]
    while spans:
        first, last = spans.pop()
        worst, at = 0.0, -1
        for i in range(first + 1, last):
            d = _distance(points[i], points[first], points[last])
            if d > worst:
                worst, at = d, i
        if at >= 0 and worst > tolerance:
            keep[at] = True
            spans += [(first, at), (at, last)]
    return [p for p, k in zip(points, keep) if k]


def cell_strokes(medians, tolerance=TOLERANCE):
    """The strokes mapped to the big font's cell, simplified and rounded to font units.
    A stroke that collapses to one point keeps a short mark, so that dots stay visible."""
    k = CELL / EM
    out = []
    for stroke in medians:
        points = simplify([(x * k, (y + DESCENT) * k) for x, y in stroke], tolerance)
        cell = []
        for x, y in points:
            p = (round(x), round(y))
            if not cell or p != cell[-1]:
                cell.append(p)
        if len(cell) == 1:
            cell.append((cell[0][0] + 1, cell[0][1] - 1))
        if cell:
            out.append(cell)
    return out
