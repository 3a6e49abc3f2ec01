// The cap bars drawn in the views (colour, one tube per bar, layers apart) and described to
// the rebar list (the U-bar's kept legs and returns, the radial bars' hooks).
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/caps/czm_long_gu_jin.h"
#include "plugins/pellimor/caps/czm_qj_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "plugins/pellimor/caps/czm_tb_gu_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace pellimor {
namespace {

// One struct records the calls of all five operations, so a field that an operation does not set
// keeps its default: a and b stay -1, which differs from the code 0 that the tests expect for an
// end without a hook or leg.
struct ShapeCall {
    ShapeCall(std::string opIn) : op(std::move(opIn)) {}
    std::string op;
    std::vector<std::int64_t> lengths;
    std::vector<int> angles;
    int count = 0, a = -1, b = -1;
    std::uint64_t width = 0, height = 0;
    float ratio = 0;
};

// Takes the place of the rebar list's shape receiver and copies the values it is handed, so a test
// can examine them after the bar that described itself is gone.
class ShapeRecorder final : public sys::ZrRebarBase::Perform {
public:
    std::vector<ShapeCall> calls;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override { calls.push_back({"FreeShape"}); }
    void Polyline(const sys::RebarShapeVertex* v, int count, int a, int b) override {
        ShapeCall c{"Polyline"};
        for (int i = 0; i < count; ++i) {
            // The records are packed: copy the fields out before handing them on.
            const std::int64_t length = v[i].length;
            const int angle = v[i].angle;
            c.lengths.push_back(length);
            c.angles.push_back(angle);
        }
        c.count = count;
        c.a = a;
        c.b = b;
        calls.push_back(c);
    }
    void Stirrup(std::uint64_t w, std::uint64_t h, int a, int b, int r) override {
        ShapeCall c{"Stirrup"};
        c.width = w;
        c.height = h;
        c.a = a;
        c.b = b;
        // The int carries a float's bits, so they are reinterpreted rather than converted: 2.0f
        // arrives as 0x40000000, which a numeric conversion would turn into 1073741824.
        c.ratio = std::bit_cast<float>(r);
        calls.push_back(c);
    }
    void StraightBar(std::uint64_t length, int a, int b, int) override {
        ShapeCall c{"StraightBar"};
        // The length is stored in width, since the struct has no scalar length of its own.
        c.width = length;
        c.a = a;
        c.b = b;
        calls.push_back(c);
    }
    void Special(const int*, int) override { calls.push_back({"Special"}); }
};

// Gives a U-bar of diameter 14 with one row 1000 long, spread over 300 at a spacing of 150. Legs
// and returns come from the caller, and 0 stands for one that is absent.
CZM_SpJin UBar(int startLeg, int startReturn, int endLeg, int endReturn) {
    CZM_SpJin bar(1);
    bar.barSpec.Set(sys::GradeDiameter(3, 14), 150);
    bar.startLeg = startLeg;
    bar.startReturn = startReturn;
    bar.endLeg = endLeg;
    bar.endReturn = endReturn;
    bar.rows.push_back({{0, 0}, {1000, 0}, 300});
    return bar;
}

TEST(CapBarShapes, AUBarShowsOnlyTheLegsAndReturnsItHasAReturnWithoutALegNot) {
    // Expected lengths run from the start return through start leg, bar, end leg and end return to
    // a closing 0. The end codes are 8 for a leg with a return, 2 for a leg alone and 0 without a
    // leg. In the last case the start return of 210 has no leg to hang from, so neither it nor its
    // code appears.
    struct Case {
        int sl, sr, el, er;
        std::vector<std::int64_t> lengths;
        int startCode, endCode;
    } cases[] = {
        {300, 210, 300, 210, {210, 300, 1000, 300, 210, 0}, 8, 8},
        {300, 0, 300, 0, {300, 1000, 300, 0}, 2, 2},
        {0, 0, 0, 0, {1000, 0}, 0, 0},
        {0, 210, 300, 210, {1000, 300, 210, 0}, 0, 8},
    };
    for (const Case& c : cases) {
        ShapeRecorder shape;
        UBar(c.sl, c.sr, c.el, c.er).DescribeShape(&shape, 0, 0);
        ASSERT_EQ(shape.calls.size(), 1u);
        EXPECT_EQ(shape.calls[0].lengths, c.lengths) << c.sl << " " << c.sr << " " << c.el << " " << c.er;
        EXPECT_EQ(shape.calls[0].a, c.startCode);
        EXPECT_EQ(shape.calls[0].b, c.endCode);
    }
}

TEST(CapBarShapes, TheUBarsPlanPathJogsItsLegsToTheLeft) {
    std::vector<sys::PolyVertex> path;
    // Seen in plan, the leg of 300 becomes a sideways jog of 100: the start return ends at (-210,
    // 100) and the leg at (0, 100). The missing end return leaves five points of the possible six.
    UBar(300, 210, 300, 0).PlanPath({0, 0}, {1000, 0}, path, false);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path[0].point, sys::Point2d(-210, 100));
    EXPECT_EQ(path[1].point, sys::Point2d(0, 100));
    EXPECT_EQ(path[4].point, sys::Point2d(1000, 100));
    path.clear();
    UBar(0, 0, 0, 0).PlanPath({0, 0}, {1000, 0}, path, true);
    EXPECT_EQ(path.size(), 6u);
}

