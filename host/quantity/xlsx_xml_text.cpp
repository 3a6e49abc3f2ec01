// Byte-string writers for the XML parts of an xlsx package.

#include "host/quantity/xlsx_xml_text.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cwchar>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& bytes, char32_t c) {
    if (c < 0x80) {
        bytes += static_cast<char>(c);
    } else if (c < 0x800) {
        bytes += static_cast<char>(0xC0 | (c >> 6));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        bytes += static_cast<char>(0xE0 | (c >> 12));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (c >> 18));
        bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The characters below U+0020 and beyond U+FFFD that XML 1.0 has no place for (surrogates
// are taken care of where pairs are joined).
bool IsOutsideXml(char32_t c) {
    return (c < 0x20 && c != U'\t' && c != U'\n' && c != U'\r') || c == 0xFFFE || c == 0xFFFF;
}

// A cell's text keeps a carriage return only escaped: an XML reader makes a raw one (and a
// CR LF pair) a line feed.
bool NeedsCellEscape(char32_t c) { return IsOutsideXml(c) || c == U'\r'; }

bool IsHexDigit(wchar_t c) {
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

// "_x" + four hexadecimal digits + "_" at p: what a reader takes for an escaped character.
bool StartsEscape(const wchar_t* p) {
    if (p[0] != L'_' || (p[1] != L'x' && p[1] != L'X')) return false;
    for (int i = 2; i < 6; ++i)
        if (!IsHexDigit(p[i])) return false;
    return p[6] == L'_';
}

void AppendEscape(std::wstring& out, char32_t c) {
    wchar_t escape[8];
    std::swprintf(escape, 8, L"_x%04X_", static_cast<unsigned>(c));
    out += escape;
}

} // namespace

void AppendXmlText(std::string& bytes, const wchar_t* text) {
    if (!text) return;
    for (const wchar_t* p = text; *p != 0; ++p) {
        char32_t c = static_cast<char32_t>(*p);
        if (c >= 0x20 && c < 0x80 && c != U'"' && c != U'&' && c != U'\'' && c != U'<' && c != U'>') {
            bytes += static_cast<char>(c);
            continue;
        }
        switch (c) {
        case U'"': bytes += "&quot;"; continue;
        case U'&': bytes += "&amp;"; continue;
        case U'\'': bytes += "&apos;"; continue;
        case U'<': bytes += "&lt;"; continue;
        case U'>': bytes += "&gt;"; continue;
        default: break;
        }
        // Texts that came through UTF-16 may still hold surrogate pairs: they make one
        // code point. A surrogate without its partner, or a value beyond Unicode, has no
        // UTF-8 form and would make the part unreadable; it is written as U+FFFD.
        if (IsHighSurrogate(c) && IsLowSurrogate(static_cast<char32_t>(p[1]))) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(p[1]) - 0xDC00);
            ++p;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c) || c > 0x10FFFF) {
            c = kReplacement;
        } else if (IsOutsideXml(c)) {
            continue;
        }
        AppendUtf8(bytes, c);
    }
}

void AppendCellText(std::string& bytes, const wchar_t* text) {
    if (!text) return;
    // The cell limit counts UTF-16 units: a character beyond U+FFFF takes two.
    const std::size_t noteUnits = sizeof kXlsxCutNote / sizeof kXlsxCutNote[0] - 1;
    std::size_t units = 0;
    std::size_t length = 0;
    std::size_t fits = 0; // the characters that leave room for the note
    for (const wchar_t* p = text; *p != 0; ++p, ++length) {
        units += static_cast<char32_t>(*p) > 0xFFFF ? 2 : 1;
        if (units <= kXlsxCellTextLimit - noteUnits) fits = length + 1;
    }
    const bool cut = units > kXlsxCellTextLimit;
    std::size_t kept = cut ? fits : length;
    // A pair that came through UTF-16 is not split.
    if (cut && kept > 0 && IsHighSurrogate(static_cast<char32_t>(text[kept - 1]))) --kept;

    // Most texts need none of the escapes below: they go straight to AppendXmlText.
    bool plain = !cut;
    for (std::size_t i = 0; plain && i < kept; ++i) {
        const char32_t c = static_cast<char32_t>(text[i]);
        plain = !NeedsCellEscape(c) && !(c == U'_' && StartsEscape(text + i));
    }
    if (plain) {
        AppendXmlText(bytes, text);
        return;
    }

    std::wstring out;
    out.reserve(kept + noteUnits);
    for (std::size_t i = 0; i < kept; ++i) {
        const char32_t c = static_cast<char32_t>(text[i]);
        if (NeedsCellEscape(c))
            AppendEscape(out, c);
        else if (c == U'_' && StartsEscape(text + i))
            AppendEscape(out, U'_');
        else
            out += text[i];
    }
    if (cut) out += kXlsxCutNote;
    AppendXmlText(bytes, out.c_str());
}

void AppendFormatted(std::string& bytes, const char* format, ...) {
    char buffer[255];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n <= 0) return;
    bytes.append(buffer, static_cast<std::size_t>(n) < sizeof buffer ? static_cast<std::size_t>(n) : sizeof buffer - 1);
}

void AppendCellReference(std::string& bytes, std::uint32_t column, std::uint32_t row) {
    if (column > 16383) throw "err";
    if (column < 26) {
        bytes += static_cast<char>('A' + column);
    } else if (column < 702) {
        bytes += static_cast<char>('A' + (column - 26) / 26);
        bytes += static_cast<char>('A' + (column - 26) % 26);
    } else {
        bytes += static_cast<char>('A' + (column - 702) / 676);
        bytes += static_cast<char>('A' + ((column - 702) / 26) % 26);
        bytes += static_cast<char>('A' + (column - 702) % 26);
    }
    AppendDecimal(bytes, static_cast<long long>(row) + 1);
}

void AppendDecimal(std::string& bytes, long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    bytes.append(buffer, result.ptr);
}
