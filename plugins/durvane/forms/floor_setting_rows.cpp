/*
 * Shows and edits three wall settings of one floor as property-grid rows, one class serving them
 * all by its index. Reads and writes go straight to the bound working record; until one is bound,
 * values show empty and edits are refused.
 */
#include "plugins/durvane/forms/floor_setting_rows.h"

#include <cwctype>
#include <string>

#include "tolvek/ui/widgets/list_box.h"

namespace durvane {

namespace {

constexpr int kTyped = 1;
constexpr int kChoice = 2;

// The loop stops at the end of the shorter text, so the last comparison is true only when both end
// together: "10D" matches "10d", "10" does not.
bool SameLetters(const wchar_t* a, const wchar_t* b) {
    for (; *a != 0 && *b != 0; ++a, ++b)
        if (std::towlower(*a) != std::towlower(*b)) return false;
    return *a == *b;
}

} // namespace

int FloorSettingValue::GetName(wchar_t* buffer) {
    static const wchar_t* const kNames[] = {L"高桩长", L"低桩长", L"拉钩弯钩"};
    return PutText(buffer, index >= 0 && index < 3 ? kNames[index] : L"");
}

int FloorSettingValue::GetValue(wchar_t* buffer) {
    if (working == nullptr) return PutText(buffer, L"");
    const QiangSetting& project = ModuleWallSettings();
    std::wstring text;
    switch (index) {
    case 0: text = working->HighStubText.empty() ? L"按工程(" + project.HighStubLength + L")" : working->HighStubText; break;
    case 1: text = working->LowStubText.empty() ? L"按工程(" + project.LowStubLength + L")" : working->LowStubText; break;
    case 2: text = working->TieHook == 0 ? L"10d" : working->TieHook == 1 ? L"5d" : L""; break;
    default: break;
    }
    // Only the shown text is cut to 19 characters; SetValue stores a stub text whole.
    return PutText(buffer, text.substr(0, 19).c_str());
}

bool FloorSettingValue::SetValue(const wchar_t* text) {
    if (working == nullptr || text == nullptr) return false;
    switch (index) {
    // Storing an empty text makes GetValue show the project's length again.
    case 0: working->HighStubText = text; return true;
    case 1: working->LowStubText = text; return true;
    case 2:
        if (SameLetters(text, L"10d")) working->TieHook = 0;
        else if (SameLetters(text, L"5d")) working->TieHook = 1;
        else return false;
        return true;
    default: return false;
    }
}

int FloorSettingValue::GetEditFlags() { return index == 2 ? kChoice : kTyped; }

void FloorSettingValue::FillList(ui::ListBox* list) {
    if (list != nullptr && index == 2) list->AddLines(L"10d\n5d");
}

} // namespace durvane
