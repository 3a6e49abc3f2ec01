// ui::DropDownHolder: a borderless, topmost pop-up form that hosts a drop-down list or
// editor next to a cell. Callers add its content as child controls, show it with ShowAt
// and close it with CloseWithResult once a choice is made; it closes itself (dialog result
// 65535) as soon as a window outside it is activated. Every ShowAt makes a new window, and
// the children get new windows with it.
#pragma once

#include <climits>

#include "tolvek/ui/control/form.h"

namespace ui {

class DropDownHolder : public Form {
public:
    // Given as x or y to ShowAt / SetBoundsNear: centre on the owner in that direction.
    static constexpr int kCentred = INT_MIN;

    DropDownHolder();
    ~DropDownHolder() override;

    // The form's parameters with WS_POPUP | WS_BORDER and a topmost tool window that holds
    // controls.
    void GetCreateParams(CreateParams& params) override;
    // Deactivated while visible in favour of a window that is not its own: posts itself
    // WM_CLOSE with wParam and lParam 0xFFFFFFFF.
    void OnActivate(int state, HWND other) override;

    // Owner: the owner control's window when it has one, else the active window. Places the
    // bounds (screen coordinates), creates the window (OnLoad runs) and shows it, without a
    // modal loop.
    void ShowAt(Control* owner, int x, int y, int width, int height);
    // Sets the bounds; an x or y of kCentred is centred on the owner window when there is
    // one whose rectangle can be read.
    void SetBoundsNear(HWND owner, int x, int y, int width, int height);
    // Whether the holder's window is on the window's chain of parents and owners (the
    // window itself included).
    bool IsOwnedDescendant(HWND window) const;
};

} // namespace ui
