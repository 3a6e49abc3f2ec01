/*
 * Compares, crosses and hit-tests an arc edge, working out its centre and radius anew from end
 * points and bulge in each geometric query, so a setter leaves no stale circle behind.
 */
#include "plugins/pellimor/geometry/arc_tudu.h"

#include <cmath>

#include "plugins/pellimor/geometry/arc_measures.h"
#include "plugins/pellimor/geometry/round_edge_crossings.h"

namespace pellimor {

bool Arc_Tudu::IsEqual(const Line& other) const {
    return other.Start() == start_ && other.End() == end_ && other.GetBulge() == bulge_;
}

void Arc_Tudu::CentreAndRadius(sys::Point2d& centre, double& radius) const {
    ArcCentreFromBulge(bulge_, start_, end_, centre, radius);
}

int Arc_Tudu::IntersectWith(const Line& other, sys::Point2d out[2], double) const {
    sys::Point2d centre;
    double radius = 0;
    CentreAndRadius(centre, radius);
    return RoundEdgeCrossings(*this, centre, radius, other, out);
}

bool Arc_Tudu::ContainsPoint(const sys::Point2d& p, double) const {
    sys::Point2d centre;
    double radius = 0;
    CentreAndRadius(centre, radius);
    const double r2 = radius * radius;
    // Squares are compared, so 5 % here is about 2.5 % of the radius: at radius 100, distances
    // from about 97.5 to 102.4 pass.
    return std::fabs(r2 - p.Subtract(centre).LengthSquared()) < 0.05 * r2 &&
           PointWithinArcSweep(bulge_, start_, end_, centre, p);
}

} // namespace pellimor
