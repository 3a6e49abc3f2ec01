/*
 * Puts connectText into the edit box when the dialog loads and reads the box back into it on
 * confirmation; on cancel the member keeps its earlier text, so a caller can tell from the result
 * whether the text is new.
 */
#include "plugins/pellimor/rebar_editor/chong_lian_form.h"

#include "tolvek/sys/app/app_instance.h"

namespace pellimor {

ChongLianForm::ChongLianForm() : ui::Form(sys::ModuleInstance(), kTemplate) {}

void ChongLianForm::OnLoad() {
    if (Hwnd() != nullptr) SetDlgItemTextW(Hwnd(), kDistanceBox, connectText.c_str());
    Form::OnLoad();
}

void ChongLianForm::OnButton(int id) {
    if (id == kOk) {
        // GetDlgItemTextW counts the terminating null in its size, hence the extra character.
        wchar_t text[kCharacters + 1] = {};
        GetDlgItemTextW(Hwnd(), kDistanceBox, text, kCharacters + 1);
        connectText = text;
        CloseWithResult(1);
        return;
    }
    CloseWithResult(0);
}

LRESULT ChongLianForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == kOk || LOWORD(wParam) == kCancel)) {
        OnButton(LOWORD(wParam));
        return 0;
    }
    return Form::WndProc(message, wParam, lParam);
}

} // namespace pellimor
