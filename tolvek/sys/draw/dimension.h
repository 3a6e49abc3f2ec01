// IsReadingBackwards, DrawLinearDimension, DrawRotatedDimension: dimensions drawn from
// lines, ticks and a text back into the sink.
#pragma once

#include <cstdint>

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// Whether a text running along the unit direction would read upside down. Directions
// within about 3 degrees of the Y axis read forward when they point up.
bool IsReadingBackwards(const Point2d& direction);

// The drawing of DrawDimension: extension lines, the dimension line, two ticks, and the
// measured length (times scale, rounded) as a centred text, the ends exchanged where the
// text would otherwise read backwards. Negative gap, overshoot and tick count by their
// absolute values; a colour word above 0 (0x00BBGGRR) is set before the text only.
void DrawLinearDimension(WorldDraw* sink, const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap,
                         double overshoot, double tickSize, const wchar_t* textTemplate, double textHeight,
                         double textOffset, std::int32_t color, double scale);

// The drawing of DrawDimensionEx: the dimension line runs at the direction angle through
// p3 and measures the projection of p1-p2 on it.
void DrawRotatedDimension(WorldDraw* sink, const Point2d& p1, const Point2d& p2, const Point2d& p3,
                          double directionAngle, double gap, double overshoot, double tickSize,
                          const wchar_t* textTemplate, double textHeight, double textOffset,
                          std::int32_t color, double scale);

} // namespace sys
