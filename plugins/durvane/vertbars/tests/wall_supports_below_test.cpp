// The member under a point of a wall on the floor below: exact tops for columns, beams and
// walls, the lowest level among foundations, and the overlapping walls below and above.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/vertbars/member_keys.h"
#include "plugins/durvane/vertbars/tests/support_stub.h"
#include "plugins/durvane/vertbars/wall_supports_below.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::SupportStub;
using testing::WallHost;

constexpr std::uint64_t kWallSupportsBelowBelow = 90;
constexpr std::uint64_t kAbove = 110;

// A straight wall 3000 long and 200 thick along x, its band running from y - 100 to y + 100. With
// zero offsets on a 3000 storey it reaches exactly the bottom of the floor above.
std::unique_ptr<CQiangGouJian> BelowWall(double y = 0) {
    auto wall = std::make_unique<CQiangGouJian>();
    wall->thickness = 200;
    wall->path.emplace_back(sys::PolyVertex(0, y), 0, 0);
    wall->path.emplace_back(sys::PolyVertex(3000, y), 0, 0);
    wall->RebuildSegments(false, false);
    return wall;
}

// Floors 90 (bottom 0), 100 (bottom 3000, current) and 110 (bottom 6000).
struct Floors {
    WallHost host;
    CQiangGouJian* wall = nullptr;
    Floors() {
        // The list is emptied and refilled in the order 90, 100, 110, so the current floor has one
        // neighbour on each side.
        host.database.buildings[0]->floors.clear();
        host.database.AddFloor(kWallSupportsBelowBelow, 3000);
        host.database.buildings[0]->floors.push_back(WallHost::kFloor);
        host.database.AddFloor(kAbove, 3000);
        host.database.Floor(WallHost::kFloor).bottomElevation = 3000;
        host.database.Floor(kAbove).bottomElevation = 6000;
        // The database takes ownership of the wall; this pointer only borrows it and is good while
        // host lives.
        wall =
            static_cast<CQiangGouJian*>(host.database.GetObject(host.database.Put(BelowWall(), WallHost::kFloor)));
    }
};

TEST(SupportsBelow, ColumnsBeamsAndWallsNeedTheExactTop) {
    Floors f;
    auto column = std::make_unique<SupportStub>("CZhuGouJian", 0, -300, 600, 300);
    column->top = 3001;
    // Taken before the move, the reference still names the stored stub, so the top can be changed
    // in place below.
    SupportStub& c = *column;
    f.host.database.Put(std::move(column), kWallSupportsBelowBelow);
    SupportBelow found;
    EXPECT_EQ(FindColumnBelow(*f.wall, kWallSupportsBelowBelow, sys::Point2d(100, 0), found), nullptr) << "1 mm above";
    c.top = 3000;
    EXPECT_EQ(FindColumnBelow(*f.wall, kWallSupportsBelowBelow, sys::Point2d(100, 0), found), &c);
    EXPECT_EQ(found.kind, 3);

    f.host.database.Put(BelowWall(), kWallSupportsBelowBelow);
    EXPECT_NE(FindWallBelow(*f.wall, kWallSupportsBelowBelow, sys::Point2d(1000, 0), found), nullptr) << "0 + 3000 + 0 = 3000";
    // A single unit of offset on the upper wall breaks the match, just as the column's extra 1
    // did.
    f.wall->bottomOffset = 1;
    EXPECT_EQ(FindWallBelow(*f.wall, kWallSupportsBelowBelow, sys::Point2d(1000, 0), found), nullptr);
    EXPECT_EQ(FindWallBelow(*f.wall, 777, sys::Point2d(1000, 0), found), nullptr);
}

TEST(SupportsBelow, AFoundationModelGivesItsDepth) {
    Floors f;
    auto model = std::make_unique<SupportStub>(kBaseModelClass, -1000, -1000, 4000, 1000);
    // The wall stands at 3000 and the model's lowest level is 0 + 2000, so the depth is 3000 -
    // 2000 = 1000.
    model->levels = sys::Point3d(3000, 2000, 2000); // relative to the floor below's bottom 0
    f.host.database.Put(std::move(model), kWallSupportsBelowBelow);
    SupportBelow found;
    ASSERT_NE(FindFoundationBelow(*f.wall, kWallSupportsBelowBelow, sys::Point2d(100, 0), found), nullptr);
    EXPECT_EQ(found.kind, 1);
    EXPECT_EQ(found.depth, 1000);
}

TEST(SupportsBelow, OverlappingWallsAreListedOnceAndTouchingCounts) {
    Floors f;
    // This wall covers y 100 to 300 and ours -100 to 100: they share only an edge, which still
    // counts.
    f.host.database.Put(BelowWall(200), kWallSupportsBelowBelow); // its band touches ours at y = 100
    auto twoSegments = BelowWall(0);
    twoSegments->path.emplace_back(sys::PolyVertex(6000, 0), 0, 0);
    // The segments were built for two vertices; the added third one needs a rebuild to give the
    // second segment. The first lies over our wall and the second meets its end at x = 3000, yet
    // the wall is to be listed once.
    twoSegments->RebuildSegments(false, false);
    f.host.database.Put(std::move(twoSegments), kAbove);
    // At y 4900 to 5100 this one is far from ours and must stay out of the list.
    f.host.database.Put(BelowWall(5000), kAbove);
    std::vector<const sys::HandledObject*> below, above;
    WallsBelowOverlapping(*f.wall, below);
    WallsAboveOverlapping(*f.wall, above);
    EXPECT_EQ(below.size(), 1u);
    EXPECT_EQ(above.size(), 1u);
}

} // namespace
} // namespace durvane
