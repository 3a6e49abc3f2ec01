// Wide text to the ANSI code page (936) for the clipboard's CF_TEXT, refusing text that would
// lose characters on the way.
#pragma once

#include <string>

namespace ui {

// Converts count wide characters (-1: up to and including the terminating zero) to the ANSI
// code page into bytes, exactly as the conversion gives them (with the zero byte when count
// is -1). Answers false, leaving bytes empty, when the text is null, the conversion is empty
// or fails, or any character has no form in the code page.
bool ConvertToAnsi(const wchar_t* text, int count, std::string& bytes);

} // namespace ui
