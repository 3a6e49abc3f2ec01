#include "plugins/nostrel/entry/draw_pit_commands.h"

#include <algorithm>
#include <string>

#include "plugins/nostrel/common/command_context.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/entry/floor_rafts.h"
#include "plugins/nostrel/entry/outline_pick.h"
#include "plugins/nostrel/entry/raft_form.h"
#include "plugins/nostrel/raft/raft_nesting_map.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_catch_jig.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace nostrel {

namespace {


} // namespace

bool PlaceNewPit(sys::Database& database, ZrdCatch& pit, const RaftPanelLink& panel) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return false;
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(database.CurrentFloorId(), true));
    const std::vector<const ZrdRaft*> rafts = RaftsOnFloor(*transaction, floor);
    if (panel.applyPitPage) panel.applyPitPage(pit);
    const int host = pit.FindHostRaftForPlacement(rafts, BuildRaftOverlaps(rafts), nullptr);
    if (host >= 0) pit.SetOffsetFromThickness(rafts[static_cast<std::size_t>(host)]->thickness);
    bool added = false;
    // The transaction keeps its own copy under the id it writes into the pit.
    if (floor != nullptr && transaction->AddObject(&pit) != 0) {
        floor->AppendEntity(&pit);
        added = true;
    }
    transaction->Commit();
    if (panel.refreshList) panel.refreshList();
    return added;
}

int PitRectangleLoop(sys::Editor& editor, sys::Database& database, const RaftPanelLink& panel) {
    int placed = 0;
    for (;;) {
        sys::PromptPointResult start;
        sys::Point2d at;
        if (!sys::AskPickedPoint(editor, L"指定起点", nullptr, start, &at)) break;
        ZrdCatch pit;
        ZrdCatchJig jig(ZrdCatchJig::kRectangle, &pit);
        jig.AddPoint(at);
        sys::PromptPointResult end;
        if (!sys::AskPickedPoint(editor, L"指定终点", &jig, end, &at)) break;
        jig.AddPoint(at);
        if (!jig.Finish()) break;
        if (PlaceNewPit(database, pit, panel)) ++placed;
    }
    return placed;
}

int PlacePitFromSegments(sys::Database& database, const std::vector<OutlineSegment>& segments,
                         const RaftPanelLink& panel) {
    if (segments.size() <= 2) return 0;
    OutlineChain chain(segments);
    const std::vector<sys::Point2d> points = chain.CounterClockwise();
    // A pit without an outline would be an empty member on the floor.
    if (points.size() < 3) return 0;
    ZrdCatch pit;
    pit.AppendVertices(points);
    return PlaceNewPit(database, pit, panel) ? 1 : 0;
}

void DrawPitRectangle() {
    if (!RaftFormVisible()) return;
    ShowCommandStatus(L"?点取矩形的对角点");
    ShowCommandStatus(L"①点取矩形的对角点");
    const CommandContext c = OpenCommandContext();
    if (c.database != nullptr && c.editor != nullptr) PitRectangleLoop(*c.editor, *c.database, ModuleRaftPanelLink());
    ShowCommandStatus(L"");
}

void DrawPitFromOutline() {
    if (!RaftFormVisible()) return;
    ShowCommandStatus(L"选择封闭的多段线或者连续线段");
    const CommandContext c = OpenCommandContext();
    if (c.database != nullptr && c.editor != nullptr) {
        std::vector<OutlineSegment> segments;
        PickOutlineSegments(*c.editor, segments, nullptr);
        PlacePitFromSegments(*c.database, segments, ModuleRaftPanelLink());
    }
    ShowCommandStatus(L"");
}

} // namespace nostrel
