// The three-pile cap's bottom bars in plan: the offsets of each strip from its pile line in
// both layouts, the bars across the inset outline, and the shift back onto the cap's frame.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/ct_fb_data.h"
#include "plugins/haldric/pilecap/ct_sz_data.h"
#include "plugins/haldric/pilecap/ct_wysz_data.h"
#include "plugins/haldric/pilecap/three_pile_bottom_mesh.h"

namespace haldric {
namespace {

// Signed distance of p from the line through a along the unit direction d, positive to its left.
double LeftOf(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& d) {
    const sys::Point2d v = p - a;
    return d.x * v.y - d.y * v.x;
}

TEST(ThreePileBottomMesh, TheDefaultCapGetsThreeStripsOfSixAboutTheirPileLines) {
    const ThreePileBottomMesh mesh = LayThreePileBottomMesh(CT_SZ_Data(), 40);
    ASSERT_TRUE(mesh.laid);
    const std::vector<double> expected = {-375, -225, -75, 75, 225, 375};
    for (int k = 0; k < 3; ++k) {
        const ThreePileStrip& strip = mesh.strips[k];
        EXPECT_EQ(strip.offsets, expected) << k;
        ASSERT_EQ(strip.references.size(), 6u) << k;
        EXPECT_EQ(strip.bars.size(), 6u) << k << ": every bar crosses the inset outline";
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_NEAR(LeftOf(strip.references[i], mesh.piles[k], strip.direction), expected[i], 1e-9) << k << " " << i;
        for (const PlanBar& bar : strip.bars) {
            const sys::Point2d along = (bar.end - bar.start).Normalized();
            EXPECT_NEAR(std::abs(along.x * strip.direction.x + along.y * strip.direction.y), 1, 1e-9) << "parallel";
        }
    }
    EXPECT_EQ(mesh.firstStripSpec.Spacing(), 150);
}

TEST(ThreePileBottomMesh, TheRowStripsBarsRunCoverToCoverBetweenTheLongEdges) {
    // Hand working, default record (pile spacing s 1500, row to apex h 1800, edge distances
    // 500) with the project's cover 40: the inset edges lie 460 outside the pile sides. A pile
    // side rises at h / L with L = √(750² + 1800²) = 1950, sin θ = 1800 / 1950 = 0.923077, so
    // an inset long edge lies 460 / sin θ = 498.333 across from the pile side along the row.
    // At y above the row the pile sides stand at x = y · 750 / 1800 and 1500 - y · 750 / 1800:
    // the bar from long edge to long edge is 1500 - 2 y · 0.416667 + 2 · 498.333 long. (Below
    // the row the corner edges cut the outer bars first; those are not worked here.)
    const ThreePileBottomMesh mesh = LayThreePileBottomMesh(CT_SZ_Data(), 40);
    ASSERT_EQ(mesh.strips[0].bars.size(), 6u);
    const struct {
        std::size_t bar;
        double offset, length;
    } cases[] = {
        {3, 75, 2434.167},  // 1500 - 62.5 + 996.667
        {4, 225, 2309.167}, // 1500 - 187.5 + 996.667
        {5, 375, 2184.167}, // 1500 - 312.5 + 996.667
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mesh.strips[0].offsets[c.bar], c.offset);
        const PlanBar& bar = mesh.strips[0].bars[c.bar];
        EXPECT_NEAR((bar.end - bar.start).Length(), c.length, 0.01) << c.offset;
    }
}

TEST(ThreePileBottomMesh, FromTheEdgeInwardsTheFirstBarLies458OutsideThePileLine) {
    CT_SZ_Data r;
    r.barLayout = 0;
    const ThreePileBottomMesh mesh = LayThreePileBottomMesh(r, 40);
    for (const ThreePileStrip& strip : mesh.strips) {
        ASSERT_EQ(strip.offsets.size(), 6u);
        EXPECT_EQ(strip.offsets.front(), -458);
        EXPECT_EQ(strip.offsets[1], -308);
    }
}

TEST(ThreePileBottomMesh, BarsBeyondTheSideArePulledInOrDropped) {
    EXPECT_EQ(StripOffsets(5, 150, -460, 1), (std::vector<double>{-300, -150, 0, 150, 300}));
    const std::vector<double> ten = StripOffsets(10, 150, -460, 1);
    ASSERT_EQ(ten.size(), 9u) << "-675 lies 215 beyond the side";
    EXPECT_EQ(ten.front(), -458) << "-525 lies 65 beyond, within half a spacing";
    EXPECT_EQ(ten[1], -375);
    EXPECT_TRUE(StripOffsets(6, 150, -460, 2).empty());
    EXPECT_TRUE(StripOffsets(6, 0, -460, 1).empty()) << "a spacing of 0 read from a file";
}

TEST(ThreePileBottomMesh, AFirstStripTextThatDoesNotParseLeavesThatStripEmpty) {
    CT_WYSZ_Data r;
    r.secondBottomBarCount = 4;
    r.secondBottomBars.word = 0; // no grade, no spacing
    const ThreePileBottomMesh mesh = LayThreePileBottomMesh(r, 40);
    ASSERT_TRUE(mesh.laid);
    EXPECT_TRUE(mesh.strips[0].offsets.empty());
    EXPECT_EQ(mesh.strips[1].offsets.size(), 6u);
    EXPECT_EQ(mesh.strips[2].offsets.size(), 6u);
}

TEST(ThreePileBottomMesh, TheShiftPutsTheInsetCornerAtTheCoverFromBothOuterEdges) {
    for (int kind : {0, 1}) {
        CT_SZ_Data sz;
        CT_FB_Data fb;
        const CT_SZ_Data& r = kind == 0 ? sz : static_cast<const CT_SZ_Data&>(fb);
        const ThreePileBottomMesh mesh = LayThreePileBottomMesh(r, 40);
        sys::Point2d outer[6], piles[3];
        ASSERT_TRUE(r.Outline(outer, piles));
        const sys::Point2d corner = mesh.inset[0] + mesh.shift;
        EXPECT_NEAR(corner.y, 40, 1e-9);
        EXPECT_NEAR(LeftOf(corner, outer[5], (outer[0] - outer[5]).Normalized()), 40, 1e-6) << kind;
        // The piles keep their place in the cap.
        EXPECT_NEAR((mesh.piles[2] + mesh.shift - piles[2]).Length(), 0, 1e-6) << kind;
    }
    const ThreePileBottomMesh w = LayThreePileBottomMesh(CT_WYSZ_Data(), 40);
    EXPECT_EQ(w.shift.x, 0);
    EXPECT_EQ(w.shift.y, 40);
}

} // namespace
} // namespace haldric
