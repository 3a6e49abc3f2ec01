// Joining pieces within a span, splitting rows into rows of like bars and pairing bars by
// spec at a support.
#include <gtest/gtest.h>

#include "plugins/korvath/beamcalc/bar_pairing.h"
#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/join_piece_in_row.h"
#include "plugins/korvath/beamcalc/row_list_operations.h"
#include "plugins/korvath/beamcalc/tests/row_test_beam.h"

namespace korvath {
namespace {

using testing_rows::RowTestBeam;
using testing_rows::Spec;

// A piece as laid in a row: one vertex at (x, y).
BeamBar* Piece(RowTestBeam& beam, double x, double y, std::uint32_t startKind, std::uint32_t endKind) {
    BeamBar* bar = beam.Bar(0, 0, startKind, endKind, x, x, y);
    bar->vertices.resize(1);
    return bar;
}

TEST(JoinPieceInRow, ChoosesTheContinuingPiece) {
    struct Case {
        const char* what;
        bool outermost;
        std::vector<double> rowB;
        int joined; // index in row B, -1 none
    };
    const Case cases[] = {
        {"3 mm across is taken at once", true, {37, 120, 200}, 0},
        {"outermost: 20 mm across stops the scan", true, {60, 41, 200}, -1},
        {"inner bars never take the outer pieces", false, {40, 45}, -1},
        {"the nearest inner piece", false, {0, 47, 58, 300}, 1},
        {"pieces beyond the spacings are never taken", true, {-100, 300}, -1},
    };
    for (const Case& c : cases) {
        RowTestBeam beam(1);
        BeamBar* a = Piece(beam, 0, 40, 2, 2);
        a->endSpacing = 100;
        BarRun rowB(1, sys::Point3d{});
        for (double y : c.rowB) {
            BeamBar* b = Piece(beam, 1500, y, 3, 3);
            b->endSpacing = 80;
            b->endSideOffset = 150 - y;
            rowB.bars.push_back(b);
        }
        const std::vector<BeamBar*> before = rowB.bars;
        BarRun rowC(1, sys::Point3d{});
        rowC.bars = before;
        JoinPieceInRow(rowB, c.outermost, *a, true, &rowC);
        if (c.joined < 0) {
            EXPECT_EQ(a->vertices.size(), 1u) << c.what;
            EXPECT_EQ(rowB.bars, before) << c.what;
            continue;
        }
        const BeamBar* b = before[static_cast<std::size_t>(c.joined)];
        ASSERT_EQ(a->vertices.size(), 2u) << c.what;
        EXPECT_EQ(a->vertices.back().y, b->vertices.front().y) << c.what;
        EXPECT_EQ(a->endKind, 3u) << c.what;
        EXPECT_EQ(a->endSpacing, 80.0) << c.what;
        EXPECT_EQ(a->endSideOffset, b->endSideOffset) << c.what;
        EXPECT_EQ(rowB.bars[static_cast<std::size_t>(c.joined)], a) << c.what;
        EXPECT_EQ(rowC.bars[static_cast<std::size_t>(c.joined)], a) << c.what;
    }
}

TEST(JoinPieceInRow, OtherSpecOrKindIsNoCandidate) {
    RowTestBeam beam(1);
    BeamBar* a = Piece(beam, 0, 40, 2, 2);
    BarRun rowB(1, sys::Point3d{});
    BeamBar* thinner = Piece(beam, 1500, 40, 3, 3);
    thinner->kindSpec.spec = Spec(3, 18);
    BeamBar* farther = Piece(beam, 1500, 40, 4, 4);
    rowB.bars = {thinner, farther};
    JoinPieceInRow(rowB, true, *a, true, nullptr);
    EXPECT_EQ(a->vertices.size(), 1u);
}

TEST(MergeRowListPair, JoinsRowByRowFromBothSides) {
    RowTestBeam beam(1);
    BarRunList a;
    BarRunList b;
    BarRunList c;
    a.runs.emplace_back(1, sys::Point3d{});
    b.runs.emplace_back(1, sys::Point3d{});
    c.runs.emplace_back(1, sys::Point3d{});
    a.runs.emplace_back(2, sys::Point3d{});
    BeamBar* left = Piece(beam, 0, 40, 2, 2);
    BeamBar* right = Piece(beam, 0, 260, 2, 2);
    a.runs[0].bars = {left, right};
    BeamBar* leftPiece = Piece(beam, 1500, 38, 3, 3);
    BeamBar* rightPiece = Piece(beam, 1500, 262, 3, 3);
    b.runs[0].bars = {leftPiece, rightPiece};
    c.runs[0].bars = {rightPiece};
    MergeRowListPair(a, b, &c);
    EXPECT_EQ(b.runs[0].bars, (std::vector<BeamBar*>{left, right}));
    EXPECT_EQ(c.runs[0].bars, (std::vector<BeamBar*>{right}));
    EXPECT_EQ(left->vertices.size(), 2u);
    EXPECT_EQ(right->vertices.back().y, 262.0);
}

TEST(SplitInto, LikeBarsShareARowAndGroupedBarsAreLeftOut) {
    RowTestBeam beam(1);
    BarRun row(2, sys::Point3d{0, 0, 1});
    row.points = {5};
    row.index = 0;
    BeamBar* a = beam.Bar(0, 0, 2, 4, 0, 5000, 40);
    BeamBar* b = beam.Bar(0, 0, 2, 4, 0, 5004, 260);
    BeamBar* longer = beam.Bar(0, 0, 2, 4, 0, 5010, 150);
    BeamBar* grouped = beam.Bar(0, 0, 2, 4, 0, 5000, 100);
    grouped->status = 2;
    BeamBar* single = beam.Bar(0, 0, 2, 4, 0, 5000, 120);
    single->vertices.resize(1);
    row.bars = {a, longer, b, grouped, single};

    BarRunList list;
    list.kind = 1;
    row.SplitInto(list);
    ASSERT_EQ(list.runs.size(), 2u);
    EXPECT_EQ(list.runs[0].bars, (std::vector<BeamBar*>{a, b}));
    EXPECT_EQ(list.runs[1].bars, (std::vector<BeamBar*>{longer}));
    for (const BarRun& r : list.runs) {
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.index, 0);
        EXPECT_EQ(r.points, row.points);
        EXPECT_EQ(r.direction.z, 1.0);
    }
    EXPECT_EQ(a->status, 2);
    EXPECT_EQ(longer->status, 2);
    EXPECT_EQ(single->status, 0);
}

// Bars with an end that is never joined at a support are alike only with their ends
// within 5 mm along the bar.
TEST(SplitInto, UnjoinedEndsMustMeet) {
    RowTestBeam beam(1);
    BarRun row(1, sys::Point3d{});
    BeamBar* a = beam.Bar(0, 0, 5, 4, 0, 3000, 40);
    BeamBar* shifted = beam.Bar(0, 0, 5, 4, 8, 3008, 260);
    BeamBar* near = beam.Bar(0, 0, 5, 4, 4, 3004, 150);
    row.bars = {a, shifted, near};
    BarRunList list;
    list.kind = 2;
    row.SplitInto(list);
    ASSERT_EQ(list.runs.size(), 2u);
    EXPECT_EQ(list.runs[0].bars, (std::vector<BeamBar*>{a, near}));
}

// Every row of stirrup legs is handed over, whatever the stirrup flags of their spans: the
// legs of each row are bars of the beam.
TEST(CollectRowGroups, SplitsEachRowAndKeepsEveryRowOfStirrupLegs) {
    RowTestBeam beam(2);
    beam.context.stirrupFlags = {1, 1};
    BarRunList legs;
    legs.kind = 9;
    legs.runs.emplace_back(4, sys::Point3d{});
    legs.runs.emplace_back(4, sys::Point3d{});
    legs.runs[0].index = 0;
    legs.runs[1].index = 1;
    legs.runs[0].bars = {beam.Bar(0, 0, 2, 2, 0, 600), beam.Bar(0, 0, 2, 2, 0, 600)};
    legs.runs[1].bars = {beam.Bar(1, 1, 2, 2, 0, 600)};
    BarRunList out;
    out.kind = 9;
    CollectRowGroups(legs, out, beam.context);
    ASSERT_EQ(out.runs.size(), 2u);
    EXPECT_EQ(out.runs[0].bars.size(), 2u);
    EXPECT_EQ(out.runs[1].bars.size(), 1u);

    // A later list whose first row matches out's first row but holds bars of different
    // lengths is taken whole, unsplit.
    BarRunList next;
    next.kind = 9;
    next.runs.emplace_back(4, sys::Point3d{});
    next.runs[0].index = 1;
    BeamBar* shortLeg = beam.Bar(1, 1, 2, 2, 0, 600);
    BeamBar* longLeg = beam.Bar(1, 1, 2, 2, 0, 700);
    next.runs[0].bars = {shortLeg, longLeg};
    CollectRowGroups(next, out, beam.context);
    ASSERT_EQ(out.runs.size(), 3u);
    EXPECT_EQ(out.runs[2].bars, (std::vector<BeamBar*>{shortLeg, longLeg}));
    EXPECT_EQ(shortLeg->status, 0);

    // The rows after such a first row are handed over too, split as ever.
    BarRunList more;
    more.kind = 9;
    more.runs.emplace_back(4, sys::Point3d{});
    more.runs.emplace_back(4, sys::Point3d{});
    more.runs[0].index = 1;
    more.runs[1].index = 1;
    more.runs[0].bars = {beam.Bar(1, 1, 2, 2, 0, 600), beam.Bar(1, 1, 2, 2, 0, 700)};
    more.runs[1].bars = {beam.Bar(1, 1, 2, 2, 0, 600)};
    CollectRowGroups(more, out, beam.context);
    ASSERT_EQ(out.runs.size(), 5u);
    EXPECT_EQ(out.runs[3].bars.size(), 2u);
    EXPECT_EQ(out.runs[4].bars.size(), 1u);
}

TEST(GroupBySpec, OneRowPerSpecWithoutFlaggedOrNotIntoSupportBars) {
    RowTestBeam beam(1);
    BarRun row(3, sys::Point3d{0, 0, -1});
    BeamBar* a = beam.Bar(0, 0, 2, 4, 0, 3000, 100, 500, Spec(3, 20));
    BeamBar* b = beam.Bar(0, 0, 2, 4, 0, 3000, 0, 500, Spec(3, 25));
    BeamBar* c = beam.Bar(0, 0, 2, 4, 0, 3000, -100, 500, Spec(3, 20));
    BeamBar* notInto = beam.Bar(0, 0, 2, 4, 0, 3000, 50, 500, Spec(3, 20));
    notInto->kindSpec.kind = KindSpec::kNotIntoSupport;
    BeamBar* startFlagged = beam.Bar(0, 0, 2, 4, 0, 3000, 60, 500, Spec(3, 20));
    startFlagged->startPairFlag = 1;
    BeamBar* endFlagged = beam.Bar(0, 0, 2, 4, 0, 3000, 70, 500, Spec(3, 20));
    endFlagged->endPairFlag = 1;
    row.bars = {a, b, notInto, startFlagged, endFlagged, c};

    std::vector<BarRun> atStart;
    row.GroupBySpec(atStart, true);
    ASSERT_EQ(atStart.size(), 2u);
    EXPECT_EQ(atStart[0].bars, (std::vector<BeamBar*>{a, endFlagged, c}));
    EXPECT_EQ(atStart[1].bars, (std::vector<BeamBar*>{b}));
    EXPECT_EQ(atStart[0].code, 3);
    EXPECT_EQ(atStart[0].direction.z, -1.0);

    std::vector<BarRun> atEnd;
    row.GroupBySpec(atEnd, false);
    ASSERT_EQ(atEnd.size(), 2u);
    EXPECT_EQ(atEnd[0].bars, (std::vector<BeamBar*>{a, startFlagged, c}));
}

class PartnerAtSupport : public ::testing::Test {
protected:
    RowTestBeam beam{2};

