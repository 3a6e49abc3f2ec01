// Where a wall segment's vertical bars stand along a row (covers at free ends, the corner zone,
// the rounding of the last bar), the row lines across the thickness, and how a bar foot is
// anchored in the member under it by the dowel mode; the records' bars.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/anchorage.h"
#include "plugins/durvane/vertbars/bar_positions.h"
#include "plugins/durvane/vertbars/member_keys.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::NamedMember;
using testing::Rectangle;
using testing::TestOutlineList;
using testing::WallHost;

// Checks the bars in stages: LayOutBarsAlongRow places points on one row line, VerticalBarRows
// gives the row lines across the thickness, MakeRowBarRecords makes the records of a row,
// AnchorBarInSupport sets the foot of a record, and MakeBars turns a record into bars. The rows
// laid out run along x from the origin, so the x of a point is its distance from the row's start.
// Each test holds a WallHost, and those that change the module-wide wall settings also hold a
// SettingsScope that puts them back.
CQiangGouJian PositionsAndAnchorageWall(std::initializer_list<sys::Point2d> points, int thickness = 200) {
    CQiangGouJian wall;
    wall.thickness = thickness;
    for (const sys::Point2d& p : points)
        wall.path.emplace_back(sys::PolyVertex(p), 0, 0);
    // The layout asks for a segment by its index, so the path is filled before the segments are
    // rebuilt from it.
    wall.RebuildSegments(false, false);
    return wall;
}

std::vector<double> Xs(const std::vector<sys::Point2d>& points) {
    std::vector<double> xs;
    for (const sys::Point2d& p : points)
        xs.push_back(p.x);
    return xs;
}

// The upper end is included: Steps(60, 2860, 200) gives 15 values, the last one 2860. The whole
// numbers used here add up exactly in a double, so the results can be compared with ==. The step
// must be above 0 or the loop does not end.
std::vector<double> Steps(double from, double to, double step) {
    std::vector<double> out;
    for (double x = from; x <= to; x += step)
        out.push_back(x);
    return out;
}

// Copies the settings when it is made and writes them back when it goes out of scope, also when an
// ASSERT leaves the test early. It must therefore be declared before the first change.
struct SettingsScope {
    QiangSetting saved = ModuleWallSettings();
    ~SettingsScope() { ModuleWallSettings() = saved; }
};

const BarRowLine kRow3000{sys::PolyVertex(0, 0), sys::PolyVertex(3000, 0)};

TEST(BarPositions, FreeEndsKeepTheCoverAndTheLastBarRoundsByTheThreshold) {
    WallHost host;
    SettingsScope settings;
    const CQiangGouJian wall = PositionsAndAnchorageWall({{0, 0}, {3000, 0}});
    std::vector<sys::Point2d> out;
    // Between the end bars lie 3000 - 60 - 60 = 2880 = 14 x 200 + 80. The remainder is judged in
    // tenths of the spacing: 80 / 200 is 4 tenths, below the threshold of 5, so the row ends at
    // 2860.
    EXPECT_EQ(LayOutBarsAlongRow(kRow3000, out, 200, {}, wall, 0, 0, kEndFree, kEndFree, false), 200);
    EXPECT_EQ(Xs(out), Steps(60, 2860, 200)) << "a = b = 60; 80 left over gives 4, below 5: no bar at 2940";

    out.clear();
    // With 150 kept at both ends, 2700 = 13 x 200 + 100 remain. That remainder is 5 tenths, which
    // reaches the threshold, so one more bar stands at 3000 - 150 = 2850, only 100 from its
    // neighbour.
    LayOutBarsAlongRow(kRow3000, out, 200, {}, wall, 0, 0, 0, 0, false);
    std::vector<double> expected = Steps(150, 2750, 200);
    expected.push_back(2850);
    EXPECT_EQ(Xs(out), expected)
        << "other end kinds take the first-bar distance S - 50; 100 left over rounds up";

    // The same row as in the first run: its 4 tenths now reach the threshold, and the added bar
    // stands at the end of the range, 3000 - 60.
    host.document.countRounding = 4;
    out.clear();
    LayOutBarsAlongRow(kRow3000, out, 200, {}, wall, 0, 0, kEndFree, kEndFree, false);
    EXPECT_EQ(out.back().x, 2940) << "a threshold of 4 takes the remainder";
}

