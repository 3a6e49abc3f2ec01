/*
 * Builds the material and spec texts of a wall member and takes the edits of its three rows. A
 * spec containing 按楼层 follows the grade the caller passes in, whatever grade its own text carries.
 * The row names are shared by the code that adds the rows and the code that edits them, so an edit
 * reaches the string its row was filled from.
 */
#include "plugins/durvane/wall/member_material_text.h"

#include "tolvek/sys/plugin/property_text_row.h"

namespace durvane {

std::wstring MemberMaterialText(const std::wstring& material, const std::wstring& spec, int grade) {
    // With grade 30, 按楼层(C25) becomes C30; concrete shows just that, while 红砖 with 240*115*53
    // shows 红砖(240*115*53).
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

namespace {

constexpr const wchar_t* kName = L"构件名";
constexpr const wchar_t* kMaterial = L"材质";
constexpr const wchar_t* kSpec = L"规格";

} // namespace

void AddMemberMaterialRows(sys::EntityPropertyList* list, const wchar_t* category, const std::wstring& name,
                           const std::wstring& material, std::wstring& spec, int grade) {
    sys::AddTextRow(list, category, kName, name, nullptr, nullptr);
    sys::AddTextRow(list, category, kMaterial, material, L"", L"&1红砖\n混凝土\n加气块\n");
    // Changes the caller's string, and is spelled exactly as the 按楼层 entry of MemberSpecChoices,
    // so for concrete the shown value matches one of the choices.
    if (spec.find(L"按楼层") != std::wstring::npos) spec = L"按楼层(C" + std::to_wstring(grade) + L")";
    const std::wstring choices = MemberSpecChoices(material, grade);
    sys::AddTextRow(list, category, kSpec, spec, L"", choices.c_str());
}

bool EditMemberMaterialRow(const wchar_t* row, const wchar_t* text, std::wstring& name,
                           std::wstring& material, std::wstring& spec) {
    if (text == nullptr) return false;
    std::wstring* edited = sys::RowIs(row, kName)       ? &name
                           : sys::RowIs(row, kMaterial) ? &material
                           : sys::RowIs(row, kSpec)     ? &spec
                                                        : nullptr;
    if (edited == nullptr) return false;
    *edited = text;
    return true;
}

} // namespace durvane
