// Orientation and reversal of outlines, their boxes, ray and segment crossings, triangle
// and chain congruence, and the current floor.
#include <array>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "plugins/pellimor/geometry/section_polygon_queries.h"
#include "tolvek/sys/db/database.h"

namespace pellimor {
namespace {

// A bulge is stored at the vertex where its edge starts. Reversing the order makes the edge start
// at its other end, so each bulge has to move to the neighbouring vertex as well as change sign.
// Reversing the vertices alone would bend the wrong sides.
TEST(SectionPolygonQueries, ReversalTurnsOrientationAndMovesBulges) {
    std::vector<sys::PolyVertex> square{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    square[0].bulge = 0.4f; // the edge (0, 0) -> (0, 10)
    square[2].bulge = 0.1f; // the edge (10, 10) -> (10, 0)
    EXPECT_FALSE(IsCounterClockwise(square));
    ReversePolyVertices(square);
    EXPECT_TRUE(IsCounterClockwise(square));
    const std::vector<sys::PolyVertex> expected{{sys::Point2d(10, 0), 0.0f},
                                                {sys::Point2d(10, 10), 0.0f},
                                                {sys::Point2d(0, 10), -0.4f},
                                                {sys::Point2d(0, 0), 0.0f}};
    // Edge (0, 10) -> (0, 0) now carries -0.4 and (10, 0) -> (10, 10) -0.1.
    EXPECT_EQ(square[0].bulge, -0.1f);
    // The loop starts at 1 because entry 0 of the expected list holds no bulge, and the real -0.1
    // is checked above. A zero bulge that was negated to -0.0 still compares equal to 0.
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(square[i].point, expected[i].point) << i;
        EXPECT_EQ(square[i].bulge, expected[i].bulge) << i;
    }
    EXPECT_TRUE(IsCounterClockwise(std::vector<sys::PolyVertex>{{0, 0}, {5, 5}}));
    std::vector<sys::PolyVertex> none;
    ReversePolyVertices(none);
    EXPECT_TRUE(none.empty());
}

TEST(SectionPolygonQueries, BoxUnderATransformation) {
    // A rectangle whose top edge is an upward half circle, moved by (1000, 2000).
    const std::vector<sys::PolyVertex> outline{{0, 0}, {200, 0}, {sys::Point2d(200, 100), 1.0f}, {0, 100}};
    // The order is maximum x, maximum y, minimum x, minimum y. The half circle has its centre at
    // (100, 100) and radius 100, so it lifts the top from 100 to 200, and the move makes that
    // 2200.
    std::array<double, 4> box{};
    BulgePolygonBounds(outline, box, sys::Matrix44::Translation(1000, 2000, 0));
    EXPECT_NEAR(box[0], 1200, 1e-9);
    EXPECT_NEAR(box[1], 2200, 1e-9);
    EXPECT_NEAR(box[2], 1000, 1e-9);
    EXPECT_NEAR(box[3], 2000, 1e-9);
    // With no vertices the box comes back inverted, its minimum x above its maximum x, which is
    // how a caller can tell it from a real box.
    BulgePolygonBounds({}, box, sys::Matrix44());
    EXPECT_GT(box[2], box[0]) << "empty";
}

// Crossings come in the order of the outline's edges, not along the ray: the side x = 1000 is
// reported before x = 0 although the ray meets x = 0 first. Heights are interpolated along the
// crossed edge, 600 * 250 / 1000 = 150.
TEST(SectionPolygonQueries, RayCrossingsTakeTheEdgeHeights) {
    const std::vector<sys::Point3d> roof{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 600}, {0, 1000, 600}};
    std::vector<sys::Point3d> points;
    RayCrossingsWithSlopedOutline({{-500, 250}, {1, 0}}, roof, points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x, 1000, 1e-9);
    EXPECT_NEAR(points[0].z, 150, 1e-9);
    EXPECT_NEAR(points[1].x, 0, 1e-9);
    EXPECT_NEAR(points[1].z, 150, 1e-9);

    // A diamond grazed at its left corner adds nothing there; entered through its lowest
    // corner it adds that corner once.
    const std::vector<sys::Point3d> diamond{{0, -100, 0}, {100, 0, 0}, {0, 100, 0}, {-100, 0, 0}};
    points.clear();
    RayCrossingsWithSlopedOutline({{-100, -300}, {0, 1}}, diamond, points);
    EXPECT_TRUE(points.empty());
    points.clear();
    // Both crossings are at corners shared by two edges, so counting each edge by itself would
    // give four points instead of two.
    RayCrossingsWithSlopedOutline({{0, -300}, {0, 1}}, diamond, points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].y, -100, 1e-9);
    EXPECT_NEAR(points[1].y, 100, 1e-9);
}

