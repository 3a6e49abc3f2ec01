// The C-style helpers for wide-character buffers that the notation code and its callers
// share: bounded printf-style formatting and a character search.
#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace korvath::notation {

namespace detail {
std::size_t FormatWideTextV(wchar_t* buffer, std::size_t capacity, const wchar_t* format, ...);
} // namespace detail

// swprintf into `buffer`, which holds `capacity` characters: a longer result is cut to
// capacity - 1 characters, and the buffer is always terminated (a null buffer or a capacity
// of 0 takes nothing). The characters written. A result that cannot be formatted (an
// encoding error, or more than a million characters) leaves the buffer empty. Only numbers
// and wide C strings may be passed: anything else is refused when the call is compiled.
template <typename... Args>
std::size_t FormatWideText(wchar_t* buffer, std::size_t capacity, const wchar_t* format, Args... args)
{
    static_assert(((std::is_arithmetic_v<Args> || std::is_same_v<Args, const wchar_t*> ||
                    std::is_same_v<Args, wchar_t*>)&&...),
                  "FormatWideText takes numbers and wide C strings only");
    return detail::FormatWideTextV(buffer, capacity, format, args...);
}

// The position of the first `c` in `text`, which ends at its first NUL or at the end of the
// view; npos when it does not occur (also for c = NUL).
std::size_t FindWChar(std::wstring_view text, wchar_t c);

} // namespace korvath::notation
