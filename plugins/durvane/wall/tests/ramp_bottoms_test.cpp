// Wall vertices on the current floor's ramp slabs (a stub slab answering its outline and its
// levels at a point) take the slab's top, relative to the floor's bottom, as bottom offset.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/point3d.h"

namespace durvane {
namespace {

using testing::WallHost;

// A slab over x from `from` to `to` (|y| <= 500) rising 1 mm in every 10 along x from its
// top at `base` over x = 0; like a ramp it answers its levels only over itself.
class RampSlab final : public sys::Entity {
public:
    RampSlab(double from, double to, double base) : from_(from), to_(to), base_(base) {}
    static inline const sys::ClassDescriptor ClassDesc{"CPaoDao_GouJian", &sys::Entity::ClassDesc, nullptr};
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    bool GetProperty(int key, void* out) const override {
        if (key == 4) {
            static_cast<testing::TestOutlineList*>(out)->push_back(testing::Rectangle(from_, -500, to_, 500));
            return true;
        }
        if (key == 9) {
            auto& p = *static_cast<sys::Point3d*>(out);
            if (p.x < from_ || p.x > to_ || std::fabs(p.y) > 500) return false;
            const double top = base_ + p.x / 10.0;
            p = sys::Point3d(top, top - 250.0, p.z);
            return true;
        }
        return false;
    }
    void Write(sys::WriteStream*) const override {}

private:
    double from_, to_, base_;
};

TEST(FollowRampBottoms, VerticesOnARampTakeItsTop) {
    WallHost host;
    host.database.Floor(WallHost::kFloor).bottomElevation = 500;
    host.database.Put(std::make_unique<RampSlab>(0, 2000, 999.95), WallHost::kFloor);
    CQiangGouJian wall;
    for (double x : {0.0, 1000.0, 2000.0, 3000.0}) wall.path.emplace_back(sys::PolyVertex(x, 0.0), 0, -7);
    wall.FollowRampBottoms();
    EXPECT_EQ(wall.path[0].bottomOffset, 500) << "999.95 - 500 + 0.1, truncated";
    EXPECT_EQ(wall.path[1].bottomOffset, 600);
    EXPECT_EQ(wall.path[2].bottomOffset, 700) << "on the slab's edge";
    EXPECT_EQ(wall.path[3].bottomOffset, -7) << "off the slab: unchanged";
}

// Two slabs overlapping over x 1000 .. 2000: there the vertex takes the later slab's top,
// 2000 + 1500 / 10 - 500 + 0.1 = 1650.1 -> 1650 at x 1500; before the overlap the first
// slab's, 999.95 + 500 / 10 - 500 + 0.1 = 550.05 -> 550 at x 500, after it the second's,
// 2000 + 2500 / 10 - 500 + 0.1 = 1750.1 -> 1750 at x 2500.
TEST(FollowRampBottoms, WhereSlabsOverlapTheLastOfTheFloorGivesTheBottom) {
    WallHost host;
    host.database.Floor(WallHost::kFloor).bottomElevation = 500;
    host.database.Put(std::make_unique<RampSlab>(0, 2000, 999.95), WallHost::kFloor);
    host.database.Put(std::make_unique<RampSlab>(1000, 3000, 2000), WallHost::kFloor);
    CQiangGouJian wall;
    for (double x : {500.0, 1500.0, 2500.0}) wall.path.emplace_back(sys::PolyVertex(x, 0.0), 0, -7);
    wall.FollowRampBottoms();
    EXPECT_EQ(wall.path[0].bottomOffset, 550);
    EXPECT_EQ(wall.path[1].bottomOffset, 1650);
    EXPECT_EQ(wall.path[2].bottomOffset, 1750);
}

} // namespace
} // namespace durvane
