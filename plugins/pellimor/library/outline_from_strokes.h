// A recognised detail's section outline from the strokes around its bars: every closed loop
// of the strokes is a candidate, the innermost (of nested loops) or the one furthest up and
// right (of loops side by side) is offered first, and the first one that surrounds a bar
// becomes the outline. When no loop does, circles (and two-arc polylines) are offered as
// round outlines. Points are read through the current drawing offset.
#pragma once

#include <vector>

namespace sys {
class CadEntity;
}

namespace pellimor {

class DaYang;

// A loop's box: the four values of EdgeLoopBounds.
struct LoopBox {
    double maxX;
    double maxY;
    double minX;
    double minY;
};

// c replaces b as the preferred loop: not when c's box holds b's (within the point
// tolerance), else when c lies no lower and no further left than b.
bool PrefersLoop(const LoopBox& c, const LoopBox& b);

// Adds at most one polygonal outline to the detail; answers whether it did.
bool OutlineFromStrokes(const std::vector<const sys::CadEntity*>& strokes, double scale, DaYang& detail);

// Adds a round outline for every circle-like entity the round-outline builder takes;
// answers how many.
int RoundOutlineFromCircles(const std::vector<const sys::CadEntity*>& entities, double scale, DaYang& detail);

} // namespace pellimor
