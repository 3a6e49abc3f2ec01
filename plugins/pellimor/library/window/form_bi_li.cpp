#include "plugins/pellimor/library/window/form_bi_li.h"

#include <initializer_list>

#include "platform/windows.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/ui/control/event_args.h"
#include "tolvek/ui/control/event_handler.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/painted_labels.h"
#include "tolvek/ui/plugin/text_box_text.h"

namespace pellimor {
namespace {

constexpr int kEnterKey = 13;
// The length is read from the box's first characters only.
constexpr int kLengthCapacity = 10;

int Scaled(int pixels) {
    return static_cast<int>(static_cast<float>(pixels) * ui::UiScale());
}

} // namespace

Form_BiLi::Form_BiLi() {
    SetText(L"拾取比例");
    SetBounds(0, 0, Scaled(300), Scaled(120));
    SetStartPosition(2);
    SetBorderStyle(5);
    lengthText.SetBounds(Scaled(120), Scaled(17), Scaled(100), Scaled(20));
    cancelButton.SetText(L"取消");
    cancelButton.SetBounds(Scaled(50), Scaled(50), Scaled(50), Scaled(20));
    okButton.SetText(L"确定");
    okButton.SetBounds(Scaled(175), Scaled(50), Scaled(50), Scaled(20));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&lengthText, &cancelButton, &okButton}) {
        c->SetFont(L"Arial", 10);
        AddChild(c);
    }
    lengthText.KeyDown = ui::MakeEventHandler(this, &Form_BiLi::OnKeyDown);
    okButton.Click = ui::MakeEventHandler(this, &Form_BiLi::OnOk);
    cancelButton.Click = ui::MakeEventHandler(this, &Form_BiLi::OnCancel);
}

LRESULT Form_BiLi::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT && hwnd_ != nullptr) {
        const ui::PaintedLabel label{L"输入显示长度", 20, 20, 100, 20};
        ui::PaintCentredLabels(hwnd_, GetFont(), {&label, 1});
    }
    return Form::WndProc(message, wParam, lParam);
}

void Form_BiLi::OnLoad() {
    Form::OnLoad();
    lengthText.Focus();
}

double Form_BiLi::ReadLength() {
    // The number the text begins with, 0 when there is none: the scale command keeps its scale
    // for a length that gives none it takes.
    DisplayLength = sys::ReadTypedDecimal(ui::TextBoxText(lengthText, kLengthCapacity).c_str());
    return DisplayLength;
}

void Form_BiLi::OnKeyDown(ui::Control*, void* args) {
    const auto* key = static_cast<const ui::KeyEventArgs*>(args);
    if (key == nullptr || key->key != kEnterKey) return;
    ReadLength();
    CloseWithResult(kConfirmed);
}

void Form_BiLi::OnOk(ui::Control*, void*) {
    ReadLength();
    CloseWithResult(kConfirmed);
}

void Form_BiLi::OnCancel(ui::Control*, void*) { CloseWithResult(kCancelled); }

} // namespace pellimor
