// ui::Form's template constructor and window state, which only the plug-ins' build carries.
#include "tolvek/ui/control/form.h"

namespace ui {

Form::Form(HINSTANCE module, int templateId) {
    // Bounds 0: the dialog template gives the size when the form is shown.
    template_ = MAKEINTRESOURCEW(templateId);
    moduleInstance_ = module;
}

int Form::GetWindowState() const {
    if (!HasWindow()) return 0;
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(hwnd_, &placement)) return 0;
    switch (placement.showCmd) {
    case SW_SHOWMAXIMIZED:
        return 2;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        return 1;
    default:
        return 0;
    }
}

void Form::SetWindowState(int state) {
    if (!HasWindow()) return;
    switch (state) {
    case 0:
        ShowWindow(hwnd_, SW_SHOWNORMAL);
        break;
    case 1:
        ShowWindow(hwnd_, SW_MINIMIZE);
        break;
    case 2:
        ShowWindow(hwnd_, SW_SHOWMAXIMIZED);
        break;
    default:
        break;
    }
}

} // namespace ui
