#include "plugins/durvane/forms/chong_lian_form.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace durvane {

namespace {

int ShowModally(ChongLianForm& dialog, HWND owner) { return dialog.ShowDialog(owner); }

} // namespace

ChongLianForm::ShowFunction& ChongLianForm::Show() {
    static ShowFunction function = &ShowModally;
    return function;
}

ChongLianForm::ChongLianForm() : ui::Form(sys::ModuleInstance(), kTemplate) {}

void ChongLianForm::OnLoad() {
    if (Hwnd() != nullptr) SetDlgItemTextW(Hwnd(), kDistanceBox, distanceText.c_str());
    Form::OnLoad();
}

void ChongLianForm::OnButtonClick(int id) {
    if (id == kConfirm) {
        wchar_t text[kCharacters + 1] = {};
        GetDlgItemTextW(Hwnd(), kDistanceBox, text, kCharacters + 1);
        // The text's leading whole number. A distance of 0 (a text without a number too) would
        // pair no bar with the wall below and lay a dowel under every bar: the dialog keeps
        // its distance and stays open.
        const std::int32_t typed = sys::ReadImeLeadingInt32(text);
        if (typed == 0) {
            SetDlgItemTextW(Hwnd(), kDistanceBox, distanceText.c_str());
            return;
        }
        distance = typed;
        distanceText = text;
        CloseWithResult(1);
        return;
    }
    CloseWithResult(0);
}

LRESULT ChongLianForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED &&
        (LOWORD(wParam) == kConfirm || LOWORD(wParam) == IDCANCEL)) {
        OnButtonClick(LOWORD(wParam));
        return 0;
    }
    return Form::WndProc(message, wParam, lParam);
}

} // namespace durvane
