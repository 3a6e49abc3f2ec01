// The commands that draw a new raft on the current floor, started by the raft panel's
// buttons: by two corners of a rectangle or by a polygon of picked points. The new raft's
// corners snap onto the corners of the floor's rafts, the parts that those rafts already
// cover are cut away, and every free piece becomes a raft that takes the panel's values.
// The commands do nothing while the panel is not shown.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Database;
}

namespace nostrel {

struct ChamferTemplate;
class ZrdCatch;
class ZrdRaft;
class ZrdZD;

void DrawRaftRectangle();
void DrawRaftPolygon();
// One raft from a closed outline of the imported drawing's lines.
void DrawRaftFromOutline();

// What the panel does for the members the drawing commands add: a raft (message 1025, wParam
// 0 for a raft added as drawn, 1 for a piece or a raft another one covers whole), a pit
// (1026), a pier (1027 with numbering, 1028 without; the answer says whether the pier's bar
// notations are read from the drawing's texts), the chamfer template (1029), and when a
// command is done (1033).
struct RaftPanelLink {
    std::function<void(int wParam, ZrdRaft& raft)> applySettings;
    // The raft's elevation band from the panel (1034), without its name.
    std::function<void(ZrdRaft& raft)> applyBand;
    std::function<void()> refreshList;
    std::function<void(ZrdCatch& pit)> applyPitPage;
    std::function<bool(ZrdZD& pier, bool numbering)> applyPierTemplate;
    std::function<void(ChamferTemplate& chamfer)> chamferTemplate;
};

// The module's panel window, reached by its messages while the command waits.
RaftPanelLink ModuleRaftPanelLink();

// The raft's vertices onto the corners of the current floor's rafts within 2 mm.
void SnapRaftVertices(sys::Database& database, ZrdRaft& raft);
// The raft, or the pieces of it that the floor's rafts leave free, added to the current floor
// in one transaction; the number of rafts added. The raft takes the panel's band first, and
// only the rafts whose band meets it cut it back.
int PlaceNewRaft(sys::Database& database, ZrdRaft& raft, const RaftPanelLink& panel);
// The raft outline command once the segments are picked: more than two segments chained to a
// closed outline give a raft; the number of rafts added.
int PlaceRaftFromSegments(sys::Database& database, const std::vector<std::pair<sys::Point2d, sys::Point2d>>& segments,
                          const RaftPanelLink& panel);

} // namespace nostrel
