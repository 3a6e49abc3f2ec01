// The concrete of a sump pit below its raft in the foundation model: the sloped prism from
// the pit slab's underside up to the raft bottom (and to the bottoms of other rafts it reaches),
// and the void of the pit that is taken away from the rafts.
#pragma once

#include <memory>
#include <vector>

#include "plugins/nostrel/calc/pier_solid.h"
#include "tolvek/sys/solid/solid2.h"

namespace nostrel {

class ZrdCatch;

// The index of the raft entry that holds the pit, or -1; top receives the highest top of the
// rafts it overlaps by 100 mm² or more.
// STUB: the model's nesting map (which rafts' solids are cut from which) comes with the
// foundation model's bar mode (not built yet); without it the two map rules never apply.
int FindPitHostRaft(const FoundationModelMember& record, const std::vector<FoundationModelMember>& members,
                    int* top);

// Null when the pit slab's underside does not lie below its host's bottom.
// STUB: the model's extended mode (its face offset, level adjustment and the pit's cover)
// comes with the foundation model's bar mode (not built yet); this is the quantity solid.
std::unique_ptr<sys::Solid2> BuildPitSolid(const ZrdCatch& pit, FoundationModelMember& record,
                                           const std::vector<FoundationModelMember>& members, int host,
                                           const CutSolidMap& cuts, int floorElevation);
// The void of the pit: its opening from hostTop less the depth up through top.
sys::Solid2 BuildPitCutPrism(const ZrdCatch& pit, const FoundationModelMember& record, int top, int hostTop);

} // namespace nostrel
