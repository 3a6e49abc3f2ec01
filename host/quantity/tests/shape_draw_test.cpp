// Bar sketch layout: where the items of each described shape land in a cell, how jointed
// bars are compacted and split into lines, and what the chain to the length-and-marks sink
// counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "host/quantity/free_shape_fit.h"
#include "host/quantity/shape_draw.h"
#include "host/quantity/shape_weight_draw.h"
#include "tolvek/ui/grid/sketch_draw.h"

namespace {

struct DrawCall {
    std::vector<ui::SketchVertex> items;
    std::uint32_t colour;
    float width;
    int lineOffset;
};

// Keeps every item list it is given.
class RecordingSink final : public ui::SketchDraw {
public:
    void Draw(const ui::SketchVertex* v, int count, std::uint32_t colour, float width, int, int,
              std::uint8_t tagByte) override {
        calls.push_back({std::vector<ui::SketchVertex>(v, v + count), colour, width, tagByte});
    }
    void Translate(float, float) override {}
    int Measure(const ui::SketchVertex* v, int count, float* xExtent) override {
        float lo = 1e30f, hi = -1e30f;
        for (int i = 0; i < count; ++i) {
            const float x = v[i].x;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        if (xExtent) {
            xExtent[0] = lo;
            xExtent[1] = hi;
        }
        return static_cast<int>(hi - lo);
    }
    float GetDpi() override { return 96.0f; }

    std::vector<DrawCall> calls;
};

sys::RebarShapeVertex Item(std::int32_t value = 0, std::uint16_t flags = 0) {
    sys::RebarShapeVertex v{};
    v.length = static_cast<std::uint32_t>(value);
    v.flags = flags;
    return v;
}

// A jointed bar of equal pieces without hooks: pieces + 1 points, inner points joints of the
// given type.
std::vector<sys::RebarShapeVertex> ShapeDrawJointed(int pieces, std::int32_t value, int jointType) {
    std::vector<sys::RebarShapeVertex> items;
    for (int i = 0; i <= pieces; ++i) {
        const bool inner = i > 0 && i < pieces;
        items.push_back(
            Item(i < pieces ? value : 0, static_cast<std::uint16_t>(inner ? (1 | (jointType << 12)) : 0)));
    }
    return items;
}

int ShapeDrawEndKind(const ui::SketchVertex& v) {
    return v.EndType();
}

} // namespace

TEST(ShapeDrawTest, NarrowCellsAreTreatedAsHundredWide) {
    RecordingSink sink;
    ShapeDraw draw(&sink, 60, 40, false);
    EXPECT_EQ(draw.Width(), 100);
    draw.StraightBar(3000, 0, 0, 90);
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_FLOAT_EQ(+sink.calls[0].items[0].x, 100.0f / 3.0f);
    EXPECT_FLOAT_EQ(+sink.calls[0].items[1].x, 200.0f / 3.0f);
    EXPECT_FLOAT_EQ(+sink.calls[0].items[0].y, 20.0f);
    EXPECT_EQ(draw.ShapeKind(), ShapeDraw::kShapeStraight);
}

TEST(ShapeDrawTest, SinglePieceWithDownHooksLiesBetweenTwentyAndEighty) {
    // Hook item, two body points, hook item; both ends of kind 1 (a leg 20 down).
    const std::vector<sys::RebarShapeVertex> bar = {Item(200), Item(3000), Item(200), Item()};
    struct Case {
        int height;
        float bodyY; // the band is 40 (20 kept above the line); a taller cell centres it
    };
    for (const Case c : {Case{0, 20.0f}, Case{40, 20.0f}, Case{60, 30.0f}, Case{81, 40.0f}}) {
        RecordingSink sink;
        ShapeDraw draw(&sink, 100, c.height, true);
        draw.Polyline(bar.data(), 4, 1, 1);
        ASSERT_EQ(sink.calls.size(), 1u) << c.height;
        const auto& items = sink.calls[0].items;
        ASSERT_EQ(items.size(), 4u);
        const float xs[4] = {20, 20, 80, 80};
        const float ys[4] = {c.bodyY + 20, c.bodyY, c.bodyY, c.bodyY + 20};
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(+items[i].x, xs[i]) << "height " << c.height << " item " << i;
            EXPECT_FLOAT_EQ(+items[i].y, ys[i]) << "height " << c.height << " item " << i;
        }
        EXPECT_EQ(sink.calls[0].lineOffset, 0);
        EXPECT_FLOAT_EQ(sink.calls[0].width, 2.0f);
        EXPECT_EQ(+items[1].value, 3000); // values stay with their items
    }
}

