// The column-pier commands of the raft panel's 下柱墩 page: piers of the template's size at
// picked points (the space key moves the reference point round the pier, F1 switches the
// rotation mode), or piers drawn by two corners. Each pier is named by the template's
// pattern and, when the panel says so, takes its bar notations from the drawing's texts
// inside it. The commands do nothing while the panel is not shown.
#pragma once

#include <string>

#include "plugins/nostrel/entry/draw_raft_commands.h"

namespace sys {
class Database;
class Editor;
struct Bound2d;
} // namespace sys

namespace nostrel {

class ZrdZD;

void PlacePier();
void DrawPierRectangle();

// The point prompt of the placing loop: "指定点【正常】", or 【旋转】 in rotation mode.
std::wstring PierPointPrompt(bool rotating);
// The placing loop over a pier that holds the template: piers until a prompt ends it. The
// number placed.
int PlacePierLoop(sys::Editor& editor, sys::Database& database, ZrdZD& pier, const RaftPanelLink& panel);
// The two-corner loop; the number of piers placed.
int PierRectangleLoop(sys::Editor& editor, sys::Database& database, const RaftPanelLink& panel);
// The X (along the axis at angle) and Y notations from the drawing's texts in the box that
// lie parallel to one of the pier's axes; a later text overwrites an earlier one. The number
// of notations taken.
int ReadSpecsFromDrawing(ZrdZD& pier, double angle, sys::Editor& editor, const sys::Bound2d& box);

} // namespace nostrel
