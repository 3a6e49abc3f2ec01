/*
 * Builds the sets of an irregular cap from meshes that are already in the plan, so the bar ends
 * need no further placement. Each mesh supplies its own spacing, name, elevation and signed leg,
 * and its bars become sets in mesh order. Two merging passes then shorten the list before the
 * tapers are named.
 */
#include "plugins/haldric/pilecap/irregular_bar_sets.h"

#include <string>

#include "plugins/haldric/common/bar_lengths.h"
#include "plugins/haldric/pilecap/irregular_bar_layout.h"
#include "plugins/haldric/pilecap/plan_bar_set.h"

namespace haldric {

BarSets IrregularBarSets(const CCTYX_GouJian& cap, int bottomFaceCover, int topFaceCover, int zTop) {
    BarSets sets;
    const CT_YX_Data& d = cap.data;
    const IrregularMeshes meshes = LayIrregularMeshes(d, bottomFaceCover);
    const sys::RebarSpacingSpec* specs[4] = {&d.bottomBarsX, &d.bottomBarsY, &d.topBarsX, &d.topBarsY};
    const wchar_t* names[4] = {L"X向底筋@", L"Y向底筋@", L"X向面筋@", L"Y向面筋@"};
    // A cover of 0 on the cap means the project's applies. It only affects the elevation here: the
    // outline inset uses the project's cover in either case.
    const int cover = cap.bottomCover != 0 ? static_cast<int>(cap.bottomCover) : bottomFaceCover;
    for (int k = 0; k < 4; ++k) {
        const bool bottom = k < 2;
        const sys::GradeDiameter gd = specs[k]->Spec();
        const int h = EvaluateBarLength(bottom ? d.bottomHook : d.topHook, gd.grade, gd.DiameterInt(), cap.BlockId());
        const int leg = bottom ? h : -h;
        // With zTop 0, height 1000 and cover 50, the bottom bars lie at -950; with a top cover of
        // 40, the top bars lie at -40.
        const int elevation = bottom ? zTop - d.height + cover : zTop - topFaceCover;
        const PlanBarLayer layer{*specs[k], names[k] + std::to_wstring(specs[k]->Spacing()), elevation, leg};
        for (const PlanBar& bar : meshes.bars[k])
            AppendPlanBarSet(sets, cap.Handle(), layer, bar.start, bar.end);
    }
    // Neighbours that continue a progression.
    for (std::size_t m = 0; m + 1 < sets.size();) {
        // m stays put after a merge, so the grown set is tried against its new neighbour.
        if (sets[m]->CanAppendBar(*sets[m + 1])) {
            sets[m]->AppendBars(*sets[m + 1]);
            sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(m) + 1);
        } else {
            ++m;
        }
    }
    // Every later set that repeats a run.
    for (std::size_t o = 0; o + 1 < sets.size(); ++o) {
        // Compares sets that are not adjacent, so it needs the finished runs of the first pass. t
        // advances only when nothing was erased, since erasing moves the next set into its place.
        for (std::size_t t = o + 1; t < sets.size();) {
            if (sets[o]->MatchRunPattern(*sets[t])) {
                sets[o]->AppendBars(*sets[t]);
                sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(t));
            } else {
                ++t;
            }
        }
    }
    NameTapers(sets);
    return sets;
}

} // namespace haldric
