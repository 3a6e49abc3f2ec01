// Fuzz target for sys::EvaluateExpressionA: any bytes as an 8-bit rule text, with and
// without variables and a resolver; the evaluator must answer a value or DBL_MAX and never
// crash or overflow its stack.
// fuzz-link: sys_plugin
#include <cstddef>
#include <cstdint>
#include <string>

#include "tolvek/sys/plugin/expression_evaluator_a.h"

namespace {

const sys::ExpressionVariables& Variables() {
    static const sys::ExpressionVariables variables = [] {
        sys::ExpressionVariables v;
        sys::SetExpressionVariable(v, "d", 25);
        sys::SetExpressionVariable(v, "lae", 37);
        sys::SetExpressionVariable(v, "la", 35);
        sys::SetExpressionVariable(v, "H", 250);
        sys::SetExpressionVariable(v, "Ln", 6000);
        sys::SetExpressionVariable(v, "hc", 600);
        sys::SetExpressionVariable(v, "w", 400);
        return v;
    }();
    return variables;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The text ends at its first NUL, as a C string does.
    const std::string text(reinterpret_cast<const char*>(data), size);
    sys::EvaluateExpressionA(&Variables(), text.c_str(), sys::ExpressionBuiltinFunction);
    sys::EvaluateExpressionA(nullptr, text.c_str(), nullptr);
    return 0;
}
