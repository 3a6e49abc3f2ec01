// The wall table (墙表) of the open project by building, and its file "墙\墙表.f":
//
//   4  "QBDO"
//   1  version 2
//   2  uint16 building count
//      per building in ascending id: uint64 id, list: byte version 2, uint16 rows, the rows
//      (wall_table_row.h)
//
// A file without the magic is the older form: uint16 floor count (at most 1000), per floor
// uint64 floor id, uint16 rows and the rows, each taking its floor's range; the rows go to
// every building that lists the floor, floors in ascending id.
//
// A file is read whole or not at all: a newer version, data that end early, a count its bytes
// cannot hold, bytes after the last list, or a file without the magic that the older form
// does not read to its end (random bytes) are refused. The user is told once when the project
// opens, the table stays empty, and the file is left as it is until the user, asked at a save
// after the table was edited, chooses to replace it (building_lists_project_file.h).
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "plugins/durvane/common/checked_save.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/walltable/wall_table_row.h"

namespace sys {
class FileStream;
class WriteStream;
} // namespace sys

namespace durvane {

using WallTableRows = std::vector<WallTableRow>;
using WallTable = std::map<std::uint64_t, WallTableRows>;

WallTable& ModuleWallTable();
// Empties the table and forgets a failed load.
void ClearWallTable();
// The row "默认Q1" from 基础 to 顶, which a building without rows gets where its rows are
// asked for (WallTableFor); a list that holds it alone is no edit of the table.
WallTableRow DefaultWallTableRow();
// The building's rows; a building without rows first gets the default row.
WallTableRows& WallTableFor(std::uint64_t buildingId);
// The current building's rows as they are: a building without rows is given none.
WallTableRows& WallTableOfCurrentBuilding();

TableLoad LoadWallTable();
SaveOutcome SaveWallTable();

void WriteWallTable(const WallTable& table, sys::WriteStream& s);
// Either form; throws "err" for a newer version or data that end early.
void ReadWallTable(WallTable& table, sys::FileStream& s);

// Row sorts of the form and the placement form: by the natural order of the names (Q2 before
// Q10); by from, then to, then name.
void SortRowsByName(WallTableRows& rows);
void SortRowsByElevation(WallTableRows& rows);
void SortRowPointersByName(std::vector<WallTableRow*>& rows);

} // namespace durvane
