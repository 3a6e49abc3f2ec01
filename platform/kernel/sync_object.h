// Waitable kernel objects (events, threads) and the one lock under which their signal
// states change. Private to the kernel folder.
#pragma once

#include <condition_variable>
#include <mutex>

#include "platform/kernel/handle_table.h"

namespace platform {

// Every signal state changes under this one process-wide lock, and every change wakes
// every waiter, which then checks again what it waits for. With one lock a wait on
// several objects sees and takes them together without any lock order; the program has
// only a handful of waiting threads, so waking them all costs nothing worth a finer
// scheme.
std::mutex& DispatcherLock();
// Call with the dispatcher lock held, after a signal state changed.
void WakeWaiters();
std::condition_variable& DispatcherCondition();

class WaitableObject : public KernelObject {
public:
    // Both with the dispatcher lock held.
    virtual bool IsSignaled() const = 0;
    // What a satisfied wait does to the object (an auto-reset event resets).
    virtual void Acquire() {}
};

} // namespace platform
