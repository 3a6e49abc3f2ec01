// Drawing a strip footing along a picked line: the chosen section line lands on the line.
#include "plugins/korvath/stripfooting/zrd_shape_basic_jig.h"

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace korvath {
namespace {

using Jig = ZrdShapeBasic::ZrdShapeBasicJig;

// The axis is moved by the opposite of the chosen line's offset. Without presses, anchor 1 is the
// left outer edge at +720, so the axis goes to -720 and the edge lands on y 0. Four presses reach
// anchor 0, the axis itself, which needs no shift.
TEST(ZrdShapeBasicJig, EachAnchorPutsItsLineOnThePickedLine) {
    testing::HostFixture host;
    // Space presses from the starting anchor 1: 1, 2, 3, 4, 0.
    const struct {
        int presses;
        double axis;
    } cases[] = {{0, -720}, {3, 720}, {4, 0}, {1, -120}, {2, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presses);
        ZrdShapeBasic footing;
        Jig jig(&footing);
        for (int i = 0; i < c.presses; ++i)
            jig.NextAnchor();
        jig.AddPoint({0, 0});
        jig.AddPoint({10000, 0});
        ASSERT_TRUE(jig.Finish());
        EXPECT_DOUBLE_EQ(footing.start.y, c.axis);
        EXPECT_DOUBLE_EQ(footing.end.y, c.axis);
        EXPECT_DOUBLE_EQ(footing.end.x, 10000);
        // A successful Finish also clears the point count.
        EXPECT_EQ(jig.pointCount, 0);
    }
}

TEST(ZrdShapeBasicJig, FivePressesComeBackToTheAnchor) {
    ZrdShapeBasic footing;
    Jig jig(&footing);
    for (int i = 0; i < 5; ++i)
        jig.NextAnchor();
    EXPECT_EQ(jig.anchor, 1);
}

// The limit is inclusive: 99 is refused and 100 accepted. A refusal leaves the end already written
// to the footing, and the shift acts only across the line, so x stays 99.
TEST(ZrdShapeBasicJig, AnEndCloserThanAHundredIsRefused) {
    testing::HostFixture host;
    for (const double length : {99.0, 100.0}) {
        ZrdShapeBasic footing;
        Jig jig(&footing);
        jig.AddPoint({0, 0});
        jig.AddPoint({length, 0});
        EXPECT_EQ(jig.Finish(), length >= 100.0) << length;
        if (length < 100.0) {
            jig.AddPoint({500, 500});
            EXPECT_EQ(footing.end.x, 99.0) << "after a refusal later points are ignored";
        }
    }
}

TEST(ZrdShapeBasicJig, ThePreviewFollowsTheCursorShiftedOntoThePickedLine) {
    testing::HostFixture host;
    ZrdShapeBasic footing;
    Jig jig(&footing);
    drawtest::RecordingSink before;
    sys::JigCursor cursor;
    cursor.point = sys::Point3d(10000, 0, 0);
    jig.Draw(cursor, &before);
    EXPECT_TRUE(before.calls.empty()) << "nothing before the start";
    jig.AddPoint({0, 0});
    drawtest::RecordingSink sink;
    jig.Draw(cursor, &sink);
    // Drawing the preview writes the cursor position into the footing, so it changes the entity as
    // well as showing it.
    EXPECT_EQ(footing.end.x, 10000);
    // Anchor 1: the left outer edge lies on the picked line y = 0.
    double top = -1e9;
    for (const drawtest::Segment& s : sink.lines)
        top = std::max(top, s.a.y);
    EXPECT_DOUBLE_EQ(top, 0.0);
    // One push matched by one pop keeps the preview's matrix from affecting what is drawn
    // afterwards.
    EXPECT_EQ(sink.CallsOf("PushMatrix").size(), 1u);
    EXPECT_EQ(sink.CallsOf("PopMatrix").size(), 1u);
}

} // namespace
} // namespace korvath
