// One dimension of the stair detail drawings: green lines and ticks, its line 200 below (or,
// upright, right of) the two points, the text either measured (an empty format, grey) or
// given (green, editable under its key).
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

inline constexpr int kDimensionColour = 0x00FF00;
inline constexpr int kMeasuredColour = 0x808080;

// key 0 draws the text without a key; an empty format shows the measured distance.
void DrawDetailDimension(sys::QuickDraw::IRender* render, std::uint32_t key, const sys::Point2d& from,
                         const sys::Point2d& to, const std::wstring& format, int textColour, int textHeight);

} // namespace mirvale
