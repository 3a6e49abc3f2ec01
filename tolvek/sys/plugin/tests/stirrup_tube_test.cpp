#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/plugin/stirrup_tube.h"

using sys::Point3d;

namespace {

// Keeps what the tie's bar body was drawn with.
class TubeSink : public drawtest::RecordingSink {
public:
    void DrawTube(double r, double bend, const Point3d* p, int count, int segments, bool textured) override {
        ++tubes;
        radius = r;
        bendRadius = bend;
        points.assign(p, p + count);
        sides = segments;
        texture = textured;
    }
    int tubes = 0;
    double radius = 0;
    double bendRadius = 0;
    std::vector<Point3d> points;
    int sides = 0;
    bool texture = true;
};

} // namespace

TEST(StirrupTube, TheBarRadiusIsClampedToTwoToSix) {
    const struct {
        double given, drawn;
    } cases[] = {{10, 6}, {6, 6}, {4, 4}, {2, 2}, {1, 2}, {-3, 2}, {std::numeric_limits<double>::quiet_NaN(), 2}};
    for (const auto& c : cases) {
        TubeSink sink;
        sys::DrawStirrupTube(sink, {0, 0, 0}, 200, 300, c.given);
        ASSERT_EQ(sink.tubes, 1);
        EXPECT_EQ(sink.radius, c.drawn) << c.given;
        EXPECT_EQ(sink.bendRadius, 13);
        EXPECT_EQ(sink.points.size(), 7u);
        EXPECT_EQ(sink.sides, 6);
        EXPECT_FALSE(sink.texture);
    }
}

TEST(StirrupTube, TheEndsCrossAtTheCornerAndHookInwards) {
    const double r = 4, k = r + 13, e = 0.414213562373 * k, f = e + k;
    const double g = f + (e + 50) * 0.7071067811865476;
    const struct {
        int width, height;
        Point3d p1, p5;
        double hx, hy;
    } cases[] = {
        {200, 300, {100 - f, 50, 10 - r}, {100, 50 - f, 10 + r}, g, g},
        {-200, 300, {100 + f, 50, 10 - r}, {100, 50 - f, 10 + r}, -g, g},
        {200, -300, {100 - f, 50, 10 - r}, {100, 50 + f, 10 + r}, g, -g},
    };
    for (const auto& c : cases) {
        TubeSink sink;
        sys::DrawStirrupTube(sink, {100, 50, 10}, c.width, c.height, r);
        ASSERT_EQ(sink.points.size(), 7u);
        const auto& p = sink.points;
        EXPECT_DOUBLE_EQ(p[1].x, c.p1.x);
        EXPECT_DOUBLE_EQ(p[1].y, c.p1.y);
        EXPECT_DOUBLE_EQ(p[1].z, c.p1.z);
        EXPECT_DOUBLE_EQ(p[5].x, c.p5.x);
        EXPECT_DOUBLE_EQ(p[5].y, c.p5.y);
        EXPECT_DOUBLE_EQ(p[5].z, c.p5.z);
        EXPECT_DOUBLE_EQ(p[2].x, 100 + c.width);
        EXPECT_DOUBLE_EQ(p[3].y, 50 + c.height);
        EXPECT_DOUBLE_EQ(p[4].x, 100);
        EXPECT_DOUBLE_EQ(p[0].x - p[1].x, c.hx);
        EXPECT_DOUBLE_EQ(p[0].y - p[1].y, c.hy);
        EXPECT_DOUBLE_EQ(p[6].x - p[5].x, c.hx);
        EXPECT_DOUBLE_EQ(p[6].z, p[5].z);
    }
}
