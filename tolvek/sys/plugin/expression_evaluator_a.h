// sys::EvaluateExpressionA: the rule-text evaluator over 8-bit texts, for rule code that
// keeps its texts narrow. The grammar is the wide evaluator's, without remarks.
#pragma once

#include "tolvek/ui/text/expression_evaluator.h"

namespace sys {

// The value of the whole text, or DBL_MAX (no value) when it is not a valid expression or an
// error is thrown while evaluating it. Each byte is one character: only ASCII letters and
// digits count as such, and "[" is an ordinary (and thus wrong) character. A null text is an
// error; null variables are an empty set.
double EvaluateExpressionA(const ExpressionVariables* variables, const char* text, ExpressionResolver resolver);

} // namespace sys
