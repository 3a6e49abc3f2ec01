// Where a 3D line enters and leaves a door member's body: the line taken into the member's
// section frame (section x and y, the axis as the third coordinate), cut with the section's
// edges, and the crossings within the member's length taken back to floor coordinates.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "plugins/pellimor/renfang/crenfang_gou_jian.h"

namespace pellimor {
namespace {

// Below this the line runs along the axis and meets no section edge once.
constexpr double kAlongAxis = 0.01;
// A crossing this far beyond either end of the member still counts.
constexpr double kEndTolerance = 0.01;

} // namespace

void CRenFangGouJian::LineCrossings(const sys::Line3d& line, std::vector<sys::Point3d>& out) const {
    const sys::Matrix44 m = PlacementMatrix();
    sys::Matrix44 inverse = m;
    if (!inverse.Invert()) return;
    const double length = std::hypot(fields.end.x - fields.start.x, fields.end.y - fields.start.y);
    const sys::Point3d q = inverse.TransformPoint3d(line.origin);
    const sys::Point3d r = inverse.TransformVector3d(line.direction).Normalized();
    const double planar = std::hypot(r.x, r.y);
    if (!(planar > kAlongAxis)) return;
    const sys::Point2d along(r.x / planar, r.y / planar);
    const std::vector<sys::PolyVertex> v = fields.outline.GetPolyVertices();
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& a = v[i].point;
        const sys::Point2d& b = v[(i + 1) % n].point;
        const sys::Point2d e = b - a;
        const double denom = along.x * e.y - along.y * e.x;
        if (std::fabs(denom) < 1e-12) continue;
        const sys::Point2d qa(a.x - q.x, a.y - q.y);
        const double t = (qa.x * e.y - qa.y * e.x) / denom; // along the line, from Q
        const double u = (qa.x * along.y - qa.y * along.x) / denom; // along the edge
        if (u < 0 || u > 1) continue;
        // The signed distance along the line, so that a crossing behind Q lies behind it.
        const double h = q.z + r.z * t / planar;
        if (!(h > -kEndTolerance && h < length + kEndTolerance)) continue;
        out.push_back(m.TransformPoint3d({q.x + along.x * t, q.y + along.y * t, h}));
    }
    const double dx = line.direction.x, dy = line.direction.y;
    std::stable_sort(out.begin(), out.end(),
              [&](const sys::Point3d& p, const sys::Point3d& s) { return p.x * dx + p.y * dy < s.x * dx + s.y * dy; });
}

} // namespace pellimor
