// The secondary wall's rows in the property pane and their edits.
#include <cwchar>
#include <string>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/wall/member_level_text.h"
#include "plugins/durvane/wall/member_material_text.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_text_row.h"

namespace durvane {

namespace {

constexpr const wchar_t* kMemberCategory = L"结构墙";
constexpr const wchar_t* kLevelCategory = L"构件";
constexpr const wchar_t* kWidth = L"墙宽";
constexpr const wchar_t* kTop = L"顶标高(m)";
constexpr const wchar_t* kBottom = L"底标高(m)";

// The leading base-10 number of a typed width; 0 for none or one beyond the int32 range.
std::int32_t TypedWidth(const wchar_t* text) {
    const long long value = std::wcstoll(text, nullptr, 10);
    return value > 0x7FFFFFFFLL || value < -0x7FFFFFFFLL - 1 ? 0 : static_cast<std::int32_t>(value);
}

} // namespace

void ErCiCGGQiangGj::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    AddMemberMaterialRows(list, kMemberCategory, name, material, spec, ConcreteGrade());
    sys::AddTextRow(list, kMemberCategory, kWidth, std::to_wstring(width), L"", nullptr);
    sys::AddTextRow(list, kLevelCategory, kTop, MemberLevelText(topOffset, TopLevel()),
                    L"相对于本层层顶标高,括号内为实际标高", nullptr);
    sys::AddTextRow(list, kLevelCategory, kBottom, MemberLevelText(bottomOffset, BottomLevel()),
                    L"相对于本层地面标高,括号内为实际标高", nullptr);
}

bool ErCiCGGQiangGj::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (locked || name == nullptr || value == nullptr) return false;
    const wchar_t* text = value->GetString();
    if (text == nullptr) return false;
    if (EditMemberMaterialRow(name, text, this->name, material, spec)) return true;
    if (sys::RowIs(name, kWidth)) {
        // A text with no width in it, or a width of nothing or less, leaves the width, and says so.
        const std::int32_t typed = TypedWidth(text);
        if (typed <= 0) return false;
        width = typed;
        return true;
    }
    if (sys::RowIs(name, kTop) || sys::RowIs(name, kBottom)) {
        // The items keep their place against the wall's corners while its levels change.
        ItemAnchors anchors;
        SaveItemAnchors(anchors);
        const bool top = sys::RowIs(name, kTop);
        int bottom = 0, height = 0;
        GetFloorInfo(BlockId(), nullptr, &height, &bottom);
        const std::int32_t base = top ? bottom + height : bottom;
        std::int32_t& offset = top ? topOffset : bottomOffset;
        offset = EditedLevelOffset(text, offset, base);
        value->AssignString(MemberLevelText(offset, top ? TopLevel() : BottomLevel()).c_str());
        RestoreItemAnchors(anchors);
        return true;
    }
    return false;
}

} // namespace durvane
