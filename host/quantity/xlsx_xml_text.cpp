// Byte-string writers for the XML parts of an xlsx package.

#include "host/quantity/xlsx_xml_text.h"

#include <cstdarg>
#include <cstdio>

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

} // namespace

void AppendXmlText(std::string& bytes, const wchar_t* text) {
    if (!text) return;
    for (const wchar_t* p = text; *p != 0; ++p) {
        char32_t c = static_cast<char32_t>(*p);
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
        }
        AppendUtf8(bytes, c);
    }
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
    AppendFormatted(bytes, "%llu", static_cast<unsigned long long>(row) + 1);
}