TEST(BarPositions, AShortPieceGetsOneBarInItsMiddle) {
    WallHost host;
    const CQiangGouJian wall = PositionsAndAnchorageWall({{0, 0}, {100, 0}});
    std::vector<sys::Point2d> out;
    // Two end distances of 60 need 120, more than the 100 there is, so the range between them
    // would be negative. The single bar goes to 100 / 2 = 50 instead.
    LayOutBarsAlongRow({sys::PolyVertex(0, 0), sys::PolyVertex(100, 0)}, out, 200, {}, wall, 0, 0, kEndFree,
                       kEndFree, false);
    EXPECT_EQ(Xs(out), std::vector<double>{50});
}

TEST(BarPositions, ACornerStartFillsItsZoneBeforeTheMainBars) {
    WallHost host;
    const CQiangGouJian wall = PositionsAndAnchorageWall({{0, -1000}, {0, 0}, {3000, 0}});
    // The zone reaches from the corner at 0 to 500 and the main bars start where it ends. At a
    // spacing of 200 the 500 take three spaces of 500 / 3, cut to a whole 166: bars at 0, 166 and
    // 332, then the main bars at 500, 700 and so on.
    BarZoneCorners corners{sys::Point2d(500, 0), sys::Point2d(500, 0), sys::Point2d(3000, 0),
                           sys::Point2d(3000, 0)};
    std::vector<sys::Point2d> out;
    LayOutBarsAlongRow(kRow3000, out, 200, corners, wall, 0, 1, kEndCorner, kEndFree, false);
    // The range built from begin() + 5 below is valid only with five or more points, so a shorter
    // result has to stop the test here.
    ASSERT_GE(out.size(), 5u);
    const std::vector<double> xs = Xs(out);
    EXPECT_EQ(std::vector<double>(xs.begin(), xs.begin() + 5), (std::vector<double>{0, 166, 332, 500, 700}));

    // Now the zone has no length and the main bars would start in the corner itself.
    corners[0] = corners[1] = sys::Point2d(0, 0);
    out.clear();
    LayOutBarsAlongRow(kRow3000, out, 200, corners, wall, 0, 1, kEndCorner, kEndFree, false);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.front().x, 200) << "a row starting at the corner loses its first main bar (at 0)";
}

TEST(BarPositions, NoSpacingOrTooFewRowsYieldsNoBars) {
    WallHost host;
    CQiangGouJian wall = PositionsAndAnchorageWall({{0, 0}, {3000, 0}});
    std::vector<sys::Point2d> out;
    LayOutBarsAlongRow(kRow3000, out, 0, {}, wall, 0, 0, kEndFree, kEndFree, false);
    EXPECT_TRUE(out.empty());
    LayOutBarsAlongRow(kRow3000, out, -200, {}, wall, 0, 0, kEndFree, kEndFree, false);
    EXPECT_TRUE(out.empty());
    // The spacing of the rows is shared out between neighbouring rows, and a single row has no
    // neighbour, so the result is an empty line, not a division by zero.
    wall.SetRowCount(1);
    BarRowLines rows;
    VerticalBarRows(wall, 0, rows, 9);
    EXPECT_TRUE(rows[0].empty()) << "one row has no row spacing";
}

