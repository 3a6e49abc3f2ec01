// The check of a module file before anything maps it. LoadLibraryW runs it first (without an
// export) and fails, with ERROR_MOD_NOT_FOUND, for a file that does not pass, so that a file
// cut short fails instead of faulting inside the loader; a caller that wants to know why
// asks PlatformCheckModuleFile itself.
#pragma once

#include "platform/types.h"

#ifndef ERROR_BAD_EXE_FORMAT
#define ERROR_BAD_EXE_FORMAT 193L
#endif
#ifndef ERROR_BAD_FILE_TYPE
#define ERROR_BAD_FILE_TYPE 222L
#endif
#ifndef ERROR_FILE_CORRUPT
#define ERROR_FILE_CORRUPT 1392L
#endif

extern "C" {
// Checks the file a module name names (resolved as LoadLibraryW resolves it) without
// mapping or running any of it: ERROR_SUCCESS when the loader can map it whole and, with
// requiredExport, it exports that function. Otherwise ERROR_MOD_NOT_FOUND (no such file,
// or a link that leads nowhere), ERROR_ACCESS_DENIED or ERROR_READ_FAULT (it cannot be
// read), ERROR_DIRECTORY (a folder), ERROR_BAD_FILE_TYPE (a device or other special file),
// ERROR_BAD_EXE_FORMAT (no shared object for this machine), ERROR_FILE_CORRUPT (cut short
// or damaged) or ERROR_PROC_NOT_FOUND (the export is missing).
PLATFORM_API DWORD WINAPI PlatformCheckModuleFile(LPCWSTR lpFileName, LPCSTR lpRequiredExport);
}
