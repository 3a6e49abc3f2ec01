// The stirrups and ties of a door member: one bar entity per stirrup of its sized section,
// its shape standing at stations every spacing along the member, and a second entity taking
// every other station when the notation alternates two bars; alike entities merged.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"

namespace pellimor {

struct DoorStirrupFrame {
    std::uint64_t owner = 0;
    double length = 0;          // |end - start|
    BianKuang_Base outline;     // the sized section's outline
    int covers[4] = {0, 0, 0, 0};  // {top, bottom, outer, inner} as the stirrups are shaped
    int reduced[4] = {0, 0, 0, 0}; // the covers less 10, a tie's own
};

// In the order of the stirrups, each alternating one followed by its second bar. Stations
// from 50 to the length less 50; names "箍筋和拉筋@" and the spacing.
std::vector<std::unique_ptr<CMenKan_GuJin>> BuildStirrupBars(const DoorStirrupFrame& frame,
                                                            const std::vector<GuJin_Base>& stirrups);
// Each entity takes every later one of the same shape (IsSameShape) into itself.
void MergeAlikeStirrups(std::vector<std::unique_ptr<CMenKan_GuJin>>& bars);

} // namespace pellimor
