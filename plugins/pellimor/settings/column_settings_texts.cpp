// Reading the column settings page's typed rows.
#include "plugins/pellimor/settings/column_settings_texts.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "plugins/pellimor/common/starts_with_number.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {
namespace {

// Both limits are inclusive: a run of 10 or of 100 is kept.
constexpr int kLeastModulus = 10;
constexpr int kMostModulus = 100;
// The choice's words before its number: "弯钩大于".
constexpr std::size_t kWordsBeforeHook = 4;

} // namespace

std::int32_t ReverseThreadHookFromText(std::wstring_view text) {
    if (text == L"不使用") return INT32_MAX;
    const std::wstring typed(text);
    // The size test also keeps the jump of four characters inside the text; exactly four
    // characters are read from the start.
    if (typed.size() < kWordsBeforeHook + 1 || StartsWithNumber(typed.c_str()))
        return sys::ReadTypedLeadingInt32(typed.c_str());
    return sys::ReadTypedLeadingInt32(typed.c_str() + kWordsBeforeHook);
}

std::optional<std::wstring> InnerStirrupModulusFromText(std::wstring_view text) {
    const std::wstring typed(text);
    // This test comes before any run is looked at, so "0,20" clears the field although 20 would be
    // kept.
    if (sys::ReadTypedLeadingInt32(typed.c_str()) == 0) return std::wstring();
    std::vector<int> kept;
    for (std::size_t i = 0; i < typed.size();) {
        if (typed[i] < L'0' || typed[i] > L'9') {
            ++i;
            continue;
        }
        long long run = 0;
        // Digits past the limit are consumed but no longer added, so a run of any length cannot
        // overflow: "123456" stops at 123 and is then dropped as too large.
        for (; i < typed.size() && typed[i] >= L'0' && typed[i] <= L'9'; ++i)
            if (run <= kMostModulus) run = run * 10 + (typed[i] - L'0');
        if (run >= kLeastModulus && run <= kMostModulus) kept.push_back(static_cast<int>(run));
    }
    if (kept.empty()) return std::nullopt;
    // Sorting leaves duplicates in: "30,10,20,10" becomes "10,10,20,30".
    std::sort(kept.begin(), kept.end());
    std::wstring field;
    for (int v : kept) field += (field.empty() ? L"" : L",") + std::to_wstring(v);
    return field;
}

} // namespace pellimor
