// Code pages of SHX fonts: which code page a font's name implies, and the conversion of
// a font's character codes to UTF-16.
#pragma once

#include <cstdint>

namespace sys {

// The code page of a big font by its exact name: 932, 936, 949 or 950; 0 for any other
// name (such a big font is not loaded).
int BigFontCodePage(const char* name);
// The code page of a shape font by its exact name: 437 for the standard shape fonts,
// 1251 for "P131", else `defaultCodePage`.
int ShapeFontCodePage(const char* name, int defaultCodePage);
// The UTF-16 code unit of a font's character code; 0 when it does not convert. Code
// pages 437 and 1252 convert bytes[0]; 936 converts the pair bytes[0], bytes[1] as GBK
// text and takes its first unit; every other code page gives 0.
char16_t ShxCodeToUnicode(const std::uint8_t bytes[2], int codePage);

} // namespace sys
