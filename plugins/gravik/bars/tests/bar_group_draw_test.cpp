// The plan drawing of slab rebar groups: white until computed, then the kind's colour; the
// notation with the count and the length along the representative bar; the runs as tubes in
// 3D; the layout lines of every bar; a skewed split group's second length beside the first.
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/slab_stirrup_set.h"
#include "plugins/gravik/bars/tests/bar_test_support.h"
#include "plugins/gravik/common/display_switches.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace gravik {
namespace {

using testing::BarsAlongX;

std::vector<double> FirstColour(const drawtest::RecordingSink& sink) {
    const auto calls = sink.CallsOf("SetColor");
    return calls.empty() ? std::vector<double>{} : calls.front().args;
}

TEST(BarGroupDraw, WhiteUntilComputedThenTheKindsColour) {
    testing::SlabHost host;
    testing::AddSlab(host, -500, -500, 5000, 5000, 120);
    const struct {
        int kind;
        std::vector<double> colour;
    } cases[] = {{11, {255, 0, 0}}, {12, {255, 0, 255}}, {4, {0, 128, 128}}, {5, {135, 206, 250}}};
    for (const auto& c : cases) {
        ZFBJSteel group = BarsAlongX<ZFBJSteel>(c.kind, L"C8@200", 0, 3000, 2000);
        drawtest::RecordingSink before;
        before.mode = 0;
        group.WorldDraw(&before, 0);
        EXPECT_EQ(FirstColour(before), (std::vector<double>{255, 255, 255})) << c.kind;
        group.ComputeRebar(&host.database, nullptr, nullptr, 0);
        drawtest::RecordingSink after;
        after.mode = 0;
        group.WorldDraw(&after, 0);
        EXPECT_EQ(FirstColour(after), c.colour) << c.kind;
    }
}

TEST(BarGroupDraw, NotationLengthRunsAndLayoutLines) {
    testing::SlabHost host;
    testing::AddSlab(host, -500, -500, 5000, 5000, 120);
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 3204, 2000);
    group.leftEnd = group.rightEnd = L"0";
    drawtest::RecordingSink plan;
    plan.mode = 0;
    group.WorldDraw(&plan, 0);
    ASSERT_GE(plan.texts.size(), 2u);
    EXPECT_EQ(plan.texts[0].text.substr(0, 2), std::to_wstring(group.barCount));
    EXPECT_NE(plan.texts[0].text.find(L"@200"), std::wstring::npos);
    EXPECT_EQ(plan.texts[1].text, L"3200"); // to the bottom bars' rounding step of 50
    EXPECT_FLOAT_EQ(plan.texts[0].widthFactor, 0.7f);

    group.ComputeRebar(&host.database, nullptr, nullptr, 0);
    drawtest::RecordingSink solid;
    solid.mode = 3;
    group.WorldDraw(&solid, 0);
    EXPECT_EQ(solid.CallsOf("DrawTube").size(), group.barCount);

    ModuleDisplaySwitches().ShowBarLayoutLines = true;
    drawtest::RecordingSink lines;
    lines.mode = 1;
    group.WorldDraw(&lines, 1);
    EXPECT_EQ(lines.lines.size(), group.barCount);
}

TEST(BarGroupDraw, ASkewedSplitGroupsSecondLengthStandsBesideTheFirst) {
    // First bar 3000, last 3030 long: skewed (more than 5 apart) but one length (not more than
    // 50 apart), 3030. Group 2 reaches 500 further at its end: 3530. Drawn where group 2's range
    // would stand, 300 across and 1000 along from the first group's text, the two stay
    // readable; at the first text's point they would lie on each other.
    testing::SlabHost host;
    ZDJSteel group(11, L"C10@200", {0, 0}, {3000, 0}, {0, 2000}, {3030, 2000}, 0.5f);
    ASSERT_TRUE(group.skewed);
    group.splitInTwo = true;
    group.endOffsets[3] = 500;
    drawtest::RecordingSink plan;
    plan.mode = 0;
    group.WorldDraw(&plan, 0);
    const drawtest::Text* first = nullptr;
    const drawtest::Text* second = nullptr;
    for (const drawtest::Text& t : plan.texts) {
        if (t.text == L"3030") first = &t;
        if (t.text == L"3530") second = &t;
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const double apart = std::hypot(second->position.x - first->position.x, second->position.y - first->position.y);
    EXPECT_NEAR(apart, std::hypot(300.0, 1000.0), 1e-6);
}

TEST(BarGroupDraw, PiecesDrawTheirLengthsAndJointsUnderTheirKeys) {
    testing::SlabHost host;
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 12000, 2000);
    group.leftEnd = group.rightEnd = L"0";
    group.segments1 = {{0, 500, 9000, 0, true}, {1, 0, 3500, 0, false}};
    drawtest::RecordingSink plan;
    plan.mode = 0;
    group.WorldDraw(&plan, 0);
    std::vector<double> keys;
    for (const auto& call : plan.CallsOf("SetTextKey")) keys.push_back(call.args[0]);
    EXPECT_EQ(keys, (std::vector<double>{65536 + 16777216, 65536, 65536 + 1}));
    std::vector<std::wstring> texts;
    for (const auto& t : plan.texts) texts.push_back(t.text);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], L"搭500");
    EXPECT_EQ(texts[1], L"9000");
    EXPECT_EQ(texts[2], L"3500");
    bool flag = false;
    for (const auto& call : plan.CallsOf("SetColor"))
        if (call.args == std::vector<double>{255, 255, 0}) flag = true;
    EXPECT_TRUE(flag) << "the marked joint's yellow flag";
}

