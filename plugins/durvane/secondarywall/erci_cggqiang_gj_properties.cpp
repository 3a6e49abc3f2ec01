// The secondary wall's rows in the property pane and their edits.
#include <cwchar>
#include <string>

#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/wall/member_material_text.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace durvane {

namespace {

constexpr const wchar_t* kWidth = L"墙宽";

} // namespace

void ErCiCGGQiangGj::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    AddNameRows(list);
    sys::AddTextRow(list, kWallRowCategory, kWidth, std::to_wstring(width), L"", nullptr);
    AddLevelRows(list);
}

bool ErCiCGGQiangGj::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (locked || name == nullptr || value == nullptr) return false;
    const wchar_t* text = value->GetString();
    if (text == nullptr) return false;
    if (EditMemberMaterialRow(name, text, this->name, material, spec)) return true;
    if (sys::RowIs(name, kWidth)) {
        // The leading whole number; 0, or a text without one, leaves the width, and the edit
        // still counts as applied, the row then showing the width kept rather than the text.
        // A negative width is refused: the outline would turn inside out and its faces measure
        // below nothing.
        const std::int32_t typed = sys::ReadImeLeadingInt32(text);
        if (typed < 0) return false;
        if (typed != 0) width = typed;
        value->AssignString(std::to_wstring(width).c_str());
        return true;
    }
    if (IsLevelRow(name)) {
        // The items keep their place against the wall's corners while its levels change.
        ItemAnchors anchors;
        SaveItemAnchors(anchors);
        const bool taken = EditLevelRow(name, text, value);
        RestoreItemAnchors(anchors);
        return taken;
    }
    return false;
}

} // namespace durvane
