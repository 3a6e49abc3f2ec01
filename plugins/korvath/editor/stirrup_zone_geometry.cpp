/*
 * Turns a base line and a list of zone lengths into one polyline per zone, then derives tick marks
 * from such lines. The walk consumes a copy of the base line, so each zone begins where the one
 * before it stopped. The zone polylines keep the index of their zone; the tick list does not, as
 * zones without a segment add nothing to it.
 */
#include "plugins/korvath/editor/stirrup_zone_geometry.h"

#include <cmath>

namespace korvath {

void WalkAlong(Polyline2d& line, int n, Polyline2d& out) {
    while (n > 0 && line.size() >= 2) {
        const sys::Point2d a = line[0];
        const sys::Point2d b = line[1];
        const sys::Point2d u = b.Subtract(a).Normalized();
        const int segment = static_cast<int>(b.Subtract(a).Length());
        out.push_back(a);
        // The length is cut to a whole number, so one unit of slack lets a segment of 99.7
        // (counted as 99) hold a walk of 100; the end point then lies 0.3 past the vertex.
        if (segment >= n - 1) {
            line[0] = a.Add(u.Multiply(n));
            out.push_back(line[0]);
            return;
        }
        line.erase(line.begin());
        n -= segment;
        // What is left is too short to make a point of its own; the vertex ends the walk.
        if (n < 3) out.push_back(b);
    }
}

std::vector<Polyline2d> LayZoneLines(const Polyline2d& baseLine, int startOffset,
                                     const std::vector<ShapeStirrupZone>& zones) {
    Polyline2d walk = baseLine;
    if (startOffset > 0) {
        Polyline2d passed;
        WalkAlong(walk, startOffset, passed);
    }
    std::vector<Polyline2d> lines;
    lines.reserve(zones.size());
    for (const ShapeStirrupZone& z : zones) {
        lines.emplace_back();
        WalkAlong(walk, z.length, lines.back());
    }
    return lines;
}

static Polyline2d TickAcross(const sys::Point2d& at, const sys::Point2d& dir, double half) {
    const sys::Point2d n = dir.Perpendicular().Multiply(half);
    return {at.Add(n), at.Subtract(n)};
}

bool LabelSegment(const Polyline2d& line, sys::Point2d& a, sys::Point2d& b) {
    if (line.size() < 2) return false;
    // Two points give segment 0-1; four or five give 1-2.
    const std::size_t k = line.size() / 2;
    a = line[k - 1];
    b = line[k];
    return true;
}

std::vector<Polyline2d> ZoneEndTicks(const std::vector<Polyline2d>& zoneLines) {
    std::vector<Polyline2d> ticks;
    for (std::size_t i = 0; i < zoneLines.size(); ++i) {
        const Polyline2d& z = zoneLines[i];
        sys::Point2d a, b;
        if (!LabelSegment(z, a, b)) continue;
        if (i == 0) ticks.push_back(TickAcross(a, b.Subtract(a).Normalized(), 40));
        const sys::Point2d& k = z.back();
        // The direction comes from the zone's last segment, so the tick stands square to the line
        // there even when the label segment lies before a bend.
        ticks.push_back(TickAcross(k, k.Subtract(z[z.size() - 2]).Normalized(), 40));
    }
    return ticks;
}

std::vector<Polyline2d> RingTicks(const sys::Point2d& a, const sys::Point2d& b, const std::vector<int>& offsets) {
    std::vector<Polyline2d> ticks;
    const sys::Point2d u = b.Subtract(a).Normalized();
    for (int o : offsets) ticks.push_back(TickAcross(a.Add(u.Multiply(o)), u, 20));
    return ticks;
}

} // namespace korvath
