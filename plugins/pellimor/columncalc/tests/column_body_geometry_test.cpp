// The column's body under roof members, cut by vertical planes and crossed by 3D lines, and
// its faces, with the host's polygon clipping; and the water-stop plate across a column.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/column_queries.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/column_body_geometry.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/columncalc/water_stop_across.h"
#include "plugins/pellimor/common/tests/clipper_paths.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/geometry/line_polygon_crossings.h"
#include "tolvek/sys/entity/entity.h"

namespace pellimor {
namespace {

using testing::Square;

// A roof member: its outline (key 4) and its level at a plan point (z of key 9), level + slope
// times x.
class Roof final : public sys::Entity {
public:
    // With the slope left at 0 the roof is flat at its level.
    Roof(std::vector<sys::PolyVertex> outline, double level, double slope = 0)
        : outline_(std::move(outline)), level_(level), slope_(slope) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override {
        if (key == 4) {
            *static_cast<OutlineList*>(out) = {outline_};
            return true;
        }
        if (key == 9) {
            // The point is both input and output: the caller puts the plan position into x, and z
            // alone is written. A roof at level 2000 with slope 1 answers 2200 at x 200.
            auto* p = static_cast<sys::Point3d*>(out);
            p->z = level_ + slope_ * p->x;
            return true;
        }
        return false;
    }
    // The roof's module reshapes it in place.
    void Reshape(std::vector<sys::PolyVertex> outline) { outline_ = std::move(outline); }

private:
    sys::ClassDescriptor descriptor_{"ZrdRoof", &sys::Entity::ClassDesc, nullptr};
    std::vector<sys::PolyVertex> outline_;
    double level_, slope_;
};

// A water-stop plate: its open line (key 4), centre height (key 1) and half width (key 5).
class Plate final : public sys::Entity {
public:
    Plate(std::vector<sys::PolyVertex> line, std::int32_t height, std::int32_t half)
        : line_(std::move(line)), height_(height), half_(half) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    // Height and half width are written as 32 bit integers and the line as an outline list, so the
    // caller's variable must be of the type that belongs to the key.
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 1:
            *static_cast<std::int32_t*>(out) = height_;
            return true;
        case 4:
            *static_cast<OutlineList*>(out) = {line_};
            return true;
        case 5:
            *static_cast<std::int32_t*>(out) = half_;
            return true;
        default:
            return false;
        }
    }

private:
    sys::ClassDescriptor descriptor_{"CWaStop_GouJian", &sys::Entity::ClassDesc, nullptr};
    std::vector<sys::PolyVertex> line_;
    std::int32_t height_, half_;
};

// Two floors of 3000 mm; a 400 x 400 column from (0, 0) on the lower one.
class ColumnBodyGeometry : public ::testing::Test {
protected:
    // The column gets no placement of its own, so its section coordinates serve as plan
    // coordinates in all the numbers below. The polygon booleans must be set here, since the roofs
    // are cut to the column's outline with them.
    ColumnBodyGeometry() : project(L"/tmp") {
        project.app.paths = &paths;
        project.document.database.Store(kFloor, &floor);
        project.document.database.Store(kAbove, &above);
        project.document.database.buildings[0]->floors = {kFloor, kAbove};
        project.document.database.currentFloor = kFloor;
        column.SetBlockHandle(kFloor);
        const sys::PolyVertex square[] = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
        column.sectionOutlines.emplace_back(square, 4);
    }
    // Makes a member, stores it under a new handle and enters it on the given floor. The handle is
    // counted from the members made so far, so it must be formed before the new one is pushed. The
    // returned reference stays good when the vector grows, because each member lies on the heap.
    template <class T, class... A> T& Add(testing::ProjectFloor& on, A&&... args) {
        auto member = std::make_unique<T>(std::forward<A>(args)...);
        T& made = *member;
        const std::uint64_t handle = 0x1000 + members.size();
        project.document.database.Store(handle, member.get());
        on.entities.push_back(handle);
        members.push_back(std::move(member));
        return made;
    }
    std::vector<Polygon3d> Tops(bool* roofs = nullptr) {
        std::vector<Polygon3d> tops;
        const bool found = ColumnTopUnderRoof(column, tops);
        if (roofs != nullptr) *roofs = found;
        return tops;
    }
    static constexpr std::uint64_t kFloor = 0x200, kAbove = 0x201;
    // Declared before the project that points to it, so it is destroyed after the project.
    testing::ClipperPaths paths;
    testing::OpenProject project;
    testing::ProjectFloor floor, above;
    std::vector<std::unique_ptr<sys::Entity>> members;
    CZhuGouJian column;
};

