// The offset-polyline stroker: which side the offset goes to, corners and fillets, merged
// short edges, arcs, and the hooks at the ends; and the stroked paths a vector image records.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/sys/vimage/polyline_stroker.h"

namespace {

using sys::StrokeVertex;
constexpr double kStrokerPi = std::numbers::pi;

// A line is {0, x1, y1, x2, y2}, an arc {1, cx, cy, r, start, sweep}.
using Prim = std::vector<double>;

class Recorder final : public sys::StrokeSink {
public:
    std::vector<Prim> prims;
    void Line(double x1, double y1, double x2, double y2) override { prims.push_back({0, x1, y1, x2, y2}); }
    void Arc(double cx, double cy, double r, double start, double sweep) override {
        prims.push_back({1, cx, cy, r, start, sweep});
    }
};

std::vector<Prim> Stroke(const std::vector<StrokeVertex>& v, int startHook, int endHook, double offset = 10) {
    Recorder r;
    sys::StrokePolyline(v, startHook, endHook, offset, 1.0, r);
    return r.prims;
}

// Angles are compared as directions, so that π and −π agree.
void ExpectPrims(const std::vector<Prim>& got, const std::vector<Prim>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(got[i].size(), want[i].size());
        for (std::size_t j = 0; j < got[i].size(); ++j) {
            if (got[i][0] == 1 && j == 4)
                EXPECT_NEAR(std::remainder(got[i][j] - want[i][j], 2 * kStrokerPi), 0, 1e-4);
            else
                EXPECT_NEAR(got[i][j], want[i][j], 1e-3) << "value " << j;
        }
    }
}

TEST(PolylineStroker, ASquareIsOffsetOutsideWithQuarterArcsAtItsInnerVertices) {
    // Counter-clockwise, so the first turn is to the left and the offset goes to the right.
    const std::vector<StrokeVertex> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    ExpectPrims(Stroke(square, 0, 0), {
                                          {0, 0, -10, 100, -10},
                                          {1, 100, 0, 10, -kStrokerPi / 2, kStrokerPi / 2},
                                          {0, 110, 0, 110, 100},
                                          {1, 100, 100, 10, 0, kStrokerPi / 2},
                                          {0, 100, 110, 0, 110},
                                          {1, 0, 100, 10, kStrokerPi / 2, kStrokerPi / 2},
                                          {0, -10, 100, -10, 0},
                                      });
    // Clockwise: offset to the left, still outside.
    const std::vector<StrokeVertex> clockwise = {{0, 0}, {0, 100}, {100, 100}};
    ExpectPrims(Stroke(clockwise, 0, 0), {
                                             {0, -10, 0, -10, 100},
                                             {1, 0, 100, 10, kStrokerPi, -kStrokerPi / 2},
                                             {0, 0, 110, 100, 110},
                                         });
}

TEST(PolylineStroker, AnInnerCornerIsFilletedAndTheOffsetLinesTrimmed) {
    // Left, then right: the second corner lies inside the offset.
    const std::vector<StrokeVertex> zigzag = {{0, 0}, {100, 0}, {100, 100}, {200, 100}};
    ExpectPrims(Stroke(zigzag, 0, 0), {
                                          {0, 0, -10, 100, -10},
                                          {1, 100, 0, 10, -kStrokerPi / 2, kStrokerPi / 2},
                                          {0, 110, 0, 110, 80},
                                          {1, 120, 80, 10, kStrokerPi, -kStrokerPi / 2},
                                          {0, 120, 90, 200, 90},
                                      });
}

TEST(PolylineStroker, ShortEdgesMergeStraightOnesStayLeftAndAReturnIsAHalfCircle) {
    ExpectPrims(Stroke({{0, 0}, {5, 5}, {100, 0}}, 0, 0), {{0, 0, 10, 100, 10}});
    ExpectPrims(Stroke({{0, 0}, {50, 0}, {100, 0}}, 0, 0), {{0, 0, 10, 50, 10}, {0, 50, 10, 100, 10}});
    ExpectPrims(Stroke({{0, 0}, {100, 0}, {0, 0}}, 0, 0),
                {{0, 0, 10, 100, 10}, {1, 100, 0, 10, kStrokerPi / 2, -kStrokerPi}, {0, 100, -10, 0, -10}});
    // The half circle's sweep is π as single precision holds it, 3.1415927, not the double's π.
    const std::vector<Prim> back = Stroke({{0, 0}, {100, 0}, {0, 0}}, 0, 0);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[1][5], -static_cast<double>(3.1415927f));
    // Nothing at all: one vertex, or every edge too short.
    EXPECT_TRUE(Stroke({{0, 0}}, 3, 3).empty());
    EXPECT_TRUE(Stroke({{0, 0}, {5, 5}, {9, 0}}, 3, 3).empty());
}

TEST(PolylineStroker, ACircleOfTwoArcsIsOffsetOutsideWithoutCorners) {
    const std::vector<StrokeVertex> circle = {{0, 0, 1}, {100, 0, 1}, {0, 0, 1}};
    ExpectPrims(Stroke(circle, 0, 0), {{1, 50, 0, 60, kStrokerPi, kStrokerPi}, {1, 50, 0, 60, 0, kStrokerPi}});
    // Clockwise: the offset goes to the left, outside again.
    const std::vector<StrokeVertex> clockwise = {{0, 0, -1}, {100, 0, -1}, {0, 0}};
    ExpectPrims(Stroke(clockwise, 0, 0), {{1, 50, 0, 60, kStrokerPi, -kStrokerPi}, {1, 50, 0, 60, 0, -kStrokerPi}});
}

