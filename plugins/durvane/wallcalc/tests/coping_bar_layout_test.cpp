// The coping of a wall segment: bars spread across the top between the outermost rows, the
// symmetric expansion of a mixed list, the beam's two layers, and the stirrups' offsets and
// inner stirrup.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wallcalc/coping_bar_layout.h"

namespace durvane {
namespace {

using testing::WallHost;

class CopingLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleWallSettings() = MakeDefaultWallSettings();
        wall.SetBlockHandle(WallHost::kFloor);
        wall.path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(3000, 0), 0, 0)};
    }
    // Rows across a straight segment along x, row 0 at y = 0 and the last at y = -width.
    static QiangSegmentRows StraightRows(int count, double width, double length) {
        QiangSegmentRows rows;
        for (int r = 0; r < count; ++r) {
            const double y = -width * r / (count - 1);
            rows.push_back({sys::PolyVertex(0, y), sys::PolyVertex(length, y), sys::PolyVertex(), sys::PolyVertex()});
        }
        return rows;
    }
    WallHost host;
    CQiangGouJian wall;
    QiangSegmentEnd ends[2];
};

TEST_F(CopingLayout, FourBarsLieEvenlyInsideTheOuterRowsBelowTheTop) {
    std::vector<CopingBar> out;
    LayoutCopingBars(0, -1.0, 0.0, wall, StraightRows(3, 260, 3000), ends, sys::RebarCountSpecList::FromText(L"4C12"), out);
    ASSERT_EQ(out.size(), 4u);
    const double ys[] = {-20, -20 - 220.0 / 3, -20 - 440.0 / 3, -240};
    for (std::size_t j = 0; j < 4; ++j) {
        ASSERT_EQ(out[j].run.size(), 2u);
        EXPECT_NEAR(out[j].run[0].point.y, ys[j], 1e-6) << j;
        EXPECT_NEAR(out[j].run[1].point.y, ys[j], 1e-6) << j;
        EXPECT_EQ(out[j].run[0].mark, 3000 - 10) << "10 below the storey top";
        EXPECT_EQ(out[j].run[1].mark, 3000 - 10);
        EXPECT_EQ(out[j].startHook, 180);
        EXPECT_EQ(out[j].endHook, 180);
        EXPECT_EQ(out[j].spec.DiameterInt(), 12);
    }
}

// A partition boundary across an 8000 wall at 3000: each straight bar is cut there, running past
// it by the larger of its lap and a projection, the odd bars by 甩头长度1 (1000), the even ones
// by 甩头长度2 (2000), so that neighbouring bars are joined apart. Without the edges, or with
// the crossing too near the bar's end, the bar is one piece.
TEST_F(CopingLayout, APartitionEdgeCutsEachBarPastItByItsProjection) {
    wall.path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(8000, 0), 0, 0)};
    const std::vector<sys::PartitionEdge> edges{{sys::Point2d(3000, -1000), sys::Point2d(3000, 1000), sys::Point2d(0, 1)}};
    std::vector<CopingBar> out;
    LayoutCopingBars(0, -1.0, 0.0, wall, StraightRows(2, 200, 8000), ends, sys::RebarCountSpecList::FromText(L"2C12"), out,
                     &edges);
    ASSERT_EQ(out.size(), 2u);
    const std::int32_t lap = out[0].joints.empty() ? 0 : out[0].joints[0].lapLength;
    ASSERT_GT(lap, 0) << "C12 is lapped";
    ASSERT_LT(lap, 1000);
    ASSERT_EQ(out[0].joints.size(), 1u);
    EXPECT_EQ(out[0].joints[0].position, 3000 + 2000 - lap) << "bar 0 runs 2000 past the edge, the next piece a lap back";
    ASSERT_EQ(out[1].joints.size(), 1u);
    EXPECT_EQ(out[1].joints[0].position, 3000 + 1000 - lap) << "bar 1 runs 1000 past it";
    EXPECT_EQ(out[0].run.size(), 2u) << "the run itself stays whole";

    std::vector<CopingBar> whole;
    LayoutCopingBars(0, -1.0, 0.0, wall, StraightRows(2, 200, 8000), ends, sys::RebarCountSpecList::FromText(L"2C12"), whole);
    for (const CopingBar& bar : whole) EXPECT_TRUE(bar.joints.empty()) << "no edges, one piece";

    const std::vector<sys::PartitionEdge> nearEnd{{sys::Point2d(7000, -1000), sys::Point2d(7000, 1000), sys::Point2d(0, 1)}};
    std::vector<CopingBar> short_;
    LayoutCopingBars(0, -1.0, 0.0, wall, StraightRows(2, 200, 8000), ends, sys::RebarCountSpecList::FromText(L"2C12"), short_,
                     &nearEnd);
    for (const CopingBar& bar : short_) EXPECT_TRUE(bar.joints.empty()) << "1000 before the end is nearer than 2000";
}

