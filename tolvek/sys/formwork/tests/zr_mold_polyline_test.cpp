// The formwork polyline: quantity texts, measures, formula check, record, drawing, grips,
// properties and transformation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/formwork/tests/formwork_test_support.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace {

using namespace formworktest;
using sys::Color;
using sys::Variant;
using sys::ZrMoldPolyline;

constexpr double kPolylinePi = 3.14159265358979323846;

// The units differ: points and width are in millimetres, the height goes through SetHeight in
// metres, so 0.6 is stored as 600.
ZrMoldPolyline Make(std::vector<Point2d> points, bool closed, int width = 0, double height = 0) {
    ZrMoldPolyline p(points.data(), static_cast<int>(points.size()), width, closed);
    p.SetHeight(height);
    return p;
}

std::wstring ZrMoldPolylineAreaText(const ZrMoldPolyline& p) {
    // Starts out empty, so an expected empty text also covers a method that leaves its argument
    // untouched.
    std::wstring text;
    p.AreaFormulaText(text);
    return text;
}

std::wstring ZrMoldPolylineVolumeText(const ZrMoldPolyline& p) {
    std::wstring text;
    p.VolumeFormulaText(text);
    return text;
}

// A strip of twelve segments, eleven of 1 m and the last of 2.5 m.
std::vector<Point2d> TwelveSegments() {
    std::vector<Point2d> points;
    // Twelve points from 0 to 11000 and one at 13500 make twelve segments of 13.5 m in all, enough
    // for a segment number with two digits.
    for (int i = 0; i <= 11; ++i)
        points.emplace_back(1000.0 * i, 0);
    points.emplace_back(13500, 0);
    return points;
}

// ---- Quantity texts -----------------------------------------------------------------------

struct TextCase {
    // Printed when a case fails; the generated test names carry only the index.
    const char* what;
    std::vector<Point2d> points;
    bool closed;
    int width;
    // In metres, while the width above is in millimetres; 0 stands for no height.
    double height;
    const wchar_t* formula;
    const wchar_t* area;
    // Does not depend on the formula: area times height for a closed outline, total length times
    // width times height for an open one. It is empty when the height is 0 or an open outline has
    // no width.
    const wchar_t* volume;
};

class QuantityTexts : public testing::TestWithParam<TextCase> {};

// Letters of the formula are replaced by their values in metres and the rest is copied, bracketed
// notes included. L becomes the sum of the segments, L12 the twelfth segment and not L1 followed
// by a 2. S becomes a product of sides for a rectangle and otherwise one number: the moved corner
// gives (2.0 + 2.5) / 2 * 3.0 = 6.75. Small letters work as well.
TEST_P(QuantityTexts, Cases) {
    const TextCase& c = GetParam();
    ZrMoldPolyline p = Make(c.points, c.closed, c.width, c.height);
    // A refused formula would leave the formula empty and make the comparisons below misleading,
    // so the case stops here. The length -1 takes the text up to its terminating zero.
    ASSERT_TRUE(p.SetAreaFormula(c.formula, -1)) << c.what;
    EXPECT_EQ(ZrMoldPolylineAreaText(p), c.area) << c.what;
    EXPECT_EQ(ZrMoldPolylineVolumeText(p), c.volume) << c.what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Polylines, QuantityTexts,
    testing::Values(
        TextCase{"open strip 3000 + 4500, 300 wide, 600 high",
                 {{0, 0}, {3000, 0}, {3000, 4500}}, false, 300, 0.6, L"W*L*2",
                 L"0.3[宽]*(3.0+4.5)*2", L"(3.0+4.5)*0.3[宽]*0.6[高]"},
        TextCase{"closed rectangle 3000 x 2000, 500 high",
                 {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}, true, 0, 0.5, L"S*2+L*H",
                 L"3.0*2.0*2+(3.0+2.0+3.0+2.0)*0.5[高]", L"3.0*2.0*0.5[高]"},
        TextCase{"the rectangle with one corner moved",
                 {{0, 0}, {3000, 0}, {3000, 2000}, {0, 2500}}, true, 0, 0.5, L"S",
                 L"6.75[底]", L"6.75[底]*0.5[高]"},
        // Equal diagonals, but an isosceles trapezoid of 6 m^2.
        TextCase{"trapezoid",
                 {{0, 0}, {4000, 0}, {3000, 2000}, {1000, 2000}}, true, 0, 0.5, L"s",
                 L"6[底]", L"6[底]*0.5[高]"},
        TextCase{"twelve segments", TwelveSegments(), false, 200, 0, L"W*L1+L12",
                 L"0.2[宽]*1.0+2.5", L""},
        TextCase{"one segment", {{0, 0}, {1500, 0}}, false, 100, 0.3, L"L*W",
                 L"1.5*0.1[宽]", L"(1.5)*0.1[宽]*0.3[高]"},
        TextCase{"open outline has no volume without width",
                 {{0, 0}, {3000, 0}, {3000, 2000}}, false, 0, 0.5, L"L",
                 L"(3.0+2.0)", L""},
        TextCase{"no height, no volume", {{0, 0}, {3000, 0}}, false, 300, 0, L"[底]W",
                 L"[底]0.3[宽]", L""},
        TextCase{"empty formula", {{0, 0}, {3000, 0}}, false, 300, 0.2, L"",
                 L"", L"(3.0)*0.3[宽]*0.2[高]"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::to_string(info.index); });
// clang-format on

// ---- Measures -----------------------------------------------------------------------------

// L0 is no variable of the formula check, so a formula naming it comes only from a record.
TEST(ZrMoldPolyline, L0IsTheTotalLength) {
    const auto points = TwelveSegments();
    ZrMoldPolyline p = Make(points, false, 0, 0.6);
    // The refusal leaves the formula empty, which the splice below relies on: it expects a length
    // byte of 0.
    EXPECT_FALSE(p.SetAreaFormula(L"L0*H", -1));
    auto record = RecordOf(p);
    const std::string formula = "l0*h";
    // The 13 fixed bytes are version 1, colour 4, layer 4, height 2 and width 2. The empty name
    // and spare text take one length byte each, so the formula's length byte is number 15.
    const std::size_t at = 13 + 2; // after the empty name and spare text
    ASSERT_EQ(record[at], 0);
    record[at] = static_cast<std::uint8_t>(formula.size());
    // The text goes in right behind its length byte and pushes the rest back; the reader finds the
    // later fields by the lengths before them.
    record.insert(record.begin() + at + 1, formula.begin(), formula.end());
    ReadRecord(p, record);
    // L0 comes out as one number, 11 * 1.0 + 2.5 = 13.5, where L would be written as a sum of
    // twelve terms.
    EXPECT_EQ(ZrMoldPolylineAreaText(p), L"13.5[长]*0.6[高]");
}

// Each refusal misses one condition: the outline is open, the trapezoid has equal diagonals but is
// no parallelogram, and the last one is a parallelogram with diagonals of different length.
TEST(ZrMoldPolyline, ARectangleMustBeAParallelogramWithEqualDiagonals) {
    EXPECT_TRUE(Make({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}, true).IsRectangle());
    EXPECT_FALSE(Make({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}, false).IsRectangle());
    EXPECT_FALSE(Make({{0, 0}, {4000, 0}, {3000, 2000}, {1000, 2000}}, true).IsRectangle());
    EXPECT_FALSE(Make({{0, 0}, {3000, 0}, {3500, 2000}, {500, 2000}}, true).IsRectangle());
    ZrMoldPolyline turned = Make({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}, true);
    // Turning by 0.3 radians leaves coordinates that are no longer exact, so the check for a
    // rectangle has to allow for rounding, and so has the length of 3000 below.
    turned.TransformBy(sys::Matrix44::Rotation(0, 0, 1, 0.3));
    EXPECT_TRUE(turned.IsRectangle());
    EXPECT_EQ(ZrMoldPolylineAreaText(turned), L"");
    EXPECT_EQ(turned.SegmentLength(1), 3000);
}

// Areas are in square metres and signed: counter-clockwise outlines are positive, clockwise ones
// negative. A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle, adding
// or taking away pi / 2 = 1.571 at a radius of 1 m.
TEST(ZrMoldPolyline, AreaTakesArcsBulgingOutOrIn) {
    const std::vector<Point2d> square = {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}};
    EXPECT_NEAR(Make(square, true).Area(), 4.0, 1e-12);
    EXPECT_NEAR(Make({square.rbegin(), square.rend()}, true).Area(), -4.0, 1e-12);
    // The first edge as a half circle of radius 1 m, below the square or into it.
    for (const auto& [bulge, area] : {std::pair{1.0f, 4.0 + kPolylinePi / 2}, {-1.0f, 4.0 - kPolylinePi / 2}}) {
        ZrMoldPolyline p = Make(square, true);
        std::vector<std::uint8_t> record = RecordOf(p);
        // Bulge of vertex 0: after the fixed fields, four empty texts and the count.
        const std::size_t at = 13 + 4 + 2 + 16;
        // The 4 skips the length bytes of four empty texts, the 2 the vertex count and the 16 the
        // vertex's x and y. With a name or formula set, this offset would hit other bytes.
        std::memcpy(&record[at], &bulge, 4);
        ReadRecord(p, record, record.size());
        EXPECT_NEAR(p.Area(), area, 1e-9);
        // Segment lengths follow the arc, not the chord: pi * 1000 = 3141.6, given as 3142 whole
        // millimetres. Number 0 is the sum of all segments.
        EXPECT_EQ(p.SegmentLength(1), 3142);
        EXPECT_EQ(p.SegmentLength(0), 3142 + 6000);
    }
    EXPECT_EQ(Make({{0, 0}}, false).Area(), 0.0);
    // One vertex makes no segment, and its area is 0 rather than an error.
    EXPECT_EQ(Make({{0, 0}}, false).SegmentCount(), 0);
}