TEST(BarGroupDraw, HooksTicksAndJointSymbolsAtTheEnds) {
    testing::SlabHost host;
    ZMJSteel top = BarsAlongX<ZMJSteel>(12, L"C10@200", 0, 3000, 2000);
    top.leftEnd = L"15*d";
    top.rightEnd = L"0";
    drawtest::RecordingSink plan;
    plan.mode = 0;
    top.WorldDraw(&plan, 0);
    const auto bars = plan.CallsOf("DrawPolyline");
    ASSERT_FALSE(bars.empty());
    // The bar with its hook in front (opposite the text side for top bars) and the tick at
    // its end: four vertices.
    ASSERT_EQ(bars[0].args[0], 4);
    EXPECT_EQ(bars[0].args[3], 0);
    EXPECT_DOUBLE_EQ(bars[0].args[4], 1000 - 150); // the bar lies half-way, at y = 1000
    EXPECT_DOUBLE_EQ(bars[0].args[9], 3000 - 100);
    EXPECT_DOUBLE_EQ(bars[0].args[10], 1000 + 50);

    ZDJSteel sleeves = BarsAlongX(11, L"C10@200", 0, 3000, 2000);
    sleeves.leftEnd = sleeves.rightEnd = L"套";
    drawtest::RecordingSink joints;
    joints.mode = 0;
    sleeves.WorldDraw(&joints, 0);
    int rectangles = 0;
    for (const auto& call : joints.CallsOf("DrawPolyline"))
        if (call.args[0] == 4 && call.args[1] == 15 && call.args[2] == 1) ++rectangles;
    EXPECT_EQ(rectangles, 2);
}

TEST(BarGroupDraw, TheExportDrawsAGroupOnlyWhenItsFamilyIsAsked) {
    testing::SlabHost host;
    ZMJSteel top = BarsAlongX<ZMJSteel>(12, L"C10@200", 0, 3000, 2000);
    struct {
        std::uint8_t first;
        std::uint8_t pad[3];
        std::uint32_t flags;
    } options{0, {}, (1u << 12) | (1u << 13)};
    drawtest::RecordingSink none;
    top.DrawInPenColor(&none, &options);
    EXPECT_TRUE(none.calls.empty()) << "bottom bars asked, not top bars";
    options.flags = (1u << 12) | (1u << 14);
    drawtest::RecordingSink some;
    top.DrawInPenColor(&some, &options);
    ASSERT_FALSE(some.calls.empty());
    EXPECT_EQ(some.CallsOf("SetColor").front().args, (std::vector<double>{255, 0, 0}));
}

// The bar polylines (width 30) with the pick tag in force when each was drawn.
struct TaggedBar {
    double tag;
    std::vector<sys::Point2d> points;
};
std::vector<TaggedBar> TaggedBars(const drawtest::RecordingSink& sink, double& lastTag) {
    std::vector<TaggedBar> out;
    double tag = -1;
    for (const drawtest::Call& call : sink.calls) {
        if (call.op == "SetEntity") tag = call.args[0];
        if (call.op != "DrawPolyline" || call.args[1] != 30) continue;
        TaggedBar bar{tag, {}};
        for (std::size_t i = 3; i + 1 < call.args.size(); i += 2) bar.points.push_back({call.args[i], call.args[i + 1]});
        out.push_back(bar);
    }
    lastTag = tag;
    return out;
}

