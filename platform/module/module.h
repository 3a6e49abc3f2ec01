// Modules: loading shared objects, finding their exports, their handles and file names.
//
// A module handle (HMODULE / HINSTANCE) is the address at which the module's file is
// mapped, as on Windows: stable while the module stays loaded, equal for every load of the
// same file, and the key under which the module's resources are found (resource.h).
#pragma once

#include "platform/types.h"

#ifndef ERROR_MOD_NOT_FOUND
#define ERROR_MOD_NOT_FOUND 126L
#endif
#ifndef ERROR_PROC_NOT_FOUND
#define ERROR_PROC_NOT_FOUND 127L
#endif

// Callers always cast it to the function's real type. Declared returning void rather than
// INT_PTR because GCC's -Wcast-function-type (in -Wextra) accepts a cast from void (*)() to
// any function type and warns on every other one.
using FARPROC = void (*)();

extern "C" {
// dlopen with RTLD_NOW | RTLD_LOCAL, so that each module keeps its own symbols. An absolute
// path is loaded as given; any other name ('\\' taken as '/') is taken relative to the
// program's folder and never searched for along LD_LIBRARY_PATH or the system folders.
// Loading a loaded module again answers the same handle and counts one more reference.
// Failure answers null with ERROR_MOD_NOT_FOUND.
PLATFORM_API HMODULE WINAPI LoadLibraryW(LPCWSTR lpLibFileName);
// Drops one reference taken by LoadLibraryW; the last one unloads the module. A handle that
// LoadLibraryW did not answer gives FALSE with ERROR_INVALID_HANDLE.
PLATFORM_API BOOL WINAPI FreeLibrary(HMODULE hLibModule);
// The address of a function or variable exported by that module itself (not by one of its
// dependencies). Missing: null with ERROR_PROC_NOT_FOUND; ordinals are not supported.
PLATFORM_API FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName);
// The full path of the module's file (of the program for null). A buffer that is too small
// receives the first nSize - 1 characters and a terminating NUL; the answer is then nSize
// with ERROR_INSUFFICIENT_BUFFER. Otherwise the answer is the length without the NUL.
PLATFORM_API DWORD WINAPI GetModuleFileNameW(HMODULE hModule, LPWSTR lpFilename, DWORD nSize);
// Null: the program's own module. A name: that module when it is loaded already (the name
// is resolved as LoadLibraryW resolves it); no reference is taken.
PLATFORM_API HMODULE WINAPI GetModuleHandleW(LPCWSTR lpModuleName);
}