TEST(ShapeDrawTest, HookTableSetsPositionsAndBand) {
    // One straight body with a hook at the first end only; the last end plain (kind 0).
    struct Case {
        int kind;
        std::vector<std::pair<float, float>> hook; // from the end item to the first body point
        float bandTop;                             // y of the body line before centring
    };
    const std::vector<Case> cases = {
        {2, {{20, -20}, {20, 0}}, 20},
        {3, {{20, 28}, {48, 0}}, 20},
        {6, {{20, -25}, {40, -25}, {65, 0}}, 45},
        {10, {{78, 5}, {60, 5}, {40, 25}, {20, 25}, {20, 0}}, 20},
        {18, {{48, -28}, {20, 0}}, 28},
    };
    for (const Case& c : cases) {
        std::vector<sys::RebarShapeVertex> bar(c.hook.size() + 1, Item(100));
        RecordingSink sink;
        ShapeDraw draw(&sink, 100, 0, false);
        draw.Polyline(bar.data(), static_cast<int>(bar.size()), c.kind, 0);
        ASSERT_EQ(sink.calls.size(), 1u) << c.kind;
        const auto& items = sink.calls[0].items;
        for (std::size_t i = 0; i < c.hook.size(); ++i) {
            EXPECT_FLOAT_EQ(+items[i].x, c.hook[i].first) << "kind " << c.kind << " item " << i;
            EXPECT_FLOAT_EQ(+items[i].y, c.hook[i].second + c.bandTop) << "kind " << c.kind << " item " << i;
        }
        EXPECT_FLOAT_EQ(+items.back().x, 80.0f) << c.kind; // plain last end at the anchor
    }
    // The returning segment of kind 10 carries the text position 1.2 at the first end and
    // -1.2 at the last.
    std::vector<sys::RebarShapeVertex> bar(6, Item(100));
    RecordingSink sink;
    ShapeDraw(&sink, 100, 0, false).Polyline(bar.data(), 6, 0, 10);
    EXPECT_FLOAT_EQ(+sink.calls[0].items[4].labelPos, -1.2f);
}

TEST(ShapeDrawTest, FiveEqualPiecesCompactToFirstProductAndLast) {
    const auto bar = ShapeDrawJointed(5, 2000, 1);
    RecordingSink sink;
    ShapeDraw draw(&sink, 600, 80, true);
    draw.Polyline(bar.data(), static_cast<int>(bar.size()), 0, 0);
    ASSERT_EQ(sink.calls.size(), 1u);
    const auto& items = sink.calls[0].items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(+items[0].value, 2000);
    EXPECT_EQ(items[0].ValueKind(), 0);
    EXPECT_EQ(+items[1].value, 2000);
    EXPECT_EQ(+items[1].value2, 3);
    EXPECT_EQ(items[1].ValueKind(), 1);
    EXPECT_EQ(+items[2].value, 2000);
    EXPECT_EQ(items[2].ValueKind(), 0);
    EXPECT_TRUE(items[1].IsJoint());
    EXPECT_TRUE(items[2].IsJoint());
    EXPECT_FALSE(items[0].IsJoint());

    // Without compaction, or when a joint type differs inside the run, nothing merges.
    RecordingSink plain;
    ShapeDraw(&plain, 600, 80, false).Polyline(bar.data(), static_cast<int>(bar.size()), 0, 0);
    EXPECT_EQ(plain.calls[0].items.size(), 6u);
    auto mixed = bar;
    mixed[3].flags = static_cast<std::uint16_t>(1 | (3 << 12));
    RecordingSink mixedSink;
    ShapeDraw(&mixedSink, 600, 80, true).Polyline(mixed.data(), static_cast<int>(mixed.size()), 0, 0);
    EXPECT_EQ(mixedSink.calls[0].items.size(), 6u);
}

