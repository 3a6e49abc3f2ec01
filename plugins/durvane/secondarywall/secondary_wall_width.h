// The width of a secondary wall as it is typed, into the placement form's box or the wall's
// property row: whole millimetres, since a wall has one and it is what an int holds.
#pragma once

#include "tolvek/ui/text/typed_number.h"

namespace durvane {

inline constexpr ui::NumberField kSecondaryWallWidthField{L"墙宽", 1, 2147483647, 0, L"mm"};

} // namespace durvane
