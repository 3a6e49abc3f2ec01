/*
 * Creates a folder chain from the top down by recursion, treating folders that already exist as
 * success.
 */
#include "host/project/archive_folder_path.h"

#include <string>

#include "host/project/archive_reader.h"
#include "platform/windows.h"

namespace {

bool MakeFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // An existing file of that name counts as failure.
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return CreateDirectoryW(path.c_str(), nullptr) != FALSE;
}

} // namespace

bool EnsureFolderPath(const wchar_t* root, const wchar_t* path) {
    const std::wstring base = root ? root : L"";
    const std::wstring folder = path ? path : L"";
    if (base.size() + folder.size() >= kArchiveNameUnits) return false;
    if (!base.empty() && !MakeFolder(base)) return false;
    if (folder.empty()) return true;
    const std::size_t last = folder.find_last_of(L"\\/");
    // Parents come first: "a\b\c" makes "a", then "a\b". A separator at position 0 has no parent.
    if (last != std::wstring::npos && last > 0 && !EnsureFolderPath(root, folder.substr(0, last).c_str())) return false;
    // No separator is inserted between root and path, so one of them must supply it.
    return MakeFolder(base + folder);
}
