// The hexagonal cap in the property pane: its rows (the cover and bar rows only outside the
// formwork edition) and the edits that come back.
#include <cmath>
#include <cwchar>
#include <limits>
#include <string>

#include "plugins/haldric/common/bottom_cover.h"
#include "plugins/haldric/common/floor_levels.h"
#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/pilecap/cap_property_rows.h"
#include "plugins/haldric/pilecap/cap_queries.h"
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace haldric {

std::vector<sys::Point2d> CCTLBX_GouJian::PlanOutline() const {
    std::vector<sys::Point2d> outline;
    sys::Point2d v[6];
    params.Outline(v);
    for (const sys::Point2d& p : v) outline.push_back(position + p.Rotated(angle));
    return outline;
}

bool CCTLBX_GouJian::GetProperty(int key, void* out) const {
    CapShape shape;
    shape.outline = PlanOutline();
    shape.top = TopElevation();
    shape.floorTop = FloorStoreyHeight(BlockId()) + topOffset;
    shape.height = params.height;
    shape.floorId = BlockId();
    shape.raftBottomCut = raftBottomCut;
    shape.raftTopCut = raftTopCut;
    return AnswerCapQuery(key, out, shape) || sys::ZrRebarOwner::GetProperty(key, out);
}

int CCTLBX_GouJian::TopElevation() const {
    return FloorStoreyHeight(BlockId()) + FloorBottomElevation(BlockId()) + topOffset;
}

void CCTLBX_GouJian::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    const int height = params.height;
    AddRow(list, L"构件", L"类型", L"六边形承台");
    AddRow(list, L"构件", L"编号", number);
    AddRow(list, L"构件", L"顶标高(m)", CapElevationText(topOffset, TopElevation()), kCapElevationHint);
    AddRow(list, L"构件", L"底标高(m)", CapElevationText(topOffset - height, TopElevation() - height),
           kCapElevationHint);
    AddRow(list, L"构件", L"高度", std::to_wstring(height));
    if (IsFormworkEdition()) return;
    AddRow(list, L"构件", L"底保护层", BottomCoverText(bottomCover), kCapCoverHint);
    AddRow(list, L"配筋", L"筏板底筋", RaftCutText(raftBottomCut), nullptr, kRaftCutChoices);
    AddRow(list, L"配筋", L"筏板面筋", RaftCutText(raftTopCut), nullptr, kRaftCutChoices);
    AddRow(list, L"配筋", L"X向", SpacingSpecText(params.bottomBarsX));
    AddRow(list, L"配筋", L"Y向", SpacingSpecText(params.bottomBarsY));
    AddRow(list, L"配筋", L"弯钩", params.bottomHook);
}

bool CCTLBX_GouJian::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (IsLocked() || name == nullptr || value == nullptr) return false;
    const std::wstring n = name;
    const wchar_t* given = value->GetString();
    const std::wstring text = given != nullptr ? given : L"";
    if (n == L"类型") {
        AnswerText(value, L"六边形承台");
    } else if (n == L"编号") {
        number = text;
    } else if (n == L"顶标高(m)" || n == L"底标高(m)") {
        if (given == nullptr) return false;
        const int shift = n == L"顶标高(m)" ? 0 : params.height;
        EditCapElevation(text, shift, FloorBottomElevation(BlockId()) + FloorStoreyHeight(BlockId()), topOffset);
        AnswerText(value, CapElevationText(topOffset - shift, TopElevation() - shift));
    } else if (n == L"高度") {
        const double h = std::wcstod(text.c_str(), nullptr);
        if (std::isfinite(h) && std::fabs(h) < static_cast<double>(std::numeric_limits<int>::max()))
            params.height = static_cast<int>(h);
    } else if (n == L"筏板底筋" || n == L"筏板面筋") {
        const int cut = RaftCutFromText(text);
        if (cut >= 0) (n == L"筏板底筋" ? raftBottomCut : raftTopCut) = static_cast<std::uint8_t>(cut);
    } else if (n == L"X向" || n == L"Y向") {
        sys::RebarSpacingSpec& spec = n == L"X向" ? params.bottomBarsX : params.bottomBarsY;
        sys::RebarSpacingSpec typed;
        typed.Parse(text.c_str());
        if (typed.IsValid()) spec = typed;
        else AnswerText(value, SpacingSpecText(spec));
    } else if (n == L"弯钩") {
        params.bottomHook = text;
    } else if (n == L"底保护层") {
        bottomCover = BottomCoverFromText(text);
        if (bottomCover == 0) AnswerText(value, BottomCoverText(0));
    }
    return true;
}

} // namespace haldric
