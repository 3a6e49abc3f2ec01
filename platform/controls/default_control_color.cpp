// The system colours the default window procedure answers for WM_CTLCOLOR*.
#include "platform/controls/default_control_color.h"

#include "platform/controls/control_common.h"

namespace platform::controls {

// Chooses a background and a text colour by message, sets both in the DC and answers the shared
// brush of the background; messages without a case get button face with window text.
LRESULT DefaultControlColor(HDC dc, UINT msg) {
    int background = COLOR_BTNFACE;
    int text = COLOR_WINDOWTEXT;
    switch (msg) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        background = COLOR_WINDOW;
        break;
    case WM_CTLCOLORBTN:
        text = COLOR_BTNTEXT;
        break;
    case WM_CTLCOLORSCROLLBAR:
        background = COLOR_SCROLLBAR;
        break;
    default:
        break;
    }
    // Without a DC the brush is still answered.
    if (dc) {
        SetTextColor(dc, GetSysColor(text));
        SetBkColor(dc, GetSysColor(background));
    }
    return reinterpret_cast<LRESULT>(SysBrush(background));
}

} // namespace platform::controls
