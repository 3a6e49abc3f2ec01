// The engine of the wall's bars. The segment end conditions and the vertical bars with their
// commit are made (vertbars/), and the horizontal bars with their rows, ends and joints
// (horzbars/), with the strengthening bars of a wall that follows a section (vertbars/), and
// the opening bars, the copings at the wall top with their merging and the ties with their
// split-off bar on the bottom faces (wallcalc/): a computed wall holds its vertical,
// strengthening, horizontal, coping, tie and opening bars and the computed colour.
#include "plugins/durvane/wallcalc/wall_bar_engine.h"

#include "plugins/durvane/bars/cdongk_gang_jin.h"
#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/bars/cqiang_ydl_gu_jin.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/horzbars/horizontal_bar_generation.h"
#include "plugins/durvane/horzbars/horizontal_bar_labels.h"
#include "plugins/durvane/vertbars/floor_bar_links.h"
#include "plugins/durvane/vertbars/merge_connection_bars.h"
#include "plugins/durvane/vertbars/vertical_bar_generation.h"
#include "plugins/durvane/wallcalc/coping_bar_generation.h"
#include "plugins/durvane/wallcalc/tie_bar_generation.h"
#include "plugins/durvane/wallcalc/opening_bar_layout.h"
#include "plugins/durvane/writeback/horizontal_bar_merge.h"

