// A name or cell text as the plug-ins' rebar lists and forms keep it: without the blanks
// (U+0020) at either end.
#pragma once

#include <string>

namespace sys {

// Tabs and other white space stay; a null text is empty.
std::wstring TrimBlanks(const wchar_t* text);

} // namespace sys
