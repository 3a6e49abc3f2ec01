// Bar lines: the offset line around a chain with its joins and end hooks, as the pieces a
// target is given, and the hook codes.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/ui/shape/bar/bar_line.h"

namespace {

using ui::BarLine;
using ui::BulgeVertex;
using ui::PointF;

constexpr float kPi = 3.14159265f;
constexpr float kTolerance = 1e-3f;

// Journals what a bar line draws.
class Recorder final : public BarLine::Target {
public:
    struct Piece {
        int part;
        bool arc;
        PointF a; // line start, or arc centre
        PointF b; // line end
        float radius;
        float start;
        float sweep; // the arc runs from start to start - sweep
    };

    void Part(int index) override { part_ = index; }
    void Line(PointF a, PointF b) override { pieces.push_back({part_, false, a, b, 0, 0, 0}); }
    void ArcPiece(PointF c, float r, float a0, float s) override {
        pieces.push_back({part_, true, c, {}, r, a0, s});
    }

    std::vector<Piece> Lines() const { return Only(false); }
    std::vector<Piece> Arcs() const { return Only(true); }

    std::vector<Piece> pieces;

private:
    std::vector<Piece> Only(bool arc) const {
        std::vector<Piece> out;
        for (const Piece& p : pieces)
            if (p.arc == arc) out.push_back(p);
        return out;
    }
    int part_ = 0;
};

void ExpectPoint(PointF got, PointF want, const std::string& what) {
    EXPECT_NEAR(got.X, want.X, kTolerance) << what;
    EXPECT_NEAR(got.Y, want.Y, kTolerance) << what;
}

// The angle brought into [0, 2 pi).
float Normal(float angle) {
    float a = std::fmod(angle, 2 * kPi);
    if (a < 0) a += 2 * kPi;
    return a;
}

TEST(BarLineTest, AStraightBarWithHalfCircleHooksAtBothEnds) {
    const BulgeVertex chain[] = {{0, 0, 0}, {100, 0, 0}};
    const float gap = 8;
    const float half = 6;
    const float x = half + gap; // on the left of the travel
    BarLine bar(chain, 2, 4, 4, gap, half, false);
    EXPECT_EQ(bar.Side(), 1);
    Recorder r;
    bar.Draw(&r);

    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 3u);
    // The start hook's leg runs back along the other side, 30 units long.
    EXPECT_EQ(lines[0].part, 1);
    ExpectPoint(lines[0].a, {30, -x}, "start leg from");
    ExpectPoint(lines[0].b, {0, -x}, "start leg to");
    EXPECT_EQ(lines[1].part, 2);
    ExpectPoint(lines[1].a, {0, x}, "offset line from");
    ExpectPoint(lines[1].b, {100, x}, "offset line to");
    EXPECT_EQ(lines[2].part, 3);
    ExpectPoint(lines[2].a, {100, -x}, "end leg from");
    ExpectPoint(lines[2].b, {70, -x}, "end leg to");

    const auto arcs = r.Arcs();
    ASSERT_EQ(arcs.size(), 2u);
    for (const auto& arc : arcs) {
        EXPECT_NEAR(arc.radius, x, kTolerance);
        EXPECT_NEAR(std::fabs(arc.sweep), kPi, kTolerance);
    }
    ExpectPoint(arcs[0].a, {0, 0}, "start bend centre");
    ExpectPoint(arcs[1].a, {100, 0}, "end bend centre");
    // Each half circle bulges away from the bar: its middle lies beyond the end vertex.
    const float startMiddle = arcs[0].start - arcs[0].sweep / 2;
    EXPECT_NEAR(std::cos(startMiddle), -1, kTolerance);
    const float endMiddle = arcs[1].start - arcs[1].sweep / 2;
    EXPECT_NEAR(std::cos(endMiddle), 1, kTolerance);
}

