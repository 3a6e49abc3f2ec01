// The point and segment queries of sys::LoopFace that only the plug-ins' build carries.
#include <cmath>

#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/segment3d.h"
#include "tolvek/sys/plugin/plane_projection.h"
#include "tolvek/sys/solid/loop_face.h"

namespace sys {

namespace {

constexpr double kPlaneTolerance = 1e-6;
constexpr double kBoxMargin = 0.01;

bool HasPoints(const LoopFace& face) {
    for (const auto& loop : face.loops)
        if (!loop.empty()) return true;
    return false;
}

// The two axes the point test runs in: the normal's dominant axis dropped, whatever its sign.
Point2d Axes(int dominant, const Point3d& p) {
    switch (dominant) {
    case 0:
        return {p.y, p.z};
    case 1:
        return {p.z, p.x};
    default:
        return {p.x, p.y};
    }
}

int Sign(double v) { return v > kPlaneTolerance ? 1 : v < -kPlaneTolerance ? -1 : 0; }

const Point3d& FirstPoint(const LoopFace& face) {
    for (const auto& loop : face.loops)
        if (!loop.empty()) return loop.front();
    return face.loops.front().front(); // not reached: callers check HasPoints
}

} // namespace

Point3d Segment3d::Direction() const { return end - start; }

Bound3d LoopFace::Bounds() const {
    Bound3d box;
    for (const auto& loop : loops)
        for (const Point3d& p : loop)
            box.Extend(p);
    return box;
}

bool LoopFace::Contains(const Point3d& point) const {
    if (!HasPoints(*this)) return false;
    const Bound3d box = Bounds();
    if (point.x < box.min.x - kBoxMargin || point.x > box.max.x + kBoxMargin || point.y < box.min.y - kBoxMargin ||
        point.y > box.max.y + kBoxMargin || point.z < box.min.z - kBoxMargin || point.z > box.max.z + kBoxMargin)
        return false;
    if (std::fabs(plane.normal.Dot(point - FirstPoint(*this))) > kPlaneTolerance) return false;

    const int dominant = DominantAxis(plane.normal);
    const Point2d pt = Axes(dominant, point);
    int result = 0;
    for (const auto& loop : loops) {
        if (loop.empty()) continue;
        Point2d p = Axes(dominant, loop.back());
        for (const Point3d& corner : loop) {
            const Point2d q = Axes(dominant, corner);
            if (q.y == pt.y) {
                if (q.x == pt.x) return true;
                if (p.y == pt.y && (pt.x < q.x) == (pt.x > p.x)) return true;
            }
            if ((pt.y > p.y) != (pt.y > q.y)) {
                bool decide = false;
                if (p.x >= pt.x) {
                    if (q.x > pt.x)
                        result = 1 - result;
                    else
                        decide = true;
                } else {
                    decide = q.x > pt.x;
                }
                if (decide) {
                    const double d = (p.x - pt.x) * (q.y - pt.y) - (q.x - pt.x) * (p.y - pt.y);
                    if (d == 0) return true;
                    if ((d > 0) == (q.y > p.y)) result = 1 - result;
                }
            }
            p = q;
        }
    }
    return result == 1;
}

bool LoopFace::IntersectSegment(const Segment3d& segment, Point3d* out) const {
    if (!HasPoints(*this)) return false;
    const Point3d& origin = FirstPoint(*this);
    const double c = plane.normal.Dot(segment.start - origin);
    const double d = plane.normal.Dot(segment.end - origin);
    if (Sign(c) == Sign(d)) return false;
    const Point3d crossing = segment.start + (segment.end - segment.start) * (c / (c - d));
    if (!Contains(crossing)) return false;
    if (out != nullptr) *out = crossing;
    return true;
}

} // namespace sys
