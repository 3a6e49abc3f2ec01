#include "plugins/haldric/pilecap/three_pile_bottom_sets.h"

#include <cmath>
#include <string>

#include "plugins/haldric/common/bar_lengths.h"
#include "plugins/haldric/pilecap/three_pile_bottom_mesh.h"

namespace haldric {

namespace {

// Inset frame → plan: the shift, then the cap's rotation, then its position.
sys::Point2d ToPlan(const CCTSZ_GouJian& cap, const sys::Point2d& shift, const sys::Point2d& p) {
    const sys::Point2d q = p + shift;
    const double c = std::cos(cap.angle), s = std::sin(cap.angle);
    return sys::Point2d{q.x * c - q.y * s, q.x * s + q.y * c} + cap.position;
}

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
        const int leg = Leg(cap, spec);
        const std::wstring name = L"底筋@" + std::to_wstring(spec.Spacing()) + (k == 0 ? L"底边" : L"侧边");
        for (const PlanBar& bar : mesh.strips[k].bars) {
            auto set = std::make_unique<CCT_GangJin>(cap.Handle());
            set->spec = spec;
            set->name = name;
            set->elevation = elevation;
            set->startLeg = leg;
            set->endLeg = leg;
            set->points = {ToPlan(cap, mesh.shift, bar.start), ToPlan(cap, mesh.shift, bar.end)};
            sets.push_back(std::move(set));
        }
    }
    MergeSameBars(sets);
    return sets;
}

void MergeSameBars(std::vector<std::unique_ptr<CCT_GangJin>>& sets) {
    for (std::size_t i = 0; i < sets.size(); ++i) {
        for (std::size_t j = i + 1; j < sets.size();) {
            if (sets[i]->IsSameBar(*sets[j])) {
                sets[i]->AppendBars(*sets[j]);
                sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
}

} // namespace haldric
