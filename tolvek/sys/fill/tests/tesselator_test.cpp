// The tessellator object: the order and content of its callbacks for contours with holes,
// crossings made through Combine, the errors it reports for calls out of order and for
// unusable coordinates, and how sys::PatternTess turns strips and fans into triangles.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/sys/fill/pattern_tess.h"
#include "tolvek/sys/fill/tesselator.h"

namespace {

using sys::Point2d;

// Journals every callback; Combine makes points it keeps.
class Journal : public Tesselator {
public:
    // Only Begin and End go into the log, so it shows how many primitives were sent and of which
    // type; the vertices in between are counted and kept apart.
    void Begin(int type) override { log.push_back("Begin " + std::to_string(type)); }
    void Vertex(void* data) override {
        ++vertices;
        const Point2d& p = *static_cast<const Point2d*>(data);
        // The point is copied, so the corners stay usable after the caller's points are gone. They
        // can be read as triples only while the primitives are separate triangles.
        corners.push_back(p);
    }
    void End() override { log.push_back("End"); }
    void Error(int code) override { errors.push_back(code); }
    void EdgeFlag(int) override { ++edgeFlags; }
    void Combine(const double coords[3], void* const[4], const float[4], void** out) override {
        // Each point has its own allocation, so the address handed out stays valid while the
        // vector grows. It has to be a Point2d, since Vertex casts the pointer back to that type.
        made.push_back(std::make_unique<Point2d>(coords[0], coords[1]));
        *out = made.back().get();
    }

