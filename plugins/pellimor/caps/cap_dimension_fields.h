// The fields a cap's dimensions are typed into, on the placement window's schematics and on the
// cap editor's section, read by the one rule for typed numbers in whole millimetres. A cap of
// no depth or no reach has no shape, so each starts at 1; the end keeps the sums the cap's
// outline and its bars make of two of them (a reach of slope and panel, a leg over a slab and
// a panel) within the 32 bits they are kept in.
#pragma once

#include "tolvek/ui/text/typed_number.h"

namespace pellimor {

inline constexpr double kMostCapDimension = 1000000000.0;

inline constexpr ui::NumberField kPanelHeightField{L"托板高度", 1.0, kMostCapDimension, 0, L"mm"};
inline constexpr ui::NumberField kPanelWidthField{L"托板宽度", 1.0, kMostCapDimension, 0, L"mm"};
inline constexpr ui::NumberField kSlopeHeightField{L"倾角高度", 1.0, kMostCapDimension, 0, L"mm"};
inline constexpr ui::NumberField kSlopeWidthField{L"倾角宽度", 1.0, kMostCapDimension, 0, L"mm"};
inline constexpr ui::NumberField kCapSlabThicknessField{L"板厚", 1.0, kMostCapDimension, 0, L"mm"};

} // namespace pellimor
