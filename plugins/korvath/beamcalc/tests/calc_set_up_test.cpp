#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

struct Extent {
    double x0, x1, y, z;
};

std::vector<Extent> ExtentsOf(const BarGroup& group) {
    std::vector<Extent> out;
    for (const BarRun& run : group.runs) {
        for (const BeamBar* bar : run.bars) {
            if (bar->vertices.size() != 2) {
                out.push_back({-1, -1, -1, -1});
                continue;
            }
            out.push_back({bar->vertices.front().x, bar->vertices.back().x, bar->vertices.front().y,
                           bar->vertices.front().z});
        }
    }
    return out;
}

void ExpectExtents(const BarGroup& group, const std::vector<Extent>& expected) {
    const std::vector<Extent> got = ExtentsOf(group);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(got[i].x0, expected[i].x0, 1e-6);
        EXPECT_NEAR(got[i].x1, expected[i].x1, 1e-6);
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-6);
        EXPECT_NEAR(got[i].z, expected[i].z, 1e-6);
    }
}

// KL1 300x600, top 2C25, bottom 4C25, C8 stirrups, side bars G4C12, one span on the axis
// from x 0 to x 6000 between two 600 columns centred on its ends, storey 3300, default rules.
//   Ends: the centre line's ends move onto the column faces: x 300 and 5700, length 5400.
//   Covers: 25 at the sides, top and bottom; the bars' side cover is 25 + 4 = 29.
//   Levels: top 3300 (the floor top); top bar level 3300 - 25 - 4 = 3271, bottom bar level
//     3300 + 25 + 4 - 600 = 2729; a top row lies 1.5 x 4 below its level (3265), a bottom
//     row 4 above its level (2733).
//   Across: the first bar sits at 29 + 6 = 35 from the left face, the rest spread over
//     300 - 70 = 230: 2 top bars at 35 and 265, 4 bottom bars 76.67 apart; measured from the
//     centre line, the left face at y +150: y +115 and -115, and +115, +38.33, -38.33, -115.
//   Cut-offs: "Ln/3" with l = ln = 5400 gives 1800 at each support; 1800 + 1800 < 5400, so
//     the top rows are laid separately: over the start 300..2100, in the middle 2100..3900,
//     over the end 3900..5700. Without in-situ notes the support rows are the through bars
//     themselves (2C25 at the same places), and the pieces are joined into the through bars,
//     300..5700, which the three top groups share, as the bottom bars are.
//   Side bars G4C12: bottom zone = 0 x 45 + slab 0 + 8 + 25 = 33, zone = 600 - 33 = 567,
//     2 rows a side 567 / 3 = 189 apart from the top bar level down: z 3082 and 2893, at
//     6 + 29 = 35 from each face: y +115 and -115.
TEST(CalcSetUp, OneSpanFrameBeamBetweenTwoColumns) {
    CalcBeamFixture f;
    f.beam->notation.SideBars.SetCount(3, 12, 4, false);
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    auto context = f.Context();
    BeamRebarCalculator& c = testing::RunSetUpOnly(*context);
    EXPECT_DOUBLE_EQ(c.length, 5400.0);
    EXPECT_EQ(c.topLevel, 3300);
    EXPECT_EQ(c.sideCover, 25);
    EXPECT_EQ(c.topCover, 25);
    EXPECT_EQ(c.topBarLevel, 3271);
    EXPECT_EQ(c.bottomBarLevel, 2729);
    EXPECT_EQ(f.beam->spans[0].GetSpanKind(), SpanKind::Ordinary);
    EXPECT_FALSE(f.beam->IsCalcIncomplete());

    const std::vector<Extent> top = {{300, 5700, 115, 3265}, {300, 5700, -115, 3265}};
    ExpectExtents(c.topLeftBars, top);
    ExpectExtents(c.topMidBars, top);
    ExpectExtents(c.topRightBars, top);
    ASSERT_EQ(c.topMidBars.runs.size(), 1u);
    EXPECT_EQ(c.topLeftBars.runs[0].bars, c.topMidBars.runs[0].bars) << "one set of through bars";
    EXPECT_EQ(c.topRightBars.runs[0].bars, c.topMidBars.runs[0].bars);
    for (const BeamBar* bar : c.topMidBars.runs[0].bars) {
        EXPECT_EQ(bar->startKind, static_cast<std::uint32_t>(kBarAtStartSupport));
        EXPECT_EQ(bar->endKind, static_cast<std::uint32_t>(kBarAtEndSupport));
    }
    const double third = 230.0 / 3;
    const std::vector<Extent> bottom = {{300, 5700, 115, 2733},
                                        {300, 5700, 115 - third, 2733},
                                        {300, 5700, 115 - 2 * third, 2733},
                                        {300, 5700, -115, 2733}};
    ExpectExtents(c.bottomMidBars, bottom);
    ASSERT_EQ(c.bottomLeftBars.runs.size(), 1u);
    EXPECT_EQ(c.bottomLeftBars.runs[0].bars, c.bottomMidBars.runs[0].bars) << "one set of through bars";
    EXPECT_EQ(c.bottomRightBars.runs[0].bars, c.bottomMidBars.runs[0].bars);
    for (const BeamBar* bar : c.bottomMidBars.runs[0].bars) {
        EXPECT_EQ(bar->startKind, static_cast<std::uint32_t>(kBarAtStartSupport));
        EXPECT_EQ(bar->endKind, static_cast<std::uint32_t>(kBarAtEndSupport));
    }
    EXPECT_EQ(c.sideBarRowCount, 2);
    ExpectExtents(
        c.sideBars,
        {{300, 5700, 115, 3082}, {300, 5700, 115, 2893}, {300, 5700, -115, 3082}, {300, 5700, -115, 2893}});

    // Handed over as rows of like bars: the top and the bottom bars, each shared by three
    // groups, once; the side rows.
    ASSERT_EQ(context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1), 0);
    EXPECT_EQ(context->TopBars().runs.size(), 1u);
    EXPECT_EQ(context->BottomBars().runs.size(), 1u);
    EXPECT_EQ(context->SideBars().runs.size(), 2u);
    for (const BarRun& run : context->TopBars().runs) {
        for (const BeamBar* bar : run.bars)
            EXPECT_EQ(bar->status, 2) << "handed over and grouped";
    }
    // Frame columns do not take the anchorage of a beam end.
    EXPECT_EQ(c.startSupportHolds, 0);
    EXPECT_EQ(c.endSupportHolds, 0);
}

