// The process's table of kernel handles: every HANDLE that CreateFileW, FindFirstFileW,
// CreateThread, CreateEventW, ... give out names one owned object here, so a handle is never
// a raw descriptor cast to a pointer, and a closed or forged handle is refused, not followed.
// Internal to the layer: families add their own object kinds by deriving from KernelObject.
#pragma once

#include <memory>

#include "platform/types.h"

namespace platform {

class KernelObject {
public:
    virtual ~KernelObject() = default;
    // Called once by CloseHandle after the handle has left the table. FALSE (with the last
    // error set) reports a failure to release, e.g. a file whose data could not be flushed.
    // Threads that still hold the object through a lookup keep it alive until they let go.
    virtual BOOL Close() { return TRUE; }
};

// An object that ReadFile / WriteFile / FlushFileBuffers work on (files, pipe ends).
class StreamObject : public KernelObject {
public:
    // Both answer with the documented Win32 contract: TRUE, or FALSE with the last error
    // set; *done (never null here) tells how many bytes moved in either case.
    virtual BOOL Read(void* buffer, DWORD size, DWORD* done) = 0;
    virtual BOOL Write(const void* data, DWORD size, DWORD* done) = 0;
    virtual BOOL Flush() { return TRUE; }
};

// Gives the object a new handle value: never null, never INVALID_HANDLE_VALUE, and never
// reused while the process lives, so a stale handle cannot reach a newer object.
HANDLE InsertHandle(std::shared_ptr<KernelObject> object);
// The object of a handle, or null for an unknown or closed one.
std::shared_ptr<KernelObject> LookupHandle(HANDLE handle);
// Takes the handle out of the table and answers its object (null when unknown).
std::shared_ptr<KernelObject> RemoveHandle(HANDLE handle);

template <class T> std::shared_ptr<T> LookupHandleAs(HANDLE handle) {
    return std::dynamic_pointer_cast<T>(LookupHandle(handle));
}

} // namespace platform
