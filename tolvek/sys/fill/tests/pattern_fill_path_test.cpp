// Pattern fills of bulged paths: a path is filled exactly as its chords are, a circle of two
// half arcs is hatched inside its radius, and a further path joins only a fill that holds
// points already, with the fill's own pattern.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/fill/build_pattern_fill_from_path.h"
#include "tolvek/sys/geometry/bulge_polyline.h"

namespace {

using sys::PatternFill;
using sys::Point2d;
using sys::PolyVertex;

// Compares the coordinates exactly, without tolerance: both fills come from the same chords
// through the same code, so even the last bits should agree.
bool SamePoints(const PatternFill& a, const PatternFill& b) {
    if (a.count != b.count || a.pattern != b.pattern) return false;
    for (int i = 0; i < a.count; ++i)
        if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y) return false;
    return true;
}

// A circle of radius 300 about (300, 0): two half arcs.
const PolyVertex kCircle[2] = {PolyVertex(Point2d(0, 0), 1), PolyVertex(Point2d(600, 0), 1)};
// Starts at x = 1000, well clear of the circle, which ends at x = 600.
const PolyVertex kSquare[4] = {PolyVertex(1000, 0), PolyVertex(1400, 0), PolyVertex(1400, 400), PolyVertex(1000, 400)};

TEST(PatternFillFromPath, FillsAsItsChordsAndStaysInsideTheArcs) {
    // One type for each way of filling: 2 a hatch, 4 a honeycomb, 9 a solid fill, whose pattern
    // must come out as 0.
    for (int pattern : {2, 4, 9}) {
        PatternFill fromPath;
        sys::BuildPatternFillFromPath(fromPath, kCircle, 2, pattern, 50);
        std::vector<Point2d> chords;
        sys::TessellateBulgePolyline(kCircle, 2, true, chords);
        // The path has just 2 vertices, so more than 8 points means that the arcs really were cut.
        ASSERT_GT(chords.size(), 8u) << "the arcs are cut";
        PatternFill fromChords;
        sys::BuildPatternFill(fromChords, chords.data(), static_cast<int>(chords.size()), pattern, 50);
        ASSERT_GT(fromPath.count, 0) << pattern;
        EXPECT_TRUE(SamePoints(fromPath, fromChords)) << pattern;
        EXPECT_EQ(fromPath.pattern, pattern == 9 ? 0 : pattern);
        // The chord ends lie on the circle and the chords inside it, so no point of the fill may
        // be farther than 300 from the centre. The 1e-6 is for rounding.
        for (int i = 0; i < fromPath.count; ++i)
            EXPECT_LE(std::hypot(fromPath.points[i].x - 300, fromPath.points[i].y), 300 + 1e-6) << pattern;
    }
}

TEST(PatternFillFromPath, APathOfNoPointsLeavesTheFillAsItWas) {
    PatternFill fill;
    sys::BuildPatternFillFromPath(fill, kSquare, 4, 2, 50);
    const int count = fill.count;
    ASSERT_GT(count, 0);
    // Three ways to get no points: a null path, a count of 0 and a single vertex. Had one of them
    // reached BuildPatternFill, the fill would have been freed and the count would be 0.
    sys::BuildPatternFillFromPath(fill, nullptr, 4, 2, 50);
    sys::BuildPatternFillFromPath(fill, kSquare, 0, 2, 50);
    sys::BuildPatternFillFromPath(fill, kSquare, 1, 2, 50);
    EXPECT_EQ(fill.count, count);
}

TEST(PatternFillFromPath, AFurtherPathJoinsAFillWithPointsInItsPattern) {
    PatternFill empty;
    // The pattern is set by hand so that the missing points are the one reason left for AddPath to
    // refuse.
    empty.pattern = 2;
    empty.AddPath(kSquare, 4, 50);
    EXPECT_EQ(empty.count, 0) << "an empty fill takes no further path";

    PatternFill fill;
    sys::BuildPatternFillFromPath(fill, kCircle, 2, 2, 50);
    const int circle = fill.count;
    // The square filled alone is the reference: AddPath must append these same points behind the
    // circle's.
    PatternFill square;
    sys::BuildPatternFillFromPath(square, kSquare, 4, 2, 50);
    fill.AddPath(kSquare, 4, 50);
    EXPECT_EQ(fill.pattern, 2);
    ASSERT_EQ(fill.count, circle + square.count);
    for (int i = 0; i < square.count; ++i) {
        EXPECT_EQ(fill.points[circle + i].x, square.points[i].x);
        EXPECT_EQ(fill.points[circle + i].y, square.points[i].y);
    }
    // An empty path must leave a filled fill unchanged too.
    fill.AddPath(kSquare, 0, 50);
    EXPECT_EQ(fill.count, circle + square.count);
}

} // namespace
