// The material and spec texts of a column-wall or a secondary wall. The material text other
// modules show (property key 0x4C54414D) is the spec, with 按楼层 read as C and the floor's
// grade, behind the material in brackets unless the material is concrete.
#pragma once

#include <string>

namespace sys {
class EntityPropertyList;
}

namespace durvane {

std::wstring MemberMaterialText(const std::wstring& material, const std::wstring& spec, int grade);

// The 规格 row's choices for a material: its block sizes, or for concrete 按楼层 with the
// floor's grade and the grades C15 to C60; none for another material.
std::wstring MemberSpecChoices(const std::wstring& material, int grade);

// The rows 构件名, 材质 and 规格 of such a member under `category`; a spec 按楼层 is shown, and
// kept, with the floor's grade.
void AddMemberMaterialRows(sys::EntityPropertyList* list, const wchar_t* category, const std::wstring& name,
                           const std::wstring& material, std::wstring& spec, int grade);

// An edit of one of those rows takes the text as typed; false for another row or no text.
bool EditMemberMaterialRow(const wchar_t* row, const wchar_t* text, std::wstring& name,
                           std::wstring& material, std::wstring& spec);

} // namespace durvane
