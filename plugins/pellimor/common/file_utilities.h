// Small file operations of the column module's commands: whether another program holds a
// file, a save that is checked, and the save dialog for DWG layout drawings.
#pragma once

#include <string>

#include "platform/types.h"
#include "tolvek/sys/stream/file_lock.h"

namespace sys {
class MemoryStream;
}

namespace pellimor {

using sys::IsFileLocked;
// Answers of IsFileLocked that forbid writing: another program holds the file, or it
// cannot be tested.
constexpr int kFileHeld = 1;
constexpr int kFileUntestable = 2;

// Writes the stream's bytes to the path, and reads a local file back: true only when it holds
// exactly those bytes. A file on the network store cannot be read back without fetching it
// whole; the store's "ok" to the upload is its word that it holds them.
bool SaveFileChecked(const sys::MemoryStream& stream, const std::wstring& path);

// The folder the DWG save dialog starts in: the project folder and the subfolder ("\柱",
// "\人防"), made when it is missing (one level). Empty for a project on the network store
// ("IP...") and without a project.
std::wstring DwgSaveInitialFolder(const std::wstring& subfolder);
// The system save dialog for "*.dwg" over the owner, from the folder above, starting with
// the default file name (cut to the dialog's 259 characters); the chosen path, or empty
// when cancelled.
std::wstring AskDwgSavePath(const std::wstring& subfolder, HWND owner, const std::wstring& defaultName);

} // namespace pellimor