struct SideBarCase {
    const char* name;
    bool spacing;
    int number;
    int rows;
};

TEST(CalcSetUp, SideBarRowsFollowTheZoneBelowTheTop) {
    const SideBarCase cases[] = {
        {"count 4", false, 4, 2},
        {"count 5", false, 5, 2},
        {"count 6", false, 6, 3},
        {"spacing 200 over 567", true, 200, 2},
        {"spacing 100 over 567", true, 100, 5},
    };
    for (const SideBarCase& s : cases) {
        SCOPED_TRACE(s.name);
        CalcBeamFixture f;
        if (s.spacing)
            f.beam->notation.SideBars.SetSpacing(3, 12, s.number, false);
        else
            f.beam->notation.SideBars.SetCount(3, 12, s.number, false);
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.AddSpan(0, 6000);
        auto context = f.Context();
        context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1);
        BeamRebarCalculator& c = *context->calculators.front();
        EXPECT_EQ(c.sideBarRowCount, s.rows);
        ASSERT_EQ(c.sideBars.runs.size(), 2u);
        EXPECT_EQ(c.sideBars.runs[0].bars.size(), static_cast<std::size_t>(s.rows));
    }
}

// A beam without side-bar text takes them from the tables by its class: the coupling-beam
// table for LL and LLK, the frame rows for every frame letter (KL, WKL), the non-frame rows
// for L. Each table row here names its class by its diameter (frame 14, non-frame 16,
// every beam 18, coupling 20), 4 bars at 300 x 600 (the beam height compared).
TEST(CalcSetUp, SideBarsWithoutTextComeFromTheTableOfTheBeamsClass) {
    auto row = [](int type, int diameter) {
        TwistRow r;
        r.beamType = type;
        SideBarSpec spec;
        spec.SetCount(3, static_cast<std::uint8_t>(diameter), 4, false);
        r.specs.push_back(spec);
        return r;
    };
    struct Case {
        BeamKind kind;
        int diameter;
    };
    for (const Case c : {Case{kBeamKindKL, 14}, Case{kBeamKindWKL, 14}, Case{kBeamKindL, 16},
                         Case{kBeamKindLL, 20}, Case{kBeamKindLLK, 20}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        CalcBeamFixture f;
        BeamSettings& settings = ModuleBeamSettings();
        settings.sideBarTable.header = {L"梁类型", L"梁宽/高", L">0"};
        settings.sideBarTable.conditions = {L">0", L">0"};
        settings.sideBarTable.rows = {row(TwistRow::kFrameBeams, 14), row(TwistRow::kNonFrameBeams, 16)};
        settings.sideBarTable.flags = Twist_Table::kBeamHeight;
        settings.sideBarTable.enabled = true;
        settings.llSideBarTable = settings.sideBarTable;
        settings.llSideBarTable.conditions = {L">0"};
        settings.llSideBarTable.rows = {row(TwistRow::kAllBeams, 20)};
        f.beam->notation.Kind = c.kind;
        f.ColumnAt(0);
        f.ColumnAt(6000);
        f.AddSpan(0, 6000);
        auto context = f.Context();
        BeamRebarCalculator& calc = testing::RunSetUpOnly(*context);
        ASSERT_FALSE(calc.sideBars.runs.empty());
        ASSERT_FALSE(calc.sideBars.runs[0].bars.empty());
        EXPECT_EQ(calc.sideBars.runs[0].bars[0]->kindSpec.spec.DiameterMm(), c.diameter);
    }
}

TEST(CalcSetUp, FreeSpanIsACantileverFromItsEndSupportText) {
    CalcBeamFixture f;
    f.AddSpan(0, 3000);
    f.beam->spans[0].supportNotes[2].SetText(L"3C22");
    auto context = f.Context();
    context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1);
    BeamRebarCalculator& c = *context->calculators.front();
    EXPECT_EQ(f.beam->spans[0].GetSpanKind(), SpanKind::LeftCantilever);
    ASSERT_EQ(c.topRightBars.runs.size(), 1u);
    ASSERT_EQ(c.topRightBars.runs[0].bars.size(), 3u);
    for (const BeamBar* bar : c.topRightBars.runs[0].bars) {
        EXPECT_EQ(bar->startKind, static_cast<std::uint32_t>(kBarFreeEnd));
        EXPECT_EQ(bar->endKind, static_cast<std::uint32_t>(kBarFreeEnd))
            << "no next group: free at both ends";
        EXPECT_EQ(bar->kindSpec.spec.DiameterMm(), 22);
    }
}

