#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

// A KL folded in plan (5000 along +x, then 5000 turning 30 degrees to the left) between two
// columns, calculated with the fold option: the bottom bars, which run from support to
// support, are cut at the corner and both pieces hooked at the outer side (laE = 1000 is
// longer than the way there); the last bar of the row stays whole at a left turn, and of the
// side bars only the second row is cut.
TEST(CalcFoldedBeam, BarsBreakAtTheCornerOfAFoldedSpan) {
    testing::CalcBeamFixture f;
    const sys::Point2d end{5000 + 5000 * 0.8660254037844387, 2500};
    f.ColumnAt(0);
    f.beam->AppendSpan(BeamSpanModel(std::vector<sys::Point2d>{{0, 0}, {5000, 0}, end}));
    f.ColumnAt(end.x, end.y);
    f.beam->shapeMode |= ZrdFoucs::kShapeFolded;
    ModuleBeamSettings().foldedBreakAngle = 170;
    auto context = std::make_unique<BeamCalcContext>(f.beam.get(), &f.scene.supports, 0);
    BeamRebarCalculator* c = context->calculators[0].get();
    context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1);

    ASSERT_EQ(c->bottomLeftBars.runs.size(), 1u);
    const std::vector<BeamBar*>& row = c->bottomLeftBars.runs[0].bars;
    ASSERT_EQ(row.size(), 7u) << "four bars, three of them cut";
    int whole = 0;
    int pieces = 0;
    for (const BeamBar* bar : row) {
        if (bar->startKind == kBarAtStartSupport && bar->endKind == kBarAtEndSupport) {
            ++whole;
            EXPECT_EQ(bar->vertices.size(), 3u);
            continue;
        }
        const bool front = bar->endKind == 5;
        pieces += front ? 1 : 0;
        EXPECT_EQ(front ? bar->startKind : bar->endKind,
                  static_cast<std::uint32_t>(front ? kBarAtStartSupport : kBarAtEndSupport));
        EXPECT_EQ(front ? bar->trailingCount : bar->leadingCount, 1u) << "hooked at the far side";
        EXPECT_EQ(bar->vertices.size(), 3u);
    }
    EXPECT_EQ(whole, 1);
    EXPECT_EQ(pieces, 3);
    EXPECT_EQ(row.back()->passFlags, 8u);
    ASSERT_EQ(c->sideBars.runs.size(), 2u);
    for (const BarRun& run : c->sideBars.runs) {
        SCOPED_TRACE(run.code);
        EXPECT_EQ(run.bars.size(), run.code == 2 ? 4u : 2u);
    }
}

} // namespace
} // namespace korvath
