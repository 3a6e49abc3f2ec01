// The calculation solids of a raft group: the foundation solid (the rafts between their covers,
// clipped to the rafts' united outline shrunk by the side cover) and the pier solid, each face
// tagged with its member, handed to the group's context.
#pragma once

#include <cstdint>
#include <memory>

#include "plugins/nostrel/calc/pier_solid.h"
#include "tolvek/sys/solid/solid2.h"

namespace nostrel {

class RaftCalcContext;
class RaftGroup;
class ZrdBase;
struct FoundationShape;

void SetFaceOwner(sys::Solid2& solid, ZrdBase* owner);

// The raft's prism over the shape's outline from its bottom with the raft's thickness; in
// calculation mode raised by the bottom cover and lowered by the top cover. Tagged with the
// raft; empty when nothing of the zone is left.
std::unique_ptr<sys::Solid2> BuildRaftCalcSolid(const FoundationShape& shape, const RaftGroup& group);

// Consumes the group's cut prisms and gives the context both solids and the seams.
void BuildCalculationSolids(RaftGroup& group, RaftCalcContext& context);

// The shape as the pit and pier solids read their hosts and themselves.
FoundationModelMember ModelMemberOf(const FoundationShape& shape);

// The first solid becomes the accumulator; each later one is united into it (null: nothing).
void UniteInto(std::unique_ptr<sys::Solid2>& into, std::unique_ptr<sys::Solid2> solid);

// a ∘ b into a (0 union, 1 intersection, 2 difference a − b) by the solid boolean.
void CombineInto(sys::Solid2& a, const sys::Solid2& b, int operation);

} // namespace nostrel
