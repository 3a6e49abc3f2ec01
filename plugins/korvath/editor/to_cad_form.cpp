/*
 * Edits the module's export options for the beam layout drawing. OnLoad fills the boxes from the
 * options and hooks the width box, so that a unit hint appears on the host's prompt line while the
 * mouse is over it. Leaving a number box tidies its text, and OK parses the boxes back into the
 * options before closing. Cancel leaves the options untouched.
 */
#include "plugins/korvath/editor/to_cad_form.h"

#include <string>

#include "platform/controls/commctrl_combo_box.h"
#include "platform/controls/commctrl_edit.h"
#include "plugins/korvath/editor/option_dialog_values.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/plugin/show_host_prompt.h"

namespace korvath {

namespace {

constexpr int kOrder = 1087;
constexpr int kMaxWidth = 1088;
constexpr int kToCadFormOkButton = 1089;
constexpr int kToCadFormCancelButton = 1090;
constexpr int kTextHeight = 1091;

// The procedure and this id together identify the subclass, so installing and removing must use
// the same pair.
constexpr UINT_PTR kUnitHint = 0x1088;

// The width box says its unit on the prompt line while the mouse is over it.
LRESULT CALLBACK UnitHintProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR tracking) {
    // The flag is a member of the form, reached through the subclass data, so the form must
    // outlive the box's window.
    bool& inside = *reinterpret_cast<bool*>(tracking);
    if (message == WM_MOUSEMOVE && !inside) {
        inside = true;
        // Windows sends WM_MOUSELEAVE once per request, so tracking is asked for anew on each
        // entry. The flag keeps further mouse moves from repeating the request and the prompt.
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, box, 0};
        TrackMouseEvent(&track);
        sys::ShowHostPrompt(L"单位:毫米（mm）");
    } else if (message == WM_MOUSELEAVE && inside) {
        inside = false;
        sys::ShowHostPrompt(L"");
    } else if (message == WM_NCDESTROY) {
        // A subclass has to be taken off before its window is gone. The message still goes on to
        // DefSubclassProc below so that the box can finish its own cleanup.
        RemoveWindowSubclass(box, &UnitHintProc, kUnitHint);
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

std::wstring BoxText(HWND dialog, int id) {
    // The buffer holds 127 characters and the terminator; longer text is cut, and an empty box
    // gives an empty string.
    wchar_t text[128] = {};
    GetDlgItemTextW(dialog, id, text, 128);
    return text;
}

} // namespace

ToCadForm::ToCadForm() : ui::Form(sys::ModuleInstance(), kTemplate) {}

void ToCadForm::OnLoad() {
    SetBorderStyle(6);
    LoadChoices();
    // Without a window or a width box there is nothing to hook, and the dialog merely lacks the
    // hint.
    if (HWND width = Hwnd() != nullptr ? GetDlgItem(Hwnd(), kMaxWidth) : nullptr)
        SetWindowSubclass(width, &UnitHintProc, kUnitHint, reinterpret_cast<DWORD_PTR>(&mouseOverWidth_));
    Form::OnLoad();
}

void ToCadForm::LoadChoices() {
    HWND dialog = Hwnd();
    if (dialog == nullptr) return;
    const LayoutExportOptions& options = ExportOptions();
    HWND list = GetDlgItem(dialog, kOrder);
    if (list != nullptr) {
        // The index in the list is what options.order stores: 0 by beam number, 1 from long to
        // short, 2 from short to long. Reordering the items would change the meaning of a kept
        // value.
        for (const wchar_t* item : {L"按梁号", L"从长到短", L"从短到长"})
            SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(options.order), 0);
    }
    SetDlgItemTextW(dialog, kMaxWidth, std::to_wstring(options.maxWidth).c_str());
    SetDlgItemTextW(dialog, kTextHeight, std::to_wstring(options.textHeight).c_str());
}

void ToCadForm::StoreChoices() {
    HWND dialog = Hwnd();
    if (dialog == nullptr) return;
    LayoutExportOptions& options = ExportOptions();
    options.order = static_cast<int>(SendDlgItemMessageW(dialog, kOrder, CB_GETCURSEL, 0, 0));
    // The text is parsed here in its own right, so OK doesn't depend on the tidying done when a
    // box loses the focus.
    options.maxWidth = WholeNumberOfText(BoxText(dialog, kMaxWidth));
    options.textHeight = WholeNumberOfText(BoxText(dialog, kTextHeight));
}

LRESULT ToCadForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        const int id = LOWORD(wParam);
        // Only the two number boxes are tidied; the focus notices of other controls go on to the
        // base form.
        if (HIWORD(wParam) == EN_KILLFOCUS && (id == kMaxWidth || id == kTextHeight)) {
            // A finished edit shows the whole, non-negative number that OK will read.
            SetDlgItemTextW(Hwnd(), id, NormalizeWholeNumberText(BoxText(Hwnd(), id)).c_str());
            return 0;
        }
        if (HIWORD(wParam) == BN_CLICKED && id == kToCadFormOkButton) {
            StoreChoices();
            CloseWithResult(kOk);
            return 0;
        }
        if (HIWORD(wParam) == BN_CLICKED && id == kToCadFormCancelButton) {
            CloseWithResult(0);
            return 0;
        }
    }
    return Form::WndProc(message, wParam, lParam);
}

} // namespace korvath
