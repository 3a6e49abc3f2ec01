/*
 * Geometric queries on section outlines: bounds under a matrix, crossings with a ray or a path,
 * and congruence of triangles and three-link chains. Crossings are found edge by edge on straight
 * chords, with the last vertex joined to the first, and then filtered for grazed corners, repeats
 * or order along a direction. The congruence tests compare squared lengths, which avoids square
 * roots. The functions keep no state between calls.
 */
#include "plugins/pellimor/geometry/section_polygon_queries.h"

#include <algorithm>
#include <cmath>

#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/plugin/host_document.h"

namespace pellimor {

namespace {

constexpr double kLargest = 1.7976931348623157e308;

bool Near(double a, double b) {
    return std::fabs(a - b) < 1e-6;
}

} // namespace

void BulgePolygonBounds(const std::vector<sys::PolyVertex>& outline, std::array<double, 4>& box,
                        const sys::Matrix44& matrix) {
    // The order is max x, max y, min x, min y. The limits start reversed so that the first point
    // replaces all four; an empty outline leaves them reversed.
    box = {-kLargest, -kLargest, kLargest, kLargest};
    const auto grow = [&box](const sys::Point2d& p) {
        box[0] = std::max(box[0], p.x);
        box[1] = std::max(box[1], p.y);
        box[2] = std::min(box[2], p.x);
        box[3] = std::min(box[3], p.y);
    };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const sys::PolyVertex& v = outline[i];
        const sys::PolyVertex& next = outline[(i + 1) % outline.size()];
        sys::Arc2d arc;
        if (std::fabs(v.bulge) > 0.001 && sys::Arc2d::FromBulge(v.point, next.point, v.bulge, arc)) {
            const sys::Bound2d arcBox = arc.BoundingBox();
            grow(matrix.TransformPoint2d(arcBox.min));
            grow(matrix.TransformPoint2d(arcBox.max));
        } else {
            // The start point is enough for a straight edge, since its end is the next edge's
            // start and is covered there. An edge whose arc cannot be built is treated the same
            // way.
            grow(matrix.TransformPoint2d(v.point));
        }
    }
}

void RayCrossingsWithSlopedOutline(const Ray2d& ray, const std::vector<sys::Point3d>& outline,
                                   std::vector<sys::Point3d>& points) {
    const std::size_t n = outline.size();
    if (n < 2) return;
    // The ray becomes a segment of 100000 times its direction, so its reach depends on the
    // direction's length.
    const sys::Segment2d s(ray.origin, ray.origin.Add(ray.direction.Multiply(100000)));
    std::vector<sys::Point2d> plan;
    plan.reserve(n);
    for (const sys::Point3d& v : outline)
        plan.emplace_back(v.x, v.y);
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point3d& vi = outline[i];
        const sys::Point3d& vj = outline[(i + 1) % n];
        const sys::Point2d a(vi.x, vi.y);
        const sys::Point2d b(vj.x, vj.y);
        sys::Point2d x;
        if (s.Intersect(sys::Segment2d(a, b), x) == 0) continue;
        // Within 1 of a vertex the ray may only graze the corner. The crossing is kept only if the
        // points ten direction lengths before and after it are located differently; two outside
        // points, for example, mean a mere touch.
        if (x.Subtract(a).LengthSquared() < 1 || x.Subtract(b).LengthSquared() < 1) {
            const sys::Point2d step = ray.direction.Multiply(10);
            if (LocatePointInPolygon(x.Add(step), plan) == LocatePointInPolygon(x.Subtract(step), plan))
                continue;
        }
        // Neighbouring edges both report a shared vertex, and the closing edge meets the first one
        // again, so the new point is compared with the last and first entries. The list is not
        // cleared, so entries already in it take part too.
        if (!points.empty()) {
            const sys::Point2d first(points.front().x, points.front().y);
            const sys::Point2d last(points.back().x, points.back().y);
            if (x.Subtract(first).LengthSquared() < 10 || x.Subtract(last).LengthSquared() < 10) continue;
        }
        double z = vi.z;
        // The height is interpolated along the plan length in x, or in y when the edge spans at
        // most 1 in x. From z 0 at x 0 to z 100 at x 200, a crossing at x 50 has t 0.25 and z 25.
        // A rise below 1 keeps the start's height.
        if (std::fabs(vj.z - vi.z) >= 1) {
            double t = 0;
            if (std::fabs(b.x - a.x) > 1)
                t = std::fabs(x.x - a.x) / std::fabs(b.x - a.x);
            else if (std::fabs(b.y - a.y) > 1)
                t = std::fabs(x.y - a.y) / std::fabs(b.y - a.y);
            z = vi.z + t * (vj.z - vi.z);
        }
        points.emplace_back(x.x, x.y, z);
    }
}

