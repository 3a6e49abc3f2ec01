// The vertical situation of a column on its floor as the stirrup generation takes it: zones
// of the column height, the beams that frame into the column, and two plan measures of the
// column. Lengths and elevations are whole mm.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class HandledObject;
}

namespace pellimor {

class CZhuGouJian;

// A closed interval of the column height.
struct ColumnZone {
    std::int32_t bottom = 0;
    std::int32_t top = 0;
    bool operator==(const ColumnZone&) const = default;
};

// Key 117 of a beam: its span's top and bottom (absolute) at the point.
struct BeamSpanElevationQuery {
    sys::Point3d point;
    std::int32_t span = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
};

// Key 4001 of a beam: the outline of span `span` appended to *outline.
struct BeamSpanOutlineQuery {
    std::int32_t span = 0;
    void* outline = nullptr; // std::vector<sys::PolyVertex>
};

// Merges overlapping and touching intervals in place and sorts them by their bottoms.
void MergeOverlappingRanges(std::vector<ColumnZone>& zones);
// The longest edge of the column's section outlines (closing edges included, bulges
// ignored) plus 0.5; 0.5 without an outline.
double MaxOutlineEdge(const CZhuGouJian& column);
// The plan box of the first outline through the column's placement and then the matrix; the
// box is left alone without an outline.
void PlanBoxIn(const CZhuGouJian& column, sys::Bound2d& box, const sys::Matrix44& matrix);
// The beams of the floor at the column box: the supporting span with the lowest top (its
// bottom and depth through supportBottom and supportDepth, which start at the largest int),
// the spans framing into the column's length as absolute intervals, and the last beam that
// supports or frames into it; null for no floor.
sys::HandledObject* FindBeamsAtColumn(std::uint64_t floorId, const sys::Bound2d& box, std::int32_t bottom,
                                      std::int32_t length, bool constructionColumn, std::int32_t& supportBottom,
                                      std::int32_t& supportDepth, std::vector<ColumnZone>* intervals);

} // namespace pellimor
