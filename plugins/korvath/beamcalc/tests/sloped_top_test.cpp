#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"
#include "plugins/korvath/supports/support_part.h"

namespace korvath {
namespace {

// A 6000 span along +x held by supports at both ends.
class SlopedSpan : public ::testing::Test {
protected:
    testing::ScopedFakeRuleHost rules;
    BeamSettings saved = ModuleBeamSettings();
    BeamCalcContext context;
    BeamRebarCalculator calc;
    SupportPart support;

    void SetUp() override {
        calc.context = &context;
        calc.length = 6000;
        calc.centreLine = {{0, 0}, {6000, 0}};
        calc.topLevel = 3000;
        calc.leftEnd.parts.push_back(&support);
        calc.rightEnd.parts.push_back(&support);
        calc.topMidBars.kind = 1;
        calc.bottomMidBars.kind = 2;
        calc.topMidBars.runs.resize(1);
        calc.bottomMidBars.runs.resize(1);
        ModuleBeamSettings().throughBarLap = L"600";
    }
    void TearDown() override { ModuleBeamSettings() = saved; }

    BeamBar* AddBar(BarRun& run, std::vector<sys::Point3d> path, std::uint32_t startKind,
                    std::uint32_t endKind, std::uint8_t kind = KindSpec::kOrdinary) {
        auto bar = std::make_unique<BeamBar>();
        bar->vertices = std::move(path);
        bar->startKind = startKind;
        bar->endKind = endKind;
        bar->startCalc = bar->endCalc = &calc;
        bar->kindSpec.kind = kind;
        bar->kindSpec.spec.grade = 3;
        bar->kindSpec.spec.diameter = 25;
        BeamBar* held = context.AdoptBar(std::move(bar));
        run.bars.push_back(held);
        return held;
    }
};

// Bottom bars not anchored into the supports lose a tenth of the span at each end; a first
// segment of exactly that length goes entirely.
TEST_F(SlopedSpan, UnanchoredBottomBarsLoseATenthAtEachEnd) {
    BarRun& bottom = calc.bottomMidBars.runs[0];
    BeamBar* straight = AddBar(bottom, {{0, 0, 100}, {6000, 0, 100}}, 2, 4, KindSpec::kNotIntoSupport);
    BeamBar* kinked =
        AddBar(bottom, {{0, 0, 100}, {600, 0, 100}, {6000, 0, 100}}, 2, 4, KindSpec::kNotIntoSupport);
    BeamBar* anchored = AddBar(bottom, {{0, 0, 100}, {6000, 0, 100}}, 2, 4);
    calc.FitBarsToSlopedTop();
    ASSERT_EQ(straight->vertices.size(), 2u);
    EXPECT_NEAR(straight->vertices.front().x, 600, 1e-6);
    EXPECT_NEAR(straight->vertices.back().x, 5400, 1e-6);
    ASSERT_EQ(kinked->vertices.size(), 2u);
    EXPECT_NEAR(kinked->vertices.front().x, 600, 1e-6);
    EXPECT_NEAR(kinked->vertices.back().x, 5400, 1e-6);
    EXPECT_EQ(kinked->bulges.size(), 2u);
    EXPECT_NEAR(anchored->vertices.front().x, 0, 1e-6);
    EXPECT_NEAR(anchored->vertices.back().x, 6000, 1e-6);
    EXPECT_EQ(anchored->passFlags & 2, 2) << "laid on the top faces";
}

// A through bar cut inside the span laps along the top with the support bars: the extension
// continues the bar straight, so no extra vertex is left at the old end. With a lap of 0 it
// stays as it is; either way both ends are marked done (7).
TEST_F(SlopedSpan, TopBarsCutInTheSpanLapAlongTheTop) {
    struct Case {
        const wchar_t* lap;
        double start;
        double end;
    };
    for (const Case c : {Case{L"600", 900, 5100}, Case{L"0", 1500, 4500}}) {
        SCOPED_TRACE(c.start);
        ModuleBeamSettings().throughBarLap = c.lap;
        calc.topMidBars.runs.assign(1, BarRun{});
        BeamBar* bar = AddBar(calc.topMidBars.runs[0], {{1500, 0, 2970}, {4500, 0, 2970}}, 3, 3);
        calc.FitBarsToSlopedTop();
        ASSERT_EQ(bar->vertices.size(), 2u);
        EXPECT_NEAR(bar->vertices.front().x, c.start, 1e-6);
        EXPECT_NEAR(bar->vertices.back().x, c.end, 1e-6);
        EXPECT_NEAR(bar->vertices.front().z, 2970, 1e-6);
        EXPECT_EQ(bar->startKind, 7u);
        EXPECT_EQ(bar->endKind, 7u);
        EXPECT_EQ(bar->bulges.size(), 2u);
    }
}

// With a free end nothing is lapped or trimmed.
TEST_F(SlopedSpan, FreeEndNeitherLapsNorTrims) {
    calc.rightEnd.parts.clear();
    BeamBar* top = AddBar(calc.topMidBars.runs[0], {{1500, 0, 2970}, {4500, 0, 2970}}, 3, 3);
    BeamBar* bottom =
        AddBar(calc.bottomMidBars.runs[0], {{0, 0, 100}, {6000, 0, 100}}, 2, 4, KindSpec::kNotIntoSupport);
    calc.FitBarsToSlopedTop();
    EXPECT_NEAR(top->vertices.front().x, 1500, 1e-6);
    EXPECT_EQ(top->startKind, 3u);
    EXPECT_NEAR(bottom->vertices.front().x, 0, 1e-6);
    EXPECT_NEAR(bottom->vertices.back().x, 6000, 1e-6);
}

// The deeper end of a haunched left cantilever lifts the bottom bars' first point by the
// height difference plus 12 once; recomputing the group keeps the laid path.
TEST_F(SlopedSpan, CantileverTipIsRaisedOnce) {
    BeamSpanModel span(sys::Point2d{0, 0}, sys::Point2d{6000, 0});
    span.flags = 1; // left cantilever
    calc.span = &span;
    calc.variableHeight = 1;
    calc.section.height = 600;
    calc.section.secondHeight = 400;
    calc.rightEnd.parts.clear();
    BeamBar* bar = AddBar(calc.bottomMidBars.runs[0], {{0, 0, 100}, {6000, 0, 100}}, 1, 4);
    calc.FitBarsToSlopedTop();
    EXPECT_NEAR(bar->vertices.front().z, 100 + 212, 1e-6);
    EXPECT_NEAR(bar->vertices.back().z, 100, 1e-6);
    calc.FitBarsToSlopedTop();
    EXPECT_NEAR(bar->vertices.front().z, 100 + 212, 1e-6);
    calc.span = nullptr;
}

// The span's top profile and face strips: a beam following the slabs (shape bit 1), 300 x
// 600, side cover 25.
class SlopedSpanFaces : public SlopedSpan {
protected:
    ZrdFoucs beam;
    BeamSpanModel spanModel{sys::Point2d(0, 0), sys::Point2d(6000, 0)};

