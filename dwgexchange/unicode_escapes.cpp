/*
 * Converts between UTF-8 and "\U+XXXX" escapes, each way in one pass over the bytes. The two
 * directions are not exact inverses: encoding loses what it turns into '?', and an escape already
 * present in its input passes through as plain ASCII, to be decoded later like the others.
 */
#include "dwgexchange/unicode_escapes.h"

#include <cstdint>
#include <cstdio>

namespace exchange {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Has no four-byte form, so c must not exceed 0xffff; four hex digits cannot. U+4E2D takes the
// last branch and gives E4 B8 AD.
void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

} // namespace

std::string DecodeUnicodeEscapes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 6 < text.size() && (text[i + 1] == 'U' || text[i + 1] == 'u') &&
            text[i + 2] == '+') {
            std::uint32_t code = 0;
            bool hex = true;
            for (std::size_t k = 3; k < 7 && hex; ++k) {
                const int d = HexDigit(text[i + k]);
                hex = d >= 0;
                code = code << 4 | static_cast<std::uint32_t>(d < 0 ? 0 : d);
            }
            // On failure only the backslash is copied below, and the scan resumes at the next
            // character.
            if (hex && (code < 0xd800 || code > 0xdfff)) {
                AppendUtf8(out, code);
                // The loop's own ++i steps over the seventh character.
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string EncodeUnicodeEscapes(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        int length = b >= 0xf0 && b < 0xf8 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 0;
        std::uint32_t code = length == 4 ? b & 0x07 : length == 3 ? b & 0x0f : b & 0x1f;
        // Checked first, so the loop below cannot read past the end.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= s.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            valid = (c & 0xc0) == 0x80;
            code = code << 6 | (c & 0x3f);
        }
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(length);
        if (code > 0xffff) {
            out += '?';
            continue;
        }
        // Exactly "\U+", four digits and the closing zero; the check above keeps code to four
        // digits.
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(code));
        out += escape;
    }
    return out;
}

} // namespace exchange
