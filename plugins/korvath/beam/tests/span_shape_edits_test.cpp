/*
 * Exercises the edits that reshape a BeamSpanModel: dragging, inserting and merging vertices,
 * moving outline edges, toggling arcs, splitting and joining. Each test starts from a small span
 * near the origin, usually the one from StraightSpan, applies an edit and reads back the centre
 * line and the mark positions. Marks are stored as distances along the span, so an edit that moves
 * the start has to renumber them to keep them in place on the plan. Several tests run a second
 * edit on the result of the first, so their steps depend on order.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/beam_span_model.h"

namespace korvath {
namespace {

constexpr double kSpanShapeEditsPi = 3.14159265358979323846;

// Width is the same for every mark here because these tests compare positions only; a position
// counts from the span's first vertex.
SpanMark MarkAt(int position)
{
    SpanMark mark;
    mark.position = position;
    mark.width = 250;
    return mark;
}

// Keeps the stored order, so the comparisons below check the order of the marks as well as their
// values.
std::vector<int> Positions(const BeamSpanModel& span)
{
    std::vector<int> out;
    for (const SpanMark& m : span.marks) out.push_back(m.position);
    return out;
}

// A straight 6000 span along +x, 300 wide, with marks at 1000 and 4000.
BeamSpanModel StraightSpan()
{
    BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    // The width of 300 puts the long sides at y = -150 and y = 150, which the outline and
    // insertion tests rely on.
    span.bottomNote.Section.Set(300, 600);
    span.marks = {MarkAt(1000), MarkAt(4000)};
    return span;
}

TEST(SpanShapeEdits, DraggingTheStartOutwardMovesTheMarksWithIt)
{
    BeamSpanModel span = StraightSpan();
    // The second point is the drag's base and the third an offset, not a target: the start goes to
    // 0 - 50 = -50. The span grows by 50 at its start, so each mark gains 50.
    EXPECT_EQ(span.MoveVertex(0, sys::Point2d(0, 0), sys::Point2d(-50, 0), 1.0), 2);
    EXPECT_EQ(span.centreLine[0].point, sys::Point2d(-50, 0));
    EXPECT_EQ(Positions(span), (std::vector<int>{1050, 4050}));

    // Inward past a mark: the mark falls off the span.
    EXPECT_EQ(span.MoveVertex(0, sys::Point2d(-50, 0), sys::Point2d(1200, 0), 1.0), 1);
    // The start went from -50 to -50 + 1200 = 1150, so positions lose 1200: 1050 becomes -150 and
    // is dropped, 4050 becomes 2850.
    EXPECT_EQ(Positions(span), (std::vector<int>{2850}));
}

TEST(SpanShapeEdits, EndDragSnapsToTheEndSegmentOnlyWhenNearlyAlongIt)
{
    // 10 degrees off the span: made exact along it.
    BeamSpanModel span = StraightSpan();
    // An offset 100 long, about (98.5, 17.4). Its cosine to the span is 0.985, above 0.97, so the
    // sideways part is dropped and the end lands at x = 6098.5, y = 0.
    const sys::Point2d nearlyAlong(100 * std::cos(kSpanShapeEditsPi * 10 / 180), 100 * std::sin(kSpanShapeEditsPi * 10 / 180));
    span.MoveVertex(1, sys::Point2d(6000, 0), nearlyAlong, 1.0);
    EXPECT_NEAR(span.centreLine[1].point.x, 6000 + nearlyAlong.x, 1e-9);
    EXPECT_EQ(span.centreLine[1].point.y, 0.0);

    // 20 degrees off: taken as it is (0.97 is about 14 degrees).
    span = StraightSpan();
    // Here the cosine is 0.94, below 0.97, so the sideways 34.2 is kept.
    const sys::Point2d across(100 * std::cos(kSpanShapeEditsPi * 20 / 180), 100 * std::sin(kSpanShapeEditsPi * 20 / 180));
    span.MoveVertex(1, sys::Point2d(6000, 0), across, 1.0);
    EXPECT_NEAR(span.centreLine[1].point.y, across.y, 1e-9);
}

TEST(SpanShapeEdits, MovingTheLastVertexOntoTheMiddleOneRemovesIt)
{
    BeamSpanModel span({sys::Point2d(0, 0), sys::Point2d(3000, 0), sys::Point2d(6000, 0)});
    span.marks = {MarkAt(1000), MarkAt(4000)};
    // The last vertex would land at 6000 - 2990 = 3010, only 10 from the middle one. The two
    // merge, and the new end is exactly the middle vertex at 3000, not 3010.
    EXPECT_EQ(span.MoveVertex(2, sys::Point2d(6000, 0), sys::Point2d(-2990, 0), 1.0), 1);
    ASSERT_EQ(span.centreLine.size(), 2u);
    EXPECT_EQ(span.centreLine[0].point, sys::Point2d(0, 0));
    EXPECT_EQ(span.centreLine[1].point, sys::Point2d(3000, 0));
    EXPECT_EQ(Positions(span), (std::vector<int>{1000})) << "marks past the new end are removed";
}

TEST(SpanShapeEdits, MiddleVertexDraggedIntoLineWithItsNeighboursIsRemoved)
{
    BeamSpanModel span({sys::Point2d(0, 0), sys::Point2d(3000, 500), sys::Point2d(6000, 0)});
    // Leaves the vertex 500 - 495 = 5 off the line between its neighbours, close enough at scale 1
    // for it to go.
    span.MoveVertex(1, sys::Point2d(3000, 500), sys::Point2d(0, -495), 1.0);
    ASSERT_EQ(span.centreLine.size(), 2u);
    // At a coarse view scale the same tolerance covers more millimetres.
    span = BeamSpanModel({sys::Point2d(0, 0), sys::Point2d(3000, 500), sys::Point2d(6000, 0)});
    // Now 50 off the line: too far at scale 1, so the vertex stays.
    span.MoveVertex(1, sys::Point2d(3000, 500), sys::Point2d(0, -450), 1.0);
    EXPECT_EQ(span.centreLine.size(), 3u);
    // A zero offset moves nothing, but the straightness check still runs. At scale 10 the same 50
    // is within tolerance, so only the last argument makes the difference from the call above.
    span.MoveVertex(1, sys::Point2d(3000, 50), sys::Point2d(0, 0), 10.0);
    EXPECT_EQ(span.centreLine.size(), 2u);
}

TEST(SpanShapeEdits, OutlineEdgesAreFoundOnlyInTheirOwnDirection)
{
    BeamSpanModel span = StraightSpan();
    struct Case {
        sys::Point2d p, q;
        int edge;
    };
    // Edges run counter-clockwise from the right side: 0 right, 1 end face, 2 left, 3 start face.
    // The right side given backwards finds nothing. Coordinates off by up to 1, as in the sixth
    // case, still match, while a corner off by 2 does not.
    const Case cases[] = {
        {{0, -150}, {6000, -150}, 0},  {{6000, -150}, {6000, 150}, 1}, {{6000, 150}, {0, 150}, 2},
        {{0, 150}, {0, -150}, 3},      {{6000, -150}, {0, -150}, -1},  {{0.9, -150.9}, {6000.5, -149}, 0},
        {{0, -152}, {6000, -150}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(span.FindOutlineEdge(nullptr, c.p, c.q), c.edge) << c.p.x << "," << c.p.y;
}

TEST(SpanShapeEdits, MovingAnEdgeMovesTheSpanOntoTheSegmentsLine)
{
    // End face onto x = 6500.
    BeamSpanModel span = StraightSpan();
    // The edge number, counted as in FindOutlineEdge, sits above the low eight bits of the second
    // argument, so 1 << 8 is the end face and plain 0 further down is the right side.
    span.MoveOutlineEdge(nullptr, 1 << 8, sys::Segment2d(sys::Point2d(6500, -150), sys::Point2d(6500, 150)));
    EXPECT_EQ(span.centreLine[1].point, sys::Point2d(6500, 0));
    EXPECT_TRUE(span.outlineCache.empty());

    // Start face back by 200: the marks follow.
    span.MoveOutlineEdge(nullptr, 3 << 8, sys::Segment2d(sys::Point2d(-200, 150), sys::Point2d(-200, -150)));
    EXPECT_EQ(span.centreLine[0].point, sys::Point2d(-200, 0));
    EXPECT_EQ(Positions(span), (std::vector<int>{1200, 4200}));

    // Left side onto y = 400, the segment drawn either way: the centre line moves to 250.
    for (const bool reversed : {false, true}) {
        span = StraightSpan();
        const sys::Segment2d segment = reversed ? sys::Segment2d(sys::Point2d(6000, 400), sys::Point2d(0, 400))
                                                : sys::Segment2d(sys::Point2d(0, 400), sys::Point2d(6000, 400));
        // The side is moved to 400 and the centre line stays half the width inside it: 400 - 150 =
        // 250. Both vertices shift sideways alike, so the span keeps its length.
        span.MoveOutlineEdge(nullptr, 2 << 8, segment);
        EXPECT_NEAR(span.centreLine[0].point.y, 250.0, 1e-9);
        EXPECT_NEAR(span.centreLine[1].point.y, 250.0, 1e-9);
        EXPECT_NEAR(span.centreLine[1].point.x, 6000.0, 1e-9);
    }

    // A segment not parallel to the edge changes nothing.
    span = StraightSpan();
    // The segment rises 100 over 6000, about one degree, and that is already enough to be refused.
    span.MoveOutlineEdge(nullptr, 0, sys::Segment2d(sys::Point2d(0, -400), sys::Point2d(6000, -300)));
    EXPECT_EQ(span.centreLine[0].point, sys::Point2d(0, 0));
    EXPECT_EQ(span.centreLine[1].point, sys::Point2d(6000, 0));
}

TEST(SpanShapeEdits, VertexIsInsertedOnlyWithinTheBeamsWidth)
{
    BeamSpanModel span = StraightSpan();
    // 200 from the centre line is outside the half width of 150; the point 100 away is inside and
    // is projected onto the line, giving (3000, 0). The result is the new vertex's index, or -1.
    EXPECT_EQ(span.InsertVertexAt(sys::Point2d(3000, 200), nullptr), -1);
    EXPECT_EQ(span.centreLine.size(), 2u);
    EXPECT_EQ(span.InsertVertexAt(sys::Point2d(3000, 100), nullptr), 1);
    ASSERT_EQ(span.centreLine.size(), 3u);
    EXPECT_EQ(span.centreLine[1].point, sys::Point2d(3000, 0));
    // Not within 5 of a segment's end.
    EXPECT_EQ(span.InsertVertexAt(sys::Point2d(5998, 0), nullptr), -1);
}

TEST(SpanShapeEdits, VertexInsertedOnAnArcSplitsItIntoTwoArcs)
{
    BeamSpanModel span(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    span.bottomNote.Section.Set(300, 600);
    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle, here of
    // radius 3000 about (3000, 0) and passing below the chord.
    span.centreLine[0].bulge = 1.0f;
    // The picked point lies 50 inside the circle and is moved out to it, to y = -3000. Each half
    // then spans 90 degrees, with bulge tan(22.5°) = 0.414.
    EXPECT_EQ(span.InsertVertexAt(sys::Point2d(3000, -2950), nullptr), 1);
    ASSERT_EQ(span.centreLine.size(), 3u);
    EXPECT_NEAR(span.centreLine[1].point.x, 3000.0, 1e-6);
    EXPECT_NEAR(span.centreLine[1].point.y, -3000.0, 1e-6);
    EXPECT_NEAR(span.centreLine[0].bulge, std::tan(kSpanShapeEditsPi / 8), 1e-6);
    // The rest of the arc stays an arc: the span keeps its shape.
    EXPECT_NEAR(span.centreLine[1].bulge, std::tan(kSpanShapeEditsPi / 8), 1e-6);
    std::vector<sys::Point2d> points;
    span.CollectEdgePoints(points, true);
    for (const sys::Point2d& p : points) EXPECT_NEAR(p.Subtract(sys::Point2d(3000, 0)).Length(), 3000.0, 1e-3);
}

TEST(SpanShapeEdits, ToggleArcSwitchesBetweenStraightAndAClockwiseArc)
{
    BeamSpanModel span = StraightSpan();
    span.topProfile = {sys::Point3d(0, 0, 3000), sys::Point3d(6000, 0, 3000)};
    // Profile, outline and marks are in place before the toggle so that the checks for emptiness
    // have something to prove.
    span.BuildOutline(300);
    span.ToggleArcAt(sys::Point2d(2000, 10));
    EXPECT_EQ(span.centreLine[0].bulge, -0.25f);
    EXPECT_TRUE(span.marks.empty());
    EXPECT_TRUE(span.topProfile.empty());
    EXPECT_TRUE(span.outlineCache.empty());
    // The arc now rises 0.25 * 3000 = 750 above the chord at its middle, yet the same pick near
    // the chord still finds the segment.
    span.ToggleArcAt(sys::Point2d(2000, 10));
    EXPECT_EQ(span.centreLine[0].bulge, 0.0f);
    // Beyond the segment nothing changes.
    span.ToggleArcAt(sys::Point2d(6000, 0));
    EXPECT_EQ(span.centreLine[0].bulge, 0.0f);
}

TEST(SpanShapeEdits, SplitLeavesAGapAndHandsTheLaterMarksToTheTail)
{
    BeamSpanModel span = StraightSpan();
    // Added after the mark at 4000, so the list is not sorted by position when the split goes
    // through it.
    span.marks.push_back(MarkAt(2100));
    BeamSpanModel tail;
    ASSERT_TRUE(span.SplitAt(2000, 300, tail));
    ASSERT_EQ(span.centreLine.size(), 2u);
    EXPECT_EQ(span.centreLine[1].point, sys::Point2d(2000, 0));
    ASSERT_EQ(tail.centreLine.size(), 2u);
    EXPECT_EQ(tail.centreLine[0].point, sys::Point2d(2300, 0));
    EXPECT_EQ(tail.centreLine[1].point, sys::Point2d(6000, 0));
    EXPECT_EQ(Positions(span), (std::vector<int>{1000}));
    // 2100 would land at -50 on the tail: it is on neither span.
    EXPECT_EQ(Positions(tail), (std::vector<int>{1850}));
}

TEST(SpanShapeEdits, SplitOutsideTheSpanOnlyMovesAnEnd)
{
    BeamSpanModel span = StraightSpan();
    BeamSpanModel tail;
    // A cut before the start makes no tail: the start moves out to -500, marks gain 500, and the
    // tail passed in stays untouched.
    EXPECT_FALSE(span.SplitAt(-500, 0, tail));
    EXPECT_EQ(span.centreLine[0].point, sys::Point2d(-500, 0));
    EXPECT_EQ(Positions(span), (std::vector<int>{1500, 4500}));
    EXPECT_TRUE(tail.centreLine.empty());

    span = StraightSpan();
    // The tail would begin at 3500 + 3000 = 6500, past the end at 6000, so none is made and the
    // end moves to 6500. The mark at 4000 lies after the cut and is dropped.
    EXPECT_FALSE(span.SplitAt(3500, 3000, tail));
    EXPECT_EQ(span.centreLine[1].point, sys::Point2d(6500, 0));
    EXPECT_EQ(Positions(span), (std::vector<int>{1000}));
    EXPECT_TRUE(tail.centreLine.empty());
}

TEST(SpanShapeEdits, AppendedSpanBringsItsEndNotesAndMarks)
{
    BeamSpanModel head(sys::Point2d(0, 0), sys::Point2d(3000, 0));
    head.marks = {MarkAt(500)};
    BeamSpanModel next(sys::Point2d(3200, 0), sys::Point2d(6000, 0));
    // The last vertex has no segment after it, so its bulge draws nothing here; it shows that the
    // vertex is taken over whole.
    next.centreLine[1].bulge = 0.5f;
    next.marks = {MarkAt(1000)};
    next.supportNotes[2].SetText(L"4C25");
    next.supportNotes[3].SetText(L"2C20");
    BeamSpanModel::AppendSpan(head, next);
    EXPECT_EQ(head.centreLine.back().point, sys::Point2d(6000, 0));
    EXPECT_EQ(head.centreLine.back().bulge, 0.5f);
    // The gap between the spans counts: the second mark becomes 3200 + 1000 = 4200 from the head's
    // start.
    EXPECT_EQ(Positions(head), (std::vector<int>{500, 4200}));
    EXPECT_FALSE(head.supportNotes[2] != next.supportNotes[2]);
    EXPECT_FALSE(head.supportNotes[3] != next.supportNotes[3]);
}

TEST(SpanShapeEdits, SameDirectionComparesChords)
{
    const BeamSpanModel a(sys::Point2d(0, 0), sys::Point2d(6000, 0));
    // The chord (10, 4900) is almost square to the first span and still counts. A right angle
    // counts too, as the next line shows; only a chord pointing backwards is refused.
    EXPECT_TRUE(a.SameDirection(BeamSpanModel(sys::Point2d(0, 100), sys::Point2d(10, 5000))));
    EXPECT_TRUE(a.SameDirection(BeamSpanModel(sys::Point2d(0, 0), sys::Point2d(0, 5000))));
    EXPECT_FALSE(a.SameDirection(BeamSpanModel(sys::Point2d(6000, 0), sys::Point2d(0, 10))));
}

} // namespace
} // namespace korvath
