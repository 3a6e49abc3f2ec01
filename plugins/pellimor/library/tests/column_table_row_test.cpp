// A column table's sub-row read into a detail's numbers, and the drawing made from them.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/library/column_table_row.h"
#include "plugins/pellimor/library/table_detail_shapes.h"
#include "tolvek/sys/cad/cad_text.h"

namespace pellimor {
namespace {

// Checks how the texts of a column table become a drawing. ReadColumnTableRow turns one sub-row's
// texts into sizes, counts and bar specs, or into an empty optional when no detail can be drawn,
// and BuildTableDetailShapes turns those numbers into bar positions and stirrup polylines.
// SplitTableRowByElevation is tested on its own: it cuts a table row into sub-rows by the heights
// of its range texts. Texts owns the text objects and keeps a matching list of raw pointers, which
// is what the readers take, so it has to outlive everything read through that list.
struct Texts {
    std::vector<std::unique_ptr<sys::CadText>> owned;
    std::vector<const sys::CadText*> list;
    const sys::CadText* Add(const wchar_t* s, double x, double y = 0.0, double height = 5.0) {
        owned.push_back(std::make_unique<sys::CadText>(s, -1, sys::Point2d(x, y), height, 0.0, 1.0, 0));
        list.push_back(owned.back().get());
        return owned.back().get();
    }
};

// The table's example row, left to right.
Texts ExampleRow() {
    // Returning this by value leaves the pointers in list valid: the texts live on the heap, and
    // moving the vectors does not move the objects they point to.
    Texts t;
    t.Add(L"基础顶~3.600", 100);
    t.Add(L"600×600", 200);
    t.Add(L"4C25", 300);
    t.Add(L"2C22", 400);
    t.Add(L"2C20", 500);
    t.Add(L"1(4×4)", 600);
    t.Add(L"C10@100/200", 700);
    return t;
}

TEST(ColumnTableRowTest, ExampleRowGivesOneDetail) {
    Texts t = ExampleRow();
    const auto row = ReadColumnTableRow(t.list, L"KZ1");
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->name, L"KZ1");
    EXPECT_EQ(row->bottomText, L"基础顶");
    EXPECT_EQ(row->topText, L"3.600");
    EXPECT_EQ(row->width, 600.0);
    EXPECT_EQ(row->height, 600.0);
    EXPECT_EQ(row->shapeKind, 1);
    EXPECT_EQ(row->barCounts[0], 4);
    EXPECT_EQ(row->barCounts[1], 2);
    EXPECT_EQ(row->barCounts[2], 2);
    EXPECT_EQ(row->legsB, 4);
    EXPECT_EQ(row->legsH, 4);
    // Two middle bars between two corner bars make 2 + 2 = 4 along a side.
    EXPECT_EQ(row->barsAlongB, 4);
    EXPECT_EQ(row->barsAlongH, 4);
    EXPECT_EQ(row->cornerSpec.diameter, 25);
    EXPECT_EQ(row->middleBSpec.diameter, 22);
    EXPECT_EQ(row->middleHSpec.diameter, 20);
    EXPECT_EQ(row->stirrup.Spacing(), 100);
    EXPECT_EQ(row->stirrup.NormalSpacing(), 200);
}

TEST(ColumnTableRowTest, BarTextsAreTakenLeftToRightWhateverTheirOrder) {
    // The texts go in out of order, so only their x can tell the three bar texts apart: 300 is the
    // corner bar, 400 the middle bar along b, 500 the one along h.
    Texts t;
    t.Add(L"2C20", 500);
    t.Add(L"600×600", 200);
    t.Add(L"2C22", 400);
    t.Add(L"4C25", 300);
    t.Add(L"1(4×4)", 600);
    const auto row = ReadColumnTableRow(t.list, L"KZ1");
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->cornerSpec.diameter, 25);
    EXPECT_EQ(row->middleBSpec.diameter, 22);
    EXPECT_EQ(row->middleHSpec.diameter, 20);
}

TEST(ColumnTableRowTest, TotalBarCountGivesBarsPerSide) {
    // With a single bar text, counts of 8 and more are totals around the section and give count /
    // 4 + 1 per side, the corners being shared: 12 / 4 + 1 = 4 and 8 / 4 + 1 = 3. The smaller
    // counts 4, 6 and 7 are taken as bars per side unchanged, so 7C25 gives more bars on a side
    // than 8C25.
    const struct {
        const wchar_t* bars;
        int perSide;
    } cases[] = {{L"12C25", 4}, {L"16C25", 5}, {L"20C25", 6}, {L"4C25", 4}, {L"6C25", 6}, {L"7C25", 7}, {L"8C25", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.perSide);
        Texts t;
        t.Add(L"600×600", 200);
        t.Add(c.bars, 300);
        t.Add(L"1(4×4)", 600);
        const auto row = ReadColumnTableRow(t.list, L"KZ1");
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->barsAlongB, c.perSide);
        EXPECT_EQ(row->barsAlongH, c.perSide);
        // The single bar text also supplies the spec of the middle bars on both sides.
        EXPECT_EQ(row->middleBSpec.diameter, 25);
        EXPECT_EQ(row->middleHSpec.diameter, 25);
    }
}

