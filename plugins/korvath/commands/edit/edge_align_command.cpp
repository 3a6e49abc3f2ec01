// "BDUI": in edge mode a picked span edge moves onto a picked line; in end mode the free
// ends of the selected beams reach to the nearest support edge. F1 switches the modes.
//
//                     F1 at the line prompt
//   start --> EDGE ----------------------------> END MODE   (support edges gathered the
//              ^  <----------------------------     |        first time, kept for the run)
//              |      F1 at the beam selection      |
//              +--> finished: any other answer <----+
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/commands/edit/beam_rebar_clear.h"
#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/commands/edit/edit_commands.h"
#include "plugins/korvath/commands/edit/formwork_requests.h"
#include "plugins/korvath/commands/edit/support_edge_list.h"
#include "plugins/korvath/common/command_hints.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_line_result.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace korvath {

namespace {

constexpr int kAlignHint = 16;
constexpr int kEndHint = 23;

// What a mode answers when it hands back control: kSwitch makes BDUI run the other mode, kEnd
// leaves the command.
enum class Next { kSwitch, kEnd };

// Null and objects that are not rebar owners answer false, so callers can pass the result of
// GetObject straight in. The kind test has to come before the cast.
bool IsUnlockedMember(const sys::HandledObject* object)
{
    return object != nullptr && object->IsKindOfName("ZrRebarOwner") &&
           !static_cast<const sys::ZrRebarOwner*>(object)->IsLocked();
}

// Moves the picked edge of one member onto the target line. A beam gets both segments as plan
// points, a formwork member gets them in 3D through its property request; a locked member or one
// of another class is left as it is.
void AlignEdge(sys::Transaction& transaction, const sys::PromptLineResult& target, const sys::PromptLineResult& edge)
{
    sys::HandledObject* object = transaction.GetObject(edge.EntityId(), true);
    if (!IsUnlockedMember(object)) return;
    const sys::Segment3d& e = edge.Segment();
    const sys::Segment3d& t = target.Segment();
    if (ZrdFoucs* beam = AsBeam(object)) {
        const sys::Point2d picked[2] = {PlanPoint(e.start), PlanPoint(e.end)};
        const sys::Point2d line[2] = {PlanPoint(t.start), PlanPoint(t.end)};
        beam->AlignSpanEdge(picked, line);
        DropCitations(*beam, transaction, false);
    } else if (IsClass(object, kFormworkBeamClass)) {
        FormworkEdgePair pair{{e.start, e.end}, {t.start, t.end}};
        object->GetProperty(kFormworkAlignEdge, &pair);
    }
}

// Asks for a line and then an edge until an answer ends or switches the mode. F1 switches only at
// the line prompt; at the edge prompt the status alone is tested, so F1 ends the command there
// like any other answer that is not a pick.
Next EdgeMode(sys::Database& database, sys::Editor& editor)
{
    while (true) {
        ShowCommandHint(kAlignHint);
        sys::PromptLineResult target;
        editor.GetLine(target, L"选择要对齐的线 【F1】:切换梁端模式", 1, nullptr);
        // A key comes back as status 3, so this test must stand before the next one, which would
        // take F1 for the end.
        if (target.Status() == 3 && target.Key() == kKeyF1) return Next::kSwitch;
        if (target.Status() != 1) return Next::kEnd;
        sys::PromptLineResult edge;
        editor.GetLine(edge, L"选择要对齐的梁跨边线", 0, nullptr);
        if (edge.Status() != 1) return Next::kEnd;
        // Opened only once both picks are in, so leaving at a prompt leaves no transaction behind,
        // and each aligned edge is a change of its own.
        sys::TransactionScope scope(database);
        if (scope.Get() == nullptr) return Next::kEnd;
        AlignEdge(*scope.Get(), target, edge);
        scope.Commit();
    }
}

Next EndMode(sys::Database& database, sys::Editor& editor, SupportEdgeList& edges)
{
    while (true) {
        if (sys::Application* app = sys::AppInstance()) app->ShowPrompt(L"①选择需要对齐端部的梁；②右键确认");
        // Tested on each round, so gathering is tried again if no transaction could be had. This
        // scope only reads the supports and is left without a commit.
        if (!edges.Filled()) {
            sys::TransactionScope scope(database);
            if (scope.Get() != nullptr) edges.FillOnce(*scope.Get());
        }
        sys::PromptEntitysResult selection;
        editor.GetEntities(selection, L"选择梁构件 【F1】:切换边线模式", kBeamAndFormworkFilter);
        if (selection.Status() == 3 && selection.Key() == kKeyF1) return Next::kSwitch;
        if (selection.Status() != 1) return Next::kEnd;
        sys::TransactionScope scope(database);
        if (scope.Get() == nullptr) return Next::kEnd;
        sys::Transaction& transaction = *scope.Get();
        // The formwork module aligns all its members at once, asked through the first one.
        std::vector<sys::HandledObject*> formwork;
        for (std::uint64_t id : selection.Ids()) {
            sys::HandledObject* object = transaction.GetObject(id, true);
            if (!IsUnlockedMember(object)) continue;
            if (ZrdFoucs* beam = AsBeam(object)) {
                beam->ExtendEndsToMembers(edges.Candidates());
                DropCitations(*beam, transaction, false);
            } else if (IsClass(object, kFormworkBeamClass)) {
                formwork.push_back(object);
            }
        }
        // front() needs a non-empty list, so a selection of beams alone sends no request.
        if (!formwork.empty()) formwork.front()->GetProperty(kFormworkAlignEnds, &formwork);
        scope.Commit();
    }
}

} // namespace

void BDUI()
{
    sys::Database* database = CommandDatabase();
    sys::Editor* editor = CommandEditor();
    // Declared outside the loop so that the gathered edges outlast a switch to edge mode and back.
    SupportEdgeList edges;
    bool edgeMode = true;
    while (database != nullptr && editor != nullptr) {
        const Next next = edgeMode ? EdgeMode(*database, *editor) : EndMode(*database, *editor, edges);
        if (next == Next::kEnd) break;
        // Only kSwitch gets here, so the flip starts the other mode.
        edgeMode = !edgeMode;
    }
    // Also reached when there is no database or editor, as the loop is then skipped.
    ShowCommandHint(kEndHint);
}

} // namespace korvath
