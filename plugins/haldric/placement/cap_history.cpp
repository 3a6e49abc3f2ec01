/*
 * Walks the current floor for caps of one exact class name, keys them by label, and copies a
 * chosen cap's record and number into the shared placement values. Both history functions build a
 * fresh map through the common collector; the three-pile one then filters it. The map holds plain
 * pointers to the database's objects and owns none of them.
 */
#include "plugins/haldric/placement/cap_history.h"

#include <cstring>
#include <iterator>

#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/pilecap/ct_wysz_data.h"
#include "plugins/haldric/placement/placement_values.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"

namespace haldric {

void CollectCapsByLabel(CapsByLabel& caps, const char* className) {
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    // A missing link in the chain from host to database ends the search quietly, with the map as
    // the caller passed it: nothing here clears it first.
    if (database == nullptr || className == nullptr) return;
    auto* floor = dynamic_cast<sys::BlockTable*>(database->GetObject(database->CurrentFloorId()));
    if (floor == nullptr) return;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        sys::HandledObject* object = database->GetObject(floor->EntityAt(i));
        // The class name decides, not the C++ type; the cast that follows only gives access to the
        // label.
        if (object == nullptr || object->IsErased() || std::strcmp(object->ClassName(), className) != 0) continue;
        auto* cap = dynamic_cast<sys::ZrRebarOwner*>(object);
        if (cap == nullptr) continue;
        std::wstring label;
        cap->GetLabel(&label);
        caps[label] = cap;
    }
}

CapsByLabel ThreePileHistory() {
    CapsByLabel caps;
    CollectCapsByLabel(caps, "CCTSZ_GouJian");
    for (auto it = caps.begin(); it != caps.end();) {
        const auto* cap = dynamic_cast<const CCTSZ_GouJian*>(it->second);
        // A cap without a record counts as plain too, so each row left has a record for the pick
        // to copy.
        const bool plain = cap == nullptr || cap->Parameters() == nullptr || cap->Parameters()->Kind() == 0;
        // erase returns the next iterator, because the erased one can no longer be advanced.
        it = plain ? caps.erase(it) : std::next(it);
    }
    return caps;
}

CapsByLabel HexagonalHistory() {
    CapsByLabel caps;
    CollectCapsByLabel(caps, "CCTLBX_GouJian");
    return caps;
}

void TakeThreePileHistory(const CCTSZ_GouJian& cap) {
    PlacementValues& values = CurrentPlacementValues();
    const CT_SZ_Data* record = cap.Parameters();
    // Without a record the name stays as well, so that number and sizes remain a pair.
    if (record == nullptr) return;
    if (const auto* full = dynamic_cast<const CT_WYSZ_Data*>(record))
        values.threePileRecord.AssignValues(*full);
    else
        values.threePileRecord.CT_SZ_Data::AssignValues(*record);
    values.threePileName = cap.number;
}

void TakeHexagonalHistory(const CCTLBX_GouJian& cap) {
    PlacementValues& values = CurrentPlacementValues();
    values.hexRecord.AssignValues(cap.params);
    values.hexName = cap.number;
}

} // namespace haldric