// A bulge's sign is relative to the direction of travel, which a mirror turns round, so the bulges
// have to change sign with it. Left as they were, the arc would cut into the square and the area
// would be -(4 - pi / 2) = -2.43 instead of -5.57.
TEST(ZrMoldPolyline, AMirrorKeepsArcsBulgingToTheSameSideOfTheOutline) {
    const std::vector<Point2d> square = {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}};
    ZrMoldPolyline p = Make(square, true);
    std::vector<std::uint8_t> record = RecordOf(p);
    const float bulge = 1.0f; // the first edge as a half circle outside the square
    std::memcpy(&record[13 + 4 + 2 + 16], &bulge, 4);
    ReadRecord(p, record, record.size());
    ASSERT_NEAR(p.Area(), 4.0 + kPolylinePi / 2, 1e-9);
    p.TransformBy(sys::Matrix44::Scaling(-1, 1, 1));
    // The outline now runs clockwise, so its area is negative, but it still holds the arc.
    EXPECT_NEAR(p.Area(), -(4.0 + kPolylinePi / 2), 1e-9);
}

// Segments count from 1, and the last one of a closed outline leads back to the first vertex: here
// 5000, the long side of a 3-4-5 triangle. Number 0 asks for the total.
TEST(ZrMoldPolyline, SegmentLengthsOutsideTheRangeAreZero) {
    ZrMoldPolyline p = Make({{0, 0}, {3000, 0}, {3000, 4000}}, true);
    EXPECT_EQ(p.SegmentCount(), 3);
    EXPECT_EQ(p.SegmentLength(3), 5000);
    EXPECT_EQ(p.SegmentLength(0), 12000);
    EXPECT_EQ(p.SegmentLength(4), 0);
    EXPECT_EQ(p.SegmentLength(-1), 0);
}

// The distance is taken from the last kept point, not from the point before. From 0 the 5 is
// dropped and the 10 kept; from 10 the 15 and the 19.4 (9.4 away) are dropped and the 19.5,
// exactly 9.5 away, is kept. Measured from point to point, even the 10 would go.
TEST(ZrMoldPolyline, PointsCloserThanNineAndAHalfToTheLastKeptOneAreDropped) {
    const std::vector<Point2d> points = {{0, 0}, {5, 0}, {10, 0}, {15, 0}, {19.4, 0}, {19.5, 0}};
    ZrMoldPolyline p = Make(points, false);
    ASSERT_EQ(p.Vertices().size(), 3u);
    EXPECT_EQ(p.Vertices()[0].point, Point2d(0, 0));
    EXPECT_EQ(p.Vertices()[1].point, Point2d(10, 0));
    EXPECT_EQ(p.Vertices()[2].point, Point2d(19.5, 0));
}

