// What a slab rebar group hands to the host's rebar list and how it forgets its bars.
#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/bars/zban_steel2.h"
#include "plugins/gravik/bars/zgujin_steel.h"
#include "plugins/gravik/common/host_access.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace gravik {

// Separate bars are passed to the list by handle, while the runs and stirrups held inside the
// group are passed as objects. Given a partition, each item is listed only if it says it lies
// there. Both clearing methods forget the handles and runs but keep the stirrups; one hands the
// handles to its caller, the other erases the bar objects through the transaction.
int ZSteel::CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj* partition) { return CollectRebarIn(list, partition); }

int ZSteel::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partitions) {
    if (list == nullptr) return 0;
    // The database is needed only to look bars up for the partition test. If none is open, the
    // separate bars are left out, but the runs and stirrups are still asked.
    sys::Database* db = partitions != nullptr ? OpenDatabase() : nullptr;
    for (const std::uint64_t id : rebarIds) {
        if (partitions == nullptr) {
            list->AddRebarId(id);
            continue;
        }
        // Each separate bar answers for its own partition: listed in all of them, it would be
        // counted once per partition.
        const sys::HandledObject* object = db != nullptr ? db->GetObject(id) : nullptr;
        if (object == nullptr) continue;
        const sys::ClassDescriptor* desc = object->GetClassDesc();
        // The exact class is compared before each cast, because the handle alone does not tell
        // which bar class it names; objects of other classes are not listed.
        if ((desc == &ZBanSteel2::ClassDesc && static_cast<const ZBanSteel2*>(object)->IsInPartition(partitions)) ||
            (desc == &ZGuJinSteel::ClassDesc && static_cast<const ZGuJinSteel*>(object)->IsInPartition(partitions)))
            list->AddRebarId(id);
    }
    // Runs are asked even when no partition is given, unlike the handles above.
    for (MySteel& run : runs)
        if (run.IsInPartition(partitions)) list->AddRebar(&run);
    for (GuJin& set : stirrups)
        if (set.IsInPartition(partitions)) list->AddRebar(&set);
    return 0;
}

void ZSteel::ClearRebar(std::vector<std::uint64_t>* handles) {
    // The handles are appended to what the caller's vector already holds, and this must happen
    // before rebarIds is emptied.
    if (handles != nullptr) handles->insert(handles->end(), rebarIds.begin(), rebarIds.end());
    rebarIds.clear();
    runs.clear();
}

void ZSteel::ClearRebarIn(sys::Transaction* transaction) {
    if (transaction != nullptr)
        for (const std::uint64_t id : rebarIds)
            if (sys::HandledObject* object = transaction->GetObject(id, true)) object->SetErased();
    rebarIds.clear();
    runs.clear();
}

} // namespace gravik
