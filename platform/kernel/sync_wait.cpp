// WaitForSingleObject and WaitForMultipleObjects on events and threads.
#include <chrono>
#include <memory>
#include <vector>

#include "platform/kernel/error.h"
#include "platform/kernel/sync.h"
#include "platform/kernel/sync_object.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Waits until the wanted objects are signalled and takes them; `all` wants every object at
// once, else the first signalled one in list order.
DWORD Wait(const std::vector<std::shared_ptr<WaitableObject>>& objects, bool all, DWORD milliseconds) {
    // Fixed once before the loop, so wake-ups that satisfy nothing do not lengthen the wait. With
    // INFINITE it is computed but not used.
    const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    // Held across the test and the taking, so no other thread under this lock can take an object
    // in between; the condition releases it while this thread sleeps.
    std::unique_lock lock(DispatcherLock());
    for (;;) {
        if (all) {
            bool ready = true;
            for (const auto& object : objects)
                ready = ready && object->IsSignaled();
            // Nothing is taken until all objects test signalled, so an unsatisfied wait leaves the
            // ready ones for other waiters.
            if (ready) {
                for (const auto& object : objects)
                    object->Acquire();
                return WAIT_OBJECT_0;
            }
        } else {
            // The lowest index wins: with objects 1 and 2 of three signalled, the result is
            // WAIT_OBJECT_0 + 1 and object 2 stays untaken.
            for (DWORD i = 0; i < objects.size(); ++i) {
                if (objects[i]->IsSignaled()) {
                    objects[i]->Acquire();
                    return WAIT_OBJECT_0 + i;
                }
            }
        }
        if (milliseconds == INFINITE) {
            DispatcherCondition().wait(lock);
        } else {
            // Checked after the test above, so a wait that times out has lasted at least
            // the time asked for.
            if (Clock::now() >= deadline) return WAIT_TIMEOUT;
            DispatcherCondition().wait_until(lock, deadline);
        }
    }
}

// Resolves the handles to shared pointers, which keep the objects alive for the whole wait even if
// a handle is closed meanwhile. The first handle that does not resolve fails the whole call.
bool Collect(DWORD count, const HANDLE* handles, std::vector<std::shared_ptr<WaitableObject>>& objects) {
    objects.reserve(count);
    for (DWORD i = 0; i < count; ++i) {
        auto object = LookupHandleAs<WaitableObject>(handles[i]);
        if (!object) {
            SetLastError(ERROR_INVALID_HANDLE);
            return false;
        }
        objects.push_back(std::move(object));
    }
    return true;
}

} // namespace

} // namespace platform

using namespace platform;

extern "C" {

PLATFORM_API DWORD WINAPI WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
    std::vector<std::shared_ptr<WaitableObject>> objects;
    if (!Collect(1, &hHandle, objects)) return WAIT_FAILED;
    return Wait(objects, false, dwMilliseconds);
}

PLATFORM_API DWORD WINAPI WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll,
                                                 DWORD dwMilliseconds) {
    if (nCount == 0 || nCount > MAXIMUM_WAIT_OBJECTS || !lpHandles) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    std::vector<std::shared_ptr<WaitableObject>> objects;
    if (!Collect(nCount, lpHandles, objects)) return WAIT_FAILED;
    // Compares the resolved objects, not the handle values. Duplicates are refused for a wait on
    // all alone; a wait for the first signalled object accepts them.
    if (bWaitAll) {
        for (DWORD i = 0; i < nCount; ++i) {
            for (DWORD j = i + 1; j < nCount; ++j) {
                if (objects[i] == objects[j]) {
                    SetLastError(ERROR_INVALID_PARAMETER);
                    return WAIT_FAILED;
                }
            }
        }
    }
    return Wait(objects, bWaitAll != FALSE, dwMilliseconds);
}
}