TEST(BarPositions, LengthsNoWallHasLayNoBarsInsteadOfOverflowing) {
    // A damaged or forged file: a row piece or corner zone of 1e12 mm, a spacing, end cover or
    // first-bar distance near the int32 ends. Such a piece gets no bars; the 3 000 mm row keeps its 15.
    WallHost host;
    SettingsScope settings;
    const CQiangGouJian wall = PositionsAndAnchorageWall({{0, 0}, {3000, 0}});
    std::vector<sys::Point2d> out;
    // At a spacing of 1 this piece would ask for about 1e12 points. The list is not cleared
    // between the calls of this test, so each check for emptiness also covers the calls before it,
    // and the 15 at the end can come only from the last call.
    LayOutBarsAlongRow({sys::PolyVertex(0, 0), sys::PolyVertex(1e12, 0)}, out, 1, {}, wall, 0, 0, kEndFree,
                       kEndFree, false);
    EXPECT_TRUE(out.empty());
    const CQiangGouJian cornered = PositionsAndAnchorageWall({{0, -1000}, {0, 0}, {3000, 0}});
    const BarZoneCorners far{sys::Point2d(1e12, 0), sys::Point2d(1e12, 0), sys::Point2d(3000, 0),
                             sys::Point2d(3000, 0)};
    LayOutBarsAlongRow(kRow3000, out, 1, far, cornered, 0, 1, kEndCorner, kEndFree, false);
    EXPECT_TRUE(out.empty());
    LayOutBarsAlongRow(kRow3000, out, 2147483647, {}, wall, 0, 0, 0, 0, true);
    EXPECT_TRUE(out.empty());
    ModuleWallSettings().EndCover = 2147483647;
    LayOutBarsAlongRow(kRow3000, out, 200, {}, wall, 0, 0, kEndFree, kEndFree, false);
    EXPECT_TRUE(out.empty());
    // The limits are tested one at a time, so the cover is made usable again before the first-bar
    // distance is spoilt. With a cover of 50 the last call puts its first bar at 60.
    ModuleWallSettings().EndCover = 50;
    ModuleWallSettings().StartDistance = L"-2147483647";
    LayOutBarsAlongRow(kRow3000, out, 200, {}, wall, 0, 0, 0, 0, true);
    EXPECT_TRUE(out.empty());
    ModuleWallSettings().StartDistance = L"S";
    LayOutBarsAlongRow(kRow3000, out, 200, {}, wall, 0, 0, kEndFree, kEndFree, false);
    EXPECT_EQ(out.size(), 15u) << "60 to 2 860 by 200";
}

TEST(BarPositions, RowLinesLieInsideTheCoversMovedTowardTheAxis) {
    WallHost host;
    CQiangGouJian wall = PositionsAndAnchorageWall({{0, 0}, {3000, 0}});
    wall.SetRowCount(2);
    wall.innerCover = 25;
    wall.outerCover = 25;
    BarRowLines rows;
    VerticalBarRows(wall, 0, rows, 9);
    ASSERT_EQ(rows[0].size(), 2u);
    ASSERT_EQ(rows[1].size(), 2u);
    // The axis is y = 0 and the faces are at -100 and 100. Going along +x the right-hand face is
    // the negative one, so row 0 lies at -65 and row 1 at 65.
    EXPECT_NEAR(rows[0][0].point.y, -100 + 25 + 10, 1e-3) << "row 0 at the right-hand face";
    EXPECT_NEAR(rows[1][0].point.y, 100 - 25 - 10, 1e-3);
}

TEST(BarPositions, TwoDiametersAlternateEvenPositionsFirst) {
    WallHost host;
    CQiangGouJian wall = PositionsAndAnchorageWall({{0, 0}, {1000, 0}});
    wall.SetRowCount(2);
    wall.rows[0].vertical = sys::RebarAltSpacingSpec::FromText(L"C12/14@200");
    VerticalBarRecords records;
    // 1000 - 2 x 60 = 880 = 4 x 200 + 80, and the 80 add no bar, so there are five positions, 0 to
    // 4. The records are grouped by diameter: positions 0, 2 and 4 with 12 come first, then 1 and
    // 3 with 14. The index therefore tells the place along the row, and the order in the list does
    // not.
    MakeRowBarRecords(wall, {sys::PolyVertex(0, 0), sys::PolyVertex(1000, 0)}, 0, 0, kEndFree, kEndFree, {},
                      records);
    ASSERT_EQ(records.size(), 5u);
    std::vector<int> indices, diameters;
    for (const auto& r : records) {
        indices.push_back(r->index);
        diameters.push_back(r->spec.Spec().DiameterInt());
    }
    EXPECT_EQ(indices, (std::vector<int>{0, 2, 4, 1, 3}));
    EXPECT_EQ(diameters, (std::vector<int>{12, 12, 12, 14, 14}));
}

