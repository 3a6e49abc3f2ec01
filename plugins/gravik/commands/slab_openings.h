// Openings (板洞) placed into and removed from slabs by the layout panel's 绘制板洞 and
// 删除板洞: of the size typed in its 长宽 box, a rectangle ("600*800", lower-left corner at
// the pick), a circle ("600", centred on the pick) or a drawn polygon ("0"), as
// ParseOpeningSize reads the text.
#pragma once

namespace gravik {

void DrawSlabOpenings();
void DeleteSlabOpenings();

} // namespace gravik
