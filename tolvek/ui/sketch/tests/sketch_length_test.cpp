// Bar lengths and formula texts from sketches, checked against hand calculation with the
// project's default bend adjustments and the rounding to 10.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tolvek/sys/document/design_settings.h"
#include "tolvek/ui/sketch/sketch_length.h"
#include "tolvek/ui/sketch/tests/sketch_builder.h"

namespace {

using namespace sketchtest;
using ui::SketchVertex;

struct LengthCase {
    const char* name;
    std::vector<SketchVertex> sketch;
    float d;
    int total;
    const wchar_t* formula;
};

// The project's table of a new project: 90 degrees deducts 2.0 d, 135 degrees adds 3.0 d.
const float* ProjectTable() {
    static const sys::DesignSettings settings;
    return settings.bendAdjustments.data();
}

std::vector<SketchVertex> Joined() {
    return {V(0, 0, 1500), V(100, 0, 1500, 1), V(200, 0)};
}

TEST(SketchLength, FiveShapesMatchHandCalculation) {
    const LengthCase cases[] = {
        // No bend, no end: the value itself.
        {"straight", Straight(), 20, 3000, L"3000"},
        // 1500 + 400, one 90 degree bend trunc(-2.0 x 20) = -40, a 90 degree hook at the end
        // max(20 x 10, 75) - 2 x 20 = 160: 2020.
        {"L with a 90 degree hook", LWithHook(), 20, 2020, L"2020"},
        // 300 + 1500 + 300 - 2 x 40 = 2020 with d 20; with d 25: 2100 - 2 x 50 = 2000.
        {"U", U(), 20, 2020, L"2020"},
        {"U, thicker bar", U(), 25, 2000, L"2000"},
        // 2 x (453 + 253) = 1412; three 90 degree corners classed from the geometry, each
        // trunc(-2.0 x 8) = -16; two 135 degree hooks max(80, 75) + trunc(3 x 8) = 104 each:
        // 1412 - 48 + 208 = 1572, rounded down to 1570.
        {"closed stirrup", Stirrup(), 8, 1570, L"1570"},
        // trunc(pi x 200) = 628, + lap 300, + lapped trunc(15 x 10) = 150: 1078 -> 1080.
        {"lapped ring", LappedRing(), 10, 1080, L"1080"},
        // Welded ring: 628 + 300 = 928 -> 930.
        {"welded ring", {Ring(200, 100, 200, 300, 0, 0)}, 10, 930, L"930"},
        // Spiral, 2 turns, pitch 500, d 8: 3 x 628 + trunc(sqrt(628^2 + 500^2) / 2) = 2285,
        // + 20 x 8 = 2445 -> 2450.
        {"spiral", {Ring(200, 100, 200, 2, 500, 1)}, 8, 2450, L"2450"},
        // A joint ends a piece: two equal pieces merge into a count.
        {"two pieces at a joint", Joined(), 20, 3000, L"1500*2"},
    };
    for (const LengthCase& c : cases) {
        std::wstring formula;
        EXPECT_EQ(ui::SketchLength(c.sketch.data(), static_cast<int>(c.sketch.size()), c.d, ProjectTable(),
                                   &formula),
                  c.total)
            << c.name;
        EXPECT_EQ(formula, c.formula) << c.name;
    }
}

TEST(SketchLength, ThreeStraightSegmentsWithTwoRightBends) {
    float table[7] = {0, 0, 0, -2.08f, 0, 0, 0};
    const std::vector<SketchVertex> bar = {V(0, 0, 1500), V(100, 0, 300, 0, 90), V(100, 50, 300, 0, 90),
                                           V(50, 50)};
    std::vector<ui::SketchPiece> pieces;
    ASSERT_EQ(ui::CollectPieceLengths(bar.data(), 4, 20, table, &pieces), 1);
    // 1500 + 300 + 300 - 41 - 41 = 2018 -> 2020
    EXPECT_EQ(pieces[0].lo, 2020);
    EXPECT_EQ(pieces[0].hi, 2020);
}

TEST(SketchLength, BendAngleClassesAndWhatGetsNoAdjustment) {
    // One factor per class, so the adjustment names the class: factor (class + 1) x d 10.
    const float table[7] = {1, 2, 3, 4, 5, 6, 7};
    struct Case {
        int angle;
        int adjustment;
    } cases[] = {{5, 0},   {6, 10},  {34, 10},  {35, 20},  {49, 20},  {50, 30},  {79, 30}, {80, 40},
                 {94, 40}, {95, 50}, {126, 50}, {127, 60}, {159, 60}, {160, 70}, {180, 70}};
    for (const Case& c : cases) {
        const std::vector<SketchVertex> bar = {V(0, 0, 100), V(100, 0, 100, 0, c.angle), V(200, 0)};
        EXPECT_EQ(ui::BendAdjustment(bar.data(), 3, 1, 10, table), c.adjustment) << c.angle;
    }
    std::vector<SketchVertex> bar = {V(0, 0, 100), V(100, 0, 100, 0, 90), V(100, 100)};
    EXPECT_EQ(ui::BendAdjustment(bar.data(), 3, 1, 10, nullptr), 0) << "no table";
    EXPECT_EQ(ui::BendAdjustment(bar.data(), 3, 1, 0, table), 0) << "no diameter";
    EXPECT_EQ(ui::BendAdjustment(bar.data(), 3, 0, 10, table), 0) << "first vertex";
    EXPECT_EQ(ui::BendAdjustment(bar.data(), 3, 2, 10, table), 0) << "last vertex";
    bar[0].bulge = 0.5f;
    EXPECT_EQ(ui::BendAdjustment(bar.data(), 3, 1, 10, table), 0) << "after an arc";
    bar[0].bulge = 0;
    bar[1].flags = 1;
    EXPECT_EQ(ui::BendAdjustment(bar.data(), 3, 1, 10, table), 0) << "joint";
}

TEST(SketchLength, AnglesClassedFromTheGeometry) {
    const float table[7] = {1, 2, 3, 4, 5, 6, 7};
    struct Case {
        float x, y;
        int adjustment;
    } cases[] = {
        {200, 0, 0},    // straight on
        {200, 50, 10},  // about 27 degrees: class 0
        {200, 100, 20}, // 45: class 1
        {100, 100, 40}, // 90: class 3
        {50, 100, 50},  // about 117: class 4
        {0, 100, 60},   // 135: class 5
        {0, 5, 70},     // about 177: class 6
    };
    for (const Case& c : cases) {
        const std::vector<SketchVertex> bar = {V(0, 0, 100), V(100, 0, 100), V(c.x, c.y)};
        EXPECT_EQ(ui::BendAdjustment(bar.data(), 3, 1, 10, table), c.adjustment) << c.x << "," << c.y;
    }
}

TEST(SketchLength, HookAllowances) {
    struct Case {
        int type;
        float d;
        int allowance;
    } cases[] = {
        {ui::kEndHook90, 6, 63},        // max(60, 75) - 12
        {ui::kEndHook90, 20, 160},      // 200 - 40
        {ui::kEndHook135, 10, 130},     // 100 + 30
        {ui::kEndHook180, 10, 140},     // 100 + 40
        {ui::kEndHook90Short, 6, 18},   // 30 - 12, no minimum
        {ui::kEndHook135Short, 10, 80}, // 50 + 30
        {ui::kEndCoupler, 10, 0},       {ui::kEndButtWeld, 10, 0},
    };
    for (const Case& c : cases) {
        ui::SketchPiece running{100, 200};
        ui::HookAllowance(&running, V(0, 0, 0, EndFlags(c.type)), c.d);
        EXPECT_EQ(running.lo, 100 + c.allowance) << c.type;
        EXPECT_EQ(running.hi, 200 + c.allowance) << c.type;
    }
}

TEST(SketchLength, RangesCountsAndReferences) {
    struct Case {
        const char* name;
        std::vector<SketchVertex> sketch;
        int total;
        const wchar_t* formula;
    };
    std::vector<SketchVertex> range = {V(0, 0, 1800, KindFlags(2)), V(100, 0)};
    range[0].value2 = 2005;
    std::vector<SketchVertex> counted = {V(0, 0, 1500, KindFlags(1)), V(100, 0)};
    counted[0].value2 = 3;
    // Segment 1 takes segment 0's value; segment 0 is cut at a joint.
    std::vector<SketchVertex> referenced = {V(0, 0, 1200), V(100, 0, 0, 1 | KindFlags(3)), V(200, 0)};
    referenced[1].SetValue64(0);
    // A reference out of range, and one to another reference, add nothing.
    std::vector<SketchVertex> badReference = {V(0, 0, 1200), V(100, 0, 0, 1 | KindFlags(3)),
                                              V(200, 0, 0, 1 | KindFlags(3)), V(300, 0)};
    badReference[1].SetValue64(9);
    badReference[2].SetValue64(1);
    const Case cases[] = {
        // 1800 ~ 2010 (2005 rounds up): the midpoint 1905 counts.
        {"range", range, 1905, L"1800~2010"},
        {"count", counted, 4500, L"1500*3"},
        {"reference", referenced, 2400, L"1200*2"},
        {"bad references", badReference, 1200, L"1200\n0*2"},
        {"two vertices without a value", {V(0, 0), V(100, 0, 500)}, 0, L"kept"},
    };
    for (const Case& c : cases) {
        std::wstring formula = c.formula == std::wstring(L"kept") ? L"kept" : L"";
        EXPECT_EQ(ui::SketchLength(c.sketch.data(), static_cast<int>(c.sketch.size()), 20, nullptr, &formula),
                  c.total)
            << c.name;
        EXPECT_EQ(formula, c.formula) << c.name;
    }
}

TEST(SketchLength, FormulaLinesAreAppendedToAGivenText) {
    const std::vector<SketchVertex> bar = {V(0, 0, 1500), V(100, 0, 700, 1), V(200, 0)};
    std::wstring formula = L"上";
    EXPECT_EQ(ui::SketchLength(bar.data(), 3, 20, nullptr, &formula), 2200);
    EXPECT_EQ(formula, L"上\n1500\n700");
}

} // namespace
