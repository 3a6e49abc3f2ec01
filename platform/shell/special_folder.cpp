// SHGetSpecialFolderPathW on the XDG base folders.
#include "platform/shell/special_folder.h"

#include <string>
#include <sys/stat.h>

#include "platform/kernel/error.h"
#include "platform/kernel/unicode_text.h"
#include "platform/shell/xdg_folders.h"

extern "C" {

// The path is checked and converted before anything is made on disk, so a path that is too long or
// cannot be converted leaves no new folder behind.
PLATFORM_API BOOL WINAPI SHGetSpecialFolderPathW(HWND, LPWSTR pszPath, int csidl, BOOL fCreate) {
    if (!pszPath || (csidl != CSIDL_APPDATA && csidl != CSIDL_LOCAL_APPDATA)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string folder = platform::DataHome();
    // "/home/u/data//" becomes "/home/u/data"; a lone "/" stays, as the size test stops the loop.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    std::wstring wide;
    if (folder.empty() || !platform::AppendWide(wide, folder.data(), folder.size(), true) ||
        wide.size() >= MAX_PATH) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    struct stat status {};
    const bool present = stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    if (!present && !(fCreate && platform::MakeFolders(folder))) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    // wstring::copy writes no NUL, so the next line adds it; the MAX_PATH test above kept room for
    // it.
    wide.copy(pszPath, wide.size());
    pszPath[wide.size()] = L'\0';
    return TRUE;
}
}
