/*
 * Multiplies the client size in float and cuts the fraction: 801 by 601 gives 480 by 420.
 */
#include "tolvek/ui/plugin/opening_editor_size.h"

namespace ui {

SIZE OpeningEditorSize(HWND mainWindow) {
    RECT client{0, 0, 1000, 700};
    if (mainWindow != nullptr) GetClientRect(mainWindow, &client);
    return {static_cast<LONG>(static_cast<float>(client.right - client.left) * 0.6f),
            static_cast<LONG>(static_cast<float>(client.bottom - client.top) * 0.7f)};
}

} // namespace ui
