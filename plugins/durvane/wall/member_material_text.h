// The material and spec texts of a column-wall or a secondary wall. The material text other
// modules show (property key 0x4C54414D) is the spec, with 按楼层 read as C and the floor's
// grade, behind the material in brackets unless the material is concrete.
#pragma once

#include <string>

namespace durvane {

std::wstring MemberMaterialText(const std::wstring& material, const std::wstring& spec, int grade);

// The 规格 row's choices for a material: its block sizes, or for concrete 按楼层 with the
// floor's grade and the grades C15 to C60; none for another material.
std::wstring MemberSpecChoices(const std::wstring& material, int grade);

} // namespace durvane
