/*
 * Edits the caller's BatchCapSettings in place through a reference, so the settings must outlive
 * the control. Input takes two paths: a check writes its option at the click, while the cover and
 * hook texts reach the settings only in OnConfirm. The constructor sets the checks but leaves both
 * text boxes for the control's holder to fill.
 */
#include "plugins/pellimor/forms/control_feng_ding.h"

#include <initializer_list>
#include <string>

#include "plugins/pellimor/commands/batch_cap_columns.h"
#include "plugins/pellimor/forms/from_feng_ding.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/painted_labels.h"
#include "tolvek/ui/plugin/text_box_text.h"

namespace pellimor {
namespace {

// The cut comes before the number is read: "99999999999" is taken as 9999999999, which is still
// past an int and refused.
constexpr int kTextLimit = 10;

// The product is cut toward zero: at a scale of 1.25, 10 becomes 12 and 120 becomes 150.
int ControlFengDingScaled(int v) { return static_cast<int>(v * ui::UiScale()); }

void ControlFengDingPlace(ui::Control& control, int x, int y, int width, int height) {
    control.SetBounds(ControlFengDingScaled(x), ControlFengDingScaled(y), ControlFengDingScaled(width), ControlFengDingScaled(height));
}

} // namespace

Control_FengDing::Control_FengDing(BatchCapSettings& settings) : settings_(settings) {
    ControlFengDingPlace(onlyUnconnected, 10, 10, 120, 20);
    onlyUnconnected.SetText(L"只封无连接");
    onlyUnconnected.SetChecked(settings_.onlyUnconnected);
    ControlFengDingPlace(innerStraight, 10, 40, 120, 20);
    innerStraight.SetText(L"内部直锚");
    innerStraight.SetChecked(settings_.innerStraight);
    ControlFengDingPlace(nonCornerStraight, 10, 70, 120, 20);
    nonCornerStraight.SetText(L"非角筋直锚");
    nonCornerStraight.SetChecked(settings_.nonCornerStraight);
    ControlFengDingPlace(anchorPlate, 10, 100, 120, 20);
    anchorPlate.SetText(L"使用锚板");
    anchorPlate.SetChecked(settings_.useAnchorPlate);
    ControlFengDingPlace(cover, 90, 130, 60, 20);
    ControlFengDingPlace(hookLength, 90, 160, 60, 20);
    ControlFengDingPlace(ok, 65, 190, 60, 20);
    ok.SetText(L"确定");

    onlyUnconnected.Click = ui::MakeEventHandler(this, &Control_FengDing::OnOnlyUnconnectedChanged);
    innerStraight.Click = ui::MakeEventHandler(this, &Control_FengDing::OnInnerStraightChanged);
    nonCornerStraight.Click = ui::MakeEventHandler(this, &Control_FengDing::OnNonCornerStraightChanged);
    anchorPlate.Click = ui::MakeEventHandler(this, &Control_FengDing::OnAnchorPlateChanged);
    ok.Click = ui::MakeEventHandler(this, &Control_FengDing::OnConfirm);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&ok, &cover, &hookLength, &onlyUnconnected,
                                                              &innerStraight, &nonCornerStraight, &anchorPlate})
        AddChild(c);
}

// The four check handlers flip the stored option without looking at the box, so the two agree only
// if they start out equal; the constructor's SetChecked calls see to that.
void Control_FengDing::OnOnlyUnconnectedChanged(ui::Control*, void*) {
    settings_.onlyUnconnected = !settings_.onlyUnconnected;
}
void Control_FengDing::OnInnerStraightChanged(ui::Control*, void*) {
    settings_.innerStraight = !settings_.innerStraight;
}
void Control_FengDing::OnNonCornerStraightChanged(ui::Control*, void*) {
    settings_.nonCornerStraight = !settings_.nonCornerStraight;
}
void Control_FengDing::OnAnchorPlateChanged(ui::Control*, void*) {
    settings_.useAnchorPlate = !settings_.useAnchorPlate;
}

void Control_FengDing::OnConfirm(ui::Control*, void*) {
    // The cover is taken first because it alone can be refused: its box then returns to the stored
    // number, the hook length stays as it was, and nothing is fired or closed.
    if (!TakeCapCover(ui::TextBoxText(cover, kTextLimit), &settings_.cover)) {
        cover.SetText(std::to_wstring(settings_.cover).c_str());
        return;
    }
    settings_.hookLength = ui::TextBoxText(hookLength, kTextLimit);
    // Both values are stored by now, so the handler finds the new settings.
    Confirmed.Fire(this, nullptr);
    // Under a parent that is not a Form the values are still taken, but nothing closes.
    if (auto* holder = dynamic_cast<ui::Form*>(Parent())) holder->CloseWithResult(1);
}

LRESULT Control_FengDing::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) PaintLabels();
    return Control::WndProc(message, wParam, lParam);
}

void Control_FengDing::PaintLabels() {
    // Each label starts at 10 and is 80 wide, so it ends at 90, where the constructor places its
    // text box; 130 and 160 are the boxes' own y values.
    static constexpr ui::PaintedLabel kLabels[] = {{L"柱顶保护层", 10, 130, 80, 20}, {L"弯钩长度", 10, 160, 80, 20}};
    ui::PaintCentredLabels(hwnd_, GetFont(), kLabels);
}

} // namespace pellimor
