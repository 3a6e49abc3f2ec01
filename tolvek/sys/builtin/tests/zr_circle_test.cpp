// The circle: record, drawing, grip, radius property and transformation.
#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "tolvek/sys/builtin/tests/builtin_fixtures.h"
#include "tolvek/sys/builtin/zr_circle.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace {

using namespace builtintest;
using sys::Color;
using sys::Matrix44;
using sys::Variant;
using sys::ZrCircle;

constexpr double kCirclePi = 3.14159265358979323846;

TEST(ZrCircle, RecordKeepsTheRadiusAsAFloat) {
    ZrCircle circle({5.5, -6}, 0.1);
    circle.SetColor(Color::FromRgb(0xAA, 0xBB, 0xCC));
    circle.SetLayer(4);
    // The 32-bit value carries the layer in its top byte, then blue, green and red: layer 4 with
    // AA, BB, CC gives 0x04CCBBAA. The size is 1 + 4 + 8 + 8 + 4 = 25 bytes.
    const auto expected = Bytes().U8(0).U32(0x04CCBBAA).F64(5.5).F64(-6).F32(0.1f).data;
    EXPECT_EQ(RecordOf(circle), expected);
    EXPECT_EQ(expected.size(), 25u);

    ZrCircle back;
    ReadRecord(back, expected);
    EXPECT_EQ(back.Radius(), static_cast<double>(0.1f));
    EXPECT_TRUE(back.Center().IsEqual({5.5, -6}));
    EXPECT_EQ(back.Layer(), 4);
}

TEST(ZrCircle, ARadiusBeyondTheFloatRangeIsWrittenAsTheLargestFloat) {
    ZrCircle circle({0, 0}, 1e300);
    const auto record = RecordOf(circle);
    ZrCircle back;
    ReadRecord(back, record);
    EXPECT_EQ(back.Radius(), static_cast<double>(FLT_MAX));
}

TEST(ZrCircle, DrawsInItsOwnColourUnlessThePenIsGiven) {
    ZrCircle circle({1, 2}, 300);
    RecordingDraw draw;
    circle.WorldDraw(&draw, 0);
    EXPECT_EQ(draw.calls, (std::vector<std::string>{"SetColor 255 255 255", "DrawCircle 1 2 0 300"}));
    RecordingDraw pen;
    circle.DrawInPenColor(&pen, nullptr);
    EXPECT_EQ(pen.calls, (std::vector<std::string>{"DrawCircle 1 2 0 300"}));
}

TEST(ZrCircle, TheGripMovesTheCentre) {
    ZrCircle circle({1, 2}, 300);
    GripList grips;
    circle.GetGrips(&grips);
    ASSERT_EQ(grips.entries.size(), 1u);
    EXPECT_TRUE(grips.entries[0].ready);
    EXPECT_EQ(grips.entries[0].grip->Index(), 1);
    // The offset's z of 30 has no effect because the centre is a 2D point: (1, 2) becomes (11,
    // 22).
    circle.MoveGrip(grips.entries[0].grip.get(), {{10, 20, 30}, 1}, false, true);
    EXPECT_TRUE(circle.Center().IsEqual({11, 22}));
    EXPECT_EQ(circle.Radius(), 300);
    // A grip with an index other than 1 leaves the circle where it is.
    sys::Grip other(Point3d(), 2);
    circle.MoveGrip(&other, {{10, 20, 30}, 1}, false, true);
    EXPECT_TRUE(circle.Center().IsEqual({11, 22}));
}

TEST(ZrCircle, RadiusPropertyTakesValuesAboveOne) {
    ZrCircle circle({0, 0}, 300);
    PropertyRows rows;
    circle.GetProperties(&rows);
    // The radius row comes third, after the rows of the entity itself.
    ASSERT_EQ(rows.rows.size(), 3u);
    EXPECT_EQ(rows.rows[2].category, L"圆");
    EXPECT_EQ(rows.rows[2].name, L"半径");
    EXPECT_EQ(rows.rows[2].value.Type(), Variant::kDouble);
    EXPECT_EQ(rows.rows[2].value.ToDouble(), 300.0);

    // The lower bound is exclusive, so 1 is refused while 1.5 is applied. 300 is refused because
    // it equals the current radius, and 1e300 although it is finite.
    const std::pair<double, bool> cases[] = {{1, false},     {300, false}, {-5, false},
                                             {1e300, false}, {NAN, false}, {1.5, true}};
    for (const auto& [value, applied] : cases) {
        // Each case needs a new circle, since an applied value would change what counts as
        // unchanged for the next.
        ZrCircle c({0, 0}, 300);
        Variant v = Variant::FromDouble(value);
        EXPECT_EQ(c.SetProperty(L"半径", &v), applied) << value;
        EXPECT_EQ(c.Radius(), applied ? value : 300.0) << value;
    }
    Variant v = Variant::FromDouble(5);
    EXPECT_FALSE(circle.SetProperty(L"字高", &v));
}

TEST(ZrCircle, TransformByMovesTheCentreAndKeepsTheRadius) {
    ZrCircle circle({100, 0}, 50);
    // The quarter turn takes (100, 0) to (0, 100) and the scaling to (0, 200). The radius stays 50
    // even though the matrix doubles lengths.
    circle.TransformBy(Matrix44::Multiply(Matrix44::Rotation(0, 0, 1, kCirclePi / 2), Matrix44::Scaling(2, 2, 2)));
    EXPECT_NEAR(circle.Center().x, 0, 1e-9);
    EXPECT_NEAR(circle.Center().y, 200, 1e-9);
    EXPECT_EQ(circle.Radius(), 50);
    circle.TransformBy(Matrix44::Scaling(1, -1, 1));
    EXPECT_NEAR(circle.Center().y, -200, 1e-9);
}

} // namespace
