// The cover-bar commands of the roof-slab form's 盖筋 page: "绘制" lays a cover bar over the
// supports between two points, "梁布" one over every straight span of a picked beam. Each bar
// first reads its spec and end lengths from the imported drawing (the drawn bar and its texts);
// what the drawing does not give comes from the form.
#pragma once

#include <utility>
#include <vector>

#include "plugins/korvath/roof/cover_bar_pick.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Editor;
class Transaction;
} // namespace sys

namespace korvath {

class ZrdFoucs;

// A window selection of the drawing's lines, polylines and texts read into the pick
// (CoverBarPick::Read); the form fills the spec and the lengths it left empty (message 1028).
// An empty selection leaves the pick to the form.
void PickCoverBarData(CoverBarPick* pick, sys::Editor* editor);

// One cover bar over the walls and beams under the line from start to end (fromBeam: the
// line is a beam's span, the reference does not widen the search); false when the line
// crosses no support.
bool LayCoverBarAlongLine(CoverBarPick& pick, sys::Transaction* transaction, const sys::Point2d& start,
                          const sys::Point2d& end, bool fromBeam);

// The lines "梁布" lays cover bars along: per span the beam has (its span count, key 11), from
// the first to the last point of its centre line, leaving out arcs and chained spans.
std::vector<std::pair<sys::Point2d, sys::Point2d>> BeamCoverLines(const ZrdFoucs& beam);

void DrawCoverBar();
void LayCoverBarsOnBeams();

} // namespace korvath
