// The coping step of a wall's calculation: which coping a segment gets, the entities made of
// the laid bars and stirrups, and the reverse couplers at the end of a long end leg.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/sections/wall_section_record.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wallcalc/coping_bar_generation.h"

namespace durvane {
namespace {

using testing::WallHost;

// An engine whose splitter lays one coupler 3000 along every piece; nothing else is used.
class CouplerEngine final : public WallBarGeneration {
public:
    void SplitBarIntoStockLengths(sys::GradeDiameter, CQiangGouJian&, std::vector<QiangBarJoint>& out,
                                  const std::vector<QiangBarSegment>&, bool, std::int32_t,
                                  std::vector<std::int32_t>&) override {
        // The joint has length 0 and kind 2, the kind that the reverse coupler test expects to see
        // changed or kept.
        out = {QiangBarJoint{0, 3000, 0, 2}};
    }
    void ComputeSegmentRebar(WallSegmentLayout&, WallSegmentLayout&, std::int32_t, int&, CQiangGouJian&) override {}
    void BuildVerticalBars(CQiangGouJian&, int, std::int32_t, std::vector<WallSegmentLayout>&,
                           std::vector<WallSegmentLayout>&, WallBarGroups&, WallBarGroups&,
                           std::vector<VerticalSummary>&) override {}
    void ConnectSegmentVerticalBars(CQiangGouJian&, int, int, std::int32_t, SegmentBarRange&,
                                    VerticalBarRecords&) override {}
    void BuildHorizontalLayout(CQiangGouJian&, std::vector<WallSegmentLayout>&, std::vector<WallSegmentLayout>&,
                               std::vector<HorizontalLayout>&) override {}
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
};

// Runs GenerateCopingBars on a straight wall with one segment, 3000 long and 200 thick. A test
// sets the coping or the section first, calls Generate, and then reads bars and stirrups.
class CopingGeneration : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleWallSettings() = MakeDefaultWallSettings();
        wall.SetBlockHandle(WallHost::kFloor);
        wall.thickness = 200;
        wall.SetRowCount(2);
        wall.path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(3000, 0), 0, 0)};
    }
    // The coupler test installs an engine that lives in the test body. Clearing the pointer here
    // keeps later tests from calling a destroyed object, also when an assertion ends that test
    // early.
    void TearDown() override { SetWallBarGeneration(nullptr); }
    // Builds one range for the wall's single segment, with default end records. The defaults give
    // a height of 3000 and a support of 500 below; a test passes 0 for either to take it away.
    void Generate(std::int32_t top = 3000, std::int32_t support = 500) {
        std::vector<SegmentBarRange> ranges(1);
        ranges[0].TopLevel = top;
        ranges[0].FoundationDepth = support;
        std::vector<WallEndInfo> starts(1), ends(1);
        // Both lists are emptied, so the counts a test checks come from the latest run alone.
        bars.clear();
        stirrups.clear();
        GenerateCopingBars(wall, ranges, starts, ends, bars, stirrups);
    }
    // The cast gives null for another kind of bar, so this is for lists known to hold
    // CQiang_YDJin; at() throws for an index past the end.
    const CQiang_YDJin& Bar(std::size_t k) const { return *dynamic_cast<const CQiang_YDJin*>(bars.at(k).get()); }

    WallHost host;
    CQiangGouJian wall;
    WallBarList bars, stirrups;
};

TEST_F(CopingGeneration, TheStirrupSpacingAndTheTopBarsDecideTheCoping) {
    struct Case {
        const wchar_t* coping;
        bool clearTopBars;
        std::size_t bars, stirrups;
    } cases[] = {
        {L"4C12", false, 4, 0},
        {L"2C18;2C16;C8@200;300", false, 4, 1},
        {L"4C18;4C16;C8@200;300(4)", false, 8, 2},
        {L"2C18;2C16;C8@200;300", true, 0, 0}, // a stirrup without bars
        {L"无", false, 0, 0},
    };
    for (const Case& c : cases) {
        wall.coping = QiangCopingSpec(c.coping);
        // Takes away only the upper bars. The lower bars and the stirrup are still in the
        // notation, yet neither is laid.
        if (c.clearTopBars) wall.coping.topBars = sys::RebarCountSpecList();
        Generate();
        EXPECT_EQ(bars.size(), c.bars) << static_cast<int>(c.bars);
        EXPECT_EQ(stirrups.size(), c.stirrups) << static_cast<int>(c.bars);
        for (const auto& bar : bars) EXPECT_NE(dynamic_cast<const CQiang_YDJin*>(bar.get()), nullptr);
        for (const auto& set : stirrups) EXPECT_NE(dynamic_cast<const CQiang_YDLGuJin*>(set.get()), nullptr);
    }
    wall.coping = QiangCopingSpec(L"4C12");
    // The coping that gave 4 bars above is used again, so the height of 0 alone accounts for the
    // empty result.
    Generate(0);
    EXPECT_TRUE(bars.empty()) << "a segment without height gets no coping";
}

