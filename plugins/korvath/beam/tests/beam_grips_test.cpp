/*
 * Checks the grips a beam offers and what dragging, adding and transforming do to its spans and
 * annotation. A collector takes what GetGrips hands out, and Drag feeds a grip back to MoveGrip as
 * a tag, a position and an offset, the way an editor would. The tag alone tells the beam which
 * vertex, arc or annotation is meant, so several tests build tags by hand. Expected positions
 * follow from a width of 300, that is 150 from the centre line to either edge.
 */
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/span_item_keys.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/entity/grip_array.h"

namespace korvath {
namespace {

using sys::Point2d;
using sys::Point3d;

struct CollectedGrip {
    Point3d at;
    int tag;
};

class GripCollector final : public sys::GripArray {
public:
    std::vector<CollectedGrip> grips;
    // Returns no record, so GetGrips has to work without one to fill in.
    sys::GripRecord* AddGrip(const Point3d& position, int index) override
    {
        grips.push_back({position, index});
        return nullptr;
    }
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override
    {
        // Takes ownership of the finished grip: its position and index are copied out and it is
        // deleted on return.
        std::unique_ptr<sys::Grip> owned(grip);
        Point3d at;
        owned->Position(at);
        grips.push_back({at, owned->Index()});
        return nullptr;
    }
};

// The bulge of a quarter circle.
const float kQuarterBulge = static_cast<float>(std::tan(std::numbers::pi / 8));

// A 300 × 600 beam of two straight spans along x, 0-6000 and 6000-10000, its annotation on
// span 0 at 35 % on the left with a 1500 leader; the host is not the formwork edition.
struct TwoSpanBeam {
    TwoSpanBeam()
    {
        beam.notation.Section.Set(300, 600);
        beam.AppendSpan(BeamSpanModel(Point2d(0, 0), Point2d(6000, 0)));
        beam.AppendSpan(BeamSpanModel(Point2d(6000, 0), Point2d(10000, 0)));
    }

    std::vector<CollectedGrip> Grips()
    {
        GripCollector collector;
        beam.GetGrips(&collector);
        return collector.grips;
    }
    // Drags a grip of the given tag, put where the grips were collected, by `move`.
    void Drag(int tag, Point3d at, Point2d move, bool commit = true, double pixel = 2.0)
    {
        // The offset is relative to the grip's own position, so `at` plus `move` is the drop
        // point. A pixel size of 0 stands for a drag without a view.
        sys::Grip grip(at, tag);
        sys::GripDragData drag;
        drag.offset = Point3d(move.x, move.y, 0);
        drag.pixelSize = pixel;
        beam.MoveGrip(&grip, drag, false, commit);
    }
    // Drops the annotation at p.
    void DropAnnotation(Point2d p, bool commit = true)
    {
        // The grip is placed at the origin, which makes the offset equal to the drop point.
        Drag(span_keys::kAnnotationGripTag, Point3d(0, 0, 0), p, commit);
    }

