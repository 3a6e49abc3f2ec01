/*
 * Turns a bar-end formula into whole millimetres, and reads the anchorage factor and the
 * foundation covers from the open document. EvaluateBarLength gets its anchorage from
 * QueryFloorLae, which finds the floor's two grades and leaves the factor and the product to
 * QueryLae. A formula that cannot be used and a missing document both end in 0, so a result of 0
 * does not tell a caller which it was.
 */
#include "plugins/haldric/common/bar_lengths.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "plugins/haldric/common/floor_levels.h"
#include "plugins/haldric/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/plugin/expression_evaluator_a.h"
#include "tolvek/sys/plugin/host_document.h"

namespace haldric {

namespace {

// The 8-bit buffer the formulas have always been converted into, terminator included.
constexpr std::size_t kFormulaBuffer = 30;
constexpr int kLargeDiameter = 26;

// The byte starts at 0, so without an open document the cover reads 0.
int ProjectCover(int entry) {
    std::uint8_t value = 0;
    if (sys::Document* document = sys::OpenDocument()) document->Query(9, &value, entry);
    return value;
}

} // namespace

int QueryLae(int seismicGrade, int concreteGrade, int grade, int diameter) {
    sys::Document* document = sys::OpenDocument();
    if (document == nullptr) return 0;
    int factor = 0;
    // The last argument changes between 25 and 26: a diameter of 25 passes 0, one of 26 passes 1.
    document->Query(4, &factor, concreteGrade, grade, seismicGrade, diameter >= kLargeDiameter ? 1 : 0);
    return diameter * factor;
}

int QueryFloorLae(int grade, int diameter, std::uint64_t floorId) {
    return QueryLae(FloorSeismicGrade(floorId), FloorFoundationGrade(floorId), grade, diameter);
}

int EvaluateBarLength(const std::wstring& formula, int grade, int diameter, std::uint64_t floorId) {
    if (formula.size() >= kFormulaBuffer) return 0;
    std::string text;
    for (wchar_t c : formula) {
        // Outside ASCII no character is a letter or digit of the 8-bit evaluator.
        if (c <= 0 || c > 0x7F) return 0;
        text.push_back(static_cast<char>(c));
    }
    // Lae is looked up for each formula, also for one like "10d" that does not use it.
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "Lae", QueryFloorLae(grade, diameter, floorId));
    sys::SetExpressionVariable(variables, "d", diameter);
    const double value = sys::EvaluateExpressionA(&variables, text.c_str(), sys::ExpressionBuiltinFunction);
    if (value == DBL_MAX || !std::isfinite(value)) return 0;
    // Converting a double beyond int's range is undefined in C++, so such a value is turned away
    // before the cast.
    if (std::abs(value) >= static_cast<double>(std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(value);
}

int FoundationBottomCover() {
    return ProjectCover(0);
}

int FoundationTopCover() {
    return ProjectCover(1);
}

} // namespace haldric
