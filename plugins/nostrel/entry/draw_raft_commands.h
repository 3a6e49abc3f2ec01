// The commands that draw a new raft on the current floor, started by the raft panel's
// buttons: by two corners of a rectangle or by a polygon of picked points. The new raft's
// corners snap onto the corners of the floor's rafts, the parts that those rafts already
// cover are cut away, and every free piece becomes a raft that takes the panel's values.
// The commands do nothing while the panel is not shown.
#pragma once

#include <functional>

namespace sys {
class Database;
}

namespace nostrel {

class ZrdRaft;

void DrawRaftRectangle();
void DrawRaftPolygon();

// What the panel does for a raft the placement adds (message 1025, wParam 0 for a raft added
// as drawn, 1 for a piece or a raft another one covers whole) and when it is done (1033).
struct RaftPanelLink {
    std::function<void(int wParam, ZrdRaft& raft)> applySettings;
    std::function<void()> refreshList;
};

// The raft's vertices onto the corners of the current floor's rafts within 2 mm.
void SnapRaftVertices(sys::Database& database, ZrdRaft& raft);
// The raft, or the pieces of it that the floor's rafts leave free, added to the current floor
// in one transaction; the number of rafts added.
int PlaceNewRaft(sys::Database& database, ZrdRaft& raft, const RaftPanelLink& panel);

} // namespace nostrel
