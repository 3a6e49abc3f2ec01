// A stair's rows in the property pane: its kind, name, two elevations and widths.
#include <cstdint>
#include <cwchar>
#include <string>

#include "plugins/mirvale/common/beam_search.h"
#include "plugins/mirvale/stair/cmirvale.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/stair/elevation_text.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/plugin/typed_level.h"

namespace mirvale {

namespace {

constexpr const wchar_t* kName = L"名称";
constexpr const wchar_t* kTop = L"顶标高(m)";
constexpr const wchar_t* kBottom = L"底标高(m)";

} // namespace

void CMirvale::AddOwnProperties(sys::EntityPropertyList* list) const {
    const sys::Variant nameValue = sys::Variant::FromString(name.c_str());
    list->Add(sys::kMemberCategory, kName, &nameValue, nullptr, nullptr);
    const sys::Variant top = sys::Variant::FromString(ElevationText(topOffset, AbsoluteTop()).c_str());
    list->Add(sys::kMemberCategory, kTop, &top, L"距本层层顶标高(实际标高)", nullptr);
    const sys::Variant bottom = sys::Variant::FromString(ElevationText(bottomOffset, AbsoluteBottom()).c_str());
    list->Add(sys::kMemberCategory, kBottom, &bottom, L"距本层层底标高(实际标高)", nullptr);
}

void CMirvale::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    AddOwnProperties(list);
}

void CMirvale_SP::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    const sys::Variant kind = sys::Variant::FromString(StairKind() == 2 ? L"剪刀楼梯" : L"双跑楼梯");
    list->Add(sys::kMemberCategory, L"类型", &kind, nullptr, nullptr);
    AddOwnProperties(list);
    const struct {
        const wchar_t* name;
        std::int32_t value;
    } widths[] = {{L"梯段1宽(mm)", width1}, {L"中间缝隙宽(mm)", gap}, {L"梯段2宽(mm)", width2}};
    for (const auto& w : widths) {
        const sys::Variant text = sys::Variant::FromString(std::to_wstring(w.value).c_str());
        list->Add(sys::kMemberCategory, w.name, &text, nullptr, nullptr);
    }
}

bool CMirvale::SetProperty(const wchar_t* rowName, sys::Variant* value) {
    if (rowName == nullptr || value == nullptr) return false;
    if (sys::ZrRebarOwner::SetProperty(rowName, value)) return true;
    if (locked) return false;
    if (std::wcscmp(rowName, kName) == 0) {
        const wchar_t* text = value->GetString();
        SetName(text != nullptr ? text : L"");
        return true;
    }
    const bool top = std::wcscmp(rowName, kTop) == 0;
    if (!top && std::wcscmp(rowName, kBottom) != 0) return false;
    const wchar_t* text = value->GetString();
    if (text == nullptr) return false;
    // The actual elevation typed in parentheses is taken from the stair's own floor.
    int storey = 0, floorBottom = 0;
    GetFloorInfo(BlockId(), nullptr, &storey, &floorBottom);
    // By the one rule for typed levels: a text that is no level keeps the stair's, said on the
    // prompt line, rather than putting it back on its floor.
    std::int32_t& offset = top ? topOffset : bottomOffset;
    const sys::TypedLevel level = sys::ReadTypedLevel(top ? kTop : kBottom, text, offset,
                                                      top ? floorBottom + storey : floorBottom);
    if (!level.message.empty()) sys::ShowHostPrompt(level.message.c_str());
    if (level.taken) offset = level.offset;
    value->AssignString(ElevationText(offset, top ? AbsoluteTop() : AbsoluteBottom()).c_str());
    if (!level.taken) return false;
    DistributeFloorHeight();
    return true;
}

} // namespace mirvale
