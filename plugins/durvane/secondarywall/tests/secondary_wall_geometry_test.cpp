// The secondary wall's outline and plan keys, its grips and their moves, mirrors, the top limit
// under beams and slabs, and numbering.
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/wall/cggqiang_gj.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace durvane {
namespace {

using testing::WallHost;

// Gives the wall a new path of two nodes and leaves width, offsets, name and bar items as they
// are, so a test can reshape a wall it has already set up; the bulge on node 0 bends the segment
// to node 1.
void SecondaryWallGeometryPlace(ErCiCGGQiangGj& wall, sys::Point2d from, sys::Point2d to, float bulge = 0.0f) {
    wall.SetBlockHandle(WallHost::kFloor);
    wall.path = {{sys::PolyVertex(from), {}}, {sys::PolyVertex(to), {}}};
    wall.path[0].vertex.bulge = bulge;
}

std::vector<sys::Point2d> Points(const std::vector<sys::PolyVertex>& outline) {
    std::vector<sys::Point2d> out;
    for (const sys::PolyVertex& v : outline) out.push_back(v.point);
    return out;
}

TEST(SecondaryWallGeometry, AStraightOutlineAndItsKeys) {
    WallHost host;
    ErCiCGGQiangGj wall;
    SecondaryWallGeometryPlace(wall, {0, 0}, {3000, 0});
    std::vector<sys::PolyVertex> outline;
    wall.GetOutline(outline);
    EXPECT_EQ(Points(outline), (std::vector<sys::Point2d>{{0, 100}, {0, -100}, {3000, -100}, {3000, 100}}));
    wall.width = 245;
    outline.clear();
    wall.GetOutline(outline);
    EXPECT_EQ(outline[0].point, sys::Point2d(0, 122)) << "the half width is truncated";

    // The storey is 3000: the wall runs from 100 up to 3000 - 200 = 2800, which makes the height
    // 2700 and gives the z range of the solid box.
    wall.bottomOffset = 100;
    wall.topOffset = -200;
    EXPECT_EQ(wall.Height(), 2700);
    EXPECT_EQ(wall.Length(), 3000);
    sys::Bound2d box;
    ASSERT_TRUE(wall.GetProperty(2, &box));
    EXPECT_EQ(box.min, sys::Point2d(0, -122));
    EXPECT_EQ(box.max, sys::Point2d(3000, 122));
    sys::Bound3d solid;
    ASSERT_TRUE(wall.GetProperty(3, &solid));
    EXPECT_EQ(solid.min.z, 100);
    EXPECT_EQ(solid.max.z, 2800);
    // Two lists go in and one comes out: key 4 replaces what the caller's vector held.
    std::vector<std::vector<sys::PolyVertex>> lines{{}, {}};
    ASSERT_TRUE(wall.GetProperty(4, &lines));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), 4u);
    EXPECT_EQ(wall.BottomRing()[2], sys::Point3d(3000, -122, 100));
    std::vector<std::vector<sys::Point3d>> tops;
    // False does not mean empty here: the flat ring at the wall's top is still handed over.
    EXPECT_FALSE(wall.TopRings(tops));
    ASSERT_EQ(tops.size(), 1u);
    EXPECT_EQ(tops[0][0].z, 2800);

    ErCiCGGQiangGj empty;
    EXPECT_FALSE(empty.GetProperty(2, &box));
    EXPECT_FALSE(empty.GetProperty(4, &lines));
}

TEST(SecondaryWallGeometry, AnArcOutlineHasItsTwoConcentricArcs) {
    WallHost host;
    ErCiCGGQiangGj wall;
    SecondaryWallGeometryPlace(wall, {0, 0}, {2000, 0}, 1.0f); // centre (1000, 0), radius 1000
    std::vector<sys::PolyVertex> outline;
    wall.GetOutline(outline);
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_NEAR(outline[0].point.x, -100, 1e-9);
    EXPECT_NEAR(outline[1].point.x, 100, 1e-9) << "the inner arc on the centre's side";
    // The outline goes out along the inner arc at radius 900 and back along the outer one at 1100.
    // Both are half circles, and the second is run against the first, hence bulge -1.
    EXPECT_FLOAT_EQ(outline[1].bulge, 1.0f);
    EXPECT_NEAR(outline[2].point.x, 1900, 1e-9);
    EXPECT_NEAR(outline[3].point.x, 2100, 1e-9);
    EXPECT_FLOAT_EQ(outline[3].bulge, -1.0f);
    // pi x 1000 = 3141.59 is rounded to the nearest mm, unlike the half width, which is cut.
    EXPECT_EQ(wall.Length(), 3142);
    const sys::Point2d mid = wall.MidPoint();
    EXPECT_NEAR(mid.x, 1000, 1e-9);
    EXPECT_NEAR(mid.y, -1000, 1e-9);

    SecondaryWallGeometryPlace(wall, {0, 0}, {2000, 0}, -1.0f);
    outline.clear();
    wall.GetOutline(outline);
    EXPECT_NEAR(outline[0].point.x, 100, 1e-9);
    EXPECT_NEAR(outline[1].point.x, -100, 1e-9) << "a negative bulge puts the first arc outside";
    EXPECT_NEAR(wall.MidPoint().y, 1000, 1e-9);
}