TEST(ShapeDrawTest, EightPiecesInTwoEightySplitIntoLinesOfThree) {
    const auto bar = ShapeDrawJointed(8, 1500, 1);
    RecordingSink sink;
    ShapeDraw draw(&sink, 280, 300, false);
    draw.Polyline(bar.data(), static_cast<int>(bar.size()), 0, 0);
    ASSERT_EQ(sink.calls.size(), 3u);
    // Lines share their break items: 0-3, 3-6, 6-8; tags tell the item of the whole bar.
    const std::size_t sizes[3] = {4, 4, 3};
    const int offsets[3] = {1, 4, 7};
    for (int line = 0; line < 3; ++line) {
        EXPECT_EQ(sink.calls[line].items.size(), sizes[line]) << line;
        EXPECT_EQ(sink.calls[line].lineOffset, offsets[line]) << line;
    }
    const auto& first = sink.calls[0].items;
    const auto& second = sink.calls[1].items;
    // Pieces 70 apart from x = 10; the break ends its line at 280 - 10 as a thread end...
    EXPECT_FLOAT_EQ(+first[0].x, 10.0f);
    EXPECT_FLOAT_EQ(+first[1].x, 80.0f);
    EXPECT_FLOAT_EQ(+first[2].x, 150.0f);
    EXPECT_FLOAT_EQ(+first[3].x, 270.0f);
    EXPECT_EQ(ShapeDrawEndKind(first[3]), 6);
    EXPECT_FALSE(first[3].IsJoint());
    // ...and begins the next one at x = 10 as a coupler end, one line spacing (band 40 x 1.3)
    // further down.
    EXPECT_FLOAT_EQ(+second[0].x, 10.0f);
    EXPECT_EQ(ShapeDrawEndKind(second[0]), 4);
    EXPECT_FALSE(second[0].IsJoint());
    EXPECT_FLOAT_EQ(+second[0].y - +first[0].y, 52.0f);
    EXPECT_EQ(+second[0].value, 1500); // the break item's own piece is drawn on the new line
    // Three lines of 52 centred in 300: the body line of the first at (300 - 156) / 2 + 20.
    EXPECT_FLOAT_EQ(+first[0].y, 92.0f);
    // Inner points of a line stay joints.
    EXPECT_TRUE(first[1].IsJoint());
}

TEST(ShapeDrawTest, WeldJointAtABreakHidesTheTextOfTheNewLine) {
    auto bar = ShapeDrawJointed(8, 1500, 4);
    bar[3].text[0] = u'A';
    RecordingSink sink;
    ShapeDraw(&sink, 280, 300, false).Polyline(bar.data(), static_cast<int>(bar.size()), 0, 0);
    ASSERT_EQ(sink.calls.size(), 3u);
    EXPECT_EQ(ShapeDrawEndKind(sink.calls[0].items[3]), 0); // only couplers end a line as threads
    EXPECT_EQ(+sink.calls[0].items[3].label[0], +u'A');
    EXPECT_EQ(+sink.calls[1].items[0].label[0], 0);
}

TEST(ShapeDrawTest, MeasuringGivesTheHeightOfAllLines) {
    const auto bar = ShapeDrawJointed(8, 1500, 1);
    // Without a sink only the needed height is recorded.
    ShapeDraw measure(nullptr, 280, 0, false);
    measure.Polyline(bar.data(), static_cast<int>(bar.size()), 0, 0);
    EXPECT_EQ(measure.NeededHeight(), 156);
    // With a sink and height 0 a hair line at the foot lets the measure cover every line.
    RecordingSink sink;
    ShapeDraw(&sink, 280, 0, false).Polyline(bar.data(), static_cast<int>(bar.size()), 0, 0);
    ASSERT_EQ(sink.calls.size(), 4u);
    EXPECT_FLOAT_EQ(+sink.calls[3].items[0].y, 156.0f);
    EXPECT_FLOAT_EQ(+sink.calls[3].items[1].x - +sink.calls[3].items[0].x, 1.0f);
}

TEST(ShapeDrawTest, EndKindsOutsideTheTableThrow) {
    const std::vector<sys::RebarShapeVertex> bar(4, Item(100));
    RecordingSink sink;
    ShapeDraw draw(&sink, 100, 40, false);
    for (auto kinds : {std::pair{20, 0}, std::pair{0, 20}, std::pair{-1, 0}, std::pair{0, 255}}) {
        try {
            draw.Polyline(bar.data(), 4, kinds.first, kinds.second);
            ADD_FAILURE() << kinds.first << "," << kinds.second;
        } catch (const char* text) {
            EXPECT_STREQ(text, "err");
        }
    }
    // Fewer than two body points draw nothing.
    draw.Polyline(bar.data(), 2, 1, 1);
    EXPECT_TRUE(sink.calls.empty());
}

