// What the module reads out of imported drawings, on small fixture lists of drawing entities:
// wall-table rows from a drawn table, and walls from pairs of parallel edge lines.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/recognition/wall_edge_pairing.h"
#include "plugins/durvane/recognition/wall_table_from_drawing.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"

namespace durvane {
namespace {

using testing::WallHost;

std::wstring Shown(const sys::RebarAltSpacingSpec& spec) {
    wchar_t text[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

// A drawn table: texts and lines, kept alive for the reading.
struct DrawnTable {
    std::vector<std::unique_ptr<sys::CadEntity>> items;
    void Text(const wchar_t* text, double x, double y) {
        items.push_back(std::make_unique<sys::CadText>(text, -1, sys::Point2d(x, y), 100.0, 0.0, 1.0, 0));
    }
    void Line(double x0, double y0, double x1, double y1) {
        items.push_back(std::make_unique<sys::CadLine>(sys::Point2d(x0, y0), sys::Point2d(x1, y1)));
    }
    std::vector<sys::CadEntity*> Picked() const {
        std::vector<sys::CadEntity*> out;
        for (const auto& item : items) out.push_back(item.get());
        return out;
    }
};

TEST(WallTableFromDrawing, ANameWithItsRowCountAndItsCells) {
    WallHost host;
    DrawnTable table;
    table.Line(-100, 500, 6000, 500);
    table.Line(-100, -500, 6000, -500);
    table.Line(-100, -1500, 6000, -1500);
    table.Text(L"Q1(2排)", 0, 0);
    table.Text(L"C6@600*600", 5000, 0);
    table.Text(L"-0.030~3.600", 1000, 0);
    table.Text(L"C12@200", 4000, 0);
    table.Text(L"250", 2000, 0);
    table.Text(L"C10@200", 3000, 0);
    table.Text(L"C8@100", 3000, -1000); // in the next band, which has no name
    WallTableRows rows;
    ReadWallTableFromDrawing(rows, table.Picked(), sys::Matrix44());
    ASSERT_EQ(rows.size(), 1u);
    const WallTableRow& r = rows[0];
    EXPECT_EQ(r.name, L"Q1(2排)");
    EXPECT_EQ(r.rowCount, 2);
    EXPECT_EQ(r.thickness, 250);
    EXPECT_EQ(r.from, -30);
    EXPECT_EQ(r.to, 3600);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Shown(r.rows[static_cast<std::size_t>(i)].horizontal), L"C10@200") << i;
        EXPECT_EQ(Shown(r.rows[static_cast<std::size_t>(i)].vertical), L"C12@200") << i;
    }
    EXPECT_EQ(r.tieSpec.bar.diameter, 6);
    EXPECT_EQ(r.tieSpec.spacingAcross, 600);
    EXPECT_EQ(r.tieSpec.spacingAlong, 600);
    EXPECT_EQ(r.tieSpec.pattern, 1) << "矩 appended";
}

std::vector<DrawnTableCell> Cells(const std::vector<std::wstring>& texts) {
    std::vector<DrawnTableCell> cells;
    double x = 100;
    for (const std::wstring& t : texts) {
        cells.push_back({t, {x, 0}, {x, 0}});
        x += 100;
    }
    return cells;
}

TEST(WallTableFromDrawing, CellsAreReadByWhatTheyHold) {
    WallHost host;
    WallTableRow q2;
    q2.name = L"Q2";
    FillRowFromCells(q2, Cells({L"基础~3.600", L"200", L"3", L"C10@200", L"C12@200", L"C14@200", L"C16@200",
                                L"C8@400x400梅"}));
    EXPECT_EQ(q2.from, WallTableRow::kFoundation);
    EXPECT_EQ(q2.to, 3600);
    EXPECT_EQ(q2.thickness, 200);
    EXPECT_EQ(q2.rowCount, 3);
    const wchar_t* across[] = {L"C10@200", L"C12@200", L"C10@200"};
    const wchar_t* up[] = {L"C14@200", L"C16@200", L"C14@200"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Shown(q2.rows[i].horizontal), across[i]) << i;
        EXPECT_EQ(Shown(q2.rows[i].vertical), up[i]) << i;
    }
    EXPECT_EQ(q2.tieSpec.bar.diameter, 8);
    EXPECT_EQ(q2.tieSpec.pattern, 0);

    WallTableRow q3;
    q3.name = L"Q3";
    FillRowFromCells(q3, Cells({L"3.600~7.200", L"300"}));
    EXPECT_EQ(q3.rowCount, 3) << "the level cell's leading 3";
    EXPECT_EQ(q3.from, 3600);
    EXPECT_EQ(q3.to, 7200);

