// Linear and rotated dimensions: lines, ticks, colour and text, drawn back into the sink.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tolvek/sys/draw/dimension.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/geometry/angle.h"

namespace {

using drawtest::Call;
using drawtest::RecordingSink;
using sys::kPi;
using sys::Point2d;

// The numbers of a dimension call, with the defaults most cases use.
struct Values {
    double gap = 10, overshoot = 20, tick = 50;
    // Null and empty differ: null gives the measured number alone, an empty string gives an empty
    // text.
    const wchar_t* textTemplate = nullptr;
    double height = 100, offset = 30;
    std::int32_t color = 0;
    double scale = 1;
};

// Each call records one dimension in a fresh sink, so the indices into calls are fixed: 0 and 1
// are the extension lines, 2 is the dimension line, 3 and 4 are the ticks. The text comes last, at
// 5, or at 6 when a SetColor precedes it.
RecordingSink Linear(Point2d p1, Point2d p2, Point2d p3, const Values& v = {}) {
    RecordingSink s;
    sys::DrawLinearDimension(&s, p1, p2, p3, v.gap, v.overshoot, v.tick, v.textTemplate, v.height, v.offset,
                             v.color, v.scale);
    return s;
}

// The angle is in radians and sets the direction of measurement; the distance is the projection of
// p1 to p2 on it, not their true distance.
RecordingSink Rotated(Point2d p1, Point2d p2, Point2d p3, double angle, const Values& v = {}) {
    RecordingSink s;
    sys::DrawRotatedDimension(&s, p1, p2, p3, angle, v.gap, v.overshoot, v.tick, v.textTemplate, v.height,
                              v.offset, v.color, v.scale);
    return s;
}

// The second point begins at args[3], and args[2] is not compared. A failed ASSERT_EQ leaves this
// helper alone, so the calling test carries on with its next check.
void ExpectLine(const Call& c, Point2d a, Point2d b) {
    ASSERT_EQ(c.op, "DrawLine2d");
    EXPECT_NEAR(c.args[0], a.x, 1e-9);
    EXPECT_NEAR(c.args[1], a.y, 1e-9);
    EXPECT_NEAR(c.args[3], b.x, 1e-9);
    EXPECT_NEAR(c.args[4], b.y, 1e-9);
}

// A tick: an open two-point polyline of width 5 centred on the end, at 45 degrees to u.
void ExpectTick(const Call& c, Point2d at, Point2d u, double tick) {
    ASSERT_EQ(c.op, "DrawPolyline");
    EXPECT_EQ(c.args[0], 2);
    EXPECT_EQ(c.args[1], 5);
    EXPECT_EQ(c.args[2], 0);
    // Adding u to its left normal turns it by 45 degrees but stretches it by the root of 2, which
    // the factor 0.7071 takes out again. For u = (1, 0) and tick 50, m is (17.68, 17.68), of
    // length 25, so the two ends lie 50 apart.
    const Point2d m = Point2d(u.x - u.y, u.x + u.y).Multiply(0.7071067811865476 * tick / 2);
    EXPECT_NEAR(c.args[3], at.x + m.x, 1e-9);
    EXPECT_NEAR(c.args[4], at.y + m.y, 1e-9);
    EXPECT_NEAR(c.args[5], at.x - m.x, 1e-9);
    EXPECT_NEAR(c.args[6], at.y - m.y, 1e-9);
}

TEST(IsReadingBackwards, Directions) {
    const struct {
        double x, y;
        bool backwards;
    } cases[] = {{1, 0, false},          {-1, 0, true},         {0, 1, false},
                 {0, -1, true},          {0.05, -0.9987, true}, {0.06, -0.998, false},
                 {-0.05, 0.9987, false}, {-0.06, 0.998, true},  {0.7, 0.7, false},
                 {-0.7, -0.7, true},     {0, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(sys::IsReadingBackwards(Point2d(c.x, c.y)), c.backwards) << c.x << ", " << c.y;
}

// From p1 to p2 the direction is (-1, 0), which reads backwards, so the ends swap and calls[0]
// belongs to the point at x = 0.
TEST(DrawLinearDimension, LeftwardPointsAreExchanged) {
    const RecordingSink s = Linear({1000, 0}, {0, 0}, {500, 300});
    ASSERT_EQ(s.calls.size(), 6u);
    ExpectLine(s.calls[0], {0, 10}, {0, 320});
    ExpectLine(s.calls[1], {1000, 10}, {1000, 320});
    ExpectLine(s.calls[2], {-20, 300}, {1020, 300});
    ExpectTick(s.calls[3], {0, 300}, {1, 0}, 50);
    ExpectTick(s.calls[4], {1000, 300}, {1, 0}, 50);
    ASSERT_EQ(s.texts.size(), 1u);
    EXPECT_EQ(s.texts[0].text, L"1000");
    EXPECT_NEAR(s.texts[0].position.x, 500, 1e-9);
    // The line lies at y = 300 and the text offset adds 30.
    EXPECT_NEAR(s.texts[0].position.y, 330, 1e-9);
    EXPECT_EQ(s.texts[0].position.z, 0);
    EXPECT_EQ(s.texts[0].angle, 0.0f);
    EXPECT_EQ(s.texts[0].alignment, 1);
    EXPECT_EQ(s.texts[0].widthFactor, 0.7f);
    EXPECT_EQ(s.texts[0].height, 100.0f);
}

TEST(DrawLinearDimension, DownwardVerticalReadsUpwards) {
    const RecordingSink s = Linear({0, 1000}, {0, 0}, {-200, 500});
    // u points up after the exchange; n = (-1, 0), p3 lies 200 along n.
    ExpectLine(s.calls[0], {-10, 0}, {-220, 0});
    ExpectLine(s.calls[1], {-10, 1000}, {-220, 1000});
    ExpectLine(s.calls[2], {-200, -20}, {-200, 1020});
    ASSERT_EQ(s.texts.size(), 1u);
    EXPECT_EQ(s.texts[0].text, L"1000");
    EXPECT_FLOAT_EQ(s.texts[0].angle, static_cast<float>(kPi / 2));
    // Here the offset runs along n = (-1, 0), which takes the text from -200 to -230.
    EXPECT_NEAR(s.texts[0].position.x, -230, 1e-9);
    EXPECT_NEAR(s.texts[0].position.y, 500, 1e-9);
}

TEST(DrawLinearDimension, LineBelowKeepsTextOffsetAlongNormal) {
    // The line may lie on either side; the text offset is always taken along +n.
    const RecordingSink s = Linear({0, 0}, {1000, 0}, {300, -400});
    // Gap and overshoot follow the side the line is on: with p3 at -400 they give -10 and -420.
    ExpectLine(s.calls[0], {0, -10}, {0, -420});
    ExpectLine(s.calls[2], {-20, -400}, {1020, -400});
    // The line is at -400 and the offset of 30 still goes up, so the text stands between the line
    // and the measured points.
    EXPECT_NEAR(s.texts[0].position.y, -370, 1e-9);
}

TEST(DrawLinearDimension, PointOnTheMeasuredLine) {
    const RecordingSink s = Linear({0, 0}, {1000, 0}, {400, 0});
    // d = 0: the gap shrinks to 0 and each extension line is just the overshoot.
    ExpectLine(s.calls[0], {0, 0}, {0, 20});
    ExpectLine(s.calls[1], {1000, 0}, {1000, 20});
    ExpectLine(s.calls[2], {-20, 0}, {1020, 0});
}

TEST(DrawLinearDimension, GapLargerThanDistanceIsCut) {
    Values v;
    v.gap = 500;
    const RecordingSink s = Linear({0, 0}, {1000, 0}, {0, 200}, v);
    // The gap of 500 is cut to the distance of 200, so just the overshoot from 200 to 220 remains.
    ExpectLine(s.calls[0], {0, 200}, {0, 220});
}

TEST(DrawLinearDimension, NegativeValuesCountByMagnitude) {
    Values v;
    v.gap = -10;
    v.overshoot = -20;
    v.tick = -50;
    const RecordingSink neg = Linear({0, 0}, {1000, 0}, {0, 300}, v);
    const RecordingSink pos = Linear({0, 0}, {1000, 0}, {0, 300});
    // The arguments are compared exactly below, without a tolerance, so dropping the signs must
    // leave the same arithmetic as the positive values.
    ASSERT_EQ(neg.calls.size(), pos.calls.size());
    for (std::size_t i = 0; i < pos.calls.size(); ++i)
        EXPECT_EQ(neg.calls[i].args, pos.calls[i].args) << i;
}

TEST(DrawLinearDimension, TextTemplates) {
    std::wstring longTemplate(300, L'x');
    // 1234.5 must give 1235: a half goes up, whereas rounding halves to even would give 1234. The
    // template of 300 characters is cut to 200.
    const struct {
        const wchar_t* textTemplate;
        double length, scale;
        std::wstring text;
    } cases[] = {
        {L"L=<>", 2500, 1, L"L=2500"},
        {L"<>+<>", 2500, 1, L"2500+2500"},
        {L"%%132<>", 2500, 1, L"%%1322500"}, // a percent sign is copied as it is
        {L"<x>", 2500, 1, L"<x>"},
        {L"<", 2500, 1, L"<"},
        {nullptr, 2500, 0.5, L"1250"},
        {nullptr, 1234.5, 1, L"1235"},
        {nullptr, 1234.49, 1, L"1234"},
        {L"", 2500, 1, L""},
        {longTemplate.c_str(), 2500, 1, std::wstring(200, L'x')},
    };
    for (const auto& c : cases) {
        Values v;
        v.textTemplate = c.textTemplate;
        // The scale changes the number in the text: 2500 at 0.5 reads 1250.
        v.scale = c.scale;
        const RecordingSink s = Linear({0, 0}, {c.length, 0}, {0, 300}, v);
        ASSERT_EQ(s.texts.size(), 1u);
        EXPECT_EQ(s.texts[0].text, c.text);
    }
    // The pair "<>" only counts inside the characters taken.
    std::wstring cut(199, L'a');
    // The pair takes places 200 and 201, so the limit keeps the "<" and drops the ">", and the
    // length 7 does not appear in the text.
    cut += L"<>";
    Values v;
    v.textTemplate = cut.c_str();
    EXPECT_EQ(Linear({0, 0}, {7, 0}, {0, 1}, v).texts[0].text, std::wstring(199, L'a') + L"<");
}

TEST(DrawLinearDimension, ColourAppliesToTheTextOnly) {
    // The low byte is red: 0x123456 gives red 0x56, green 0x34 and blue 0x12. Zero and negative
    // words issue no SetColor, so a word of 0 does not select black.
    const struct {
        std::int32_t word;
        bool set;
        double r, g, b;
    } cases[] = {{0, false, 0, 0, 0},
                 {-5, false, 0, 0, 0},
                 {0x0000FF, true, 255, 0, 0},
                 {0x123456, true, 0x56, 0x34, 0x12}};
    for (const auto& c : cases) {
        Values v;
        v.color = c.word;
        const RecordingSink s = Linear({0, 0}, {1000, 0}, {0, 300}, v);
        const auto colours = s.CallsOf("SetColor");
        if (!c.set) {
            EXPECT_TRUE(colours.empty());
            continue;
        }
        // After every line and tick, right before the text.
        ASSERT_EQ(s.calls.size(), 7u);
        EXPECT_EQ(s.calls[5].op, "SetColor");
        EXPECT_EQ(s.calls[5].args, (std::vector<double>{c.r, c.g, c.b}));
        EXPECT_EQ(s.calls[6].op, "DrawText");
    }
}

// Equal points give no direction to measure along. The test asks just for one text reading 0 and
// leaves the placing of the lines open.
TEST(DrawLinearDimension, ZeroLengthCollapsesToZero) {
    const RecordingSink s = Linear({5, 5}, {5, 5}, {100, 100});
    ASSERT_EQ(s.texts.size(), 1u);
    EXPECT_EQ(s.texts[0].text, L"0");
}

TEST(DrawRotatedDimension, HorizontalLineAboveAndBelow) {
    // The points are about 1118 apart, but at angle 0 the x difference of 1000 is measured. Each
    // extension line starts 10 above its own point, at 10 and 510, and both end at 820.
    RecordingSink s = Rotated({0, 0}, {1000, 500}, {0, 800}, 0);
    ExpectLine(s.calls[0], {0, 10}, {0, 820});
    ExpectLine(s.calls[1], {1000, 510}, {1000, 820});
    ExpectLine(s.calls[2], {-20, 800}, {1020, 800});
    ExpectTick(s.calls[3], {0, 800}, {1, 0}, 50);
    ExpectTick(s.calls[4], {1000, 800}, {1, 0}, 50);
    EXPECT_EQ(s.texts[0].text, L"1000");
    // p3 is at x = 0, so 500 shows that the text is centred between the feet and not placed at p3.
    EXPECT_NEAR(s.texts[0].position.x, 500, 1e-9);
    EXPECT_NEAR(s.texts[0].position.y, 830, 1e-9);

    // Below the points: the gap is still taken along +n, the lines run down past the feet.
    s = Rotated({0, 0}, {1000, 500}, {0, -300}, 0);
    ExpectLine(s.calls[0], {0, 10}, {0, -320});
    // This line starts at 510, above its point at y = 500, and runs back down through it. A linear
    // dimension would put the gap on the side of the line instead.
    ExpectLine(s.calls[1], {1000, 510}, {1000, -320});
}

TEST(DrawRotatedDimension, BackwardDirectionIsTurnedAndLengthProjected) {
    // At 180 degrees the direction reads backwards: u becomes (1, 0) and the ends swap.
    RecordingSink s = Rotated({1000, 0}, {0, 0}, {0, 400}, kPi);
    EXPECT_EQ(s.texts[0].text, L"1000");
    // A tolerance is needed because the sine of kPi is not exactly 0 in floating point.
    EXPECT_NEAR(s.texts[0].angle, 0.0f, 1e-6f);
    ExpectLine(s.calls[2], {-20, 400}, {1020, 400});
    // Measured at 60 degrees: the projection of (1000, 0) is 500.
    s = Rotated({0, 0}, {1000, 0}, {0, 0}, kPi / 3);
    EXPECT_EQ(s.texts[0].text, L"500");
    EXPECT_FLOAT_EQ(s.texts[0].angle, static_cast<float>(kPi / 3));
}

TEST(DrawRotatedDimension, TemplateTakesUpTo254Characters) {
    std::wstring longTemplate(300, L'y');
    Values v;
    v.textTemplate = longTemplate.c_str();
    // The limit is 254 here but 200 for the linear dimension, so the two must not be merged into
    // one constant.
    EXPECT_EQ(Rotated({0, 0}, {10, 0}, {0, 5}, 0, v).texts[0].text, std::wstring(254, L'y'));
}

} // namespace
