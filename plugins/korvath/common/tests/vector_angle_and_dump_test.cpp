/*
 * Checks the angle between two plan vectors and the text dump of a polyline. The angle cases run
 * through a table that includes zero vectors and a pair whose cosine rounds above 1. The dump goes
 * into a string stream and is compared character for character, so line ends and the six decimals
 * are part of what is fixed here.
 */
#include <cmath>
#include <numbers>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/polyline_dump.h"
#include "plugins/korvath/common/vector_angle.h"

namespace korvath {
namespace {

TEST(AngleBetween, RadiansBetweenPlanDirections)
{
    struct Case {
        sys::Point2d a;
        sys::Point2d b;
        double want;
    };
    const double pi = std::numbers::pi;
    const Case cases[] = {
        {{1, 0}, {0, 5}, pi / 2},            // a quarter turn, lengths do not matter
        {{1, 0}, {-3, 0}, pi},               // opposite
        {{2, 2}, {1, 0}, pi / 4},            // 45 degrees
        {{1, 0}, {1, -1}, pi / 4},           // no sign: the smaller angle either way
        {{-1.34, 5.25}, {-1.34, 5.25}, 0.0}, // equal: the cosine rounds to 1.0000000000000002
        {{0, 0}, {1, 0}, 0.0},               // no length
        {{1, 0}, {0, 0}, 0.0},
    };
    for (const Case& c : cases) {
        const double got = AngleBetween(c.a, c.b);
        // std::acos gives NaN for anything above 1, so a cosine of 1.0000000000000002 has to be
        // limited before the call.
        EXPECT_FALSE(std::isnan(got)) << c.a.x << "," << c.a.y;
        EXPECT_NEAR(got, c.want, 1e-12) << c.a.x << "," << c.a.y << " / " << c.b.x << "," << c.b.y;
    }
}

TEST(DumpPolyline, CommandLineSourceLinesOrBothThenAnEmptyLine)
{
    const std::vector<sys::Point2d> points{{0, 0}, {1200.5, -3}};
    struct Case {
        unsigned flags;
        const char* want;
    };
    // The two flags can be combined, and the command line then comes before the source lines. The
    // empty line at the end does not depend on them, so flags 0 still write one newline.
    const Case cases[] = {
        {kDumpCadCommand, "PLINE 0.000000,0.000000 1200.500000,-3.000000 c\n\n"},
        {kDumpSourceLines,
         "points.clear();\n"
         "points.push_back(sys::Point2d(0.000000, 0.000000));\n"
         "points.push_back(sys::Point2d(1200.500000, -3.000000));\n\n"},
        {kDumpCadCommand | kDumpSourceLines,
         "PLINE 0.000000,0.000000 1200.500000,-3.000000 c\n"
         "points.clear();\n"
         "points.push_back(sys::Point2d(0.000000, 0.000000));\n"
         "points.push_back(sys::Point2d(1200.500000, -3.000000));\n\n"},
        {0, "\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        DumpPolyline(points, c.flags, out);
        EXPECT_EQ(out.str(), c.want) << c.flags;
    }
}

TEST(DumpPolyline, AHugeCoordinateIsWrittenWhole)
{
    std::ostringstream out;
    DumpPolyline({{1e300, 0}}, kDumpCadCommand, out);
    // 1e300 has 301 digits before the point, then ".000000".
    const std::string text = out.str();
    // 301 digits and the seven characters of ".000000" are the x value alone; the command word and
    // y make the text longer still.
    ASSERT_GT(text.size(), 301u + 7u);
    EXPECT_NE(text.find(".000000,0.000000 c"), std::string::npos);
}

} // namespace
} // namespace korvath
