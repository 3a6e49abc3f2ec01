// Wall vertices on the current floor's ramp slabs (a stub slab answering its outline and its
// levels at a point) take the slab's top, relative to the floor's bottom, as bottom offset.
#include <memory>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/point3d.h"

namespace durvane {
namespace {

using testing::WallHost;

// A slab rising 1 mm in every 10 along x from its top at 999.95 over x = 0.
class RampSlab final : public sys::Entity {
public:
    static inline const sys::ClassDescriptor ClassDesc{"CPaoDao_GouJian", &sys::Entity::ClassDesc, nullptr};
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    bool GetProperty(int key, void* out) const override {
        if (key == 4) {
            static_cast<testing::TestOutlineList*>(out)->push_back(testing::Rectangle(0, -500, 2000, 500));
            return true;
        }
        if (key == 9) {
            auto& p = *static_cast<sys::Point3d*>(out);
            const double top = 999.95 + p.x / 10.0;
            p = sys::Point3d(top, p.y, top - 250.0);
            return true;
        }
        return false;
    }
    void Write(sys::WriteStream*) const override {}
};

TEST(FollowRampBottoms, VerticesOnARampTakeItsTop) {
    WallHost host;
    host.database.Floor(WallHost::kFloor).bottomElevation = 500;
    host.database.Put(std::make_unique<RampSlab>(), WallHost::kFloor);
    CQiangGouJian wall;
    for (double x : {0.0, 1000.0, 2000.0, 3000.0}) wall.path.emplace_back(sys::PolyVertex(x, 0.0), 0, -7);
    wall.FollowRampBottoms();
    EXPECT_EQ(wall.path[0].bottomOffset, 500) << "999.95 - 500 + 0.1, truncated";
    EXPECT_EQ(wall.path[1].bottomOffset, 600);
    EXPECT_EQ(wall.path[2].bottomOffset, 700) << "on the slab's edge";
    EXPECT_EQ(wall.path[3].bottomOffset, -7) << "off the slab: unchanged";
}

} // namespace
} // namespace durvane
