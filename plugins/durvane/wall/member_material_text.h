// The material text other modules show for a column-wall or a secondary wall (property key
// 0x4C54414D): the spec, with 按楼层 read as C and the floor's grade, behind the material in
// brackets unless the material is concrete.
#pragma once

#include <string>

namespace durvane {

std::wstring MemberMaterialText(const std::wstring& material, const std::wstring& spec, int grade);

} // namespace durvane
