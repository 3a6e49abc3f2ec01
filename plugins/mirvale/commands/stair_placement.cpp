/*
 * Asks for two corners, shapes the caller's stair from them and stores it on the current floor.
 * The jig holds the first corner and the two key toggles, so the preview and the final
 * SetFromCorners call read the same choices. The plan geometry is set first, then the bottom
 * offset from the beam below, then the flight heights that depend on it. Each early return comes
 * before the transaction begins, so a command that ends early stores nothing.
 */
#include "plugins/mirvale/commands/stair_placement.h"

#include "plugins/mirvale/commands/clt_jig.h"
#include "plugins/mirvale/common/beam_search.h"
#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/stair/cmirvale.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/answered_plan_point.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace mirvale {

namespace {

constexpr int kPicked = 1;
constexpr int kKey = 3;
constexpr int kSpace = 32;
constexpr int kTab = 9;
constexpr int kEscape = 27;

// The corner the stair bears on below: the near corner when the pick went up in y, else the
// far one.
sys::Point2d SupportPoint(const sys::Point2d& a, const sys::Point2d& b) {
    if (b.y > a.y) return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    // Picks at (0, 6000) and then (3000, 0) give (3000, 6000), a corner that neither pick named.
    // Two picks at equal y also come here.
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
}

} // namespace

std::uint64_t PlaceStairByCorners(CMirvale& stair) {
    sys::Database* database = sys::OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return 0;
    editor->SetStandardView(0);

    // Only picks are corners: a text typed at either prompt, like a cancel, ends the command
    // with nothing added.
    CLT_Jig jig(&stair);
    sys::PromptPointResult first;
    editor->GetPoint(first, L"指定楼梯第一个角点", &jig);
    if (first.Status() != kPicked) return 0;
    jig.firstCorner = sys::PlanPointOf(first);
    jig.cornerSet = 1;

    sys::Point2d second;
    for (;;) {
        sys::PromptPointResult r;
        editor->GetPoint(r, L"指定楼梯第二个角点", &jig);
        if (r.Status() == kPicked) {
            second = sys::PlanPointOf(r);
            break;
        }
        // A key other than the three below changes nothing; the second corner is asked for again
        // with the toggles kept.
        if (r.Status() != kKey) return 0;
        if (r.Key() == kSpace)
            jig.runAlongX = !jig.runAlongX;
        else if (r.Key() == kTab)
            jig.swapEnds = !jig.swapEnds;
        else if (r.Key() == kEscape)
            return 0;
    }
    stair.SetFromCorners(jig.firstCorner, second, jig.runAlongX, jig.swapEnds);

    const std::uint64_t floorId = database->CurrentFloorId();
    int bottom = 0;
    GetFloorInfo(floorId, nullptr, nullptr, &bottom);
    int top = 0;
    const std::uint64_t below = floorId != 0 ? database->PreviousFloorId(floorId) : 0;
    // A beam top at 2800 under a floor bottom at 3000 gives -200, so the stair reaches down to the
    // beam.
    if (FindBeamSpanAt(below, SupportPoint(jig.firstCorner, second), &top) != nullptr)
        stair.bottomOffset = top - bottom;
    else
        stair.bottomOffset = 0;
    stair.topOffset = 0;
    // Has to follow the offsets, since the bottom offset is part of the rise: a storey of 3000
    // with -200 gives 3200.
    if (stair.DistributeFloorHeight() == 0) return 0;

    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return 0;
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(floorId, true));
    const std::uint64_t id = transaction->AddObject(&stair);
    if (id != 0 && floor != nullptr) floor->AppendEntity(&stair);
    transaction->Commit();
    return id;
}

} // namespace mirvale
