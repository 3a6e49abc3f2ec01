#include "tolvek/sys/plugin/trim_blanks.h"

#include <string_view>

namespace sys {

std::wstring TrimBlanks(const wchar_t* text) {
    if (text == nullptr) return std::wstring();
    const std::wstring_view s(text);
    const std::size_t first = s.find_first_not_of(L' ');
    if (first == std::wstring_view::npos) return std::wstring();
    const std::size_t last = s.find_last_not_of(L' ');
    return std::wstring(s.substr(first, last - first + 1));
}

} // namespace sys
