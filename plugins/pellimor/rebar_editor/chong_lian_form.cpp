#include "plugins/pellimor/rebar_editor/chong_lian_form.h"

#include <algorithm>
#include <cstdint>

#include "tolvek/ui/control/ui_scale.h"

namespace pellimor {

namespace {

// The dialog's layout in dialog units (font 8: 1.5 pixels across, 1.625 down).
void Place(ui::Control& control, int x, int y, int w, int h) {
    const float s = ui::UiScale();
    control.SetBounds(static_cast<int>(x * 1.5f * s), static_cast<int>(y * 1.625f * s),
                      static_cast<int>(w * 1.5f * s), static_cast<int>(h * 1.625f * s));
}

} // namespace

ChongLianForm::ChongLianForm() {
    SetText(L"重连");
    SetStartPosition(2);
    const float s = ui::UiScale();
    SetSize(static_cast<int>(159 * 1.5f * s), static_cast<int>(57 * 1.625f * s) + 30);
    Place(ok, 15, 35, 50, 14);
    Place(cancel, 87, 35, 50, 14);
    Place(label, 19, 14, 41, 8);
    Place(distance, 62, 11, 70, 14);
    ok.SetText(L"确定");
    cancel.SetText(L"取消");
    label.SetText(L"连通长度：");
    ok.Click = ui::MakeEventHandler(this, &ChongLianForm::OnButton);
    cancel.Click = ui::MakeEventHandler(this, &ChongLianForm::OnButton);
    AddChild(&ok);
    AddChild(&cancel);
    AddChild(&label);
    AddChild(&distance);
}

void ChongLianForm::OnLoad() {
    Form::OnLoad();
    distance.SetText(connectText.c_str());
}

void ChongLianForm::OnButton(ui::Control* sender, void*) {
    if (sender == &ok) {
        std::wstring text(257, L'\0');
        const int n = distance.GetText(text.data(), 257);
        text.resize(static_cast<std::size_t>(std::clamp(n, 0, 256)));
        connectText = text;
        CloseWithResult(1);
        return;
    }
    CloseWithResult(0);
}

} // namespace pellimor
