// Conversions between the clipboard blocks of this program and what X selections carry.
// Blocks: CF_UNICODETEXT holds wchar_t text and CF_TEXT code-page-936 text, each up to its
// first NUL (or the end of the block); "HTML Format" holds the HTML behind a header of byte
// offsets. Selections carry UTF-8 (UTF8_STRING), ISO Latin-1 (STRING) and plain HTML
// (text/html). Every reader here takes its input as hostile: no length or offset in it is
// trusted. Internal to platform/drivers/x11.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform::drivers::x11 {

std::string Utf8FromUnicodeBlock(const std::vector<BYTE>& block);
std::string Utf8FromAnsiBlock(const std::vector<BYTE>& block);
// NUL-terminated blocks; characters that code page 936 lacks become '?'.
std::vector<BYTE> UnicodeBlockFromUtf8(std::string_view utf8);
std::vector<BYTE> AnsiBlockFromUtf8(std::string_view utf8);

// STRING is ISO Latin-1: characters above U+00FF become '?'.
std::string Latin1FromUtf8(std::string_view utf8);
std::string Utf8FromLatin1(std::string_view latin1);

// The HTML document of an "HTML Format" block (StartHTML to EndHTML, else StartFragment to
// EndFragment); empty when the header is missing or its offsets do not lie in the block.
std::string HtmlFromHtmlFormat(const std::vector<BYTE>& block);

} // namespace platform::drivers::x11
