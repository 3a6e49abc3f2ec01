// The shaped node's side of the calculation batch: forgetting its bars, building the new
// ones and handing them to the host's transaction, and listing them for the rebar list.
#include <memory>
#include <vector>

#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/czao_xing_gu_jin.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"
#include "plugins/pellimor/node/node_count_stirrups.h"
#include "plugins/pellimor/node/node_longitudinal_bars.h"
#include "plugins/pellimor/node/node_spaced_stirrups.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace pellimor {
namespace {

void EraseIds(std::vector<std::uint64_t>& ids, sys::Transaction* transaction) {
    if (transaction != nullptr)
        for (std::uint64_t id : ids)
            if (sys::HandledObject* object = transaction->GetObject(id, true)) object->SetErased();
    ids.clear();
}

// Each bar goes to the database through the transaction, onto the current floor and into the
// id list; the local objects are freed with the list.
template <typename Bar>
void Commit(std::vector<std::unique_ptr<Bar>>& bars, sys::Transaction& transaction, std::vector<std::uint64_t>& ids) {
    sys::Database* database = OpenDatabase();
    const std::uint64_t floorId = database != nullptr ? database->CurrentFloorId() : 0;
    auto* floor = static_cast<sys::BlockTable*>(floorId != 0 ? transaction.GetObject(floorId, true) : nullptr);
    for (const std::unique_ptr<Bar>& bar : bars) {
        const std::uint64_t id = transaction.AddObject(bar.get());
        if (id == 0) continue;
        if (floor != nullptr) floor->AppendEntity(bar.get());
        ids.push_back(id);
    }
    bars.clear();
}

} // namespace

void CZaoXingGouJian::EraseRebar(sys::Transaction* transaction) {
    EraseIds(fields.stirrupIds, transaction);
    EraseIds(fields.barIds, transaction);
    SetColor(kNotComputedColour);
}

void CZaoXingGouJian::ClearRebar(std::vector<std::uint64_t>* handles) {
    if (handles != nullptr) {
        handles->insert(handles->end(), fields.stirrupIds.begin(), fields.stirrupIds.end());
        handles->insert(handles->end(), fields.barIds.begin(), fields.barIds.end());
    }
    EraseRebar(nullptr);
}

void CZaoXingGouJian::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                                   sys::PartitionObj*, int startTick) {
    if (fields.locked) return;
    const CalculationRunScope run(startTick);
    if (UsesBarCounts())
        ComputeBarCountRebar(transaction);
    else
        ComputeSectionRebar(transaction);
    SetColor(kComputedColour);
}

void CZaoXingGouJian::ComputeSectionRebar(sys::Transaction* transaction) {
    EraseRebar(transaction);
    const int cover = QueryOtherCover();
    std::vector<std::unique_ptr<CZaoXing_SpJin>> bars = BuildNodeLongitudinalBars(*this, cover);
    if (transaction != nullptr) Commit(bars, *transaction, fields.barIds);
    std::vector<std::unique_ptr<CZaoXing_GuJin>> stirrups = BuildNodeSpacedStirrups(*this, cover);
    if (transaction != nullptr) Commit(stirrups, *transaction, fields.stirrupIds);
}

void CZaoXingGouJian::ComputeBarCountRebar(sys::Transaction* transaction) {
    EraseRebar(transaction);
    const int K = HiddenColumnStirrupCover();
    std::vector<std::unique_ptr<CZaoXing_GuJin>> stirrups = BuildNodeCountedStirrups(*this, K);
    const int gridLegs = stirrups.empty() ? 0 : fields.notation.NormalSpacing();
    if (transaction != nullptr) Commit(stirrups, *transaction, fields.stirrupIds);
    std::vector<std::unique_ptr<CZaoXing_GuJin>> corbel = BuildNodeCorbelStirrups(*this, K, gridLegs);
    if (transaction != nullptr) Commit(corbel, *transaction, fields.stirrupIds);
}

int CZaoXingGouJian::CollectRebar(sys::HandledTableOnlyAdd* list, int) {
    if (list == nullptr) return 0;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return 0;
    int added = 0;
    for (const auto* ids : {&fields.barIds, &fields.stirrupIds})
        for (std::uint64_t id : *ids)
            if (database->GetObject(id) != nullptr) {
                list->AddRebarId(id);
                ++added;
            }
    return added;
}

} // namespace pellimor
