// ZrdAlone's rows in the property pane and its in-view text edits.
#include <cstdint>
#include <cwchar>
#include <optional>
#include <string>

#include "plugins/korvath/common/elevation_text.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/freebar/edit_alone_hook_form.h"
#include "plugins/korvath/freebar/zrd_alone.h"
#include "plugins/korvath/notation/notation_numbers.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/property_row_editor.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/plugin/typed_level.h"
#include "tolvek/sys/prompt/typed_number_aloud.h"
#include "tolvek/sys/prompt/typed_property_number.h"

namespace korvath {

namespace {

constexpr const wchar_t* kEndShapeFormats = L"支持格式：0\n300\n45 300\n90 300, 90 200\n45 300, -45 200";

void AddRow(sys::EntityPropertyList* list, const wchar_t* name, const std::wstring& value, const wchar_t* description,
            const wchar_t* choices)
{
    const sys::Variant v = sys::Variant::FromString(value.c_str());
    list->Add(sys::kMemberCategory, name, &v, description, choices);
}

bool Is(const wchar_t* name, const wchar_t* expected) { return std::wcscmp(name, expected) == 0; }

// The rows' numbers by the rule for typed numbers, in whole millimetres: the drawn length
// from the shortest bar the member draws, the cover and the start distance within what the
// member keeps.
constexpr ui::NumberField kLengthField{L"长度(mm)", ZrdAlone::kMinLength, 2147483647.0, 0, L"mm"};
constexpr ui::NumberField kCoverField{L"保护层(mm)", 0.0, ZrdAlone::kMaxCover, 0, L"mm"};
constexpr ui::NumberField kStartField{L"起步距(mm)", 0.0, ZrdAlone::kMaxCover, 0, L"mm"};

} // namespace

void ZrdAlone::SetTextField(int field, const wchar_t* text, int)
{
    if (text == nullptr) return;
    if (field == 1) {
        const std::optional<double> length = sys::ReadTypedNumberAloud(kLengthField, text);
        if (length) SetLength(*length);
    }
    if (field == 2) SetSpec(text, false);
}

void ZrdAlone::GetProperties(sys::EntityPropertyList* list)
{
    if (list == nullptr) return;
    AddRow(list, L"类型", DisplayName(), L"无法修改", nullptr);
    AddRow(list, L"顶标高(m)", TopElevationText(static_cast<int>(base.z)),
           L"支持格式：3米(3000或3.0)\n距本层顶标高(实际顶标高)", nullptr);
    AddRow(list, L"编号", name, L"", L"");
    AddRow(list, L"规格", FormatSpec(false), IsSpacingForm() ? L"支持格式：C8@200" : L"支持格式：6C25", L"");
    AddRow(list, L"长度(mm)", notation::IntToText(static_cast<std::int64_t>(Length())), L"正整数", L"");
    AddRow(list, L"保护层(mm)", notation::IntToText(cover), L"正整数", L"");
    AddRow(list, L"起步距(mm)", notation::IntToText(startDistance), L"正整数", L"");
    const std::wstring editor = sys::PropertyRowEditorChoices(&ZrdAlone::EditEndShapeProperty);
    AddRow(list, L"左端部", startShape.Format(), kEndShapeFormats, editor.c_str());
    AddRow(list, L"右端部", endShape.Format(), kEndShapeFormats, editor.c_str());
}

void ZrdAlone::EditEndShapeProperty(const wchar_t* name, sys::Variant* value, int*)
{
    if (name == nullptr || value == nullptr) return;
    const wchar_t* text = value->GetString();
    if (text == nullptr || std::wcslen(text) <= 1) return;
    EditAloneHookForm editor;
    editor.SetShape(EndShape::FromText(text), name[0] == L'左' ? 1 : 0);
    sys::Application* app = sys::AppInstance();
    const HWND main = app != nullptr ? app->GetMainWindow() : nullptr;
    editor.ShowPopupModal(main, ui::Form::kCentred, ui::Form::kCentred, 300, 300);
    EndShape edited;
    editor.GetShape(&edited);
    value->AssignString(edited.Format().c_str());
}

bool ZrdAlone::SetProperty(const wchar_t* name, sys::Variant* value)
{
    if (name == nullptr || value == nullptr) return false;
    const std::wstring typed = sys::TypedText(*value);
    std::wstring shown;
    if (Is(name, L"编号")) {
        this->name = typed;
        shown = this->name;
    } else if (Is(name, L"长度(mm)")) {
        double length = 0.0;
        if (!sys::TakeTypedNumber(kLengthField, value, &length)) return false;
        SetLength(length);
        shown = notation::IntToText(static_cast<std::int64_t>(Length()));
    } else if (Is(name, L"保护层(mm)") || Is(name, L"起步距(mm)")) {
        const bool isCover = Is(name, L"保护层(mm)");
        double typedValue = 0.0;
        if (!sys::TakeTypedNumber(isCover ? kCoverField : kStartField, value, &typedValue)) return false;
        const int taken = static_cast<int>(typedValue);
        SetCoverAndStart(isCover ? taken : -1, isCover ? -1 : taken);
        shown = notation::IntToText(isCover ? cover : startDistance);
    } else if (Is(name, L"顶标高(m)")) {
        // The row's hint offers 3000 or 3.0 for 3 m: a whole number of 10 or more is millimetres.
        const sys::TypedLevel level = sys::ReadTypedLevel(L"顶标高(m)", typed, static_cast<std::int32_t>(base.z),
                                                          FloorTopElevation(0), sys::LevelNumbers::MetresOrMillimetres);
        if (!level.message.empty()) sys::ShowHostPrompt(level.message.c_str());
        if (level.taken) SetTopOffset(level.offset);
        value->AssignString(TopElevationText(static_cast<int>(base.z)).c_str());
        return level.taken;
    } else if (Is(name, L"规格")) {
        const bool taken = SetSpec(typed, false);
        value->AssignString(FormatSpec(false).c_str());
        return taken;
    } else if (Is(name, L"左端部") || Is(name, L"右端部")) {
        EndShape& shape = Is(name, L"左端部") ? startShape : endShape;
        shape.Parse(typed);
        shown = shape.Format();
    } else {
        return false;
    }
    value->AssignString(shown.c_str());
    return true;
}

} // namespace korvath
