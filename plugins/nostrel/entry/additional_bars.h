// The added-bar command of the raft panel's 加筋 page (绘 制): the user picks the bar's start
// and end and, optionally, the range the bars spread over; the panel builds one added top,
// bottom or other bar field (ZrdAddRebar kinds 11-13) from the points and its page, laid at
// the level of the rafts under it.
#pragma once

#include <string>
#include <vector>

#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "plugins/nostrel/forms/raft_panel_settings.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Database;
class Editor;
} // namespace sys

namespace nostrel {

class ZrdRaft;

// What the level of the bars takes from the project besides the rafts.
struct AddedBarLevels {
    int topCover = 0;     // the foundation's top face cover
    int bottomCover = 0;  // its bottom face cover
    int storeyHeight = 0; // of the current floor
};

// The object the page and two to four points (bar start, bar end, range start, range end)
// describe over the floor's rafts; false when none is made (a bar under 100 mm, a 规格 that is
// no notation with a spacing, no range and no count, or a range the object refuses). The name
// box's pattern is advanced whenever the name was taken.
bool BuildAdditionalBars(RaftPanelSettings& page, const std::vector<sys::Point2d>& points,
                         const std::vector<const ZrdRaft*>& rafts, const AddedBarLevels& levels,
                         ZrdAddRebar* out);

// The panel's handler of the command's jig: the object built over the current floor's rafts
// and added to that floor; whether one was added.
bool CreateAdditionalBars(sys::Database& database, RaftPanelSettings& page,
                          const std::vector<sys::Point2d>& points);

// The command (does nothing while the panel is hidden).
void DrawAdditionalBars();
// The prompts of its four points, with the jig from the second on; the jig holds the points
// picked before a cancel.
void PickAdditionalBarPoints(sys::Editor& editor, ZrdAddRebar::AddJig& jig);

} // namespace nostrel
