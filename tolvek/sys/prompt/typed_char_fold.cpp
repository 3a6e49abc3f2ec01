/*
 * Shifts full-width forms down by a fixed offset: U+FF11 becomes 0x31, '1'.
 */
#include "tolvek/sys/prompt/typed_char_fold.h"

namespace sys {

wchar_t FoldTypedChar(wchar_t c) {
    if (c == 0x3000) return L' ';
    if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<wchar_t>(c - 0xFEE0);
    return c;
}

} // namespace sys
