// Laying notation rows across the section, and what the calculator reads of row lists.
#include <gtest/gtest.h>

#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/lay_row_bars.h"
#include "plugins/korvath/beamcalc/row_list_operations.h"
#include "plugins/korvath/beamcalc/row_list_specs.h"
#include "plugins/korvath/beamcalc/tests/row_test_beam.h"

namespace korvath {
namespace {

using testing_rows::RowTestBeam;
using testing_rows::Spec;

// An empty list gives a numbered row without bars, which is not the same as passing no row at all.
RowSpec Row(std::uint8_t number, std::initializer_list<RebarSpec> specs) {
    RowSpec row;
    row.rowNumber = number;
    for (const RebarSpec& s : specs) {
        row.bars.push_back(KindSpec::FromSpec(s));
    }
    return row;
}

TEST(LayRowBars, FourBarsSpreadBetweenTheCoversOfA300Beam) {
    RowTestBeam beam(1);
    BarRunList list;
    list.kind = 1;
    const RowSpec row = Row(1, {Spec(3, 22), Spec(3, 22), Spec(3, 22), Spec(3, 22)});
    LayRowBars(list, beam.Span(0), &row, {0, 0, 1}, 300, 25, 600, 0, 2, 4, 1, beam.Span(0), beam.store);

    ASSERT_EQ(list.runs.size(), 1u);
    const BarRun& run = list.runs.front();
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.direction.z, 1.0);
    ASSERT_EQ(run.bars.size(), 4u);
    // The outer bars lie 31 from each face, at 31 and 300 - 31 = 269. Four bars leave three gaps,
    // so the spacing is (269 - 31) / 3 = 79.333 and the second bar lies at 110.33.
    const double expected[] = {31.0, 110.33, 189.67, 269.0};
    for (int i = 0; i < 4; ++i) {
        const BeamBar& bar = *run.bars[static_cast<std::size_t>(i)];
        // Laying gives a bar a single point that fixes its place in the section, not yet a path
        // along the span.
        ASSERT_EQ(bar.vertices.size(), 1u);
        EXPECT_NEAR(bar.vertices[0].y, expected[i], 0.005) << i;
        EXPECT_NEAR(bar.startSpacing, 79.333, 0.001);
        // The side offset equals y here, whereas bars made by RowTestBeam::Bar carry 150 - y.
        EXPECT_EQ(bar.startSideOffset, bar.vertices[0].y);
        EXPECT_EQ(bar.startKind, 2u);
        EXPECT_EQ(bar.endKind, 4u);
    }
    // The store owns the new bars and the run just points at them, so the store has to outlive the
    // list.
    EXPECT_EQ(beam.store.size(), 4u);
}

// Row index 1 lies 50 mm further into the section: up from the bottom, down from the top.
TEST(LayRowBars, RowHeightsByCategoryAndRowIndex) {
    struct Case {
        int category;
        int rowIndex;
        double z;
    };
    // Category 3 takes the same height as category 1 at the same row index. The heights come out
    // whole, so they are compared exactly, and `height` holds the same value as an integer.
    const Case cases[] = {
        {2, 0, 604.0}, {2, 1, 654.0}, {1, 0, 594.0}, {1, 1, 544.0}, {3, 1, 544.0},
    };
    for (const Case& c : cases) {
        RowTestBeam beam(1);
        BarRunList list;
        const RowSpec row = Row(1, {Spec(3, 20), Spec(3, 20)});
        LayRowBars(list, beam.Span(0), &row, {}, 300, 25, 600, c.rowIndex, 2, 4, c.category, beam.Span(0),
                   beam.store);
        ASSERT_EQ(list.runs.size(), 1u);
        EXPECT_EQ(list.runs[0].bars[0]->vertices[0].z, c.z) << c.category << "/" << c.rowIndex;
        EXPECT_EQ(list.runs[0].bars[0]->height, static_cast<std::uint32_t>(c.z));
    }
}

TEST(LayRowBars, SingleBarEmptyRowAndMissingRow) {
    RowTestBeam beam(1);
    BarRunList list;
    list.kind = 2;
    const std::vector<RowSpec> rows = {Row(1, {Spec(3, 25)}), Row(2, {})};
    // LayRows takes the end kinds first, then height, width and cover; LayRowBars takes width,
    // cover and height before the kinds. All are plain numbers, so a swapped order would still
    // compile.
    LayRows(list, rows, {}, 2, 4, beam.Span(0), 600, 300, 25, beam.Span(0), beam.store);
    ASSERT_EQ(list.runs.size(), 2u);
    ASSERT_EQ(list.runs[0].bars.size(), 1u);
    // A single bar has no gap to share out and stays at the first position, 31, just as the 22 mm
    // bars do: the diameter does not move it.
    EXPECT_EQ(list.runs[0].bars[0]->vertices[0].y, 31.0);
    EXPECT_EQ(list.runs[1].code, 2);
    EXPECT_TRUE(list.runs[1].bars.empty());

    // A null row adds no run, while the empty row above still got one with its number.
    LayRowBars(list, beam.Span(0), nullptr, {}, 300, 25, 600, 0, 2, 4, 2, beam.Span(0), beam.store);
    EXPECT_EQ(list.runs.size(), 2u);
}

TEST(RowListSpecs, ThinnestSkipsErectionBarsThickestDoesNot) {
    RowTestBeam beam(1);
    BarRunList list;
    list.runs.emplace_back(1, sys::Point3d{});
    BeamBar* erection = beam.Bar(0, 0, 2, 4, 0, 3000, 0, 500, Spec(1, 12));
    // The helper sets only the spec, so the kind that makes the minimum search pass over this 12
    // mm bar is set by hand.
    erection->kindSpec.kind = KindSpec::kErection;
    list.runs[0].bars = {beam.Bar(0, 0, 2, 4, 0, 3000, 0, 500, Spec(3, 20)), erection,
                         beam.Bar(0, 0, 2, 4, 0, 3000, 0, 500, Spec(3, 18))};
    list.runs[0].bars.push_back(beam.Bar(0, 0, 2, 4, 0, 3000, 0, 500, Spec(4, 25)));

    RebarSpec spec;
    EXPECT_TRUE(MinRowSpec(list, 0, &spec));
    EXPECT_EQ(spec.diameter, 18);
    EXPECT_EQ(spec.grade, 3);
    // The list has one run, so index 1 is past its end and the search reports false.
    EXPECT_FALSE(MinRowSpec(list, 1, &spec));
    EXPECT_TRUE(MaxRowSpec(list, 0, &spec));
    EXPECT_EQ(spec.diameter, 25);
    EXPECT_EQ(spec.grade, 4);

    // The erection bar is the thinnest, but only the thickest search sees it.
    list.runs[0].bars.erase(list.runs[0].bars.begin() + 3);
    // With the 25 mm bar gone, 20 is the largest diameter left; a fresh spec keeps the earlier 25
    // out of the check.
    RebarSpec thick;
    EXPECT_TRUE(MaxRowSpec(list, 0, &thick));
    EXPECT_EQ(thick.diameter, 20);
    EXPECT_FALSE(MaxRowSpec(list, -1, &thick));
}

TEST(RowListSpecs, PickTakesTheThinnerSupportBarNearestAcross) {
    RowTestBeam beam(2);
    BarRunList list;
    list.runs.emplace_back(1, sys::Point3d{});
    // Support bars of the end support (start kind 4) at 40 and 100 mm from the left face.
    list.runs[0].bars = {beam.Bar(0, 1, 4, 3, 0, 3000, 110, 500, Spec(3, 16)),
                         beam.Bar(0, 1, 4, 3, 0, 3000, 50, 500, Spec(3, 14))};
    // At y 48 this bar is 102 from the left face: 2 away from the 14 mm bar and 62 from the 16 mm
    // one, so 14 is picked.
    BeamBar* bar = beam.Bar(0, 0, 2, 3, 0, 3000, 48, 500, Spec(3, 22));
    RebarSpec spec;
    PickRowSpec(list, 0, *bar, &spec, false);
    EXPECT_EQ(spec.diameter, 14);
    // With the flag only bars ending at the start support count: none here.
    PickRowSpec(list, 0, *bar, &spec, true);
    // When no support bar fits, or the row index is past the list, the bar's own spec is written,
    // replacing the 14 from the call before.
    EXPECT_EQ(spec.diameter, 22);
    PickRowSpec(list, 3, *bar, &spec, false);
    EXPECT_EQ(spec.diameter, 22);
}

TEST(RowListSpecs, SupportBarLengthsFromTheSecondRowOn) {
    RowTestBeam beam(1);
    BarRunList list;
    for (int i = 0; i < 3; ++i) {
        list.runs.emplace_back(i + 1, sys::Point3d{});
    }
    list.runs[0].bars = {beam.Bar(0, 0, 2, 3, 0, 1000)};
    // Lengths are taken from bars with one end in the span and the other at a support: 1500 and
    // 1700 here, of which 1700 is kept. The 4000 bar has kind 3 at both ends and does not count.
    list.runs[1].bars = {beam.Bar(0, 0, 2, 3, 0, 1500), beam.Bar(0, 0, 3, 4, 3000, 4700),
                         beam.Bar(0, 0, 3, 3, 0, 4000)};
    // Neither bar counts in this row, one lying wholly inside the span and the other running
    // through it, so the row gets the fallback 9999. The first row has no entry, hence two lengths
    // for three rows.
    list.runs[2].bars = {beam.Bar(0, 0, 3, 3, 0, 800), beam.Bar(0, 0, 2, 4, 0, 5000)};
    std::vector<int> lengths;
    SupportBarLengths(list, lengths, 9999);
    EXPECT_EQ(lengths, (std::vector<int>{1700, 9999}));
}

TEST(RowListOperations, CopyAndFindByNumber) {
    RowTestBeam beam(1);
    BarRunList source;
    source.kind = 2;
    source.runs.emplace_back(3, sys::Point3d{0, 0, 1});
    source.runs[0].points = {7, 8};
    source.runs[0].index = 4;
    source.runs[0].bars = {beam.Bar(0, 0, 2, 4)};
    BarRunList target;
    // The target starts with a row of its own to show that copying replaces its rows instead of
    // adding to them.
    target.runs.emplace_back(9, sys::Point3d{});
    const BarRunList copy = CopyRowList(target, source);
    ASSERT_EQ(target.runs.size(), 1u);
    EXPECT_EQ(target.kind, 2);
    EXPECT_EQ(target.runs[0].code, 3);
    EXPECT_EQ(target.runs[0].index, 4);
    EXPECT_EQ(target.runs[0].points, source.runs[0].points);
    // The bar pointers are equal: the copy shares the bars with its source, so a change to a bar
    // shows in both lists.
    EXPECT_EQ(target.runs[0].bars, source.runs[0].bars);
    EXPECT_EQ(copy.runs.size(), 1u);
    // The search goes by the row's code, not its position: code 3 sits at position 0. The result
    // points into the list itself.
    EXPECT_EQ(FindRowByNumber(target, 3), &target.runs[0]);
    EXPECT_EQ(FindRowByNumber(target, 1), nullptr);
}

} // namespace
} // namespace korvath
