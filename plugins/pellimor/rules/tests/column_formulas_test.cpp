// The column's length formulas, anchorage lengths, joint lengths and rounding rules.
#include <string>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

// Shared base of the tests below. GoogleTest builds a new fixture for each test, so the project
// double and s start afresh, while the settings behind CurrentColumnSettings() outlive a test and
// have to be reset by hand.
class ColumnFormulas : public ::testing::Test {
protected:
    ColumnFormulas() : project(L"/tmp") {}
    void SetUp() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    // Resets after the test as well, so that moduli written by InnerStirrupSizes do not reach
    // tests of other suites in the same process.
    void TearDown() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    testing::OpenProject project;
    // Passed to the formulas as an argument; changing it leaves CurrentColumnSettings() alone.
    ColumnProjectSettings s;
};

TEST_F(ColumnFormulas, HookFormulasAndThePlusFlag) {
    // Starts true so that the first EXPECT_FALSE proves the call writes the flag even when the
    // text has no sign.
    bool plus = true;
    EXPECT_EQ(EvalLengthFormula(s, 2, 20, false, &plus, 0, 1, 30), 150);
    EXPECT_FALSE(plus);
    // Both defaults agree with max(6d,150): 6 x 20 = 120 gives way to 150, while 6 x 32 = 192
    // exceeds it.
    EXPECT_EQ(EvalLengthFormula(s, 2, 32, false, &plus, 0, 1, 30), 192);
    s.columnHook = L"+15d";
    EXPECT_EQ(EvalLengthFormula(s, 2, 20, false, &plus, 0, 1, 30), 300);
    EXPECT_TRUE(plus);
    // The fourth argument true selects hiddenColumnHook: columnHook still holds "+15d" here, yet
    // the result is 0 and the flag is cleared.
    s.hiddenColumnHook.clear();
    EXPECT_EQ(EvalLengthFormula(s, 2, 20, true, &plus, 0, 1, 30), 0);
    EXPECT_FALSE(plus) << "an empty text has no sign";
    s.columnTopHook = L"1.2Lae";
    EXPECT_EQ(EvalColumnTopHook(s, 20, false), 0) << "Lae is not known there";
    EXPECT_EQ(EvalColumnTopHook(s, 20, true), 240) << "12d";
    EXPECT_EQ(EvalFormulaWithD(25, L"6.02d"), 151) << "150.5 and a half, truncated";
    EXPECT_EQ(EvalThroughLength(3000, s.throughLength), 500);
    EXPECT_EQ(EvalWideFormulaWithD(10, L"15d【弯钩】"), 150) << "the wide evaluator passes over remarks";
}

TEST_F(ColumnFormulas, DensifiedZonesAreCappedAtTheClearHeight) {
    const ColumnFloorSettings floor;
    EXPECT_EQ(EvalTopDenseZone(floor, 2400, 600), 600);
    // The second argument is the clear height: at 400 the zone takes the whole of it and no more.
    EXPECT_EQ(EvalTopDenseZone(floor, 400, 300), 400);
    EXPECT_EQ(EvalBottomDenseZone(floor, 6000, 600), 1000);
    ColumnFloorSettings other;
    other.topDenseZone = L"d*10";
    EXPECT_EQ(EvalTopDenseZone(other, 2400, 600), 0) << "d is not known there";
}

