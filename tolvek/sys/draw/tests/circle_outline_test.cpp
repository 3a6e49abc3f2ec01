// Chord counts of circle and arc outlines, and the fixed 61-point circle.
#include <gtest/gtest.h>

#include <cmath>

#include "tolvek/sys/draw/circle_outline.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/geometry/angle.h"

namespace {

using drawtest::RecordingSink;
using sys::kPi;

double Deg(double d) {
    return d * kPi / 180;
}

// Checks the pen's outline: begin, vertices, end, each vertex at distance r and no chord
// longer (in arc) than the limit. Returns the number of chords.
int CheckedChords(const RecordingSink& s, double r, int mode) {
    EXPECT_GE(s.pen.size(), 2u);
    EXPECT_EQ(s.pen.front().op, "Begin");
    EXPECT_EQ(s.pen.front().args[0], mode);
    EXPECT_EQ(s.pen.back().op, "End");
    EXPECT_EQ(s.pen.back().args[0], mode);
    const double limit = std::max(0.1 * r, 10.0);
    double px = s.pen.front().args[1], py = s.pen.front().args[2];
    for (std::size_t i = 1; i + 1 < s.pen.size(); ++i) {
        EXPECT_EQ(s.pen[i].op, "Vertex");
        const double x = s.pen[i].args[0], y = s.pen[i].args[1];
        EXPECT_NEAR(std::hypot(x, y), r, 1e-9 * std::max(r, 1.0));
        // chord c = 2 r sin(step / 2) <= arc length step * r
        EXPECT_LE(std::hypot(x - px, y - py), limit + 1e-9);
        px = x;
        py = y;
    }
    return mode == 2 ? static_cast<int>(s.pen.size()) - 1 : static_cast<int>(s.pen.size()) - 2;
}

TEST(PenDrawCircle, ChordCountsByRadius) {
    const struct {
        double radius;
        int chords;
    } cases[] = {{5, 4}, {10, 8}, {20, 16}, {50, 32}, {-50, 32}, {100, 64}, {1000, 64}, {1e6, 64}, {0, 4}};
    for (const auto& c : cases) {
        RecordingSink s;
        sys::PenDrawCircle(&s, c.radius);
        const double r = std::fabs(c.radius);
        EXPECT_EQ(CheckedChords(s, r, 2), c.chords) << "radius " << c.radius;
        // The loop is closed by ending on the first point.
        EXPECT_EQ(s.pen.front().args[1], r);
        EXPECT_EQ(s.pen.back().args[1], r);
        EXPECT_EQ(s.pen.back().args[2], 0.0);
    }
}

TEST(PenDrawArc, ChordCountsAndEnds) {
    const struct {
        double radius, start, end;
        int chords;
        double sweep;
    } cases[] = {
        {1000, Deg(350), Deg(10), 4, Deg(20)}, // through 2 pi: a 20-degree arc, 349 mm of arc
        {1000, Deg(0), Deg(90), 16, Deg(90)},  {-1000, Deg(0), Deg(90), 16, Deg(90)},
        {50, Deg(0), Deg(180), 16, Deg(180)},  {5, Deg(0), Deg(270), 4, Deg(270)},
        {1000, Deg(10), Deg(10), 1, 0}, // equal angles: no sweep, one chord of length 0
    };
    for (const auto& c : cases) {
        RecordingSink s;
        sys::PenDrawArc(&s, c.radius, c.start, c.end);
        const double r = std::fabs(c.radius);
        const double limit = std::max(0.1 * r, 10.0);
        // Expected count by the rule: halve while one step's arc exceeds the limit.
        int expected = 1;
        for (double step = c.sweep; step * r > limit; step /= 2)
            expected *= 2;
        const int chords = CheckedChords(s, r, 3);
        EXPECT_EQ(chords, expected) << c.radius << " " << c.start;
        EXPECT_EQ(chords, c.chords);
        EXPECT_NEAR(s.pen.front().args[1], r * std::cos(c.start), 1e-9);
        EXPECT_NEAR(s.pen.front().args[2], r * std::sin(c.start), 1e-9);
        const auto& last = s.pen[s.pen.size() - 2].args;
        EXPECT_NEAR(last[0], r * std::cos(c.start + c.sweep), 1e-6);
        EXPECT_NEAR(last[1], r * std::sin(c.start + c.sweep), 1e-6);
        EXPECT_EQ(s.pen.back().args[1], 0.0);
        EXPECT_EQ(s.pen.back().args[2], 0.0);
    }
}

TEST(PenDrawArc, DamagedAnglesEndPromptly) {
    RecordingSink s;
    sys::PenDrawArc(&s, 100, 1e300, -1e300);
    EXPECT_LE(s.pen.size(), static_cast<std::size_t>((1 << 20) + 2));
    RecordingSink n;
    sys::PenDrawArc(&n, 100, 0, std::nan(""));
    EXPECT_EQ(n.pen.size(), 3u);
}

TEST(BuildCirclePoints, SixtyOnePointsRoundOnce) {
    sys::Point3d p[61];
    ASSERT_EQ(sys::BuildCirclePoints(p, 250), 61);
    EXPECT_EQ(p[0].x, 250);
    EXPECT_EQ(p[0].y, 0);
    EXPECT_EQ(p[60].x, 250);
    EXPECT_EQ(p[60].y, 0);
    EXPECT_EQ(p[15].x, 0);
    EXPECT_EQ(p[15].y, 250);
    EXPECT_EQ(p[30].x, -250);
    EXPECT_EQ(p[45].y, -250);
    const double s = 1.570796326 / 15;
    double previous = 0;
    for (int i = 0; i < 61; ++i) {
        EXPECT_EQ(p[i].z, 0);
        EXPECT_NEAR(std::hypot(p[i].x, p[i].y), 250, 1e-9);
        if (i == 0) continue;
        double a = std::atan2(p[i].y, p[i].x);
        if (a <= previous - 1e-12) a += 2 * kPi;
        // Equal steps of s; the shortened quarter leaves under 1e-9 at each quadrant point.
        EXPECT_NEAR(a - previous, s, 1e-8) << i;
        previous = a;
    }
}

} // namespace
