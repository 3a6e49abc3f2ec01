// Prepared pattern fills of member outlines: hatch segments clipped to the outline, solid
// fills as triangles covering exactly the outline's area (holes through a keyhole bridge
// left out), degenerate and hostile outlines ending cleanly, and the fill's own storage.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/sys/fill/build_pattern_fill.h"

namespace {

using sys::PatternFill;
using sys::Point2d;
using Outline = std::vector<Point2d>;

// Half the absolute cross product of two sides, so the winding doesn't matter: (0, 0), (100, 0),
// (0, 100) gives 10000 / 2 = 5000.
double TriangleArea(const Point2d& a, const Point2d& b, const Point2d& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

// Adds up areas without sign, so triangles that overlap raise the total and gaps lower it.
// Compared with the outline's area, it shows both.
double TrianglesArea(const PatternFill& fill) {
    double area = 0;
    for (int i = 0; i + 2 < fill.count; i += 3)
        area += TriangleArea(fill.points[i], fill.points[i + 1], fill.points[i + 2]);
    return area;
}

// Even-odd inside test by a ray to the right.
bool Inside(const Outline& polygon, const Point2d& p) {
    bool inside = false;
    // j trails i by one and starts at the last point, which brings in the closing edge. With no
    // points the subtraction wraps, but the loop body never runs.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point2d& a = polygon[i];
        const Point2d& b = polygon[j];
        // The two y tests differ just for edges that cross the ray's height, which also keeps the
        // divisor from being 0. For (50, 50) in the 100 square, the right edge is met at x = 100
        // and flips the answer, while the left one at x = 0 does not, so the point is inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

double DistanceToSegment(const Point2d& p, const Point2d& a, const Point2d& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // t is the foot of the perpendicular as a fraction of the segment; a segment of no length, as
    // repeated points make, takes its start point instead.
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0;
    // Clamping turns the distance to the line into that to the segment: from (150, 0) to the
    // segment (0, 0)-(100, 0), t = 1.5 becomes 1 and the distance 50.
    t = std::fmax(0, std::fmin(1, t));
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double DistanceToOutline(const Outline& polygon, const Point2d& p) {
    double best = std::numeric_limits<double>::max();
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        best = std::fmin(best, DistanceToSegment(p, polygon[j], polygon[i]));
    return best;
}

const Outline kSquareOutline = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
// An L: the square less its top-right quarter (area 7500).
const Outline kL = {{0, 0}, {100, 0}, {100, 50}, {50, 50}, {50, 100}, {0, 100}};
// A 100 square with a 40 square hole at (30, 30), reached by a bridge from the left edge
// that the outline runs along twice (area 10000 - 1600).
const Outline kKeyhole = {{0, 0},   {100, 0}, {100, 100}, {0, 100}, {0, 30}, {30, 30},
                          {30, 70}, {70, 70}, {70, 30},   {30, 30}, {0, 30}};

TEST(BuildPatternFill, HatchSegmentsAreClippedToTheOutline) {
    const struct {
        const char* name;
        const Outline* outline;
        int type;
    } cases[] = {
        {"square diagonal", &kSquareOutline, 1},
        {"L cross", &kL, 2},
        {"keyhole diagonal", &kKeyhole, 1},
        {"L grid", &kL, 3},
        {"keyhole grid", &kKeyhole, 3},
        {"square rows", &kSquareOutline, 4},
        {"L honeycomb", &kL, 5},
        {"keyhole honeycomb", &kKeyhole, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outline& outline = *c.outline;
        PatternFill fill;
        sys::BuildPatternFill(fill, outline.data(), static_cast<int>(outline.size()), c.type, 3);
        ASSERT_GT(fill.count, 0);
        // Each segment is a pair of points, so an odd count would shift all pairs after the gap.
        EXPECT_EQ(fill.count % 2, 0);
        EXPECT_EQ(fill.pattern, c.type);
        for (int i = 0; i + 1 < fill.count; i += 2) {
            const Point2d& a = fill.points[i];
            const Point2d& b = fill.points[i + 1];
            // The middle shows a segment that jumps the notch of the L or the hole even if both
            // ends lie on the outline. The distance test admits segments along an edge, where
            // Inside may answer either way.
            const Point2d middle((a.x + b.x) / 2, (a.y + b.y) / 2);
            ASSERT_TRUE(Inside(outline, middle) || DistanceToOutline(outline, middle) < 1e-6)
                << "segment " << i / 2 << " from " << a.x << "," << a.y << " to " << b.x << "," << b.y;
            // Solid hatch lines end on the outline; dashes may also end inside.
            if (c.type <= 2) {
                EXPECT_LT(DistanceToOutline(outline, a), 1e-6);
                EXPECT_LT(DistanceToOutline(outline, b), 1e-6);
            }
        }
    }
}

TEST(BuildPatternFill, DiagonalLinesAndTheirCount) {
    // Diagonal lines step across the square's diagonal, 141.42 long. Spacing 10 gives 141.42 / 20
    // = 7.07, so 7 lines; spacing 25 gives 2.83, so 2.
    const struct {
        double spacing;
        int expectedLines; // k = trunc(extent along the step / (2 spacing))
    } cases[] = {
        {0.3, 70}, // taken as 1: lines 2 apart over 141.42
        {1, 70},
        {10, 7},
        {25, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spacing);
        PatternFill fill;
        sys::BuildPatternFill(fill, kSquareOutline.data(), 4, 1, c.spacing);
        EXPECT_EQ(fill.count, 2 * c.expectedLines);
        // Neighbouring lines are 2 spacings apart (measured across the lines).
        const double s = c.spacing < 1 ? 1 : c.spacing;
        for (int i = 2; i + 1 < fill.count; i += 2) {
            // x - y is constant along a line rising at 45 degrees, so the difference between the
            // first points of two neighbouring lines, divided by the root of 2, is their distance
            // apart.
            const Point2d& p = fill.points[i];
            const Point2d& q = fill.points[i - 2];
            EXPECT_NEAR(std::fabs((p.x - p.y) - (q.x - q.y)) / std::sqrt(2.0), 2 * s, 1e-6);
        }
    }
}

TEST(BuildPatternFill, CrossHatchHasBothFamiliesWithTheSameCount) {
    PatternFill single, cross;
    sys::BuildPatternFill(single, kSquareOutline.data(), 4, 1, 10);
    sys::BuildPatternFill(cross, kSquareOutline.data(), 4, 2, 10);
    // At spacing 10 one family has 7 lines or 14 points, so the cross has 28 points.
    ASSERT_EQ(cross.count, 2 * single.count);
    int rising = 0, falling = 0;
    // The sign of dx * dy tells rising from falling whichever end of the segment comes first.
    for (int i = 0; i + 1 < cross.count; i += 2) {
        const double dx = cross.points[i + 1].x - cross.points[i].x;
        const double dy = cross.points[i + 1].y - cross.points[i].y;
        (dx * dy > 0 ? rising : falling)++;
    }
    EXPECT_EQ(rising, single.count / 2);
    EXPECT_EQ(falling, single.count / 2);
}

TEST(BuildPatternFill, AUnitSquareWithFineSpacingGetsNoLines) {
    const Outline unit = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    PatternFill fill;
    // The spacing counts as 1, so the diagonal of 1.414 gives 1.414 / 2 = 0.7, cut to 0 lines. The
    // type asked for must then not show up as the pattern.
    sys::BuildPatternFill(fill, unit.data(), 4, 1, 0.25);
    EXPECT_EQ(fill.count, 0);
    EXPECT_EQ(fill.points, nullptr);
    EXPECT_EQ(fill.pattern, 0);
}

TEST(BuildPatternFill, SolidFillsCoverTheOutlineWithTriangles) {
    // A figure eight that crosses itself at (50, 50): two triangles of 2500 each.
    const Outline bowtie = {{0, 0}, {100, 100}, {100, 0}, {0, 100}};
    // A triangle with a point repeated and one lying on an edge.
    const Outline repeated = {{0, 0}, {0, 0}, {50, 0}, {100, 0}, {0, 100}};
    // Types 0, 7 and -1 all stand for a solid fill. The keyhole's bridge has no width and takes
    // nothing off: 10000 - 1600 = 8400. The bowtie needs a corner at (50, 50) that isn't in its
    // outline, which is what PatternTess::Combine supplies.
    const struct {
        const char* name;
        const Outline* outline;
        int type;
        double area;
    } cases[] = {
        {"square", &kSquareOutline, 0, 10000},  {"L", &kL, 0, 7500},
        {"keyhole", &kKeyhole, 0, 8400}, {"square, type 7", &kSquareOutline, 7, 10000},
        {"bowtie", &bowtie, 0, 5000},    {"repeated points", &repeated, -1, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PatternFill fill;
        sys::BuildPatternFill(fill, c.outline->data(), static_cast<int>(c.outline->size()), c.type, 1);
        ASSERT_GT(fill.count, 0);
        EXPECT_EQ(fill.count % 3, 0);
        // Triangles, whatever type asked for the solid fill.
        EXPECT_EQ(fill.pattern, 0);
        EXPECT_NEAR(TrianglesArea(fill), c.area, 1e-6);
        for (int i = 0; i < fill.count; ++i) {
            const Point2d& p = fill.points[i];
            // Corners lie on the outline itself, where the ray test may say outside, hence the
            // distance as a second chance.
            EXPECT_TRUE(Inside(*c.outline, p) || DistanceToOutline(*c.outline, p) < 1e-6);
        }
    }
}

TEST(BuildPatternFill, DegenerateOutlinesEndCleanly) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Outline none;
    const Outline one = {{5, 5}};
    const Outline two = {{0, 0}, {100, 100}};
    const Outline collinear = {{0, 0}, {50, 0}, {100, 0}};
    // Runs round the same triangle twice, so its winding number is 2, which the odd rule doesn't
    // count as inside.
    const Outline sameTwice = {{0, 0}, {100, 0}, {100, 100}, {0, 0}, {100, 0}, {100, 100}};
    const Outline withNaN = {{0, 0}, {100, 0}, {nan, 50}, {100, 100}, {0, 100}};
    const Outline withInfinity = {{0, 0}, {inf, 0}, {100, 100}, {0, 100}};
    // 1e300 is finite, so unlike NaN and infinity it passes the check in Tesselator::AddVertex and
    // reaches GLU.
    const Outline huge = {{-1e300, -1e300}, {1e300, -1e300}, {1e300, 1e300}, {-1e300, 1e300}};
    const struct {
        const char* name;
        const Outline* outline;
    } cases[] = {
        {"no points", &none},        {"one point", &one},
        {"two points", &two},        {"collinear", &collinear},
        {"twice over", &sameTwice},  {"NaN", &withNaN},
        {"infinity", &withInfinity}, {"huge", &huge},
    };
    for (const auto& c : cases) {
        // Type 0 goes through the tessellator, 1 to 6 through HatchSegments, so each outline meets
        // both routes.
        for (int type = 0; type <= 6; ++type) {
            SCOPED_TRACE(std::string(c.name) + " type " + std::to_string(type));
            PatternFill fill;
            // No points are passed as a null pointer, to try that input as well.
            sys::BuildPatternFill(fill, c.outline->empty() ? nullptr : c.outline->data(),
                                  static_cast<int>(c.outline->size()), type, 1);
            EXPECT_GE(fill.count, 0);
            // Whatever the outline, the points must form whole triangles or whole segments.
            EXPECT_EQ(fill.count % (type == 0 ? 3 : 2), 0);
            if (fill.count == 0) {
                EXPECT_EQ(fill.pattern, 0);
            }
            if (c.outline->size() < 3) {
                EXPECT_EQ(fill.count, 0);
            }
            // A solid fill of a line may hold flat triangles or none, so the test looks at the
            // area and not at the count.
            if (c.outline == &collinear && type == 0) {
                EXPECT_NEAR(TrianglesArea(fill), 0, 1e-9);
            }
        }
    }
}

TEST(BuildPatternFill, RebuildingFreesTheOldPoints) {
    PatternFill fill;
    sys::BuildPatternFill(fill, kSquareOutline.data(), 4, 2, 10);
    ASSERT_GT(fill.count, 0);
    // Going from a hatch to a solid fill must also bring the pattern back from 2 to 0, or the
    // triangles would be taken for segments.
    sys::BuildPatternFill(fill, kSquareOutline.data(), 4, 0, 10);
    EXPECT_EQ(fill.pattern, 0);
    EXPECT_NEAR(TrianglesArea(fill), 10000, 1e-6);
    // Two points fill nothing, yet the old points go, because BuildPatternFill frees before it
    // looks at the polygon. BuildPatternFillFromPath differs here: a path without points keeps the
    // old fill.
    sys::BuildPatternFill(fill, kSquareOutline.data(), 2, 1, 10);
    EXPECT_EQ(fill.count, 0);
    EXPECT_EQ(fill.points, nullptr);
}

TEST(PatternFillAddPolygon, FurtherPolygonsTakeTheFillsPattern) {
    const Outline farSquare = {{200, 0}, {300, 0}, {300, 100}, {200, 100}};
    PatternFill empty;
    empty.AddPolygon(kSquareOutline.data(), 4, 10);
    EXPECT_EQ(empty.count, 0);

    PatternFill lines;
    sys::BuildPatternFill(lines, kSquareOutline.data(), 4, 1, 10);
    const int first = lines.count;
    lines.AddPolygon(farSquare.data(), 4, 10);
    // The second square has the same size, so it adds as many points as the first.
    EXPECT_EQ(lines.count, 2 * first);
    EXPECT_EQ(lines.pattern, 1);
    // Points from index first onwards belong to the new square, which starts at x = 200; the old
    // ones must still stand before them.
    for (int i = first; i < lines.count; ++i)
        EXPECT_GE(lines.points[i].x, 200 - 1e-9);

    PatternFill solid;
    sys::BuildPatternFill(solid, kSquareOutline.data(), 4, 0, 1);
    // The L lies inside the square, and its triangles are added without merging: 10000 + 7500 =
    // 17500.
    solid.AddPolygon(kL.data(), 6, 1);
    EXPECT_EQ(solid.pattern, 0);
    EXPECT_NEAR(TrianglesArea(solid), 17500, 1e-6);
}

TEST(PatternFill, AppendFreeCopyAndMove) {
    PatternFill fill;
    // Appending 0 points must not allocate, since a null points pointer marks an empty fill.
    fill.Append(kSquareOutline.data(), 0);
    EXPECT_EQ(fill.points, nullptr);
    fill.Append(kSquareOutline.data(), 4);
    fill.Append(kL.data(), 2);
    ASSERT_EQ(fill.count, 6);
    // The second Append goes behind the first, so indices 4 and 5 hold the first two points of the
    // L.
    EXPECT_EQ(fill.points[4].x, kL[0].x);
    EXPECT_EQ(fill.points[5].x, kL[1].x);
    fill.pattern = 3;

    PatternFill copy(fill);
    ASSERT_EQ(copy.count, 6);
    // The copy needs its own array; with a shared one, freeing either fill would leave the other
    // with a dangling pointer.
    EXPECT_NE(copy.points, fill.points);
    EXPECT_EQ(copy.pattern, 3);
    EXPECT_EQ(copy.points[2].y, 100);

    PatternFill moved(std::move(copy));
    EXPECT_EQ(moved.count, 6);
    EXPECT_EQ(copy.points, nullptr); // NOLINT: the moved-from fill is empty
    // A moved-from fill must still accept an assignment.
    copy = moved;
    EXPECT_EQ(copy.count, 6);

    // Free resets the pattern along with the points, which BuildPatternFill relies on when nothing
    // is made.
    fill.Free();
    EXPECT_EQ(fill.points, nullptr);
    EXPECT_EQ(fill.count, 0);
    EXPECT_EQ(fill.pattern, 0);
}

} // namespace
