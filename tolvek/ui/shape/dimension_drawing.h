// The construction of a dimension, drawn through any sink of the shape canvas with its own
// DrawLine, DrawPolyline and DrawText (so the painting sink paints it and the pick sink
// hit-tests it alike).
#pragma once

#include <string>

#include "tolvek/ui/shape/shape_monitor.h"

namespace ui {

// Nothing without a style. The dimension line runs along the angle through onLine; the
// extension lines come from p1 and p2; the value is the distance of the two feet rounded
// half up, put in place of the format's "%d" (null: "%d").
void DrawDimensionThrough(ShapeControl::Monitor* sink, const PointF* p1, const PointF* p2, const PointF* onLine,
                          float angle, const wchar_t* format, int font, const ShapeControl::DimStyle* style);

// The format with its first "%d" replaced by the value and "%%" by "%"; any other
// conversion is copied as it stands, so a format can never read an argument it was not
// given. At most 255 characters, as the value text always was.
std::wstring FormatDimensionValue(const wchar_t* format, long long value);

} // namespace ui
