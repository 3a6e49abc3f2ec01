/*
 * Runs the top and bottom bar texts through their parsers and compares the resulting rows in a
 * compact form that shows diameters and bar kinds. The parsed rows then feed the bar counts and
 * the weight comparison. An arrangement argument of 0 gives mirrored rows, 1 the alternating
 * order.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "plugins/korvath/specs/bar_row_text.h"

namespace korvath {
namespace {

// A row as text: each bar's diameter, "e" after an erection bar, "n" after a bar not
// anchored into the support.
std::string Describe(const BarRow& row) {
    std::string out;
    for (const KindSpec& b : row.bars) {
        // The blank goes before every bar but the first, so an empty row gives an empty string.
        if (!out.empty()) out += ' ';
        out += std::to_string(b.spec.DiameterMm());
        if (b.kind == KindSpec::kErection) out += 'e';
        if (b.kind == KindSpec::kNotIntoSupport) out += 'n';
    }
    return out;
}

// `rows` and `numbers` run in parallel and need the same length, since the test compares only the
// size of `rows` before indexing both.
struct RowsCase {
    const wchar_t* text;
    bool bottom;
    bool parses;
    std::vector<std::string> rows;
    std::vector<int> numbers;
};

// Row 1 is the first group of a top text but the last group of a bottom text: "6C25 4/2" at the
// top and "6C25 2(-2)/4" at the bottom both put four bars in row 1 and two in row 2.
TEST(BarRowsText, RowsFromTopAndBottomTexts) {
    // The text with \xFF1A is split into two literals because a hex escape takes all hex digits
    // that follow it, here the 4 and the C.
    const RowsCase cases[] = {
        {L"4C25", false, true, {"25 25 25 25"}, {1}},
        {L"2C25+(2C12)", false, true, {"25 12e 12e 25"}, {1}},
        {L"6C25 4/2", false, true, {"25 25 25 25", "25 25"}, {1, 2}},
        {L"4C25/2C22", false, true, {"25 25 25 25", "22 22"}, {1, 2}},
        {L"T:2C25", false, true, {"25 25"}, {1}},
        {L"2C25+1C22+2C20", false, true, {"25 20 22 20 25"}, {1}},
        {L"2C25+2C22", false, true, {"25 22 22 25"}, {1}},
        {L"4X25", false, false, {}, {}},
        {L"B\xFF1A"
         L"4C22",
         true,
         true,
         {"22 22 22 22"},
         {1}},
        {L"6C25 2(-2)/4", true, true, {"25 25 25 25", "25n 25n"}, {1, 2}},
        {L"2C25(-1)", true, true, {"25 25n"}, {1}},
        {L"4C", true, false, {}, {}},
        {L"C2", true, false, {}, {}},
        {L"X4C25", true, false, {}, {}},
        {L"4C25 X", true, true, {"25 25 25 25"}, {1}},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const RowsCase& c = cases[k];
        SCOPED_TRACE(k);
        BarRows rows;
        const bool ok = c.bottom ? ParseBottomBarRowsText(c.text, &rows) : ParseBarRowsText(c.text, &rows, 0);
        EXPECT_EQ(ok, c.parses);
        // Stops the test on a size mismatch, as the loop below indexes the expected rows by the
        // parsed ones.
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(Describe(rows[i]), c.rows[i]) << "row " << i;
            EXPECT_EQ(rows[i].rowNumber, c.numbers[i]) << "row " << i;
        }
    }
}

TEST(BarRowsText, CountsAndWeights) {
    BarRows withErection;
    ASSERT_TRUE(ParseBarRowsText(L"2C25+(2C12)", &withErection, 0));
    // The flag decides whether the two erection bars in brackets are counted.
    EXPECT_EQ(CountRowsBars(withErection, false), 2);
    EXPECT_EQ(CountRowsBars(withErection, true), 4);

    BarRows a, b;
    ASSERT_TRUE(ParseBarRowsText(L"4C25", &a, 0));
    ASSERT_TRUE(ParseBarRowsText(L"2C25+2C28", &b, 0));
    EXPECT_TRUE(SecondRowsHeavier(a, b)) << "as many bars, a larger diameter";
    EXPECT_FALSE(SecondRowsHeavier(b, a));
    // By area 4C28 would win (4 x 28 x 28 = 3136 against 5 x 20 x 20 = 2000), so this pair shows
    // that the number of bars is compared first.
    ASSERT_TRUE(ParseBarRowsText(L"5C20", &a, 0));
    ASSERT_TRUE(ParseBarRowsText(L"4C28", &b, 0));
    EXPECT_FALSE(SecondRowsHeavier(a, b)) << "fewer bars weigh less whatever their size";
}

// Bar 10 goes to the last place, 12 to the first, 14 to the fourth, 16 to the second and 18 to the
// middle.
TEST(BarRowsText, AlternatingArrangementPlacesFromBothEnds) {
    BarRows rows;
    ASSERT_TRUE(ParseBarRowsText(L"1C10+1C12+1C14+1C16+1C18", &rows, 1));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Describe(rows[0]), "12 16 18 14 10");
}

} // namespace
} // namespace korvath
