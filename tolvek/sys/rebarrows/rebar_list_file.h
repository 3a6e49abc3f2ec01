// "料表.lb": the manual rebar rows of every member, in the project's folder "楼层" (format
// at the top of rebar_list_file.cpp). The project's save and open call these with the
// database's row map.
#pragma once

namespace sys {

class Database;
class RebarRowMap;

// Writes the rows of every member that the database still holds (not erased), and of the
// members the model did not hold when the project opened (RebarRowMap::UnheldMembers); with
// no such member an existing local file is deleted instead. A kept file (unreadable or damaged when
// the project opened) is left as it is, unless the rows differ from those held for it and
// the user, asked, lets the save replace it (MayReplaceKeptFile). True when the file was
// written, deleted or left (or there was none to delete); false when that failed, the old
// file unchanged.
bool SaveRebarRows(RebarRowMap& rows, Database& database, const wchar_t* path);

// Replaces the map's rows with the file's. A missing or empty file leaves the map empty. A
// file that does not begin with "RebarRows" is damaged, and so is one whose reading ends
// early: damage ends the reading of the damaged member's tables (a table that cannot be
// read is dropped with those after it) or, outside a member's block, of the file, keeping
// every member read before it. A damaged file is kept, the user told once with the file and
// the reason, and the answer is false.
bool LoadRebarRows(RebarRowMap& rows, const wchar_t* path);

// After LoadRebarRows, once the model is read: the members of the file that the database
// does not hold are noted as such (their rows are kept by every save); for a kept file, the
// rows a save would write while none is edited are held as its content (HoldKeptContent), so
// that only a save of edited rows asks to replace it.
void HoldKeptRebarRows(RebarRowMap& rows, Database& database, const wchar_t* path);

} // namespace sys
