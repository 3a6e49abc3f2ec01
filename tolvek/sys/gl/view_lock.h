// InitLock, DeleteLock, Lock and Unlock: the critical section under which the document
// replaces its rendered prompt-text bitmap while the command thread may be changing it.
#pragma once

#include "platform/windows.h"

namespace sys {

// Each is the critical-section call of the same meaning and nothing else.
CRITICAL_SECTION* InitLock(CRITICAL_SECTION* lock);
void DeleteLock(CRITICAL_SECTION* lock);
void Lock(CRITICAL_SECTION* lock);
void Unlock(CRITICAL_SECTION* lock);

} // namespace sys
