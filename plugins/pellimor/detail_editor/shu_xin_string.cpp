/*
 * Serves the property grid's calls on one text row: the text it shows, the check of a typed text,
 * the kind of editor and the list of choices. The kind steers the check, the editor and the list,
 * while the caption alone decides whether a value is shown as an elevation. A typed text passes
 * the check, is stored trimmed and is then announced through the change handler. The stored text
 * itself is never reformatted for display.
 */
#include "plugins/pellimor/detail_editor/shu_xin_string.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include "plugins/pellimor/column/column_outline_geometry.h"
#include "plugins/pellimor/common/floor_elevations.h"

namespace pellimor {
namespace {

const wchar_t* const kColumnTypes[] = {L"无", L"框架柱", L"暗柱", L"构造柱(二次)", L"构造柱(一次)"};

std::wstring Trimmed(const std::wstring& text) {
    const std::size_t first = text.find_first_not_of(L" \t");
    // A text of blanks only becomes empty, since there is no last character to cut to.
    if (first == std::wstring::npos) return {};
    const std::size_t last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

bool IsElevationCaption(const wchar_t* caption) {
    return caption != nullptr && (std::wcscmp(caption, L"起标高") == 0 || std::wcscmp(caption, L"止标高") == 0);
}

std::wstring ThreeDecimals(double value) {
    wchar_t buffer[32];
    std::swprintf(buffer, 32, L"%0.3f", value);
    return buffer;
}

} // namespace

bool ShuXinString::Accepts(int kind, const std::wstring& text) {
    // The detail windows take and refuse what the column's own property rows do.
    return ValidateColumnPropertyText(kind, text.c_str());
}

int ShuXinString::GetName(wchar_t* buffer) {
    return PutText(buffer, caption);
}

int ShuXinString::GetValue(wchar_t* buffer) {
    if (IsElevationCaption(caption)) {
        // A stored "3.6" is shown as "3.600". A word gives 0 here, so the first character tells it
        // from a real zero: "0" is shown as "0.000".
        const double number = std::wcstod(value.c_str(), nullptr);
        // A level word ("基础", "顶") reads as nothing and is shown as it stands.
        if (std::fabs(number) < 0.001 && (value.empty() || value[0] != L'0')) return PutText(buffer, value.c_str());
        return PutText(buffer, ThreeDecimals(number).c_str());
    }
    return PutText(buffer, value.c_str());
}

bool ShuXinString::SetValue(const wchar_t* text) {
    const std::wstring typed = text != nullptr ? text : L"";
    if (!Accepts(kind, typed)) return false;
    value = Trimmed(typed);
    // Fired after the value is stored, so that a handler reading the row gets the new text.
    changed.Fire(nullptr, nullptr);
    return true;
}

int ShuXinString::GetEditFlags() {
    if (kind == kColumnType) return 2;
    // Tested before the button kinds, so a row of kind 2 or 4 gets its button only with the list
    // flag off.
    if (listFlag) return 3;
    if (kind == kDialogValue || kind == kLengthExpression) return 5;
    return 1;
}

void ShuXinString::FillList(ui::ListBox* list) {
    if (list == nullptr || !listFlag) return;
    if (kind == kColumnType) {
        for (const wchar_t* type : kColumnTypes) list->AddLines(type);
    } else if (kind == kElevation) {
        // The floor elevations are in millimetres: 3600 is listed as "3.600", the same form
        // GetValue shows.
        for (const int mm : GetFloorElevations()) list->AddLines(ThreeDecimals(mm * 0.001).c_str());
    }
}

} // namespace pellimor
