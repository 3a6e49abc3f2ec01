// The raft bar end shapes: measured legs, varying lengths, shape codes and the stream form.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/raft_bar_end.h"
#include "tolvek/sys/stream/file_stream.h"

namespace nostrel {
namespace {

constexpr float kQuarter = static_cast<float>(std::numbers::pi / 2);

float Factor(int degrees) { return degrees == 90 ? 2.5f : degrees == 45 ? 1.0f : 3.0f; }

RaftBarEnd RoundTrip(const RaftBarEnd& end, std::size_t* size = nullptr) {
    sys::FileStream s;
    end.Write(s);
    if (size != nullptr) *size = s.Size();
    s.Seek(0);
    RaftBarEnd back;
    back.Read(s);
    return back;
}

TEST(RaftBarEnd, MeasuredLegsAreKeptToTheNearestTenMillimetres) {
    const struct {
        double measured;
        int stored;
    } cases[] = {{1234.9, 1230}, {1235.0, 1240}, {1239.99, 1240}, {4.9, 0}, {5.0, 10}};
    for (const auto& c : cases) {
        RaftBarEnd end;
        // A leg straight up from a bar running along x.
        end.AppendFromPoints(false, false, sys::Point3d(100, 0, 0), sys::Point3d(100, 0, c.measured),
                             sys::Point3d(1, 0, 0), sys::Point3d(1, 0, 0));
        ASSERT_EQ(end.segments.size(), 1u);
        EXPECT_EQ(end.segments[0].length, c.stored) << c.measured;
    }
}

TEST(RaftBarEnd, LegsUpAndDownGetOppositeAnglesAndShapeCodes) {
    RaftBarEnd up, down;
    const sys::Point3d o(0, 0, 0), d(1, 0, 0), ref(1, 0, 0);
    up.AppendFromPoints(false, false, o, sys::Point3d(0, 0, 300), d, ref);
    down.AppendFromPoints(false, false, o, sys::Point3d(0, 0, -300), d, ref);
    EXPECT_EQ(up.segments[0].AngleDegrees(), 90);
    EXPECT_EQ(down.segments[0].AngleDegrees(), -90);
    EXPECT_EQ(up.ShapeCode(), 2);
    EXPECT_EQ(down.ShapeCode(), 1);
    EXPECT_FLOAT_EQ(up.BendAllowance(Factor), 2.5f);
    int total = 0;
    up.TotalLength(20, Factor, &total);
    EXPECT_EQ(total, 300 + 50);

    std::vector<sys::Point3d> points;
    up.BuildPoints(points, false, sys::Matrix44(), 0, 1);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].y, 300, 1e-6);
}

TEST(RaftBarEnd, VaryingSegmentsStepLinearlyOverTheGroup) {
    const RaftBarEndSegment seg{0, 400, 700};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(seg.LengthAt(4, i), 400 + 100 * i);
    EXPECT_EQ(seg.LengthAt(7, 1), 450);
    EXPECT_EQ(seg.LengthAt(1, 0), 400);
    std::uint64_t packed = 0;
    EXPECT_TRUE(seg.PackLengths(&packed));
    EXPECT_EQ(packed, (std::uint64_t{400} << 32) | 700);

    RaftBarEnd end;
    end.segments = {seg};
    end.NarrowToRange(1, 2, 4);
    EXPECT_EQ(end.segments[0].length, 500);
    EXPECT_EQ(end.segments[0].lastLength, 600);
    int first = 0, last = 0;
    end.LengthRange(&first, &last);
    EXPECT_EQ(first, 500);
    EXPECT_EQ(last, 600);
}

TEST(RaftBarEnd, MechanicalEndsCountNoSegmentsAndMatchOnlyTheirKind) {
    RaftBarEnd coupler, thread, reverse, reverse2;
    coupler.SetMechanical(4);
    thread.SetMechanical(6);
    reverse.SetMechanical(5);
    reverse2.SetMechanical(5);
    EXPECT_TRUE(coupler.IsMechanical());
    EXPECT_EQ(coupler.SegmentCount(), 0);
    EXPECT_EQ(coupler.ShapeCode(), 4);
    int total = 1;
    coupler.TotalLength(20, Factor, &total);
    EXPECT_EQ(total, 0);
    EXPECT_FALSE(coupler.Matches(thread, 1, 1));
    EXPECT_TRUE(reverse.Matches(reverse2, 3, 5));
    RaftBarEnd leg;
    leg.segments = {{kQuarter, 300, 0}};
    EXPECT_FALSE(coupler.Matches(leg, 1, 1));

    RaftBarEnd odd; // a 0xFFFF leg with another last length is an ordinary segment
    odd.segments = {{0, 0xFFFF, 9}};
    EXPECT_FALSE(odd.IsMechanical());
    EXPECT_EQ(odd.SegmentCount(), 1);
}

