// The construction line and the 3D line: records, drawing, grips, grip moves and
// transformation.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tolvek/sys/builtin/tests/builtin_fixtures.h"
#include "tolvek/sys/builtin/zr_line2d.h"
#include "tolvek/sys/builtin/zr_line3d.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace {

using namespace builtintest;
using sys::Color;
using sys::Matrix44;
using sys::ZrLine2d;
using sys::ZrLine3d;

constexpr double kLinePi = 3.14159265358979323846;

TEST(ZrLine2d, RecordIsVersionColourAndLayerThenBothEnds) {
    ZrLine2d line({1.5, -2}, {1000, 0.25});
    // The top byte 0xC2 of this colour does not reach the record. Its place is taken by the layer,
    // so 0xC2FF0000 on layer 3 is written as 0x03FF0000.
    line.SetColor(Color(0xC2FF0000));
    line.SetLayer(3);
    const auto expected = Bytes().U8(0).U32(0x03FF0000).F64(1.5).F64(-2).F64(1000).F64(0.25).data;
    EXPECT_EQ(RecordOf(line), expected);
    EXPECT_EQ(expected.size(), 37u);

    ZrLine2d back;
    ReadRecord(back, expected);
    EXPECT_EQ(back.Layer(), 3);
    // Reading splits the value again: the top byte goes to the layer and the colour comes back
    // with that byte zero.
    EXPECT_EQ(back.GetColor().Value(), 0x00FF0000u);
    EXPECT_TRUE(back.Start().IsEqual({1.5, -2}));
    EXPECT_TRUE(back.End().IsEqual({1000, 0.25}));
}

// Unlike the construction line, the 3D line writes no version, colour or layer, so the colour set
// here leaves no trace in the 6 * 8 = 48 bytes.
TEST(ZrLine3d, RecordIsBothEndsAlone) {
    ZrLine3d line({1, 2, 3}, {4, 5, 6});
    line.SetColor(Color::FromRgb(9, 9, 9));
    const auto expected = Bytes().F64(1).F64(2).F64(3).F64(4).F64(5).F64(6).data;
    EXPECT_EQ(RecordOf(line), expected);
    EXPECT_EQ(expected.size(), 48u);
}

TEST(ZrLine2d, DrawsOneSegmentInItsOwnColourUnlessThePenIsGiven) {
    ZrLine2d line({0, 0}, {1000, 500});
    RecordingDraw plain;
    line.WorldDraw(&plain, 0);
    EXPECT_EQ(plain.calls, (std::vector<std::string>{"SetColor 255 255 255", "DrawLine2d 0 0 1000 500"}));

    line.SetColor(Color::FromRgb(1, 2, 3));
    RecordingDraw coloured;
    line.WorldDraw(&coloured, 1);
    EXPECT_EQ(coloured.calls, (std::vector<std::string>{"SetColor 1 2 3", "DrawLine2d 0 0 1000 500"}));

    RecordingDraw pen;
    line.DrawInPenColor(&pen, nullptr);
    EXPECT_EQ(pen.calls, (std::vector<std::string>{"DrawLine2d 0 0 1000 500"}));
    EXPECT_STREQ(line.DisplayName(), L"辅助线");
}

TEST(ZrLine3d, DrawsOneSegmentInThePenTheCallerSet) {
    ZrLine3d line({0, 0, 0}, {1, 2, 3});
    line.SetColor(Color::FromRgb(1, 2, 3));
    // Neither mode brings a SetColor call, although the line has a colour of its own; whoever
    // draws it must set the pen first.
    for (int mode : {0, 255}) {
        RecordingDraw draw;
        line.WorldDraw(&draw, mode);
        EXPECT_EQ(draw.calls, (std::vector<std::string>{"DrawLine3d 0 0 0 1 2 3"}));
    }
    RecordingDraw pen;
    line.DrawInPenColor(&pen, nullptr);
    EXPECT_EQ(pen.calls, (std::vector<std::string>{"DrawLine3d 0 0 0 1 2 3"}));
    EXPECT_STREQ(line.DisplayName(), L"3D直线");
}

TEST(ZrLine2d, GripsAreMadeByTheListAtBothEnds) {
    ZrLine2d line({1, 2}, {3, 4});
    GripList grips;
    line.GetGrips(&grips);
    ASSERT_EQ(grips.entries.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // The entries of the 2D line are not marked ready, while those of the 3D line are. Indices
        // count from one: 1 is the start and 2 the end.
        EXPECT_FALSE(grips.entries[i].ready);
        EXPECT_EQ(grips.entries[i].grip->Index(), static_cast<int>(i) + 1);
    }
    Point3d p;
    grips.entries[1].grip->Position(p);
    EXPECT_TRUE(p.IsEqual({3, 4, 0}));
}

// One drag: the grip index, the offset added to that end, the size of a pixel in drawing units,
// and both ends as they should be afterwards.
struct DragCase {
    const char* what;
    int grip;
    Point3d offset;
    double pixel;
    Point2d start, end; // expected
};

class ZrLine2dDrag : public ::testing::TestWithParam<DragCase> {};

// A line from (0, 0) to (1000, 0) dragged by one of its grips.
TEST_P(ZrLine2dDrag, MovesSnapsAndKeepsTheEndsApart) {
    const DragCase& c = GetParam();
    ZrLine2d line({0, 0}, {1000, 0});
    // The grip is built from its index alone, with a default position, so the result can depend
    // only on the line's ends and the offset.
    sys::Grip grip(Point3d(), c.grip);
    line.MoveGrip(&grip, {c.offset, c.pixel}, false, true);
    EXPECT_TRUE(line.Start().IsEqual(c.start)) << line.Start().x << "," << line.Start().y;
    EXPECT_TRUE(line.End().IsEqual(c.end)) << line.End().x << "," << line.End().y;
}

