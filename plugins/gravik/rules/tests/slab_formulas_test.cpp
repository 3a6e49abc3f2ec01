// The slab's length formulas: the variables each function offers, its rounding, and 0 for a
// formula that does not evaluate.
#include <gtest/gtest.h>

#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/rules/slab_formulas.h"
#include "plugins/gravik/settings/slab_project_settings.h"

namespace gravik {
namespace {

using testing::SlabHost;

const sys::GradeDiameter kC10(3, 10);
const sys::GradeDiameter kC8(3, 8);
const sys::GradeDiameter kC12(3, 12);
// kHalfBit adds half a millimetre to the 6, so Diameter() gives 6.5 and a 42*d lap comes to 273.
const sys::GradeDiameter kA6Half(1, 6 | sys::GradeDiameter::kHalfBit);

class SlabFormulas : public ::testing::Test {
protected:
    // The settings are one static record shared by all tests in the process. Without this reset, a
    // formula set in one test would still be there in the next.
    void TearDown() override { ModuleSlabProjectSettings() = SlabProjectSettings{}; }
    SlabHost host;
};

TEST_F(SlabFormulas, LapsWithTheBarsDiameter) {
    EXPECT_EQ(EvalBottomBarLap(kC10), 420);
    EXPECT_EQ(EvalBottomBarLap(kA6Half), 273) << "the half millimetre counts";
    EXPECT_EQ(EvalSlabLength(L"15*d", kC8, 0), 120);
    // Reaches the anchorage length through a formula: the host's factor of 35 times 12 gives 420.
    ModuleSlabProjectSettings().DistributionBarLap = L"la";
    EXPECT_EQ(EvalDistributionBarLap(kC12), 420);
}

TEST_F(SlabFormulas, HIsSetOnlyWhenAboveZero) {
    // The upper-case H finds the variable set as "h", so names match whatever their case.
    EXPECT_EQ(EvalSlabLength(L"H-30", kC8, 120), 90);
    EXPECT_EQ(EvalSlabLength(L"H-30", kC8, 0), 0);
    EXPECT_EQ(EvalSlabLength(L"-10.5", kC8, 0), -11) << "half away from zero";
    EXPECT_EQ(EvalSlabLength(L"10.499", kC8, 0), 11) << "0.501, not 0.5";
    // 10.498 + 0.501 is 10.999, just short of 11; 10.499 is the lowest three-decimal value that
    // reaches it.
    EXPECT_EQ(EvalSlabLength(L"10.498", kC8, 0), 10);
}

TEST_F(SlabFormulas, TheAnchorageLengthOfTheCurrentFloor) {
    EXPECT_EQ(SlabAnchorageLength(kC12), 420);
    // The pair is what SlabAnchorageLength passed to the query: the concrete grade 30, then kC12's
    // steel grade 3. It is checked before the later calls make queries of their own.
    EXPECT_EQ(host.document.lastAnchorage, (std::vector<int>{30, 3})) << "the slab entry of the floor's grades";
    host.document.anchorageFactor = 34;
    // 34 * 6.5 is exactly 221, so the half millimetre enters before any rounding.
    EXPECT_EQ(SlabAnchorageLength(kA6Half), 221);
    EXPECT_EQ(SlabAnchorageLength(sys::GradeDiameter()), 0) << "no steel grade";
}

TEST_F(SlabFormulas, TheStartDistanceIsTruncated) {
    EXPECT_EQ(EvalStartDistance(150), 75);
    // 62.5 stays 62; either of the other two roundings would give 63.
    EXPECT_EQ(EvalStartDistance(125), 62);
    ModuleSlabProjectSettings().StartDistance = L"42*d";
    EXPECT_EQ(EvalStartDistance(125), 0) << "d is not a variable here";
}

TEST_F(SlabFormulas, TheSupportAnchorage) {
    EXPECT_EQ(EvalSupportAnchorage(200, 10), 100);
    // Half the width is only 30 here, so the five diameters win with 50.
    EXPECT_EQ(EvalSupportAnchorage(60, 10), 50);
    ModuleSlabProjectSettings().Anchorage = L"Max(w / 2, 5 * d)";
    // 201 / 2 is 100.5, which the added 0.501 lifts to 101. The spaces in the formula do not
    // matter.
    EXPECT_EQ(EvalSupportAnchorage(201, 10), 101);
    ModuleSlabProjectSettings().Anchorage = L"zzk-0.6";
    // -0.6 + 0.501 is -0.099, cut to 0; rounding half away from zero would give -1.
    EXPECT_EQ(EvalSupportAnchorage(0, 10), 0) << "a negative result rounds toward zero";
}

TEST_F(SlabFormulas, TheStrengtheningAnchorageKnowsLaOnlyAsTheWholeText) {
    EXPECT_EQ(EvalStrengtheningAnchorage(kC12, 200, 12), 420);
    ModuleSlabProjectSettings().StrengtheningAnchorage = L"35*d";
    EXPECT_EQ(EvalStrengtheningAnchorage(kC12, 200, 12), 420);
    ModuleSlabProjectSettings().StrengtheningAnchorage = L"1.2*La";
    // La is not defined when it is only part of the text, so the whole formula fails.
    EXPECT_EQ(EvalStrengtheningAnchorage(kC12, 200, 12), 0);
}

TEST_F(SlabFormulas, ListsDropZerosAndSplitAtEveryBlank) {
    EXPECT_EQ(EvalSlabLengthList(L"9000 12000", kC8, 0), (std::vector<std::int32_t>{9000, 12000}));
    EXPECT_EQ(EvalSlabLengthList(L"9000  12000", kC8, 0), (std::vector<std::int32_t>{9000, 12000}));
    EXPECT_TRUE(EvalSlabLengthList(L"9", kC8, 0).empty());
    // The unknown x gives 0 and is dropped without stopping the next piece, 15 * 8 = 120.
    EXPECT_EQ(EvalSlabLengthList(L"x 15*d", kC8, 0), (std::vector<std::int32_t>{120}));
}

} // namespace
} // namespace gravik
