// sys::PickBox: boxes of pieces, overlap, and the segment and triangle classification.
#include "tolvek/sys/pick/pick_box.h"

#include <algorithm>

#include "tolvek/sys/pick/pixel_math.h"

namespace sys {

PickBox PickBox::FromSegment(const PickPixel& a, const PickPixel& b) {
    // Built in 64 bits: the same as at a extended by b for every window pixel, and
    // nothing wraps for a caller's far-away point.
    return PickBox(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

PickBox PickBox::FromTriangle(const PickPixel& a, const PickPixel& b, const PickPixel& c) {
    return PickBox(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                   std::max({a.y, b.y, c.y}));
}

PickBox PickBox::Intersection(const PickBox& other) const {
    return PickBox(std::max(minX, other.minX), std::max(minY, other.minY), std::min(maxX, other.maxX),
                   std::min(maxY, other.maxY));
}

int PickBox::ClassifySegment(const PickPixel& a, const PickPixel& b) const {
    if (!Overlaps(FromSegment(a, b))) return kPickOutside;
    const bool hasA = Contains(a), hasB = Contains(b);
    if (hasA && hasB) return kPickInside;
    if (hasA || hasB) return kPickCrossing;
    if (a.x == b.x || a.y == b.y) return kPickCrossing;
    // The line passes through the box when the two corners farthest from it on either side
    // lie on different sides (or one on it).
    const PickPixel& p = a.y < b.y ? a : b;
    const PickPixel& q = a.y < b.y ? b : a;
    using pixelmath::Held;
    const pixelmath::Wide px = Held(p.x), py = Held(p.y);
    const pixelmath::Wide dx = Held(q.x) - px, dy = Held(q.y) - py;
    auto side = [&](std::int64_t cx, std::int64_t cy) {
        return pixelmath::Sign(dx * (Held(cy) - py) - dy * (Held(cx) - px));
    };
    const int s1 = p.x < q.x ? side(minX, maxY) : side(maxX, maxY);
    const int s2 = p.x < q.x ? side(maxX, minY) : side(minX, minY);
    return s1 != s2 ? kPickCrossing : kPickOutside;
}

int PickBox::ClassifyTriangle(const PickPixel triangle[3]) const {
    const PickPixel& t0 = triangle[0];
    const PickPixel& t1 = triangle[1];
    const PickPixel& t2 = triangle[2];
    if (!Overlaps(FromTriangle(t0, t1, t2))) return kPickOutside;
    const bool h0 = Contains(t0), h1 = Contains(t1), h2 = Contains(t2);
    if (h0 && h1 && h2) return kPickInside;
    if (h0 || h1 || h2) return kPickCrossing;
    const PickPixel corners[4] = {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
    for (const PickPixel& corner : corners)
        if (corner.InPolygon(triangle, 3) != 0) return kPickCrossing;
    if (ClassifySegment(t0, t1) != kPickOutside || ClassifySegment(t1, t2) != kPickOutside ||
        ClassifySegment(t2, t0) != kPickOutside)
        return kPickCrossing;
    return kPickOutside;
}

} // namespace sys
