// The wall's top and bottom faces: which builder a wall takes, heights along a sloped
// segment on both faces, the default for a point far from every reference, flat faces.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/horzbars/tests/foundation_stubs.h"
#include "plugins/durvane/horzbars/wall_faces.h"
#include "plugins/pellimor/common/tests/clipper_paths.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace durvane {
namespace {

using testing::WallHost;

// A straight 6 m wall of 200 whose outline has a vertex halfway along each face.
CQiangGouJian& SlopedWall(WallHost& host, int bottomAtEnd, int topAtEnd) {
    auto wall = std::make_unique<CQiangGouJian>();
    wall->thickness = 200;
    // These are the wall's own offsets, which count only while the path's heights are uniform: the
    // top then stands at 3000 - 100 = 2900 and the bottom at 50. Once the path varies, its
    // vertices' offsets are taken instead.
    wall->topOffset = -100;
    wall->bottomOffset = 50;
    wall->path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 0, 0);
    // The path vertex takes the top offset before the bottom one, the reverse of this function's
    // parameters. Both are plain integers, so a swap would compile and slope the wrong face.
    wall->path.emplace_back(sys::PolyVertex(sys::Point2d(6000, 0)), topAtEnd, bottomAtEnd);
    wall->RebuildSegments(false, false);
    // Assigned after RebuildSegments, so that this outline is the one the tests see. Vertices 0 to
    // 2 run along y -100 and 3 to 5 come back along y 100, which puts the midpoints at indices 1
    // and 4; the tests below rely on that numbering.
    wall->segments.at(0).loops = {
        {sys::PolyVertex(sys::Point2d(0, -100)), sys::PolyVertex(sys::Point2d(3000, -100)),
         sys::PolyVertex(sys::Point2d(6000, -100)), sys::PolyVertex(sys::Point2d(6000, 100)),
         sys::PolyVertex(sys::Point2d(3000, 100)), sys::PolyVertex(sys::Point2d(0, 100))}};
    // The database takes ownership here, so the wall is fetched again by its id, and the returned
    // reference is good only while the host lives.
    const std::uint64_t id = host.database.Put(std::move(wall), WallHost::kFloor);
    return *static_cast<CQiangGouJian*>(host.database.GetObject(id));
}

TEST(WallFaces, VaryingHeightsNeedTwoVerticesThatDiffer) {
    WallHost host;
    CQiangGouJian& flat = SlopedWall(host, 0, 0);
    EXPECT_FALSE(HasVaryingHeights(flat));
    CQiangGouJian& bottom = SlopedWall(host, 600, 0);
    EXPECT_TRUE(HasVaryingHeights(bottom));
    CQiangGouJian& top = SlopedWall(host, 0, 300);
    EXPECT_TRUE(HasVaryingHeights(top));
    CQiangGouJian one;
    // The top offset 5 and the bottom offset 7 differ from each other, but heights vary only
    // between vertices, and here there is just one.
    one.path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0)), 5, 7);
    EXPECT_FALSE(HasVaryingHeights(one));
}

TEST(WallFaces, ASlopedBottomRunsAlongTheChordOnBothFaces) {
    WallHost host;
    CQiangGouJian& wall = SlopedWall(host, 600, 0);
    WallBarFaceSet bars;
    WallBottomVertices(wall, bars, 0, -1);
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(bars[0].size(), 1u);
    const QiangBarPath& face = bars[0][0];
    ASSERT_EQ(face.size(), 6u);
    // The bottom rises from 0 to 600 over 6000 mm, so the vertex at x 3000 gets 600 * 3000 / 6000
    // = 300. The second half mirrors the first because the outline returns along the other face.
    const int expected[6] = {0, 300, 600, 600, 300, 0};
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(face[k].mark, expected[k]) << k;

    // The drawing faces hold the height as z of a 3D point, where the bars' faces hold it as an
    // integer mark. Both have to give the same 300 at the two midpoints.
    WallFaceSet drawing;
    WallBottomProfile(wall, drawing, 0, -1);
    ASSERT_EQ(drawing.size(), 1u);
    EXPECT_DOUBLE_EQ(drawing[0][0][1].z, 300.0);
    EXPECT_DOUBLE_EQ(drawing[0][0][4].z, 300.0);

    // The top follows the path's top offsets, not the wall's own: 3000 at both ends here.
    WallBarFaceSet top;
    WallTopVertices(wall, top, -1);
    ASSERT_EQ(top.size(), 1u);
    for (const QiangBarVertex& v : top[0][0])
        EXPECT_EQ(v.mark, 3000);
}

