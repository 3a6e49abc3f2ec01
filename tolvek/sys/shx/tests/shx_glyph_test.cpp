// The glyph interpreter: every command, the arc rules in single precision, the skip
// flag, the default glyph and advances.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tolvek/sys/shx/shx_font.h"
#include "tolvek/sys/shx/shx_glyph.h"
#include "tolvek/sys/shx/tests/shx_fixture.h"

namespace {

using shx_test::Bytes;
using shx_test::Point;
using shx_test::RecordingSink;
using Strokes = std::vector<std::vector<Point>>;

// Double precision, so that the expected points are more exact than the single-precision output
// they are compared with.
constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Runs shape bytes in a font of scale 1 at height 1: output points are font units.
struct Outcome {
    RecordingSink sink;
    // The greatest x the pen reaches, measured from the origin, and not where it ends: a glyph
    // that runs to x = 2 and returns to 0 has extent 2. The start counts, so an arc lying wholly
    // to its left gives 0.
    float extent = 0;
};

// Draws the glyph twice, because Draw has two modes: with a sink it sends out points and returns
// 0, and with a null sink it returns the extent. The glyph keeps a pointer to the font, so the
// font is declared first and outlives it.
Outcome Stroke(const Bytes& bytes, float originX = 0, float originY = 0) {
    sys::ShxFont font; // scale factor 1
    sys::ShxGlyph glyph(bytes, &font);
    Outcome r;
    glyph.Draw(&r.sink, originX, originY, 1.0f, 1.0f);
    r.extent = glyph.Draw(nullptr, 0, 0, 1.0f, 1.0f);
    return r;
}

void ExpectStrokes(const Strokes& got, const Strokes& want, float tolerance = 1e-5f) {
    // The size checks are ASSERTs because the loops index got by the size of want. They leave this
    // helper only; the calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t s = 0; s < want.size(); ++s) {
        ASSERT_EQ(got[s].size(), want[s].size()) << "stroke " << s;
        for (std::size_t i = 0; i < want[s].size(); ++i) {
            EXPECT_NEAR(got[s][i].x, want[s][i].x, tolerance) << "stroke " << s << " point " << i;
            EXPECT_NEAR(got[s][i].y, want[s][i].y, tolerance) << "stroke " << s << " point " << i;
        }
    }
}

// Points of the circle about (cx, cy) at the given angles in degrees.
std::vector<Point> Arc(double cx, double cy, double r, std::initializer_list<double> degrees) {
    // The angles are taken in the order given, so a falling list describes a clockwise arc.
    std::vector<Point> p;
    for (double d : degrees)
        p.push_back({static_cast<float>(cx + r * std::cos(d * kDeg)),
                     static_cast<float>(cy + r * std::sin(d * kDeg))});
    return p;
}

struct CommandCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold letters
    // and digits only.
    const char* name;
    // A byte of 0x10 or more is a vector, with its length in the high four bits and one of sixteen
    // directions in the low four: 0x20 goes 2 along x and 0x14 goes 1 along y. Smaller bytes are
    // commands, some with operands after them: 1 puts the pen down and 2 lifts it.
    Bytes bytes;
    Strokes strokes;
    float extent;
};

class Command : public testing::TestWithParam<CommandCase> {};

TEST_P(Command, StrokesTheExpectedPolylines) {
    const CommandCase& c = GetParam();
    const Outcome r = Stroke(c.bytes);
    // Looser than the default tolerance, since arc points gather rounding error from the sines and
    // cosines.
    ExpectStrokes(r.sink.strokes, c.strokes, 1e-4f);
    EXPECT_FALSE(r.sink.unbalanced);
    EXPECT_FALSE(r.sink.open);
    EXPECT_NEAR(r.extent, c.extent, 1e-4f);
}

Strokes Quarter() {
    // Octant arc radius 10 from (10, 0) about the origin through 90 degrees: 8 inner
    // points at 10 to 80 degrees, then the end.
    return {Arc(0, 0, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90})};
}

