// The joint-type pop-up of the modules' joint commands.
#include "tolvek/ui/plugin/form_jie_tou_type.h"

#include <string>

#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/painted_labels.h"
#include "tolvek/ui/plugin/text_box_text.h"

namespace ui {

namespace {

void Place(Control& control, int x, int y, int w, int h) {
    // Sizes are given unscaled and rounded to the nearest pixel: 35 at a scale of 1.25 is 43.75
    // and becomes 44.
    auto scaled = [](int v) { return static_cast<int>(v * UiScale() + 0.5f); };
    control.SetBounds(scaled(x), scaled(y), scaled(w), scaled(h));
}


// The length text takes input only for laps.
void EnableLength(TextBox& length, int type) {
    if (length.Hwnd() != nullptr) EnableWindow(length.Hwnd(), type == JointTypeList::kLap);
}

} // namespace

// Both pointers are kept and used without a null check when the form loads and on "确定", so the
// variables must outlive it.
Form_JieTouType::Form_JieTouType(std::uint8_t* jointType, std::wstring* lengthText)
    : jointType_(jointType), lengthText_(lengthText) {
    Place(types, 50, 5, 80, 35);
    Place(length, 50, 40, 80, 20);
    Place(ok, 80, 70, 40, 22);
    ok.SetText(L"确定");
    types.SelectedIndexChanged = MakeEventHandler(this, &Form_JieTouType::OnTypeChosen);
    ok.Click = MakeEventHandler(this, &Form_JieTouType::OnOk);
    AddChild(&types);
    AddChild(&length);
    AddChild(&ok);
}

void Form_JieTouType::OnLoad() {
    DropDownHolder::OnLoad();
    types.SetSelectedIndex(*jointType_);
    length.SetText(lengthText_->c_str());
    // Set here as well, so that the length text is right before the user has chosen a type.
    EnableLength(length, *jointType_);
}

void Form_JieTouType::OnTypeChosen(Control*, void*) {
    EnableLength(length, types.GetSelectedIndex());
}

void Form_JieTouType::OnOk(Control*, void*) {
    *lengthText_ = TextBoxText(length, 20);
    const int type = types.GetSelectedIndex();
    // Without a selection the index is -1 and the stored type stays, though the length text has
    // already been stored.
    if (type >= 0 && type <= 5) *jointType_ = static_cast<std::uint8_t>(type);
    // Fired after both values are stored, so handlers read the new ones, and before the form
    // closes.
    Accepted.Fire(this, nullptr);
    // The owner hears of the choice through Accepted; the result says nothing more.
    CloseWithResult(0);
}

LRESULT Form_JieTouType::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    static constexpr PaintedLabel kLabels[] = {{L"类型", 10, 10, 40, 20}, {L"长度", 10, 40, 40, 20}};
    // The two captions are painted onto the form and are not child controls; the message still
    // goes on to the base class.
    if (message == WM_PAINT && Hwnd() != nullptr) PaintCentredLabels(Hwnd(), GetFont(), kLabels);
    return DropDownHolder::WndProc(message, wParam, lParam);
}

} // namespace ui
