// Bar paths described to the shape visitor: the standard shapes by their end-shape codes
// and lengths, free polylines with sketch coordinates, and stirrups turned upright.
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/geometry/bar_shape_sketches.h"

namespace pellimor {
namespace {

constexpr double kPi = 3.141592653589793;

class RecordingVisitor final : public sys::ZrRebarBase::Perform {
public:
    std::vector<sys::RebarShapeVertex> records;
    int code1 = -1, code2 = -1;
    int calls = 0;

    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override { ++calls; }
    void Polyline(const sys::RebarShapeVertex* vertices, int count, int endCode1, int endCode2) override {
        records.assign(vertices, vertices + count);
        code1 = endCode1;
        code2 = endCode2;
        ++calls;
    }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override { ++calls; }
    void StraightBar(std::uint64_t, int, int, int) override { ++calls; }
    void Special(const int[4], int) override { ++calls; }
};

std::vector<sys::PolyVertex> Path(std::initializer_list<sys::Point2d> points) {
    std::vector<sys::PolyVertex> path;
    for (const sys::Point2d& p : points)
        path.emplace_back(p);
    return path;
}

// The records are packed: their fields are read by value, never bound by reference.
int LowLength(const sys::RebarShapeVertex& r) {
    return static_cast<int>(r.length & 0xFFFFFFFF);
}
float X(const sys::RebarShapeVertex& r) {
    return r.x;
}
float Y(const sys::RebarShapeVertex& r) {
    return r.y;
}
float Bulge(const sys::RebarShapeVertex& r) {
    return r.bulge;
}
int Flags(const sys::RebarShapeVertex& r) {
    return r.flags;
}
std::int64_t Length(const sys::RebarShapeVertex& r) {
    return r.length;
}
int Angle(const sys::RebarShapeVertex& r) {
    return r.angle;
}
int HighLength(const sys::RebarShapeVertex& r) {
    return static_cast<int>(static_cast<std::uint64_t>(r.length) >> 32);
}

TEST(BarShapeSketches, StandardShapesByTheirEndCodes) {
    const struct {
        const char* name;
        std::vector<sys::PolyVertex> path;
        int start, end;
    } cases[] = {
        {"straight", Path({{0, 0}, {3000, 0}}), 0, 0},
        {"L, long side second", Path({{0, 0}, {0, 300}, {3000, 300}}), 1, 0},
        {"L mirrored", Path({{0, 0}, {0, 300}, {-3000, 300}}), 2, 0},
        {"L, long side first", Path({{0, 0}, {3000, 0}, {3000, 300}}), 0, 2},
        {"L, long side first, turned", Path({{0, 0}, {3000, 0}, {3000, -300}}), 0, 1},
        {"U", Path({{0, 300}, {0, 0}, {3000, 0}, {3000, 300}}), 2, 2},
        {"Z", Path({{0, 300}, {0, 0}, {3000, 0}, {3000, -300}}), 2, 1},
        {"acute hook", Path({{300, 300}, {0, 0}, {3000, 0}}), 18, 0},
        {"obtuse bend", Path({{-300, 300}, {0, 0}, {3000, 0}}), 4, 0},
        // A crank and a leg up: an obtuse bend with parallel legs, turned (6 to 5), and a right
        // angle at the far end.
        {"crank", Path({{0, 0}, {1000, 0}, {1300, 300}, {3000, 300}, {3000, 600}}), 5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingVisitor visitor;
        std::vector<int> lengths;
        for (std::size_t i = 0; i + 1 < c.path.size(); ++i)
            lengths.push_back(static_cast<int>(c.path[i + 1].point.Subtract(c.path[i].point).Length()));
        ASSERT_TRUE(DescribeStandardBarShape(c.path, lengths, visitor, 0, 0));
        EXPECT_EQ(visitor.code1, c.start);
        EXPECT_EQ(visitor.code2, c.end);
        ASSERT_EQ(visitor.records.size(), c.path.size());
        for (std::size_t i = 0; i < lengths.size(); ++i)
            EXPECT_EQ(LowLength(visitor.records[i]), lengths[i]) << i;
        EXPECT_EQ(X(visitor.records[0]), 0.0f) << "a standard shape carries no sketch coordinates";
    }
    // Seven vertices have no standard shape, nor does a bar whose ends lie 9 mm apart.
    RecordingVisitor visitor;
    EXPECT_FALSE(DescribeStandardBarShape(
        Path({{0, 0}, {0, 300}, {1000, 300}, {1000, 0}, {2000, 0}, {2000, 300}, {3000, 300}}),
        {300, 1000, 300, 1000, 300, 1000}, visitor, 0, 0));
    EXPECT_FALSE(DescribeStandardBarShape(Path({{0, 0}, {0, 300}, {9, 0}}), {300, 300}, visitor, 0, 0));
    EXPECT_EQ(visitor.calls, 0);
}

TEST(BarShapeSketches, BendAnglesOfAcuteAndObtuseBends) {
    RecordingVisitor visitor;
    // 60 degrees between the legs: an acute bend of 180 - 60 = 120.
    const double c = std::cos(kPi / 3);
    ASSERT_TRUE(DescribeStandardBarShape(Path({{300 * c, 300 * std::sin(kPi / 3)}, {0, 0}, {3000, 0}}),
                                         {300, 3000}, visitor, 0, 0));
    EXPECT_EQ(visitor.code1, 18);
    EXPECT_EQ(Angle(visitor.records[1]), 120);
    EXPECT_EQ(Flags(visitor.records[1]) & (kTurnedOrAngle | kAngleGiven | kObtuseBend),
              kTurnedOrAngle | kAngleGiven);
    // 135 degrees: obtuse, 180 - 135 = 45.
    ASSERT_TRUE(DescribeStandardBarShape(Path({{-300, 300}, {0, 0}, {3000, 0}}), {424, 3000}, visitor, 0, 0));
    EXPECT_EQ(Angle(visitor.records[1]), 45);
    EXPECT_EQ(Flags(visitor.records[1]) & (kTurnedOrAngle | kAngleGiven | kObtuseBend),
              kTurnedOrAngle | kAngleGiven | kObtuseBend);
}

TEST(BarShapeSketches, DoubleBendsAndTheirRefusals) {
    const sys::Point2d same[4] = {{0, 300}, {0, 0}, {3000, 0}, {3000, 300}};
    const sys::Point2d opposite[4] = {{0, 300}, {0, 0}, {3000, 0}, {3000, -300}};
    const sys::Point2d parallel[4] = {{-300, 300}, {0, 0}, {3000, 0}, {3300, 300}};
    const sys::Point2d acute[4] = {{300, 300}, {0, 0}, {3000, 0}, {3000, 300}};
    const int lengths[3] = {300, 3000, 300};
    const struct {
        const sys::Point2d* v;
        bool described;
        int code;
    } cases[] = {{same, true, 12}, {opposite, true, 8}, {parallel, true, 14}, {acute, false, -1}};
    for (const auto& c : cases) {
        sys::RebarShapeVertex records[3];
        int code = -1;
        EXPECT_EQ(DescribeDoubleBend(c.v, lengths, records, code), c.described);
        EXPECT_EQ(code, c.code);
    }
}

TEST(BarShapeSketches, SixPointShapeWithShortMiddleIsDrawnFree) {
    // Two legs up at both ends of two long runs joined by a short step: both ends code 12,
    // lengths 1 and 3 equal, twice the middle below the two ends together.
    RecordingVisitor visitor;
    const auto path = Path({{0, 300}, {0, 0}, {2000, 0}, {2000, 100}, {4000, 100}, {4000, 400}});
    const std::vector<int> lengths{300, 2000, 100, 2000, 300};
    EXPECT_FALSE(DescribeStandardBarShape(path, lengths, visitor, 0, 0));
    DescribeBarSketch(path, lengths, visitor, 0, 0, 200);
    EXPECT_EQ(visitor.code1, kFreePolylineCode);
    EXPECT_EQ(visitor.code2, kFreePolylineCode);
}

TEST(BarShapeSketches, FreePolylinesAreLaidIntoTheSketch) {
    // The ends 9 mm apart: no standard shape.
    RecordingVisitor visitor;
    const auto path = Path({{100, 100}, {100, 400}, {600, 400}, {600, 100}, {109, 100}});
    DescribeBarSketch(path, {300, 500, 300, 491}, visitor, 3, -2, 200);
    EXPECT_EQ(visitor.code1, kFreePolylineCode);
    EXPECT_EQ(visitor.code2, kFreePolylineCode);
    ASSERT_EQ(visitor.records.size(), 5u);
    EXPECT_EQ(X(visitor.records[0]), 25.0f);  // x - min x + 25
    EXPECT_EQ(Y(visitor.records[0]), 188.0f); // height - 12 - (y - min y)
    EXPECT_EQ(Y(visitor.records[1]), 188.0f - 300);
    EXPECT_EQ(LowLength(visitor.records[3]), 491);
    EXPECT_EQ((Flags(visitor.records[0]) >> 3) & 0xF, 3);
    EXPECT_EQ(Flags(visitor.records[0]) & kTurnedOrAngle, 0);
    EXPECT_EQ((Flags(visitor.records[4]) >> 3) & 0xF, 2);
    EXPECT_NE(Flags(visitor.records[4]) & kTurnedOrAngle, 0) << "a negative hook turns the other way";

    // An arc makes any bar free; its bulge is mirrored with the sketch's y axis.
    std::vector<sys::PolyVertex> arc = Path({{0, 0}, {1000, 0}});
    arc[0].bulge = 0.5f;
    DescribeBarSketch(arc, {1200}, visitor, 0, 0, 100);
    EXPECT_EQ(visitor.code1, kFreePolylineCode);
    EXPECT_EQ(Bulge(visitor.records[0]), -0.5f);
}

TEST(BarShapeSketches, SecondLengthsOfSegments) {
    RecordingVisitor visitor;
    std::vector<sys::PolyVertex> arc = Path({{0, 0}, {1000, 0}});
    arc[0].bulge = 0.5f;
    // A two-vertex path with three lengths: its second is the segment's second length.
    DescribeBarSketch(arc, {1200, 1500, 0}, visitor, 0, 0, 100);
    EXPECT_EQ(Flags(visitor.records[0]) & 0x6, kTwoLengths);
    EXPECT_EQ(LowLength(visitor.records[0]), 1200);
    EXPECT_EQ(HighLength(visitor.records[0]), 1500);
    // Three vertices with 2n - 2 = 4 lengths: segment 1 has the second length 800.
    std::vector<sys::PolyVertex> bent = Path({{0, 0}, {1000, 0}, {1000, 5}});
    bent[0].bulge = 0.3f;
    DescribeBarSketch(bent, {1100, 5, 0, 800}, visitor, 0, 0, 100);
    EXPECT_EQ(Flags(visitor.records[0]) & 0x6, 0);
    EXPECT_EQ(Flags(visitor.records[1]) & 0x6, kTwoLengths);
    EXPECT_EQ(HighLength(visitor.records[1]), 800);
}

TEST(BarShapeSketches, StirrupsAreTurnedUpright) {
    // A closed rectangle whose first side runs at 30 degrees is turned by -30 degrees.
    const double a = kPi / 6;
    const sys::Point2d u(std::cos(a), std::sin(a));
    const sys::Point2d v = u.Perpendicular();
    const sys::Point2d p0(0, 0), p1 = u.Multiply(500), p2 = p1.Add(v.Multiply(300)), p3 = v.Multiply(300);
    RecordingVisitor visitor;
    DescribeStirrupSketch(Path({p0, p1, p2, p3, p0}), {500, 300, 500, 300}, visitor, 3, 3);
    EXPECT_EQ(visitor.code1, kFreePolylineCode);
    ASSERT_EQ(visitor.records.size(), 5u);
    EXPECT_NEAR(X(visitor.records[1]), 500, 1e-3);
    EXPECT_NEAR(Y(visitor.records[1]), 0, 1e-3);
    EXPECT_NEAR(Y(visitor.records[2]), -300, 1e-3) << "y points down in the sketch";
    EXPECT_EQ(LowLength(visitor.records[2]), 500);

    // A hexagon wider than tall stays; the same hexagon taller than wide is turned upright,
    // and its last four sides repeat the first ones.
    std::vector<sys::Point2d> hexagon;
    for (int i = 0; i <= 6; ++i)
        hexagon.push_back({400 * std::cos(kPi / 3 * (i % 6)), 200 * std::sin(kPi / 3 * (i % 6))});
    std::vector<sys::PolyVertex> wide;
    for (const auto& p : hexagon)
        wide.emplace_back(p);
    DescribeStirrupSketch(wide, {1, 2, 3, 4, 5, 6}, visitor, 0, 0);
    EXPECT_NEAR(X(visitor.records[0]), 400, 1e-3);
    EXPECT_EQ(Flags(visitor.records[3]) & 0x6, kRepeatedLength);
    EXPECT_EQ(Length(visitor.records[3]), 0);
    EXPECT_EQ(Length(visitor.records[6]), 3);
    EXPECT_EQ(LowLength(visitor.records[2]), 3);
    std::vector<sys::PolyVertex> tall;
    for (const auto& p : hexagon)
        tall.emplace_back(sys::Point2d(p.y, p.x));
    DescribeStirrupSketch(tall, {1, 2, 3, 4, 5, 6}, visitor, 0, 0);
    EXPECT_NEAR(X(visitor.records[0]), -400, 1e-3) << "turned by +90 degrees";
    EXPECT_NEAR(Y(visitor.records[0]), 0, 1e-3);
}

TEST(BarShapeSketches, StirrupHooksFollowTheTurnOfTheirEnds) {
    RecordingVisitor visitor;
    // Clockwise first corner: the start hook turns the other way.
    const auto clockwise = Path({{0, 300}, {300, 300}, {300, 0}, {0, 0}, {0, 300}});
    DescribeStirrupSketch(clockwise, {300, 300, 300, 300}, visitor, 3, 0);
    EXPECT_NE(Flags(visitor.records[0]) & kTurnedOrAngle, 0);
    EXPECT_EQ((Flags(visitor.records[0]) >> 3) & 0xF, 3);
    const auto counter = Path({{0, 0}, {300, 0}, {300, 300}, {0, 300}, {0, 0}});
    DescribeStirrupSketch(counter, {300, 300, 300, 300}, visitor, 3, 0);
    EXPECT_EQ(Flags(visitor.records[0]) & kTurnedOrAngle, 0);
    DescribeStirrupSketch(counter, {300, 300, 300, 300}, visitor, -3, 0);
    EXPECT_NE(Flags(visitor.records[0]) & kTurnedOrAngle, 0) << "a negative code inverts the bit";
}

} // namespace
} // namespace pellimor
