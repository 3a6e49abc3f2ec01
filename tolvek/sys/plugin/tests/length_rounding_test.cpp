// The project's length rounding: which unit and threshold a stored setting picks, and where a
// bar length lands.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "tolvek/sys/plugin/length_rounding.h"

namespace {

TEST(LengthRounding, TheSettingPicksUnitAndThreshold) {
    struct Case {
        std::int32_t setting, unit, threshold;
    };
    const Case cases[] = {
        {0x01, 1, 0},   // unit 1 mm, half of it: 1 / 2 = 0
        {0x02, 5, 2},   // unit 5 mm, half of it: 5 / 2 = 2
        {0x03, 10, 5},  // unit 10 mm, half of it
        {0x04, 50, 25}, // unit 50 mm, half of it
        {0x05, 5, 2},   // no table entry: the digit is the unit itself
        {0x13, 10, 1},  // second digit 1: any remainder above 1 mm rounds up
        {0x24, 50, 50}, // second digit 2: the whole unit, so nothing rounds up
        {0x73, 10, 7},  // second digit past the table: the digit is the threshold
    };
    for (const Case& c : cases) {
        std::int32_t unit = -1;
        EXPECT_EQ(sys::LengthRoundingOfSetting(c.setting, &unit), c.threshold) << c.setting;
        EXPECT_EQ(unit, c.unit) << c.setting;
        EXPECT_EQ(sys::LengthRoundingOfSetting(c.setting, nullptr), c.threshold) << c.setting;
    }
}

TEST(LengthRounding, WithoutADocumentTheUnitIsFiveMillimetres) {
    std::int32_t unit = 0;
    EXPECT_EQ(sys::ProjectLengthRounding(nullptr, &unit), 2);
    EXPECT_EQ(unit, 5);
}

TEST(LengthRounding, ALengthRoundsUpOnlyPastTheThreshold) {
    struct Case {
        std::int32_t unit, threshold, value, rounded;
    };
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const Case cases[] = {
        {10, 5, 1234, 1230},  // 1234 = 123 x 10 + 4, 4 <= 5: down to 1230
        {10, 5, 1235, 1230},  // remainder 5 is not above 5
        {10, 5, 1236, 1240},  // remainder 6 > 5: up to 124 x 10
        {50, 25, 2526, 2550}, // 2526 = 50 x 50 + 26, 26 > 25: up to 51 x 50
        {5, 2, 3002, 3000},   // 3002 = 600 x 5 + 2: down
        {10, 10, 1239, 1230}, // threshold of the whole unit: never up
        {0, 5, 1234, 1234},   // no unit: the value stays
        {-5, 2, 1234, 1234},
        {10, 5, kMax, kMax},  // 2147483647 would go up to 2147483650, past int32: stays
    };
    for (const Case& c : cases)
        EXPECT_EQ(sys::RoundToUnit(c.unit, c.threshold, c.value), c.rounded) << c.unit << " " << c.value;
}

} // namespace
