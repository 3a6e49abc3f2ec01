// The pile-cap bars' plan sketch, label grips, picked ends and the shape they describe to
// the rebar list.
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/pilecaps/pile_bar_plan.h"
#include "plugins/korvath/pilecaps/tests/pile_test_support.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "plugins/korvath/pilecaps/zrd_pile_rect_rebar.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace korvath {
namespace {

RebarSpecN C8(int spacing) {
    RebarSpecN s;
    s.Set(3, 8, spacing);
    return s;
}

PileBarGroup Bent(int count) {
    return PileBarGroup(sys::Point3d(0, 0, 0), sys::Point3d(0, 1, 0),
                        {sys::Point3d(0, 0, -300), sys::Point3d(1000, 0, 0), sys::Point3d(0, 0, -300)},
                        static_cast<std::uint16_t>(count), C8(200), 200 * (count - 1));
}

class ShapeRecorder final : public sys::ZrRebarBase::Perform {
public:
    std::vector<sys::RebarShapeVertex> records;
    int count = 0, start = -1, end = -1;
    std::uint64_t straight = 0;
    std::vector<std::uint64_t> stirrup; // width, height, the two hooks
    float ratio = 0;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex* v, int n, int a, int b) override {
        records.assign(v, v + n);
        count = n, start = a, end = b;
    }
    void Stirrup(std::uint64_t w, std::uint64_t h, int a, int b, int r) override {
        stirrup = {w, h, static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b)};
        ratio = std::bit_cast<float>(r);
    }
    void StraightBar(std::uint64_t length, int, int, int) override { straight = length; }
    void Special(const int[4], int) override {}
};

// The packed record's fields, read by value.
std::int64_t Value(std::int64_t v) {
    return v;
}

struct Toggles {
    Toggles() { ModuleDisplayToggles().pileCapBottomBars = ModuleDisplayToggles().pileCapTopBars = 1; }
    ~Toggles() { ModuleDisplayToggles().pileCapBottomBars = ModuleDisplayToggles().pileCapTopBars = 0; }
};

TEST(PileBarSketch, LabelPointsAlongThePath) {
    PileBarGroup g = Bent(3);
    g.SetLabelPos(1, 0);
    sys::Point2d p, d;
    ASSERT_TRUE(LabelPoint(g, &p, &d));
    const std::vector<sys::Point2d> path = PlanOutline(g, false);
    EXPECT_NEAR(p.x, path.front().x, 1e-9);
    EXPECT_NEAR(p.y, path.front().y, 1e-9);
    g.SetLabelPos(1, 100);
    ASSERT_TRUE(LabelPoint(g, &p, &d));
    EXPECT_NEAR(p.x, path.back().x, 1e-9);
    // A downward leg of a bar along +x lies to the right of it in the sketch.
    EXPECT_LT(path[1].y, path[0].y + 1e-9);
    // A grip dragged beyond the group holds the positions to 0..100.
    MoveLabelTo(g, sys::Point2d(-5000, 99999));
    EXPECT_EQ(g.LabelPos(0), 100);
    PileBarGroup none;
    EXPECT_FALSE(LabelPoint(none, &p, &d));
}

TEST(PileBarSketch, EndsPickedAndSet) {
    Toggles on;
    const std::uint64_t owner = 1;
    ZrdPileRebar top(&owner, ZrdPileRebar::kTopSpaced, 200);
    top.AddGroup(Bent(2));
    PileBarGroup legs = Bent(2);
    legs.SetStartLeg(sys::Point3d(0, 0, 50));
    legs.SetEndLeg(sys::Point3d(0, 0, 50));
    top.AddGroup(legs);
    drawtest::RecordingSink sink;
    top.PickEnds(&sink);
    std::vector<double> codes;
    for (const auto& c : sink.CallsOf("SetEntity"))
        codes.push_back(c.args.at(0));
    EXPECT_EQ(codes, (std::vector<double>{0, 257, 256, 0})) << "the second group's start and end legs";

    top.SetEnd(129, 150, false);
    EXPECT_DOUBLE_EQ(top.groups[0].startLeg.z, 150.0) << "a new leg of top bars points up";
    top.SetEnd(128, 0, true);
    EXPECT_EQ(top.groups[0].endLeg.Length(), 0.0) << "flipping a missing leg leaves it missing";
    ZrdPileRebar bottom(&owner, ZrdPileRebar::kBottomSpaced, 200);
    bottom.AddGroup(Bent(2));
    bottom.SetEnd(129, 150, false);
    EXPECT_DOUBLE_EQ(bottom.groups[0].startLeg.z, -150.0);
    bottom.SetEnd(100, 150, false);
    bottom.SetEnd(3 * 128, 150, false);
    EXPECT_EQ(bottom.groups[0].endLeg.Length(), 0.0) << "codes naming no group change nothing";
}

