// Bars laid on one edge of the bar line: the edge under a picked point that is long enough
// for the bar count, the positions on it, and one cycle of the command that lays them;
// and the swap of the chosen dots' splice levels.
#pragma once

#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

class BianKuang_Base;
class DaYang_Quick;
class DianJin_TuY;

struct PlacementEdge {
    sys::Point2d start;
    double bulge = 0;
    sys::Point2d end;
};

// The first bar-line edge holding p (within 0.5) whose length exceeds (2n + 2)·d.
bool FindPlacementEdge(const BianKuang_Base& outline, const sys::Point2d& p, int n, double d, PlacementEdge& out);

// The edge a pick lays on: the one the preview showed under the cursor (its first two
// points: the start with the edge's bulge, the end), which the user saw, else the one found
// for the picked point.
bool PlacementEdgeOfPick(const std::vector<sys::PolyVertex>& shown, const BianKuang_Base& outline,
                         const sys::Point2d& p, int n, double d, PlacementEdge& out);

// n positions: round the whole circle for a circular outline, strictly inside an arc edge,
// or dividing a straight edge.
std::vector<sys::Point2d> PlacementEdgePositions(bool circle, const PlacementEdge& edge, int n);

// One cycle after the pick: the dots on the circle, arc or segment are cleared and n new
// ones laid (not snapped); levels given anew; one undo step, also without an edge.
void LayBarsOnPlacementEdge(DaYang_Quick& canvas, sys::GradeDiameter barType, const PlacementEdge* edge, int n);

// Each chosen dot's level turned over, as one undo step.
void SwapStubLevels(DaYang_Quick& canvas, const std::vector<DianJin_TuY*>& dots);

} // namespace pellimor
