// The plan record of one foundation member of the raft calculation: the member, its closed
// plan outline with its box and signed area, its elevation range and, built on first use, its
// outline edges. Later steps (groups, solids, bar layout) work on lists of these.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

class ZrdBase;

struct ShapeEdge {
    ShapeEdge(const sys::Point2d& start, const sys::Point2d& end);

    sys::Point2d direction; // unit, (0, 0) for a zero edge
    sys::Point2d start;
    sys::Point2d end;
    sys::Bound2d box; // of the two points, grown by 1
};

// Positive for a counter-clockwise outline; 0 for fewer than 3 points.
double SignedOutlineArea(const std::vector<sys::Point2d>& outline);

struct FoundationShape {
    FoundationShape() = default;
    explicit FoundationShape(ZrdBase* member);

    // 1 raft, 2 pit, 3 pier, 4 slope edge; 0 without a member.
    int Kind() const;
    void BuildEdges();
    // The parts of the edges that lie on the segment from origin along the unit direction over
    // length, in the segment's order; out is emptied first. Overlaps under 10 mm are dropped.
    void CollinearSpans(const sys::Point2d& origin, const sys::Point2d& direction, int length,
                        std::vector<std::pair<sys::Point2d, sys::Point2d>>& out);

    ZrdBase* member = nullptr; // not owned
    double area = 0.0;
    sys::Bound2d box;
    std::int32_t bottom = 0;
    std::int32_t top = 0;
    std::uint8_t claimed = 0;
    std::uint8_t inside = 1;
    std::vector<sys::Point2d> outline;
    std::vector<ShapeEdge> edges;
};

} // namespace nostrel
