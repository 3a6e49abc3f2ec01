// The bar meshes of an irregular cap in plan: the bar directions from the outline's first
// edge, the bar positions across the inset outline (centred when the outline is symmetric
// about a bar direction), and each position's bars between pairs of crossings with the inset
// outline, so that a line across a notch gives two bars.
#pragma once

#include <vector>

#include "plugins/haldric/pilecap/ct_yx_data.h"
#include "plugins/haldric/pilecap/outline_bar_ends.h"

namespace haldric {

// X runs along the first edge when that edge runs more along x than along y, else square to
// it; Y is X turned +90° (or along the first edge).
void BarAxes(const std::vector<sys::Point2d>& outline, sys::Point2d& x, sys::Point2d& y);
// Whether the vertices' directions are mirrored about axis (distances are not compared).
bool IsSymmetricAbout(const std::vector<sys::Point2d>& vertices, const sys::Point2d& axis);
// About either direction, the vertices taken from the outline's area centroid.
bool IsOutlineSymmetric(const std::vector<sys::Point2d>& outline, const sys::Point2d& y, const sys::Point2d& x);
// Positions from start along axis across extent at spacing: 2 mm in and then at the spacing,
// plus one 0.55 spacing beyond the last when the rest allows; symmetric ones at ±s/2, ±3s/2,
// … about the middle, running past both ends. None for a spacing not above 0.
std::vector<sys::Point2d> LayBarPositions(const sys::Point2d& start, int extent, const sys::Point2d& axis, int spacing,
                                          bool symmetric);
// The bars of the line through position along direction, between pairs of its crossings
// with the outline sorted along direction. everyCrossing: the 10 mm test against the crossing
// counted last applies to every crossing after the first, else only to the second.
std::vector<PlanBar> ClipBarLine(const std::vector<sys::Point2d>& outline, const sys::Point2d& position,
                                 const sys::Point2d& direction, bool everyCrossing);

struct IrregularMeshes {
    sys::Point2d x, y;
    bool symmetric = false;
    std::vector<sys::Point2d> inset;
    // bottom X, bottom Y, top X, top Y
    std::vector<sys::Point2d> positions[4];
    std::vector<PlanBar> bars[4];
};

IrregularMeshes LayIrregularMeshes(const CT_YX_Data& record, int bottomCover);

} // namespace haldric
