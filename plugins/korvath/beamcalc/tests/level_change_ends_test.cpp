#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"

namespace korvath {
namespace {

RebarSpec C(std::uint8_t diameter) {
    RebarSpec s;
    s.grade = 3;
    s.diameter = diameter;
    return s;
}

// A span ending at x = 4000 where the next span's section runs from 2400 to 3000 (top bar
// level 2971, top cover 25). The level-change anchorage is 400.
class LevelChange : public ::testing::Test {
protected:
    testing::ScopedFakeRuleHost rules;
    BeamSettings saved = ModuleBeamSettings();
    BeamCalcContext context;
    BeamRebarCalculator calc;
    BeamRebarCalculator neighbour;

    void SetUp() override {
        calc.context = &context;
        calc.next = &neighbour;
        neighbour.previous = &calc;
        neighbour.topBarLevel = 2971;
        neighbour.topCover = 25;
        neighbour.section.width = 300;
        neighbour.section.height = 600;
        calc.topLevelRuns.resize(2);
        calc.bottomLevelRuns.resize(2);
        ModuleBeamSettings().variableSectionAnchorage = L"400";
    }
    void TearDown() override { ModuleBeamSettings() = saved; }

    BeamBar* EndingBar(BarGroup& group, int rowCode, double z) {
        group.runs.assign(1, BarRun(rowCode, sys::Point3d{1, 0, 0}));
        auto bar = std::make_unique<BeamBar>();
        bar->vertices = {{0, 0, z}, {4000, 0, z}};
        bar->startKind = kBarAtStartSupport;
        bar->endKind = kBarAtLevelChange;
        bar->startCalc = bar->endCalc = &calc;
        bar->kindSpec.spec = C(25);
        BeamBar* held = context.AdoptBar(std::move(bar));
        group.runs[0].bars.push_back(held);
        return held;
    }
};

TEST_F(LevelChange, EndsRunOnOrBendIntoTheNeighbour) {
    struct Case {
        const char* name;
        int type; // 1 top, 2 bottom, 3 side
        int rowCode;
        double z;
        int ownTopBarLevel;
        int ownBottomBarLevel;
        double endX;
        std::int16_t header;
        int legs[2];
    };
    const Case cases[] = {
        // 300 below the neighbour's bottom: 25 back, one leg of 500 (the minimum over 400)
        // plus 300.
        {"bottom below", 2, 1, 2100, 2971, 2000, 3975, 9, {800, 0}},
        // The same leg would rise above the own top bar level: it turns at 4 below it.
        {"bottom below, low span", 2, 1, 2100, 2800, 2000, 3975, 58, {696, 104}},
        // Inside the neighbour's section: straight on by the full anchorage, no minimum.
        {"top inside, row 2", 1, 2, 2700, 2971, 2000, 4400, 0, {0, 0}},
        // 100 above the neighbour's top: 50 back for row 2 and a leg of 600 down.
        {"top above, row 2", 1, 2, 3100, 3200, 2000, 3950, 9, {600, 0}},
        // A side bar outside the section is pulled back but never bent.
        {"side outside", 3, 2, 2100, 2971, 2000, 3950, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calc.topBarLevel = c.ownTopBarLevel;
        calc.bottomBarLevel = c.ownBottomBarLevel;
        calc.topLeftBars.runs.clear();
        calc.bottomLeftBars.runs.clear();
        calc.sideBars.runs.clear();
        calc.sideBarRuns.assign(c.type == 3 ? 1 : 0, CalculatorRun{});
        BarGroup& group = c.type == 1 ? calc.topLeftBars : c.type == 2 ? calc.bottomLeftBars : calc.sideBars;
        BeamBar* bar = EndingBar(group, c.rowCode, c.z);
        calc.BendAtLevelChanges();
        EXPECT_EQ(bar->endKind, 7u);
        EXPECT_NEAR(bar->vertices.back().x, c.endX, 1e-6);
        EXPECT_NEAR(bar->vertices.back().z, c.z, 1e-6);
        EXPECT_EQ(bar->endShape.header, c.header);
        if (c.header == 0) continue;
        EXPECT_EQ(bar->endShape.words[0], c.legs[0] * 512 + 346);
        if (c.header == 58) {
            EXPECT_EQ(bar->endShape.words[1], c.legs[1] * 512 + 90);
        }
    }
}

// A group at one top level leaves its top bars alone, even with an end waiting (code 6).
TEST_F(LevelChange, GroupAtOneLevelIsUntouched) {
    calc.topLevelRuns.resize(1);
    BeamBar* bar = EndingBar(calc.topLeftBars, 1, 2100);
    calc.BendAtLevelChanges();
    EXPECT_EQ(bar->endKind, static_cast<std::uint32_t>(kBarAtLevelChange));
    EXPECT_NEAR(bar->vertices.back().x, 4000, 1e-6);
}

// With a row indent of 25 the straight ends of lower rows move out by 25 for every row
// between them and the first row holding their spec.
TEST(RowStagger, StraightEndsOfLowerRowsMoveOutByRow) {
    testing::ScopedFakeRuleHost rules;
    const BeamSettings saved = ModuleBeamSettings();
    ModuleBeamSettings().rowIndent = 25;
    BeamCalcContext context;
    BeamRebarCalculator calc;
    calc.bottomLeftBars.kind = 2;
    calc.bottomLeftBars.runs = {BarRun(1, {}), BarRun(2, {}), BarRun(3, {})};
    const int hookLengths[2] = {300, 0};
    const auto add = [&](int row, RebarSpec spec, std::uint8_t kind = KindSpec::kOrdinary,
                         bool bothBent = false) {
        auto bar = std::make_unique<BeamBar>();
        bar->vertices = {{0, 0, 50}, {3000, 0, 50}};
        bar->startKind = kBarAtStartSupport;
        bar->endKind = kBarAtEndSupport;
        bar->kindSpec = KindSpec{kind, spec};
        bar->startShape.SetBend(hookLengths, 1);
        if (bothBent) bar->endShape.SetBend(hookLengths, 1);
        BeamBar* held = context.AdoptBar(std::move(bar));
        calc.bottomLeftBars.runs[static_cast<std::size_t>(row)].bars.push_back(held);
        return held;
    };
    add(0, C(25));
    BeamBar* row2Same = add(1, C(25));
    BeamBar* row2New = add(1, C(22));
    BeamBar* row2NotIntoSupport = add(1, C(25), KindSpec::kNotIntoSupport);
    BeamBar* row2BentBoth = add(1, C(25), KindSpec::kOrdinary, true);
    BeamBar* row3FromRow1 = add(2, C(25));
    BeamBar* row3FromRow2 = add(2, C(22));
    BeamBar* row3Alone = add(2, C(20));
    calc.StaggerBottomRows();
    EXPECT_NEAR(row2Same->vertices.back().x, 3025, 1e-6);
    EXPECT_NEAR(row2Same->vertices.front().x, 0, 1e-6) << "the bent end stays";
    EXPECT_NEAR(row2New->vertices.back().x, 3000, 1e-6);
    EXPECT_NEAR(row2NotIntoSupport->vertices.back().x, 3000, 1e-6);
    EXPECT_NEAR(row2BentBoth->vertices.back().x, 3000, 1e-6);
    EXPECT_NEAR(row3FromRow1->vertices.back().x, 3050, 1e-6);
    EXPECT_NEAR(row3FromRow2->vertices.back().x, 3025, 1e-6);
    EXPECT_NEAR(row3Alone->vertices.back().x, 3000, 1e-6);
    ModuleBeamSettings() = saved;
}

} // namespace
} // namespace korvath
