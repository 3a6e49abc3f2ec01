// The steps of a wall's calculation that make its bars, as the driver (CQiangGouJian::
// ComputeRebar) calls them in order: the end conditions of every segment, the vertical and
// strengthening bars with the per-segment summary, the horizontal layout and bars, the coping
// bars and stirrups, the ties, the opening bars; and the operations the driver uses while it
// stores them (committing the vertical bars, merging and joining bars of a kind, placing the
// horizontal bars' labels). The engine is reached through one module-wide object, so that
// tests can put one of their own in its place; it is built in wallcalc/.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/durvane/bars/qiang_bar_records.h"
#include "plugins/durvane/bars/wall_bar.h"
#include "plugins/durvane/vertbars/segment_end_conditions.h"
#include "plugins/durvane/vertbars/vertical_bar_generation.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace sys {
class Transaction;
struct PartitionEdge;
} // namespace sys

namespace durvane {

class CQiangGouJian;
class CQiang_LaGou;
class CQiang_SPGangJin;
struct QiangBarSegment;

// The per-segment record the engine fills for each segment end: what the end meets.
struct WallSegmentLayout : WallEndInfo {};
// Per segment: what the vertical bars found under it.
struct VerticalSummary {
    std::int32_t foundationThickness = 0;
    std::int32_t height = 0;
    // The segment's bar range, which the horizontal bars take their dowels and water-stop
    // split from.
    std::int32_t dowelDepth = 500;
    std::int32_t bottomLevel = 0;
    std::int32_t topLevel = 3000;
    std::int32_t waterStopLevel = -1;
};
// Per segment: the horizontal rows the engine lays out (empty until it lands).
struct HorizontalLayout {};

// The summary the horizontal bars take from a segment's extent: its support depth, levels,
// height and water stop.
VerticalSummary SummaryOfExtent(const SegmentBarRange& extent);

using WallBarList = std::vector<std::unique_ptr<WallBar>>;
using WallBarGroups = std::vector<WallBarList>;
using HorizontalBarGroup = std::vector<std::unique_ptr<CQiang_SPGangJin>>;
using HorizontalBarGroups = std::vector<HorizontalBarGroup>;
using WallProfileList = std::vector<std::vector<QiangBarPath>>;
using PartitionEdges = std::vector<sys::PartitionEdge>;

class WallBarGeneration {
public:
    virtual ~WallBarGeneration() = default;

    // Fills the two records of segment `index`; may advance index past segments it takes
    // together.
    virtual void ComputeSegmentRebar(WallSegmentLayout& first, WallSegmentLayout& second, std::int32_t thickness,
                                     int& index, CQiangGouJian& wall) = 0;
    // The vertical bars (groups), the strengthening bars (a group per segment that has any)
    // and one summary per segment; sets the wall's foundation thickness.
    virtual void BuildVerticalBars(CQiangGouJian& wall, int stamp, std::int32_t reconnectDistance,
                                   std::vector<WallSegmentLayout>& first, std::vector<WallSegmentLayout>& second,
                                   WallBarGroups& vertical, WallBarGroups& strengthening,
                                   std::vector<VerticalSummary>& summary) = 0;
    // Connects one segment's vertical bar records with the walls below and above within the
    // reconnect distance and fills the segment's extent from what they stand on.
    virtual void ConnectSegmentVerticalBars(CQiangGouJian& wall, int stamp, int segment,
                                            std::int32_t reconnectDistance, SegmentBarRange& extent,
                                            VerticalBarRecords& records) = 0;
    virtual void BuildHorizontalLayout(CQiangGouJian& wall, std::vector<WallSegmentLayout>& first,
                                       std::vector<WallSegmentLayout>& second,
                                       std::vector<HorizontalLayout>& layout) = 0;
    // One group of new horizontal bars per segment of positive height.
    virtual void BuildHorizontalBars(CQiangGouJian& wall, const std::vector<VerticalSummary>& summary,
                                     std::vector<WallSegmentLayout>& first, std::vector<WallSegmentLayout>& second,
                                     const std::vector<HorizontalLayout>& layout, const PartitionEdges* edges,
                                     const WallProfileList& top, const WallProfileList& bottom,
                                     HorizontalBarGroups& out) = 0;
    virtual void BuildCopingBars(CQiangGouJian& wall, const std::vector<VerticalSummary>& summary,
                                 std::vector<WallSegmentLayout>& first, std::vector<WallSegmentLayout>& second,
                                 const PartitionEdges* edges, WallBarList& copingBars,
                                 WallBarList& copingStirrups) = 0;
    // Fills the ties of every segment and answers a copy marked 插筋 holding the ties of the
    // dowels (removed from the first), or null.
    virtual std::unique_ptr<CQiang_LaGou> LayoutTieBars(CQiangGouJian& wall, CQiang_LaGou& ties,
                                                        std::vector<WallSegmentLayout>& first,
                                                        std::vector<WallSegmentLayout>& second,
                                                        const WallProfileList& top, const WallProfileList& bottom) = 0;
    virtual void BuildOpeningBars(CQiangGouJian& wall, WallBarList& out) = 0;

    // Links, joins and stores the vertical bars (ordinary first, then dowels) through the
    // transaction, lists them on the floor and records them in the wall's vertical bars.
    virtual void CommitVerticalBars(CQiangGouJian& wall, WallBarList& bars, sys::Transaction& transaction) = 0;
    // Folds equal strengthening bars of a group together.
    virtual void MergeStrengtheningBars(WallBarList& group) = 0;
    // Joins horizontal bars of a group that continue each other and merges identical ones.
    virtual void JoinHorizontalBars(HorizontalBarGroup& group, std::uint64_t blockId) = 0;
    // The same coping bar, stirrup set or opening bar; and taking over the other's count.
    virtual bool IsSameBar(const WallBar& a, const WallBar& b) = 0;
    virtual void MergeBar(WallBar& into, const WallBar& from) = 0;
    // One label offset and text position per run of the wall's horizontal bars of the group.
    virtual void PlaceHorizontalBarLabels(CQiangGouJian& wall, bool dowels, bool ordinary) = 0;

    // The splitter of a bar's developed length into stock lengths: joints along the segments,
    // out untouched when the segments are inconsistent.
    virtual void SplitBarIntoStockLengths(sys::GradeDiameter spec, CQiangGouJian& wall,
                                          std::vector<QiangBarJoint>& out, const std::vector<QiangBarSegment>& segments,
                                          bool stagger, std::int32_t stockOverride,
                                          std::vector<std::int32_t>& stockLengths) = 0;
};

// The engine the driver uses: the one a test set, else the module's own, which the calculation
// above the wall hands over at start-up (entry/, InstallMemberServices). Throws
// std::logic_error when there is neither: the module was not started.
WallBarGeneration& ActiveWallBarGeneration();
// Puts `generation` in place of the module's engine (null restores it); the caller keeps it.
void SetWallBarGeneration(WallBarGeneration* generation);
// The module's own engine; the caller keeps it.
void SetModuleWallBarGeneration(WallBarGeneration* generation);

} // namespace durvane
