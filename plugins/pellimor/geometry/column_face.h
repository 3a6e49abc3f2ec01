// ColumnFace: one planar face of a column's body, and where a segment meets it.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/segment3d.h"

namespace pellimor {

struct ColumnFace {
    std::vector<std::vector<sys::Point3d>> polygons;
    // The face's unit normal with d = 0: the face's position is that of its first point.
    sys::Plane3d plane;
};

// The plane through the first point of the face's first polygon with the face's normal: when
// the segment's ends lie on different sides of it (each more than 1e-6 away) and the crossing
// lies within the face (inside or on the border of its polygons, seen along the normal's
// largest axis), the crossing is written to point and the answer is true.
bool IntersectSegmentWithFace(const ColumnFace& face, const sys::Segment3d& segment, sys::Point3d& point);

} // namespace pellimor