TEST(ShapeDrawTest, StirrupIsAClosedRectangleWithItsValues) {
    RecordingSink sink;
    ShapeDraw draw(&sink, 200, 60, false);
    draw.Stirrup(300, 500 | (600ull << 32), 2, 3, std::bit_cast<int>(1.0f));
    ASSERT_EQ(sink.calls.size(), 1u);
    const auto& items = sink.calls[0].items;
    ASSERT_EQ(items.size(), 5u);
    // g = (60 - 20) x 1, h = 100 - 20.
    const float xs[5] = {120, 120, 80, 80, 120};
    const float ys[5] = {10, 50, 50, 10, 10};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(+items[i].x, xs[i]) << i;
        EXPECT_FLOAT_EQ(+items[i].y, ys[i]) << i;
    }
    EXPECT_EQ(+items[0].flags, 0x280 | (2 << 3) | (2 << 1)); // hook, corner bits, range
    EXPECT_EQ(+items[0].value, 500);
    EXPECT_EQ(+items[0].value2, 600);
    EXPECT_EQ(+items[1].value, 300);
    EXPECT_EQ(items[2].ValueKind(), 3);
    EXPECT_EQ(+items[3].value, 1);
    EXPECT_EQ(ShapeDrawEndKind(items[4]), 3);
    EXPECT_EQ(draw.ShapeKind(), ShapeDraw::kShapeStirrup);
    // A zero side draws nothing.
    ShapeDraw(&sink, 200, 60, false).Stirrup(0, 500, 2, 2, std::bit_cast<int>(1.0f));
    EXPECT_EQ(sink.calls.size(), 1u);
}

TEST(ShapeDrawTest, StraightBarEndsAndFlags) {
    struct Case {
        int end1, end2, fourth;
        std::uint16_t flags0, flags1;
    };
    const std::vector<Case> cases = {
        {1, 2, 90, (1 << 3) | 0x80 | 0x100, 2 << 3},  // fourth >= 10: item 0 flipped, text bit 8
        {1, 2, 5, (1 << 3) | 0x200, (2 << 3) | 0x80}, // small: item 1 flipped, bit 9 on item 0
        {-1, -2, 5, (1 << 3) | 0x200, (2 << 3) | 0x80},
        {-1, 2, 90, (1 << 3) | 0x100, 2 << 3}, // a single negative end is flipped
        {4, 14, 90, 0x80 | 0x100, 14 << 3},    // only hook kinds are stored
    };
    for (const Case& c : cases) {
        RecordingSink sink;
        ShapeDraw(&sink, 300, 40, false).StraightBar(4000, c.end1, c.end2, c.fourth);
        ASSERT_EQ(sink.calls.size(), 1u);
        EXPECT_EQ(+sink.calls[0].items[0].flags, c.flags0) << c.end1 << "," << c.end2 << "," << c.fourth;
        EXPECT_EQ(+sink.calls[0].items[1].flags, c.flags1) << c.end1 << "," << c.end2 << "," << c.fourth;
    }
}

TEST(ShapeDrawTest, SpecialFormsCircleAndHelix) {
    const int ring[4] = {600, 300, 0, 0};
    const int plainRing[4] = {600, -300, 0, 0};
    const int helix[4] = {600, 5, 80, 0};
    const int noHelix[4] = {600, 5, 0, 0};
    RecordingSink sink;
    ShapeDraw draw(&sink, 200, 50, false);
    draw.Special(ring, 3);
    EXPECT_EQ(draw.ShapeKind(), ShapeDraw::kShapeCircle);
    draw.Special(plainRing, 3);
    draw.Special(helix, 4);
    EXPECT_EQ(draw.ShapeKind(), ShapeDraw::kShapeHelix);
    draw.Special(noHelix, 4);
    ASSERT_EQ(sink.calls.size(), 3u);
    EXPECT_EQ(sink.calls[0].items[0].Value64(), 300u * 65536u + 600u);
    EXPECT_EQ(ShapeDrawEndKind(sink.calls[0].items[0]), 2);
    EXPECT_EQ(sink.calls[1].items[0].Value64(), 300u * 65536u + 600u);
    EXPECT_EQ(ShapeDrawEndKind(sink.calls[1].items[0]), 0);
    EXPECT_EQ(sink.calls[2].items[0].Value64(), (80ull << 32) + 5u * 65536u + 600u);
    EXPECT_TRUE(sink.calls[2].items[0].IsJoint());
    EXPECT_FLOAT_EQ(+sink.calls[2].items[0].x, 200.0f);
    EXPECT_FLOAT_EQ(+sink.calls[2].items[0].y, 50.0f);

    // Form 1: a hanger bar centred in the cell.
    const int hanger[4] = {500, 400, 300, 45};
    RecordingSink hangerSink;
    ShapeDraw(&hangerSink, 200, 85, false).Special(hanger, 1);
    const auto& items = hangerSink.calls[0].items;
    ASSERT_EQ(items.size(), 6u);
    EXPECT_FLOAT_EQ(+items[0].x, 35.0f);
    EXPECT_FLOAT_EQ(+items[0].y, 40.0f);
    EXPECT_FLOAT_EQ(+items[3].y, 65.0f);
    EXPECT_EQ(+items[1].value, 400);
    EXPECT_EQ(+items[2].value, 500);
    EXPECT_EQ(+items[4].value, 300);
    EXPECT_EQ(items[3].angle, 45);
}

