// sys::AssignWString: replaces a wide string's content with another's.
#pragma once

#include <string>

namespace sys {

// Empties target, then assigns source; answers target.
std::wstring& AssignWString(std::wstring& target, const std::wstring& source);

} // namespace sys
