// UTF-8 codec and case folding of the layer.
#include "platform/kernel/unicode_text.h"

#include <clocale>
#include <cstdint>
#include <cwctype>
#include <locale.h>

namespace platform {

bool AppendUtf8(std::string& out, const wchar_t* text, std::size_t n, bool strict) {
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t c = static_cast<std::uint32_t>(text[i]);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            if (strict) return false;
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return true;
}

bool AppendWide(std::wstring& out, const char* bytes, std::size_t n, bool strict) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    std::size_t i = 0;
    while (i < n) {
        unsigned b0 = s[i];
        if (b0 < 0x80) {
            out.push_back(static_cast<wchar_t>(b0));
            ++i;
            continue;
        }
        // Well-formed sequences (Unicode table 3-7): the lead byte fixes the length and the
        // range of the second byte, which excludes overlong forms, surrogates and values
        // above U+10FFFF; later bytes are 80..BF.
        int need = 0;
        unsigned lo = 0x80, hi = 0xBF;
        std::uint32_t cp = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            need = 1;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            need = 2;
            cp = b0 & 0x0F;
            if (b0 == 0xE0) lo = 0xA0;
            if (b0 == 0xED) hi = 0x9F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            need = 3;
            cp = b0 & 0x07;
            if (b0 == 0xF0) lo = 0x90;
            if (b0 == 0xF4) hi = 0x8F;
        }
        std::size_t j = i + 1;
        bool good = need > 0;
        for (int k = 0; good && k < need; ++k) {
            if (j >= n) {
                good = false;
                break;
            }
            unsigned b = s[j];
            unsigned kLo = k == 0 ? lo : 0x80, kHi = k == 0 ? hi : 0xBF;
            if (b < kLo || b > kHi) {
                good = false;
                break;
            }
            cp = (cp << 6) | (b & 0x3F);
            ++j;
        }
        if (!good) {
            if (strict) return false;
            out.push_back(static_cast<wchar_t>(0xFFFD));
        } else {
            out.push_back(static_cast<wchar_t>(cp));
        }
        i = j; // a bad byte that could start a new sequence is looked at again
    }
    return true;
}

std::string ToUtf8(std::wstring_view text) {
    std::string out;
    AppendUtf8(out, text.data(), text.size(), false);
    return out;
}

std::wstring FromUtf8(std::string_view bytes) {
    std::wstring out;
    AppendWide(out, bytes.data(), bytes.size(), false);
    return out;
}

wchar_t FoldCase(wchar_t c) {
    // The process locale is whatever the host set (or "C" in tests, where towlower knows
    // only ASCII); a locale object of our own gives the same answers everywhere.
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (utf8 == static_cast<locale_t>(nullptr))
        return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c), utf8));
}

} // namespace platform
