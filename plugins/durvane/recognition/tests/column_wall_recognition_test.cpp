// The column-wall recognition's reading of a framed range: which drawing entities it takes,
// circles (drawn or as two half circles) kept apart from each other, and the regions that the
// lines and polylines enclose.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/recognition/column_wall_recognition.h"
#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace durvane {
namespace {

// Builds small drawings in memory and checks what the recognition takes from them. A Range holds
// the entities, and ReadRange passes them untransformed to AddRecognitionEntities, which puts
// circles straight into a list and lines and polylines into the path search; the search then runs
// and leaves its regions in the same Read. The layer filter is shared state that outlasts a call,
// so a test that sets it has to empty it again.
sys::PolyVertex B(double x, double y, float bulge = 0.0f) {
    return sys::PolyVertex(sys::Point2d(x, y), bulge);
}

// Owns the entities; the pointers from Add and All are good only while the Range lives. Adding
// more items does not move the entities, as the vector holds them by pointer.
struct Range {
    std::vector<std::unique_ptr<sys::CadEntity>> items;
    sys::CadEntity* Add(std::unique_ptr<sys::CadEntity> item, const wchar_t* layer = L"COL") {
        item->SetLayerName(layer);
        items.push_back(std::move(item));
        // Taken from the list, because item is null once it has been moved from.
        return items.back().get();
    }
    void Line(double x0, double y0, double x1, double y1) {
        Add(std::make_unique<sys::CadLine>(sys::Point2d(x0, y0), sys::Point2d(x1, y1)));
    }
    void Polyline(std::vector<sys::PolyVertex> v, bool closed) {
        Add(std::make_unique<sys::CadPolyline>(v.data(), static_cast<int>(v.size()), closed, 0.0f));
    }
    std::vector<sys::CadEntity*> All() const {
        std::vector<sys::CadEntity*> out;
        for (const auto& item : items) out.push_back(item.get());
        return out;
    }
};

struct Read {
    ClosedPathRes search;
    std::vector<RecognisedCircle> circles;
};

void ReadRange(const Range& range, Read& out) {
    sys::Matrix44 m;
    m.SetIdentity();
    // All entities have to be in before the search runs, since a region may be closed by sides
    // from several of them.
    AddRecognitionEntities(range.All(), m, out.search, out.circles);
    out.search.FindClosedPaths();
}

TEST(ColumnWallRecognition, LinesPolylinesAndCirclesOnTheChosenLayers) {
    Range range;
    sys::CadEntity* line = range.Add(std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(1, 0)));
    // Same geometry as the first line, so only the layer can make the answers differ.
    sys::CadEntity* other = range.Add(std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(1, 0)), L"AXIS");
    sys::CadEntity* circle = range.Add(std::make_unique<sys::CadCircle>(sys::Point2d(0, 0), 5.0));
    // The arc and the text sit on the chosen layer, so it is their type that gets them refused.
    sys::CadEntity* arc = range.Add(std::make_unique<sys::CadArc>());
    sys::CadEntity* text = range.Add(std::make_unique<sys::CadText>(L"Z1", -1, sys::Point2d(), 100.0, 0.0, 1.0, 0));
    EdgeLayerFilter() = {L"COL"};
    EXPECT_TRUE(IsRecognitionEntity(line));
    EXPECT_FALSE(IsRecognitionEntity(other));
    EXPECT_TRUE(IsRecognitionEntity(circle));
    EXPECT_FALSE(IsRecognitionEntity(arc));
    EXPECT_FALSE(IsRecognitionEntity(text));
    // Also puts the shared filter back for later tests; the checks above are EXPECTs, so a failed
    // one still reaches this line.
    EdgeLayerFilter().clear();
    EXPECT_TRUE(IsRecognitionEntity(other)) << "an empty filter takes every layer";
    EXPECT_FALSE(IsRecognitionEntity(nullptr));
}

TEST(ColumnWallRecognition, CirclesOverlapOnlyWhenTheyCrossIntoEachOther) {
    // The centre distance is set against the sum of the radii: 500 is less than 600 and overlaps,
    // 600 is not less. A small circle wholly inside a larger one, distance 0, counts as well.
    EXPECT_TRUE(CirclesOverlap({0, 0}, 300, {500, 0}, 300));
    EXPECT_FALSE(CirclesOverlap({0, 0}, 300, {600, 0}, 300)) << "touching is not overlapping";
    EXPECT_TRUE(CirclesOverlap({0, 0}, 300, {0, 0}, 100));
}

TEST(ColumnWallRecognition, ARectangleOfLinesIsOneRegion) {
    Range range;
    range.Line(0, 0, 400, 0);
    range.Line(400, 0, 400, 600);
    range.Line(400, 600, 0, 600);
    range.Line(0, 600, 0, 0);
    Read read;
    ReadRange(range, read);
    ASSERT_EQ(read.search.regions.size(), 1u);
    EXPECT_EQ(read.search.regions[0].size(), 4u);
    EXPECT_TRUE(read.circles.empty());
}

TEST(ColumnWallRecognition, AnArcEdgeCountsAsItsChord) {
    Range range;
    // A bulge belongs to the side leaving its vertex. At 0.5 on a chord of 1000 the arc would dip
    // 0.5 * 500 = 250 below it, to y -250.
    range.Polyline({B(0, 0, 0.5f), B(1000, 0), B(1000, 500), B(0, 500)}, true);
    Read read;
    ReadRange(range, read);
    ASSERT_EQ(read.search.regions.size(), 1u);
    EXPECT_EQ(read.search.regions[0].size(), 4u);
    for (const sys::Point2d& p : read.search.regions[0]) EXPECT_GE(p.y, 0.0) << "no point on the arc below the chord";
}

TEST(ColumnWallRecognition, CirclesAndHalfCirclePolylines) {
    Range range;
    range.Add(std::make_unique<sys::CadCircle>(sys::Point2d(1000, 1000), 300.0));
    // The centres are 100 apart, well under 600, so this one is left out and the circle read first
    // stays.
    range.Add(std::make_unique<sys::CadCircle>(sys::Point2d(1100, 1000), 300.0)); // drawn over it
    // A bulge of 1 is a half circle, so the two sides go out to x 3400 and back. The polyline is
    // open and its last point is 1 off the first, yet it is read as a circle.
    range.Polyline({B(3000, 0, 1.0f), B(3400, 0, 1.0f), B(3000, 1)}, false);
    range.Polyline({B(5000, 0), B(5400, 0), B(5000, 1)}, false); // plain: segments only
    Read read;
    ReadRange(range, read);
    ASSERT_EQ(read.circles.size(), 2u);
    // A circle is kept as the two ends of its horizontal diameter, 1000 - 300 and 1000 + 300, each
    // with the bulge of a half circle.
    EXPECT_EQ(read.circles[0].first.point, sys::Point2d(700, 1000));
    EXPECT_EQ(read.circles[0].second.point, sys::Point2d(1300, 1000));
    EXPECT_EQ(read.circles[0].first.bulge, 1.0f);
    EXPECT_EQ(read.circles[0].second.bulge, 1.0f);
    EXPECT_EQ(read.circles[1].first.point, sys::Point2d(3000, 0));
    EXPECT_EQ(read.circles[1].second.point, sys::Point2d(3400, 0));
}

} // namespace
} // namespace durvane
