#include "plugins/korvath/notation/wide_text.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>
#include <vector>

namespace korvath::notation {

namespace detail {

std::size_t FormatWideTextV(wchar_t* buffer, std::size_t capacity, const wchar_t* format, ...)
{
    if (buffer == nullptr || capacity == 0) return 0;
    buffer[0] = L'\0';
    if (format == nullptr) return 0;
    // vswprintf answers -1 both for a result that does not fit and for an encoding error, and
    // leaves the buffer unspecified then; so the text is made in a scratch buffer that grows
    // until it fits, and only what fits is copied.
    constexpr std::size_t kLimit = std::size_t{1} << 20;
    std::vector<wchar_t> scratch(std::clamp(capacity, std::size_t{256}, kLimit));
    int written = -1;
    while (true) {
        va_list args;
        va_start(args, format);
        written = std::vswprintf(scratch.data(), scratch.size(), format, args);
        va_end(args);
        if (written >= 0 || scratch.size() >= kLimit) break;
        scratch.resize(scratch.size() * 2);
    }
    if (written < 0) return 0;
    std::size_t n = static_cast<std::size_t>(written);
    if (n > capacity - 1) n = capacity - 1;
    for (std::size_t i = 0; i < n; ++i) buffer[i] = scratch[i];
    buffer[n] = L'\0';
    return n;
}

} // namespace detail

std::size_t FindWChar(std::wstring_view text, wchar_t c)
{
    if (c == L'\0') return std::wstring_view::npos;
    for (std::size_t i = 0; i < text.size() && text[i] != L'\0'; ++i)
        if (text[i] == c) return i;
    return std::wstring_view::npos;
}

} // namespace korvath::notation
