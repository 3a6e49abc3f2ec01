// The dispatcher lock and condition shared by every waitable object.
#include "platform/kernel/sync_object.h"

namespace platform {

namespace {

struct Dispatcher {
    std::mutex lock;
    std::condition_variable changed;
};

Dispatcher& TheDispatcher() {
    // Never destroyed: detached threads may still end (and signal) during process exit.
    static Dispatcher* dispatcher = new Dispatcher;
    return *dispatcher;
}

} // namespace

std::mutex& DispatcherLock() {
    return TheDispatcher().lock;
}

std::condition_variable& DispatcherCondition() {
    return TheDispatcher().changed;
}

void WakeWaiters() {
    TheDispatcher().changed.notify_all();
}

} // namespace platform
