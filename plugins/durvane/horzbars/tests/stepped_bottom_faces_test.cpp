// The shaded faces of a wall whose bottom steps down onto a foundation of the floor below: each
// bottom part is a face of its own, flagged 0 for the formwork collector, and only the last one
// carries the loop's closing flag 128.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/horzbars/tests/foundation_stubs.h"
#include "plugins/durvane/horzbars/wall_faces.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/pellimor/common/tests/clipper_paths.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace durvane {
namespace {

using testing::WallHost;

// The raft on floor 90 covers the wall's first 2000 mm, so the bottom is cut at x 2000 into two
// parts. The profile is checked first, to prove that there are two parts, and then the recorded
// draw calls, where the order has to be top, sides, bottom parts.
TEST(SteppedBottomFaces, EachBottomPartIsAFaceFlagged0AndTheLastOne128) {
    WallHost host;
    pellimor::testing::ClipperPaths clipper;
    host.app.paths = &clipper;
    host.database.AddFloor(90, 3000);
    // Floor 90 stands before the wall's own floor in the building's list, which makes it the floor
    // below.
    host.database.buildings.front()->floors = {90, WallHost::kFloor};
    auto owned = std::make_unique<CQiangGouJian>();
    owned->thickness = 200;
    owned->rowCount = 2;
    owned->path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(6000, 0), 0, 0)};
    owned->RebuildSegments(false, false);
    const std::uint64_t id = host.database.Put(std::move(owned), WallHost::kFloor);
    auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    using Raft = testing::StubSolid<testing::kRaft>;
    // The raft is wider than the 200 wall and starts before it, so only its edge at x 2000 cuts
    // the bottom.
    host.database.Put(
        std::make_unique<Raft>(-500, std::vector<sys::Point2d>{{-100, -500}, {2000, -500}, {2000, 500}, {-100, 500}}), 90);
    RefreshFoundationOutlines(wall);

    WallFaceSet bottoms;
    WallBottomProfile(wall, bottoms, 0, -1);
    ASSERT_EQ(bottoms.size(), 1u);
    ASSERT_EQ(bottoms[0].size(), 2u) << "the part over the raft, and the rest";

    drawtest::RecordingSink solid;
    solid.mode = 1;
    wall.WorldDraw(&solid, 0);
    std::vector<double> flags;
    for (const drawtest::Call& c : solid.CallsOf("SetFaceFlags")) flags.push_back(c.args[0]);
    const std::vector<drawtest::Call> normals = solid.CallsOf("SetNormal");
    ASSERT_GE(flags.size(), 4u);
    // Flags and normals are matched by index below, so each face must have set one of both.
    ASSERT_EQ(normals.size(), flags.size());
    EXPECT_EQ(flags.front(), 0) << "the top";
    EXPECT_EQ(normals.front().args[2], 1);
    EXPECT_EQ(flags[flags.size() - 2], 0) << "the first bottom part";
    EXPECT_EQ(flags.back(), 128) << "the last bottom part closes the loop";
    EXPECT_EQ(normals[normals.size() - 2].args[2], -1);
    EXPECT_EQ(normals.back().args[2], -1);
    // The loop stops before the last two entries, which are the bottom parts; with 7 faces it
    // checks entries 1 to 4.
    for (std::size_t k = 1; k + 2 < flags.size(); ++k) EXPECT_EQ(flags[k], 1) << "side " << k;
    EXPECT_EQ(std::count(flags.begin(), flags.end(), 128.0), 1);
}

} // namespace
} // namespace durvane
