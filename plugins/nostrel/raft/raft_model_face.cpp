/*
 * Decides whether a point lies on a planar face, going from the cheap checks to the dear one: the
 * box of the loop points, the distance to the plane, then a ray count in two coordinates. One
 * toggle runs over the outer boundary and the holes together, so a point in a hole is flipped back
 * to outside.
 */
#include <cmath>

#include "plugins/nostrel/raft/raft_model_store.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace nostrel {

namespace {

constexpr double kBoxMargin = 0.01;
constexpr double kOnPlane = 1e-6;

// The two coordinates left when the axis of the normal's largest component is dropped.
void Project(const sys::Point3d& p, int drop, double* u, double* v) {
    *u = drop == 0 ? p.y : p.x;
    *v = drop == 2 ? p.y : p.z;
}

} // namespace

bool RaftModelFace::Contains(const sys::Point3d& p) const {
    if (loops.empty()) return false;
    sys::Bound3d box;
    for (const auto& loop : loops)
        for (const sys::Point3d& q : loop) box.Extend(q);
    if (p.x < box.min.x - kBoxMargin || p.x > box.max.x + kBoxMargin || p.y < box.min.y - kBoxMargin ||
        p.y > box.max.y + kBoxMargin || p.z < box.min.z - kBoxMargin || p.z > box.max.z + kBoxMargin)
        return false;
    if (std::fabs(plane.SignedDistance(p)) > kOnPlane) return false;
    const double ax = std::fabs(plane.normal.x), ay = std::fabs(plane.normal.y), az = std::fabs(plane.normal.z);
    // Dropping the largest component keeps the projected face from collapsing to a line; a normal
    // of (0.6, 0, 0.8) drops z and leaves x and y.
    const int drop = az >= ax && az >= ay ? 2 : ay >= ax ? 1 : 0;
    double pu = 0, pv = 0;
    Project(p, drop, &pu, &pv);
    bool inside = false;
    for (const auto& loop : loops) {
        for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
            double iu = 0, iv = 0, ju = 0, jv = 0;
            Project(loop[i], drop, &iu, &iv);
            Project(loop[j], drop, &ju, &jv);
            // The half-open comparison counts a vertex shared by two edges once where the boundary
            // passes through it, and it skips edges level in v, so jv - iv is never 0 in the
            // division.
            if ((iv > pv) != (jv > pv) && pu < (ju - iu) * (pv - iv) / (jv - iv) + iu) inside = !inside;
        }
    }
    return inside;
}

} // namespace nostrel
