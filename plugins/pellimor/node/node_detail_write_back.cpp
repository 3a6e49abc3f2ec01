/*
 * Swaps the section of a placed node for an edited one inside a single transaction, looking the
 * node up by its id and dropping its bars along the way.
 */
#include "plugins/pellimor/node/node_detail_write_back.h"

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {

bool WriteNodeDetailBack(std::uint64_t nodeId, const ZaoXingDaYang& detail) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || nodeId == 0) return false;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return false;
    sys::HandledObject* object = transaction->GetObject(nodeId, true);
    // The class is checked before the cast, so an id that belongs to another kind of object gives
    // null and that object stays unchanged.
    auto* node = object != nullptr && object->IsKindOf(&CZaoXingGouJian::ClassDesc)
                     ? static_cast<CZaoXingGouJian*>(object)
                     : nullptr;
    if (node != nullptr) {
        node->EraseRebar(transaction);
        node->LoadFromDetail(detail);
    }
    transaction->Commit();
    return node != nullptr;
}

} // namespace pellimor
