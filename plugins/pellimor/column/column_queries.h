// The forms in which other modules put their questions to a column through the common
// property query (CZhuGouJian::GetProperty), for the keys that take something in.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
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

// Keys 1007 to 1009 answer in absolute elevations (mm), as the askers put their lines, not in
// the levels against the column's floor that its body geometry works in.
//
// Key 1007: the points where the line crosses the column's body (side, bottom and top faces of
// a leaning column, the cut by the line's vertical plane of an upright one), sorted along the
// line in plan and appended. The form in which the beams and the ramps ask every support.
struct ColumnLineQuery {
    sys::Line3d line;                          // in
    std::vector<sys::Point3d>* points = nullptr; // out, appended
};

// Key 1008: the first piece of the column's body cut by the vertical plane through the
// segment, from the far crossing at the bottom round by the top; the polygon is left alone
// when the plane misses the column.
struct ColumnCutQuery {
    sys::Point3d start;                         // in
    sys::Point3d end;                           // in
    std::vector<sys::Point3d>* polygon = nullptr; // out
};

// Key 1009: out a std::vector<std::vector<sys::Point3d>>, the body's faces appended: the tops
// under the roofs, then the bottom and one side face per outline edge.

// Key 1014: the first and the last crossing of a plan line with the additional polylines
// shifted by the lean at the elevation (absolute, mm); written only with two crossings or
// more and at an elevation from the column's bottom to its top.
struct ColumnPolylineChordAtQuery {
    sys::Line2d line;          // in
    sys::Point2d points[2];    // out
    std::int32_t elevation = 0; // in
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
