/*
 * Turns formula texts from the wall settings, floor records or callers into lengths in mm. Where a
 * formula uses Lae, it is the document's factor for the grades given or looked up, times the
 * diameter. The function then binds the variables its formula may use, evaluates the text and
 * applies its own rounding and minimum, with failures already turned into 0. Those last steps
 * differ between functions and are part of each result. Document and module settings are read anew
 * at each call.
 */
#include "plugins/durvane/rules/wall_formulas.h"

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "platform/kernel/codepage.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/plugin/expression_evaluator_a.h"
#include "tolvek/sys/plugin/truncated_int32.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace durvane {

namespace {

constexpr int kQueryLae = 4;
constexpr int kQueryWeldFactor = 12;
constexpr int kLargeDiameter = 26;

// Buffer sizes of the 8-bit formula texts, terminator included.
constexpr std::size_t kFormulaBuffer = 30;
constexpr std::size_t kStubBuffer = 60;
constexpr std::size_t kJointLapBuffer = 20;

// The formula in the system's 8-bit code page, or none when it does not fit the buffer.
std::optional<std::string> Narrow(const std::wstring& formula, std::size_t buffer) {
    if (formula.empty()) return std::string();
    const int n = WideCharToMultiByte(CP_GBK, 0, formula.c_str(), static_cast<int>(formula.size()), nullptr, 0,
                                      nullptr, nullptr);
    // The size counts GBK bytes, not characters, so a Chinese character takes two; n equal to the
    // buffer is refused because the terminator needs a byte.
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer) return std::nullopt;
    std::string text(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_GBK, 0, formula.c_str(), static_cast<int>(formula.size()), text.data(), n, nullptr,
                        nullptr);
    return text;
}

// The value of the formula; 0 for a formula that does not evaluate or does not fit.
double Evaluate(const std::wstring& formula, std::size_t buffer, const sys::ExpressionVariables& variables) {
    const std::optional<std::string> text = Narrow(formula, buffer);
    if (!text) return 0.0;
    const double value = sys::EvaluateExpressionA(&variables, text->c_str(), &sys::ExpressionBuiltinFunction);
    // DBL_MAX is treated as the evaluator's failure mark; the finite test also turns infinities
    // and NaN into 0 before any conversion to an integer.
    return value == DBL_MAX || !std::isfinite(value) ? 0.0 : value;
}

// Halves go away from zero, unlike PlusHalf on negative values: -12.6 gives -13 here and -12
// there.
std::int32_t Rounded(double value) {
    return sys::TruncatedInt32(std::round(value));
}

// Works on the rounded integer, so 0.4 has already become 0 and stays 0, while 0.6 has become 1
// and is raised to 50.
std::int32_t AtLeastFifty(std::int32_t value) {
    if (value != 0 && value > -50 && value < 50) return value < 0 ? -50 : 50;
    return value;
}

std::int32_t PlusHalf(double value) {
    return sys::TruncatedInt32(value + 0.5);
}

// A name left out of the list is unknown to the evaluator, so a formula that uses it counts as
// failed; this is what limits each function to its own variables.
sys::ExpressionVariables With(std::initializer_list<std::pair<const char*, double>> values) {
    sys::ExpressionVariables variables;
    for (const auto& [name, value] : values) sys::SetExpressionVariable(variables, name, value);
    return variables;
}

// A seismic grade of 0 means not given: the floor's or the project's grade is then used, and a
// concrete grade of 0 is looked up as well.
std::int32_t LaeChosen(int steel, int d, std::uint64_t floorId, int seismic, int concrete) {
    return seismic != 0 ? QueryLae(steel, d, seismic, concrete) : QueryLaeForSpec(floorId, steel, d, concrete);
}

// The factor stays 0 without a document, which makes Lae 0. The query takes concrete before steel,
// unlike QueryLae; all are plain integers, so a swapped pair would still compile.
std::int32_t Factor(int concrete, int steel, int seismic, int d) {
    std::int32_t factor = 0;
    if (sys::Document* document = OpenDocument())
        document->Query(kQueryLae, &factor, concrete, steel, seismic, d >= kLargeDiameter ? 1 : 0);
    return factor;
}

std::int32_t StubLength(const std::wstring& formula, std::uint64_t floorId, int steel, int d, int concrete) {
    const double lae = QueryLaeForSpec(floorId, steel, d, concrete);
    // Half-up comes before the multiple of five: 802.6 becomes 803 and then 805, where truncation
    // would end at 800. There is no minimum, so a failed formula gives 0.
    return RoundedToFive(PlusHalf(Evaluate(formula, kStubBuffer, With({{"Lae", lae}}))));
}

} // namespace

std::int32_t TruncatedLength(double value) {
    return sys::TruncatedInt32(value);
}

std::int32_t RoundedToFive(std::int32_t value) {
    // The double modulo keeps r in 0 to 4 for negative values too: -2 gives r = 3 and goes up to
    // 0, -3 gives r = 2 and goes down to -5.
    const int r = ((value % 5) + 5) % 5;
    if (r >= 3) return value - r + 5;
    return value - r;
}

std::int32_t QueryLae(int steel, int d, int seismic, int concrete) {
    return Factor(concrete, steel, seismic, d) * d;
}

std::int32_t QueryLaeForSpec(std::uint64_t floorId, int steel, int d, int concrete) {
    int seismic = 0;
    if (FindFloor(floorId) != nullptr) {
        seismic = FloorSeismicGrade(floorId);
        if (concrete == 0) concrete = FloorConcreteGrade(floorId, kFamilyWall);
    } else {
        seismic = ProjectSeismicGrade();
        if (concrete == 0) concrete = ProjectConcreteGrade(kFamilyWall);
    }
    return Factor(concrete, steel, seismic, d) * d;
}

