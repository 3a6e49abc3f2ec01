// The column-wall's rows in the property pane and their edits.
#include <string>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/wall/cggqiang_gj.h"
#include "plugins/durvane/wall/member_level_text.h"
#include "plugins/durvane/wall/member_material_text.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace durvane {

namespace {

constexpr const wchar_t* kMemberCategory = L"结构墙";
constexpr const wchar_t* kLevelCategory = L"构件";
constexpr const wchar_t* kKind = L"构件类型";
constexpr const wchar_t* kTop = L"顶标高(m)";
constexpr const wchar_t* kBottom = L"底标高(m)";

} // namespace

void CGGQiangGj::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    AddMemberMaterialRows(list, kMemberCategory, name, material, spec, ConcreteGrade());
    sys::AddTextRow(list, kMemberCategory, kKind, memberType == 0 ? L"墙" : L"柱", L"", L"墙\n柱\n");
    sys::AddTextRow(list, kLevelCategory, kTop, MemberLevelText(topOffset, TopLevel()),
                    L"相对于本层层顶标高,括号内为实际标高", nullptr);
    sys::AddTextRow(list, kLevelCategory, kBottom, MemberLevelText(bottomOffset, BottomLevel()),
                    L"相对于本层地面标高,括号内为实际标高", nullptr);
}

bool CGGQiangGj::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (locked || name == nullptr || value == nullptr) return false;
    const wchar_t* text = value->GetString();
    if (EditMemberMaterialRow(name, text, this->name, material, spec)) return true;
    if (sys::RowIs(name, kTop) || sys::RowIs(name, kBottom)) {
        if (text == nullptr) return false;
        const bool top = sys::RowIs(name, kTop);
        const std::int32_t base = top ? FloorBottom() + StoreyHeight() : FloorBottom();
        std::int32_t& offset = top ? topOffset : bottomOffset;
        offset = EditedLevelOffset(text, offset, base);
        value->AssignString(MemberLevelText(offset, top ? TopLevel() : BottomLevel()).c_str());
        return true;
    }
    if (sys::RowIs(name, kKind)) {
        // Only 墙 and 柱 are kinds: any other text keeps the kind, and says so.
        if (text != nullptr && sys::RowIs(text, L"墙"))
            memberType = 0;
        else if (text != nullptr && sys::RowIs(text, L"柱"))
            memberType = 1;
        else return false;
        return true;
    }
    return false;
}

} // namespace durvane
