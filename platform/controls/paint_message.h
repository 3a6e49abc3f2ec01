// Private helper of the controls: the painting messages of a control that paints all of its
// client area itself, answered the same way by every control.
#pragma once

#include "platform/windows.h"

namespace platform::controls {

// Answers WM_PAINT (into the DC of wParam when one is given, as a double buffer does),
// WM_PRINTCLIENT and WM_ERASEBKGND (painting fills the background) for a control that
// paints all of its client area with paint(dc, area). A WM_PRINTCLIENT without a DC paints
// nothing and leaves the update region alone. False for any other message.
template <typename PaintFn> bool PaintMessage(HWND hwnd, UINT msg, WPARAM wParam, PaintFn&& paint) {
    switch (msg) {
    case WM_ERASEBKGND:
        return true;
    case WM_PRINTCLIENT:
    case WM_PAINT:
        if (msg == WM_PRINTCLIENT || wParam) {
            RECT client{};
            GetClientRect(hwnd, &client);
            if (wParam) paint(reinterpret_cast<HDC>(wParam), client);
        } else {
            PAINTSTRUCT ps{};
            HDC dc = BeginPaint(hwnd, &ps);
            if (dc) paint(dc, ps.rcPaint);
            EndPaint(hwnd, &ps);
        }
        return true;
    default:
        return false;
    }
}

// The answer of a handled message; PaintMessage's messages answer 1 for WM_ERASEBKGND.
inline LRESULT PaintAnswer(UINT msg) {
    return msg == WM_ERASEBKGND ? 1 : 0;
}

} // namespace platform::controls
