// The host's answers to the library's hooks (sys::HostHooks): set at start-up, before any
// library code can warn or ask for the user id.
#pragma once

// Sets every hook of the host's library: the user id (HostUserId) and the warning box.
void SetLibraryHooks();

// The library's warning: a message box owned by the active window, or by the main window
// when this thread has none active, with the caption given, the warning icon and OK.
void ShowLibraryWarning(const wchar_t* text, const wchar_t* caption);
