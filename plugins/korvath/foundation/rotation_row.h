// The rotation row ("旋转角度") that the footing and the pile caps show and take alike.
#pragma once

#include <string_view>

#include "tolvek/ui/text/typed_number.h"

namespace korvath {

// Whole degrees, a turn at most. Typed beyond it, an angle is refused rather than brought back
// into the turn (400 is not 40, -90 is not 270).
inline constexpr ui::NumberField kRotationRowField{L"旋转角度", 0.0, 360.0, 0, nullptr};
// The whole degrees of the number at the front of a typed text, brought into 0..360 by whole
// turns (400 is 40, -30 is 330, 720 is 360), 0 without a number.
double TypedRotationDegrees(std::wstring_view typed);
// Whole degrees of the angle as the rotation row shows them.
int RotationRowDegrees(double angle);
// Whole degrees turned into the stored radians (a single-precision product).
double RotationRowRadians(double degrees);

} // namespace korvath
