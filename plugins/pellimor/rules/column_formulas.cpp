/*
 * Evaluates a column's length formulas by filling in the diameter, anchorage length or heights
 * they name, and rounds the answers to whole numbers. Most texts pass through EvalNarrow, which
 * limits their length in bytes, while two go through EvalWide, which sets no limit of its own.
 * Anchorage lengths are the diameter times a factor asked of the open document, with missing
 * grades taken from the floor or the project first. Nothing is cached, so each call sees the
 * document and settings as they are then. A missing document, an oversized text or a failed
 * evaluation shows up as 0, not as an error.
 */
#include "plugins/pellimor/rules/column_formulas.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "platform/kernel/codepage.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/rules/project_grades.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/plugin/expression_evaluator_a.h"
#include "tolvek/sys/plugin/length_rounding.h"
#include "tolvek/sys/plugin/project_bar_queries.h"
#include "tolvek/sys/plugin/truncated_int32.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace pellimor {

namespace {

constexpr int kQueryLa = 1;
constexpr int kQueryLae = 4;
constexpr int kQueryCover = 9;
constexpr int kQueryWeldFactor = 12;
constexpr int kQueryJointType = 16;
constexpr int kFamilySlab = 6;
constexpr int kLargeDiameter = 26;

// Evaluation buffers, terminator included.
constexpr std::size_t kFormulaBuffer = 30;
// Joint texts get 19 usable bytes and through-length texts 9, because Narrow keeps one byte for
// the terminator. A Chinese character takes two of them.
constexpr std::size_t kJointBuffer = 20;
constexpr std::size_t kThroughBuffer = 10;

using Variables = std::initializer_list<std::pair<const char*, double>>;

// The list does not own its elements. They live only as long as the braces in the caller's
// expression, so they are copied into the map here and the list must not be kept.
sys::ExpressionVariables With(Variables values) {
    sys::ExpressionVariables variables;
    for (const auto& [name, value] : values)
        sys::SetExpressionVariable(variables, name, value);
    return variables;
}

// The text in code page 936, or none when it does not fit the buffer with its terminator.
std::optional<std::string> Narrow(const std::wstring& text, std::size_t buffer) {
    // An empty text has to return early: the conversion answers 0 for zero characters, which the
    // test below would take for a failure.
    if (text.empty()) return std::string();
    const int n = WideCharToMultiByte(CP_GBK, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                      nullptr);
    // The length passed in excludes the terminator, so n does too, and n equal to the buffer size
    // is already one byte too long: 29 bytes pass a buffer of 30, 30 do not.
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer) return std::nullopt;
    std::string narrow(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_GBK, 0, text.c_str(), static_cast<int>(text.size()), narrow.data(), n, nullptr, nullptr);
    return narrow;
}

// The answer plus a half, truncated; 0 for no answer.
std::int32_t Whole(double answer) {
    // DBL_MAX is tested by itself because it is a finite number and would slip through isfinite. A
    // real answer of 412.5 becomes 413, and 412.4 becomes 412.
    if (answer == DBL_MAX || !std::isfinite(answer)) return 0;
    return sys::TruncatedInt32(answer + 0.5);
}

std::int32_t EvalNarrow(const std::wstring& text, std::size_t buffer, Variables values) {
    const std::optional<std::string> narrow = Narrow(text, buffer);
    if (!narrow) return 0;
    const sys::ExpressionVariables variables = With(values);
    return Whole(sys::EvaluateExpressionA(&variables, narrow->c_str(), &sys::ExpressionBuiltinFunction));
}

std::int32_t EvalWide(const std::wstring& text, Variables values) {
    return Whole(sys::EvaluateExpression(With(values), text.c_str(), &sys::ExpressionBuiltinFunction));
}