// Records position and index for the plain grips. A ready grip is handed over with its ownership,
// so the unique_ptr deletes it; null is returned, since there is no record to give.
struct GripList final : sys::GripArray {
    std::vector<std::pair<sys::Point3d, int>> grips;
    sys::GripRecord* AddGrip(const sys::Point3d& position, int index) override {
        grips.emplace_back(position, index);
        return nullptr;
    }
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        std::unique_ptr<sys::Grip> owned(grip);
        return nullptr;
    }
};

// Moves one grip by an offset, as a drag does. The grip's own position stays at the origin, so the
// wall has to find the point from the index; items chooses whether the bar items follow.
void Drag(ErCiCGGQiangGj& wall, int index, sys::Point2d by, bool items = false) {
    sys::Grip grip(sys::Point3d(), index);
    sys::GripDragData drag;
    drag.offset = sys::Point3d(by.x, by.y, 0);
    wall.MoveGrip(&grip, drag, false, items);
}

TEST(SecondaryWallGrips, NodesAndArcMiddles) {
    WallHost host;
    ErCiCGGQiangGj wall;
    SecondaryWallGeometryPlace(wall, {0, 0}, {3000, 0});
    GripList list;
    wall.GetGrips(&list);
    ASSERT_EQ(list.grips.size(), 2u) << "names are not shown";
    EXPECT_EQ(list.grips[0].second, 0);
    EXPECT_EQ(list.grips[1].second, 1);
    EXPECT_EQ(list.grips[1].first, sys::Point3d(3000, 0, 0));

    SecondaryWallGeometryPlace(wall, {0, 0}, {2000, 0}, 1.0f);
    list.grips.clear();
    wall.GetGrips(&list);
    ASSERT_EQ(list.grips.size(), 3u);
    // The arc's middle is numbered on after the nodes 0 and 1.
    EXPECT_EQ(list.grips[2].second, 2);
    EXPECT_NEAR(list.grips[2].first.y, -1000, 1e-9);
}

TEST(SecondaryWallGrips, ANodeSnapsToItsNeighboursLine) {
    WallHost host;
    ErCiCGGQiangGj wall;
    SecondaryWallGeometryPlace(wall, {1000.3, 0}, {0, 3000});
    Drag(wall, 1, {950, 0}); // 950 is 50.3 from the first node's x, inside the half width 100
    EXPECT_EQ(wall.path[1].vertex.point.x, static_cast<double>(1000.3f)) << "in single precision";
    EXPECT_EQ(wall.path[1].vertex.point.y, 3000);
    // This drag starts from the snapped x of 1000.3, not from 950, and ends 500 away from the
    // neighbour, well past the half width of 100.
    Drag(wall, 1, {500, 0});
    const double moved = static_cast<float>(static_cast<double>(1000.3f) + 500.0);
    EXPECT_EQ(wall.path[1].vertex.point.x, moved) << "far enough: not snapped";
    Drag(wall, 7, {10, 10});
    EXPECT_EQ(wall.path[1].vertex.point.x, moved) << "no such grip";
}

TEST(SecondaryWallGrips, TheArcGripStraightensOrIsRefusedPast320Degrees) {
    WallHost host;
    ErCiCGGQiangGj wall;
    SecondaryWallGeometryPlace(wall, {0, 0}, {2000, 0}, 1.0f);
    // A bulge is the arc's height over half its chord. Lifting the middle from -1000 to -10 gives
    // 10 / 1000 = 0.01, which is taken as straight.
    Drag(wall, 2, {0, 990}); // the middle to (1000, -10): almost straight
    EXPECT_EQ(wall.path[0].vertex.bulge, 0.0f);
    SecondaryWallGeometryPlace(wall, {0, 0}, {2000, 0}, 1.0f);
    // 1500 / 1000 gives 1.5. The upper bound 5.67128 is the tangent of 80 degrees, a quarter of
    // 320.
    Drag(wall, 2, {0, -500}); // deeper: still an arc, larger
    EXPECT_GT(wall.path[0].vertex.bulge, 1.0f);
    EXPECT_LT(wall.path[0].vertex.bulge, 5.67128f);
    SecondaryWallGeometryPlace(wall, {0, 0}, {200, 0}, 1.0f);
    // The middle goes from y = -100 to -20100 over a half chord of 100, a bulge of 201.
    Drag(wall, 2, {0, -20000}); // far beyond a turn of 320 degrees
    EXPECT_EQ(wall.path[0].vertex.bulge, 1.0f) << "refused, unchanged";
}

