// Turning the typed escapes of a text into the rebar grade symbols it stores.
#pragma once

#include <string>

namespace sys {

// The text as it is stored (ZrText::SetText, and the CAD text with anyCode):
// 1. A null or empty text, or count 0, gives an empty text; a negative count means up to
//    the terminating NUL (a positive one stops at a NUL as well).
// 2. Two percent signs followed by 1, then 3 or 4, then a digit become the one character
//    of that code (130-149); with anyCode any three digits become the character of their
//    code.
// 3. The symbol filter: code 140 opens a suffix group and 141 closes it; the characters of
//    a group are held back. At the close, when the character before the group is a grade
//    symbol (130-139), the held characters (letters without case) change it: "rh" to
//    137, "e" to 134, "r" to 138, "f" to 135 for a symbol up to 132, else to 136. Any
//    other group, one never closed, and the codes 140 and 141 themselves are dropped. A
//    group opened inside a group drops what the first one held.
std::wstring DecodeTextEscapes(const wchar_t* text, int count, bool anyCode = false);

} // namespace sys