TEST(CapBarShapes, RadialHooksFollowTheirTextsAndATextOfThirtyCharactersCountsWhole) {
    CZM_XieJin bar(1);
    bar.gradeDiameter = sys::GradeDiameter(3, 14);
    // The bar falls 1000 while moving (600, 800), which is 1000 in plan, so its length is the
    // square root of 2,000,000, truncated from 1414.2 to 1414.
    bar.bars = {{{0, 0, 1000}, {600, 800, 0}}};
    bar.topHook = L"Lae";
    bar.bottomHook = L"lae";
    ShapeRecorder plain;
    bar.DescribeShape(&plain, 0, 0);
    ASSERT_EQ(plain.calls.size(), 1u);
    EXPECT_EQ(plain.calls[0].lengths, (std::vector<std::int64_t>{1414, 0}));
    EXPECT_EQ(plain.calls[0].a, 0);

    bar.topHook = L"15d";
    std::vector<sys::Point3d> path;
    // The hook is 15 x 14 = 210 long and runs against the plan direction (0.6, 0.8), which puts
    // its tip at (-126, -168), ahead of the bar's own two points.
    bar.BarPath(0, path);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_NEAR(path[0].x, -0.6 * 210, 1e-9) << "the top hook runs back, away from the lower end";
    EXPECT_NEAR(path[0].y, -0.8 * 210, 1e-9);
    ShapeRecorder one;
    bar.DescribeShape(&one, 0, 0);
    ASSERT_EQ(one.calls.size(), 1u);
    EXPECT_EQ(one.calls[0].lengths.front(), 210);
    EXPECT_EQ(one.calls[0].a, 3);
    EXPECT_EQ(one.calls[0].b, 0);

    // The zero terms stretch the text to 30 characters and leave its value at 10 x 14 = 140.
    bar.bottomHook = L"10d+0*1+0*2+0*3+0*4+0*5+0*6+00";
    ASSERT_EQ(bar.bottomHook.size(), 30u);
    int top = 0, bottom = 0, first = 0, last = 0;
    // A bar with two hooks has four points, and the 0 and 3 expected below are the first and last
    // of them.
    bar.HookLengths(&top, &bottom, &first, &last);
    EXPECT_EQ(top, 210);
    EXPECT_EQ(bottom, 140) << "the whole text is evaluated";
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 3);
    ShapeRecorder both;
    bar.DescribeShape(&both, 0, 0);
    ASSERT_EQ(both.calls.size(), 1u);
    ASSERT_EQ(both.calls[0].count, 4);
    EXPECT_EQ(both.calls[0].a, 3);
    EXPECT_EQ(both.calls[0].b, 3);
    // 45° down the slope; each angle truncated on its own, so the two add up to 89 or 90.
    EXPECT_EQ(both.calls[0].angles[1], 45);
    EXPECT_GE(both.calls[0].angles[1] + both.calls[0].angles[2], 89);
    EXPECT_LE(both.calls[0].angles[1] + both.calls[0].angles[2], 90);

    bar.bottomHook = L"what?";
    bar.HookLengths(&top, &bottom, &first, &last);
    EXPECT_EQ(bottom, 0) << "a text that does not evaluate gives a hook of 0 that still counts";
    EXPECT_EQ(last, 3);
}