    void SetUp() override {
        SlopedSpan::SetUp();
        beam.shapeMode = ZrdFoucs::kShapeTopProfile;
        context.beam = &beam;
        calc.span = &spanModel;
        calc.sideCover = 25;
        calc.section.Set(300, 600);
    }
    void TearDown() override {
        calc.span = nullptr;
        SlopedSpan::TearDown();
    }
};

// A top folded at a ridge: 3000 at both ends, 4500 at x = 3000 (1 in 2). The strips lie the
// side cover 25 below it, square to it: 25 x sqrt(1 + 0.5^2) = 27.95 lower in z, 2972 and
// 4472 as the drape truncates them. Bars 35 below the top (2965 at topLevel 3000) are laid
// on them raised back by the 25 onto the top and lowered by 35 square to it, so
// 35 x sqrt(1.25) = 39.13 in z: (0, 2960.87), (3000, 4460.87), (6000, 2960.87), as 22G101 measures
// the cover square to the face; length 2 x 3000 x sqrt(1.25) = 6708.20.
// A bar cut at 1500 and 4500 laps 600 along the top: laid first, (1500, 3750 - 39.13 =
// 3710.87) to the ridge and down to (4500, 3710.87); its start runs on down the slope by 600,
// 600 / sqrt(1.25) = 536.66 in plan, to (963.34, 3710.87 - 268.33 = 3442.54), straight on
// from its end (no point left at 1500); the finish likewise to (5036.66, 3442.54).
TEST_F(SlopedSpanFaces, BarsOnAFoldedTopKeepTheirDepthSquareToIt) {
    SlopeLine line(300);
    line.lines[0] = {{0, 0, 3000}, {3000, 0, 4500}, {6000, 0, 3000}};
    context.roofSegments.push_back(std::move(line));
    calc.BuildTopProfile();
    ASSERT_EQ(calc.topProfileA.size(), 2u);
    BeamBar* through = AddBar(calc.topMidBars.runs[0], {{0, 0, 2965}, {6000, 0, 2965}}, 1, 4);
    BeamBar* cut = AddBar(calc.topMidBars.runs[0], {{1500, 0, 2965}, {4500, 0, 2965}}, 3, 3);
    calc.FitBarsToSlopedTop();
    const struct {
        const BeamBar* bar;
        std::vector<sys::Point3d> path;
    } cases[] = {
        {through, {{0, 0, 2960.87}, {3000, 0, 4460.87}, {6000, 0, 2960.87}}},
        {cut, {{963.34, 0, 3442.54}, {3000, 0, 4460.87}, {5036.66, 0, 3442.54}}},
    };
    for (const auto& k : cases) {
        ASSERT_EQ(k.bar->vertices.size(), k.path.size());
        for (std::size_t i = 0; i < k.path.size(); ++i) {
            EXPECT_NEAR(k.bar->vertices[i].x, k.path[i].x, 0.1) << i;
            EXPECT_NEAR(k.bar->vertices[i].z, k.path[i].z, 0.2) << i;
        }
    }
    double length = 0;
    for (std::size_t i = 1; i < through->vertices.size(); ++i)
        length += through->vertices[i].Subtract(through->vertices[i - 1]).Length();
    EXPECT_NEAR(length, 6708.20, 0.5);
}

// A span outside the sloped stretch gets a flat top at a level and strips at that level
// itself: a bar 35 below it, running on into the supports beyond the strips, keeps its points
// and its height, whatever the side cover.
TEST_F(SlopedSpanFaces, BarsOnAFlatTopKeepTheirPoints) {
    calc.MakeFlatTopFaces(3000);
    ASSERT_EQ(calc.topProfileA.size(), 1u);
    const std::vector<sys::Point3d> path{{-300, 0, 2965}, {3000, 0, 2965}, {6300, 0, 2965}};
    BeamBar* bar = AddBar(calc.topMidBars.runs[0], path, 1, 4);
    calc.FitBarsToSlopedTop();
    EXPECT_EQ(bar->vertices, path);
    EXPECT_EQ(bar->bulges.size(), path.size());
}

} // namespace
} // namespace korvath