// L1: the grades given, or both looked up for the floor.
std::int32_t FirstLae(std::uint64_t floorId, int seismic, int concrete, int steel, int d, bool hidden) {
    // Only the seismic grade decides. When it is given, the concrete grade is used as passed, even
    // if 0; when it is 0, a concrete grade passed in is dropped and looked up again with the
    // seismic one.
    if (seismic != 0) return QueryLae(seismic, concrete, steel, d);
    return QueryColumnLae(floorId, 0, 0, steel, d, hidden);
}

// Gives the multiple of d, not a length. The last argument splits the table by diameter: 25 asks
// with 0, 26 and above with 1. With no open document the factor stays 0, and so does each length
// built on it.
std::int32_t LaeFactor(int concrete, int steel, int seismic, int d) {
    std::int32_t factor = 0;
    if (sys::Document* document = OpenDocument())
        document->Query(kQueryLae, &factor, concrete, steel, seismic, d >= kLargeDiameter ? 1 : 0);
    return factor;
}

std::int32_t AtMost(std::int32_t value, std::int32_t limit) {
    return value > limit ? limit : value;
}

} // namespace

std::int32_t EvalLengthFormula(const ColumnProjectSettings& s, int steel, int d, bool hidden, bool* plus,
                               std::uint64_t floorId, int seismic, int concrete) {
    const std::wstring& text = hidden ? s.hiddenColumnHook : s.columnHook;
    // Set before the evaluation, so the flag is valid even when the formula comes out as 0.
    // Callers that don't need it pass null.
    if (plus != nullptr) *plus = !text.empty() && text[0] == L'+';
    const double lae = FirstLae(floorId, seismic, concrete, steel, d, hidden);
    return EvalNarrow(text, kFormulaBuffer, {{"d", d}, {"Lae", lae}});
}

std::int32_t EvalBeamColumnHook(const ColumnProjectSettings& s, int steel, int d, bool hidden, std::uint64_t floorId,
                                int seismic, int concrete) {
    const double lae = FirstLae(floorId, seismic, concrete, steel, d, hidden);
    return EvalNarrow(s.beamColumnHook, kFormulaBuffer, {{"d", d}, {"Lae", lae}});
}

std::int32_t EvalColumnTopHook(const ColumnProjectSettings& s, int d, bool hidden) {
    return EvalNarrow(hidden ? s.hiddenColumnTopHook : s.columnTopHook, kFormulaBuffer, {{"d", d}});
}

std::int32_t EvalHiddenNonCornerAnchor(const ColumnProjectSettings& s, int steel, int d, int seismic, int concrete) {
    // Has no floor to fall back on, so both grades must already be resolved by the caller.
    const double lae = QueryLae(seismic, concrete, steel, d);
    return EvalNarrow(s.hiddenNonCornerAnchor, kFormulaBuffer, {{"d", d}, {"Lae", lae}});
}

std::int32_t EvalSectionChangeDowel(const ColumnProjectSettings& s, int steel, int d, bool hidden,
                                    std::uint64_t floorId, int seismic, int concrete) {
    const double lae = FirstLae(floorId, seismic, concrete, steel, d, hidden);
    // Only Lae is offered here, so a setting that mentions d evaluates to 0.
    return EvalNarrow(hidden ? s.hiddenSectionChangeDowel : s.sectionChangeDowel, kFormulaBuffer, {{"Lae", lae}});
}

