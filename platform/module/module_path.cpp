// Module paths: UTF-8 conversions, the program's path, and resolving a module name.
#include "platform/module/module_path.h"

#include <unistd.h>

#include <cstdint>
#include <vector>

#include "platform/kernel/case_insensitive_path.h"

namespace platform::module_detail {

// text must not be null; ResolveModulePath's callers check that first.
std::optional<std::string> WideToUtf8(LPCWSTR text) {
    std::string out;
    for (; *text != 0; ++text) {
        const auto c = static_cast<std::uint32_t>(*text);
        // Each wchar_t is taken as one whole code point, so surrogates are refused rather than
        // paired.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // U+4E2D becomes E4 B8 AD: its top 4 bits, then two groups of 6.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::wstring Utf8ToWide(std::string_view text) {
    std::wstring out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        std::uint32_t c = 0;
        // The smallest value that needs this many bytes. C0 AF decodes to 0x2F, below 0x80, so
        // this overlong spelling of '/' is refused.
        std::uint32_t least = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, c = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, c = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, c = lead & 0x07, least = 0x10000;
        } else {
            out += L'\xFFFD';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        for (int k = 0; k < extra; ++k, ++j) {
            // Stops on the offending byte without consuming it, so it is read again as a lead: E4
            // B8 41 gives one U+FFFD and then 'A'.
            if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) break;
            c = (c << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
        }
        const bool complete = j == i + 1 + static_cast<std::size_t>(extra);
        if (!complete || c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += L'\xFFFD'; // the lead byte and the continuation bytes taken with it
            i = j;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i = j;
    }
    return out;
}

std::string ProgramPath() {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return {};
        // readlink cuts a long path silently and adds no NUL. A completely filled buffer may hold
        // a cut path, so it is doubled and read again.
        if (static_cast<std::size_t>(n) < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(n));
        buffer.resize(buffer.size() * 2);
    }
}

std::optional<std::string> ResolveModulePath(LPCWSTR name) {
    auto path = WideToUtf8(name);
    if (!path || path->empty()) return std::nullopt;
    // Can be done bytewise, because every byte of a multi-byte UTF-8 sequence is 0x80 or above and
    // never equals a backslash.
    for (char& c : *path)
        if (c == '\\') c = '/';
    if ((*path)[0] == '/') return ResolvePathCase(*path);
    const std::string program = ProgramPath();
    const std::size_t slash = program.rfind('/');
    // Also taken when ProgramPath failed and answered an empty string.
    if (slash == std::string::npos) return std::nullopt;
    // slash + 1 keeps the separator: for a program /opt/app/main, the name sub\a.so gives
    // /opt/app/sub/a.so before the letter case is resolved.
    return ResolvePathCase(program.substr(0, slash + 1) + *path);
}

} // namespace platform::module_detail
