/*
 * Folds the many spellings of a notation into one small character set, so that a parser needs to
 * know only one form of each sign, and reads the digit runs left in it.
 */
#include "plugins/zelmont/beam/notation_text.h"

namespace zelmont {

namespace {

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

} // namespace

int NormaliseNotationText(wchar_t* text) {
    if (text == nullptr) return 0;
    int out = 0;
    int in = 0;
    while (text[in] != L'\0') {
        const wchar_t c = text[in];
        if (out == 0 && c == L' ') {
            ++in;
            continue;
        }
        // The CAD grade code "%%13d" stands for the grade letter of d.
        if (c == L'%' && text[in + 1] == L'%' && text[in + 2] == L'1' && text[in + 3] == L'3' &&
            IsDigit(text[in + 4])) {
            // For example, %%132 becomes C. The chained tests stop at the terminator, so a text
            // ending in a lone % is not read past its end.
            text[out++] = static_cast<wchar_t>(L'A' + (text[in + 4] - L'0'));
            in += 5;
            continue;
        }
        ++in;
        if (c == 142 || c == 143) continue;
        wchar_t r = c;
        if (c >= 130 && c <= 139) {
            r = static_cast<wchar_t>(L'A' + (c - 130));
        } else if (c >= 0xFF10 && c <= 0xFF19) {
            r = static_cast<wchar_t>(c - 0xFEE0);
        } else if (c >= 0xFF41 && c <= 0xFF5A) {
            r = static_cast<wchar_t>(c - 0xFF00); // full-width small letters fold to capitals
        } else if (c >= 0xFF21 && c <= 0xFF3A) {
            r = static_cast<wchar_t>(c - 0xFEE0);
        } else if (c == 0xA1A2 || c == 0x3001) {
            r = L'/';
        } else if (c == 0xFF08) {
            r = L'(';
        } else if (c == 0xFF09) {
            r = L')';
        } else if (c == 0x3002) {
            r = L'.';
        } else if (c == 0x00D7 || c == L'X' || c == L'*') {
            r = L'x';
        }
        // out never runs ahead of in, so writing in place cannot overwrite a character still to be
        // read.
        text[out++] = r;
    }
    while (out > 0 && text[out - 1] == L' ')
        --out;
    text[out] = L'\0';
    return out;
}

int ReadUnsignedInteger(const wchar_t* text, std::uint32_t* value) {
    if (text == nullptr || !IsDigit(text[0])) return 0;
    int n = 0;
    // Digits are appended to the preset: with 0, the text 25x60 gives 25 and returns 2; with 3,
    // the text 12 gives 312.
    std::uint32_t v = *value;
    while (IsDigit(text[n])) {
        v = v * 10u + static_cast<std::uint32_t>(text[n] - L'0');
        ++n;
    }
    *value = v;
    return n;
}

} // namespace zelmont