TEST_F(CopingGeneration, TheEntitiesCarryWhatWasLaid) {
    wall.coping = QiangCopingSpec(L"2C18;2C16;C8@200;300");
    Generate();
    ASSERT_EQ(bars.size(), 4u);
    // The first two bars are the upper layer and the next two the lower one, so index 0 stands for
    // the upper and index 2 for the lower.
    const CQiang_YDJin& top = Bar(0);
    EXPECT_EQ(top.OwnerId(), wall.Handle());
    EXPECT_EQ(top.spec.DiameterInt(), 18);
    EXPECT_FALSE(top.isDowel);
    EXPECT_EQ(top.startLeg, 270) << "15 x 18";
    EXPECT_EQ(top.endLeg, 270);
    ASSERT_EQ(top.runs.size(), 1u);
    // 10 below the segment's top of 3000.
    EXPECT_EQ(top.runs[0][0].mark, 2990);
    EXPECT_EQ(Bar(2).spec.DiameterInt(), 16);
    EXPECT_EQ(Bar(2).runs[0][0].mark, 2990 - 300) << "the bottom layer one beam height lower";
    // The length is 15 x 16 = 240; the sign gives the direction, positive for the upper layer's
    // legs and negative here.
    EXPECT_EQ(Bar(2).endLeg, -240) << "the bottom layer's legs turn up into the beam";
    // The two bars of one layer must stay alike enough to merge.
    EXPECT_TRUE(top.CanMergeWith(Bar(1)));

    ASSERT_EQ(stirrups.size(), 1u);
    const auto& set = *dynamic_cast<const CQiang_YDLGuJin*>(stirrups[0].get());
    EXPECT_EQ(set.name, L"压顶梁箍筋@200");
    EXPECT_EQ(set.height, 300);
    EXPECT_EQ(set.spec.Spacing(), 200);
    ASSERT_EQ(set.widthLines.size(), 2u);
    // The same level as the upper bars' mark, 10 below the top.
    EXPECT_EQ(set.widthLines[0].z, 2990);
    ASSERT_EQ(set.positions.size(), 1u);
    EXPECT_EQ(set.positions[0].front(), 0);
    EXPECT_EQ(set.OwnerId(), wall.Handle());
}

// The stirrups of a coping beam stand only where both their ends lie in one plan outline of the
// segment: a wall whose outline is broken between 1000 and 2000 (as a column cuts it) has none
// there.
TEST_F(CopingGeneration, StirrupsStayOnlyWithinOneOfTheSegmentsOutlines) {
    wall.coping = QiangCopingSpec(L"2C18;2C16;C8@200;300");
    // Gives the segment its plan outlines, which the second half of the test replaces by hand.
    wall.RebuildSegments(false, false);
    ASSERT_EQ(wall.segments.size(), 1u);
    ASSERT_FALSE(wall.segments[0].loops.empty());
    Generate();
    ASSERT_EQ(stirrups.size(), 1u);
    // Copied, because the next Generate empties the list that owns this set.
    const std::vector<std::int32_t> whole = dynamic_cast<const CQiang_YDLGuJin&>(*stirrups[0]).positions.at(0);
    EXPECT_EQ(whole.size(), 16u) << "0 ... 2800 and the end: the whole band holds them all";

    // A rectangle over the wall's full thickness of 200, from -100 to 100 about its axis.
    auto box = [](double x0, double x1) {
        return WallLoopVertices{sys::PolyVertex(x0, -100), sys::PolyVertex(x1, -100), sys::PolyVertex(x1, 100),
                                sys::PolyVertex(x0, 100)};
    };
    // The outlines are changed directly and not rebuilt, so the next Generate works on the broken
    // plan while path, coping and height stay the same.
    wall.segments[0].loops = {box(0, 1000), box(2000, 3000)};
    Generate();
    ASSERT_EQ(stirrups.size(), 1u);
    const std::vector<std::int32_t> cut = dynamic_cast<const CQiang_YDLGuJin&>(*stirrups[0]).positions.at(0);
    EXPECT_LT(cut.size(), whole.size());
    for (std::int32_t offset : whole) {
        // Offsets count from the first stirrup's place, a little inside the wall's start.
        const bool across = offset >= 1000 && offset < 2000;
        // Checks both directions at once: a place in the gap must be gone and one outside it must
        // be kept. At a spacing of 200 the offsets 1000 to 1800 go, while 800 and 2000 stay.
        EXPECT_EQ(std::find(cut.begin(), cut.end(), offset) == cut.end(), across) << offset;
    }
}

