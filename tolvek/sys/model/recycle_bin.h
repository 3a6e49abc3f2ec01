// Moving a file to the user's recycle bin: the trash of the desktop (the freedesktop.org
// trash in the user's data folder, "Trash/files" with its record in "Trash/info").
#pragma once

#include <string>

namespace sys {

// Moves the file (an absolute path) to the trash, silently. False, with the file left
// where it was, when there is no trash folder or the move fails.
bool MoveToRecycleBin(const std::wstring& path);

} // namespace sys
