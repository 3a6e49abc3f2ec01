// The frame the module's per-building table files share ("墙表.f", "墙剖面.f"):
//
//   4  magic
//   1  file version
//   2  uint16 building count N
//   N  x {uint64 building id, byte list version, uint16 count M, M records}
//
// in ascending building id; each file names its own magic and versions, and its records read
// and write themselves. The reader takes a file whole or not at all: a version above the
// file's own, a count its bytes cannot hold and bytes after the last list throw
// sys::FileDamage with the reason; data that ends early throws the stream's "err", as a
// record that refuses itself does.
#pragma once

#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <vector>

#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {

struct BuildingListsFrame {
    char magic[4];
    int fileVersion;
    int listVersion;
};

// A count is past the file's bytes when it names more entries than bytes are left: every
// entry takes one at least. A file cut inside an entry is only cut short.
inline void CheckCountOfFile(const sys::FileStream& s, int count) {
    sys::CheckCountFits(s, static_cast<std::uint64_t>(count), 1);
}

// Reads `count` records over the list: a longer list is cut to them, a shorter one grows, and
// the records already there are read over (they keep what their version lacks).
template <typename Row> void ReadListRows(std::vector<Row>& rows, sys::ReadStream& s, int count) {
    if (static_cast<int>(rows.size()) > count) rows.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (static_cast<std::size_t>(i) >= rows.size()) rows.emplace_back();
        rows[static_cast<std::size_t>(i)].Read(s);
    }
}

template <typename Row> void WriteBuildingList(const std::vector<Row>& rows, sys::WriteStream& s, int listVersion) {
    s.WriteByte(static_cast<std::uint8_t>(listVersion));
    s.WriteUInt16(static_cast<std::uint16_t>(rows.size()));
    for (const Row& row : rows) row.Write(s);
}

template <typename Row> void ReadBuildingList(std::vector<Row>& rows, sys::ReadStream& s, int listVersion) {
    if (s.ReadByte() > listVersion) throw "err";
    ReadListRows(rows, s, s.ReadUInt16());
}

// A list of the file, its counts checked against the bytes left.
template <typename Row>
void ReadBuildingListOfFile(std::vector<Row>& rows, sys::FileStream& s, const BuildingListsFrame& frame) {
    if (s.ReadByte() > frame.listVersion) throw sys::FileDamage{sys::kDamageNewerVersion};
    const int count = s.ReadUInt16();
    CheckCountOfFile(s, count);
    ReadListRows(rows, s, count);
}

template <typename Row>
void WriteBuildingLists(const std::map<std::uint64_t, std::vector<Row>>& table, sys::WriteStream& s,
                        const BuildingListsFrame& frame) {
    s.Write(frame.magic, 4);
    s.WriteByte(static_cast<std::uint8_t>(frame.fileVersion));
    s.WriteUInt16(static_cast<std::uint16_t>(table.size()));
    for (const auto& [id, rows] : table) {
        s.WriteUInt64(id);
        WriteBuildingList(rows, s, frame.listVersion);
    }
}

// The table's bytes without the lists that looking at a building makes, for telling an edit
// from what the program was left with: a building's list is made, empty, where the building
// is only looked at, and a table may give it a first row of its own there (`lookedAtOnly`
// answers true for such a list).
template <typename Row, typename LookedAtOnly>
void WriteEditedLists(const std::map<std::uint64_t, std::vector<Row>>& table, sys::WriteStream& s,
                      const BuildingListsFrame& frame, LookedAtOnly lookedAtOnly) {
    std::map<std::uint64_t, std::vector<Row>> edited;
    for (const auto& [id, rows] : table)
        if (!rows.empty() && !lookedAtOnly(rows)) edited.emplace(id, rows);
    WriteBuildingLists(edited, s, frame);
}

// False, with the stream back at its start, for a file that does not begin with the magic
// (an older form, which each file reads its own way).
template <typename Row>
bool ReadBuildingLists(std::map<std::uint64_t, std::vector<Row>>& table, sys::FileStream& s,
                       const BuildingListsFrame& frame) {
    char magic[4] = {};
    s.sys::MemoryStream::Read(magic, 4);
    if (std::memcmp(magic, frame.magic, 4) != 0) {
        s.Seek(0);
        return false;
    }
    if (s.ReadByte() > frame.fileVersion) throw sys::FileDamage{sys::kDamageNewerVersion};
    const int buildings = s.ReadUInt16();
    CheckCountOfFile(s, buildings);
    for (int b = 0; b < buildings; ++b) {
        const std::uint64_t id = s.ReadUInt64();
        ReadBuildingListOfFile(table[id], s, frame);
    }
    sys::CheckAtEnd(s);
    return true;
}

// Why a file without the magic that the older form does not read whole was refused: a file
// cut inside the magic is cut short, any other holds neither form.
inline const wchar_t* OlderFormDamage(const sys::FileStream& s, const BuildingListsFrame& frame) {
    // An empty view has no bytes (and may have no buffer) to compare.
    const bool cutMagic = s.Size() < 4 && (s.Size() == 0 || std::memcmp(s.Data(), frame.magic, s.Size()) == 0);
    return cutMagic ? sys::kDamageCutShort : sys::kDamageWrongHeader;
}

// The ids of the database's buildings.
inline std::set<std::uint64_t> BuildingIdsOf(sys::Database& database) {
    std::set<std::uint64_t> buildings;
    for (std::int32_t i = 0; i < database.BuildingCount(); ++i)
        if (sys::BuildingTable* building = database.GetBuilding(i)) buildings.insert(building->BuildingId());
    return buildings;
}

// The ids of the table's lists that are of no building of the database: lists a file held for
// buildings the project did not hold when it opened.
template <typename Row>
std::set<std::uint64_t> ListsOfOtherBuildings(const std::map<std::uint64_t, std::vector<Row>>& table,
                                              sys::Database& database) {
    const std::set<std::uint64_t> buildings = BuildingIdsOf(database);
    std::set<std::uint64_t> others;
    for (const auto& [id, rows] : table)
        if (buildings.count(id) == 0) others.insert(id);
    return others;
}

// Drops the lists of buildings the project held and no longer holds (removed from it), before
// a save writes the table. The lists of `others`, buildings it never held while open (a file
// brought from another project, a building of a model that did not read whole), are not this
// project's to drop: they are written back as they were.
template <typename Row>
void KeepListsOfHeldBuildings(std::map<std::uint64_t, std::vector<Row>>& table, sys::Database& database,
                              const std::set<std::uint64_t>& others) {
    const std::set<std::uint64_t> buildings = BuildingIdsOf(database);
    for (auto it = table.begin(); it != table.end();)
        it = buildings.count(it->first) != 0 || others.count(it->first) != 0 ? std::next(it) : table.erase(it);
}

} // namespace durvane