// With a pixel of 10, an end 150 off the horizontal snaps back to y = 0 but one 250 off stays, so
// the reach lies between 15 and 25 pixels. With a pixel of 1, a start at x = 990 snaps to the
// other end's 1000. A pixel size of 0 turns snapping off. When the ends would coincide, it is the
// end that is placed 100 to the right of the start, even if the start was dragged: (1000, 0) gives
// an end at (1100, 0).
INSTANTIATE_TEST_SUITE_P(
    Cases, ZrLine2dDrag,
    ::testing::Values(DragCase{"snapsBackToHorizontal", 2, {3, 150, 0}, 10, {0, 0}, {1003, 0}},
                      DragCase{"beyondTheSnap", 2, {0, 250, 0}, 10, {0, 0}, {1000, 250}},
                      DragCase{"startSnapsToVertical", 1, {990, 3000, 0}, 1, {1000, 3000}, {1000, 0}},
                      DragCase{"endOntoStart", 2, {-1000, 0, 0}, 10, {0, 0}, {100, 0}},
                      DragCase{"startOntoEnd", 1, {1000, 0, 0}, 10, {1000, 0}, {1100, 0}},
                      DragCase{"noPixelSizeNoSnap", 2, {3, 150, 0}, 0, {0, 0}, {1003, 150}},
                      DragCase{"otherGripMovesNothing", 3, {5, 5, 0}, 10, {0, 0}, {1000, 0}}),
    [](const auto& info) { return std::string(info.param.what); });

// Both ends coincide from the outset, yet an index that belongs to neither end must not trigger
// the step that pushes coinciding ends apart.
TEST(ZrLine2d, AZeroLineDraggedByAnUnknownGripStaysZero) {
    ZrLine2d line({5, 5}, {5, 5});
    sys::Grip grip(Point3d(), 7);
    line.MoveGrip(&grip, {{1, 1, 0}, 1}, false, true);
    EXPECT_TRUE(line.End().IsEqual({5, 5}));
}

// The 3D line adds the offset in all three coordinates: (1, 2, 3) plus (1, 1, 1) is (2, 3, 4). Its
// handling of unknown indices differs from the 2D line, which ignores them.
TEST(ZrLine3d, GripObjectsAtBothEndsAndTheirMoves) {
    ZrLine3d line({1, 2, 3}, {4, 5, 6});
    GripList grips;
    line.GetGrips(&grips);
    ASSERT_EQ(grips.entries.size(), 2u);
    EXPECT_TRUE(grips.entries[0].ready && grips.entries[1].ready);
    Point3d p;
    grips.entries[1].grip->Position(p);
    EXPECT_TRUE(p.IsEqual({4, 5, 6}));

    line.MoveGrip(grips.entries[0].grip.get(), {{1, 1, 1}, 1}, false, true);
    EXPECT_TRUE(line.Start().IsEqual({2, 3, 4}));
    line.MoveGrip(grips.entries[1].grip.get(), {{-4, -5, -6}, 1}, false, true);
    EXPECT_TRUE(line.End().IsEqual({0, 0, 0}));
    // Any other index stands for the end.
    sys::Grip other(Point3d(), 9);
    line.MoveGrip(&other, {{1, 0, 0}, 1}, false, true);
    EXPECT_TRUE(line.End().IsEqual({1, 0, 0}));
}

// The tolerance is needed because the cosine of a rounded quarter turn is a tiny number rather
// than zero.
void ExpectNear(const Point2d& a, const Point2d& b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST(ZrLines, TransformByRotationAndMirror) {
    // A quarter turn about the origin, then a move by (10, 0).
    const Matrix44 turn =
        Matrix44::Multiply(Matrix44::Rotation(0, 0, 1, kLinePi / 2), Matrix44::Translation(10, 0, 0));
    const Matrix44 mirror = Matrix44::Scaling(-1, 1, 1);

    // The left factor of Multiply acts first: (100, 0) turns to (0, 100) and then moves to (10,
    // 100), and (100, 50) goes through (-50, 100) to (-40, 100). In the other order the start
    // would land at (0, 110).
    ZrLine2d line({100, 0}, {100, 50});
    line.TransformBy(turn);
    ExpectNear(line.Start(), {10, 100});
    ExpectNear(line.End(), {-40, 100});
    line.TransformBy(mirror);
    ExpectNear(line.Start(), {-10, 100});
    ExpectNear(line.End(), {40, 100});

    ZrLine3d line3({100, 0, 7}, {0, 0, -7});
    line3.TransformBy(turn);
    EXPECT_NEAR(line3.Start().x, 10, 1e-9);
    EXPECT_NEAR(line3.Start().y, 100, 1e-9);
    // Neither the turn about the z axis nor the move touches z, so it is compared exactly, unlike
    // x and y.
    EXPECT_EQ(line3.Start().z, 7);
    line3.TransformBy(mirror);
    EXPECT_NEAR(line3.Start().x, -10, 1e-9);
    EXPECT_NEAR(line3.End().x, -10, 1e-9);
    EXPECT_EQ(line3.End().z, -7);
}

TEST(ZrLines, ShowOnlyTheEntityProperties) {
    ZrLine2d line;
    ZrLine3d line3;
    // The casts give both list elements one type; a braced list of two different pointer types
    // would not compile in a range-based for.
    for (sys::Entity* e : {static_cast<sys::Entity*>(&line), static_cast<sys::Entity*>(&line3)}) {
        PropertyRows rows;
        e->GetProperties(&rows);
        ASSERT_EQ(rows.rows.size(), 2u);
        EXPECT_EQ(rows.rows[0].name, L"图层");
        EXPECT_EQ(rows.rows[1].name, L"颜色");
    }
}

} // namespace
