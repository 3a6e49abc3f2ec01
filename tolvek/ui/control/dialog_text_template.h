// Turning a form description text into an in-memory dialog template (the layout is given at
// the top of dialog_text_template.cpp).
#pragma once

#include <vector>

#include "platform/types.h"

namespace ui {

// Parses the text and writes the template. Malformed markup, a text without any element and
// deeper nesting than the reader accepts throw the XML reader's text; elements of unknown
// kind or without four size numbers are left out.
std::vector<BYTE> DialogTemplateFromText(const wchar_t* text);

} // namespace ui
