#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/spacer_bars.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// A one-span beam whose first calculator has a straight 6000 centre line along x; its bar
// levels and rows are set by the tests.
struct SpacerFixture {
    CalcBeamFixture f;
    std::unique_ptr<BeamCalcContext> context;
    BeamRebarCalculator* calc = nullptr;

    SpacerFixture() {
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.AddSpan(0, 6000);
        context = f.Context();
        calc = context->calculators.front().get();
        calc->centreLine = {sys::Point2d(0, 0), sys::Point2d(6000, 0)};
        calc->topBarLevel = 560;
        calc->bottomBarLevel = 40;
        BeamSettings& s = ModuleBeamSettings();
        s.padTopStart = 50;
        s.padTopSpacing = 1000;
        s.padBottomStart = 50;
        s.padBottomSpacing = 1000;
        s.padLength = L"W-50";
        s.padSpec = L"C25";
        s.SetPadRoundUp(false);
    }

    // A bar of the row group from one position code to another, laid along x.
    BeamBar* Bar(double x0, double x1, std::uint32_t startKind, std::uint32_t endKind, int diameter = 25) {
        BeamBar* bar =
            context->AdoptBar(NewShapeBar(RebarSpec{3, static_cast<std::uint8_t>(diameter)}, calc,
                                          {sys::Point3d(x0, 0, 560), sys::Point3d(x1, 0, 560)}, 0));
        bar->startKind = startKind;
        bar->endKind = endKind;
        return bar;
    }
};

// Where along the path each spacer bar of the run lies: its middle point's distance from
// the path start (the path runs along x, then up y).
std::vector<double> Stations(const BarRun& run) {
    std::vector<double> out;
    for (const BeamBar* bar : run.bars) {
        const sys::Point3d& a = bar->vertices.front();
        const sys::Point3d& b = bar->vertices.back();
        out.push_back((a.x + b.x) / 2 + (a.y + b.y) / 2);
    }
    return out;
}

struct WalkCase {
    const char* name;
    double length;
    SpacerWalkMode mode;
    int spacing;
    bool roundUp;
    std::vector<double> stations;
};

TEST(SpacerBars, WalkPlacesBarsAtTheSpacingAndRoundsTheLastInterval) {
    // clang-format off
    const WalkCase cases[] = {
        {"2000 from the start, 0.95 left", 2000, kSpacersFromStart, 1000, false, {50, 1050, 1950}},
        {"spacing 1500, 0.3 left is dropped", 2000, kSpacersFromStart, 1500, false, {50, 1550}},
        {"spacing 1500 rounded up", 2000, kSpacersFromStart, 1500, true, {50, 1550, 1950}},
        {"2000 from the end", 2000, kSpacersFromEnd, 1000, false, {4050, 4950, 5950}},
        {"1.9 left", 6000, kSpacersWholePath, 1000, false, {50, 1050, 2050, 3050, 4050, 5050, 5950}},
        {"1.3 left", 5400, kSpacersWholePath, 1000, false, {50, 1050, 2050, 3050, 4050, 5350}},
        {"1.3 left rounded up", 5400, kSpacersWholePath, 1000, true, {50, 1050, 2050, 3050, 4050, 5050, 5350}},
        // The two cases below would otherwise put a bar behind the last one or beyond the
        // end point.
        {"30 left, rounded up", 1080, kSpacersFromStart, 1000, true, {50, 1050}},
        {"short whole span rounded up", 900, kSpacersWholePath, 1000, true, {50, 850}},
    };
    // clang-format on
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        SpacerFixture s;
        SpacerPlacement p;
        p.spec = RebarSpec{3, 25};
        p.spacing = c.spacing;
        p.startDistance = 50;
        p.level = 522;
        p.halfLength = 125;
        p.roundUp = c.roundUp;
        WalkSpacers(p, *s.calc, c.length, s.calc->centreLine, c.mode);
        ASSERT_EQ(s.calc->spacerBars.runs.size(), 1u);
        EXPECT_EQ(Stations(s.calc->spacerBars.runs[0]), c.stations);
    }
}

