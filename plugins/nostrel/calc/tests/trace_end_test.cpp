// A bar end traced from face to face in its cutting plane: where it goes on along a face and
// where it stops for its anchorage.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/raft_bar_run.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/raft/zrd_dj.h"

namespace nostrel {
namespace {

// In the plane y = 2000: a raft's bottom at z 0 up to x 1000, then a slope edge's underside
// rising at 45° to z 300 at x 1300 in two faces of one plane (split at x 1150), then the top
// face of a second raft at z 300. A bottom bar ending at x 1000 follows the slope: up the first
// face to (1150, 150), on along the second to (1300, 300), where it meets the raft's top. The
// end has just moved up to that level itself, so the face does not lie above it: the end stays
// on its way along the faces (mark 2) and is not stopped there for an anchorage (mark 4).
TEST(TraceEnd, AnEndMovedAlongACoplanarFaceComparesTheNextFaceWithItsNewPoint) {
    testing::CalcHost host;
    std::unique_ptr<ZrdRaft> low = testing::MakeRaft(testing::Rectangle(0, 0, 1000, 4000), 1000);
    std::unique_ptr<ZrdRaft> high = testing::MakeRaft(testing::Rectangle(1300, 0, 1600, 4000), 1000);
    ZrdDJ edge(sys::Point2d(1000, 0), sys::Point2d(1000, 4000), 0, 0, 45, 300);
    const auto tag = [](const ZrdBase* member) { return reinterpret_cast<std::intptr_t>(member); };

    auto solid = std::make_unique<sys::Solid2>();
    const sys::Point3d points[] = {{0, 0, 0},        {1000, 0, 0},      {1000, 4000, 0},   {0, 4000, 0},
                                   {1150, 0, 150},   {1150, 4000, 150}, {1300, 0, 300},    {1300, 4000, 300},
                                   {1600, 0, 300},   {1600, 4000, 300}};
    solid->SetVertices(points, 10);
    const auto face = [&](std::vector<int> loop, const sys::Point3d& normal, std::intptr_t member) {
        sys::SolidFace f;
        for (std::size_t i = 0; i < loop.size(); ++i)
            f.edges.emplace_back(solid->Vertex(loop[i]), solid->Vertex(loop[(i + 1) % loop.size()]));
        f.plane = sys::Plane3d(normal.Normalized(), points[loop[0]]);
        f.tag = member;
        solid->Faces().push_back(f);
    };
    face({0, 1, 2, 3}, {0, 0, -1}, tag(low.get()));       // the low raft's bottom
    face({1, 4, 5, 2}, {1, 0, -1}, tag(&edge));           // the slope, lower half
    face({4, 6, 7, 5}, {1, 0, -1}, tag(&edge));           // the slope, upper half
    face({6, 8, 9, 7}, {0, 0, 1}, tag(high.get()));       // the high raft's top
    RaftCalcContext context;
    context.SetSolids(std::move(solid), nullptr, {});
    const std::vector<sys::SolidFace>& faces = context.FoundationSolid()->Faces();

    RaftBarRun run;
    run.layerCode = 2;
    run.cutNormal = {0, 1, 0};
    run.gradeDiameter = sys::GradeDiameter(3, 12);
    run.facesTouched = {&faces[0]};
    BarHit tip(sys::Point3d(1000, 2000, 0), &faces[0]);
    const BarHit from(sys::Point3d(0, 2000, 0), &faces[0]);
    std::vector<BarHit> path;
    run.TraceEnd(context, from, &tip, {1, 0, 0}, {1, 0, 0}, path);

    ASSERT_EQ(path.size(), 1u) << "the two halves of the slope make one leg";
    EXPECT_NEAR(path[0].point.x, 1300, 1e-6);
    EXPECT_NEAR(path[0].point.z, 300, 1e-6);
    EXPECT_EQ(path[0].endMark, BarHit::kAlongFace);
}

} // namespace
} // namespace nostrel
