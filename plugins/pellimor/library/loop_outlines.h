// A detail's section outline from a loop of stroke segments, or from half-circle arc edges
// (a round column): built only when the loop surrounds one of the detail's bars, so that a
// frame or a title box around the drawing is not taken for the section. Drawing units in,
// real millimetres out (times the drawing scale).
#pragma once

#include <memory>
#include <vector>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/geometry/arc_tudu.h"
#include "plugins/pellimor/library/edge_loops.h"

namespace pellimor {

class DaYang;

// Within the point tolerance in x and in y, and bulges within 0.001.
bool SameEdgeVertex(const sys::PolyVertex& u, const sys::PolyVertex& w);
// The loop's vertices scaled, repeats removed, counter-clockwise; none unless a bar of the
// detail (scaled) lies inside or on it. The outline is floored to whole millimetres, its
// collinear vertices removed and its edges built at cover 40.
std::unique_ptr<BianKuang_Base> OutlineFromEdgeLoop(const std::vector<StrokeSegment>& loop, const DaYang& detail,
                                                    double scale);
// The arcs' ends scaled, each with its arc's bulge; none unless a bar (scaled) lies strictly
// within half the first edge's height of the middle of its ends.
std::unique_ptr<BianKuang_Base> OutlineFromArcEdges(const std::vector<Arc_Tudu>& arcs, const DaYang& detail,
                                                    double scale);

} // namespace pellimor
