// PlaneFace: one planar polygon in 3D, the face type of the sloped-roof geometry for beams,
// and the operations that lay lines over roof faces: draping a 3D polyline over a roof
// (plane heights, new points where it crosses the roof's outline or runs past a corner) and
// the hit of a line on a roof plane.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class ZrdRoof;

// The height of a point that no roof gave a height.
inline constexpr double kNoHeight = 1.79769e+308;

struct PlaneFace {
    std::vector<sys::Point3d> corners;
    sys::Point3d normal;
    sys::Bound2d box;
    std::vector<sys::Point2d> planOutline;
    // The roof's layer; -1 for a face that is not a roof.
    int layer = -1;

    PlaneFace() = default;
    // normal = unit(last - first) x unit(second - first), not normalised again.
    explicit PlaneFace(std::vector<sys::Point3d> points);
    // A roof's face: its corners in the floor frame and its own unit normal.
    static PlaneFace FromRoof(const ZrdRoof& roof);

    // z becomes the plane's height at (x, y), truncated toward zero; unchanged when the
    // plane is vertical.
    void PlaneHeightAt(sys::Point3d& p) const;
    const std::vector<sys::Point2d>& PlanOutline();
    // The polygon lifted onto the plane, appended to faces; nothing for fewer than 3 points.
    void AddLiftedFace(const std::vector<sys::Point2d>& polygon, std::vector<PlaneFace>* faces) const;
    bool operator==(const PlaneFace& other) const;
};

// Heights on the roof for the points of line over it, with points inserted where the line
// crosses the roof's outline and roof corners inserted where it runs along an edge past them.
void DrapeOverRoof(PlaneFace& roof, std::vector<sys::Point3d>& line);
// Where the line from origin along direction meets the roof plane moved by offset along its
// normal, inside the roof's plan outline and at least 5 ahead; false otherwise.
bool RayHitRoof(PlaneFace& roof, const sys::Point3d& origin, const sys::Point3d& direction, sys::Point3d* out,
                int offset);

} // namespace korvath
