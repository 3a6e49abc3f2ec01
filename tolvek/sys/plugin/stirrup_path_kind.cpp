/*
 * Sorts a stirrup path by its vertex count first; a five-vertex path goes on to the closing test
 * and then to the angle test on its side vectors.
 */
#include "tolvek/sys/plugin/stirrup_path_kind.h"

#include <cmath>

#include "tolvek/sys/geometry/point3d.h"

namespace sys {

namespace {

Point3d StirrupPathSide(const PolyVertex& from, const PolyVertex& to) {
    return {from.point.x - to.point.x, from.point.y - to.point.y, static_cast<double>(from.bulge) - to.bulge};
}

double StirrupPathCosine(const Point3d& a, const Point3d& b) {
    const double la = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    const double lb = std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z);
    // Keeps 0/0 out: a NaN cosine would fail the < 0.01 test and turn the path into kOtherPath.
    if (la == 0 || lb == 0) return 0;
    return (a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb);
}

} // namespace

StirrupPathKind ClassifyStirrupPath(const std::vector<PolyVertex>& v) {
    if (v.size() == 2) return kStraightTie;
    if (v.size() != 5) return kOtherPath;
    if (std::fabs(v[0].point.x - v[4].point.x) >= 2 || std::fabs(v[0].point.y - v[4].point.y) >= 2)
        return kOtherPath;
    const Point3d d01 = StirrupPathSide(v[0], v[1]);
    const Point3d d12 = StirrupPathSide(v[1], v[2]);
    const Point3d d23 = StirrupPathSide(v[2], v[3]);
    // Runs back to v[0] instead of v[4], so a closing gap under 2 does not tilt the last side.
    const Point3d d30 = StirrupPathSide(v[3], v[0]);
    if (std::fabs(StirrupPathCosine(d01, d12)) < 0.01 && std::fabs(StirrupPathCosine(d23, d30)) < 0.01)
        return kRectangularHoop;
    return kOtherPath;
}

} // namespace sys
