/*
 * Lays out the top-closing drop-down and moves its values between the controls and the
 * FengDingValues it was given by reference. The constructor and OnLoad fill the boxes; the check
 * box writes its flag on each click, while the two texts are stored through ConfirmTopClosing
 * alone. When that succeeds, the confirm handler fires and the form closes, so a handler finds the
 * values already stored.
 */
#include "plugins/durvane/forms/form_feng_ding.h"

#include <string>

#include "plugins/durvane/forms/top_closing_values.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/painted_labels.h"
#include "tolvek/ui/plugin/text_box_text.h"

namespace durvane {

namespace {

constexpr const wchar_t* kCoverName = L"顶保护层";

// The cast drops the fraction: at a scale of 1.25, 70 becomes 87.
int Scaled(int v) {
    return static_cast<int>(v * ui::UiScale());
}

void Place(ui::Control& control, int x, int y, int width, int height) {
    control.SetBounds(Scaled(x), Scaled(y), Scaled(width), Scaled(height));
}

// The hook length's box text, at most nine characters, as the confirm reads it.
std::wstring BoxText(ui::TextBox& box) {
    return ui::TextBoxText(box, 9);
}

// The cover's box text whole: cut at nine characters, 1234567890 was taken as 123456789.
std::wstring WholeText(ui::TextBox& box) {
    // A twelve-character text is read with a limit of 12; a short one, or a box with no window,
    // keeps the limit of 9.
    const int length = box.Hwnd() != nullptr ? GetWindowTextLengthW(box.Hwnd()) : 0;
    return ui::TextBoxText(box, length > 9 ? length : 9);
}

} // namespace

Form_FengDing::Form_FengDing() : Form_FengDing(ModuleFengDingValues()) {}

Form_FengDing::Form_FengDing(FengDingValues& values) : values_(values) {
    Place(onlyUnconnected, 20, 10, 120, 20);
    Place(topCover, 80, 40, 60, 20);
    Place(hookLength, 80, 70, 60, 20);
    Place(ok, 65, 100, 60, 20);
    onlyUnconnected.SetText(L"只封无连接");
    onlyUnconnected.SetChecked(values_.onlyUnconnected);
    topCover.SetText(std::to_wstring(values_.topCover).c_str());
    hookLength.SetText(values_.hookLength.c_str());
    ok.SetText(L"确定");
    onlyUnconnected.Click = ui::MakeEventHandler(this, &Form_FengDing::OnCheckClick);
    ok.Click = ui::MakeEventHandler(this, &Form_FengDing::OnConfirmClick);
    AddChild(&ok);
    AddChild(&hookLength);
    AddChild(&topCover);
    AddChild(&onlyUnconnected);
}

// The window goes while the child controls, which are members, still exist.
Form_FengDing::~Form_FengDing() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void Form_FengDing::OnLoad() {
    DropDownHolder::OnLoad();
    // Text typed before an unconfirmed close is replaced here by the stored values.
    topCover.SetText(std::to_wstring(values_.topCover).c_str());
    hookLength.SetText(values_.hookLength.c_str());
}

LRESULT Form_FengDing::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) PaintLabels();
    return DropDownHolder::WndProc(message, wParam, lParam);
}

void Form_FengDing::PaintLabels() {
    static constexpr ui::PaintedLabel kLabels[] = {{kCoverName, 10, 40, 70, 20}, {L"弯钩长度", 10, 70, 70, 20}};
    ui::PaintCentredLabels(hwnd_, GetFont(), kLabels);
}

void Form_FengDing::OnCheckClick(ui::Control*, void*) {
    // Turns the stored flag over without reading the box; they agree because the constructor set
    // the box from the flag.
    values_.onlyUnconnected = !values_.onlyUnconnected;
}

void Form_FengDing::OnConfirmClick(ui::Control*, void*) {
    if (!ConfirmTopClosing(values_, WholeText(topCover).c_str(), BoxText(hookLength).c_str())) {
        // The box shows the cover kept; the drop-down stays open over its own box.
        topCover.SetText(std::to_wstring(values_.topCover).c_str());
        return;
    }
    confirm.Fire(this, nullptr);
    Close();
}

} // namespace durvane
