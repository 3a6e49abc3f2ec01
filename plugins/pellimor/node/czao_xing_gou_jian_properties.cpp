// The node's rows in the property pane: its number and name under "节点", and its height
// under "构件" as the offset from the floor's top with the absolute elevation in brackets.
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <optional>
#include <string>

#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/number_name_rows.h"
#include "plugins/pellimor/common/typed_metres.h"
#include "plugins/pellimor/geometry/section_polygon_queries.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/rules/project_grades.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/property_categories.h"

namespace pellimor {
namespace {

// The member family of nodes in the floors' and the project's grade tables.
constexpr int kOtherMembersFamily = 6;
constexpr const wchar_t* kNodeCategory = L"节点";
constexpr const wchar_t* kElevation = L"标高(m)";
constexpr const wchar_t* kElevationTip = L"基准点高度,相对于本层层顶标高,括号内为实际标高";

// The top of the floor: its bottom elevation plus its storey height; 0 for no floor.
double FloorTop(std::uint64_t floor) {
    int storey = 0, bottom = 0;
    if (!GetFloorInfo(floor, nullptr, &storey, &bottom)) return 0;
    return static_cast<double>(storey) + bottom;
}

} // namespace

std::wstring CZaoXingGouJian::ElevationText() const {
    return ElevationRowText(fields.elevationOffset, FloorTop(BlockId()) + fields.elevationOffset);
}

int CZaoXingGouJian::ConcreteGrade() const { return FloorConcreteGrade(BlockId(), kOtherMembersFamily); }

void CZaoXingGouJian::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    const sys::Variant number = sys::Variant::FromString(fields.number.c_str());
    const sys::Variant name = sys::Variant::FromString(fields.name.c_str());
    const sys::Variant elevation = sys::Variant::FromString(ElevationText().c_str());
    list->Add(kNodeCategory, kNumberRow, &number, nullptr, nullptr);
    list->Add(kNodeCategory, kNameRow, &name, nullptr, nullptr);
    list->Add(sys::kMemberCategory, kElevation, &elevation, kElevationTip, nullptr);
}

bool CZaoXingGouJian::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (fields.locked || name == nullptr || value == nullptr) return false;
    const wchar_t* given = value->GetString();
    const std::wstring text = given != nullptr ? given : L"";
    if (TakeNumberOrName(name, text, fields.number, fields.name)) return true;
    if (std::wcscmp(name, kElevation) != 0 || given == nullptr) return false;
    // A level no int32 holds would wrap the offset: not applied, the row showing the node's.
    const std::optional<std::int32_t> offset = TypedLevelOffset(
        text.c_str(), fields.elevationOffset, static_cast<std::int64_t>(FloorTop(GetCurrentFloorHandle())));
    if (offset) fields.elevationOffset = *offset;
    value->AssignString(ElevationText().c_str());
    if (!offset) return false;
    planFill.Free();
    return true;
}

} // namespace pellimor