    WallTableRow q4;
    q4.name = L"Q4";
    FillRowFromCells(q4, Cells({L"-0.050"}));
    EXPECT_EQ(q4.from, WallTableRow::kFoundation) << "split at the minus sign itself";
    EXPECT_EQ(q4.to, 50);
}

// A drawn level is read as one typed into the wall table's cell, without a word: its leading
// number of metres cut to the millimetre ("3.600m" is 3600 mm, 1.001 m 1001 mm, not the
// 1000.9999 of its binary product), and a text without a 0 that reads 0 is 基础 or 顶. Only a level
// past 32-bit millimetres is not taken, the row keeping its own.
TEST(WallTableFromDrawing, ADrawnLevelIsItsLeadingNumberCutAndNothingIsSaid) {
    WallHost host;
    const struct {
        const wchar_t* cell;
        std::int32_t from, to;
    } cases[] = {
        {L"1.001~2.5", 1001, 2500},
        {L"基础顶~顶", WallTableRow::kFoundation, WallTableRow::kTop},
        {L"基础顶~屋面", WallTableRow::kFoundation, WallTableRow::kTop},
        {L"3.600x~7.200", 3600, 7200},
        {L"3.600m~7.2m", 3600, 7200},
        {L"-0.0309~3.6", -30, 3600},
        {L"0.000~9999999", 0, 2000},
    };
    for (const auto& c : cases) {
        host.app.prompts.clear();
        WallTableRow row;
        row.from = 1000;
        row.to = 2000;
        FillRowFromCells(row, Cells({c.cell}));
        EXPECT_EQ(row.from, c.from) << c.cell;
        EXPECT_EQ(row.to, c.to) << c.cell;
        EXPECT_TRUE(host.app.prompts.empty()) << c.cell;
    }
}

TEST(WallTableFromDrawing, TheRightTableIsReadFirst) {
    WallHost host;
    DrawnTable table;
    // Two tables side by side, their bands at the same heights; q counts as a name too.
    table.Line(-100, 500, 9000, 500);
    table.Line(-100, -500, 9000, -500);
    table.Text(L"Q1", 0, 0);
    table.Text(L"300", 1000, 0);
    table.Text(L"q5", 5000, 0);
    table.Text(L"400", 6000, 0);
    WallTableRows rows;
    ReadWallTableFromDrawing(rows, table.Picked(), sys::Matrix44());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, L"Q1");
    EXPECT_EQ(rows[0].thickness, 300) << "the left name keeps only its own cells";
    EXPECT_EQ(rows[1].name, L"q5");
    EXPECT_EQ(rows[1].thickness, 400);
}

WallEdge Edge(double x0, double y0, double x1, double y1) {
    return {sys::PolyVertex(x0, y0), sys::PolyVertex(x1, y1)};
}

std::vector<std::unique_ptr<CQiangGouJian>> Walls(const std::vector<WallEdge>& pieces) {
    std::vector<std::unique_ptr<CQiangGouJian>> walls;
    for (const auto& list : PairWallEdges(pieces))
        for (const WallOutline& outline : list)
            if (auto wall = CreateWallFromOutline(outline)) walls.push_back(std::move(wall));
    return walls;
}

TEST(WallEdgePairing, TwoParallelLinesMakeAWallMidwayBetweenThem) {
    const auto walls = Walls({Edge(0, 0, 3000, 0), Edge(500, 200, 2500, 200)});
    ASSERT_EQ(walls.size(), 1u);
    const CQiangGouJian& w = *walls[0];
    EXPECT_EQ(w.thickness, 200);
    ASSERT_EQ(w.path.size(), 2u);
    EXPECT_NEAR(w.path[0].point.y, 100.0, 1e-9);
    EXPECT_NEAR(w.path[1].point.y, 100.0, 1e-9);
    EXPECT_NEAR(std::fabs(w.path[1].point.x - w.path[0].point.x), 3000.0, 1e-9) << "the longer line's length";
    ASSERT_EQ(w.segments.size(), 1u);
    EXPECT_EQ(w.segments[0].loops.size(), 1u);
    EXPECT_EQ(w.segments[0].loops[0].size(), 4u);
}

TEST(WallEdgePairing, GapsThatMakeAWallAndGapsThatDoNot) {
    struct Case {
        double gap;
        int thickness; // 0: no wall
    };
    const Case cases[] = {{200, 200}, {199.95, 200}, {199.85, 199}, {98, 0}, {99, 99}, {1000, 1000}, {1001, 0}};
    for (const Case& c : cases) {
        const auto walls = Walls({Edge(0, 0, 3000, 0), Edge(0, c.gap, 3000, c.gap)});
        if (c.thickness == 0) {
            EXPECT_TRUE(walls.empty()) << c.gap;
        } else {
            ASSERT_EQ(walls.size(), 1u) << c.gap;
            EXPECT_EQ(walls[0]->thickness, c.thickness) << c.gap;
        }
    }
    EXPECT_TRUE(Walls({Edge(0, 0, 150, 0), Edge(0, 200, 150, 200)}).empty()) << "shorter than the gap";
}