TEST(WallFaces, ASlopedTopAddsTheStoreyHeight) {
    WallHost host;
    CQiangGouJian& wall = SlopedWall(host, 0, -600);
    WallBarFaceSet top;
    WallTopVertices(wall, top, 0);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0][0][0].mark, 3000);
    // Halfway along, the offset is -600 / 2 = -300, so the top is 3000 - 300 = 2700. The wall's
    // own -100 takes no part, or this would be 2600.
    EXPECT_EQ(top[0][0][1].mark, 2700);
    EXPECT_EQ(top[0][0][2].mark, 2400);
    WallBarFaceSet none;
    // Index 1 lies past the only polygon, and the top then yields nothing. The bottom treats such
    // an index differently: in the uniform wall's test below, index 5 yields all polygons.
    WallTopVertices(wall, none, 1);
    EXPECT_TRUE(none.empty());
}

TEST(WallFaces, APointWithNoReferenceWithinTenMillimetresKeepsTheDefault) {
    const std::vector<sys::Point3d> references = {sys::Point3d(0, 0, 123.9), sys::Point3d(0, 5, 200)};
    // The first reference is 9.9 mm away and therefore in range; its height 123.9 loses the
    // fraction and comes back as 123.
    EXPECT_DOUBLE_EQ(ElevationFromReferences(references, sys::Point2d(9.9, 0), -7), 123.0);
    // The second reference lies exactly on this point, yet the first one, 5 mm away, gives the
    // height. The nearest reference is therefore not preferred.
    EXPECT_DOUBLE_EQ(ElevationFromReferences(references, sys::Point2d(0, 5), -7), 123.0);
    // At exactly 10 mm the first reference no longer counts, so the limit is exclusive, and the
    // second is 15 mm away.
    EXPECT_DOUBLE_EQ(ElevationFromReferences(references, sys::Point2d(0, -10), -7), -7.0);
    EXPECT_DOUBLE_EQ(ElevationFromReferences({}, sys::Point2d(0, 0), 42), 42.0);
}

// With equal offsets at both path ends the wall's own offsets apply: 3000 - 100 = 2900 for the top
// and 50 for the bottom. No clipper is set up, as there is no foundation or roof to cut against.
TEST(WallFaces, AUniformWallHasFlatFacesAtItsOwnOffsets) {
    WallHost host;
    CQiangGouJian& wall = SlopedWall(host, 0, 0);
    WallBarFaceSet top, bottom;
    WallTopVertices(wall, top, -1);
    WallBottomVertices(wall, bottom, 0, 5); // beyond the last polygon: all of them
    ASSERT_EQ(top.size(), 1u);
    ASSERT_EQ(bottom.size(), 1u);
    for (const QiangBarVertex& v : top[0][0])
        EXPECT_EQ(v.mark, 2900);
    for (const QiangBarVertex& v : bottom[0][0])
        EXPECT_EQ(v.mark, 50);
}

