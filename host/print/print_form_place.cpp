#include "host/print/print_form_place.h"

namespace host::print {

RECT PrintFormPlace(HWND mainWindow) {
    if (!mainWindow) return RECT{40, 40, 1000, 680};
    RECT client{};
    ::GetClientRect(mainWindow, &client);
    const int dx = client.right / 6, dy = client.bottom / 6;
    POINT corner{dx, dy};
    ::ClientToScreen(mainWindow, &corner);
    return RECT{corner.x, corner.y, corner.x + client.right - 2 * dx, corner.y + client.bottom - 2 * dy};
}

} // namespace host::print
