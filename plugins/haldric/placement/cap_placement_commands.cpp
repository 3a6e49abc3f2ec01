/*
 * Builds a cap from the shared placement values, hangs it on a jig while the editor asks for
 * points, and adds it to the current floor after each completed answer. The one-point commands
 * share one loop, in which the answer's interpreter sets the cap's position and, after F1, its
 * angle; the two-corner command sizes a hexagon by itself. One cap object serves a whole command,
 * so the state that a placement leaves on the cap and the jig is put back before the next prompt.
 */
#include "plugins/haldric/placement/cap_placement_commands.h"

#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/placement/cct_jig.h"
#include "plugins/haldric/placement/insertion_answer.h"
#include "plugins/haldric/placement/placement_values.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/answered_plan_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace haldric {

namespace {

// Both pointers are borrowed from the open document. Callers check both, since either can be null.
struct Target {
    sys::Database* database = nullptr;
    sys::Editor* editor = nullptr;
};

// The open document's database and editor, with the plan seen from above; empty without a
// document.
Target OpenTarget() {
    Target target;
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    if (document == nullptr) return target;
    target.database = document->GetDatabase();
    target.editor = document->GetEditor();
    if (target.editor != nullptr) target.editor->SetStandardView(0);
    return target;
}

// A copy of the cap added to the current floor in a transaction of its own.
void AddToFloor(sys::Database& database, sys::Entity& cap) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return;
    auto* floor = static_cast<sys::BlockTable*>(transaction->GetObject(database.CurrentFloorId(), true));
    transaction->AddObject(&cap);
    if (floor != nullptr) floor->AppendEntity(&cap);
    transaction->Commit();
}

// The inner loop repeats the prompt while keys only change the jig, and the outer loop places one
// cap per round until the answer ends the command. The jig must already point at the same cap,
// because the interpreter writes the position through the jig and AddToFloor then takes it from
// the cap.
template <typename Cap>
void RunInsertion(Cap& cap, CCT_Jig& jig) {
    const Target target = OpenTarget();
    if (target.database == nullptr || target.editor == nullptr) return;
    while (true) {
        int step = kAskAgain;
        while (step == kAskAgain) {
            sys::PromptPointResult answer;
            target.editor->GetPoint(answer, L"指定插入点", &jig);
            step = InterpretInsertionAnswer(answer, jig, *target.editor);
        }
        if (step == kEndPlacement) return;
        AddToFloor(*target.database, cap);
        // F1 leaves the cap turned and the jig in state 1. Without this reset the next preview
        // would turn about the old start point instead of following the cursor. The counter is
        // kept, so the chosen base point holds for the next cap.
        cap.angle = 0;
        jig.state = 0;
    }
}

} // namespace

void RunThreePileInsertion(CCTSZ_GouJian& cap) {
    CCT_Jig jig;
    jig.threePileCap = &cap;
    RunInsertion(cap, jig);
}

void RunHexagonalInsertion(CCTLBX_GouJian& cap) {
    CCT_Jig jig;
    jig.hexCap = &cap;
    RunInsertion(cap, jig);
}

void PlaceThreePileCap() {
    const PlacementValues& values = CurrentPlacementValues();
    CCTSZ_GouJian cap(values.threePileRecord);
    // The number is kept beside the record, not in it, so it has to be set separately.
    cap.number = values.threePileName;
    RunThreePileInsertion(cap);
}

void PlaceHexagonalCap() {
    const PlacementValues& values = CurrentPlacementValues();
    CCTLBX_GouJian cap(values.hexRecord);
    cap.number = values.hexName;
    RunHexagonalInsertion(cap);
}

// Runs until a corner is cancelled or the two corners lie too close together to size a hexagon.
void PlaceHexagonalCapByTwoPoints() {
    const PlacementValues& values = CurrentPlacementValues();
    CCTLBX_GouJian cap(values.hexRecord);
    cap.number = values.hexName;
    const Target target = OpenTarget();
    if (target.database == nullptr || target.editor == nullptr) return;
    CCT_Jig jig;
    jig.hexCap = &cap;
    jig.counter = CCT_Jig::kCornerCounter;
    // Any answer but a cancel, a key or a typed text too, gives the point under the cursor.
    auto corner = [&](const wchar_t* prompt, sys::Point2d* at) {
        sys::PromptPointResult answer;
        target.editor->GetPoint(answer, prompt, &jig);
        if (answer.Status() == 0) return false;
        *at = sys::PlanPointOf(answer);
        return true;
    };
    while (true) {
        jig.state = 0;
        if (!corner(L"指定第一点", &jig.start)) return;
        // Set only after the start is stored, because in state 1 the jig measures from it on every
        // draw.
        jig.state = 1;
        sys::Point2d end;
        if (!corner(L"指定第二点", &end)) return;
        // Sized again from the answered point, as the last preview may have been drawn for another
        // cursor position.
        if (!CCT_Jig::SizeByCorners(cap, jig.start, end)) return;
        AddToFloor(*target.database, cap);
        cap.angle = 0;
    }
}

} // namespace haldric
