// What the module reads out of imported drawings, on small fixture lists of drawing entities:
// wall-table rows from a drawn table, and walls from pairs of parallel edge lines.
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

} // namespace
} // namespace durvane
