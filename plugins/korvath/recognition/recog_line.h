// RecogLine: one straight segment of an imported beam plan (a beam side line, a leader or a
// mark line) while beams are recognised from it. It is the support operations' segment
// record, so lines are cut at columns and walls in place.
#pragma once

#include <vector>

#include "plugins/korvath/supports/beam_segment.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// `swallowed` is the used flag, `mark` the scratch value whose meaning each step states.
using RecogLine = BeamSegment;

// Parallel lines, all turned to the first one's orientation.
using LineGroup = std::vector<RecogLine>;

// Direction and normal negated, ends exchanged; length, box and supports stay.
void ReverseLine(RecogLine& line);

// Within 10 of the line and at least 10 inside both its ends.
bool LineHoldsPoint(const RecogLine& line, const sys::Point2d& point);

} // namespace korvath
