/*
 * Works out how long a bar's anchorage must be from the formula in its dot's text, then limits it
 * to the room in the support. Both steps fall back to a given length when a number is unusable.
 */
#include "plugins/pellimor/node/node_anchorage.h"

#include <cfloat>
#include <cmath>

#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace pellimor {
namespace {

// Beyond this a length is no anchorage; it also keeps the conversions to int defined.
constexpr double kLongestAnchorage = 1.0e8;

} // namespace

int RequiredNodeAnchorage(const DianJin_Base* dot, int seismic, int concrete) {
    if (dot == nullptr || dot->Label().empty()) return kNodeDefaultAnchorage;
    const int d = dot->Diameter();
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", d);
    sys::SetExpressionVariable(variables, "Lae", QueryLae(seismic, concrete, dot->Spec().grade, d));
    const double result = sys::EvaluateExpression(variables, dot->Label().c_str(), &sys::ExpressionBuiltinFunction);
    // DBL_MAX is treated as the evaluator's sign of failure. The size limit comes before the cast,
    // which is undefined for values outside int.
    if (result == DBL_MAX || !std::isfinite(result) || std::fabs(result) > kLongestAnchorage)
        return kNodeDefaultAnchorage;
    return static_cast<int>(std::trunc(result + 0.5));
}

int AnchorageBeforeFarFace(double distanceToFarFace, int required) {
    if (!std::isfinite(distanceToFarFace) || std::fabs(distanceToFarFace) > kLongestAnchorage) return required;
    // With 400 to the far face and 420 required, 400 + 0.5 − 25 = 375.5 is cut to 375; with 500
    // the 420 stands.
    const double available = std::fabs(distanceToFarFace) + 0.5 - kNodeSupportFarCover;
    return available < required ? static_cast<int>(std::trunc(available)) : required;
}

} // namespace pellimor
