// sys::RegionSet: the closed outlines of a floor, joined into a graph, from which the region
// around a picked point is traced (the editor's region operations build and query it).
//
// Calling order: AddOutline any number of times, Build once, then FindRegion any number of
// times. Clear empties the set at any point; a set cleared before Build is built empty and
// finds nothing.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/planar/island.h"

namespace sys {

class RegionSet {
public:
    RegionSet() = default;
    RegionSet(const RegionSet&) = delete;
    RegionSet& operator=(const RegionSet&) = delete;

    // A closed outline: the sides between consecutive points and from the last back to the
    // first (bulges are ignored). With an extent, an outline whose 2D box misses it is
    // skipped. Adding after Build throws "err".
    void AddOutline(const PolyVertex* points, int count, const Bound2d* extent);
    // Joins the outlines into regions: sides are split where they cross, ends within 1 of
    // another side meet it, and dangling sides are dropped.
    void Build();
    // The corners of the region around the point, traced from the nearest side that the
    // horizontal line through the point crosses to its right; false when there is none (or
    // the point lies on a side). Throws "err" before Build or when the trace runs into a
    // loop.
    bool FindRegion(const Point2d& point, std::vector<Point2d>& outline);
    // Frees every outline.
    void Clear();

private:
    Island island_;
};

} // namespace sys
