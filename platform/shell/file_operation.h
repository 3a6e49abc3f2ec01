// SHFileOperationW: deleting files and folders to the recycle bin, which is the desktop's
// trash here (platform/shell/trash.cpp).
#pragma once

#include "platform/types.h"

#define FO_MOVE 0x0001
#define FO_COPY 0x0002
#define FO_DELETE 0x0003
#define FO_RENAME 0x0004

#define FOF_MULTIDESTFILES 0x0001
#define FOF_CONFIRMMOUSE 0x0002
#define FOF_SILENT 0x0004
#define FOF_RENAMEONCOLLISION 0x0008
#define FOF_NOCONFIRMATION 0x0010
#define FOF_WANTMAPPINGHANDLE 0x0020
#define FOF_ALLOWUNDO 0x0040
#define FOF_FILESONLY 0x0080
#define FOF_SIMPLEPROGRESS 0x0100
#define FOF_NOCONFIRMMKDIR 0x0200
#define FOF_NOERRORUI 0x0400
#define FOF_NOCOPYSECURITYATTRIBS 0x0800
#define FOF_NORECURSION 0x1000
#define FOF_NO_CONNECTED_ELEMENTS 0x2000
#define FOF_WANTNUKEWARNING 0x4000

using FILEOP_FLAGS = WORD;

struct SHFILEOPSTRUCTW {
    HWND hwnd;
    UINT wFunc;
    LPCWSTR pFrom; // names, each NUL-terminated, the list ended by an empty one
    LPCWSTR pTo;
    FILEOP_FLAGS fFlags;
    BOOL fAnyOperationsAborted;
    LPVOID hNameMappings;
    LPCWSTR lpszProgressTitle;
};
using LPSHFILEOPSTRUCTW = SHFILEOPSTRUCTW*;

extern "C" {
// FO_DELETE with FOF_ALLOWUNDO: moves each file or folder of pFrom (a '\' counts as '/'; no
// wildcards) to the trash, in order, stopping at the first that fails. Nothing is ever
// shown: no confirmation, progress or error box, whatever the flags. Answers 0 when every
// item went; else the Win32 code of the failure (ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND,
// ERROR_ACCESS_DENIED, ERROR_NOT_SAME_DEVICE for a folder on another file system, ...), the
// items before it staying in the trash. Other operations, and deleting for good (without
// FOF_ALLOWUNDO), are not offered: ERROR_INVALID_FUNCTION, nothing touched. A null operation
// or an empty list: ERROR_INVALID_PARAMETER. fAnyOperationsAborted is always FALSE.
PLATFORM_API int WINAPI SHFileOperationW(LPSHFILEOPSTRUCTW lpFileOp);
}
