// Hanger marks found automatically: at every place where another beam of the floor crosses a
// selected beam, a mark as wide as the crossing beam plus 100 mm.
#pragma once

#include <vector>

#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class PromptEntitysResult;
class Transaction;
} // namespace sys

namespace korvath {

// The module's default hanger bars (count, grade and diameter) from the beam project
// settings; grade and diameter are empty when none is set.
RebarSpecN DefaultHangerBarSpec();

// Distance in mm from the start of span S (centre-line points, width w1) to where span T
// (width w2) crosses it; 0 when they do not cross. Spans within about 30° of each other
// never cross.
int CrossingPosition(const std::vector<sys::Point2d>& s, int w1, const std::vector<sys::Point2d>& t, int w2);

// Replaces every mark of the selected unlocked beams by the marks of their crossings, then
// commits. Hanger bars (kind 1) without a default grade and diameter place nothing.
void AutoPlaceHangerMarks(sys::Transaction& transaction, const sys::PromptEntitysResult& selection, int kind);

} // namespace korvath
