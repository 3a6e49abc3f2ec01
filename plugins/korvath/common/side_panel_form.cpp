/*
 * Both WM_CREATE and OnLoad call LoadRecords; TakeWindow lets through only the first call per
 * window.
 */
#include "plugins/korvath/common/side_panel_form.h"

namespace korvath {

LRESULT SidePanelForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = ui::Form::WndProc(message, wParam, lParam);
    if (message == WM_CREATE) LoadRecords();
    // Windows may reuse a handle value, which TakeWindow would take for already loaded.
    if (message == WM_DESTROY) loadedFor_ = nullptr;
    return result;
}

void SidePanelForm::OnLoad() {
    LoadRecords();
    ui::Form::OnLoad();
}

bool SidePanelForm::TakeWindow() {
    // With no window, kFills passes every time and loadedFor_ becomes null.
    if (Hwnd() == nullptr ? withoutWindow_ == WithoutWindow::kWaits : loadedFor_ == Hwnd()) return false;
    loadedFor_ = Hwnd();
    return true;
}

} // namespace korvath