std::int32_t GetJointLength(const ColumnProjectSettings& s, int steel, int d, int jointType, std::uint64_t floorId,
                            const wchar_t* text, int seismic, int concrete) {
    switch (jointType) {
    case kJointLap: {
        const std::wstring formula = text != nullptr ? std::wstring(text) : s.lapJointLength;
        // Unlike FirstLae, this fills in each grade that is 0 separately, and always with the
        // column's concrete, never the wall's.
        const double lae = QueryColumnLae(floorId, seismic, concrete, steel, d, false);
        std::int32_t v = EvalNarrow(formula, kJointBuffer, {{"d", d}, {"Lae", lae}});
        // Rounds to the nearest 5: 412 leaves 2 and drops to 410, 413 leaves 3 and rises to 415.
        // The floor of 300 comes afterwards, so a formula that evaluates to 0 also gives 300.
        const std::int32_t r = v % 5;
        v = r >= 3 ? v + (5 - r) : v - r;
        return v >= 300 ? v : 300;
    }
    case kJointSingleWeld:
    case kJointDoubleWeld: {
        std::uint8_t factor = 0;
        if (sys::Document* document = OpenDocument())
            document->Query(kQueryWeldFactor, &factor, jointType == kJointSingleWeld ? 0 : 1);
        // No minimum applies to welds: a factor of 10 with d 20 gives 200, and no open document
        // gives 0.
        return d * factor;
    }
    default:
        return 0;
    }
}

std::int32_t EvalTopDenseZone(const ColumnFloorSettings& s, int Hn, int Hc) {
    // The formula is rounded first and capped second, so a zone never exceeds the clear height
    // passed as Hn: an answer of 600 with Hn 500 returns 500.
    return AtMost(EvalNarrow(s.topDenseZone, kFormulaBuffer, {{"Hn", Hn}, {"Hc", Hc}}), Hn);
}

std::int32_t EvalBottomDenseZone(const ColumnFloorSettings& s, int Hn, int Hc) {
    return AtMost(EvalNarrow(s.bottomDenseZone, kFormulaBuffer, {{"Hn", Hn}, {"Hc", Hc}}), Hn);
}

std::int32_t EvalFormulaWithD(int d, const std::wstring& text) {
    return EvalNarrow(text, kFormulaBuffer, {{"d", d}});
}

std::int32_t EvalDefaultDowel(std::uint64_t floorId, int steel, int d, int seismic, int concrete) {
    // With a factor of 40 and d 20, Lae is 800 and the dowel 960. The formula is fixed, so no
    // setting changes it.
    const double lae = QueryColumnLae(floorId, seismic, concrete, steel, d, false);
    return EvalNarrow(L"1.2Lae", kFormulaBuffer, {{"d", d}, {"Lae", lae}});
}

std::int32_t EvalFormulaWithLae(int seismic, int concrete, int steel, int d, const std::wstring& text) {
    // Takes the grades as given, with no floor or project lookup for a 0.
    return EvalWide(text, {{"d", d}, {"Lae", QueryLae(seismic, concrete, steel, d)}});
}

std::int32_t EvalWideFormulaWithD(int d, const std::wstring& text) {
    return EvalWide(text, {{"d", d}});
}

std::int32_t EvalThroughLength(int H, const std::wstring& text) {
    return EvalNarrow(text, kThroughBuffer, {{"H", H}});
}

std::int32_t QueryLae(int seismic, int concrete, int steel, int d) {
    return d * LaeFactor(concrete, steel, seismic, d);
}

std::int32_t QueryColumnLae(std::uint64_t floorId, int seismic, int concrete, int steel, int d, bool hidden) {
    // Hidden columns take the wall's concrete grade, since the family picks which grade the floor
    // or project returns.
    const int family = hidden ? kConcreteFamilyWall : kConcreteFamilyColumn;
    // A floor id of 0, or one that finds no object, falls back to the project's grades. A grade
    // that is not 0 is kept in either branch.
    if (FindFloor(floorId) == nullptr) {
        if (seismic == 0) seismic = ProjectSeismicGrade();
        if (concrete == 0) concrete = ProjectConcreteGrade(family);
    } else {
        if (seismic == 0) seismic = FloorSeismicGrade(floorId);
        if (concrete == 0) concrete = FloorConcreteGrade(floorId, family);
    }
    return d * LaeFactor(concrete, steel, seismic, d);
}

