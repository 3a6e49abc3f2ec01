// The drawing scale of recognition: real millimetres per unit of the imported drawing,
// one value for the module, set in the column detail library window.
#pragma once

#include <optional>
#include <string>

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

inline constexpr double kInitialDrawingScale = 0.25;

double GetDrawingScale();
void SetDrawingScale(double scale);
void ResetDrawingScaleToInitial();  // tests

// A position in drawing units in real millimetres.
sys::Point2d DrawingToMillimetres(const sys::Point2d& p, double scale);

// The scale box: the decimal at the start of the text's first 30 characters (no number reads as
// 0); nothing for a value below 0.01 or above 10.01 (both ends taken), which is refused without a
// word.
std::optional<double> DrawingScaleFromText(const std::wstring& text);

// The scale picked from two points and the real length between them: cut to four
// decimals; nothing unless it lies strictly between 0.01 and 10.01 (so also nothing for
// two equal points).
std::optional<double> ScaleFromPickedLength(const sys::Point2d& p1, const sys::Point2d& p2, double length);

} // namespace pellimor