TEST(CapBarShapes, StirrupsDescribeARectangleAsAStirrupAndATieAsAStraightBar) {
    CZM_TBGuJin panel(1);
    panel.outlines = {{{0, 0}, {1000, 0}, {1000, 600}, {0, 600}, {0, 0}}};
    ShapeRecorder hoop;
    panel.DescribeShape(&hoop, 0, 0);
    ASSERT_EQ(hoop.calls.size(), 1u);
    EXPECT_EQ(hoop.calls[0].op, "Stirrup");
    EXPECT_EQ(hoop.calls[0].width, 1000u);
    EXPECT_EQ(hoop.calls[0].height, 600u);
    // The host draws the sketch's inner width with this proportion, read back from a float's
    // bits; a plain int 2 would reach it as almost 0 and draw the stirrup as one line.
    EXPECT_EQ(hoop.calls[0].ratio, 2.0f);
    // Two points enclose nothing, so the same class now describes a tie.
    panel.outlines = {{{0, 0}, {1000, 0}}};
    ShapeRecorder tie;
    panel.DescribeShape(&tie, 0, 0);
    EXPECT_EQ(tie.calls.at(0).op, "StraightBar");

    CZM_QJGuJin ring(1);
    ring.outline = {{0, 0}, {1000, 0}, {1000, 600}, {0, 600}, {0, 0}};
    ShapeRecorder closed;
    ring.DescribeShape(&closed, 0, 0);
    EXPECT_EQ(closed.calls.at(0).op, "Stirrup");
    // Moving one corner from x 1000 to 1200 breaks the right angles, so the ring is given as a
    // polyline of its five points, the closing one included.
    ring.outline = {{0, 0}, {1000, 0}, {1200, 600}, {0, 600}, {0, 0}};
    ShapeRecorder skew;
    ring.DescribeShape(&skew, 0, 0);
    EXPECT_EQ(skew.calls.at(0).op, "Polyline");
    EXPECT_EQ(skew.calls.at(0).count, 5);
}

TEST(CapBarDrawing, RedInColourModeTwoElseTheClassColourAndOneTubePerBar) {
    drawtest::RecordingSink sink;
    CZM_SpJin bar = UBar(300, 0, 300, 0);
    bar.WorldDraw(&sink, 0);
    auto colours = sink.CallsOf("SetColor");
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0].args, (std::vector<double>{124, 122, 65}));
    EXPECT_EQ(sink.CallsOf("DrawTube").size(), 3u) << "a spread of 300 at 150: bars at 0, 150 and 300";
    EXPECT_EQ(sink.CallsOf("PushMatrix").size(), 4u) << "one around the group, one per bar";
    EXPECT_EQ(sink.CallsOf("PopMatrix").size(), 4u);

    drawtest::RecordingSink red;
    bar.WorldDraw(&red, 2);
    EXPECT_EQ(red.CallsOf("SetColor").at(0).args, (std::vector<double>{255, 0, 0}));

    drawtest::RecordingSink layers;
    CZM_TBGuJin panel(1);
    // Two layers with two outlines each make four tubes. The recorded shifts are relative: 10 and
    // -10 cancel out within a layer, so going from level 100 to 400 takes a shift of 300.
    panel.layers = {100, 400};
    panel.outlines = {{{0, 0}, {10, 0}}, {{0, 5}, {10, 5}}};
    panel.WorldDraw(&layers, 0);
    EXPECT_EQ(layers.CallsOf("SetColor").at(0).args, (std::vector<double>{240, 155, 89}));
    EXPECT_EQ(layers.CallsOf("DrawBulgeTube").size(), 4u);
    std::vector<double> z;
    for (const auto& t : layers.CallsOf("Translate")) z.push_back(t.args[2]);
    EXPECT_EQ(z, (std::vector<double>{100, 10, -10, 300, 10, -10}));

    drawtest::RecordingSink cage;
    CZM_LongGuJin stirrups(1);
    stirrups.barSpec.Set(sys::GradeDiameter(3, 10), 150);
    stirrups.height = 300;
    // A spread of 0 leaves a single bar in the row.
    stirrups.rows.push_back({{0, 0}, {1000, 0}, 0});
    stirrups.WorldDraw(&cage, 0);
    EXPECT_EQ(cage.CallsOf("DrawBulgeTube").size(), 1u);
    // One push around the group, one turning the row upright, one for its single bar.
    EXPECT_EQ(cage.CallsOf("PushMatrix").size(), 3u);
    EXPECT_EQ(cage.CallsOf("PopMatrix").size(), 3u);
}

} // namespace
} // namespace pellimor
