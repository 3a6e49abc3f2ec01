#include "plugins/pellimor/commands/column_marker_commands.h"

#include <cstdint>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/commands/column_pick.h"
#include "tolvek/sys/db/database.h"

namespace pellimor {

void ClearColumnMarkers() {
    const ColumnPick pick = PickColumns();
    for (const std::uint64_t id : pick.ids) {
        // The selection filter is the host's; anything else picked is left alone.
        if (auto* column = dynamic_cast<CZhuGouJian*>(pick.database->GetObject(id))) column->markerFlags = 0;
    }
}

} // namespace pellimor
