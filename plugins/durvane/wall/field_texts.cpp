/*
 * Trims typed texts and tests their form one character at a time, taking only the digits 0 to 9,
 * so a blank or a sign fails the test.
 */
#include "plugins/durvane/wall/field_texts.h"

#include <cwchar>

#include "tolvek/sys/plugin/trim_blanks.h"

namespace durvane {

namespace {

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

} // namespace

std::wstring TrimSpaces(const std::wstring& text) {
    return sys::TrimBlanks(text.c_str());
}

bool IsSpecText(const std::wstring& text) {
    if (text.size() == 3 && text[0] == L'C' && IsDigit(text[1]) && IsDigit(text[2])) return true;
    int runs = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == start) return false;
        ++runs;
        if (i == text.size()) break;
        if (text[i] != L'*') return false;
        ++i;
        // A star must be followed by digits: "240*115*" is refused here, while "240*115*53" leaves
        // at the break with three runs.
        if (i == text.size()) return false;
    }
    return runs == 3;
}

} // namespace durvane
