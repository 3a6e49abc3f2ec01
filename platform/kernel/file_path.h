// Wide Win32 paths to the file system's UTF-8 paths (letter case as on the disk), and errno
// to Win32 error codes. Internal to the layer.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform {

// The UTF-8 path of a wide path, with '\' taken as '/'. False (with *error set) for a null
// or empty path (ERROR_PATH_NOT_FOUND) or one that holds no valid character
// (ERROR_INVALID_NAME).
bool NativePath(LPCWSTR path, std::string& out, DWORD* error);

// NativePath, then the spelling the path has on the disk (case_insensitive_path.h): the
// form every file call of the layer uses.
bool DiskPath(LPCWSTR path, std::string& out, DWORD* error);

// The Win32 code for an errno value of an operation on `path`. ENOENT becomes
// ERROR_FILE_NOT_FOUND when the folder of `path` exists, else ERROR_PATH_NOT_FOUND.
DWORD ErrorFromErrno(int e, const std::string& path);

// The folder part of a native path ("." for a bare name, "/" for a name in the root).
std::string ParentOf(const std::string& path);

} // namespace platform
