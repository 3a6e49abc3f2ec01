/*
 * Carries a hexagonal cap's bars from the cover-inset frame through the cap's frame into the plan,
 * then turns them into sets. All X bars are appended before the Y bars, in row order, so the bars
 * that may form a run already stand side by side when neighbours are merged.
 */
#include "plugins/haldric/pilecap/hexagon_bottom_sets.h"

#include <cmath>
#include <string>

#include "plugins/haldric/common/bar_lengths.h"
#include "plugins/haldric/pilecap/cap_placement.h"
#include "plugins/haldric/pilecap/hexagon_bottom_mesh.h"
#include "plugins/haldric/pilecap/plan_bar_set.h"

namespace haldric {

BarSets HexagonBottomSets(const CCTLBX_GouJian& cap, int cover, int elevation) {
    BarSets sets;
    const HexagonBottomMesh mesh = LayHexagonBottomMesh(cap.params, cover);
    // The inset frame's origin lies at (k, c) of the cap's frame.
    const sys::Point2d shift{mesh.k, static_cast<double>(cover)};
    // The shift must come first: it is measured along the cap's own axes, before position and
    // angle are applied.
    auto toPlan = [&](const sys::Point2d& p) { return CapFrameToPlan(cap.position, cap.angle, p + shift); };
    const std::vector<PlanBar>* bars[2] = {&mesh.xBars, &mesh.yBars};
    const sys::RebarSpacingSpec* specs[2] = {&cap.params.bottomBarsX, &cap.params.bottomBarsY};
    for (int k = 0; k < 2; ++k) {
        const sys::GradeDiameter gd = specs[k]->Spec();
        // Worked out per direction, since X and Y bars may differ in grade and diameter.
        const int leg = EvaluateBarLength(cap.params.bottomHook, gd.grade, gd.DiameterInt(), cap.BlockId());
        const PlanBarLayer layer{*specs[k],
                                 (k == 0 ? L"X向底筋@" : L"Y向底筋@") + std::to_wstring(specs[k]->Spacing()),
                                 elevation, leg};
        for (const PlanBar& bar : *bars[k])
            AppendPlanBarSet(sets, cap.Handle(), layer, toPlan(bar.start), toPlan(bar.end));
    }
    // Merging precedes naming because a taper's step belongs to a whole run, not to one bar.
    MergeNeighbours(sets);
    NameTapers(sets);
    return sets;
}

} // namespace haldric