TEST_F(CopingGeneration, ASectionsBottomCopingLiesAtTheBottomOfItsLowestFloorOverASupport) {
    // The section list is shared by the module, so it is copied here and put back at the end for
    // the other tests.
    const std::vector<WallSectionRecord> kept = CurrentSectionList();
    WallSectionRecord section;
    section.name = L"WQ9";
    section.levels = {WallSectionLevel()};
    section.bottomCoping = QiangCopingSpec(L"4C12");
    CurrentSectionList() = {section};
    wall.memberName = L"WQ9";
    wall.fromSection = 1;
    // With the wall's own coping set to none, bars can only come from the section.
    wall.coping = QiangCopingSpec(L"无");
    Generate();
    ASSERT_EQ(bars.size(), 4u) << "the section's level has no coping of its own; its bottom coping only";
    EXPECT_TRUE(Bar(0).isDowel);
    // 15 x 12 = 180, negative as for the lower layer of a coping beam.
    EXPECT_EQ(Bar(0).startLeg, -180) << "the legs point up";
    EXPECT_EQ(Bar(0).runs[0][0].mark, -10) << "at the wall bottom";
    // Only the support changes from the run before.
    Generate(3000, 0);
    EXPECT_TRUE(bars.empty()) << "no support below";
    // Generate goes back to its support of 500, so the missing link to the section is the only
    // reason left for an empty result.
    wall.fromSection = 0;
    Generate();
    EXPECT_TRUE(bars.empty()) << "a wall that does not follow the section";
    CurrentSectionList() = kept;
}

TEST_F(CopingGeneration, AWallAboveTheSectionsLowestFloorGetsNoBottomCoping) {
    constexpr std::uint64_t kUpperFloor = 101;
    // The second floor must be in the database before the wall is moved onto it.
    host.database.AddFloor(kUpperFloor, 3000);
    const std::vector<WallSectionRecord> kept = CurrentSectionList();
    WallSectionRecord section;
    section.name = L"WQ9";
    section.bottom = 0;
    section.top = 6000;
    // Two levels for a section from 0 to 6000, so the lowest floor and the one above it each have
    // their own.
    section.levels = {WallSectionLevel(), WallSectionLevel()};
    section.bottomCoping = QiangCopingSpec(L"4C12");
    CurrentSectionList() = {section};
    wall.memberName = L"WQ9";
    wall.fromSection = 1;
    wall.coping = QiangCopingSpec(L"无");
    Generate();
    EXPECT_EQ(bars.size(), 4u) << "on the lowest floor";
    // The same wall, section and support as in the run before; only the floor differs.
    wall.SetBlockHandle(kUpperFloor);
    Generate();
    EXPECT_TRUE(bars.empty()) << "the floor above holds the section's second level";
    CurrentSectionList() = kept;
}

TEST_F(CopingGeneration, ACouplerAtTheEndOfALongEndLegBecomesAReverseCoupler) {
    CouplerEngine engine;
    // The engine has to be in place before Generate, which gets its joints from the splitter.
    SetWallBarGeneration(&engine);
    wall.coping = QiangCopingSpec(L"2C12");
    struct Case {
        std::int32_t above;
        std::int32_t kind;
    } cases[] = {{180, 6}, {181, 2}, {0, 6}};
    // The end leg is 15 x 12 = 180 long. A limit of 180 is met and the coupler turns into kind 6;
    // 181 is not, and kind 2 stays. A limit of 0 is met as well and does not switch the rule off.
    for (const Case& c : cases) {
        ModuleWallSettings().ReverseThreadHookAbove = c.above;
        Generate();
        ASSERT_EQ(bars.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            // Stops the test before back() is called on an empty list.
            ASSERT_FALSE(Bar(k).joints.empty());
            EXPECT_EQ(Bar(k).joints.back().kind, c.kind) << c.above;
        }
    }
}

} // namespace
} // namespace durvane
