// The host's answers to the library's hooks (sys::HostHooks): set at start-up, before any
// library code can warn or ask for the user id.
#pragma once

#include <cstdint>

// Sets every hook of the host's library: the user id (HostUserId), the warning box and the
// stamp of the display settings the plan's frames measure the members under.
void SetLibraryHooks();

// A stamp of the component categories' switches (which parts of which members are drawn): it
// changes whenever one of them is switched.
std::uint64_t DisplayTogglesStamp();

// The library's warning: a message box owned by the active window, or by the main window
// when this thread has none active, with the caption given, the warning icon and OK.
void ShowLibraryWarning(const wchar_t* text, const wchar_t* caption);
