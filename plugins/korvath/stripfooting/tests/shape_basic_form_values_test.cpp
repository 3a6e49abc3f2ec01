// The strip-footing form's in-place texts: what each tagged place shows and how a typed
// value changes the section.
#include "plugins/korvath/stripfooting/shape_basic_form_values.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

namespace korvath {
namespace {

using V = ShapeBasicFormValues;

std::wstring Shown(int id, const StripFootingParams& record) {
    wchar_t text[64] = {};
    const int n = V::GetValueText(id, &record, text, 64);
    EXPECT_EQ(n, static_cast<int>(std::wcslen(text)));
    return text;
}

TEST(ShapeBasicFormValues, EachPlaceShowsItsValueAndTheTotalFollowsTheWidths) {
    StripFootingParams record;
    record.transverseBars.Set(3, 12, 150);
    record.longitudinalBars.Set(1, 10, 0);
    EXPECT_EQ(Shown(V::kTransverse, record), L"C12@150");
    EXPECT_EQ(Shown(V::kLongitudinal, record), L"A10");
    EXPECT_EQ(Shown(V::kStem, record), L"240");
    EXPECT_EQ(Shown(V::kTotal, record), L"1440");
    EXPECT_EQ(Shown(V::kName, record), L"条基编号");
    V::SetValueText(V::kLeftWing, L"700", &record);
    EXPECT_EQ(Shown(V::kTotal, record), L"1540");
    record.name = std::wstring(30, L'x');
    EXPECT_EQ(Shown(V::kName, record).size(), V::kRoom) << "a long name is cut";
    wchar_t text[8] = {};
    EXPECT_EQ(V::GetValueText(99, &record, text, 8), 0);
    EXPECT_EQ(V::GetValueText(V::kStem, nullptr, text, 8), 0);
}

// A typed value is read as the schematic reads it, without a word: W2, H1 and H2 the integer at
// the front of the text, W1 and W3 the first signed integer in it, each raised to its least (W2
// 50, W1, W3 and H1 100, H2 0). Only a number past the 16 bits a size is kept in is refused,
// naming the value and the range, the section unchanged (the defaults W1 600, W2 240, W3 600, H1
// 400, H2 400).
TEST(ShapeBasicFormValues, TypedValuesAreRaisedToTheirLeast) {
    struct Case {
        int id;
        const wchar_t* typed;
        bool taken;
        int w1, w2, w3, h1, h2;
        const wchar_t* message;
    };
    const Case cases[] = {
        {V::kStem, L"30", true, 600, 50, 600, 400, 400, L""},
        {V::kStem, L"50", true, 600, 50, 600, 400, 400, L""},
        {V::kStem, L"x300", true, 600, 50, 600, 400, 400, L""}, // _wtoi reads no number: 0, raised
        {V::kLeftWing, L"80", true, 100, 240, 600, 400, 400, L""},
        {V::kLeftWing, L"x700", true, 700, 240, 600, 400, 400, L""}, // the first integer anywhere
        {V::kSlopeHeight, L"-5", true, 600, 240, 600, 400, 0, L""},
        {V::kSlopeHeight, L"0", true, 600, 240, 600, 400, 0, L""},
        {V::kBaseHeight, L"60", true, 600, 240, 600, 100, 400, L""},
        {V::kBaseHeight, L"abc", true, 600, 240, 600, 100, 400, L""},
        {V::kBaseHeight, L"65536", false, 600, 240, 600, 400, 400, L"H1 65536 不在 0～65535 之间，请重新输入"},
        {V::kBaseHeight, L"65535", true, 600, 240, 600, 65535, 400, L""},
        {V::kBaseHeight, L"450.5", true, 600, 240, 600, 450, 400, L""},
        {V::kBaseHeight, L"300mm", true, 600, 240, 600, 300, 400, L""},
        {V::kLeftWing, L"700", true, 700, 240, 600, 400, 400, L""},
        {V::kLeftWing, L"=700", true, 700, 240, 700, 400, 400, L""},
        {V::kRightWing, L"=650", true, 650, 240, 650, 400, 400, L""},
        {V::kRightWing, L"=90", true, 100, 240, 100, 400, 400, L""},
        {V::kRightWing, L"99999", false, 600, 240, 600, 400, 400, L"W3 99999 不在 0～65535 之间，请重新输入"},
    };
    for (const Case& c : cases) {
        StripFootingParams record;
        const ui::TypedNumber read = V::SetValueText(c.id, c.typed, &record);
        EXPECT_EQ(read.taken, c.taken) << c.typed;
        EXPECT_EQ(read.message, c.message) << c.typed;
        EXPECT_EQ(record.W1, c.w1) << c.typed;
        EXPECT_EQ(record.W2, c.w2) << c.typed;
        EXPECT_EQ(record.W3, c.w3) << c.typed;
        EXPECT_EQ(record.H1, c.h1) << c.typed;
        EXPECT_EQ(record.H2, c.h2) << c.typed;
    }
    EXPECT_STREQ(V::NameOf(V::kTotal), L"W1+W2+W3");
    EXPECT_STREQ(V::NameOf(V::kSlopeHeight), L"H2");
    StripFootingParams record;
    EXPECT_TRUE(V::SetValueText(V::kName, L"TJ1+", &record).taken);
    EXPECT_EQ(record.name, L"TJ1+");
}

// The total, the integer at the front of its text, splits evenly between the wings beside the
// stem (W2 240): 1440 gives wings of (1440 - 240) / 2 = 600; 1441 leaves 1201, whose half is cut
// to 600. A total leaving the wings less than 240 + 200 = 440 changes nothing; nothing is said.
// Only wings past the 16 bits they are kept in are refused.
TEST(ShapeBasicFormValues, ATotalSplitsBetweenTheWingsWhenItLeavesThemRoom) {
    struct Case {
        const wchar_t* typed;
        bool taken;
        int wings;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"1440", true, 600, L""},
        {L"400", true, 700, L""},
        {L"439", true, 700, L""},
        {L"440", true, 100, L""},
        {L"abc", true, 700, L""},
        {L"131312", false, 700, L"W1+W2+W3 65536 不在 0～65535 之间，请重新输入"},
        {L"131311", true, 65535, L""},
        {L"131310", true, 65535, L""},
        {L"1441", true, 600, L""},
        {L"2240mm", true, 1000, L""},
    };
    for (const Case& c : cases) {
        StripFootingParams record;
        record.W1 = record.W3 = 700;
        record.W2 = 240;
        const ui::TypedNumber read = V::SetValueText(V::kTotal, c.typed, &record);
        EXPECT_EQ(read.taken, c.taken) << c.typed;
        EXPECT_EQ(read.message, c.message) << c.typed;
        EXPECT_EQ(record.W1, c.wings) << c.typed;
        EXPECT_EQ(record.W3, c.wings) << c.typed;
        EXPECT_EQ(record.W2, 240) << c.typed;
    }
    StripFootingParams record;
    V::SetValueText(V::kTotal, L"1441", &record);
    wchar_t shown[32] = {};
    V::GetValueText(V::kTotal, &record, shown, 32);
    EXPECT_STREQ(shown, L"1440");
}

TEST(ShapeBasicFormValues, ABarTextThatDoesNotParseEmptiesThatSpec) {
    StripFootingParams record;
    record.transverseBars.Set(3, 12, 150);
    V::SetValueText(V::kTransverse, L"C14@120", &record);
    EXPECT_EQ(record.transverseBars.FormatSpacing(), L"C14@120");
    V::SetValueText(V::kTransverse, L"nothing", &record);
    EXPECT_TRUE(record.transverseBars.spec.IsEmpty());
    EXPECT_EQ(record.transverseBars.number, 0);
}

} // namespace
} // namespace korvath