TEST(SecondaryWallGrips, AnEndDraggedWithItsItemsKeepsThemOnTheCorners) {
    WallHost host;
    ErCiCGGQiangGj wall;
    SecondaryWallGeometryPlace(wall, {0, 0}, {3000, 0});
    ErCiXYJ row;
    row.FromPoints({100, 300}, {2900, 300}, {0, 100}, {0, 2900}, 3);
    wall.barItems = {row};
    wall.barItems[0].owner = &wall;
    // The bar ended 100 short of the wall's end at 3000 and does so again at 3600. The second drag
    // takes the wall to 4200 and leaves the bar at 3500.
    Drag(wall, 1, {600, 0}, true);
    EXPECT_EQ(wall.barItems[0].alongEnd, 3500);
    Drag(wall, 1, {600, 0}, false);
    EXPECT_EQ(wall.barItems[0].alongEnd, 3500) << "without the flag the items stay";
}

TEST(SecondaryWallTransform, AMirrorKeepsEachArcOnItsSegment) {
    WallHost host;
    ErCiCGGQiangGj wall;
    SecondaryWallGeometryPlace(wall, {0, 0}, {10000, 0}, 1.0f);
    wall.path[0].openings = {{100, 900, 2000, 0}};
    sys::Matrix44 mirror;
    mirror.SetIdentity();
    mirror.m[1][1] = -1.0;
    wall.TransformBy(mirror);
    // A mirror turns arcs round, so the path is reversed to keep the bulge positive. The bulge
    // describes the segment and passes to the node that now starts it, while openings stay with
    // the node that held them, now at index 1.
    EXPECT_EQ(wall.path[0].vertex.point, sys::Point2d(10000, 0));
    EXPECT_EQ(wall.path[1].vertex.point, sys::Point2d(0, 0));
    EXPECT_FLOAT_EQ(wall.path[0].vertex.bulge, 1.0f);
    EXPECT_NEAR(wall.MidPoint().y, 5000, 1e-6) << "the half circle now bulges to +y";
    EXPECT_TRUE(wall.path[0].openings.empty());
    EXPECT_EQ(wall.path[1].openings.size(), 1u) << "the openings go with their node";

    sys::Matrix44 move;
    move.SetIdentity();
    move.m[3][0] = 500;
    wall.TransformBy(move);
    EXPECT_EQ(wall.path[0].vertex.point, sys::Point2d(10500, 0));
    EXPECT_FLOAT_EQ(wall.path[0].vertex.bulge, 1.0f);
}

// A beam of one span answering its span box (key 13) and its section height and top (key 114).
class TestBeam final : public sys::Entity {
public:
    static inline const sys::ClassDescriptor ClassDesc{"ZrdFoucs", &sys::Entity::ClassDesc, nullptr};
    TestBeam(sys::Bound2d box, std::int32_t height, std::int32_t top) : box_(box), height_(height), top_(top) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    bool GetProperty(int key, void* out) const override {
        // These two layouts must match those the caller passes: the span index goes in at the
        // front and the answer comes back behind it, for the box through a pointer. The index is
        // not looked at, as there is one span.
        struct SpanBox {
            std::int32_t index;
            void* box;
        };
        struct SpanHeight {
            std::int32_t index, height, top, bottom;
        };
        switch (key) {
        case 11: *static_cast<std::int32_t*>(out) = 1; return true;
        case 13: *static_cast<sys::Bound2d*>(static_cast<SpanBox*>(out)->box) = box_; return true;
        case 114:
            static_cast<SpanHeight*>(out)->height = height_;
            static_cast<SpanHeight*>(out)->top = top_;
            return true;
        default: return false;
        }
    }
    void Write(sys::WriteStream*) const override {}

private:
    sys::Bound2d box_;
    std::int32_t height_, top_;
};