TEST(WallFaces, AUniformBottomStepsDownOntoTheFoundationsOfTheFloorBelow) {
    WallHost host;
    pellimor::testing::ClipperPaths clipper;
    host.app.paths = &clipper;
    host.database.AddFloor(90, 3000);
    host.database.buildings.front()->floors = {90, WallHost::kFloor};
    CQiangGouJian& wall = SlopedWall(host, 0, 0);
    using Raft = testing::StubSolid<testing::kRaft>;
    host.database.Put(std::make_unique<Raft>(-500, std::vector<sys::Point2d>{{-100, -500}, {2000, -500}, {2000, 500}, {-100, 500}}), 90);
    // This raft lies under x 4000 to 5000 in plan, but its 3500 is above the wall's top at 2900.
    // If it were taken into account, the rest of the bottom would be cut again and there would be
    // more than two parts.
    host.database.Put(std::make_unique<Raft>(3500, std::vector<sys::Point2d>{{4000, -500}, {5000, -500}, {5000, 500}, {4000, 500}}), 90);

    WallBarFaceSet bottom;
    WallBottomVertices(wall, bottom, 7, -1);
    ASSERT_EQ(bottom.size(), 1u);
    ASSERT_EQ(bottom[0].size(), 2u) << "the part over the raft, and the rest";
    // The largest x of the first part and the smallest x of the second are gathered here. Both
    // must come to 2000, which shows that the parts meet at the raft's edge with neither a gap nor
    // an overlap. The start values 0 and 1e9 lose to the real coordinates.
    double overRaft = 0.0, rest = 1e9;
    for (const QiangBarVertex& v : bottom[0][0]) {
        EXPECT_EQ(v.mark, -500);
        overRaft = std::max(overRaft, v.point.x);
    }
    for (const QiangBarVertex& v : bottom[0][1]) {
        EXPECT_EQ(v.mark, 50) << "the wall's own bottom; the raft above the wall's top is ignored";
        rest = std::min(rest, v.point.x);
    }
    EXPECT_NEAR(overRaft, 2000.0, 1e-6);
    EXPECT_NEAR(rest, 2000.0, 1e-6);

    // Without a floor below the bottom stays flat.
    WallHost single;
    single.app.paths = &clipper;
    CQiangGouJian& alone = SlopedWall(single, 0, 0);
    // The same raft now stands on the wall's own floor, and this host has no floor 90. A
    // foundation counts only from the floor below, so the bottom remains one face at 50.
    single.database.Put(std::make_unique<Raft>(-500, std::vector<sys::Point2d>{{-100, -500}, {2000, -500}, {2000, 500}, {-100, 500}}), WallHost::kFloor);
    WallBarFaceSet flat;
    WallBottomVertices(alone, flat, 8, -1);
    ASSERT_EQ(flat.size(), 1u);
    ASSERT_EQ(flat[0].size(), 1u);
    for (const QiangBarVertex& v : flat[0][0])
        EXPECT_EQ(v.mark, 50);
}

// A flat roof over a rectangle at elevation z (key 9), strictly inside its outline only.
class FlatRoof final : public sys::Entity {
public:
    FlatRoof(double x0, double x1, double z) : x0_(x0), x1_(x1), z_(z) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    // The key decides what out points to: a Bound2d for 2, a list of loops for 4, a Point3d for 9.
    // The casts are unchecked, so the caller must pass the matching type.
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 2:
            *static_cast<sys::Bound2d*>(out) = sys::Bound2d({x0_, -1000}, {x1_, 1000});
            return true;
        case 4:
            // The loop is appended, so loops already in the caller's list stay there.
            static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(
                {sys::PolyVertex(x0_, -1000), sys::PolyVertex(x1_, -1000), sys::PolyVertex(x1_, 1000),
                 sys::PolyVertex(x0_, 1000)});
            return true;
        case 9: {
            // The point is both input and output: its x is read, and z is overwritten only when
            // the answer is true.
            auto& p = *static_cast<sys::Point3d*>(out);
            // Only x is tested, and the edges themselves count as outside. A roof ending at 5900
            // thus gives no height at x 5900 or beyond.
            if (p.x <= x0_ || p.x >= x1_) return false;
            p.z = z_;
            return true;
        }
        default:
            return false;
        }
    }
    void Write(sys::WriteStream*) const override {}
    // Changes the height in place, with no call to the database or the wall, so a later query has
    // to ask the roof again to see it.
    void SetSurface(double z) { z_ = z; }

private:
    sys::ClassDescriptor descriptor_{"ZrdRoof", &sys::Entity::ClassDesc, nullptr};
    double x0_, x1_, z_;
};