TEST(BarGroupDraw, PickTagsPerBarEndAndPerGroup) {
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 3000, 2000);
    group.leftEnd = group.rightEnd = L"0";
    group.splitInTwo = true;
    const sys::Point2d s = group.barStart, e = group.barEnd, o = group.direction.Perpendicular() * 300;
    const sys::Point2d tick1 = s + o / 6 + sys::Point2d(100, 0), tick2 = e + o / 6 - sys::Point2d(100, 0);
    double last = 0;
    drawtest::RecordingSink ends;
    ZSteel::DrawTaggedEnds(group, &ends);
    // The start third and the end third of each line, the ticks kept; the middle not drawn.
    const std::vector<TaggedBar> byEnd = TaggedBars(ends, last);
    ASSERT_EQ(byEnd.size(), 4u);
    const struct {
        double tag;
        std::vector<sys::Point2d> points;
    } expected[] = {{129, {tick1, s, s + sys::Point2d(1000, 0)}},
                    {130, {e - sys::Point2d(1000, 0), e, tick2}},
                    {65, {tick1 + o, s + o, s + o + sys::Point2d(1000, 0)}},
                    {66, {e + o - sys::Point2d(1000, 0), e + o, tick2 + o}}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(byEnd[i].tag, expected[i].tag) << i;
        ASSERT_EQ(byEnd[i].points.size(), expected[i].points.size()) << i;
        for (std::size_t k = 0; k < expected[i].points.size(); ++k) {
            EXPECT_NEAR(byEnd[i].points[k].x, expected[i].points[k].x, 1e-9) << i << "/" << k;
            EXPECT_NEAR(byEnd[i].points[k].y, expected[i].points[k].y, 1e-9) << i << "/" << k;
        }
    }
    EXPECT_EQ(last, 0) << "the texts after the bars are not tagged";

    drawtest::RecordingSink groups;
    ZSteel::DrawTaggedGroups(group, &groups);
    const std::vector<TaggedBar> byGroup = TaggedBars(groups, last);
    ASSERT_EQ(byGroup.size(), 2u);
    EXPECT_EQ(byGroup[0].tag, 1);
    EXPECT_EQ(byGroup[0].points.size(), 4u) << "the whole bar with both ticks";
    EXPECT_EQ(byGroup[1].tag, 2);
    EXPECT_EQ(last, 0);

    drawtest::RecordingSink plain;
    group.DrawPlan(&plain, 0, false);
    EXPECT_TRUE(plain.CallsOf("SetEntity").empty());
}

TEST(BarGroupDraw, PickTagsCountTheHookLegsBeforeTheStart) {
    ZMJSteel group = BarsAlongX<ZMJSteel>(12, L"C10@200", 0, 3000, 2000);
    group.leftEnd = L"15*d";
    group.rightEnd = L"搭";
    drawtest::RecordingSink ends;
    ZSteel::DrawTaggedEnds(group, &ends);
    double last = 0;
    const std::vector<TaggedBar> bars = TaggedBars(ends, last);
    ASSERT_EQ(bars.size(), 2u);
    // Leg, start, a third along; then from two thirds to the joint end, nothing after it.
    ASSERT_EQ(bars[0].points.size(), 3u);
    EXPECT_NEAR(bars[0].points[1].x, group.barStart.x, 1e-9);
    EXPECT_NEAR(bars[0].points[2].x, group.barStart.x + 1000, 1e-9);
    EXPECT_NEAR(std::fabs(bars[0].points[0].y - group.barStart.y), 150, 1e-9);
    ASSERT_EQ(bars[1].points.size(), 2u);
    EXPECT_NEAR(bars[1].points[0].x, group.barEnd.x - 1000, 1e-9);
    EXPECT_NEAR(bars[1].points[1].x, group.barEnd.x, 1e-9);
}

// Keeps the tubes' points in the base frame.
class TubeSink : public drawtest::RecordingSink {
public:
    std::vector<std::vector<sys::Point3d>> tubes;
    void DrawTube(double radius, double bend, const sys::Point3d* points, int count, int segments,
                  bool closed) override {
        std::vector<sys::Point3d> tube;
        for (int i = 0; i < count; ++i) tube.push_back(current.TransformPoint3d(points[i]));
        tubes.push_back(tube);
        RecordingSink::DrawTube(radius, bend, points, count, segments, closed);
    }
};

