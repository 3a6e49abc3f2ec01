/*
 * Checks how a shape code is turned into points added to a bar's path, in plan, in space and as a
 * drawn symbol. The tests start from a straight bar of 1000 along x and compare the complete path
 * afterwards. At the far end points are appended; at the start they go in front, in reverse order,
 * so the path still runs from one tip to the other. Codes that have no segments must leave the
 * path untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/korvath/bars/rebar_shape_code.h"

namespace korvath {
namespace {

std::int32_t RebarShapeCodePathsW(int length, int turn) { return length * 512 + (turn > 0 ? 256 : 0) + (turn < 0 ? -turn : turn); }

// The segment count sits in the low three bits with the kind above it. The loop does not check its
// index, so pass no more segments than the words array holds.
RebarShapeCode Code(int kind, std::initializer_list<std::pair<int, int>> segments)
{
    RebarShapeCode c;
    c.header = static_cast<std::int16_t>(kind << 3 | static_cast<int>(segments.size()));
    int i = 0;
    for (const auto& [length, turn] : segments) c.words[i++] = RebarShapeCodePathsW(length, turn);
    return c;
}

using Path2 = std::vector<sys::Point2d>;
using Path3 = std::vector<sys::Point3d>;

Path2 Bar2() { return {{0, 0}, {1000, 0}}; }
Path3 Bar3() { return {{0, 0, 0}, {1000, 0, 0}}; }

// ASSERT_EQ leaves this helper when the sizes differ, which keeps the loop from indexing past the
// shorter path; the calling test carries on. The tolerance absorbs rounding from sines and
// cosines.
void ExpectPath(const Path2& got, const Path2& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-6) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-6) << i;
    }
}

void ExpectPath(const Path3& got, const Path3& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-6) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-6) << i;
        EXPECT_NEAR(got[i].z, want[i].z, 1e-6) << i;
    }
}

TEST(RebarShapeCodePathTest, PlanPathAtEitherEnd)
{
    const RebarShapeCode rise = Code(0, {{200, 90}});
    const RebarShapeCode hookBack = Code(0, {{200, 90}, {100, 90}});
    // A fixedLength of -1 uses the code's own lengths, while 50 replaces both 200 and 100. At the
    // start the turns are reflected, so a rise goes to +y at either end. The mirrored flag flips
    // it to -y.
    struct Case {
        RebarShapeCode code;
        bool atStart;
        bool mirrored;
        int fixedLength;
        Path2 want;
    } cases[] = {
        {rise, false, false, -1, {{0, 0}, {1000, 0}, {1000, 200}}},
        {rise, true, false, -1, {{0, 200}, {0, 0}, {1000, 0}}},
        {rise, false, true, -1, {{0, 0}, {1000, 0}, {1000, -200}}},
        {rise, true, true, -1, {{0, -200}, {0, 0}, {1000, 0}}},
        {hookBack, false, false, -1, {{0, 0}, {1000, 0}, {1000, 200}, {900, 200}}},
        {hookBack, true, false, -1, {{100, 200}, {0, 200}, {0, 0}, {1000, 0}}},
        {hookBack, false, false, 50, {{0, 0}, {1000, 0}, {1000, 50}, {950, 50}}},
    };
    for (const Case& c : cases) {
        Path2 path = Bar2();
        RebarShapeCode::AppendPath2d(c.code, path, c.fixedLength, c.atStart, c.mirrored);
        // The helper reports just a point index, so the trace names the case that failed.
        SCOPED_TRACE(::testing::Message() << "start " << c.atStart << " mirrored " << c.mirrored);
        ExpectPath(path, c.want);
    }
}

TEST(RebarShapeCodePathTest, SpacePathMirrorsAtTheStartAndKeepsAMinimumLength)
{
    const sys::Point3d up{0, 0, 1};
    Path3 path = Bar3();
    // Both calls work on the same path, one at each end. The second must take its direction from
    // the first two points, which the first call has not moved.
    RebarShapeCode::AppendPath3d(Code(0, {{200, 90}}), 1, path, up, false, 0);
    RebarShapeCode::AppendPath3d(Code(0, {{200, 90}}), 1, path, up, true, 0);
    ExpectPath(path, {{0, 200, 0}, {0, 0, 0}, {1000, 0, 0}, {1000, 200, 0}});

    path = Bar3();
    // A sense of -1 reverses the rotation about the axis, so the same code bends to -y.
    RebarShapeCode::AppendPath3d(Code(0, {{200, 90}}), -1, path, up, false, 0);
    ExpectPath(path, {{0, 0, 0}, {1000, 0, 0}, {1000, -200, 0}});

    // Lengths of 0 and 30 are drawn 50 long; 80 stays 80.
    path = Bar3();
    // The last argument is the minimum length. The turn of -90 cancels the first one, and the turn
    // of 0 carries straight on: x goes 1000, 1050, 1130.
    RebarShapeCode::AppendPath3d(Code(0, {{0, 90}, {30, -90}, {80, 0}}), 1, path, up, false, 50);
    ExpectPath(path, {{0, 0, 0}, {1000, 0, 0}, {1000, 50, 0}, {1050, 50, 0}, {1130, 50, 0}});

    // About a horizontal axis across the bar, the bend goes down.
    path = Bar3();
    RebarShapeCode::AppendPath3d(Code(0, {{300, 90}}), 1, path, {0, 1, 0}, false, 0);
    ExpectPath(path, {{0, 0, 0}, {1000, 0, 0}, {1000, 0, -300}});
}

TEST(RebarShapeCodePathTest, SymbolPathDrawsHooksAsTickAndStroke)
{
    // The stroke of 120 runs back at 45 degrees to the bar, so it covers r ≈ 84.85 in both x and
    // y. It begins below the bar, after a tick of 60.
    const double r = 120 * std::sqrt(0.5);
    Path2 path = Bar2();
    RebarShapeCode::AppendSymbolPath(Code(18, {{120, 135}}), path, false, 1);
    ExpectPath(path, {{0, 0}, {1000, 0}, {1000, -60}, {1000 - r, -60 - r}});

    path = Bar2();
    // For a 180 degree hook the stroke runs back parallel to the bar, from x = 1000 to 880.
    RebarShapeCode::AppendSymbolPath(Code(3, {{120, 180}}), path, false, 1);
    ExpectPath(path, {{0, 0}, {1000, 0}, {1000, -60}, {880, -60}});

    path = Bar2();
    RebarShapeCode::AppendSymbolPath(Code(18, {{120, 135}}), path, true, 1);
    ExpectPath(path, {{r, -60 - r}, {0, -60}, {0, 0}, {1000, 0}});
}

TEST(RebarShapeCodePathTest, SymbolPathTurnsPlainSegmentsByTheSense)
{
    Path2 path = Bar2();
    // With sense 1 a turn of +90 goes to -y here, opposite to AppendPath2d; sense -1 takes it to
    // +y.
    RebarShapeCode::AppendSymbolPath(Code(0, {{200, 90}}), path, false, 1);
    RebarShapeCode::AppendSymbolPath(Code(0, {{200, 90}}), path, true, 1);
    ExpectPath(path, {{0, -200}, {0, 0}, {1000, 0}, {1000, -200}});

    path = Bar2();
    RebarShapeCode::AppendSymbolPath(Code(0, {{200, 90}}), path, false, -1);
    ExpectPath(path, {{0, 0}, {1000, 0}, {1000, 200}});
}

TEST(RebarShapeCodePathTest, CodesWithoutSegmentsAddNothing)
{
    RebarShapeCode symbol;
    // Header 33 has a count field of 1 and the word holds a real length, yet nothing may be drawn:
    // this kind and count together mark a symbol end. Testing the low bits alone would add a
    // point.
    symbol.header = 33;
    symbol.words[0] = RebarShapeCodePathsW(500, 90);
    for (const RebarShapeCode& code : {RebarShapeCode{}, symbol}) {
        for (bool atStart : {false, true}) {
            Path2 p2 = Bar2();
            RebarShapeCode::AppendPath2d(code, p2, -1, atStart, false);
            EXPECT_EQ(p2.size(), 2u);
            Path2 ps = Bar2();
            RebarShapeCode::AppendSymbolPath(code, ps, atStart, 1);
            EXPECT_EQ(ps.size(), 2u);
            Path3 p3 = Bar3();
            RebarShapeCode::AppendPath3d(code, 1, p3, {0, 0, 1}, atStart, 50);
            EXPECT_EQ(p3.size(), 2u);
        }
    }
}

} // namespace
} // namespace korvath
