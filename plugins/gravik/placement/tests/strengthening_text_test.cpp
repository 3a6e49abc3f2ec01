// The strengthening-bar text: which texts lay out a strip, which a hidden beam, which are
// refused; and the bent-off end at a support narrower than the anchorage.
#include <gtest/gtest.h>

#include "plugins/gravik/placement/strengthening_text.h"

namespace gravik {
namespace {

// In a refused row the fields after kind are fillers and are not compared.
struct TextCase {
    const wchar_t* text;
    int kind; // 0 refused
    int width;
    const wchar_t* notation;
    int count;
    int diameter;
};

TEST(StrengtheningText, StripHiddenBeamOrRefused) {
    // A lone bar count such as 2C14 gives kind 6 with width 50 and the whole text as notation.
    // Three parts give kind 7: width, spacing notation, then bars, so 4C16 reads as 4 bars of 16.
    // The notation keeps its dash in C8-150. A width of 20 is refused where 200 passes.
    const TextCase cases[] = {
        {L"2C14", 6, 50, L"2C14", 2, 14},
        {L"200,C6@200,4C16", 7, 200, L"C6@200", 4, 16},
        {L"1200,C8-150,6C20", 7, 1200, L"C8-150", 6, 20},
        {L"C14", 0, 0, L"", 0, 0},
        {L"2C", 0, 0, L"", 0, 0},
        {L"20,C6@200,4C16", 0, 0, L"", 0, 0},
        {L"", 0, 0, L"", 0, 0},
    };
    for (const auto& c : cases) {
        const auto read = ReadStrengtheningText(c.text);
        // A refused row must stop here, because the optional is empty and the checks below
        // dereference it.
        if (c.kind == 0) {
            EXPECT_FALSE(read.has_value()) << "refused: " << testing::PrintToString(std::wstring(c.text));
            continue;
        }
        ASSERT_TRUE(read.has_value()) << testing::PrintToString(std::wstring(c.text));
        EXPECT_EQ(read->kind, c.kind);
        EXPECT_EQ(read->width, c.width);
        EXPECT_EQ(read->notation, c.notation);
        EXPECT_EQ(read->bars.count, c.count);
        EXPECT_EQ(read->bars.diameterByte, c.diameter);
    }
    EXPECT_EQ(std::wstring(kStrengtheningTextRefused), L"!加强筋数据输入不正确，无法计算！");
}

// 275 is 25 more than the plain remainder 400 - 150 = 250. A remainder of only 10 comes back as
// 100, and a negative width gives 0 instead of adding to the anchorage.
TEST(StrengtheningText, ANarrowSupportBendsOffTheRestOfTheAnchorage) {
    EXPECT_EQ(ShortSupportBendOff(150, 400), 275);
    EXPECT_EQ(ShortSupportBendOff(150, 160), 100);
    EXPECT_EQ(ShortSupportBendOff(400, 400), 0) << "the support takes it all";
    EXPECT_EQ(ShortSupportBendOff(-1, 400), 0) << "no support";
    EXPECT_EQ(ShortSupportBendOff(-2, 400), 0);
}

} // namespace
} // namespace gravik
