// Private header of the dialog manager: the per-dialog state, the dialog class, base units,
// creation from a read template, the modal run and the focus helpers that navigation and the
// default procedure share.
#pragma once

#include <atomic>
#include <memory>

#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_template.h"
#include "platform/windows.h"

namespace platform::dialogs {

// What the dialog manager keeps for one dialog window, from its first message to its
// WM_NCDESTROY. Only the dialog's thread touches it, except `ended` and `result`, which
// EndDialog may set from any thread.
struct DialogInfo {
    HWND hwnd = nullptr;
    HFONT font = nullptr;      // the dialog's font (WM_SETFONT / WM_GETFONT)
    HFONT ownedFont = nullptr; // made from the template; deleted with the dialog
    SIZE baseUnits{0, 0};      // 0 until known: then taken from the font
    HWND savedFocus = nullptr; // the item that had the focus when the dialog was left
    UINT defId = 0;            // DM_SETDEFID, or the template's BS_DEFPUSHBUTTON item
    HWND defLook = nullptr;    // the push button now drawn as the default one
    bool modal = false;
    std::atomic<bool> ended{false};
    std::atomic<INT_PTR> result{0};
};

// The state of a dialog window, or null for other windows.
std::shared_ptr<DialogInfo> InfoOf(HWND hwnd);
// The state of a dialog window, made on first use.
std::shared_ptr<DialogInfo> EnsureInfo(HWND hwnd);
// Drops the state (WM_NCDESTROY) and deletes the font made for the dialog.
void ForgetInfo(HWND hwnd);

// Registers WC_DIALOG once (global class, procedure DefDlgProcW, DLGWINDOWEXTRA bytes).
void RegisterDialogClass();

// Base units (average character width, cell height) of a font; null: the system font.
SIZE BaseUnitsOfFont(HFONT font);
// The dialog's base units (from its font when the template set none).
SIZE BaseUnitsOf(HWND dlg);

// The module's RT_DIALOG resource, read; null with the last error set when it is missing
// or unreadable (ERROR_INVALID_DATA).
std::optional<DialogTemplate> LoadTemplateResource(HINSTANCE instance, LPCWSTR name);

// Makes a dialog from a read template (see CreateDialogIndirectParamW). `modal` leaves it
// hidden for the caller to show; a modeless dialog is shown when the template asks.
HWND CreateFromTemplate(const DialogTemplate& t, HINSTANCE instance, HWND parent, DLGPROC proc, LPARAM param,
                        bool modal);
// Runs a modal dialog made with `modal` true: shows it, disables `owner`, runs the messages
// until EndDialog (or the dialog is gone, or WM_QUIT), destroys the dialog and answers the
// result (0 when EndDialog was not called).
INT_PTR RunModalDialog(HWND dlg, HWND owner);
// The owner a modal dialog gets for hWndParent: its root window, or null.
HWND ModalOwnerOf(HWND parent);

// Moves the focus to an item as the dialog manager does: an edit field's text is selected,
// and a push button that gets the focus shows itself as the default one.
void DlgSetFocus(HWND dlg, HWND item);
// Gives the default-button look to the focused push button, or else to the default id's.
void UpdateDefaultLook(HWND dlg, HWND focus);
// The dialog-level item that holds `hwnd` (itself, or the item an inner window such as a
// combo box's edit field belongs to), or null.
HWND ItemHolding(HWND dlg, HWND hwnd);

} // namespace platform::dialogs
