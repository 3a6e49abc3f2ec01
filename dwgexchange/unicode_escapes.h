// The "\U+XXXX" escapes by which drawing files written in a code page carry characters that
// code page lacks.
#pragma once

#include <string>
#include <string_view>

namespace exchange {

// UTF-8 with every "\U+" and four hexadecimal digits turned into its character (a
// surrogate, or a malformed escape, stays as it stands).
std::string DecodeUnicodeEscapes(std::string_view text);
// UTF-8 with every character outside ASCII written as such an escape (characters beyond
// U+FFFF as '?'); malformed UTF-8 bytes become '?'.
std::string EncodeUnicodeEscapes(std::string_view utf8);

} // namespace exchange
