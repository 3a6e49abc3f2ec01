/*
 * Joins a list of drawn presets, a text box and an edit button into one end-shape picker. The
 * entries of presets_ stand in step with the list's items, so the selected index finds the pairs
 * in use. Choosing a preset writes its text to the box; CommitText goes the other way and stores
 * the box's text in the selected preset.
 */
#include "plugins/korvath/freebar/hook_control.h"

#include <algorithm>

#include "tolvek/ui/control/ui_scale.h"

namespace korvath {

namespace {

constexpr const wchar_t* kHookControlFont = L"Arial";
constexpr int kHookControlFontPoints = 12;
constexpr int kComboWidth = 70;
constexpr int kButtonWidth = 44;

} // namespace

HookComboBox::HookComboBox() { listOnly_ = true; }

void HookComboBox::GetCreateParams(ui::CreateParams& params) {
    ui::ComboBox::GetCreateParams(params);
    // Makes Windows ask for the items to be drawn, which brings them to OnDrawItem as pictures
    // instead of text.
    params.style |= CBS_OWNERDRAWFIXED;
}

void HookComboBox::OnDrawItem(DRAWITEMSTRUCT* item) {
    if (item == nullptr || item->hDC == nullptr) return;
    const RECT& r = item->rcItem;
    const float k = ui::UiScale();
    const float width = static_cast<float>(r.right - r.left);
    const float x0 = static_cast<float>(r.left) + 5 * k;
    const float y0 = static_cast<float>(r.top) + 2 * k;
    const float h = static_cast<float>(r.bottom - r.top) - 4 * k;
    const float x1 = x0 + width - 10 * k;
    const float y1 = y0 + h;
    // One item height left of x1, so the slanted legs of items 2 and 4 run at 45 degrees. At scale
    // 1 an item 70 wide and 24 high has h 20, x1 65 and xh 45.
    const float xh = x0 + width - h - 10 * k;
    std::vector<Gdiplus::PointF> points;
    switch (static_cast<int>(item->itemID)) {
    case 0:
        points = {{x0, y0 + h / 3}, {x1, y0 + h / 3}};
        break;
    case 1:
        points = {{x0, y0}, {x1, y0}, {x1, y1}};
        break;
    case 2:
        points = {{x0, y0}, {xh, y0}, {x1, y1}};
        break;
    case 3:
        points = {{x0, y0}, {x1, y0}, {x1, y1}, {xh, y1}};
        break;
    case 4:
        points = {{x0, y0}, {xh - 15 * k, y0}, {x0 + width - 25 * k, y1}, {x1, y1}};
        break;
    default:
        break;
    }
    HBRUSH background = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
    FillRect(item->hDC, &r, background);
    DeleteObject(background);
    // An index without a picture, such as -1 for an empty list, gets just the cleared background.
    if (points.size() < 2) return;
    // Red only for the item under the pointer in the opened list, as the list draws it.
    const bool chosen = item->itemState == (ODS_SELECTED | ODS_FOCUS | ODS_NOACCEL | ODS_NOFOCUSRECT);
    Gdiplus::Graphics graphics(item->hDC);
    Gdiplus::Pen pen(chosen ? Gdiplus::Color(255, 255, 0, 0) : Gdiplus::Color(255, 0, 0, 0), 2.0f);
    graphics.DrawLines(&pen, points.data(), static_cast<INT>(points.size()));
}

HookControl::HookControl() {
    combo.SetFont(kHookControlFont, kHookControlFontPoints);
    box.SetFont(kHookControlFont, kHookControlFontPoints);
    box.SetText(L"无");
    editButton.SetText(L"编辑");
    combo.SelectedIndexChanged = ui::MakeEventHandler(this, &HookControl::OnPresetChanged);
    AddChild(&combo);
    AddChild(&box);
    AddChild(&editButton);
}

// The list item and its pairs are added together, as ClearPresets empties both; adding to one
// alone would shift the index between them.
void HookControl::AddPreset(const wchar_t* text) {
    combo.AddItem(text);
    EndShapePairs pairs;
    ParseEndShapePairs(text != nullptr ? text : L"", &pairs);
    presets_.push_back(std::move(pairs));
}

void HookControl::ClearPresets() {
    combo.Clear();
    presets_.clear();
}

void HookControl::SetSelectedIndex(int index) { combo.SetSelectedIndex(index); }

int HookControl::GetSelectedIndex() { return combo.GetSelectedIndex(); }

std::wstring HookControl::GetText() {
    const int index = GetSelectedIndex();
    if (index < 0 || index >= static_cast<int>(presets_.size())) return L"";
    // Item 0 stands for no end shape whatever pairs it holds, so text committed on it never shows.
    if (index == 0) return L"无";
    return FormatEndShapePairs(presets_[static_cast<std::size_t>(index)]);
}

void HookControl::CommitText() {
    const int index = GetSelectedIndex();
    if (index < 0 || index >= static_cast<int>(presets_.size())) return;
    wchar_t text[kTextCapacity + 1] = {};
    box.GetText(text, kTextCapacity + 1);
    // Overwrites the preset itself: choosing another one and coming back shows the edited text
    // until the presets are refilled.
    ParseEndShapePairs(text, &presets_[static_cast<std::size_t>(index)]);
}

void HookControl::SetText(const wchar_t* text) {
    if (text != nullptr) {
        box.SetText(text);
        CommitText();
    }
    // Written back from the stored pairs, so "5 200" shows as "10 200". A null text skips the
    // commit and just restores the preset's text over anything typed.
    box.SetText(GetText().c_str());
}

void HookControl::SetTextEditedHandler(ui::EventHandler handler) { box.EditFinished = handler; }

void HookControl::SetEditHandler(ui::EventHandler handler) { editButton.Click = handler; }

void HookControl::OnPresetChanged(ui::Control*, void*) { box.SetText(GetText().c_str()); }

void HookControl::OnSize(int width, int height) {
    RECT comboRect{};
    int comboHeight = 0;
    if (combo.Hwnd() != nullptr && GetWindowRect(combo.Hwnd(), &comboRect)) comboHeight = comboRect.bottom - comboRect.top;
    // Centres the list when the gap is small: a row of 30 with a list of 24 gives 3. A taller
    // list, or an offset above 5, goes to the top.
    int y = (height - comboHeight) / 2;
    if (y < 0 || y > 5) y = 0;
    combo.SetBounds(0, y, kComboWidth, comboHeight > 0 ? comboHeight : height);
    // The 115 is list, gap and button, 70 + 1 + 44: at width 300 the box runs from 71 to 256,
    // where the button begins. A narrow row still leaves it 1 wide.
    box.SetBounds(kComboWidth + 1, 0, std::max(1, width - 115), height);
    editButton.SetBounds(width - kButtonWidth, 0, kButtonWidth, height);
}

} // namespace korvath
