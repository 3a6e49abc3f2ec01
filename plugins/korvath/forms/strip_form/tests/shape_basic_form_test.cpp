// The strip-footing schematic's value texts: what each tagged text shows and what typing into
// it stores, with the minimum widths and heights, "=" for both wings and the total width.
#include <string>

#include <gtest/gtest.h>

#include "plugins/korvath/forms/strip_form/shape_basic_form.h"

namespace korvath {
namespace {

// The buffer is zeroed and has exactly the room GetValueText may fill, so an id that writes
// nothing reads as an empty string.
std::wstring Shown(StripFootingParams& record, std::uint16_t id) {
    wchar_t text[ShapeBasicForm::kValueRoom + 1] = {};
    ShapeBasicForm::GetValueText(id, &record, text);
    return text;
}

// SetValueText leaves its last parameter unused, so null serves for the canvas document.
void Type(StripFootingParams& record, std::uint16_t id, const wchar_t* text) {
    ShapeBasicForm::SetValueText(id, text, &record, nullptr);
}

TEST(ShapeBasicValues, TypedSizesKeepTheirMinimums) {
    struct Case {
        std::uint16_t id;
        const wchar_t* typed;
        const wchar_t* shown;
    } cases[] = {
        {3, L"30", L"50"},   {3, L"300", L"300"}, {4, L"80", L"100"}, {7, L"80", L"100"},
        {5, L"60", L"100"},  {6, L"-5", L"0"},    {6, L"250", L"250"}, {4, L"650", L"650"},
    };
    // Each case starts from a fresh record, so no case depends on the one before. The minimums met
    // here are 50 for W2, 100 for the wings and H1, and 0 for H2.
    for (const Case& c : cases) {
        StripFootingParams record;
        Type(record, c.id, c.typed);
        EXPECT_EQ(Shown(record, c.id), c.shown) << c.id << " " << c.typed;
    }
}

TEST(ShapeBasicValues, AnEqualsSignSetsBothWings) {
    StripFootingParams record;
    Type(record, 4, L"=700");
    EXPECT_EQ(record.W1, 700);
    EXPECT_EQ(record.W3, 700);
    // The steps share one record and build on each other: "=500" typed at W3 also moves W1, the
    // plain 800 then changes W3 alone, and the total is 500 + 240 + 800 = 1540.
    Type(record, 7, L"=500");
    EXPECT_EQ(record.W1, 500);
    Type(record, 7, L"800");
    EXPECT_EQ(record.W1, 500) << "without = only W3";
    EXPECT_EQ(Shown(record, 10), L"1540") << "the total follows the parts";
}

TEST(ShapeBasicValues, TheTotalSplitsBetweenTheWings) {
    struct Case {
        const wchar_t* typed;
        int wing;
    } cases[] = {{L"1440", 600}, {L"400", 600}, {L"1441", 600}, {L"2240", 1000}, {L"439", 600}, {L"440", 100}};
    // Only 2240 and 440 move the wings off their default of 600. 400 and 439 are below the least
    // total of 240 + 200 and are ignored, while 1440 and 1441 split into 600 again.
    for (const Case& c : cases) {
        StripFootingParams record; // W2 240, wings 600
        Type(record, 10, c.typed);
        EXPECT_EQ(record.W1, c.wing) << c.typed;
        EXPECT_EQ(record.W3, c.wing) << c.typed;
    }
}

TEST(ShapeBasicValues, BarsAndTheName) {
    StripFootingParams record;
    EXPECT_EQ(Shown(record, 1), L"C12@150");
    EXPECT_EQ(Shown(record, 2), L"A10@200");
    Type(record, 1, L"C14@120");
    EXPECT_EQ(Shown(record, 1), L"C14@120");
    Type(record, 2, L"nothing");
    EXPECT_FALSE(record.longitudinalBars.IsSet()) << "a text that is no bar spec empties it";
    Type(record, 11, L"TJ1+");
    EXPECT_EQ(Shown(record, 11), L"TJ1+");
    // Only the shown text is cut: the record keeps all 26 letters, and the buffer receives the
    // first 19.
    Type(record, 11, L"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(Shown(record, 11), L"ABCDEFGHIJKLMNOPQRS") << "cut to the room";
    EXPECT_EQ(Shown(record, 9), L"");
    // A null record or buffer is answered with length 0 before anything is read or written.
    EXPECT_EQ(ShapeBasicForm::GetValueText(3, nullptr, nullptr), 0);
}

} // namespace
} // namespace korvath
