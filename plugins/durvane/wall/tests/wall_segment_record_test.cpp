// A wall segment's own record and its queries: older records keep the openings they do not
// hold, the end box, the corners, the cut of a loop by a line and the crossings of a segment,
// and the comparison of the wall's point groups and openings.
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/wall/wall_records.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

// The 1000 x 200 band of a straight segment, from its start's right face round.
WallSegment Band() {
    WallSegment segment;
    segment.loops = {{sys::PolyVertex(0, 0), sys::PolyVertex(1000, 0), sys::PolyVertex(1000, 200),
                      sys::PolyVertex(0, 200)}};
    return segment;
}

WallOpening Door() {
    WallOpening door;
    door.from = 300;
    door.to = 1200;
    door.height = 2100;
    door.bottom = 0;
    return door;
}

void ReadInto(sys::FileStream& s, WallSegment& segment) {
    s.Seek(0);
    segment.Read(s);
}

// A record of a segment of an older version: version, the bulge flag (from version 4), one
// loop of the band's four vertices (bulges only with the flag from version 3), and openings
// only from version 5.
void OldRecord(sys::FileStream& s, int version) {
    s.WriteByte(version);
    if (version >= 4) s.WriteByte(0);
    s.WriteVarInt(1);
    s.WriteVarInt(4);
    const WallSegment band = Band();
    for (const sys::PolyVertex& v : band.loops[0]) {
        s.WritePoint2d(v.point);
        if (version == 3) s.WriteDouble(0.5);
    }
}

TEST(WallSegmentRecord, ARecordWithoutOpeningsLeavesThoseTheSegmentHolds) {
    for (int version : {2, 3, 4}) {
        sys::FileStream s;
        OldRecord(s, version);
        WallSegment segment;
        segment.openings = {Door()};
        ReadInto(s, segment);
        ASSERT_EQ(segment.loops.size(), 1u) << version;
        EXPECT_EQ(segment.loops[0].size(), 4u);
        EXPECT_EQ(segment.loops[0][2].point.x, 1000);
        ASSERT_EQ(segment.openings.size(), 1u) << "version " << version << " keeps the openings";
        EXPECT_TRUE(segment.openings[0].Equals(Door()));
        // Version 3 stores bulges (its flag counts as set), version 2 none.
        EXPECT_FLOAT_EQ(segment.loops[0][0].bulge, version == 3 ? 0.5f : 0.0f) << version;
    }
    // A version-5 record brings its own list, an empty one too.
    sys::FileStream s;
    Band().Write(s);
    WallSegment segment;
    segment.openings = {Door()};
    ReadInto(s, segment);
    EXPECT_TRUE(segment.openings.empty());
    sys::FileStream written;
    Band().Write(written);
    std::vector<std::uint8_t> bytes(written.Data(), written.Data() + written.Size());
    bytes[0] = 6;
    sys::FileStream newer;
    newer.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    EXPECT_THROW(ReadInto(newer, segment), const char*);
}

TEST(WallSegmentRecord, StraightLoopsAreWrittenWithoutBulges) {
    WallSegment band = Band();
    band.openings = {Door()};
    sys::FileStream s;
    band.Write(s);
    // byte 5, flag 0, var 1, var 4, 4 x 16 bytes, uint16 1, the opening's 1 + 4 + 4 + 4 + 4 + 4.
    EXPECT_EQ(s.Size(), 4u + 64u + 2u + 21u);
    WallSegment back;
    ReadInto(s, back);
    EXPECT_TRUE(back == band);
    band.loops[0][1].bulge = 0.3f;
    EXPECT_TRUE(band.HasArc());
    EXPECT_FALSE(Band().HasArc());
    EXPECT_FALSE(WallSegment().HasArc());
}

TEST(WallSegmentRecord, OpeningsCompareWithinATenthOfAMillimetre) {
    WallOpening near = Door();
    near.from += 0.09;
    EXPECT_TRUE(near.Equals(Door()));
    near.to -= 0.11;
    EXPECT_FALSE(near.Equals(Door()));
    WallOpening other = Door();
    other.bars.count = 2;
    EXPECT_FALSE(other.Equals(Door()));
}

TEST(WallSegmentRecord, TheEndBoxSpansTheFirstAndLastLoopOnly) {
    WallSegment segment = Band();
    segment.loops.push_back({sys::PolyVertex(-500, 900), sys::PolyVertex(5000, 950)}); // between
    segment.loops.push_back({sys::PolyVertex(2000, -40), sys::PolyVertex(2100, 10)});
    const sys::Bound2d box = segment.EndBounds();
    EXPECT_EQ(box.min.x, 0);
    EXPECT_EQ(box.min.y, -40);
    EXPECT_EQ(box.max.x, 2100);
    EXPECT_EQ(box.max.y, 200);
    const sys::Bound2d all = WallSegment().EndBounds();
    EXPECT_EQ(all.min.x, -std::numeric_limits<double>::max());
    EXPECT_EQ(all.max.y, std::numeric_limits<double>::max());
}

