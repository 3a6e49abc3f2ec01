// Path pieces of the model file and its copies. Paths keep the program's "\" separators;
// "/" counts as a separator as well.
#pragma once

#include <string>

namespace sys {

// A path whose first two characters are "IP" (any case) names a file on the network store.
bool IsNetworkPath(const wchar_t* path);

// The folder of a path with its trailing separator ("" when there is none).
std::wstring FolderOf(const std::wstring& path);

// The file name without folder and without the part from its last "." on.
std::wstring BaseNameOf(const std::wstring& path);

// The file name without folder.
std::wstring FileNameOf(const std::wstring& path);

} // namespace sys