TEST_F(CopingLayout, AtTheWallBottomHooksTurnDownForCopingBarsOnly) {
    std::vector<CopingBar> bars;
    LayoutCopingBars(1, -2.0, 0.0, wall, StraightRows(2, 200, 3000), ends, sys::RebarCountSpecList::FromText(L"2C12"), bars);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].startHook, -180);
    EXPECT_EQ(bars[0].sectionFlag, 1);
    EXPECT_EQ(bars[0].run[0].mark, -10) << "the wall bottom, not the storey top";

    std::vector<CopingBar> beam;
    QiangCopingSpec spec;
    spec.topBars = sys::RebarCountSpecList::FromText(L"4C12");
    spec.height = 300;
    LayoutCopingBeamBars(1, -2.0, 0.0, wall, StraightRows(2, 200, 3000), ends, spec, beam);
    ASSERT_EQ(beam.size(), 4u) << "one item of four: two on top, two below";
    EXPECT_EQ(beam[0].startHook, 180);
    EXPECT_EQ(beam[2].startHook, -180);
    EXPECT_EQ(beam[2].run[0].mark, beam[0].run[0].mark - 300) << "one beam height lower";
}

TEST_F(CopingLayout, AMixedListIsLaidSymmetrically) {
    struct Case {
        const wchar_t* text;
        std::vector<int> diameters;
    };
    const Case cases[] = {
        {L"2C12+2C14", {12, 14, 14, 12}},
        {L"2C12+3C14", {12, 14, 14, 14, 12}},
        {L"1C16", {16}},
    };
    for (const Case& c : cases) {
        std::vector<CopingBar> out;
        LayoutCopingBars(0, -1.0, 0.0, wall, StraightRows(2, 200, 3000), ends, sys::RebarCountSpecList::FromText(c.text), out);
        std::vector<int> got;
        for (const CopingBar& bar : out) {
            got.push_back(bar.spec.DiameterInt());
        }
        EXPECT_EQ(got, c.diameters) << static_cast<int>(c.diameters.size());
    }
    std::vector<CopingBar> single;
    LayoutCopingBars(0, -1.0, 0.0, wall, StraightRows(2, 200, 3000), ends, sys::RebarCountSpecList::FromText(L"1C16"), single);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_NEAR(single[0].run[0].point.y, -20, 1e-9) << "a single bar at the first inset position";
}

TEST_F(CopingLayout, ARowLineBentOffItsReferenceArcGivesFourVertexPaths) {
    QiangSegmentRows rows = StraightRows(2, 200, 3000);
    for (auto& row : rows) {
        row[2] = sys::PolyVertex(sys::Point2d(100, row[0].point.y), 0.2f);
        row[3] = sys::PolyVertex(2900, row[0].point.y);
    }
    std::vector<CopingBar> out;
    LayoutCopingBars(0, -1.0, 0.0, wall, rows, ends, sys::RebarCountSpecList::FromText(L"2C12"), out);
    ASSERT_EQ(out.size(), 2u);
    ASSERT_EQ(out[0].run.size(), 4u);
    EXPECT_NEAR(out[0].run[1].point.x, 100, 1e-9);
    EXPECT_FLOAT_EQ(out[0].run[1].bulge, 0.2f);
}

