/*
 * Splits a typed numbering pattern into its parts and returns the start number, leaving the parts
 * other than the whole text untouched when it does not match.
 */
#include "plugins/gravik/common/number_pattern.h"

#include <regex>

#include "plugins/gravik/common/host_access.h"
#include "tolvek/sys/app/application.h"

namespace gravik {

int ParseNumberPattern(const std::wstring& text, NumberPattern& pattern) {
    if (text.empty()) {
        if (sys::Application* app = Host()) app->ShowPrompt(L"?没有起始编号");
        return -1;
    }
    pattern.whole = text;
    const std::size_t plus = text.find(L'+');
    if (plus == std::wstring::npos || plus < 1 || plus > 9999) return 0;
    // The suffix needs at least one non-digit. "B1+#" splits into "B", 1, "+" and "#", while
    // "B1++" yields marks "+" and suffix "+".
    static const std::wregex kPattern(L"(\\D+)?(\\d+)([+?？]+)?(\\D+)", std::regex::ECMAScript);
    std::wsmatch m;
    if (!std::regex_search(text, m, kPattern)) return 0;
    pattern.prefix = m[1].matched ? m[1].str() : std::wstring();
    pattern.marks = m[3].matched ? m[3].str() : std::wstring();
    pattern.suffix = m[4].str();
    // The start number, truncated to what an int holds.
    const std::wstring digits = m[2].str();
    long long value = 0;
    for (wchar_t c : digits) {
        value = value * 10 + (c - L'0');
        // Returning here also keeps a long digit run from overflowing the 64-bit value.
        if (value > 2147483647LL) return 2147483647;
    }
    return static_cast<int>(value);
}

} // namespace gravik
