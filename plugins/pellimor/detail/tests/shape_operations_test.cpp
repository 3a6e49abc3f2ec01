// Outline and stirrup shape operations: boxes under transformations, re-ordering and
// cleaning vertices, similarity and the fit of a template outline onto a section, hoops and
// arcs through stirrup vertices.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"

namespace pellimor {
namespace {

BianKuang_Base Outline(std::initializer_list<sys::PolyVertex> vertices) {
    const std::vector<sys::PolyVertex> v(vertices);
    return BianKuang_Base(v.data(), static_cast<int>(v.size()));
}

std::vector<sys::Point2d> Points(const BianKuang_Base& outline) {
    std::vector<sys::Point2d> points;
    for (const OutlineVertex& v : outline.Vertices())
        points.push_back(v.vertex.point);
    return points;
}

TEST(ShapeOperations, FitLaysTheTemplateOntoTheSection) {
    const BianKuang_Base outline = Outline({{0, 0}, {400, 0}, {400, 600}, {0, 600}});
    const struct {
        const char* name;
        std::vector<sys::Point2d> polygon;
    } cases[] = {
        {"counter-clockwise", {{1000, 2000}, {1600, 2000}, {1600, 2400}, {1000, 2400}}},
        {"clockwise", {{1000, 2000}, {1000, 2400}, {1600, 2400}, {1600, 2000}}},
        {"starting elsewhere", {{1600, 2400}, {1000, 2400}, {1000, 2000}, {1600, 2000}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<sys::Point2d> polygon = c.polygon;
        sys::Matrix44 t;
        ASSERT_TRUE(outline.FitTo(polygon, t));
        EXPECT_EQ(polygon.front(), sys::Point2d(1000, 2000)) << "re-ordered from its lowest-left point";
        // Backward at the first start: x and y swap.
        EXPECT_EQ(t.m[0][0], 0);
        EXPECT_EQ(t.m[0][1], 1);
        EXPECT_EQ(t.m[1][0], 1);
        EXPECT_EQ(t.m[1][1], 0);
        EXPECT_EQ(t.TransformPoint2d({0, 0}), sys::Point2d(1000, 2000));
        EXPECT_EQ(t.TransformPoint2d({400, 0}), sys::Point2d(1000, 2400));
        EXPECT_EQ(t.TransformPoint2d({400, 600}), sys::Point2d(1600, 2400));
    }
    // The same-shaped rectangle standing the same way fits forward: a translation.
    std::vector<sys::Point2d> upright{{500, 500}, {900, 500}, {900, 1100}, {500, 1100}};
    sys::Matrix44 t;
    ASSERT_TRUE(outline.FitTo(upright, t));
    EXPECT_EQ(t.m[0][0], 1);
    EXPECT_EQ(t.m[1][1], 1);
    EXPECT_EQ(t.TransformPoint2d({400, 600}), sys::Point2d(900, 1100));
    // No side lengths match: no fit.
    std::vector<sys::Point2d> other{{0, 0}, {500, 0}, {500, 500}, {0, 500}};
    EXPECT_FALSE(outline.FitTo(other, t));
    std::vector<sys::Point2d> triangle{{0, 0}, {400, 0}, {0, 600}};
    EXPECT_FALSE(outline.FitTo(triangle, t));
}

// Outlines that give no first three corners or whose first two sides lie in one line carry
// no transformation: the fit says no instead of reading past the list or dividing by zero.
TEST(ShapeOperations, AFitWithoutTwoIndependentSidesFails) {
    const struct {
        const char* name;
        BianKuang_Base outline;
        std::vector<sys::Point2d> polygon;
    } cases[] = {
        {"no vertices", Outline({}), {}},
        {"a straight two-vertex outline", Outline({{0, 0}, {400, 0}}), {{0, 0}, {400, 0}}},
        {"first two sides in one line",
         Outline({{0, 0}, {200, 0}, {400, 0}, {400, 600}, {0, 600}}),
         {{0, 0}, {200, 0}, {400, 0}, {400, 600}, {0, 600}}},
    };
    for (const auto& c : cases) {
        std::vector<sys::Point2d> polygon = c.polygon;
        sys::Matrix44 t;
        EXPECT_FALSE(c.outline.FitTo(polygon, t)) << c.name;
    }
}

// A buffer that held a longer outline comes back with this one's vertices alone, bulges kept.
TEST(ShapeOperations, TheVerticesCopiedIntoAUsedBufferAreTheOutlinesAlone) {
    const BianKuang_Base outline = Outline({{0, 0}, {sys::Point2d(400, 0), 0.5f}, {400, 600}});
    std::vector<sys::PolyVertex> buffer(7, sys::PolyVertex(sys::Point2d(-1, -1), 1.0f));
    outline.CopyPolyVertices(buffer);
    ASSERT_EQ(buffer.size(), 3u);
    EXPECT_EQ(buffer[1].point, sys::Point2d(400, 0));
    EXPECT_EQ(buffer[1].bulge, 0.5f);
    EXPECT_EQ(buffer[2].point, sys::Point2d(400, 600));
    EXPECT_EQ(buffer[2].bulge, 0.0f);
    const std::vector<sys::PolyVertex> copied = outline.GetPolyVertices();
    ASSERT_EQ(copied.size(), buffer.size());
    for (std::size_t i = 0; i < copied.size(); ++i) EXPECT_TRUE(copied[i].Equals(buffer[i])) << i;
}

TEST(ShapeOperations, FitOfACircleSetsOnlyTheTranslation) {
    const BianKuang_Base circle = Outline({{sys::Point2d(300, 0), 1.0f}, {sys::Point2d(300, 600), 1.0f}});
    EXPECT_TRUE(circle.IsCircle());
    std::vector<sys::Point2d> polygon{{1000, 1000}, {1000, 1800}};
    sys::Matrix44 t = sys::Matrix44::Scaling(2, 2, 1);
    ASSERT_TRUE(circle.FitTo(polygon, t));
    EXPECT_EQ(t.m[3][0], 1000);
    EXPECT_EQ(t.m[3][1], 1000);
    EXPECT_EQ(t.m[0][0], 2) << "the rest stays as the caller set it";
}

TEST(ShapeOperations, Similarity) {
    const BianKuang_Base outline = Outline({{0, 0}, {400, 0}, {400, 600}, {0, 600}});
    EXPECT_TRUE(outline.IsSimilarTo({{0, 0}, {800, 0}, {800, 1200}, {0, 1200}}));
    EXPECT_FALSE(outline.IsSimilarTo({{0, 0}, {500, 0}, {500, 500}, {0, 500}})) << "same perimeter, a square";
    EXPECT_FALSE(outline.IsSimilarTo({{0, 0}, {400, 0}, {400, 600}}));
}

TEST(ShapeOperations, StartAtLowestLeft) {
    const struct {
        std::vector<sys::PolyVertex> v;
        sys::Point2d first;
    } cases[] = {
        {{{0, 5}, {100, -4}, {100, 200}, {-50, 200}}, {0, 5}},      // -4 is lower by less than 10
        {{{100, 200}, {0, 0}, {400, -20}, {500, 300}}, {400, -20}}, // lower by more than 10
        {{{100, 200}, {400, 3}, {0, 0}, {500, 300}}, {0, 0}},       // one row: further left wins
    };
    for (const auto& c : cases) {
        BianKuang_Base outline(c.v.data(), static_cast<int>(c.v.size()));
        const std::vector<sys::Point2d> before = Points(outline);
        outline.StartAtLowestLeft();
        const std::vector<sys::Point2d> after = Points(outline);
        EXPECT_EQ(after.front(), c.first);
        // The cyclic order is kept.
        const std::size_t shift =
            static_cast<std::size_t>(std::find(before.begin(), before.end(), c.first) - before.begin());
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i], before[(i + shift) % before.size()]);
    }
}

TEST(ShapeOperations, RemovesCollinearAndRepeatedVertices) {
    BianKuang_Base straight = Outline({{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}});
    straight.RemoveCollinearVertices();
    EXPECT_EQ(Points(straight), (std::vector<sys::Point2d>{{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
    BianKuang_Base arc = Outline({{0, 0}, {sys::Point2d(50, 0), 0.2f}, {100, 0}, {100, 100}, {0, 100}});
    arc.RemoveCollinearVertices();
    EXPECT_EQ(arc.VertexCount(), 5) << "a vertex starting an arc stays";
    BianKuang_Base repeated = Outline({{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 100}});
    repeated.RemoveCollinearVertices();
    EXPECT_EQ(repeated.VertexCount(), 4);
}

TEST(ShapeOperations, TransformedExtent) {
    const BianKuang_Base rectangle = Outline({{0, 0}, {400, 0}, {400, 600}, {0, 600}});
    std::array<double, 4> box{};
    rectangle.TransformedExtent(box, sys::Matrix44::Translation(10, 20, 0));
    EXPECT_EQ(box, (std::array<double, 4>{410, 620, 10, 20}));
    const BianKuang_Base circle = Outline({{sys::Point2d(300, 0), 1.0f}, {sys::Point2d(300, 600), 1.0f}});
    circle.TransformedExtent(box, sys::Matrix44());
    EXPECT_EQ(box, (std::array<double, 4>{600, 600, 0, 0}));
    BianKuang_Base().TransformedExtent(box, sys::Matrix44());
    EXPECT_GT(box[2], box[0]);
}

TEST(ShapeOperations, HoopsAndCircularStirrups) {
    const struct {
        std::vector<sys::PolyVertex> path;
        bool hoop;
        bool circle;
    } cases[] = {
        {{{40, 300}, {560, 300}}, false, false},           // an open tie
        {{{40, 300}, {560, 300}, {40, 300}}, true, false}, // the same closed
        {{{sys::Point2d(300, 40), 1.0f}, {sys::Point2d(300, 560), 1.0f}, {300, 40}}, true, true},
        {{{40, 40}, {560, 40}, {560, 560}}, true, false}, // three open vertices
    };
    for (const auto& c : cases) {
        const GuJin_Base stirrup(c.path.data(), static_cast<int>(c.path.size()), {}, 3, 3, nullptr);
        EXPECT_EQ(stirrup.IsHoop(), c.hoop) << "#" << (&c - cases);
        EXPECT_EQ(stirrup.IsCircle(), c.circle) << "#" << (&c - cases);
    }
}

TEST(ShapeOperations, ArcThroughAStirrupVertex) {
    // An open path over the top of a circle: the middle vertex becomes the arc.
    const std::vector<sys::PolyVertex> open{{-100, 0}, {0, 100}, {100, 0}};
    GuJin_Base stirrup(open.data(), 3, {}, 3, 3, nullptr);
    stirrup.ArcThroughVertex(1);
    ASSERT_EQ(stirrup.PathVertexCount(), 2);
    EXPECT_NEAR(stirrup.PathVertex(0).bulge, -1, 1e-6) << "clockwise from (-100, 0) over the top";
    stirrup.ArcThroughVertex(0);
    EXPECT_EQ(stirrup.PathVertexCount(), 2) << "the ends of an open path stay";

    // A closed square turned into a D by its vertex (100, 100).
    const std::vector<sys::PolyVertex> closed{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    GuJin_Base hoop(closed.data(), 5, {}, 3, 3, nullptr);
    hoop.ArcThroughVertex(2);
    ASSERT_EQ(hoop.PathVertexCount(), 4);
    EXPECT_GT(hoop.PathVertex(1).bulge, 0);
    // On the first vertex of a closed path the last distinct vertex takes the arc and the
    // path is closed again on its new first vertex.
    GuJin_Base ring(closed.data(), 5, {}, 3, 3, nullptr);
    ring.ArcThroughVertex(0);
    ASSERT_EQ(ring.PathVertexCount(), 4);
    EXPECT_EQ(ring.PathVertex(0).point, sys::Point2d(100, 0));
    EXPECT_EQ(ring.PathVertex(3).point, sys::Point2d(100, 0));
    EXPECT_NE(ring.PathVertex(2).bulge, 0);
    // Three points on a line carry no arc: nothing changes.
    const std::vector<sys::PolyVertex> line{{0, 0}, {50, 0}, {100, 0}};
    GuJin_Base flat(line.data(), 3, {}, 3, 3, nullptr);
    flat.ArcThroughVertex(1);
    EXPECT_EQ(flat.PathVertexCount(), 3);
}

} // namespace
} // namespace pellimor
