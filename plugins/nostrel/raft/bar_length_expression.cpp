/*
 * Turns a length text into a number by asking the open document for two anchorage factors, scaling
 * them by the bar diameter and passing d, la and lae to the expression evaluator as variables.
 */
#include "plugins/nostrel/raft/bar_length_expression.h"

#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/common/host_access.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace nostrel {

namespace {
constexpr int kFoundationAnchorageQuery = 2;
constexpr int kSeismicAnchorageQuery = 4;
constexpr double kLargeBar = 25;
} // namespace

int EvaluateBarLength(const std::wstring& text, const sys::GradeDiameter& bar, int concreteGrade) {
    if (text.empty()) return 0;
    const double d = bar.Diameter();
    int la = 0, lae = 0;
    sys::Application* app = Host();
    if (sys::Document* document = app != nullptr ? app->GetDocument() : nullptr) {
        // A 25 mm bar still counts as ordinary; 28 mm sets the flag.
        const int large = d > kLargeBar ? 1 : 0;
        document->Query(kFoundationAnchorageQuery, &la, concreteGrade, static_cast<int>(bar.grade), large);
        document->Query(kSeismicAnchorageQuery, &lae, concreteGrade, static_cast<int>(bar.grade),
                        FloorSeismicGrade(0), large);
    }
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", d);
    // The queried factor is a multiple of d: 35 with a 20 mm bar gives la = 700.
    sys::SetExpressionVariable(variables, "la", la * d);
    sys::SetExpressionVariable(variables, "lae", lae * d);
    const double v = sys::EvaluateExpression(variables, text.c_str(), &sys::ExpressionBuiltinFunction);
    // Written as a negated range test so that NaN also gives 0; casting such a value to int would
    // be undefined.
    if (!(v > -2147483648.0 && v < 2147483647.0)) return 0;
    return static_cast<int>(v);
}

} // namespace nostrel
