// NormalizeNotationText: brings typed and drawing texts of bar notation into one plain form
// before any parser sees them. The routine lives in the plug-ins' library, which the raft
// module links as well; the beam module's code keeps calling it by its own namespace.
#pragma once

#include <string>

#include "tolvek/sys/plugin/notation_text.h"

namespace korvath {

using sys::NormalizeNotationText;

// In place, every line feed becomes a blank (carriage returns stay).
void NewlinesToSpaces(std::wstring& text);

} // namespace korvath
