// The escape decoding and grade-symbol suffix filter of stored texts.
#include "tolvek/sys/builtin/text_escapes.h"

#include <cwchar>

namespace sys {

namespace {

// Makes one pass over the text, turning each accepted escape into a single character and then
// sending that character through a small state machine. A character is either emitted, held back
// for a suffix group, or used to close a group and rewrite the last emitted symbol. Decoding comes
// before the group test, so a group mark works the same whether it was typed as an escape or
// stands in the text as the character itself.
constexpr wchar_t kGroupOpen = 140;
constexpr wchar_t kGroupClose = 141;
constexpr wchar_t kFirstGrade = 130;
constexpr wchar_t kLastGrade = 139;

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

wchar_t Lower(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

// The symbol that a closed suffix group makes of the grade symbol before it, or 0 when
// the group means nothing.
wchar_t SuffixedSymbol(wchar_t symbol, const std::wstring& held) {
    if (held.size() == 2 && Lower(held[0]) == L'r' && Lower(held[1]) == L'h') return 137;
    if (held.size() != 1) return 0;
    switch (Lower(held[0])) {
    case L'e':
        return 134;
    case L'r':
        return 138;
    case L'f':
        return symbol <= 132 ? 135 : 136;
    default:
        return 0;
    }
}

} // namespace

std::wstring DecodeTextEscapes(const wchar_t* text, int count, bool anyCode) {
    std::wstring out;
    if (!text || count == 0) return out;
    std::size_t n = 0;
    if (count < 0) {
        n = std::wcslen(text);
    } else {
        // The bound is tested before the character is read, so a buffer of exactly count
        // characters needs no terminating NUL.
        while (n < static_cast<std::size_t>(count) && text[n] != L'\0')
            ++n;
    }

    bool inGroup = false;
    std::wstring held;
    for (std::size_t i = 0; i < n;) {
        wchar_t c = text[i];
        // All five characters must lie inside the text; a shorter tail such as "%%13" passes
        // through unchanged, one character at a time. After a failed match only one character is
        // consumed, so "%%%130" gives a percent sign followed by character 130.
        if (c == L'%' && i + 4 < n && text[i + 1] == L'%' && IsDigit(text[i + 2]) && IsDigit(text[i + 3]) &&
            IsDigit(text[i + 4]) &&
            (anyCode || (text[i + 2] == L'1' && (text[i + 3] == L'3' || text[i + 3] == L'4')))) {
            c = static_cast<wchar_t>((text[i + 2] - L'0') * 100 + (text[i + 3] - L'0') * 10 +
                                     (text[i + 4] - L'0'));
            i += 5;
        } else {
            ++i;
        }

        if (c == kGroupOpen) {
            inGroup = true;
            held.clear();
        } else if (c == kGroupClose) {
            // Nothing is emitted while a group is open, so the last output character is the one
            // before the group. Every replacement is itself a grade symbol, so groups can follow
            // each other: 130 with "f" becomes 135, and a further "r" makes it 138.
            if (inGroup && !out.empty() && out.back() >= kFirstGrade && out.back() <= kLastGrade) {
                const wchar_t symbol = SuffixedSymbol(out.back(), held);
                if (symbol != 0) out.back() = symbol;
            }
            inGroup = false;
            held.clear();
        } else if (inGroup) {
            held.push_back(c);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace sys
