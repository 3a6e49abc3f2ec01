/*
 * These commands change beams already on the floor. Each gathers its input through editor prompts,
 * then edits through a transaction or, for breaking, through a jig that is handed the database,
 * and sets step hint 1 again at the end. Alignment, end extension and the straight/arc switch go
 * through GetProperty, where the code selects the operation and the pointer carries its operand,
 * so here that call edits the beam. Connecting and breaking keep their picks in jigs, which makes
 * the order of the picks matter.
 */
#include "plugins/zelmont/commands/span_editing_commands.h"

#include <string>
#include <vector>

#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "plugins/zelmont/commands/break_beam_jig.h"
#include "plugins/zelmont/commands/command_support.h"
#include "plugins/zelmont/commands/connect_beam_jig.h"
#include "plugins/zelmont/common/host_access.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_line_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace zelmont {

namespace {

// Compared with Key() after an answer of status 3.
constexpr int kKeyF1 = 112;
constexpr int kKeySpace = 32;
// The nullptr closes the list, since no length is passed with it.
const char* const kBeamClasses[] = {"ZrdMBFouces", nullptr};

// Edge-line mode; false when the command ends, true to switch modes.
bool AlignEdges(sys::Database& database, sys::Editor& editor) {
    while (true) {
        ShowBeamFormStepHint(5);
        sys::PromptLineResult target;
        editor.GetLine(target, L"选择要对齐的线 【F1】:切换梁端模式", 1, nullptr);
        // F1 switches modes at this first prompt. At the edge prompt below, an answer other than a
        // pick ends the command, F1 included.
        if (target.Status() == 3 && target.Key() == kKeyF1) return true;
        if (target.Status() != 1) return false;
        sys::PromptLineResult edge;
        editor.GetLine(edge, L"选择要对齐的梁跨边线", 0, nullptr);
        if (edge.Status() != 1) return false;
        sys::Transaction* transaction = database.BeginTransaction();
        if (transaction == nullptr) return false;
        // The picked line may belong to another kind of entity; the cast then gives null and the
        // transaction commits without a change.
        if (auto* beam = dynamic_cast<ZrdMBFouces*>(transaction->GetObject(edge.EntityId(), true))) {
            // Read by position: the beam's edge first, then the line it is to meet.
            const sys::Point3d points[4] = {edge.Segment().start, edge.Segment().end, target.Segment().start,
                                            target.Segment().end};
            // The cast is needed for the non-const parameter, but the array itself is const, so
            // code 4001 must treat the points as input and not write to them.
            beam->GetProperty(4001, const_cast<sys::Point3d*>(points));
        }
        transaction->Commit();
    }
}

// Beam-end mode; false when the command ends, true to switch modes.
bool ExtendBeamEnds(sys::Database& database, sys::Editor& editor) {
    while (true) {
        ShowPromptText(L"①选择需要对齐端部的梁；②右键确认");
        sys::PromptEntitysResult picked;
        editor.GetEntities(picked, L"选择梁构件 【F1】:切换边线模式", kBeamClasses);
        if (picked.Status() == 3 && picked.Key() == kKeyF1) return true;
        if (picked.Status() != 1) return false;
        sys::Transaction* transaction = database.BeginTransaction();
        if (transaction == nullptr) return false;
        std::vector<ZrdMBFouces*> members;
        for (int i = 0; i < picked.Count(); ++i) {
            auto* beam = dynamic_cast<ZrdMBFouces*>(transaction->GetObject(picked.At(i), true));
            // Locked beams are left out while the rest of the selection goes on.
            if (beam != nullptr && !beam->IsLocked()) members.push_back(beam);
        }
        // One member receives the call for the whole group and is itself in the list passed; the
        // emptiness test keeps front() valid.
        if (!members.empty()) members.front()->GetProperty(4002, &members);
        transaction->Commit();
    }
}

} // namespace

// Starts with edges; a helper returning true flips the mode, one returning false ends the command.
void OnMBBDUI() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = OpenEditor();
    bool edges = true;
    while (database != nullptr && editor != nullptr) {
        const bool switchMode = edges ? AlignEdges(*database, *editor) : ExtendBeamEnds(*database, *editor);
        if (!switchMode) break;
        edges = !edges;
    }
    ShowBeamFormStepHint(1);
}

