#include "plugins/pellimor/common/file_utilities.h"

#include <iostream>
#include <vector>

#include "platform/dialogs/common_dialogs.h"
#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/app/app_instance.h"

namespace pellimor {

namespace {

constexpr DWORD kSharingViolation = 32;
constexpr DWORD kLockViolation = 33;
constexpr std::size_t kDialogPathCapacity = 260;
constexpr std::size_t kFolderCapacity = 256;

std::string Narrow(const std::wstring& text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n, nullptr,
                            nullptr);
    return out;
}

bool IsNetworkFolder(const std::wstring& folder) {
    return folder.size() >= 2 && (folder[0] == L'I' || folder[0] == L'i') &&
           (folder[1] == L'P' || folder[1] == L'p');
}

} // namespace

int IsFileLocked(const std::wstring& path) {
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        std::cerr << "错误：文件不存在或路径无效 -> " << Narrow(path) << std::endl;
        return -1;
    }
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return 0;
    }
    const DWORD error = GetLastError();
    if (error == kSharingViolation || error == kLockViolation) return 1;
    std::cerr << "检测失败，错误码：" << error << " -> " << Narrow(path) << std::endl;
    return 2;
}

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
