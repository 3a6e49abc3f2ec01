// Closed polylines from loose strokes: a rectangle of four lines becomes one closed polyline
// of four corners however its lines are drawn, a line drawn twice counts once, a loop is
// not returned again from another of its sides, and open strokes give none.
#include "plugins/pellimor/library/closed_polylines.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/pellimor/library/recognition_tolerances.h"
#include "tolvek/sys/cad/cad_line.h"

namespace pellimor {
namespace {

class ClosedPolylinesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRecognitionTolerancesToInitial(); }
    void TearDown() override { ResetRecognitionTolerancesToInitial(); }
    const sys::CadEntity* Line(double x0, double y0, double x1, double y1) {
        owned_.push_back(std::make_unique<sys::CadLine>(sys::Point2d(x0, y0), sys::Point2d(x1, y1)));
        return owned_.back().get();
    }
    std::vector<std::unique_ptr<sys::CadLine>> owned_;
};

TEST_F(ClosedPolylinesTest, FourLinesOfARectangleGiveOneClosedPolylineOfItsCorners) {
    // The right side drawn downwards, against the others.
    const std::vector<const sys::CadEntity*> strokes{Line(0, 0, 400, 0), Line(400, 600, 400, 0),
                                                     Line(400, 600, 0, 600), Line(0, 600, 0, 0)};
    const std::vector<std::unique_ptr<sys::CadPolyline>> closed = ClosedPolylinesFromStrokes(strokes);
    ASSERT_EQ(closed.size(), 1u) << "not again from another side";
    const sys::CadPolyline& poly = *closed[0];
    EXPECT_TRUE(poly.IsClosed());
    ASSERT_EQ(poly.VertexCount(), 4);
    std::vector<sys::Point2d> corners;
    for (int k = 0; k < 4; ++k) corners.push_back(poly.GetVertex(k).point);
    for (const sys::Point2d& c : {sys::Point2d(0, 0), sys::Point2d(400, 0), sys::Point2d(400, 600), sys::Point2d(0, 600)})
        EXPECT_NE(std::find(corners.begin(), corners.end(), c), corners.end()) << c.x << ", " << c.y;
}

TEST_F(ClosedPolylinesTest, ALineDrawnTwiceOneWayAndBackIsOneSegment) {
    std::vector<StrokeSegment> segments = SegmentsOfStrokes({Line(0, 0, 400, 0), Line(400.5, 0.5, 0, 0), Line(0, 0, 0, 9)});
    ASSERT_EQ(segments.size(), 3u);
    RemoveDuplicateSegments(segments);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[1].end.point, sys::Point2d(0, 9)) << "the later copy goes";
}

TEST_F(ClosedPolylinesTest, TwoSeparateRectanglesGiveTwoAndOpenStrokesNone) {
    const std::vector<const sys::CadEntity*> strokes{
        Line(0, 0, 400, 0),       Line(400, 0, 400, 600),       Line(400, 600, 0, 600),       Line(0, 600, 0, 0),
        Line(5000, 0, 5500, 0),   Line(5500, 0, 5500, 500),     Line(5500, 500, 5000, 500),   Line(5000, 500, 5000, 0),
        Line(9000, 0, 9500, 100), Line(9500, 100, 9800, 900)};
    EXPECT_EQ(ClosedPolylinesFromStrokes(strokes).size(), 2u);
    EXPECT_TRUE(ClosedPolylinesFromStrokes({Line(9000, 0, 9500, 100), Line(9500, 100, 9800, 900)}).empty());
}

} // namespace
} // namespace pellimor
