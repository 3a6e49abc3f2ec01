// The irregular cap in the property pane: its rows (the cover and the bottom and top bar rows
// only outside the formwork edition) and the edits that come back.
#include <cmath>
#include <cwchar>
#include <limits>
#include <string>

#include "plugins/haldric/common/bottom_cover.h"
#include "plugins/haldric/common/floor_levels.h"
#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/pilecap/cap_property_rows.h"
#include "plugins/haldric/pilecap/cap_queries.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace haldric {

namespace {

std::wstring TopSpecText(const sys::RebarSpacingSpec& spec) {
    return spec.Spacing() != 0 ? SpacingSpecText(spec) : std::wstring();
}

} // namespace

std::vector<sys::Point2d> CCTYX_GouJian::PlanOutline() const { return data.outline; }

bool CCTYX_GouJian::GetProperty(int key, void* out) const {
    CapShape shape;
    shape.outline = PlanOutline();
    shape.top = TopElevation();
    shape.floorTop = FloorStoreyHeight(BlockId()) + topOffset;
    shape.height = data.height;
    shape.floorId = BlockId();
    shape.raftBottomCut = raftBottomCut;
    shape.raftTopCut = raftTopCut;
    return AnswerCapQuery(key, out, shape) || sys::ZrRebarOwner::GetProperty(key, out);
}

int CCTYX_GouJian::TopElevation() const {
    return FloorStoreyHeight(BlockId()) + FloorBottomElevation(BlockId()) + topOffset;
}

void CCTYX_GouJian::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    sys::ZrRebarOwner::GetProperties(list);
    const int height = data.height;
    AddRow(list, L"构件", L"类型", L"异形承台");
    AddRow(list, L"构件", L"编号", number);
    AddRow(list, L"构件", L"顶标高(m)", CapElevationText(topOffset, TopElevation()), kCapElevationHint);
    AddRow(list, L"构件", L"底标高(m)", CapElevationText(topOffset - height, TopElevation() - height),
           kCapElevationHint);
    AddRow(list, L"构件", L"高度", std::to_wstring(height));
    if (IsFormworkEdition()) return;
    AddRow(list, L"构件", L"底保护层", BottomCoverText(bottomCover), kCapCoverHint);
    AddRow(list, L"配筋", L"筏板底筋", RaftCutText(raftBottomCut), nullptr, kRaftCutChoices);
    AddRow(list, L"配筋", L"筏板面筋", RaftCutText(raftTopCut), nullptr, kRaftCutChoices);
    AddRow(list, L"配筋", L"底筋X向", SpacingSpecText(data.bottomBarsX));
    AddRow(list, L"配筋", L"底筋Y向", SpacingSpecText(data.bottomBarsY));
    AddRow(list, L"配筋", L"底筋弯钩", data.bottomHook);
    AddRow(list, L"配筋", L"面筋X向", TopSpecText(data.topBarsX));
    AddRow(list, L"配筋", L"面筋Y向", TopSpecText(data.topBarsY));
    AddRow(list, L"配筋", L"面筋弯钩", data.topHook);
}

bool CCTYX_GouJian::SetProperty(const wchar_t* name, sys::Variant* value) {
    if (sys::ZrRebarOwner::SetProperty(name, value)) return true;
    if (IsLocked() || name == nullptr || value == nullptr) return false;
    const std::wstring n = name;
    const wchar_t* given = value->GetString();
    const std::wstring text = given != nullptr ? given : L"";
    const bool top = n == L"面筋X向" || n == L"面筋Y向";
    if (n == L"类型") {
        AnswerText(value, L"异形承台");
    } else if (n == L"编号") {
        number = text;
    } else if (n == L"顶标高(m)" || n == L"底标高(m)") {
        if (given == nullptr) return false;
        const int shift = n == L"顶标高(m)" ? 0 : data.height;
        EditCapElevation(text, shift, FloorBottomElevation(BlockId()) + FloorStoreyHeight(BlockId()), topOffset);
        AnswerText(value, CapElevationText(topOffset - shift, TopElevation() - shift));
    } else if (n == L"高度") {
        const double h = std::wcstod(text.c_str(), nullptr);
        if (std::isfinite(h) && std::fabs(h) < static_cast<double>(std::numeric_limits<int>::max()))
            data.height = static_cast<int>(h);
    } else if (n == L"筏板底筋" || n == L"筏板面筋") {
        const int cut = RaftCutFromText(text);
        if (cut >= 0) (n == L"筏板底筋" ? raftBottomCut : raftTopCut) = static_cast<std::uint8_t>(cut);
    } else if (n == L"底筋X向" || n == L"底筋Y向" || top) {
        sys::RebarSpacingSpec& spec = n == L"底筋X向"   ? data.bottomBarsX
                                      : n == L"底筋Y向" ? data.bottomBarsY
                                      : n == L"面筋X向" ? data.topBarsX
                                                        : data.topBarsY;
        sys::RebarSpacingSpec typed;
        typed.Parse(text.c_str());
        if (typed.IsValid()) {
            spec = typed;
        } else if (top && text.empty()) {
            spec.word = static_cast<std::uint16_t>(spec.word & 0xF000); // no top bars this way
        } else {
            AnswerText(value, top ? TopSpecText(spec) : SpacingSpecText(spec));
        }
    } else if (n == L"底筋弯钩") {
        data.bottomHook = text;
    } else if (n == L"面筋弯钩") {
        data.topHook = text;
    } else if (n == L"底保护层") {
        bottomCover = BottomCoverFromText(text);
        if (bottomCover == 0) AnswerText(value, BottomCoverText(0));
    }
    return true;
}

} // namespace haldric
