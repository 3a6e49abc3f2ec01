// Reading the column settings page's typed rows.
#include "plugins/pellimor/settings/column_settings_texts.h"

#include <algorithm>
#include <climits>
#include <regex>
#include <vector>

namespace pellimor {

int SettingsLeadingInteger(const wchar_t* text) {
    if (text == nullptr) return 0;
    const wchar_t* p = text;
    while (*p == L' ' || *p == L'\t') ++p;
    bool negative = false;
    if (*p == L'-' || *p == L'+') negative = *p++ == L'-';
    long long value = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p) {
        value = std::min<long long>(value * 10 + (*p - L'0'), static_cast<long long>(INT_MAX) + 1);
    }
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

int ReverseThreadHookFromText(const std::wstring& text) {
    if (text == L"不使用") return INT_MAX;
    if (text.size() < 5) return SettingsLeadingInteger(text.c_str());
    return SettingsLeadingInteger(text.c_str() + 4);
}

std::wstring InnerStirrupModulusFromText(const std::wstring& text, const std::wstring& current) {
    if (SettingsLeadingInteger(text.c_str()) == 0) return L"";
    static const std::wregex digits(L"\\d+");
    std::vector<int> kept;
    for (auto it = std::wsregex_iterator(text.begin(), text.end(), digits); it != std::wsregex_iterator(); ++it) {
        const std::wstring run = it->str();
        if (run.size() > 4) continue; // far above 100
        const int value = std::stoi(run);
        if (value >= 10 && value <= 100) kept.push_back(value);
    }
    if (kept.empty()) return current;
    std::sort(kept.begin(), kept.end());
    std::wstring field;
    for (int v : kept) field += (field.empty() ? L"" : L",") + std::to_wstring(v);
    return field;
}

} // namespace pellimor