TEST(StirrupSetDraw, RingsStandUpAcrossTheDirectionOneSpacingApart) {
    // The far top corner of each ring (width across, height up) at base + P·w + D·(i·s) + up·h,
    // P the direction turned left; also for a direction running to the left.
    const sys::Point2d directions[] = {{1, 0}, {0, 1}, {-0.6, 0.8}, {0.6, -0.8}, {-1, 0}};
    for (const sys::Point2d& d : directions) {
        SlabStirrupSet set(nullptr, 3, sys::RebarSpacingSpec::FromText(L"C8@200"), {1000, 500}, 120, d, 300, 250, 2, 2);
        TubeSink sink;
        sink.mode = 3;
        set.Draw(&sink, 0);
        EXPECT_EQ(sink.CallsOf("SetColor").front().args, (std::vector<double>{0, 255, 255}));
        ASSERT_EQ(sink.tubes.size(), 3u);
        const sys::Point2d p = d.Perpendicular();
        for (int i = 0; i < 3; ++i) {
            ASSERT_EQ(sink.tubes[i].size(), 7u);
            const sys::Point2d at = sys::Point2d(1000, 500) + p * 300 + d * (200.0 * i);
            EXPECT_NEAR(sink.tubes[i][3].x, at.x, 1e-6) << d.x << "," << d.y << " ring " << i;
            EXPECT_NEAR(sink.tubes[i][3].y, at.y, 1e-6) << d.x << "," << d.y << " ring " << i;
            EXPECT_NEAR(sink.tubes[i][3].z, 120 + 250, 1e-6) << d.x << "," << d.y << " ring " << i;
            EXPECT_NEAR(sink.tubes[i][2].z, 120, 1e-6);
        }
        EXPECT_EQ(sink.depth, 0);
    }
}

TEST(StirrupSetDraw, NoRingsForCountZeroAndNoTurnWithoutADirection) {
    SlabStirrupSet none(nullptr, 0, sys::RebarSpacingSpec::FromText(L"C8@200"), {0, 0}, 0, {1, 0}, 300, 250, 2, 2);
    TubeSink empty;
    none.Draw(&empty, 2);
    EXPECT_TRUE(empty.tubes.empty());
    EXPECT_EQ(empty.CallsOf("SetColor").front().args, (std::vector<double>{255, 0, 0}));
    SlabStirrupSet unplaced(nullptr, 2, sys::RebarSpacingSpec::FromText(L"C8@200"), {0, 0}, 0, {0, 0}, 300, 250, 2, 2);
    TubeSink origin;
    unplaced.Draw(&origin, 0);
    ASSERT_EQ(origin.tubes.size(), 2u);
    for (const auto& tube : origin.tubes)
        for (const sys::Point3d& q : tube) EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
    EXPECT_TRUE(origin.CallsOf("Rotate").empty());
}

// The rebar list gets the slab stirrup as height x width with the two shape values and the
// integer quotient height / width as a float, whose bits the host reads back: 300 / 100 = 3
// gives 3.0, 250 / 300 = 0 gives 0.0, and a width of 0 (no quotient) gives 0.0.
TEST(StirrupSetShape, TheListGetsTheQuotientOfHeightByWidthAsAFloat) {
    struct Probe final : sys::ZrRebarBase::Perform {
        std::vector<std::uint64_t> sides;
        float ratio = -1;
        void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
        void Polyline(const sys::RebarShapeVertex*, int, int, int) override {}
        void Stirrup(std::uint64_t w, std::uint64_t h, int, int, int r) override {
            sides = {w, h};
            ratio = std::bit_cast<float>(r);
        }
        void StraightBar(std::uint64_t, int, int, int) override {}
        void Special(const int*, int) override {}
    };
    const struct {
        std::int32_t width, height;
        float ratio;
    } cases[] = {{100, 300, 3.0f}, {300, 250, 0.0f}, {0, 300, 0.0f}};
    for (const auto& c : cases) {
        SlabStirrupSet set(nullptr, 1, sys::RebarSpacingSpec::FromText(L"C8@200"), {0, 0}, 0, {1, 0}, c.width, c.height,
                           2, 2);
        Probe probe;
        set.DescribeShape(&probe, 0, 0);
        EXPECT_EQ(probe.sides, (std::vector<std::uint64_t>{static_cast<std::uint64_t>(c.height),
                                                            static_cast<std::uint64_t>(c.width)}));
        EXPECT_EQ(probe.ratio, c.ratio) << c.width << " x " << c.height;
    }
}

} // namespace
} // namespace gravik
