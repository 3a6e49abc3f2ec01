// The calculation driver of one beam: the context's steps run once over the whole beam and
// the new rebar entities are handed out in five lists, which the beam adds to the database
// in the order 1, 5, 3, 2, 4.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace sys {
class Entity;
} // namespace sys

namespace korvath {

class BeamCalcContext;

using RebarEntityList = std::vector<std::unique_ptr<sys::Entity>>;

// The five lists of one calculation.
struct BeamCalcOutputs {
    // 1: grouped bars of the top, side, bottom and haunch rows (ZrdGroupRebar).
    RebarEntityList bars;
    // 2: stirrup groups (ZrdGroupRing).
    RebarEntityList rings;
    // 3: single legs and side-bar ties (ZrdGroupRebar).
    RebarEntityList ties;
    // 4: spacer bars (ZrdGroupRebar).
    RebarEntityList spacers;
    // 5: hanger bars (ZrdDiaoJin).
    RebarEntityList hangers;
};

// Runs the calculation of the context's beam for the request flags (-1 everything) and
// appends the new entities, owned by the beam with the id, to the outputs. `reserved` is
// passed as 0.
void RunBeamCalculation(BeamCalcContext& context, BeamCalcOutputs& outputs, std::uint64_t beamId,
                        int reserved, int flags);

} // namespace korvath
