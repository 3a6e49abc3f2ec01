// Placing a footing: two corners, three points, an insertion point, and the refusal of one
// too small or lying within an existing footing.
#include "plugins/korvath/footing/zrd_foot_jig.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace korvath {
namespace {

using Jig = ZrdFoot::ZrdFootJig;

sys::JigCursor CursorAt(double x, double y) {
    sys::JigCursor cursor;
    cursor.point = sys::Point3d(x, y, 0.0);
    return cursor;
}

// Sizes tier 0 alone and leaves everything else as ForKind sets it; a test that needs a position
// or a turn sets it afterwards.
ZrdFoot RectangularFooting(double length, double width) {
    FootingParams params = FootingParams::ForKind(FootingBlock::kRectangular);
    params.tiers[0].length = length;
    params.tiers[0].width = width;
    return ZrdFoot(params);
}

TEST(ZrdFootJig, TwoCornersPreviewAndFinish) {
    testing::HostFixture host;
    ZrdFoot foot = RectangularFooting(1400, 1400);
    Jig jig(Jig::kTwoCorners, &foot);
    drawtest::RecordingSink before;
    jig.Draw(CursorAt(50, 50), &before);
    EXPECT_TRUE(before.calls.empty()) << "nothing before the first point";

    jig.AddPoint({1000, 1000});
    drawtest::RecordingSink sink;
    jig.Draw(CursorAt(2500, 1800), &sink);
    // Draw writes the previewed size into the footing itself. Here that is 2500 - 1000 + 0.5 =
    // 1500.5 by 1800 - 1000 + 0.5 = 800.5; the extra half belongs to the preview, as Finish below
    // stores the plain differences 1500 and 800.
    EXPECT_DOUBLE_EQ(foot.params.tiers[0].length, 1500.5);
    EXPECT_DOUBLE_EQ(foot.params.tiers[0].width, 800.5);
    EXPECT_FALSE(sink.calls.empty());

    jig.AddPoint({2500, 1800});
    ASSERT_TRUE(jig.Finish());
    EXPECT_DOUBLE_EQ(foot.params.tiers[0].x, 1000);
    EXPECT_DOUBLE_EQ(foot.params.tiers[0].y, 1000);
    EXPECT_DOUBLE_EQ(foot.params.tiers[0].length, 1500);
    EXPECT_DOUBLE_EQ(foot.params.tiers[0].width, 800);
    EXPECT_EQ(jig.count, 0);

    // Each side must exceed 100: a side of exactly 100 is refused whichever direction it lies in,
    // and 101 passes. The same jig serves all three rows, so a refused Finish must not leave picks
    // behind that would spoil the next pair.
    const struct {
        sys::Point2d a, b;
        bool accepted;
    } sizes[] = {{{0, 0}, {100, 500}, false}, {{0, 0}, {500, 100}, false}, {{0, 0}, {101, 101}, true}};
    for (const auto& s : sizes) {
        jig.AddPoint(s.a);
        jig.AddPoint(s.b);
        EXPECT_EQ(jig.Finish(), s.accepted) << s.b.x << " x " << s.b.y;
    }
    EXPECT_FALSE(jig.Finish()) << "no points";
}

TEST(ZrdFootJig, ThreePointsTakeTheSideAndTheWidth) {
    testing::HostFixture host;
    // The footing extends from its corner along the rotation and to the left of it, so the corner
    // and angle depend on the side the third point lies on. In the first row the side runs down
    // from (0, 1000), yet with c to its west the result starts at (0, 0) and points up, at pi / 2.
    // In the second row c lies below the side, so the angle stays 0 and the corner drops by the
    // width to y -400. Only the distance of c from the side counts, not its position along it.
    const struct {
        sys::Point2d a, b, c;
        double x, y, length, width, rotation;
    } cases[] = {
        {{0, 1000}, {0, 0}, {-600, 500}, 0, 0, 1000, 600, std::numbers::pi / 2},
        {{0, 0}, {1000, 0}, {500, -400}, 0, -400, 1000, 400, 0},
    };
    for (const auto& c : cases) {
        ZrdFoot foot = RectangularFooting(1400, 1400);
        Jig jig(Jig::kThreePoints, &foot);
        sys::Point3d base;
        EXPECT_FALSE(jig.GetBasePoint(base));
        jig.AddPoint(c.a);
        ASSERT_TRUE(jig.GetBasePoint(base));
        EXPECT_DOUBLE_EQ(base.x, c.a.x);
        jig.AddPoint(c.b);
        // A base point is offered only while exactly one point is picked: the call fails before
        // the first point and again after the second.
        EXPECT_FALSE(jig.GetBasePoint(base));
        // Finish is tried on a copy so that the original jig still holds its two points when the
        // third is added.
        EXPECT_FALSE(Jig(jig).Finish()) << "two points are not enough";
        jig.AddPoint(c.c);
        ASSERT_TRUE(jig.Finish());
        const FootingTier& t = foot.params.tiers[0];
        EXPECT_NEAR(t.x, c.x, 1e-9);
        EXPECT_NEAR(t.y, c.y, 1e-9);
        EXPECT_NEAR(t.length, c.length, 1e-9);
        EXPECT_NEAR(t.width, c.width, 1e-9);
        EXPECT_NEAR(foot.params.rotation, c.rotation, 1e-12);
    }
}

// The three-point preview: a rubber line after one point, both sides and the footing after
// two, with the cursor as the third point.
TEST(ZrdFootJig, ThreePointPreview) {
    testing::HostFixture host;
    ZrdFoot foot = RectangularFooting(1400, 1400);
    Jig jig(Jig::kThreePoints, &foot);
    drawtest::RecordingSink none;
    jig.Draw(CursorAt(5, 5), &none);
    EXPECT_TRUE(none.calls.empty());
    jig.AddPoint({0, 0});
    drawtest::RecordingSink rubber;
    jig.Draw(CursorAt(1000, 0), &rubber);
    EXPECT_EQ(rubber.calls.size(), 1u);
    EXPECT_EQ(rubber.CallsOf("DrawLine2d").size(), 1u);
    jig.AddPoint({1000, 0});
    drawtest::RecordingSink sides;
    jig.Draw(CursorAt(500, -400), &sides);
    EXPECT_GT(sides.CallsOf("DrawLine2d").size(), 2u) << "the two sides and the footing";
    // The same geometry as the second row of the test above, reached through the cursor instead of
    // a third pick: the footing already carries the previewed corner and width.
    EXPECT_NEAR(foot.params.tiers[0].y, -400, 1e-9);
    EXPECT_NEAR(foot.params.tiers[0].width, 400, 1e-9);
    EXPECT_EQ(jig.count, 2) << "the cursor is no picked point";
}

TEST(ZrdFootJig, InsertionPointChoicesAndRotation) {
    testing::HostFixture host;
    ZrdFoot foot = RectangularFooting(1400, 1400);
    Jig jig(Jig::kInsertionPoint, &foot);
    // The choices are 0 to 4, four corners and the centre, so five steps lead back to 0.
    for (int i = 0; i < 5; ++i)
        jig.NextBasePoint();
    EXPECT_EQ(jig.insertion, 0) << "round after the centre";

    // The tier stores the lower left corner, so the pick is moved back by the part of the 1400
    // square lying before it: a full side gives 5000 - 1400 = 3600, the centre 5000 - 700 = 4300.
    const struct {
        int insertion;
        double x, y;
    } corners[] = {{0, 5000, 5000}, {1, 3600, 5000}, {2, 3600, 3600}, {3, 5000, 3600}, {4, 4300, 4300}};
    for (const auto& c : corners) {
        jig.insertion = c.insertion;
        jig.AddPoint({5000, 5000});
        ASSERT_TRUE(jig.Finish());
        EXPECT_DOUBLE_EQ(foot.params.tiers[0].x, c.x) << c.insertion;
        EXPECT_DOUBLE_EQ(foot.params.tiers[0].y, c.y) << c.insertion;
    }

    // The preview of a chosen insertion point draws the footing shifted, and the rotation
    // step turns it toward the cursor.
    jig.insertion = 4;
    drawtest::RecordingSink shifted;
    jig.Draw(CursorAt(100, 200), &shifted);
    // Unlike Finish, the preview leaves the cursor's own x of 100 in the tier rather than 100 -
    // 700; the shift goes through the one matrix pushed and popped around the drawing.
    EXPECT_DOUBLE_EQ(foot.params.tiers[0].x, 100);
    EXPECT_EQ(shifted.CallsOf("PushMatrix").size(), 1u);
    EXPECT_EQ(shifted.CallsOf("PopMatrix").size(), 1u);

    jig.insertion = 0;
    jig.AddPoint({1000, 1000});
    jig.rotating = true;
    drawtest::RecordingSink turning;
    // The cursor is straight above the picked corner, which gives a quarter turn. Finish then ends
    // the rotation step, so the jig can take a new insertion point.
    jig.Draw(CursorAt(1000, 2000), &turning);
    EXPECT_NEAR(foot.params.rotation, std::numbers::pi / 2, 1e-12);
    EXPECT_DOUBLE_EQ(foot.params.tiers[0].x, 1000) << "the picked corner stays";
    EXPECT_TRUE(turning.CallsOf("PushMatrix").empty());
    ASSERT_TRUE(jig.Finish());
    EXPECT_FALSE(jig.rotating);
}

// Keeps the placed footings alive, since the database is given plain pointers to them. Holding
// them by unique_ptr keeps their addresses fixed while the vector grows. The fixture is held by
// reference and must outlive this object.
class PlacedFootings {
public:
    explicit PlacedFootings(testing::HostFixture& host) : host_(host) {}
    void Add(double x, double y, double length, double width) {
        auto foot = std::make_unique<ZrdFoot>(RectangularFooting(length, width));
        foot->params.tiers[0].x = x;
        foot->params.tiers[0].y = y;
        ASSERT_NE(AppendEntityToFloor(foot.get(), &host_.database), 0u);
        owned_.push_back(std::move(foot));
    }

private:
    testing::HostFixture& host_;
    std::vector<std::unique_ptr<ZrdFoot>> owned_;
};

TEST(ZrdFootJig, RefusesAFootingWithinAnExistingOne) {
    testing::HostFixture host;
    PlacedFootings placed(host);
    placed.Add(0, 0, 1400, 1400);
    placed.Add(10000, 0, 3000, 3000);

    // A new footing is refused only when it lies wholly inside one existing footing, equal
    // outlines included. Partial overlap passes, and so does the reverse case, where -100 to 1500
    // encloses the square 0 to 1400.
    const struct {
        sys::Point2d a, b;
        bool accepted;
        const char* what;
    } cases[] = {
        {{0, 0}, {1400, 1400}, false, "exactly on an equal footing"},
        {{700, 0}, {2100, 1400}, true, "shifted by half its length"},
        {{9000, 100}, {10500, 1500}, true, "half outside the larger one"},
        {{10500, 100}, {11900, 1500}, false, "within the larger one, the smaller one in its box"},
        {{100, 100}, {1300, 1300}, false, "within the equal one"},
        {{-100, -100}, {1500, 1500}, true, "around the existing one"},
    };
    for (const auto& c : cases) {
        ZrdFoot foot = RectangularFooting(1400, 1400);
        Jig jig(Jig::kTwoCorners, &foot);
        jig.AddPoint(c.a);
        jig.AddPoint(c.b);
        EXPECT_EQ(jig.Finish(), c.accepted) << c.what;
    }

    // From the corner (1400, 0), turned by pi / 2, the length runs up to y 1400 and the width runs
    // left to x 0. That is the first placed square again, so the check has to compare turned
    // outlines and not stored corners.
    ZrdFoot rotated = RectangularFooting(1400, 1400);
    rotated.params.rotation = std::numbers::pi / 2;
    Jig byPoint(Jig::kInsertionPoint, &rotated);
    byPoint.AddPoint({1400, 0});
    EXPECT_FALSE(byPoint.Finish()) << "turned a quarter onto the same square";
}

} // namespace
} // namespace korvath
