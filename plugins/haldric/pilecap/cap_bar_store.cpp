/*
 * Moves bar sets between a cap's local list and the database, where they are afterwards known only
 * by id. Storing fills the id list, and erasing and collecting work from that list alone. Erasing
 * goes through a transaction, while collecting reads the database directly and leaves the ids as
 * they are. The partition test stands apart and touches neither.
 */
#include "plugins/haldric/pilecap/cap_bar_store.h"

#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/pilecap/cct_gang_jin.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/polygon_centroid.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace haldric {

void StoreBarSets(BarSets& sets, sys::Transaction* transaction, std::vector<std::uint64_t>& ids) {
    sys::Database* database = sys::OpenDatabase();
    if (transaction == nullptr || database == nullptr) {
        sets.clear();
        return;
    }
    const std::uint64_t floorId = database->CurrentFloorId();
    // Without a current floor the sets are still added and their ids recorded; only the append is
    // skipped.
    auto* floor = static_cast<sys::BlockTable*>(floorId != 0 ? transaction->GetObject(floorId, true) : nullptr);
    for (auto& set : sets) {
        const std::uint64_t id = transaction->AddObject(set.get());
        // An id of 0 counts as not added, so it never enters the cap's list.
        if (id == 0) continue;
        if (floor != nullptr) floor->AppendEntity(set.get());
        ids.push_back(id);
    }
    sets.clear();
}

void EraseBarSets(std::vector<std::uint64_t>& ids, sys::Transaction* transaction) {
    if (transaction != nullptr) {
        for (std::uint64_t id : ids)
            if (sys::HandledObject* object = transaction->GetObject(id, true)) object->SetErased();
    }
    // Emptied even without a transaction, in which case no set is marked erased.
    ids.clear();
}

void EraseBarSetsNow(std::vector<std::uint64_t>& ids) {
    sys::Database* database = sys::OpenDatabase();
    // With no open database the transaction stays null, and the call below merely empties ids.
    sys::Transaction* transaction = database != nullptr ? database->BeginTransaction() : nullptr;
    EraseBarSets(ids, transaction);
    if (transaction != nullptr) transaction->Commit();
}

int CollectBarSets(const std::vector<std::uint64_t>& ids, sys::HandledTableOnlyAdd* list) {
    sys::Database* database = sys::OpenDatabase();
    if (list == nullptr || database == nullptr) return 0;
    int added = 0;
    for (std::uint64_t id : ids) {
        const sys::HandledObject* object = database->GetObject(id);
        if (object == nullptr || object->IsErased()) continue;
        list->AddRebarId(id);
        ++added;
    }
    return added;
}

bool ListedInPartition(const std::vector<sys::Point2d>& outline, const sys::PartitionObj* partition) {
    // Tested before the outline, so an empty outline is still listed when no partition is
    // selected.
    if (partition == nullptr || partition->Selected() == 0) return true;
    if (outline.empty()) return false;
    sys::Point2d centroid;
    sys::PolygonCentroid(centroid, outline);
    return partition->IndexOfPoint(&centroid) == partition->Selected();
}

} // namespace haldric
