#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/specs/bar_row.h"
#include "plugins/korvath/specs/bar_row_text.h"

namespace korvath {
namespace {

// A row as text: each bar's spec, with "'" for an erection bar and "!" for a bar that does
// not extend into the support; then "#" and the row number.
std::wstring Show(const BarRow& row) {
    std::wstring out;
    for (const KindSpec& bar : row.bars) {
        if (!out.empty()) out += L' ';
        out += bar.spec.Format();
        if (bar.kind == KindSpec::kErection) out += L'\'';
        if (bar.kind == KindSpec::kNotIntoSupport) out += L'!';
    }
    return out + L" #" + std::to_wstring(row.rowNumber);
}

std::vector<std::wstring> Show(const std::vector<BarRow>& rows) {
    std::vector<std::wstring> out;
    for (const BarRow& row : rows)
        out.push_back(Show(row));
    return out;
}

std::vector<BarRow> Top(const wchar_t* text, std::uint8_t arrangement = 0) {
    std::vector<BarRow> rows;
    EXPECT_TRUE(ParseBarRowsText(text, &rows, arrangement)) << "top text refused";
    return rows;
}

std::vector<BarRow> Bottom(const wchar_t* text) {
    std::vector<BarRow> rows;
    EXPECT_TRUE(ParseBottomBarRowsText(text, &rows)) << "bottom text refused";
    return rows;
}

using Rows = std::vector<std::wstring>;

TEST(BarRowText, TopBarTexts) {
    const struct {
        const wchar_t* text;
        Rows rows;
    } cases[] = {
        {L"4C25", {L"C25 C25 C25 C25 #1"}},
        {L"2C25+(2C12)", {L"C25 C12' C12' C25 #1"}},
        {L"2C25+\uFF082C12\uFF09", {L"C25 C12' C12' C25 #1"}},
        // A full-width closing bracket marks the bars before it as erection bars even
        // without an opening one; an ASCII one needs its opening bracket (refused below).
        {L"2C25+2C12\uFF09", {L"C25 C12' C12' C25 #1"}},
        {L"6C25 4/2", {L"C25 C25 C25 C25 #1", L"C25 C25 #2"}},
        {L"4C25/2C22", {L"C25 C25 C25 C25 #1", L"C22 C22 #2"}},
        {L"T:2C25", {L"C25 C25 #1"}},
        {L"B\uFF1A4C22", {L"C22 C22 C22 C22 #1"}},
        {L"2C25+2C22", {L"C25 C22 C22 C25 #1"}},
        {L"2C25+1C22+2C20", {L"C25 C20 C22 C20 C25 #1"}},
        // Counts beyond the bars give a shorter row; bars no count covers stay out.
        {L"4C25 2/4", {L"C25 C25 #1", L"C25 C25 #2"}},
        {L"6C25 2/2", {L"C25 C25 #1", L"C25 C25 #2"}},
        // A "/" that no digit follows takes the next character along and records nothing.
        {L"6C25 4/ ", {L"C25 C25 C25 C25 #1"}},
        {L"4C25   ", {L"C25 C25 C25 C25 #1"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Show(Top(c.text)), c.rows) << c.text;
    }
}

TEST(BarRowText, TopBarTextsRefused) {
    for (const wchar_t* text : {L"X2C25", L"2C25+J", L"2C25 (", L"2C25?2C20", L"2C25+2C12)"}) {
        std::vector<BarRow> rows(1);
        EXPECT_FALSE(ParseBarRowsText(text, &rows, 0)) << text;
        EXPECT_TRUE(rows.empty());
    }
}

TEST(BarRowText, ATopTextIsReadUpToItsFirst254Characters) {
    // 60 items "1C25+" make 300 characters; the first 254 hold 50 whole items and then
    // "1C25" (characters 250 to 253): 51 bars in the one row.
    std::wstring text;
    for (int i = 0; i < 60; ++i)
        text += L"1C25+";
    const std::vector<BarRow> rows = Top(text.c_str());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].bars.size(), 51u);
}

TEST(BarRowText, AlternateArrangementForPileBeams) {
    // Bars 1..5 go to the places 5, 1, 4, 2, 3.
    EXPECT_EQ(Show(Top(L"1C10+1C12+1C14+1C16+1C18", 1)), Rows{L"C12 C16 C18 C14 C10 #1"});
    EXPECT_EQ(Show(Top(L"1C10+1C12", 1)), Rows{L"C10 C12 #1"});
}

TEST(BarRowText, BottomBarTexts) {
    const struct {
        const wchar_t* text;
        Rows rows;
    } cases[] = {
        {L"6C25 2(-2)/4", {L"C25 C25 C25 C25 #1", L"C25! C25! #2"}},
        {L"2C25(-1)", {L"C25 C25! #1"}},
        {L"2C25\uFF08\u20142\uFF09", {L"C25! C25! #1"}},
        {L"4C25/2C22", {L"C22 C22 #1", L"C25 C25 C25 C25 #2"}},
        {L"B\uFF1A4C22", {L"C22 C22 C22 C22 #1"}},
        // A mark larger than its bars reaches back into the same row only.
        {L"2C20/2C25+1C22(-2)", {L"C25 C22! C25! #1", L"C20 C20 #2"}},
        // Once a bar has been read, a character the notation cannot hold is passed over.
        {L"4C25 X", {L"C25 C25 C25 C25 #1"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Show(Bottom(c.text)), c.rows) << c.text;
    }
    std::vector<BarRow> rows(1);
    EXPECT_FALSE(ParseBottomBarRowsText(L"X4C25", &rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(ParseBottomBarRowsText(L"2C", &rows));
}

TEST(BarRowText, BottomRowTablesAreBoundedForHundredsOfRows) {
    // 60 rows of one bar each: the tables hold 52 rows; the counts of the later rows are
    // dropped, never written past the tables.
    std::wstring text = L"60C20 1";
    for (int i = 1; i < 60; ++i)
        text += L"/1";
    std::vector<BarRow> rows;
    ASSERT_TRUE(ParseBottomBarRowsText(text, &rows));
    ASSERT_EQ(rows.size(), 52u);
    EXPECT_EQ(rows.front().rowNumber, 1);
    EXPECT_EQ(rows.back().rowNumber, 52);

    // Bars after the last table row are left out the same way.
    std::wstring slashes = L"1C20";
    for (int i = 0; i < 80; ++i)
        slashes += L"/1C20";
    ASSERT_TRUE(ParseBottomBarRowsText(slashes, &rows));
    EXPECT_EQ(rows.size(), 52u);
}

TEST(BarRowText, RandomTextsGiveWellFormedRowsOrNone) {
    // Texts from pieces of the notation and single characters the parsers look at, read
    // under the sanitizers: nothing is read past a text's end, refused texts leave no rows,
    // and the rows that come out are numbered in order and hold bars.
    const std::vector<std::wstring> pieces = {
        L"2C25", L"4C22", L"1C18",    L"(2C12)", L"\uFF082C12\uFF09",
        L"/",    L" ",    L"+",       L"4/2",    L"2(-2)/4",
        L"(-1)", L"B:",   L"T\uFF1A", L"X",      L"12",
        L"/",    L"(",    L")",       L"-",      L"\u2014",
        L"9",    L"C",    L"0",       L"3/",
    };
    std::mt19937 random(20261217);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    int withRows = 0;
    for (int i = 0; i < 2000; ++i) {
        std::wstring text;
        for (int k = length(random); k > 0; --k)
            text += pieces[pick(random)];
        std::vector<BarRow> rows;
        const bool top = ParseBarRowsText(text, &rows, static_cast<std::uint8_t>(i % 2));
        if (!top) {
            EXPECT_TRUE(rows.empty()) << text;
        }
        withRows += rows.empty() ? 0 : 1;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].rowNumber, static_cast<int>(r) + 1) << text;
            EXPECT_FALSE(rows[r].bars.empty()) << text;
        }
        const bool bottom = ParseBottomBarRowsText(text, &rows);
        if (!bottom) {
            EXPECT_TRUE(rows.empty()) << text;
        }
        withRows += rows.empty() ? 0 : 1;
        EXPECT_LE(rows.size(), 52u) << text;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_FALSE(rows[r].bars.empty()) << text;
            EXPECT_GE(rows[r].rowNumber, 1) << text;
            if (r > 0) {
                EXPECT_GT(rows[r].rowNumber, rows[r - 1].rowNumber) << text;
            }
        }
    }
    EXPECT_GT(withRows, 200) << "the texts must give rows often enough to test them";
}