namespace durvane {

namespace {

// The bar ranges of the segments as the horizontal and coping bar steps take them from the
// vertical step's summary.
std::vector<SegmentBarRange> SegmentRangesOfSummary(const std::vector<VerticalSummary>& summary) {
    std::vector<SegmentBarRange> ranges;
    for (const VerticalSummary& s : summary) {
        SegmentBarRange range;
        range.DowelDepth = s.dowelDepth;
        range.FoundationDepth = s.foundationThickness;
        range.BottomLevel = s.bottomLevel;
        range.TopLevel = s.topLevel;
        range.WaterStopLevel = s.waterStopLevel;
        ranges.push_back(range);
    }
    return ranges;
}

// The end facts a bar step worked out go back into the segment layouts it was given.
void WriteEndsBack(const std::vector<WallEndInfo>& starts, const std::vector<WallEndInfo>& ends,
                   std::vector<WallSegmentLayout>& first, std::vector<WallSegmentLayout>& second) {
    for (std::size_t i = 0; i < starts.size() && i < first.size(); ++i) static_cast<WallEndInfo&>(first[i]) = starts[i];
    for (std::size_t i = 0; i < ends.size() && i < second.size(); ++i) static_cast<WallEndInfo&>(second[i]) = ends[i];
}

class WallBarEngine final : public WallBarGeneration {
public:
    void ComputeSegmentRebar(WallSegmentLayout& start, WallSegmentLayout& end, std::int32_t thickness, int& index,
                             CQiangGouJian& wall) override {
        durvane::ComputeSegmentRebar(start, end, thickness, index, wall);
    }
    void BuildVerticalBars(CQiangGouJian& wall, int stamp, std::int32_t reconnect, std::vector<WallSegmentLayout>& first,
                           std::vector<WallSegmentLayout>& second, WallBarGroups& vertical, WallBarGroups& strengthening,
                           std::vector<VerticalSummary>& summary) override {
        const std::vector<WallEndInfo> starts(first.begin(), first.end());
        const std::vector<WallEndInfo> ends(second.begin(), second.end());
        std::vector<SegmentBarRange> ranges;
        GenerateVerticalBars(wall, stamp, reconnect, starts, ends, vertical, strengthening, ranges);
        summary.clear();
        for (const SegmentBarRange& range : ranges)
            summary.push_back(SummaryOfExtent(range));
        summary.resize(first.size());
    }
    void ConnectSegmentVerticalBars(CQiangGouJian& wall, int stamp, int segment, std::int32_t reconnect,
                                    SegmentBarRange& extent, VerticalBarRecords& records) override {
        FinishSegmentVerticalBars(wall, stamp, segment, reconnect, extent, records);
    }
    void BuildHorizontalLayout(CQiangGouJian&, std::vector<WallSegmentLayout>& first, std::vector<WallSegmentLayout>&,
                               std::vector<HorizontalLayout>& layout) override {
        layout.assign(first.size(), HorizontalLayout());
    }
    void BuildHorizontalBars(CQiangGouJian& wall, const std::vector<VerticalSummary>& summary,
                             std::vector<WallSegmentLayout>& first, std::vector<WallSegmentLayout>& second,
                             const std::vector<HorizontalLayout>&, const PartitionEdges* partitions,
                             const WallProfileList& top,
                             const WallProfileList& bottom, HorizontalBarGroups& out) override {
        std::vector<WallEndInfo> starts(first.begin(), first.end());
        std::vector<WallEndInfo> ends(second.begin(), second.end());
        std::vector<WallRowTable> rows;
        PrepareSegmentRows(wall, starts, ends, rows);
        WriteEndsBack(starts, ends, first, second);
        const std::vector<SegmentBarRange> ranges = SegmentRangesOfSummary(summary);
        GenerateHorizontalBars(wall, ranges, starts, ends, rows, top, bottom, out, partitions);
    }
    // The partition edges are not used: coping bars are laid in one piece per bar.
    void BuildCopingBars(CQiangGouJian& wall, const std::vector<VerticalSummary>& summary,
                         std::vector<WallSegmentLayout>& first, std::vector<WallSegmentLayout>& second,
                         const PartitionEdges* partitionEdges, WallBarList& bars, WallBarList& stirrups) override {
        std::vector<WallEndInfo> starts(first.begin(), first.end());
        std::vector<WallEndInfo> ends(second.begin(), second.end());
        const std::vector<SegmentBarRange> ranges = SegmentRangesOfSummary(summary);
        GenerateCopingBars(wall, ranges, starts, ends, bars, stirrups, partitionEdges);
        WriteEndsBack(starts, ends, first, second);
    }
    std::unique_ptr<CQiang_LaGou> LayoutTieBars(CQiangGouJian& wall, CQiang_LaGou& ties,
                                                std::vector<WallSegmentLayout>& first,
                                                std::vector<WallSegmentLayout>& second, const WallProfileList& top,
                                                const WallProfileList& bottom) override {
        return GenerateTieBars(wall, ties, first, second, top, bottom);
    }
    void BuildOpeningBars(CQiangGouJian& wall, WallBarList& out) override { GenerateOpeningBars(wall, out); }
    void CommitVerticalBars(CQiangGouJian& wall, WallBarList& bars, sys::Transaction& transaction) override {
        CommitConnectionBars(wall, bars, 0, &transaction);
        CommitConnectionBars(wall, bars, 1, &transaction);
        // Stored, the bars link to the walls above and below and the dowels to their bars.
        LinkBarsAcrossFloors(wall, {}, false, &transaction);
        LinkBarEndsAcrossFloors(wall, {}, false, &transaction);
        LinkBarsAcrossFloors(wall, {}, true, &transaction);
    }
    void MergeStrengtheningBars(WallBarList& group) override { durvane::MergeStrengtheningBars(group); }
    // The floor is not needed: bars are compared by place and kind alone.
    void JoinHorizontalBars(HorizontalBarGroup& group, std::uint64_t) override { MergeHorizontalBars(group); }
    // Opening bars, coping bars and coping-beam stirrups.
    bool IsSameBar(const WallBar& a, const WallBar& b) override {
        if (const auto* x = dynamic_cast<const CQiang_YDJin*>(&a))
            if (const auto* y = dynamic_cast<const CQiang_YDJin*>(&b)) return x->CanMergeWith(*y);
        if (const auto* x = dynamic_cast<const CDongK_GangJin*>(&a))
            if (const auto* y = dynamic_cast<const CDongK_GangJin*>(&b)) return x->CanMergeWith(*y);
        if (const auto* x = dynamic_cast<const CQiang_YDLGuJin*>(&a))
            if (const auto* y = dynamic_cast<const CQiang_YDLGuJin*>(&b)) return x->CanMergeWith(*y);
        return false;
    }
    void MergeBar(WallBar& into, const WallBar& from) override {
        if (auto* x = dynamic_cast<CQiang_YDJin*>(&into))
            if (const auto* y = dynamic_cast<const CQiang_YDJin*>(&from)) x->MergeFrom(*y);
        if (auto* x = dynamic_cast<CDongK_GangJin*>(&into))
            if (const auto* y = dynamic_cast<const CDongK_GangJin*>(&from)) x->MergeFrom(*y);
        if (auto* x = dynamic_cast<CQiang_YDLGuJin*>(&into))
            if (const auto* y = dynamic_cast<const CQiang_YDLGuJin*>(&from)) x->MergeFrom(*y);
    }
    void PlaceHorizontalBarLabels(CQiangGouJian& wall, bool dowels, bool ordinary) override {
        durvane::PlaceHorizontalBarLabels(wall, dowels, ordinary);
    }
    void SplitBarIntoStockLengths(sys::GradeDiameter, CQiangGouJian&, std::vector<QiangBarJoint>&,
                                  const std::vector<QiangBarSegment>&, bool, std::int32_t,
                                  std::vector<std::int32_t>&) override {}
};

} // namespace

WallBarGeneration& ModuleWallBarEngine() {
    static WallBarEngine engine;
    return engine;
}

} // namespace durvane
