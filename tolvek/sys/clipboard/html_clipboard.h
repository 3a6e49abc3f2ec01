// Tables copied to the clipboard as HTML: wide text appended as UTF-8 to a byte vector, and
// the vector put on the open clipboard in the "HTML Format".
#pragma once

#include <cstdint>
#include <vector>

namespace sys {

// Appends the UTF-8 form of the NUL-terminated text (nothing for a null or empty text, or
// one that does not convert) and returns the same vector, so that calls can be chained.
std::vector<std::uint8_t>& AppendUtf8(std::vector<std::uint8_t>& bytes, const wchar_t* text);

// Wraps the bytes, an HTML fragment, in the "HTML Format" header and hands them to the
// clipboard, which the caller has opened; then empties the vector. An empty vector leaves
// the clipboard unchanged.
void SetClipboardHtml(std::vector<std::uint8_t>& fragment);

} // namespace sys
