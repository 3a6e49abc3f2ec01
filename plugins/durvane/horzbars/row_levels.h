// The levels at which a wall's horizontal bars lie: stepped by the spacing between the wall's
// bottom and top, and inside the foundation below it where the dowels carry bars, with the
// positioning bars just above the foundation.
#pragma once

#include <vector>

#include "plugins/durvane/common/qiang_bar_vertex.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_edge.h"

namespace durvane {

// a + 50, a + 50 + s, ... up to b - 50; a closing level 70 below b when the remainder above
// the last one exceeds the count-rounding threshold. Nothing for a spacing of 0 or less.
void RowHeightsByStep(int low, int high, int spacing, std::vector<int>& levels);
// The levels inside a foundation of depth T below z (down to its bottom cover), and with
// positioning the positioning bars 2, 12, 22 ... above z.
void FoundationBarHeights(int depth, int z, bool withPositioning, std::vector<int>& levels);

// The straight bar line from A to B cut where it crosses the lines (each taken whole through
// its start along its direction, a crossing within 50 of either end of it not counted), the
// pieces overlapping by the lap g around each crossing and stopping a stub beyond it: the
// larger of g and "甩头长度1" for the first set, of g and "甩头长度2" for the second, so that
// neighbouring levels are joined at different distances from the crossing. A crossing nearer
// an end of the line than the longer stub setting, on the side the line leaves from, is left
// out. The pieces' points go to out in pairs, each with its fraction along A-B in parameters
// (when given). Nothing without lines.
// A line along an arc (A with a bulge) is cut the same way with everything measured along the
// arc: the crossing of each line (within its length, no end margin) nearest its start, the
// stubs and laps as arc lengths, each piece's first point with the bulge of its part, and the
// parameters as fractions of the swept angle.
void CutLineAtOpenings(const sys::PolyVertex& a, const sys::Point2d& b,
                       const std::vector<sys::PartitionEdge>* lines, int lap, bool firstSet,
                       std::vector<QiangBarVertex>& out, std::vector<double>* parameters = nullptr);

} // namespace durvane
