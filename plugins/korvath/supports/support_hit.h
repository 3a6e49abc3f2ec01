// SupportHit: one crossing of a line with a support piece.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

struct SupportPart;

// Lists of hits are kept by value and ordered by along unless a caller says otherwise.
struct SupportHit {
    // Null for a crossing made up from an edge's line.
    SupportPart* part = nullptr;
    // z is 0 for plan crossings and the real elevation for crossings in 3D.
    sys::Point3d point;
    // Signed distance from the line's origin along its unit direction.
    double along = 0.0;
    // Edge i runs from vertex i-1 to vertex i; -1 when not known.
    int edge = 0;
};

// Stable, so that hits of equal along keep the order in which they were found.
void SortHitsByAlong(std::vector<SupportHit>& hits);

} // namespace korvath
