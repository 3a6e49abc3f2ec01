/*
 * Represents a full circle behind the shared edge interface, built from an arc edge or from a
 * centre and radius, and passes both fields to shared helpers for crossings and bulges.
 */
#include "plugins/pellimor/geometry/circle_bj.h"

#include <cmath>

#include "plugins/pellimor/geometry/arc_measures.h"
#include "plugins/pellimor/geometry/round_edge_crossings.h"

namespace pellimor {

Circle_Bj::Circle_Bj(const sys::Point2d& p, const sys::Point2d& q, double bulge, double offset) {
    ArcCentreFromBulge(bulge, p, q, centre_, radius_);
    radius_ += offset;
}

bool Circle_Bj::IsEqual(const Line& other) const {
    const sys::Point2d c = other.Start();
    return std::fabs(c.x - centre_.x) < 0.1 && std::fabs(c.y - centre_.y) < 0.1 &&
           std::fabs(other.GetBulge() - radius_) < 0.1;
}

int Circle_Bj::IntersectWith(const Line& other, sys::Point2d out[2], double) const {
    return RoundEdgeCrossings(*this, centre_, radius_, other, out);
}

bool Circle_Bj::ContainsPoint(const sys::Point2d& p, double) const {
    // Comparing squares makes the band narrow: at radius 100 a point may stray only about 0.0005
    // mm.
    return std::fabs(p.Subtract(centre_).LengthSquared() - radius_ * radius_) < 0.1;
}

double Circle_Bj::BulgeBetween(const sys::Point2d& p, const sys::Point2d& q) const {
    return BulgeFromCentre(p, q, centre_, radius_);
}

} // namespace pellimor