// Every point of the polygon lies at the level.
void ExpectLevel(const Polygon3d& polygon, double z) {
    for (const sys::Point3d& p : polygon)
        EXPECT_NEAR(p.z, z, 1e-6) << p.x << ", " << p.y;
}

// Sums the cross products of neighbouring points, with the last one joined to the first. The
// result is positive for a counter-clockwise ring, so the tests on it check the direction as well
// as the size. Levels are ignored: a sloped top over 400 x 400 still gives 160000.
double PlanArea(const Polygon3d& polygon) {
    double sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const sys::Point3d& a = polygon[i];
        const sys::Point3d& b = polygon[(i + 1) % polygon.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

TEST_F(ColumnBodyGeometry, WithoutARoofTheTopIsTheOutlineAtTheFloorTop) {
    // The floor's top is at 3000, and the offset of -100 brings the column's top down to 2900.
    column.section.topOffset = -100;
    bool roofs = true;
    const std::vector<Polygon3d> tops = Tops(&roofs);
    EXPECT_FALSE(roofs);
    ASSERT_EQ(tops.size(), 1u);
    EXPECT_EQ(tops[0].size(), 4u);
    ExpectLevel(tops[0], 2900);
    EXPECT_NEAR(PlanArea(tops[0]), 160000, 1e-6) << "counter-clockwise";
}

TEST_F(ColumnBodyGeometry, ARoofOverTheWholeTopLeavesNoFlatRest) {
    Add<Roof>(floor, Square(-1000, -1000, 3000), 2800);
    bool roofs = false;
    const std::vector<Polygon3d> tops = Tops(&roofs);
    EXPECT_TRUE(roofs);
    ASSERT_EQ(tops.size(), 1u) << "the difference leaves nothing larger than 10 mm2";
    // The body ends 1 mm under the roof's level, 2800 - 1. The same millimetre is in every level
    // expected under a roof below, such as 1999 + x for a roof at 2000 + x.
    ExpectLevel(tops[0], 2799);
    EXPECT_NEAR(PlanArea(tops[0]), 160000, 1e-3);
}

// Every column drawn asks for its roofs in every frame, and they come from an index of the
// floor's roofs kept until the model changes: what it answers is the roofs as they are now.
TEST_F(ColumnBodyGeometry, TheRoofsOverTheColumnAreThoseOfTheModelAsItIsNow) {
    Roof& far = Add<Roof>(floor, Square(8000, 8000, 1000), 2000);
    // The nearest of these spans x -3000 to -2000 and the others lie further out, so the floor has
    // many roofs and none of them touches the column at 0 to 400.
    for (int i = 0; i < 20; ++i) Add<Roof>(floor, Square(-3000 - 2000.0 * i, 0, 1000), 1500);
    bool roofs = true;
    std::vector<Polygon3d> tops = Tops(&roofs);
    EXPECT_FALSE(roofs) << "no roof reaches over the column";
    ASSERT_EQ(tops.size(), 1u);
    ExpectLevel(tops[0], 3000);

    // Appended within a transaction: the floor counts one entity more.
    Roof& added = Add<Roof>(floor, Square(-1000, -1000, 3000), 2800);
    tops = Tops(&roofs);
    EXPECT_TRUE(roofs) << "a roof added since";
    ASSERT_EQ(tops.size(), 1u);
    ExpectLevel(tops[0], 2799);

    // One moved away and the other over the column, committed: the document counts a change.
    added.Reshape(Square(20000, 20000, 1000));
    far.Reshape(Square(-500, -500, 2000));
    // Reshaping leaves the number of entities as it was, so this count is what tells that the
    // index is out of date. Without it the answer could still come from the old outlines.
    ++project.document.databaseChanges;
    tops = Tops(&roofs);
    ASSERT_TRUE(roofs);
    ASSERT_EQ(tops.size(), 1u);
    ExpectLevel(tops[0], 1999);
}

// The roof covers the strip from x 0 to 200, which is 200 x 400 = 80000, and an equal strip is
// left over. That rest does not jump to the floor's top at 3000 but goes on in the roof's plane,
// reaching 2399 at x 400.
TEST_F(ColumnBodyGeometry, TheUncoveredHalfIsLaidOntoTheRoofPiecesPlane) {
    // Over x below 200 a roof rising 1 mm per mm from 2000 at x = 0.
    Add<Roof>(floor, std::vector<sys::PolyVertex>{{-1000, -1000}, {200, -1000}, {200, 1000}, {-1000, 1000}}, 2000,
              1.0);
    const std::vector<Polygon3d> tops = Tops();
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_NEAR(PlanArea(tops[0]), 80000, 1e-3);
    EXPECT_NEAR(PlanArea(tops[1]), 80000, 1e-3) << "the rest, counter-clockwise";
    for (const Polygon3d& polygon : tops)
        for (const sys::Point3d& p : polygon)
            EXPECT_NEAR(p.z, 1999 + p.x, 1e-6) << p.x << ", " << p.y;
    // The greatest x of the second polygon is 400, which shows it to be the strip the roof does
    // not cover.
    double farthest = 0;
    for (const sys::Point3d& p : tops[1])
        farthest = std::max(farthest, p.x);
    EXPECT_NEAR(farthest, 400, 1e-6);
}

TEST_F(ColumnBodyGeometry, ARoofOfTheFloorAboveCountsOnlyWhenTheTopFollowsIt) {
    Add<Roof>(above, Square(-1000, -1000, 3000), 200);
    bool roofs = true;
    std::vector<Polygon3d> tops = Tops(&roofs);
    EXPECT_FALSE(roofs);
    ASSERT_EQ(tops.size(), 1u);
    ExpectLevel(tops[0], 3000);
    // With topMode 1 the roofs of the floor above are looked at too. Their levels count from that
    // floor, so 200 becomes 200 + 3000 - 1 = 3199.
    column.section.topMode = 1;
    tops = Tops(&roofs);
    EXPECT_TRUE(roofs);
    ASSERT_EQ(tops.size(), 1u);
    ExpectLevel(tops[0], 3199); // raised by the storey height
    // This switch overrides the mode: topMode is still 1, yet the roof above is no longer used.
    column.topByRoofLine = 0;
    tops = Tops(&roofs);
    EXPECT_FALSE(roofs) << "the top does not follow the roof line";
}

// The top is displaced by the full offset, so its nearest x goes from 0 to 100.
TEST_F(ColumnBodyGeometry, ALeaningColumnsTopIsShiftedByItsLean) {
    column.tiltDirection = sys::Point2d(1, 0);
    column.tiltOffset = 100;
    const std::vector<Polygon3d> tops = Tops();
    ASSERT_EQ(tops.size(), 1u);
    double least = 1e9;
    for (const sys::Point3d& p : tops[0])
        least = std::min(least, p.x);
    EXPECT_NEAR(least, 100, 1e-9);
}

// A cut needs some width: a line that touches the column in a single corner gives nothing, while
// one through two opposite corners gives a full piece. The order of the points follows the line,
// so the backwards case starts at x 0 as its far end.
TEST_F(ColumnBodyGeometry, VerticalCutsThroughTheColumn) {
    struct Case {
        const char* what;
        sys::Line2d line;
        std::size_t pieces;
        std::size_t points;
    };
    const Case cases[] = {
        {"across", sys::Line2d({-500, 200}, {1, 0}), 1, 4},
        {"missing it", sys::Line2d({-500, 1000}, {1, 0}), 0, 0},
        {"through two corners", sys::Line2d({-100, -100}, {1, 1}), 1, 4},
        {"grazing a corner", sys::Line2d({0, 0}, {1, -1}), 0, 0},
        {"backwards", sys::Line2d({900, 200}, {-1, 0}), 1, 4},
    };
    for (const Case& c : cases) {
        std::vector<Polygon3d> cuts;
        ColumnSectionCut(column, c.line, cuts);
        ASSERT_EQ(cuts.size(), c.pieces) << c.what;
        // A line that misses leaves no first cut to look at.
        if (c.pieces == 0) continue;
        ASSERT_EQ(cuts[0].size(), c.points) << c.what;
        // Far bottom, near bottom, near top, far top along the line's direction.
        const auto along = [&c](const sys::Point3d& p) {
            return p.x * c.line.direction.x + p.y * c.line.direction.y;
        };
        EXPECT_GT(along(cuts[0][0]), along(cuts[0][1])) << c.what;
        EXPECT_EQ(cuts[0][0].z, 0) << c.what;
        EXPECT_EQ(cuts[0][1].z, 0) << c.what;
        EXPECT_NEAR(cuts[0][2].z, 3000, 1e-9) << c.what;
        EXPECT_LT(along(cuts[0][2]), along(cuts[0][3])) << c.what;
    }
}

TEST_F(ColumnBodyGeometry, TopPiecesThatMeetAreChainedIntoOneCut) {
    // Flat at 2800 up to x = 200, then rising from there: both pieces meet at 2799.
    Add<Roof>(floor, std::vector<sys::PolyVertex>{{-1000, -1000}, {200, -1000}, {200, 1000}, {-1000, 1000}}, 2800);
    // At x 200 this roof has the level 2600 + 200 = 2800, the same as the flat one, so the two top
    // pieces share an end point. At x 400 it has risen to 3000, and the body ends at 2999.
    Add<Roof>(floor, std::vector<sys::PolyVertex>{{200, -1000}, {1000, -1000}, {1000, 1000}, {200, 1000}}, 2600, 1.0);
    std::vector<Polygon3d> cuts;
    ColumnSectionCut(column, sys::Line2d({-500, 100}, {1, 0}), cuts);
    ASSERT_EQ(cuts.size(), 1u);
    // Two bottom points and three along the top: (0, 2799), (200, 2799) and (400, 2999). The
    // shared point at x 200 is entered once.
    ASSERT_EQ(cuts[0].size(), 5u);
    EXPECT_NEAR(cuts[0][2].x, 0, 1e-6);
    EXPECT_NEAR(cuts[0][2].z, 2799, 1e-6);
    EXPECT_NEAR(cuts[0][4].x, 400, 1e-6);
    EXPECT_NEAR(cuts[0][4].z, 2999, 1e-6);

    Polygon3d first{{1, 2, 3}};
    // The start height of 77 and the rise of 5 play no part, since the cut is made by the upright
    // plane through the line. The point already in the polygon is replaced, which is why 5 are
    // expected and not 6.
    FirstSectionCut(column, sys::Line3d({-500, 100, 77}, {1, 0, 5}), first);
    EXPECT_EQ(first.size(), 5u) << "the plan line of the 3D line";
    Polygon3d untouched{{1, 2, 3}};
    FirstSectionCut(column, sys::Line3d({-500, 900, 0}, {1, 0, 0}), untouched);
    // A plane past the column writes nothing, so the caller's polygon keeps its one point.
    EXPECT_EQ(untouched.size(), 1u);
}

TEST_F(ColumnBodyGeometry, WhereA3dLineCrossesAnUprightColumn) {
    std::vector<sys::Point3d> points;
    ColumnPlaneSection(column, sys::Line3d({-1000, 200, 1500}, {1, 0, 0}), points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x, 0, 1e-6);
    EXPECT_NEAR(points[1].x, 400, 1e-6);
    for (const sys::Point3d& p : points) {
        EXPECT_NEAR(p.y, 200, 1e-6);
        EXPECT_NEAR(p.z, 1500, 1e-6);
    }
    // Rising at 45 degrees along y: in through the side at x = 0, out through the top.
    points.clear();
    // Along this line z = y + 2800. It meets the side at y 0 at a height of 2800 and the top at
    // 3000 when y is 200, before it could reach the far side at y 400.
    ColumnPlaneSection(column, sys::Line3d({200, 200, 3000}, {0, 1, 1}), points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].y, 0, 1e-6);
    EXPECT_NEAR(points[0].z, 2800, 1e-6);
    EXPECT_NEAR(points[1].y, 200, 1e-6);
    EXPECT_NEAR(points[1].z, 3000, 1e-6);
    EXPECT_NEAR(points[1].x, 200, 1e-6);
}

TEST_F(ColumnBodyGeometry, WhereA3dLineCrossesALeaningColumn) {
    column.tiltDirection = sys::Point2d(1, 0);
    column.tiltOffset = 400;
    std::vector<sys::Point3d> points;
    // Half way up the sides have moved by 200.
    ColumnPlaneSection(column, sys::Line3d({900, 200, 1500}, {-1, 0, 0}), points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x, 600, 1e-6) << "sorted along the line";
    EXPECT_NEAR(points[1].x, 200, 1e-6);
    // Straight down at x = 300: out through the leaning side at 2250, then the bottom.
    points.clear();
    ColumnPlaneSection(column, sys::Line3d({300, 200, 5000}, {0, 0, -1}), points);
    ASSERT_EQ(points.size(), 2u);
    // The side that starts at x 0 stands at x 400 * z / 3000, which is 300 at z 2250; below that
    // height the line is inside the body down to 0. A sum of 2250 with a product of 0 accepts the
    // two crossings in either order.
    EXPECT_NEAR(points[0].z + points[1].z, 2250, 1e-6);
    EXPECT_NEAR(points[0].z * points[1].z, 0, 1e-6);
}

TEST_F(ColumnBodyGeometry, TheFacesOfTheBody) {
    // The list already holds a face of one point. The top goes in front of it and the other faces
    // behind it, so a caller who collects faces must not expect its own to stay first.
    std::vector<Polygon3d> faces{{{9, 9, 9}}};
    ColumnFacesUnderRoof(column, faces);
    ASSERT_EQ(faces.size(), 7u) << "top, the face given, bottom, four sides";
    ExpectLevel(faces[0], 3000);
    EXPECT_EQ(faces[1].size(), 1u);
    ExpectLevel(faces[2], 0);
    for (std::size_t i = 3; i < 7; ++i) {
        ASSERT_EQ(faces[i].size(), 4u);
        EXPECT_EQ(faces[i][0].z, 0);
        EXPECT_EQ(faces[i][1].z, 0);
        EXPECT_NEAR(faces[i][2].z, 3000, 1e-9);
        EXPECT_NEAR(faces[i][3].z, 3000, 1e-9);
        // Each side is listed bottom edge first and then back along the top, so point 2 stands
        // over point 1 and point 3 over point 0.
        EXPECT_EQ(faces[i][1].x, faces[i][2].x);
        EXPECT_EQ(faces[i][0].y, faces[i][3].y);
    }
    // Under a sloped roof every side's upper corners take the roof's levels there.
    Add<Roof>(floor, Square(-1000, -1000, 3000), 2000, 1.0);
    // The list is emptied, so there is no given face now and the sides start at 2 and not at 3.
    // The corners over x 0 come to 1999 and those over x 400 to 2399.
    faces.clear();
    ColumnFacesUnderRoof(column, faces);
    ASSERT_EQ(faces.size(), 6u);
    for (std::size_t i = 2; i < 6; ++i) {
        EXPECT_NEAR(faces[i][2].z, 1999 + faces[i][2].x, 1e-6);
        EXPECT_NEAR(faces[i][3].z, 1999 + faces[i][3].x, 1e-6);
    }
}

TEST_F(ColumnBodyGeometry, CrossingsOfAPolygonCountACornerOnce) {
    // Each corner has a level of its own, so a z taken from the wrong edge or a wrong end would
    // show.
    const Polygon3d ring{{0, 0, 0}, {400, 0, 100}, {400, 400, 200}, {0, 400, 300}};
    struct Case {
        sys::Line2d line;
        std::size_t count;
    };
    const Case cases[] = {
        {sys::Line2d({-1, 200}, {1, 0}), 2},   // across two sides
        {sys::Line2d({0, 0}, {1, 1}), 2},      // through two corners
        {sys::Line2d({0, 800}, {1, -1}), 0},   // touching the corner (400, 400)
        {sys::Line2d({-1, 0}, {1, 0}), 0},     // along the bottom side
        {sys::Line2d({0, 0.5}, {1, 0}), 2},    // within 1 mm of two corners, inside
    };
    for (const Case& c : cases) {
        std::vector<sys::Point3d> points;
        CrossLineWithPolygon(c.line, ring, points);
        EXPECT_EQ(points.size(), c.count) << c.line.origin.x << ", " << c.line.origin.y;
    }
    std::vector<sys::Point3d> points;
    CrossLineWithPolygon(sys::Line2d({200, -1}, {0, 1}), ring, points);
    ASSERT_EQ(points.size(), 2u);
    // The bottom edge rises from 0 to 100 over 400 mm, which gives 50 at x 200.
    EXPECT_NEAR(points[0].z, 50, 1e-9) << "interpolated along the crossed edge";
}

TEST_F(ColumnBodyGeometry, TheWaterStopPlateAcrossTheColumn) {
    const std::vector<sys::PolyVertex> outline = column.PlanOutline();
    // The -1 values let the test see that a call without a result leaves both numbers alone.
    std::int32_t height = -1, half = -1;
    EXPECT_FALSE(FindWaterStopAcross(column, outline, height, half));
    // The first plate runs round the column; its line would cross it only if it closed.
    Add<Plate>(floor,
               std::vector<sys::PolyVertex>{{200, 700}, {200, 500}, {-300, 500}, {-300, -300}, {200, -300}}, 700,
               100);
    Add<Plate>(above, std::vector<sys::PolyVertex>{{-500, 200}, {900, 200}}, 800, 150);
    EXPECT_FALSE(FindWaterStopAcross(column, outline, height, half)) << "plates of other floors do not count";
    EXPECT_EQ(height, -1);
    EXPECT_EQ(half, -1);
    // The line at y 200 enters the column at x 0 and leaves it at x 400, on the column's own
    // floor. The same line on the floor above was not enough.
    Add<Plate>(floor, std::vector<sys::PolyVertex>{{-500, 200}, {900, 200}}, 900, 200);
    EXPECT_TRUE(FindWaterStopAcross(column, outline, height, half));
    EXPECT_EQ(height, 900);
    EXPECT_EQ(half, 200);
}

// What the column answers other modules about its body, in absolute elevations: its floor
// starts at 6000, so the column stands from 6000 to 9000.
TEST_F(ColumnBodyGeometry, Key1007GivesALinesCrossingsWithTheBody) {
    floor.bottomElevation = 6000;
    std::vector<sys::Point3d> points{{1, 2, 3}};
    // The query's elevation of 7500 is absolute and means 1500 above this floor, half way up the
    // column. The crossings come back in absolute elevations too.
    ColumnLineQuery query{sys::Line3d({-1000, 200, 7500}, {1, 0, 0}), &points};
    ASSERT_TRUE(column.GetProperty(1007, &query));
    ASSERT_EQ(points.size(), 3u) << "appended";
    EXPECT_NEAR(points[1].x, 0, 1e-6);
    EXPECT_NEAR(points[2].x, 400, 1e-6);
    EXPECT_NEAR(points[1].z, 7500, 1e-6);
    // Above the top (9000) the line misses the body.
    points.clear();
    query.line.origin.z = 9100;
    // True says that the key is known, not that the line hit anything. A caller has to look at the
    // points, which are appended behind those already there.
    EXPECT_TRUE(column.GetProperty(1007, &query)) << "answered, with nothing";
    EXPECT_TRUE(points.empty());
    // A leaning column is crossed through its tilted sides: 300 over 3000 along x, so at
    // 7500 (half way up) its faces stand 150 further on.
    column.tiltOffset = 300;
    column.tiltDirection = {1, 0};
    query.line.origin.z = 7500;
    ASSERT_TRUE(column.GetProperty(1007, &query));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x, 150, 1e-6);
    EXPECT_NEAR(points[1].x, 550, 1e-6);
    EXPECT_NEAR(points[0].z, 7500, 1e-6);
}

