// Making one clipboard text format from another.
#include "platform/user/clipboard_text.h"

#include <climits>
#include <cstring>
#include <string>

#include "platform/kernel/codepage.h"
#include "platform/user/clipboard.h"

namespace platform {

namespace {

// ConvertClipboardText sends every source format through the wide string made here, so it needs no
// case for each pair of formats. An empty result stands both for empty text and for bytes that
// could not be converted.
std::wstring WideText(UINT format, const BYTE* bytes, std::size_t size) {
    std::wstring text;
    if (format == CF_UNICODETEXT) {
        // The division drops a trailing partial unit: with two-byte units, 7 bytes give 3.
        const std::size_t units = size / sizeof(wchar_t);
        text.reserve(units);
        for (std::size_t i = 0; i < units; ++i) {
            wchar_t c;
            std::memcpy(&c, bytes + i * sizeof(wchar_t), sizeof c); // the block need not be aligned
            if (c == 0) break;
            text.push_back(c);
        }
        return text;
    }
    std::size_t n = 0;
    while (n < size && bytes[n] != 0)
        ++n;
    // MultiByteToWideChar takes its length as an int and fails on a length of 0, so both cases
    // leave before the call.
    if (n == 0 || n > INT_MAX) return text;
    const auto* chars = reinterpret_cast<const char*>(bytes);
    const UINT codePage = format == CF_OEMTEXT ? CP_OEMCP : CP_ACP;
    // The call without a buffer only counts. As n leaves out the NUL, neither the count nor the
    // converted text includes one.
    const int wide = MultiByteToWideChar(codePage, 0, chars, static_cast<int>(n), nullptr, 0);
    if (wide <= 0) return text;
    text.resize(static_cast<std::size_t>(wide));
    MultiByteToWideChar(codePage, 0, chars, static_cast<int>(n), text.data(), wide);
    return text;
}

} // namespace

bool IsClipboardText(UINT format) {
    return format == CF_TEXT || format == CF_OEMTEXT || format == CF_UNICODETEXT;
}

std::vector<BYTE> ConvertClipboardText(UINT from, const BYTE* bytes, std::size_t size, UINT to) {
    const std::wstring text = WideText(from, bytes, size);
    std::vector<BYTE> block;
    if (to == CF_UNICODETEXT) {
        // The extra zero-filled unit is the terminator, so empty text still gives a block holding
        // one NUL.
        block.resize((text.size() + 1) * sizeof(wchar_t), 0);
        if (!text.empty()) std::memcpy(block.data(), text.data(), text.size() * sizeof(wchar_t));
        return block;
    }
    // The bound keeps the cast to int in range, and even four bytes for each unit would still fit
    // an int. Longer text yields just the terminator.
    if (!text.empty() && text.size() <= INT_MAX / 4) {
        const UINT codePage = to == CF_OEMTEXT ? CP_OEMCP : CP_ACP;
        const int n = static_cast<int>(text.size());
        const int size936 = WideCharToMultiByte(codePage, 0, text.data(), n, nullptr, 0, nullptr, nullptr);
        if (size936 > 0) {
            block.resize(static_cast<std::size_t>(size936));
            WideCharToMultiByte(codePage, 0, text.data(), n, reinterpret_cast<char*>(block.data()), size936,
                                nullptr, nullptr);
        }
    }
    // Empty, overlong and unconvertible text all arrive here with an empty block and leave as a
    // single NUL.
    block.push_back(0);
    return block;
}

} // namespace platform
