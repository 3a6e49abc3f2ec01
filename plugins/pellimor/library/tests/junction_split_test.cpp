// Lines and polylines cut where other strokes end on them.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/library/junction_split.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"

namespace pellimor {
namespace {

// Builds a list of strokes, lets SplitAtJunctions cut one of them where strokes end on it, and
// compares the points that result. Line and Poly add strokes in order, and the index given to
// Split refers to that order. An uncut line comes back as a line, a cut one as a polyline, and
// Split flattens both into points. The recognition tolerances are shared between tests, so the
// constructor resets them first.
struct Strokes {
    std::vector<std::unique_ptr<sys::CadEntity>> owned;
    std::vector<const sys::CadEntity*> list;
    Strokes() { ResetRecognitionTolerancesToInitial(); }
    void Line(sys::Point2d a, sys::Point2d b) { Own(std::make_unique<sys::CadLine>(a, b)); }
    void Poly(std::vector<sys::PolyVertex> v, bool closed) {
        Own(std::make_unique<sys::CadPolyline>(v.data(), static_cast<int>(v.size()), closed, 0.0F));
    }
    void Own(std::unique_ptr<sys::CadEntity> e) {
        // The pointer is taken before the move, which leaves e empty.
        list.push_back(e.get());
        owned.push_back(std::move(e));
    }
    // A null result gives no points and leaves both flags as they were. The closed flag is written
    // only for a polyline, so a caller must give it a starting value.
    std::vector<sys::Point2d> Split(std::size_t i, bool* isLine = nullptr, bool* closed = nullptr) const {
        std::unique_ptr<sys::CadEntity> r = SplitAtJunctions(list, i);
        std::vector<sys::Point2d> points;
        if (const auto* line = dynamic_cast<const sys::CadLine*>(r.get())) {
            if (isLine != nullptr) *isLine = true;
            points = {line->StartPoint(), line->EndPoint()};
        } else if (const auto* poly = dynamic_cast<const sys::CadPolyline*>(r.get())) {
            if (isLine != nullptr) *isLine = false;
            if (closed != nullptr) *closed = poly->IsClosed();
            for (int k = 0; k < poly->VertexCount(); ++k) points.push_back(poly->GetVertex(k).point);
        }
        return points;
    }
};

std::vector<double> Xs(const std::vector<sys::Point2d>& points) {
    std::vector<double> xs;
    for (const auto& p : points) xs.push_back(p.x);
    return xs;
}

TEST(JunctionSplitTest, CrossingLineDoesNotSplitButATJunctionDoes) {
    Strokes x;
    x.Line({0, 0}, {100, 0});
    // The two lines meet at (50, 0), but neither ends there, so there is no cut.
    x.Line({50, -50}, {50, 50});
    bool isLine = false;
    EXPECT_EQ(x.Split(0, &isLine).size(), 2U);
    EXPECT_TRUE(isLine);

    Strokes t;
    t.Line({100, 0}, {0, 0});
    t.Line({50, 0}, {50, 50});
    // The cut point is inserted in the line's own direction, here from 100 down to 0.
    EXPECT_EQ(Xs(t.Split(0, &isLine)), (std::vector<double>{100, 50, 0}));
    EXPECT_FALSE(isLine);
}

TEST(JunctionSplitTest, StrokeEndingOnTheLineEndIsNotInserted) {
    Strokes s;
    s.Line({0, 0}, {100, 0});
    s.Line({100, 0}, {100, 50});
    // The point (100, 0) is already an end of the line, so inserting it would only repeat it.
    EXPECT_EQ(s.Split(0).size(), 2U);
}

TEST(JunctionSplitTest, TwoStrokesEndingAtOnePointGiveItTwice) {
    Strokes s;
    s.Line({0, 0}, {100, 0});
    s.Line({30, 0}, {30, 50});
    s.Line({30, 0}, {30, -50});
    // Each stroke ending at 30 inserts its own point and equal points are not merged, so code
    // using the result must cope with an edge of zero length.
    EXPECT_EQ(Xs(s.Split(0)), (std::vector<double>{0, 30, 30, 100}));
}

TEST(JunctionSplitTest, ArcEdgeNeverCutsALine) {
    Strokes s;
    s.Line({0, 0}, {100, 0});
    sys::PolyVertex arcStart(40, 0);
    // The bulge makes the edge from (40, 0) to (40, 50) an arc. It touches the line where the
    // straight edge below does, yet only the straight one cuts it.
    arcStart.bulge = 0.5F;
    s.Poly({arcStart, {40, 50}}, false);
    EXPECT_EQ(s.Split(0).size(), 2U);
    Strokes straight;
    straight.Line({0, 0}, {100, 0});
    straight.Poly({{40, 0}, {40, 50}}, false);
    EXPECT_EQ(straight.Split(0).size(), 3U);
}

TEST(JunctionSplitTest, ClosedRectangleGainsItsFirstVertexAtTheEnd) {
    Strokes s;
    s.Poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true);
    bool closed = false;
    const auto points = s.Split(0, nullptr, &closed);
    // The four corners are followed by the first one again, and the polyline still counts as
    // closed.
    ASSERT_EQ(points.size(), 5U);
    EXPECT_TRUE(closed);
    EXPECT_DOUBLE_EQ(points[4].x, 0);
    EXPECT_DOUBLE_EQ(points[4].y, 0);
}

TEST(JunctionSplitTest, RectangleCutWhereALineEndsOnItsSide) {
    Strokes s;
    s.Poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, true);
    s.Line({60, 0}, {60, -40});
    const auto points = s.Split(0);
    // The first vertex is already repeated in the input, so it is not added once more: five
    // vertices and one cut make six.
    ASSERT_EQ(points.size(), 6U);
    EXPECT_DOUBLE_EQ(points[1].x, 60);
    EXPECT_DOUBLE_EQ(points[1].y, 0);
}

TEST(JunctionSplitTest, OpenPolylineIsCutWhereItsOwnEdgeEndsOnIt) {
    // The last edge ends on the first one.
    Strokes s;
    s.Poly({{0, 0}, {100, 0}, {100, 100}, {50, 100}, {50, 0}}, false);
    const auto points = s.Split(0);
    // The list holds just this polyline, so the cut at (50, 0) can only come from its own last
    // edge.
    ASSERT_EQ(points.size(), 6U);
    EXPECT_DOUBLE_EQ(points[1].x, 50);
    EXPECT_DOUBLE_EQ(points[1].y, 0);
}

TEST(JunctionSplitTest, OtherKindsGiveNull) {
    Strokes s;
    s.Own(std::make_unique<sys::CadArc>(sys::Point2d(0, 0), 10, 0, 1));
    EXPECT_EQ(SplitAtJunctions(s.list, 0), nullptr);
    // An index past the end of the list gives null as well.
    EXPECT_EQ(SplitAtJunctions(s.list, 5), nullptr);
}

} // namespace
} // namespace pellimor