// The segment crosses the square at x = 0 and x = 100, and the direction argument, not the order
// of the segment's ends, decides which is first. Turning it to (-1, 0) picks x = 100 for the same
// segment.
TEST(SectionPolygonQueries, FirstCrossingAlongTheDirection) {
    const std::vector<sys::PolyVertex> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    sys::Point2d out(-1, -1);
    ASSERT_TRUE(FirstCrossingOnOutline(square, {-50, 50}, {150, 50}, {1, 0}, out));
    EXPECT_NEAR(out.x, 0, 1e-9);
    ASSERT_TRUE(FirstCrossingOnOutline(square, {-50, 50}, {150, 50}, {-1, 0}, out));
    EXPECT_NEAR(out.x, 100, 1e-9);
    ASSERT_TRUE(FirstCrossingOnOutline(square, {0, 50}, {150, 50}, {1, 0}, out))
        << "one at the start is skipped";
    EXPECT_NEAR(out.x, 100, 1e-9);
    out = {-1, -1};
    // The segment lies beyond the square. The output keeps its old value, so it means nothing
    // unless the call returned true.
    EXPECT_FALSE(FirstCrossingOnOutline(square, {200, 50}, {300, 50}, {1, 0}, out));
    EXPECT_EQ(out, sys::Point2d(-1, -1));
}

TEST(SectionPolygonQueries, TrianglesAndChains) {
    // The sides are 3, 4, 5 and 4, 5, 3: the triangles match whichever corner each one starts
    // from.
    EXPECT_TRUE(TrianglesCongruent({0, 0}, {3, 0}, {3, 4}, {10, 10}, {10, 14}, {13, 10}));
    EXPECT_FALSE(TrianglesCongruent({0, 0}, {3, 0}, {3, 4}, {0, 0}, {3, 0}, {3, 5}));
    // These are squared lengths in ascending order, which avoids square roots and lets
    // whole-number corners be compared exactly.
    const auto sides = SortedTriangleSides({0, 0}, {3, 0}, {3, 4});
    EXPECT_EQ(sides, (std::array<double, 3>{9, 16, 25}));

    // 300, 500, 300 with right angles, against itself reversed and moved.
    EXPECT_TRUE(ChainsCongruent({0, 0}, {0, 300}, {500, 300}, {500, 0}, {1500, 0}, {1500, 300}, {1000, 300},
                                {1000, 0}));
    EXPECT_TRUE(
        ChainsCongruent({0, 0}, {0, 300}, {500, 300}, {500, 0}, {500, 0}, {500, 300}, {0, 300}, {0, 0}));
    // The same sides with one leg turned outwards: the angles compare by their cosines, so
    // a turn to the other side counts alike.
    EXPECT_TRUE(
        ChainsCongruent({0, 0}, {0, 300}, {500, 300}, {500, 0}, {0, 0}, {0, 300}, {500, 300}, {500, 600}));
    // An inner angle of 45 degrees does not.
    EXPECT_FALSE(ChainsCongruent({0, 0}, {0, 300}, {500, 300}, {500, 0}, {0, 0}, {0, 300}, {500, 300},
                                 {500 + 212.13203435596427, 300 - 212.13203435596427}));
    EXPECT_FALSE(
        ChainsCongruent({0, 0}, {0, 300}, {500, 300}, {500, 0}, {0, 0}, {0, 300}, {400, 300}, {400, 0}));
    // Sides 300, 500, 400: only the reversed order can match, and must.
    EXPECT_TRUE(
        ChainsCongruent({0, 0}, {0, 300}, {500, 300}, {500, -100}, {0, 0}, {0, 400}, {500, 400}, {500, 100}));
}

// True means that the second point lies further along the direction than the first. Along (0, -1)
// the points (0, 5) and (0, 0) measure -5 and 0, so the order holds although y decreases.
TEST(SectionPolygonQueries, AlongDirection) {
    EXPECT_TRUE(AlongDirectionOrder({1, 0}, {0, 0}, {5, 0}));
    EXPECT_FALSE(AlongDirectionOrder({1, 0}, {5, 0}, {0, 0}));
    EXPECT_TRUE(AlongDirectionOrder({0, -1}, {0, 5}, {0, 0}));
}

// A database that knows nothing but its current floor. The other lookups return null or 0, so the
// test would notice if the query started to depend on them.
class FloorDatabase final : public sys::Database {
public:
    sys::Transaction* BeginTransaction() override { return nullptr; }
    std::uint64_t CurrentFloorId() override { return 0x1234; }
    sys::HandledObject* GetObject(std::uint64_t) override { return nullptr; }
    std::uint64_t NextFloorId(std::uint64_t) override { return 0; }
    std::uint64_t PreviousFloorId(std::uint64_t) override { return 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 1; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }
};

// The database is a member, so the pointer handed out is good only as long as the document lives.
class FloorDocument final : public korvath::testing::NullDocument {
public:
    FloorDatabase database;
    sys::Database* GetDatabase() override { return &database; }
};

class DocumentApplication final : public korvath::testing::NullApplication {
public:
    // Not owned. Null stands for no open project, and the test sets it midway to open one.
    sys::Document* document = nullptr;
    sys::Document* GetDocument() override { return document; }
};

// GetCurrentFloorHandle takes no arguments and reaches the floor through the installed
// application, its document and that document's database. The application must therefore be
// installed before the first call. Without a document the handle is 0, so 0 has to be read as no
// floor.
TEST(SectionPolygonQueries, CurrentFloorOfTheOpenProject) {
    DocumentApplication app;
    korvath::testing::ScopedAppInstance scope(&app);
    EXPECT_EQ(GetCurrentFloorHandle(), 0u) << "no project open";
    FloorDocument document;
    app.document = &document;
    EXPECT_EQ(GetCurrentFloorHandle(), 0x1234u);
}

} // namespace
} // namespace pellimor
