// What the common dialogs share: the calling thread's extended error, the test hook, paths
// between wide text and the file system, and folder listings. Internal to the layer.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::dialogs {

void SetCommDlgError(DWORD code);

// The test hook's answer for a dialog about to be shown: -1 show it, 0 cancel, 1 accepted.
int AskCommonDialogHook(UINT kind, void* record);

// A wide path as the file system spells it ('\' taken as '/').
std::filesystem::path PathOf(const std::wstring& text);
std::wstring WideOf(const std::filesystem::path& path);

// The entries of a folder, each list sorted without regard to case. Names beginning with
// '.' are left out unless `showHidden`. At most kMaxEntries entries are listed. `ok` is
// false when the folder cannot be read.
struct FolderListing {
    bool ok = false;
    std::vector<std::wstring> folders;
    std::vector<std::wstring> files;
};
constexpr std::size_t kMaxEntries = 100000;
FolderListing ListFolder(const std::filesystem::path& folder, bool showHidden);

// ListFolder, IsFolder and IsFile find a path whatever the letter case of its names.
bool IsFolder(const std::filesystem::path& path);
bool IsFile(const std::filesystem::path& path);

// Case-insensitive ordering of names (the layer's case folding, then code points).
bool NameLess(const std::wstring& a, const std::wstring& b);

// Creates and runs a dialog from a template builder's bytes (see DialogBoxIndirectParamW).
class DialogTemplateBuilder;
INT_PTR RunBuiltDialog(const DialogTemplateBuilder& t, HWND owner,
                       INT_PTR (*proc)(HWND, UINT, WPARAM, LPARAM), LPARAM param);

} // namespace platform::dialogs