TEST(BarRowText, NotAnchoredMark) {
    const struct {
        const wchar_t* text;
        int read;
        int value;
    } cases[] = {
        {L"(-2)", 4, 2}, {L"\uFF082\uFF09", 3, 2}, {L"(\u20142)", 4, 2}, {L"(-12)x", 5, 12},
        {L"(-)", 0, -1}, {L"(-2", 0, -1},          {L"-2)", 0, -1},      {L"(-123)", 0, -1},
    };
    for (const auto& c : cases) {
        int value = -1;
        EXPECT_EQ(ParseNotAnchoredMark(c.text, &value), c.read) << c.text;
        EXPECT_EQ(value, c.value);
    }
}

TEST(BarRowCounts, LoadBearingAndHeavierRows) {
    const std::vector<BarRow> withErection = Top(L"2C25+(2C12)");
    EXPECT_EQ(CountRowsBars(withErection, 0), 2);
    EXPECT_EQ(CountRowsBars(withErection, 1), 4);

    int diameter = 30;
    EXPECT_EQ(CountBarsAndMaxDiameter(Top(L"4C25/2C22"), &diameter), 6);
    EXPECT_EQ(diameter, 30) << "only raised";

    EXPECT_TRUE(SecondRowsHeavier(Top(L"4C25"), Top(L"2C25+2C28")));
    EXPECT_FALSE(SecondRowsHeavier(Top(L"5C20"), Top(L"4C28")));
    EXPECT_FALSE(SecondRowsHeavier(Top(L"2C25+2C28"), Top(L"4C25")));
    EXPECT_TRUE(SecondRowsHeavier(Top(L"4C28"), Top(L"5C20")));
}

