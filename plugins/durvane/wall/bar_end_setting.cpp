// The end-setting notation of a wall horizontal bar.
#include "plugins/durvane/wall/bar_end_setting.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "tolvek/ui/text/expression_evaluator.h"

namespace durvane {

namespace {

// Turns the text typed for one end of a bar into new hooks, a new end kind or both. Empty text and
// the fixed symbols are settled first; other text is searched for one or two numbers, cut after
// the first, and each piece is evaluated as a formula of d. The hooks and the kind change only
// once every piece has evaluated, so a formula that fails leaves the bar as it was. The joint
// adjustment at the end is a separate step that works on the hooks already set.
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Where each number of the text ends, read as -?digits(.digits)? from the left; at most two.
std::vector<std::size_t> NumberEnds(const std::wstring& text) {
    // Each end is the offset just past the last digit: "10d,(-90)" gives 2 and 8, so the d after
    // the 10 is not part of the first number.
    std::vector<std::size_t> ends;
    std::size_t i = 0;
    while (i < text.size() && ends.size() < 2) {
        std::size_t j = i;
        if (text[j] == L'-' && j + 1 < text.size() && IsDigit(text[j + 1])) ++j;
        if (!IsDigit(text[j])) {
            ++i;
            continue;
        }
        while (j < text.size() && IsDigit(text[j])) ++j;
        // A point counts only with a digit after it, so "10." ends at 2 and "1.5" at 3.
        if (j + 1 < text.size() && text[j] == L'.' && IsDigit(text[j + 1])) {
            ++j;
            while (j < text.size() && IsDigit(text[j])) ++j;
        }
        ends.push_back(j);
        i = j;
    }
    return ends;
}

// The token's value with d = the diameter, rounded half away from zero; none when it does not
// evaluate or lies beyond what a hook length can hold.
std::optional<std::int32_t> Value(const std::wstring& token, double diameter) {
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", diameter);
    const double v = sys::EvaluateExpression(variables, token.c_str(), &sys::ExpressionBuiltinFunction);
    if (v == DBL_MAX || !std::isfinite(v)) return std::nullopt;
    const double rounded = std::round(v);
    // The limit keeps the cast, and the std::abs that callers apply later, well inside the int32
    // range.
    if (!(rounded > -1e9 && rounded < 1e9)) return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

int Sign(std::int32_t v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// 1, 2 or 3 for a bend of 90, 135 or 180 degrees, else 0.
int BendCode(std::int32_t degrees) {
    // The sign is dropped here; callers multiply it back in to give the side of the bend.
    switch (std::abs(degrees)) {
    case 90: return 1;
    case 135: return 2;
    case 180: return 3;
    default: return 0;
    }
}

int SymbolOf(const std::wstring& t) {
    // The whole text is compared, so "-" is a symbol while "-90" goes on to the number reading.
    if (t == L"T" || t == L"t" || t == L"-") return 4;
    if (t == L"F" || t == L"f" || t == L"--") return 5;
    if (t == L"S" || t == L"s" || t == L"+/") return 6;
    if (t == L"FS" || t == L"fs" || t == L"-/") return 7;
    if (t == L"+") return 20;
    return 0;
}

} // namespace

EndSettingResult ApplyEndSetting(const wchar_t* text, double diameter, bool farEnd, BarEndForm end) {
    if (end.hooks == nullptr || end.kind == nullptr) return EndSettingResult::kUnchanged;
    std::vector<QiangBarBend>& hooks = *end.hooks;
    const std::wstring t = text != nullptr ? text : L"";
    if (t.empty()) {
        // Only the side changes: lengths and the end kind stay, and an end without hooks still
        // answers kSymbol.
        for (QiangBarBend& hook : hooks) hook.angle = -hook.angle;
        return EndSettingResult::kSymbol;
    }
    if (const int symbol = SymbolOf(t); symbol != 0) {
        hooks.clear();
        *end.kind = static_cast<std::int8_t>(symbol);
        return EndSettingResult::kSymbol;
    }
    const std::vector<std::size_t> ends = NumberEnds(t);
    if (ends.empty()) return EndSettingResult::kUnchanged;
    const bool kindText = t.back() == L')';
    if (ends.size() == 1) {
        const std::optional<std::int32_t> n = Value(t, diameter);
        if (!n) return EndSettingResult::kUnchanged;
        if (kindText) {
            hooks.clear();
            if (const int code = BendCode(*n); code != 0) *end.kind = static_cast<std::int8_t>(Sign(*n) * code);
            return EndSettingResult::kNumeric;
        }
        // The side has to be read before the hooks are cleared. With a first hook at -90, "150"
        // gives -90 again with length 150, and "-150" turns it to 90.
        const int side = hooks.empty() || hooks.front().angle >= 1 ? 1 : -1;
        hooks.clear();
        *end.kind = 0;
        if (*n != 0) hooks.push_back({side * Sign(*n) * 90, std::abs(*n)});
        return EndSettingResult::kNumeric;
    }
    std::size_t split = ends[0];
    // The d belongs to the first formula: "10d/150" splits into "10d" and "150".
    if (split < t.size() && t[split] == L'd') ++split;
    const std::wstring first = t.substr(0, split);
    // One separator is skipped, but a minus stays as the sign of the second number: "150-200"
    // gives 150 and -200.
    if (split < t.size() && t[split] != L'-' && !IsDigit(t[split])) ++split;
    const std::wstring second = t.substr(split);
    const std::optional<std::int32_t> f = Value(first, diameter);
    const std::optional<std::int32_t> g = Value(second, diameter);
    if (!f || !g) return EndSettingResult::kUnchanged;
    hooks.clear();
    if (*f != 0) hooks.push_back({Sign(*f) * 90, std::abs(*f)});
    // With diameter 20, "10d,(-90)" first sets a hook of 90 degrees and length 200; the -90 then
    // gives kind 1 at the start end and -1 at the far end.
    if (kindText) {
        // The far end is seen from the other side of the bar.
        if (const int code = BendCode(*g); code != 0)
            *end.kind = static_cast<std::int8_t>((farEnd ? Sign(*g) : -Sign(*g)) * code);
    } else {
        *end.kind = 0;
        // "150/200" bends both hooks to 90 at the start end, but to 90 and -90 at the far end.
        if (*g != 0) hooks.push_back({(farEnd ? -Sign(*g) : Sign(*g)) * 90, std::abs(*g)});
    }
    return EndSettingResult::kNumeric;
}

void AdjustLastJointForEndHook(std::vector<QiangBarJoint>& joints, const std::vector<QiangBarBend>& hooks,
                               std::int32_t reverseThreadAbove) {
    if (joints.empty() || hooks.empty()) return;
    std::int32_t& kind = joints.back().kind;
    // Only the first hook counts, and a length equal to the limit is already long.
    const bool longHook = hooks.front().length >= reverseThreadAbove;
    // The sign is kept: -2 becomes -6 for a long hook and goes back to -2 for a short one. Other
    // kinds stay as they are.
    if (std::abs(kind) == 2 && longHook) kind = kind < 0 ? -6 : 6;
    else if (std::abs(kind) == 6 && !longHook) kind = kind < 0 ? -2 : 2;
}

} // namespace durvane
