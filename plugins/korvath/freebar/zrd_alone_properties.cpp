// ZrdAlone's rows in the property pane and its in-view text edits.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cwchar>
#include <string>

#include "plugins/korvath/common/elevation_text.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/freebar/edit_alone_hook_form.h"
#include "plugins/korvath/freebar/zrd_alone.h"
#include "plugins/korvath/notation/notation_numbers.h"
#include "plugins/korvath/notation/typed_top_elevation.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/property_row_editor.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace korvath {

namespace {

// Shared by both end rows; each line after the first is one accepted example.
constexpr const wchar_t* kEndShapeFormats = L"支持格式：0\n300\n45 300\n90 300, 90 200\n45 300, -45 200";

void AddRow(sys::EntityPropertyList* list, const wchar_t* name, const std::wstring& value, const wchar_t* description,
            const wchar_t* choices)
{
    // The variant lives only until this function returns, so the row's value has to be taken
    // during Add.
    const sys::Variant v = sys::Variant::FromString(value.c_str());
    list->Add(sys::kMemberCategory, name, &v, description, choices);
}

// Neither argument may be null; SetProperty checks its name before the first call.
bool Is(const wchar_t* name, const wchar_t* expected) { return std::wcscmp(name, expected) == 0; }

// A number of the rows and of the in-view length text: the integer at the front of the text,
// 0 for none.
int TypedInteger(const std::wstring& text)
{
    // The value is set to 0 first, so a text without a leading integer gives 0 whatever the parser
    // leaves behind.
    int value = 0;
    notation::ParseIntPrefix(text, &value);
    return value;
}

} // namespace

void ZrdAlone::SetTextField(int field, const wchar_t* text, int)
{
    if (text == nullptr) return;
    // The length is raised to the shortest bar the member draws.
    if (field == 1) SetLength(TypedInteger(text));
    // The result is dropped here, so a refused text is not reported to the caller, unlike the 规格
    // row in SetProperty.
    if (field == 2) SetSpec(text, false);
}

// SetProperty finds its field by comparing these row names literally, and the end editor looks at
// their first character. Renaming a row here without changing both breaks its editing. The type
// row has no branch in SetProperty, so an edit of it returns false.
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
    // The editor function is turned into the choices text of the row; both end rows share it and
    // are told apart by name.
    const std::wstring editor = sys::PropertyRowEditorChoices(&ZrdAlone::EditEndShapeProperty);
    AddRow(list, L"左端部", startShape.Format(), kEndShapeFormats, editor.c_str());
    AddRow(list, L"右端部", endShape.Format(), kEndShapeFormats, editor.c_str());
}

// Works on the value alone and changes no bar. The text becomes a shape, the modal form edits it,
// and the result goes back as text, which SetProperty can parse for the same row.
void ZrdAlone::EditEndShapeProperty(const wchar_t* name, sys::Variant* value, int*)
{
    if (name == nullptr || value == nullptr) return;
    const wchar_t* text = value->GetString();
    if (text == nullptr || std::wcslen(text) <= 1) return;
    EditAloneHookForm editor;
    // The flag is 1 for the left end, recognised by the first character of the row name.
    editor.SetShape(EndShape::FromText(text), name[0] == L'左' ? 1 : 0);
    sys::Application* app = sys::AppInstance();
    const HWND main = app != nullptr ? app->GetMainWindow() : nullptr;
    editor.ShowPopupModal(main, ui::Form::kCentred, ui::Form::kCentred, 300, 300);
    EndShape edited;
    editor.GetShape(&edited);
    value->AssignString(edited.Format().c_str());
}

// Each branch applies the text and then writes back what the bar now holds, so the pane shows the
// accepted value and not the typed one. The elevation and spec branches return early with their
// own result; an unknown name returns false and leaves the value alone.
bool ZrdAlone::SetProperty(const wchar_t* name, sys::Variant* value)
{
    if (name == nullptr || value == nullptr) return false;
    const std::wstring typed = sys::TypedText(*value);
    std::wstring shown;
    if (Is(name, L"编号")) {
        this->name = typed;
        shown = this->name;
    } else if (Is(name, L"长度(mm)")) {
        SetLength(TypedInteger(typed));
        // Read back from Length, since SetLength may have changed the number; any fraction is cut
        // off.
        shown = notation::IntToText(static_cast<std::int64_t>(Length()));
    } else if (Is(name, L"保护层(mm)") || Is(name, L"起步距(mm)")) {
        // A negative number keeps the field, one above 500 is 500.
        const bool isCover = Is(name, L"保护层(mm)");
        const int taken = TypedInteger(typed);
        // The field not being edited gets -1, which keeps it. A cover of 30 is passed as (30, -1),
        // a start distance of 50 as (-1, 50).
        SetCoverAndStart(isCover ? taken : -1, isCover ? -1 : taken);
        shown = notation::IntToText(isCover ? cover : startDistance);
    } else if (Is(name, L"顶标高(m)")) {
        // A text without a number gives no level: the bar keeps its own. A top whose level leaves
        // what an int holds is refused aloud.
        const int current = static_cast<int>(std::clamp(base.z, -2147483647.0, 2147483647.0));
        int offset = current;
        const bool taken = notation::ReadTypedTopElevation(L"顶标高(m)", typed, FloorTopElevation(0), &offset);
        // INT_MAX marks that no usable level was read, so it must not reach SetTopOffset even when
        // the text was taken.
        if (taken && offset != INT_MAX) SetTopOffset(offset);
        value->AssignString(TopElevationText(static_cast<int>(base.z)).c_str());
        return taken;
    } else if (Is(name, L"规格")) {
        const bool taken = SetSpec(typed, false);
        value->AssignString(FormatSpec(false).c_str());
        return taken;
    } else if (Is(name, L"左端部") || Is(name, L"右端部")) {
        // A reference, so Parse changes the bar's own end and not a copy.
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
