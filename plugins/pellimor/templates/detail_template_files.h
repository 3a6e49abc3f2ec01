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
// Entries whose drawing has no outline are dropped when read. A file is read whole or not at
// all: another header, a version of 0 or a newer one, data that end early, a count past its
// bytes, bytes after the last entry, or a file without the magic that the older form does not
// read to its end. Such a file is kept (damaged_file.h): told once with the reason, the
// library left empty, and the file not written over until the user, asked at a save after
// details were added, chooses to replace it. Every save is written beside the old file and
// renamed over it, then read back and compared, up to three times; a save that does not
// succeed is reported to the user and answered false.
#pragma once

#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/detail/dong_data_list_ex.h"

namespace sys {
class MemoryStream;
}

namespace pellimor {

// Reads 柱大样.f of the open project into the map (added to what it holds). Nothing without
// a project or a file; a file refused (as above) empties the map. Nothing is thrown.
void LoadColumnDetailDb(Dong_DataListEx& map);
// Writes the map to 柱大样.f, or to 柱大样.bak for a backup, when it holds entries or the file
// was read in this project. Lists of buildings the project no longer has are dropped first.
// A kept file the user chose not to replace is left, and the answer is true.
bool SaveColumnDetailDb(Dong_DataListEx& map, bool backup);
// The two texts at the head of 柱大样.f.
void WriteDetailDbHeader(sys::MemoryStream& stream);
// Reads the two texts: another header text (any letter case is accepted), a version of 0 or
// below and a newer version throw sys::FileDamage. The version read is kept in the module's
// libraries.
void CheckDetailDbHeader(sys::MemoryStream& stream);

void LoadRenFangDetailDb(DataListEx& list);
bool SaveRenFangDetailDb(DataListEx& list);

void LoadNodeDetailDb(Dong_DataListEx& map);
// Writes when the map holds entries or the library was loaded in this project.
bool SaveNodeDetailDb(Dong_DataListEx& map);

} // namespace pellimor
