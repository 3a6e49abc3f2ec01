/*
 * Loads a docked form once for each native window: CreateDocked runs OnLoad and OnSize after
 * making one, BeginLoad admits a single load, and WM_DESTROY clears the mark, since a later window
 * may get the same handle.
 */
#include "tolvek/ui/control/side_panel_form.h"

namespace ui {

LRESULT SidePanelForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) loadedFor_ = nullptr;
    if (message == WM_SHOWWINDOW && wParam != 0) OnShown();
    return Form::WndProc(message, wParam, lParam);
}

void SidePanelForm::CreateDocked(HWND parent) {
    const bool made = Hwnd() == nullptr;
    Form::CreateDocked(parent);
    if (!made || Hwnd() == nullptr) return;
    // A template form has already run OnLoad during WM_INITDIALOG; BeginLoad lets a derived form
    // skip this second call.
    OnLoad();
    int width = 0, height = 0;
    GetClientSize(&width, &height);
    OnSize(width, height);
}

bool SidePanelForm::BeginLoad() {
    if (Hwnd() == nullptr || loadedFor_ == Hwnd()) return false;
    loadedFor_ = Hwnd();
    return true;
}

} // namespace ui
