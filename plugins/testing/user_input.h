// The user's input injected through the X server: clicks at screen points and key presses.
#pragma once

#include "platform/windows.h"

namespace plugintest {

// The centre of a client rectangle of the window, in screen coordinates.
POINT ScreenCentre(HWND window, const RECT& client);
// A press and release at a screen point, each stamped well after the last so that two
// clicks never make a double click. With pump false nothing is dispatched in between, so
// that it can run inside a modal loop's timer.
void Click(POINT screen, UINT button = VK_LBUTTON, bool pump = true);
// A key pressed and released.
void PressKey(UINT vk);

} // namespace plugintest