TEST(WallFaces, AUniformTopFollowsTheRoofAbove) {
    struct Case {
        double roofEnd;
        std::size_t faces;
    } cases[] = {{6500, 1},   // the roof covers it all: one face under it
                 {5900, 2}};  // a 100 strip is left: lifted onto the roof's plane
    // In both cases the roof starts at x -500, ahead of the wall, so only its end matters. At 6500
    // it passes the wall's end at 6000, while at 5900 it leaves x 5900 to 6000 uncovered and a
    // second face appears. That strip must also be at 2500 - 1 = 2499, not at the wall's own 2900.
    for (const Case& c : cases) {
        WallHost host;
        pellimor::testing::ClipperPaths clipper;
        host.app.paths = &clipper;
        CQiangGouJian& wall = SlopedWall(host, 0, 0);
        host.database.Put(std::make_unique<FlatRoof>(-500, c.roofEnd, 2500), WallHost::kFloor);
        WallBarFaceSet top;
        WallTopVertices(wall, top, -1);
        ASSERT_EQ(top.size(), 1u);
        ASSERT_EQ(top[0].size(), c.faces) << c.roofEnd;
        for (const std::vector<QiangBarVertex>& face : top[0])
            for (const QiangBarVertex& v : face)
                EXPECT_EQ(v.mark, 2499) << "1 mm under the roof's surface";

        // A wall whose top does not follow the roof line keeps its own top.
        wall.topFollowsRoof = 0;
        // With the following switched off, the top is a single face at 2900 although the roof
        // still lies over the wall.
        WallBarFaceSet own;
        WallTopVertices(wall, own, -1);
        ASSERT_EQ(own.size(), 1u);
        ASSERT_EQ(own[0].size(), 1u);
        for (const QiangBarVertex& v : own[0][0])
            EXPECT_EQ(v.mark, 2900);
    }
}

TEST(WallFaces, ARoofAddedOrMovedAfterAnEarlierTopIsSeen) {
    WallHost host;
    pellimor::testing::ClipperPaths clipper;
    host.app.paths = &clipper;
    CQiangGouJian& wall = SlopedWall(host, 0, 0);
    // The three queries go to the same wall with no refresh call between them, so a result kept
    // from an earlier one would show up as a wrong height. Each fills a fresh set, which keeps old
    // faces out of the checks.
    WallBarFaceSet before;
    WallTopVertices(wall, before, -1);
    ASSERT_EQ(before[0].size(), 1u);
    EXPECT_EQ(before[0][0].front().mark, 2900);
    const std::uint64_t roof = host.database.Put(std::make_unique<FlatRoof>(-500, 6500, 2500), WallHost::kFloor);
    WallBarFaceSet after;
    WallTopVertices(wall, after, -1);
    ASSERT_EQ(after[0].size(), 1u);
    EXPECT_EQ(after[0][0].front().mark, 2499);
    // The same roof, now lower: its surface is asked again.
    static_cast<FlatRoof*>(host.database.GetObject(roof))->SetSurface(2000);
    WallBarFaceSet lowered;
    WallTopVertices(wall, lowered, -1);
    // The roof now lies at 2000, and the face stays 1 mm below it at 1999.
    EXPECT_EQ(lowered[0][0].front().mark, 1999);
}

TEST(WallFaces, SideFacesRunAlongEachEdgeBottomForwardTopBack) {
    const std::vector<sys::PolyVertex> outline = {
        sys::PolyVertex(sys::Point2d(0, 0)), sys::PolyVertex(sys::Point2d(1000, 0)),
        sys::PolyVertex(sys::Point2d(1000, 200)), sys::PolyVertex(sys::Point2d(0, 200))};
    WallFacePolygons bottom = {{sys::Point3d(0, 0, 0), sys::Point3d(1000, 0, 0), sys::Point3d(1000, 200, 0),
                                sys::Point3d(0, 200, 0)}};
    WallFacePolygons top = {{sys::Point3d(0, 0, 3000), sys::Point3d(1000, 0, 3000),
                             sys::Point3d(1000, 200, 3000), sys::Point3d(0, 200, 3000)}};
    WallFacePolygons sides;
    // The top comes before the bottom in the arguments. Both have the same type, so a swap would
    // compile and turn each side upside down. Edge 0 gives (0, 0, 0), (1000, 0, 0), (1000, 0,
    // 3000), (0, 0, 3000).
    WallSideFaces(outline, top, bottom, sides);
    ASSERT_EQ(sides.size(), 4u);
    ASSERT_EQ(sides[0].size(), 4u);
    EXPECT_DOUBLE_EQ(sides[0][0].x, 0.0);
    EXPECT_DOUBLE_EQ(sides[0][1].x, 1000.0);
    EXPECT_DOUBLE_EQ(sides[0][2].x, 1000.0);
    EXPECT_DOUBLE_EQ(sides[0][2].z, 3000.0);
    EXPECT_DOUBLE_EQ(sides[0][3].x, 0.0);
}

} // namespace
} // namespace durvane
