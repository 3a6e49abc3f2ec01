/*
 * Pins how a span answers questions about lines and heights in space. ContinuationTest tells
 * whether a line misses the span (0), ends in it (1) or passes through it (2, with a stop point
 * beyond the far side), FindBeamSupport collects the points of a search path, and OverlapsHeightAt
 * compares height bands. The tests share LevelBeam, whose body spans y from -150 to 150 and runs
 * from top down to top - 600. Heights are given relative to the queried top, so they don't depend
 * on the floor level.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"

namespace korvath {
namespace {

// A beam with one straight level span from (0, 0) along +x, 300 x 600.
struct LevelBeam {
    ZrdFoucs beam;
    // Points at the span obtained from the beam after the append, because the constructor's s is a
    // local that goes away.
    BeamSpanModel* span = nullptr;
    int top = 0;

    explicit LevelBeam(double length = 6000)
    {
        BeamSpanModel s(sys::Point2d(0, 0), sys::Point2d(length, 0));
        s.bottomNote.Section.Set(300, 600);
        beam.notation.Section = s.bottomNote.Section;
        beam.AppendSpan(s);
        span = beam.GetSpan(0);
        std::int32_t value = 0;
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // query is reported and building goes on.
        EXPECT_TRUE(QueryBeamSpan(*span, kSpanTop, &beam, &value));
        top = value;
    }
};

TEST(SpanLineTests, LineAlongTheSpanThatEndsInsideStaysWithoutLookingAtFaces)
{
    LevelBeam f;
    const sys::Line3d line(sys::Point3d(100, 0, f.top - 300), sys::Point3d(1, 0, 0));
    sys::Point3d stop;
    EXPECT_EQ(f.span->ContinuationTest(line, 2000, line.origin, &f.beam, stop, false, false), 1);
    // The line runs from x = 100 to 2100, well within 6000, so the answer needs no faces and the
    // cache must stay unfilled.
    EXPECT_TRUE(f.span->faceCache.empty());
}

TEST(SpanLineTests, LinesBesideOrAboveTheSpanMissIt)
{
    LevelBeam f;
    sys::Point3d stop;
    // y = 400 is outside the half width of 150. The two lines below miss by just 1, over the top
    // and under the bottom at top - 600.
    const sys::Line3d beside(sys::Point3d(100, 400, f.top - 300), sys::Point3d(1, 0, 0));
    EXPECT_EQ(f.span->ContinuationTest(beside, 6000, beside.origin, &f.beam, stop, false, false), 0);
    const sys::Line3d above(sys::Point3d(100, 0, f.top + 1), sys::Point3d(1, 0, 0));
    EXPECT_EQ(f.span->ContinuationTest(above, 2000, above.origin, &f.beam, stop, false, false), 0);
    const sys::Line3d below(sys::Point3d(100, 0, f.top - 601), sys::Point3d(1, 0, 0));
    EXPECT_EQ(f.span->ContinuationTest(below, 2000, below.origin, &f.beam, stop, false, false), 0);
}

TEST(SpanLineTests, LinePassingSquareThroughTheSpanStopsBeyondItsFarSide)
{
    LevelBeam f;
    const sys::Line3d line(sys::Point3d(3000, -650, f.top - 300), sys::Point3d(0, 1, 0));
    sys::Point3d stop;
    // The line runs from y = -650 to 350 and crosses both sides, at -150 and 150. The stop lies 25
    // beyond the far one, at 175. With length 600 it ends at -50 after one crossing, with 400 at
    // -250 before the first.
    EXPECT_EQ(f.span->ContinuationTest(line, 1000, line.origin, &f.beam, stop, false, true), 2);
    EXPECT_NEAR(stop.x, 3000.0, 1e-9);
    EXPECT_NEAR(stop.y, 175.0, 1e-9);
    EXPECT_NEAR(stop.z, f.top - 300, 1e-9);

    // Reaching only into the span: one crossing, the line stays in it.
    EXPECT_EQ(f.span->ContinuationTest(line, 600, line.origin, &f.beam, stop, false, true), 1);
    // Stopping short of it: nothing crossed.
    EXPECT_EQ(f.span->ContinuationTest(line, 400, line.origin, &f.beam, stop, false, true), 0);
}

TEST(SpanLineTests, SupportSearchFromTheEndPlaneIntoTheBody)
{
    LevelBeam f;
    const sys::Line3d line(sys::Point3d(-500, 0, f.top - 300), sys::Point3d(1, 0, 0));
    sys::Point3d point = line.origin;
    std::vector<sys::Point3d> path;
    EXPECT_TRUE(f.span->FindBeamSupport(line, path, point, &f.beam, true, false));
    // The path holds the line's origin, the crossing with the near end plane and the point beyond
    // the far end. The last one is also handed back through point.
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0].x, -500.0);
    EXPECT_NEAR(path[1].x, 0.0, 1e-9);
    // 25 mm past the far end face.
    EXPECT_NEAR(path[2].x, 6025.0, 1e-9);
    EXPECT_EQ(point.x, path[2].x);
}

TEST(SpanLineTests, SupportSearchIgnoresFacesCloserThan50BeyondTheEndPlane)
{
    // The far end face is the one tested, so the span length is its distance beyond the end plane.
    // 50.5 truncates to 50 and is accepted as a third point, while 49 leaves just the origin and
    // the plane crossing. The search succeeds in both cases.
    struct Case {
        double spanLength;
        std::size_t pathSize;
    };
    // 49.9 beyond truncates to 49.
    for (const Case c : {Case{49.9, 2}, Case{50.5, 3}}) {
        LevelBeam f(c.spanLength);
        const sys::Line3d line(sys::Point3d(-500, 0, f.top - 300), sys::Point3d(1, 0, 0));
        sys::Point3d point = line.origin;
        std::vector<sys::Point3d> path;
        EXPECT_TRUE(f.span->FindBeamSupport(line, path, point, &f.beam, true, false));
        EXPECT_EQ(path.size(), c.pathSize) << c.spanLength;
    }
}

TEST(SpanLineTests, SupportSearchAlongTheEndPlaneFindsNothing)
{
    LevelBeam f;
    const sys::Line3d line(sys::Point3d(-500, 0, f.top - 300), sys::Point3d(0, 1, 0));
    sys::Point3d point = line.origin;
    // The two old points show that a failed search still replaces the path, leaving the line's
    // origin alone in it.
    std::vector<sys::Point3d> path = {sys::Point3d(1, 2, 3), sys::Point3d(4, 5, 6)};
    EXPECT_FALSE(f.span->FindBeamSupport(line, path, point, &f.beam, false, false));
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(path[0].x, -500.0);
}

TEST(SpanLineTests, HeightBandsOverlapOnlyWhereTheSlopedSpanReaches)
{
    LevelBeam f;
    notation::BeamSection other;
    other.Set(250, 500);
    EXPECT_TRUE(f.span->OverlapsHeightAt(sys::Point2d(3000, 0), -100000, other, &f.beam)) << "a level span always";

    f.span->topProfile = {sys::Point3d(0, 0, 3000), sys::Point3d(6000, 0, 3600)};
    // The other section is 500 high, so a top of 2300 covers 1800 to 2300 and stays below 2400,
    // while 4000 covers 3500 to 4000 and meets the band. Points at 7000 and -1 lie off the segment
    // and never overlap, even at a height that would fit.
    struct Case {
        sys::Point2d p;
        int otherTop;
        bool overlaps;
    };
    // At any point of the segment the band runs from 2400 (3000 - 600) up to 3600.
    const Case cases[] = {
        {{3000, 0}, 2300, false}, {{3000, 0}, 2500, true},  {{3000, 0}, 4200, false},
        {{3000, 0}, 4000, true},  {{7000, 0}, 3000, false}, {{-1, 0}, 3000, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.span->OverlapsHeightAt(c.p, c.otherTop, other, &f.beam), c.overlaps) << c.p.x << " " << c.otherTop;
    }
}

} // namespace
} // namespace korvath