void OnMBBCONN() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = OpenEditor();
    ShowBeamFormStepHint(2);
    // Kept outside the loop because it holds the first pick while the second is asked for, and
    // Connect works from both.
    ConnectBeamJig jig;
    while (database != nullptr && editor != nullptr) {
        sys::PromptPointResult first;
        sys::Point2d p;
        if (!PickedPoint(*editor, L"请选择第一跨", &jig, first, &p)) break;
        if (!jig.PickSpan(p)) continue;
        bool picked = false;
        while (true) {
            sys::PromptPointResult second;
            if (!PickedPoint(*editor, L"请选择第二跨", &jig, second, &p)) break;
            if (jig.PickSpan(p)) {
                picked = true;
                break;
            }
        }
        // Leaving the second prompt ends the whole command, while a click that misses a span
        // merely asks again.
        if (!picked) break;
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) break;
        jig.Connect(*transaction);
        transaction->Commit();
    }
    ShowBeamFormStepHint(1);
}

void OnMBBBRK() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = OpenEditor();
    ShowBeamFormStepHint(3);
    while (database != nullptr && editor != nullptr) {
        sys::PromptEntityResult pick;
        editor->GetEntity(pick, L"请选择要打断的梁构件", kBeamClasses);
        if (pick.Status() != 1) break;
        // Read without a transaction, as it is used here for the lock check and to set up the jig.
        const auto* beam = dynamic_cast<const ZrdMBFouces*>(database->GetObject(pick.EntityId()));
        if (beam == nullptr || beam->IsLocked()) continue;
        BreakBeamJig jig(pick.EntityId(), *beam);
        sys::PromptPointResult start;
        sys::Point2d p;
        if (!PickedPoint(*editor, L"选择指定打断起点", &jig, start, &p)) break;
        // A start in a joint breaks the member at once: with spans 0–3000 and 3500–6000, a click
        // at 3200 leaves two members of one span each, so no end is asked for.
        if (jig.TakePoint(p, *database) == 2) continue;
        bool ended = false;
        while (true) {
            // Built anew on each pass because the space key changes the mode it names.
            const std::wstring prompt =
                std::wstring(L"选择指定打断终点") + (jig.mode == 1 ? L"[打断梁]" : L"[打断跨]");
            sys::PromptPointResult end;
            if (!PickedPoint(*editor, prompt.c_str(), &jig, end, &p)) {
                if (end.Status() == 3 && end.Key() == kKeySpace) {
                    jig.ToggleMode();
                    continue;
                }
                ended = true;
                break;
            }
            // An end in a joint is handled by TakePoint itself. Otherwise the two points cut the
            // span: 2000 and 2500 on 0–6000 leave 0–2000 and 2500–6000.
            if (jig.TakePoint(p, *database) != 2) jig.BreakBetweenPoints(*database);
            break;
        }
        if (ended) break;
    }
    ShowBeamFormStepHint(1);
}

void OnMBBZH() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = OpenEditor();
    ShowBeamFormStepHint(6);
    if (database != nullptr && editor != nullptr) {
        sys::PromptEntityResult pick;
        editor->GetEntity(pick, L"选择要转换的梁跨", kBeamClasses);
        // Opened and committed even when the pick was cancelled; the beam is then null and nothing
        // changes.
        if (sys::Transaction* transaction = database->BeginTransaction()) {
            auto* beam = pick.Status() == 1
                             ? dynamic_cast<ZrdMBFouces*>(transaction->GetObject(pick.EntityId(), true))
                             : nullptr;
            if (beam != nullptr && !beam->IsLocked()) {
                sys::Point3d p;
                pick.GetPoint(p);
                // The entity id names the beam but not the span, so the plan position of the pick
                // goes along with the request.
                sys::Point2d at = sys::PlanPoint(p);
                beam->GetProperty(4000, &at);
            }
            transaction->Commit();
        }
    }
    ShowBeamFormStepHint(1);
}

} // namespace zelmont
