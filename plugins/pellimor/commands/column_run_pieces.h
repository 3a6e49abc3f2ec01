// A stored column's bars taken apart into one piece per run and written back, as the capping
// commands rebuild a column: the stored column and bar of a handle, the pieces, the rewrite.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"

namespace sys {
class Database;
class Transaction;
} // namespace sys

namespace pellimor {

using RunPieces = std::vector<std::unique_ptr<CZhuJin_GangJin>>;

// Null for a handle of another kind or none.
const CZhuGouJian* StoredColumn(sys::Database& database, std::uint64_t id);
const CZhuJin_GangJin* StoredBar(sys::Database& database, std::uint64_t id);
// The bar's run n alone, with the bar's set.
std::unique_ptr<CZhuJin_GangJin> RunPiece(const CZhuJin_GangJin& bar, int n);
// Every run of every stored bar of the column, one piece each, in the column's bar order.
RunPieces ColumnRunPieces(sys::Database& database, const CZhuGouJian& column);
// The same, each piece handed to adjust as it is made, with its bar's handle and run index.
RunPieces ColumnRunPieces(sys::Database& database, const CZhuGouJian& column,
                          const std::function<void(std::uint64_t barId, int run, CZhuJin_GangJin& piece)>& adjust);
// The same with the bars as the transaction reads them.
RunPieces ColumnRunPieces(sys::Transaction& transaction, const CZhuGouJian& column);
// The column's stored bars erased and the pieces stored and connected as its bars; the
// column as written, null when the transaction no longer holds it.
CZhuGouJian* RewriteColumn(sys::Transaction& transaction, std::uint64_t id, RunPieces& pieces);
// Whole mm; a stored level beyond the 32-bit range stops at its end.
std::int32_t ClampedMm(double v);

} // namespace pellimor
