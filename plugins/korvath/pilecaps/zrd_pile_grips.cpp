#include <cstring>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/common/transaction_scope.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"

namespace korvath {

namespace {

bool IsBar(const sys::HandledObject* object) {
    return object != nullptr && std::strcmp(object->ClassName(), "ZrdPileRebar") == 0;
}

} // namespace

void ZrdPile::GetGrips(sys::GripArray* grips) {
    const DisplayToggles& t = ModuleDisplayToggles();
    if (grips == nullptr || rebarIds.empty() || IsLocked() || (t.pileCapBottomBars == 0 && t.pileCapTopBars == 0))
        return;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    for (std::size_t i = 0; i < rebarIds.size(); ++i) {
        const sys::HandledObject* object = database->GetObject(rebarIds[i]);
        if (IsBar(object)) static_cast<const ZrdPileRebar*>(object)->AddLabelGrips(grips, static_cast<int>(i) << 8);
    }
}

void ZrdPile::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool) {
    if (grip == nullptr || rebarIds.empty() || IsLocked()) return;
    const int n = grip->Index() >> 8;
    if (n < 0 || n >= static_cast<int>(rebarIds.size())) return;
    TransactionScope scope(nullptr);
    if (scope.Get() == nullptr) return;
    sys::HandledObject* object = scope.Get()->GetObject(rebarIds[static_cast<std::size_t>(n)], true);
    if (IsBar(object)) static_cast<ZrdPileRebar*>(object)->MoveLabelGrip(*grip, drag.offset);
}

} // namespace korvath