TEST(SpacerBars, BarsLieAcrossThePathAtTheLevelAndTheContextOwnsThem) {
    SpacerFixture s;
    SpacerPlacement p;
    p.spec = RebarSpec{3, 25};
    p.spacing = 1000;
    p.startDistance = 50;
    p.level = 522;
    p.halfLength = 125;
    const std::size_t before = s.context->BarCount();
    // Along x for 1000, then along y: the spacing is measured along the polyline.
    WalkSpacers(p, *s.calc, 2000, {sys::Point2d(0, 0), sys::Point2d(1000, 0), sys::Point2d(1000, 3000)},
                kSpacersFromStart);
    ASSERT_EQ(s.calc->spacerBars.runs.size(), 1u);
    const BarRun& run = s.calc->spacerBars.runs[0];
    ASSERT_EQ(run.bars.size(), 3u);
    EXPECT_EQ(s.context->BarCount(), before + 3);
    const BeamBar& first = *run.bars[0];
    ASSERT_EQ(first.vertices.size(), 2u);
    EXPECT_EQ(first.vertices[0], sys::Point3d(50, -125, 522));
    EXPECT_EQ(first.vertices[1], sys::Point3d(50, 125, 522));
    EXPECT_EQ(first.startKind, BeamBar::kStartSupport);
    EXPECT_EQ(first.endKind, BeamBar::kStartSupport);
    EXPECT_EQ(first.startCalc, s.calc);
    EXPECT_EQ(first.status, 0);
    // On the second leg the bar turns with the path: across is now along x.
    const BeamBar& second = *run.bars[1];
    EXPECT_EQ(second.vertices[0], sys::Point3d(1125, 50, 522));
    EXPECT_EQ(second.vertices[1], sys::Point3d(875, 50, 522));
    EXPECT_EQ(run.bars[2]->vertices[0], sys::Point3d(1125, 950, 522));

    p.spacing = 0;
    WalkSpacers(p, *s.calc, 2000, s.calc->centreLine, kSpacersFromStart);
    EXPECT_EQ(s.calc->spacerBars.runs.size(), 1u) << "a spacing of 0 places nothing";
}

TEST(SpacerBars, RowExtentsFromTheSecondRow) {
    SpacerFixture s;
    BarGroup group;
    group.runs.resize(4);
    group.runs[0].bars = {s.Bar(0, 6000, 2, 4)};                          // the first row is not measured
    group.runs[1].bars = {s.Bar(0, 1500, 2, 3), s.Bar(4200, 6000, 3, 4)}; // the longer support bar
    group.runs[2].bars = {s.Bar(0, 2000, 1, 3), s.Bar(0, 6000, 1, 4)};    // through the span
    group.runs[3].bars = {s.Bar(2000, 3000, 3, 3)};                       // no support bar
    EXPECT_EQ(SupportRowExtents(group, 5900), (std::vector<int>{1800, 5900, 0}));
    EXPECT_TRUE(SupportRowExtents(BarGroup{}, 5900).empty());

    group.runs[1].bars.push_back(s.Bar(0, 100, 2, 3, 28));
    RebarSpec spec{1, 6};
    EXPECT_TRUE(RowLargestSpec(group, 1, spec));
    EXPECT_EQ(spec, (RebarSpec{3, 28}));
    EXPECT_FALSE(RowLargestSpec(group, 4, spec));
    EXPECT_EQ(spec, (RebarSpec{3, 28}));
}