TEST(ShapeDrawTest, FreeShapeKeepsShortLegsAndSqueezesLongOnes) {
    // An L of 6000 by 300: the short leg becomes 60 pixels and stays so, the long one is
    // squeezed to 0.9 of the fitting square.
    std::vector<ui::SketchVertex> items(3);
    std::memset(items.data(), 0, items.size() * sizeof(ui::SketchVertex));
    items[0] = {};
    items[1].x = 6000;
    items[2].x = 6000;
    items[2].y = 300;
    float w = 0, h = 0;
    FitFreeShape(items, 270.0f, &w, &h);
    EXPECT_GE(+items[2].y - +items[1].y, 60.0f - 1e-3f);
    EXPECT_FLOAT_EQ(w, 0.9f * 270.0f);
    EXPECT_FLOAT_EQ(+items[1].x, 0.9f * 270.0f);
    EXPECT_FLOAT_EQ(h, 60.0f);

    // Through the visitor: first end kind 255, centred in a 300 cell.
    std::vector<sys::RebarShapeVertex> bar(3, Item());
    bar[1].x = 6000;
    bar[2].x = 6000;
    bar[2].y = 300;
    RecordingSink sink;
    ShapeDraw(&sink, 300, 100, false).Polyline(bar.data(), 3, 255, 0);
    ASSERT_EQ(sink.calls.size(), 1u);
    const auto& drawn = sink.calls[0].items;
    EXPECT_FLOAT_EQ((+drawn[0].x + +drawn[1].x) / 2.0f, 150.0f);
}

// Measures like a painting sink: a value text of textHeight written above the top leg,
// reaching textLeft to the left of the shape.
class TextAboveSink final : public ui::SketchDraw {
public:
    TextAboveSink(float textHeight, float textLeft) : textHeight_(textHeight), textLeft_(textLeft) {}
    void Draw(const ui::SketchVertex* v, int count, std::uint32_t, float, int, int, std::uint8_t) override {
        drawn.assign(v, v + count);
    }
    void Translate(float, float) override {}
    int Measure(const ui::SketchVertex* v, int count, float* extent) override {
        float box[4] = {1e30f, -1e30f, 1e30f, -1e30f};
        for (int i = 0; i < count; ++i) {
            box[0] = std::min(box[0], v[i].x - textLeft_);
            box[1] = std::max(box[1], +v[i].x);
            box[2] = std::min(box[2], v[i].y - textHeight_);
            box[3] = std::max(box[3], +v[i].y);
        }
        std::copy(box, box + 4, extent);
        return static_cast<int>(box[1] - box[0]);
    }
    float GetDpi() override { return 96.0f; }

    std::vector<ui::SketchVertex> drawn;

private:
    float textHeight_;
    float textLeft_;
};

