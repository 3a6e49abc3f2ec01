// One end of a computed bar as the anchorage and lap steps see it: the start and the finish
// are mirror images, so each step is written once for "this end" and these accessors pick the
// first or the last point, shape, straight length, guide, calculator and position code.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

struct BarEnd {
    BeamBar* bar = nullptr;
    bool atStart = true;

    sys::Point3d& Point() const { return atStart ? bar->vertices.front() : bar->vertices.back(); }
    // The point next to the end point, inside the bar.
    const sys::Point3d& Inner() const {
        return atStart ? bar->vertices[1] : bar->vertices[bar->vertices.size() - 2];
    }
    RebarShapeCode& Shape() const { return atStart ? bar->startShape : bar->endShape; }
    std::int32_t& Straight() const { return atStart ? bar->startStraight : bar->endStraight; }
    std::vector<sys::Point3d>& Guide() const { return atStart ? bar->startGuide : bar->endGuide; }
    BeamRebarCalculator* Calc() const { return atStart ? bar->startCalc : bar->endCalc; }
    std::uint32_t Code() const { return atStart ? bar->startKind : bar->endKind; }
    // Shortens the bar at this end by a length along it (arcs along the arc).
    void Shorten(double length) const { bar->ShortenEnds(length, atStart); }
    // Moves this end of a bar with an arc along the arc to the plan projection of the point.
    void MoveAlongArc(const sys::Point3d& point) const { bar->CutAtPoint(point, atStart); }
};

// The plan part of a vector, made a unit vector (zero when it has no plan part).
inline sys::Point3d Flattened(const sys::Point3d& v) {
    return sys::Point3d(v.x, v.y, 0.0).Normalized();
}

// The angle between two vectors in whole degrees, rounded; 0 when either is zero.
inline int AngleDegrees(const sys::Point3d& a, const sys::Point3d& b) {
    const double la = a.Length();
    const double lb = b.Length();
    if (la <= 0.0 || lb <= 0.0) return 0;
    double c = a.Dot(b) / (la * lb);
    c = c > 1.0 ? 1.0 : (c < -1.0 ? -1.0 : c);
    return static_cast<int>(std::lround(std::acos(c) * 180.0 / 3.14159265358979323846));
}

} // namespace korvath