TEST(BarLineTest, ACounterClockwiseSquareIsWrappedOnTheOutside) {
    const BulgeVertex chain[] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}};
    const float gap = 2;
    const float half = 3;
    const float d = half + gap;
    BarLine bar(chain, 5, 0, 0, gap, half, false);
    EXPECT_EQ(bar.Side(), -1);
    Recorder r;
    bar.Draw(&r);

    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 4u);
    ExpectPoint(lines[0].a, {0, -d}, "bottom from");
    ExpectPoint(lines[0].b, {100, -d}, "bottom to");
    ExpectPoint(lines[1].a, {100 + d, 0}, "right from");
    ExpectPoint(lines[1].b, {100 + d, 100}, "right to");
    ExpectPoint(lines[2].a, {100, 100 + d}, "top from");
    ExpectPoint(lines[2].b, {0, 100 + d}, "top to");
    ExpectPoint(lines[3].a, {-d, 100}, "left from");
    ExpectPoint(lines[3].b, {-d, 0}, "left to");

    const auto arcs = r.Arcs();
    ASSERT_EQ(arcs.size(), 3u); // the ends at (0, 0) stay apart
    const PointF centres[] = {{100, 0}, {100, 100}, {0, 100}};
    for (int i = 0; i < 3; ++i) {
        ExpectPoint(arcs[i].a, centres[i], "corner " + std::to_string(i));
        EXPECT_NEAR(arcs[i].radius, d, kTolerance);
        EXPECT_NEAR(std::fabs(arcs[i].sweep), kPi / 2, kTolerance);
        // The quarter arc's middle lies outside the square's corner.
        const float middle = arcs[i].start - arcs[i].sweep / 2;
        const PointF m(centres[i].X + d * std::cos(middle), centres[i].Y + d * std::sin(middle));
        EXPECT_TRUE(m.X < 0 || m.X > 100 || m.Y < 0 || m.Y > 100) << "corner " << i;
    }
}

TEST(BarLineTest, AConcaveCornerGetsAFilletInsteadOfCrossingLines) {
    // A step: east, north, east. The first bend turns left, so the line runs on the right
    // (side -1, 5 units off), which is the inside of the second bend.
    const BulgeVertex chain[] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {200, 100, 0}};
    BarLine bar(chain, 4, 0, 0, 1, 4, false);
    ASSERT_EQ(bar.Side(), -1);
    Recorder r;
    bar.Draw(&r);
    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 3u);
    ExpectPoint(lines[0].a, {0, -5}, "first from");
    ExpectPoint(lines[0].b, {100, -5}, "first to");
    // The two lines inside the second bend are cut back to where the fillet touches them.
    ExpectPoint(lines[1].a, {105, 0}, "second from");
    ExpectPoint(lines[1].b, {105, 90}, "second to");
    ExpectPoint(lines[2].a, {110, 95}, "third from");
    ExpectPoint(lines[2].b, {200, 95}, "third to");
    const auto arcs = r.Arcs();
    ASSERT_EQ(arcs.size(), 2u);
    // The outside bend at (100, 0), then the fillet, 2 x 5 inside both chain lines.
    ExpectPoint(arcs[0].a, {100, 0}, "bend centre");
    ExpectPoint(arcs[1].a, {110, 90}, "fillet centre");
    for (const auto& arc : arcs) {
        EXPECT_NEAR(arc.radius, 5, kTolerance);
        EXPECT_NEAR(std::fabs(arc.sweep), kPi / 2, 1e-3);
    }
    // The fillet runs from the second line's end to the third line's start.
    const PointF from(110 + 5 * std::cos(arcs[1].start), 90 + 5 * std::sin(arcs[1].start));
    const float endAngle = arcs[1].start - arcs[1].sweep;
    const PointF to(110 + 5 * std::cos(endAngle), 90 + 5 * std::sin(endAngle));
    ExpectPoint(from, {105, 90}, "fillet from");
    ExpectPoint(to, {110, 95}, "fillet to");
}

TEST(BarLineTest, VerticesCloserThanTheGapAreSkipped) {
    struct Case {
        BulgeVertex second;
        std::size_t segments;
    };
    const Case cases[] = {
        {{7.9f, 7.9f, 0}, 1}, // within the gap on both axes: skipped
        {{-7.9f, 0, 0}, 1},
        {{8, 0, 0}, 2}, // not closer than the gap along x
        {{0, 8.5f, 0}, 2},
    };
    for (const Case& c : cases) {
        const BulgeVertex chain[] = {{0, 0, 0}, c.second, {200, 0, 0}};
        BarLine bar(chain, 3, 0, 0, 8, 6, false);
        EXPECT_EQ(bar.Segments().size(), c.segments) << c.second.x << "," << c.second.y;
    }
}

