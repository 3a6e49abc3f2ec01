/*
 * Saves a stream to a path and prepares the folder in which the DWG save dialog opens. Both jobs
 * first tell network paths from local ones by the two leading letters alone, since only local ones
 * are read back or get a folder created.
 */
#include "plugins/pellimor/common/file_utilities.h"

#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/ui/plugin/dwg_save_dialog.h"

namespace pellimor {

namespace {

constexpr std::size_t kFolderCapacity = 256;

bool IsNetworkFolder(const std::wstring& folder) {
    return folder.size() >= 2 && (folder[0] == L'I' || folder[0] == L'i') &&
           (folder[1] == L'P' || folder[1] == L'p');
}

} // namespace

bool SaveFileChecked(const sys::MemoryStream& stream, const std::wstring& path) {
    // The file is compared only after the write has succeeded.
    return stream.SaveFile(path.c_str()) && (IsNetworkFolder(path) || stream.MatchesFile(path.c_str()));
}

std::wstring DwgSaveInitialFolder(const std::wstring& subfolder) {
    std::wstring folder;
    // Tested before the subfolder is appended, so an empty project folder cannot turn into a path
    // made of the subfolder alone.
    if (!ProjectFolder(&folder) || folder.empty() || IsNetworkFolder(folder)) return {};
    folder += subfolder;
    // The dialog takes a folder of at most 255 characters.
    if (folder.size() >= kFolderCapacity) return {};
    if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES)
        CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

std::wstring AskDwgSavePath(const std::wstring& subfolder, HWND owner, const std::wstring& defaultName) {
    return ui::AskDwgSavePathIn(owner, DwgSaveInitialFolder(subfolder), defaultName);
}

} // namespace pellimor
