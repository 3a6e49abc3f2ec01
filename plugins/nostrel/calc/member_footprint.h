// The plan footprint of another module's member that stands on, under or in a raft (a pile
// cap, a foundation beam span, a wall or column of the floor above): raft bars stop at it or
// run through it by its flags and the raft's beam continuity.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class HandledObject;
}

namespace nostrel {

struct OutlineEdge {
    sys::Point2d origin;
    sys::Point2d direction; // unit
    std::int32_t length = 0;
};

struct MemberFootprint {
    // Neither flag: a foundation beam, decided by the raft's beam continuity.
    bool HasNoFlags() const { return cutsBottomBars == 0 && cutsTopBars == 0; }
    int Top() const { return bottom + height; }
    // Outline and box from a closed plan polyline, its arcs broken into points a degree
    // apart, starting with the closing edge; at most one vertex changes nothing.
    void SetOutline(std::vector<sys::PolyVertex> vertices);
    void SetOutline(const std::vector<sys::Point2d>& points);
    void BuildEdges();
    // Strictly inside: a point on the outline is not.
    bool Contains(const sys::Point2d& p) const;

    sys::Bound2d box;
    std::int32_t bottom = 0;
    std::int32_t height = 0;
    sys::HandledObject* member = nullptr; // not owned
    std::uint8_t cutsBottomBars = 0;
    std::uint8_t cutsTopBars = 0;
    std::vector<sys::Point2d> outline;
    std::vector<OutlineEdge> edges;
};

} // namespace nostrel
