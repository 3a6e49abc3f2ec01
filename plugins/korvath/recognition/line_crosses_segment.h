// Whether a segment's ends lie on different sides of a recognised line (taken as unbounded),
// or exactly one of them lies on it.
#pragma once

#include "plugins/korvath/recognition/recog_line.h"

namespace korvath {

bool LineCrossesSegment(const RecogLine& line, const RecogLine& segment);

} // namespace korvath
