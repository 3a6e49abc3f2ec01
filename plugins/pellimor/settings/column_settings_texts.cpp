// Reading the column settings page's typed rows.
#include "plugins/pellimor/settings/column_settings_texts.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "plugins/pellimor/common/host_access.h"

namespace pellimor {
namespace {

constexpr ui::NumberField kReverseThreadField{L"反丝", static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX),
                                              0, L"mm"};
constexpr ui::NumberField kModulusField{L"内箍取整模数", 10.0, 100.0, 0, nullptr};

std::wstring_view Trimmed(std::wstring_view text) {
    constexpr std::wstring_view kBlanks = L" \t\u3000";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::wstring_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

} // namespace

std::optional<double> ReadSettingsNumber(const ui::NumberField& field, std::wstring_view typed) {
    const ui::TypedNumber read = ui::ReadTypedNumber(field, typed);
    if (!read.message.empty()) ShowWarning(read.message, field.name);
    if (!read.taken) return std::nullopt;
    return read.value;
}

std::optional<std::int32_t> ReverseThreadHookFromText(std::wstring_view text) {
    constexpr std::wstring_view kUnused = L"不使用", kBefore = L"弯钩大于", kAfter = L"时";
    std::wstring_view number = Trimmed(text);
    if (number == kUnused) return INT32_MAX;
    if (number.size() >= kBefore.size() + kAfter.size() && number.starts_with(kBefore) && number.ends_with(kAfter))
        number = number.substr(kBefore.size(), number.size() - kBefore.size() - kAfter.size());
    const std::optional<double> hook = ReadSettingsNumber(kReverseThreadField, number);
    if (!hook) return std::nullopt;
    return static_cast<std::int32_t>(*hook);
}

std::optional<std::wstring> InnerStirrupModulusFromText(std::wstring_view text) {
    if (Trimmed(text).empty()) return std::wstring();
    std::vector<int> kept;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find_first_of(L",，", start);
        const std::optional<double> modulus = ReadSettingsNumber(kModulusField, text.substr(start, comma - start));
        if (!modulus) return std::nullopt;
        kept.push_back(static_cast<int>(*modulus));
        if (comma == std::wstring_view::npos) break;
        start = comma + 1;
    }
    std::sort(kept.begin(), kept.end());
    std::wstring field;
    for (int v : kept) field += (field.empty() ? L"" : L",") + std::to_wstring(v);
    return field;
}

} // namespace pellimor