std::int32_t QuerySlabLa(std::uint64_t floorId, int steel, int d) {
    // Slabs use the non-seismic La, so neither a seismic grade nor the diameter split enters the
    // query.
    const int concrete = FindFloor(floorId) == nullptr ? ProjectConcreteGrade(kConcreteFamilySlab)
                                                       : FloorConcreteGrade(floorId, kConcreteFamilySlab);
    std::int32_t factor = 0;
    if (sys::Document* document = OpenDocument()) document->Query(kQueryLa, &factor, concrete, steel);
    return d * factor;
}

std::int32_t GetLengthRounding(std::int32_t* unit) { return sys::ProjectLengthRounding(OpenDocument(), unit); }

std::int32_t RoundToModulus(std::int32_t unit, std::int32_t threshold, std::int32_t value) {
    return sys::RoundToUnit(unit, threshold, value);
}

std::int32_t GetCountRoundingThreshold() { return sys::ProjectCountRoundingThreshold(OpenDocument()); }

// With toTen, 234 becomes 230 and 235 becomes 240. Otherwise the moduli are parsed from the
// settings text on each call, and a text that yields none falls back to the same rounding.
std::int32_t RoundInnerStirrupSize(bool toTen, std::int32_t value) {
    if (toTen) return RoundToModulus(10, 4, value);
    std::vector<std::int32_t> moduli;
    const std::wstring& text = CurrentColumnSettings().innerStirrupModuli;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < L'0' || text[i] > L'9') {
            ++i;
            continue;
        }
        long long n = 0;
        // Once n reaches 1000 further digits are skipped but still consumed, so a long run cannot
        // overflow or be split into two numbers. The range check then discards it.
        for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
            if (n < 1000) n = n * 10 + (text[i] - L'0');
        if (n >= 10 && n <= 100) moduli.push_back(static_cast<std::int32_t>(n));
    }
    if (moduli.empty()) return RoundToModulus(10, 4, value);
    // The threshold is four tenths of the modulus: with 50 it is 20, so 220 drops to 200 and 221
    // rises to 250.
    if (moduli.size() == 1) return RoundToModulus(moduli[0], moduli[0] * 4 / 10, value);
    const std::int32_t base = value / 100 * 100;
    const std::int32_t rem = value % 100;
    // A remainder below every modulus snaps between the hundred below and the first modulus.
    std::int32_t lower = 0;
    std::int32_t upper = moduli.front();
    // Searches from the back for the last modulus not above the remainder, which relies on the
    // text listing them in ascending order. With 30, 50 and 80, a value of 265 lies between 250
    // and 280.
    for (std::size_t k = moduli.size(); k-- > 0;) {
        if (moduli[k] <= rem) {
            lower = moduli[k];
            upper = k + 1 < moduli.size() ? moduli[k + 1] : 100;
            break;
        }
    }
    // A tie goes up: 265 is 15 from both neighbours and becomes 280. Above the last modulus the
    // upper neighbour is the next hundred, so 290 becomes 300.
    return rem - lower < upper - rem ? base + lower : base + upper;
}

int QueryColumnJointType(sys::GradeDiameter bar) {
    // Starting at 0 means that without an open document the answer is a lap joint.
    std::int32_t code = 0;
    if (sys::Document* document = OpenDocument()) document->Query(kQueryJointType, &code, bar, 1);
    switch (code) {
    case 0: return kJointLap;
    case 1: return kJointSleeve;
    case 2: return kJointReverseSleeve;
    case 3: return kJointButtWeld;
    // Other codes pass through unchanged, so 4 and 5 land on the single and double weld kinds that
    // GetJointLength handles.
    default: return code;
    }
}

std::int32_t GetStockBarLength(sys::GradeDiameter bar) { return sys::ProjectStockLength(OpenDocument(), bar); }

std::int32_t QuerySlabCover() {
    std::uint8_t cover = 0;
    if (sys::Document* document = OpenDocument()) document->Query(kQueryCover, &cover, kFamilySlab);
    return cover;
}

} // namespace pellimor