TEST(ZrMoldPolyline, TheLabelPointIsTheCentroidOrForAStraightStripTheAverage) {
    EXPECT_EQ(Make({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}, true).LabelPoint(), Point2d(1500, 1000));
    // The strip has no area to divide by, so the centroid formula would give no finite point. The
    // average of the vertices is used: (0 + 1000 + 3000) / 3 = 1333.3.
    const Point2d strip = Make({{0, 0}, {1000, 0}, {3000, 0}}, false).LabelPoint();
    EXPECT_TRUE(std::isfinite(strip.x) && std::isfinite(strip.y));
    EXPECT_NEAR(strip.x, 4000.0 / 3, 1e-9);
    EXPECT_EQ(strip.y, 0);
}

// The setters take metres and never fail: what does not fit the record's 16 bits is cut to 65535
// mm. A negative width or one that is not a number becomes 0, while a negative height loses its
// sign.
TEST(ZrMoldPolyline, SizesStayWithinWhatTheRecordHolds) {
    ZrMoldPolyline p;
    p.SetWidth(0.3);
    EXPECT_EQ(p.Width(), 300);
    p.SetWidth(70);
    EXPECT_EQ(p.Width(), 65535);
    p.SetWidth(-0.2);
    EXPECT_EQ(p.Width(), 0);
    p.SetWidth(NAN);
    EXPECT_EQ(p.Width(), 0);
    // The absolute value of the rounded millimetres: -500 + 0.5 cuts to -499.
    p.SetHeight(-0.5);
    EXPECT_EQ(p.Height(), 499);
    p.SetHeight(1e300);
    EXPECT_EQ(p.Height(), 65535);

    std::vector<Point2d> many;
    for (int i = 0; i < 70000; ++i)
        many.emplace_back(10.0 * i, 0);
    p.SetVertices(many.data(), static_cast<int>(many.size()));
    // The points are 10 apart, more than the 9.5 that gets a point dropped, so only the limit on
    // the count takes effect. The record's count has 16 bits: 70000 written there would read back
    // as 70000 - 65536 = 4464.
    EXPECT_EQ(p.Vertices().size(), 65535u);
    ZrMoldPolyline back;
    ReadRecord(back, RecordOf(p));
    EXPECT_EQ(back.Vertices().size(), 65535u);
}

// ---- Formula check ------------------------------------------------------------------------

TEST(ZrMoldPolyline, AFormulaIsTakenOnlyWhenItEvaluatesToANumber) {
    ZrMoldPolyline p = Make({{0, 0}, {3000, 0}, {3000, 2000}}, false);
    // Blanks at the ends are cut off, inner ones and the bracketed note are kept. The check needs
    // the outline, since L2 exists only with a second segment.
    ASSERT_TRUE(p.SetAreaFormula(L"  W*L1 + L2 [长] ", -1));
    EXPECT_EQ(p.Formula(), L"W*L1 + L2 [长]");
    const struct {
        const wchar_t* text;
        const char* why;
    } refused[] = {{L"S/0", "division by zero"}, {L"0/0", "not a number"}, {L"W*L3", "no third segment"},
                   {L"W*", "malformed"},         {L"X", "unknown name"},   {L"max(S", "unclosed"}};
    for (const auto& r : refused) {
        EXPECT_FALSE(p.SetAreaFormula(r.text, -1)) << r.why;
        // A refused text must leave the formula set before in place.
        EXPECT_EQ(p.Formula(), L"W*L1 + L2 [长]") << r.why;
    }
    // Width and height are both 0 here, so the value is 0, which is a number and therefore
    // accepted; only a value that is not finite is refused.
    EXPECT_TRUE(p.SetAreaFormula(L"max(W,H)*abs(-L)", -1));
    // The length 3 cuts the text before the check, which would otherwise refuse the rest of it.
    EXPECT_TRUE(p.SetAreaFormula(L"S*2garbage", 3));
    EXPECT_EQ(p.Formula(), L"S*2");
    // Blank text, a null pointer and a length of 0 all count as empty text, which clears the
    // formula and is reported as a success.
    EXPECT_TRUE(p.SetAreaFormula(L"   ", -1));
    EXPECT_EQ(p.Formula(), L"");
    // Set again first, so that the null pointer has something to clear.
    EXPECT_TRUE(p.SetAreaFormula(L"W", -1));
    EXPECT_TRUE(p.SetAreaFormula(nullptr, -1));
    EXPECT_EQ(p.Formula(), L"");
    EXPECT_TRUE(p.SetAreaFormula(L"W", 0));
    EXPECT_EQ(p.Formula(), L"");
}

// Field 1 is the name and field 2 the formula, which goes through the same check as
// SetAreaFormula; other numbers change nothing. There is no return value, so a refused formula
// shows only in the old one staying.
TEST(ZrMoldPolyline, TextTypedInTheViewSetsNameOrFormula) {
    ZrMoldPolyline p = Make({{0, 0}, {3000, 0}}, false);
    p.SetTextField(1, L"  墙边 ", -1);
    EXPECT_EQ(p.Name(), L"墙边");
    p.SetTextField(2, L"L*Hxx", 3);
    EXPECT_EQ(p.Formula(), L"L*H");
    p.SetTextField(2, L"S/0", -1);
    EXPECT_EQ(p.Formula(), L"L*H");
    p.SetTextField(3, L"x", -1);
    EXPECT_EQ(p.Name(), L"墙边");
}

// ---- Record -------------------------------------------------------------------------------

ZrMoldPolyline Sample() {
    // A closed triangle, 250 mm wide and 450 mm high, with a value in each field that has a setter
    // here. The property tests count on these sizes as the state left by a refused edit.
    ZrMoldPolyline p = Make({{0, 0}, {3000, 0}, {3000, 2000}}, true, 250, 0.45);
    p.SetColor(Color::FromRgb(255, 0, 0));
    p.SetLayer(3);
    p.SetName(L"补1");
    p.SetMaterial(L"C30");
    // Set after the outline and the sizes, because the formula is evaluated with them when it is
    // checked.
    p.SetAreaFormula(L"S+L*H", -1);
    return p;
}

