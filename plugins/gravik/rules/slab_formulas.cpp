/*
 * Evaluates length formulas and brings each result to a 32-bit whole number. Every evaluation
 * fills a fresh variable set and runs the text through Evaluate, which marks failure as NaN;
 * Truncated, HalfAway or PlusHalf then rounds the value and turns NaN into 0. Project formulas are
 * read from ModuleSlabProjectSettings() at the call, so a changed setting acts on the next one.
 * Bar formulas also depend on the open document and the current floor through SlabAnchorageLength,
 * so their results do not carry over to another floor.
 */
#include "plugins/gravik/rules/slab_formulas.h"

#include <cfloat>
#include <cmath>

#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace gravik {

namespace {

constexpr int kQueryAnchorageFactor = 1;
constexpr int kFloorConcreteGrades = 8;
constexpr int kSlabFamily = 5;

// The formula's value, or none (NaN) when it does not evaluate.
double Evaluate(const std::wstring& formula, const sys::ExpressionVariables& variables) {
    // DBL_MAX counts as the evaluator's failure value; infinities join it, so the rounding
    // functions need only test for NaN.
    const double value = sys::EvaluateExpression(variables, formula.c_str(), &sys::ExpressionBuiltinFunction);
    return value == DBL_MAX || !std::isfinite(value) ? NAN : value;
}

std::int32_t Truncated(double value) {
    if (std::isnan(value)) return 0;
    // The limits come before the cast because converting a double outside the int32 range is
    // undefined in C++; 3e9 ends as 2147483647.
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(value);
}

// The offset follows the sign: -10.5 becomes -11.001 and is cut to -11, where PlusHalf would reach
// -9.999 and give -9.
std::int32_t HalfAway(double value) {
    if (std::isnan(value)) return 0;
    return Truncated(value >= 0.0 ? value + 0.501 : value - 0.501);
}

// Adds the offset whatever the sign: 100.5 gives 101, but -0.6 becomes -0.099 and gives 0, where
// HalfAway would give -1.
std::int32_t PlusHalf(double value) {
    if (std::isnan(value)) return 0;
    return Truncated(value + 0.501);
}

} // namespace

std::int32_t SlabAnchorageLength(sys::GradeDiameter bar) {
    sys::Document* document = OpenDocument();
    sys::BlockTable* floor = FloorObject(0);
    if (document == nullptr || floor == nullptr) return 0;
    std::uint8_t grades[7] = {};
    if (!floor->GetProperty(kFloorConcreteGrades, grades)) return 0;
    // Stays 0, and so makes the length 0, if the query sets no factor. With factor 35 a 12 mm bar
    // gets 420.
    std::int32_t factor = 0;
    document->Query(kQueryAnchorageFactor, &factor, static_cast<int>(grades[kSlabFamily]), static_cast<int>(bar.grade));
    return PlusHalf(factor * static_cast<double>(bar.Diameter()));
}

std::int32_t EvalSlabLength(const std::wstring& formula, sys::GradeDiameter bar, std::int32_t h) {
    sys::ExpressionVariables variables;
    const double la = SlabAnchorageLength(bar);
    sys::SetExpressionVariable(variables, "d", bar.Diameter());
    sys::SetExpressionVariable(variables, "labe", la);
    sys::SetExpressionVariable(variables, "la", la);
    // Without a positive h the name stays unknown, so "H-30" gives 0 and not -30.
    if (h > 0) sys::SetExpressionVariable(variables, "h", h);
    return HalfAway(Evaluate(formula, variables));
}

std::vector<std::int32_t> EvalSlabLengthList(const std::wstring& text, sys::GradeDiameter bar, std::int32_t h) {
    std::vector<std::int32_t> values;
    if (text.size() < 2) return values;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = text.find(L' ', start);
        const std::wstring piece = text.substr(start, blank == std::wstring::npos ? std::wstring::npos : blank - start);
        // Two blanks in a row, or one at the end, leave an empty piece, which evaluates to 0 and
        // is dropped like a formula that fails. Negative values are kept.
        if (const std::int32_t value = EvalSlabLength(piece, bar, h); value != 0) values.push_back(value);
        if (blank == std::wstring::npos) break;
        start = blank + 1;
    }
    return values;
}

std::int32_t EvalStartDistance(std::int32_t spacing) {
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "s", spacing);
    sys::SetExpressionVariable(variables, "j", spacing);
    // Cut, not rounded: S/2 with a spacing of 125 is 62.5 and gives 62.
    return Truncated(Evaluate(ModuleSlabProjectSettings().StartDistance, variables));
}

std::int32_t EvalSupportAnchorage(std::int32_t supportWidth, std::int32_t diameter) {
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "w", supportWidth);
    sys::SetExpressionVariable(variables, "zzk", supportWidth);
    sys::SetExpressionVariable(variables, "D", diameter);
    return PlusHalf(Evaluate(ModuleSlabProjectSettings().Anchorage, variables));
}

std::int32_t EvalStrengtheningAnchorage(sys::GradeDiameter bar, std::int32_t supportWidth, std::int32_t diameter) {
    const std::wstring& formula = ModuleSlabProjectSettings().StrengtheningAnchorage;
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "w", supportWidth);
    sys::SetExpressionVariable(variables, "zzk", supportWidth);
    sys::SetExpressionVariable(variables, "D", diameter);
    // The variable exists only when the setting is exactly one of these names; "1.2*La" finds no
    // La and gives 0. The names are plain ASCII, so narrowing them character by character loses
    // nothing.
    if (formula == L"La" || formula == L"Lab" || formula == L"Lae") {
        const std::string name(formula.begin(), formula.end());
        sys::SetExpressionVariable(variables, name.c_str(), SlabAnchorageLength(bar));
    }
    return PlusHalf(Evaluate(formula, variables));
}

// Passing h as 0 leaves it undefined, here and in the four functions below, so a project setting
// that names h gives 0.
std::int32_t EvalBottomBarLap(sys::GradeDiameter bar) {
    return EvalSlabLength(ModuleSlabProjectSettings().BottomBarLap, bar, 0);
}

std::int32_t EvalDistributionBarLap(sys::GradeDiameter bar) {
    return EvalSlabLength(ModuleSlabProjectSettings().DistributionBarLap, bar, 0);
}

std::int32_t EvalTemperatureBarLap(sys::GradeDiameter bar) {
    return EvalSlabLength(ModuleSlabProjectSettings().TemperatureBarLap, bar, 0);
}

std::int32_t EvalPartitionStubLength1(sys::GradeDiameter bar) {
    return EvalSlabLength(ModuleSlabProjectSettings().PartitionStub1, bar, 0);
}

std::int32_t EvalPartitionStubLength2(sys::GradeDiameter bar) {
    return EvalSlabLength(ModuleSlabProjectSettings().PartitionStub2, bar, 0);
}

} // namespace gravik