    void SetUp() override {
        beam.Span(1)->topLeftBars.kind = 1;
        beam.Span(1)->topLeftBars.runs.emplace_back(1, sys::Point3d{});
    }
    // A bar of span 0 ending at its end support, y across the beam (side offset 150 - y).
    BeamBar* Ending(double y, RebarSpec spec = Spec(3, 20)) {
        return beam.Bar(0, 0, 2, 4, 0, 5000, y, 500, spec);
    }
    // A bar of span 1 starting at its start support.
    BeamBar* Starting(double y, RebarSpec spec = Spec(3, 20)) {
        BeamBar* bar = beam.Bar(1, 1, 2, 3, 5400, 7000, y, 500, spec);
        beam.Span(1)->topLeftBars.runs[0].bars.push_back(bar);
        return bar;
    }
};

TEST_F(PartnerAtSupport, OffsetModeTakesTheBarWithin5mm) {
    // Rows run from the left face (+y) to the right: a bar left of o and beyond the
    // spacing is passed over.
    BeamBar* o = Ending(50);
    BeamBar* left = Starting(200);
    BeamBar* near = Starting(48);
    const std::vector<BeamBar*> h = {left, near};
    EXPECT_EQ(FindPartnerBar(h, 20, *o, true, beam.Span(1), 1, false, 0, false), 1);
    ASSERT_EQ(o->vertices.size(), 4u);
    EXPECT_EQ(o->vertices.back().x, 7000.0);
    EXPECT_EQ(o->endCalc, beam.Span(1));
    EXPECT_EQ(o->endKind, 3u);
    EXPECT_EQ(beam.Span(1)->topLeftBars.runs[0].bars[1], o);
}

TEST_F(PartnerAtSupport, OffsetModeRefusesBarsOutsideToleranceOrAnchored) {
    BeamBar* o = Ending(50);
    const std::vector<BeamBar*> h = {Starting(30)};
    // 20 mm across: beyond a tolerance of 10.
    EXPECT_EQ(FindPartnerBar(h, 10, *o, true, beam.Span(1), 1, false, 0, false), -1);
    EXPECT_EQ(o->vertices.size(), 2u);
    // Within a tolerance of 25, but the end is anchored by a bend.
    o->endAnchor = {{5000, 50, 500}, {5000, 50, 100}};
    EXPECT_EQ(FindPartnerBar(h, 25, *o, true, beam.Span(1), 1, false, 0, false), -1);
    o->endAnchor.clear();
    EXPECT_EQ(FindPartnerBar(h, 25, *o, true, beam.Span(1), 1, false, 0, false), 0);
    // Without a calculator nothing is joined.
    BeamBar* other = Ending(30);
    EXPECT_EQ(FindPartnerBar({Starting(30)}, 25, *other, true, nullptr, 1, false, 0, false), -1);
}

TEST_F(PartnerAtSupport, CrossingModeTakesABarWhoseLineCrossesAhead) {
    BeamBar* o = Ending(0);
    BeamBar* behind = beam.Bar(1, 1, 2, 3, 4900, 4900, 100, 500);
    behind->vertices.back().y = 3000;
    BeamBar* ahead = beam.Bar(1, 1, 2, 3, 5100, 5100, 100, 500);
    ahead->vertices.back().y = 3000;
    const std::vector<BeamBar*> h = {behind, ahead};
    EXPECT_EQ(FindPartnerBar(h, 20, *o, true, beam.Span(1), 1, false, 1, false), 1);
}

// Modes 2 and 3 choose between bars whose lines cross ahead of the end: scanning from the
// front, mode 2 keeps the nearer crossing and mode 3 the farther; from the back the other
// way round. Other modes take the last crossing scanned.
TEST_F(PartnerAtSupport, CrossingModesChooseNearerOrFartherCrossing) {
    struct Case {
        int mode;
        bool fromFront;
        int expected;
    };
    const Case cases[] = {
        {1, true, 1}, {2, true, 0}, {3, true, 1}, {1, false, 0}, {2, false, 1}, {3, false, 0},
    };
    for (const Case& c : cases) {
        BeamBar* o = Ending(0);
        std::vector<BeamBar*> h;
        for (double x : {5100.0, 5300.0}) {
            BeamBar* g = beam.Bar(1, 1, 2, 3, x, x, 100, 500);
            g->vertices.back().y = 3000;
            h.push_back(g);
        }
        EXPECT_EQ(FindPartnerBar(h, 20, *o, c.fromFront, beam.Span(1), 1, false, c.mode, false), c.expected)
            << c.mode << " " << c.fromFront;
    }
}

TEST_F(PartnerAtSupport, PairBySpecJoinsOnlyBarsOfTheSameSpec) {
    BarRun rowA(1, sys::Point3d{});
    BeamBar* a20 = Ending(100);
    BeamBar* a25 = Ending(-100, Spec(3, 25));
    BeamBar* notInto = Ending(0);
    notInto->kindSpec.kind = KindSpec::kNotIntoSupport;
    rowA.bars = {a20, notInto, a25};
    BeamBar* b25 = Starting(100, Spec(3, 25));
    BeamBar* b20near = Starting(0);
    BeamBar* b20 = Starting(-100);
    BarRun rowB(1, sys::Point3d{});
    rowB.bars = {b25, b20near, b20};
    rowA.PairBySpec(20, rowB, beam.Span(1), 1, false, 0, false);
    // The C20 bars of the other row lie 100 mm and more to the right of a20, the C25 bar
    // 200 mm to the left of a25: all beyond the spacing.
    EXPECT_EQ(a20->vertices.size(), 2u);
    EXPECT_EQ(a25->vertices.size(), 2u);
    EXPECT_EQ(notInto->vertices.size(), 2u);

    BarRun near(1, sys::Point3d{});
    BeamBar* a = Ending(2);
    near.bars = {a};
    near.PairBySpec(20, rowB, beam.Span(1), 1, false, 0, false);
    EXPECT_EQ(a->vertices.size(), 4u);
    EXPECT_EQ(a->vertices.back().y, 0.0);
}

} // namespace
} // namespace korvath
