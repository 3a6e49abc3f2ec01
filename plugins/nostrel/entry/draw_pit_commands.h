// The sump-pit commands of the raft panel's 集水坑 page: pits from two corners, repeatedly, or
// one pit from a closed outline of the imported drawing's lines. Each pit takes the page's
// values, its slope starts at the thickness of the raft it lies in, and it goes onto the
// current floor. The commands do nothing while the panel is not shown.
#pragma once

#include <vector>

#include "plugins/nostrel/entry/draw_raft_commands.h"
#include "plugins/nostrel/raft/outline_chain.h"

namespace sys {
class Database;
class Editor;
} // namespace sys

namespace nostrel {

class ZrdCatch;

void DrawPitRectangle();
void DrawPitFromOutline();

// The pit filled from the panel, its slope offset from its raft's thickness ("20" under 20),
// added to the current floor in one transaction; the list refreshed. False when nothing was
// added.
bool PlaceNewPit(sys::Database& database, ZrdCatch& pit, const RaftPanelLink& panel);
// The point loop of the rectangle command: pits until a prompt is not answered by a point or
// a rectangle is refused (a side under 100). The number of pits placed.
int PitRectangleLoop(sys::Editor& editor, sys::Database& database, const RaftPanelLink& panel);
// More than two segments chained to a closed outline give one pit; the number placed.
int PlacePitFromSegments(sys::Database& database, const std::vector<OutlineSegment>& segments,
                         const RaftPanelLink& panel);

} // namespace nostrel
