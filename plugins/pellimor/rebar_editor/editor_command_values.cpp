/*
 * Turns the texts typed at the editor's prompts into integers that fit 32 bits, and builds the
 * prompts that show remembered texts. Digits are gathered in 64 bits and held to the range
 * afterwards, so an overlong number ends at the limit instead of wrapping. The functions keep no
 * state of their own.
 */
#include "plugins/pellimor/rebar_editor/editor_command_values.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "tolvek/ui/text/expression_evaluator.h"

namespace pellimor {

namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();

std::int32_t Held(std::int64_t v) {
    return static_cast<std::int32_t>(v < kIntMin ? kIntMin : v > kIntMax ? kIntMax : v);
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Digits from text[i] on as a number held to the int range; i moves past them.
std::int64_t DigitsAt(const std::wstring& text, std::size_t& i) {
    // Once v is past the range it stops growing, but i still moves on, so the rest of a long
    // number is not read as a second one.
    std::int64_t v = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        if (v <= kIntMax) v = v * 10 + (text[i] - L'0');
    return v;
}

} // namespace

std::optional<std::int32_t> EditorHookValue(const std::wstring& expression, int d) {
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", d);
    const double v = sys::EvaluateExpression(variables, expression.c_str(), &sys::ExpressionBuiltinFunction);
    if (v == DBL_MAX || !std::isfinite(v)) return std::nullopt;
    // Halves go upward: 2.5 becomes 3 and -2.5 becomes -2. The range is tested while the value is
    // still a double, because casting one that does not fit is undefined.
    const double rounded = std::floor(v + 0.5);
    if (rounded < static_cast<double>(kIntMin)) return Held(kIntMin);
    if (rounded > static_cast<double>(kIntMax)) return Held(kIntMax);
    return static_cast<std::int32_t>(rounded);
}

std::int32_t TopEndMarkOfHook(std::int32_t value) { return value == 0 ? 0xFFFF : value; }

std::wstring HookPrompt(const std::wstring& hookText) { return L"选择钢筋,弯钩<" + hookText + L">"; }

std::wstring DowelPrompt(const std::wstring& dowelText) { return L"选择钢筋,插筋长度<" + dowelText + L">"; }

std::wstring DowelTextOf(const std::wstring& typed) {
    std::wstring out = typed;
    for (wchar_t& c : out)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return out;
}

void ReadStubLengths(const std::wstring& typed, std::int32_t& first, std::int32_t& second) {
    bool seen = false;
    for (std::size_t i = 0; i < typed.size();) {
        if (!IsDigit(typed[i])) {
            ++i;
            continue;
        }
        // "1500,750" gives 1500 and 750, while "1500" alone leaves second as it was.
        const std::int32_t v = Held(DigitsAt(typed, i));
        (seen ? second : first) = v;
        seen = true;
    }
}

std::int32_t StaggeredStubLength(std::size_t i, std::size_t n, std::int32_t first, std::int32_t second) {
    // Keeps the unsigned subtraction below from wrapping. For n = 4 the indexes 0 to 3 get second,
    // first, second, first.
    if (i >= n) return first;
    return (n - 1 - i) % 2 == 0 ? first : second;
}

std::int32_t ReadExtendLength(const std::wstring& typed) {
    std::size_t i = 0;
    while (i < typed.size() && (typed[i] == L' ' || typed[i] == L'\t')) ++i;
    bool negative = false;
    // A digit must follow the sign directly: "-250" gives -250, but "- 250" gives 0.
    if (i < typed.size() && (typed[i] == L'-' || typed[i] == L'+')) negative = typed[i++] == L'-';
    if (i >= typed.size() || !IsDigit(typed[i])) return 0;
    const std::int64_t v = DigitsAt(typed, i);
    return Held(negative ? -v : v);
}

} // namespace pellimor
