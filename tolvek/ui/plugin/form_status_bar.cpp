/*
 * Creates the bar with no bounds of its own and leaves placing to the control, so its height can
 * be read only after a resize.
 */
#include "tolvek/ui/plugin/form_status_bar.h"

#include "platform/controls/commctrl_status_bar.h"

namespace ui {

HWND CreateFormStatusBar(HWND window) {
    if (window == nullptr) return nullptr;
    return CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window, nullptr, nullptr,
                           nullptr);
}

int LaidOutStatusBarHeight(HWND statusBar) {
    if (statusBar == nullptr) return 0;
    // The control fits itself to its parent and ignores these zero sizes.
    SendMessageW(statusBar, WM_SIZE, 0, 0);
    RECT box{};
    GetWindowRect(statusBar, &box);
    return box.bottom - box.top;
}

} // namespace ui
