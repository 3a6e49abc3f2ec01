// AddTextRow, RowIs and TypedText: the text rows that every plug-in member's property list
// adds, the test of an edited row's name and the text typed into it, as each member's
// GetProperties and SetProperty use them.
#pragma once

#include <string>

namespace sys {

class EntityPropertyList;
class Variant;

// Adds a row under `category` whose value is the text, with its hint and its choices (one a
// line) where given.
void AddTextRow(EntityPropertyList* list, const wchar_t* category, const wchar_t* name,
                const std::wstring& value, const wchar_t* hint = nullptr, const wchar_t* choices = nullptr);

// Whether the edited row's name is `expected`, letter for letter.
bool RowIs(const wchar_t* name, const wchar_t* expected);

// The text typed into an edited row; empty when the value holds no text.
std::wstring TypedText(const Variant& value);

} // namespace sys
