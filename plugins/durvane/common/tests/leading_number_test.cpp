// The numbers read from the front of a typed text, as the C library's wide conversions read
// them, and the metres cut to the millimetre on the decimal typed.
#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "plugins/durvane/common/leading_number.h"

namespace durvane {
namespace {

TEST(LeadingNumber, WholeNumbersFromTheFront) {
    const struct {
        const wchar_t* text;
        std::int32_t value;
        bool number;
    } cases[] = {
        {L"12abc", 12, true},          {L"-3", -3, true},    {L"abc", 0, false},  {L"2.9", 2, true},
        {L"  +40mm", 40, true},        {L"\u300050", 50, true}, {L"", 0, false},  {L"- 5", 0, false},
        {L"99999999999", std::numeric_limits<std::int32_t>::max(), true},
        {L"-99999999999", std::numeric_limits<std::int32_t>::min(), true},
        {L"１２", 0, false}, // full-width digits are no digits to the C library
        {L"1000,2000", 1000, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeadingInt(c.text), c.value) << c.text;
        EXPECT_EQ(BeginsWithNumber(c.text), c.number) << c.text;
    }
}

TEST(LeadingNumber, DecimalsFromTheFrontAndTheirCuts) {
    EXPECT_DOUBLE_EQ(LeadingDecimal(L"3.600m"), 3.6);
    EXPECT_DOUBLE_EQ(LeadingDecimal(L"-0.5(2.5)"), -0.5);
    EXPECT_DOUBLE_EQ(LeadingDecimal(L"1e3"), 1000);
    EXPECT_DOUBLE_EQ(LeadingDecimal(L"abc"), 0);
    EXPECT_DOUBLE_EQ(LeadingDecimal(L"inf"), 0) << "no finite number";
    EXPECT_DOUBLE_EQ(LeadingDecimal(L"1e999"), 0);
    EXPECT_EQ(CutToInt32(350.7), 350);
    EXPECT_EQ(CutToInt32(-0.5), 0);
    EXPECT_EQ(CutToInt32(2147483647.9), 2147483647);
    EXPECT_EQ(CutToInt32(2147483648.0), std::nullopt) << "it would wrap";
    EXPECT_EQ(CutToInt32(-2147483649.0), std::nullopt);
    // 2.01 * 1000 computes as 2009.9999999999998; the user typed 2010 mm.
    EXPECT_EQ(MetresToMillimetres(2.01), 2010);
    EXPECT_EQ(MetresToMillimetres(1.001), 1001);
    EXPECT_EQ(MetresToMillimetres(0.1239), 123);
    EXPECT_EQ(MetresToMillimetres(-0.0309), -30);
    EXPECT_EQ(MetresToMillimetres(3000000.0), std::nullopt);
}

} // namespace
} // namespace durvane
