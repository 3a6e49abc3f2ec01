// The node's grips: its vertices and the middles of its arc pieces; dragging a middle bends
// the piece and snaps it to quarter turns.
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"

namespace pellimor {
namespace {

class Collector final : public sys::GripArray {
public:
    struct Seen {
        sys::Point3d at;
        int index;
    };
    std::vector<Seen> grips;
    sys::GripRecord* AddGrip(const sys::Point3d& at, int index) override {
        grips.push_back({at, index});
        return nullptr;
    }
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        std::unique_ptr<sys::Grip> owned(grip);
        return nullptr;
    }
};

void Drag(CZaoXingGouJian& node, int index, double dx, double dy) {
    sys::Grip grip(sys::Point3d(), index);
    sys::GripDragData drag;
    drag.offset = sys::Point3d(dx, dy, 0);
    node.MoveGrip(&grip, drag, false, true);
}

TEST(NodeGrips, VerticesAndArcMiddlesAndTheirDrags) {
    CZaoXingGouJian node;
    // A half circle from (0,0) to (1000,0) below the chord (counter-clockwise), then straight.
    node.fields.path = {sys::PolyVertex(sys::Point2d(0, 0), 1.0f), sys::PolyVertex(1000, 0), sys::PolyVertex(1000, 1000)};
    Collector collector;
    node.GetGrips(&collector);
    ASSERT_EQ(collector.grips.size(), 4u);
    EXPECT_EQ(collector.grips[3].index, 3);
    EXPECT_NEAR(collector.grips[3].at.x, 500, 1e-6);
    EXPECT_NEAR(collector.grips[3].at.y, -500, 1e-6);

    Drag(node, 2, 0, 500);
    EXPECT_EQ(node.fields.path[2].point.y, 1500.0);

    // The middle dragged up by 293: a sweep near 90° becomes exactly a quarter circle.
    const double quarterSagitta = 500 * std::tan(std::numbers::pi / 8);
    Drag(node, 3, 0, 500 - quarterSagitta + 20);
    EXPECT_NEAR(node.fields.path[0].bulge, std::tan(std::numbers::pi / 8), 1e-6);
    // Nearly onto the chord: nearly flat becomes straight, and then there is no middle.
    Drag(node, 3, 0, quarterSagitta - 5);
    EXPECT_EQ(node.fields.path[0].bulge, 0.0f);
    Drag(node, 3, 0, -300);
    EXPECT_EQ(node.fields.path[0].bulge, 0.0f);
    // Out-of-range indices change nothing.
    Drag(node, 4, 0, 100);
    Drag(node, -1, 0, 100);
    EXPECT_EQ(node.fields.path[1].bulge, 0.0f);
}

} // namespace
} // namespace pellimor
