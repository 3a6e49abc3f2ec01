// ui::String: slicing, tests, searches, bounded formatting, code pages, numbers and the
// auto-numbering of member names.
#include "tolvek/ui/text/text_string.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include "platform/kernel/codepage.h"

namespace {

using ui::String;

// Trimming stops at the first character that is not a space, and tabs and line breaks count as
// such: " \ta\n " loses its outer spaces but keeps the tab and the line break.
TEST(TextString, TrimRemovesOnlySpaces) {
    struct Case {
        const wchar_t* text;
        const wchar_t* trimmed;
    };
    const Case cases[] = {
        {L"  a b  ", L"a b"}, {L"\t a \n", L"\t a \n"}, {L" \ta\n ", L"\ta\n"}, {L"   ", L""}, {L"", L""},
        {L"x", L"x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(String(c.text).Trim(), c.trimmed) << "text: [" << c.text << "]";
}

TEST(TextString, SubstringsStayInsideTheString) {
    const String s(L"abcdef");
    EXPECT_EQ(s.SubstringFrom(2), L"cdef");
    // A start equal to the length is still valid and gives the empty rest.
    EXPECT_EQ(s.SubstringFrom(6), L"");
    EXPECT_EQ(s.Substring(1, 3), L"bcd");
    EXPECT_EQ(s.Substring(0, 6), L"abcdef");
    // Outside the string: cut, never read beyond it.
    EXPECT_EQ(s.SubstringFrom(7), L"");
    // A negative start gives nothing; it is not moved up to 0. In the same way a negative count
    // below does not mean "to the end".
    EXPECT_EQ(s.SubstringFrom(-1), L"");
    // Only two characters are left from position 4, so the count of 10 is cut to 2.
    EXPECT_EQ(s.Substring(4, 10), L"ef");
    EXPECT_EQ(s.Substring(7, 1), L"");
    EXPECT_EQ(s.Substring(2, -1), L"");
}

TEST(TextString, ConcatenationsAndAppends) {
    EXPECT_EQ(String::Concat(String(L"KL"), String(L"10")), L"KL10");
    EXPECT_EQ(String(L"a").ConcatText(L"bc"), L"abc");
    EXPECT_EQ(String(L"a").ConcatText(nullptr), L"a");
    String s;
    // Each call returns the string itself, so the appends run left to right. The two dashes in the
    // result are the added "-" and the sign of -12, and the last number is the largest unsigned
    // 64-bit value, which a signed conversion would spoil.
    s.AddText(L"梁").AddString(String(L"-")).AddInt(-12).AddAscii("x").AddUInt64(18446744073709551615ull);
    EXPECT_EQ(s, L"梁--12x18446744073709551615");
    s.AssignText(L"new");
    EXPECT_EQ(s, L"new");
    // Null clears the old text instead of leaving it in place.
    s.AssignText(nullptr);
    EXPECT_EQ(s, L"");
    s.Assign(String(L"copy"));
    EXPECT_EQ(s, L"copy");
}

TEST(TextString, PrefixAndSuffixTests) {
    struct Case {
        const wchar_t* text;
        const wchar_t* part;
        bool ignoreCase;
        bool starts;
        bool ends;
    };
    const Case cases[] = {
        {L"KL10", L"KL", false, true, false},     {L"KL10", L"kl", false, false, false},
        {L"KL10", L"kl", true, true, false},      {L"KL10", L"10", false, false, true},
        {L"KL10", L"", false, true, false},       {L"", L"", false, true, false},
        {L"KL", L"KL10", false, false, false},    {L"KL10", L"KL10", true, true, true},
        {L"abc.XML", L".xml", true, false, true},
    };
    // The empty part is treated unevenly: every text starts with it, but none ends with it, not
    // even the empty text. A plain library suffix test would answer true there.
    for (const Case& c : cases) {
        const String s(c.text);
        EXPECT_EQ(s.StartsWith(c.part, c.ignoreCase), c.starts)
            << "[" << c.text << "] starts [" << c.part << "]";
        EXPECT_EQ(s.EndsWith(c.part, c.ignoreCase), c.ends) << "[" << c.text << "] ends [" << c.part << "]";
    }
    // Null behaves like the empty part in both tests.
    EXPECT_TRUE(String(L"a").StartsWith(nullptr, false));
    EXPECT_FALSE(String(L"a").EndsWith(nullptr, false));
}

TEST(TextString, Searches) {
    const String s(L"a/b/c.d");
    EXPECT_EQ(s.IndexOf(L'/'), 1);
    EXPECT_EQ(s.LastIndexOf(L'/'), 3);
    EXPECT_EQ(s.IndexOf(L'x'), -1);
    EXPECT_EQ(s.LastIndexOf(L'x'), -1);
    // "bc" stands at 1 and at 4, and the later position is the answer.
    EXPECT_EQ(String(L"abcabc").LastIndexOfText(L"bc"), 4);
    EXPECT_EQ(String(L"abcabc").LastIndexOfText(L"cb"), -1);
    // An empty search text is found at the very end, so the result is the length and not a valid
    // character index.
    EXPECT_EQ(String(L"abcabc").LastIndexOfText(L""), 6);
    EXPECT_EQ(String(L"ab").LastIndexOfText(L"abc"), -1);
}

TEST(TextString, ChangesInPlace) {
    String s(L"a.b.c");
    s.ReplaceChar(L'.', L'_');
    EXPECT_EQ(s, L"a_b_c");
    // Only a to z change. The é and 梁 show that other letters stay, and { is the character right
    // after z, so it catches an upper bound that is one too high.
    String t(L"kl10aé梁z{");
    t.ToUpperAscii();
    EXPECT_EQ(t, L"KL10Aé梁Z{");
}

TEST(TextString, AsciiBytesFromTheUpperHalfBecomeFullWidthCodes) {
    String s;
    // Bytes from 0x80 up get 0xFF00 added, while A and ~ below that stay as they are. The result
    // must be 0xFFB0 for 0xB0 whether char is signed or not and however wide wchar_t is.
    s.AppendAscii("A\xB0\x80\xFF~");
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0], L'A');
    EXPECT_EQ(s[1], static_cast<wchar_t>(0xFFB0));
    EXPECT_EQ(s[2], static_cast<wchar_t>(0xFF80));
    EXPECT_EQ(s[3], static_cast<wchar_t>(0xFFFF));
    EXPECT_EQ(s[4], L'~');
    s.AppendAscii(nullptr);
    EXPECT_EQ(s.size(), 5u);
}

TEST(TextString, IntegersInARadix) {
    struct Case {
        std::int64_t value;
        // The magnitude is the base, from 2 to 36, and a negative radix asks for capital letters:
        // 35 is z in radix 36 and Z in -36. Beyond these limits nothing is written.
        int radix;
        // Shorter numbers are filled up with zeros on the left, longer ones are never cut. The
        // sign is not counted: -5 with 3 digits gives -005.
        int minDigits;
        const wchar_t* text;
    };
    const Case cases[] = {
        {255, -16, 4, L"00FF"},
        {255, 16, 0, L"ff"},
        {255, 16, 1, L"ff"},
        {0, 10, 0, L"0"},
        {0, 2, 3, L"000"},
        {5, 2, 0, L"101"},
        {35, 36, 0, L"z"},
        {35, -36, 0, L"Z"},
        {-5, 10, 0, L"-5"},
        {-5, -10, 0, L"-5"},
        {-5, 10, 3, L"-005"}, // the zeros follow the sign
        {-1, 16, 0, L"ffffffffffffffff"},
        {-1, 2, 0, L"1111111111111111111111111111111111111111111111111111111111111111"},
        {INT64_MIN, 10, 0, L"-9223372036854775808"},
        {INT64_MAX, 10, 0, L"9223372036854775807"},
        {7, 1, 0, L""},
        {7, 0, 0, L""},
        {7, -1, 0, L""},
        {7, 37, 0, L""},
        {7, -37, 0, L""},
        {7, INT_MIN, 0, L""},
    };
    // Only radix 10 and -10 write a minus sign. In other radices a negative value appears as its
    // 64-bit two's complement, so -1 becomes sixteen f in radix 16. INT64_MIN is included because
    // its magnitude does not fit a signed 64-bit integer.
    for (const Case& c : cases) {
        // The "<" shows that the number is appended to existing text, and that a refused radix
        // leaves this text alone.
        String s(L"<");
        s.AppendInt64(c.value, c.radix, c.minDigits);
        EXPECT_EQ(s, String(L"<") + c.text) << c.value << " radix " << c.radix << " min " << c.minDigits;
    }
    String u;
    u.AppendUInt64(18446744073709551615ull, -16, 0);
    EXPECT_EQ(u, L"FFFFFFFFFFFFFFFF");
    u.clear();
    u.AppendUInt64(10, 36, 0);
    EXPECT_EQ(u, L"a");
    u.clear();
    // A refused radix writes no padding either, although five digits are asked for.
    u.AppendUInt64(10, 99, 5);
    EXPECT_EQ(u, L"");
    u.AppendInt(INT_MIN);
    EXPECT_EQ(u, L"-2147483648");
}

TEST(TextString, DecimalsRoundHalfUpAndDropTrailingZeros) {
    struct Case {
        double value;
        // A negative count means the same number of decimals but keeps at least one: 2.0 gives "2"
        // at 2 and "2.0" at -2. The magnitude is capped at 15, also for INT_MIN, which cannot
        // simply be negated.
        int decimals;
        const wchar_t* text;
    };
    const Case cases[] = {
        {3.14159, 2, L"3.14"},
        {2.5, 2, L"2.5"},
        {2.0, 2, L"2"},
        {2.0, -2, L"2.0"},
        {0.05, 2, L"0.05"},
        {-0.001, 2, L"0"},
        {-1.25, 1, L"-1.3"},
        {0.999, 2, L"1"},
        {1e-20, 15, L"0"},
        {1.996, 2, L"2"},
        {-0.001, -2, L"0.0"},
        {0.5, 0, L"1"},
        {2.5, 0, L"3"},
        {5.0, -1, L"5.0"},
        {1234.5678, -2, L"1234.57"},
        {0.001, 3, L"0.001"},
        {0.25, 1, L"0.3"},
        {12.0, 20, L"12"},  // decimals capped at 15
        {1.5, -20, L"1.5"}, // and so is a negative count
        {1.0, INT_MIN, L"1.0"},
        {1e19, 0, L"10000000000000000000"},
        {-7.0, 0, L"-7"},
    };
    // Halves are rounded away from zero on the magnitude, so -1.25 at one decimal becomes -1.3. A
    // value that rounds to zero loses its sign: -0.001 gives 0. 1e19 lies beyond the signed 64-bit
    // range but within the unsigned one, so it is still written digit by digit.
    for (const Case& c : cases) {
        String s;
        s.AppendDouble(c.value, c.decimals);
        EXPECT_EQ(s, c.text) << c.value << " at " << c.decimals;
    }
}

// Values whose scaled form leaves the unsigned 64-bit range, and non-numbers, are written in
// the C library's short form instead of being cast.
TEST(TextString, DecimalsBeyondTheExactRangeUseTheShortForm) {
    struct Case {
        // What counts is the value after scaling: 1e5 is small, but with 15 decimals it becomes
        // 1e20, above the limit of about 1.8e19. 18446744073709551616 is 2 to the 64th, the first
        // whole number that no longer fits.
        double value;
        int decimals;
        const wchar_t* text;
    };
    const Case cases[] = {
        {1e300, 2, L"1e+300"},
        {-1e300, 2, L"-1e+300"},
        {18446744073709551616.0, 0, L"1.84467e+19"},
        {1e5, 15, L"100000"},
        {std::numeric_limits<double>::infinity(), 2, L"inf"},
        {-std::numeric_limits<double>::infinity(), 2, L"-inf"},
    };
    for (const Case& c : cases) {
        String s;
        s.AppendDouble(c.value, c.decimals);
        EXPECT_EQ(s, c.text) << c.value << " at " << c.decimals;
    }
    String nan;
    nan.AppendDouble(std::nan(""), 2);
    // C libraries differ in whether they add a sign or more to a NaN, so the test looks only for
    // "nan" within the text.
    EXPECT_NE(nan.find(L"nan"), String::npos) << "got [" << nan.c_str() << "]";
}

TEST(TextString, CopyToCutsAndTerminates) {
    const String s(L"abcdef");
    wchar_t buffer[8];
    // The # filling makes it visible which elements CopyTo has written.
    std::fill(std::begin(buffer), std::end(buffer), L'#');
    // The size includes the terminator, the result does not: a size of 4 gives three characters
    // and the zero, and buffer[4] stays untouched.
    EXPECT_EQ(s.CopyTo(buffer, 4), 3);
    EXPECT_EQ(std::wstring(buffer), L"abc");
    EXPECT_EQ(buffer[4], L'#');

    std::fill(std::begin(buffer), std::end(buffer), L'#');
    // With a size of zero or less there is no room even for the terminator, so nothing is written.
    // A size of 1 also returns 0 but does write the terminator, so the result alone does not tell
    // whether the buffer holds a string.
    EXPECT_EQ(s.CopyTo(buffer, 0), 0);
    EXPECT_EQ(buffer[0], L'#');
    EXPECT_EQ(s.CopyTo(buffer, -3), 0);
    EXPECT_EQ(buffer[0], L'#');
    EXPECT_EQ(s.CopyTo(buffer, 1), 0);
    EXPECT_EQ(buffer[0], L'\0');
    EXPECT_EQ(s.CopyTo(buffer, 8), 6);
    EXPECT_EQ(std::wstring(buffer), L"abcdef");
}

TEST(TextString, FormatLikeTheCLibrary) {
    // In the wide format, %ls takes a wide string and %s a narrow one; mixing them up would read
    // the argument with the wrong character size.
    EXPECT_EQ(String::Format(L"%ls%d-%s %.2f", L"KL", 3, "x", 2.5), L"KL3-x 2.50");
    String s(L"n=");
    // The addresses are compared to show that AppendFormat returns the same string and not a copy,
    // which the chained calls in the next test depend on.
    EXPECT_EQ(&s.AppendFormat(L"%03d", 7), &s);
    EXPECT_EQ(s, L"n=007");
    EXPECT_EQ(String::Format(nullptr), L"");
}

// Typed texts of any length are formatted: the shown text is cut at 254 characters and
// nothing is written beyond the formatting buffer (the test build runs under ASan).
TEST(TextString, FormatCutsLongOutputAtTheLimit) {
    const std::wstring typed(1000, L'长');
    const String cut = String::Format(L"[%ls]", typed.c_str());
    ASSERT_EQ(cut.size(), static_cast<std::size_t>(String::kMaxFormatted));
    // The opening bracket takes one of the 254 places, which leaves 253 typed characters; the
    // closing bracket is lost.
    EXPECT_EQ(cut, L"[" + typed.substr(0, String::kMaxFormatted - 1));

    const std::wstring exact(String::kMaxFormatted, L'x');
    EXPECT_EQ(String::Format(L"%ls", exact.c_str()), exact);
    // The text already fills the limit, so the "!" is dropped and the result equals the one above.
    EXPECT_EQ(String::Format(L"%ls!", exact.c_str()), exact);

    // A number can exceed the limit too: 1e300 has 301 digits before the point, 304 characters
    // with its decimals.
    const String huge = String::Format(L"%.*f", 2, 1e300);
    ASSERT_EQ(huge.size(), static_cast<std::size_t>(String::kMaxFormatted));
    EXPECT_EQ(huge.substr(0, 4), L"1000");

    String prompt(L"指定起点");
    prompt.AppendFormat(L"[宽%ls]", typed.c_str()).AppendFormat(L"%d", 5);
    // The limit holds for each call, not for the whole string: 4 characters, then 254, then 1 make
    // 259.
    EXPECT_EQ(prompt.size(), 4u + String::kMaxFormatted + 1);
    EXPECT_EQ(prompt.back(), L'5');
}

TEST(TextString, ToMultiByteConvertsToTheCodePage) {
    // The literals are split before the A because a hex escape takes in all hex digits that
    // follow: "\xC4A" would be read as one escape.
    EXPECT_EQ(String(L"中文A").ToMultiByte(CP_ACP), "\xD6\xD0\xCE\xC4"
                                                    "A");
    EXPECT_EQ(String(L"中文A").ToMultiByte(CP_UTF8), "\xE4\xB8\xAD\xE6\x96\x87"
                                                     "A");
    EXPECT_EQ(String(L"").ToMultiByte(CP_ACP), "");
    // The character without a form becomes a single question mark, even where wchar_t stores it as
    // two units.
    EXPECT_EQ(String(L"a\U0001F600b").ToMultiByte(CP_ACP), "a?b"); // no form in 936
    EXPECT_EQ(String(L"abc").ToMultiByte(1252), "");               // not a code page here
}

// ---- Auto-numbering ----

struct NumberCase {
    const wchar_t* pattern;
    bool withOut;
    // The expected return value: true if at least one run was counted. B2++ with a used name gives
    // false, since its mark is for the other kind of call.
    bool counted;
    const wchar_t* after;
    // The name before counting, with the marks removed: 1+B2++ gives 1B2 while the pattern moves
    // on to 2+B2++. A counted run loses its leading zeros here as well, so 007+ gives 7.
    const wchar_t* used; // when withOut
};

class IncrementNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(IncrementNumberTest, CountsTheMarkedRuns) {
    const NumberCase& c = GetParam();
    String pattern(c.pattern);
    // Starts filled so that a call which fails to set the name is noticed, above all for the empty
    // pattern, where the expected name is empty.
    String used(L"stale");
    EXPECT_EQ(pattern.IncrementNumber(c.withOut ? &used : nullptr), c.counted);
    // Also checked when nothing was counted: the pattern must then be unchanged.
    EXPECT_EQ(pattern, c.after);
    // Without a used name c.used is null and there is nothing to compare.
    if (c.withOut) {
        EXPECT_EQ(used, c.used);
    }
}

// The long runs sit at the ends of the signed and unsigned 32-bit ranges and far beyond 64 bits,
// so the digits cannot go through an integer type. A carry out of the first digit makes the run
// longer, as from 9999999999 to 10000000000.
INSTANTIATE_TEST_SUITE_P(
    Patterns, IncrementNumberTest,
    ::testing::Values(
        NumberCase{L"A9+", true, true, L"A10+", L"A9"}, NumberCase{L"007+", true, true, L"8+", L"7"},
        NumberCase{L"B2++", true, false, L"B2++", L"B2"}, NumberCase{L"B2++", false, true, L"B3++", nullptr},
        NumberCase{L"B2+", false, false, L"B2+", nullptr}, NumberCase{L"KL1", true, false, L"KL1", L"KL1"},
        NumberCase{L"", true, false, L"", L""}, NumberCase{L"", false, false, L"", nullptr},
        NumberCase{L"000+", true, true, L"1+", L"0"}, NumberCase{L"1+2+", true, true, L"2+3+", L"12"},
        NumberCase{L"1+B2++", true, true, L"2+B2++", L"1B2"},
        // a third "+" is an ordinary character and reaches the used name
        NumberCase{L"1+++", true, false, L"1+++", L"1+"}, NumberCase{L"5+++", false, true, L"6+++", nullptr},
        NumberCase{L"+A+", true, false, L"+A+", L"+A+"},
        // full-width digits are not counted
        NumberCase{L"Ｌ１+", true, false, L"Ｌ１+", L"Ｌ１+"},
        // long runs count on as decimals of any length
        NumberCase{L"9999999999+", true, true, L"10000000000+", L"9999999999"},
        NumberCase{L"KL2147483647+", true, true, L"KL2147483648+", L"KL2147483647"},
        NumberCase{L"KL4294967295+", true, true, L"KL4294967296+", L"KL4294967295"},
        NumberCase{L"Z99999999999999999999999999++", false, true, L"Z100000000000000000000000000++",
                   nullptr}));

// The pattern always holds the next number to give out: the first call hands out KL1 and leaves
// KL2+, so after three calls KL4+ remains. The mark has to survive each call, or the second one
// would no longer count.
TEST(TextString, SuccessiveMembersGetSuccessiveNumbers) {
    String pattern(L"KL1+");
    const wchar_t* expected[] = {L"KL1", L"KL2", L"KL3"};
    for (const wchar_t* name : expected) {
        String used;
        ASSERT_TRUE(pattern.IncrementNumber(&used));
        EXPECT_EQ(used, name);
    }
    EXPECT_EQ(pattern, L"KL4+");
}

} // namespace