bool FirstCrossingOnOutline(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& p,
                            const sys::Point2d& q, const sys::Point2d& direction, sys::Point2d& out) {
    const sys::Segment2d path(p, q);
    bool found = false;
    sys::Point2d first;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const sys::Segment2d chord(outline[i].point, outline[(i + 1) % outline.size()].point);
        sys::Point2d x;
        // Crossings within about 3.2 of p are ignored, so a path that starts on the outline does
        // not find its own starting edge.
        if (path.Intersect(chord, x) == 0 || x.Subtract(p).LengthSquared() <= 10) continue;
        // Keeps the earlier point: along (1,0), a crossing at x 3 replaces one at x 7. When
        // nothing is found, `out` stays as the caller left it.
        if (!found || AlongDirectionOrder(direction, x, first)) first = x;
        found = true;
    }
    if (found) out = first;
    return found;
}

// Sorting makes the result independent of the order of the corners: a 3-4-5 triangle gives 9, 16,
// 25 from whichever corner it starts.
std::array<double, 3> SortedTriangleSides(const sys::Point2d& p, const sys::Point2d& q,
                                          const sys::Point2d& r) {
    std::array<double, 3> sides{p.Subtract(q).LengthSquared(), q.Subtract(r).LengthSquared(),
                                p.Subtract(r).LengthSquared()};
    std::sort(sides.begin(), sides.end());
    return sides;
}

// Mirror images count as congruent, since only side lengths are compared.
bool TrianglesCongruent(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3,
                        const sys::Point2d& q1, const sys::Point2d& q2, const sys::Point2d& q3) {
    const auto a = SortedTriangleSides(p1, p2, p3);
    const auto b = SortedTriangleSides(q1, q2, q3);
    return Near(a[0], b[0]) && Near(a[1], b[1]) && Near(a[2], b[2]);
}

bool ChainsCongruent(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3,
                     const sys::Point2d& p4, const sys::Point2d& q1, const sys::Point2d& q2,
                     const sys::Point2d& q3, const sys::Point2d& q4) {
    const double a1 = p1.Subtract(p2).LengthSquared();
    const double a2 = p2.Subtract(p3).LengthSquared();
    const double a3 = p3.Subtract(p4).LengthSquared();
    const double b1 = q1.Subtract(q2).LengthSquared();
    const double b2 = q2.Subtract(q3).LengthSquared();
    const double b3 = q3.Subtract(q4).LengthSquared();
    // The middle link maps to itself in either reading direction, so it is checked first; the
    // outer links may then match straight or swapped.
    if (!Near(a2, b2)) return false;
    const bool same = Near(a1, b1) && Near(a3, b3);
    const bool reversed = Near(a1, b3) && Near(a3, b1);
    if (!same && !reversed) return false;
    // The cosine of the angle at the middle point does not tell which way the chain bends, so a
    // mirrored chain matches as well. A zero-length link gives 0 / 0, and Near is false for the
    // resulting NaN.
    const auto cosine = [](const sys::Point2d& a, const sys::Point2d& at, const sys::Point2d& b) {
        const sys::Point2d u = a.Subtract(at);
        const sys::Point2d v = b.Subtract(at);
        return u.Dot(v) / (u.Length() * v.Length());
    };
    const double cp2 = cosine(p1, p2, p3);
    const double cp3 = cosine(p2, p3, p4);
    const double cq2 = cosine(q1, q2, q3);
    const double cq3 = cosine(q2, q3, q4);
    if (same) return Near(cp2, cq2) && Near(cp3, cq3);
    // Read backwards, the second chain's q3 corner is met first, so the angles are compared
    // crosswise like the outer links.
    return Near(cp2, cq3) && Near(cp3, cq2);
}

// Each axis is checked by itself, not by a dot product: along (1,1), from (0,0) to (5,-1) is false
// because y runs back. Equal points give true, and for points off a common line both orders can be
// false.
bool AlongDirectionOrder(const sys::Point2d& direction, const sys::Point2d& a, const sys::Point2d& b) {
    return direction.x * (b.x - a.x) >= 0 && direction.y * (b.y - a.y) >= 0;
}

// Returns 0 when there is no open database.
std::uint64_t GetCurrentFloorHandle() {
    sys::Database* database = sys::OpenDatabase();
    return database != nullptr ? database->CurrentFloorId() : 0;
}

} // namespace pellimor
