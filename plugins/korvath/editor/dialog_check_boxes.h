// The check boxes of the beam editor's option dialogs, read and set as on or off.
#pragma once

#include "platform/controls/commctrl_button.h"
#include "platform/dialogs/dialog.h"

namespace korvath {

inline bool DialogBoxChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

inline void CheckDialogBox(HWND dialog, int id, bool on) {
    CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
}

} // namespace korvath