TEST(ColumnTableRowTest, ACircleTakesTheTotalCountAroundIt) {
    for (const int count : {6, 8, 12, 16}) {
        Texts t;
        t.Add(L"D800", 200);
        const std::wstring bars = std::to_wstring(count) + L"C25";
        t.Add(bars.c_str(), 300);
        const auto row = ReadColumnTableRow(t.list, L"Z1");
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->shapeKind, 4);
        // A circle has no sides to share bars between, so the count is not divided: 8C25 stays 8
        // here, where a rectangle would get 3 per side.
        EXPECT_EQ(row->barsAlongB, count);
        EXPECT_EQ(BuildTableDetailShapes(*row).bars.size(), static_cast<std::size_t>(count));
    }
}

TEST(ColumnTableRowTest, TextShapesReadAsSizesLegsOrDiameter) {
    // Without a zero in it, a pair of numbers is read as leg counts and the size stays 0. The two
    // halves are not read alike: 455x455 keeps a single 5 on the left but the whole 455 on the
    // right, and x4 with nothing on the left gives 0. A diameter fills both width and height.
    const struct {
        const wchar_t* text;
        double width, height;
        int kind, m, n;
    } cases[] = {
        {L"600×600", 600, 600, 1, 0, 0},
        {L"500x700", 500, 700, 1, 0, 0},
        {L"455x455", 0, 0, 1, 5, 455},  // no "0": leg counts, not a size
        {L"4x4", 0, 0, 1, 4, 4},
        {L"x4", 0, 0, 1, 0, 4},
        {L"1(5×4)", 0, 0, 1, 5, 4},
        {L"D800", 800, 800, 4, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " " << c.m << " " << c.kind);
        Texts t;
        t.Add(c.text, 100);
        // A row without a bar count is refused, so each case needs this text to get a result that
        // can be examined.
        t.Add(L"12C25", 300);
        const auto row = ReadColumnTableRow(t.list, L"KZ1");
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->width, c.width);
        EXPECT_EQ(row->height, c.height);
        EXPECT_EQ(row->shapeKind, c.kind);
        EXPECT_EQ(row->legsB, c.m);
        EXPECT_EQ(row->legsH, c.n);
    }
}

TEST(ColumnTableRowTest, RangeSplitsAtTheFirstTildeElseTheFirstHyphen) {
    // A leading minus counts as the first hyphen when there is no tilde, so -0.050-3.600 gets an
    // empty bottom text. The full-width tilde U+FF5E splits like the plain one. Its literal is
    // written in two pieces because a hex escape takes every hex digit that follows and would
    // swallow the 7 of 7.200.
    const struct {
        const wchar_t* text;
        const wchar_t* bottom;
        const wchar_t* top;
    } cases[] = {
        {L"-0.050~3.600", L"-0.050", L"3.600"},
        {L"-0.050-3.600", L"", L"0.050-3.600"},
        {L"3.600\xFF5E" L"7.200", L"3.600", L"7.200"},
        {L"3.600-7.200", L"3.600", L"7.200"},
    };
    for (const auto& c : cases) {
        Texts t;
        t.Add(c.text, 100);
        t.Add(L"12C25", 300);
        const auto row = ReadColumnTableRow(t.list, L"KZ1");
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->bottomText, c.bottom);
        EXPECT_EQ(row->topText, c.top);
    }
}

TEST(ColumnTableRowTest, TooFewBarsPerSideRefusesTheDetail) {
    // A side needs a bar at each end, so at least two. 1C25 is below 8 and stays one bar per side;
    // in the last case both texts are sizes and there is no bar count at all.
    for (const wchar_t* bars : {L"1C25", L"(1C25)", L"600×600"}) {
        Texts t;
        t.Add(L"600×600", 100);
        t.Add(bars, 300);
        EXPECT_FALSE(ReadColumnTableRow(t.list, L"KZ1").has_value());
    }
    EXPECT_FALSE(ReadColumnTableRow({}, L"KZ1").has_value());
}

