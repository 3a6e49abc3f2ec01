// The frames that place a node's section along its path: section x to the left of travel,
// y up from the node's reference height, z along the path.
#include <cmath>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_frames.h"

namespace pellimor {
namespace {

// Checks frames by sending local points through them and comparing the resulting plan position and
// height. The fixture's node has an L-shaped path, first along +x and then along +y, and stands on
// a floor 3000 high with an offset of -200. Tests that need another path replace it before asking
// for a frame.
class NodeFrames : public ::testing::Test {
protected:
    NodeFrames() : project(L"/tmp") {
        floor.storeyHeight = 3000;
        // The bottom elevation enters no expected height: the reference is 3000 - 200 = 2800, not
        // 8800.
        floor.bottomElevation = 6000;
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        node.SetBlockHandle(kFloor);
        node.fields.elevationOffset = -200;
        node.fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(1000, 0), sys::PolyVertex(1000, 1000)};
    }
    static void ExpectAt(const sys::Matrix44& frame, const sys::Point3d& local, const sys::Point3d& want) {
        const sys::Point3d got = frame.TransformPoint3d(local);
        EXPECT_NEAR(got.x, want.x, 1e-6);
        EXPECT_NEAR(got.y, want.y, 1e-6);
        EXPECT_NEAR(got.z, want.z, 1e-6);
    }
    static constexpr std::uint64_t kFloor = 0x301;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    CZaoXingGouJian node;
};

TEST_F(NodeFrames, PieceFramesPutTheSectionLeftOfTravel) {
    EXPECT_DOUBLE_EQ(NodeReferenceHeight(node), 2800) << "storey height plus the offset";
    sys::Matrix44 frame;
    SegmentFrame(node, frame, 0);
    // Travel is +x, so 200 along gives x = 200, 300 to the left gives y = 300, and 50 up gives
    // 2850.
    ExpectAt(frame, {300, 50, 200}, {200, 300, 2850});
    SegmentFrame(node, frame, 1);
    // Travel is now +y from (1000, 0), which turns left into -x: x = 1000 - 300 = 700, y = 200.
    ExpectAt(frame, {300, 50, 200}, {700, 200, 2850});
    FrameAtPoint(node, frame, {-1, 0}, {500, 500});
    ExpectAt(frame, {100, 0, 10}, {490, 400, 2800});
}

TEST_F(NodeFrames, CornerFramesRunAlongTheBisector) {
    sys::Matrix44 frame;
    SegmentFrame(node, frame, 3); // the corner at vertex 1
    // The directions (1, 0) and (0, 1) meet at the corner; their bisector is (r, r), and its left
    // is (-r, r).
    const double r = std::sqrt(0.5);
    ExpectAt(frame, {0, 0, 100}, {1000 + 100 * r, 100 * r, 2800});
    ExpectAt(frame, {100, 0, 0}, {1000 - 100 * r, 100 * r, 2800});
}

TEST_F(NodeFrames, FirstSegmentFrameTakesTheCallersOrientation) {
    node.fields.path = {sys::PolyVertex(100, 100), sys::PolyVertex(100, 1100)};
    sys::Matrix44 frame;
    // Here section x runs along the path and section y to its left, while the 50 raises the frame
    // from 2800 to 2850.
    FirstSegmentFrame(node, frame, 50);
    ExpectAt(frame, {200, 0, 0}, {100, 300, 2850});
    ExpectAt(frame, {0, 30, 0}, {70, 100, 2850});
}

TEST_F(NodeFrames, ShortPathsGiveAFrameAndReadNothingPast) {
    sys::Matrix44 frame;
    node.fields.path.clear();
    // Without a vertex the frame falls back to the origin and runs along +x.
    SegmentFrame(node, frame, 0);
    ExpectAt(frame, {0, 0, 100}, {100, 0, 2800});
    node.fields.path = {sys::PolyVertex(5, 5)};
    // One vertex gives an origin but no direction, so +x is used again, even for an index far past
    // the path.
    SegmentFrame(node, frame, 4);
    ExpectAt(frame, {0, 0, 100}, {105, 5, 2800});
    FirstSegmentFrame(node, frame, 0);
}

} // namespace
} // namespace pellimor
