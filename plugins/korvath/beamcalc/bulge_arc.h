// BulgeArc: the plan circle of a bar segment given by its two end points and a bulge
// (tan of a quarter of the included angle, negative clockwise).
#pragma once

#include <cmath>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

struct BulgeArc {
    sys::Point2d centre;
    double radius = 0.0;
    double startAngle = 0.0;
    // Signed: positive counter-clockwise.
    double sweep = 0.0;

    // False for coincident points or a zero or non-finite bulge.
    static bool From(sys::Point2d a, sys::Point2d b, double bulge, BulgeArc* out)
    {
        const double cx = b.x - a.x;
        const double cy = b.y - a.y;
        const double chord = std::hypot(cx, cy);
        if (chord <= 0.0 || bulge == 0.0 || !std::isfinite(bulge)) {
            return false;
        }
        const double h = chord * (1.0 - bulge * bulge) / (4.0 * bulge);
        out->centre = {(a.x + b.x) * 0.5 - cy / chord * h, (a.y + b.y) * 0.5 + cx / chord * h};
        out->radius = std::hypot(a.x - out->centre.x, a.y - out->centre.y);
        out->startAngle = std::atan2(a.y - out->centre.y, a.x - out->centre.x);
        out->sweep = 4.0 * std::atan(bulge);
        return true;
    }

    double Length() const { return radius * std::fabs(sweep); }
    sys::Point2d PointAt(double angle) const
    {
        return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
    }
    // The signed angle from the start to the point's direction, taken in the arc's sense
    // within one turn.
    double SweepTo(sys::Point2d p) const
    {
        constexpr double kTurn = 6.283185307179586;
        double d = std::atan2(p.y - centre.y, p.x - centre.x) - startAngle;
        if (sweep > 0.0) {
            while (d < 0.0) d += kTurn;
            while (d >= kTurn) d -= kTurn;
        } else {
            while (d > 0.0) d -= kTurn;
            while (d <= -kTurn) d += kTurn;
        }
        return d;
    }
    static double BulgeOf(double sweep) { return std::tan(sweep / 4.0); }
};

} // namespace korvath
