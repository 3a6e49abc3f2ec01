#include "plugins/haldric/pilecap/hexagon_bottom_sets.h"

#include <cmath>
#include <string>

#include "plugins/haldric/common/bar_lengths.h"
#include "plugins/haldric/pilecap/hexagon_bottom_mesh.h"

namespace haldric {

BarSets HexagonBottomSets(const CCTLBX_GouJian& cap, int cover, int elevation) {
    BarSets sets;
    const HexagonBottomMesh mesh = LayHexagonBottomMesh(cap.params, cover);
    // The inset frame's origin lies at (k, c) of the cap's frame.
    const sys::Point2d shift{mesh.k, static_cast<double>(cover)};
    const double c = std::cos(cap.angle), s = std::sin(cap.angle);
    auto toPlan = [&](const sys::Point2d& p) {
        const sys::Point2d q = p + shift;
        return sys::Point2d{q.x * c - q.y * s, q.x * s + q.y * c} + cap.position;
    };
    const std::vector<PlanBar>* bars[2] = {&mesh.xBars, &mesh.yBars};
    const sys::RebarSpacingSpec* specs[2] = {&cap.params.bottomBarsX, &cap.params.bottomBarsY};
    for (int k = 0; k < 2; ++k) {
        const sys::GradeDiameter gd = specs[k]->Spec();
        const int leg = EvaluateBarLength(cap.params.bottomHook, gd.grade, gd.DiameterInt(), cap.BlockId());
        const std::wstring name = (k == 0 ? L"X向底筋@" : L"Y向底筋@") + std::to_wstring(specs[k]->Spacing());
        for (const PlanBar& bar : *bars[k]) {
            auto set = std::make_unique<CCT_GangJin>(cap.Handle());
            set->spec = *specs[k];
            set->name = name;
            set->elevation = elevation;
            set->startLeg = leg;
            set->endLeg = leg;
            set->points = {toPlan(bar.start), toPlan(bar.end)};
            sets.push_back(std::move(set));
        }
    }
    MergeNeighbours(sets);
    NameTapers(sets);
    return sets;
}

} // namespace haldric
