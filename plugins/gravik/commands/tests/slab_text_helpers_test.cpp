// The texts the slab commands read: whole-text tests, integers and lists, trimming, bar-end
// symbols, and the bar count over a length with the project's rounding digit.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/end_texts.h"
#include "plugins/gravik/common/slab_texts.h"
#include "plugins/gravik/common/tests/slab_host.h"

namespace gravik {
namespace {

TEST(SlabTextHelpers, WholeTextTestsAndIntegers) {
    EXPECT_TRUE(IsIntegerText(L"-120"));
    EXPECT_FALSE(IsIntegerText(L"12a"));
    EXPECT_FALSE(IsIntegerText(L"-"));
    EXPECT_TRUE(IsLowerCaseWord(L"fs"));
    EXPECT_FALSE(IsLowerCaseWord(L"Fs"));
    EXPECT_FALSE(IsLowerCaseWord(L""));
    // The number is found inside the text, sign included, unlike the whole-text test above. Text
    // without digits gives 0, which a caller cannot tell from a real zero.
    EXPECT_EQ(ParseIntegerText(L"H-30"), -30);
    EXPECT_EQ(ParseIntegerText(L"abc"), 0);
    EXPECT_EQ(RegexFirstMatch(L"C10@200+C8@150", L"C\\d+"), L"C10");
    EXPECT_EQ(RegexFirstMatch(L"abc", L"\\d+"), L"");
    EXPECT_EQ(RegexFirstMatch(L"abc", L"(("), L"") << "a pattern that does not compile matches nothing";
    // Empty pieces are kept, so positions in the list match those in the text, and an empty text
    // still gives one piece.
    EXPECT_EQ(SplitText(L"a++b", L'+'), (std::vector<std::wstring>{L"a", L"", L"b"}));
    EXPECT_EQ(SplitText(L"", L'+'), (std::vector<std::wstring>{L""}));
    // Both bounds are exclusive: 49 and 9999 themselves are dropped, as is the piece that is no
    // number.
    EXPECT_EQ(SplitIntegersInRange(L"1000+50+49+abc+9999", L'+', 49, 9999), (std::vector<std::int32_t>{1000, 50}));
    EXPECT_EQ(SumOfInts({1000, 50, -20}), 1030);
    std::wstring t = L" \t 拾取\r\n";
    // Each trim works in place on its own side only, so the leading blanks survive until TrimLeft.
    TrimRight(t);
    EXPECT_EQ(t, L" \t 拾取");
    TrimLeft(t);
    EXPECT_EQ(t, L"拾取");
    std::wstring both = L"\v a b \f";
    Trim(both);
    EXPECT_EQ(both, L"a b");
    EXPECT_EQ(ToUpperAscii(L"fs丝"), L"FS丝");
}

TEST(SlabTextHelpers, BarEndSymbolsAndTheirLabels) {
    // A recognised symbol is replaced in place by its label. An unknown lower-case word is
    // upper-cased, "xy" to "XY", while "Fs" stays as typed. Kind 0 is a valid symbol, so failure
    // has to be tested as -1.
    struct Case {
        const wchar_t* typed;
        int kind;
        const wchar_t* after;
    } cases[] = {
        {L"fs", 7, L"反丝"}, {L"Fs", -1, L"Fs"}, {L"0", -1, L"0"},  {L"", -1, L""},    {L"+", 0, L"搭"},
        {L"t", 4, L"套"},    {L"/-", 5, L"反"},  {L"/", 6, L"丝"},  {L"长丝", 8, L"长丝"}, {L"对", 10, L"对"},
        {L"xy", -1, L"XY"},
    };
    for (const Case& c : cases) {
        std::wstring text = c.typed;
        EXPECT_EQ(ParseBarEndSymbol(text), c.kind) << c.typed;
        EXPECT_EQ(text, c.after) << c.typed;
    }
}

TEST(SlabTextHelpers, BarCountsFollowTheRoundingDigit) {
    testing::SlabHost host;
    // (1000 - 2 x 50) / 200 = 4.5 spaces; + 2.001 - f/10.
    struct Case {
        int digit;
        int count;
    } cases[] = {{5, 6}, {0, 6}, {1, 5}}; // 1 is read as 9: trunc(6.501 - 0.9) = 5
    // Digit 5 gives 4.5 + 2.001 - 0.5 = 6.001 and digit 0 gives 6.501, both cut to 6.
    for (const Case& c : cases) {
        // The digit is read from the document on each call, so a change takes effect at once.
        host.document.countRounding = c.digit;
        EXPECT_EQ(BarCountInLength(1000, 200, 50), c.count) << c.digit;
    }
    // On the boundary: 1299 / 1000 = 1.299 spaces, + 2.001 - 0.3 = 3.000 by hand; the digit's
    // 0.3 as a float is 0.300000012, so the sum is 2.99999999 and the count 2.
    host.document.countRounding = 3;
    EXPECT_EQ(BarCountInLength(1299, 1000, 0), 2);
    // The length would hold 90 spaces, so the zero comes from the spacing alone.
    EXPECT_EQ(BarCountInLength(1000, 10, 50), 0) << "a spacing of 10 or less";
    // 150 - 2 x 50 leaves exactly 50, so the limit itself still counts as too short.
    EXPECT_EQ(BarCountInLength(150, 200, 50), 0) << "no more than 50 between the edge distances";
}

} // namespace
} // namespace gravik