TEST(WallEdgePairing, ThreeLinesMakeTwoWallsAndDirectionsGroupWithinTheirTolerance) {
    EXPECT_EQ(Walls({Edge(0, 400, 3000, 400), Edge(0, 0, 3000, 0), Edge(0, 200, 3000, 200)}).size(), 2u);
    const double five = 5.0 * M_PI / 180.0, six = 6.0 * M_PI / 180.0;
    EXPECT_EQ(GroupEdgesByDirection({Edge(0, 0, 1000, 0), Edge(0, 0, 1000 * std::cos(five), 1000 * std::sin(five))}).size(), 1u);
    EXPECT_EQ(GroupEdgesByDirection({Edge(0, 0, 1000, 0), Edge(0, 0, 1000 * std::cos(six), 1000 * std::sin(six))}).size(), 2u);
    EXPECT_TRUE(Walls({Edge(0, 0, 1000, 0), Edge(1500, 0, 3000, 0)}).empty()) << "collinear pieces with a gap";
}

// Three upright pieces 0.06 apart whose starts fall as their x rises compare in a circle piece by
// piece (a before c by x, c before b and b before a by start), so any order of the drawing must
// give the one order built from the exact intercepts: the run from x 0 holds x 0 and 0.06 (within
// 0.1 of 0), ordered by start y, and x 0.12 follows it.
TEST(WallEdgePairing, PiecesWhoseComparisonsCircleSortTheSameWhateverTheirOrder) {
    const WallEdge a = Edge(0, 20, 0, 3020), b = Edge(0.06, 10, 0.06, 3010), c = Edge(0.12, 0, 0.12, 3000);
    const WallEdge partner = Edge(200, 0, 200, 3000);
    std::vector<WallEdge> order = {a, b, c, partner};
    std::sort(order.begin(), order.end(), [](const WallEdge& l, const WallEdge& r) { return l.start.point.x < r.start.point.x; });
    do {
        std::vector<WallEdge> sorted = order;
        SortEdgesByIntercept(sorted);
        ASSERT_EQ(sorted.size(), 4u);
        const double xs[] = {sorted[0].start.point.x, sorted[1].start.point.x, sorted[2].start.point.x, sorted[3].start.point.x};
        EXPECT_EQ(xs[0], 0.06);
        EXPECT_EQ(xs[1], 0.0);
        EXPECT_EQ(xs[2], 0.12);
        EXPECT_EQ(xs[3], 200.0);
        // The collinear pieces pair among themselves (thickness 0, no wall); the last of them,
        // x 0.12, pairs with the line at 200: gap 200 - 0.12 = 199.88, thickness int(199.88 + 0.1) = 199.
        const auto walls = Walls(order);
        ASSERT_EQ(walls.size(), 1u);
        EXPECT_EQ(walls[0]->thickness, 199);
    } while (std::next_permutation(order.begin(), order.end(), [](const WallEdge& l, const WallEdge& r) {
        return l.start.point.x < r.start.point.x;
    }));
}

// Many pieces a hair apart: any two neighbours lie within the tolerance while the ends do not,
// which is where a sort handed the tolerance comparison can run past the list. Each run within
// 0.1 of its lowest is ordered by start y, and the runs keep their intercept order.
TEST(WallEdgePairing, AFanOfNearlyCollinearPiecesSortsIntoRunsByStart) {
    std::vector<WallEdge> pieces;
    for (int k = 0; k < 60; ++k) {
        const double x = 0.03 * ((k * 37) % 60); // 0 .. 1.77, every x once, in a scrambled order
        const double y = 1000.0 - 7.0 * ((k * 37) % 60) + 50.0 * (k % 3);
        pieces.push_back(Edge(x, y, x, y + 3000));
    }
    SortEdgesByIntercept(pieces);
    ASSERT_EQ(pieces.size(), 60u);
    // Pieces at x 0, 0.03, 0.06, 0.09 make the first run (0.12 lies 0.12 past 0): 15 runs of 4.
    int runs = 1;
    double runLow = pieces[0].start.point.x, highest = runLow;
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        const WallEdge& p = pieces[k - 1];
        const WallEdge& q = pieces[k];
        if (q.start.point.x - runLow < 0.1) {
            EXPECT_LE(p.start.point.y, q.start.point.y) << k;
            runLow = std::min(runLow, q.start.point.x);
        } else {
            EXPECT_GT(q.start.point.x, highest) << "a run lies wholly past the one before it, " << k;
            runLow = q.start.point.x;
            ++runs;
        }
        highest = std::max(highest, q.start.point.x);
    }
    EXPECT_EQ(runs, 15);
    // Wherever the tolerance comparison is decided by the intercepts alone (0.1 or more apart),
    // the sorted order keeps it.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            if (std::fabs(EdgeIntercept(pieces[j]) - EdgeIntercept(pieces[i])) >= 0.1) {
                EXPECT_FALSE(EdgeInterceptLess(pieces[j], pieces[i])) << i << " " << j;
            }
}

} // namespace
} // namespace durvane
