// Narrow hooks through which the kernel's lowest layers reach host services that are
// built later (the main window's user id, message boxes). The host fills them at
// start-up; a plug-in's copy of the library fills its own when it is given the host's
// services object (SetAppInstance); tests put doubles in. Unset hooks mean "no such service".
#pragma once

namespace sys {

struct HostHooks {
    // The host's current user id, as the main window answers message 0x414 with code 4:
    // a wide, NUL-terminated text that the host keeps. Null when there is none.
    const wchar_t* (*userId)() = nullptr;
    // A warning message box owned by the active window.
    void (*warning)(const wchar_t* text, const wchar_t* caption) = nullptr;
};

// The process's (in a plug-in: the module's) hooks.
HostHooks& GetHostHooks();

// Calls the warning hook when one is set.
void ShowHostWarning(const wchar_t* text, const wchar_t* caption);

} // namespace sys