    // Declared before the beam, so the host exists first and is destroyed last.
    testing::HostFixture host;
    ZrdFoucs beam;
};

// Inheriting the plain struct gives tests its beam directly, while table tests can create a fresh
// TwoSpanBeam for each case.
class BeamGrips : public ::testing::Test, public TwoSpanBeam {};

void ExpectGrips(const std::vector<CollectedGrip>& got, const std::vector<CollectedGrip>& want)
{
    // Stops the helper on a size mismatch, before the loop could index past the shorter list.
    // Grips are compared by position in the list, so their order is part of what is checked.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].tag, want[i].tag) << "grip " << i;
        EXPECT_NEAR(got[i].at.x, want[i].at.x, 1e-6) << "grip " << i;
        EXPECT_NEAR(got[i].at.y, want[i].at.y, 1e-6) << "grip " << i;
        EXPECT_EQ(got[i].at.z, 0.0) << "grip " << i;
    }
}

// A vertex tag is 0x20000 plus the vertex number shifted by 8 plus the span number, so 0x20101 is
// vertex 1 of span 1. The annotation's tag 0x10001 is the same on either span and follows the
// vertices of the span it sits on.
TEST_F(BeamGrips, ATwoSpanBeamListsItsVerticesAndTheLeaderPointOfItsAnnotatedSpan)
{
    // 35 % of 6000 along, on the left, leader 1500 beyond half the width.
    ExpectGrips(Grips(), {{{0, 0, 0}, 0x20000},
                          {{6000, 0, 0}, 0x20100},
                          {{2100, 1650, 0}, 0x10001},
                          {{6000, 0, 0}, 0x20001},
                          {{10000, 0, 0}, 0x20101}});

    // On the right of span 1 at 50 %, leader 400.
    beam.annotationSpan = 1;
    // The position packs the percentage above a side bit: (50 << 1) | 1 is 50 % on the right. The
    // grip then lies at y = -(150 + 400) = -550.
    beam.annotationPosition = (50 << 1) | 1;
    beam.leaderLength = 400;
    ExpectGrips(Grips(), {{{0, 0, 0}, 0x20000},
                          {{6000, 0, 0}, 0x20100},
                          {{6000, 0, 0}, 0x20001},
                          {{10000, 0, 0}, 0x20101},
                          {{8000, -550, 0}, 0x10001}});

    // Four characters packed with the first in the lowest byte. Under this edition the annotation
    // grip is left out and the vertex grips remain.
    host.app.editionTag = 'm' | ('0' << 8) | ('0' << 16) | ('1' << 24);
    ExpectGrips(Grips(),
                {{{0, 0, 0}, 0x20000}, {{6000, 0, 0}, 0x20100}, {{6000, 0, 0}, 0x20001}, {{10000, 0, 0}, 0x20101}});

    beam.spans.clear();
    EXPECT_TRUE(Grips().empty());
}

TEST_F(BeamGrips, AnArcSegmentAlsoHasAGripOnItsOuterEdge)
{
    // A quarter circle bulging to -y: its middle is 3000·tan(22.5°) below the chord, its
    // centre above it.
    BeamSpanModel arc(Point2d(0, 0), Point2d(6000, 0));
    arc.centreLine[0].bulge = kQuarterBulge;
    beam.spans[1] = arc;
    beam.annotationSpan = 0;
    const std::vector<CollectedGrip> grips = Grips();
    ASSERT_EQ(grips.size(), 6u);
    // The bulge is stored on vertex 0, but the tag carries 1 for this segment. The arc grip comes
    // last, after five grips for the vertices and the annotation.
    EXPECT_EQ(grips[5].tag, (1 << 8) | 0x40000 | 1);
    EXPECT_NEAR(grips[5].at.x, 3000, 1e-6);
    EXPECT_NEAR(grips[5].at.y, -3000 * std::tan(std::numbers::pi / 8) - 150, 1e-3);
}

TEST_F(BeamGrips, AVertexGripMovesItsOwnSpanOnly)
{
    struct Case {
        int tag;
        Point2d move;
        int span;
        int vertex;
        Point2d expected;
    };
    const Case cases[] = {
        {0x20101, {1000, 0}, 1, 1, {11000, 0}}, // the beam's end, lengthened
        {0x20100, {-500, 0}, 0, 1, {5500, 0}},  // span 0's end, not span 1's start
        {0x20000, {0, 700}, 0, 0, {0, 700}},
    };
    for (const Case& c : cases) {
        TwoSpanBeam fresh;
        // 1 - span picks the other span, whose first vertex must stay put. For the second case
        // that is the point at 6000 the two spans share.
        const Point2d before = fresh.beam.spans[static_cast<std::size_t>(1 - c.span)].centreLine[0].point;
        Point2d at;
        fresh.beam.spans[static_cast<std::size_t>(c.span)].VertexAt(at, c.vertex);
        fresh.Drag(c.tag, Point3d(at.x, at.y, 0), c.move);
        const Point2d moved = fresh.beam.spans[static_cast<std::size_t>(c.span)].centreLine[c.vertex].point;
        EXPECT_NEAR(moved.x, c.expected.x, 1e-9) << std::hex << c.tag;
        EXPECT_NEAR(moved.y, c.expected.y, 1e-9) << std::hex << c.tag;
        EXPECT_EQ(fresh.beam.spans[static_cast<std::size_t>(1 - c.span)].centreLine[0].point.x, before.x);
    }
}

TEST_F(BeamGrips, GripsThatNameNothingAndLockedBeamsChangeNothing)
{
    std::vector<BeamSpanModel> before = beam.spans;
    // Captures by reference, so assigning `before` again further down renews what the comparison
    // is made against.
    const auto unchanged = [&] {
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(beam.spans[i].IsEqual(&before[i]));
    };
    Drag(0x20002, Point3d(0, 0, 0), {500, 500});  // span 2 of two
    Drag(0x20200, Point3d(0, 0, 0), {500, 500});  // vertex 2 of two
    Drag(0x40100, Point3d(3000, 0, 0), {0, 500}); // an arc grip on a straight segment
    Drag(0x80000, Point3d(0, 0, 0), {500, 500});  // no kind bit
    unchanged();
    before = beam.spans;

    ASSERT_TRUE(beam.SetLocked(true));
    // Dropped at (3000, 800) on an unlocked beam the annotation would get position 100, so an
    // unchanged value shows that the lock held.
    const std::uint8_t position = beam.annotationPosition;
    Drag(0x20000, Point3d(0, 0, 0), {500, 500});
    DropAnnotation({3000, 800});
    unchanged();
    EXPECT_EQ(beam.annotationPosition, position);
}

TEST_F(BeamGrips, AVertexDragWithoutAViewMeasuresInMillimetres)
{
    Drag(0x20000, Point3d(0, 0, 0), {0, 700}, true, 0.0);
    EXPECT_EQ(beam.spans[0].centreLine[0].point.y, 700);
    // The drag moves the existing vertex and adds none.
    EXPECT_EQ(beam.spans[0].centreLine.size(), 2u);
}

TEST_F(BeamGrips, AnArcGripBendsTheArcThroughTheDropPointOnItsOuterEdge)
{
    BeamSpanModel arc(Point2d(0, 0), Point2d(6000, 0));
    arc.centreLine[0].bulge = kQuarterBulge;
    beam.spans[1] = arc;
    const int tag = (1 << 8) | 0x40000 | 1;
    // The middle of the outer edge: the arc's depth below the chord plus half the width, about
    // 1243 + 150.
    const Point3d grip(3000, -3000 * std::tan(std::numbers::pi / 8) - 150, 0);

    // Put down where it was taken: the arc stays.
    Drag(tag, grip, {0, 0});
    // The bulge is worked out again from the outer edge, so it returns within a tolerance and not
    // bit for bit.
    EXPECT_NEAR(beam.spans[1].centreLine[0].bulge, kQuarterBulge, 1e-4);
    // Pulled outwards: a deeper arc the same way round.
    Drag(tag, grip, {0, -600});
    const float deeper = beam.spans[1].centreLine[0].bulge;
    EXPECT_GT(deeper, kQuarterBulge + 0.05f);
    // Pulled across the chord: the arc turns the other way.
    Drag(tag, grip, {0, 4000});
    // The drop point is at about y = -1393 + 4000 = 2607, on the other side of the chord, which
    // makes the bulge negative.
    EXPECT_LT(beam.spans[1].centreLine[0].bulge, 0.0f);
    // Onto the line through the outer edge's ends no arc fits: the arc is left as it was.
    beam.spans[1].centreLine[0].bulge = deeper;
    // Builds the outer edge as the concentric arc with a radius 150 larger. The midpoint between
    // its ends lies on their straight line, and no circle passes through three points on a line.
    sys::Arc2d edge;
    ASSERT_TRUE(sys::Arc2d::FromBulge(Point2d(0, 0), Point2d(6000, 0), deeper, edge));
    edge.SetRadius(edge.Radius() + 150);
    Drag(tag, Point3d(0, 0, 0), Point2d::MidPoint(edge.StartPoint(), edge.EndPoint()));
    EXPECT_EQ(beam.spans[1].centreLine[0].bulge, deeper);
}

TEST_F(BeamGrips, TheAnnotationLandsWhereItIsDropped)
{
    struct Case {
        Point2d drop;
        int span;
        int position;
        int leader;
    };
    // Worked through for the first drop: 2000 of 6000 is 33 %, and 800 off the axis less 150
    // leaves a leader of 650. A drop within the beam's width gets a leader of 100. Past either end
    // the percentage is held at 0 or 100 and the leader stays 1500, not 500 - 150 = 350.
    const Case cases[] = {
        {{2000, 800}, 0, (33 << 1) | 0, 650}, {{2000, -800}, 0, (33 << 1) | 1, 650},
        {{3000, 120}, 0, 100, 100}, // 120 off the centre line of a 300 wide span
        {{3000, -100}, 0, 101, 100},          {{8000, 1000}, 1, 100, 850},
        {{11000, 500}, 1, 200, 1500},                                    // beyond the last span's end
        {{11000, -500}, 1, 201, 1500},        {{-700, 300}, 0, 0, 1500}, // before the first span's start
        {{-700, -300}, 0, 1, 1500},
    };
    for (const Case& c : cases) {
        TwoSpanBeam fresh;
        // Starts the annotation on the other span, so the expected span can only come from the
        // drop.
        fresh.beam.annotationSpan = 1 - c.span;
        fresh.DropAnnotation(c.drop);
        EXPECT_EQ(fresh.beam.annotationSpan, c.span) << c.drop.x << "," << c.drop.y;
        EXPECT_EQ(fresh.beam.annotationPosition, c.position) << c.drop.x << "," << c.drop.y;
        EXPECT_EQ(fresh.beam.leaderLength, static_cast<std::uint32_t>(c.leader)) << c.drop.x << "," << c.drop.y;
    }

    // While dragging nothing changes.
    DropAnnotation({8000, 1000}, false);
    EXPECT_EQ(beam.annotationSpan, 0);
    EXPECT_EQ(beam.annotationPosition, ZrdFoucs::kDefaultAnnotationPosition);
    EXPECT_EQ(beam.leaderLength, ZrdFoucs::kDefaultLeaderLength);
}

TEST_F(BeamGrips, OnASpanOfSeveralSegmentsTheAnnotationKeepsItsDistanceFromTheStart)
{
    beam.spans.clear();
    beam.AppendSpan(BeamSpanModel(std::vector<Point2d>{{0, 0}, {3000, 0}, {3000, 3000}}));
    DropAnnotation({3400, 1500});
    // 4500 of 6000 along, right of the second segment, 400 from it.
    EXPECT_EQ(beam.annotationPosition, (75 << 1) | 1);
    EXPECT_EQ(beam.leaderLength, 250u);

    // The leader point the span then shows is the drop point.
    const std::vector<CollectedGrip> grips = Grips();
    // With a single span the annotation grip is the last one listed.
    ASSERT_EQ(grips.back().tag, span_keys::kAnnotationGripTag);
    EXPECT_NEAR(grips.back().at.x, 3400, 1e-6);
    EXPECT_NEAR(grips.back().at.y, 1500, 1e-6);
}

TEST_F(BeamGrips, AddGripInsertsAVertexIntoTheSpanUnderThePoint)
{
    // The returned grip belongs to the caller. AddGrip has already changed the span by then, not
    // merely proposed a vertex.
    std::unique_ptr<sys::Grip> grip(beam.AddGrip(Point3d(8000, 50, 0)));
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(grip->Index(), (1 << 8) | 0x20000 | 1);
    Point3d at;
    grip->Position(at);
    // The grip sits at the picked point, 50 off the axis, so a drag by 900 takes the vertex to y =
    // 950.
    EXPECT_EQ(at.x, 8000);
    EXPECT_EQ(at.y, 50);
    ASSERT_EQ(beam.spans[1].centreLine.size(), 3u);
    EXPECT_EQ(beam.spans[1].centreLine[1].point.x, 8000);
    EXPECT_EQ(beam.spans[0].centreLine.size(), 2u);

    // Dragging the new grip takes the new vertex to the cursor.
    Drag(grip->Index(), at, {0, 900});
    EXPECT_NEAR(beam.spans[1].centreLine[1].point.y, 950, 1e-9);
    EXPECT_NEAR(beam.spans[1].centreLine[1].point.x, 8000, 1e-9);

    // 5000 away from the axis no span lies under the point, so nothing is inserted.
    EXPECT_EQ(beam.AddGrip(Point3d(8000, 5000, 0)), nullptr);
    EXPECT_EQ(beam.SupportedEdits(), sys::ZrRebarOwner::kEditAddGrip);
}

TEST_F(BeamGrips, TransformingKeepsSpansMarksAndProfilesTogether)
{
    struct Case {
        const char* name;
        sys::Matrix44 matrix;
    };
    // These matrices all preserve lengths. The mirrors also reverse the sense of rotation, which
    // the arc on span 1 has to follow if its edges are to land on the mirrored ones.
    const Case cases[] = {
        {"move", sys::Matrix44::Translation(1000, -2000, 0)},
        {"rotate", sys::Matrix44::Rotation(0, 0, 1, std::numbers::pi / 2)},
        {"mirror", sys::Matrix44::Scaling(-1, 1, 1)},
        {"mirror and move",
         sys::Matrix44::Multiply(sys::Matrix44::Scaling(1, -1, 1), sys::Matrix44::Translation(500, 500, 0))},
    };
    for (const Case& c : cases) {
        TwoSpanBeam fresh;
        ZrdFoucs& b = fresh.beam;
        b.spans[1].centreLine[0].bulge = kQuarterBulge;
        SpanMark mark;
        mark.position = 2500;
        b.spans[1].marks = {mark};
        b.spans[1].topProfile = {Point3d(6000, 0, 3000), Point3d(10000, 0, 3300)};
        std::vector<std::vector<Point2d>> before;
        std::vector<double> lengths;
        for (const BeamSpanModel& s : b.spans) {
            before.emplace_back();
            // Edge points are taken before the transform and mapped by the matrix afterwards.
            // Comparing them index by index also requires count and order to survive a mirror.
            s.CollectEdgePoints(before.back(), true);
            lengths.push_back(s.Length());
        }

        b.TransformBy(c.matrix);
        for (std::size_t i = 0; i < b.spans.size(); ++i) {
            std::vector<Point2d> after;
            b.spans[i].CollectEdgePoints(after, true);
            ASSERT_EQ(after.size(), before[i].size()) << c.name;
            for (std::size_t k = 0; k < after.size(); ++k) {
                const Point2d want = c.matrix.TransformPoint2d(before[i][k]);
                EXPECT_NEAR(after[k].x, want.x, 1e-6) << c.name << " span " << i << " point " << k;
                EXPECT_NEAR(after[k].y, want.y, 1e-6) << c.name << " span " << i << " point " << k;
            }
            EXPECT_NEAR(b.spans[i].Length(), lengths[i], 1e-6) << c.name;
        }
        ASSERT_EQ(b.spans[1].marks.size(), 1u);
        // A mark is a distance along the span, so moving, turning or mirroring the beam must not
        // change it.
        EXPECT_EQ(b.spans[1].marks[0].position, 2500) << c.name;
        const Point2d profileEnd = c.matrix.TransformPoint2d(Point2d(10000, 0));
        EXPECT_NEAR(b.spans[1].topProfile[1].x, profileEnd.x, 1e-6) << c.name;
        EXPECT_NEAR(b.spans[1].topProfile[1].y, profileEnd.y, 1e-6) << c.name;
        // The profile points follow the beam in plan, and none of the matrices changes a height.
        EXPECT_EQ(b.spans[1].topProfile[1].z, 3300) << c.name;
    }
}

TEST_F(BeamGrips, ABeamWithoutSpansHasNoGripsAndTakesNone)
{
    beam.spans.clear();
    EXPECT_TRUE(Grips().empty());
    // Without spans there is nothing to project onto or index, so the drop, the vertex drag, the
    // added grip and the mirror must all return without effect.
    DropAnnotation({100, 100});
    Drag(0x20000, Point3d(0, 0, 0), {100, 100});
    EXPECT_EQ(beam.annotationPosition, ZrdFoucs::kDefaultAnnotationPosition);
    EXPECT_EQ(beam.AddGrip(Point3d(0, 0, 0)), nullptr);
    beam.TransformBy(sys::Matrix44::Scaling(-1, 1, 1));
    EXPECT_TRUE(beam.spans.empty());
}

} // namespace
} // namespace korvath
