// Clipboard text and HTML conversions.
#include "platform/drivers/x11/clipboard_formats.h"

#include <climits>
#include <cstring>
#include <optional>

#include "platform/kernel/codepage.h"
#include "platform/kernel/unicode_text.h"

namespace platform::drivers::x11 {

namespace {

// The bytes of a block up to its first NUL.
std::string_view UpToNul(const std::vector<BYTE>& block) {
    // The scan is bounded by the block's size, so a block with no NUL is taken whole and an empty
    // one gives an empty view.
    const auto* bytes = reinterpret_cast<const char*>(block.data());
    std::size_t n = 0;
    while (n < block.size() && bytes[n] != 0)
        ++n;
    // The view borrows the block's bytes, so it must not outlive the block.
    return std::string_view(bytes, n);
}

// One "Key:number" line of the HTML Format header; nullopt when absent or not a number.
std::optional<std::size_t> HeaderValue(std::string_view header, std::string_view key) {
    std::size_t at = 0;
    // A hit counts only at the start of a line and with a colon right after it, so a key that is
    // part of a longer name is passed over and the search goes on behind it.
    while ((at = header.find(key, at)) != std::string_view::npos) {
        const bool lineStart = at == 0 || header[at - 1] == '\n' || header[at - 1] == '\r';
        std::size_t p = at + key.size();
        if (lineStart && p < header.size() && header[p] == ':') {
            ++p;
            std::size_t value = 0;
            std::size_t digits = 0;
            // At most twelve digits are read, which keeps the value below 10^12, well inside a
            // 64-bit size_t however long the run of digits is.
            while (p < header.size() && header[p] >= '0' && header[p] <= '9' && digits < 12) {
                value = value * 10 + static_cast<std::size_t>(header[p] - '0');
                ++p;
                ++digits;
            }
            // The first line with the key decides. "StartHTML:-1" has no digit after the colon and
            // so counts as absent, which sends HtmlFromHtmlFormat to the fragment offsets.
            if (digits == 0) return std::nullopt;
            return value;
        }
        at = p;
    }
    return std::nullopt;
}

} // namespace

std::string Utf8FromUnicodeBlock(const std::vector<BYTE>& block) {
    // Whole units only: with a 4-byte wchar_t, a block of 10 bytes gives 2 units and the last 2
    // bytes are left out.
    const std::size_t units = block.size() / sizeof(wchar_t);
    std::wstring text;
    text.reserve(units);
    for (std::size_t i = 0; i < units; ++i) {
        wchar_t c;
        // Copied byte by byte because a BYTE buffer need not hold wchar_t objects that may be read
        // through a cast pointer.
        std::memcpy(&c, block.data() + i * sizeof(wchar_t), sizeof c);
        if (c == 0) break;
        text.push_back(c);
    }
    return ToUtf8(text);
}

std::string Utf8FromAnsiBlock(const std::vector<BYTE>& block) {
    const std::string_view bytes = UpToNul(block);
    // The conversion takes its length as an int, so a longer text is refused before the cast below
    // could change its value.
    if (bytes.empty() || bytes.size() > INT_MAX) return {};
    const int n = static_cast<int>(bytes.size());
    // The first call has no output buffer and only measures; the second fills a string of exactly
    // that size. The length is passed explicitly because the view has no terminator.
    const int wide = MultiByteToWideChar(CP_GBK, 0, bytes.data(), n, nullptr, 0);
    if (wide <= 0) return {};
    std::wstring text(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_GBK, 0, bytes.data(), n, text.data(), wide);
    return ToUtf8(text);
}

std::vector<BYTE> UnicodeBlockFromUtf8(std::string_view utf8) {
    std::wstring text = FromUtf8(utf8);
    const std::size_t nul = text.find(L'\0');
    if (nul != std::wstring::npos) text.resize(nul);
    // One unit more than the text, zero-filled, is the terminator: "ab" gives 3 units, and empty
    // text gives a single zero unit.
    std::vector<BYTE> block((text.size() + 1) * sizeof(wchar_t), 0);
    if (!text.empty()) std::memcpy(block.data(), text.data(), text.size() * sizeof(wchar_t));
    return block;
}

std::vector<BYTE> AnsiBlockFromUtf8(std::string_view utf8) {
    std::wstring text = FromUtf8(utf8);
    const std::size_t nul = text.find(L'\0');
    if (nul != std::wstring::npos) text.resize(nul);
    std::vector<BYTE> block;
    // A character takes up to two bytes in this code page, so half of INT_MAX keeps the measured
    // size within an int.
    if (!text.empty() && text.size() <= INT_MAX / 2) {
        const int n = static_cast<int>(text.size());
        const int size = WideCharToMultiByte(CP_GBK, 0, text.data(), n, nullptr, 0, nullptr, nullptr);
        if (size > 0) {
            block.resize(static_cast<std::size_t>(size));
            WideCharToMultiByte(CP_GBK, 0, text.data(), n, reinterpret_cast<char*>(block.data()), size,
                                nullptr, nullptr);
        }
    }
    // Added on every path, so empty, overlong or unconvertible text still gives a valid block of
    // one zero byte.
    block.push_back(0);
    return block;
}

std::string Latin1FromUtf8(std::string_view utf8) {
    const std::wstring text = FromUtf8(utf8);
    std::string out;
    out.reserve(text.size());
    // wchar_t can be signed, hence the test against 0 too. U+00E9 becomes the byte 0xE9, U+20AC
    // becomes '?'.
    for (wchar_t c : text)
        out.push_back(c >= 0 && c <= 0xFF ? static_cast<char>(static_cast<unsigned char>(c)) : '?');
    return out;
}

std::string Utf8FromLatin1(std::string_view latin1) {
    std::wstring text;
    text.reserve(latin1.size());
    // Latin-1 bytes equal their code points. Without the step through unsigned char, a signed char
    // 0xE9 would widen to a negative value instead of U+00E9.
    for (char c : latin1)
        text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return ToUtf8(text);
}

std::string HtmlFromHtmlFormat(const std::vector<BYTE>& block) {
    const std::string_view all(reinterpret_cast<const char*>(block.data()), block.size());
    // The header is the text before the first tag.
    const std::string_view header = all.substr(0, std::min(all.find('<'), all.size()));
    auto span = [&](std::string_view startKey, std::string_view endKey) -> std::string {
        const auto start = HeaderValue(header, startKey);
        const auto end = HeaderValue(header, endKey);
        // Offsets count from the start of the block, header included. With start <= end <= size
        // the substr stays inside: 105 and 280 in a block of 300 bytes give 175 bytes.
        if (!start || !end || *start > *end || *end > all.size()) return {};
        return std::string(all.substr(*start, *end - *start));
    };
    std::string html = span("StartHTML", "EndHTML");
    // Reached when the first pair is absent, out of range or spans nothing.
    if (html.empty()) html = span("StartFragment", "EndFragment");
    return html;
}

} // namespace platform::drivers::x11
