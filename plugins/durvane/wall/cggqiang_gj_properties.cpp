// The column-wall's rows in the property pane and their edits.
#include <string>

#include "plugins/durvane/wall/cggqiang_gj.h"
#include "plugins/durvane/wall/member_material_text.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace durvane {

namespace {

constexpr const wchar_t* kKind = L"构件类型";

} // namespace

void CGGQiangGj::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    AddNameRows(list);
    sys::AddTextRow(list, kWallRowCategory, kKind, memberType == 0 ? L"墙" : L"柱", L"", L"墙\n柱\n");
    AddLevelRows(list);
}

bool CGGQiangGj::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (locked || name == nullptr || value == nullptr) return false;
    const wchar_t* text = value->GetString();
    if (EditMemberMaterialRow(name, text, this->name, material, spec)) return true;
    if (IsLevelRow(name)) return EditLevelRow(name, text, value);
    if (sys::RowIs(name, kKind)) {
        // Only 墙 and 柱 are kinds: any other text keeps the kind, and the edit still counts as
        // applied, the row then showing the kind kept rather than the text.
        if (text != nullptr && sys::RowIs(text, L"墙")) memberType = 0;
        if (text != nullptr && sys::RowIs(text, L"柱")) memberType = 1;
        value->AssignString(memberType == 0 ? L"墙" : L"柱");
        return true;
    }
    return false;
}

} // namespace durvane
