// The _gcvt_s number form: fixed or exponent layout, dropped zeros, kept point, buffer size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tolvek/sys/xml/gcvt_format.h"

namespace {

struct GcvtCase {
    double value;
    int digits;
    const char* text;
};

TEST(FormatGcvt, MatchesTheRuntimeLayout) {
    const GcvtCase cases[] = {
        // The runtime's documented example, 12 significant digits.
        {-1234567890.123, 12, "-1234567890.12"},
        {-12345678901.23, 12, "-12345678901.2"},
        {-123456789012.3, 12, "-123456789012."},
        {-1234567890123.0, 12, "-1.23456789012e+012"},
        {-12.3456789012, 12, "-12.3456789012"},
        {-1.23456789012, 12, "-1.23456789012"},
        {-0.123456789012, 12, "-0.123456789012"},
        {-0.0123456789012, 12, "-1.23456789012e-002"},
        // Dropped zeros and the kept point.
        {2.5, 6, "2.5"},
        {3.0, 6, "3."},
        {0.0, 6, "0."},
        {100.0, 6, "100."},
        {1e20, 6, "1.e+020"},
        {0.001234, 6, "1.234e-003"},
        {-0.02, 6, "-2.e-002"},
        {1e-300, 3, "1.e-300"},
        // Rounding can carry into a new exponent.
        {999999.5, 6, "1.e+006"},
        {9.96, 2, "10."},
        {1234.0, 3, "1.23e+003"},
        {123.0, 3, "123."},
        {0.5, 21, "0.5"},
    };
    for (const auto& c : cases) {
        char buffer[255];
        ASSERT_TRUE(sys::FormatGcvt(c.value, c.digits, buffer, sizeof buffer)) << c.text;
        EXPECT_STREQ(buffer, c.text);
    }
}

TEST(FormatGcvt, RefusesWhatCannotBeWritten) {
    char buffer[8];
    std::memcpy(buffer, "keep", 5);
    EXPECT_FALSE(sys::FormatGcvt(std::numeric_limits<double>::infinity(), 6, buffer, sizeof buffer));
    EXPECT_FALSE(sys::FormatGcvt(std::nan(""), 6, buffer, sizeof buffer));
    EXPECT_FALSE(sys::FormatGcvt(2.5, 0, buffer, sizeof buffer));
    // "2.500000" needs 9 bytes with its NUL before the zeros go.
    EXPECT_FALSE(sys::FormatGcvt(2.5, 7, buffer, sizeof buffer));
    EXPECT_FALSE(sys::FormatGcvt(2.5, 1000, buffer, sizeof buffer));
    EXPECT_FALSE(sys::FormatGcvt(2.5, 6, nullptr, 10));
    EXPECT_STREQ(buffer, "keep");
    EXPECT_TRUE(sys::FormatGcvt(2.5, 6, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "2.5");
}

} // namespace
