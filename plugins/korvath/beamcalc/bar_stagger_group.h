// BarStaggerGroup: the bars of a beam that were cut at one preset joint line, filed under
// {run group number, bar kind, joint line index}. Neighbouring bars of a group take the two
// stub lengths of the beam settings in turn, so that their joints are staggered.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace korvath {

class BeamBar;

struct BarStaggerGroup {
    // {run group number, bar kind, joint line index}.
    std::array<std::int32_t, 3> key{};
    std::vector<const BeamBar*> bars;
};

// Files a bar that got a joint at joint line `lineIndex` of a run of bar kind `kind` and
// group number `group`: appended to the group of that key, or to a new group.
void AddBarToJointGroup(std::vector<BarStaggerGroup>& groups, const BeamBar& bar, int kind, int group,
                        int lineIndex);

// The stub length of the bar within the first group of the key: stub1 for an even place,
// stub2 for an odd one; *index is the bar's place (the group's size when the bar is not in
// it). 0, with *index untouched, when no group has the key.
int StubLengthForBar(const std::vector<BarStaggerGroup>& groups, const BeamBar& bar,
                     const std::array<std::int32_t, 3>& key, int* index, int stub1, int stub2);

} // namespace korvath
