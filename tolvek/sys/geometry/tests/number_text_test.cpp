// FormatNumber, FormatThousandths, ParseDouble, ParseProductOrRange and IntPow.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <limits>
#include <string>

#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/geometry/scalar.h"

namespace {

// Checks number conversion in both directions, with exact text and exact values. The formatters
// fill a caller's buffer sized by the header's constants and return the length without the
// terminator, which this helper verifies on each call. The parsers accept null and stop at the
// first character they cannot use. ParseProductOrRange reports what it found through its return
// code and packs two 32-bit numbers into one 64-bit result.
std::wstring Format(double x, int decimals) {
    wchar_t buf[sys::kFormatNumberBufferSize];
    const int n = sys::FormatNumber(x, decimals, buf);
    EXPECT_EQ(static_cast<size_t>(n), std::wcslen(buf));
    return buf;
}

// Halves round away from zero: 0.125 becomes 0.13 and -0.5 becomes -1. If the rounded fraction is
// zero, a positive count drops it (2.001 gives 2) while a negative count keeps one zero (2.0). A
// result of zero is plain 0 without a sign. INT_MIN cannot be negated in an int, yet must still
// end at the limit of 15 decimals. The last value is the largest double below 2^64.
TEST(FormatNumber, Cases) {
    const struct {
        double x;
        int decimals;
        const wchar_t* text;
    } cases[] = {
        {1.5, 3, L"1.500"},
        {2.001, 2, L"2"},
        {2.001, -2, L"2.0"},
        {-0.0004, 3, L"0"},
        {1.996, 2, L"2"},
        {0.05, 2, L"0.05"},
        {1234.5678, 0, L"1235"},
        {1.9996, 3, L"2"},
        {-1.9996, -3, L"-2.0"},
        {2.5, 2, L"2.50"},
        {0, 2, L"0"},
        {-0.0, -2, L"0"},
        {0.125, 2, L"0.13"},
        {-0.5, 0, L"-1"},
        {12, -1, L"12.0"},
        {-3.25, 1, L"-3.3"},
        // At most 15 decimals, whatever is asked.
        {0.1, 20, L"0.100000000000000"},
        {0.5, INT_MIN, L"0.500000000000000"},
        {18446744073709549568.0, 0, L"18446744073709549568"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.x, c.decimals), c.text) << c.x << " with " << c.decimals;
}

TEST(FormatNumber, ValuesWithoutIntegerDigitsUseTheShortForm) {
    // Beyond the unsigned 64-bit range, and infinities and NaN, there are no digits to
    // build; the text must still be bounded and sensible.
    EXPECT_EQ(Format(1e20, 2), L"1e+20");
    EXPECT_EQ(Format(-1e300, -3), L"-1e+300");
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), 2), L"inf");
    EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), 2), L"nan");
    // This literal is not representable as a double and rounds up to 2^64, one step past the
    // largest value that still gets digits.
    EXPECT_EQ(Format(18446744073709551615.0, 0), L"1.84467e+19");
}

// Trailing zeros go, but one decimal stays: 1010 gives 1.01 and 1000 gives 1.0. INT_MIN has no
// positive int counterpart, so its digits need a wider or unsigned magnitude.
TEST(FormatThousandths, Cases) {
    const struct {
        int v;
        const wchar_t* text;
    } cases[] = {
        {1500, L"1.5"},  {1000, L"1.0"},       {1234, L"1.234"},          {120, L"0.12"},
        {12, L"0.012"},  {5, L"0.005"},        {-2500, L"-2.5"},          {0, L"0.0"},
        {100, L"0.1"},   {10, L"0.01"},        {1010, L"1.01"},           {1001, L"1.001"},
        {-7, L"-0.007"}, {3000000, L"3000.0"}, {INT_MAX, L"2147483.647"}, {INT_MIN, L"-2147483.648"}};
    for (const auto& c : cases) {
        wchar_t buf[sys::kFormatThousandthsBufferSize];
        const int n = sys::FormatThousandths(buf, c.v);
        EXPECT_EQ(std::wstring(buf), c.text) << c.v;
        EXPECT_EQ(static_cast<size_t>(n), std::wcslen(c.text));
        // A null buffer writes nothing and returns the same length, so a caller can measure first.
        EXPECT_EQ(sys::FormatThousandths(nullptr, c.v), n) << "length only";
    }
}

TEST(ParseDouble, LongestPrefixAndNull) {
    EXPECT_EQ(sys::ParseDouble(nullptr), 0);
    // Leading blanks are skipped and reading ends at x. Text without a number gives 0, which the
    // result alone cannot tell from a parsed zero.
    EXPECT_EQ(sys::ParseDouble(L"  -1.5e2xyz"), -150);
    EXPECT_EQ(sys::ParseDouble(L".5"), 0.5);
    EXPECT_EQ(sys::ParseDouble(L"abc"), 0);
    EXPECT_EQ(sys::ParseDouble(L""), 0);
}

TEST(ParseProductOrRange, Cases) {
    // Multiplying by 2^32 places the second number in the upper half: 2*3 packs to 2 + 3 * 2^32 =
    // 12884901890.
    const std::uint64_t hi = std::uint64_t{1} << 32;
    const struct {
        const wchar_t* text;
        // 1 means a product, 2 a range, 0 a single number and -1 no usable first number. A zero
        // second number counts as absent, so 4*0 gives 0, while a zero first number gives -1.
        int result;
        std::uint64_t out;
    } cases[] = {
        {L"2*3", 1, 2 + 3 * hi},
        {L"3~5", 2, 3 + 5 * hi},
        {L"3-5", 2, 3 + 5 * hi},
        {L"3 5", 2, 3 + 5 * hi},
        {L"0*3", -1, 0},
        {L"4", 0, 4},
        {L"4*0", 0, 4},
        {L"4*", 0, 4},
        {L"4/5", 0, 4},
        {L"x", -1, 0},
        {L"", -1, 0},
        {L" 4*5", -1, 0},
        {L"12*34abc", 1, 12 + 34 * hi},
        // Numbers too long for 32 bits are held at the largest, never spilling into B.
        {L"99999999999*2", 1, 0xFFFFFFFFull + 2 * hi},
        {L"2*99999999999", 1, 2 + 0xFFFFFFFFull * hi},
    };
    for (const auto& c : cases) {
        // The starting value shows that the output is overwritten even when the result is -1.
        std::uint64_t out = 12345;
        EXPECT_EQ(sys::ParseProductOrRange(c.text, out), c.result) << std::wstring(c.text).size();
        EXPECT_EQ(out, c.out);
    }
    std::uint64_t out = 12345;
    EXPECT_EQ(sys::ParseProductOrRange(nullptr, out), -1);
    EXPECT_EQ(out, 0u);
}

TEST(IntPow, UsesDoubles) {
    EXPECT_EQ(sys::IntPow(2, 10), 1024);
    EXPECT_EQ(sys::IntPow(2, -1), 0.5);
    EXPECT_EQ(sys::IntPow(0, 0), 1);
    EXPECT_EQ(sys::IntPow(-3, 3), -27);
    // Overflow gives infinity rather than an error, since 1e400 exceeds the double range.
    EXPECT_EQ(sys::IntPow(10, 400), std::numeric_limits<double>::infinity());
}

} // namespace
