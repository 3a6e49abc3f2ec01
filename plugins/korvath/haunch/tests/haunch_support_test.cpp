// The haunch's supports: the edge tests, a round column as the square around it, and the
// cutting of a haunch by beams and columns with its grade support, top and depth.
#include "plugins/korvath/haunch/haunch_outline_cut.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/haunch/haunch_support.h"
#include "plugins/korvath/haunch/haunch_support_cache.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "plugins/korvath/supports/tests/support_member_double.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/variant.h"

namespace korvath {
namespace {

using testing::SupportMemberDouble;

std::vector<sys::PolyVertex> Box(double x0, double y0, double x1, double y1) {
    return testing::Rectangle(x0, y0, x1, y1);
}

// Corners run counter-clockwise from the lower left one, so edge 0 is the bottom side and edge 3
// the left side.
std::vector<sys::Point2d> Square(double x0, double y0, double size) {
    return {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}};
}

// Two edges overlap when they are parallel, lie at most 3 mm apart and share more than 1 mm of
// length. The rows stand on both sides of each limit: an offset of 3 passes and 4 fails, a shared
// end of 1 mm (from 999) fails and 2 mm (from 998) passes. Direction does not matter, since the
// row running from 500 back to 100 still overlaps.
TEST(HaunchEdge, OverlapWithinThreeMillimetresAndMoreThanOneShared) {
    const HaunchEdge a({0, 0}, {1000, 0});
    const struct {
        sys::Point2d from, to;
        bool overlaps;
    } cases[] = {
        {{100, 3}, {500, 3}, true},   {{100, 4}, {500, 4}, false}, {{500, -3}, {100, -3}, true},
        {{999, 0}, {1500, 0}, false}, {{998, 0}, {1500, 0}, true}, {{100, 0}, {500, 100}, false},
        {{-500, 0}, {-10, 0}, false},
    };
    for (const auto& c : cases) {
        int from = -1, to = -1;
        EXPECT_EQ(HaunchEdge::Overlap(a, HaunchEdge(c.from, c.to), &from, &to), c.overlaps)
            << c.from.x << "," << c.from.y << " " << c.to.x << "," << c.to.y;
    }
    // The shared stretch comes back as distances along the first edge, in rising order even though
    // the second edge runs the other way: 1200 to 600 against 0 to 1000 shares 600 to 1000.
    int from = 0, to = 0;
    ASSERT_TRUE(HaunchEdge::Overlap(a, HaunchEdge({1200, 1}, {600, 1}), &from, &to));
    EXPECT_EQ(from, 600);
    EXPECT_EQ(to, 1000);

    EXPECT_TRUE(HaunchEdge::PassesNear(a, {500, 1.5}));
    EXPECT_FALSE(HaunchEdge::PassesNear(a, {500, 6}));
    // Nearness is measured square to the edge, not along an axis. On this diagonal a point 8 mm
    // above is 8 / 1.414 = 5.7 mm away and misses, while one 6 mm above is 4.2 mm away and passes.
    EXPECT_FALSE(HaunchEdge::PassesNear(HaunchEdge({0, 0}, {1000, 1000}), {500, 508}));
    EXPECT_TRUE(HaunchEdge::PassesNear(HaunchEdge({0, 0}, {1000, 1000}), {500, 506}));
    // Being on the edge's line is not enough: this point lies 3 mm past the end and misses,
    // although 3 mm to the side would still count as an overlap above.
    EXPECT_FALSE(HaunchEdge::PassesNear(a, {1003, 0}));
}

TEST(HaunchSupport, RoundColumnAsItsSquareAndBeamSegmentRectangle) {
    // Two vertices with a bulge of 1 are two half circles, here a circle of diameter 600 about
    // (300, 0). The record keeps the square around it, so the cutting code works with straight
    // edges, and its bounds are that square grown by 10 mm: -300 - 10 = -310.
    const HaunchSupport round = HaunchSupport::FromOutline(
        nullptr, {sys::PolyVertex({0, 0}, 1.0F), sys::PolyVertex({600, 0}, 1.0F)}, 3000, 0, kHaunchOnColumn);
    ASSERT_EQ(round.outline.size(), 4U);
    EXPECT_EQ(round.outline[0], sys::Point2d(0, -300));
    EXPECT_EQ(round.outline[1], sys::Point2d(600, -300));
    EXPECT_EQ(round.outline[2], sys::Point2d(600, 300));
    EXPECT_EQ(round.outline[3], sys::Point2d(0, 300));
    EXPECT_EQ(round.bounds.min, sys::Point2d(-10, -310));

    // The outline starts to the right of the beam's direction. Going up the y axis, right is +x,
    // so the first corner is half the width over at x = 150 and the third is on the left at the
    // far end.
    const HaunchSupport beam = HaunchSupport::FromBeamSegment(nullptr, {0, 0}, {0, 4000}, 300, -50, -550);
    ASSERT_EQ(beam.outline.size(), 4U);
    EXPECT_EQ(beam.outline[0], sys::Point2d(150, 0));
    EXPECT_EQ(beam.outline[2], sys::Point2d(-150, 4000));
    EXPECT_EQ(beam.width, 300);
}

// Holds the supports as a plain list, so a test cuts a haunch by exactly the records it builds,
// with no floor scan or cache between. The fixed handles let a test tell which column the haunch
// took its grade from.
struct Joint {
    testing::HostFixture host;
    SupportMemberDouble c30{"CZhuGouJian"};
    SupportMemberDouble c35{"CZhuGouJian"};
    std::vector<HaunchSupport> records;

