// The tie notation of walls ("C6@600x600矩"), the text form of "+" lists of bar counts and the
// second-bar spacing notation of an alternating one.
#include <string>

#include <gtest/gtest.h>

#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_count_spec_list.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"

namespace {

// Formats with the letter form of the grade into a zeroed buffer and checks that the returned
// count equals the text's length, so each use also tests the return value. For an invalid value
// this means a count of 0 and an empty text.
std::wstring Printed(const sys::RebarTieSpec& spec) {
    wchar_t text[sys::RebarTieSpec::kFormatCapacity] = {};
    const int n = spec.Format(text, true);
    EXPECT_EQ(n, static_cast<int>(std::wstring(text).size()));
    return text;
}

TEST(RebarTieSpec, ParsesSpacingsAndPattern) {
    struct Case {
        const wchar_t* text;
        int grade, diameter, across, along, pattern;
        std::size_t consumed;
    };
    // A single spacing serves both directions. An "x" or "X" between two spacings gives pattern 1
    // and "*" gives 0, but a closing 矩 (1) or 梅 (0) overrides the separator. Consumed counts from
    // the start of the text: "拉筋 " is 3 characters and "B8@450x450矩" is 11, so the end stands at
    // 14 and " 墙" is left over.
    const Case cases[] = {
        {L"C6@600x600矩", 3, 6, 600, 600, 1, 11},
        {L"C6@600矩", 3, 6, 600, 600, 1, 7},
        {L"C6@600", 3, 6, 600, 600, 0, 6},
        {L"C6@600*400", 3, 6, 600, 400, 0, 10},
        {L"C6@600x400", 3, 6, 600, 400, 1, 10},
        {L"C6@600X400", 3, 6, 600, 400, 1, 10},
        {L"C6@600*400矩", 3, 6, 600, 400, 1, 11},
        {L"C6@600x400梅", 3, 6, 600, 400, 0, 11},
        {L"C6-300", 3, 6, 300, 300, 0, 6},
        {L"拉筋 B8@450x450矩 墙", 2, 8, 450, 450, 1, 14},
        {L"C12@65535x1", 3, 12, 65535, 1, 1, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.text).size());
        sys::RebarTieSpec spec;
        const wchar_t* end = sys::RebarTieSpec::Parse(c.text, spec);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(static_cast<std::size_t>(end - c.text), c.consumed);
        EXPECT_EQ(spec.bar.grade, c.grade);
        EXPECT_EQ(spec.bar.DiameterInt(), c.diameter);
        EXPECT_EQ(spec.spacingAcross, c.across);
        EXPECT_EQ(spec.spacingAlong, c.along);
        EXPECT_EQ(spec.pattern, c.pattern);
    }
}

TEST(RebarTieSpec, RefusedTextsLeaveTheValueCleared) {
    // Spacings must lie in 1 to 65535, the second as well as the first. A dangling "x" refuses the
    // whole text instead of falling back to "C6@600", and so does a blank before the "@".
    const wchar_t* refused[] = {L"C6@0x600", L"C6@65536x600", L"C6@600x0", L"C6@600x70000", L"C6@x600",
                                L"C6 @600", L"600x600", L"C6@600x", L"C6@99999999999999999999"};
    for (const wchar_t* text : refused) {
        // Starting from a valid value makes the clearing visible: a parse that failed without
        // touching its output would leave C8@200x200 here.
        sys::RebarTieSpec spec = sys::RebarTieSpec::FromText(L"C8@200x200矩");
        ASSERT_TRUE(spec.IsValid());
        EXPECT_EQ(sys::RebarTieSpec::Parse(text, spec), nullptr) << std::wstring(text).size();
        EXPECT_TRUE(spec.Equals(sys::RebarTieSpec())) << "cleared";
    }
}

TEST(RebarTieSpec, FormatsBackAndNothingWhenInvalid) {
    EXPECT_EQ(Printed(sys::RebarTieSpec::FromText(L"C6@600x600矩")), L"C6@600x600矩");
    // The separator is not remembered, only the pattern: "*" was read as pattern 0, so it comes
    // back as "x" with 梅 at the end.
    EXPECT_EQ(Printed(sys::RebarTieSpec::FromText(L"C12@600*450")), L"C12@600x450梅");
    // Both spacings at their maximum and a half-millimetre diameter make 17 characters, which must
    // fit the capacity with the terminator.
    EXPECT_EQ(Printed(sys::RebarTieSpec::FromText(L"A6.5@65535x65535矩")), L"A6.5@65535x65535矩");

    // Parsing refuses a zero spacing, so the field is set by hand to reach the invalid state.
    sys::RebarTieSpec spec = sys::RebarTieSpec::FromText(L"C6@600x600矩");
    spec.spacingAlong = 0;
    EXPECT_FALSE(spec.IsValid());
    EXPECT_EQ(Printed(spec), L"");
    spec = sys::RebarTieSpec::FromText(L"C6@600x600矩");
    spec.bar.diameter = 0;
    EXPECT_EQ(Printed(spec), L"");

    wchar_t glyphs[sys::RebarTieSpec::kFormatCapacity] = {};
    sys::RebarTieSpec::FromText(L"C6@600x600矩").Format(glyphs, false);
    EXPECT_EQ(glyphs[0], static_cast<wchar_t>(132)) << "the symbol font's character of grade C";
}

TEST(RebarTieSpec, EqualityComparesEveryField) {
    const sys::RebarTieSpec base = sys::RebarTieSpec::FromText(L"C6@600x400矩");
    // Each text differs from the base in one field: grade, diameter, spacing across, spacing
    // along, pattern. The last keeps the "x" and changes only the suffix.
    const wchar_t* others[] = {L"B6@600x400矩", L"C8@600x400矩", L"C6@500x400矩", L"C6@600x500矩", L"C6@600x400梅"};
    EXPECT_TRUE(base.Equals(sys::RebarTieSpec::FromText(L"C6@600x400矩")));
    for (const wchar_t* text : others) EXPECT_FALSE(base.Equals(sys::RebarTieSpec::FromText(text)));
}

TEST(RebarCountSpecListText, JoinsWithPlusAndWritesNothingForAnEmptyList) {
    sys::RebarCountSpecList list = sys::RebarCountSpecList::FromText(L"2C18+2C16");
    wchar_t text[64] = {};
    EXPECT_EQ(list.Format(text, true), 9);
    EXPECT_EQ(std::wstring(text), L"2C18+2C16");

    // An empty list returns 0 and writes not even a terminator, so a caller that prints the buffer
    // must have initialised it.
    wchar_t untouched[4] = {L'#', L'#', 0, 0};
    EXPECT_EQ(sys::RebarCountSpecList().Format(untouched, true), 0);
    EXPECT_EQ(untouched[0], L'#');
}

TEST(RebarAltSpacingSpecSecondBar, TakesTheSecondDiameterWhenItDiffers) {
    struct Case {
        const wchar_t* text;
        int diameter;
    };
    // Without a second diameter, or with an equal one, the first serves for the second bar; grade
    // and spacing are shared by both bars.
    const Case cases[] = {{L"C10/8@200", 8}, {L"C10@200", 10}, {L"C10/10@200", 10}};
    for (const Case& c : cases) {
        const sys::RebarSpacingSpec spec =
            sys::RebarAltSpacingSpec::SecondToSpacingSpec(sys::RebarAltSpacingSpec::FromText(c.text));
        EXPECT_EQ(spec.Spec().DiameterInt(), c.diameter);
        EXPECT_EQ(spec.Spec().grade, 3);
        EXPECT_EQ(spec.Spacing(), 200);
    }
}

} // namespace
