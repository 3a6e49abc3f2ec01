#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/supports/tests/support_member_double.h"

namespace korvath {
namespace {

using testing::SupportMemberDouble;

// A steel-section column carrying one end: its steel lies 100..400 beyond the span end at
// x 0 (start) or x 6000 (end), whatever line asks.
struct SteelEnd {
    SupportMemberDouble member{"CZhuGouJian"};
    BeamSupport support;

    SteelEnd(double x0, double x1, bool steel) {
        member.steelLine = std::make_pair(sys::Point2d(x0, 0), sys::Point2d(x1, 0));
        support.kind = kSupportColumn;
        support.entity = &member;
        support.hasSteelSection = steel;
        support.parts.emplace_back();
        support.parts.back().support = &support;
    }
    void Carry(SpanEnd& end) { end.parts.push_back(&support.parts.front()); }
};

class SteelColumnEnds : public ::testing::Test {
protected:
    BeamSettings saved = ModuleBeamSettings();
    BeamRebarCalculator first;
    BeamRebarCalculator member;
    std::vector<std::unique_ptr<BeamBar>> bars;

    SteelColumnEnds() {
        first.centreLine = {{0, 0}, {3000, 0}};
        member.centreLine = {{3000, 0}, {6000, 0}};
    }
    ~SteelColumnEnds() override { ModuleBeamSettings() = saved; }

