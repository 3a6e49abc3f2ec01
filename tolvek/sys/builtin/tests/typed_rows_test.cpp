// The numbers typed into the rows of a circle and of a single-line text: each row's value is
// read as the C library reads a number (the decimal number at the start of its text, a whole
// one for the angle, 0 for none) and nothing is said.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/builtin/zr_circle.h"
#include "tolvek/sys/builtin/zr_text.h"
#include "tolvek/sys/entity/variant.h"

namespace {

using sys::Variant;

class TypedRows : public testing::Test {
protected:
    void SetUp() override { sys::SetAppInstance(&app_); }
    void TearDown() override { sys::SetAppInstance(nullptr); }
    test::FakeApplication app_;
};

struct RowCase {
    const char* name;
    const wchar_t* row;
    Variant typed;
    bool applied;
    double kept;         // the entity's value after the edit
    const wchar_t* said; // the prompt line; null for nothing said
};

constexpr double kPi = 3.14159265358979323846;

TEST_F(TypedRows, ACircleRadius) {
    // The circle starts with a radius of 300. The row's value as a double (the number at the
    // start of its text, 0 for none) is applied when above 1 and different; nothing is said.
    // A radius beyond the record's float would be saved as another circle: refused.
    const RowCase cases[] = {
        {"a radius", L"半径", Variant::FromString(L"450"), true, 450, nullptr},
        {"letters after", L"半径", Variant::FromString(L"12ab"), true, 12, nullptr},
        {"no number", L"半径", Variant::FromString(L"abc"), false, 300, nullptr},
        {"one", L"半径", Variant::FromDouble(1), false, 300, nullptr},
        {"just above one", L"半径", Variant::FromString(L"1.0004"), true, 1.0004, nullptr},
        {"negative", L"半径", Variant::FromDouble(-5), false, 300, nullptr},
        {"the same", L"半径", Variant::FromString(L"300"), false, 300, nullptr},
        {"large", L"半径", Variant::FromString(L"2000000000"), true, 2e9, nullptr},
        {"beyond the float", L"半径", Variant::FromString(L"1e39"), false, 300, nullptr},
        {"a fraction", L"半径", Variant::FromString(L"1.23456"), true, 1.23456, nullptr},
        {"just above one", L"半径", Variant::FromDouble(1.5), true, 1.5, nullptr},
    };
    for (const RowCase& c : cases) {
        app_.prompts.clear();
        sys::ZrCircle circle({0, 0}, 300);
        Variant value = c.typed;
        EXPECT_EQ(circle.SetProperty(c.row, &value), c.applied) << c.name;
        EXPECT_NEAR(circle.Radius(), c.kept, 1e-9) << c.name;
        EXPECT_EQ(app_.prompts, c.said ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{})
            << c.name;
    }
}

TEST_F(TypedRows, ATextsHeightWidthFactorAndAngle) {
    // The text starts 350 high, with a width factor of 1 and turned 0 degrees.
    const RowCase cases[] = {
        {"a height", L"字高", Variant::FromString(L"250"), true, 250, nullptr},
        {"height no number", L"字高", Variant::FromString(L"abc"), false, 350, nullptr},
        {"height letters after", L"字高", Variant::FromString(L"3x"), true, 3, nullptr},
        {"height zero", L"字高", Variant::FromDouble(0), false, 350, nullptr},
        {"width factor", L"宽度缩放", Variant::FromDouble(10.5), true, 10.5, nullptr},
        {"width eleven", L"宽度缩放", Variant::FromDouble(11), false, 1, nullptr},
        {"width empty", L"宽度缩放", Variant::FromString(L""), false, 1, nullptr},
        {"width fine fraction", L"宽度缩放", Variant::FromString(L"0.7777"), true, 0.7777, nullptr},
        // Every turn the row's int holds is folded into 0 to 360; the int saturates.
        {"angle folded", L"旋转角度", Variant::FromInt(-30), true, 330, nullptr},
        {"angle cut", L"旋转角度", Variant::FromString(L"45.5"), true, 45, nullptr},
        {"angle letters after", L"旋转角度", Variant::FromString(L"30ab"), true, 30, nullptr},
        {"angle beyond the int", L"旋转角度", Variant::FromString(L"3000000000"), true, 127, nullptr},
    };
    for (const RowCase& c : cases) {
        app_.prompts.clear();
        sys::ZrText text(L"a", {0, 0}, 350);
        Variant value = c.typed;
        EXPECT_EQ(text.SetProperty(c.row, &value), c.applied) << c.name;
        const std::wstring row = c.row;
        const double kept = row == L"字高"       ? text.Height()
                            : row == L"宽度缩放" ? text.WidthFactor()
                                                 : std::round(text.Angle() * 180.0 / kPi);
        EXPECT_NEAR(kept, c.kept, 1e-4) << c.name;
        EXPECT_EQ(app_.prompts, c.said ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{})
            << c.name;
    }
}

} // namespace
