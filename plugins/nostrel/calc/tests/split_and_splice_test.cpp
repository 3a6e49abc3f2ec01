// Bars split at column piers and footprints, and spliced at stock lengths.
#include <cmath>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/raft_bar_run.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/split_bar_segment.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"

namespace nostrel {
namespace {

using testing::Rectangle;

// A column pier whose 筏板底筋 setting is 断开.
class StubPier final : public ZrdBase {
public:
    int MemberKind() const override { return 3; }
    bool CutsRaftBottomBars() const override { return true; }
};

class PierSplit : public ::testing::Test {
protected:
    testing::CalcHost host;
    StubPier pier;
    std::unique_ptr<ZrdRaft> raft = testing::MakeRaft(Rectangle(0, 0, 10000, 1000), 1000);
    sys::SolidFace raftFace;
    RaftCalcContext context;
    const sys::GradeDiameter bar{3, 12};
    const int anchorage = 35 * 12; // the document's factor times the diameter

    void SetUp() override {
        raftFace.tag = reinterpret_cast<std::intptr_t>(raft.get());
        raftFace.plane = sys::Plane3d(sys::Point3d(0, 0, -1), sys::Point3d(0, 0, 2040));
    }
    void Pier(double x0, double x1) {
        auto solid = std::make_unique<sys::Solid2>();
        const std::vector<sys::Point2d> outline = Rectangle(x0, -200, x1, 1200);
        solid->BuildPrism(outline.data(), outline.data(), 4, 1000, 1500,
                          reinterpret_cast<std::intptr_t>(&pier));
        context.SetSolids(nullptr, std::move(solid), {});
    }
    BarSegment Bar() {
        BarHit a(sys::Point3d(0, 500, 2040), &raftFace), b(sys::Point3d(10000, 500, 2040), &raftFace);
        a.param = 0;
        b.param = 10000;
        return {a, b};
    }
};

TEST_F(PierSplit, ABarThroughAWidePierGivesTwoPiecesAnchoredInIt) {
    Pier(4000, 5500); // wider than 2A + 50
    BarSegment segment = Bar();
    std::vector<BarSegment> pieces;
    ASSERT_EQ(SplitBarSegment(context, segment, bar, pieces, false), 2);
    EXPECT_NEAR(pieces[0].start.point.x, 0, 1e-6);
    EXPECT_NEAR(pieces[0].end.point.x, 4000 + anchorage, 1e-6);
    EXPECT_NEAR(pieces[1].start.point.x, 5500 - anchorage, 1e-6);
    EXPECT_NEAR(pieces[1].end.point.x, 10000, 1e-6);
}

TEST_F(PierSplit, ANarrowPierLetsTheBarRunThrough) {
    Pier(4000, 4000 + 2 * anchorage + 40);
    BarSegment segment = Bar();
    std::vector<BarSegment> pieces;
    const int r = SplitBarSegment(context, segment, bar, pieces, false);
    EXPECT_TRUE(r == 0 || (r == 1 && pieces[0].start.point.x == 0 && pieces[0].end.point.x == 10000)) << r;
}

TEST_F(PierSplit, TopBarsDoNotLookAtPiers) {
    Pier(4000, 5500);
    BarSegment segment = Bar();
    std::vector<BarSegment> pieces;
    EXPECT_EQ(SplitBarSegment(context, segment, bar, pieces, true), 0);
}

TEST_F(PierSplit, AFootprintThatCutsBottomBarsStopsThem) {
    std::vector<MemberFootprint> footprints(1), none;
    footprints[0].SetOutline(Rectangle(4000, -200, 4600, 1200));
    footprints[0].bottom = 1000;
    footprints[0].height = 2000;
    footprints[0].cutsBottomBars = 1;
    context.SetFootprints(&footprints, &none);
    BarSegment segment = Bar();
    std::vector<BarSegment> pieces;
    // A footprint at the first and last crossing pair cuts the bar whatever its width.
    ASSERT_EQ(SplitBarSegment(context, segment, bar, pieces, false), 2);
    EXPECT_NEAR(pieces[0].end.point.x, 4000 + anchorage, 1e-6);
    EXPECT_NEAR(pieces[1].start.point.x, 4600 - anchorage, 1e-6);
    footprints[0].cutsBottomBars = 0;
    footprints[0].cutsTopBars = 1;
    segment = Bar();
    EXPECT_EQ(SplitBarSegment(context, segment, bar, pieces, false), 0);
}

TEST_F(PierSplit, ABarWhoseOnlyCrossingsLieAtItsEndsIsNotLaid) {
    // A cap reaching 2 and 3 mm beyond the bar's two ends: crossings at -2 and 10003, within
    // 5 of both ends.
    std::vector<MemberFootprint> footprints(1), none;
    footprints[0].SetOutline(Rectangle(-2, -200, 10003, 1200));
    footprints[0].bottom = 1000;
    footprints[0].height = 2000;
    footprints[0].cutsBottomBars = 1;
    context.SetFootprints(&footprints, &none);
    BarSegment segment = Bar();
    std::vector<BarSegment> pieces;
    EXPECT_EQ(SplitBarSegment(context, segment, bar, pieces, false), -1);
}

TEST_F(PierSplit, AFoundationBeamCutsTheLayersItsRaftDoesNotLetThrough) {
    // A foundation beam (a footprint without flags) 600 wide across the bar at x 4000.
    std::vector<MemberFootprint> footprints(1), none;
    footprints[0].SetOutline(Rectangle(4000, -200, 4600, 1200));
    footprints[0].bottom = 1000;
    footprints[0].height = 2000;
    context.SetFootprints(&footprints, &none);
    struct Case {
        const wchar_t* setting;
        bool top;
        int pieces;
    };
    for (const Case c : {Case{L"底筋通", false, 0}, Case{L"底筋通", true, 2}, Case{L"全通", false, 0},
                         Case{L"全通", true, 0}, Case{L"全不通", false, 2}, Case{L"全不通", true, 2}}) {
        raft->SetBeamContinuity(false, std::wstring(c.setting) != L"全不通");
        raft->SetBeamContinuity(true, std::wstring(c.setting) == L"全通");
        ASSERT_STREQ(raft->BeamContinuityText(), c.setting);
        BarSegment segment = Bar();
        std::vector<BarSegment> pieces;
        EXPECT_EQ(SplitBarSegment(context, segment, bar, pieces, c.top), c.pieces) << c.top;
    }
}

// Two piers' faces alone, each crossed once by the bar's line: the bar enters the first pier at
// x 4000 and ends on the second's face at its own end, x 10000. Two crossings of two piers are
// only dropped together when the bar both starts and ends on them; here both stay, and the bar
// stops in the first pier: the piece 0 .. 4000 + 35 × 12 = 4420. The tail would start 420
// before the second pier's face, at the bar's end, and is not laid.
TEST_F(PierSplit, ABarEndingOnAnotherPiersFaceStopsInTheFirstPier) {
    StubPier second;
    auto solid = std::make_unique<sys::Solid2>();
    const sys::Point3d points[8] = {{4000, -200, 1000},  {4000, 1200, 1000},  {4000, 1200, 2500},
                                    {4000, -200, 2500},  {10000, -200, 1000}, {10000, 1200, 1000},
                                    {10000, 1200, 2500}, {10000, -200, 2500}};
    solid->SetVertices(points, 8);
    const std::vector<sys::Point3d>& v = solid->Vertices();
    for (const auto& [first, member] : {std::pair<int, const ZrdBase*>{0, &pier}, {4, &second}}) {
        sys::SolidFace face;
        for (int k = 0; k < 4; ++k)
            face.edges.emplace_back(&v[first + k], &v[first + (k + 1) % 4]);
        face.plane = sys::Plane3d(sys::Point3d(-1, 0, 0), v[first]);
        face.tag = reinterpret_cast<std::intptr_t>(member);
        solid->Faces().push_back(std::move(face));
    }
    context.SetSolids(nullptr, std::move(solid), {});
    BarSegment segment = Bar();
    std::vector<BarSegment> pieces;
    ASSERT_EQ(SplitBarSegment(context, segment, bar, pieces, false), 1);
    EXPECT_NEAR(pieces[0].start.point.x, 0, 1e-6);
    EXPECT_NEAR(pieces[0].end.point.x, 4000 + anchorage, 1e-6);
}

TEST(StaggerCut, TheWholeStockLengthIsTriedFirst) {
    int cut = 0, last = 0;
    ASSERT_TRUE(FindStaggerCut(20000, 0, 0, 500, 750, 0, 9000, &cut, &last));
    EXPECT_EQ(cut, 9000);
    EXPECT_EQ(last, 500 + 2500);
}

TEST(StaggerCut, ANeighboursCutCloserThanTheStaggerIsRefused) {
    int cut = 0, last = 0;
    ASSERT_TRUE(FindStaggerCut(20000, 0, 0, 500, 750, 9000, 9000, &cut, &last));
    // The whole stock length would meet the neighbour's joint; half of it is far enough.
    EXPECT_EQ(cut, 4500);
}

TEST(StaggerCut, NoStockLengthGivesNoCutAndNoEndlessLoop) {
    int cut = -1, last = -1;
    EXPECT_FALSE(FindStaggerCut(20000, 0, 0, 500, 750, 0, 0, &cut, &last));
    EXPECT_FALSE(FindStaggerCut(20000, 0, 0, 0, 750, 0, 0, &cut, &last));
    RaftBarRun run;
    run.straightLength = 20000;
    run.stockLength = 0;
    run.SplitFromStart(0);
    run.SplitFromEnd();
    EXPECT_TRUE(run.pieces.empty());
    EXPECT_EQ(run.CountPieces(0), 0);
}

TEST(StaggerCut, AnOddStockLengthRoundsItsMetresAndHalfPieces) {
    EXPECT_EQ(HalfStockPiece(9050), 4500);
    EXPECT_EQ(HalfStockPiece(9000), 4500);
    int cut = 0, last = 0;
    // x = 9000: the shares of the stock length are whole metres of it.
    ASSERT_TRUE(FindStaggerCut(20000, 0, 0, 500, 750, 9050, 9050, &cut, &last));
    EXPECT_EQ(cut, 4500);
}

TEST(StaggerCut, PiecesFollowTheStockLength) {
    RaftBarRun run;
    run.straightLength = 20000;
    run.stockLength = 9000;
    run.jointTemplate.SetType(1);
    run.jointTemplate.length = 500;
    run.SplitFromStart(0);
    ASSERT_EQ(run.pieces.size(), 2u);
    EXPECT_EQ(run.pieces[0].position, 9000 - 500);
    EXPECT_EQ(run.pieces[1].position, 9000 - 500 - 500);
}

} // namespace
} // namespace nostrel

