// Metres typed into a property as whole millimetres: what the user wrote, toward zero beyond
// the millimetre, held in range.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/typed_metres.h"

namespace pellimor {
namespace {

TEST(TypedMetres, AreTheMillimetresTheUserWrote) {
    struct Case {
        double metres;
        std::int32_t mm;
    } const cases[] = {
        // 1.001 m = 1001 mm, though 1.001 × 1000 is 1000.9999999999999 in doubles; likewise
        // 2.010 (2009.9999999999998) and -1.001.
        {1.001, 1001},
        {2.010, 2010},
        {-1.001, -1001},
        {0.3, 300},
        {12.5, 12500},
        // Beyond the millimetre the value goes toward zero: 1.0019 m = 1001.9 mm -> 1001,
        // -0.0005 m = -0.5 mm -> 0.
        {1.0019, 1001},
        {-0.0005, 0},
        {0, 0},
        // Out of the int range it stops at the ends; no number reads as 0.
        {1e12, std::numeric_limits<std::int32_t>::max()},
        {-1e12, std::numeric_limits<std::int32_t>::min()},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TypedMetresToMillimetres(c.metres), c.mm) << c.metres;
}

TEST(ElevationRowText, TheOffsetBesideTheAbsoluteLevelInMetres) {
    struct Case {
        std::int32_t offset;
        double absoluteMm;
        const wchar_t* text;
    } const cases[] = {
        // 500 mm over a floor top of 12 000 mm: 0.500 beside 12.500.
        {500, 12500, L"0.500(12.500)"},
        {-250, 2750, L"-0.250(2.750)"},
        // No offset: the member follows its floor.
        {0, 12000, L"随层(12.000)"},
        // The widest offsets: -2 147 483 648 mm is -2147483.648 m, 12 characters, which a
        // buffer of ten cut off before.
        {std::numeric_limits<std::int32_t>::min(), 0, L"-2147483.648(0.000)"},
        {std::numeric_limits<std::int32_t>::max(), 2147483647.0, L"2147483.647(2147483.647)"},
    };
    for (const Case& c : cases) EXPECT_EQ(ElevationRowText(c.offset, c.absoluteMm), c.text) << c.offset;
}

} // namespace
} // namespace pellimor
