// Conversions between wide text (wchar_t, one unit per code point) and 8-bit text in
// UTF-8 or code page 936 (GBK); string comparisons of the Win32 API.
#pragma once

#include "platform/types.h"

#define CP_ACP 0     // the "ANSI" code page, which is 936 here
#define CP_OEMCP 1   // 936 as well
#define CP_GBK 936
#define CP_UTF8 65001

#define MB_PRECOMPOSED 0x00000001
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_NO_BEST_FIT_CHARS 0x00000400
#define WC_ERR_INVALID_CHARS 0x00000080

extern "C" {
// As documented for Win32: cbMultiByte/cchWideChar of -1 means "NUL-terminated, and the
// NUL is converted and counted"; an output size of 0 asks for the needed size. Answers 0
// on failure with GetLastError() set (ERROR_INSUFFICIENT_BUFFER, ERROR_INVALID_PARAMETER,
// ERROR_NO_UNICODE_TRANSLATION).
PLATFORM_API int WINAPI MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCCH lpMultiByteStr, int cbMultiByte,
                                            LPWSTR lpWideCharStr, int cchWideChar);
// lpDefaultChar / lpUsedDefaultChar may be null (they must be null for CP_UTF8, as on
// Windows). A character with no form in the code page becomes the default character
// ('?' unless one is given) and sets *lpUsedDefaultChar.
PLATFORM_API int WINAPI WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWCH lpWideCharStr, int cchWideChar,
                                            LPSTR lpMultiByteStr, int cbMultiByte, LPCCH lpDefaultChar,
                                            LPBOOL lpUsedDefaultChar);

PLATFORM_API int WINAPI lstrlenW(LPCWSTR s);
PLATFORM_API int WINAPI lstrcmpW(LPCWSTR a, LPCWSTR b);
// Case-insensitive comparison in the user's locale (the Chinese locale the host sets).
PLATFORM_API int WINAPI lstrcmpiW(LPCWSTR a, LPCWSTR b);
PLATFORM_API UINT WINAPI GetACP();
}
