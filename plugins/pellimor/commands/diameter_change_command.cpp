/*
 * Turns a user pick into the window's column list and runs the window modally. Ids that resolve to
 * no column, or to a locked one, are dropped silently, so the window can open with an empty list.
 */
#include "plugins/pellimor/commands/diameter_change_command.h"

#include <cstdint>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/commands/column_pick.h"
#include "plugins/pellimor/forms/bjcl_form.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"

namespace pellimor {

void HandleDiameterChanges(DiameterChangeOptions& options) {
    const ColumnPick pick = PickColumns();
    if (!pick.Asked() || pick.ids.empty()) return;
    BJCLForm window(options);
    for (const std::uint64_t id : pick.ids) {
        const auto* column = dynamic_cast<const CZhuGouJian*>(pick.database->GetObject(id));
        if (column != nullptr && !column->IsLocked()) window.columns.push_back(column);
    }
    pick.editor->ShowDialog(&window);
}

} // namespace pellimor