TEST(CopingStirrupOffsets, TheLastStirrupFollowsTheRemainderAndTheThreshold) {
    // By hand, at 200 along a 2900 run: stirrups at 0, 200, ..., 2800 (15); the rest
    // (2900 - 2800) / 200 = 0.5 is above the default threshold 5 x 0.0999 = 0.4995, so one more
    // at 2900: 16. At 2850 the rest 0.25 is below it: 15. At 3000 a whole spacing is left:
    // 0 .. 2800 and 3000, 16 (3000 / 200 + 1). Threshold 0 always adds the closing stirrup (2850:
    // 16); threshold 10 (0.999) only for a whole spacing (2900: 15). A 90 run keeps the one at
    // its start (0.45); a 150 run gets a second at 150 (0.75).
    auto range = [](int last, int extra) {
        std::vector<std::int32_t> v;
        for (int d = 0; d <= last; d += 200) {
            v.push_back(d);
        }
        if (extra > 0) {
            v.push_back(extra);
        }
        return v;
    };
    struct Case {
        double length;
        std::int32_t threshold;
        std::vector<std::int32_t> offsets;
    };
    const Case cases[] = {
        {2900, 5, range(2800, 2900)}, {2850, 5, range(2800, 0)}, {3000, 5, range(2800, 3000)},
        {2850, 0, range(2800, 2850)}, {2900, 10, range(2800, 0)}, {90, 5, {0}}, {150, 5, {0, 150}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CopingStirrupOffsets(c.length, 200, c.threshold), c.offsets) << c.length << " " << c.threshold;
    }
}

TEST_F(CopingLayout, FourLegsAddAnInnerStirrupAThirdOfTheWidthPlus40) {
    QiangCopingSpec spec(L"2C12;2C12;A6@200;200(4)");
    ASSERT_EQ(spec.legs, 4);
    ASSERT_EQ(spec.stirrup.Spacing(), 200);
    std::vector<CopingStirrups> out;
    LayoutCopingBeamStirrups(0, 0, -1.0, wall, StraightRows(2, 340, 2900), ends, spec, nullptr, out);
    ASSERT_EQ(out.size(), 2u);
    ASSERT_EQ(out[0].points.size(), 2u);
    EXPECT_NEAR(out[0].points[0].y, -20, 1e-9);
    EXPECT_NEAR(out[0].points[1].y, -320, 1e-9) << "a 300 cross line";
    EXPECT_EQ(out[0].points[0].z, 2990);
    ASSERT_EQ(out[0].offsets.size(), 1u);
    EXPECT_EQ(out[0].offsets[0].size(), 16u) << "0 ... 2800 and 2900: the inset runs across the wall";
    ASSERT_EQ(out[1].points.size(), 2u);
    EXPECT_NEAR(out[1].points[0].y - out[0].points[0].y, -(340.0 / 3 - 20), 1e-9);
    EXPECT_NEAR(out[1].points[0].y, -20 - 93.333333, 1e-5);
    EXPECT_NEAR(out[1].points[1].y, -320 + 93.333333, 1e-5);
    EXPECT_EQ(out[1].offsets, out[0].offsets);
}

TEST_F(CopingLayout, ThreeLegsAddAShortMiddleLegAndTwoLegsNone) {
    // The outer stirrup crosses from y -20 to y -320 (300 wide); the middle leg starts half of
    // that in, at -20 - 150 = -170, and runs 2 on: to -172.
    std::vector<CopingStirrups> three;
    LayoutCopingBeamStirrups(0, 0, -1.0, wall, StraightRows(2, 340, 2900), ends,
                             QiangCopingSpec(L"2C12;2C12;A6@200;200(3)"), nullptr, three);
    ASSERT_EQ(three.size(), 2u);
    ASSERT_EQ(three[1].points.size(), 2u);
    EXPECT_NEAR(three[1].points[0].y, -170, 1e-9);
    EXPECT_NEAR(three[1].points[1].y, -172, 1e-9);
    EXPECT_EQ(three[1].offsets, three[0].offsets);
    std::vector<CopingStirrups> two;
    LayoutCopingBeamStirrups(0, 0, -1.0, wall, StraightRows(2, 340, 2900), ends,
                             QiangCopingSpec(L"2C12;2C12;A6@200;200(2)"), nullptr, two);
    EXPECT_EQ(two.size(), 1u) << "no inner stirrup";
}

// Half circles about (0, 0) from +x to -x, radii 1000 and 700; row 0 (on the right of the
// path) is the outer one for a counter-clockwise arc and the inner one for a clockwise arc.
QiangSegmentRows HalfCircleRows(float bulge) {
    QiangSegmentRows rows;
    for (double r : bulge > 0 ? std::vector<double>{1000.0, 700.0} : std::vector<double>{700.0, 1000.0}) {
        rows.push_back({sys::PolyVertex(sys::Point2d(r, 0), bulge), sys::PolyVertex(-r, 0),
                        sys::PolyVertex(sys::Point2d(r, 0), bulge), sys::PolyVertex(-r, 0)});
    }
    return rows;
}