TEST(SecondaryWallTopLimit, TheLowestUndersideAboveTheBottomOverTheMiddle) {
    WallHost host;
    ErCiCGGQiangGj wall;
    SecondaryWallGeometryPlace(wall, {0, 0}, {3000, 0});
    // The largest int stands for no limit; a search that finds nothing must leave it as it was.
    std::int32_t limit = 2147483647;
    EXPECT_FALSE(wall.FindTopLimit(limit)) << "nothing over it";
    EXPECT_EQ(limit, 2147483647);

    const sys::Bound2d over(sys::Point2d(-100, -150), sys::Point2d(3100, 150));
    host.database.Put(std::make_unique<TestBeam>(over, 600, 3600), WallHost::kFloor);
    host.database.Put(std::make_unique<testing::LevelsMember>("Gravik", over, 3700), WallHost::kFloor);
    // Touching the wall's box but away from its middle: not counted.
    host.database.Put(std::make_unique<TestBeam>(sys::Bound2d(sys::Point2d(2900, -150), sys::Point2d(3200, 150)), 1000,
                                                 2000),
                      WallHost::kFloor);
    // The undersides are 3600 - 600 = 3000 for the beam and 3200 for the slab. The second beam's
    // would be 2000 - 1000 = 1000 and win if touching the wall's box were enough; its box starts
    // at x = 2900 and the wall's middle is at 1500.
    ASSERT_TRUE(wall.FindTopLimit(limit));
    EXPECT_EQ(limit, 3000) << "the beam's underside, below the slab's at 3200";
}

TEST(SecondaryWallTopLimit, ASlabAtTheWallsBottomIsNoLimit) {
    WallHost host;
    ErCiCGGQiangGj wall;
    SecondaryWallGeometryPlace(wall, {0, 0}, {3000, 0});
    // Raises the wall's bottom to 500, level with the slab's underside; a limit has to lie
    // strictly above the bottom, or the wall would be left with no height.
    wall.bottomOffset = 500;
    const sys::Bound2d over(sys::Point2d(-100, -150), sys::Point2d(3100, 150));
    host.database.Put(std::make_unique<testing::LevelsMember>("Gravik", over, 1000), WallHost::kFloor);
    std::int32_t limit = 2147483647;
    EXPECT_FALSE(wall.FindTopLimit(limit)) << "its underside at 500 is the wall's bottom";
    EXPECT_EQ(limit, 2147483647);
}

TEST(SecondaryWallNumbering, ByRowsOrColumnsFromThePattern) {
    WallHost host;
    ErCiCGGQiangGj a, b, c;
    SecondaryWallGeometryPlace(a, {5000, 0}, {8000, 0});
    SecondaryWallGeometryPlace(b, {0, 0}, {3000, 0});
    SecondaryWallGeometryPlace(c, {10000, 0}, {13000, 0});
    // The midpoints lie at x = 6500, 1500 and 11500, so the order is b, a, c whatever the order of
    // the list. The digits in the pattern are the first number, and one call names all three.
    a.SetNumber({&a, &b, &c}, L"QQ1+");
    EXPECT_EQ(b.name, L"QQ1");
    EXPECT_EQ(a.name, L"QQ2");
    EXPECT_EQ(c.name, L"QQ3");

    SecondaryWallGeometryPlace(a, {0, 6000}, {0, 9000});
    SecondaryWallGeometryPlace(b, {0, 0}, {0, 3000});
    a.SetNumber({&a, &b}, L"Z1+");
    EXPECT_EQ(b.name, L"Z1") << "in a column, from the bottom";
    EXPECT_EQ(a.name, L"Z2");

    a.SetNumber({&a}, L"Y7+");
    EXPECT_EQ(a.name, L"Y7");
}

// The two wall classes number through one base: each takes only the members of its own class.
TEST(SecondaryWallNumbering, AMixedSelectionNumbersOnlyTheCallersClass) {
    WallHost host;
    ErCiCGGQiangGj a, b;
    SecondaryWallGeometryPlace(a, {5000, 0}, {8000, 0});
    SecondaryWallGeometryPlace(b, {0, 0}, {3000, 0});
    CGGQiangGj column(testing::Rectangle(2000, 0, 2400, 400));
    column.SetBlockHandle(WallHost::kFloor);
    // The list holds base pointers to both classes, so one selection can be passed to either call;
    // the class of the object called on picks the members.
    const std::vector<sys::ZrRebarOwner*> picked{&column, &a, &b};
    a.SetNumber(picked, L"QQ1+");
    // b's midpoint (1500, 0) lies left of a's (6500, 0): b first.
    EXPECT_EQ(b.name, L"QQ1");
    EXPECT_EQ(a.name, L"QQ2");
    EXPECT_EQ(column.name, L"GGQ_1");
    // The pattern starts at 5 for the column, and the walls keep the names of the first call.
    column.SetNumber(picked, L"Z5+");
    EXPECT_EQ(column.name, L"Z5");
    EXPECT_EQ(a.name, L"QQ2");
    EXPECT_EQ(b.name, L"QQ1");
}

} // namespace
} // namespace durvane