    std::vector<std::string> log;
    std::vector<Point2d> corners;
    std::vector<int> errors;
    std::vector<std::unique_ptr<Point2d>> made;
    int vertices = 0;
    int edgeFlags = 0;
};

double Area(const std::vector<Point2d>& corners) {
    double area = 0;
    // Writing i + 2 < size rather than i < size - 2 keeps an empty list from wrapping round; one
    // or two corners left over are ignored.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Point2d &a = corners[i], &b = corners[i + 1], &c = corners[i + 2];
        // Half the absolute cross product makes the sum independent of each triangle's winding.
        // Triangles that overlap would be counted twice, so a matching area also speaks against
        // overlaps.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// The points come by non-const reference because each one's address travels as its vertex data and
// returns in Vertex. The vector must therefore outlive EndPolygon and must not be resized before
// it.
void Contour(Tesselator& t, std::vector<Point2d>& points) {
    t.BeginContour();
    for (Point2d& p : points)
        t.AddVertex(p.x, p.y, &p);
    t.EndContour();
}

TEST(Tesselator, AnInnerContourIsAHole) {
    std::vector<Point2d> outer = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // The hole turns clockwise while the outer square turns counterclockwise.
    std::vector<Point2d> hole = {{20, 20}, {20, 60}, {60, 60}, {60, 20}};
    Journal t;
    t.SetNormal(0, 0, 1);
    t.BeginPolygon();
    Contour(t, outer);
    Contour(t, hole);
    t.EndPolygon();
    EXPECT_TRUE(t.errors.empty());
    // With an edge-flag callback GLU hands out separate triangles only.
    ASSERT_EQ(t.log.size(), 2u);
    // Type 4 is the separate-triangle mode, which Area needs in order to read the corners three at
    // a time.
    EXPECT_EQ(t.log[0], "Begin 4");
    EXPECT_EQ(t.log[1], "End");
    EXPECT_EQ(t.vertices % 3, 0);
    EXPECT_GT(t.edgeFlags, 0);
    // The outer square is 100 x 100 and the hole 40 x 40, so 8400 must remain.
    EXPECT_NEAR(Area(t.corners), 10000 - 1600, 1e-9);
    // Nothing crosses here, so Combine must not have been called.
    EXPECT_TRUE(t.made.empty());
}

TEST(Tesselator, CrossingEdgesGetACombinedVertex) {
    // The edges (0,0)-(100,100) and (100,0)-(0,100) cross at (50,50), a point that is not among
    // the inputs.
    std::vector<Point2d> bowtie = {{0, 0}, {100, 100}, {100, 0}, {0, 100}};
    Journal t;
    t.BeginPolygon();
    Contour(t, bowtie);
    t.EndPolygon();
    ASSERT_EQ(t.made.size(), 1u);
    EXPECT_DOUBLE_EQ(t.made[0]->x, 50);
    EXPECT_DOUBLE_EQ(t.made[0]->y, 50);
    // Each lobe has a base of 100 and a height of 50, thus 2500. The lobes turn opposite ways, so
    // a total of 5000 shows that both senses are filled.
    EXPECT_NEAR(Area(t.corners), 5000, 1e-9);
}

TEST(Tesselator, WithoutCombineACrossingIsAnErrorAndNothingBreaks) {
    std::vector<Point2d> bowtie = {{0, 0}, {100, 100}, {100, 0}, {0, 100}};
    // This type overrides Error alone and inherits Combine, so the same bowtie as above gets no
    // point for its crossing.
    struct NoCombine : Tesselator {
        void Error(int code) override { errors.push_back(code); }
        std::vector<int> errors;
    } t;
    t.BeginPolygon();
    Contour(t, bowtie);
    t.EndPolygon();
    // The assertion stops the test before errors[0] is read from an empty vector.
    ASSERT_FALSE(t.errors.empty());
    EXPECT_EQ(t.errors[0], 100156); // a combine callback is needed
}

TEST(Tesselator, CallsOutOfOrderAreReportedAndMadeGood) {
    std::vector<Point2d> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    Journal t;
    // No BeginPolygon, no BeginContour.
    for (Point2d& p : square)
        t.AddVertex(p.x, p.y, &p);
    // The contour is not closed by a call either, yet the 10 x 10 square must still come out with
    // its full area of 100.
    t.EndPolygon();
    // Only the first code is pinned down; further reports for the same sequence are allowed.
    ASSERT_GE(t.errors.size(), 1u);
    EXPECT_EQ(t.errors[0], 100151);
    EXPECT_NEAR(Area(t.corners), 100, 1e-9);

    // A polygon begun again before it ended is reported and dropped.
    Journal again;
    again.BeginPolygon();
    Contour(again, square);
    again.BeginPolygon();
    Contour(again, square);
    again.EndPolygon();
    // Comparing the whole vector also demands that the second, properly ended polygon adds no
    // error of its own.
    EXPECT_EQ(again.errors, std::vector<int>{100153});
    EXPECT_NEAR(Area(again.corners), 100, 1e-9);
}

TEST(Tesselator, CoordinatesThatAreNoNumbersAreLeftOut) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The two bad points sit between good neighbours. Leaving them out gives back the plain 10 x
    // 10 square, so the expected area is 100, and each of them accounts for one error.
    std::vector<Point2d> square = {
        {0, 0}, {10, 0}, {nan, 5}, {10, 10}, {0, std::numeric_limits<double>::infinity()}, {0, 10}};
    Journal t;
    t.BeginPolygon();
    Contour(t, square);
    t.EndPolygon();
    EXPECT_EQ(t.errors, (std::vector<int>{100155, 100155}));
    EXPECT_NEAR(Area(t.corners), 100, 1e-9);
}

TEST(Tesselator, DestroyedInTheMiddleOfAPolygon) {
    std::vector<Point2d> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Held by pointer so that the test can destroy it at a chosen moment, with both the polygon
    // and the contour still open.
    auto t = std::make_unique<Journal>();
    t->BeginPolygon();
    t->BeginContour();
    for (Point2d& p : square)
        t->AddVertex(p.x, p.y, &p);
    t.reset(); // the polygon is discarded; nothing reaches the gone derived part
    // There is no value to compare: the test passes by getting this far.
    SUCCEED();
}

TEST(PatternTess, StripsAndFansBecomeTriangles) {
    // Each x equals the point's index, so comparing x alone identifies the point. That they lie on
    // one line does not matter, because only the regrouping of vertices is tested.
    Point2d p[6] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    // A strip (5) of n vertices gives n - 2 triangles, and every second one swaps its first two
    // corners to keep the turning sense: 4 vertices give 0 1 2 and 2 1 3. A fan (6) gives the hub,
    // the newer vertex, then the older one: 0 2 1, 0 3 2. Too few vertices, or mode 7, give
    // nothing.
    const struct {
        int mode;
        int vertices;
        std::vector<int> corners; // indices into p
    } cases[] = {
        {4, 6, {0, 1, 2, 3, 4, 5}},
        {5, 2, {}},
        {5, 3, {0, 1, 2}},
        {5, 4, {0, 1, 2, 2, 1, 3}},
        {5, 6, {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5}},
        {6, 2, {}},
        {6, 5, {0, 2, 1, 0, 3, 2, 0, 4, 3}},
        {7, 6, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.vertices));
        // A new object for each case, so that size() counts only that case's corners.
        sys::PatternTess tess;
        tess.Begin(c.mode);
        for (int i = 0; i < c.vertices; ++i)
            tess.Vertex(&p[i]);
        tess.End();
        tess.Vertex(&p[0]); // outside a primitive: ignored
        // A wrong size ends the test here, before the loop below could index past the end.
        ASSERT_EQ(tess.size(), c.corners.size());
        for (std::size_t i = 0; i < c.corners.size(); ++i)
            EXPECT_EQ(tess[i].x, p[c.corners[i]].x) << i;
    }
}

TEST(PatternTess, CombinedPointsLiveUntilTheTessellatorGoes) {
    sys::PatternTess tess;
    const double coords[3] = {7, 8, 0};
    // The neighbour data and weights are all null or zero, so the new point can come from the
    // coordinates alone.
    void* const data[4] = {};
    const float weights[4] = {};
    void* out = nullptr;
    tess.Combine(coords, data, weights, &out);
    ASSERT_NE(out, nullptr);
    tess.Begin(4);
    tess.Vertex(out);
    // A single vertex in mode 4 is already visible, before its triangle is complete and before
    // End.
    ASSERT_EQ(tess.size(), 1u);
    EXPECT_EQ(tess[0].x, 7);
    EXPECT_EQ(tess[0].y, 8);
}

} // namespace
