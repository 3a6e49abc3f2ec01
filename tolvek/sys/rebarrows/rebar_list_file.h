// "料表.lb": the manual rebar rows of every member, in the project's folder "楼层" (format
// at the top of rebar_list_file.cpp). The project's save and open call these with the
// database's row map.
#pragma once

namespace sys {

class Database;
class RebarRowMap;

// Writes the rows of every member that the database still holds (not erased); with no such
// member an existing local file is deleted instead. True when the file was written or
// deleted (or there was none to delete); false when that failed, the old file unchanged.
bool SaveRebarRows(RebarRowMap& rows, Database& database, const wchar_t* path);

// Replaces the map's rows with the file's. A missing file or one that does not begin with
// "RebarRows" leaves the map empty. Damage ends the reading of the damaged member's
// tables (a table that cannot be read is dropped with those after it) or, outside a
// member's block, of the file, keeping every member read before it. False when anything
// was dropped.
bool LoadRebarRows(RebarRowMap& rows, const wchar_t* path);

} // namespace sys