TEST(PileBarSketch, DrawOptionsAndShapes) {
    Toggles on;
    const std::uint64_t owner = 1;
    ZrdPileRebar side(&owner, ZrdPileRebar::kSideBars, 0);
    side.AddGroup(Bent(2));
    ZrdPileRebar top(&owner, ZrdPileRebar::kTopSpaced, 200);
    top.AddGroup(Bent(2));
    ZrdPileRebar bottom(&owner, ZrdPileRebar::kBottomSpaced, 200);
    bottom.AddGroup(Bent(2));
    drawtest::RecordingSink one;
    for (const ZrdPileRebar* bar : {&side, &top, &bottom})
        bar->DrawPlan(&one, 1, 1);
    EXPECT_EQ(one.CallsOf("DrawStrokedPolyline").size(), 1u) << "flags 1: the side bars only";
    drawtest::RecordingSink all;
    for (const ZrdPileRebar* bar : {&side, &top, &bottom})
        bar->DrawPlan(&all, 7, 1);
    EXPECT_EQ(all.CallsOf("DrawStrokedPolyline").size(), 3u);

    ZrdPileRebar straight(&owner, ZrdPileRebar::kBottomSpaced, 200);
    PileBarGroup g(sys::Point3d(0, 0, 0), sys::Point3d(0, 1, 0), {sys::Point3d(1320, 0, 0)}, 8, C8(200), 1350);
    g.SetStartLeg(sys::Point3d(0, 0, 80));
    g.SetEndLeg(sys::Point3d(0, 0, 80));
    straight.AddGroup(g);
    ShapeRecorder shape;
    straight.DescribeShape(&shape, 0, 0);
    ASSERT_EQ(shape.count, 4) << "three records and the zero one after them";
    EXPECT_EQ(Value(shape.records[0].length), 80);
    EXPECT_EQ(Value(shape.records[1].length), 1320);
    EXPECT_EQ(shape.start, 2);
    EXPECT_EQ(shape.end, 2);

    // A varying group: lengths within 50 of each other are one value, 51 apart a pair.
    for (const int grow : {50, 51}) {
        ZrdPileRebar varying(&owner, ZrdPileRebar::kTopSpaced, 200);
        PileBarGroup v = Bent(3);
        v.SetVarying(sys::Point3d(), {sys::Point3d(0, 0, -300), sys::Point3d(1000 + grow, 0, 0), sys::Point3d(0, 0, -300)},
                     200);
        varying.AddGroup(v);
        ShapeRecorder r;
        varying.DescribeShape(&r, 0, 0);
        ASSERT_EQ(r.count, 4);
        EXPECT_EQ(r.start, 1) << "a first segment that stands up";
        if (grow == 50) {
            EXPECT_EQ(Value(r.records[1].length), 1000);
            EXPECT_EQ(Value(r.records[1].flags), 0);
        } else {
            EXPECT_EQ(Value(r.records[1].length), (std::int64_t{1000} << 32) | 1051);
            EXPECT_EQ(Value(r.records[1].flags), 4);
        }
    }
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

TEST(PileStirrupSketch, PlanTextsAndTheHoopsBit) {
    testing::HostFixture host;
    const std::uint64_t owner = 1;
    ZrdPileRectRebar hoops(&owner, PileStirrupGroup::kX, false);
    RebarSpecN spec;
    spec.Set(1, 10, 150);
    hoops.AddGroup(PileStirrupGroup(sys::Point3d(0, 0, 0), 600, 400, sys::Point2d(1, 0), 12, spec, 1650));
    drawtest::RecordingSink none;
    hoops.DrawPlan(&none, 0x01, 1);
    EXPECT_TRUE(none.calls.empty()) << "nothing without bit 2";
    drawtest::RecordingSink sink;
    hoops.DrawPlan(&sink, 0x04, 1);
    ASSERT_EQ(sink.texts.size(), 2u);
    EXPECT_EQ(sink.texts[0].text, L"12A10");
    EXPECT_EQ(sink.texts[1].text, L"400x600");
    const sys::Point2d centre = hoops.CenterPoint();
    // The box of the base, the base plus side A along the left of the direction, and the
    // base plus side B along that turned once more.
    EXPECT_DOUBLE_EQ(centre.x, -200.0);
    EXPECT_DOUBLE_EQ(centre.y, 300.0);
    // One stirrup of a group lies at the full distribution length.
    PileStirrupGroup one(sys::Point3d(0, 0, 0), 600, 400, sys::Point2d(1, 0), 1, spec, 900);
    EXPECT_DOUBLE_EQ(one.Offset(0), 900.0);
}

// A hoop of sides A 600 and B 400 (both whole tens, so rounding leaves them) is listed as a
// stirrup B wide and A high: 400 x 600, with hook code 15 at both ends when the hook flag is
// set and 2 otherwise.
TEST(PileStirrupSketch, TheListShowsTheFirstGroupAsAStirrup) {
    testing::HostFixture host;
    const std::uint64_t owner = 1;
    RebarSpecN spec;
    spec.Set(1, 10, 150);
    const struct {
        bool hookFlag;
        std::uint64_t hook;
    } cases[] = {{false, 2}, {true, 15}};
    for (const auto& c : cases) {
        ZrdPileRectRebar hoops(&owner, PileStirrupGroup::kX, c.hookFlag);
        ShapeRecorder empty;
        hoops.DescribeShape(&empty, 0, 0);
        EXPECT_TRUE(empty.stirrup.empty()) << "nothing without groups";
        hoops.AddGroup(PileStirrupGroup(sys::Point3d(0, 0, 0), 600, 400, sys::Point2d(1, 0), 12, spec, 1650));
        ShapeRecorder shape;
        hoops.DescribeShape(&shape, 0, 0);
        EXPECT_EQ(shape.stirrup, (std::vector<std::uint64_t>{400, 600, c.hook, c.hook})) << c.hookFlag;
        // The host draws the sketch's inner width with this proportion, read back from a
        // float's bits; a plain int 2 would reach it as almost 0 and draw one line.
        EXPECT_EQ(shape.ratio, 2.0f) << c.hookFlag;
    }
}

} // namespace
} // namespace korvath