    // One bar from x0 to x1 in a run of its own in the group.
    BeamBar* Bar(BarGroup& group, double x0, double x1, std::uint32_t startKind, std::uint32_t endKind) {
        bars.push_back(std::make_unique<BeamBar>());
        BeamBar* bar = bars.back().get();
        bar->vertices = {{x0, 0, 3000}, {x1, 0, 3000}};
        bar->bulges = {0, 0};
        bar->startKind = startKind;
        bar->endKind = endKind;
        group.runs.emplace_back();
        group.runs.back().bars.push_back(bar);
        return bar;
    }
    static void Connect(bool top, bool bottom, bool side) {
        BeamSettings& s = ModuleBeamSettings();
        if (top != s.SteelColumnConnection(BeamSettings::kTopBars)) s.ToggleSteelColumnConnection(1);
        if (bottom != s.SteelColumnConnection(BeamSettings::kBottomBars)) s.ToggleSteelColumnConnection(2);
        if (side != s.SteelColumnConnection(BeamSettings::kSideBars)) s.ToggleSteelColumnConnection(3);
    }
};

TEST_F(SteelColumnEnds, OrdinaryColumnsLeaveTheBarsAlone) {
    SteelEnd start(-400, -100, false);
    SteelEnd end(6100, 6400, false);
    start.Carry(first.leftEnd);
    end.Carry(first.rightEnd);
    Connect(true, true, true);
    BeamBar* top = Bar(first.topLeftBars, 0, 1000, kBarAtStartSupport, kBarCutInSpan);
    BeamBar* side = Bar(first.sideBars, 0, 3000, kBarAtStartSupport, kBarAtEndSupport);
    first.AdjustBarsAtSteelColumns();
    EXPECT_TRUE(top->startGuide.empty());
    EXPECT_TRUE(side->startGuide.empty());
    EXPECT_TRUE(side->endGuide.empty());
}

struct BarKindCase {
    const char* name;
    bool top, bottom, side;
};

class SteelColumnBarKinds : public SteelColumnEnds, public ::testing::WithParamInterface<BarKindCase> {};

// Each bar kind is treated only when its bars are connected to the steel; the crossings go in
// nearest first.
TEST_P(SteelColumnBarKinds, OnlyConnectedBarKindsGetTheSteelCrossings) {
    const BarKindCase& c = GetParam();
    SteelEnd start(-400, -100, true);
    start.Carry(first.leftEnd);
    Connect(c.top, c.bottom, c.side);
    BeamBar* top = Bar(first.topLeftBars, 0, 1000, kBarAtStartSupport, kBarCutInSpan);
    BeamBar* bottom = Bar(first.bottomLeftBars, 0, 1000, kBarAtStartSupport, kBarCutInSpan);
    BeamBar* side = Bar(first.sideBars, 0, 3000, kBarAtStartSupport, kBarAtEndSupport);
    BeamBar* haunch = Bar(first.haunchBars, 0, 800, kBarAtStartSupport, kBarCutInSpan);
    first.AdjustBarsAtSteelColumns();

    const std::vector<sys::Point3d> crossings = {{-100, 0, 0}, {-400, 0, 0}};
    EXPECT_EQ(top->startGuide, c.top ? crossings : std::vector<sys::Point3d>{});
    EXPECT_EQ(bottom->startGuide, c.bottom ? crossings : std::vector<sys::Point3d>{});
    EXPECT_EQ(side->startGuide, c.side ? crossings : std::vector<sys::Point3d>{});
    EXPECT_EQ(haunch->startGuide, c.side ? crossings : std::vector<sys::Point3d>{});
    // The end has an ordinary support: no bar is treated there.
    EXPECT_TRUE(side->endGuide.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SteelColumnBarKinds,
                         ::testing::Values(BarKindCase{"allBreak", false, false, false},
                                           BarKindCase{"topBreaks", false, true, true},
                                           BarKindCase{"onlyTopConnected", true, false, false},
                                           BarKindCase{"allConnected", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SteelColumnEnds, GroupEndIsTreatedWithTheLastMembersEnd) {
    // The owner's own right end is a junction; the group ends at the member's steel column.
    first.members.push_back(&member);
    member.owner = &first;
    SteelEnd end(6100, 6400, true);
    end.Carry(member.rightEnd);
    Connect(true, true, true);
    BeamBar* top = Bar(first.topRightBars, 5000, 6000, kBarCutInSpan, kBarAtEndSupport);
    BeamBar* side = Bar(first.sideBars, 0, 6000, kBarAtStartSupport, kBarAtEndSupport);
    first.AdjustBarsAtSteelColumns();
    const std::vector<sys::Point3d> crossings = {{6100, 0, 0}, {6400, 0, 0}};
    EXPECT_EQ(top->endGuide, crossings);
    EXPECT_EQ(side->endGuide, crossings);
    EXPECT_TRUE(side->startGuide.empty());
}

TEST_F(SteelColumnEnds, BarCutInsideTheSpanIsNotTreatedAtThatEnd) {
    SteelEnd start(-400, -100, true);
    SteelEnd end(6100, 6400, true);
    first.centreLine = {{0, 0}, {6000, 0}};
    start.Carry(first.leftEnd);
    end.Carry(first.rightEnd);
    Connect(true, true, true);
    BeamBar* cut = Bar(first.bottomLeftBars, 1500, 2500, kBarCutInSpan, kBarCutInSpan);
    BeamBar* through = Bar(first.sideBars, 1500, 6000, kBarCutInSpan, kBarAtEndSupport);
    first.AdjustBarsAtSteelColumns();
    EXPECT_TRUE(cut->startGuide.empty());
    EXPECT_TRUE(through->startGuide.empty());
    EXPECT_EQ(through->endGuide.size(), 2u);
}

// KL1 300x600 (top 2C25 through from column to column) on 600 columns at x 0 and 6000; the
// column at 6000 holds steel from x 5850 to 6150 across the beam's line. The top bars' end
// there: laE = 1000 does not fit the 600 column, so they are bent.
//   Top bars "断开" at the steel: the column is an ordinary one to them, the bars stop 50
//   inside its far face, at 6250, and bend 15d = 375.
//   Top bars "连接": the step that finds the crossings gives them the steel's near and far
//   faces (5850, 6150), and the anchorage stops them the "型钢柱" distance short of the near
//   face: 5850 - 20 = 5830; the hook follows the type: 1 the "弯钩" rule (12d = 300), 2 a
//   steel-column end without a bend (kind 11).
TEST(SteelColumnAnchorage, TheStepsTreatTheSameBarKinds) {
    const struct {
        const char* name;
        bool connected;
        int type;
        double endX;
        int bend;
        int kind; // of the end shape: 0 a plain bend, 11 a steel-column end
    } cases[] = {
        {"top bars break at the steel", false, 1, 6250, 375, 0},
        {"top bars connect, hook rule", true, 1, 5830, 300, 0},
        {"top bars connect, no bend", true, 2, 5830, 0, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::CalcBeamFixture f;
        BeamSettings& settings = ModuleBeamSettings();
        if (c.connected != settings.SteelColumnConnection(BeamSettings::kTopBars))
            settings.ToggleSteelColumnConnection(BeamSettings::kTopBars);
        settings.SetSteelColumnType(c.type);
        settings.steelColumnDistance = 20;
        settings.steelColumnHook = L"12d";
        f.ColumnAt(0);
        SupportMemberDouble& column = f.scene.Add("CZhuGouJian");
        column.outlines = MemberOutlineList{testing::Rectangle(5700, -300, 6300, 300)};
        column.solid = sys::Bound3d(sys::Point3d(5700, -300, 0), sys::Point3d(6300, 300, f.kStorey));
        column.flags[kColumnIsFrame] = true;
        column.flags[kColumnHasSteel] = true;
        column.steelLine = std::make_pair(sys::Point2d(5850, 0), sys::Point2d(6150, 0));
        f.scene.Gather(column);
        f.AddSpan(0, 6000);
        auto context = f.Context();
        ASSERT_EQ(context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 7, -1), 0);
        const BeamRebarCalculator& calc = *context->calculators.front();
        ASSERT_FALSE(calc.topRightBars.runs.empty());
        for (const BeamBar* bar : calc.topRightBars.runs.front().bars) {
            EXPECT_NEAR(bar->vertices.back().x, c.endX, 1e-6);
            int bend = 0;
            if (bar->endShape.SegmentCount() > 0) bar->endShape.SegmentLength(0, &bend);
            EXPECT_EQ(bend, c.bend);
            RebarShapeCode shape;
            RebarShapeCode::BuildEnd(&shape, static_cast<std::uint8_t>(c.kind), 0, 25, c.bend, 0);
            EXPECT_EQ(bar->endShape.Kind(), shape.Kind());
        }
    }
}

// KZL1 300x600 over two spans 0..6000 and 6000..12000 (bottom bars 4C25, "连接" at the steel,
// type 1 with the "弯钩" rule 12d = 300, "型钢柱" distance 20); the second span is 900 deep, so
// the bottom bars end at the middle column, which holds steel 50 inside its faces. laE = 40d
// = 1000 for C25. The steel never lets the bars run on into the next span:
//   600 column (5700..6300), steel 5750..6250, 500 deep: 500 - 25 < 1000, the bars bend,
//   stopping 20 short of the steel: 5750 - 20 = 5730, hook 300.
//   1400 column (5300..6700), steel 5350..6650, 1300 deep: 1300 - 25 >= 1000, the bars anchor
//   straight by laE from the column face, 5300 + 1000 = 6300, no "直锚附加" at steel, no hook.
TEST(SteelColumnAnchorage, FrameSupportBeamBarsAtADeepSteelColumnAnchorStraight) {
    const struct {
        const char* name;
        double width;
        double endX;
        int bend;
    } cases[] = {
        {"shallow steel", 600, 5730, 300},
        {"deep steel", 1400, 6300, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::CalcBeamFixture f;
        f.beam->notation.Kind = kBeamKindKZL;
        f.beam->notation.NameText = L"KZL1";
        BeamSettings& settings = ModuleBeamSettings();
        if (!settings.SteelColumnConnection(BeamSettings::kBottomBars))
            settings.ToggleSteelColumnConnection(BeamSettings::kBottomBars);
        settings.SetSteelColumnType(1);
        settings.steelColumnDistance = 20;
        settings.steelColumnHook = L"12d";
        f.ColumnAt(0);
        f.ColumnAt(12000);
        SupportMemberDouble& column = f.scene.Add("CZhuGouJian");
        const double half = c.width / 2.0;
        column.outlines = MemberOutlineList{testing::Rectangle(6000 - half, -300, 6000 + half, 300)};
        column.solid =
            sys::Bound3d(sys::Point3d(6000 - half, -300, 0), sys::Point3d(6000 + half, 300, f.kStorey));
        column.flags[kColumnIsFrame] = true;
        column.flags[kColumnHasSteel] = true;
        column.steelLine = std::make_pair(sys::Point2d(6000 - half + 50, 0), sys::Point2d(6000 + half - 50, 0));
        f.scene.Gather(column);
        f.AddSpan(0, 6000);
        f.AddSpan(6000, 12000).bottomNote.Section.Set(300, 900);
        auto context = f.Context();
        ASSERT_EQ(context->Calculate(nullptr, nullptr, nullptr, nullptr, nullptr, 7, -1), 0);
        const BeamRebarCalculator& calc = *context->calculators.front();
        ASSERT_FALSE(calc.bottomMidBars.runs.empty());
        for (const BarRun& run : calc.bottomMidBars.runs)
            for (const BeamBar* bar : run.bars) {
                EXPECT_NEAR(bar->vertices.back().x, c.endX, 1e-6);
                int bend = 0;
                if (bar->endShape.SegmentCount() > 0) bar->endShape.SegmentLength(0, &bend);
                EXPECT_EQ(bend, c.bend);
            }
    }
}

} // namespace
} // namespace korvath
