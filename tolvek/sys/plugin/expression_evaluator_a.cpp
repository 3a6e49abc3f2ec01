#include "tolvek/sys/plugin/expression_evaluator_a.h"

#include <cfloat>
#include <cstring>
#include <string>

namespace sys {

double EvaluateExpressionA(const ExpressionVariables* variables, const char* text, ExpressionResolver resolver) {
    if (text == nullptr) return DBL_MAX;
    // Bytes are widened as unsigned values, so a byte above 127 stays what it is: no letter,
    // no digit, no blank.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const std::wstring wide(bytes, bytes + std::strlen(text));
    static const ExpressionVariables kNone;
    ExpressionParser parser(wide.c_str(), variables != nullptr ? *variables : kNone, resolver, false);
    return parser.Evaluate();
}

} // namespace sys
