// UTF-8 encoding and decoding of wide text and the locale-independent case folding that the
// layer's comparisons use (lstrcmpiW, clipboard format names, FindFirstFileW patterns).
// Internal to the layer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Appends the UTF-8 form of n wide characters. A value that is no Unicode scalar value (a
// surrogate, a negative value or one above U+10FFFF) becomes U+FFFD, or, when `strict`,
// stops the conversion with false.
bool AppendUtf8(std::string& out, const wchar_t* text, std::size_t n, bool strict);

// Appends the wide form of n UTF-8 bytes. Each ill-formed sequence (its maximal valid prefix,
// or one byte) becomes one U+FFFD, or, when `strict`, stops the conversion with false.
bool AppendWide(std::wstring& out, const char* bytes, std::size_t n, bool strict);

// Convenience forms of the two above, replacing what is ill-formed.
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view bytes);

// The lower-case form of a character by the Unicode tables, whatever the process locale is.
wchar_t FoldCase(wchar_t c);

} // namespace platform