TEST(RaftBarEnd, GroupsMatchWhenTheirStepsAgree) {
    RaftBarEnd a, b;
    a.segments = {{kQuarter, 400, 700}}; // step 100 over 4 bars
    b.segments = {{kQuarter, 800, 1101}}; // step 100 (trunc 100.33) over 4 bars
    EXPECT_TRUE(a.Matches(b, 4, 4));
    b.segments[0].lastLength = 1120; // step 106
    EXPECT_FALSE(a.Matches(b, 4, 4));
    RaftBarEnd single;
    single.segments = {{kQuarter, 300, 0}}; // the bar just before a's first
    EXPECT_TRUE(a.Matches(single, 4, 1));
    single.segments[0].length = 290;
    EXPECT_FALSE(a.Matches(single, 4, 1));
}

TEST(RaftBarEnd, MergingKeepsALastLengthOnlyWhereTheLengthsDiffer) {
    RaftBarEnd a, b;
    a.segments = {{0, 300, 0}, {0, 200, 0}};
    b.segments = {{0, 600, 0}, {0, 203, 0}};
    a.MergeLastLengths(b);
    EXPECT_EQ(a.segments[0].lastLength, 600);
    EXPECT_EQ(a.segments[1].lastLength, 0);

    RaftBarEnd c, e;
    c.segments = {{0, 300, 0}, {0, 200, 0}};
    e.segments = {{0, 306, 0}, {0, 205, 0}};
    CopyLengthsWhereDifferent(c, e);
    EXPECT_EQ(c.segments[0].lastLength, 306);
    EXPECT_EQ(c.segments[1].lastLength, 0);
}

TEST(RaftBarEnd, TwoLegShapeCodes) {
    const float r45 = kQuarter / 2;
    const struct {
        float a, b;
        int code;
    } cases[] = {
        {-kQuarter, 0, 7},     {-kQuarter, kQuarter, 11}, {kQuarter, 0, 8},  {kQuarter, -kQuarter, 12},
        {-r45, kQuarter, 13},  {-r45, r45, 5},            {r45, kQuarter, 14}, {r45, 0.01f, 6},
        {r45, r45, -1},
    };
    for (const auto& c : cases) {
        RaftBarEnd end;
        end.segments = {{c.a, 100, 0}, {c.b, 100, 0}};
        EXPECT_EQ(end.ShapeCode(), c.code) << c.a << " " << c.b;
    }
    RaftBarEnd three;
    three.segments.resize(3);
    EXPECT_EQ(three.ShapeCode(), -1);
    EXPECT_EQ(RaftBarEnd{}.ShapeCode(), 0);
}

TEST(RaftBarEnd, StreamFormRoundTrips) {
    RaftBarEnd varying;
    varying.segments = {{0.25f, 300, 600}};
    std::size_t size = 0;
    EXPECT_TRUE(RoundTrip(varying, &size).Equals(varying));
    EXPECT_EQ(size, 1u + 8u);

    RaftBarEnd fixed;
    fixed.segments = {{kQuarter, 300, 0}};
    EXPECT_TRUE(RoundTrip(fixed, &size).Equals(fixed));
    EXPECT_EQ(size, 1u + 6u);

    RaftBarEnd mechanical;
    mechanical.SetMechanical(7);
    EXPECT_TRUE(RoundTrip(mechanical).Equals(mechanical));

    // A 0xFFFF leg without a last length must not swallow the next leg on reading.
    RaftBarEnd marker;
    marker.segments = {{0, 0xFFFF, 0}, {kQuarter, 150, 0}};
    EXPECT_TRUE(RoundTrip(marker).Equals(marker));
}

TEST(RaftBarEnd, SettingALengthFlipsOrRemovesTheSegment) {
    RaftBarEnd end;
    end.segments = {{kQuarter, 300, 0}, {0.5f, 100, 0}};
    end.SetSegmentLength(0, -250);
    EXPECT_EQ(end.segments[0].length, 250);
    EXPECT_FLOAT_EQ(end.segments[0].angle, -kQuarter);
    end.SetSegmentLength(1, 0);
    EXPECT_EQ(end.segments.size(), 1u);
    end.SetSegmentLength(5, 10); // out of range: nothing
    EXPECT_EQ(end.segments.size(), 1u);
}

} // namespace
} // namespace nostrel
