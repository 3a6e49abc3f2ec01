/*
 * Regenerates a column's cap bars through the caller's transaction, doing nothing without a cap or
 * a transaction.
 */
#include "plugins/pellimor/caps/rebuild_column_cap.h"

#include "plugins/pellimor/column/czhu_gou_jian.h"

namespace pellimor {

void RebuildColumnCap(CZhuGouJian& column, sys::Transaction* transaction) {
    if (!column.HasCap() || transaction == nullptr) return;
    column.cap.GenerateRebar(transaction);
}

} // namespace pellimor
