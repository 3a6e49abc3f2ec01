// STUB: the engine of the wall's bars. The segment end conditions, vertical and strengthening
// bars, horizontal bars with their rows, ends, joints and labels, the copings and the
// openings, and the tie layout each come with their own work; until then this engine makes no
// bars, so that the driver runs end to end: a computed wall holds its (empty) tie object and
// takes the computed colour.
#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/wallcalc/wall_bar_generation.h"

namespace durvane {

namespace {

class PendingWallBarGeneration final : public WallBarGeneration {
public:
    void ComputeSegmentRebar(WallSegmentLayout&, WallSegmentLayout&, std::int32_t, int&, CQiangGouJian&) override {}
    void BuildVerticalBars(CQiangGouJian&, int, std::int32_t, std::vector<WallSegmentLayout>& first,
                           std::vector<WallSegmentLayout>&, WallBarGroups&, WallBarGroups&,
                           std::vector<VerticalSummary>& summary) override {
        summary.assign(first.size(), VerticalSummary());
    }
    void BuildHorizontalLayout(CQiangGouJian&, std::vector<WallSegmentLayout>& first, std::vector<WallSegmentLayout>&,
                               std::vector<HorizontalLayout>& layout) override {
        layout.assign(first.size(), HorizontalLayout());
    }
    void BuildHorizontalBars(CQiangGouJian&, const std::vector<VerticalSummary>&, std::vector<WallSegmentLayout>&,
                             std::vector<WallSegmentLayout>&, const std::vector<HorizontalLayout>&,
                             const PartitionEdges*, const WallProfileList&, const WallProfileList&,
                             HorizontalBarGroups&) override {}
    void BuildCopingBars(CQiangGouJian&, const std::vector<VerticalSummary>&, std::vector<WallSegmentLayout>&,
                         std::vector<WallSegmentLayout>&, const PartitionEdges*, WallBarList&, WallBarList&) override {}
    std::unique_ptr<CQiang_LaGou> LayoutTieBars(CQiangGouJian&, CQiang_LaGou&, std::vector<WallSegmentLayout>&,
                                                std::vector<WallSegmentLayout>&, const WallProfileList&,
                                                const WallProfileList&) override {
        return nullptr;
    }
    void BuildOpeningBars(CQiangGouJian&, WallBarList&) override {}
    void CommitVerticalBars(CQiangGouJian&, WallBarList&, sys::Transaction&) override {}
    void MergeStrengtheningBars(WallBarList&) override {}
    void JoinHorizontalBars(HorizontalBarGroup&, std::uint64_t) override {}
    bool IsSameBar(const WallBar&, const WallBar&) override { return false; }
    void MergeBar(WallBar&, const WallBar&) override {}
    void PlaceHorizontalBarLabels(CQiangGouJian&, bool, bool) override {}
    void SplitBarIntoStockLengths(sys::GradeDiameter, CQiangGouJian&, std::vector<QiangBarJoint>&,
                                  const std::vector<QiangBarSegment>&, bool, std::int32_t,
                                  std::vector<std::int32_t>&) override {}
};

WallBarGeneration*& Installed() {
    static WallBarGeneration* installed = nullptr;
    return installed;
}

} // namespace

WallBarGeneration& ActiveWallBarGeneration() {
    static PendingWallBarGeneration pending;
    WallBarGeneration* installed = Installed();
    return installed != nullptr ? *installed : pending;
}

void SetWallBarGeneration(WallBarGeneration* generation) {
    Installed() = generation;
}

// STUB: the continuation test of two horizontal bars comes with their joining; until then no
// two bars continue each other and the rebar list merges none.
bool CQiang_SPGangJin::CanJoinWith(const CQiang_SPGangJin&, bool) const {
    return false;
}

} // namespace durvane
