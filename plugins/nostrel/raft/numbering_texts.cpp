#include "plugins/nostrel/raft/numbering_texts.h"

#include <cstdlib>

namespace nostrel {

namespace {

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// A decimal number's digits one higher; the digits come without leading zeros. Digit by digit,
// so a run longer than any integer still counts on.
std::wstring NextNumber(std::wstring digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != L'9') {
            ++digits[i];
            return digits;
        }
        digits[i] = L'0';
    }
    return L"1" + digits;
}

} // namespace

int FormatNumberRange(std::int64_t from, std::int64_t to, std::wstring* out) {
    if (out == nullptr) return 0;
    const std::size_t before = out->size();
    const auto number = [out](std::int64_t v) {
        if (v != 0) out->append(std::to_wstring(v));
    };
    number(from);
    // A difference of 1 is two neighbours, which a range would not shorten.
    if (to != 0 && std::llabs(to - from) >= 2) {
        out->append(L"~");
        number(to);
    }
    return static_cast<int>(out->size() - before);
}

bool HasQueryPlaceholder(const wchar_t* text) {
    if (text == nullptr) return false;
    for (const wchar_t* p = text; *p != 0; ++p)
        if (*p == L'+' && (p[1] == L'?' || p[1] == L'？')) return true;
    return false;
}

bool ExpandIncrementPattern(std::wstring& pattern, std::wstring* out) {
    std::wstring text, next;
    bool counter = false;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (!IsDigit(pattern[i])) {
            text += pattern[i];
            next += pattern[i];
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < pattern.size() && IsDigit(pattern[end])) ++end;
        std::size_t first = i;
        while (first < end && pattern[first] == L'0') ++first;
        i = end;
        if (first == end) continue; // a number of 0 is no number
        const std::wstring number = pattern.substr(first, end - first);
        text += number;
        if (pattern.compare(end, 2, L"++") == 0) {
            counter = true;
            next += NextNumber(number) + L"++";
            i = end + 2;
        } else {
            next += number;
        }
    }
    if (!counter) return false;
    if (out != nullptr) *out = text;
    pattern = next;
    return true;
}

} // namespace nostrel
