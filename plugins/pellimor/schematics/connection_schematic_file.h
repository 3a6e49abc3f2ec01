// 连接示意图.f in the project's folder 柱: the connection schematics of every building.
//
//   "LSDO" | u8 file version 2 | u16 building count | per building in ascending id: u64 id and
//   its building record (connection_schematic.h).
//
// A file without the magic is the older form: a u16 count (above 1000: ignored) and that many
// schematic records, all of the project's first building.
//
// A file that fails to read (damaged, or from a newer program) is told to the user at project
// open, keeps what was read before the failure in the map, and is never written over: the
// schematics edited meanwhile are not saved into it, which is told at the save. A save is
// read back and compared, up to three times; one that does not succeed is told and answered
// false.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/pellimor/schematics/connection_schematic_set.h"

namespace sys {
class MemoryStream;
}

namespace pellimor {

// The file's bytes into the map; the older form goes to the building given. "err" for a newer
// file or record, or one cut short, with what was read before kept in the map.
void ReadConnectionSchematicFile(sys::MemoryStream& stream, BuildingSchematicsMap& map,
                                 std::uint64_t olderFormBuilding);
void WriteConnectionSchematicFile(const BuildingSchematicsMap& map, sys::MemoryStream& stream);

// The map emptied and the file forgotten, for another project.
void ClearConnectionSchematics();
// Reads the file of the open project into the map; nothing without a project or a file.
// Nothing is thrown.
void LoadConnectionSchematics();
// Writes the map (buildings the project no longer has dropped first); true when written or
// when there is nothing to write.
bool SaveConnectionSchematics();
// The file's path in the open project; empty without one.
std::wstring ConnectionSchematicPath();

} // namespace pellimor