TEST(BarLineTest, AChainWithoutAKeptSegmentDrawsNothing) {
    const BulgeVertex near[] = {{0, 0, 0}, {1, 1, 0}, {2, -1, 0}};
    const BulgeVertex one[] = {{5, 5, 0}};
    for (const auto& [chain, count] :
         {std::pair{near, 3}, std::pair{one, 1}, std::pair{one, 0}, std::pair{one, -4}}) {
        BarLine bar(chain, count, 4, 4, 8, 6, false);
        Recorder r;
        bar.Draw(&r);
        EXPECT_TRUE(bar.Segments().empty()) << count;
        EXPECT_TRUE(r.pieces.empty()) << count;
    }
    BarLine none(nullptr, 5, 1, 1, 8, 6, false);
    Recorder r;
    none.Draw(&r);
    EXPECT_TRUE(r.pieces.empty());
}

TEST(BarLineTest, HookCodesGiveKindAndLegLength) {
    struct Case {
        std::int64_t code;
        float leg;
    };
    const Case cases[] = {{1, 30}, {4, 30}, {0x0502, 50}, {0x0F03, 100}, {0x0A01, 100}, {0x0104, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(BarLine::LegLength(c.code), c.leg) << std::hex << c.code;
    // A bar line takes negative codes by their magnitude.
    const BulgeVertex chain[] = {{0, 0, 0}, {200, 0, 0}};
    Recorder negative;
    Recorder positive;
    BarLine(chain, 2, -0x0502, -3, 8, 6, false).Draw(&negative);
    BarLine(chain, 2, 0x0502, 3, 8, 6, false).Draw(&positive);
    ASSERT_EQ(negative.pieces.size(), positive.pieces.size());
    for (std::size_t i = 0; i < positive.pieces.size(); ++i) {
        ExpectPoint(negative.pieces[i].a, positive.pieces[i].a, "piece " + std::to_string(i));
        ExpectPoint(negative.pieces[i].b, positive.pieces[i].b, "piece " + std::to_string(i));
    }
}

TEST(BarLineTest, HookAnglesBendTheLegByTheirKind) {
    struct Case {
        int code;
        float bend; // how far the bar turns from its leg into its own direction
        float leg;
    };
    const Case cases[] = {
        {1, kPi / 4, 30}, {0x0502, kPi / 2, 50}, {3, 3 * kPi / 4, 30}, {4, kPi, 30}, {9, kPi, 30}};
    for (const Case& c : cases) {
        const BulgeVertex chain[] = {{0, 0, 0}, {200, 0, 0}};
        BarLine bar(chain, 2, c.code, 0, 8, 6, false);
        Recorder r;
        bar.Draw(&r);
        const auto lines = r.Lines();
        ASSERT_GE(lines.size(), 2u) << c.code;
        // The leg runs from its free end to the bend.
        const PointF leg(lines[0].b.X - lines[0].a.X, lines[0].b.Y - lines[0].a.Y);
        EXPECT_NEAR(std::hypot(leg.X, leg.Y), c.leg, kTolerance) << c.code;
        // Travel along the leg towards the bend, against the bar's own direction (1, 0).
        const float angle = std::acos(std::fmax(-1.0f, std::fmin(1.0f, leg.X / std::hypot(leg.X, leg.Y))));
        EXPECT_NEAR(angle, c.bend, 1e-3) << c.code;
        ASSERT_FALSE(r.Arcs().empty());
        EXPECT_NEAR(std::fabs(r.Arcs()[0].sweep), c.bend, 1e-3) << c.code;
    }
}

TEST(BarLineTest, ArcsOfBulgedChords) {
    // A half circle from (0, 0) to (100, 0), counter-clockwise (below the chord).
    const BarLine::Arc half = BarLine::ArcOfChord({0, 0}, {100, 0}, 1);
    ExpectPoint(half.centre, {50, 0}, "centre");
    EXPECT_NEAR(half.radius, 50, kTolerance);
    EXPECT_NEAR(half.Sweep(), kPi, kTolerance);
    ExpectPoint(half.At(half.start), {0, 0}, "start");
    // A negative bulge exchanges the ends: the same circle, travelled the other way.
    const BarLine::Arc back = BarLine::ArcOfChord({0, 0}, {100, 0}, -1);
    ExpectPoint(back.At(back.start), {100, 0}, "start of the exchanged chord");
    EXPECT_NEAR(back.Sweep(), kPi, kTolerance);
    // A quarter: bulge tan(pi / 8).
    const BarLine::Arc quarter = BarLine::ArcOfChord({0, 0}, {100, 100}, std::tan(kPi / 8));
    EXPECT_NEAR(quarter.Sweep(), kPi / 2, 1e-3);
    ExpectPoint(quarter.centre, {0, 100}, "quarter centre");
    EXPECT_NEAR(Normal(quarter.start), Normal(-kPi / 2), 1e-3);
}

TEST(BarLineTest, AFirstArcDecidesTheSideAndItsOffsetRadius) {
    struct Case {
        float bulge;
        int side;
        float offsetRadius;
    };
    // Half circle of radius 50; half width 6 and gap 4: offset 10.
    const Case cases[] = {{1, -1, 60}, {-1, 1, 60}};
    for (const Case& c : cases) {
        const BulgeVertex chain[] = {{0, 0, c.bulge}, {100, 0, 0}};
        BarLine bar(chain, 2, 0, 0, 4, 6, false);
        EXPECT_EQ(bar.Side(), c.side) << c.bulge;
        ASSERT_EQ(bar.Segments().size(), 1u);
        EXPECT_NEAR(bar.Segments()[0].offsetArc.radius, c.offsetRadius, kTolerance) << c.bulge;
    }
}

TEST(BarLineTest, TheYFlipMirrorsEveryPiece) {
    const BulgeVertex chain[] = {{0, 0, 0.5f}, {100, 0, 0}, {100, 80, 0}};
    BarLine plain(chain, 3, 0x0302, 0x0203, 8, 6, false);
    BarLine flipped(chain, 3, 0x0302, 0x0203, 8, 6, true);
    Recorder a;
    Recorder b;
    plain.Draw(&a);
    flipped.Draw(&b);
    ASSERT_EQ(a.pieces.size(), b.pieces.size());
    for (std::size_t i = 0; i < a.pieces.size(); ++i) {
        const auto& p = a.pieces[i];
        const auto& q = b.pieces[i];
        ASSERT_EQ(p.arc, q.arc) << i;
        ExpectPoint(q.a, {p.a.X, -p.a.Y}, "piece " + std::to_string(i));
        if (!p.arc) {
            ExpectPoint(q.b, {p.b.X, -p.b.Y}, "piece " + std::to_string(i));
            continue;
        }
        EXPECT_NEAR(q.radius, p.radius, kTolerance);
        EXPECT_NEAR(Normal(q.start), Normal(2 * kPi - p.start), 1e-3) << i;
        EXPECT_NEAR(q.sweep, -p.sweep, 1e-4) << i;
    }
}

TEST(BarLineTest, NumbersThatAreNotFiniteDoNotBreakTheBuild) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const BulgeVertex chains[][3] = {
        {{0, 0, 0}, {nan, 0, 0}, {100, 0, 0}},
        {{0, 0, nan}, {100, 0, 0}, {100, 100, inf}},
        {{inf, -inf, 0}, {0, 0, 1e30f}, {1e30f, 1e-30f, 0}},
        {{0, 0, 1e-30f}, {100, 0, -1e-30f}, {100, 100, 0}},
    };
    for (const auto& chain : chains) {
        BarLine bar(chain, 3, 4, 0x0F03, 8, 6, false);
        Recorder r;
        bar.Draw(&r);
        SUCCEED();
    }
}

} // namespace
