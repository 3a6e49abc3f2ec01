// The wall's length formulas with their variables, roundings and limits, and the rule values
// the module asks the project for.
#include <string>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/rules/rule_queries.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/settings/qiang_setting.h"

namespace durvane {
namespace {

using testing::WallHost;

// The settings are module-wide and tests overwrite their formulas, so they go back to the defaults
// both before and after each test; the host member supplies the document, floor and project
// answers the formulas read.
class WallFormulas : public ::testing::Test {
protected:
    void SetUp() override { ModuleWallSettings() = MakeDefaultWallSettings(); }
    void TearDown() override { ModuleWallSettings() = MakeDefaultWallSettings(); }
    WallHost host;
};

// With factor 40 and d 20, Lae is 800, so 0.8*Lae gives 640. The seismic grade 2 passed in is not
// 0, so Lae comes from QueryLae without the floor's grades.
TEST_F(WallFormulas, LengthFormulaBindsLaeAlone) {
    host.document.laeFactor = 40;
    EXPECT_EQ(EvalLengthFormula(L"15d", 3, 20, WallHost::kFloor, 2, 30), 0) << "d is not bound";
    EXPECT_EQ(EvalLengthFormula(L"0.8*Lae", 3, 20, WallHost::kFloor, 2, 30), 640);
    EXPECT_EQ(EvalLengthFormula(L"Lae-0.5", 3, 20, WallHost::kFloor, 2, 30), 799) << "truncated";
    EXPECT_EQ(EvalLengthFormula(L"LAE", 3, 20, WallHost::kFloor, 2, 30), 800) << "names without case";
}

TEST_F(WallFormulas, HookFormulaOfTheSettings) {
    struct Case {
        int d;
        int expected;
    };
    // The expected hooks follow 6d but are at least 150: the two meet at d 25, where 6 x 25 = 150,
    // and d 26 gives 156.
    for (const Case c : {Case{12, 150}, Case{25, 150}, Case{26, 156}, Case{32, 192}})
        EXPECT_EQ(EvalHookFormula(c.d, 300, 0), c.expected) << c.d;
    ModuleWallSettings().VerticalStartHook = L"+max(6d,150)";
    EXPECT_EQ(EvalHookFormula(32, 300, 0), 192) << "the dowel mode's plus sign";
    ModuleWallSettings().VerticalStartHook = L"H-Lae";
    EXPECT_EQ(EvalHookFormula(10, 900, 700), 200);
}

TEST_F(WallFormulas, HookTextsAreAtLeastFiftyInMagnitude) {
    struct Case {
        const wchar_t* formula;
        int expected;
    };
    // Rounding runs before the minimum: -12.6 becomes -13 and then -50, 49.4 becomes 49 and then
    // 50. Halves go away from zero, and a result of 0, as from a text that does not evaluate, is
    // left at 0.
    const Case cases[] = {{L"30", 50}, {L"-12.6", -50}, {L"0", 0}, {L"49.4", 50}, {L"50.5", 51}, {L"-50.5", -51},
                          {L"2.5d", 50}, {L"10d", 200}, {L"nonsense", 0}};
    for (const Case& c : cases) EXPECT_EQ(EvalBarHookText(20, c.formula), c.expected) << c.formula;
}

TEST_F(WallFormulas, LapsAreAtLeast300AndRoundedToFive) {
    struct Case {
        const wchar_t* formula;
        int expected;
    };
    // The value is truncated before it goes to a multiple of five, which 1202.9 shows: 1202 leaves
    // remainder 2 and goes down to 1200, where rounding to 1203 first would give 1205.
    const Case cases[] = {{L"1.2*Lae", 300},  {L"1202.4", 1200}, {L"1203", 1205}, {L"1202.9", 1200},
                          {L"1204", 1205},    {L"1205", 1205},   {L"299", 300},   {L"301", 300},
                          {L"x+1", 300},      {L"0", 300},       {L"250", 300}};
    host.document.laeFactor = 0;
    for (const Case& c : cases) {
        ModuleWallSettings().HorizontalLap = c.formula;
        EXPECT_EQ(EvalLapFormula(3, 20, 30, WallHost::kFloor), c.expected) << c.formula;
    }
}

// The size flag sent with the query switches between d 25 and 26: 25 x 40 = 1000, 26 x 50 = 1300.
// The lap then takes 1.2 times each, so the change of factor reaches EvalLapFormula too.
TEST_F(WallFormulas, LargeDiametersTakeTheirOwnFactorFromTwentySix) {
    host.document.laeFactor = 40;
    host.document.laeFactorLarge = 50;
    EXPECT_EQ(QueryLae(3, 25, 2, 30), 1000);
    ASSERT_EQ(host.document.lastLae.size(), 4u);
    EXPECT_EQ(host.document.lastLae, (std::vector<int>{30, 3, 2, 0})) << "concrete, steel, seismic, large";
    EXPECT_EQ(QueryLae(3, 26, 2, 30), 1300);
    EXPECT_EQ(host.document.lastLae[3], 1);
    ModuleWallSettings().HorizontalLap = L"1.2*Lae";
    EXPECT_EQ(EvalLapFormula(3, 25, 30, WallHost::kFloor), 1200);
    EXPECT_EQ(EvalLapFormula(3, 26, 30, WallHost::kFloor), 1560);
}

TEST_F(WallFormulas, AnchorageOfASpecTakesTheFloorsGradesOrTheProjects) {
    host.database.Floor(WallHost::kFloor).seismicGrade = 1;
    host.database.Floor(WallHost::kFloor).concreteGrades[3] = 40;
    // Concrete 0 asks for the floor's grade, whereas the seismic grade is taken from the floor
    // even when a concrete grade is given.
    QueryLaeForSpec(WallHost::kFloor, 3, 20, 0);
    EXPECT_EQ(host.document.lastLae, (std::vector<int>{40, 3, 1, 0})) << "the floor's wall grade and seismic grade";
    QueryLaeForSpec(WallHost::kFloor, 3, 20, 25);
    EXPECT_EQ(host.document.lastLae[0], 25) << "a grade given stays";
    QueryLaeForSpec(999, 3, 20, 0);
    EXPECT_EQ(host.document.lastLae, (std::vector<int>{35, 3, 3, 0})) << "no floor: the project's";
}

TEST_F(WallFormulas, SettingFormulasWithTheirVariables) {
    const QiangSetting& s = ModuleWallSettings();
    EXPECT_EQ(s.HorizontalInnerHookLength(20), 300);
    EXPECT_EQ(s.HiddenColumnHookLength(20), 200);
    EXPECT_EQ(s.EndColumnHookLength(16), 240);
    EXPECT_EQ(s.WingWallHookLength(16), 240);
    EXPECT_EQ(s.StartDistanceLength(200), 200);
    // Factor 33 and d 10 give Lae 330 and 1.2 x 330 = 396; the added half keeps a product a hair
    // below 396 from being cut to 395.
    host.document.laeFactor = 33;
    EXPECT_EQ(s.SectionChangeDowelLength(3, 10, WallHost::kFloor, 2, 30), 396) << "1.2 x 330, + 0.5 truncated";
}

TEST_F(WallFormulas, StubLengthsFollowTheFloorTextElseTheProject) {
    host.document.laeFactor = 40;
    WallFloorRecord floor;
    EXPECT_EQ(floor.LowStubLength(WallHost::kFloor, 3, 20, 30), 960) << "1.2Lae";
    EXPECT_EQ(floor.HighStubLength(WallHost::kFloor, 3, 20, 30), 2420) << "2*1.2Lae+500";
    // 800 + 3 = 803 leaves remainder 3, the smallest that rounds up.
    floor.LowStubText = L"Lae+3";
    EXPECT_EQ(floor.LowStubLength(WallHost::kFloor, 3, 20, 30), 805) << "to the nearest five";
}

TEST_F(WallFormulas, FormulasTooLongForTheirTextCountAsFailures) {
    // 29 bytes fit the text of a formula, 30 do not.
    const std::wstring fits = L"1+1+1+1+1+1+1+1+1+1+1+1+1+300";
    // One byte more reaches the 30-byte buffer, terminator included, so the text is refused and
    // gives 0 instead of 1313.
    const std::wstring tooLong = L"1+1+1+1+1+1+1+1+1+1+1+1+1+1300";
    ASSERT_EQ(fits.size(), 29u);
    ASSERT_EQ(tooLong.size(), 30u);
    EXPECT_EQ(EvalBarHookText(10, fits), 313);
    EXPECT_EQ(EvalBarHookText(10, tooLong), 0);
}

// The long lap text adds only zeros to 1.2*Lae, so evaluating it would give 960; the 300 shows
// that its 21 bytes were refused. Weld lengths, 20 x 10 and 20 x 5, are not raised to 300.
TEST_F(WallFormulas, JointLengthByKind) {
    host.document.laeFactor = 40;
    host.document.weldFactors[0] = 10;
    host.document.weldFactors[1] = 5;
    EXPECT_EQ(JointLength(3, 20, 30, kJointLap, WallHost::kFloor, L"1.2*Lae"), 960);
    EXPECT_EQ(JointLength(3, 20, 30, kJointLap, WallHost::kFloor, L"100"), 300) << "at least 300";
    EXPECT_EQ(JointLength(3, 20, 30, kJointLap, WallHost::kFloor, nullptr), 300);
    EXPECT_EQ(JointLength(3, 20, 30, kJointLap, WallHost::kFloor, L"1.2*Lae+0000000000000"), 300)
        << "longer than its 19 bytes";
    EXPECT_EQ(JointLength(3, 20, 30, kJointSingleWeld, WallHost::kFloor, nullptr), 200);
    EXPECT_EQ(JointLength(3, 20, 30, kJointDoubleWeld, WallHost::kFloor, nullptr), 100);
    EXPECT_EQ(JointLength(3, 20, 30, kJointSleeve, WallHost::kFloor, nullptr), 0);
}

TEST_F(WallFormulas, JointKindsFromTheProjectTable) {
    struct Case {
        int host;
        int kind;
        int folded;
    };
    // Host code 3 gives 1 and, folded, 3: folding works on the translated kind, not on the host
    // code.
    const Case cases[] = {{0, 3, 3}, {1, 2, 2}, {2, 6, 2}, {3, 1, 3}, {4, 4, 3}, {5, 5, 3}};
    for (const Case& c : cases) {
        host.document.jointCode = c.host;
        EXPECT_EQ(QueryJointType(sys::GradeDiameter(3, 20), false), c.kind) << c.host;
        EXPECT_EQ(QueryJointType(sys::GradeDiameter(3, 20), true), c.folded) << c.host;
    }
}

TEST_F(WallFormulas, ProjectRuleValues) {
    struct Case {
        int stored;
        int threshold;
    };
    for (const Case c : {Case{5, 5}, Case{10, 0}, Case{1, 10}, Case{7, 7}}) {
        host.document.countRounding = c.stored;
        EXPECT_EQ(CountRoundingThreshold(), c.threshold) << c.stored;
    }
    host.document.answerStock = false;
    EXPECT_EQ(StockBarLength(sys::GradeDiameter(3, 20)), 9000);
    host.document.answerStock = true;
    host.document.stockLength = 12000;
    EXPECT_EQ(StockBarLength(sys::GradeDiameter(3, 20)), 12000);
    host.document.bendFactor = 2.49f;
    // 10 x 2.49 is 24.9, cut to 24 rather than rounded to 25.
    EXPECT_EQ(BendAdjustment(10, 90), 24);
}

} // namespace
} // namespace durvane
