/*
 * Turns picked points or picked line segments into a raft and adds to the current floor whatever
 * the rafts there leave free. The two jig commands go through Place and the outline command
 * through PlaceRaftFromSegments; on both paths the vertices are snapped before PlaceNewRaft cuts
 * and adds. Snapping and placing use separate transactions, one after the other. The panel's
 * values arrive through RaftPanelLink, whose calls become window messages, so PlaceNewRaft itself
 * knows nothing of the form.
 */
#include "plugins/nostrel/entry/draw_raft_commands.h"

#include <memory>
#include <vector>

#include "plugins/nostrel/common/command_context.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/entry/floor_rafts.h"
#include "plugins/nostrel/entry/outline_pick.h"
#include "plugins/nostrel/entry/raft_form.h"
#include "plugins/nostrel/raft/new_raft_placement.h"
#include "plugins/nostrel/raft/outline_chain.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_raft_jig.h"
#include "plugins/nostrel/rules/chamfer_template.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace nostrel {

namespace {

// The new raft's box is widened by this much when the floor's rafts are looked for.
constexpr double kBoxMargin = 5.0;

// The current floor's rafts, for reading through the transaction.
std::vector<const ZrdRaft*> FloorRafts(sys::Database& database, sys::Transaction& transaction) {
    // False opens the floor for reading. If the id gives no block table, the cast yields null and
    // RaftsOnFloor answers an empty list.
    return RaftsOnFloor(transaction,
                        dynamic_cast<sys::BlockTable*>(transaction.GetObject(database.CurrentFloorId(), false)));
}

// Returns a copy, so the points stay usable after the transaction that supplied the raft is
// committed.
PlanOutline OutlineOf(const ZrdRaft& raft) {
    PlanOutline points;
    raft.GetOutline(&points);
    return points;
}

void Place(sys::Database& database, ZrdRaft& raft) {
    SnapRaftVertices(database, raft);
    PlaceNewRaft(database, raft, ModuleRaftPanelLink());
}

} // namespace

RaftPanelLink ModuleRaftPanelLink() {
    // The window is looked up at each call, not once when the link is made. Without a window
    // nothing is sent and the answer is 0, which applyPierTemplate passes on as false.
    // SendMessageW returns only after the form has handled the message, so member may point at a
    // local.
    const auto send = [](UINT message, WPARAM wParam, void* member) -> LRESULT {
        const HWND window = ModuleRaftFormWindow();
        return window != nullptr ? SendMessageW(window, message, wParam, reinterpret_cast<LPARAM>(member)) : 0;
    };
    RaftPanelLink link;
    link.applySettings = [send](int wParam, ZrdRaft& raft) {
        send(RaftForm::kApplyRaftSettings, static_cast<WPARAM>(wParam), &raft);
    };
    link.applyBand = [send](ZrdRaft& raft) { send(RaftForm::kApplyRaftBand, 0, &raft); };
    link.refreshList = [send] { send(RaftForm::kRefreshList, 1, nullptr); };
    link.applyPitPage = [send](ZrdCatch& pit) { send(RaftForm::kApplyPitPage, 2, &pit); };
    link.applyPierTemplate = [send](ZrdZD& pier, bool numbering) {
        return send(numbering ? RaftForm::kApplyPierNumbered : RaftForm::kApplyPierTemplate, 2, &pier) != 0;
    };
    link.chamferTemplate = [send](ChamferTemplate& chamfer) {
        // The form receives a pointer to these four integers and may overwrite them, so the order
        // must be the same when filling and reading back. Without a window the array keeps its
        // input and the chamfer stays as it was.
        std::int32_t values[4] = {chamfer.width, chamfer.angle, chamfer.slantWidth, chamfer.height};
        send(RaftForm::kChamferTemplate, 1, values);
        chamfer.width = values[0];
        chamfer.angle = values[1];
        chamfer.slantWidth = values[2];
        chamfer.height = values[3];
    };
    return link;
}

// Reads the neighbours in a transaction of its own and hands plain outlines to the overload that
// moves the vertices. If no transaction can be started, the raft stays as drawn.
void SnapRaftVertices(sys::Database& database, ZrdRaft& raft) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return;
    std::vector<PlanOutline> others;
    for (const ZrdRaft* other : FloorRafts(database, *transaction))
        others.push_back(OutlineOf(*other));
    transaction->Commit();
    SnapRaftVertices(raft.outline, others);
}