TEST(BarRowArrangement, SymmetricRowsMirrorTheirRunsAboutTheCentre) {
    auto arrange = [](std::vector<int> diameters) {
        std::vector<KindSpec> bars;
        for (int d : diameters)
            bars.push_back(KindSpec::FromSpec(RebarSpec{3, static_cast<std::uint8_t>(d)}));
        ArrangeRowSymmetric(bars);
        std::vector<int> out;
        for (const KindSpec& b : bars)
            out.push_back(b.spec.DiameterMm());
        return out;
    };
    EXPECT_EQ(arrange({25, 25}), (std::vector<int>{25, 25}));
    EXPECT_EQ(arrange({25, 25, 22, 22}), (std::vector<int>{25, 22, 22, 25}));
    EXPECT_EQ(arrange({25, 25, 22, 20, 20}), (std::vector<int>{25, 20, 22, 20, 25}));
    // Runs of two on the scale 54 meet at 18 and 36: below the centre the later run lies
    // outside, above it the earlier one, so the row stays mirrored.
    EXPECT_EQ(arrange({25, 25, 20, 20, 16, 16}), (std::vector<int>{25, 16, 20, 20, 16, 25}));
    // Two runs of one both lie at the centre and keep the order the exchange leaves them in.
    EXPECT_EQ(arrange({25, 25, 20, 16}), (std::vector<int>{25, 16, 20, 25}));
    EXPECT_EQ(arrange({25, 25, 20, 20, 18}), (std::vector<int>{25, 20, 18, 20, 25}));

    // A row far longer than any beam's (only a damaged file holds one) is still arranged,
    // corners outside.
    std::vector<KindSpec> many;
    for (int i = 0; i < 20000; ++i) {
        const int d = i < 2 ? 32 : 10 + i % 3;
        many.push_back(KindSpec::FromSpec(RebarSpec{3, static_cast<std::uint8_t>(d)}));
    }
    ArrangeRowSymmetric(many);
    EXPECT_EQ(many.front().spec.DiameterMm(), 32);
    EXPECT_EQ(many.back().spec.DiameterMm(), 32);
}

} // namespace
} // namespace korvath