TEST(ShapeDrawTest, CentredFreeShapeStartsAtTheMeasuredTop) {
    // The L of 6000 by 300 in a 300 wide cell: fitted into a square of 0.9 x 300 = 270, the
    // long leg becomes 0.9 x 270 = 243 wide and the short one 60 high, top leg at y 0.
    // Centred by half the width the fitted shape leaves over: x moves by (300 - 243) / 2 =
    // 28.5, whatever its texts reach beyond it. The measured top is the text's top,
    // -textHeight, and every y moves up by it, i.e. down by textHeight. A cell of height 0
    // only measures and is left where the fit put it.
    struct Case {
        int cellHeight;
        float textHeight, textLeft;
        float dx, dy;
    };
    const Case cases[] = {{100, 15.0f, 0.0f, 28.5f, 15.0f},
                          {100, 32.0f, 0.0f, 28.5f, 32.0f},
                          {100, 0.0f, 0.0f, 28.5f, 0.0f},
                          {100, 15.0f, 20.0f, 28.5f, 15.0f},
                          {0, 15.0f, 20.0f, 0.0f, 0.0f}};
    std::vector<sys::RebarShapeVertex> bar(3, Item());
    bar[1].x = 6000;
    bar[2].x = 6000;
    bar[2].y = 300;
    for (const Case& c : cases) {
        TextAboveSink sink(c.textHeight, c.textLeft);
        ShapeDraw(&sink, 300, c.cellHeight, false).Polyline(bar.data(), 3, 255, 0);
        ASSERT_EQ(sink.drawn.size(), 3u);
        const std::string what = "cell " + std::to_string(c.cellHeight) + ", text " + std::to_string(c.textHeight) +
                                 " high, " + std::to_string(c.textLeft) + " to the left";
        EXPECT_FLOAT_EQ(+sink.drawn[0].x, c.dx) << what;
        EXPECT_FLOAT_EQ(+sink.drawn[0].y, c.dy) << what;
        EXPECT_FLOAT_EQ(+sink.drawn[2].x, c.dx + 243.0f) << what;
        EXPECT_FLOAT_EQ(+sink.drawn[2].y, c.dy + 60.0f) << what;
    }
}

TEST(ShapeDrawTest, ChainToWeightSinkCountsMarksOfEveryDrawnLine) {
    auto rules = [] {
        SketchLengthRules r;
        r.documentOpen = true;
        return r;
    };
    // End kind 4 at both ends, diameter 25, three bars: six couplers and six threaded ends.
    std::vector<JointMark> marks;
    ShapeWeightDraw weight(&marks, rules);
    weight.SetDiameterAndCount(25.0f, 3);
    ShapeDraw chain(&weight, 10000, 10000, true);
    const std::vector<sys::RebarShapeVertex> bar = {Item(5000, 4 << 3), Item(0, 4 << 3)};
    chain.Polyline(bar.data(), 2, 0, 0);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].text, L"套筒25");
    EXPECT_EQ(marks[0].count, 6u);
    EXPECT_EQ(marks[1].text, L"丝头25");
    EXPECT_EQ(marks[1].count, 6u);
    EXPECT_EQ(weight.TakeTotal(), 5000u);

    // A half-millimetre diameter writes whole millimetres in the marks.
    std::vector<JointMark> half;
    ShapeWeightDraw halfSink(&half, rules);
    halfSink.SetDiameterAndCount(12.5f, 1);
    ShapeDraw(&halfSink, 10000, 10000, true).Polyline(bar.data(), 2, 0, 0);
    ASSERT_FALSE(half.empty());
    EXPECT_EQ(half[0].text, L"套筒12");

    // A jointed bar split into lines still counts each joint once (the drawn break item
    // carries its end kinds instead of its joint on both lines).
    std::vector<JointMark> split;
    ShapeWeightDraw splitSink(&split, rules);
    splitSink.SetDiameterAndCount(20.0f, 1);
    const auto jointed = ShapeDrawJointed(8, 1500, 3);
    ShapeDraw(&splitSink, 280, 300, false).Polyline(jointed.data(), static_cast<int>(jointed.size()), 0, 0);
    ASSERT_EQ(split.size(), 1u);
    EXPECT_EQ(split[0].text, L"对焊20");
    EXPECT_EQ(split[0].count, 7u);
}

TEST(ShapeDrawTest, SqueezingNeverFoldsAShapeOverItself) {
    // Three short legs of 60 pixels leave less room than the cell wants: the long leg
    // shrinks to nothing rather than past its neighbour.
    std::vector<ui::SketchVertex> items(5);
    std::memset(items.data(), 0, items.size() * sizeof(ui::SketchVertex));
    const float xs[5] = {0, 300, 300, 600, 6600};
    const float ys[5] = {0, 0, 300, 300, 300};
    for (int i = 0; i < 5; ++i) {
        items[i].x = xs[i];
        items[i].y = ys[i];
    }
    float w = 0, h = 0;
    FitFreeShape(items, 90.0f, &w, &h);
    for (int i = 1; i < 5; ++i)
        EXPECT_GE(+items[i].x, +items[i - 1].x) << i;
    EXPECT_FLOAT_EQ(+items[4].x, 120.0f);
    EXPECT_FLOAT_EQ(w, 120.0f);
}
