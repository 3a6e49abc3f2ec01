/*
 * Lets the labels of a footing's bar sets be dragged through the footing itself. GetGrips walks
 * rebarIds and has the bar sets add their label grips; MoveGrip finds the set again from the
 * grip's index alone. Both do nothing for a locked footing or one without bar ids.
 */
#include <cstring>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/transaction_scope.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/footing/zrd_rebar_foot.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

bool IsBarSet(const sys::HandledObject* object) {
    // The exact class name is compared, which is what makes the static_casts to ZrdRebarFoot below
    // valid.
    return object != nullptr && std::strcmp(object->ClassName(), "ZrdRebarFoot") == 0;
}

} // namespace

void ZrdFoot::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr || ModuleDisplayToggles().footingLayout == 0 || rebarIds.empty() || IsLocked())
        return;
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr) return;
    for (std::size_t i = 0; i < rebarIds.size(); ++i) {
        const sys::HandledObject* object = database->GetObject(rebarIds[i]);
        // The index is the place in rebarIds plus one, skipped ids counted too: the set at
        // rebarIds[2] gets 3, and MoveGrip turns 3 back into 2.
        if (IsBarSet(object))
            static_cast<const ZrdRebarFoot*>(object)->AddLabelGrip(*grips, static_cast<int>(i) + 1);
    }
}

void ZrdFoot::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool) {
    if (grip == nullptr || rebarIds.empty() || IsLocked()) return;
    const int n = grip->Index() - 1;
    if (n < 0 || n >= static_cast<int>(rebarIds.size())) return;
    TransactionScope scope(nullptr);
    if (scope.Get() == nullptr) return;
    sys::HandledObject* object = scope.Get()->GetObject(rebarIds[static_cast<std::size_t>(n)], true);
    if (!IsBarSet(object)) return;
    sys::Point3d at;
    grip->Position(at);
    static_cast<ZrdRebarFoot*>(object)->MoveLabel(sys::Point2d(at.x + drag.offset.x, at.y + drag.offset.y));
}

} // namespace korvath
