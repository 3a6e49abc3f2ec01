// The concrete of a sump pit below its raft in the foundation model: the sloped prism from
// the pit slab's underside up to the raft bottom (and to the bottoms of other rafts it reaches),
// and the void of the pit that is taken away from the rafts.
#pragma once

#include <memory>
#include <vector>

#include "plugins/nostrel/calc/pier_solid.h"
#include "plugins/nostrel/raft/foundation_model.h"
#include "tolvek/sys/solid/solid2.h"

namespace nostrel {

class ZrdCatch;

// The index of the raft entry that holds the pit, or -1; top receives the highest top of the
// rafts it overlaps by 100 mm² or more. A raft listed in the cut map under another with a
// higher top (a clipping raft inside a merging one) takes the pit from it.
int FindPitHostRaft(const FoundationModelMember& record, const std::vector<FoundationModelMember>& members,
                    int* top, const CutSolidMap& cuts = {});

// Null when the pit slab's underside does not lie below its host's bottom. For laying bars
// the sloped faces move in by the side cover, the underside up by the pit's cover and each
// piece's top to its raft's bottom plus the bottom cover; a pit whose slope stays inside its
// host is then not clipped to it.
std::unique_ptr<sys::Solid2> BuildPitSolid(const ZrdCatch& pit, FoundationModelMember& record,
                                           const std::vector<FoundationModelMember>& members, int host,
                                           const CutSolidMap& cuts, int floorElevation,
                                           const FoundationModelSettings& settings = {});
// The void of the pit: its opening from hostTop less the depth up through top. For laying
// bars it reaches the pit's cover deeper and the side cover wider.
sys::Solid2 BuildPitCutPrism(const ZrdCatch& pit, const FoundationModelMember& record, int top, int hostTop,
                             const FoundationModelSettings& settings = {});

} // namespace nostrel