namespace nostrel {
namespace {

TEST(FootprintOutline, AQuarterArcIsBrokenIntoPointsADegreeApart) {
    // A quarter circle of radius 1000 from (1000, 0) to (0, 1000), then straight back.
    const float bulge = static_cast<float>(std::tan(std::acos(-1.0) / 8));
    for (const float sign : {1.0f, -1.0f}) {
        std::vector<sys::PolyVertex> vertices;
        if (sign > 0) {
            vertices = {
                {sys::Point2d(0, 0), 0.0f}, {sys::Point2d(1000, 0), bulge}, {sys::Point2d(0, 1000), 0.0f}};
        } else {
            vertices = {
                {sys::Point2d(0, 0), 0.0f}, {sys::Point2d(0, 1000), -bulge}, {sys::Point2d(1000, 0), 0.0f}};
        }
        MemberFootprint fp;
        fp.SetOutline(vertices);
        // The degree factor (57.29578018…, above 180/π) times a quarter's sweep comes out at
        // 90.000001, so 89 points lie inside the arc.
        ASSERT_EQ(fp.outline.size(), 3u + 89u) << sign;
        // The points of the clockwise edge are those of the counter-clockwise arc reversed.
        const sys::Point2d& first = fp.outline[3];
        const double angle = std::atan2(first.y, first.x);
        EXPECT_NEAR(angle, (sign > 0 ? 1 : 89) * 0.017453, 1e-6);
        EXPECT_NEAR(std::hypot(first.x, first.y), 1000, 1.0);
    }
    MemberFootprint single;
    single.SetOutline(std::vector<sys::PolyVertex>{{sys::Point2d(5, 5), 0.0f}});
    EXPECT_TRUE(single.outline.empty());
}

TEST(FootprintOutline, APointOnTheOutlineIsNotInside) {
    MemberFootprint fp;
    fp.SetOutline(testing::Rectangle(0, 0, 100, 100));
    EXPECT_TRUE(fp.Contains({50, 50}));
    EXPECT_FALSE(fp.Contains({100, 50}));
}

} // namespace
} // namespace nostrel
