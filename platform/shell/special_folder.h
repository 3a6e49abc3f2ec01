// The user's special folders: SHGetSpecialFolderPathW on the XDG base folders.
#pragma once

#include "platform/types.h"

#define CSIDL_APPDATA 0x001a       // roaming application data: $XDG_DATA_HOME
#define CSIDL_LOCAL_APPDATA 0x001c // local application data: the same folder here

extern "C" {
// Writes the folder's path (at most MAX_PATH characters with the NUL, '/' separated, no
// trailing separator) and answers TRUE. With fCreate the folder is made when missing (mode
// 0700); without it a missing folder answers FALSE. An unknown csidl answers FALSE.
PLATFORM_API BOOL WINAPI SHGetSpecialFolderPathW(HWND hwnd, LPWSTR pszPath, int csidl, BOOL fCreate);
}
