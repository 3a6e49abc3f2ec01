// Support top bars from drawn lines: the numbers beside the line, middle supports measured from
// the faces or the centre, and end supports anchored less the deduction.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/placement/top_bar_ends.h"

namespace gravik {
namespace {

struct Ends {
    sys::Point2d h, m;
    std::int32_t left = -1, right = -1;
};

Ends Resolve(TopBarEndType type, std::vector<sys::Point2d> v, std::vector<LengthMark> marks,
             TopBarEndSettings settings = {}, std::int32_t support = 0, sys::Point2d h = {0, 0},
             sys::Point2d m = {3000, 0}) {
    Ends e{h, m};
    const SupportWidthProbe probe = [support](const sys::Point2d&, const sys::Point2d&, std::int32_t none) {
        return support > 0 ? support : -none;
    };
    ResolveTopBarEnds(e.h, e.m, type, v, marks, settings, probe, e.left, e.right);
    return e;
}

// A 200 support between x 1400 and 1600 under a line drawn from 0 to 3000.
const std::vector<sys::Point2d> kMiddle{{1400, 0}, {1600, 0}};

TEST(TopBarEnds, AMiddleSupportWithoutANumberTakesTheUnmarkedLengthFromItsFaces) {
    const Ends e = Resolve(2, kMiddle, {});
    EXPECT_EQ(e.left, 500);
    EXPECT_EQ(e.right, 500);
    EXPECT_NEAR(e.h.x, 900.0, 1e-9);
    EXPECT_NEAR(e.m.x, 2100.0, 1e-9);
}

TEST(TopBarEnds, OneNumberIsAWholeBarOnlyWhenLongerThanMostOfTheLine) {
    const Ends whole = Resolve(2, kMiddle, {{1000, 2400}});
    EXPECT_EQ(whole.left, 1200);
    EXPECT_EQ(whole.right, 1200);
    const Ends side = Resolve(2, kMiddle, {{1000, 900}});
    EXPECT_EQ(side.left, 900);
    EXPECT_EQ(side.right, 900);
    // Two numbers: the one nearer the start is the left length, whichever was read first.
    const Ends two = Resolve(2, kMiddle, {{2000, 1200}, {500, 1500}});
    EXPECT_EQ(two.left, 1500);
    EXPECT_EQ(two.right, 1200);
}

TEST(TopBarEnds, FromTheSupportCentre) {
    TopBarEndSettings centre;
    centre.middleRule = 0;
    const Ends e = Resolve(2, kMiddle, {{500, 1000}, {2500, 1000}}, centre);
    EXPECT_NEAR(e.h.x, 1400.0 - 900, 1e-9);
    EXPECT_NEAR(e.m.x, 1600.0 + 900, 1e-9);
}

TEST(TopBarEnds, AnEndSupportIsCrossedLessTheDeduction) {
    // Type 3 over a 250 beam at the start, the end in the slab.
    const std::vector<sys::Point2d> v{{250, 0}};
    const Ends edge = Resolve(3, v, {}, {}, 250);
    EXPECT_NEAR(edge.h.x, 250.0 - 200, 1e-9) << "200 beyond the crossing, outward";
    EXPECT_NEAR(edge.m.x, 250.0 + 500, 1e-9);
    EXPECT_EQ(edge.left, 0);
    EXPECT_EQ(edge.right, 500);
    TopBarEndSettings whole;
    whole.edgeRule = 2;
    const Ends bar = Resolve(3, v, {}, whole, 250);
    EXPECT_NEAR(bar.m.x, 50.0 + 500, 1e-9) << "the whole bar from the moved start";
}

TEST(TopBarEnds, NoSupportFoundHalvesTheProbesAnswer) {
    TopBarEndSettings centre;
    centre.edgeRule = 0;
    const Ends e = Resolve(1, {{2000, 0}}, {}, centre, 0);
    EXPECT_NEAR(e.h.x, 2000.0 - 507, 1e-9);
}

TEST(TopBarEnds, DimensionTexts) {
    EXPECT_EQ(DimensionTextValue(L"0450"), 450);
    EXPECT_EQ(DimensionTextValue(L"300"), 300);
    EXPECT_EQ(DimensionTextValue(L"12345"), 12345);
    EXPECT_FALSE(DimensionTextValue(L"250").has_value());
    EXPECT_FALSE(DimensionTextValue(L"123456").has_value());
    EXPECT_FALSE(DimensionTextValue(L"C8@200").has_value());
    EXPECT_EQ(AnnotationRule(L"到支座中"), 0);
    EXPECT_EQ(AnnotationRule(L"钢筋长"), 2);
    EXPECT_EQ(AnnotationRule(L"x"), 1);
}

} // namespace
} // namespace gravik
