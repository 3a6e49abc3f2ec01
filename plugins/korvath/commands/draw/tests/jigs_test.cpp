// The previews of beam drawing: the span-by-span band, the polyline path's band and point
// refusal, and the arc span preview.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beam/zrd_foucs_jig.h"
#include "plugins/korvath/commands/draw/arc_pick_jig.h"
#include "plugins/korvath/commands/draw/pt_pick_jig.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace korvath {
namespace {

// Keeps the points of every filled polygon.
class PolygonSink final : public ::drawtest::RecordingSink {
public:
    std::vector<std::vector<sys::Point2d>> polygons;
    void FillPolygon2d(const sys::Point2d* points, int count, int fillType, double value) override {
        // The base call still records into `calls`, so one sink gives both the corner points and
        // the fill arguments the band test reads.
        RecordingSink::FillPolygon2d(points, count, fillType, value);
        polygons.emplace_back(points, points + count);
    }
};

sys::JigCursor CursorAt(double x, double y) {
    sys::JigCursor cursor;
    cursor.point = sys::Point3d(x, y, 0);
    return cursor;
}

// For a band along the x axis this is its half width, since the offset from the axis is then
// purely in y. An empty list gives 0.
double MaxAbsY(const std::vector<sys::Point2d>& points) {
    double m = 0;
    for (const sys::Point2d& p : points)
        m = std::max(m, std::abs(p.y));
    return m;
}

TEST(PTPickJig, BandIsHalfTheWidthPlusOneTruncatedOnEachSide) {
    struct Case {
        int width;
        // Half the width plus one, with the fraction cut: 301 gives 150.5 + 1 = 151.5, so 151; 250
        // gives 126; a zero width still leaves 1 on each side.
        int half;
    } const cases[] = {{300, 151}, {301, 151}, {250, 126}, {0, 1}};
    for (const Case& c : cases) {
        PTPickJig jig(c.width);
        EXPECT_EQ(jig.halfWidth, c.half) << c.width;
        jig.StartRun({0, 0});
        PolygonSink sink;
        jig.Draw(CursorAt(3000, 0), &sink);
        ASSERT_EQ(sink.polygons.size(), 1u);
        // Two corners for each end of the single span from the start to the cursor.
        ASSERT_EQ(sink.polygons[0].size(), 4u);
        EXPECT_DOUBLE_EQ(MaxAbsY(sink.polygons[0]), c.half) << c.width;
        EXPECT_EQ(sink.calls[0].args[1], 0);   // solid fill
        EXPECT_EQ(sink.calls[0].args[2], 1.0); // transparency 1.0
    }
}

TEST(PTPickJig, EndedRunsKeepTheirBandAndAStartAloneIsDropped) {
    PTPickJig jig(300);
    jig.StartRun({0, 0});
    jig.AddPoint({3000, 0});
    jig.AddPoint({3000, 4000});
    sys::Point3d base;
    ASSERT_TRUE(jig.GetBasePoint(base));
    EXPECT_EQ(base.y, 4000); // the last clicked point
    jig.EndRun();
    ASSERT_EQ(jig.spans.size(), 1u);
    EXPECT_EQ(jig.spans[0].size(), 3u); // the cursor point is gone
    ASSERT_EQ(jig.outlines.size(), 1u);
    // Two sides of three points each.
    EXPECT_EQ(jig.outlines[0].size(), 6u);

    // A run with no second point has no span, so ending it must add neither a run nor an outline;
    // both counts stay at 1.
    jig.StartRun({9000, 0});
    jig.EndRun();
    EXPECT_EQ(jig.spans.size(), 1u);
    EXPECT_EQ(jig.outlines.size(), 1u);

    // Not picking: only the finished band is drawn, the cursor changes nothing.
    PolygonSink sink;
    jig.Draw(CursorAt(50000, 50000), &sink);
    EXPECT_EQ(sink.polygons.size(), 1u);
    EXPECT_EQ(jig.spans[0].back().y, 4000);
}

TEST(PTPickJig, NoBasePointBeforeTheFirstRun) {
    PTPickJig jig(300);
    sys::Point3d base;
    EXPECT_FALSE(jig.GetBasePoint(base));
    PolygonSink sink;
    jig.Draw(CursorAt(1, 1), &sink);
    EXPECT_TRUE(sink.polygons.empty());
}

TEST(ZrdFoucsJig, PointsWithinFiveInBothAxesAreOnePoint) {
    ZrdFoucs beam;
    ZrdFoucs::ZrdFoucsJig jig(&beam);
    // The first pick stores two points, the fixed one and a moving one behind it, which is why
    // FixedCount is one less than the size.
    ASSERT_TRUE(jig.AddPoint({0, 0}));
    ASSERT_EQ(jig.points.size(), 2u);
    EXPECT_EQ(jig.FixedCount(), 1);
    // Both differences from (0, 0), 3 and 4, are within 5, so the point is refused. (3, 6) is
    // taken because 6 in y alone is enough, and (1000, 6) because of its distance in x.
    EXPECT_FALSE(jig.AddPoint({3, 4}));
    EXPECT_TRUE(jig.AddPoint({3, 6}));
    EXPECT_TRUE(jig.AddPoint({1000, 6}));
    sys::Point3d base;
    ASSERT_TRUE(jig.GetBasePoint(base));
    EXPECT_EQ(base.x, 1000); // the third picked point
    std::vector<sys::Segment2d> segments;
    JigSegments(jig, segments);
    // Three picked points make two segments; the trailing moving point adds none.
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[1].end.x, 1000);
    sys::Bound2d box;
    jig.AddPointsTo(box);
    EXPECT_EQ(box.max.x, 1000);
    EXPECT_EQ(box.min.y, 0);
}

