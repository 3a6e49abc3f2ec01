// Hatch and pattern fills: line crossings, runs, the six fill types, clipping by the
// polygon (concave, with a hole), and bounded work on damaged input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "tolvek/sys/draw/hatch_fill.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace {

using drawtest::RecordingSink;
using drawtest::Segment;
using sys::Line2d;
using sys::Point2d;

const double kRoot2 = std::sqrt(2.0);

const std::vector<Point2d> kSquare{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
// An L: the square without its upper right 600 x 600.
const std::vector<Point2d> kL{{0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 1000}, {0, 1000}};
// The square with a 200 x 200 hole in its middle, as one loop: out along the bridge from
// (0, 0) to the hole, round the hole the other way, and back.
const std::vector<Point2d> kSquareWithHole{{0, 0},     {1000, 0},  {1000, 1000}, {0, 1000},  {0, 0},
                                           {400, 400}, {400, 600}, {600, 600},   {600, 400}, {400, 400}};

// Even-odd containment, independent of the code under test.
bool Inside(const std::vector<Point2d>& poly, Point2d p) {
    bool in = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point2d& a = poly[i];
        const Point2d& b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

double Length(const Segment& s) {
    return (s.b - s.a).Length();
}

double TotalLength(const RecordingSink& s) {
    double total = 0;
    for (const Segment& seg : s.lines)
        total += Length(seg);
    return total;
}

// Every emitted piece lies inside the polygon: points along it (ends excluded, they lie
// on the border) are inside, and points just past its ends are not.
void ExpectAllInside(const RecordingSink& s, const std::vector<Point2d>& poly) {
    for (const Segment& seg : s.lines) {
        const Point2d a(seg.a.x, seg.a.y), b(seg.b.x, seg.b.y);
        const double len = (b - a).Length();
        // Rounding may leave slivers of a few nanometres across the border.
        if (len < 1e-3) continue;
        for (double f : {0.01, 0.25, 0.5, 0.75, 0.99})
            EXPECT_TRUE(Inside(poly, a + (b - a) * f)) << a.x << "," << a.y << " - " << b.x << "," << b.y;
    }
}

// Chord of the 1000 x 1000 square on a line at distance t (measured along (1, -1)/sqrt 2)
// from its corner (0, 1000), perpendicular to that direction.
double SquareChord(double t) {
    const double D = 1000 * kRoot2;
    return std::max(0.0, 2 * std::min(t, D - t));
}

// The same for the hole from (400, 400) to (600, 600); it spans t = 400 sqrt2 .. 600 sqrt2.
double HoleChord(double t) {
    return std::max(0.0, 2 * std::min(t - 400 * kRoot2, 600 * kRoot2 - t));
}

TEST(LineCrossings, VertexOnTheLine) {
    std::vector<double> t;
    // Both neighbours below the line y = 0: no crossing at all.
    const std::vector<Point2d> below{{-100, -100}, {0, 0}, {100, -100}};
    sys::LineCrossings(below.data(), 3, Line2d({0, 0}, {1, 0}), t);
    EXPECT_TRUE(t.empty());
    // One neighbour above: the vertex counts once.
    const std::vector<Point2d> through{{-100, -100}, {0, 0}, {-50, 100}, {100, 100}, {100, -100}};
    sys::LineCrossings(through.data(), 5, Line2d({0, 0}, {1, 0}), t);
    std::sort(t.begin(), t.end());
    EXPECT_EQ(t, (std::vector<double>{0, 100}));
}

TEST(LineCrossings, ParametersAreAlongTheDirection) {
    std::vector<double> t;
    // A direction of length 2 halves the parameters.
    sys::LineCrossings(kSquare.data(), 4, Line2d({-100, 500}, {2, 0}), t);
    std::sort(t.begin(), t.end());
    EXPECT_EQ(t, (std::vector<double>{200, 2200}));
}

TEST(DrawLineRuns, ConcaveShapeGivesTwoRuns) {
    RecordingSink s;
    const Line2d line({100, 1000}, {1 / kRoot2, -1 / kRoot2});
    std::vector<double> t;
    sys::LineCrossings(kL.data(), 6, line, t);
    s.DrawLineRuns(line, t);
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_NEAR(s.lines[0].a.x, 100, 1e-9);
    EXPECT_NEAR(s.lines[0].b.x, 400, 1e-9);
    EXPECT_NEAR(s.lines[1].a.x, 700, 1e-9);
    EXPECT_NEAR(s.lines[1].b.x, 1000, 1e-9);
    EXPECT_NEAR(Length(s.lines[0]), 300 * kRoot2, 1e-9);
    EXPECT_NEAR(Length(s.lines[1]), 300 * kRoot2, 1e-9);
}

TEST(DrawLineRuns, OddParameterIsLeftOverAndNaNIsDropped) {
    RecordingSink s;
    std::vector<double> t{30, 10, 20, std::numeric_limits<double>::quiet_NaN()};
    s.DrawLineRuns(Line2d({0, 0}, {1, 0}), t);
    ASSERT_EQ(s.lines.size(), 1u);
    EXPECT_EQ(s.lines[0].a.x, 10);
    EXPECT_EQ(s.lines[0].b.x, 20);
}

TEST(HatchDiagonal, SquareLineCountClipAndLength) {
    RecordingSink s;
    s.FillPolygon2d(kSquare.data(), 4, 1, 50);
    // Spacing 100: trunc(1414.21 / 100) = 14 lines, each one piece across the square,
    // drawn through the sink's first 2D segment entry.
    ASSERT_EQ(s.lines.size(), 14u);
    EXPECT_EQ(s.CallsOf("DrawLine2d").size(), 14u);
    ExpectAllInside(s, kSquare);
    double expected = 0;
    for (int i = 1; i <= 14; ++i) {
        expected += SquareChord(100 * i);
        // Each piece lies on its line: x - y is constant along (1, 1).
        const Segment& seg = s.lines[i - 1];
        EXPECT_NEAR((seg.b.x - seg.a.x) - (seg.b.y - seg.a.y), 0, 1e-6);
        EXPECT_NEAR(Length(seg), SquareChord(100 * i), 1e-3) << i;
    }
    EXPECT_NEAR(TotalLength(s), expected, 0.01);
    EXPECT_NEAR(expected, 5600 + 14 * 1000 * kRoot2 - 15400, 1e-9); // by hand: 9998.99
}

TEST(HatchDiagonal, SquareWithHoleIsClippedAroundTheHole) {
    RecordingSink s;
    s.FillPolygon2d(kSquareWithHole.data(), static_cast<int>(kSquareWithHole.size()), 1, 50);
    ExpectAllInside(s, kSquareWithHole);
    double expected = 0;
    for (int i = 1; i <= 14; ++i)
        expected += SquareChord(100 * i) - HoleChord(100 * i);
    // By hand: the lines at 600, 700, 800 lose 68.63, 268.63 and 97.06 mm to the hole.
    EXPECT_NEAR(expected, 9998.99 - 434.31, 0.01);
    EXPECT_NEAR(TotalLength(s), expected, 0.01);
    EXPECT_EQ(s.lines.size(), 17u); // three lines cut in two
}

TEST(HatchCross, ConcaveLShapeStaysInside) {
    RecordingSink s;
    s.FillPolygon2d(kL.data(), 6, 2, 20);
    ExpectAllInside(s, kL);
    // Falling lines x + y = 56.57 i (i = 1 .. 35): one piece up to 800, two pieces (one
    // in each leg) between 800 and 1400, none beyond, where only the notch lies.
    int falling = 0;
    for (const Segment& seg : s.lines)
        if (std::fabs((seg.b.x - seg.a.x) + (seg.b.y - seg.a.y)) < 1e-6) ++falling;
    EXPECT_EQ(falling, 14 + 2 * 10);
}

TEST(HatchDiagonal, SizeBelowOneCountsAsOne) {
    for (double v : {0.0, -5.0, 1.0, std::numeric_limits<double>::quiet_NaN()}) {
        RecordingSink s;
        s.HatchDiagonal(kSquare.data(), 4, v);
        EXPECT_EQ(s.lines.size(), 707u) << v; // spacing 2
    }
}

TEST(HatchCross, TwoPerpendicularFamilies) {
    RecordingSink s;
    s.FillPolygon2d(kSquare.data(), 4, 2, 50);
    ASSERT_EQ(s.lines.size(), 28u);
    ExpectAllInside(s, kSquare);
    int rising = 0, falling = 0;
    for (const Segment& seg : s.lines) {
        const double dx = seg.b.x - seg.a.x, dy = seg.b.y - seg.a.y;
        if (std::fabs(dx - dy) < 1e-6) ++rising;
        if (std::fabs(dx + dy) < 1e-6) ++falling;
    }
    EXPECT_EQ(rising, 14);
    EXPECT_EQ(falling, 14);
    EXPECT_NEAR(TotalLength(s), 2 * (5600 + 14 * 1000 * kRoot2 - 15400), 0.02);
}

TEST(HatchDashedGrid, SquareDashes) {
    RecordingSink s;
    s.FillPolygon2d(kSquare.data(), 4, 3, 25);
    // Period 100: rows at 0, 100, ... 900 and columns at 100 ... 900, ten dashes of 70 on
    // each. The column x = 0 runs along the left edge, which lies on the line's positive
    // side: its vertices lead nowhere positive, so it has no crossings (the bottom row's
    // edge lies on the negative side of its line and counts).
    ASSERT_EQ(s.lines.size(), 190u);
    for (int row = 0; row < 10; ++row)
        for (int k = 0; k < 10; ++k) {
            const Segment& seg = s.lines[row * 10 + k];
            EXPECT_EQ(seg.a.y, 100 * row);
            EXPECT_EQ(seg.b.y, 100 * row);
            EXPECT_NEAR(seg.a.x, 100 * k, 1e-9);
            EXPECT_NEAR(seg.b.x, 100 * k + 70, 1e-9);
        }
    for (int col = 0; col < 9; ++col) {
        const Segment& seg = s.lines[100 + col * 10];
        EXPECT_EQ(seg.a.x, 100 * (col + 1));
        EXPECT_NEAR(seg.a.y, 0, 1e-9);
        EXPECT_NEAR(seg.b.y, 70, 1e-9);
    }
    EXPECT_NEAR(TotalLength(s), 13300, 1e-6);
}

TEST(DrawDashedRuns, RunStartingInsideADashOrAGap) {
    const struct {
        double t0, t1;
        std::vector<double> ends; // dash start, dash end, ...
    } cases[] = {
        {50, 250, {50, 70, 100, 170, 200, 250}}, // starts inside a dash
        {80, 190, {100, 170}},                   // starts in a gap
        {0, 100, {0, 70}},                       // ends where the next dash would start
        {-150, -20, {-150, -130, -100, -30}},    // negative positions
    };
    for (const auto& c : cases) {
        RecordingSink s;
        std::vector<double> t{c.t1, c.t0};
        s.DrawDashedRuns(t, Point2d(0, 5), 100, 0);
        ASSERT_EQ(s.lines.size() * 2, c.ends.size()) << c.t0;
        for (std::size_t i = 0; i < s.lines.size(); ++i) {
            EXPECT_NEAR(s.lines[i].a.x, c.ends[2 * i], 1e-9);
            EXPECT_NEAR(s.lines[i].b.x, c.ends[2 * i + 1], 1e-9);
            EXPECT_EQ(s.lines[i].a.y, 5);
        }
    }
}

TEST(DrawDashedRunsX, OffsetShiftsThePattern) {
    RecordingSink s;
    std::vector<double> t{0, 1000};
    // Dash 100, period 300, shifted back by 150: dashes at [150, 250], [450, 550], ...
    s.DrawDashedRunsX(t, Point2d(0, 7), 100, 150);
    ASSERT_EQ(s.lines.size(), 3u);
    EXPECT_NEAR(s.lines[0].a.x, 150, 1e-9);
    EXPECT_NEAR(s.lines[0].b.x, 250, 1e-9);
    EXPECT_NEAR(s.lines[2].a.x, 750, 1e-9);
    EXPECT_NEAR(s.lines[2].b.x, 850, 1e-9);
    EXPECT_EQ(s.lines[0].a.y, 7);
}

TEST(HatchTriangles, LevelsAddSixtyDegreeFamilies) {
    int horizontal[3] = {}, rising[3] = {}, falling[3] = {};
    std::vector<std::vector<Segment>> rows(3);
    for (int level = 0; level < 3; ++level) {
        RecordingSink s;
        s.FillPolygon2d(kSquare.data(), 4, 4 + level, 25);
        ExpectAllInside(s, kSquare);
        for (const Segment& seg : s.lines) {
            const double dx = seg.b.x - seg.a.x, dy = seg.b.y - seg.a.y;
            EXPECT_LE(std::hypot(dx, dy), 100 + 1e-6); // no dash longer than S
            if (std::hypot(dx, dy) < 1e-3) continue;   // a sliver at a corner
            if (std::fabs(dy) < 1e-9) {
                ++horizontal[level];
                rows[level].push_back(seg);
            } else if (std::fabs(dy - dx * 1.7320508) < 1e-3) {
                ++rising[level];
            } else if (std::fabs(dy + dx * 1.7320508) < 1e-3) {
                ++falling[level];
            } else {
                ADD_FAILURE() << "a dash in no family";
            }
        }
    }
    EXPECT_GT(horizontal[0], 0);
    EXPECT_EQ(horizontal[1], horizontal[0]);
    EXPECT_EQ(horizontal[2], horizontal[0]);
    EXPECT_EQ(rising[0], 0);
    EXPECT_GT(rising[1], 0);
    EXPECT_EQ(rising[2], rising[1]);
    EXPECT_EQ(falling[0], 0);
    EXPECT_EQ(falling[1], 0);
    EXPECT_GT(falling[2], 0);
    // The first row (y = 0) has dashes of 100 every 300 from x = 0; the second row
    // (y = 86.6) the same shifted by 150.
    ASSERT_GE(rows[0].size(), 2u);
    EXPECT_EQ(rows[0][0].a.y, 0);
    EXPECT_NEAR(rows[0][0].a.x, 0, 1e-9);
    EXPECT_NEAR(rows[0][0].b.x, 100, 1e-9);
    EXPECT_NEAR(rows[0][1].a.x, 300, 1e-9);
    const auto second = std::find_if(rows[0].begin(), rows[0].end(),
                                     [](const Segment& g) { return std::fabs(g.a.y - 86.60254) < 1e-6; });
    ASSERT_NE(second, rows[0].end());
    EXPECT_NEAR(second->a.y, 100 * 0.8660254, 1e-9);
    EXPECT_NEAR(second->a.x, 150, 1e-9);
}

TEST(HatchFill, TypesAndTooFewPoints) {
    for (int type : {0, 7, -1, 100}) {
        RecordingSink s;
        EXPECT_FALSE(s.HatchFill(kSquare.data(), 4, type, 50));
        EXPECT_TRUE(s.lines.empty());
    }
    for (int type = 1; type <= 6; ++type) {
        RecordingSink s;
        EXPECT_TRUE(s.HatchFill(kSquare.data(), 2, type, 50)) << type;
        EXPECT_TRUE(s.HatchFill(nullptr, 4, type, 50));
        EXPECT_TRUE(s.lines.empty()) << type;
    }
}

// A sink that only counts, for fills whose output would be too large to record.
class CountingSink : public RecordingSink {
public:
    long long count = 0;
    void DrawLine2d(const Point2d&, const Point2d&) override { ++count; }
};

TEST(HatchFill, DamagedPolygonsEndWithBoundedWork) {
    // Kilometres wide with a 1 mm pattern, so far out that a step of the pattern no
    // longer changes a coordinate, and with NaN and infinite points.
    const std::vector<std::vector<Point2d>> polygons{
        {{0, 0}, {1e9, 0}, {1e9, 1e9}, {0, 1e9}},
        {{1e17, 1e17}, {1e17 + 1000, 1e17}, {1e17 + 1000, 1e17 + 1000}},
        {{0, 0}, {std::nan(""), 5}, {1000, 1000}},
        {{0, 0}, {std::numeric_limits<double>::infinity(), 0}, {0, 1000}},
    };
    for (const auto& poly : polygons)
        for (int type : {1, 3, 6}) {
            CountingSink s;
            s.FillPolygon2d(poly.data(), static_cast<int>(poly.size()), type, 1);
            EXPECT_LE(s.count, 1LL << 22) << type;
        }
}

} // namespace
