// The symbols and sketch texts of mechanical bar ends.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/raft_bar_end.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace nostrel {
namespace {

RaftBarEnd Mechanical(int kind) {
    RaftBarEnd end;
    end.SetMechanical(kind);
    return end;
}

// Each 2-point polyline as {width, x0, y0, x1, y1}.
std::vector<std::vector<double>> Strokes(const RaftBarEnd& end) {
    drawtest::RecordingSink sink;
    end.DrawMechanical2d(&sink, {1, 0}, {1000, 500});
    std::vector<std::vector<double>> strokes;
    for (const drawtest::Call& c : sink.calls) {
        EXPECT_EQ(c.op, "DrawPolyline");
        EXPECT_EQ(c.args[0], 2);
        EXPECT_EQ(c.args[2], 0) << "open";
        strokes.push_back({c.args[1], c.args[3], c.args[4], c.args[5], c.args[6]});
    }
    return strokes;
}

TEST(RaftBarEndMechanical, PlanSymbols) {
    using S = std::vector<std::vector<double>>;
    EXPECT_EQ(Strokes(Mechanical(4)), (S{{75, 1000, 500, 880, 500}}));
    EXPECT_EQ(Strokes(Mechanical(5)), (S{{75, 1000, 500, 880, 500}, {20, 1000, 580, 880, 420}}));
    EXPECT_EQ(Strokes(Mechanical(6)),
              (S{{20, 1000, 580, 1000, 420}, {20, 940, 580, 940, 420}, {20, 880, 580, 880, 420}}));
    EXPECT_EQ(Strokes(Mechanical(7)),
              (S{{20, 1000, 580, 940, 420}, {20, 940, 580, 880, 420}, {20, 880, 580, 820, 420}}));
    RaftBarEnd legs;
    legs.segments.push_back({1.5708f, 300, 0});
    EXPECT_TRUE(Strokes(legs).empty());
}

struct TubeSink : drawtest::RecordingSink {
    std::vector<std::vector<double>> tubes; // radius, z0, z1, length along x
    void DrawTube(double radius, double bend, const sys::Point3d* points, int count, int segments,
                  bool textured) override {
        EXPECT_EQ(bend, 8);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(segments, 15);
        EXPECT_FALSE(textured);
        tubes.push_back({radius, points[0].z, points[1].z, points[0].x - points[1].x});
    }
};

TEST(RaftBarEndMechanical, Tubes) {
    using T = std::vector<std::vector<double>>;
    struct Case {
        int kind;
        T tubes;
    };
    for (const Case& c : {Case{4, {{12, 0, 0, 120}}}, Case{5, {{12, 0, 0, 120}, {6, 30, -30, 120}}},
                          Case{6, {{12, 0, 0, 10}, {12, 0, 0, 10}, {12, 0, 0, 10}}},
                          Case{7, {{15, -5, 5, 8}, {15, -5, 5, 8}, {15, -5, 5, 8}}}}) {
        TubeSink sink;
        Mechanical(c.kind).DrawMechanical3d(&sink, {1, 0, 0}, {0, 0, 0});
        EXPECT_EQ(sink.tubes, c.tubes) << c.kind;
    }
}

// The packed record's five text units, copied out (never read through a misaligned pointer).
std::u16string Text(const sys::RebarShapeVertex& v) {
    char16_t units[5] = {};
    std::memcpy(units, reinterpret_cast<const unsigned char*>(&v) + offsetof(sys::RebarShapeVertex, text), sizeof units);
    return std::u16string(units, units + 5);
}

TEST(RaftBarEndMechanical, SketchTexts) {
    struct Case {
        int kind;
        std::u16string text;
    };
    for (const Case& c : {Case{4, u"套"}, Case{5, u"反套"}, Case{6, u"丝"}, Case{7, u"反丝"}}) {
        sys::RebarShapeVertex v;
        v.flags = 0x8007;
        const char16_t x[5] = {0, 0, 0, 0, u'x'};
        std::memcpy(reinterpret_cast<unsigned char*>(&v) + offsetof(sys::RebarShapeVertex, text), x, sizeof x);
        Mechanical(c.kind).DescribeMechanical(&v);
        EXPECT_EQ(v.flags, 0x8007 | (c.kind << 3)) << "the other bits kept";
        EXPECT_EQ(Text(v).substr(0, c.text.size()), c.text);
        EXPECT_EQ(Text(v)[4], 0);
    }
    sys::RebarShapeVertex v;
    v.flags = 0x0078;
    const char16_t a[5] = {u'a'};
    std::memcpy(reinterpret_cast<unsigned char*>(&v) + offsetof(sys::RebarShapeVertex, text), a, sizeof a);
    RaftBarEnd odd;
    odd.segments.push_back({0, RaftBarEnd::kMechanicalMark, 3});
    odd.DescribeMechanical(&v);
    EXPECT_EQ(v.flags, 3 << 3) << "another kind changes the code only";
    EXPECT_EQ(Text(v)[0], u'a');
}

} // namespace
} // namespace nostrel
