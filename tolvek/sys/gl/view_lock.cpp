// InitLock, DeleteLock, Lock and Unlock.
#include "tolvek/sys/gl/view_lock.h"

namespace sys {

// Hands back the pointer it was given, so that the call can serve as an initialiser.
CRITICAL_SECTION* InitLock(CRITICAL_SECTION* lock) {
    InitializeCriticalSection(lock);
    return lock;
}

void DeleteLock(CRITICAL_SECTION* lock) {
    DeleteCriticalSection(lock);
}

// The thread that holds the lock may enter again, with one Unlock for each Lock.
void Lock(CRITICAL_SECTION* lock) {
    EnterCriticalSection(lock);
}

void Unlock(CRITICAL_SECTION* lock) {
    LeaveCriticalSection(lock);
}

} // namespace sys
