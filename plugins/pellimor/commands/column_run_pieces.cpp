/*
 * Copies each run of a column's bars into a piece of its own and turns a list of such pieces back
 * into stored bars. The ColumnRunPieces overloads share the loop in RunsOfBars and differ in where
 * a bar is read, from the database or through a transaction. Callers alter the copies, then hand
 * them to RewriteColumn, which erases the old bars before it stores and connects the new ones.
 */
#include "plugins/pellimor/commands/column_run_pieces.h"

#include <limits>

#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/column_connections.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {

namespace {

// barOf turns a handle into a bar or null, and a null is skipped, so the pieces do not line up
// with barRebarIds by index. A bar with 3 runs gives 3 pieces, passed to adjust as runs 0 to 2.
template <class BarOf>
RunPieces RunsOfBars(const CZhuGouJian& column, BarOf barOf,
                          const std::function<void(std::uint64_t barId, int run, CZhuJin_GangJin& piece)>& adjust) {
    RunPieces runs;
    for (const std::uint64_t id : column.barRebarIds)
        if (const CZhuJin_GangJin* bar = barOf(id))
            for (int n = 0; n < static_cast<int>(bar->runs.size()); ++n) {
                runs.push_back(RunPiece(*bar, n));
                if (adjust) adjust(id, n, *runs.back());
            }
    return runs;
}

} // namespace

const CZhuGouJian* StoredColumn(sys::Database& database, std::uint64_t id) {
    return dynamic_cast<const CZhuGouJian*>(database.GetObject(id));
}

const CZhuJin_GangJin* StoredBar(sys::Database& database, std::uint64_t id) {
    return dynamic_cast<const CZhuJin_GangJin*>(database.GetObject(id));
}

std::unique_ptr<CZhuJin_GangJin> RunPiece(const CZhuJin_GangJin& bar, int n) {
    auto piece = std::make_unique<CZhuJin_GangJin>();
    bar.CloneRun(piece.get(), n);
    return piece;
}

RunPieces ColumnRunPieces(sys::Database& database, const CZhuGouJian& column) {
    return ColumnRunPieces(database, column, {});
}

RunPieces ColumnRunPieces(sys::Database& database, const CZhuGouJian& column,
                          const std::function<void(std::uint64_t barId, int run, CZhuJin_GangJin& piece)>& adjust) {
    return RunsOfBars(column, [&database](std::uint64_t id) { return StoredBar(database, id); }, adjust);
}

RunPieces ColumnRunPieces(sys::Transaction& transaction, const CZhuGouJian& column) {
    return RunsOfBars(
        column,
        [&transaction](std::uint64_t id) { return dynamic_cast<const CZhuJin_GangJin*>(transaction.ReadObject(id)); },
        {});
}

CZhuGouJian* RewriteColumn(sys::Transaction& transaction, std::uint64_t id, RunPieces& pieces) {
    auto* writable = dynamic_cast<CZhuGouJian*>(transaction.GetObject(id, true));
    if (writable == nullptr) return nullptr;
    EraseColumnRebars(*writable, &transaction);
    UpdateColumnConnections(*writable, pieces, &transaction);
    return writable;
}

std::int32_t ClampedMm(double v) {
    // The negated test also catches NaN, which ends at the minimum; casting it would be undefined.
    // Within the range the fraction is dropped toward zero, so 2.9 gives 2 and -2.9 gives -2.
    if (!(v > std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (v >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

} // namespace pellimor
