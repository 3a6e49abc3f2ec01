#include "plugins/durvane/wall/member_material_text.h"

namespace durvane {

std::wstring MemberMaterialText(const std::wstring& material, const std::wstring& spec, int grade) {
    const std::wstring shown = spec.find(L"按楼层") != std::wstring::npos ? L"C" + std::to_wstring(grade) : spec;
    if (material == L"混凝土") return shown;
    return material + L"(" + shown + L")";
}

} // namespace durvane