TEST_F(ColumnFormulas, AnchorageLengthsAskTheProjectsTables) {
    // The double answers the factor times the diameter, so 40 x 25 = 1000 below.
    project.document.laeFactor = 40;
    EXPECT_EQ(QueryLae(2, 30, 2, 25), 1000);
    EXPECT_EQ(project.document.lastLae.large, 0);
    QueryLae(2, 30, 2, 26);
    EXPECT_EQ(project.document.lastLae.large, 1) << "26 mm and more";
    // Without a floor the project's grades complete the query: walls for hidden columns.
    project.document.seismicGrade = 3;
    project.document.concreteGrades[2] = 35;
    project.document.concreteGrades[3] = 40;
    // Floor 77 is not stored yet and both grades are passed as 0, so the project's are used; true
    // takes the concrete grade at index 3 (40), not the one at index 2 (35).
    QueryColumnLae(77, 0, 0, 2, 20, true);
    EXPECT_EQ(project.document.lastLae.seismic, 3);
    EXPECT_EQ(project.document.lastLae.concrete, 40);
    testing::ProjectFloor floor;
    floor.seismicGrade = 1;
    floor.concreteGrades[2] = 50;
    // From here floor 77 is found, and its own grades 1 and 50 take precedence over the project's
    // 3 and 35.
    project.document.database.Store(77, &floor);
    EXPECT_EQ(QueryColumnLae(77, 0, 0, 2, 20, false), 800);
    EXPECT_EQ(project.document.lastLae.seismic, 1);
    EXPECT_EQ(project.document.lastLae.concrete, 50);
    QueryColumnLae(77, 4, 25, 2, 20, false);
    EXPECT_EQ(project.document.lastLae.seismic, 4) << "given grades stay";
    EXPECT_EQ(project.document.lastLae.concrete, 25);
    // With Lae = 40 x 20 = 800, "Lae+d" gives 820 and the dowels give 1.2 x 800 = 960.
    s.columnHook = L"Lae+d";
    EXPECT_EQ(EvalLengthFormula(s, 2, 20, false, nullptr, 77, 0, 0), 820);
    EXPECT_EQ(EvalSectionChangeDowel(s, 2, 20, false, 77, 0, 0), 960) << "1.2Lae";
    EXPECT_EQ(EvalDefaultDowel(77, 2, 20, 0, 0), 960);
    // The slab query uses laFactor and not laeFactor: 30 x 10 = 300, where the other factor would
    // give 400.
    project.document.laFactor = 30;
    EXPECT_EQ(QuerySlabLa(77, 2, 10), 300);
}

TEST_F(ColumnFormulas, JointLengths) {
    // A factor of 1 makes Lae equal to the diameter, so "Lae*25.15" is 20 x 25.15 = 503 and must
    // round as the plain "503" does.
    project.document.laeFactor = 1;
    const struct {
        const wchar_t* text;
        int expected;
    } laps[] = {
        {L"503", 505}, {L"502", 500}, {L"280", 300}, {L"1.4*", 300}, {L"Lae*25.15", 505}, {nullptr, 300},
    };
    // Laps go to the nearest 5 (503 to 505, 502 to 500) and never below 300, which is also what
    // the unfinished "1.4*" yields. A null text falls back to the setting in s.
    for (const auto& lap : laps)
        EXPECT_EQ(GetJointLength(s, 2, 20, kJointLap, 0, lap.text, 2, 30), lap.expected)
            << (lap.text != nullptr ? lap.text : L"the setting");
    s.lapJointLength = L"50d";
    EXPECT_EQ(GetJointLength(s, 2, 20, kJointLap, 0, nullptr, 2, 30), 1000);
    // Welds follow the diameter alone, 10 x 22 for a single and 5 x 22 for a double one, without
    // the lap's minimum of 300; a sleeve has no length.
    EXPECT_EQ(GetJointLength(s, 2, 22, kJointSingleWeld, 0, nullptr, 2, 30), 220);
    EXPECT_EQ(GetJointLength(s, 2, 22, kJointDoubleWeld, 0, nullptr, 2, 30), 110);
    EXPECT_EQ(GetJointLength(s, 2, 22, kJointSleeve, 0, nullptr, 2, 30), 0);
}

TEST_F(ColumnFormulas, AFormulaLongerThanItsBufferIsAnErrorAndNeverOverruns) {
    // 29 bytes fit the 30-byte buffer, 30 do not; two-byte characters count twice.
    s.columnHook = std::wstring(L"max(6d,150)") + std::wstring(18, L' ');
    EXPECT_EQ(EvalLengthFormula(s, 2, 20, false, nullptr, 0, 1, 30), 150);
    s.columnHook += L' ';
    EXPECT_EQ(EvalLengthFormula(s, 2, 20, false, nullptr, 0, 1, 30), 0);
    s.columnHook = L"15d【一二三四五六七八九十】";
    EXPECT_EQ(EvalLengthFormula(s, 2, 20, false, nullptr, 0, 1, 30), 0);
    // The lap's buffer holds 19 bytes.
    EXPECT_EQ(GetJointLength(s, 2, 20, kJointLap, 0, (L"503" + std::wstring(17, L' ')).c_str(), 2, 30), 300);
    // 3 + 16 = 19 bytes still evaluate. One blank more fails, and there the lap shows its minimum
    // of 300 instead of the 0 other formulas give.
    EXPECT_EQ(GetJointLength(s, 2, 20, kJointLap, 0, (L"503" + std::wstring(16, L' ')).c_str(), 2, 30), 505);
    // This formula has a shorter limit: 9 bytes evaluate to 3000 / 6 = 500, 10 give 0.
    EXPECT_EQ(EvalThroughLength(3000, L"H/6" + std::wstring(6, L' ')), 500);
    EXPECT_EQ(EvalThroughLength(3000, L"H/6" + std::wstring(7, L' ')), 0);
    EXPECT_EQ(EvalColumnTopHook(s, 20, false), 240);
}

