#include "plugins/durvane/wall/member_material_text.h"

namespace durvane {

std::wstring MemberMaterialText(const std::wstring& material, const std::wstring& spec, int grade) {
    const std::wstring shown = spec.find(L"按楼层") != std::wstring::npos ? L"C" + std::to_wstring(grade) : spec;
    if (material == L"混凝土") return shown;
    return material + L"(" + shown + L")";
}

std::wstring MemberSpecChoices(const std::wstring& material, int grade) {
    if (material == L"红砖") return L"240*115*53\n";
    if (material == L"混凝土")
        return L"按楼层(C" + std::to_wstring(grade) + L")\nC15\nC20\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n";
    if (material == L"加气块") return L"600*200*200\n600*240*150\n600*240*100\n600*250*300\n";
    return L"";
}

} // namespace durvane
