// The wall sections of the open project by building (SectionTable) and their file
// "墙\墙剖面.f":
//
//   4  "PMDO"
//   1  version 2
//   2  uint16 building count N
//   N  x {uint64 building id, list: byte version 2, uint16 count M, M section records}
//
// in ascending building id (records: wall_section_record.h). A file whose first four bytes
// are not "PMDO" is the older form: uint16 count M (at most 1000) and M records, all of the
// project's default building.
//
// A file is read whole or not at all (newer, cut short, a count past its bytes, bytes after
// the last list, a file without the magic that the older form does not read to its end): the
// user is told once when the project opens, the table stays empty, and the file is left as it
// is until the user, asked at a save after the table was edited, chooses to replace it
// (building_lists_project_file.h).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "plugins/durvane/common/checked_save.h"
#include "plugins/durvane/common/table_load.h"
#include "plugins/durvane/sections/wall_section_record.h"

namespace sys {
class FileStream;
class ReadStream;
class WriteStream;
} // namespace sys

namespace durvane {

using SectionList = std::vector<WallSectionRecord>;
using SectionTable = std::map<std::uint64_t, SectionList>;

SectionTable& ModuleSectionTable();
// Empties the table and forgets a failed load.
void ClearSectionTable();
// The current building's list, created empty when missing.
SectionList& CurrentSectionList();

// Reads the open project's file into the (emptied) table.
TableLoad LoadSectionTable();
// Drops the lists of buildings that are gone and writes the table, verified; the file of a
// failed load is not written unless the user chooses so (kKeptUnread).
SaveOutcome SaveSectionTable();

// The table's bytes as the file holds them, and the table read from such bytes whole, either
// form (the older one into the default building's list). Throws sys::FileDamage or the
// stream's "err" for a file it refuses, leaving what was read in the table.
void WriteSectionTable(const SectionTable& table, sys::WriteStream& s);
void ReadSectionTable(SectionTable& table, sys::FileStream& s, std::uint64_t defaultBuilding);

void WriteSectionList(const SectionList& list, sys::WriteStream& s);
void ReadSectionList(SectionList& list, sys::ReadStream& s);

// The floors of the current building, lowest first, with their real bottoms.
void FillSectionFloors(std::vector<SectionFloor>& out);

} // namespace durvane