// Pins the bytes themselves: a reader and a writer that both changed the layout would still agree
// with each other but could no longer read saved records.
TEST(ZrMoldPolyline, RecordLaysOutItsFieldsInOrder) {
    ZrMoldPolyline p = Make({{1, 2}, {3001, 2}}, false, 300, 0.6);
    p.SetColor(Color::FromRgb(1, 2, 3));
    p.SetName(L"A");
    const auto record = RecordOf(p);
    // Numbers are stored low byte first: 0x58 0x02 is the height, 0x0258 = 600, and 0x2C 0x01 the
    // width, 0x012C = 300. The height comes before the width. Each text is a length byte and its
    // characters, here "A" and three empty ones.
    std::vector<std::uint8_t> expected = {0,    1,    2,    3, 0xC2, 0, 0, 0, 0, 0x58,
                                          0x02, 0x2C, 0x01, 1, 'A',  0, 0, 0, 2, 0};
    auto add = [&](const void* v, std::size_t n) {
        // Copies the bytes as they lie in memory, so the expected values follow the byte order of
        // the machine running the test.
        const auto* b = static_cast<const std::uint8_t*>(v);
        expected.insert(expected.end(), b, b + n);
    };
    for (const auto& v : p.Vertices()) {
        add(&v.point.x, 8);
        add(&v.point.y, 8);
        add(&v.bulge, 4);
    }
    expected.push_back(0);
    add(&p.LabelPoint().x, 8);
    add(&p.LabelPoint().y, 8);
    EXPECT_EQ(record, expected);
}

TEST(ZrMoldPolyline, RecordReadsBackWithArcsAndTheSpareText) {
    ZrMoldPolyline p = Sample();
    auto record = RecordOf(p);
    // Give vertex 1 a bulge and the spare text "附注" by editing the record.
    const std::size_t spare = 13 + 1 + std::string("补1").size();
    // Makes sure the offset really hits the empty spare text before the record is edited there.
    ASSERT_EQ(record[spare], 0);
    const std::string note = "附注";
    record[spare] = static_cast<std::uint8_t>(note.size());
    record.insert(record.begin() + spare + 1, note.begin(), note.end());
    ZrMoldPolyline q;
    ReadRecord(q, record);
    EXPECT_EQ(q.SpareText(), L"附注");
    // The spare text has to survive reading and writing unchanged, or saving an entity would lose
    // it.
    EXPECT_EQ(RecordOf(q), record);

    ZrMoldPolyline back;
    const std::uint32_t end = ReadRecord(back, record);
    // ReadRecord answers the position after the last byte read; stopping short would put whatever
    // is read next out of step.
    EXPECT_EQ(end, record.size());
    EXPECT_EQ(back.Name(), L"补1");
    EXPECT_EQ(back.Material(), L"C30");
    EXPECT_EQ(back.Formula(), L"S+L*H");
    EXPECT_EQ(back.Width(), 250);
    EXPECT_EQ(back.Height(), 450);
    EXPECT_TRUE(back.IsClosed());
    EXPECT_EQ(back.Layer(), 3);
    EXPECT_EQ(back.GetColor().Value(), Color::FromRgb(255, 0, 0).Value());
    EXPECT_EQ(back.LabelPoint(), p.LabelPoint());
    ASSERT_EQ(back.Vertices().size(), 3u);
}

TEST(ZrMoldPolyline, BulgesAndTheLabelPointSurviveARoundTrip) {
    ZrMoldPolyline p = Sample();
    auto record = RecordOf(p);
    const float bulge = -0.41421356f;
    // Counted from the end, which does not depend on the texts: 17 bytes for the closed byte and
    // the label point, three vertices of 20 bytes, then 20 forward to vertex 1. Its bulge lies 16
    // bytes in, after x and y.
    const std::size_t vertex1 = record.size() - 17 - 3 * 20 + 20;
    std::memcpy(&record[vertex1 + 16], &bulge, 4);
    // Not the centroid of the outline, so a reader that worked the label point out afresh would
    // fail. Both numbers are exact in binary and can be compared for equality.
    const Point2d label(123.25, -7.5);
    std::memcpy(&record[record.size() - 16], &label.x, 8);
    std::memcpy(&record[record.size() - 8], &label.y, 8);
    ZrMoldPolyline back;
    ReadRecord(back, record);
    EXPECT_EQ(back.Vertices()[1].bulge, bulge);
    EXPECT_EQ(back.LabelPoint(), label);
    EXPECT_EQ(RecordOf(back), record);
}

// The record is cut at each length from 0 to one byte short. The entity must stay byte for byte as
// it was, so the reader may take over the new values only once the whole record has been read.
TEST(ZrMoldPolyline, ATruncatedRecordThrowsAndChangesNothing) {
    const auto record = RecordOf(Sample());
    ZrMoldPolyline target = Make({{5, 5}, {500, 5}}, false, 100, 0.1);
    target.SetName(L"keep");
    const auto before = RecordOf(target);
    for (std::size_t n = 0; n < record.size(); ++n) {
        EXPECT_EQ(ThrownText([&] { ReadRecord(target, record, n); }), "err") << n;
        EXPECT_EQ(RecordOf(target), before) << n;
    }
    // A vertex count far beyond the bytes that follow.
    auto huge = record;
    // The count's two bytes stand before the three vertices and the tail of 17.
    const std::size_t count = record.size() - 17 - 3 * 20 - 2;
    huge[count] = 0xFF;
    // 65535 vertices would need 1310700 bytes, but only 77 follow. The reader has to refuse this
    // instead of reading past the end.
    huge[count + 1] = 0xFF;
    EXPECT_EQ(ThrownText([&] { ReadRecord(target, huge); }), "err");
    EXPECT_EQ(RecordOf(target), before);
}

