/*
 * Splits one stirrup entity in two when its notation names two different bars, cloning it first so
 * that both keep the same shape.
 */
#include "plugins/pellimor/renfang/men_kan_alternate_stirrups.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pellimor {

std::unique_ptr<CMenKan_GuJin> SplitAlternateStirrup(CMenKan_GuJin& bar, const sys::RebarAltSpacingSpec& notation) {
    const sys::GradeDiameter first = notation.Spec();
    const sys::GradeDiameter second = notation.SecondSpec();
    if (second.grade == first.grade && second.diameter == first.diameter) return nullptr;
    auto copy = std::make_unique<CMenKan_GuJin>();
    bar.Clone(copy.get());
    bar.gradeDiameter = first;
    copy->gradeDiameter = second;
    if (!bar.stationGroups.empty()) {
        // The stations are copied first because even refers to the same group and is cleared
        // before the dealing. Stations 50, 150, 250, 350 become 50, 250 and 150, 350.
        const std::vector<std::int32_t> stations = bar.stationGroups[0];
        std::vector<std::int32_t>& even = bar.stationGroups[0];
        std::vector<std::int32_t>& odd = copy->stationGroups[0];
        even.clear();
        odd.clear();
        for (std::size_t i = 0; i < stations.size(); ++i) (i % 2 == 0 ? even : odd).push_back(stations[i]);
    }
    return copy;
}

} // namespace pellimor
