// The editor's change of a flight's type keeps the base fields and sizes the new type's own
// lengths from the old whole length.
#include <gtest/gtest.h>

#include "plugins/mirvale/staircalc/flight_type_change.h"
#include "plugins/mirvale/staircalc/mirvale_data_bt.h"
#include "plugins/mirvale/staircalc/mirvale_data_dt.h"
#include "plugins/mirvale/staircalc/mirvale_data_et.h"
#include "plugins/mirvale/staircalc/mirvale_data_tac.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbb.h"
#include "plugins/mirvale/staircalc/mirvale_data_tbd.h"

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

// The default AT flight (11 treads, rise 1600, run L = 3080, waist h = 120) turned into each
// type with landings, worked by hand:
//   DT: landings 0.25 L = 770 each, stepped part 3080 - 1540 = 1540.
//   ATa: G = 1600 - 1600 / 12 = 1466.667, S = L = 3080,
//        B = sqrt(3080^2 + 1466.667^2 - 120^2) = 3409.27,
//        F = (120 * 1466.667 * 3409.27 + 120^2 * 3080) / (1466.667^2 - 120^2)
//          = (600 031 240 + 44 352 000) / 2 136 711 = 301.58,
//        whole length int(3080 + 301.58) = 3381, all of it stepped.
//   CTa: landing 770, S = 0.75 L = 2310, B = sqrt(2310^2 + 1466.667^2 - 120^2) = 2733.64,
//        F = (120 * 1466.667 * 2733.64 + 120^2 * 2310) / 2 136 711 = 240.74,
//        whole int(3320.74) = 3320, stepped part 3320 - 770 = 2550.
//   BTb: m = max(1600 / 50, 50) = 50, whole 3030, landing 0.25 * 3030 = 757.5, stepped 2272.5.
//   DTb: whole 3030, landings 757.5 each, stepped 3030 - 1515 = 1515.
TEST(FlightTypeChange, TheLandingTypesSplitTheOldLengthAsWorkedByHand) {
    struct Case {
        int code;
        int whole;
        double stepped;
        double lower;
        double upper;
    };
    const Case cases[] = {
        {4, 3080, 1540.0, 770.0, 770.0}, {21, 3381, 3381.0, 0.0, 0.0},    {22, 3320, 2550.0, 0.0, 770.0},
        {23, 3030, 2272.5, 757.5, 0.0},  {24, 3030, 1515.0, 757.5, 757.5},
    };
    const MirvaleData_AT at;
    for (const Case& c : cases) {
        const auto made = ChangeFlightType(at, c.code);
        ASSERT_NE(made, nullptr) << c.code;
        EXPECT_EQ(made->TypeCode(), c.code);
        EXPECT_EQ(made->TotalLength(), c.whole) << c.code;
        EXPECT_NEAR(made->length, c.stepped, 1e-3) << c.code;
        double lower = 0.0, upper = 0.0;
        if (const auto* dt = dynamic_cast<const MirvaleData_DT*>(made.get())) {
            lower = dt->lowerLandingLength;
            upper = dt->upperLandingLength;
        } else if (const auto* cta = dynamic_cast<const MirvaleData_TaC*>(made.get())) {
            upper = cta->upperLandingLength;
        } else if (const auto* btb = dynamic_cast<const MirvaleData_TbB*>(made.get())) {
            lower = btb->lowerLandingLength;
        } else if (const auto* dtb = dynamic_cast<const MirvaleData_TbD*>(made.get())) {
            lower = dtb->lowerLandingLength;
            upper = dtb->upperLandingLength;
        }
        EXPECT_NEAR(lower, c.lower, 1e-3) << c.code;
        EXPECT_NEAR(upper, c.upper, 1e-3) << c.code;
    }
}

// The stair the editor's road places (3000 long, TL1 200, platforms 750): each flight 1100 long,
// 7 treads rising 1500, waist 120. To CTa: G = 1500 - 1500 / 8 = 1312.5, S = 0.75 * 1100 = 825,
// B = sqrt(825^2 + 1312.5^2 - 120^2) = 1545.6,
// F = (120 * 1312.5 * 1545.6 + 120^2 * 825) / (1312.5^2 - 120^2) = 149.46: run int(1249.46) = 1249.
TEST(FlightTypeChange, ThePlacedStairsFlightBecomesACTaOf1249) {
    MirvaleData_AT at;
    at.stepCount = 7;
    at.height = 1500;
    at.length = 1100;
    const auto made = ChangeFlightType(at, 22);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->TotalLength(), 1249);
    EXPECT_NEAR(dynamic_cast<const MirvaleData_TaC&>(*made).upperLandingLength, 275.0, 1e-9);
}

} // namespace
} // namespace mirvale
