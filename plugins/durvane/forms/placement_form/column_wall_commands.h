// The commands of the column-wall group "结构柱墙" that draw or rework a column-wall by hand:
// an outline by points (two points are opposite corners), a circle by centre and radius, one
// edge turned into an arc, and the name taken from a text of the imported drawing. Each
// change is one transaction; a cancelled prompt ends its command quietly.
#pragma once

#include <optional>
#include <string>

namespace sys {
class CadEntity;
}

namespace durvane {

void CmdDrawColumnWall();          // 绘制
void CmdDrawCircularColumnWall();  // 画圆
void CmdArcColumnWallEdge();       // 转弧
void CmdPickColumnWallName();      // >>

// The text of a text of the imported drawing that the user picks ("选择名称"), when it is
// short enough to be a name; false otherwise.
bool PickNameFromDrawing(std::wstring* out);

// A text of the imported drawing.
bool IsDrawingText(sys::CadEntity* item);

// A radius typed at "指定半径": the text's leading whole number, nothing said; 0 (no number)
// gives none, and the command ends without a member.
std::optional<int> TypedRadius(const std::wstring& text);

} // namespace durvane
