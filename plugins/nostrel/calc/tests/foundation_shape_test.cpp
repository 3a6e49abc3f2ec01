// Foundation shapes: the signed area of an outline, the edges of a slope edge, collinear
// spans, and the collection of a batch's raft members.
#include <gtest/gtest.h>

#include <cmath>

#include "plugins/nostrel/calc/compute_raft_quantities.h"
#include "plugins/nostrel/calc/foundation_shape.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"

namespace nostrel {
namespace {

using testing::Rectangle;

TEST(FoundationShape, AreaIsSignedByTheOutlinesTurn) {
    std::vector<sys::Point2d> ccw = Rectangle(0, 0, 10000, 5000);
    EXPECT_DOUBLE_EQ(SignedOutlineArea(ccw), 5e7);
    std::vector<sys::Point2d> cw(ccw.rbegin(), ccw.rend());
    EXPECT_DOUBLE_EQ(SignedOutlineArea(cw), -5e7);
    EXPECT_DOUBLE_EQ(SignedOutlineArea({{0, 0}, {10, 0}}), 0.0);
}

TEST(FoundationShape, CollinearSpansReportOverlapsFromTenMillimetres) {
    FoundationShape shape;
    shape.outline = Rectangle(0, 0, 1000, 1000);
    std::vector<std::pair<sys::Point2d, sys::Point2d>> spans;
    // The bottom edge runs along the segment from x 991: an overlap of 9 mm is not reported.
    shape.CollinearSpans({991, 0}, {1, 0}, 500, spans);
    EXPECT_TRUE(spans.empty());
    shape.CollinearSpans({990, 0}, {1, 0}, 500, spans);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_DOUBLE_EQ(spans[0].second.x, 1000);
    // The top edge runs the other way; the span comes in the segment's order.
    shape.CollinearSpans({200, 1000}, {1, 0}, 300, spans);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_DOUBLE_EQ(spans[0].first.x, 200);
    EXPECT_DOUBLE_EQ(spans[0].second.x, 500);
    // An edge turned 5 degrees (|cos| 0.9962) is not parallel enough.
    const double c = std::cos(5 * M_PI / 180), sn = std::sin(5 * M_PI / 180);
    shape.CollinearSpans({0, 0}, {c, sn}, 500, spans);
    EXPECT_TRUE(spans.empty());
    // 2.5 mm beside the edge: nothing.
    shape.CollinearSpans({200, 2.5}, {1, 0}, 300, spans);
    EXPECT_TRUE(spans.empty());
}

class CollectShapes : public ::testing::Test {
protected:
    testing::CalcHost host;
    std::uint64_t Store(sys::HandledObject* object) { return host.database.AddObject(object); }
};

TEST_F(CollectShapes, LockedRaftsAndCalculatedBarsLeaveTheList) {
    auto open = testing::MakeRaft(Rectangle(0, 0, 3000, 3000), 1000);
    auto locked = testing::MakeRaft(Rectangle(5000, 0, 8000, 3000), 1000);
    locked->SetLocked(true);
    ZrdAddRebar added, computed;
    added.SetKindFromLayerCode(22); // 底加筋, placed by the user
    computed.SetKindFromLayerCode(3);
    std::vector<std::uint64_t> ids = {Store(open.get()), Store(locked.get()), Store(&added), Store(&computed),
                                      77};
    std::vector<FoundationShape> shapes;
    CollectCalculationShapes(&host.database, ids, shapes);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].member, open.get());
    EXPECT_EQ(shapes[0].top, 3000);
    EXPECT_EQ(shapes[0].bottom, 2000);
    EXPECT_EQ(ids[0], 0u);
    EXPECT_EQ(ids[1], 0u);
    EXPECT_NE(ids[2], 0u);
    EXPECT_EQ(ids[3], 0u);
    EXPECT_EQ(ids[4], 77u);
}

TEST_F(CollectShapes, ARaftWithAnEmptyOutlineIsSkippedWithoutAThrow) {
    ZrdRaft empty;
    empty.thickness = 800;
    std::vector<std::uint64_t> ids = {Store(&empty)};
    std::vector<FoundationShape> shapes;
    EXPECT_NO_THROW(CollectCalculationShapes(&host.database, ids, shapes));
    EXPECT_TRUE(shapes.empty());
    EXPECT_EQ(ids[0], 0u);
}

} // namespace
} // namespace nostrel
