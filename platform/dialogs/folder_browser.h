// The shell's folder browser (SHBrowseForFolderW) and what goes with its answer: the item
// list it returns, SHGetPathFromIDListW, and the task allocator that frees it.
#pragma once

#include "platform/types.h"

// An item list: one SHITEMID (cb bytes, its own two included) per step, ended by a 0 cb.
// The lists made here hold one step that names a file-system folder.
#pragma pack(push, 1)
struct SHITEMID {
    USHORT cb;
    BYTE abID[1];
};
struct ITEMIDLIST {
    SHITEMID mkid;
};
#pragma pack(pop)
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;
using PIDLIST_ABSOLUTE = ITEMIDLIST*;
using PCIDLIST_ABSOLUTE = const ITEMIDLIST*;

using BFFCALLBACK = int(CALLBACK*)(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);

struct BROWSEINFOW {
    HWND hwndOwner;
    PCIDLIST_ABSOLUTE pidlRoot; // where browsing starts; null: the user's home folder
    LPWSTR pszDisplayName;      // out: the chosen folder's name (MAX_PATH characters)
    LPCWSTR lpszTitle;          // shown above the folder list
    UINT ulFlags;
    BFFCALLBACK lpfn; // not called: browsing needs no callback here
    LPARAM lParam;
    int iImage;
};
using LPBROWSEINFOW = BROWSEINFOW*;

#define BIF_RETURNONLYFSDIRS 0x00000001
#define BIF_DONTGOBELOWDOMAIN 0x00000002
#define BIF_STATUSTEXT 0x00000004
#define BIF_RETURNFSANCESTORS 0x00000008
#define BIF_EDITBOX 0x00000010
#define BIF_VALIDATE 0x00000020
#define BIF_NEWDIALOGSTYLE 0x00000040
#define BIF_USENEWUI (BIF_NEWDIALOGSTYLE | BIF_EDITBOX)
#define BIF_BROWSEINCLUDEURLS 0x00000080
#define BIF_UAHINT 0x00000100
#define BIF_NONEWFOLDERBUTTON 0x00000200
#define BIF_NOTRANSLATETARGETS 0x00000400
#define BIF_BROWSEFORCOMPUTER 0x00001000
#define BIF_BROWSEFORPRINTER 0x00002000
#define BIF_BROWSEINCLUDEFILES 0x00004000
#define BIF_SHAREABLE 0x00008000

extern "C" {
// A modal browser over hwndOwner: the folder's path, the title, the list of its sub-folders
// (".." goes up; a double click or Enter opens one), "确定" and "取消". Every folder here is a
// file-system folder, so the BIF_RETURN* flags hold of every answer. Answers the chosen folder
// (the selected sub-folder, else the shown one) as an item list the caller frees with
// CoTaskMemFree (or ILFree), and its name in pszDisplayName; null when cancelled.
PLATFORM_API PIDLIST_ABSOLUTE WINAPI SHBrowseForFolderW(LPBROWSEINFOW lpbi);
// The path of an item list made here, into MAX_PATH characters; FALSE for another list or a
// path that does not fit (pszPath then holds an empty text).
PLATFORM_API BOOL WINAPI SHGetPathFromIDListW(PCIDLIST_ABSOLUTE pidl, LPWSTR pszPath);
PLATFORM_API void WINAPI ILFree(PIDLIST_ABSOLUTE pidl);

// The task allocator that item lists come from.
PLATFORM_API LPVOID WINAPI CoTaskMemAlloc(SIZE_T cb);
PLATFORM_API void WINAPI CoTaskMemFree(LPVOID pv);
}
