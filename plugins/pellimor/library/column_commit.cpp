/*
 * Finishes a placed column by choosing the leading edge of its first section outline and storing
 * it in the current floor's block table.
 */
#include "plugins/pellimor/library/column_commit.h"

#include <vector>

#include "plugins/pellimor/column/bar_stagger.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/library/column_settling.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {

void OrderSectionEdges(CZhuGouJian& column) {
    if (column.sectionOutlines.empty()) return;
    EdgeList& edges = column.sectionOutlines.front().Edges();
    std::vector<sys::Point2d> starts;
    starts.reserve(edges.size());
    // The starts are compared as placed on the plan, since a turned column can have a different
    // lowest-left corner than its local outline.
    for (const auto& edge : edges)
        starts.push_back(LocalToWorld(column, edge->Start()));
    const int first = LowestLeftEdgeIndex(starts);
    // Index 0 already leads, so only a positive one needs a rotation.
    if (first > 0) RotateToFront(edges, first);
}

bool AddColumnToCurrentFloor(sys::Database& database, CZhuGouJian& column) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return false;
    const std::uint64_t floorId = database.CurrentFloorId();
    auto* floor = static_cast<sys::BlockTable*>(floorId != 0 ? transaction->GetObject(floorId, true) : nullptr);
    bool stored = false;
    // The column is appended to the floor only after the transaction has accepted it with a
    // nonzero id. The commit runs in either case, so a begun transaction does not stay open.
    if (floor != nullptr && transaction->AddObject(&column) != 0) {
        floor->AppendEntity(&column);
        stored = true;
    }
    transaction->Commit();
    return stored;
}

} // namespace pellimor