TEST(WallSegmentRecord, TheCornersAreTheFirstLoopsStartEdgeAndTheLastLoopsVerticesTwoAndThree) {
    WallSegment segment = Band();
    segment.loops.push_back({sys::PolyVertex(5, 5), sys::PolyVertex(6, 6), sys::PolyVertex(7, 7),
                             sys::PolyVertex(8, 8), sys::PolyVertex(9, 9)});
    std::vector<sys::PolyVertex> corners;
    ASSERT_TRUE(segment.Corners(corners));
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[0].point.x, 0);
    EXPECT_EQ(corners[1].point.x, 1000);
    EXPECT_EQ(corners[2].point.x, 7) << "vertex 2 of the last loop, not its last-but-one";
    EXPECT_EQ(corners[3].point.x, 8);
    std::vector<sys::PolyVertex> none;
    EXPECT_FALSE(WallSegment().Corners(none));
    WallSegment shortLast = Band();
    shortLast.loops.push_back({sys::PolyVertex(1, 1), sys::PolyVertex(2, 2)});
    EXPECT_FALSE(shortLast.Corners(none));
    EXPECT_TRUE(none.empty());
}

TEST(WallSegmentRecord, ACutKeepsTheCrossingsAndTheVerticesLeftOfTheLine) {
    const WallSegment band = Band();
    const sys::Point2d P(0, 100), Q(1000, 100);
    struct Case {
        double t;
        std::vector<sys::Point2d> points;
    } cases[] = {
        // t 0.5: the line itself, y 100; left of +x lie the top corners.
        {0.5, {{1000, 100}, {1000, 200}, {0, 200}, {0, 100}}},
        // t 0.25 moves it (0.25 - 0.5) x 200 = -50 to the left: y 50.
        {0.25, {{1000, 50}, {1000, 200}, {0, 200}, {0, 50}}},
        // t 1: y 200, the top edge itself; no vertex lies strictly left.
        {1.0, {{1000, 200}, {0, 200}}},
    };
    for (const Case& c : cases) {
        std::vector<sys::Point2d> out;
        EXPECT_EQ(band.CutRing(0, 200, c.t, P, Q, out), static_cast<int>(c.points.size())) << c.t;
        ASSERT_EQ(out.size(), c.points.size()) << c.t;
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i].x, c.points[i].x, 1e-3) << c.t << " " << i;
            EXPECT_NEAR(out[i].y, c.points[i].y, 1e-3) << c.t << " " << i;
        }
    }
    std::vector<sys::Point2d> out{{1, 1}};
    EXPECT_EQ(band.CutRing(0, 200, 0.5, sys::Point2d(0, 500), sys::Point2d(1000, 500), out), 0) << "a line past the loop";
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(band.CutRing(1, 200, 0.5, P, Q, out), 0) << "no loop 1";
}

TEST(WallSegmentRecord, SegmentHitsTakeEachLoopOpen) {
    const WallSegment band = Band();
    std::vector<sys::Point2d> hits;
    band.SegmentHits(sys::Segment2d(sys::Point2d(500, -100), sys::Point2d(500, 300)), hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[0].y, 0, 1e-9);
    EXPECT_NEAR(hits[1].y, 200, 1e-9);
    hits.clear();
    band.SegmentHits(sys::Segment2d(sys::Point2d(-100, 100), sys::Point2d(2000, 100)), hits);
    ASSERT_EQ(hits.size(), 1u) << "the edge from the last vertex back to the first is not one";
    EXPECT_NEAR(hits[0].x, 1000, 1e-9);
}

TEST(WallSegmentRecord, LinkedPointsCompareTheirPointsOnlyWhenAsMany) {
    QiangLinkedPoints a{7, {{0, 0}, {100, 0}}, {1, 2}};
    QiangLinkedPoints b = a;
    b.points[1] = sys::Point2d(103, 1); // 9 + 1 = 10: not beyond 10
    EXPECT_TRUE(a.Equals(b));
    b.points[1] = sys::Point2d(103, 1.1);
    EXPECT_FALSE(a.Equals(b));
    QiangLinkedPoints c{7, {{5000, 5000}}, {1, 2}};
    EXPECT_TRUE(a.Equals(c)) << "different lengths: the points are not compared";
    c.id = 8;
    EXPECT_FALSE(a.Equals(c));
    c.id = 7;
    c.values = {1, 3};
    EXPECT_FALSE(a.Equals(c));
    c.values = {1};
    EXPECT_FALSE(a.Equals(c));
}

} // namespace
} // namespace durvane