TEST_F(ColumnFormulas, LengthAndCountRounding) {
    const struct {
        int code, unit, threshold;
    } settings[] = {
        {0x03, 10, 5}, {0x01, 1, 0}, {0x02, 5, 2}, {0x04, 50, 25}, {0x13, 10, 1},
        {0x23, 10, 10}, {0x07, 7, 3}, {0x53, 10, 5},
    };
    // Rows with 0x03, 0x13, 0x23 and 0x53 share the unit 10 and differ only in the threshold. A
    // threshold of half the unit is cut to an integer: 2 for 5, 3 for 7.
    for (const auto& c : settings) {
        project.document.lengthRounding = c.code;
        std::int32_t unit = 0;
        EXPECT_EQ(GetLengthRounding(&unit), c.threshold) << c.code;
        EXPECT_EQ(unit, c.unit) << c.code;
    }
    // The remainder must exceed the threshold to round up: 5 stays down, 6 goes up. With threshold
    // 1, a remainder of 2 is already enough.
    EXPECT_EQ(RoundToModulus(10, 5, 1235), 1230);
    EXPECT_EQ(RoundToModulus(10, 5, 1236), 1240);
    EXPECT_EQ(RoundToModulus(10, 1, 1231), 1230);
    EXPECT_EQ(RoundToModulus(10, 1, 1232), 1240);
    EXPECT_EQ(RoundToModulus(10, 5, -1236), -1230) << "a negative remainder never rounds up";
    EXPECT_EQ(RoundToModulus(0, 5, 1236), 1236) << "no unit, no rounding";
    const struct {
        int stored, threshold;
    } counts[] = {{10, 0}, {1, 10}, {4, 4}};
    for (const auto& c : counts) {
        // The stored value is not always the threshold: 10 means 0 and 1 means 10, while 4 is
        // returned unchanged.
        project.document.countRounding = c.stored;
        EXPECT_EQ(GetCountRoundingThreshold(), c.threshold) << c.stored;
    }
}

TEST_F(ColumnFormulas, InnerStirrupSizes) {
    const struct {
        const wchar_t* moduli;
        int value, expected;
    } cases[] = {
        {L"50,100", 467, 450}, {L"50,100", 487, 500}, {L"50,100", 475, 500}, {L"10", 437, 440},
        {L"25", 435, 425},     {L"25", 437, 450},     {L"", 437, 440},       {L"5,200,abc", 437, 440},
        {L"25,50,75", 462, 450}, {L"25,50,75", 463, 475}, {L"50,100", 420, 400}, {L"50,100", 430, 450},
    };
    // With the single modulus 25, 437 goes up on a remainder of 12. In the list 25,50,75, 462 has
    // the same remainder but goes down, being below the midpoint 462.5 of 450 and 475. An empty or
    // unusable list rounds to tens.
    for (const auto& c : cases) {
        // RoundInnerStirrupSize takes no settings argument, so the moduli have to be put into the
        // shared settings.
        CurrentColumnSettings().innerStirrupModuli = c.moduli;
        EXPECT_EQ(RoundInnerStirrupSize(false, c.value), c.expected) << c.moduli << " " << c.value;
    }
    // The loop leaves "50,100" set, under which 435 would become 450; true ignores the moduli and
    // rounds to tens, a half going up.
    EXPECT_EQ(RoundInnerStirrupSize(true, 435), 440);
    EXPECT_EQ(RoundInnerStirrupSize(true, 434), 430);
}

TEST_F(ColumnFormulas, ProjectValues) {
    const struct {
        int host, column;
    } joints[] = {{0, 3}, {1, 2}, {2, 6}, {3, 1}, {4, 4}, {5, 5}, {9, 9}};
    for (const auto& j : joints) {
        // The host numbers joints in another order than the column code; a code outside the table,
        // such as 9, comes back unchanged.
        project.document.jointCode = j.host;
        EXPECT_EQ(QueryColumnJointType(sys::GradeDiameter(2, 20)), j.column) << j.host;
    }
    EXPECT_EQ(GetStockBarLength(sys::GradeDiameter(2, 20)), 9000);
    project.document.covers[6] = 15;
    EXPECT_EQ(QuerySlabCover(), 15);
}

} // namespace
} // namespace pellimor
