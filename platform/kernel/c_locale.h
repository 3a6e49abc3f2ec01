// The C library's locale as the host sets it (_wsetlocale(LC_CTYPE, L"chs")).
//
// Windows knows "chs" as Chinese (Simplified) with code page 936. Here the name selects
// "C.UTF-8", which glibc always has: the wide functions of the C library (towlower,
// iswalpha, wcswidth, wcstombs, mbstowcs, ...) then handle Chinese text, but the C
// library's own multibyte text is UTF-8, not code page 936. Code that needs the bytes of
// code page 936 converts with WideCharToMultiByte(CP_ACP, ...), never with wcstombs.
// The layer's own comparisons (lstrcmpiW) do not depend on the process locale at all.
#pragma once

#include <clocale>

#include "platform/types.h"

extern "C" {
// Sets (or, with a null name, asks for) the locale of `category` as setlocale does. "chs",
// "chinese", "chinese-simplified", "chinese_china.936", "zh-cn" and ".936" (any case) name
// the Chinese locale above; any other name goes to setlocale unchanged. Answers the name
// now in force, valid until the thread's next call, or null when the name is refused.
PLATFORM_API wchar_t* _wsetlocale(int category, const wchar_t* locale);
}
