// The haunch bars as the host's rebar list reads them: handed over by the haunch with its
// number, counted per path and per run, described with spacing and category, and drawn as
// straight bars, bent bars with end codes, free sketches (at most 20 vertices) and stirrups.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "plugins/korvath/haunch/jy_rebar.h"
#include "plugins/korvath/haunch/jy_ring_rebar.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace korvath {
namespace {

// Records the bars in the order handed over. It keeps plain pointers into the haunch's own
// vectors, so the haunch must outlive the sink and its vectors must not grow before the checks.
class ListSink final : public sys::HandledTableOnlyAdd {
public:
    std::vector<sys::ZrRebarBase*> bars;
    void AddRebar(sys::ZrRebarBase* bar) override { bars.push_back(bar); }
    void AddRebarId(std::uint64_t) override {}
};

struct Shape {
    // Stays -1 if DescribeShape draws nothing. The recorder also uses 3 for a straight bar and 4
    // for a special shape, so a wrong choice of call shows up as a wrong number.
    int operation = -1; // 0 free shape, 1 polyline, 2 stirrup
    std::vector<sys::RebarShapeVertex> vertices;
    int code1 = 0;
    int code2 = 0;
    std::uint64_t width = 0;
    // 64 bits wide because a tapering ring packs two sizes here, the first in the upper 32 bits
    // and the last in the lower.
    std::uint64_t height = 0;
    float ratio = 0;
};

class ShapeRecorder final : public sys::ZrRebarBase::Perform {
public:
    Shape shape;
    void FreeShape(const sys::RebarShapeVertex* v, int count, int, int) override {
        shape.operation = 0;
        shape.vertices.assign(v, v + count);
    }
    void Polyline(const sys::RebarShapeVertex* v, int count, int a, int b) override {
        shape.operation = 1;
        shape.vertices.assign(v, v + count);
        shape.code1 = a;
        shape.code2 = b;
    }
    void Stirrup(std::uint64_t w, std::uint64_t h, int, int, int ratio) override {
        shape.operation = 2;
        shape.width = w;
        shape.height = h;
        // The proportion travels through an int parameter as the bit pattern of a float, so it is
        // reinterpreted, not converted.
        shape.ratio = std::bit_cast<float>(ratio);
    }
    void StraightBar(std::uint64_t, int, int, int) override { shape.operation = 3; }
    void Special(const int*, int) override { shape.operation = 4; }
};

// The packed record's fields are read by value.
std::int64_t LengthOf(const sys::RebarShapeVertex& v) { return v.length; }

// Draws into a sketch area of 300 by 150, the size behind the coordinate limits in the free-sketch
// test.
Shape ShapeOf(const sys::ZrRebarBase& bar) {
    ShapeRecorder recorder;
    bar.DescribeShape(&recorder, 300, 150);
    return recorder.shape;
}

// The layer's second value is a number of bars here, 4, because isDistribution is left unset; in
// DistributionBar the same position holds a spacing.
JYRebar MainBar(std::vector<sys::Point2d> path) {
    JYRebar bar;
    bar.spec = sys::GradeDiameter(3, 20);
    bar.paths.push_back(std::move(path));
    bar.AddLayer(444, 4, 2971);
    return bar;
}

// The path is the line along which the bars are spread; the length of each bar is the layer's 450.
JYRebar DistributionBar(double length, int spacing) {
    JYRebar bar;
    bar.isDistribution = 1;
    bar.spec = sys::GradeDiameter(3, 8);
    bar.AddLayer(450, spacing, 2971);
    bar.paths.push_back({{0, 0}, {length, 0}});
    return bar;
}

JYRingRebar Ring(int left, int right, int leftChange, int rightChange, std::vector<double> runLengths) {
    JYRingRebar ring;
    ring.spec.diameterByte = 8;
    // The word holds the grade above bit 12 and the spacing in the low 12 bits: (3 << 12) | 200 is
    // grade 3 at 200.
    ring.spec.word = static_cast<std::uint16_t>((3 << 12) | 200);
    ring.leftWidth = static_cast<std::uint16_t>(left);
    ring.rightWidth = static_cast<std::uint16_t>(right);
    ring.leftWidthChange = static_cast<std::int16_t>(leftChange);
    ring.rightWidthChange = static_cast<std::int16_t>(rightChange);
    ring.height = 450;
    for (double l : runLengths) ring.runs.emplace_back(sys::Point2d(0, 0), sys::Point2d(l, 0));
    return ring;
}

// The helpers give the bars no number, so finding SPJ3 in the category proves that CollectRebar
// passed it on. Comparing addresses proves that the haunch hands over its own bars, not copies.
TEST(HaunchRebarList, TheHaunchHandsOverEveryBarThenEveryRingWithItsNumber) {
    ZrdSPJY haunch;
    haunch.number = L"SPJ3";
    haunch.bars.push_back(MainBar({{0, 0}, {1000, 0}}));
    haunch.bars.push_back(DistributionBar(1000, 200));
    haunch.ringBars.push_back(Ring(100, 150, 0, 0, {1000}));
    ListSink sink;
    EXPECT_EQ(haunch.CollectRebar(&sink, 0, nullptr), 3);
    // Must stop the test on failure, since the lines below index the list.
    ASSERT_EQ(sink.bars.size(), 3u);
    EXPECT_EQ(sink.bars[0], &haunch.bars[0]);
    EXPECT_EQ(sink.bars[1], &haunch.bars[1]);
    EXPECT_EQ(sink.bars[2], &haunch.ringBars[0]);
    for (const sys::ZrRebarBase* bar : sink.bars) {
        std::wstring category;
        bar->CategoryText(&category);
        EXPECT_EQ(category, L"&03CSPJ3");
    }
    EXPECT_EQ(sink.bars[0]->Kind(), 0);
    EXPECT_EQ(sink.bars[2]->Kind(), 1);
    // A null sink is accepted and counts nothing.
    EXPECT_EQ(haunch.CollectRebar(nullptr, 0, nullptr), 0);
}

// At spacing 200, a path of 1000 has five spaces and so 6 bars. A remainder of 90 adds none, while
// 91 adds one.
TEST(HaunchRebarList, CountsPerPathAndRingsPerRunTimesRuns) {
    const struct {
        double length;
        int bars;
    } paths[] = {{1000, 6}, {1090, 6}, {1091, 7}};
    for (const auto& c : paths) {
        std::uint16_t multiplier = 0;
        EXPECT_EQ(DistributionBar(c.length, 200).GetCount(&multiplier, 0), c.bars) << c.length;
        EXPECT_EQ(multiplier, 1);
    }
    std::uint16_t multiplier = 0;
    // The count comes from the layer, whatever the length of the path.
    EXPECT_EQ(MainBar({{0, 0}, {1000, 0}}).GetCount(&multiplier, 0), 4);
    EXPECT_EQ(Ring(100, 150, 0, 0, {1000}).GetCount(&multiplier, 0), 6);
    EXPECT_EQ(multiplier, 1);
    // A run of 150 is shorter than the spacing and still gets one ring. The result is the rings of
    // one run and the multiplier the number of runs, here 1 times 3.
    EXPECT_EQ(Ring(100, 150, 0, 0, {150, 150, 150}).GetCount(&multiplier, 0), 1);
    EXPECT_EQ(multiplier, 3);
}

// The spec is reused between calls, so each value expected after the first also shows that the
// earlier one was overwritten.
TEST(HaunchRebarList, SpecAndDescription) {
    sys::GradeDiameter spec;
    JYRebar empty;
    empty.spec = sys::GradeDiameter(3, 20);
    empty.GetGradeDiameter(&spec);
    EXPECT_EQ(spec.grade, 0) << "no path: the zero spec";
    EXPECT_EQ(spec.diameter, 0);
    MainBar({{0, 0}, {1, 0}}).GetGradeDiameter(&spec);
    EXPECT_EQ(spec.diameter, 20);
    std::wstring text;
    // A main bar appends nothing, and the text is deliberately not cleared before the next call.
    // It is cleared before the ring, because AppendDescription adds to what is there.
    MainBar({{0, 0}, {1, 0}}).AppendDescription(&text);
    EXPECT_EQ(text, L"");
    DistributionBar(1000, 200).AppendDescription(&text);
    EXPECT_EQ(text, L"@200");
    text.clear();
    Ring(100, 150, 0, 0, {1000}).AppendDescription(&text);
    EXPECT_EQ(text, L"@200");
    Ring(100, 150, 0, 0, {1000}).GetGradeDiameter(&spec);
    EXPECT_EQ(spec.diameter, 8);
}

TEST(HaunchRebarShape, StraightBarsAndStirrups) {
    // The drawn length is the layer's 450, not the path's 1000.
    Shape s = ShapeOf(DistributionBar(1000, 200));
    ASSERT_EQ(s.operation, 1);
    ASSERT_EQ(s.vertices.size(), 2u);
    EXPECT_EQ(LengthOf(s.vertices[0]), 450);
    s = ShapeOf(MainBar({{0, 0}, {2345.6, 0}}));
    ASSERT_EQ(s.operation, 1);
    // The fraction is dropped, not rounded: 2345.6 gives 2345.
    EXPECT_EQ(LengthOf(s.vertices[0]), 2345);
    EXPECT_EQ(s.code1, 0);
    EXPECT_EQ(s.code2, 0);
    s = ShapeOf(Ring(100, 150, 0, 0, {1000}));
    ASSERT_EQ(s.operation, 2);
    EXPECT_EQ(s.width, 450u);
    // Both sides of the axis together, 100 + 150.
    EXPECT_EQ(s.height, 250u);
    // The host draws the sketch's inner width with this proportion, read back from a float's
    // bits; a plain int 2 would reach it as almost 0 and draw the stirrup as one line.
    EXPECT_EQ(s.ratio, 2.0f);
    s = ShapeOf(Ring(100, 150, 20, 30, {1000}));
    // The first ring is 100 + 150 = 250 wide and the last 250 + 20 + 30 = 300. Each change is
    // added once, although the run holds six rings.
    EXPECT_EQ(s.height, (250ull << 32) | 300u);
    s = ShapeOf(Ring(102, 150, 0, 0, {1000}));
    EXPECT_EQ(s.height, 250u) << "252 rounds to 250";
    s = ShapeOf(Ring(105, 150, 0, 0, {1000}));
    EXPECT_EQ(s.height, 260u) << "255 rounds to 260";
}

// A code describes the bend next to that end: 0 for none, 1 for a right turn, 2 for a left turn,
// plus 2 if the bend is not square. The slanted leg of 300 by 300 is 424.26 long, stored as 424,
// and turns left, hence 2 + 2 = 4.
TEST(HaunchRebarShape, BentBarsGiveTheirEndCodes) {
    const struct {
        const char* name;
        std::vector<sys::Point2d> path;
        int code1;
        int code2;
        std::vector<std::int64_t> lengths;
    } cases[] = {
        // A short leg first, turning left: code 2 at the start.
        {"L short first", {{0, 0}, {300, 0}, {300, 2000}}, 2, 0, {300, 2000}},
        // The long leg first, the short leg turning right: code 1 at the end.
        {"L long first", {{0, 0}, {2000, 0}, {2000, -300}}, 0, 1, {2000, 300}},
        {"U", {{0, 300}, {0, 0}, {2000, 0}, {2000, 300}}, 2, 2, {300, 2000, 300}},
        // 45 degree first leg: not square, the code raised by two.
        {"slanted", {{0, 300}, {300, 0}, {2300, 0}, {2300, 300}}, 4, 2, {424, 2000, 300}},
    };
    for (const auto& c : cases) {
        const Shape s = ShapeOf(MainBar(c.path));
        ASSERT_EQ(s.operation, 1) << c.name;
        EXPECT_EQ(s.code1, c.code1) << c.name;
        EXPECT_EQ(s.code2, c.code2) << c.name;
        // One vertex more than segments: vertex k carries the length of the segment that leaves
        // it.
        ASSERT_EQ(s.vertices.size(), c.lengths.size() + 1) << c.name;
        for (std::size_t k = 0; k < c.lengths.size(); ++k) EXPECT_EQ(LengthOf(s.vertices[k]), c.lengths[k]) << c.name << k;
    }
}

TEST(HaunchRebarShape, OtherPathsAreFreeSketchesOfAtMostTwentyVertices) {
    // One path below the limit of 20 vertices and one above it, which is cut to the first 20.
    for (const int points : {8, 25}) {
        std::vector<sys::Point2d> zigzag;
        for (int i = 0; i < points; ++i) zigzag.emplace_back(i * 500.0, (i % 2) * 300.0);
        const Shape s = ShapeOf(MainBar(zigzag));
        ASSERT_EQ(s.operation, 0) << points;
        const std::size_t kept = points < JYRebar::kSketchVertices ? static_cast<std::size_t>(points)
                                                                  : static_cast<std::size_t>(JYRebar::kSketchVertices);
        ASSERT_EQ(s.vertices.size(), kept) << points;
        for (std::size_t i = 0; i < kept; ++i) {
            const sys::RebarShapeVertex v = s.vertices[i];
            // Copied into locals because the EXPECT macros bind their arguments by reference,
            // which a packed field does not allow.
            const std::uint16_t flags = v.flags;
            const float x = v.x;
            const float y = v.y;
            // Bit 0x100 marks the last vertex that is kept, even where the path itself goes on.
            EXPECT_EQ((flags & 0x100) != 0, i + 1 == kept) << points << " vertex " << i;
            // The sketch keeps a tenth of the area free on each side: 30 of 300 across and 15 of
            // 150 down.
            EXPECT_GE(x, 30.0f);
            EXPECT_LE(x, 270.0f);
            EXPECT_GE(y, 15.0f);
            EXPECT_LE(y, 135.0f);
        }
        // Each leg runs 500 across and 300 up or down: the root of 340000 is 583.1, stored as 583.
        EXPECT_EQ(LengthOf(s.vertices[0]), 583) << "the first segment's length";
        EXPECT_EQ(LengthOf(s.vertices[kept - 1]), 0);
    }
}

} // namespace
} // namespace korvath
