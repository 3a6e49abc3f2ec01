// Threads on POSIX threads: CreateThread, exit codes and thread ids.
#include "platform/kernel/thread.h"

#include <atomic>
#include <limits.h>
#include <memory>
#include <pthread.h>
#include <unistd.h>

#include "platform/kernel/error.h"
#include "platform/kernel/sync_object.h"

namespace platform {

namespace {

// Runs each thread detached and represents it by a shared ThreadObject that the handle table and
// the thread both refer to. CreateThread passes a StartBlock to ThreadStart, which moves the
// object into a per-thread EndNotice and calls the routine. When the thread's per-thread objects
// are destroyed, the notice records the exit code and wakes the waiters, all under the dispatcher
// lock. ExitCode and End expect the caller to hold that lock.
class ThreadObject final : public WaitableObject {
public:
    ThreadObject() = default;

    bool IsSignaled() const override { return ended_; }
    DWORD ExitCode() const { return ended_ ? exitCode_ : STILL_ACTIVE; }
    void End(DWORD exitCode) {
        exitCode_ = exitCode;
        ended_ = true;
    }

private:
    bool ended_ = false; // these two under the dispatcher lock
    DWORD exitCode_ = STILL_ACTIVE;
};

std::atomic<DWORD> lastThreadId{0};
thread_local DWORD currentThreadId = 0;

// fetch_add gives the value before the addition, so the first id is 1 and 0 stays free to mean "no
// id yet" in currentThreadId.
DWORD NewThreadId() {
    return lastThreadId.fetch_add(1) + 1;
}

struct StartBlock {
    std::shared_ptr<ThreadObject> thread;
    DWORD id;
    LPTHREAD_START_ROUTINE routine;
    LPVOID parameter;
};

// Marks the thread ended when the thread's per-thread objects are destroyed. It is the
// first such object of the thread, so it goes last: a waiter that sees the thread ended
// may unload a module whose per-thread objects that thread used.
struct EndNotice {
    std::shared_ptr<ThreadObject> thread;
    DWORD exitCode = 0;
    ~EndNotice() {
        if (!thread) return;
        // Ending and waking happen under one lock, so a waiter cannot check the state between them
        // and miss the wake-up.
        std::lock_guard guard(DispatcherLock());
        thread->End(exitCode);
        WakeWaiters();
    }
};

void* ThreadStart(void* raw) {
    // Takes over the block that CreateThread released and frees it when this function returns.
    std::unique_ptr<StartBlock> block(static_cast<StartBlock*>(raw));
    thread_local EndNotice notice;
    notice.thread = std::move(block->thread);
    currentThreadId = block->id;
    // Only stored here; it becomes visible to others when the notice is destroyed.
    notice.exitCode = block->routine(block->parameter);
    return nullptr;
}

} // namespace

} // namespace platform

using namespace platform;

extern "C" {

PLATFORM_API HANDLE WINAPI CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T dwStackSize,
                                        LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter,
                                        DWORD dwCreationFlags, LPDWORD lpThreadId) {
    if (!lpStartAddress || dwCreationFlags != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const DWORD id = NewThreadId();
    auto thread = std::make_shared<ThreadObject>();
    HANDLE handle = InsertHandle(thread);
    auto block = std::make_unique<StartBlock>(StartBlock{std::move(thread), id, lpStartAddress, lpParameter});

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // Nobody joins the POSIX thread: waits go through the ThreadObject, and the system reclaims a
    // detached thread by itself.
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    if (dwStackSize != 0) {
        const SIZE_T page = static_cast<SIZE_T>(sysconf(_SC_PAGESIZE));
        const SIZE_T least = static_cast<SIZE_T>(PTHREAD_STACK_MIN);
        SIZE_T size = dwStackSize < least ? least : dwStackSize;
        // Rounds up to whole pages. With 4096-byte pages and a minimum of 16384, a request for
        // 20000 becomes 20480 and one for 1000 becomes 16384.
        size = (size + page - 1) / page * page;
        pthread_attr_setstacksize(&attributes, size);
    }
    pthread_t posixThread;
    // Passed without giving up ownership, so the block is still freed here if the start fails.
    const int failure = pthread_create(&posixThread, &attributes, ThreadStart, block.get());
    pthread_attr_destroy(&attributes);
    if (failure != 0) {
        RemoveHandle(handle);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    block.release(); // the new thread owns it now
    // Taken from the local copy, because the new thread may already have freed the block.
    if (lpThreadId) *lpThreadId = id;
    return handle;
}

PLATFORM_API BOOL WINAPI GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode) {
    if (!lpExitCode) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Answered before the lookup: the calling thread is still running, so no object is needed.
    if (hThread == GetCurrentThread()) {
        *lpExitCode = STILL_ACTIVE;
        return TRUE;
    }
    auto thread = LookupHandleAs<ThreadObject>(hThread);
    if (!thread) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Keeps the ended flag and the code consistent with a thread that is ending right now.
    std::lock_guard guard(DispatcherLock());
    *lpExitCode = thread->ExitCode();
    return TRUE;
}

PLATFORM_API DWORD WINAPI GetCurrentThreadId() {
    // Threads not started by ThreadStart get their id on first use. No lock is needed, as the
    // variable belongs to the calling thread.
    if (currentThreadId == 0) currentThreadId = NewThreadId();
    return currentThreadId;
}

PLATFORM_API HANDLE WINAPI GetCurrentThread() {
    // The same fixed value on every thread; GetExitCodeThread recognises it by comparison.
    return reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-2));
}
}
