// Events: CreateEventW, SetEvent, ResetEvent, and the process-wide names of named events.
#include <map>
#include <string>

#include "platform/kernel/error.h"
#include "platform/kernel/sync.h"
#include "platform/kernel/sync_object.h"

namespace platform {

namespace {

class EventObject final : public WaitableObject {
public:
    EventObject(bool manualReset, bool signaled) : manualReset_(manualReset), signaled_(signaled) {}

    bool IsSignaled() const override { return signaled_; }
    // An auto-reset event clears itself here, so the next waiter to check finds it unsignalled; a
    // manual-reset event is left as it is.
    void Acquire() override {
        if (!manualReset_) signaled_ = false;
    }
    void Set(bool signaled) { signaled_ = signaled; }

private:
    const bool manualReset_;
    bool signaled_; // under the dispatcher lock
};

// Names of the live named events; an entry whose event has gone is dropped when seen.
struct EventNames {
    std::mutex lock;
    // Weak, so a name does not keep its event alive: the event ends with its last handle or other
    // strong reference.
    std::map<std::wstring, std::weak_ptr<EventObject>> events;
};

EventNames& Names() {
    static EventNames* names = new EventNames; // outlives threads that end during exit
    return *names;
}

// Shared by SetEvent and ResetEvent; a handle of another object kind fails the cast and is refused
// like an unknown one.
bool SetState(HANDLE handle, bool signaled) {
    auto event = LookupHandleAs<EventObject>(handle);
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    std::lock_guard guard(DispatcherLock());
    event->Set(signaled);
    // Only a change to signalled can satisfy a wait, so a reset wakes nobody.
    if (signaled) WakeWaiters();
    return true;
}

} // namespace

} // namespace platform

using namespace platform;

extern "C" {

PLATFORM_API HANDLE WINAPI CreateEventW(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState,
                                        LPCWSTR lpName) {
    if (!lpName || !*lpName) {
        HANDLE handle =
            InsertHandle(std::make_shared<EventObject>(bManualReset != FALSE, bInitialState != FALSE));
        SetLastError(ERROR_SUCCESS);
        return handle;
    }
    EventNames& names = Names();
    // Held from the lookup to the insertion, so two threads creating the same name cannot end up
    // with two events.
    std::lock_guard guard(names.lock);
    std::shared_ptr<EventObject> event;
    auto found = names.events.find(lpName);
    // Null when the last reference has gone, in which case the name gets a new event below.
    if (found != names.events.end()) event = found->second.lock();
    if (event) {
        HANDLE handle = InsertHandle(event);
        SetLastError(ERROR_ALREADY_EXISTS);
        return handle;
    }
    event = std::make_shared<EventObject>(bManualReset != FALSE, bInitialState != FALSE);
    std::erase_if(names.events, [](const auto& entry) { return entry.second.expired(); });
    names.events[lpName] = event;
    // Leaves the handle table with the only strong reference.
    HANDLE handle = InsertHandle(std::move(event));
    SetLastError(ERROR_SUCCESS);
    return handle;
}

PLATFORM_API BOOL WINAPI SetEvent(HANDLE hEvent) {
    return SetState(hEvent, true) ? TRUE : FALSE;
}

PLATFORM_API BOOL WINAPI ResetEvent(HANDLE hEvent) {
    return SetState(hEvent, false) ? TRUE : FALSE;
}
}
