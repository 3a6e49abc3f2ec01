// The rows of the per-floor column settings page.
#include <string>
#include <string_view>

#include "plugins/pellimor/forms/zhu_lc_setting.h"
#include "plugins/pellimor/views/floor_stub_property.h"
#include "tolvek/ui/widgets/list_box.h"

namespace pellimor {

namespace {

// The zone texts are shown cut to this many characters.
constexpr std::size_t kZoneCharacters = 29;

// Turns a row's index into the string it edits, so GetValue and SetValue share one mapping. A
// missing record or an index above 1 gives null, which GetValue shows as empty text and SetValue
// ignores.
std::wstring* ZoneField(ColumnFloorSettings* record, std::uint8_t index) {
    if (record == nullptr) return nullptr;
    if (index == 0) return &record->topDenseZone;
    if (index == 1) return &record->bottomDenseZone;
    return nullptr;
}

} // namespace

using Form = ZhuLCSetting::SettingLCForm;

int Form::JiaMiQu::JiaMiQuValue::GetName(wchar_t* buffer) {
    return PutText(buffer, index == 0 ? L"上加密区长度" : index == 1 ? L"下加密区长度" : L"");
}

int Form::JiaMiQu::JiaMiQuValue::GetValue(wchar_t* buffer) {
    const std::wstring* field = ZoneField(record, index);
    // Only the returned text is cut; the record keeps the full string.
    return PutText(buffer, field != nullptr ? field->substr(0, kZoneCharacters).c_str() : L"");
}

bool Form::JiaMiQu::JiaMiQuValue::SetValue(const wchar_t* text) {
    std::wstring* field = ZoneField(record, index);
    // The text is not checked as a formula here. The result is true even when nothing could be
    // stored.
    if (field != nullptr && text != nullptr) *field = text;
    return true;
}

void Form::JiaMiQu::JiaMiQuValue::FillList(ui::ListBox* list) {
    if (list != nullptr) list->AddLines(L"Hc\nHn / 3\nHn / 6\n500");
}

int Form::GDZhuang::GDZhuangValue::GetValue(wchar_t* buffer) {
    // Zero means no floor has been bound yet; LoadPage copies the form's floor into this row.
    if (floor == 0) return PutText(buffer, L"");
    return PutText(buffer, FloorStubHeightsText(floor).c_str());
}

int Form::LouCengBgValue::GetValue(wchar_t* buffer) {
    if (record == nullptr) return PutText(buffer, L"");
    return PutText(buffer, record->adjustStirrupCount ? L"是" : L"否");
}

bool Form::LouCengBgValue::SetValue(const wchar_t* text) {
    if (record == nullptr || text == nullptr) return true;
    const std::wstring_view typed(text);
    // Only these two exact words change the switch; other text leaves the stored choice as it was
    // and is still reported as accepted.
    if (typed == L"是") record->adjustStirrupCount = true;
    else if (typed == L"否") record->adjustStirrupCount = false;
    return true;
}

void Form::LouCengBgValue::FillList(ui::ListBox* list) {
    if (list != nullptr) list->AddLines(L"是\n否");
}

} // namespace pellimor
