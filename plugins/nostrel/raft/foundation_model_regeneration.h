// Bringing a floor's foundation model up to date from the members' side. The model is built
// by the raft calculation's model builder, which sits above the members; the module's entry
// hands it in here when it attaches, so that drawing, height queries and "RAFTSOLID" reach it
// without the members knowing the builder.
#pragma once

#include <cstdint>
#include <string>

namespace nostrel {

// Rebuilds the model of a floor (0: the current one) when one of its raft members is
// outdated, or always for the stamp -5; appends error texts to errors when given.
using FoundationModelBuilder = void (*)(std::wstring* errors, int stamp, std::uint64_t floorId);

// The builder that RegenerateFoundationModel runs (null: none).
void SetFoundationModelBuilder(FoundationModelBuilder builder);
FoundationModelBuilder GetFoundationModelBuilder();

// Runs the builder; nothing without one.
void RegenerateFoundationModel(std::wstring* errors, int stamp, std::uint64_t floorId);

} // namespace nostrel