TEST(CalcSetUp, ShortSpanTakesTheStrongerSupportBarsThroughout) {
    CalcBeamFixture f;
    f.ColumnAt(0);
    f.ColumnAt(1500);
    f.AddSpan(0, 1500);
    f.beam->spans[0].supportNotes[0].SetText(L"4C25");
    f.beam->spans[0].supportNotes[2].SetText(L"4C28");
    // The span is 900 long between the faces; support bars reaching 1000 reach across.
    ModuleBeamSettings().firstRowExtension = L"1000";
    auto context = f.Context();
    testing::RunSetUpOnly(*context);
    BeamRebarCalculator& c = *context->calculators.front();
    ASSERT_EQ(c.topRightBars.runs.size(), 1u);
    ASSERT_EQ(c.topRightBars.runs[0].bars.size(), 4u);
    for (const BeamBar* bar : c.topRightBars.runs[0].bars) {
        EXPECT_EQ(bar->kindSpec.spec.DiameterMm(), 28) << "the end support holds the larger bars";
        EXPECT_EQ(bar->startKind, static_cast<std::uint32_t>(kBarAtStartSupport));
        EXPECT_EQ(bar->endKind, static_cast<std::uint32_t>(kBarAtEndSupport));
        ASSERT_EQ(bar->vertices.size(), 2u);
        EXPECT_NEAR(bar->vertices.front().x, 300, 1e-9);
        EXPECT_NEAR(bar->vertices.back().x, 1200, 1e-9);
    }
    EXPECT_EQ(c.topLeftBars.runs[0].bars, c.topRightBars.runs[0].bars);
    EXPECT_EQ(c.topMidBars.runs[0].bars, c.topRightBars.runs[0].bars);
}

// LL1 300x600 between two columns with cross bars 2C22: the bars run from the top of one end
// to the bottom of the other, 25 inside the bar levels, spread over the width less the
// coupling-beam cover: side cover 30 + 4 = 34, 300 - 68 - 4 = 228 wide, from y -114 to +114.
TEST(CalcSetUp, CouplingBeamCrossBarsSpanCornerToCorner) {
    CalcBeamFixture f;
    f.beam->notation.Kind = kBeamKindLL;
    f.beam->notation.Diagonal.Set(2, 3, 22, 1, true);
    f.ColumnAt(0);
    f.ColumnAt(6000);
    f.AddSpan(0, 6000);
    auto context = f.Context();
    BeamRebarCalculator& c = testing::RunSetUpOnly(*context);
    EXPECT_EQ(c.sideCover, 30);
    ASSERT_EQ(c.couplingCrossBars.runs.size(), 2u);
    const BarRun& down = c.couplingCrossBars.runs[0];
    ASSERT_EQ(down.bars.size(), 2u);
    const std::vector<sys::Point3d>& first = down.bars[0]->vertices;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_DOUBLE_EQ(first[0].x, 300);
    EXPECT_DOUBLE_EQ(first[0].y, -114);
    EXPECT_DOUBLE_EQ(first[0].z, 3271 - 25);
    EXPECT_DOUBLE_EQ(first[1].x, 5700);
    EXPECT_DOUBLE_EQ(first[1].z, 2729 + 25);
    EXPECT_DOUBLE_EQ(down.bars[1]->vertices[0].y, 114);
    context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1);
    EXPECT_EQ(context->GroupList(BeamCalcContext::kCrossSlot).runs.size(), 2u) << "handed over";

    // A coupling beam of two joined spans gets no such bars.
    CalcBeamFixture g;
    g.beam->notation.Kind = kBeamKindLL;
    g.beam->notation.Diagonal.Set(2, 3, 22, 1, true);
    g.ColumnAt(0);
    g.AddSpan(0, 3000);
    g.AddSpan(3000, 6000);
    g.ColumnAt(6000);
    auto joined = g.Context();
    joined->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 0, -1);
    EXPECT_TRUE(joined->calculators.front()->couplingCrossBars.runs.empty());
}

} // namespace
} // namespace korvath
