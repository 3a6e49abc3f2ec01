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

TEST(TypedElevationOffset, ReadsTheOffsetOrTheAbsoluteLevelBesideIt) {
    // The row shows "offset(absolute)" in metres; the level an offset of 0 stands for is
    // 3.000 m (3000 mm), and the offset shown is 0.500 m (500 mm), so the row reads
    // "0.500(3.500)".
    constexpr std::int32_t kShown = 500;
    constexpr std::int32_t kZero = 3000;
    struct Case {
        const wchar_t* typed;
        std::int32_t offset;
        bool asksZero;
    } const cases[] = {
        // The offset alone: 0.250 m = 250 mm; a text without a number ("随层") is 0.
        {L"0.250", 250, false},
        {L"随层", 0, false},
        // The offset changed beside the old absolute: the offset wins, 0.8 m = 800 mm.
        {L"0.800(3.500)", 800, false},
        // The offset left as shown, the absolute edited to 4.200 m: 4200 - 3000 = 1200 mm.
        {L"0.500(4.200)", 1200, true},
        // Left as shown both ways: 3500 - 3000 = 500 mm, the offset it was.
        {L"0.500(3.500)", 500, true},
        // An absolute below the zero level: 2.750 m -> 2750 - 3000 = -250 mm.
        {L"0.5(2.75)", -250, true},
    };
    for (const Case& c : cases) {
        bool asked = false;
        const std::int32_t offset = TypedElevationOffset(c.typed, kShown, [&] {
            asked = true;
            return kZero;
        });
        EXPECT_EQ(offset, c.offset) << c.typed;
        EXPECT_EQ(asked, c.asksZero) << c.typed;
    }
}

} // namespace
} // namespace pellimor
