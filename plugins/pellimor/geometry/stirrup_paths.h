// Stirrup geometry in real dimensions. A detail's stirrup paths lie on its stirrup line,
// the outline offset 40 mm inward; a member has its own covers, and its stirrup runs 20 mm
// inside the cover line. These measures move stirrup-line points to where the stirrup runs,
// classify a path and measure stirrup sides and ties in whole millimetres. The outline is
// counter-clockwise, given as its vertices and its edge list at the stirrup line.
#pragma once

#include <vector>

#include "plugins/pellimor/geometry/outline_offsetting.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/stirrup_path_kind.h"

namespace pellimor {

// The covers of the sides above, below, left and right of a point (mm).
struct SideCovers {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

using sys::ClassifyStirrupPath;
using sys::kOtherPath;
using sys::kRectangularHoop;
using sys::kStraightTie;
using sys::StirrupPathKind;

// The stirrup position of a stirrup-line vertex p: moved off the axis-aligned sides it lies
// 38 to 42 mm from, and at sloped or curved corners moved as the corner's shape says.
sys::Point2d MapStirrupLineVertex(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& p,
                                  const SideCovers& covers);
// Moves a point on an edge of the edge list to the stirrup position, between the images of
// the edge's ends; a point on no edge stays.
void MapStirrupLinePoint(const std::vector<sys::PolyVertex>& outline, const EdgeList& edges, sys::Point2d& p,
                         const SideCovers& covers);
// The length of the tie from a to b with the stirrup covers and the tie's own covers: the
// section width less the two tie covers for a tie across the section; a multiple of 5.
int TieLength(const std::vector<sys::PolyVertex>& outline, const EdgeList& edges, const sys::PolyVertex& a,
              const sys::PolyVertex& b, const SideCovers& stirrupCovers, const SideCovers& tieCovers);
// The dimension of the stirrup side from a to b: the section width less the two covers for
// a side across the section; rounded as an outer side (to 10) when the caller says so or the
// side, extended by 42 mm each way, meets exactly two outline sides, else as an inner side,
// with the inner allowance added when asked and the side runs along a section side.
int StirrupLegLength(bool outer, const std::vector<sys::PolyVertex>& outline, const EdgeList& edges,
                     const sys::PolyVertex& a, const sys::PolyVertex& b, const SideCovers& covers,
                     bool allowance);

double DistancePointToLine(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& p);
// a -> b and p -> q parallel (cross product within 0.001) and p no farther from the line
// a b than the distance.
bool IsParallelNear(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& p,
                    const sys::Point2d& q, double distance);
// The projections of a b and p q onto the direction b - a overlap (within 0.001).
bool ProjectionsOverlap(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& p,
                        const sys::Point2d& q);
// (x - origin) . direction.
double AxisProjection(const sys::Point2d& origin, const sys::Point2d& direction, const sys::Point2d& x);

} // namespace pellimor
