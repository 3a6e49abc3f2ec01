// Reading the stub-length command's prompt text.
#include "plugins/pellimor/commands/stub_length_answer.h"

#include <cfloat>
#include <climits>
#include <cwchar>
#include <regex>

#include "tolvek/ui/text/expression_evaluator.h"

namespace pellimor {
namespace {

// A typed run of digits beyond an int is taken as the largest int rather than wrapped.
int DigitsValue(const std::wstring& digits) {
    long long value = 0;
    for (wchar_t c : digits) {
        value = value * 10 + (c - L'0');
        // Testing after each digit keeps the value far below the long long limit, however many
        // digits were typed.
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

double Evaluate(const std::wstring& text, double b, double h) {
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "b", b);
    sys::SetExpressionVariable(variables, "H", h);
    return sys::EvaluateExpression(variables, text.c_str(), sys::ExpressionBuiltinFunction);
}

} // namespace

std::wstring StubLengths::Prompt() const {
    wchar_t text[64];
    std::swprintf(text, 64, L"选择钢筋%d,%d", low, high);
    return text;
}

// The search accepts a pair anywhere in the text, but without a space: "1000,500" is fixed, while
// "1000, 500" goes on to the evaluator.
std::optional<StubLengthAnswer> StubLengthAnswer::Interpret(const std::wstring& text, StubLengths& lengths) {
    static const std::wregex pair(L"(\\d+),(\\d+)");
    std::wsmatch match;
    if (std::regex_search(text, match, pair)) {
        lengths.low = DigitsValue(match[1].str());
        lengths.high = DigitsValue(match[2].str());
        return StubLengthAnswer(true, text, lengths);
    }
    // DBL_MAX is the evaluator's sign of failure. This trial cannot vouch for each bar's own
    // values, so Length tests again.
    if (Evaluate(text, 100, 100) == DBL_MAX) return std::nullopt;
    return StubLengthAnswer(false, text, lengths);
}

// In fixed mode the elevation and current stub are ignored, and a value is always returned.
std::optional<double> StubLengthAnswer::Length(bool highStub, double bottomElevationMetres, double stub) const {
    if (fixed_) return highStub ? lengths_.high : lengths_.low;
    const double change = Evaluate(text_, bottomElevationMetres, stub);
    if (change == DBL_MAX) return std::nullopt;
    return change;
}

// With an offset of 500 and a bottom at 1250, a fixed 1000 gives 1500, and a change of 200 gives
// 1450.
double StubLengthAnswer::NewBottom(double bottom, double bottomOffset, double vertical) const {
    return fixed_ ? vertical + bottomOffset : bottom + vertical;
}

} // namespace pellimor
