/*
 * Writes the edited bars, parameters and outline into the cap that the database's column holds.
 * The cap is reached through its column's id, so the edited cap serves only to give the ids. Bars
 * are cleared before new ones are handed over, and one commit closes the whole change.
 */
#include "plugins/pellimor/caps/cap_editor_save.h"

#include <cstddef>
#include <cstdint>

#include "plugins/pellimor/caps/cap_bar_hand_over.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {

bool SaveCapEdits(sys::Database& database, const CZhuMao_ZuJian& edited, const CapEditorDataShape& dataShape,
                  CapEditorBars& bars) {
    const std::uint64_t floorId = edited.FloorId();
    const std::uint64_t columnId = edited.ColumnId();
    if (columnId == 0) return false;
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return false;
    auto* floor = static_cast<sys::BlockTable*>(transaction->GetObject(floorId, true));
    // An object of another class comes out of the cast as null and is handled like a column
    // without a cap.
    auto* column = dynamic_cast<CZhuGouJian*>(transaction->GetObject(columnId, true));
    if (column == nullptr || !column->HasCap()) {
        // Nothing was changed: the empty commit leaves no undo record.
        transaction->Commit();
        return false;
    }
    CZhuMao_ZuJian& cap = column->cap;
    // The old bars must go first, because the hand-overs below use the same rebarIds.
    cap.ClearBars(transaction);
    if (dataShape.customOutline) cap.SetCutOutline(dataShape.outerOutline);
    cap.data.AssignValues(dataShape.parameters);
    // The order of these five calls sets the order of the ids; it is not the kind order of
    // CapEditorBars.
    HandOverCapBars(bars.mainBars, *transaction, floor, cap.rebarIds);
    HandOverCapBars(bars.cageStirrups, *transaction, floor, cap.rebarIds);
    HandOverCapBars(bars.panelHoops, *transaction, floor, cap.rebarIds);
    HandOverCapBars(bars.slopeHoops, *transaction, floor, cap.rebarIds);
    HandOverCapBars(bars.radialBars, *transaction, floor, cap.rebarIds);
    transaction->Commit();
    return true;
}

} // namespace pellimor
