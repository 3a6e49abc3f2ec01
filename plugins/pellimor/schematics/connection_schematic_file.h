// 连接示意图.f in the project's folder 柱: the connection schematics of every building.
//
//   "LSDO" | u8 file version 2 | u16 building count | per building in ascending id: u64 id and
//   its building record (connection_schematic.h).
//
// A file without the magic is the older form: a u16 count (at most 1000) and that many
// schematic records, all of the project's first building.
//
// The schematics are the user's own: a damaged file takes the kept road (damaged_file.h). A
// file is read whole or refused (newer, cut short, a count past its bytes, bytes after its
// end, a file without the magic that the older form does not read to its end): the user is
// told once at project open with the reason, the map stays empty, and the file is left as it
// is until the user, asked at a save after schematics were edited, chooses to replace it. A
// save is read back and compared, up to three times; one that does not succeed is told and
// answered false.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/pellimor/schematics/connection_schematic_set.h"

namespace sys {
class MemoryStream;
}

namespace pellimor {

// The file's bytes whole into the map; the older form goes to the building given. Throws
// sys::FileDamage or the stream's "err" for a file it refuses, with what was read before left
// in the map.
void ReadConnectionSchematicFile(sys::MemoryStream& stream, BuildingSchematicsMap& map,
                                 std::uint64_t olderFormBuilding);
void WriteConnectionSchematicFile(const BuildingSchematicsMap& map, sys::MemoryStream& stream);

// The map emptied and the file forgotten, for another project (the buildings it held that
// the project did not with it).
void ClearConnectionSchematics();
// Reads the file of the open project into the map; nothing without a project or a file.
// Nothing is thrown.
void LoadConnectionSchematics();
// Writes the map (buildings removed from the project dropped first; those of buildings the
// project did not hold when the file was read are written back as they were); true when
// written, when there is nothing to write, and when the file is kept (not replaced).
bool SaveConnectionSchematics();
// The file's path in the open project; empty without one.
std::wstring ConnectionSchematicPath();

} // namespace pellimor