TEST(SpacerBars, RowsGiveWalksFromEachEndOrOneOverTheSpan) {
    SpacerFixture s;
    s.calc->centreLine = {sys::Point2d(0, 0), sys::Point2d(5000, 0)};
    // Gap 0: 800 at the start and 900 at the end, two walks; gap 1: 2600 from both ends
    // overlap, one walk over the span.
    PlaceSpacerRows(*s.calc, {800, 2600}, {900, 2600}, 5000, false);
    const auto& runs = s.calc->spacerBars.runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(Stations(runs[0]), (std::vector<double>{50, 750}));
    EXPECT_EQ(Stations(runs[1]), (std::vector<double>{4150, 4950}));
    EXPECT_EQ(Stations(runs[2]), (std::vector<double>{50, 1050, 2050, 3050, 4050, 4950}));
    // Top rows: 12 above the bar level, 50 further down per gap; the bar is W - 50 long.
    EXPECT_EQ(runs[0].bars[0]->vertices[0].z, 560 + 12 - 50);
    EXPECT_EQ(runs[2].bars[0]->vertices[0].z, 560 + 12 - 100);
    EXPECT_EQ(runs[0].bars[0]->vertices[1].y - runs[0].bars[0]->vertices[0].y, 250);
    EXPECT_EQ(runs[0].bars[0]->kindSpec.spec, (RebarSpec{3, 25}));

    SpacerFixture bottom;
    bottom.calc->centreLine = {sys::Point2d(0, 0), sys::Point2d(5000, 0)};
    PlaceSpacerRows(*bottom.calc, {}, {900, 0, 900}, 5000, true);
    const auto& low = bottom.calc->spacerBars.runs;
    ASSERT_EQ(low.size(), 2u) << "an extent of 0 places nothing";
    EXPECT_EQ(low[0].bars[0]->vertices[0].z, 40 - 12 + 50);
    EXPECT_EQ(low[1].bars[0]->vertices[0].z, 40 - 12 + 150);
}

TEST(SpacerBars, AnUnreadableSpecTakesTheLargestBarOfTheRow) {
    SpacerFixture s;
    ModuleBeamSettings().padSpec = L"垫铁";
    s.calc->topLeftBars.runs.resize(2);
    s.calc->topLeftBars.runs[0].bars = {s.Bar(0, 2000, 2, 3, 20), s.Bar(0, 2000, 2, 3, 22)};
    s.calc->topRightBars.runs.resize(2);
    s.calc->topRightBars.runs[0].bars = {s.Bar(4000, 6000, 3, 4, 18)};
    PlaceSpacerRows(*s.calc, {2000}, {2000}, 6000, false);
    const auto& runs = s.calc->spacerBars.runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].bars[0]->kindSpec.spec, (RebarSpec{3, 22}));
    EXPECT_EQ(runs[1].bars[0]->kindSpec.spec, (RebarSpec{3, 18}));
}

TEST(SpacerBars, StepPlacesBarsOnlyBetweenRowsAndWhereTheSpacingIsSet) {
    SpacerFixture s;
    const int length = static_cast<int>(s.calc->GroupLength());
    ASSERT_GT(length, 4000);
    s.calc->topLeftBars.runs.resize(1);
    s.calc->topLeftBars.runs[0].bars = {s.Bar(0, 2000, 2, 3)};
    s.calc->PlaceSpacerBars();
    EXPECT_TRUE(s.calc->spacerBars.runs.empty()) << "one row of support bars";

    s.calc->topLeftBars.runs.resize(2);
    s.calc->topLeftBars.runs[1].bars = {s.Bar(0, 2000, 2, 3)};
    ModuleBeamSettings().padTopSpacing = 0;
    s.calc->PlaceSpacerBars();
    EXPECT_TRUE(s.calc->spacerBars.runs.empty()) << "top spacing 0";

    ModuleBeamSettings().padTopSpacing = 1000;
    s.calc->PlaceSpacerBars();
    ASSERT_EQ(s.calc->spacerBars.runs.size(), 1u);
    EXPECT_EQ(Stations(s.calc->spacerBars.runs[0]), (std::vector<double>{50, 1050, 1950}));
}

} // namespace
} // namespace korvath
