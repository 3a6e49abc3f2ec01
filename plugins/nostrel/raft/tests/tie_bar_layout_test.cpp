// The raft's tie-bar and chair layout: scan lines, bar sites, runs, groups and the bar area.
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/foundation_calc_model.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace nostrel {
namespace {

// A model that answers the depth of a point from a rule; without one it has no answer.
class DepthModel final : public FoundationCalcModel {
public:
    // With no rule set, DepthAt answers -1 and leaves the depth unwritten; the layout then works
    // from the raft's own thickness, as the bar length of 950 for a thickness of 1000 shows.
    std::function<int(const sys::Point2d&, int*)> rule;
    // The tests use three answers: 1 with a depth written, 0 for a spot that takes no bar, and -1
    // for no answer.
    int DepthAt(const sys::Point2d& p, int, int, int* depth, int) const override {
        return rule ? rule(p, depth) : -1;
    }
};

// Partitions split at x = split: 1 to the left, 2 to the right.
class SplitPartitions final : public sys::PartitionObj {
public:
    // A point exactly on the split counts as right, since the comparison is strict: the bar at x =
    // 1000 gets index 2.
    double split = 1000;
    std::int32_t Selected() const override { return 1; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < split ? 1 : 2; }
};

// The old corners are cleared first, so a test can call this again on the same raft to give it
// another size.
void TieBarLayoutRectangle(ZrdRaft& raft, double x0, double y0, double x1, double y1) {
    raft.outline.clear();
    for (const sys::Point2d& p : {sys::Point2d(x0, y0), sys::Point2d(x1, y0), sys::Point2d(x1, y1), sys::Point2d(x0, y1)})
        raft.outline.push_back({p});
}

// 2000 x 1000, angle 0, tie bars at 400 both ways from 200, no chairs.
void SetUpTies(ZrdRaft& raft) {
    TieBarLayoutRectangle(raft, 0, 0, 2000, 1000);
    raft.thickness = 1000;
    raft.tieSpacingX = 400;
    raft.tieSpacingY = 400;
    raft.tieStartDistance = L"200";
    raft.chairSpacing = 0;
}

// Positions come from the stored rows, expanded by ForEachBar, so whatever the rows round off
// shows in the results.
std::vector<sys::Point2d> Bars(const LGRebar& group) {
    std::vector<sys::Point2d> bars;
    group.ForEachBar([&bars](const sys::Point2d& p) { bars.push_back(p); });
    return bars;
}

std::set<double> Lines(const std::vector<LGRebar>& groups) {
    std::set<double> ys;
    for (const LGRebar& g : groups)
        for (const sys::Point2d& p : Bars(g)) ys.insert(p.y);
    return ys;
}

// Duplicates stay in the list, so a bar placed twice on a line would show. The bars are sorted
// because groups and rows need not come in order of x.
std::vector<double> AlongLine(const std::vector<LGRebar>& groups, double y) {
    std::vector<double> xs;
    for (const LGRebar& g : groups)
        for (const sys::Point2d& p : Bars(g))
            if (std::abs(p.y - y) < 1e-6) xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    return xs;
}

int Total(const std::vector<LGRebar>& groups) {
    int n = 0;
    std::uint16_t multiplier = 0;
    for (const LGRebar& g : groups) n += g.GetCount(&multiplier, 0);
    return n;
}

TEST(TieBarLayout, ARectangularGridIsOneRowWithTwoOffsets) {
    ZrdRaft raft;
    SetUpTies(raft);
    raft.SetHandle(0x4711);
    const DepthModel model;
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    ASSERT_EQ(raft.tieBars.size(), 1u);
    const LGRebar& g = raft.tieBars[0];
    // Lines start 200 in and step by 400 to 600; the next would be 1000, past the limit of 1000 -
    // 200 = 800, so a closing line stands at 800.
    EXPECT_EQ(Lines(raft.tieBars), (std::set<double>{200, 600, 800}));
    EXPECT_EQ(AlongLine(raft.tieBars, 600), (std::vector<double>{200, 600, 1000, 1400, 1800}));
    ASSERT_EQ(g.rows.size(), 1u);
    EXPECT_EQ(g.rows[0].count, 5);
    EXPECT_EQ(g.rows[0].runLength, 1600);
    // Offsets count from the row's first line at 200: 200 + 400 = 600 and 200 + 600 = 800. Three
    // lines of five bars make the 15 below; the run of 1600 is four steps of 400.
    EXPECT_EQ(g.rows[0].offsets, (std::vector<std::int32_t>{400, 600}));
    EXPECT_EQ(Total(raft.tieBars), 15);
    EXPECT_EQ(g.ownerId, 0x4711u);
    EXPECT_EQ(g.GroupKind(), 1);
    EXPECT_EQ(g.barLength, 950) << "the thickness less the deduction of 50";
    EXPECT_EQ(g.spacingAlong, 400);
    EXPECT_EQ(g.spacingAcross, 400);
}

TEST(TieBarLayout, AStaggeredGridShiftsEverySecondLine) {
    ZrdRaft raft;
    SetUpTies(raft);
    raft.gradeAndTiePattern |= ZrdRaft::kStaggeredTies;
    raft.flags |= ZrdRaft::kSHook;
    const DepthModel model;
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    ASSERT_EQ(raft.tieBars.size(), 1u);
    const LGRebar& g = raft.tieBars[0];
    // Staggering halves the step between lines to 200 and shifts every second line by 200 along x.
    // A shifted line runs from 400 to 1600 and gets no closing bar at 1800, so the total is 5 + 4
    // + 5 + 4 = 18.
    EXPECT_EQ(Lines(raft.tieBars), (std::set<double>{200, 400, 600, 800}));
    EXPECT_EQ(AlongLine(raft.tieBars, 200), (std::vector<double>{200, 600, 1000, 1400, 1800}));
    EXPECT_EQ(AlongLine(raft.tieBars, 400), (std::vector<double>{400, 800, 1200, 1600}));
    EXPECT_EQ(AlongLine(raft.tieBars, 800), (std::vector<double>{400, 800, 1200, 1600}));
    ASSERT_EQ(g.rows.size(), 2u);
    EXPECT_EQ(g.rows[0].offsets.size(), 1u);
    EXPECT_EQ(g.rows[1].offsets.size(), 1u);
    EXPECT_EQ(Total(raft.tieBars), 18);
    EXPECT_TRUE(g.IsStaggered());
    EXPECT_EQ(g.GroupKind(), 2) << "S钩";
}

TEST(TieBarLayout, NoBarsWhereTheAreaIsNarrowerThanTwiceTheStart) {
    ZrdRaft raft;
    SetUpTies(raft);
    // Twice the start is 400: a width of 399 has no place for a line, while the 401 below leaves 1
    // mm between the two limits, and that is enough.
    TieBarLayoutRectangle(raft, 0, 0, 2000, 399);
    const DepthModel model;
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    EXPECT_TRUE(raft.tieBars.empty());
    TieBarLayoutRectangle(raft, 0, 0, 2000, 401);
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    EXPECT_FALSE(raft.tieBars.empty());
}

TEST(TieBarLayout, ASegmentJustLongerThanTwiceTheStartHasABarAtEachEnd) {
    ZrdRaft raft;
    SetUpTies(raft);
    TieBarLayoutRectangle(raft, 0, 0, 410, 1000);
    const DepthModel model;
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    // The limits are 200 and 410 - 200 = 210, so the closing bar stands only 10 mm after the
    // first, in spite of the spacing of 400.
    EXPECT_EQ(AlongLine(raft.tieBars, 200), (std::vector<double>{200, 210}));
    TieBarLayoutRectangle(raft, 0, 0, 399, 1000);
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    EXPECT_TRUE(raft.tieBars.empty()) << "a segment shorter than twice the start has no bar";
}

TEST(TieBarLayout, DepthsTwoMillimetresApartBreakARun) {
    struct Case {
        int right;
        std::size_t groups;
    };
    // Bars stand at 200, 600, 1000, 1400 and 1800, and the depth changes past 1100. A step of 1 mm
    // up or down keeps the five together; a step of 2 mm splits each line into 3 and 2, giving two
    // groups.
    for (const Case& c : {Case{1001, 1}, Case{1002, 2}, Case{999, 1}, Case{998, 2}}) {
        ZrdRaft raft;
        SetUpTies(raft);
        DepthModel model;
        model.rule = [&c](const sys::Point2d& p, int* depth) {
            *depth = p.x > 1100 ? c.right : 1000;
            return 1;
        };
        raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
        ASSERT_EQ(raft.tieBars.size(), c.groups) << c.right;
        ASSERT_EQ(raft.tieBars[0].rows.size(), 1u) << c.right;
        EXPECT_EQ(raft.tieBars[0].rows[0].count, c.groups == 1 ? 5 : 3) << c.right;
        EXPECT_EQ(raft.tieBars[0].barLength, 950) << "the run keeps its first bar's length";
        EXPECT_EQ(Total(raft.tieBars), 15) << c.right;
    }
}

TEST(TieBarLayout, APitInterruptsARunIntoTwoRowsOfOneGroup) {
    ZrdRaft raft;
    SetUpTies(raft);
    DepthModel model;
    // Answer 0 drops the bar at x = 1000 without writing a depth; -1 elsewhere falls back on the
    // thickness. Each line keeps 200, 600 and 1400, 1800, so 4 bars on 3 lines give 12.
    model.rule = [](const sys::Point2d& p, int*) { return std::abs(p.x - 1000) < 1 ? 0 : -1; };
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    ASSERT_EQ(raft.tieBars.size(), 1u);
    const LGRebar& g = raft.tieBars[0];
    ASSERT_EQ(g.rows.size(), 2u);
    EXPECT_EQ(g.rows[0].count, 2);
    EXPECT_EQ(g.rows[1].count, 2);
    EXPECT_DOUBLE_EQ(g.rows[1].first.x, 1400);
    EXPECT_EQ(Total(raft.tieBars), 12);
}

TEST(TieBarLayout, BarsShorterThan20AreNotPlaced) {
    ZrdRaft raft;
    SetUpTies(raft);
    // The deduction of 50 leaves 19 from 69, one short of the limit, and exactly 20 from 70, which
    // is placed.
    raft.thickness = 69;
    const DepthModel model;
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    EXPECT_TRUE(raft.tieBars.empty());
    raft.thickness = 70;
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    ASSERT_EQ(raft.tieBars.size(), 1u);
    EXPECT_EQ(raft.tieBars[0].barLength, 20);
}

TEST(TieBarLayout, BarsOfDifferentPartitionsNeverShareAGroup) {
    ZrdRaft raft;
    SetUpTies(raft);
    const DepthModel model;
    const SplitPartitions partitions;
    const std::vector<sys::PartitionEdge> edges(1);
    raft.ComputeTieBars(model, {&raft}, 0, &edges, &partitions);
    ASSERT_EQ(raft.tieBars.size(), 2u);
    for (const LGRebar& g : raft.tieBars) {
        const std::vector<sys::Point2d> bars = Bars(g);
        // The first bar settles which side the group is on and the rest must agree: 2 bars a line
        // on the left, 3 on the right, 6 + 9 = 15 in all.
        const bool left = bars.front().x < 1000;
        for (const sys::Point2d& p : bars) EXPECT_EQ(p.x < 1000, left);
    }
    EXPECT_EQ(Total(raft.tieBars), 15);
    const std::vector<sys::PartitionEdge> none;
    raft.ComputeTieBars(model, {&raft}, 0, &none, &partitions);
    EXPECT_EQ(raft.tieBars.size(), 1u) << "without partition edges there are no regions";
}

TEST(TieBarLayout, ALockedRaftKeepsItsGroups) {
    ZrdRaft raft;
    SetUpTies(raft);
    const DepthModel model;
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    ASSERT_EQ(raft.tieBars.size(), 1u);
    const std::vector<LGRebar> before = raft.tieBars;
    raft.flags |= ZrdBase::kLocked;
    // With spacing 0 an unlocked raft ends up with no ties, as the last step shows, so an
    // unchanged list proves that the lock keeps the old groups from being cleared.
    raft.tieSpacingX = 0;
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    EXPECT_EQ(raft.tieBars, before);
    raft.flags &= static_cast<std::uint8_t>(~ZrdBase::kLocked);
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    EXPECT_TRUE(raft.tieBars.empty()) << "nothing wanted empties the list";
}

TEST(TieBarLayout, ChairsAreNeverStaggeredAndCarryTheirSize) {
    ZrdRaft raft;
    SetUpTies(raft);
    raft.gradeAndTiePattern |= ZrdRaft::kStaggeredTies;
    // Spacing X of 0 is enough to turn the ties off, though Y is still 400, so the one group left
    // is the chairs.
    raft.tieSpacingX = 0;
    raft.chairSpacing = 400;
    raft.chairStartDistance = L"S/2";
    raft.chairTopWidth = 150;
    raft.chairFootLength = 120;
    raft.chairHeightDeduction = 100;
    const DepthModel model;
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    ASSERT_EQ(raft.tieBars.size(), 1u);
    const LGRebar& g = raft.tieBars[0];
    EXPECT_TRUE(g.IsChair());
    EXPECT_FALSE(g.IsStaggered());
    EXPECT_EQ(g.topWidth, 150);
    EXPECT_EQ(g.footLength, 120);
    // Chairs take their own deduction: 1000 - 100 = 900, where a tie bar would lose 50.
    EXPECT_EQ(g.barLength, 900);
    EXPECT_EQ(Lines(raft.tieBars), (std::set<double>{200, 600, 800})) << "S/2 of 400";
    EXPECT_EQ(Total(raft.tieBars), 15);
}

TEST(TieBarLayout, TieBarsComeBeforeChairs) {
    ZrdRaft raft;
    SetUpTies(raft);
    raft.chairSpacing = 1000;
    const DepthModel model;
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    // The start is 1000/2 = 500, and twice that is the whole width of 1000, so a width equal to
    // twice the start still gives nothing. At 800 the start is 400 and 200 mm remain.
    EXPECT_EQ(raft.tieBars.size(), 1u) << "S/2 of 1000 leaves no room across 1000";
    raft.chairSpacing = 800;
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    ASSERT_EQ(raft.tieBars.size(), 2u);
    EXPECT_FALSE(raft.tieBars[0].IsChair());
    EXPECT_TRUE(raft.tieBars[1].IsChair());
}

TEST(TieBarLayout, StartDistances) {
    ZrdRaft raft;
    raft.tieSpacingY = 400;
    raft.chairSpacing = 1000;
    EXPECT_EQ(raft.TieStartDistance(), 200);
    EXPECT_EQ(raft.ChairStartDistance(), 500);
    raft.tieStartDistance = L"j/4+1";
    // The j reads as the spacing here, and division goes first: 400/4 + 1 = 101.
    EXPECT_EQ(raft.TieStartDistance(), 101);
    raft.tieStartDistance = L"S/";
    EXPECT_EQ(raft.TieStartDistance(), 0) << "a text that does not evaluate";
}

TEST(TieBarLayout, TheBarAngleTurnsTheGrid) {
    ZrdRaft raft;
    SetUpTies(raft);
    raft.barAngle = 90;
    const DepthModel model;
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    ASSERT_FALSE(raft.tieBars.empty());
    // Lines now run up the raft, stepping to the left from the far side; the layout's own
    // degree and its whole-millimetre frame keep them within a millimetre of the round values.
    std::set<long> xs;
    for (const LGRebar& g : raft.tieBars)
        for (const sys::Point2d& p : Bars(g)) xs.insert(std::lround(p.x / 10) * 10);
    EXPECT_EQ(xs, (std::set<long>{200, 600, 1000, 1400, 1800}));
    for (const LGRebar& g : raft.tieBars) EXPECT_NEAR(g.direction.y, 1.0, 1e-9);
    EXPECT_EQ(Total(raft.tieBars), 15);
}

TEST(TieBarLayout, TheCoverInsetsTheArea) {
    ZrdRaft raft;
    SetUpTies(raft);
    DepthModel model;
    // The area shrinks to 100..1900 by 100..900. Lines stand at 300 and 900 - 200 = 700, and bars
    // run by 400 from 300 to 1500 with a closing one at 1900 - 200 = 1700.
    model.cover = 100;
    raft.ComputeTieBars(model, {&raft}, 0, nullptr, nullptr);
    EXPECT_EQ(Lines(raft.tieBars), (std::set<double>{300, 700}));
    EXPECT_EQ(AlongLine(raft.tieBars, 300), (std::vector<double>{300, 700, 1100, 1500, 1700}));
}

TEST(TieBarLayout, AnOverlappingRaftThatClipsCutsTheArea) {
    ZrdRaft raft;
    SetUpTies(raft);
    ZrdRaft other;
    TieBarLayoutRectangle(other, 1000, -500, 3000, 1500);
    other.thickness = 1000;
    const DepthModel model;
    raft.ComputeTieBars(model, {&raft, &other}, 0, nullptr, nullptr);
    EXPECT_EQ(Total(raft.tieBars), 15) << "a raft that does not clip cuts nothing";
    // The flag counts on the raft that cuts, not on the one being laid out. What is left is 1000
    // wide, with bars at 200, 600 and the closing 800: 3 x 3 = 9.
    other.flags |= ZrdRaft::kClipOverlap;
    raft.ComputeTieBars(model, {&raft, &other}, 0, nullptr, nullptr);
    EXPECT_EQ(AlongLine(raft.tieBars, 600), (std::vector<double>{200, 600, 800}));
    EXPECT_EQ(Total(raft.tieBars), 9);
    // A raft wholly below this one (its top at this one's bottom) does not cut.
    other.topOffset = -1000;
    raft.ComputeTieBars(model, {&raft, &other}, 0, nullptr, nullptr);
    EXPECT_EQ(Total(raft.tieBars), 15);
    // Nor does one whose overlap is under 100 mm² (a sliver 0.09 mm wide), which would move
    // the bars at the end of every line.
    other.topOffset = 0;
    // An overlap of 0.09 x 1000 = 90 mm² is ignored; the 1999.89 below gives 0.11 x 1000 = 110 mm²
    // and cuts.
    TieBarLayoutRectangle(other, 1999.91, 0, 3000, 1000);
    raft.ComputeTieBars(model, {&raft, &other}, 0, nullptr, nullptr);
    EXPECT_EQ(AlongLine(raft.tieBars, 600), (std::vector<double>{200, 600, 1000, 1400, 1800}));
    TieBarLayoutRectangle(other, 1999.89, 0, 3000, 1000);
    raft.ComputeTieBars(model, {&raft, &other}, 0, nullptr, nullptr);
    const std::vector<double> cut = AlongLine(raft.tieBars, 600);
    ASSERT_EQ(cut.size(), 5u);
    // The last bar stands at 1799.89; its row keeps the run length in whole millimetres.
    EXPECT_DOUBLE_EQ(cut.back(), 1799) << "110 mm² cut";
}

TEST(TieBarLayout, ARaftWhollyCutAwayHasNoBars) {
    ZrdRaft raft;
    SetUpTies(raft);
    ZrdRaft other;
    // The other raft sticks out 100 on every side, so nothing of the area remains and the layout
    // has to end with an empty list.
    TieBarLayoutRectangle(other, -100, -100, 2100, 1100);
    other.thickness = 1000;
    other.flags |= ZrdRaft::kClipOverlap;
    const DepthModel model;
    raft.ComputeTieBars(model, {&raft, &other}, 0, nullptr, nullptr);
    EXPECT_TRUE(raft.tieBars.empty());
}

} // namespace
} // namespace nostrel