std::int32_t EvalLengthFormula(const std::wstring& formula, int steel, int d, std::uint64_t floorId, int seismic,
                               int concrete) {
    const double lae = LaeChosen(steel, d, floorId, seismic, concrete);
    return TruncatedLength(Evaluate(formula, kFormulaBuffer, With({{"Lae", lae}})));
}

std::int32_t EvalBarHookText(int d, const std::wstring& formula) {
    return AtLeastFifty(Rounded(Evaluate(formula, kFormulaBuffer, With({{"d", d}}))));
}

std::int32_t EvalHookFormula(int d, int H, int lae) {
    const sys::ExpressionVariables variables = With({{"d", d}, {"Lae", lae}, {"H", H}});
    return AtLeastFifty(Rounded(Evaluate(ModuleWallSettings().VerticalStartHook, kFormulaBuffer, variables)));
}

std::int32_t EvalLapFormula(int steel, int d, int concrete, std::uint64_t floorId) {
    const double lae = QueryLaeForSpec(floorId, steel, d, concrete);
    double value = Evaluate(ModuleWallSettings().HorizontalLap, kFormulaBuffer, With({{"Lae", lae}, {"d", d}}));
    // 300 is itself a multiple of five, so applying the minimum before the truncation and rounding
    // cannot end below it.
    if (value < 300.0) value = 300.0;
    return RoundedToFive(TruncatedLength(value));
}

std::int32_t EvalLaeFormula(int seismic, int concrete, int steel, int d, const std::wstring& formula) {
    const sys::ExpressionVariables variables = With({{"d", d}, {"Lae", QueryLae(steel, d, seismic, concrete)}});
    // The wide text goes straight to the evaluator, without Narrow, so the byte limit of the other
    // formulas does not apply; a failure still counts as 0.
    const double value = sys::EvaluateExpression(variables, formula.c_str(), &sys::ExpressionBuiltinFunction);
    return PlusHalf(value == DBL_MAX || !std::isfinite(value) ? 0.0 : value);
}

std::int32_t EvalFormulaAH(int A, int H, int d, std::uint64_t floorId, int steel, const std::wstring& formula,
                           int seismic, int concrete) {
    const double lae = LaeChosen(steel, d, floorId, seismic, concrete);
    return TruncatedLength(Evaluate(formula, kFormulaBuffer, With({{"d", d}, {"A", A}, {"H", H}, {"Lae", lae}})));
}

std::int32_t EvalFormulaA(std::uint64_t floorId, int A, int steel, int d, const std::wstring& formula, int seismic,
                          int concrete) {
    const double lae = LaeChosen(steel, d, floorId, seismic, concrete);
    return TruncatedLength(Evaluate(formula, kFormulaBuffer, With({{"d", d}, {"A", A}, {"Lae", lae}})));
}

std::int32_t JointLength(int steel, int d, int concrete, int kind, std::uint64_t floorId, const wchar_t* lapFormula) {
    switch (kind) {
    case kJointLap: {
        const double lae = QueryLaeForSpec(floorId, steel, d, concrete);
        const std::wstring formula = lapFormula != nullptr ? lapFormula : L"";
        // Rounding precedes the minimum, and a null, failed or overlong formula ends at 300: 961.7
        // becomes 962 and then 960, 100 becomes 300.
        const std::int32_t length =
            RoundedToFive(PlusHalf(Evaluate(formula, kJointLapBuffer, With({{"d", d}, {"Lae", lae}}))));
        return length < 300 ? 300 : length;
    }
    case kJointSingleWeld:
    case kJointDoubleWeld: {
        std::uint8_t factor = 0;
        if (sys::Document* document = OpenDocument())
            document->Query(kQueryWeldFactor, &factor, kind == kJointSingleWeld ? 0 : 1);
        return d * factor;
    }
    default:
        return 0;
    }
}

// ---- the formula operations of the settings records ----

std::int32_t QiangSetting::HorizontalInnerHookLength(int d) const {
    return TruncatedLength(Evaluate(HorizontalInnerHook, kFormulaBuffer, With({{"d", d}})));
}

std::int32_t QiangSetting::HiddenColumnHookLength(int d) const {
    return TruncatedLength(Evaluate(HiddenColumnHook, kFormulaBuffer, With({{"d", d}})));
}

std::int32_t QiangSetting::EndColumnHookLength(int d) const {
    return TruncatedLength(Evaluate(EndColumnHook, kFormulaBuffer, With({{"d", d}})));
}

std::int32_t QiangSetting::WingWallHookLength(int d) const {
    return TruncatedLength(Evaluate(WingWallHook, kFormulaBuffer, With({{"d", d}})));
}

std::int32_t QiangSetting::SectionChangeDowelLength(int steel, int d, std::uint64_t floorId, int seismic,
                                                    int concrete) const {
    const double lae = LaeChosen(steel, d, floorId, seismic, concrete);
    // PlusHalf rather than the truncation of the hook lengths: a dowel of 395.99 comes out as 396.
    return PlusHalf(Evaluate(SectionChangeDowel, kFormulaBuffer, With({{"Lae", lae}})));
}

std::int32_t QiangSetting::StartDistanceLength(int spacing) const {
    return TruncatedLength(Evaluate(StartDistance, kFormulaBuffer, With({{"S", spacing}})));
}

std::int32_t WallFloorRecord::LowStubLength(std::uint64_t floorId, int steel, int d, int concrete) const {
    return StubLength(LowStubFormula(), floorId, steel, d, concrete);
}

std::int32_t WallFloorRecord::HighStubLength(std::uint64_t floorId, int steel, int d, int concrete) const {
    return StubLength(HighStubFormula(), floorId, steel, d, concrete);
}

} // namespace durvane
