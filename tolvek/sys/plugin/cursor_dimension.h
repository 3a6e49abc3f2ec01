// The dimension a jig previews between two fixed points while the cursor picks where its line
// goes: upright (the rise) with the cursor beside the points' box, level (the run) with it above
// or below, and along the two points with it inside, or where the box has no height or width
// for the first two. White lines and a red text, as the measure previews draw them.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_render.h"

namespace sys {

// `extension` is the gap the extension lines keep from the points; a null renderer draws nothing.
void DrawCursorDimension(QuickDraw::IRender* renderer, const Point2d& p1, const Point2d& p2, const Point2d& cursor,
                         double extension);

} // namespace sys
