/*
 * Refills the box from the open database and reports which building is current. The database is
 * fetched before the box is cleared, so a missing model costs the user no items.
 */
#include "plugins/pellimor/common/building_box.h"

#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/ui/widgets/combo_box.h"

namespace pellimor {

std::optional<std::uint64_t> FillBuildingBox(ui::ComboBox& box) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return std::nullopt;
    // Index -1 asks for the current building; the list itself runs from 0.
    sys::BuildingTable* current = database->GetBuilding(-1);
    box.Clear();
    int selected = -1;
    for (std::int32_t i = 0; i < database->BuildingCount(); ++i) {
        sys::BuildingTable* building = database->GetBuilding(i);
        if (building == nullptr) continue;
        const wchar_t* name = building->Name();
        box.AddItem(name == nullptr || *name == L'\0' ? L"默认" : name);
        if (current != nullptr && building->BuildingId() == current->BuildingId()) selected = i;
    }
    box.SetSelectedIndex(selected);
    // 0 still means an open model, unlike the empty optional above.
    return current != nullptr ? current->BuildingId() : 0;
}

} // namespace pellimor
