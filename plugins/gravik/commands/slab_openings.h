// Openings (板洞) placed into and removed from slabs by the layout panel's 绘制板洞 and
// 删除板洞: of the size typed in its 长宽 box, a rectangle ("600*800", lower-left corner at
// the pick), a circle ("600", centred on the pick) or a drawn polygon ("0").
#pragma once

#include <cstdint>
#include <string>

namespace gravik {

struct OpeningSize {
    std::int32_t width = 0;  // d: 0 or less draws a polygon
    std::int32_t height = 0; // e: above 0 with d a rectangle, else a circle of diameter d
};

// The size of the 长宽 text, read as the panel's box reads it (EditOpeningSize); a text the box
// refuses gives a drawn polygon.
OpeningSize ParseOpeningSize(const std::wstring& text);

void DrawSlabOpenings();
void DeleteSlabOpenings();

} // namespace gravik
