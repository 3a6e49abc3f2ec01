// The rebar list's value rules: what a typed specification changes, the weight column, and
// lengths and angles typed into the sketch of a row the user added.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "host/quantity/added_row_sketch_value.h"
#include "host/quantity/bar_weight_text.h"
#include "host/quantity/specification_edit.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"

namespace {

sys::GradeDiameter Spec(int grade, int diameterByte) {
    sys::GradeDiameter value;
    value.grade = static_cast<std::uint8_t>(grade);
    value.diameter = static_cast<std::uint8_t>(diameterByte);
    return value;
}

TEST(SpecificationEdit, LettersNumbersAndWholeSpecifications) {
    struct Case {
        const wchar_t* text;
        sys::GradeDiameter current;
        bool taken;
        int grade;
        int diameter;
    };
    const Case cases[] = {
        {L"c", Spec(1, 20), true, 3, 20},  // a letter sets the grade, diameter kept
        {L"C", Spec(3, 20), false, 0, 0},  // the same grade is refused
        {L"j", Spec(1, 20), true, 10, 20}, // the list knows grades up to J
        {L"18", Spec(3, 20), true, 3, 18}, // a number sets the diameter, grade kept
        {L"20", Spec(3, 20), false, 0, 0}, // the same diameter is refused
        {L"0", Spec(3, 20), false, 0, 0},
        {L"100", Spec(3, 20), false, 0, 0},
        {L"99", Spec(3, 20), true, 3, 99},
        {L"x", Spec(3, 20), false, 0, 0},
        {L"", Spec(3, 20), false, 0, 0},
        {L"C12", Spec(1, 20), true, 3, 12}, // a whole specification
        {L"C20", Spec(3, 20), false, 0, 0}, // ... that changes nothing
        {L"B12.5", Spec(1, 20), true, 2, 12 | 0x80},
        {L"J16", Spec(1, 20), true, 10, 20}, // J is no grade of a specification: a letter alone
        {L"C120", Spec(1, 20), true, 3, 20}, // no specification: read as a letter alone
        {L"2C20", Spec(1, 8), true, 3, 20},  // the first specification in the text
        {L"C20 ", Spec(1, 20), true, 3, 20}, // what follows it does not matter
        {L"%%13220", Spec(1, 8), true, 3, 20}, // the symbol font's escape of grade 3, then 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::wstring(c.text).size() << " chars, case grade " << c.grade);
        sys::GradeDiameter out = Spec(0, 0);
        EXPECT_EQ(ParseSpecificationEdit(c.text, c.current, &out), c.taken);
        if (c.taken) {
            EXPECT_EQ(out.grade, c.grade);
            EXPECT_EQ(out.diameter, c.diameter);
        }
    }
    sys::GradeDiameter out;
    EXPECT_FALSE(ParseSpecificationEdit(nullptr, Spec(1, 8), &out));
}

TEST(BarWeightText, KilogramsWithThreeDecimals) {
    struct Case {
        float diameter;
        int count;
        std::uint32_t length;
        int multiplier;
        const wchar_t* text;
    };
    const Case cases[] = {
        {20.0f, 2, 5000, 1, L"24.680"}, // 0.00617 x 400 x 10000 / 1000
        {20.0f, 2, 5000, 0, L"24.680"}, // no multiplier counts once
        {20.0f, 2, 5000, 3, L"74.040"}, {8.0f, 1, 1000, 1, L"0.395"},
        {12.5f, 1, 1000, 1, L"0.964"}, // the half millimetre counts
        {10.0f, 1, 0, 1, L""},         // nothing measured, nothing shown
        {10.0f, 0, 5000, 1, L"0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BarWeightText(c.diameter, c.count, c.length, c.multiplier), c.text);
    // A whole number of kilograms is written without a point.
    EXPECT_EQ(BarWeightText(10.0f, 1, 1000000, 1), L"617");
}

std::vector<sys::RebarShapeVertex> Shape(int count, std::uint16_t innerFlags = 0) {
    std::vector<sys::RebarShapeVertex> shape(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        shape[static_cast<std::size_t>(i)].x = 100.0f * static_cast<float>(i);
        if (i > 0 && i < count - 1) shape[static_cast<std::size_t>(i)].flags = innerFlags;
    }
    return shape;
}

int ListMode(const sys::RebarShapeVertex& v) {
    return (v.flags >> 1) & 3;
}

TEST(AddedRowSketchValue, LengthsTakeTheirModeFromTheShape) {
    struct Case {
        int count;
        std::uint16_t inner;
        int index;
        const wchar_t* text;
        int mode;
        std::int64_t value;
    };
    const std::int64_t high = std::int64_t{1} << 32;
    const Case cases[] = {
        {2, 0, 0, L"1500", 0, 1500},
        {2, 0, 0, L"300*2", 1, 300 + 2 * high}, // a short bar with '*': a product
        {2, 0, 0, L"2000~2400", 2, 2000 + 2400 * high},
        {4, 0, 1, L"300*2", 2, 300 + 2 * high}, // inside a longer bar without joints: a range
        {5, 1, 1, L"300*2", 1, 300 + 2 * high}, // between two joint points: a product
        {5, 1, 1, L"300-400", 1, 300 + 400 * high},
        {2, 0, 0, L"abc", 3, 0}, // no number: no value shown
        {2, 0, 0, L"0", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto shape = Shape(c.count, c.inner);
        ASSERT_TRUE(ApplyAddedRowSketchValue(shape, 0x100 | c.index, c.text));
        EXPECT_EQ(ListMode(shape[static_cast<std::size_t>(c.index)]), c.mode);
        const std::int64_t value = shape[static_cast<std::size_t>(c.index)].length; // packed: copied out
        EXPECT_EQ(value, c.value);
        const int joint = shape[static_cast<std::size_t>(c.index)].flags & 1;
        EXPECT_EQ(joint, c.inner & 1) << "the joint bit stays";
    }
}

TEST(AddedRowSketchValue, AnglesAndRefusals) {
    auto shape = Shape(3);
    EXPECT_TRUE(ApplyAddedRowSketchValue(shape, 0x301, L"135"));
    EXPECT_EQ(int{shape[1].angle}, 135);
    EXPECT_TRUE(ApplyAddedRowSketchValue(shape, 0x301, L"0"));
    EXPECT_EQ(int{shape[1].angle}, 0);
    EXPECT_FALSE(ApplyAddedRowSketchValue(shape, 0x301, L"180"));
    EXPECT_FALSE(ApplyAddedRowSketchValue(shape, 0x301, L"-5"));
    EXPECT_EQ(int{shape[1].angle}, 0);
    // The integer part of the number at the start of the text (0 for none), taken from 0 to
    // 179; anything else is ignored and keeps the 45. Nothing is said.
    struct Case {
        const wchar_t* text;
        int stored; // -1 ignored
    };
    const Case cases[] = {
        {L"90", 90},   {L"179", 179},  {L"0.4", 0},     {L"30.5", 30}, {L"30ab", 30},
        {L"3x", 3},    {L"179.5", 179}, {L"-0.5", 0},   {L"abc", 0},   {L"", 0},
        {L"\uFF13\uFF10", 0}, // full-width digits are no number to the reading
        {L"180", -1},  {L"-1", -1},    {L"1e999", 0},
    };
    test::FakeApplication app;
    sys::Application* const previous = sys::AppInstance();
    sys::SetAppInstance(&app);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.text, c.text + std::wcslen(c.text)));
        shape[1].angle = 45;
        EXPECT_EQ(ApplyAddedRowSketchValue(shape, 0x301, c.text), c.stored >= 0);
        EXPECT_EQ(int{shape[1].angle}, c.stored >= 0 ? c.stored : 45);
    }
    EXPECT_TRUE(app.prompts.empty());
    sys::SetAppInstance(previous);
    // An index past the shape or another value kind stores nothing.
    EXPECT_FALSE(ApplyAddedRowSketchValue(shape, 0x103, L"500"));
    EXPECT_FALSE(ApplyAddedRowSketchValue(shape, 0x201, L"500"));
    EXPECT_FALSE(ApplyAddedRowSketchValue(shape, 0x101, nullptr));
}

} // namespace
