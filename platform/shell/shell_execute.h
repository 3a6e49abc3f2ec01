// ShellExecuteW: opening a file or folder with the user's chosen program, through xdg-open.
#pragma once

#include "platform/types.h"

#ifndef SW_SHOWNORMAL
#define SW_SHOWNORMAL 1
#endif

// Results at or below 32 are failures.
#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_OOM 8
#define SE_ERR_NOASSOC 31

extern "C" {
// Only the verb "open" (or none, its default) with no parameters. The file (a '\' counts as
// '/'; a relative one is taken from lpDirectory, else from the current folder) must exist;
// it is handed to xdg-open as one argument of its own, as an absolute path, and never goes
// through a shell. A web address (http:// or https://) names no file: it is handed over as
// it stands, for the user's browser. Answers a value above 32 once xdg-open has been
// started; SE_ERR_FNF or SE_ERR_PNF for a missing file or folder; SE_ERR_NOASSOC for another
// verb, for parameters or when there is no xdg-open.
PLATFORM_API HINSTANCE WINAPI ShellExecuteW(HWND hwnd, LPCWSTR lpOperation, LPCWSTR lpFile,
                                            LPCWSTR lpParameters, LPCWSTR lpDirectory, INT nShowCmd);
}