// Operands of moves are signed bytes: 0xFE is -2. Code 3 divides the scale and 4 multiplies it:
// after 3, 2 the vector 0x20 is 1 long, and after 4, 4 the scale is 2, so 0x10 adds 2 and ends at
// 3. In an octant arc the pen stands on the start point and the centre follows from it. The high
// digit of 0x02 gives the start and the low digit the count, in steps of 45 degrees; count 0 is a
// full circle and bit 0x80 turns clockwise. Code 14 makes the interpreter pass over the next
// command with its operands.
INSTANTIATE_TEST_SUITE_P(
    Table, Command,
    testing::Values(
        CommandCase{"vectors", {1, 0x20, 0x14, 2, 0}, {{{0, 0}, {2, 0}, {2, 1}}}, 2},
        CommandCase{"sixteenDirections",
                    {1, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x1C, 0x1D,
                     0x1E, 0x1F, 2},
                    {{{0, 0},
                      {1, 0},
                      {2, 0.5f},
                      {3, 1.5f},
                      {3.5f, 2.5f},
                      {3.5f, 3.5f},
                      {3, 4.5f},
                      {2, 5.5f},
                      {1, 6},
                      {0, 6},
                      {-1, 5.5f},
                      {-2, 4.5f},
                      {-2.5f, 3.5f},
                      {-2.5f, 2.5f},
                      {-2, 1.5f},
                      {-1, 0.5f},
                      {0, 0}}},
                    3.5f},
        CommandCase{"longVector", {1, 0xF2, 2}, {{{0, 0}, {15, 15}}}, 15},
        CommandCase{
            "penUpSplitsStrokes", {1, 0x10, 2, 0x10, 1, 0x10, 2}, {{{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}}, 3},
        CommandCase{
            "endOfShapeLiftsAndGoesOn", {1, 0x10, 0, 0x10, 1, 0x10}, {{{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}}, 3},
        CommandCase{"divideAndMultiplyScale", {3, 2, 1, 0x20, 4, 4, 0x10, 2}, {{{0, 0}, {1, 0}, {3, 0}}}, 3},
        CommandCase{"pushAndPop", {5, 0x20, 6, 1, 0x14, 2}, {{{0, 0}, {0, 1}}}, 2},
        CommandCase{"subshapeIsPassedOver", {1, 7, 0x10, 0x10, 2}, {{{0, 0}, {1, 0}}}, 1},
        CommandCase{"move", {8, 3, 0xFE, 1, 8, 0xFF, 2, 2}, {{{3, -2}, {2, 0}}}, 3},
        CommandCase{
            "moveList", {1, 9, 2, 3, 0xFF, 0xFF, 0, 0, 0x10, 2}, {{{0, 0}, {2, 3}, {1, 2}, {2, 2}}}, 2},
        CommandCase{"octantArc", {8, 10, 0, 1, 10, 10, 0x02, 2}, Quarter(), 10},
        CommandCase{"octantArcFullCircle",
                    {8, 10, 0, 1, 10, 10, 0x00, 2},
                    {Arc(0, 0, 10, {0,   10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120,
                                    130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250,
                                    260, 270, 280, 290, 300, 310, 320, 330, 340, 350, 360})},
                    10},
        CommandCase{"octantArc135",
                    {8, 10, 0, 1, 10, 10, 0x03, 2},
                    {Arc(0, 0, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 135})},
                    10},
        CommandCase{"octantArcClockwiseFrom135",
                    {1, 10, 10, 0xB2, 2},
                    {Arc(10 * std::cos(135 * kDeg) * -1, 10 * std::sin(135 * kDeg) * -1, 10,
                         {135, 125, 115, 105, 95, 85, 75, 65, 55, 45})},
                    14.142136f},
        CommandCase{"fractionalArcWithoutEndOffset",
                    {1, 11, 128, 0, 0, 10, 0x01, 2},
                    // a0 = 22.5, sweep 45 - 22.5, about the centre 10 units back from the pen
                    {Arc(-10 * std::cos(22.5 * kDeg), -10 * std::sin(22.5 * kDeg), 10, {22.5, 32.5, 45})},
                    0},
        CommandCase{"fractionalArcWithEndOffset",
                    {8, 10, 0, 1, 11, 0, 128, 0, 10, 0x02, 2},
                    // a0 = 0, sweep (2 - 1) * 45 + 22.5 = 67.5
                    {Arc(0, 0, 10, {0, 10, 20, 30, 40, 50, 67.5})},
                    10},
        CommandCase{"fractionalArcClockwise",
                    {8, 10, 0, 1, 11, 0, 128, 0, 10, 0x82, 2},
                    {Arc(0, 0, 10, {0, -10, -20, -30, -40, -50, -67.5})},
                    10},
        CommandCase{"fractionalArcOfZeroSweep", {1, 11, 0, 0, 0, 10, 0x00, 0x10, 2}, {{{0, 0}, {1, 0}}}, 1},
        CommandCase{"bulgePenUpMovesWithoutDrawingOrExtent", {12, 10, 0, 127}, {}, 0},
        CommandCase{"bulgePenUpMovesThePen", {12, 10, 0, 127, 1, 0x14, 2}, {{{10, 0}, {10, 1}}}, 10},
        CommandCase{"vertical14SkipsAMove", {14, 8, 5, 5, 1, 0x10, 2}, {{{0, 0}, {1, 0}}}, 1},
        CommandCase{"vertical14SkipsAList", {14, 9, 5, 5, 6, 6, 0, 0, 1, 0x10, 2}, {{{0, 0}, {1, 0}}}, 1},
        CommandCase{"vertical14SkipsPenDown", {14, 1, 0x10, 1, 0x10, 2}, {{{1, 0}, {2, 0}}}, 2},
        CommandCase{"vertical14SkipsPastASubshape", {14, 7, 3, 0x10, 1, 0x10, 2}, {{{0, 0}, {1, 0}}}, 1},
        CommandCase{"vertical14SkipsAnError", {1, 14, 15, 0x10, 2}, {{{0, 0}, {1, 0}}}, 1}),
    [](const testing::TestParamInfo<CommandCase>& i) { return std::string(i.param.name); });

// The arc counts come from single-precision arithmetic: k = ceil(|sweep| / 10 degrees)
// is 10 for a quarter circle, 14 for 135 degrees and 37 for a full circle.
TEST(ShxArc, PointCountsInSinglePrecision) {
    struct {
        std::uint8_t octant;
        // The inner points number k - 2, at steps of 10 degrees from the start, and the end point
        // is added exactly. For 135 degrees k is 14, so 12 inner points reach 120 degrees and the
        // last step is 15. Where the sweep is a multiple of 10, rounding lifts the quotient just
        // above the whole number: 90 degrees gives 10, not 9.
        std::size_t inner;
    } const cases[] = {{0x02, 8}, {0x03, 12}, {0x00, 35}, {0x01, 3}, {0x04, 17}, {0x82, 8}};
    for (const auto& c : cases) {
        const Outcome r = Stroke({8, 10, 0, 1, 10, 10, c.octant, 2});
        ASSERT_EQ(r.sink.strokes.size(), 1u);
        // The two extra points are the start, where the pen already stands, and the end.
        EXPECT_EQ(r.sink.strokes[0].size(), c.inner + 2) << std::hex << int(c.octant);
    }
}

TEST(ShxArc, AFullCircleEndsOnItsStart) {
    const Outcome r = Stroke({8, 10, 0, 1, 10, 10, 0x40, 2}); // start 180 degrees, count 0
    ASSERT_EQ(r.sink.strokes.size(), 1u);
    const auto& s = r.sink.strokes[0];
    // The start, 35 inner points and the end, which repeats the start.
    ASSERT_EQ(s.size(), 37u);
    EXPECT_NEAR(s.back().x, s.front().x, 1e-5f);
    EXPECT_NEAR(s.back().y, s.front().y, 1e-5f);
    // Start at 180 degrees about the centre (20, 0).
    EXPECT_NEAR(s[1].x, 20 + 10 * std::cos(190 * kDeg), 1e-4);
}

// Every point of a bulge arc lies on the circle through its ends; the bulge's sign picks
// the side.
TEST(ShxArc, BulgeArcs) {
    struct {
        // The bulge is a signed byte over 127 and equals the tangent of a quarter of the sweep.
        // Here 127 gives 1, so the sweep is 180 degrees: a half circle on the chord from (0, 0) to
        // (10, 0), with centre (5, 0) and radius 5. Positive runs counterclockwise, which from
        // left to right passes below the chord.
        std::int8_t bulge;
        float cx, cy, r;
        float side; // sign of y of the inner points
    } const cases[] = {{127, 5, 0, 5, -1}, {-127, 5, 0, 5, 1}};
    for (const auto& c : cases) {
        const Outcome r = Stroke({1, 12, 10, 0, static_cast<std::uint8_t>(c.bulge), 2});
        ASSERT_EQ(r.sink.strokes.size(), 1u);
        const auto& s = r.sink.strokes[0];
        ASSERT_GE(s.size(), 10u);
        EXPECT_NEAR(s.front().x, 0, 1e-5f);
        EXPECT_NEAR(s.back().x, 10, 1e-4f);
        EXPECT_NEAR(s.back().y, 0, 1e-4f);
        // The two ends are left out because they lie on the chord, where y is 0 and has no side.
        for (std::size_t i = 1; i + 1 < s.size(); ++i) {
            EXPECT_NEAR(std::hypot(s[i].x - c.cx, s[i].y - c.cy), c.r, 1e-4f);
            EXPECT_GT(s[i].y * c.side, 0.0f);
        }
    }
    // A quarter bulge (tan 22.5 degrees) on the chord (0,0)-(10,10) swings through 90.
    const Outcome q = Stroke({1, 12, 10, 10, static_cast<std::uint8_t>(std::lround(0.41421356 * 127)), 2});
    ASSERT_EQ(q.sink.strokes.size(), 1u);
    EXPECT_EQ(q.sink.strokes[0].size(), 10u) << "k = 10 for about 90 degrees: 8 inner points";
    EXPECT_NEAR(q.sink.strokes[0].back().x, 10, 1e-3f);
    EXPECT_NEAR(q.sink.strokes[0].back().y, 10, 1e-3f);
}

TEST(ShxArc, BulgeListRunsUntilTheZeroPair) {
    // Two half circles out and back, then a vector that continues the same stroke.
    const Outcome r = Stroke({1, 13, 10, 0, 127, 0xF6, 0, 127, 0, 0, 0x14, 2});
    ASSERT_EQ(r.sink.strokes.size(), 1u);
    const auto& s = r.sink.strokes[0];
    EXPECT_NEAR(s.back().x, 0, 1e-4f);
    EXPECT_NEAR(s.back().y, 1, 1e-4f);
    // Both half circles have bulge 127, but the second runs from right to left, so its
    // counterclockwise arc passes above the chord. Seeing both sides near the radius of 5 proves
    // that both entries were drawn.
    bool below = false, above = false;
    for (const Point& p : s) {
        below = below || p.y < -4.9f;
        above = above || p.y > 4.9f;
    }
    EXPECT_TRUE(below && above);
}

TEST(ShxGlyph, OutputIsScaledByFontHeightAndWidthFactorFromTheOrigin) {
    sys::ShxFont font;
    font.scaleFactor = 0.5f;
    // 0x22 goes 2 units along both axes. Across that is 2 * 0.5 * 4 * 0.5 = 2 and up it is 2 * 0.5
    // * 4 = 4, so the width factor acts on x alone.
    sys::ShxGlyph g(Bytes{1, 0x22, 2}, &font);
    RecordingSink sink;
    EXPECT_EQ(g.Draw(&sink, 100, 200, 4.0f, 0.5f), 0.0f);
    // One font unit is 0.5 * 4 = 2 up, and 1 across.
    ExpectStrokes(sink.strokes, {{{100, 200}, {102, 204}}});
    // The origin of 100 is not part of the extent.
    EXPECT_FLOAT_EQ(g.Draw(nullptr, 100, 200, 4.0f, 0.5f), 2.0f);
    // Advance leaves out the height and the width factor: 2 units at scale 0.5.
    EXPECT_FLOAT_EQ(g.Advance(), 1.0f);
}

TEST(ShxGlyph, AdvanceIsTheExtentOfAPenUpMove) {
    sys::ShxFont font;
    font.scaleFactor = 0.04f;
    sys::ShxGlyph g(Bytes{8, 18, 0, 0}, &font);
    EXPECT_FLOAT_EQ(g.Advance(), 18 * 0.04f);
    // Asked a second time because the answer must not depend on earlier calls.
    EXPECT_FLOAT_EQ(g.Advance(), 18 * 0.04f);
}

TEST(ShxGlyph, DefaultGlyphIsAQuestionMarkOfAdvance18Units) {
    EXPECT_EQ(sys::DefaultShxGlyph.Length(), 55);
    EXPECT_EQ(sys::DefaultShxGlyph.Font(), nullptr);
    // 18 units at 0.04 make 0.72, or 7.2 at height 10. The glyph has no font, so its scale cannot
    // come from one.
    EXPECT_NEAR(sys::DefaultShxGlyph.Advance() * 10.0f, 7.2f, 1e-5f);
    RecordingSink sink;
    sys::DefaultShxGlyph.Draw(&sink, 0, 0, 10, 1);
    EXPECT_FALSE(sink.unbalanced);
    ASSERT_EQ(sink.strokes.size(), 2u); // the hook and the dot
    float minY = 1e9f, maxY = -1e9f, maxX = -1e9f;
    for (const auto& s : sink.strokes)
        for (const Point& p : s) {
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
            maxX = std::max(maxX, p.x);
        }
    EXPECT_GT(maxY - minY, 5.0f); // about a capital's height at height 10
    // The drawing stays inside the advance, so the next character does not touch it.
    EXPECT_LT(maxX, 7.2f);
    EXPECT_GE(minY, -0.5f);
    // The dot sits below the hook.
    EXPECT_LT(sink.strokes[1].front().y, sink.strokes[0].back().y);
}

TEST(ShxGlyph, Code15RaisesAfterEndingTheOpenStroke) {
    sys::ShxFont font;
    // The vector after code 15 must not be drawn, since the error ends the program there.
    sys::ShxGlyph g(Bytes{1, 0x10, 15, 0x10, 2}, &font);
    RecordingSink sink;
    // Caught by hand because the error is a plain C string whose text is checked, which
    // EXPECT_THROW would not do.
    try {
        g.Draw(&sink, 0, 0, 1, 1);
        FAIL() << "no error";
    } catch (const char* e) {
        EXPECT_STREQ(e, "Unknown shx shape command");
    }
    // The stroke begun before the error must reach the sink whole and closed, so a caller that
    // catches the error is not left with an open one.
    ExpectStrokes(sink.strokes, {{{0, 0}, {1, 0}}});
    EXPECT_FALSE(sink.open);
    // Measuring runs the same program and so meets the same error.
    EXPECT_THROW(g.Advance(), const char*);
}

TEST(ShxGlyph, ASecondPenDownEndsTheOpenStroke) {
    const Outcome r = Stroke({1, 0x10, 1, 0x10, 2});
    // The pen does not move between the strokes, so (1, 0) appears twice: as the end of the first
    // and the start of the second.
    ExpectStrokes(r.sink.strokes, {{{0, 0}, {1, 0}}, {{1, 0}, {2, 0}}});
    EXPECT_FALSE(r.sink.unbalanced);
}

TEST(ShxGlyph, AGlyphThatEndsWithThePenDownEndsItsStroke) {
    // The program has neither code 2 nor the closing 0, so the stroke has to be ended when the
    // bytes run out.
    const Outcome r = Stroke({1, 0x10});
    ExpectStrokes(r.sink.strokes, {{{0, 0}, {1, 0}}});
    EXPECT_FALSE(r.sink.open);
}

} // namespace
