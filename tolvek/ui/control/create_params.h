// ui::CreateParams: what a control asks of its window, and the registration of its class.
#pragma once

#include "platform/windows.h"

namespace ui {

// Filled by Control::GetCreateParams into a record that the caller first clears to zero.
struct CreateParams {
    const wchar_t* text = nullptr;      // window text, may be null
    const wchar_t* className = nullptr; // window class name
    DWORD style = 0;
    DWORD exStyle = 0;

    // Registers the class unless the instance already reaches a class of that name (its
    // own or a global one such as the standard controls): double clicks, redrawn on every
    // resize, the arrow cursor, the menu colour as background, and a procedure that answers
    // WM_DESTROY with 0 and hands everything else to DefWindowProcW.
    void RegisterClass(HINSTANCE instance) const;
};

} // namespace ui
