// The character classes of the module's texts. Notations, names and typed values carry
// only the digits 0 to 9: std::iswdigit may take other digits under some locales, which no
// reader of these texts could turn into a number. Brackets come half-width or full-width,
// as an input method writes them.
#pragma once

namespace korvath {

inline bool IsDecimalDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

inline bool IsOpeningBracket(wchar_t c) {
    return c == L'(' || c == L'\uFF08';
}

inline bool IsClosingBracket(wchar_t c) {
    return c == L')' || c == L'\uFF09';
}

} // namespace korvath
