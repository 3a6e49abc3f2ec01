// Fuzz target for sys::EvaluateExpression: any text, read as UTF-8 and byte by byte, with a
// few variables; the evaluator must answer a value or DBL_MAX and never crash.
// fuzz-link: ui_text
#include <cfloat>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/kernel/codepage.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace {

const sys::ExpressionVariables& Variables() {
    static const sys::ExpressionVariables variables = [] {
        sys::ExpressionVariables v;
        sys::SetExpressionVariable(v, "d", 25);
        sys::SetExpressionVariable(v, "lae", 37);
        sys::SetExpressionVariable(v, "H", 250);
        sys::SetExpressionVariable(v, "Ln", 6000);
        sys::SetExpressionVariable(v, "w", 400);
        sys::SetExpressionVariable(v, "S", 10);
        sys::SetExpressionVariable(v, "x", -1);
        return v;
    }();
    return variables;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);

    // As UTF-8, the way formulas arrive from settings and model files (ill-formed
    // sequences become U+FFFD).
    std::wstring text;
    if (size > 0 && size < static_cast<std::size_t>(INT_MAX)) {
        const int n = MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(size), nullptr, 0);
        if (n > 0) {
            text.resize(static_cast<std::size_t>(n));
            const int written =
                MultiByteToWideChar(CP_UTF8, 0, bytes, static_cast<int>(size), text.data(), n);
            text.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
        }
    }
    sys::EvaluateExpression(Variables(), text.c_str(), sys::ExpressionBuiltinFunction);

    // Byte by byte, so that every code below 256 reaches the parser as it is.
    const std::wstring raw(data, data + size);
    sys::EvaluateExpression(Variables(), raw.c_str(), sys::ExpressionBuiltinFunction);
    sys::EvaluateExpression(Variables(), raw.c_str(), nullptr);
    return 0;
}
