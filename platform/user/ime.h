// Input-method contexts: where a window wants the composition window of the input method
// placed. The display driver moves its input method's spot there; composed text arrives as
// WM_IME_CHAR (whose default handling sends WM_CHAR).
#pragma once

#include "platform/types.h"

#define CFS_DEFAULT 0x0000
#define CFS_RECT 0x0001
#define CFS_POINT 0x0002
#define CFS_FORCE_POSITION 0x0020
#define CFS_CANDIDATEPOS 0x0040
#define CFS_EXCLUDE 0x0080

struct COMPOSITIONFORM {
    DWORD dwStyle;
    POINT ptCurrentPos; // client coordinates of the window
    RECT rcArea;
};
using LPCOMPOSITIONFORM = COMPOSITIONFORM*;

extern "C" {
// Every window has its own context; null for a window that is not.
PLATFORM_API HIMC WINAPI ImmGetContext(HWND hWnd);
PLATFORM_API BOOL WINAPI ImmReleaseContext(HWND hWnd, HIMC hIMC);
// CFS_POINT or CFS_FORCE_POSITION (also with CFS_RECT) place the spot at ptCurrentPos.
PLATFORM_API BOOL WINAPI ImmSetCompositionWindow(HIMC hIMC, LPCOMPOSITIONFORM lpCompForm);
PLATFORM_API BOOL WINAPI ImmGetCompositionWindow(HIMC hIMC, LPCOMPOSITIONFORM lpCompForm);
}
