/*
 * Moves the ends of straight bars in place and returns the length left over for the bent leg.
 * AnchorEndInOutline works in plan against one polygon and tries the full straight length before
 * it looks for an edge to stop at. TrimDiagonalEnd works in space and slides the end back along
 * the bar's own slope. No state is kept between calls.
 */
#include "plugins/pellimor/renfang/door_bar_end_fitting.h"

#include <cmath>
#include <optional>

#include "plugins/pellimor/geometry/polygon_shapes.h"

namespace pellimor {
namespace {

constexpr double kRoot2 = 1.414;

// The crossing of segment p0-p1 with the straight edge q0-q1 (bulges are not followed).
std::optional<sys::Point2d> SegmentCrossing(const sys::Point2d& p0, const sys::Point2d& p1, const sys::Point2d& q0,
                                            const sys::Point2d& q1) {
    const sys::Point2d r = p1.Subtract(p0);
    const sys::Point2d s = q1.Subtract(q0);
    const double denominator = r.Cross(s);
    if (denominator == 0.0) return std::nullopt;
    const sys::Point2d qp = q0.Subtract(p0);
    const double t = qp.Cross(s) / denominator;
    const double u = qp.Cross(r) / denominator;
    // The tolerance is a fraction of each segment's length, so a crossing right at a shared corner
    // still counts.
    constexpr double eps = 1e-9;
    if (t < -eps || t > 1.0 + eps || u < -eps || u > 1.0 + eps) return std::nullopt;
    return p0.Add(r.Multiply(t));
}

// The cast cuts off the fraction: 141.4 gives 141.
int WholeMillimetres(double length) { return static_cast<int>(length); }

} // namespace

double DiagonalHalfProjection(double diagonalLength) { return diagonalLength * 0.5 / kRoot2; }

int AnchorEndInOutline(const std::vector<sys::PolyVertex>& polygon, const sys::Point2d& d, double anchorage,
                       double endCover, sys::Point3d& end) {
    if (polygon.empty()) return 0;
    const sys::Point2d from{end.x, end.y};
    const sys::Point2d straight = from.Add(d.Multiply(anchorage));
    if (PointInOutline(polygon.data(), static_cast<int>(polygon.size()), straight) == 1) {
        end.x = straight.x;
        end.y = straight.y;
        return 0;
    }
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::PolyVertex& v0 = polygon[i];
        const sys::PolyVertex& v1 = polygon[(i + 1) % n];
        const auto crossing = SegmentCrossing(straight, from, v0.point, v1.point);
        if (!crossing) continue;
        const sys::Point2d stop = crossing->Subtract(d.Multiply(endCover));
        end.x = stop.x;
        end.y = stop.y;
        // With an anchorage of 400, an edge 300 from the bar end and a cover of 50, the end stops
        // at 250 and the leg is 150. The added 0.001 keeps a computed 149.9999 from becoming 149.
        return WholeMillimetres(stop.Subtract(straight).Length() + 0.001);
    }
    // No edge between the anchorage end and the bar end: moving the end to the origin would
    // throw the bar across the plan, so it keeps its straight end.
    return 0;
}

int TrimDiagonalEnd(const sys::Point3d& a, sys::Point3d& b, double r, double diagonalLength) {
    const double delta = DiagonalHalfProjection(diagonalLength) - r;
    const double rise = std::fabs(b.z - a.z);
    if (rise > 0.0) {
        // Plan and height shrink by the same share, which keeps the slope. For a length of 1414
        // the half projection is 500; with r = 400 and a rise of 1000, delta is 100, f is 0.9 and
        // the leg is 141.
        const double f = 1.0 - delta / rise;
        b.x = a.x + (b.x - a.x) * f;
        b.y = a.y + (b.y - a.y) * f;
    }
    b.z = b.z > a.z ? b.z - delta : b.z + delta;
    return WholeMillimetres(delta * kRoot2);
}

} // namespace pellimor
