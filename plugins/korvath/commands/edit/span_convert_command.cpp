// "BZH": the picked segment of a span turns from straight into an arc, or back.
#include "plugins/korvath/commands/edit/beam_rebar_clear.h"
#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/commands/edit/edit_commands.h"
#include "plugins/korvath/commands/edit/formwork_requests.h"
#include "plugins/korvath/commands/edit/span_hit.h"
#include "plugins/korvath/common/command_hints.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace korvath {

namespace {

constexpr int kConvertHint = 26;
constexpr int kSpanConvertCommandEndHint = 23;

void Convert(sys::Transaction& transaction, std::uint64_t id, const sys::Point2d& at)
{
    // BZH hands on the pick without testing its status; an id of 0 stops here, before any lookup.
    sys::HandledObject* object = id != 0 ? transaction.GetObject(id, true) : nullptr;
    if (object == nullptr || !object->IsKindOfName("ZrRebarOwner") ||
        static_cast<sys::ZrRebarOwner*>(object)->IsLocked())
        return;
    // A formwork beam gets the toggle as a property request and does the conversion itself, so the
    // citation and rebar steps below apply to ZrdFoucs beams alone. The request takes a non-const
    // pointer, hence the local copy of the point.
    if (IsClass(object, kFormworkBeamClass)) {
        sys::Point2d point = at;
        object->GetProperty(kFormworkToggleArc, &point);
        return;
    }
    ZrdFoucs* beam = AsBeam(object);
    if (beam == nullptr) return;
    // LocatePoint gets this copy by pointer, so ToggleArcAt can still be given the point as
    // picked.
    sys::Point2d p = at;
    sys::Point2d direction;
    SpanHit hit;
    // The span index in hit is used only after a result of 1; otherwise the beam stays unchanged.
    if (beam->LocatePoint(&p, &direction, &hit, true) != 1) return;
    beam->GetSpan(hit.span)->ToggleArcAt(at);
    // Rebar computed for the old shape no longer fits the span, so the links and then the rebar go
    // in the same transaction as the toggle.
    DropCitations(*beam, transaction, true);
    ClearBeamRebar(*beam, &transaction);
}

} // namespace

void BZH()
{
    ShowCommandHint(kConvertHint);
    sys::Database* database = CommandDatabase();
    sys::Editor* editor = CommandEditor();
    if (database != nullptr && editor != nullptr) {
        sys::PromptEntityResult pick;
        editor->GetEntity(pick, L"选择要转换的梁跨", kBeamAndFormworkFilter);
        sys::Point3d p;
        pick.GetPoint(p);
        sys::TransactionScope scope(*database);
        if (scope.Get() != nullptr) {
            Convert(*scope.Get(), pick.EntityId(), PlanPoint(p));
            scope.Commit();
        }
    }
    ShowCommandHint(kSpanConvertCommandEndHint);
}

} // namespace korvath
