// The outlines of the three three-pile records against their worked examples (0.1 mm), and
// the records whose edges do not cross.
#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/ct_fb_data.h"
#include "plugins/haldric/pilecap/ct_sz_data.h"
#include "plugins/haldric/pilecap/ct_wysz_data.h"

namespace haldric {
namespace {

// Compares the six corners and three pile centres that Outline computes with worked figures for
// the record kinds, and checks that it refuses edges that do not cross. A test fills Expected with
// literals and hands it, with a record, to ExpectOutline, which does the comparing. The array
// sizes are part of the contract, since Outline writes to plain arrays of six and three points.
struct Expected {
    double p[6][2];
    double q[3][2];
};

// The figures are rounded to 0.1, so they can be off by 0.05; 0.06 leaves a little room above
// that.
void ExpectOutline(const CT_SZ_Data& r, const Expected& e, const char* what) {
    sys::Point2d p[6], q[3];
    ASSERT_TRUE(r.Outline(p, q)) << what;
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(p[i].x, e.p[i][0], 0.06) << what << " P" << i;
        EXPECT_NEAR(p[i].y, e.p[i][1], 0.06) << what << " P" << i;
    }
    for (int i = 0; i < 3; ++i) {
        // An x of 9999 marks a pile centre without a worked figure; its y is then ignored too.
        if (e.q[i][0] == 9999) continue;
        EXPECT_NEAR(q[i].x, e.q[i][0], 0.06) << what << " Q" << i;
        EXPECT_NEAR(q[i].y, e.q[i][1], 0.06) << what << " Q" << i;
    }
}

TEST(ThreePileOutline, TheIsoscelesCapIsCutSquareToItsMedians) {
    ExpectOutline(CT_SZ_Data(),
                  {{{0, 0}, {1980.6, 0}, {2315.8, 418.9}, {1323.6, 2800}, {657.0, 2800}, {-335.1, 418.9}},
                   {{240.3, 500}, {1740.3, 500}, {990.3, 2300}}},
                  "CT_SZ_Data");
}

TEST(ThreePileOutline, TheEquilateralCapIsCutParallelToThePileSides) {
    CT_SZ_Data r;
    // A spacing of 0 selects the equilateral form.
    r.pileSpacing = 0;
    ExpectOutline(r,
                  {{{0, 0}, {2655.4, 0}, {2944.0, 500}, {1616.4, 2800}, {1039.0, 2800}, {-288.6, 500}},
                   {{9999, 0}, {9999, 0}, {9999, 0}}},
                  "equilateral");
}

TEST(ThreePileOutline, TheFlatSidedCapStandsOnItsVerticalSides) {
    ExpectOutline(CT_FB_Data(),
                  {{{0, 0}, {2750, 0}, {2750, 635.2}, {1662.2, 2500}, {1087.8, 2500}, {0, 635.2}},
                   {{500, 500}, {2250, 500}, {1375, 2000}}},
                  "CT_FB_Data");
}

TEST(ThreePileOutline, TheSymmetricCapHasItsOriginMidBottom) {
    ExpectOutline(CT_WYSZ_Data(),
                  {{{-1175, 0}, {1175, 0}, {1475, 463.7}, {287.2, 2500}, {-287.2, 2500}, {-1475, 463.7}},
                   {{-875, 500}, {875, 500}, {0, 2000}}},
                  "CT_WYSZ_Data");
}

TEST(ThreePileOutline, EdgesThatDoNotCrossGiveNoOutline) {
    CT_SZ_Data flat;
    flat.pileSpacing = 0;
    flat.rowToApex = 0;
    // p[0] starts at (1, 1) so that a write before the refusal would show.
    sys::Point2d p[6] = {{1, 1}}, q[3];
    EXPECT_FALSE(flat.Outline(p, q));
    EXPECT_EQ(p[0].x, 1) << "nothing written";
    CT_FB_Data far;
    far.pileToSide = 300000;
    EXPECT_FALSE(far.Outline(p, q));
}

} // namespace
} // namespace haldric