TEST(ZrdFoucsJig, BandIsTheSectionWideAndDegeneratesWithoutWidth) {
    // Exactly half the section width, 300 / 2 = 150, without the extra 1 that PTPickJig adds. A
    // notation without a section still draws one polygon, collapsed onto the axis.
    struct Case {
        const wchar_t* notation;
        double half;
    } const cases[] = {{L"KL1 300x600", 150}, {L"KL1", 0}};
    for (const Case& c : cases) {
        ZrdFoucs beam;
        beam.SetNotationText(c.notation);
        ZrdFoucs::ZrdFoucsJig jig(&beam);
        jig.AddPoint({0, 0});
        PolygonSink sink;
        jig.Draw(CursorAt(5000, 0), &sink);
        ASSERT_EQ(sink.polygons.size(), 1u);
        EXPECT_DOUBLE_EQ(MaxAbsY(sink.polygons[0]), c.half);
        EXPECT_EQ(sink.polygons[0][1].x, 5000); // the moving point follows the cursor
    }
}

TEST(ArcPickJig, DrawsThePickedArcOrTheStraightSpan) {
    ArcPickJig jig({-6000, 0}, {6000, 0});
    ::drawtest::RecordingSink arc;
    // The circle through (-6000, 0), (0, 6000) and (6000, 0) is centred on the origin, which gives
    // the radius of 6000 expected below.
    jig.Draw(CursorAt(0, 6000), &arc);
    ASSERT_EQ(arc.calls.size(), 1u);
    EXPECT_EQ(arc.calls[0].op, "DrawArc");
    EXPECT_NEAR(arc.calls[0].args[3], 6000, 1e-6);
    ::drawtest::RecordingSink straight;
    // A cursor in line with both ends defines no circle, so the span is drawn straight to its own
    // end at 6000, not to the cursor at 1000.
    jig.Draw(CursorAt(1000, 0), &straight);
    ASSERT_EQ(straight.lines.size(), 1u);
    EXPECT_EQ(straight.lines[0].b.x, 6000);
}

} // namespace
} // namespace korvath
