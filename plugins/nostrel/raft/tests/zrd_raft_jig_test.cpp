// Drawing a raft outline: the rectangle and polygon jig, the cleaning when the input ends,
// and the length label of the edge being dragged.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_raft_jig.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace nostrel {
namespace {

// Shoelace sum over the closed ring: the modulo joins the last vertex to the first, so the outline
// must not repeat its start. The result is positive for a counter-clockwise outline and 0 for an
// empty one. The square (0,0), (100,0), (100,100), (0,100) gives cross terms 0 + 10000 + 10000 +
// 0, halved to 10000.
double ZrdRaftJigSignedArea(const ZrdRaft& raft) {
    double twice = 0;
    const auto& v = raft.outline;
    for (std::size_t i = 0; i < v.size(); ++i) twice += v[i].point.Cross(v[(i + 1) % v.size()].point);
    return twice / 2;
}

// The jig keeps the pointer and builds the outline in the caller's raft. The answer is that of
// Finish, so false means the clicks made no raft.
bool Polygon(ZrdRaft& raft, const std::vector<sys::Point2d>& clicks) {
    ZrdRaftJig jig(ZrdRaftJig::kPolygon, &raft);
    for (const sys::Point2d& p : clicks) jig.AddPoint(p);
    return jig.Finish();
}

TEST(RaftJig, ARectangleNeedsSidesOf100AndASecondCornerAwayFromTheFirst) {
    struct Case {
        sys::Point2d second;
        bool placed;
    };
    // A single side of 80 is enough to refuse the rectangle, while exactly 100 by 100 is placed,
    // so the limit is inclusive. The negative corner shows that the lengths are taken without
    // their sign.
    for (const Case& c : {Case{{80, 500}, false}, Case{{500, 80}, false}, Case{{10, 10}, false},
                          Case{{-3000, -2000}, true}, Case{{100, 100}, true}}) {
        ZrdRaft raft;
        ZrdRaftJig jig(ZrdRaftJig::kRectangle, &raft);
        jig.AddPoint({0, 0});
        jig.AddPoint(c.second);
        EXPECT_EQ(jig.Finish(), c.placed) << c.second.x << "," << c.second.y;
        if (c.placed) {
            EXPECT_EQ(raft.outline.size(), 4u);
            // Comparing the signed area with a positive number also checks the orientation:
            // (-3000, -2000) must give +6000000, so a clockwise result fails.
            EXPECT_DOUBLE_EQ(ZrdRaftJigSignedArea(raft), std::fabs(c.second.x * c.second.y));
        }
    }
    ZrdRaft close;
    ZrdRaftJig jig(ZrdRaftJig::kRectangle, &close);
    jig.AddPoint({0, 0});
    jig.AddPoint({10, 10});
    // Looked at before Finish: a second corner too near the first leaves no vertices behind even
    // while the jig is still running.
    EXPECT_TRUE(close.outline.empty());
}

TEST(RaftJig, APolygonComesOutCounterClockwiseWithoutItsNearTwinAndItsTrackingVertex) {
    ZrdRaft triangle;
    // These clicks run clockwise, with a signed area of -6000000, so the positive area below
    // proves that Finish turned them.
    ASSERT_TRUE(Polygon(triangle, {{0, 0}, {0, 3000}, {4000, 0}}));
    EXPECT_EQ(triangle.outline.size(), 3u);
    EXPECT_GT(ZrdRaftJigSignedArea(triangle), 0);

    // The fourth click lies 3 mm from the third in x and y (more than 20 from it as the
    // jig tracks, so it is accepted): the cleaning drops it.
    ZrdRaft twin;
    ZrdRaftJig jig(ZrdRaftJig::kPolygon, &twin);
    jig.AddPoint({0, 0});
    jig.AddPoint({5000, 0});
    jig.AddPoint({5000, 4000});
    // Both vertices are written straight into the outline the jig works on, so AddPoint has no say
    // in them and only Finish can bring the outline back to three.
    twin.outline.push_back({{5003, 4003}});
    twin.outline.push_back({{5003, 4003}});
    ASSERT_TRUE(jig.Finish());
    EXPECT_EQ(twin.outline.size(), 3u);

    ZrdRaft two;
    EXPECT_FALSE(Polygon(two, {{0, 0}, {3000, 0}}));
    ZrdRaft none;
    EXPECT_FALSE(Polygon(none, {{0, 0}, {10, 0}, {0, 10}}));
}

TEST(RaftJig, TheFirstVertexGoesOntoTheLineOfAVerticalLastSide) {
    ZrdRaft raft;
    // The last side runs down x = 1000.4 while the first click is at 1000.0. The first vertex has
    // to move by 0.4, or the closing edge would be slightly skewed.
    ASSERT_TRUE(Polygon(raft, {{1000.0, 0}, {4000, 0}, {4000, 3000}, {1000.4, 3000}, {1000.4, 1500}}));
    // Vertices are picked by position and not by index, because cleaning may drop or reorder them.
    for (const RaftOutlineVertex& v : raft.outline)
        if (v.point.x < 2000) { EXPECT_DOUBLE_EQ(v.point.x, 1000.4) << v.point.y; }
}

struct ZrdRaftJigTextSink : drawtest::RecordingSink {
    std::vector<std::wstring> texts;
    void DrawText(const sys::Point3d& p, const wchar_t* text, float h, float a, int align, float w) override {
        RecordingSink::DrawText(p, text, h, a, align, w);
        texts.emplace_back(text);
    }
};

TEST(RaftJig, TheDraggedEdgeIsLabelledWithItsWholeLength) {
    ZrdRaft raft;
    ZrdRaftJig jig(ZrdRaftJig::kPolygon, &raft);
    jig.AddPoint({0, 0});
    sys::Point3d base;
    // In polygon mode the first click becomes the base point that the dragged edge starts from. A
    // rectangle jig, asked before its first click, gives none.
    ASSERT_TRUE(jig.GetBasePoint(base));
    ZrdRaftJigTextSink sink;
    sys::JigCursor cursor;
    cursor.point = {1234.6, 0, 0};
    jig.Draw(cursor, &sink);
    ASSERT_FALSE(sink.texts.empty());
    // The length is cut, not rounded: 1234.6 would otherwise read 1235.
    EXPECT_EQ(sink.texts.front(), L"1234");
    ZrdRaftJig rectangle(ZrdRaftJig::kRectangle, &raft);
    EXPECT_FALSE(rectangle.GetBasePoint(base));
}

} // namespace
} // namespace nostrel
