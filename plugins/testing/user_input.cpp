/*
 * Points are converted to screen coordinates first, then injected as stamped mouse events.
 */
#include "plugins/testing/user_input.h"

#include "platform/wm/inject.h"
#include "plugins/testing/message_pump.h"

namespace plugintest {

POINT ScreenCentre(HWND window, const RECT& client) {
    POINT p{(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    ClientToScreen(window, &p);
    return p;
}

void Click(POINT screen, UINT button, bool pump) {
    // Shared by all clicks: the first one moves at 105000, presses at 105010 and releases at
    // 105060, and the next one presses at 110010.
    static DWORD time = 100000;
    time += 5000;
    PlatformInjectMouseMove(screen.x, screen.y, time);
    if (pump) PumpFor(50);
    PlatformInjectMouseButton(button, TRUE, time + 10);
    if (pump) PumpFor(50);
    PlatformInjectMouseButton(button, FALSE, time + 60);
    if (pump) PumpFor(50);
}

void PressKey(UINT vk) {
    PlatformInjectKey(vk, TRUE, 0, 0);
    PlatformInjectKey(vk, FALSE, 0, 0);
}

} // namespace plugintest
