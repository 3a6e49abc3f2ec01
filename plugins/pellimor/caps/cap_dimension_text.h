// The dimensions of a cap typed on the placement window's schematics and on the cap editor's
// section: the whole number the text begins with, 0 when there is none, nothing said when it is
// taken.
#pragma once

#include <cstdint>

namespace pellimor {

inline constexpr const wchar_t* kPanelHeightName = L"托板高度";
inline constexpr const wchar_t* kPanelWidthName = L"托板宽度";
inline constexpr const wchar_t* kSlopeHeightName = L"倾角高度";
inline constexpr const wchar_t* kSlopeWidthName = L"倾角宽度";
inline constexpr const wchar_t* kCapSlabThicknessName = L"板厚";

// The text's dimension into *value. A cap of no depth or reach has no shape (its slope is
// divided by its height and its width), so a dimension below 1 is refused; so is one past
// 1000000000, where the sums the outline and the bars make of two of them (a reach of slope and
// panel, a leg over a slab and a panel) would pass their 32 bits. A refusal is said on the
// prompt line under `name` and *value stays: false.
bool ReadCapDimension(const wchar_t* name, const wchar_t* text, std::int32_t* value);

} // namespace pellimor