// A bar of C20 over a support stub answering its seismic and concrete grades.
struct AnchorCase {
    WallHost host;
    SettingsScope settings;
    std::unique_ptr<NamedMember> member;
    VerticalBarRecord bar;

    AnchorCase(const char* className, int depth) {
        host.document.laeFactor = 35; // Lae = 35 x 20 = 700
        member =
            std::make_unique<NamedMember>(className, TestOutlineList{Rectangle(-5000, -5000, 5000, 5000)});
        bar.spec.Set(sys::GradeDiameter(3, 20), 200);
        // The record only points at the member, which the case owns. Whoever replaces the member
        // must set this pointer again.
        bar.support = member.get();
        bar.supportTop = 0;
        bar.supportBottom = -depth;
        bar.bendDirection = sys::Point2d(0, 1);
    }
};

// The choice compares the usable depth with Lae = 700. In the shallow raft 600 - 150 = 450 is too
// little, so the bar goes to that depth and bends by max(6 x 20, 150) = 150. In the deep one 1200
// - 150 = 1050 is enough, and the bar stops at 700 without a bend.
TEST(Anchorage, Mode0BendsInAShallowRaftAndStopsStraightAtLaeInADeepOne) {
    AnchorCase shallow("ZrdRaft", 600);
    AnchorBarInSupport(shallow.bar, 0);
    EXPECT_EQ(shallow.bar.anchorageLength, 450) << "600 - the 150 cover";
    EXPECT_EQ(shallow.bar.dowelBottomBend, 150) << "立筋起弯钩 max(6d,150) at H = 450";

    AnchorCase deep("ZrdRaft", 1200);
    AnchorBarInSupport(deep.bar, 0);
    EXPECT_EQ(deep.bar.anchorageLength, 700);
    EXPECT_EQ(deep.bar.dowelBottomBend, kStraightFoot);
}

TEST(Anchorage, Mode1TakesEveryThirdBarToTheBottomAndMode2Every) {
    AnchorCase deep("ZrdRaft", 1200);
    // In mode 1 the flag alone decides for a deep raft: with it the bar goes down the full 1050
    // and bends, without it the bar ends straight at 700 as in mode 0. Mode 2 ignores the flag,
    // which is still 0 in the last call.
    deep.bar.thirdBarFlag = 1;
    AnchorBarInSupport(deep.bar, 1);
    EXPECT_EQ(deep.bar.anchorageLength, 1050);
    EXPECT_EQ(deep.bar.dowelBottomBend, 150);
    deep.bar.thirdBarFlag = 0;
    AnchorBarInSupport(deep.bar, 1);
    EXPECT_EQ(deep.bar.anchorageLength, 700);
    EXPECT_EQ(deep.bar.dowelBottomBend, kStraightFoot);
    AnchorBarInSupport(deep.bar, 2);
    EXPECT_EQ(deep.bar.anchorageLength, 1050);

    ModuleWallSettings().PitStraightAnchor = true;
    AnchorCase pit("ZrdCatch", 1200);
    ModuleWallSettings().PitStraightAnchor = true;
    AnchorBarInSupport(pit.bar, 2);
    EXPECT_EQ(pit.bar.anchorageLength, 700) << "基坑直锚 makes a pit behave as mode 0";
}

TEST(Anchorage, ABarOnAWallOrColumnBelowGetsTheSectionChangeDowelStraight) {
    for (const char* below : {"CQiangGouJian", "CZhuGouJian"}) {
        // The depth of 0 plays no part here: the length is 1.2 x 700 = 840 for a wall and for a
        // column, even in mode 2, which bends the foot in a raft.
        AnchorCase c(below, 0);
        AnchorBarInSupport(c.bar, 2);
        EXPECT_EQ(c.bar.anchorageLength, 840) << below << ": 1.2 Lae";
        EXPECT_EQ(c.bar.dowelBottomBend, kStraightFoot) << below;
    }
}

