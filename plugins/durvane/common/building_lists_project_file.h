// A per-building table file ("墙表.f", "墙剖面.f") in the project's folder: its load at the
// project's opening, and its save, where the lists of buildings that are gone are dropped and
// the file is written and read back.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "plugins/durvane/common/building_lists_file.h"
#include "plugins/durvane/common/checked_save.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/table_load.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/kept_file.h"

namespace durvane {

// read(stream) reads the file's bytes into the table and answers the load; a record it throws
// on empties the table, and the file is kept from being written over at the next save.
template <typename Table, typename Read>
TableLoad LoadBuildingListsFile(Table& table, const wchar_t* fileName, Read read) {
    const std::wstring path = WallFilePath(nullptr, fileName);
    if (path.empty()) return TableLoad::kMissing;
    sys::FileStream s;
    switch (sys::ReadProjectFile(path.c_str(), &s)) {
    case sys::ProjectFileRead::kMissing: return TableLoad::kMissing;
    case sys::ProjectFileRead::kKept: return TableLoad::kKept;
    case sys::ProjectFileRead::kRead: break;
    }
    try {
        return read(s);
    } catch (const char*) {
        table.clear();
        sys::KeepProjectFile(path.c_str());
        return TableLoad::kDamaged;
    }
}

// Not written without an open project or a path; a file that could not be read when the
// project opened is not written over either.
template <typename Row>
SaveOutcome SaveBuildingListsFile(std::map<std::uint64_t, std::vector<Row>>& table, const wchar_t* fileName,
                                  const BuildingListsFrame& frame) {
    sys::Database* database = OpenDatabase();
    const std::wstring path = WallFilePath(nullptr, fileName);
    if (database == nullptr || path.empty()) return SaveOutcome::kNotWritten;
    if (sys::IsKeptFile(path.c_str())) return SaveOutcome::kKeptUnread;
    KeepListsOfHeldBuildings(table, *database);
    sys::FileStream s;
    WriteBuildingLists(table, s, frame);
    return SaveAndVerify(s, path.c_str());
}

} // namespace durvane