// Outlines around the size of the reader's block of vertices (64): none, one, just below,
// at and above it, and more than two blocks. Vertex k lies at (100 k, 37 (k mod 3)), at
// least 100 from the one before, so none is dropped; its bulge k / 1024 (exact in a float)
// is written into the record, at 20 k + 16 from the first vertex, which lies 17 + 20 n
// before the record's end (the closed byte and the label point follow the last vertex).
TEST(ZrMoldPolyline, OutlinesOfEverySizeReadBackVertexForVertex) {
    for (const int n : {0, 1, 2, 63, 64, 65, 128, 129, 200}) {
        std::vector<Point2d> points;
        for (int k = 0; k < n; ++k)
            points.emplace_back(100.0 * k, 37.0 * (k % 3));
        // Odd sizes are closed and even ones open, so both values of the closed byte occur.
        ZrMoldPolyline p = Make(points, n % 2 == 1, 120, 0.3);
        p.SetName(L"侧模");
        auto record = RecordOf(p);
        const std::size_t first = record.size() - 17 - 20 * static_cast<std::size_t>(n);
        // Joins the count's two bytes, low one first. It proves that no vertex was dropped and
        // that the offset counted from the end is right.
        ASSERT_EQ(record[first - 2] | record[first - 1] << 8, n);
        for (int k = 0; k < n; ++k) {
            const float bulge = static_cast<float>(k) / 1024.0f;
            std::memcpy(&record[first + 20 * static_cast<std::size_t>(k) + 16], &bulge, 4);
        }
        const Point2d label(-5.5, 1234.25);
        std::memcpy(&record[record.size() - 16], &label.x, 8);
        std::memcpy(&record[record.size() - 8], &label.y, 8);

        ZrMoldPolyline back;
        EXPECT_EQ(ReadRecord(back, record), record.size()) << n;
        ASSERT_EQ(back.Vertices().size(), static_cast<std::size_t>(n));
        // Each vertex has its own x and bulge, so a block read twice, skipped or shifted by one
        // shows at the first wrong index.
        for (int k = 0; k < n; ++k) {
            const sys::PolyVertex& v = back.Vertices()[static_cast<std::size_t>(k)];
            EXPECT_EQ(v.point, Point2d(100.0 * k, 37.0 * (k % 3))) << n << " " << k;
            EXPECT_EQ(v.bulge, static_cast<float>(k) / 1024.0f) << n << " " << k;
        }
        EXPECT_EQ(back.IsClosed(), n % 2 == 1) << n;
        EXPECT_EQ(back.LabelPoint(), label) << n;
        EXPECT_EQ(back.Name(), L"侧模") << n;
        EXPECT_EQ(RecordOf(back), record) << n;

        // Cut anywhere from the vertex count on, in a block or in the tail after it, the
        // record throws and the entity keeps what it had.
        const auto before = RecordOf(Sample());
        // For 200 vertices this makes 2 + 4000 + 17 = 4019 cuts. Each gets a fresh target, so that
        // one failed read cannot hide the damage done by another.
        for (std::size_t cut = first - 2; cut < record.size(); ++cut) {
            ZrMoldPolyline target = Sample();
            EXPECT_EQ(ThrownText([&] { ReadRecord(target, record, cut); }), "err") << n << " " << cut;
            EXPECT_EQ(RecordOf(target), before) << n << " " << cut;
        }
    }
}

// The writer lays the vertices out a block at a time: at every size around its block of 64,
// the record is the layout field by field (version 0, colour word, layer, height 300 and
// width 120 as uint16, the four counted texts "侧模", "", "", "木" in UTF-8, the vertex count,
// each vertex's x, y and bulge, the closed byte, the label point), with the bulges that a read
// gave the outline (vertex k: -k / 512, exact in a float).
TEST(ZrMoldPolyline, OutlinesOfEverySizeWriteTheLayoutFieldByField) {
    for (const int n : {0, 1, 2, 63, 64, 65, 127, 128, 129, 200}) {
        std::vector<Point2d> points;
        for (int k = 0; k < n; ++k)
            points.emplace_back(100.0 * k + 0.25, -37.0 * (k % 3));
        ZrMoldPolyline made = Make(points, n % 2 == 0, 120, 0.3);
        made.SetName(L"侧模");
        made.SetMaterial(L"木");
        made.SetLayer(7);
        // This first record only supplies the bytes to edit. The polyline under test is the one
        // read back from it, since the bulges come in through the record.
        auto record = RecordOf(made);
        const std::size_t first = record.size() - 17 - 20 * static_cast<std::size_t>(n);
        for (int k = 0; k < n; ++k) {
            const float bulge = -static_cast<float>(k) / 512.0f;
            std::memcpy(&record[first + 20 * static_cast<std::size_t>(k) + 16], &bulge, 4);
        }
        ZrMoldPolyline p;
        ASSERT_EQ(ReadRecord(p, record), record.size()) << n;

        std::vector<std::uint8_t> expected;
        auto add = [&](const void* v, std::size_t size) {
            const auto* b = static_cast<const std::uint8_t*>(v);
            expected.insert(expected.end(), b, b + size);
        };
        expected.push_back(0);
        const std::uint32_t color = p.GetColor().Value();
        add(&color, 4);
        // Layer 7 in four bytes, then height 0x012C = 300 and width 0x0078 = 120, low bytes first.
        expected.insert(expected.end(), {7, 0, 0, 0, 0x2C, 0x01, 0x78, 0x00});
        // The two characters of the name take 6 bytes, the material's one takes 3, and the two
        // zeros between them are the empty spare text and formula.
        expected.insert(expected.end(), {6, 0xE4, 0xBE, 0xA7, 0xE6, 0xA8, 0xA1, 0, 0, 3, 0xE6, 0x9C, 0xA8});
        expected.push_back(static_cast<std::uint8_t>(n & 0xFF));
        expected.push_back(static_cast<std::uint8_t>(n >> 8));
        for (int k = 0; k < n; ++k) {
            const double x = 100.0 * k + 0.25;
            // For k divisible by 3 this is -0.0, whose bytes differ from those of 0.0. The same
            // expression built the outline above, so the record has to keep the sign of the zero
            // too.
            const double y = -37.0 * (k % 3);
            const float bulge = -static_cast<float>(k) / 512.0f;
            add(&x, 8);
            add(&y, 8);
            add(&bulge, 4);
        }
        expected.push_back(n % 2 == 0 ? 1 : 0);
        add(&p.LabelPoint().x, 8);
        add(&p.LabelPoint().y, 8);
        // Compares the whole record, so a block boundary that adds, loses or reorders a byte fails
        // even where the vertices would read back well.
        EXPECT_EQ(RecordOf(p), expected) << n;
    }
}