TEST_F(ColumnBodyGeometry, Key1008GivesTheBodysFirstCutBySegment) {
    floor.bottomElevation = 6000;
    Polygon3d cut{{1, 2, 3}};
    // The segment gives the upright plane of the cut at y 100; the cut reaches up to 9000 although
    // both ends are at 6000. The point (1, 2, 3) must be gone from the polygon, or the check on y
    // below would fail.
    ColumnCutQuery query{{-500, 100, 6000}, {900, 100, 6000}, &cut};
    ASSERT_TRUE(column.GetProperty(1008, &query));
    ASSERT_GE(cut.size(), 4u);
    double low = 1e9, high = -1e9, left = 1e9, right = -1e9;
    for (const sys::Point3d& p : cut) {
        low = std::min(low, p.z);
        high = std::max(high, p.z);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        EXPECT_NEAR(p.y, 100, 1e-6);
    }
    EXPECT_NEAR(low, 6000, 1e-6) << "the bottom";
    EXPECT_NEAR(high, 9000, 1e-6) << "the top";
    EXPECT_NEAR(left, 0, 1e-6);
    EXPECT_NEAR(right, 400, 1e-6);
    Polygon3d untouched{{1, 2, 3}};
    // The segment at y 900 passes beside the column, which ends at y 400. The key is still
    // answered, so an unchanged polygon is the one sign of a miss.
    query = {{-500, 900, 0}, {900, 900, 0}, &untouched};
    EXPECT_TRUE(column.GetProperty(1008, &query));
    EXPECT_EQ(untouched.size(), 1u) << "a plane that misses the column leaves the polygon";
}

