// The drawing scale of recognition: real millimetres per unit of the imported drawing,
// one value for the module, set in the column detail library window.
#pragma once

#include <optional>
#include <string>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/ui/text/typed_number.h"

namespace pellimor {

inline constexpr double kInitialDrawingScale = 0.25;

double GetDrawingScale();
void SetDrawingScale(double scale);
void ResetDrawingScaleToInitial();  // tests

// A position in drawing units in real millimetres.
sys::Point2d DrawingToMillimetres(const sys::Point2d& p, double scale);

// The scale box: a text read by the rule for typed numbers as a scale of 0.01 to 10.01 (both
// ends taken) to four decimals, the box's; a text that is no number, or one outside, is refused
// with the message that names the box, the text and the range.
ui::TypedNumber ReadTypedDrawingScale(const std::wstring& text);

// The scale picked from two points and the real length between them: cut to four
// decimals; nothing unless it lies strictly between 0.01 and 10.01 (so also nothing for
// two equal points).
std::optional<double> ScaleFromPickedLength(const sys::Point2d& p1, const sys::Point2d& p2, double length);

} // namespace pellimor
