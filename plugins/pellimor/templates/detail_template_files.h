// The three detail template files below a project folder P, and their formats (all
// integers little-endian; a counted text is a 7-bit var-uint byte count and UTF-8 bytes;
// an entry is a DataBase_DaYang record holding its library's drawing):
//
//   P\柱\柱大样\柱大样.f       counted "ZhuDaYang", counted version text "2", u16 building
//                             count, then per building in ascending id: u64 id, u16 entry
//                             count, the entries. Version "1" (read only): after the two
//                             texts a u16 entry count and the entries, all of the first
//                             building.
//   P\柱\柱大样\柱大样.bak     the same bytes, written on request only, never read.
//   P\人防\人防大样\人防大样.f  u16 entry count and the entries (no header).
//   P\线条造型\线条造型大样\线条造型大样.f
//                             the 4 bytes "ZXDO", version byte 2, then as 柱大样.f version
//                             2 from the building count on. Without the magic (older form,
//                             read only): a u16 entry count and the entries, all of the
//                             first building.
//
// Entries whose drawing has no outline are dropped when read. Every save is written beside
// the old file and renamed over it, then read back and compared, up to three times; a save
// that does not succeed is reported to the user and answered false.
#pragma once

#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/detail/dong_data_list_ex.h"

namespace sys {
class MemoryStream;
}

namespace pellimor {

// Reads 柱大样.f of the open project into the map (added to what it holds). Nothing without
// a project or a file. A newer version is told and kept; a damaged file throws "err" and is
// kept, with what was read before.
void LoadColumnDetailDb(Dong_DataListEx& map);
// Writes the map to 柱大样.f, or to 柱大样.bak for a backup, when it holds entries or the file
// was read in this project. Lists of buildings the project no longer has are dropped first.
bool SaveColumnDetailDb(Dong_DataListEx& map, bool backup);
// The two texts at the head of 柱大样.f.
void WriteDetailDbHeader(sys::MemoryStream& stream);
// Reads the two texts: false for another header text (any letter case is accepted) or a
// version of 0 or below, and for a newer version, which is told to the user. The version
// read is kept in the module's libraries.
bool CheckDetailDbHeader(sys::MemoryStream& stream);

void LoadRenFangDetailDb(DataListEx& list);
bool SaveRenFangDetailDb(DataListEx& list);

// "err" for the magic with a version above 2, or a damaged file (kept, as above).
void LoadNodeDetailDb(Dong_DataListEx& map);
// Writes when the map holds entries or the library was loaded in this project.
bool SaveNodeDetailDb(Dong_DataListEx& map);

} // namespace pellimor