int PlaceNewRaft(sys::Database& database, ZrdRaft& raft, const RaftPanelLink& panel) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return 0;
    // The margin widens the search only, not the raft: an outline from x = 0 to 1000 is tested as
    // -5 to 1005.
    sys::Bound2d box = raft.OutlineBounds();
    box.min.x -= kBoxMargin;
    box.min.y -= kBoxMargin;
    box.max.x += kBoxMargin;
    box.max.y += kBoxMargin;
    // The new raft takes the panel's band first: with the constructor's it would meet no raft's
    // band, and a raft drawn over one at its own level would not be clipped.
    if (panel.applyBand) panel.applyBand(raft);
    bool found = false;
    std::vector<PlanOutline> covering;
    for (const ZrdRaft* other : FloorRafts(database, *transaction)) {
        if (!other->OutlineBounds().Intersects(box)) continue;
        found = true;
        // Only a raft whose band meets the new one's covers it; one at another level lies apart.
        if (raft.VerticalRelation(*other) != 0) covering.push_back(OutlineOf(*other));
    }
    // Opened for writing this time, since AppendEntity changes the floor. With a null floor
    // nothing is added and the result is 0.
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(database.CurrentFloorId(), true));
    int added = 0;
    // The order matters: the settings must be in the piece before AddObject copies it, and
    // AppendEntity needs the id that AddObject writes.
    const auto add = [&](ZrdRaft& piece, int wParam) {
        if (panel.applySettings) panel.applySettings(wParam, piece);
        // The transaction keeps its own copy under the id it writes into the raft.
        if (floor != nullptr && transaction->AddObject(&piece) != 0) {
            floor->AppendEntity(&piece);
            ++added;
        }
    };
    // The box test alone picks the branch: a raft near another one at a different level has
    // nothing to be cut by, yet still goes in with 1 instead of 0.
    if (!found) {
        add(raft, 0);
    } else {
        bool whole = false;
        const std::vector<PlanOutline> pieces = FreeRaftPieces(OutlineOf(raft), covering, &whole);
        if (whole) {
            add(raft, 1);
        } else {
            // Each piece is a fresh raft that takes over only the outline; its other values come
            // from the constructor and applySettings. If no piece is left, the loop adds nothing
            // and the result is 0.
            for (const PlanOutline& outline : pieces) {
                ZrdRaft piece;
                piece.SetOutline(outline);
                add(piece, 1);
            }
        }
    }
    transaction->Commit();
    // Runs after the commit, even when nothing was added; only the early return without a
    // transaction skips it.
    if (panel.refreshList) panel.refreshList();
    return added;
}

int PlaceRaftFromSegments(sys::Database& database, const std::vector<OutlineSegment>& segments,
                          const RaftPanelLink& panel) {
    // A closed outline needs at least three sides, so two segments or fewer end here before any
    // chaining.
    if (segments.size() <= 2) return 0;
    OutlineChain chain(segments);
    ZrdRaft raft;
    // The raft keeps no outline of fewer than three vertices.
    raft.SetOutline(chain.CounterClockwise());
    if (raft.outline.size() < 3) return 0;
    // Snapping comes first so that the bounds and the cutting in PlaceNewRaft work on the final
    // vertices.
    SnapRaftVertices(database, raft);
    return PlaceNewRaft(database, raft, panel);
}

void DrawRaftFromOutline() {
    if (!RaftFormVisible()) return;
    ShowCommandStatus(L"选择封闭的多段线或者连续线段");
    const CommandContext c = OpenCommandContext();
    sys::Database* database = c.database;
    sys::Editor* editor = c.editor;
    if (database != nullptr && editor != nullptr) {
        std::vector<OutlineSegment> segments;
        PickOutlineSegments(*editor, segments, nullptr);
        PlaceRaftFromSegments(*database, segments, ModuleRaftPanelLink());
    }
    ShowCommandStatus(L"");
}

void DrawRaftRectangle() {
    if (!RaftFormVisible()) return;
    ShowCommandStatus(L"?点取矩形的对角点");
    ShowCommandStatus(L"①点取矩形的对角点");
    const CommandContext c = OpenCommandContext();
    sys::Database* database = c.database;
    sys::Editor* editor = c.editor;
    if (database != nullptr && editor != nullptr) {
        ZrdRaft raft;
        ZrdRaftJig jig(ZrdRaftJig::kRectangle, &raft);
        sys::PromptPointResult start;
        sys::Point2d at;
        if (sys::AskPickedPoint(*editor, L"指定起点", &jig, start, &at)) {
            // The first corner must be in the jig before the second prompt, which uses the same
            // jig. A failed prompt at either corner places nothing.
            jig.AddPoint(at);
            sys::PromptPointResult end;
            if (sys::AskPickedPoint(*editor, L"指定终点", &jig, end, &at)) {
                jig.AddPoint(at);
                if (jig.Finish()) Place(*database, raft);
            }
        }
    }
    ShowCommandStatus(L"");
}

void DrawRaftPolygon() {
    if (!RaftFormVisible()) return;
    ShowCommandStatus(L"依次点取需要的多边形点");
    const CommandContext c = OpenCommandContext();
    sys::Database* database = c.database;
    sys::Editor* editor = c.editor;
    if (database != nullptr && editor != nullptr) {
        ZrdRaft raft;
        ZrdRaftJig jig(ZrdRaftJig::kPolygon, &raft);
        for (;;) {
            sys::PromptPointResult point;
            sys::Point2d at;
            // A prompt without a point ends the picking, not the command: the points so far still
            // go to Finish, which decides whether there is a raft to place.
            if (!sys::AskPickedPoint(*editor, L"指定点", &jig, point, &at)) break;
            jig.AddPoint(at);
        }
        if (jig.Finish()) Place(*database, raft);
    }
    ShowCommandStatus(L"");
}

} // namespace nostrel