TEST(Anchorage, ABendLeavingTheMemberTurnsToTheOtherSide) {
    AnchorCase c("ZrdRaft", 600);
    // The bend of 150 along +y would end outside a box that reaches only to 100, so its sign
    // turns. The old member is destroyed by this assignment, hence the new support pointer on the
    // next line.
    c.member = std::make_unique<NamedMember>("ZrdRaft", TestOutlineList{Rectangle(-100, -100, 100, 100)});
    c.bar.support = c.member.get();
    AnchorBarInSupport(c.bar, 0);
    EXPECT_EQ(c.bar.dowelBottomBend, -150);
    AnchorCase ramp(kRampClass, 0);
    AnchorBarInSupport(ramp.bar, 2);
    EXPECT_EQ(ramp.bar.anchorageLength, 0) << "a ramp that answers no depth";
    EXPECT_LT(ramp.bar.dowelBottomBend, 0) << "a ramp has no box: every bend turns";
}

TEST(Anchorage, DepthsByMemberKind) {
    WallHost host;
    SettingsScope settings;
    const sys::Point2d foot;
    NamedMember raft("ZrdRaft", {}), beam(kBeamClass, {}), wall("CQiangGouJian", {}), other("Other", {});
    EXPECT_EQ(SupportDepth(0, -600, raft, foot), 450);
    EXPECT_EQ(SupportDepth(0, -600, beam, foot), 550) << "a beam that is no foundation beam keeps 50";
    // A wall below answers 10000 whatever its levels are, here even with top and bottom equal, so
    // its depth does not shorten the anchorage.
    EXPECT_EQ(SupportDepth(0, 0, wall, foot), 10000);
    EXPECT_EQ(SupportDepth(0, -600, other, foot), 0);
    EXPECT_EQ(SupportDepth(0, 100, raft, foot), 0) << "inverted levels give 0";
}

TEST(BarRecordBars, MainBarBeforeDowelAndOnlyLongerThan50) {
    WallHost host;
    const std::uint64_t id = host.database.Put(std::make_unique<CQiangGouJian>(), WallHost::kFloor);
    const auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    VerticalBarRecord r;
    r.spec.Set(sys::GradeDiameter(3, 12), 200);
    r.position = sys::Point2d(60, -65);
    r.topLevel = 3000;
    r.bottomStub = 500;
    r.needsAnchorage = 1;
    r.anchorageLength = 600;
    r.dowelBottomBend = kStraightFoot;
    // The sign carries the side and the size becomes the leg: -120 gives a topLeg of 120 with
    // topLegSide false.
    r.mainTopBend = -120;
    WallBarList bars;
    r.MakeBars(bars, wall);
    ASSERT_EQ(bars.size(), 2u);
    const auto& main = static_cast<const CQiang_LiJin&>(*bars[0]);
    const auto& dowel = static_cast<const CQiang_LiJin&>(*bars[1]);
    EXPECT_FALSE(main.IsDowel());
    EXPECT_EQ(main.points[0].bottom.z, 500);
    EXPECT_EQ(main.points[0].top.z, 0) << "a main bar's top is stored from the top of the storey";
    EXPECT_EQ(main.topLeg, 120);
    EXPECT_FALSE(main.points[0].topLegSide);
    EXPECT_TRUE(dowel.IsDowel());
    // The dowel runs from the anchorage below the floor, -600, up to the stub at 500, where the
    // main bar begins. Unlike the main bar's top, its top is stored from the floor.
    EXPECT_EQ(dowel.points[0].bottom.z, -600);
    EXPECT_EQ(dowel.points[0].top.z, 500);
    EXPECT_EQ(dowel.name, L"立筋@200,下插600");

    r.hasMain = 1;
    r.needsAnchorage = 0;
    // The length counts from the stub: 550 - 500 = 50 makes no bar, and 551 - 500 = 51 makes one.
    // Anchorage is off, so no dowel adds to the count.
    r.topLevel = 550;
    bars.clear();
    r.MakeBars(bars, wall);
    EXPECT_TRUE(bars.empty()) << "exactly 50 long";
    r.topLevel = 551;
    r.MakeBars(bars, wall);
    EXPECT_EQ(bars.size(), 1u);
    r.hasMain = 0;
    bars.clear();
    r.MakeBars(bars, wall);
    EXPECT_TRUE(bars.empty());
}

} // namespace
} // namespace durvane
