/*
 * Keeps bars by address in the order they are filed, so a bar's place depends on earlier
 * AddBarToJointGroup calls and later ones leave it unchanged; file a bar before asking for its
 * stub length.
 */
#include "plugins/korvath/beamcalc/bar_stagger_group.h"

#include <algorithm>

namespace korvath {

void AddBarToJointGroup(std::vector<BarStaggerGroup>& groups, const BeamBar& bar, int kind, int group,
                        int lineIndex) {
    // The key puts group before kind, the reverse of the parameter order.
    const std::array<std::int32_t, 3> key{group, kind, lineIndex};
    for (BarStaggerGroup& g : groups) {
        if (g.key == key) {
            g.bars.push_back(&bar);
            return;
        }
    }
    groups.push_back({key, {&bar}});
}

int StubLengthForBar(const std::vector<BarStaggerGroup>& groups, const BeamBar& bar,
                     const std::array<std::int32_t, 3>& key, int* index, int stub1, int stub2) {
    for (const BarStaggerGroup& g : groups) {
        if (g.key != key) continue;
        // Places 0, 1 and 2 yield stub1, stub2 and stub1.
        const auto it = std::find(g.bars.begin(), g.bars.end(), &bar);
        *index = static_cast<int>(it - g.bars.begin());
        return *index % 2 == 0 ? stub1 : stub2;
    }
    return 0;
}

} // namespace korvath
