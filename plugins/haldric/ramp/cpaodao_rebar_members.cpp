// The ramp slab's rebar slots that need no bar layout: listing its bar entities, forgetting
// them, moving the ramp (which leaves it without bars until the next calculation) and
// numbering a selection of ramps.
#include "plugins/haldric/pilecap/cap_bar_store.h"
#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/ui/text/text_string.h"

namespace haldric {

int CPaoDao_GouJian::CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj*) { return CollectBarSets(rebarIds, list); }

void CPaoDao_GouJian::ClearRebar(std::vector<std::uint64_t>* handles) {
    if (handles != nullptr) handles->insert(handles->end(), rebarIds.begin(), rebarIds.end());
    rebarIds.clear();
}

void CPaoDao_GouJian::TransformBy(const sys::Matrix44& m) {
    for (sys::PolyVertex& v : outline) v.point = m.TransformPoint2d(v.point);
    for (sys::PolyVertex& v : centreLine) v.point = m.TransformPoint2d(v.point);
    EraseBarSetsNow(rebarIds);
}

void CPaoDao_GouJian::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    ui::String counter(pattern);
    for (sys::ZrRebarOwner* member : members) {
        auto* ramp = dynamic_cast<CPaoDao_GouJian*>(member);
        if (ramp == nullptr) continue;
        ui::String name;
        counter.IncrementNumber(&name);
        ramp->number = name;
    }
}

} // namespace haldric