TEST(ColumnTableRowTest, CountsBeyondAnySectionRefuseTheDetail) {
    // The limit of 10000 is inclusive and applies both to the legs and to the bars per side worked
    // out from a total: 39996 / 4 + 1 = 10000 passes, while 65535 / 4 + 1 = 16384 does not. A
    // negative leg count is accepted.
    const struct {
        const wchar_t* legs;
        const wchar_t* bars;
        bool drawn;
    } cases[] = {
        {L"1(10000×4)", L"4C25", true},
        {L"1(10001×4)", L"4C25", false},
        {L"1(4×2147483647)", L"4C25", false},
        {L"1(4×4)", L"65535C25", false},  // 16384 a side
        {L"1(4×4)", L"39996C25", true},   // 10000 a side
        {L"1(-5×4)", L"4C25", true},      // no inner legs across b
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.legs << " " << c.bars);
        Texts t;
        t.Add(L"600×600", 100);
        t.Add(c.bars, 200);
        t.Add(c.legs, 300);
        const auto row = ReadColumnTableRow(t.list, L"KZ1");
        EXPECT_EQ(row.has_value(), c.drawn);
        // A refused row holds no value, so dereferencing it to build shapes would be undefined
        // behaviour.
        if (row) {
            EXPECT_LE(BuildTableDetailShapes(*row).stirrups.size(), 10000U);
        }
    }
}

TEST(ColumnTableRowTest, HostileIntegersStayWithinRange) {
    // Leading blanks are skipped, a sign is accepted and reading stops at the first character that
    // is not a digit.
    EXPECT_EQ(ReadTableInteger(L"  -12x", 0), -12);
    EXPECT_EQ(ReadTableInteger(L"abc", 0), 0);
    // A number too large for an int is held at the largest int instead of wrapping round.
    EXPECT_EQ(ReadTableInteger(L"99999999999999999999999", 0), 2147483647);
    // Index 5 lies past the end of a two-character text, which reads as 0.
    EXPECT_EQ(ReadTableInteger(L"12", 5), 0);
}

TEST(SplitTableRowByElevationTest, BandsOfTheRangeTexts) {
    Texts t;
    // Taking each text from its y up to y + height, the two range texts span 0 to 5 and 20 to 25.
    // The size at 1 to 6 meets only the lower band, the bar text at 0 to 25 meets both and goes
    // into both sub-rows, and the text at 12 to 14 meets neither and is left out.
    const sys::CadText* low = t.Add(L"基础顶~3.600", 100, 0, 5);
    const sys::CadText* high = t.Add(L"3.600~7.200", 100, 20, 5);
    const sys::CadText* lowSize = t.Add(L"600×600", 200, 1, 5);
    const sys::CadText* both = t.Add(L"12C25", 300, 0, 25);
    const sys::CadText* none = t.Add(L"1(4×4)", 400, 12, 2);
    const auto subRows = SplitTableRowByElevation(t.list);
    ASSERT_EQ(subRows.size(), 2U);
    EXPECT_EQ(subRows[0], (std::vector<const sys::CadText*>{low, lowSize, both}));
    EXPECT_EQ(subRows[1], (std::vector<const sys::CadText*>{high, both}));
    (void)none;

    Texts plain;
    plain.Add(L"600×600", 200);
    plain.Add(L"12C25", 300);
    // Without a range text there are no bands to cut by, so the whole row comes back as one
    // sub-row.
    const auto one = SplitTableRowByElevation(plain.list);
    ASSERT_EQ(one.size(), 1U);
    EXPECT_EQ(one[0].size(), 2U);
}

std::vector<double> Xs(const TableDetailStirrup& s) {
    std::vector<double> xs;
    for (const auto& v : s.vertices) {
        xs.push_back(v.x);
    }
    return xs;
}

