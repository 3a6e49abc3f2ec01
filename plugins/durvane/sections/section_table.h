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
// A file that cannot be read whole (newer, cut short, damaged) is reported when the project
// opens, what was read of it is dropped, and the file is left as it is at the next save.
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
// Drops the lists of buildings that are gone and writes the table, verified; a table whose
// file failed to load is not written (kKeptUnread).
SaveOutcome SaveSectionTable();

// The table's bytes as the file holds them, and the table read from such bytes, either form
// (the older one into the default building's list). Throws "err" for a damaged or newer
// file, leaving what was read in the table; kIgnored for an older file beyond its limit.
void WriteSectionTable(const SectionTable& table, sys::WriteStream& s);
TableLoad ReadSectionTable(SectionTable& table, sys::FileStream& s, std::uint64_t defaultBuilding);

void WriteSectionList(const SectionList& list, sys::WriteStream& s);
void ReadSectionList(SectionList& list, sys::ReadStream& s);

// The floors of the current building, lowest first, with their real bottoms.
void FillSectionFloors(std::vector<SectionFloor>& out);

} // namespace durvane