// ---- Drawing ------------------------------------------------------------------------------

TEST(ZrMoldPolyline, AStripIsLabelledAlongItsLongestSegmentReadingFromLeftToRight) {
    // Drawn from right to left, yet the text angle expected below is 0: the label is turned to
    // stay readable. The text stands 85 from the axis at this width of 300 and 10 in the outlines
    // without width. The missing formula is shown as "无".
    ZrMoldPolyline p = Make({{3000, 0}, {0, 0}}, false, 300);
    p.SetColor(Color::FromRgb(255, 0, 0));
    p.SetName(L"梁边");
    TextDraw draw;
    p.WorldDraw(&draw, 1);
    EXPECT_EQ(draw.calls, (std::vector<std::string>{
                              "SetColor 255 0 0",
                              "DrawBulgePolyline 2 150 0",
                              "SetColor 0 255 255",
                              "SetTextKey 1",
                              "DrawText 1500 85 0 100 0 1 0.6999999881 \"梁边\"",
                              "SetTextKey 2",
                              "DrawText 1500 -85 0 50 0 9 0.6999999881 \"无\"",
                          }));

    // Straight down turns to read upwards; the label goes on the arc's middle.
    ZrMoldPolyline down = Make({{0, 3000}, {0, 0}}, false);
    // A pale outline gets white text, not the opposite colour, as the red strip above does (0 255
    // 255).
    down.SetColor(Color::FromRgb(250, 240, 250));
    TextDraw downDraw;
    down.WorldDraw(&downDraw, 0);
    const auto texts = downDraw.Only("DrawText");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "DrawText -10 1500 0 100 1.570796371 1 0.6999999881 \"\"");
    // Index 0 is the colour of the outline, index 1 that of the texts.
    EXPECT_EQ(downDraw.Only("SetColor")[1], "SetColor 255 255 255");
}

TEST(ZrMoldPolyline, AnAreaIsHatchedLabelledAtItsCentreAndNumberedWhenSelected) {
    ZrMoldPolyline p = Make({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}, true);
    // The view shows the formula as typed, "S", and not the text with the values filled in.
    p.SetAreaFormula(L"S", -1);
    TextDraw draw;
    // The second argument 1 draws the entity as selected, which adds the segment numbers. Each
    // stands a fifth of the way along its segment: 600 of 3000 on the first, 400 of 2000 on the
    // second, and so on round the outline.
    p.WorldDraw(&draw, 1);
    EXPECT_EQ(draw.calls, (std::vector<std::string>{
                              "SetColor 0 0 0",
                              "DrawBulgePolyline 4 4 1",
                              "DrawPolyline2d 4 3 10",
                              "SetColor 255 255 255",
                              "SetTextKey 1",
                              "DrawText 1500 1010 0 100 0 1 0.6999999881 \"\"",
                              "SetTextKey 2",
                              "DrawText 1500 990 0 50 0 9 0.6999999881 \"S\"",
                              "SetColor 0 255 0",
                              "DrawText 600 0 0 50 0 5 0.6999999881 \"1\"",
                              "DrawText 3000 400 0 50 0 5 0.6999999881 \"2\"",
                              "DrawText 2400 2000 0 50 0 5 0.6999999881 \"3\"",
                              "DrawText 0 1600 0 50 0 5 0.6999999881 \"4\"",
                          }));
    TextDraw normal;
    p.WorldDraw(&normal, 0);
    // The 13 calls above less the green colour and the four numbers.
    EXPECT_EQ(normal.calls.size(), 8u);
    TextDraw none;
    Make({{0, 0}}, false).WorldDraw(&none, 1);
    EXPECT_TRUE(none.calls.empty());
}

// Each edge is announced by SetEntity with its segment number counted from 1, the numbering that
// InsertVertexAt expects for a hit segment. The closing one has the highest number, 3, though it
// is drawn first.
TEST(ZrMoldPolyline, EdgesAreEnumeratedWithTheClosingSegmentFirst) {
    ZrMoldPolyline p = Make({{0, 0}, {2000, 0}, {2000, 2000}}, true);
    auto record = RecordOf(p);
    const float bulge = 1.0f; // vertex 0: a half circle below the first edge
    std::memcpy(&record[13 + 4 + 2 + 16], &bulge, 4);
    ReadRecord(p, record);
    TextDraw draw;
    // The first edge has to come out as an arc about (1000, 0) with radius 1000, counter-clockwise
    // from pi to 0, which is the lower half circle.
    p.EnumerateEdges(&draw);
    EXPECT_EQ(draw.calls, (std::vector<std::string>{
                              "SetEntity 3",
                              "DrawLine2d 2000 2000 0 0",
                              "SetEntity 1",
                              "DrawArc 1000 0 1000 3.141592654 0",
                              "SetEntity 2",
                              "DrawLine2d 2000 0 2000 2000",
                          }));
}

// ---- Grips and editing --------------------------------------------------------------------

TEST(ZrMoldPolyline, OneGripPerVertex) {
    ZrMoldPolyline p = Make({{0, 0}, {3000, 0}, {3000, 2000}}, false);
    GripSink grips;
    p.GetGrips(&grips);
    ASSERT_EQ(grips.grips.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        Point3d at;
        grips.grips[i]->Position(at);
        // Grip numbers start at 1, one more than the index of the vertex; MoveGrip finds the
        // vertex by this number.
        EXPECT_EQ(grips.grips[i]->Index(), i + 1);
        EXPECT_EQ(at, p.Vertices()[i].point.ToPoint3d());
    }
}