TEST_F(CopingLayout, OnAnArcTheLongerArcLeadsAndEachStirrupStandsOnItsRadius) {
    wall.path = {WallPathVertex(sys::PolyVertex(sys::Point2d(850, 0), 1.0f), 0, 0), WallPathVertex(sys::PolyVertex(-850, 0), 0, 0)};
    QiangCopingSpec spec(L"2C12;2C12;A6@200;200(4)");
    for (const float bulge : {1.0f, -1.0f}) {
        std::vector<CopingStirrups> out;
        LayoutCopingBeamStirrups(0, 0, -1.0, wall, HalfCircleRows(bulge), ends, spec, nullptr, out);
        ASSERT_EQ(out.size(), 2u) << "the stirrups and the inner stirrups";
        // The longer arc leads, 20 inside: radius 980, length 980 pi = 3078.8: stirrups at 0,
        // 200 ... 3000, the first of each pair on it.
        ASSERT_EQ(out[0].points.size(), 2u * 16u) << bulge;
        ASSERT_EQ(out[0].offsets.size(), 16u);
        EXPECT_EQ(out[0].offsets[0], std::vector<std::int32_t>{0});
        EXPECT_NEAR(out[0].points[0].x, 980, 1e-9);
        EXPECT_NEAR(out[0].points[1].x, 720, 1e-9) << "the partner on the same radius, 260 in";
        const sys::Point3d& a = out[0].points[2];
        const sys::Point3d& b = out[0].points[3];
        EXPECT_NEAR(std::hypot(a.x, a.y), 980, 1e-6);
        EXPECT_NEAR(std::hypot(b.x, b.y), 720, 1e-6);
        EXPECT_NEAR(std::atan2(a.y, a.x), bulge * 200.0 / 980.0, 1e-9) << "200 along the arc, turning with it";
        EXPECT_EQ(a.z, 2990);
        EXPECT_EQ(out[1].points.size(), out[0].points.size());
        EXPECT_NEAR(std::hypot(out[1].points[0].x, out[1].points[0].y), 980 - (260.0 + 40) / 3 + 20, 1e-6);
    }
    // Shorter than one spacing: one stirrup at the start.
    QiangSegmentRows small;
    for (double r : {100.0, 60.0})
        small.push_back({sys::PolyVertex(sys::Point2d(r, 0), 0.05f), sys::PolyVertex(0, r),
                         sys::PolyVertex(sys::Point2d(r, 0), 0.05f), sys::PolyVertex(0, r)});
    std::vector<CopingStirrups> one;
    LayoutCopingBeamStirrups(0, 0, -1.0, wall, small, ends, QiangCopingSpec(L"2C12;2C12;A6@200;200"), nullptr, one);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].points.size(), 2u);
}

TEST_F(CopingLayout, StirrupsAcrossAGapInTheOutlineAreLeftOut) {
    QiangCopingSpec spec(L"2C12;2C12;A6@200;200");
    const std::vector<std::vector<sys::PolyVertex>> outlines = {
        {sys::PolyVertex(-10, 10), sys::PolyVertex(1000, 10), sys::PolyVertex(1000, -400), sys::PolyVertex(-10, -400)},
        {sys::PolyVertex(2000, 10), sys::PolyVertex(3010, 10), sys::PolyVertex(3010, -400), sys::PolyVertex(2000, -400)},
    };
    std::vector<CopingStirrups> out;
    LayoutCopingBeamStirrups(0, 0, -1.0, wall, StraightRows(2, 340, 3000), ends, spec, &outlines, out);
    ASSERT_EQ(out.size(), 1u);
    for (std::int32_t offset : out[0].offsets[0]) {
        EXPECT_TRUE(offset <= 1000 || offset >= 2000) << offset;
    }
    EXPECT_EQ(out[0].offsets[0].front(), 0);
    EXPECT_EQ(out[0].offsets[0].size(), 6u + 5u + 1u) << "0-1000, 2000-2800 and 3000";
}

} // namespace
} // namespace durvane
