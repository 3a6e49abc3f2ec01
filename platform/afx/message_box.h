// The framework's message boxes: over the main window, with the application's name as the
// caption.
#pragma once

#include "platform/types.h"

PLATFORM_API int AfxMessageBox(LPCWSTR lpszText, UINT nType = 0 /* MB_OK */, UINT nIDHelp = 0);
// The text is string nIDPrompt of the program's resources ("" when it has none).
PLATFORM_API int AfxMessageBox(UINT nIDPrompt, UINT nType = 0 /* MB_OK */,
                               UINT nIDHelp = static_cast<UINT>(-1));
