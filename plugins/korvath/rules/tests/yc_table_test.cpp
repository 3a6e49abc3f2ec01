/*
 * Checks YC_Table and its rows: the default contents, the choice of a row for a bar, and the
 * reading and showing of grid cells. Lookup searches from the last row back to row 1 and falls
 * back on row 0, so these cases rely on the defaults standing in ascending order. The cell tests
 * pair ParseCell with FormatCell, because a shown text has to read back to an equal row.
 */
#include "plugins/korvath/rules/yc_table.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

RebarSpec Bar(int grade, int diameter)
{
    return RebarSpec{static_cast<std::uint8_t>(grade), static_cast<std::uint8_t>(diameter)};
}

TEST(YCTableDefaults, RowsJointsAndStockLengths)
{
    const YC_Table table;
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_TRUE(table.enabled);
    const wchar_t* expected[3][5] = {
        {L"默认", L"搭接", L"搭接", L"搭接", L"9000,6000,4500,3000"},
        {L"C16", L"单面焊", L"搭接", L"对焊", L"12000,9000,8000,6000,4000,3000"},
        {L"C20", L"套筒", L"套筒", L"套筒", L"12000,9000,8000,6000,4000,3000"},
    };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 5; ++c) EXPECT_EQ(table.rows[r].FormatCell(c), expected[r][c]) << r << "," << c;
    }
    EXPECT_EQ(table.rows[0].FormatCell(5), L"");
    // The stock lengths follow the diameter: from 16 mm up a row gets the long list, and 14 mm
    // gets the short one that the default row also has.
    EXPECT_EQ(YCRow::Make(3, 14, 0, 0, 0).FormatCell(4), L"9000,6000,4500,3000");
}

struct YcTableLookupCase {
    int grade;
    int diameter;
    const wchar_t* part;
    int row;
    JointType joint;
};

TEST(YCTableLookup, ChoosesTheLargestDiameterNotAboveTheBarsOfItsGrade)
{
    const YC_Table table;
    // A C18 bar skips the C20 row and takes C16. C12 lies below both graded rows and grade 2 has
    // no row, so both fall back on row 0. The half-millimetre flag shares the diameter field and
    // does not keep the bar from the C20 row.
    const YcTableLookupCase cases[] = {
        {3, 18, L"面筋", 1, kJointSingleWeld}, {3, 18, L"底筋", 1, kJointButtWeld},
        {3, 16, L"腰筋", 1, kJointLap},        {3, 25, L"面筋", 2, kJointSleeve},
        {3, 12, L"面筋", 0, kJointLap},        {2, 25, L"面筋", 0, kJointLap},
        {3, 20 | RebarSpec::kHalfMillimetre, L"底筋", 2, kJointSleeve},
    };
    for (const YcTableLookupCase& c : cases) {
        // Neither starting value is an expected answer, so an output that Lookup left untouched
        // fails the comparison.
        JointType joint = 99;
        std::vector<int> lengths = {1};
        table.Lookup(c.part, Bar(c.grade, c.diameter), &joint, &lengths);
        EXPECT_EQ(joint, c.joint) << c.grade << " " << c.diameter;
        const std::vector<std::uint16_t>& want = table.rows[c.row].stockLengths;
        EXPECT_EQ(lengths, std::vector<int>(want.begin(), want.end())) << c.diameter;
    }
}

TEST(YCTableLookup, UnknownPartKeepsTheJointAndAnEmptyTableAnswersNothing)
{
    const YC_Table table;
    JointType joint = kJointDoubleWeld;
    // 箍筋 is none of the three parts that Lookup knows, and a null length list is allowed.
    table.Lookup(L"箍筋", Bar(3, 20), &joint, nullptr);
    EXPECT_EQ(joint, kJointDoubleWeld);

    YC_Table empty;
    empty.rows.clear();
    std::vector<int> lengths = {7};
    empty.Lookup(L"面筋", Bar(3, 20), &joint, &lengths);
    EXPECT_EQ(joint, kJointDoubleWeld);
    EXPECT_EQ(lengths, std::vector<int>{7});
}

struct CellCase {
    int column;
    const wchar_t* text;
    bool taken;
    const wchar_t* shown;
};

TEST(YCRowParseCell, TypedTextsAreTakenOrRefused)
{
    // Refused diameters leave the row at A8. "J10" fails because J is no grade letter and the
    // digits must then start at once. In column 4 a number at the end counts above 1000 and up to
    // 12000, while one followed by another character counts above 500: 600 is kept in the middle
    // but dropped at the end.
    const CellCase cases[] = {
        {0, L"c20", true, L"C20"},
        {0, L"20", true, L"C20"},
        {0, L"B12x", true, L"B12"},
        {0, L"C0", false, L"A8"},
        {0, L"默认", false, L"A8"},
        {0, L"", false, L"A8"},
        {0, L"C128", false, L"A8"},
        {0, L"J10", false, L"A8"},
        {1, L"反丝套筒", true, L"反丝套筒"},
        {1, L"焊", true, L"无接头"},
        {4, L"9000,600,12000", true, L"12000,9000,600,"},
        {4, L"13000,", true, L"13000,"},
        {4, L"12000,1001", true, L"12000,1001"},
        {4, L"9000,600", true, L"9000"},
        {4, L"9000,13000", true, L"9000"},
        {4, L"500,1000", true, L""},
        {4, L"70000,6000", true, L"6000"},
        {4, L"99999999999999999999,3000", true, L"3000"},
        {4, L"", true, L""},
        {5, L"1", false, L""},
    };
    for (const CellCase& c : cases) {
        YCRow row = YCRow::Make(1, 8, 0, 0, 0);
        EXPECT_EQ(row.ParseCell(c.column, c.text), c.taken) << c.column << " " << c.taken;
        EXPECT_EQ(row.FormatCell(c.column), c.shown) << c.column;
        // Starting from a copy means that a refused text, as in column 5, also compares equal.
        YCRow again = row;
        again.ParseCell(c.column, row.FormatCell(c.column));
        EXPECT_EQ(again, row) << "what is shown reads back the same: " << c.column;
    }
}

TEST(YCRowOrder, GradeThenDiameter)
{
    EXPECT_TRUE(YCRowLess(YCRow::Make(2, 25, 0, 0, 0), YCRow::Make(3, 12, 0, 0, 0)));
    EXPECT_TRUE(YCRowLess(YCRow::Make(3, 12, 0, 0, 0), YCRow::Make(3, 16, 0, 0, 0)));
    // Equal rows are not less than each other, as a strict ordering for sorting requires.
    EXPECT_FALSE(YCRowLess(YCRow::Make(3, 16, 0, 0, 0), YCRow::Make(3, 16, 0, 0, 0)));
}

} // namespace
} // namespace korvath