// The braces hold the offset of the drag and the millimetres per pixel; the last argument is true
// when the drag is committed.
TEST(ZrMoldPolyline, DraggingAVertexSnapsToItsNeighboursOrRemovesIt) {
    ZrMoldPolyline p = Make({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}, true);
    sys::Grip third({3000, 2000, 0}, 3);
    // 15 pixels off the next vertex's y and far from every x: y lines up with it.
    p.MoveGrip(&third, {{500, 15, 0}, 1.0}, false, false);
    // The drag leads to (3500, 2015), and y is pulled to the 2000 of the next vertex.
    EXPECT_EQ(p.Vertices()[2].point, Point2d(3500, 2000));
    EXPECT_EQ(p.LabelPoint(), Point2d(1500, 1000)); // only a committed drag moves it
    // Near the previous vertex's x at 2 mm per pixel: x lines up.
    p.MoveGrip(&third, {{-480, 300, 0}, 2.0}, false, true);
    // The offset is added to where the vertex stands now, not to the grip's first position: 3500 -
    // 480 = 3020, which is 20 mm or 10 pixels from the previous vertex's x of 3000. In y nothing
    // is near, so 2300 stays.
    EXPECT_EQ(p.Vertices()[2].point, Point2d(3000, 2300));
    EXPECT_NE(p.LabelPoint(), Point2d(1500, 1000));

    // Within 10 of the first vertex (the last vertex's next one): removed.
    sys::Grip fourth({0, 2000, 0}, 4);
    // Leads to (5, 5), about 7.1 from (0, 0). The neighbours wrap round: after the last vertex of
    // a closed outline comes the first.
    p.MoveGrip(&fourth, {{5, -1995, 0}, 1.0}, false, true);
    EXPECT_EQ(p.Vertices().size(), 3u);

    ZrMoldPolyline two = Make({{0, 0}, {3000, 0}}, false);
    sys::Grip first({0, 0, 0}, 1);
    // Ends 5 from the other vertex, which would remove it in a longer outline. With only two
    // vertices left the drag is dropped and the vertex stays where it was.
    two.MoveGrip(&first, {{2995, 0, 0}, 1.0}, false, true);
    EXPECT_EQ(two.Vertices().size(), 2u);
    EXPECT_EQ(two.Vertices()[0].point, Point2d(0, 0));
    sys::Grip outside({0, 0, 0}, 9);
    // Grip number 9 has no vertex here, so nothing moves.
    two.MoveGrip(&outside, {{100, 0, 0}, 1.0}, false, true);
    EXPECT_EQ(two.Vertices()[1].point, Point2d(3000, 0));
}

// The first argument is a segment number counted from 1. The new vertex goes in behind the
// segment's first one, and the returned grip carries the new vertex's number, ready for a drag.
TEST(ZrMoldPolyline, AVertexIsInsertedAfterTheHitSegmentsStart) {
    ZrMoldPolyline p = Make({{0, 0}, {3000, 0}, {3000, 2000}}, true);
    auto grip = p.InsertVertexAt(2, {3000, 1000, 0});
    ASSERT_TRUE(grip);
    EXPECT_EQ(grip->Index(), 3);
    ASSERT_EQ(p.Vertices().size(), 4u);
    EXPECT_EQ(p.Vertices()[2].point, Point2d(3000, 1000));
    // With four vertices, segment 4 is the closing one; the new vertex goes to the end of the
    // list, not to its front.
    auto closing = p.InsertVertexAt(4, {1500, 1000, 0});
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->Index(), 5);
    EXPECT_EQ(p.Vertices().back().point, Point2d(1500, 1000));
    // There are five segments by now, so 6 is out of range like 0, and a single vertex has no
    // segment to split. The result is then empty and nothing is inserted.
    EXPECT_FALSE(p.InsertVertexAt(6, {0, 0, 0}));
    EXPECT_FALSE(p.InsertVertexAt(0, {0, 0, 0}));
    ZrMoldPolyline one = Make({{0, 0}}, false);
    EXPECT_FALSE(one.InsertVertexAt(1, {0, 0, 0}));
}

TEST(ZrMoldPolyline, TransformMovesEveryVertexAndTheLabel) {
    ZrMoldPolyline p = Make({{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}}, true);
    // The outline is flat: the 300 in z has no place in its vertices and is lost.
    p.TransformBy(sys::Matrix44::Translation(100, 200, 300));
    EXPECT_EQ(p.Vertices()[2].point, Point2d(3100, 2200));
    EXPECT_EQ(p.LabelPoint(), Point2d(1600, 1200));
}

// ---- Properties ---------------------------------------------------------------------------

TEST(ZrMoldPolyline, PropertiesListTheMemberRows) {
    ZrMoldPolyline p = Sample();
    PropertyRows rows;
    p.GetProperties(&rows);
    ASSERT_EQ(rows.rows.size(), 8u);
    const struct {
        const wchar_t* name;
        const wchar_t* text;
    } expected[] = {
        {L"名称", L"补1"}, {L"宽度", L"0.25"}, {L"高度", L"0.45"}, {L"材质", L"C30"}, {L"表面积", L"S+L*H"}};
    for (int i = 0; i < 5; ++i) {
        const auto& row = rows.rows[2 + i];
        EXPECT_EQ(row.category, L"构件");
        EXPECT_EQ(row.name, expected[i].name);
        ASSERT_EQ(row.value.Type(), Variant::kString);
        EXPECT_STREQ(row.value.GetString(), expected[i].text);
        EXPECT_FALSE(row.hasDescription);
        EXPECT_FALSE(row.hasChoices);
    }
    EXPECT_EQ(rows.rows[7].name, L"闭合");
    // A real truth value, unlike the sizes, which are given as text.
    EXPECT_EQ(rows.rows[7].value.Type(), Variant::kBool);
    EXPECT_TRUE(rows.rows[7].value.ToBool());
}

