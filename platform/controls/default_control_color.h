// The default window procedure's answer to WM_CTLCOLOR*: the system colours of each kind of
// control. Internal to the layer.
#pragma once

#include "platform/types.h"

namespace platform::controls {

// Sets the text and background colours of `dc` for the kind of control `msg` names and
// answers the brush to fill it with (owned by the layer, never deleted by callers):
//   WM_CTLCOLOREDIT, WM_CTLCOLORLISTBOX   window colour, window-text colour
//   WM_CTLCOLORBTN                        button face, button-text colour
//   WM_CTLCOLORSCROLLBAR                  the scroll-bar colour, window-text colour
//   WM_CTLCOLORSTATIC, WM_CTLCOLORDLG,    button face, window-text colour
//   WM_CTLCOLORMSGBOX
// The background mode is left as the DC has it.
LRESULT DefaultControlColor(HDC dc, UINT msg);

} // namespace platform::controls
