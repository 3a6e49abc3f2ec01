// "BBRK": breaks a span between two picked points, or the beam there, or the beam at a
// picked support gap.
#include <string>

#include "plugins/korvath/commands/edit/break_beam_jig.h"
#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/commands/edit/edit_commands.h"
#include "plugins/korvath/common/command_hints.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace korvath {

namespace {

constexpr int kBreakHint = 11;
constexpr int kSpanBreakCommandEndHint = 23;

// kNextBeam returns BBRK to its beam prompt; kEnd takes it out of the loop to the end hint.
enum class Step { kNextBeam, kEnd };

// The two points on one beam; kEnd when a prompt was not answered with a pick.
Step BreakOneBeam(sys::Database& database, sys::Editor& editor, BreakBeamJig& jig)
{
    sys::PromptPointResult start;
    sys::Point2d first;
    if (!sys::PickedPoint(editor.GetPoint(start, L"选择指定打断起点", &jig), &first)) return Step::kEnd;
    // A pick at a gap needs no second point, so neither the end prompt nor ApplyBreak is reached
    // for this beam.
    if (jig.Pick(first, database) == BreakBeamJig::kAtGap) return Step::kNextBeam;
    while (true) {
        // Built anew in each round, because the space key may have switched between breaking the
        // beam and breaking the span.
        const std::wstring prompt = std::wstring(L"选择指定打断终点") + (jig.breakBeam == 1 ? L"[打断梁]" : L"[打断跨]");
        sys::PromptPointResult end;
        sys::Point2d second;
        if (!sys::PickedPoint(editor.GetPoint(end, prompt.c_str(), &jig), &second)) {
            // Space changes the mode and asks for the end point again; the start point already
            // given to the jig is not asked for twice.
            if (end.Status() == 3 && end.Key() == kKeySpace) {
                jig.ToggleMode();
                continue;
            }
            return Step::kEnd;
        }
        if (jig.Pick(second, database) != BreakBeamJig::kAtGap) jig.ApplyBreak(database);
        return Step::kNextBeam;
    }
}

// The kind test must come before the cast. An object of another kind has no lock to ask for and
// counts as unlocked; the caller has already ruled out null.
bool IsLocked(const sys::HandledObject* object)
{
    return object->IsKindOfName("ZrRebarOwner") && static_cast<const sys::ZrRebarOwner*>(object)->IsLocked();
}

} // namespace

void BBRK()
{
    ShowCommandHint(kBreakHint);
    sys::Database* database = CommandDatabase();
    sys::Editor* editor = CommandEditor();
    while (database != nullptr && editor != nullptr) {
        sys::PromptEntityResult pick;
        editor->GetEntity(pick, L"请选择要打断的梁构件", kBeamAndFormworkFilter);
        if (pick.Status() != 1) break;
        sys::HandledObject* object = database->GetObject(pick.EntityId());
        // A locked or missing object brings the prompt back instead of ending the command.
        if (object == nullptr || IsLocked(object)) continue;
        // A new jig for each beam, so that no point or mode carries over from the previous one.
        BreakBeamJig jig(pick.EntityId(), object);
        if (BreakOneBeam(*database, *editor, jig) == Step::kEnd) break;
    }
    ShowCommandHint(kSpanBreakCommandEndHint);
}

} // namespace korvath
