#include "plugins/durvane/forms/chong_lian_form.h"

#include "platform/dialogs/message_box.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/ui/text/typed_number.h"

namespace durvane {

namespace {

// A distance below 0 would pair no bar; the distance is handed on as an int.
constexpr ui::NumberField kDistanceField{L"连通长度", 0.0, 2147483647.0, 0, L"mm"};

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
        const ui::TypedNumber read = ui::ReadTypedNumber(kDistanceField, text);
        if (!read.taken) {
            SetDlgItemTextW(Hwnd(), kDistanceBox, distanceText.c_str());
            MessageBoxW(Hwnd(), read.message.c_str(), kDistanceField.name, MB_OK | MB_ICONWARNING);
            return;
        }
        if (!read.message.empty()) sys::ShowHostPrompt(read.message.c_str());
        distance = static_cast<std::int32_t>(read.value);
        distanceText = ui::FieldNumberText(kDistanceField, read.value);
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