// The sizes typed into the rows 宽度 and 高度 (the sample is 250 wide and 450 high): the value
// as a number (the number at the start of the text; 0 for none), a negative one refused, from
// 100 on millimetres, else metres, rounded to the millimetre by the setters; nothing said on
// the prompt line. A size beyond the record's 16 bits would be saved as another size: refused.
TEST(ZrMoldPolyline, PaneSizesAreTheValueAsANumber) {
    struct Case {
        const wchar_t* row;
        const wchar_t* typed;
        bool applied;
        int width, height;
    };
    const Case cases[] = {
        {L"宽度", L"0.3ab", true, 300, 450},  // the number at the start
        {L"宽度", L"12ab", true, 12000, 450}, // 12 m
        {L"宽度", L"abc", true, 0, 450},      // no number: 0
        {L"高度", L"", true, 250, 0},
        {L"高度", L"-0.3", false, 250, 450},  // negative: refused
        {L"宽度", L"-0", true, 0, 450},
        {L"宽度", L"0.12345", true, 123, 450}, // 123.45 mm + 0.5, cut
        {L"高度", L"600.5", true, 250, 601},  // 0.6005 m: 600.5 + 0.5 cut
        {L"高度", L"600.4", true, 250, 600},
        {L"宽度", L"0。3", true, 0, 450},     // "。" is no point here: 0
        {L"宽度", L"65.535", true, 65535, 450},
        {L"宽度", L"65535", true, 65535, 450},
        {L"宽度", L"70", false, 250, 450},    // 70000 mm: beyond the record
        {L"宽度", L"65536", false, 250, 450},
        {L"高度", L"1e999", false, 250, 450}, // infinite: beyond the record
        {L"宽度", L"0", true, 0, 450},
    };
    test::FakeApplication app;
    // The fake application records what is written to the prompt line, which shows that a refused
    // size is refused silently.
    sys::SetAppInstance(&app);
    for (const Case& c : cases) {
        // Emptied for each case, so that a message is charged to the input that caused it.
        app.prompts.clear();
        ZrMoldPolyline p = Sample();
        Variant value = Variant::FromString(c.typed);
        EXPECT_EQ(p.SetProperty(c.row, &value), c.applied) << Utf8(c.typed);
        EXPECT_EQ(p.Width(), c.width) << Utf8(c.typed);
        EXPECT_EQ(p.Height(), c.height) << Utf8(c.typed);
        EXPECT_TRUE(app.prompts.empty()) << Utf8(c.typed);
    }
    // The fake lives on this function's stack, so the global pointer has to be cleared before it
    // goes. The checks in the loop are EXPECT and not ASSERT, so a failed one does not leave the
    // function before this line.
    sys::SetAppInstance(nullptr);
}

// SetProperty is stricter than the setters: 65536, a negative width and a value that is not a
// number are refused and leave the old size, where SetWidth would store 65535 or 0. The same entry
// can be in metres or millimetres: 0.3 and 300 both give 300.
TEST(ZrMoldPolyline, PropertyEditsAreCheckedBeforeTheyApply) {
    struct Case {
        const wchar_t* name;
        Variant value;
        bool applied;
        int width;
        int height;
    };
    const Case cases[] = {
        {L"宽度", Variant::FromString(L"0.3"), true, 300, 450},
        {L"宽度", Variant::FromString(L"300"), true, 300, 450},
        {L"宽度", Variant::FromDouble(65535), true, 65535, 450},
        {L"宽度", Variant::FromDouble(65536), false, 250, 450},
        {L"宽度", Variant::FromString(L"-0.3"), false, 250, 450},
        {L"宽度", Variant::FromDouble(NAN), false, 250, 450},
        {L"高度", Variant::FromDouble(0.6), true, 250, 600},
        {L"高度", Variant::FromDouble(-1), false, 250, 450},
        {L"表面积", Variant::FromString(L"S/0"), false, 250, 450},
        {L"未知", Variant::FromString(L"1"), false, 250, 450},
    };
    for (const Case& c : cases) {
        ZrMoldPolyline p = Sample();
        // SetProperty takes a pointer to a variant it may change, so each case hands over a copy
        // of its constant value.
        Variant value = c.value;
        EXPECT_EQ(p.SetProperty(c.name, &value), c.applied) << Utf8(c.name);
        EXPECT_EQ(p.Width(), c.width) << Utf8(c.name);
        EXPECT_EQ(p.Height(), c.height) << Utf8(c.name);
        // Holds for each case, the refused S/0 included, and shows that an edit of one row does
        // not touch another.
        EXPECT_EQ(p.Formula(), L"S+L*H");
    }

    ZrMoldPolyline p = Sample();
    // Name and material lose the blanks at their ends, as the name does when typed in the view.
    Variant name = Variant::FromString(L"  侧模 ");
    EXPECT_TRUE(p.SetProperty(L"名称", &name));
    EXPECT_EQ(p.Name(), L"侧模");
    Variant material = Variant::FromString(L" C35");
    EXPECT_TRUE(p.SetProperty(L"材质", &material));
    EXPECT_EQ(p.Material(), L"C35");
    Variant formula = Variant::FromString(L"W*L");
    EXPECT_TRUE(p.SetProperty(L"表面积", &formula));
    EXPECT_EQ(p.Formula(), L"W*L");
    Variant closed = Variant::FromBool(false);
    EXPECT_TRUE(p.SetProperty(L"闭合", &closed));
    EXPECT_FALSE(p.IsClosed());
    // The colour comes as its packed number, the same word the record stores.
    Variant color = Variant::FromUInt(Color::FromRgb(0, 0, 255).Value());
    EXPECT_TRUE(p.SetProperty(L"颜色", &color));
    EXPECT_EQ(p.GetColor().Blue(), 255);
}

TEST(ZrMoldPolyline, DescriptorMakesEmptyPolylines) {
    // The factory hands over ownership of a new object, which the pointer releases through its
    // base class.
    std::unique_ptr<sys::HandledObject> made(ZrMoldPolyline::ClassDesc.factory());
    ASSERT_TRUE(made);
    EXPECT_STREQ(made->ClassName(), "ZrMoldPolyline");
    EXPECT_TRUE(made->IsKindOfName("Entity"));
    // The cast is not checked at run time; it rests on the class name tested above.
    auto* p = static_cast<ZrMoldPolyline*>(made.get());
    EXPECT_TRUE(p->Vertices().empty());
    EXPECT_EQ(p->Width(), 0);
    EXPECT_FALSE(p->IsClosed());
    // Made without a zero fill: every field has its initializer, so the record is that of a
    // value-initialised polyline (a field without one reads as the sanitizer's 0xBE fill).
    EXPECT_EQ(RecordOf(*p), RecordOf(*std::make_unique<ZrMoldPolyline>()));
    EXPECT_EQ(p->BlockId(), 0u);
    EXPECT_EQ(p->IdWord(), 0u);
}

} // namespace
