// Interactive edits of a member: the label grip, span grips, the vertex grip, the arc
// toggle, breaking and connecting, edge alignment and the extension of free ends.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zelmont/beam/beam_form_requests.h"
#include "plugins/zelmont/beam/tests/floor_fixture.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/geometry/point3d.h"

namespace zelmont {
namespace {

using testing::FloorFixture;

// Edits beams through grips, requests and property keys, then checks their spans, label fields and
// return codes. Straight builds a member on no floor, enough for grips, numbering and edge
// alignment; breaking, connecting and reaching for supports use beams placed on a FloorFixture.
// Steps within a test often build on the spans the step before left, so their order matters.
// Straight makes one span between each two neighbouring values, all on y = 0: {0, 3000, 6000}
// gives two spans.
ZrdMBFouces Straight(std::vector<double> xs) {
    ZrdMBFouces beam;
    beam.ParseNotation(L"KL1 300x600");
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        beam.AddSpan({xs[i], 0}, {xs[i + 1], 0}, false);
    return beam;
}

// Drags the grip of the given index from where it is by (dx, dy).
void Drag(ZrdMBFouces& beam, const sys::Point3d& from, int index, double dx, double dy, bool commit = true) {
    sys::Grip grip(from, index);
    sys::GripDragData drag;
    drag.offset = {dx, dy, 0};
    drag.pixelSize = 0.01; // fine pixels: no snapping in play
    // The label drags pass commit as false, the span and vertex drags leave it true.
    beam.MoveGrip(&grip, drag, false, commit);
}

TEST(LabelGrip, PlaceAlongTheSpanAndItsSide) {
    struct Case {
        double x, y;
        int span, place;
        std::uint32_t offset;
    };
    // The place is 0 at a span's start, 100 at its middle and 200 at its end, plus 1 below the
    // axis; the offset is the distance without its sign. So (4500, -700) is the middle of span 1
    // on the lower side: 101 and 700.
    const Case cases[] = {
        {0.5, 400, 0, 0, 400},     {0.5, -400, 0, 1, 400},   {6000, 300, 1, 200, 300},
        {6000, -300, 1, 201, 300}, {1500, 500, 0, 100, 500}, {4500, -700, 1, 101, 700},
    };
    for (const Case& c : cases) {
        ZrdMBFouces beam = Straight({0, 3000, 6000});
        // Dragging from the origin makes the offset equal to the point where the label is dropped.
        Drag(beam, {0, 0, 0}, 1, c.x, c.y, false);
        EXPECT_EQ(beam.labelSpan, c.span) << c.x;
        EXPECT_EQ(beam.labelPlace, c.place) << c.x << "," << c.y;
        EXPECT_EQ(beam.labelOffset, c.offset) << c.x;
    }
    ZrdMBFouces beam = Straight({0, 3000});
    Drag(beam, {0, 0, 0}, 1, -800, 100, false); // no perpendicular meets the span
    // A drop before the start gets the fixed pair 70 and 500; the dragged distance of 100 is not
    // used.
    EXPECT_EQ(beam.labelPlace, 70);
    EXPECT_EQ(beam.labelOffset, 500u);
}

TEST(SpanGrips, AnEndDraggedOntoItsStartRemovesTheSpanOfATwoSpanMember) {
    ZrdMBFouces two = Straight({0, 3000, 6000});
    // Grip indices count 16 per span, starting at 16 for span 0, plus the grip's number within the
    // span. 2 * 16 + 1 = 33 is the end of span 1, dragged here from 6000 back to its start at
    // 3000.
    Drag(two, {6000, 0, 0}, 2 * 16 + 1, -3000, 0);
    EXPECT_EQ(two.SpanCount(), 1);
    ZrdMBFouces one = Straight({0, 3000});
    Drag(one, {3000, 0, 0}, 16 + 1, -3000, 0);
    // A member keeps its only span even when the same drag would shrink it to nothing.
    EXPECT_EQ(one.SpanCount(), 1);
}

TEST(SpanGrips, VertexGripSplitsAndDragsTheSharedPoint) {
    ZrdMBFouces beam = Straight({0, 6000});
    // A point well past the end gives no grip, and the member must stay whole for the split below.
    EXPECT_EQ(beam.AddGrip({10000, 0, 0}), nullptr);
    // The caller owns the returned grip, hence the unique_ptr.
    std::unique_ptr<sys::Grip> grip(beam.AddGrip({2000, 100, 0}));
    ASSERT_NE(grip, nullptr);
    // 19 is 16 + 3, grip 3 of span 0: the vertex it now shares with span 1.
    EXPECT_EQ(grip->Index(), 19);
    ASSERT_EQ(beam.SpanCount(), 2);
    EXPECT_EQ(beam.spans[0].end.x, 2000);
    EXPECT_EQ(beam.spans[1].start.x, 2000);
    Drag(beam, {2000, 0, 0}, 19, 0, 1000);
    EXPECT_EQ(beam.spans[0].end.y, 1000);
    EXPECT_EQ(beam.spans[1].start.y, 1000); // the next span follows the vertex
}

TEST(MemberEdits, NumbersFollowRowsOfHorizontalBeams) {
    ZrdMBFouces top = Straight({0, 3000});
    top.spans[0].start.y = top.spans[0].end.y = 5000;
    ZrdMBFouces right = Straight({4000, 7000});
    ZrdMBFouces left = Straight({0, 3000});
    std::vector<sys::ZrRebarOwner*> members{&top, &right, &left};
    // The trailing + counts on from 1. The order is the lower row first and left to right within a
    // row, whatever the order of the list or the member the call is made on.
    top.SetNumber(members, L"KL1+");
    EXPECT_EQ(left.number, L"KL1");
    EXPECT_EQ(right.number, L"KL2");
    EXPECT_EQ(top.number, L"KL3");
    ZrdMBFouces alone = Straight({0, 3000});
    // With a single member the + is only dropped.
    alone.SetNumber({&alone}, L"L7+");
    EXPECT_EQ(alone.number, L"L7");
}

TEST(MemberEdits, ToggleArcBreakAndConnect) {
    FloorFixture floor;
    ZrdMBFouces* beam = floor.Beam({0, 0}, {3000, 0});
    beam->AddSpan({3000, 0}, {6000, 0}, false);
    beam->AddSpan({6000, 0}, {9000, 0}, false);
    beam->AddSpan({9000, 0}, {12000, 0}, false);
    // Lies 50 off the axis within span 1, which runs from 3000 to 6000, so that span is the one
    // toggled.
    sys::Point2d inside(4000, 50);
    EXPECT_TRUE(beam->GetProperty(4000, &inside));
    EXPECT_FLOAT_EQ(beam->spans[1].bulge, -0.15f);
    // The same key a second time makes the span straight again.
    EXPECT_TRUE(beam->GetProperty(4000, &inside));
    EXPECT_EQ(beam->spans[1].bulge, 0.0f);

    BeamFormConnectRequest meeting{beam, 2, 3, 0};
    EXPECT_EQ(beam->Connect(&meeting), 0); // spans 2 and 3 meet already
    EXPECT_EQ(beam->SpanCount(), 4);

    // Takes the stretch from 7000 to 7500 out of span 2, which ran from 6000 to 9000. Two pieces
    // remain, so four spans become five.
    BeamFormBreakRequest cut;
    cut.span = 2;
    cut.mode = 1;
    cut.a = {7000, 0};
    cut.b = {7500, 0};
    beam->Break(&cut);
    ASSERT_EQ(beam->SpanCount(), 5);
    EXPECT_EQ(beam->spans[2].end.x, 7000);
    EXPECT_EQ(beam->spans[3].start.x, 7500);
    // Spans 2 and 3 now have a gap of 500 between them. Connecting them makes one span up to 9000
    // again, and joined stays 0 because no second member took part.
    BeamFormConnectRequest gap{beam, 2, 3, 0};
    EXPECT_TRUE(beam->GetProperty(4005, &gap));
    EXPECT_EQ(beam->SpanCount(), 4);
    EXPECT_EQ(beam->spans[2].end.x, 9000);
    EXPECT_EQ(gap.joined, 0);
}

TEST(MemberEdits, ConnectTwoMembersEndToStart) {
    FloorFixture floor;
    ZrdMBFouces* a = floor.Beam({0, 0}, {1500, 0});
    a->AddSpan({1500, 0}, {3000, 0}, false);
    ZrdMBFouces* b = floor.Beam({3000, 0}, {6000, 0});
    ZrdMBFouces* back = floor.Beam({3000, 1000}, {0, 1000});
    // The request names the other member, then the span of the member called, then the span of the
    // other one.
    BeamFormConnectRequest against{back, 1, 0, 0};
    EXPECT_EQ(a->Connect(&against), 0); // a's last and back's first turn against each other
    BeamFormConnectRequest middle{b, 0, 1, 0};
    EXPECT_EQ(a->Connect(&middle), 0); // neither a last-to-first nor a first-to-last pair
    BeamFormConnectRequest join{b, 1, 0, 0};
    EXPECT_EQ(a->Connect(&join), 2); // b's spans follow a's; b is to be erased
    EXPECT_EQ(join.joined, 1);
    EXPECT_EQ(join.other, b);
    EXPECT_EQ(a->SpanCount(), 3);

    // First to last: this member's spans go to the other, which keeps them.
    ZrdMBFouces* c = floor.Beam({6000, 0}, {9000, 0});
    // Span 2 is a's last only because the join above brought it to three spans.
    BeamFormConnectRequest tail{a, 0, 2, 0};
    EXPECT_EQ(c->Connect(&tail), 3);
    EXPECT_EQ(tail.other, c);
    EXPECT_EQ(a->SpanCount(), 4);
}

TEST(MemberEdits, AlignEdgeTurnsWithinAboutFiftyDegrees) {
    // One angle on each side of the limit: 30 degrees turns the beam, 60 leaves it alone.
    for (const double degrees : {30.0, 60.0}) {
        ZrdMBFouces beam = Straight({0, 6000});
        const double r = degrees * 3.14159265358979 / 180;
        const sys::Point2d ts(0, 1000);
        const sys::Point2d te(ts.x + 5000 * std::cos(r), ts.y + 5000 * std::sin(r));
        // y = 150 is half the width of 300, the beam's left edge rather than its axis.
        beam.AlignEdge({1000, 150}, {5000, 150}, ts, te); // the left edge onto the target
        const sys::Point2d d = (beam.spans[0].end - beam.spans[0].start).Normalized();
        if (degrees == 30.0) {
            // The cross product of two unit vectors is the sine of the angle between them, so 0
            // means parallel.
            EXPECT_NEAR(d.Cross((te - ts).Normalized()), 0, 1e-9);
            // The left edge lies on the target line.
            const sys::Point2d edge = beam.spans[0].start.Add(d.Perpendicular().Multiply(150));
            // Crossing with a unit vector gives the distance from the target line.
            EXPECT_NEAR((edge - ts).Cross((te - ts).Normalized()), 0, 1e-6);
            // The beam is moved and turned, never stretched.
            EXPECT_NEAR((beam.spans[0].end - beam.spans[0].start).Length(), 6000, 1e-6);
        } else {
            EXPECT_EQ(beam.spans[0].end.x, 6000);
            EXPECT_EQ(beam.spans[0].end.y, 0);
        }
    }
}

TEST(MemberEdits, FreeEndsReachASupportWithin600) {
    for (const double gap : {400.0, 700.0}) {
        FloorFixture floor;
        // The column is 600 wide, so adding 300 to its centre puts the near face exactly gap
        // beyond the beam's end.
        floor.Column({6000 + gap + 300, 0}, 30);
        ZrdMBFouces* beam = floor.Beam({0, 0}, {6000, 0});
        std::vector<ZrdMBFouces*> members{beam};
        EXPECT_TRUE(beam->GetProperty(4002, &members));
        // A gap of 400 is closed up to the column face at 6400; 700 is past the limit, so the end
        // stays at 6000.
        EXPECT_NEAR(beam->spans[0].end.x, gap == 400 ? 6400 : 6000, 1e-6) << gap;
        // No support stands near the start, so that end must not move.
        EXPECT_EQ(beam->spans[0].start.x, 0);
        EXPECT_TRUE(BeamFormNeighbours().empty());
    }
}

} // namespace
} // namespace zelmont
