// Plain text on the clipboard as other programs read it: CF_TEXT in the ANSI code page.
#pragma once

#include <string>

#include "platform/windows.h"

namespace sys {

// Puts the text on the clipboard, opened for `owner` (may be null). False, and the clipboard
// as it was, when the text is empty, holds a character without an ANSI form (it would come
// back as another one), or the clipboard cannot be had.
bool PutAnsiClipboardText(HWND owner, const std::wstring& text);

} // namespace sys
