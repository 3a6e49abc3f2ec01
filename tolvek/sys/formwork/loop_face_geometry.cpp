// Area, projection and lifting of faces given as point loops.
#include "tolvek/sys/formwork/loop_face_geometry.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/geometry/scalar.h"

namespace sys {

// The normal must have unit length, or the result scales with it. The factor 5e-7 joins the half
// of the cross product with 1e-6 for mm^2 to m^2: for a 1000 x 1000 square with normal (0, 0, 1)
// the edge terms add up to 2e6, which gives 1.
double LoopsArea(const PointLoops& loops, const Point3d& n) {
    double sum = 0.0;
    for (const auto& loop : loops) {
        // This also keeps back() below from being called on an empty loop.
        if (loop.size() < 3) continue;
        const Point3d* a = &loop.back();
        for (const Point3d& b : loop) {
            sum += (n.z * (a->x * b.y - b.x * a->y) + n.x * (a->y * b.z - b.y * a->z) +
                    n.y * (a->z * b.x - b.z * a->x)) *
                   5e-7;
            a = &b;
        }
    }
    return sum;
}

int ProjectionAxis(const Point3d& normal) {
    const double nx = AbsValue(normal.x), ny = AbsValue(normal.y), nz = AbsValue(normal.z);
    // The comparisons are strict, so ties go to the later axis: (1, 1, 0) gives 1, and equal
    // components give 2. For a normal that is not zero the chosen component is not zero either,
    // which LiftPoint relies on when it divides by it.
    if (nx > ny && nx > nz) return 0;
    if (ny > nz) return 1;
    return 2;
}

Point2d Project2d(const Point3d& p, int axis) {
    switch (axis) {
    case 0:
        return {p.y, p.z};
    case 1:
        return {p.z, p.x};
    default:
        return {p.x, p.y};
    }
}

// Solves dot(n, p) + d = 0 for the dropped coordinate. With n = (0, 0, 1), d = -5 and axis 2, (3,
// 4) lifts to (3, 4, 5). The axis must be the one used for Project2d.
Point3d LiftPoint(const Plane3d& plane, const Point2d& uv, int axis) {
    const Point3d& n = plane.normal;
    switch (axis) {
    case 0:
        return {-(plane.d + n.y * uv.x + n.z * uv.y) / n.x, uv.x, uv.y};
    case 1:
        // For this axis uv holds (z, x), so uv.y goes back to x and uv.x to z.
        return {uv.y, -(plane.d + n.z * uv.x + n.x * uv.y) / n.y, uv.x};
    default:
        return {uv.x, uv.y, -(plane.d + n.x * uv.x + n.y * uv.y) / n.z};
    }
}

Outlines2d ToOutlines2d(const PointLoops& loops, int axis, bool reverse) {
    Outlines2d out;
    out.reserve(loops.size());
    for (const auto& loop : loops) {
        std::vector<Point2d> outline;
        outline.reserve(loop.size());
        for (const Point3d& p : loop)
            outline.push_back(Project2d(p, axis));
        if (reverse) std::reverse(outline.begin(), outline.end());
        out.push_back(std::move(outline));
    }
    return out;
}

LoopFace FromOutlines2d(const Outlines2d& outlines, const Plane3d& plane, int axis, bool reverse) {
    LoopFace face;
    face.plane = plane;
    face.loops.reserve(outlines.size());
    for (const auto& outline : outlines) {
        std::vector<Point3d> loop;
        loop.reserve(outline.size());
        for (const Point2d& p : outline)
            loop.push_back(LiftPoint(plane, p, axis));
        // The same flag as in ToOutlines2d restores the original point order. The plane is stored
        // as given and is not flipped.
        if (reverse) std::reverse(loop.begin(), loop.end());
        face.loops.push_back(std::move(loop));
    }
    return face;
}

namespace {

// The members have no initial values; they may be read only after FlatBoxOf has returned true.
struct FlatBox {
    double u0, v0, u1, v1;
};

// False for no points or a coordinate that is not finite: such a box tells nothing.
bool FlatBoxOf(const PointLoops& loops, int axis, FlatBox& box) {
    bool any = false;
    for (const auto& loop : loops)
        for (const Point3d& p : loop) {
            const Point2d q = Project2d(p, axis);
            // One bad coordinate gives up the whole box, since min and max with a NaN would depend
            // on the order of the points.
            if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
            if (!any) {
                box = {q.x, q.y, q.x, q.y};
                any = true;
                continue;
            }
            box.u0 = std::min(box.u0, q.x);
            box.v0 = std::min(box.v0, q.y);
            box.u1 = std::max(box.u1, q.x);
            box.v1 = std::max(box.v1, q.y);
        }
    return any;
}

} // namespace

bool FlatBoxesApart(const PointLoops& a, const PointLoops& b, int axis, double gap) {
    FlatBox ba, bb;
    // True is a proof of separation, while false only means that the loops may touch and need the
    // exact test.
    if (!FlatBoxOf(a, axis, ba) || !FlatBoxOf(b, axis, bb)) return false;
    // A distance of exactly the gap does not count as apart: with a gap of 2, boxes ending at 10
    // and starting at 12 are still kept together.
    return ba.u0 > bb.u1 + gap || bb.u0 > ba.u1 + gap || ba.v0 > bb.v1 + gap || bb.v0 > ba.v1 + gap;
}

} // namespace sys
