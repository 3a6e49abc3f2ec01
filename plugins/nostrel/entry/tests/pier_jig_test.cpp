// The pier jig: the five reference points, the preview's translation against Apply's written
// place, rotation towards the cursor about the base point, and the two-corner size.
#include <gtest/gtest.h>

#include "plugins/nostrel/entry/pier_jig.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace nostrel {
namespace {

sys::JigCursor At(double x, double y) {
    sys::JigCursor c;
    c.point = sys::Point3d(x, y, 0);
    return c;
}

TEST(PierJig, FiveTimesNextInsertionModeIsBackAtTheFirst) {
    ZrdZD pier;
    XZDJig jig(&pier, true);
    for (int expected : {1, 2, 3, 4, 0}) {
        jig.NextInsertionMode();
        EXPECT_EQ(jig.insertionMode, expected);
    }
}

TEST(PierJig, TheCentreHeldAtTheCursorIsDrawnMovedAndAppliedAtTheCorner) {
    ZrdZD pier;
    pier.length = 1200;
    pier.width = 800;
    XZDJig jig(&pier, true);
    jig.insertionMode = 4;
    drawtest::RecordingSink sink;
    jig.Draw(At(5000, 5000), &sink);
    // The preview leaves the pier at the cursor and moves only the picture.
    EXPECT_EQ(pier.insertPoint.x, 5000.0);
    const auto moves = sink.CallsOf("TranslateBy");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].args[0], -600.0);
    EXPECT_EQ(moves[0].args[1], -400.0);
    EXPECT_EQ(sink.CallsOf("PushMatrix").size(), sink.CallsOf("PopMatrix").size());
    jig.Apply(sys::Point2d(5000, 5000));
    EXPECT_EQ(pier.insertPoint.x, 4400.0);
    EXPECT_EQ(pier.insertPoint.y, 4600.0);
}

TEST(PierJig, InRotationModeThePierTurnsAboutTheBasePointTowardsTheCursor) {
    ZrdZD pier;
    XZDJig jig(&pier, true);
    jig.rotateMode = 1;
    drawtest::RecordingSink before;
    // No base point yet: the pier follows the cursor.
    jig.Draw(At(300, 400), &before);
    EXPECT_EQ(pier.insertPoint.x, 300.0);
    // The rubber line would come first, before the pier's own drawing (and its hatch lines).
    ASSERT_FALSE(before.calls.empty());
    EXPECT_NE(before.calls.front().op, "DrawLine2d");
    jig.SetBasePoint(sys::Point2d(0, 0));
    drawtest::RecordingSink sink;
    jig.Draw(At(0, 1000), &sink);
    EXPECT_NEAR(pier.xAxis.x, 0.0, 1e-12);
    EXPECT_NEAR(pier.xAxis.y, 1.0, 1e-12);
    EXPECT_EQ(pier.insertPoint.x, 0.0);
    ASSERT_FALSE(sink.lines.empty());
    EXPECT_EQ(sink.lines[0].a.y, 1000.0);
    EXPECT_EQ(sink.lines[0].b.y, 0.0);
}

TEST(PierJig, DrawnByTwoCornersThePierSpansTheirBox) {
    ZrdZD pier;
    XZDJig jig(&pier, false);
    drawtest::RecordingSink none;
    jig.Draw(At(400, 2600), &none);
    EXPECT_TRUE(none.calls.empty());
    jig.SetBasePoint(sys::Point2d(1000, 2000));
    drawtest::RecordingSink sink;
    jig.Draw(At(400.7, 2600.9), &sink);
    EXPECT_EQ(pier.insertPoint.x, 400.7);
    EXPECT_EQ(pier.insertPoint.y, 2000.0);
    EXPECT_EQ(pier.length, 599);
    EXPECT_EQ(pier.width, 600);
    // Apply places nothing while drawing by corners.
    jig.Apply(sys::Point2d(9000, 9000));
    EXPECT_EQ(pier.insertPoint.x, 400.7);
}

TEST(PierJig, TheStateCopiedToAnotherJigIsWhole) {
    ZrdZD pier;
    XZDJig a(&pier, false);
    a.rotateMode = 1;
    a.insertionMode = 3;
    a.SetBasePoint(sys::Point2d(7, 8));
    ZrdZD other;
    XZDJig b(&other, true);
    CopyPierJigState(b, a);
    EXPECT_EQ(b.rotateMode, 1);
    EXPECT_EQ(b.insertionMode, 3);
    EXPECT_EQ(b.basePointSet, 1);
    EXPECT_EQ(b.basePoint.y, 8.0);
    EXPECT_EQ(b.pier, &pier);
    EXPECT_FALSE(b.placing);
}

} // namespace
} // namespace nostrel
