// Named pipes, client side: "\\.\pipe\NAME" is a Unix domain stream socket named NAME in
// the user's runtime folder, which the serving program listens on.
//
// The runtime folder is $XDG_RUNTIME_DIR/quarnel when XDG_RUNTIME_DIR is set, else
// /tmp/quarnel-<uid>. A server creates it with mode 0700; a client refuses a folder that
// is not owned by the user or that others can write into, so that no other user can
// stand in for the serving program.
#pragma once

#include <string>

#include "platform/kernel/error.h"
#include "platform/types.h"

#define NMPWAIT_USE_DEFAULT_WAIT 0x00000000u
#define NMPWAIT_WAIT_FOREVER 0xffffffffu

#ifndef ERROR_BROKEN_PIPE
#define ERROR_BROKEN_PIPE 109L
#endif
#ifndef ERROR_INVALID_NAME
#define ERROR_INVALID_NAME 123L
#endif
#ifndef ERROR_FILENAME_EXCED_RANGE
#define ERROR_FILENAME_EXCED_RANGE 206L
#endif
#ifndef ERROR_PIPE_BUSY
#define ERROR_PIPE_BUSY 231L
#endif
#ifndef ERROR_NO_DATA
#define ERROR_NO_DATA 232L
#endif

extern "C" {
// TRUE when a server listens on (or has left) the pipe's socket; FALSE with
// ERROR_FILE_NOT_FOUND when there is none. Servers here accept without limit, so no
// instance is ever busy and the time-out is not waited.
PLATFORM_API BOOL WINAPI WaitNamedPipeW(LPCWSTR lpNamedPipeName, DWORD nTimeOut);
// On a client handle: ends the connection in both directions, so the server reads to
// the end of what was written. The handle stays open until CloseHandle.
PLATFORM_API BOOL WINAPI DisconnectNamedPipe(HANDLE hNamedPipe);

// The hook of CreateFileW: TRUE for a path of the form "\\.\pipe\NAME" (the prefix in any
// letter case, '/' accepted for '\').
PLATFORM_API BOOL WINAPI PlatformIsNamedPipePath(LPCWSTR path);
// Connects to the pipe that `path` names and answers a handle for ReadFile, WriteFile,
// FlushFileBuffers and CloseHandle; `access` is GENERIC_READ and/or GENERIC_WRITE.
// INVALID_HANDLE_VALUE on failure, with ERROR_FILE_NOT_FOUND (no server),
// ERROR_PIPE_BUSY (the server's queue is full), ERROR_INVALID_NAME, ERROR_ACCESS_DENIED
// (an unsafe runtime folder) or ERROR_FILENAME_EXCED_RANGE.
PLATFORM_API HANDLE WINAPI PlatformOpenNamedPipe(LPCWSTR path, DWORD access);
}

namespace platform {
// The socket file of the pipe that `path` ("\\.\pipe\NAME") names, or empty for a path
// that is no valid pipe name. For servers (and tests) that serve a pipe.
PLATFORM_API std::string NamedPipeSocketPath(const wchar_t* path);
// The runtime folder that holds the pipe sockets (not created here).
PLATFORM_API std::string NamedPipeFolder();
} // namespace platform
