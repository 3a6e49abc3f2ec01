/*
 * Keeps one atomic flag that starts locked, which the throwing check reads and the scope opens and
 * restores.
 */
#include "tolvek/sys/app/registration_lock.h"

#include <atomic>

namespace sys {

namespace {

std::atomic<bool> g_locked{true};

} // namespace

bool IsRegistrationLocked() { return g_locked.load(std::memory_order_acquire); }

void SetRegistrationLocked(bool locked) { g_locked.store(locked, std::memory_order_release); }

void ThrowIfRegistrationLocked() {
    if (IsRegistrationLocked())
        throw "已锁定";
}

RegistrationOpenScope::RegistrationOpenScope() : wasLocked_(IsRegistrationLocked()) {
    SetRegistrationLocked(false);
}

// Putting back the saved state instead of simply locking keeps an outer scope open when a nested
// one ends.
RegistrationOpenScope::~RegistrationOpenScope() { SetRegistrationLocked(wasLocked_); }

} // namespace sys