TEST(PolylineStroker, ALineRunningTangentlyIntoAnArcNeedsNoCornerAndTheArcEndsInItsHook) {
    // A quarter turn to the left about (100, 100): the offset goes outside, to the right.
    const std::vector<StrokeVertex> bend = {{0, 0}, {100, 0, std::tan(kStrokerPi / 8)}, {200, 100}};
    ExpectPrims(Stroke(bend, 0, 2), {
                                        {0, 0, -10, 100, -10},
                                        {1, 100, 100, 110, -kStrokerPi / 2, kStrokerPi / 2},
                                        {1, 200, 100, 10, 0, kStrokerPi / 2},
                                        {0, 200, 110, 170, 110},
                                    });
}

TEST(PolylineStroker, AnArcAtTheStartCarriesTheStartHookAndDecidesTheSide) {
    // The same bend walked backwards: clockwise first, so the offset goes to the left.
    const std::vector<StrokeVertex> bend = {{200, 100, -std::tan(kStrokerPi / 8)}, {100, 0}, {0, 0}};
    ExpectPrims(Stroke(bend, 2, 0), {
                                        {0, 170, 110, 200, 110},
                                        {1, 200, 100, 10, kStrokerPi / 2, -kStrokerPi / 2},
                                        {1, 100, 100, 110, 0, -kStrokerPi / 2},
                                        {0, 100, -10, 0, -10},
                                    });
}

TEST(PolylineStroker, HooksBendByTheirKindWithLegsOfTenTimesTheirFactor) {
    const std::vector<StrokeVertex> bar = {{0, 0}, {100, 0}};
    const double s = std::sqrt(0.5);
    // 135° at the start with a leg of 50; 180° at the end with a leg of 100 (factor 15, capped).
    ExpectPrims(Stroke(bar, 0x503, 0x0F04), {
                                                {0, -10 * s + 50 * s, -10 * s - 50 * s, -10 * s, -10 * s},
                                                {1, 0, 0, 10, -3 * kStrokerPi / 4, -3 * kStrokerPi / 4},
                                                {0, 0, 10, 100, 10},
                                                {1, 100, 0, 10, kStrokerPi / 2, -kStrokerPi},
                                                {0, 100, -10, 0, -10},
                                            });
    // 90° at both ends with the default leg of 30.
    ExpectPrims(Stroke(bar, 2, 2), {
                                       {0, -10, -30, -10, 0},
                                       {1, 0, 0, 10, kStrokerPi, -kStrokerPi / 2},
                                       {0, 0, 10, 100, 10},
                                       {1, 100, 0, 10, kStrokerPi / 2, -kStrokerPi / 2},
                                       {0, 110, 0, 110, -30},
                                   });
}

TEST(VectorImageStroke, AStrokedPathIsRecordedInColourZeroWithTheCurrentWidth) {
    sys::VectorImage image;
    image.SetColor(0xFF0000);
    image.SetLineWidth(4);
    const float xy[] = {0, 0, 100, 0, 100, 100, 0, 100, 0, 0};
    image.AddStrokedPath(xy, nullptr, 5, 0, 0, 25);
    ASSERT_EQ(image.items.size(), 7u);
    for (const sys::VectorImage::Item& item : image.items) {
        EXPECT_EQ(item.color, 0);
        EXPECT_EQ(item.lineWidth, 4);
    }
    EXPECT_EQ(image.items[0].kind, sys::VectorImage::kLine);
    EXPECT_FLOAT_EQ(image.items[0].values[1], -25);
    EXPECT_EQ(image.items[1].kind, sys::VectorImage::kArc);
    EXPECT_FLOAT_EQ(image.items[1].values[2], 25);
    EXPECT_EQ(image.color, 0);
    // Bulges turn edges into arcs.
    sys::VectorImage round;
    const float ring[] = {0, 0, 100, 0, 0, 0};
    const float bulges[] = {1, 1, 0};
    round.AddStrokedPath(ring, bulges, 3, 0, 0, 25);
    ASSERT_EQ(round.items.size(), 2u);
    EXPECT_FLOAT_EQ(round.items[0].values[2], 75);
}

} // namespace

namespace {

// The part each line or arc is drawn under, in drawing order, and the parts told.
class PartRecorder final : public sys::StrokeSink {
public:
    std::vector<int> told;
    std::vector<int> drawnUnder;
    void Line(double, double, double, double) override { drawnUnder.push_back(current_); }
    void Arc(double, double, double, double, double) override { drawnUnder.push_back(current_); }
    void Part(int part) override {
        told.push_back(part);
        current_ = part;
    }

private:
    int current_ = -1;
};

TEST(PolylineStroker, EachPartIsToldBeforeItIsDrawnAndAShortSegmentCountsAsTheNextOne) {
    const int start = sys::StrokeSink::kStartHookPart, end = sys::StrokeSink::kEndHookPart;
    PartRecorder r;
    // Segment 2 is shorter than the offset both ways: it is merged into segment 3.
    sys::StrokePolyline({{0, 0}, {400, 0}, {405, 3}, {405, 300}}, 3, 3, 12, 8, r);
    EXPECT_EQ(r.told, (std::vector<int>{start, 1, 3, end, 0}));
    ASSERT_FALSE(r.drawnUnder.empty());
    EXPECT_EQ(r.drawnUnder.front(), start);
    EXPECT_EQ(r.drawnUnder.back(), end);
    for (int part : r.drawnUnder)
        EXPECT_NE(part, 0) << "nothing is drawn after the last part";
    EXPECT_NE(std::find(r.drawnUnder.begin(), r.drawnUnder.end(), 3), r.drawnUnder.end());
}

} // namespace