TEST_F(ColumnBodyGeometry, Key1009GivesTheBodysFaces) {
    floor.bottomElevation = 6000;
    // The list starts empty, so the bottom comes right after the top. The floor's 6000 is added to
    // every face.
    std::vector<Polygon3d> faces;
    ASSERT_TRUE(column.GetProperty(1009, &faces));
    ASSERT_EQ(faces.size(), 6u) << "top, bottom, four sides";
    ExpectLevel(faces[0], 9000);
    ExpectLevel(faces[1], 6000);
    for (std::size_t i = 2; i < 6; ++i) {
        EXPECT_NEAR(faces[i][0].z, 6000, 1e-9);
        EXPECT_NEAR(faces[i][2].z, 9000, 1e-9);
    }
    CZhuGouJian bare;
    faces.clear();
    EXPECT_TRUE(bare.GetProperty(1009, &faces)) << "answered without an outline";
    EXPECT_TRUE(faces.empty());
}

TEST_F(ColumnBodyGeometry, Key1014GivesThePolylinesChordAtAnElevation) {
    floor.bottomElevation = 6000;
    // This ring from 100 to 300 is separate from the outline from 0 to 400. The expected chord
    // ends of 100 and 300 show which of the two the key uses.
    column.sectionPolylines = {{{100, 100}, {300, 100}, {300, 300}, {100, 300}}};
    column.tiltOffset = 300;
    column.tiltDirection = {1, 0};
    struct Case {
        std::int32_t elevation;
        bool written;
        double shift;
    };
    // Both ends of the body count as inside, 6000 and 9000, and one millimetre beyond either gives
    // nothing. The shift grows with the height: 300 * (7500 - 6000) / 3000 = 150, so the chord
    // there runs from 250 to 450.
    const Case cases[] = {{5999, false, 0}, {6000, true, 0}, {7500, true, 150}, {9000, true, 300}, {9001, false, 0}};
    for (const Case& c : cases) {
        ColumnPolylineChordAtQuery query;
        query.line = sys::Line2d({-1000, 200}, {1, 0});
        // The key answers true even when the elevation is outside the body, so a value that no
        // chord here can have is put in first to tell whether the points were written.
        query.points[0] = query.points[1] = {-7, -7};
        query.elevation = c.elevation;
        ASSERT_TRUE(column.GetProperty(1014, &query)) << c.elevation;
        if (!c.written) {
            EXPECT_EQ(query.points[0].x, -7) << c.elevation;
            continue;
        }
        EXPECT_NEAR(query.points[0].x, 100 + c.shift, 1e-6) << c.elevation;
        EXPECT_NEAR(query.points[1].x, 300 + c.shift, 1e-6) << c.elevation;
    }
}

} // namespace
} // namespace pellimor
