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

TEST(ShapeBasicFormValues, TypedValuesAreRaisedToTheirMinimums) {
    StripFootingParams record;
    V::SetValueText(V::kStem, L"30", &record);
    EXPECT_EQ(record.W2, 50);
    V::SetValueText(V::kLeftWing, L"80", &record);
    EXPECT_EQ(record.W1, 100);
    EXPECT_EQ(record.W3, 600) << "without = the other wing stays";
    V::SetValueText(V::kSlopeHeight, L"-5", &record);
    EXPECT_EQ(record.H2, 0);
    V::SetValueText(V::kBaseHeight, L"60", &record);
    EXPECT_EQ(record.H1, 100);
    V::SetValueText(V::kLeftWing, L"=700", &record);
    EXPECT_EQ(record.W1, 700);
    EXPECT_EQ(record.W3, 700);
    V::SetValueText(V::kRightWing, L"=650", &record);
    EXPECT_EQ(record.W1, 650);
    EXPECT_EQ(record.W3, 650);
    V::SetValueText(V::kName, L"TJ1+", &record);
    EXPECT_EQ(record.name, L"TJ1+");
}

TEST(ShapeBasicFormValues, ATotalSplitsBetweenTheWingsWhenItLeavesThemRoom) {
    StripFootingParams record;
    record.W2 = 240;
    V::SetValueText(V::kTotal, L"1440", &record);
    EXPECT_EQ(record.W1, 600);
    EXPECT_EQ(record.W3, 600);
    V::SetValueText(V::kTotal, L"400", &record);
    EXPECT_EQ(record.W1, 600) << "below W2 + 200 nothing changes";
    V::SetValueText(V::kTotal, L"1441", &record);
    EXPECT_EQ(record.W1, 600) << "half of 1201, truncated";
    V::SetValueText(V::kTotal, L"2240mm", &record);
    EXPECT_EQ(record.W3, 1000);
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
