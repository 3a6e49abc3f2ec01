/*
 * Produces bar numbers from patterns with counters. A single scan in Expand writes two strings
 * side by side: the number for the current object and the pattern for the next one. The public
 * functions differ only in which counters they accept and whether question marks reach the number.
 */
#include "plugins/nostrel/calc/raft_number_pattern.h"

#include <cwchar>

namespace nostrel {

namespace {

bool IsQuestion(wchar_t c) {
    return c == L'?' || c == L'\xFF1F';
}

// The counter's digits advanced by one, keeping leading zeros' width.
std::wstring Advanced(const std::wstring& digits) {
    std::wstring out = digits;
    int i = static_cast<int>(out.size()) - 1;
    for (; i >= 0; --i) {
        if (out[static_cast<std::size_t>(i)] != L'9') {
            ++out[static_cast<std::size_t>(i)];
            return out;
        }
        out[static_cast<std::size_t>(i)] = L'0';
    }
    // Reached only when all digits were 9: 99 has become 00 and grows to 100, whereas 09 already
    // returned as 10.
    return L"1" + out;
}

bool IsZero(const std::wstring& digits) {
    return digits.find_first_not_of(L'0') == std::wstring::npos;
}

// plusCount 1: counters followed by "+" (not "++"); 2: by "++". dropQuestions: "?" not right
// after a counter's digits is left out. Answers whether a counter was found.
bool Expand(std::wstring& pattern, std::wstring* number, int plusCount, bool dropQuestions) {
    if (pattern.size() > kNumberPatternLimit) pattern.resize(kNumberPatternLimit);
    std::wstring out, next;
    bool found = false;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const wchar_t c = pattern[i];
        if (c >= L'0' && c <= L'9') {
            std::size_t j = i;
            while (j < pattern.size() && pattern[j] >= L'0' && pattern[j] <= L'9')
                ++j;
            const std::wstring digits = pattern.substr(i, j - i);
            std::size_t pluses = 0;
            while (j + pluses < pattern.size() && pattern[j + pluses] == L'+')
                ++pluses;
            // The whole run of pluses is counted first, so "5++" is no counter for plusCount 1.
            const bool counter = !IsZero(digits) && (plusCount == 1 ? pluses == 1 : pluses >= 2);
            if (counter) {
                found = true;
                out += digits;
                next += Advanced(digits) + std::wstring(plusCount, L'+');
                // Skips just plusCount pluses; further ones are copied as plain text. With
                // plusCount 2, "5+++" gives 5+ and leaves 6+++.
                i = j + static_cast<std::size_t>(plusCount);
                continue;
            }
            out += digits;
            next += digits;
            i = j;
            continue;
        }
        next += c;
        // A dropped question mark stays in the pattern: "1+?#" gives 1# and leaves 2+?#.
        if (!(dropQuestions && IsQuestion(c))) out += c;
        ++i;
    }
    // Without a counter the number is the pattern itself, question marks included.
    if (!found) {
        *number = pattern;
        return false;
    }
    *number = out;
    pattern = next;
    return true;
}

} // namespace

std::wstring ExpandAutoNumber(std::wstring& pattern) {
    std::wstring number;
    Expand(pattern, &number, 1, false);
    return number;
}

bool ExpandDoublePlusNumber(std::wstring& pattern, std::wstring* number) {
    std::wstring copy = pattern;
    // Works on a copy because Expand cuts long patterns before it searches; on false the caller's
    // pattern stays whole.
    if (!Expand(copy, number, 2, false)) return false;
    pattern = copy;
    return true;
}

bool HasSameRebarMarker(const std::wstring& pattern) {
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i)
        if (pattern[i] == L'+' && IsQuestion(pattern[i + 1])) return true;
    return false;
}

std::wstring ExpandSameRebarNumber(std::wstring& pattern) {
    std::wstring number;
    Expand(pattern, &number, 1, true);
    return number;
}

} // namespace nostrel
