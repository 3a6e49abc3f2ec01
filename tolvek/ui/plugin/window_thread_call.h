// A call run on a window's own thread. A canvas's shapes belong to the thread of its window:
// a command on another thread hands its change over and waits until that thread has run it.
// The window's procedure answers the hand-over with RunSentWindowCall.
#pragma once

#include <functional>

#include "platform/windows.h"

namespace ui {

// Runs `call` at once when there is no window (or no longer one) or when this is the window's
// thread; otherwise sends the window `message` with the call's address, and returns once the
// window's thread has run it.
void RunOnWindowThread(HWND window, UINT message, const std::function<void()>& call);

// The window's side: for `message`, sent by RunOnWindowThread with a call's address in
// `lParam`, runs that call and answers true; false for any other message.
bool RunSentWindowCall(UINT message, UINT expected, LPARAM lParam);

} // namespace ui
