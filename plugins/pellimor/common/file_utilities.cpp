#include "plugins/pellimor/common/file_utilities.h"

#include <vector>

#include "platform/dialogs/common_dialogs.h"
#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/app/app_instance.h"

namespace pellimor {

namespace {

constexpr std::size_t kDialogPathCapacity = 260;
constexpr std::size_t kFolderCapacity = 256;

bool IsNetworkFolder(const std::wstring& folder) {
    return folder.size() >= 2 && (folder[0] == L'I' || folder[0] == L'i') &&
           (folder[1] == L'P' || folder[1] == L'p');
}

} // namespace

std::wstring DwgSaveInitialFolder(const std::wstring& subfolder) {
    std::wstring folder;
    if (!ProjectFolder(&folder) || folder.empty() || IsNetworkFolder(folder)) return {};
    folder += subfolder;
    // The dialog takes a folder of at most 255 characters.
    if (folder.size() >= kFolderCapacity) return {};
    if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES)
        CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

std::wstring AskDwgSavePath(const std::wstring& subfolder, HWND owner, const std::wstring& defaultName) {
    std::vector<wchar_t> file(kDialogPathCapacity, L'\0');
    defaultName.copy(file.data(), kDialogPathCapacity - 1);
    const std::wstring folder = DwgSaveInitialFolder(subfolder);
    static const wchar_t kFilter[] = L"*.dwg\0*.dwg\0";
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.hInstance = sys::ModuleInstance();
    dialog.lpstrFilter = kFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(kDialogPathCapacity);
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrDefExt = L"dwg";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    if (!GetSaveFileNameW(&dialog)) return {};
    return file.data();
}

} // namespace pellimor
