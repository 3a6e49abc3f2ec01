/*
 * Builds side bar and stirrup values through their setters and checks which text form Format picks
 * from the fields. The same object is changed step by step, so later expectations depend on the
 * values left by earlier ones.
 */
#include "plugins/korvath/specs/side_bar_spec.h"
#include "plugins/korvath/specs/stirrup_spec.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(SideBarSpecForm, CountAndSpacingForms)
{
    SideBarSpec spec;
    spec.SetCount(3, 12, 4, false);
    EXPECT_EQ(spec.Format(), L"G4C12");
    EXPECT_FALSE(spec.IsSpacingForm());
    spec.SetSpacing(3, 14, 200, true);
    EXPECT_EQ(spec.Format(), L"NC14@200");
    // Both low flag bits are set once the spacing form and the letter N are chosen.
    EXPECT_EQ(spec.flags, 3);
    // The spacing form writes no second set; the count form writes it as a count.
    spec.second = RebarSpecN{RebarSpec{3, 12}, 2};
    EXPECT_EQ(spec.Format(), L"NC14@200");
    spec.SetCount(3, 12, 4, false);
    spec.second = RebarSpecN{RebarSpec{3, 14}, 2};
    EXPECT_EQ(spec.Format(), L"G4C12+2C14");
}

TEST(SideBarSpecForm, EmptyMeansNoDiameterWhateverTheHalfBit)
{
    SideBarSpec spec;
    EXPECT_TRUE(spec.IsEmpty());
    // The half-millimetre bit shares the diameter field, so a plain test against zero would take
    // this value for a bar.
    spec.spec.diameter = RebarSpec::kHalfMillimetre;
    EXPECT_TRUE(spec.IsEmpty());
    spec.spec.diameter = 10;
    EXPECT_FALSE(spec.IsEmpty());
}

TEST(StirrupSpecForm, OneAndTwoBarForms)
{
    StirrupSpec spec;
    EXPECT_TRUE(spec.IsEmpty());
    spec.Set(RebarSpec{3, 8}, RebarSpec{}, 100, 200, 2);
    EXPECT_FALSE(spec.IsEmpty());
    EXPECT_EQ(spec.normalLegs, 2);
    EXPECT_EQ(spec.Format(), L"C8@100/200(2)");
    spec.count = 12;
    EXPECT_EQ(spec.Format(), L"12C8@100/200(2)");
    spec.count = 0;
    // Set has already left a normal spacing of 200 and 2 normal legs, so giving the second bar a
    // diameter is enough to switch to the two-spec form.
    spec.normal = RebarSpec{3, 10};
    // Only the dense legs change; the normal zone keeps its 2.
    spec.legs = 4;
    EXPECT_EQ(spec.Format(), L"C8@100(4)/C10@200(2)");
}

} // namespace
} // namespace korvath
