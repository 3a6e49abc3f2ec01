// The open document, its database and a floor as the module reaches them through the
// host-services object; each answers null (or 0) while no project is open.
#pragma once

#include <cstdint>

#include "tolvek/sys/plugin/host_document.h"

namespace sys {
class Database;
class Document;
class HandledObject;
} // namespace sys

namespace zelmont {

using sys::OpenDatabase;
using sys::OpenDocument;
// The floor with that id (0: the current floor), or null.
sys::HandledObject* FindFloor(std::uint64_t floorId);
// Floor properties: 2 storey height, 3 base elevation, 7 seismic grade, 8 the grade of a
// member family (4 beams); 0 without a floor.
int FloorHeightOf(std::uint64_t floorId);
int FloorBaseOf(std::uint64_t floorId);
int FloorSeismicGradeOf(std::uint64_t floorId);
int FloorConcreteGradeOf(std::uint64_t floorId, int family);

} // namespace zelmont
