/*
 * Turns each bar of the laid strips into a bar set in plan coordinates, then merges the equal
 * ones. Strip 0 takes the spec the mesh parsed from the second bottom-bar text, strips 1 and 2 the
 * record's bottomBars. A cap without a record or without a defined inset outline gives an empty
 * list.
 */
#include "plugins/haldric/pilecap/three_pile_bottom_sets.h"

#include <cmath>
#include <string>

#include "plugins/haldric/common/bar_lengths.h"
#include "plugins/haldric/pilecap/cap_placement.h"
#include "plugins/haldric/pilecap/plan_bar_set.h"
#include "plugins/haldric/pilecap/three_pile_bottom_mesh.h"

namespace haldric {

namespace {

// Reads the hook formula through Parameters(), so the caller must first have found it not null.
int Leg(const CCTSZ_GouJian& cap, const sys::RebarSpacingSpec& spec) {
    const sys::GradeDiameter gd = spec.Spec();
    return EvaluateBarLength(cap.Parameters()->bottomHook, gd.grade, gd.DiameterInt(), cap.BlockId());
}

} // namespace

std::vector<std::unique_ptr<CCT_GangJin>> ThreePileBottomSets(const CCTSZ_GouJian& cap, int cover, int elevation) {
    std::vector<std::unique_ptr<CCT_GangJin>> sets;
    const CT_SZ_Data* record = cap.Parameters();
    if (record == nullptr) return sets;
    const ThreePileBottomMesh mesh = LayThreePileBottomMesh(*record, cover);
    if (!mesh.laid) return sets;
    for (int k = 0; k < 3; ++k) {
        const sys::RebarSpacingSpec& spec = k == 0 ? mesh.firstStripSpec : record->bottomBars;
        const PlanBarLayer layer{spec,
                                 L"底筋@" + std::to_wstring(spec.Spacing()) + (k == 0 ? L"底边" : L"侧边"),
                                 elevation, Leg(cap, spec)};
        // The mesh lies in the inset frame, shifted from the cap's own.
        for (const PlanBar& bar : mesh.strips[k].bars)
            AppendPlanBarSet(sets, cap.Handle(), layer,
                             CapFrameToPlan(cap.position, cap.angle, bar.start + mesh.shift),
                             CapFrameToPlan(cap.position, cap.angle, bar.end + mesh.shift));
    }
    MergeSameBars(sets);
    return sets;
}

void MergeSameBars(std::vector<std::unique_ptr<CCT_GangJin>>& sets) {
    for (std::size_t i = 0; i < sets.size(); ++i) {
        for (std::size_t j = i + 1; j < sets.size();) {
            if (sets[i]->IsSameBar(*sets[j])) {
                sets[i]->AppendBars(*sets[j]);
                // The erase moves the next set into place j, so j stays; advancing it here would
                // skip that set. Set i itself is never erased, since j starts behind it.
                sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
}

} // namespace haldric
