// The editor's change of a flight's type keeps the base fields and sizes the new type's own
// lengths from the old whole length.
#include <gtest/gtest.h>

#include "plugins/mirvale/staircalc/flight_type_change.h"
#include "plugins/mirvale/staircalc/mirvale_data_bt.h"
#include "plugins/mirvale/staircalc/mirvale_data_et.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbb.h"

namespace mirvale {
namespace {

TEST(FlightTypeChange, ElevenTreadsOfATBecomeFiveAndFourOfET) {
    MirvaleData_AT at;
    at.name = L"TD3";
    at.thickness = 140;
    const auto made = ChangeFlightType(at, 5);
    ASSERT_NE(made, nullptr);
    const auto& et = dynamic_cast<const MirvaleData_ET&>(*made);
    EXPECT_EQ(et.stepCount, 5);
    EXPECT_EQ(et.upperStepCount, 4) << "int(5.5 - 1)";
    EXPECT_EQ(et.height, 800);
    EXPECT_EQ(et.upperHeight, 800);
    EXPECT_DOUBLE_EQ(et.middleLandingLength, 0.3 * 3080);
    EXPECT_EQ(et.TotalLength(), 3080);
    EXPECT_EQ(et.name, L"TD3");
    EXPECT_EQ(et.thickness, 140);
}

TEST(FlightTypeChange, EachTypeKeepsTheWholeLengthOrAddsItsOwn) {
    MirvaleData_AT at;
    for (int code : {1, 2, 3, 4, 5}) {
        const auto made = ChangeFlightType(at, code);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->TypeCode(), code);
        EXPECT_EQ(made->TotalLength(), 3080) << code;
    }
    EXPECT_EQ(dynamic_cast<MirvaleData_BT&>(*ChangeFlightType(at, 2)).lowerLandingLength, 770.0f);
    // The b types give up a landing run of the rise / 50, at least 50.
    const auto btb = ChangeFlightType(at, 23);
    EXPECT_EQ(btb->TotalLength(), 3030);
    EXPECT_DOUBLE_EQ(dynamic_cast<MirvaleData_TbB&>(*btb).lowerLandingLength, 0.25 * 3030);
    EXPECT_EQ(ChangeFlightType(at, 24)->TotalLength(), 3030);
    // The a types add the run of their flat-cut low end.
    EXPECT_GT(ChangeFlightType(at, 21)->TotalLength(), 3080);
    EXPECT_GT(ChangeFlightType(at, 22)->TotalLength(), 3080);
    EXPECT_EQ(ChangeFlightType(at, 6), nullptr);
    // A flight whose waist is as thick as its rise is high: no quotient, the length kept.
    MirvaleData_AT thick;
    thick.height = 240; // the top tread at 120, as high as the waist is thick
    thick.stepCount = 1;
    EXPECT_EQ(ChangeFlightType(thick, 21)->TotalLength(), 3080);
}

} // namespace
} // namespace mirvale
