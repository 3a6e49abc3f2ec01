/*
 * Builds outlines by crossing long segments that stand in for endless lines. PileTriangle::Set
 * comes first, since its directions and its distance t are what a caller places the slanted edges
 * with; CrossOutline then cuts each edge with the one before it and shifts the result to its first
 * vertex.
 */
#include "plugins/haldric/pilecap/construction_line.h"

#include <cmath>

namespace haldric {

sys::Segment2d ConstructionLine(const sys::Point2d& anchor, const sys::Point2d& direction) {
    return {anchor - direction * kConstructionReach, anchor + direction * kConstructionReach};
}

sys::Segment2d HorizontalLine(double y) {
    return {{-kConstructionReach, y}, {kConstructionReach, y}};
}

sys::Segment2d VerticalLine(double x) {
    return {{x, -kConstructionReach}, {x, kConstructionReach}};
}

bool Cross(const sys::Segment2d& a, const sys::Segment2d& b, sys::Point2d& out) {
    sys::Point2d p;
    // The crossing goes into a local point first, so out keeps its value when the segments miss
    // each other.
    if (a.Intersect(b, p) == 0) return false;
    out = p;
    return true;
}

bool PileTriangle::Set(double spacing, double height) {
    s = spacing;
    h = height;
    const double l = std::sqrt((s / 2) * (s / 2) + h * h);
    // Written as a negation so that a NaN length fails as well. By then s and h already hold the
    // new values, while t, u, v and piles are still the old ones.
    if (!(l > 0) || !std::isfinite(l)) return false;
    // Twice the triangle's area divided by its slanted side. For s 1200 and h 800, l is 1000, t is
    // 960, u is (0.6, 0.8) and v is (-0.6, 0.8).
    t = s * h / l;
    u = sys::Point2d{s / 2, h} / l;
    v = sys::Point2d{-s / 2, h} / l;
    piles[0] = {0, 0};
    piles[1] = {s, 0};
    piles[2] = {s / 2, h};
    return true;
}

bool CrossOutline(const sys::Segment2d* const edges[6], const PileTriangle& tri, sys::Point2d vertices[6],
                  sys::Point2d piles[3]) {
    sys::Point2d p[6];
    // The index (i + 5) % 6 is the edge before i, so vertex 0 joins edges 5 and 0. All six
    // crossings are found before any output is written.
    for (int i = 0; i < 6; ++i)
        if (!Cross(*edges[(i + 5) % 6], *edges[i], p[i])) return false;
    const sys::Point2d origin = p[0];
    for (int i = 0; i < 6; ++i) vertices[i] = p[i] - origin;
    for (int i = 0; i < 3; ++i) piles[i] = tri.piles[i] - origin;
    return true;
}

} // namespace haldric
