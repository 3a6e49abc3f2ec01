// 批量布置分布筋: for each picked slab, the distribution bars under the support top bars that cross
// its edges and, on a large enough four-sided slab with top bars on every edge, the temperature
// bars over its free middle; the slab's earlier distribution and temperature groups go first.
#pragma once

#include <cstdint>

namespace sys {
class BlockTable;
class Database;
class Transaction;
}

namespace gravik {

class Gravik;
struct SupportOutline;

void PlaceDistributionBarsBatch();

// One slab's work inside the command's transaction.
void PlaceSlabDistributionBars(sys::BlockTable* floor, sys::Transaction* transaction, sys::Database* database,
                               const Gravik& slab, std::int64_t layer);

// Erases the floor's distribution and temperature groups of the layer whose representative bar
// starts inside or on the outline.
void EraseDistributionBars(sys::BlockTable* floor, sys::Transaction* transaction, sys::Database* database,
                           const SupportOutline& outline, std::int64_t layer);

} // namespace gravik
