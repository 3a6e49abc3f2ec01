// The foundation model of a floor: the raft groups (model mode, no covers) turned into solids,
// the overlaps of rafts of the other intersection mode and the pit cavities cut out, and the
// faces handed back to the members that own them, which keep them as their model faces.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/nostrel/calc/foundation_shape.h"
#include "tolvek/sys/solid/solid2.h"

namespace nostrel {

// The groups of the shapes and each group's model solids; with an error text, the build stops
// after the first group that leaves a message in it. Slope edges on no raft get an empty model.
void BuildRaftModel(std::vector<FoundationShape>& shapes, std::wstring* error);

// Every face of the solid appended to the model faces of the member its tag names.
void DistributeFaces(const sys::Solid2* solid);

// solid − each cavity whose plan box meets the solid's; the faces a cavity adds belong to the
// solid's member. A failing subtraction appends that member's clipping text to error; false.
bool SubtractCutSolids(sys::Solid2* solid, const std::vector<std::unique_ptr<sys::Solid2>>& cavities,
                       std::wstring* error);

// The raft members of a floor (0: the current one) as shapes; whether its model must be
// rebuilt: a member carries the outdated mark, or mode is -5. Only then are the outlines
// aligned and snapped.
bool CollectFloorShapes(std::uint64_t floorId, std::vector<FoundationShape>& out, int mode);

// The model builder of the members (RegenerateFoundationModel): the floor's shapes, and the
// model when it must be rebuilt. A rebuilt model may be saved over a file that could not be
// read.
void RebuildFloorModel(std::wstring* errors, int stamp, std::uint64_t floorId);

} // namespace nostrel
