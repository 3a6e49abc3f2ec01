// The commands of the secondary-wall group "二次结构墙": one wall drawn between two points at
// the group's width, lying against the picked line as the space bar turns it and topped at the
// beam or slab above; its segment turned into an arc through a picked point, its bar items
// kept on the corners; and an opening put into the unlocked secondary wall that holds both of
// its picked ends. Each change is one transaction; a cancelled prompt ends its command quietly.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

void CmdDrawSecondaryWall();        // 绘制
void CmdAddSecondaryWallOpening();  // 洞口
void CmdArcSecondaryWall();         // 转弧
void CmdPickSecondaryWallName();    // >>, a name from a text of the drawing

// A typed opening size: a match of "(\d+)[+,](\d+)" anywhere in the text ("900+2100",
// "900,2100") sets the sill and the height; otherwise the text's leading whole number, when it
// is not 0, is the height. Nothing is said. False, and nothing changed, for a text that sets
// nothing, and for a negative height, which would turn the opening inside out.
bool ReadOpeningSize(const std::wstring& text, std::int32_t& sill, std::int32_t& height);

// The picked line made the wall's left face (alignment 0) or right face (2), seen from p0 to
// p1; the centred alignment (1) leaves the points.
void AlignSecondaryWall(int alignment, std::int32_t width, sys::Point2d& p0, sys::Point2d& p1);

} // namespace durvane
