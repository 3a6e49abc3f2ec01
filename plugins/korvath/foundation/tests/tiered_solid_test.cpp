// The solid of a two-tier foundation member: a stepped member is two boxes, a sloped one a
// box with four sloped faces up to the top outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/foundation/tiered_solid.h"

namespace korvath {
namespace {

std::vector<sys::Point2d> Square(double half) {
    return {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
}

TEST(TieredSolid, ASteppedMemberIsTwoBoxesAndASlopedOneRisesOnFourFacesToTheTop) {
    // A 2000 x 2000 base tier from 0 to 600 under a 1000 x 1000 top outline at 1000.
    const struct {
        bool stepped;
        int slopedFaces;
        int upright; // vertical sides
    } cases[] = {
        {true, 0, 8},  // four sides of each box
        {false, 4, 4}, // four sides of the base box and four slopes above it
    };
    for (const auto& c : cases) {
        SolidModel solid = SolidModel::SolidModelOfKind(5);
        ExtrudeTwoTiers(solid, c.stepped, Square(1000), Square(500), 1000, 600, 0);
        int sloped = 0;
        int upright = 0;
        double lowest = 1e9;
        double highest = -1e9;
        for (const SolidModel::Face& face : solid.faces) {
            const int kind = face.kind & 0xFF;
            sloped += kind == SolidModel::kSlopedSide;
            upright += kind == SolidModel::kSide;
            for (const sys::Point3d& p : face.polygon) {
                lowest = std::min(lowest, p.z);
                highest = std::max(highest, p.z);
                // Only the top outline reaches the top; above 600 nothing lies outside it.
                if (p.z > 600) {
                    EXPECT_TRUE(std::fabs(p.x) == 500 && std::fabs(p.y) == 500) << c.stepped;
                }
                if (p.z < 600) {
                    EXPECT_TRUE(std::fabs(p.x) == 1000 && std::fabs(p.y) == 1000) << c.stepped;
                }
            }
        }
        EXPECT_EQ(sloped, c.slopedFaces) << c.stepped;
        EXPECT_EQ(upright, c.upright) << c.stepped;
        EXPECT_EQ(lowest, 0);
        EXPECT_EQ(highest, 1000);
    }
}

// Every face of a two-tier member faces out of it, the top platform up and the bottom down,
// stepped or sloped (where the stepped one's boxes meet, inside it, aside): the body is lit
// by its normals and its level faces are told by kind.
TEST(TieredSolid, EveryFaceFacesOutTheTopUpAndTheBottomDown) {
    for (const bool stepped : {true, false}) {
        SCOPED_TRACE(stepped);
        SolidModel solid = SolidModel::SolidModelOfKind(5);
        ExtrudeTwoTiers(solid, stepped, Square(1000), Square(500), 1000, 600, 0);
        int tops = 0;
        int bottoms = 0;
        for (const SolidModel::Face& face : solid.faces) {
            sys::Point3d centroid;
            for (const sys::Point3d& p : face.polygon) centroid = centroid + p * (1.0 / face.polygon.size());
            // The stepped member's two boxes meet at 600: those faces lie inside it.
            if (stepped && std::fabs(face.normal.z) == 1 && centroid.z == 600) continue;
            const sys::Point3d out = centroid - sys::Point3d(0, 0, 500);
            EXPECT_GT(face.normal.Dot(out), 0) << "kind " << face.kind << " at z " << centroid.z;
            if (face.kind == SolidModel::kTop) {
                ++tops;
                EXPECT_EQ(face.normal.z, 1);
            }
            if (face.kind == SolidModel::kBottom) {
                ++bottoms;
                EXPECT_EQ(centroid.z, 0);
                EXPECT_EQ(face.normal.z, -1);
            }
        }
        EXPECT_GE(tops, 1);
        EXPECT_EQ(bottoms, 1);
    }
}

TEST(TieredSolid, AFootingBlockIsItsBaseAloneWhenRectangularAndBothTiersOtherwise) {
    // A 1200 x 1000 base 300.5 high under a 400 high second tier, top at 2000. Rectangular:
    // one box from 2000 down to 2000 - 300.5 = 1699.5, cut to 1699. Stepped: the second tier
    // from 2000 to 1600, the base from 1600 to 1600 - 300.5 = 1299.5, cut to 1299.
    const struct {
        int kind;
        int upright;
        double lowest;
    } cases[] = {
        {FootingBlock::kRectangular, 4, 1699},
        {FootingBlock::kStepped, 8, 1299},
    };
    for (const auto& c : cases) {
        FootingBlock block;
        block.flags = static_cast<std::uint8_t>(c.kind);
        block.tiers[0] = {0, 0, 1200, 1000, 300.5};
        block.tiers[1] = {400, 300, 400, 400, 400};
        const SolidModel solid = FootingBlockSolid(block, 2000);
        int upright = 0;
        double lowest = 1e9;
        double highest = -1e9;
        for (const SolidModel::Face& face : solid.faces) {
            upright += (face.kind & 0xFF) == SolidModel::kSide;
            for (const sys::Point3d& p : face.polygon) {
                lowest = std::min(lowest, p.z);
                highest = std::max(highest, p.z);
            }
        }
        EXPECT_EQ(upright, c.upright) << c.kind;
        EXPECT_EQ(lowest, c.lowest) << c.kind;
        EXPECT_EQ(highest, 2000) << c.kind;
    }
}

TEST(TieredSolid, AReversedRingRunsTheOtherWayRoundAtItsHeight) {
    const std::vector<sys::Point3d> ring = OutlineRing(Square(1), 7, true);
    ASSERT_EQ(ring.size(), 4u);
    EXPECT_EQ(ring[0].x, -1);
    EXPECT_EQ(ring[0].y, 1);
    EXPECT_EQ(ring[3].x, -1);
    EXPECT_EQ(ring[3].y, -1);
    EXPECT_EQ(ring[1].z, 7);
    // An outline of another number of corners is kept as it is.
    const std::vector<sys::Point3d> three = OutlineRing({{0, 0}, {1, 0}, {0, 1}}, 0, true);
    EXPECT_EQ(three[1].x, 1);
}

} // namespace
} // namespace korvath
