// The forms in which other modules put their questions to a column through the common
// property query (CZhuGouJian::GetProperty), for the keys that take something in.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

// Key 29: the elevations at a plan point under the column's roof-limited top.
struct ColumnRoofLevelQuery {
    sys::Point2d point;           // in
    std::int32_t bottom = 0;      // out: the column's bottom elevation
    std::int32_t level = 0;       // out: the top polygon's plane at the point
};

// Key 32: the first outline in plan at an elevation; key 1013 the additional polylines there.
struct ColumnOutlineAtQuery {
    std::int32_t elevation = 0;
    std::vector<std::vector<sys::PolyVertex>>* outlines = nullptr;
};
struct ColumnPolylinesAtQuery {
    std::int32_t elevation = 0;
    std::vector<std::vector<sys::Point2d>>* polylines = nullptr;
};

// Key 1011: the first and the last crossing of a plan line with the additional polylines.
struct ColumnPolylineChordQuery {
    sys::Line2d line;        // in
    sys::Point2d points[2];  // out, written only with two crossings or more
};

// Key 31: the part of the column under a band. The band runs from start along direction (a
// unit vector) and is width wide; the column's bar dots whose plan positions lie in polygon
// give its ends. The first piece of the band clipped by the plan outline is appended to
// pieces.
struct ColumnBandQuery {
    std::int32_t width = 0;                          // in
    sys::Point2d start;                              // in
    sys::Point2d direction;                          // in
    const std::vector<sys::PolyVertex>* polygon = nullptr;     // in
    std::vector<std::vector<sys::Point2d>>* pieces = nullptr;  // out
};

} // namespace pellimor
