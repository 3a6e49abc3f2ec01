// The anchorage leg at a bar end: straight on by the anchorage length until it meets a face of
// the foundation, where it bends and runs on with the rest, or ends.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/raft_bar_run.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/raft/zrd_dj.h"

namespace nostrel {
namespace {

// A slope edge's solid as a tapered prism: its top 4000 square at z 600, its bottom the
// square from 600 to 3400 at z 0, so its four sides slope down and in at 45°, facing down.
// A C12 bar end at x 300 anchored straight down from z 500 (the point before it at z 600):
// la = 35 × 12 = 420 reaches z 80, and the leg meets the sloped side x = 600 − z at z 300,
// 300 below the point before it. With no flat bottom (width 0) the leg ends there; a slope
// edge with a flat bottom bends it along the side with the rest, 100 + 420 − 300 = 220.
TEST(AnchorageLeg, ALegRunningDownEndsOnTheUndersideOfASlopeEdgeWithoutAFlatBottom) {
    for (const int width : {0, 600}) {
        testing::CalcHost host;
        ZrdDJ edge(sys::Point2d(0, 0), sys::Point2d(4000, 0), width, 0, 45, 600);
        auto solid = std::make_unique<sys::Solid2>();
        const std::vector<sys::Point2d> bottom = testing::Rectangle(600, 600, 3400, 3400),
                                         top = testing::Rectangle(0, 0, 4000, 4000);
        solid->BuildPrism(bottom.data(), top.data(), 4, 0, 600, reinterpret_cast<std::intptr_t>(&edge));
        RaftCalcContext context;
        context.SetSolids(std::move(solid), nullptr, {});

        RaftBarRun run;
        run.layerCode = 2;
        run.gradeDiameter = sys::GradeDiameter(3, 12);
        const BarHit prev(sys::Point3d(300, 2000, 600), nullptr);
        // The end lies under the top face (the prism's last).
        BarHit tip(sys::Point3d(300, 2000, 500), &context.FoundationSolid()->Faces().back());
        tip.endMark = BarHit::kStopped;
        std::vector<BarHit> path;
        run.ExtendAnchorage(context, false, {1, 0, 0}, prev, &tip, path, -1);

        EXPECT_NEAR(tip.point.x, 300, 1e-6) << width;
        EXPECT_NEAR(tip.point.z, 300, 1e-6) << width;
        if (width == 0) {
            EXPECT_TRUE(path.empty()) << "no bend below the slope edge";
        } else {
            ASSERT_FALSE(path.empty());
            EXPECT_NEAR((path.front().point - tip.point).Length(), 220, 1e-6);
        }
    }
}

} // namespace
} // namespace nostrel
