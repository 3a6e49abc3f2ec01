/*
 * Keeps the hooks in a function-local static, so even another file's static initialiser finds them
 * constructed.
 */
#include "tolvek/sys/app/host_hooks.h"

namespace sys {

HostHooks& GetHostHooks() {
    static HostHooks hooks;
    return hooks;
}

void ShowHostWarning(const wchar_t* text, const wchar_t* caption) {
    if (auto warn = GetHostHooks().warning)
        warn(text, caption);
}

} // namespace sys
