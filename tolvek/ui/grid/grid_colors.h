// The colours (ARGB) and line widths the table grid paints with.
#pragma once

#include <cstdint>

namespace ui::grid_colors {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;          // background, column-header top
constexpr std::uint32_t kGridLine = 0xFFB0C4DE;       // LightSteelBlue, 1 pixel
constexpr std::uint32_t kLavender = 0xFFE6E6FA;       // corner, column-header bottom
constexpr std::uint32_t kSilver = 0xFFC0C0C0;         // corner triangle bottom
constexpr std::uint32_t kWhiteSmoke = 0xFFF5F5F5;     // selected column header, top
constexpr std::uint32_t kLemonChiffon = 0xFFFFFACD;   // selected column header bottom, selected row header
constexpr std::uint32_t kLightGoldenrod = 0xFFFAFAD2; // whole-column selection, top
constexpr std::uint32_t kGoldenrod = 0xFFDAA520;      // whole-column selection, bottom
constexpr std::uint32_t kPaleGoldenrod = 0xFFEEE8AA;  // whole-row selection
constexpr std::uint32_t kAliceBlue = 0xFFF0F8FF;      // row header without a model colour
constexpr std::uint32_t kSelectionFill = 0x500078D7;  // translucent blue
constexpr std::uint32_t kSelectionFrame = 0xFF0078D7;
constexpr std::uint32_t kBlack = 0xFF000000;

} // namespace ui::grid_colors
