// What the cap takes from the members around it on its floor: the thickness of the slab over
// it and the beam spans that meet it.
#include <utility>
#include <vector>

#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "plugins/pellimor/column/column_zones.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace pellimor {

namespace {

// Beam spans whose top lies this far or further below the column top pass under the cap.
constexpr std::int32_t kBeamBelowTop = 100;

} // namespace

void CZhuMao_ZuJian::FindSlabThickness(std::int32_t* out) const {
    sys::Bound2d box;
    if (out == nullptr || owner_ == nullptr || !PlanBox(&box)) return;
    const std::int32_t top = ColumnTopElevation();
    ForEachEntity(FloorId(), [&](sys::HandledObject& member) {
        if (!Named(member, "Gravik")) return true;
        std::int32_t levels[2] = {};
        if (!member.GetProperty(1, levels) || levels[0] != top) return true;
        sys::Bound2d slab;
        if (!member.GetProperty(2, &slab) || !slab.Intersects(box)) return true;
        member.GetProperty(5, out);
        return false;
    });
}

void CZhuMao_ZuJian::FindBeams(std::vector<std::vector<sys::PolyVertex>>& polygons,
                               std::vector<std::pair<std::int32_t, std::int32_t>>& levels) const {
    sys::Bound2d box;
    if (owner_ == nullptr || !PlanBox(&box)) return;
    int floorBottom = 0;
    if (!GetFloorInfo(FloorId(), nullptr, nullptr, &floorBottom)) floorBottom = 0;
    const std::int32_t columnTop = ColumnTopElevation();
    ForEachEntity(FloorId(), [&](sys::HandledObject& beam) {
        if (!Named(beam, "ZrdFoucs")) return true;
        ForEachBeamSpanBox(beam, [&](std::int32_t j, const sys::Bound2d& spanBox) {
            SpanHeightQuery height{j, 0, 0};
            if (!spanBox.Intersects(box) || !beam.GetProperty(114, &height)) return true;
            if (height.top - height.height >= columnTop || height.top <= columnTop - kBeamBelowTop) return true;
            polygons.emplace_back();
            BeamSpanOutlineQuery outline{j, &polygons.back()};
            beam.GetProperty(4001, &outline);
            levels.emplace_back(height.top - floorBottom, height.top - height.height - floorBottom);
            return true;
        });
        return true;
    });
}

} // namespace pellimor
