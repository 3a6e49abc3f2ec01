// Small file operations of the column module's commands: whether another program holds a
// file, and the save dialog for DWG layout drawings.
#pragma once

#include <string>

#include "platform/types.h"

namespace pellimor {

// -1 when the file's attributes cannot be read (told on standard error), 0 when it can be
// opened for reading and writing without sharing, 1 when another opening holds it (a
// sharing or lock violation), 2 for any other failure (told on standard error).
int IsFileLocked(const std::wstring& path);

// The folder the DWG save dialog starts in: the project folder and the subfolder ("\柱",
// "\人防"), made when it is missing (one level). Empty for a project on the network store
// ("IP...") and without a project.
std::wstring DwgSaveInitialFolder(const std::wstring& subfolder);
// The system save dialog for "*.dwg" over the owner, from the folder above, starting with
// the default file name (cut to the dialog's 259 characters); the chosen path, or empty
// when cancelled.
std::wstring AskDwgSavePath(const std::wstring& subfolder, HWND owner, const std::wstring& defaultName);

} // namespace pellimor