TEST(TableDetailShapesTest, SquareWithFourLegsEachWay) {
    Texts t = ExampleRow();
    const auto row = ReadColumnTableRow(t.list, L"KZ1");
    ASSERT_TRUE(row.has_value());
    const TableDetailShapes shapes = BuildTableDetailShapes(*row);
    // Four bars on each of the two b sides make 8, and the h sides add two middle bars each, since
    // their corners are already counted: 8 + 4 = 12. Bars 0 to 7 belong to the b sides, with even
    // indexes stepping along x, and the h sides start at 8.
    ASSERT_EQ(shapes.bars.size(), 12U);
    EXPECT_FLOAT_EQ(shapes.bars[0].x, 40.0F);
    // Bar centres lie 40 in from the faces, so four bars share 600 - 80 = 520 in three steps of
    // 173.33.
    EXPECT_FLOAT_EQ(shapes.bars[2].x, 40.0F + 520.0F / 3);
    EXPECT_NEAR(shapes.bars[2].x, 213.33, 0.01);
    EXPECT_NEAR(shapes.bars[4].x, 386.67, 0.01);
    EXPECT_FLOAT_EQ(shapes.bars[6].x, 560.0F);
    EXPECT_EQ(shapes.bars[0].spec.diameter, 25);
    EXPECT_EQ(shapes.bars[2].spec.diameter, 22);
    EXPECT_EQ(shapes.bars[2].highStub, 1);
    EXPECT_EQ(shapes.bars[8].spec.diameter, 20);  // first bar of the h sides
    EXPECT_NEAR(shapes.bars[8].y, 213.33, 0.01);
    ASSERT_EQ(shapes.stirrups.size(), 3U);  // outer hoop, vertical and horizontal inner hoops
    // The outer hoop provides two of the four legs; the inner hoop provides the other two and runs
    // through the two middle bars.
    EXPECT_NEAR(shapes.stirrups[1].vertices[0].x, 213.33, 0.01);
    EXPECT_NEAR(shapes.stirrups[1].vertices[1].x, 386.67, 0.01);
    EXPECT_NEAR(shapes.stirrups[2].vertices[0].y, 213.33, 0.01);
    EXPECT_NEAR(shapes.stirrups[2].vertices[2].y, 386.67, 0.01);
}

TEST(TableDetailShapesTest, VerticalLegCounts) {
    const sys::GradeDiameter g(3, 25);
    // Bars run from 40 to 460. Five of them stand at 40, 145, 250, 355 and 460, and five legs
    // leave three inner ones: the first two join into a closed hoop of five vertices, the last is
    // a single line of two. A lone inner leg goes to the middle bar, or with four bars to the one
    // left of the middle, 40 + 140 = 180. Up to two legs need no inner stirrup.
    const struct {
        double width;
        int nb, m;
        std::vector<std::vector<double>> inner;  // x of each inner stirrup's vertices
    } cases[] = {
        {500, 5, 5, {{145, 250, 250, 145, 145}, {355, 355}}},
        {500, 5, 3, {{250, 250}}},
        {500, 4, 3, {{250 - 70, 250 - 70}}},
        {500, 5, 2, {}},
        {500, 5, 1, {}},
        {500, 5, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "nb " << c.nb << " m " << c.m);
        // The two 2s add no inner stirrups in the other direction, so everything after the outer
        // hoop at index 0 is a vertical leg.
        const TableDetailShapes shapes = BuildTableDetailShapes(c.width, 500, 1, c.nb, 2, 2, c.m, g, g, g);
        ASSERT_EQ(shapes.stirrups.size(), 1 + c.inner.size());
        for (std::size_t i = 0; i < c.inner.size(); ++i) {
            const auto xs = Xs(shapes.stirrups[i + 1]);
            ASSERT_EQ(xs.size(), c.inner[i].size());
            for (std::size_t v = 0; v < xs.size(); ++v) {
                EXPECT_NEAR(xs[v], c.inner[i][v], 1e-9);
            }
        }
    }
}

TEST(TableDetailShapesTest, CircleSpreadsBarsFromTheTop) {
    const sys::GradeDiameter g(3, 25);
    // For a circle the first number is the diameter, and the height of 0 plays no part. The centre
    // is at (0, 400) and the bars sit on a radius of 400 - 40 = 360, so the first is at y = 760
    // and the third, two steps of 45° on, is at x = -360.
    const TableDetailShapes shapes = BuildTableDetailShapes(800, 0, 4, 8, 0, 0, 0, g, g, g);
    ASSERT_EQ(shapes.bars.size(), 8U);
    EXPECT_NEAR(shapes.bars[0].x, 0.0, 1e-3);
    EXPECT_NEAR(shapes.bars[0].y, 760.0, 1e-3);
    EXPECT_NEAR(shapes.bars[2].x, -360.0, 1e-3);  // counter-clockwise
    for (const auto& bar : shapes.bars) {
        EXPECT_NEAR(std::hypot(bar.x, bar.y - 400.0), 360.0, 1e-3);
    }
    ASSERT_EQ(shapes.stirrups.size(), 1U);
    EXPECT_EQ(shapes.stirrups[0].hookStart, 0);
}

TEST(TableDetailShapesTest, TooFewBarsDrawNothing) {
    const sys::GradeDiameter g(3, 25);
    EXPECT_TRUE(BuildTableDetailShapes(600, 600, 1, 1, 4, 4, 4, g, g, g).bars.empty());
    // Here the bar counts are large enough; it is shape kind 2 that yields no outline.
    EXPECT_TRUE(BuildTableDetailShapes(600, 600, 2, 4, 4, 4, 4, g, g, g).outline.empty());
}

} // namespace
} // namespace pellimor
