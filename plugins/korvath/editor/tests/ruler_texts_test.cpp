// The span ruler's texts: the length, and the length in bar diameters within 5 to 70 of them.
#include "plugins/korvath/editor/ruler_texts.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(RulerTexts, LengthAndDiameterMultiples) {
    const struct {
        double length;
        const wchar_t* text;
        const wchar_t* diameters; // nullptr: no diameter text
    } cases[] = {
        {912, L"912", L"36d+12"},
        {924, L"924", L"37d"}, // a remainder of 24 is within 1 of 25
        {923, L"923", L"36d+23"},
        {124, L"124", L"5d"},
        {100, L"100", nullptr},  // 4 diameters
        {1800, L"1800", nullptr}, // 72 diameters
        {1750, L"1750", L"70d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RulerLengthText(0, c.length), c.text) << c.length;
        const auto d = RulerDiameterText(0, c.length, 25);
        if (c.diameters == nullptr) {
            EXPECT_FALSE(d.has_value()) << c.length;
        } else {
            ASSERT_TRUE(d.has_value()) << c.length;
            EXPECT_EQ(*d, c.diameters) << c.length;
        }
    }
}

TEST(RulerTexts, EndsInEitherOrderAndNoDiameter) {
    EXPECT_EQ(RulerLengthText(5000.4, 4088.0), L"912");
    EXPECT_EQ(RulerDiameterText(1000, 88, 25).value_or(L""), L"36d+12");
    EXPECT_FALSE(RulerDiameterText(0, 912, 0).has_value());
}

} // namespace
} // namespace korvath
