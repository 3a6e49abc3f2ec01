// The message pump of a test that drives the running host: messages dispatched as the
// host's own loop does (the application's pre-translation first), for a while or until a
// condition holds.
#pragma once

#include <functional>

#include "platform/windows.h"

namespace plugintest {

// Bounds every wait that is expected to succeed.
inline constexpr DWORD kWait = 15000;

// Dispatches what is queued now (at most 2000 messages; a WM_QUIT stops it).
void Dispatch();
// Dispatches for that many milliseconds.
void PumpFor(DWORD ms);
// Dispatches until done holds (true) or the wait has passed (false).
bool PumpUntil(const std::function<bool()>& done, DWORD wait = kWait);

} // namespace plugintest
