// Aligned and rotated dimensions drawn into a recording renderer: the lines, the ticks and the
// text with its anchor, angle and value.
#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "tolvek/sys/quickcanvas/backwards_direction.h"
#include "tolvek/sys/quickcanvas/quick_aligned_dimension.h"
#include "tolvek/sys/quickcanvas/quick_dimension.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"

namespace {

using quicktest::StrokeSink;
using sys::Point2d;
using sys::QuickDimension;

void ExpectNear(const Point2d& actual, const Point2d& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

TEST(QuickDimension, AlignedDrawsExtensionsDimensionLineTicksAndText) {
    StrokeSink r;
    QuickDimension dim;
    dim.DrawAligned(&r, {0, 0}, {1000, 0}, {500, 500});
    // Two extension lines, the dimension line, two ticks of two points each, and the text's
    // anchor (the sink records a text as a point).
    ASSERT_EQ(r.strokes.size(), 6u);
    ExpectNear(r.strokes[0].a, {0, 100});
    ExpectNear(r.strokes[0].b, {0, 600});
    ExpectNear(r.strokes[1].a, {1000, 100});
    ExpectNear(r.strokes[1].b, {1000, 600});
    ExpectNear(r.strokes[2].a, {1100, 500});
    ExpectNear(r.strokes[2].b, {-100, 500});
    ASSERT_EQ(r.paths.size(), 2u);
    const double t = 50 * std::sqrt(0.5);
    ExpectNear(r.paths[0][0], {t, 500 + t});
    ExpectNear(r.paths[0][1], {-t, 500 - t});
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_EQ(r.texts[0].text, L"1000");
    ExpectNear(r.texts[0].at, {500, 520});
    EXPECT_DOUBLE_EQ(r.texts[0].angle, 0.0);
    EXPECT_EQ(r.texts[0].alignment, 1);
    EXPECT_DOUBLE_EQ(r.texts[0].widthFactor, 0.7);
    EXPECT_DOUBLE_EQ(r.texts[0].height, 100.0);
}

struct DirectionCase {
    Point2d p1;
    Point2d p2;
    Point2d through;
    double angle;
    Point2d anchor;
};

// A text always reads left to right or bottom to top, whichever way the points were given.
TEST(QuickDimension, AlignedTextReadsForwardsWhicheverWayThePointsCome) {
    const double half = std::numbers::pi / 2;
    const DirectionCase cases[] = {
        {{0, 0}, {1000, 0}, {500, 500}, 0.0, {500, 520}},
        {{1000, 0}, {0, 0}, {500, 500}, 0.0, {500, 520}},
        {{0, 1000}, {0, 0}, {-300, 0}, half, {-320, 500}}, // top to bottom becomes bottom to top
        {{0, 0}, {0, 1000}, {-300, 0}, half, {-320, 500}},
    };
    for (const DirectionCase& c : cases) {
        StrokeSink r;
        QuickDimension dim;
        dim.DrawAligned(&r, c.p1, c.p2, c.through);
        ASSERT_EQ(r.texts.size(), 1u);
        EXPECT_EQ(r.texts[0].text, L"1000");
        EXPECT_NEAR(r.texts[0].angle, c.angle, 1e-12);
        ExpectNear(r.texts[0].at, c.anchor);
    }
}

TEST(QuickDimension, BackwardsDirections) {
    const struct {
        Point2d dir;
        bool backwards;
    } cases[] = {{{1, 0}, false}, {{-1, 0}, true}, {{0, 1}, false}, {{0, -1}, true},
                 {{0.05, -0.99875}, true}, {{0.06, -0.9982}, false}, {{-0.05, 0.99875}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(sys::IsBackwardsDirection(c.dir), c.backwards) << c.dir.x << "," << c.dir.y;
}

TEST(QuickDimension, TextOfValuesAndFormats) {
    const struct {
        double scale;
        const wchar_t* format;
        double value;
        const wchar_t* text;
    } cases[] = {
        {1.0, L"", 1000, L"1000"},
        {1.0, L"", -999.6, L"1000"},
        {0.001, L"", 1500, L"2"}, // 1.5 rounds up
        {0.001, L"", 1499, L"1"},
        {1.0, L"L=<>mm", 250, L"L=250mm"},
        {1.0, L"<><>", 7, L"77"},
        {1.0, L"a<b", 7, L"a<b"},
        {1.0, L"x<", 7, L"x<"},
        {1.0, L"<x>", 7, L"<x>"},
    };
    for (const auto& c : cases) {
        QuickDimension dim;
        dim.valueScale = c.scale;
        dim.textFormat = c.format;
        EXPECT_EQ(dim.Text(c.value), c.text) << c.format << " " << c.value;
    }
}

TEST(QuickDimension, ColourIsSetOnlyWhenGiven) {
    StrokeSink r;
    r.lastColor = 0x123456;
    QuickDimension dim;
    dim.DrawAligned(&r, {0, 0}, {100, 0}, {0, 50});
    EXPECT_EQ(r.lastColor, 0x123456);
    dim.color = 0xFF0000;
    dim.DrawAligned(&r, {0, 0}, {100, 0}, {0, 50});
    EXPECT_EQ(r.lastColor, 0xFF0000);
}

TEST(QuickDimension, EqualPointsDrawNothing) {
    StrokeSink r;
    QuickDimension dim;
    dim.DrawAligned(&r, {5, 5}, {5, 5}, {0, 50});
    dim.DrawRotated(&r, {5, 5}, {5, 5}, {0, 50}, 0.0);
    EXPECT_TRUE(r.strokes.empty());
    EXPECT_TRUE(r.texts.empty());
}

TEST(QuickDimension, NegativeSizesDrawAsAbsoluteValues) {
    QuickDimension aligned;
    aligned.pointGap = -100;
    aligned.overshoot = -100;
    aligned.tickSize = -100;
    StrokeSink r;
    aligned.DrawAligned(&r, {0, 0}, {1000, 0}, {500, 500});
    EXPECT_EQ(aligned.pointGap, 100);
    EXPECT_EQ(aligned.overshoot, 100);
    EXPECT_EQ(aligned.tickSize, 100);
    ExpectNear(r.strokes[0].a, {0, 100});

    QuickDimension rotated;
    rotated.pointGap = -100;
    rotated.overshoot = -100;
    rotated.tickSize = -100;
    StrokeSink s;
    rotated.DrawRotated(&s, {0, 0}, {1000, 0}, {500, 500}, 0.0);
    EXPECT_EQ(rotated.pointGap, -100); // read as its absolute value, not stored back
    EXPECT_EQ(rotated.overshoot, 100);
    EXPECT_EQ(rotated.tickSize, 100);
    ExpectNear(s.strokes[0].a, {0, 100});
}

TEST(QuickDimension, RotatedMeasuresAlongItsDirection) {
    StrokeSink r;
    QuickDimension dim;
    // Points at different heights, measured horizontally.
    dim.DrawRotated(&r, {0, 0}, {600, 300}, {0, 800}, 0.0);
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_EQ(r.texts[0].text, L"600");
    ExpectNear(r.texts[0].at, {300, 820});
    ExpectNear(r.strokes[0].a, {0, 100});
    ExpectNear(r.strokes[0].b, {0, 900});
    ExpectNear(r.strokes[1].a, {600, 400});
    ExpectNear(r.strokes[1].b, {600, 900});
    ExpectNear(r.strokes[2].a, {-100, 800});
    ExpectNear(r.strokes[2].b, {700, 800});
}

TEST(QuickDimension, ExtensionLinesStartOnTheDimensionLineWhenThroughIsCloserThanTheGap) {
    StrokeSink rotated;
    QuickDimension dim;
    dim.DrawRotated(&rotated, {0, 0}, {1000, 0}, {0, 50}, 0.0);
    ExpectNear(rotated.strokes[0].a, {0, 50});
    ExpectNear(rotated.strokes[1].a, {1000, 50});

    StrokeSink aligned;
    dim.DrawAligned(&aligned, {0, 0}, {1000, 0}, {0, 50});
    // The gap shrinks to the distance, so the line starts where the dimension line runs.
    ExpectNear(aligned.strokes[0].a, {0, 50});
    ExpectNear(aligned.strokes[0].b, {0, 150});
}

// The two ticks of a rotated dimension stand at the ends of its dimension line, crossing it
// at 45 degrees, whatever its angle; a direction that reads backwards is turned round, so
// the ticks come from the other point first.
TEST(QuickDimension, RotatedTicksCrossTheDimensionLineEndsAt45Degrees) {
    const double t = 50 * std::sqrt(0.5);
    const struct {
        const char* what;
        double angle;
        Point2d a, b, tick; // the line's ends, and a tick's half
    } cases[] = {
        {"along x", 0.0, {0, 800}, {600, 800}, {t, t}},
        {"along y", std::numbers::pi / 2, {0, 0}, {0, 300}, {-t, t}},
        {"backwards along x", std::numbers::pi, {600, 800}, {0, 800}, {t, t}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StrokeSink r;
        QuickDimension dim;
        dim.DrawRotated(&r, {0, 0}, {600, 300}, {0, 800}, c.angle);
        ASSERT_EQ(r.paths.size(), 2u);
        ASSERT_EQ(r.paths[0].size(), 2u);
        ExpectNear(r.paths[0][0], c.a + c.tick);
        ExpectNear(r.paths[0][1], c.a - c.tick);
        ASSERT_EQ(r.paths[1].size(), 2u);
        ExpectNear(r.paths[1][0], c.b + c.tick);
        ExpectNear(r.paths[1][1], c.b - c.tick);
    }
}

// The extension lines of a rotated dimension keep their gap from the points while the first
// point lies at least the gap from the dimension line, and start on the line once it lies
// closer. The second point, farther away, shows which rule was taken.
TEST(QuickDimension, RotatedGapHoldsDownToExactlyTheGap) {
    const struct {
        double through;  // the dimension line's height; the first point is at 0
        Point2d start;   // where the second extension line starts
    } cases[] = {
        {100.0, {600, 400}},  // exactly the gap: kept
        {99.0, {600, 99}},    // closer: no gap, from the dimension line
        {-100.0, {600, 200}}, // below, exactly the gap: kept, on the other side
        {-99.0, {600, -99}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.through);
        StrokeSink r;
        QuickDimension dim;
        dim.DrawRotated(&r, {0, 0}, {600, 300}, {0, c.through}, 0.0);
        ASSERT_GE(r.strokes.size(), 2u);
        ExpectNear(r.strokes[1].a, c.start);
    }
}

// An offset dimension lies to the left of its reading direction for a positive offset and to
// the right for a negative one, whichever way the points come.
TEST(QuickDimension, OffsetPutsTheDimensionLineOnTheSignedSide) {
    const struct {
        Point2d p1, p2;
        double offset;
        double lineY; // the dimension line's height
    } cases[] = {
        {{0, 0}, {1000, 0}, 500, 500},
        {{0, 0}, {1000, 0}, -500, -500},
        {{1000, 0}, {0, 0}, 500, 500},
        {{1000, 0}, {0, 0}, -500, -500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        StrokeSink r;
        QuickDimension dim;
        dim.DrawOffset(&r, c.p1, c.p2, c.offset);
        ASSERT_EQ(r.strokes.size(), 6u);
        ExpectNear(r.strokes[2].a, {1100, c.lineY});
        ExpectNear(r.strokes[2].b, {-100, c.lineY});
        // The extension lines start the gap off the points, on the dimension line's side.
        ExpectNear(r.strokes[0].a, {0, c.lineY > 0 ? 100.0 : -100.0});
        ASSERT_EQ(r.texts.size(), 1u);
        EXPECT_EQ(r.texts[0].text, L"1000");
    }
}

// A vertical dimension reads upwards; its positive offset is to the left, and a fixed text
// stands in for the value. Coincident points draw nothing; negative sizes count as positive.
TEST(QuickDimension, OffsetUpwardsWithAFixedTextAndNothingForOnePoint) {
    StrokeSink r;
    QuickDimension dim;
    dim.textFormat = L"3.000m";
    dim.pointGap = -100;
    dim.DrawOffset(&r, {-400, 3000}, {-400, 0}, 100);
    ASSERT_EQ(r.strokes.size(), 6u);
    ExpectNear(r.strokes[2].a, {-500, 3100});
    ExpectNear(r.strokes[2].b, {-500, -100});
    ExpectNear(r.strokes[0].a, {-500, 0});
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_EQ(r.texts[0].text, L"3.000m");
    EXPECT_DOUBLE_EQ(dim.pointGap, 100.0);
    StrokeSink none;
    dim.DrawOffset(&none, {5, 5}, {5, 5}, 100);
    EXPECT_TRUE(none.strokes.empty());
    EXPECT_TRUE(none.texts.empty());
}

// The three-point dimension shape draws what the aligned drawing of its points draws, keeps
// its style's sizes as set, and copies itself whole.
TEST(QuickAlignedDimension, DrawsTheAlignedDimensionOfItsThreePointsAndClonesWhole) {
    sys::QuickAlignedDimension shape({0, 0}, {1000, 0}, {500, 500});
    shape.style.overshoot = -100;
    StrokeSink r;
    shape.Draw(&r, false);
    StrokeSink expected;
    QuickDimension dim;
    dim.DrawAligned(&expected, {0, 0}, {1000, 0}, {500, 500});
    ASSERT_EQ(r.strokes.size(), expected.strokes.size());
    for (std::size_t i = 0; i < r.strokes.size(); ++i) {
        ExpectNear(r.strokes[i].a, expected.strokes[i].a);
        ExpectNear(r.strokes[i].b, expected.strokes[i].b);
    }
    EXPECT_DOUBLE_EQ(shape.style.overshoot, -100.0);
    std::unique_ptr<sys::QuickDraw::IShape> copy(shape.Clone(nullptr));
    auto* same = dynamic_cast<sys::QuickAlignedDimension*>(copy.get());
    ASSERT_NE(same, nullptr);
    ExpectNear(same->through, {500, 500});
    sys::QuickAlignedDimension into;
    EXPECT_EQ(shape.Clone(&into), &into);
    ExpectNear(into.p2, {1000, 0});
}

} // namespace
