// Text on the clipboard as CF_TEXT in the ANSI code page (936), for every editor of the
// library.
#pragma once

#include <string>

#include "platform/types.h"

namespace ui {

// Puts count wide characters (-1: up to and including the terminating zero) on the
// clipboard, zero-terminated, in movable shared memory. Nothing is put, and the clipboard
// keeps what it had, when the conversion is empty, when any character has no form in the
// code page, or when the clipboard cannot be opened.
void CopyTextToClipboard(HWND owner, const wchar_t* text, int count);

// Converts the clipboard's CF_TEXT into buffer (at most capacity characters with the
// terminating zero) and answers the count the conversion reports, terminator included. A
// text that does not fit leaves an empty buffer and answers 0. Without CF_TEXT, or when the
// clipboard cannot be opened, answers 0 and leaves the buffer untouched.
int PasteTextFromClipboard(HWND owner, wchar_t* buffer, int capacity);

// The clipboard's CF_TEXT up to its first zero, whole, as wide text. False, and out left
// untouched, without CF_TEXT, when the clipboard cannot be opened or when the text does not
// convert.
bool PasteTextFromClipboard(HWND owner, std::wstring& out);

} // namespace ui
