// The two pop-ups of the connection schematic window.
#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>

#include "plugins/pellimor/views/applicable_bar_text.h"
#include "plugins/pellimor/views/form_lj_syt.h"
#include "plugins/pellimor/views/form_shi_li_gang_jin.h"
#include "plugins/pellimor/views/zhu_lj_syt.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/painted_labels.h"
#include "tolvek/ui/plugin/text_box_text.h"

namespace pellimor {

namespace {

// Adding 0.5 before the cast rounds to the nearest pixel for values of zero and above: at a scale
// of 1.25, 35 gives 43.75, then 44.25, cut to 44.
int Scaled(int v) {
    return static_cast<int>(v * ui::UiScale() + 0.5f);
}

void Place(ui::Control& control, int x, int y, int w, int h) {
    control.SetBounds(Scaled(x), Scaled(y), Scaled(w), Scaled(h));
}

// The length text takes input only for laps.
void EnableLength(ui::TextBox& length, int type) {
    // A box without a window handle is left as it is, so a call before the window exists has no
    // effect.
    if (length.Hwnd() != nullptr) EnableWindow(length.Hwnd(), type == ui::JointTypeList::kLap);
}

// The bars as the label writes them ("C16").
std::wstring BarText(const SchematicChoices& choices) {
    // Sixteen characters hold the letter, the longest 32-bit int (11 characters with its sign) and
    // the terminator.
    wchar_t text[16] = {};
    std::swprintf(text, 16, L"%c%d", static_cast<wchar_t>(choices.gradeLetter), static_cast<int>(choices.minDiameter));
    return text;
}

} // namespace

// The form keeps a reference to the choices, not a copy, so they must outlive it. Positions are
// given unscaled.
Form_ShiLiGangJin::Form_ShiLiGangJin(SchematicChoices& choices) : choices_(choices) {
    Place(bars, 70, 10, 80, 20);
    Place(types, 70, 35, 80, 35);
    Place(length, 70, 60, 80, 20);
    Place(ok, 70, 100, 80, 22);
    ok.SetText(L"确定");
    types.SelectedIndexChanged = ui::MakeEventHandler(this, &Form_ShiLiGangJin::OnKindChanged);
    ok.Click = ui::MakeEventHandler(this, &Form_ShiLiGangJin::OnConfirm);
    AddChild(&bars);
    AddChild(&types);
    AddChild(&length);
    AddChild(&ok);
}

void Form_ShiLiGangJin::OnLoad() {
    DropDownHolder::OnLoad();
    bars.SetText(BarText(choices_).c_str());
    types.SetSelectedIndex(choices_.jointType);
    length.SetText(choices_.lengthText.c_str());
    // Set directly from the stored type, so the box's state does not depend on whether
    // SetSelectedIndex raises the change event.
    EnableLength(length, choices_.jointType);
}

void Form_ShiLiGangJin::OnKindChanged(ui::Control*, void*) {
    EnableLength(length, types.GetSelectedIndex());
}

void Form_ShiLiGangJin::OnConfirm(ui::Control*, void*) {
    // A diameter the schematic cannot keep is refused on the prompt line: the form stays open on
    // the bar it had, with nothing stored.
    if (!ReadApplicableBar(ui::TextBoxText(bars, 10), &choices_.gradeLetter, &choices_.minDiameter)) {
        bars.SetText(BarText(choices_).c_str());
        return;
    }
    const int type = types.GetSelectedIndex();
    // The range is tested before the narrowing cast: -1 would otherwise be stored as 255. An index
    // outside 0 to 5 keeps the earlier type.
    if (type >= 0 && type <= 5) choices_.jointType = static_cast<std::uint8_t>(type);
    // Stored for every joint type, even when the box is disabled.
    choices_.lengthText = ui::TextBoxText(length, 10);
    // Fired after all three stores, so a handler that reads the choices sees the new bars, type
    // and length together.
    ApplicableBarsChosen.Fire(this, nullptr);
    CloseWithResult(0);
}

LRESULT Form_ShiLiGangJin::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Each row's label starts 2 units below its control in the constructor (12 against 10, 37
    // against 35, 62 against 60); move both together.
    static constexpr ui::PaintedLabel kLabels[] = {{L"适用钢筋", 10, 12, 60, 20},
                                                   {L"及以上", 100, 12, 60, 20},
                                                   {L"接头类型", 10, 37, 60, 20},
                                                   {L"接头长度", 10, 62, 60, 20}};
    if (message == WM_PAINT && Hwnd() != nullptr) ui::PaintCentredLabels(Hwnd(), GetFont(), kLabels);
    return ui::DropDownHolder::WndProc(message, wParam, lParam);
}

} // namespace pellimor
