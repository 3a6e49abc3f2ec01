/*
 * Carries text between property rows and Variant values: AddTextRow wraps it for the list,
 * TypedText unwraps an edit, and RowIs tells which row was edited.
 */
#include "tolvek/sys/plugin/property_text_row.h"

#include <cwchar>

#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"

namespace sys {

void AddTextRow(EntityPropertyList* list, const wchar_t* category, const wchar_t* name,
                const std::wstring& value, const wchar_t* hint, const wchar_t* choices) {
    const Variant v = Variant::FromString(value.c_str());
    list->Add(category, name, &v, hint, choices);
}

bool RowIs(const wchar_t* name, const wchar_t* expected) {
    return std::wcscmp(name, expected) == 0;
}

std::wstring TypedText(const Variant& value) {
    // Null must be replaced here, because std::wstring cannot be built from it.
    const wchar_t* text = value.GetString();
    return text != nullptr ? text : L"";
}

} // namespace sys
