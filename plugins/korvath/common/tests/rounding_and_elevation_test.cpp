/*
 * Checks rounding of bar lengths under a setting byte read from the host document, and the text
 * for a top elevation built from the host's floor. The rounding setting is kept in module-wide
 * state that outlives a test, so the order of loading, changing the byte and rounding decides the
 * results.
 */
#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/common/elevation_text.h"
#include "plugins/korvath/common/tests/host_doubles.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

class Rounding : public ::testing::Test {
protected:
    // Resetting before and after makes each test's first rounding load afresh and leaves no
    // setting behind for later tests.
    Rounding() { BarLengthRoundingOfModule() = BarLengthRounding{}; }
    ~Rounding() override { BarLengthRoundingOfModule() = BarLengthRounding{}; }

    int Round(int length)
    {
        RoundBarLength(&length);
        return length;
    }

    testing::HostFixture host;
};

// With low digit 4 the results are multiples of 50: 1225 goes up to 1250, 1224 down to 1200. High
// digit 1 takes 1231 up to 1240, and 2 takes 1239 down to 1230.
TEST_F(Rounding, ModesAndModuli)
{
    const struct {
        int setting;
        int in;
        int out;
    } cases[] = {
        {0x04, 1225, 1250}, {0x04, 1224, 1200}, {0x04, 0, 0},       {0x03, 1234, 1230}, {0x03, 1235, 1240},
        {0x13, 1231, 1240}, {0x23, 1239, 1230}, {0x02, 1232, 1230}, {0x07, 1236, 1239}, {0x07, 1234, 1232}, {0x01, 1237, 1237},
        {0x03, -1236, -1230},
    };
    for (const auto& c : cases) {
        host.document.roundingByte = c.setting;
        // Needed for each row, because Round alone would keep the first row's setting.
        LoadBarLengthModulus();
        EXPECT_EQ(Round(c.in), c.out) << std::hex << c.setting << std::dec << " " << c.in;
    }
}

TEST_F(Rounding, LoadsOnceAndOnlyWhenAsked)
{
    host.document.roundingByte = 0x03;
    EXPECT_EQ(Round(1234), 1230) << "the first rounding loads the setting";
    host.document.roundingByte = 0x04;
    EXPECT_EQ(Round(1234), 1230) << "rounding alone does not reload it";
    LoadBarLengthModulus();
    EXPECT_EQ(Round(1234), 1250);
}

TEST_F(Rounding, AModulusOfZeroRoundsNothing)
{
    host.document.roundingByte = 0x30;
    EXPECT_EQ(Round(1234), 1234);
    host.app.document = nullptr;
    // Forces a new load with no document; otherwise the kept setting would answer and the check
    // would repeat the one above.
    BarLengthRoundingOfModule() = BarLengthRounding{};
    EXPECT_EQ(Round(1234), 1234) << "no document, no rounding";
}

TEST(ElevationText, TopOffsets)
{
    testing::HostFixture host;
    host.floor.bottomElevation = 0;
    host.floor.storeyHeight = 3000;
    std::wstring text;
    // The returned 7 equals the number of characters in the text.
    EXPECT_EQ(FormatTopElevationText(0, &text), 7);
    EXPECT_EQ(text, L"随层(3.0)");
    FormatTopElevationText(-50, &text);
    EXPECT_EQ(text, L"-0.050(2.950)");
    host.floor.bottomElevation = 3000;
    // The top is 3000 + 3000 + 1500 = 7500, written as 7.500.
    FormatTopElevationText(1500, &text);
    EXPECT_EQ(text, L"1.500(7.500)") << "a fraction is written with all three places";
}

} // namespace
} // namespace korvath
