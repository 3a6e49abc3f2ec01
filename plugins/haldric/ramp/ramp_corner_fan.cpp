/*
 * Spreads bars over the wedge beside a corner's oblique section. It measures how far the section
 * runs along the piece, finds the piece edge through the centre-line point, spaces the bars
 * between that edge's two ends and moves the point past them. Every check comes before the first
 * append, so a false return leaves the point and both lists as they were.
 */
#include "plugins/haldric/ramp/ramp_corner_fan.h"

#include <cmath>
#include <utility>

#include "tolvek/sys/plugin/miter_vector.h"

namespace haldric {

namespace {

sys::Point2d CornerFanUnit(const sys::Point2d& v) {
    const double l = v.Length();
    return l > 0.0 ? sys::Point2d(v.x / l, v.y / l) : sys::Point2d(0.0, 0.0);
}

} // namespace

bool LayCornerFan(const sys::Point2d& o, const sys::Point2d& c, double width, sys::Point2d& point,
                  const RampPiece& piece, double spacing, double offset, bool atStart,
                  std::vector<sys::Point2d>& positions, std::vector<sys::Point2d>& directions) {
    const double turn = c.Dot(o);
    if (std::fabs(turn) >= 0.99 || !(spacing > 0.0)) return false;
    const sys::Point2d mitre = sys::MiterVector(c, o);
    const double dn = std::fabs(mitre.Dot(o.Perpendicular()));
    const double dt = std::fabs(mitre.Dot(o));
    if (!(dn > 1e-9)) return false;
    // Run of the section along the piece over the full width: a mitre at 45 degrees to o has dt
    // equal to dn, so x equals width.
    const double x = dt * (width / dn);
    // The piece edge the point lies on: the corner's section.
    const std::size_t n = piece.size();
    bool found = false;
    sys::Point2d far, near;
    for (std::size_t i = 0; i < n && !found; ++i) {
        const sys::Point2d a = piece[i].vertex.point;
        const sys::Point2d b = piece[(i + 1) % n].vertex.point;
        const bool apart = CornerFanUnit(a - point).Dot(CornerFanUnit(b - point)) < -0.999;
        const bool atVertex = ((a - point).LengthSquared() < 0.01 || (b - point).LengthSquared() < 0.01) &&
                              std::fabs(CornerFanUnit(b - a).Dot(o)) < 0.99;
        if (!apart && !atVertex) continue;
        far = b;
        near = a;
        found = true;
    }
    if (!found) return false;
    if ((atStart && turn < 0.0) || (!atStart && turn > 0.0)) std::swap(far, near);
    const double nf2 = (near - far).LengthSquared();
    if (!(nf2 > 0.0)) return false;
    const double g = x + offset;
    // This count keeps the outer step below spacing: g = 2150 at 200 gives k = 12 and steps of
    // about 179.
    const int k = static_cast<int>(std::floor(g / spacing + 0.5)) + 1;
    for (int i = atStart ? 0 : 1; i < k; ++i) {
        const sys::Point2d p1 = far + o * (i * (g / k));
        const sys::Point2d p2 = near + o * (i * (offset / k));
        positions.push_back(p1);
        directions.push_back(CornerFanUnit(p1 - p2));
    }
    // The point advances by its share of the run: midway on the section, with x = 2000 and offset
    // 150, it moves 1150.
    point = point + o * (x * std::sqrt((near - point).LengthSquared() / nf2) + offset);
    return true;
}

} // namespace haldric
