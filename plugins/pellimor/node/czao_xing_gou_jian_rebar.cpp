// The shaped node's side of the calculation batch: forgetting its bars, building the new
// ones and handing them to the host's transaction, and listing them for the rebar list.
#include <memory>
#include <vector>

#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/member_rebar_ids.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_rebar_filter.h"
#include "plugins/pellimor/node/czao_xing_gu_jin.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"
#include "plugins/pellimor/node/node_count_stirrups.h"
#include "plugins/pellimor/node/node_longitudinal_bars.h"
#include "plugins/pellimor/node/node_spaced_stirrups.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace pellimor {

// Both compute methods start here, so bars of an earlier run are forgotten before new ids are
// stored.
void CZaoXingGouJian::EraseRebar(sys::Transaction* transaction) {
    EraseRebarIds(fields.stirrupIds, transaction);
    EraseRebarIds(fields.barIds, transaction);
    SetColor(kNotComputedColour);
}

void CZaoXingGouJian::ClearRebar(std::vector<std::uint64_t>* handles) {
    // The ids have to be copied out before EraseRebar forgets them. It gets no transaction here,
    // so the entities are not marked erased.
    if (handles != nullptr) {
        handles->insert(handles->end(), fields.stirrupIds.begin(), fields.stirrupIds.end());
        handles->insert(handles->end(), fields.barIds.begin(), fields.barIds.end());
    }
    EraseRebar(nullptr);
}

void CZaoXingGouJian::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                                   sys::PartitionObj*, int startTick) {
    // A locked node returns before anything is erased, keeping its bars and its colour.
    if (fields.locked) return;
    // The scope object lives until the method returns and so spans the whole building of the bars.
    const CalculationRunScope run(startTick);
    if (UsesBarCounts())
        ComputeBarCountRebar(transaction);
    else
        ComputeSectionRebar(transaction);
    // Comes last because the erasing inside both compute methods sets the not computed colour. A
    // run that yields no bars still counts as computed.
    SetColor(kComputedColour);
}

void CZaoXingGouJian::ComputeSectionRebar(sys::Transaction* transaction) {
    EraseRebar(transaction);
    const int cover = QueryOtherCover();
    std::vector<std::unique_ptr<CZaoXing_SpJin>> bars = BuildNodeLongitudinalBars(*this, cover);
    // Without a transaction the bars are built and then destroyed with their vector, and the node
    // keeps no ids.
    if (transaction != nullptr) StoreRebars(bars, *transaction, fields.barIds);
    std::vector<std::unique_ptr<CZaoXing_GuJin>> stirrups = BuildNodeSpacedStirrups(*this, cover);
    if (transaction != nullptr) StoreRebars(stirrups, *transaction, fields.stirrupIds);
}

void CZaoXingGouJian::ComputeBarCountRebar(sys::Transaction* transaction) {
    EraseRebar(transaction);
    const int K = HiddenColumnStirrupCover();
    std::vector<std::unique_ptr<CZaoXing_GuJin>> stirrups = BuildNodeCountedStirrups(*this, K);
    // Taken before the vector is handed to StoreRebars. The corbel builder gets 0 when no counted
    // stirrup was built, otherwise the notation's NormalSpacing.
    const int gridLegs = stirrups.empty() ? 0 : fields.notation.NormalSpacing();
    if (transaction != nullptr) StoreRebars(stirrups, *transaction, fields.stirrupIds);
    std::vector<std::unique_ptr<CZaoXing_GuJin>> corbel = BuildNodeCorbelStirrups(*this, K, gridLegs);
    // Corbel stirrups go to the same id list as the counted ones, so erasing and collecting treat
    // both alike.
    if (transaction != nullptr) StoreRebars(corbel, *transaction, fields.stirrupIds);
}

namespace {

// A list's partition as a node's filter: the partition the list shows, and that of a path
// piece taken as straight, as the filter's pieces are.
class PartitionNodeFilter final : public NodeRebarFilter {
public:
    // Only a reference is kept: the partition must outlive the filter, as it does in CollectRebar,
    // where the filter is a local.
    explicit PartitionNodeFilter(const sys::PartitionObj& partition) : partition_(partition) {}
    int WantedCode() const override { return partition_.Selected(); }
    int SegmentCode(const sys::Point2d& a, const sys::Point2d& b) const override {
        const sys::PolyVertex from(a);
        return partition_.IndexOfEdge(&from, &b);
    }

private:
    const sys::PartitionObj& partition_;
};

} // namespace

int CZaoXingGouJian::CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj* partition) {
    // Partition 0 is the whole floor.
    if (partition == nullptr || partition->Selected() == 0)
        return CollectRebar(list, static_cast<const NodeRebarFilter*>(nullptr));
    const PartitionNodeFilter filter(*partition);
    return CollectRebar(list, &filter);
}

int CZaoXingGouJian::CollectRebar(sys::HandledTableOnlyAdd* list, const NodeRebarFilter* filter) {
    if (list == nullptr) return 0;
    if (filter != nullptr) {
        const int wanted = filter->WantedCode();
        bool matched = false;
        const std::vector<sys::PolyVertex>& path = fields.path;
        // A node running through several partitions is listed under the lowest code of its pieces
        // only, so it is not counted twice. For wanted code 2, pieces 3, 2, 4 are listed; 2, 1 are
        // not, since 1 is lower; 3, 3 are not, since none matches. A path of fewer than two
        // vertices has no piece and matches nothing.
        for (std::size_t i = 0; i + 1 < path.size(); ++i) {
            const int code = filter->SegmentCode(path[i].point, path[i + 1].point);
            if (code < wanted) return 0;
            if (code == wanted) matched = true;
        }
        if (!matched) return 0;
    }
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return 0;
    int added = 0;
    // Ids whose object is gone are passed over, so the returned number can be smaller than the
    // number of ids held.
    for (const auto* ids : {&fields.barIds, &fields.stirrupIds})
        for (std::uint64_t id : *ids)
            if (database->GetObject(id) != nullptr) {
                list->AddRebarId(id);
                ++added;
            }
    return added;
}

} // namespace pellimor