    Joint() {
        c30.grade = 30;
        c35.grade = 35;
        c30.SetHandle(501);
        c35.SetHandle(502);
    }
    // The pointers go into records, so take them after the last push_back; a later one may move
    // the records and leave the pointers dangling.
    std::vector<HaunchSupport*> Pointers() {
        std::vector<HaunchSupport*> out;
        for (HaunchSupport& r : records)
            out.push_back(&r);
        return out;
    }
};

TEST(HaunchCut, TheStrongestColumnGivesTheGradeAndBeamsTheTopAndDepth) {
    Joint joint;
    // Haunch 0..1000 square; columns on two corners, beams along two sides.
    joint.records.push_back(
        HaunchSupport::FromOutline(&joint.c30, Box(-300, -300, 300, 300), 3000, 0, kHaunchOnColumn));
    joint.records.push_back(
        HaunchSupport::FromOutline(&joint.c35, Box(700, 700, 1300, 1300), 3000, 0, kHaunchOnColumn));
    joint.records.push_back(HaunchSupport::FromBeamSegment(nullptr, {0, -100}, {0, 1100}, 200, -50, -550));
    joint.records.push_back(
        HaunchSupport::FromBeamSegment(nullptr, {-100, 1000}, {1100, 1000}, 200, 0, -600));
    std::vector<HaunchSupport*> supports = joint.Pointers();

    ZrdSPJY haunch;
    haunch.SetOutline(Square(0, 0, 1000));
    // With no list to collect into, the cut writes its results to the haunch itself: pieces, grade
    // support, top, depth and distribution kind.
    ASSERT_TRUE(CutHaunchOutline(haunch, haunch.outline, supports, nullptr));
    EXPECT_EQ(haunch.gradeSupport, 502U) << "C35 over C30";
    // The beams run from -50 down to -550 (500 deep) and from 0 down to -600 (600 deep). The
    // haunch ends up with the first one's top and depth.
    EXPECT_EQ(haunch.topOffset, -50);
    EXPECT_EQ(haunch.height, 500);
    EXPECT_TRUE(haunch.IsRingDistribution()) << "between ordinary beams the distribution bars are rings";
    ASSERT_EQ(haunch.pieces.size(), 1U);
    // Worked by hand, the square loses its corners up to 300 and from 700 to the columns, and a
    // 100 wide strip along two sides to the beams. Eight edges are left, six against supports and
    // two free. The free ones must stay unmarked, because the main bars run along them.
    int marked = 0;
    for (const HaunchVertex& v : haunch.pieces[0])
        marked += v.onSupport != 0 ? 1 : 0;
    EXPECT_GE(marked, 4);
    EXPECT_LT(marked, static_cast<int>(haunch.pieces[0].size()));

    // Equal grades: the first column keeps it. A typed grade clears the support.
    joint.c35.grade = 30;
    // The grade is read from the column at each cut, so changing it on the double is enough. A
    // later column replaces an earlier one on a higher grade, not on an equal one.
    CutHaunchOutline(haunch, haunch.outline, supports, nullptr);
    EXPECT_EQ(haunch.gradeSupport, 501U);
    // A typed grade is kept in state as twice its value, so 40 is stored as 80. It takes the place
    // of the grade of any support.
    haunch.state = 40 * 2;
    CutHaunchOutline(haunch, haunch.outline, supports, nullptr);
    EXPECT_EQ(haunch.gradeSupport, 0U);
}

TEST(HaunchCut, AFoundationBeamKeepsTheDistributionKindAndMarkedSupportsAreListed) {
    Joint joint;
    joint.records.push_back(
        HaunchSupport::FromOutline(&joint.c30, Box(-300, -300, 300, 300), 3000, 0, kHaunchOnColumn));
    joint.records.push_back(HaunchSupport::FromBeamSegment(nullptr, {0, -100}, {0, 1100}, 200, -50, -550));
    // One foundation beam is enough to stop the change to rings, even with an ordinary beam on the
    // next side.
    joint.records[1].foundationBeam = true;
    joint.records.push_back(
        HaunchSupport::FromBeamSegment(nullptr, {-100, 1000}, {1100, 1000}, 200, 0, -600));
    // A column far away cuts nothing and marks nothing.
    joint.records.push_back(
        HaunchSupport::FromOutline(&joint.c35, Box(5000, 5000, 5600, 5600), 3000, 0, kHaunchOnColumn));
    std::vector<HaunchSupport*> supports = joint.Pointers();
    ZrdSPJY haunch;
    haunch.SetOutline(Square(0, 0, 1000));
    CutHaunchOutline(haunch, haunch.outline, supports, nullptr);
    EXPECT_FALSE(haunch.IsRingDistribution());

    std::vector<HaunchSupport*> marked;
    // Neither beam would give a top of 7, so finding it unchanged proves that the cut with a list
    // wrote no top to the haunch.
    haunch.topOffset = 7;
    CutHaunchOutline(haunch, haunch.outline, supports, &marked);
    EXPECT_EQ(haunch.topOffset, 7) << "collecting the supports leaves the top alone";
    ASSERT_EQ(marked.size(), 3U);
    EXPECT_EQ(marked.end(), std::find(marked.begin(), marked.end(), &joint.records[3]));
}

TEST(HaunchCut, PieceEdgesThreeMillimetresBesideAColumnAreMarkedFourAreNot) {
    // The column covers the full length of the haunch's left side, so just one of the four edges
    // can be marked. The mark is the kind of support, not a plain flag, which is why it is
    // compared with the column kind.
    for (const int gap : {3, 4}) {
        Joint joint;
        // The column stops short of the haunch's left side by the gap: its side is not cut
        // away but lies beside the haunch's edge.
        joint.records.push_back(
            HaunchSupport::FromOutline(&joint.c30, Box(-600, 0, -gap, 1000), 3000, 0, kHaunchOnColumn));
        std::vector<HaunchSupport*> supports = joint.Pointers();
        ZrdSPJY haunch;
        haunch.SetOutline(Square(0, 0, 1000));
        CutHaunchOutline(haunch, haunch.outline, supports, nullptr);
        ASSERT_EQ(haunch.pieces.size(), 1U);
        int marked = 0;
        for (const HaunchVertex& v : haunch.pieces[0])
            marked += v.onSupport == kHaunchOnColumn ? 1 : 0;
        EXPECT_EQ(marked, gap == 3 ? 1 : 0) << gap;
    }
}

TEST(HaunchSupportCache, EachMemberOnceUntilReset) {
    SupportMemberDouble column("CZhuGouJian");
    // The cache outlives a test and its records hold bare member pointers. It is emptied first so
    // that no earlier record counts, and again at the end because the column lives on this test's
    // stack.
    ResetSupportCache();
    EXPECT_FALSE(HaunchSupportCached(&column));
    HaunchSupportCache().push_back(
        HaunchSupport::FromOutline(&column, Box(0, 0, 1, 1), 0, 0, kHaunchOnColumn));
    EXPECT_TRUE(HaunchSupportCached(&column));
    ResetSupportCache();
    EXPECT_TRUE(HaunchSupportCache().empty());
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// A floor and the floor above it, with columns that the support search finds for itself. The
// columns are held by pointer, so the references Column returns stay valid as more are added.
struct FloorWithColumns {
    testing::HostFixture host;
    testing::FakeFloor above;
    std::vector<std::unique_ptr<SupportMemberDouble>> members;

    FloorWithColumns() { host.database.AddFloor(20, &above); }
    SupportMemberDouble& Column(double x0, double y0, double x1, double y1, int grade,
                                testing::FakeFloor& floor) {
        auto column = std::make_unique<SupportMemberDouble>("CZhuGouJian");
        column->outlines = MemberOutlineList{testing::Rectangle(x0, y0, x1, y1)};
        column->solid = sys::Bound3d(sys::Point3d{x0, y0, 0}, sys::Point3d{x1, y1, 3000});
        column->grade = grade;
        floor.entities.push_back(host.database.AddObject(column.get()));
        members.push_back(std::move(column));
        // The local pointer was moved from just above and is null by now, so the reference has to
        // come from the list.
        return *members.back();
    }
};

// The search reaches beyond contact. A column 40 mm off the left side is found, cached and gives
// the haunch its pieces; at 60 mm the search fails and leaves both the pieces and the cache empty.
TEST(HaunchFindSupports, AColumnWithinFiftyMillimetresIsNeeded) {
    for (const double gap : {60.0, 40.0}) {
        FloorWithColumns f;
        ResetSupportCache();
        f.Column(-600 - gap, 0, -gap, 600, 35, f.host.floor);
        ZrdSPJY haunch;
        haunch.SetOutline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
        EXPECT_EQ(haunch.FindSupports(nullptr), gap < 50) << gap;
        EXPECT_EQ(haunch.pieces.empty(), gap > 50) << gap;
        EXPECT_EQ(HaunchSupportCache().size(), gap < 50 ? 1U : 0U)
            << "only members near the haunch are cached";
        ResetSupportCache();
    }
}

// The strongest column, C50, stands on the floor above and must be passed over until it is flagged
// as a foundation support. Until then C35 wins over C30 on the haunch's own floor.
TEST(HaunchFindSupports, ColumnsAboveCountOnlyAsFoundationSupportsAndGetSupportTakesTheStrongest) {
    FloorWithColumns f;
    ResetSupportCache();
    SupportMemberDouble& above = f.Column(-300, -300, 300, 300, 50, f.above);
    f.Column(700, 700, 1300, 1300, 30, f.host.floor);
    SupportMemberDouble& c35 = f.Column(700, -300, 1300, 300, 35, f.host.floor);
    ZrdSPJY haunch;
    haunch.SetOutline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    // Starts with a typed grade and one bar, to show that the edit replaces the typed grade by a
    // support and drops bars computed for the old one.
    haunch.state = 40 * 2;
    haunch.bars.resize(1);
    // The value goes in as a command and comes back as the text to show, with the grade found. It
    // is overwritten by the call, so it has to be filled again before the second edit.
    sys::Variant value = sys::Variant::FromString(L"获取支座");
    ASSERT_TRUE(haunch.SetProperty(L"砼强度", &value));
    EXPECT_EQ(haunch.gradeSupport, c35.Handle()) << "the column above is no foundation support";
    EXPECT_EQ(std::wstring(value.GetString()), L"支座[C35]");
    EXPECT_TRUE(haunch.bars.empty());
    EXPECT_TRUE(HaunchSupportCache().empty()) << "an edit that searched supports empties the cache";

    // Changing the flag is enough, because the edit before emptied the cache and the next search
    // reads the floors afresh.
    above.flags[kColumnIsFoundationSupport] = true;
    value = sys::Variant::FromString(L"获取支座");
    ASSERT_TRUE(haunch.SetProperty(L"砼强度", &value));
    EXPECT_EQ(haunch.gradeSupport, above.Handle());
    EXPECT_EQ(std::wstring(value.GetString()), L"支座[C50]");
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// A 1000 square haunch whose whole left side lies against a column, so its other three sides are
// free and form a single run. The slab cover is set to 0, and the bars then lie 25 inside the
// faces, at 25 and 975 in plan; the column's top at 3000 gives the levels.
struct CornerHaunch : FloorWithColumns {
    ZrdSPJY haunch;
    CornerHaunch() {
        host.document.covers[kFamilySlab] = 0;
        Column(-600, 0, 0, 1000, 30, host.floor);
        haunch.SetOutline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
        haunch.height = 500;
        // Records left by an earlier test would point at members that are gone. The reset also
        // sets the batch stamp back to 0, so the default stamp of 1 starts a new batch.
        ResetSupportCache();
    }
    void Compute(const wchar_t* mainBars, int stamp = 1) {
        haunch.SetMainBarsText(mainBars);
        haunch.ComputeRebar(nullptr, nullptr, nullptr, stamp);
    }
};

TEST(HaunchBars, CountFormRowsAtTheirPitchAndASingleBarAtMidDepth) {
    CornerHaunch c;
    c.haunch.anchorage = L"0";
    c.Compute(L"4C20");
    ASSERT_EQ(c.haunch.bars.size(), 1U);
    const JYRebar& bar = c.haunch.bars[0];
    ASSERT_EQ(bar.paths.size(), 1U) << "the three free sides are one run";
    EXPECT_GE(bar.paths[0].size(), 4U);
    // An anchorage of 0 fits straight: the ends stop at the column's side; the corners lie at
    // the cover.
    const std::vector<sys::Point2d>& path = bar.paths[0];
    EXPECT_NEAR(path.front().x, 0, 1e-6);
    EXPECT_NEAR(path.back().x, 0, 1e-6);
    // The first and last points are left out, as they end at the column and not at the cover. Each
    // corner between them may lie on either cover line, hence the smaller of the two distances.
    for (std::size_t k = 1; k + 1 < path.size(); ++k) {
        EXPECT_NEAR(std::min(std::fabs(path[k].x - 975), std::fabs(path[k].x - 25)), 0, 1e-6);
        EXPECT_NEAR(std::min(std::fabs(path[k].y - 975), std::fabs(path[k].y - 25)), 0, 1e-6);
    }
    ASSERT_EQ(bar.layers.size(), 1U);
    // A layer is its top, its extent and its count. The height less 25 at top and bottom is 450;
    // 446 / 3 is cut to a whole pitch of 148, and the extent is three pitches, 444, so the odd 2
    // mm are dropped.
    EXPECT_EQ(bar.layers[0], (HaunchBarLayer{3000 - 25 - 4, 444, 4})) << "pitch (450 - 4) / 3 = 148";

    c.Compute(L"1C20", 2);
    ASSERT_EQ(c.haunch.bars.size(), 1U);
    // A single bar has no pitch: it drops by half of 450 from the usual top, 2971 - 225 = 2746,
    // with an extent of 0.
    EXPECT_EQ(c.haunch.bars[0].layers[0], (HaunchBarLayer{3000 - 25 - 4 - 225, 0, 1}));

    // The slash parts the rows and the plus joins two diameters in one row. That makes 3 + 2 + 1 =
    // 6 bars in three layers, summed over the bars because different diameters do not share one.
    c.Compute(L"3C22/2C22+1C20", 3);
    int layers = 0, bars = 0;
    for (const JYRebar& b : c.haunch.bars) {
        layers += static_cast<int>(b.layers.size());
        bars += b.BarCount();
    }
    EXPECT_EQ(bars, 6);
    EXPECT_EQ(layers, 3);
    EXPECT_EQ(LastHaunchBatchStamp(), 3);
    ResetSupportCache();
    EXPECT_EQ(LastHaunchBatchStamp(), 0);
}

TEST(HaunchBars, RunEndsAnchorStraightWhenTheyFitElseBendAtTheFarSideWithAHookLeg) {
    // The column spans x -600..0; its far side is x = -600 and bars bend 50 inside it.
    const struct {
        // Points are listed in path order, so a bent start begins at the tip of its leg. For 700
        // the bar goes 550 into the column to x = -550 and the remaining 150 turns down from y =
        // 25 to -125; at the other end it turns up from 975 to 1125.
        const wchar_t* anchorage;
        std::vector<sys::Point2d> start; // the path's first points
        std::vector<sys::Point2d> end;   // its last points
    } cases[] = {
        {L"300", {{-300, 25}, {975, 25}}, {{975, 975}, {-300, 975}}},
        {L"0", {{0, 25}, {975, 25}}, {{975, 975}, {0, 975}}},
        // 700 runs out of the column: bent 550 in, the rest (150) as a leg to the right of
        // the run's direction.
        {L"700", {{-550, -125}, {-550, 25}, {975, 25}}, {{975, 975}, {-550, 975}, {-550, 1125}}},
        // A hook keeps its whole length; a hook of 0 still gets 50.
        {L"+300", {{-550, -275}, {-550, 25}, {975, 25}}, {{975, 975}, {-550, 975}, {-550, 1275}}},
        {L"+0", {{-550, -25}, {-550, 25}, {975, 25}}, {{975, 975}, {-550, 975}, {-550, 1025}}},
    };
    for (const auto& k : cases) {
        CornerHaunch c;
        // Set through the property and not the field, so that the way a typed value takes is
        // tested as well.
        sys::Variant value = sys::Variant::FromString(k.anchorage);
        ASSERT_TRUE(c.haunch.SetProperty(L"锚固", &value));
        c.Compute(L"4C20");
        ASSERT_EQ(c.haunch.bars.size(), 1U) << k.anchorage;
        const std::vector<sys::Point2d>& path = c.haunch.bars[0].paths.at(0);
        // The path must be long enough that the expected start and end do not share points;
        // otherwise one corner could satisfy both.
        ASSERT_GE(path.size(), k.start.size() + k.end.size()) << k.anchorage;
        for (std::size_t i = 0; i < k.start.size(); ++i) {
            EXPECT_NEAR(path[i].x, k.start[i].x, 1e-6) << k.anchorage << " start " << i;
            EXPECT_NEAR(path[i].y, k.start[i].y, 1e-6) << k.anchorage << " start " << i;
        }
        for (std::size_t i = 0; i < k.end.size(); ++i) {
            const sys::Point2d& p = path[path.size() - k.end.size() + i];
            EXPECT_NEAR(p.x, k.end[i].x, 1e-6) << k.anchorage << " end " << i;
            EXPECT_NEAR(p.y, k.end[i].y, 1e-6) << k.anchorage << " end " << i;
        }
    }
}

// The double's host gives 40 diameters for Lae and 35 for la. Names are read in either case, an
// empty expression means Lae, a broken one gives 0, and fractions are dropped: 40 x 25 + 12.5 =
// 1012.5 becomes 1012.
TEST(HaunchAnchorage, TheExpressionOverTheHostsFactors) {
    testing::HostFixture host;
    ZrdSPJY haunch;
    const struct {
        const wchar_t* expression;
        bool foundation;
        int diameter;
        int length;
    } cases[] = {
        {L"Lae", false, 20, 800},       {L"", false, 20, 800},       {L"la", true, 20, 700},
        {L"15d", false, 20, 300},       {L"max(15d,400)", false, 20, 400},
        {L"LAE+d/2", false, 25, 1012},  {L"bad(", false, 20, 0},     {L"lae", false, 28, 1120},
    };
    for (const auto& c : cases) {
        haunch.anchorage = c.expression;
        EXPECT_EQ(haunch.AnchorageLength(sys::GradeDiameter(3, c.diameter), c.foundation, 35), c.length) << c.expression;
        ASSERT_GE(host.document.lastAnchorageArgs.size(), 3U);
        // The host gets the concrete grade first, then the steel grade, and last a flag for thick
        // bars, set here for 28 and not for 25. A foundation asks with three values and other
        // haunches with four. The 15d row follows a foundation row, so its four values show that
        // the host is asked even when the expression uses no factor.
        EXPECT_EQ(host.document.lastAnchorageArgs[0], 35);
        EXPECT_EQ(host.document.lastAnchorageArgs[1], 3);
        EXPECT_EQ(host.document.lastAnchorageArgs.back(), c.diameter >= 26 ? 1 : 0) << c.expression;
        EXPECT_EQ(host.document.lastAnchorageArgs.size(), c.foundation ? 3U : 4U);
    }
}

TEST(HaunchBars, RunsOnBothSidesOfAColumnAreJoinedThroughIt) {
    // A triangular haunch across a column in its middle: the column cuts it into two pieces
    // whose sloping free sides meet inside the column.
    FloorWithColumns f;
    f.host.document.covers[kFamilySlab] = 0;
    f.Column(400, -300, 600, 2000, 30, f.host.floor);
    ZrdSPJY haunch;
    haunch.SetOutline({{0, 0}, {1000, 0}, {500, 1000}});
    haunch.height = 500;
    // With no anchorage the runs would stop at the column's sides, so a path on both sides of it
    // can come only from joining them.
    haunch.anchorage = L"0";
    ResetSupportCache();
    haunch.SetMainBarsText(L"2C20");
    haunch.ComputeRebar(nullptr, nullptr, nullptr, 1);
    ASSERT_EQ(haunch.pieces.size(), 2U);
    std::size_t paths = 0;
    // A path counts as going through when it has points left of the column's 400 and right of its
    // 600. The count of one path then shows that no separate run was left beside the joined one.
    bool through = false;
    for (const JYRebar& bar : haunch.bars) {
        paths += bar.paths.size();
        for (const std::vector<sys::Point2d>& path : bar.paths) {
            bool left = false, right = false;
            for (const sys::Point2d& p : path) {
                left = left || p.x < 400;
                right = right || p.x > 600;
            }
            through = through || (left && right);
        }
    }
    EXPECT_TRUE(through) << "one bar path runs from one piece through the column into the other";
    EXPECT_EQ(paths, 1U) << "the two pieces' runs became one";
    ResetSupportCache();
}

// The main bar counts are two more than the whole spacings in the height less 50: 400 / 100 gives
// 4 + 2 = 6, and 390 / 100 gives 3 + 2 = 5.
TEST(HaunchBars, SpacingFormCountsAndStraightDistribution) {
    const struct {
        int height;
        int bars;
    } cases[] = {{450, 6}, {440, 5}};
    for (const auto& k : cases) {
        CornerHaunch c;
        c.haunch.height = static_cast<std::uint16_t>(k.height);
        c.haunch.distributionBar = sys::RebarSpacingSpec::FromText(L"C8@200");
        c.Compute(L"C12@100");
        ASSERT_EQ(c.haunch.bars.size(), 2U) << k.height;
        EXPECT_EQ(c.haunch.bars[0].layers[0].countOrSpacing, k.bars) << k.height;
        const JYRebar& distribution = c.haunch.bars[1];
        EXPECT_EQ(distribution.isDistribution, 1);
        // For distribution bars the last number of a layer is the spacing, not a count as for main
        // bars. Their top is the cover alone, 3000 - 25 = 2975.
        EXPECT_EQ(distribution.layers[0],
                  (HaunchBarLayer{2975, static_cast<std::uint16_t>(k.height - 50), 200}));
        EXPECT_EQ(distribution.paths.size(), 1U);
    }
}

TEST(HaunchBars, ALockedHaunchKeepsItsBarsAndRingModeLowersTheMainBars) {
    CornerHaunch c;
    // Three empty bars serve as a marker: a computation that ran would replace them with the
    // single bar expected further down.
    c.haunch.bars.resize(3);
    c.haunch.SetLocked(true);
    c.Compute(L"4C20");
    EXPECT_EQ(c.haunch.bars.size(), 3U);
    c.haunch.SetLocked(false);
    // The bit is set by hand because the only support here is a column, and it is beams that
    // switch a haunch to rings.
    c.haunch.barFlags |= ZrdSPJY::kRingBit;
    c.haunch.distributionBar = sys::RebarSpacingSpec::FromText(L"C8@200");
    c.Compute(L"4C20");
    ASSERT_EQ(c.haunch.bars.size(), 1U) << "rings are not straight distribution bars";
    // Rings push the main bars 6 mm in on each face: the top falls from 2971 to 2965, and in plan
    // the outer line moves from 975 to 969.
    EXPECT_EQ(c.haunch.bars[0].layers[0].top, 2975 - 6 - 4);
    for (const sys::Point2d& p : c.haunch.bars[0].paths[0])
        EXPECT_LE(p.x, 1000 - 31 + 1e-6) << "the main bars lie 6 mm further in";
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// A path whose segments have the given lengths, turning left at each vertex.
std::vector<sys::Point2d> PathOf(std::initializer_list<double> lengths) {
    // Only the segment lengths matter to the tests below, so it does no harm when a longer path
    // crosses itself.
    std::vector<sys::Point2d> path{{0, 0}};
    const sys::Point2d directions[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    int k = 0;
    for (double l : lengths)
        path.push_back(path.back() + directions[k++ % 4] * l);
    return path;
}

TEST(JYRebarPaths, SegmentLengthsWithinFiveMillimetresForwardsOrBackwards) {
    const sys::GradeDiameter c20{3, 20};
    const struct {
        std::initializer_list<double> first, offered;
        bool taken;
    } cases[] = {
        {{300, 2000, 304}, {300, 2000, 300}, true},  {{300, 2000, 304}, {2000, 300}, false},
        {{300, 2000, 500}, {500, 2000, 300}, true},  {{300, 2000, 500}, {500, 2000, 400}, false},
        {{300, 2000, 300}, {306, 2000, 300}, false},
        // Lengths compare in whole millimetres: 305.9 counts as 305, 5 from 300.
        {{300, 2000, 300}, {305.9, 2000, 300}, true}, {{300.9, 2000, 300}, {306.2, 2000, 300}, false},
    };
    for (const auto& c : cases) {
        JYRebar bar;
        bar.spec = c20;
        ASSERT_TRUE(bar.TryAddPath(PathOf(c.first), c20));
        EXPECT_EQ(bar.TryAddPath(PathOf(c.offered), c20), c.taken);
        EXPECT_EQ(bar.paths.size(), c.taken ? 2U : 1U);
    }
    JYRebar other;
    other.spec = c20;
    // The spec is checked even when the bar has no path yet to compare with.
    EXPECT_FALSE(other.TryAddPath(PathOf({1000}), sys::GradeDiameter{3, 22})) << "another spec";

    JYRebar distribution;
    distribution.isDistribution = 1;
    distribution.spec = sys::GradeDiameter{3, 8};
    distribution.AddLayer(450, 200, 2975);
    // True means the path has been dealt with, not that it was stored. A caller that needs to know
    // whether it was kept must look at paths.
    EXPECT_TRUE(distribution.TryAddPath(PathOf({149}), distribution.spec));
    EXPECT_TRUE(distribution.paths.empty()) << "shorter than 0.75 of the spacing: answered, not kept";
    // 149.9 mm is 149 whole millimetres, under 0.75 × 200 = 150.
    EXPECT_TRUE(distribution.TryAddPath(PathOf({149.9}), distribution.spec));
    EXPECT_TRUE(distribution.paths.empty());
    // The limit itself is long enough: 0.75 x 200 = 150 is kept.
    EXPECT_TRUE(distribution.TryAddPath(PathOf({150}), distribution.spec));
    EXPECT_EQ(distribution.paths.size(), 1U);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// Records the position and index of each plain grip. A ready-made grip is handed over as a bare
// pointer, so it is taken into a unique_ptr and freed at once, and it does not show up in the
// list.
class GripCollector final : public sys::GripArray {
public:
    std::vector<std::pair<sys::Point3d, int>> grips;
    sys::GripRecord* AddGrip(const sys::Point3d& position, int index) override {
        grips.emplace_back(position, index);
        return nullptr;
    }
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        std::unique_ptr<sys::Grip> owned(grip);
        return nullptr;
    }
};

TEST(HaunchGrips, VerticesAndTheNumberWhileShownAndAReleasedVertexFindsTheSupports) {
    CornerHaunch c;
    c.haunch.labelPosition = {500, 500};
    // The toggles are shared by the whole module, so the test puts the name back to hidden once
    // the grips are counted.
    ModuleDisplayToggles().haunchName = 0;
    GripCollector off;
    c.haunch.GetGrips(&off);
    ASSERT_EQ(off.grips.size(), 4U) << "no number grip while the names are hidden";
    // Grip indices are not places in the list: 4 stands for the second vertex, outline[1], and 1
    // for the number, which is added last. MoveGrip picks what to move by these indices.
    EXPECT_EQ(off.grips[1].second, 4);
    EXPECT_EQ(off.grips[1].first.x, 1000);
    ModuleDisplayToggles().haunchName = 1;
    GripCollector on;
    c.haunch.GetGrips(&on);
    ASSERT_EQ(on.grips.size(), 5U);
    EXPECT_EQ(on.grips.back().second, 1);
    ModuleDisplayToggles().haunchName = 0;

    sys::Grip vertex(sys::Point3d(1000, 0, 0), 4);
    sys::GripDragData drag;
    drag.offset = sys::Point3d(200, 0, 0);
    c.haunch.MoveGrip(&vertex, drag, false, false);
    EXPECT_EQ(c.haunch.outline[1].x, 1200);
    EXPECT_TRUE(c.haunch.pieces.empty());
    c.haunch.bars.resize(1);
    // The offset counts from the grip's own position, not from where the vertex is now, so
    // repeating the move gives 1000 + 200 = 1200 again and not 1400. The last argument marks the
    // release, which searches the supports, drops the old bars and empties the cache.
    c.haunch.MoveGrip(&vertex, drag, false, true);
    EXPECT_FALSE(c.haunch.pieces.empty()) << "released: the supports are found again";
    EXPECT_TRUE(c.haunch.bars.empty());
    EXPECT_TRUE(HaunchSupportCache().empty());

    c.haunch.SetLocked(true);
    // A new offset, so that a move that got through would show as 1500.
    drag.offset = sys::Point3d(500, 0, 0);
    c.haunch.MoveGrip(&vertex, drag, false, true);
    EXPECT_EQ(c.haunch.outline[1].x, 1200) << "a locked haunch ignores grip moves";
    c.haunch.SetLocked(false);
    sys::Grip label(sys::Point3d(500, 500, 0), 1);
    // The drag still carries the offset of 500, so the number goes from 500 to 1000. It moves
    // again because the lock was taken off first.
    c.haunch.MoveGrip(&label, drag, false, false);
    EXPECT_EQ(c.haunch.labelPosition.x, 1000);
}

} // namespace
} // namespace korvath
