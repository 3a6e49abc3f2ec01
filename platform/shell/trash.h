// The user's trash as the desktop keeps it (the freedesktop.org trash specification): the
// home trash in the XDG data folder. Internal to the layer.
#pragma once

#include "platform/types.h"

namespace platform {

// Moves a file, folder or symbolic link (a wide Win32 path; '\' counts as '/', a relative
// one is taken from the current folder) to the home trash, with the record that lets the
// file manager put it back. Answers ERROR_SUCCESS, or the Win32 code of what failed; the
// item is then where it was and no record is left behind.
DWORD MoveToTrash(LPCWSTR path);

} // namespace platform
