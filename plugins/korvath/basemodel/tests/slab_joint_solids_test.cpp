// The solids of stepped slab joints folded into the lower slab: the 45-degree transition
// under the upper slab, the border strips with the covers deducted, the flat strips of equal
// bottoms, and the neighbour search that pairs only slabs whose boxes meet.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "plugins/korvath/basemodel/foundation_solid_builder.h"
#include "plugins/korvath/basemodel/slab_joint.h"
#include "plugins/korvath/basemodel/zrd_basic_model_class.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/foundation/raft_params.h"

namespace korvath {
namespace {

// Records every loft; combinations answer fresh handles. Counts the handles still alive.
class LoftRecorder final : public sys::SolidFactory {
public:
    struct Loft {
        std::vector<sys::Point2d> bottom;
        std::vector<sys::Point2d> top;
        double base, height, side, below, above;
    };
    std::vector<Loft> lofts;
    int alive = 0;

    sys::SolidHandle CreateSolid(const sys::Point2d* bottom, const sys::Point2d* top, int count, double base,
                                 double height, double side, double below, double above) override {
        lofts.push_back({{bottom, bottom + count}, {top, top + count}, base, height, side, below, above});
        return Fresh();
    }
    void ReleaseSolid(sys::SolidHandle solid) override {
        if (solid != nullptr) --alive;
    }
    sys::SolidHandle Combine(sys::SolidHandle, sys::SolidHandle, int) override { return Fresh(); }
    void GetFaces(sys::SolidHandle, bool, sys::SolidFaceList&) override {}
    void DrawSolid(sys::SolidHandle, sys::WorldDraw*) override {}
    double Measure(sys::SolidHandle) override { return 0.0; }

private:
    std::intptr_t next_ = 1;
    sys::SolidHandle Fresh() {
        ++alive;
        return reinterpret_cast<sys::SolidHandle>(next_++);
    }
};

RaftParams SlabJointSolidsSlab(double x0, double x1, int level, int thickness) {
    RaftParams slab;
    for (const auto& [x, y] : {std::pair{x0, 0.0}, {x1, 0.0}, {x1, 4000.0}, {x0, 4000.0}}) {
        RaftVertex v;
        v.x = x;
        v.y = y;
        slab.outline.push_back(v);
    }
    slab.levelOffset = level;
    slab.thickness = static_cast<std::uint16_t>(thickness);
    return slab;
}

ZrdBasicModelClass TwoSlabs(int levelB, int thicknessA, int thicknessB) {
    ZrdBasicModelClass model;
    model.outline = {{0, 0}, {8000, 0}, {8000, 4000}, {0, 4000}};
    model.slabs = {SlabJointSolidsSlab(0, 4000, 0, thicknessA), SlabJointSolidsSlab(4000, 8000, levelB, thicknessB)};
    return model;
}

using Points = std::vector<sys::Point2d>;

TEST(SlabJointSolids, AStepGetsItsSlopeUnderTheUpperSlab) {
    testing::HostFixture host;
    // Tops equal, bottoms 300 apart: K 300, X 0, Z 300; the lower slab B holds the joint.
    const ZrdBasicModelClass model = TwoSlabs(0, 500, 800);
    const int covers[3] = {0, 0, 40};
    FoundationSolidBuilder builder(model, covers);
    const SolidItem& a = *builder.items[0];
    const SolidItem& b = *builder.items[1];
    ASSERT_EQ(a.joints.size(), 1u);
    EXPECT_EQ(a.joints[0].lower, &b);
    EXPECT_EQ(a.joints[0].upper, &a);
    LoftRecorder factory;
    sys::SolidHandle solid = builder.Build(&factory, false);
    ASSERT_NE(solid, nullptr);
    factory.ReleaseSolid(solid);
    EXPECT_EQ(factory.alive, 0) << "every handle released or returned";
    // Slab A, slab B, B's slope, the clip.
    ASSERT_EQ(factory.lofts.size(), 4u);
    const LoftRecorder::Loft& slope = factory.lofts[2];
    EXPECT_EQ(slope.base, b.bottom);
    EXPECT_EQ(slope.height, 300);
    // The chain runs down B's edge x = 4000; the slope's bottom line on it, its top line 300
    // under A, both closed by the back line one side cover into B.
    EXPECT_EQ(slope.bottom, (Points{{4000, 4000}, {4000, 0}, {4040, 0}, {4040, 4000}}));
    EXPECT_EQ(slope.top, (Points{{3700, 4000}, {3700, 0}, {4040, 0}, {4040, 4000}}));
    EXPECT_EQ(slope.side, 0);
    EXPECT_EQ(slope.below, 0);
}

TEST(SlabJointSolids, WithTheCoversDeductedTheSlopeWidensAndAStripRunsAlongTheBorder) {
    testing::HostFixture host;
    const ZrdBasicModelClass model = TwoSlabs(0, 500, 800);
    const int covers[3] = {30, 50, 40};
    FoundationSolidBuilder builder(model, covers);
    const SolidItem& a = *builder.items[0];
    const SolidItem& b = *builder.items[1];
    LoftRecorder factory;
    factory.ReleaseSolid(builder.Build(&factory, true));
    EXPECT_EQ(factory.alive, 0);
    ASSERT_EQ(factory.lofts.size(), 5u);
    const LoftRecorder::Loft& slope = factory.lofts[2];
    // X = 0 − 35, K = 350, Z = 315; back three side covers.
    EXPECT_EQ(slope.height, 350);
    EXPECT_EQ(slope.bottom, (Points{{4035, 4000}, {4035, 0}, {4120, 0}, {4120, 4000}}));
    EXPECT_EQ(slope.top, (Points{{3685, 4000}, {3685, 0}, {4120, 0}, {4120, 4000}}));
    EXPECT_EQ(slope.below, -50);
    // Equal tops: a band 1.2 side covers either side of the border from the higher bottom up
    // to the tops, less the top cover.
    const LoftRecorder::Loft& strip = factory.lofts[3];
    EXPECT_EQ(strip.base, a.bottom);
    EXPECT_EQ(strip.height, b.TopLevel() - a.bottom);
    EXPECT_EQ(strip.above, -30);
    ASSERT_EQ(strip.bottom.size(), 4u);
    double minX = 1e9;
    double maxX = -1e9;
    for (const sys::Point2d& p : strip.bottom) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_DOUBLE_EQ(minX, 4000 - 48);
    EXPECT_DOUBLE_EQ(maxX, 4000 + 48);
}

TEST(SlabJointSolids, TopsApartMakeTheTransitionAsWideAsTheThickerSlab) {
    testing::HostFixture host;
    // A 600 (bottom 0, top 600), B 800 (bottom −300, top 500): X 800, Z 1100.
    const ZrdBasicModelClass model = TwoSlabs(-100, 600, 800);
    FoundationSolidBuilder builder(model, nullptr);
    LoftRecorder factory;
    factory.ReleaseSolid(builder.Build(&factory, false));
    ASSERT_EQ(factory.lofts.size(), 4u);
    EXPECT_EQ(factory.lofts[2].bottom[0], sys::Point2d(3200, 4000));
    EXPECT_EQ(factory.lofts[2].top[0], sys::Point2d(2900, 4000));
}

TEST(SlabJointSolids, EqualSlabsHaveAJointButOnlyTheCoverEnvelopeGetsStrips) {
    testing::HostFixture host;
    const ZrdBasicModelClass model = TwoSlabs(0, 500, 500);
    const int covers[3] = {30, 50, 40};
    FoundationSolidBuilder builder(model, covers);
    ASSERT_EQ(builder.items[0]->joints.size(), 1u);
    EXPECT_EQ(builder.items[0]->joints[0].lower, builder.items[0].get()) << "the first slab when bottoms are equal";
    LoftRecorder plain;
    plain.ReleaseSolid(builder.Build(&plain, false));
    EXPECT_EQ(plain.lofts.size(), 3u) << "two slabs and the clip";
    LoftRecorder deducted;
    deducted.ReleaseSolid(builder.Build(&deducted, true));
    ASSERT_EQ(deducted.lofts.size(), 4u);
    const LoftRecorder::Loft& strip = deducted.lofts[1];
    EXPECT_EQ(strip.base, builder.items[0]->bottom);
    EXPECT_EQ(strip.height, 500 - 30);
    EXPECT_EQ(strip.side, -40);
    EXPECT_EQ(strip.below, -50);
    EXPECT_EQ(deducted.alive, 0);
}

TEST(SlabJointSolids, SlabsApartInLevelOrInPlanHaveNoJoint) {
    testing::HostFixture host;
    // B lies entirely under A's level range.
    FoundationSolidBuilder below(TwoSlabs(-600, 500, 500), nullptr);
    EXPECT_TRUE(below.items[0]->joints.empty());
    // A row of slabs: each meets only its neighbours, whatever the order of the records.
    ZrdBasicModelClass row;
    for (const int i : {3, 0, 2, 1, 4}) row.slabs.push_back(SlabJointSolidsSlab(4000.0 * i, 4000.0 * (i + 1), i % 2 ? -200 : 0, 500));
    FoundationSolidBuilder builder(row, nullptr);
    const std::vector<std::size_t> joints{2, 1, 2, 2, 1};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(builder.items[k]->joints.size(), joints[k]) << k;
}

} // namespace
} // namespace korvath
