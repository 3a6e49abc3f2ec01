// A per-building table file ("墙表.f", "墙剖面.f") in the project's folder: its load at the
// project's opening, and its save, where the lists of buildings that were removed from the
// project are dropped and the file is written and read back. Lists of buildings the project
// did not hold when the file was read are no removed building's: they are kept as they were.
//
// These files hold the user's own tables: a damaged one takes the kept road
// (damaged_file.h). It is refused whole, told once with the reason, and left unwritten while
// the project is open; once its table is edited, a save asks before it replaces the file.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "plugins/durvane/common/building_lists_file.h"
#include "plugins/durvane/common/checked_save.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/table_load.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"

namespace durvane {

// Per file name: the lists its read found for buildings the project did not hold then.
inline std::set<std::uint64_t>& OtherBuildingsOfFile(const wchar_t* fileName) {
    static std::map<std::wstring, std::set<std::uint64_t>> others;
    return others[fileName];
}

// read(stream) reads the file's bytes whole into the table, or throws. A file that is not read
// (there but unreadable, or refused) leaves the table empty, and that empty table is what the
// program holds in the file's place: a save whose table holds any row asks first.
template <typename Row, typename Read>
TableLoad LoadBuildingListsFile(std::map<std::uint64_t, std::vector<Row>>& table, const wchar_t* fileName,
                                const BuildingListsFrame& frame, Read read) {
    const std::wstring path = WallFilePath(nullptr, fileName);
    std::set<std::uint64_t>& others = OtherBuildingsOfFile(fileName);
    others.clear();
    if (path.empty()) return TableLoad::kMissing;
    sys::FileStream s;
    TableLoad load = TableLoad::kLoaded;
    switch (sys::ReadProjectFile(path.c_str(), &s)) {
    case sys::ProjectFileRead::kMissing: return TableLoad::kMissing;
    case sys::ProjectFileRead::kKept: load = TableLoad::kKept; break;
    case sys::ProjectFileRead::kRead:
        try {
            read(s);
            if (sys::Database* database = OpenDatabase()) others = ListsOfOtherBuildings(table, *database);
            return TableLoad::kLoaded;
        } catch (...) {
            sys::KeepDamagedFile(path.c_str(), sys::CaughtDamageReason(s));
            load = TableLoad::kDamaged;
        }
        break;
    }
    table.clear();
    sys::FileStream held;
    WriteBuildingLists(table, held, frame);
    sys::HoldKeptContent(path.c_str(), held.Data(), held.Size());
    return load;
}

// Not written without an open project or a path; a file that was not read when the project
// opened is written only when the user, asked at a save after the table was edited, chooses
// to replace it. Lists that `lookedAtOnly` answers true for, beside empty ones, are what
// looking at a building made (WriteEditedLists): no edit.
template <typename Row, typename LookedAtOnly>
SaveOutcome SaveBuildingListsFile(std::map<std::uint64_t, std::vector<Row>>& table, const wchar_t* fileName,
                                  const BuildingListsFrame& frame, LookedAtOnly lookedAtOnly) {
    sys::Database* database = OpenDatabase();
    const std::wstring path = WallFilePath(nullptr, fileName);
    if (database == nullptr || path.empty()) return SaveOutcome::kNotWritten;
    KeepListsOfHeldBuildings(table, *database, OtherBuildingsOfFile(fileName));
    sys::FileStream compared;
    WriteEditedLists(table, compared, frame, lookedAtOnly);
    if (!sys::MayReplaceKeptFile(path.c_str(), compared)) return SaveOutcome::kKeptUnread;
    sys::FileStream s;
    WriteBuildingLists(table, s, frame);
    return SaveAndVerify(s, path.c_str());
}

} // namespace durvane
