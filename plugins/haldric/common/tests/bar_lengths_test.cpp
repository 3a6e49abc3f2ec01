// Bar-end formulas, the anchorage length they may use and the project's foundation covers,
// against a project double.
#include <string>

#include <gtest/gtest.h>

#include "plugins/haldric/common/bar_lengths.h"
#include "plugins/korvath/common/tests/host_doubles.h"

namespace haldric {
namespace {

using korvath::testing::HostFixture;

// With a factor of 37 and a diameter of 18, Lae is 666 throughout, and 1.2 * 666 = 799.2.
TEST(BarLengths, FormulasTakeTheDiameterAndTheAnchorage) {
    HostFixture host;
    host.document.laeFactor = 37;
    EXPECT_EQ(EvaluateBarLength(L"10d", 3, 18, 10), 180);
    EXPECT_EQ(EvaluateBarLength(L"1.2*Lae", 3, 18, 10), 799) << "799.2 truncated";
    EXPECT_EQ(EvaluateBarLength(L"1.2*LAE", 3, 18, 10), 799) << "names match without case";
    // 10d is 180 here, so the 200 wins.
    EXPECT_EQ(EvaluateBarLength(L"max(10d,200)", 3, 18, 10), 200);
    EXPECT_EQ(EvaluateBarLength(L"15x", 3, 18, 10), 0) << "a variable not in the table";
    EXPECT_EQ(EvaluateBarLength(L"", 3, 18, 10), 0);
    // The closing character is a full-width bracket, outside ASCII, so the formula is refused
    // before the evaluator sees it.
    EXPECT_EQ(EvaluateBarLength(L"10d（", 3, 18, 10), 0);
}

// The limit is tried from both sides: 29 characters are evaluated, 30 are refused.
TEST(BarLengths, AFormulaLongerThanItsBufferIsAnErrorNotAnOverrun) {
    HostFixture host;
    // "10d" and thirteen times "+0": the length grows while the value stays 10 * 18 = 180.
    const std::wstring fits = L"10d+0+0+0+0+0+0+0+0+0+0+0+0+0"; // 29 characters
    ASSERT_EQ(fits.size(), 29u);
    EXPECT_EQ(EvaluateBarLength(fits, 3, 18, 10), 180);
    // The added 0 only turns the last term into "00", which would leave the sum at 180; the result
    // 0 therefore comes from the length alone.
    EXPECT_EQ(EvaluateBarLength(fits + L"0", 3, 18, 10), 0);
    EXPECT_EQ(EvaluateBarLength(std::wstring(5000, L'1'), 3, 18, 10), 0);
}

TEST(BarLengths, LaeAsksTheFloorsFoundationGradeAndTheLargeDiameterFlag) {
    HostFixture host;
    host.floor.concreteGrades[0] = 15; // the cushion
    host.floor.concreteGrades[1] = 35; // the foundation
    host.floor.seismicGrade = 3;
    host.document.laeFactor = 40;
    EXPECT_EQ(QueryFloorLae(3, 25, 10), 1000);
    // In the order concrete grade, steel grade, seismic grade, large-diameter flag; the 35 shows
    // that the foundation's entry was taken and not the cushion's 15.
    EXPECT_EQ(host.document.lastAnchorageArgs, (std::vector<int>{35, 3, 3, 0}));
    QueryFloorLae(3, 26, 10);
    EXPECT_EQ(host.document.lastAnchorageArgs.back(), 1);
    host.document.projectConcreteGrades[1] = 25;
    // Floor 999 stands for one that is not found, and steel grade 2 differs from the 3 used above,
    // so its place among the arguments shows.
    QueryFloorLae(2, 20, 999);
    EXPECT_EQ(host.document.lastAnchorageArgs[0], 25) << "without the floor, the project's grade";
    EXPECT_EQ(host.document.lastAnchorageArgs[1], 2);
}

// The two covers differ, so entries taken the wrong way round would fail.
TEST(BarLengths, TheCoversAreTheProjectsFoundationFaces) {
    HostFixture host;
    host.document.covers[0] = 40;
    host.document.covers[1] = 25;
    EXPECT_EQ(FoundationBottomCover(), 40);
    EXPECT_EQ(FoundationTopCover(), 25);
}

} // namespace
} // namespace haldric
