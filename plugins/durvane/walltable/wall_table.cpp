/*
 * Keeps one table for the whole module, holding a list of wall rows per building, and moves it to
 * and from the project's file. Reading tries the present form first and then an older one that
 * listed rows per floor, which is converted to lists per building. A building asked for through
 * WallTableFor gets a default row when its list is empty, and the save recognises that lone row as
 * no edit. The sorts are stable, so rows that compare equal keep their order.
 */
#include "plugins/durvane/walltable/wall_table.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "plugins/durvane/common/building_lists_file.h"
#include "plugins/durvane/common/building_lists_project_file.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/ui/text/natural_key.h"

namespace durvane {

namespace {

constexpr BuildingListsFrame kFrame{{'Q', 'B', 'D', 'O'}, 2, 2};
constexpr int kLegacyLimit = 1000;
constexpr const wchar_t* kFileName = L"墙表.f";

// The rows of the older form, per floor id, go to the buildings that list the floor. Only a
// file read to its end is one of the older form: random bytes would read as some floors.
void ReadLegacy(WallTable& table, sys::FileStream& s) {
    const int floors = s.ReadUInt16();
    if (floors > kLegacyLimit) throw "err";
    CheckCountOfFile(s, floors);
    // Rows gather here first and reach the table only after the end-of-file check, so a file that
    // fails partway adds nothing to it.
    std::map<std::uint64_t, WallTableRows> byFloor;
    for (int f = 0; f < floors; ++f) {
        const std::uint64_t floorId = s.ReadUInt64();
        WallTableRows rows;
        const int count = s.ReadUInt16();
        CheckCountOfFile(s, count);
        ReadListRows(rows, s, count);
        int height = 0, bottom = 0;
        const bool exists = GetFloorInfo(floorId, nullptr, &height, &bottom);
        for (WallTableRow& row : rows) {
            // Rows of this form carry no range and take their floor's: a bottom of 3000 and a
            // height of 3600 give 3000 to 6600. A floor that is not found gives 0 to 0.
            row.from = exists ? bottom : 0;
            row.to = exists ? bottom + height : 0;
        }
        // A floor id that occurs twice in the file has its rows joined in file order.
        WallTableRows& kept = byFloor[floorId];
        kept.insert(kept.end(), rows.begin(), rows.end());
    }
    sys::CheckAtEnd(s);
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    for (const auto& [floorId, rows] : byFloor) {
        for (std::int32_t b = 0; b < database->BuildingCount(); ++b) {
            sys::BuildingTable* building = database->GetBuilding(b);
            if (building == nullptr) continue;
            bool lists = false;
            for (std::int32_t k = 0; k < building->FloorCount() && !lists; ++k) lists = building->FloorIdAt(k) == floorId;
            // Rows of a floor that no building lists are dropped here; a floor listed by several
            // buildings gives each of them a copy.
            if (!lists) continue;
            WallTableRows& list = table[building->BuildingId()];
            list.insert(list.end(), rows.begin(), rows.end());
        }
    }
}

// Digits compare as numbers, so Q2 comes before Q10.
bool NameLess(const WallTableRow& a, const WallTableRow& b) {
    return sys::NaturalKey(a.name.c_str(), nullptr).Less(sys::NaturalKey(b.name.c_str(), nullptr));
}

} // namespace

WallTable& ModuleWallTable() {
    static WallTable table;
    return table;
}

void ClearWallTable() {
    ModuleWallTable().clear();
    const std::wstring path = WallFilePath(nullptr, kFileName);
    if (!path.empty()) sys::ReplaceKeptFile(path.c_str());
}

// A new row starts with the current floor's range. Both ends are overwritten so that the result is
// the same on whatever floor it is made, which the comparison in SaveWallTable relies on.
WallTableRow DefaultWallTableRow() {
    WallTableRow row;
    row.name = L"默认Q1";
    row.from = WallTableRow::kFoundation;
    row.to = WallTableRow::kTop;
    return row;
}

WallTableRows& WallTableFor(std::uint64_t buildingId) {
    WallTableRows& rows = ModuleWallTable()[buildingId];
    if (rows.empty()) rows.push_back(DefaultWallTableRow());
    return rows;
}

// Unlike WallTableFor, this may return an empty list, as no default row is added. Without a
// database or a building the list under key 0 is used.
WallTableRows& WallTableOfCurrentBuilding() {
    sys::Database* database = OpenDatabase();
    sys::BuildingTable* building = database != nullptr ? database->GetBuilding(-1) : nullptr;
    return ModuleWallTable()[building != nullptr ? building->BuildingId() : 0];
}

void WriteWallTable(const WallTable& table, sys::WriteStream& s) {
    WriteBuildingLists(table, s, kFrame);
}

void ReadWallTable(WallTable& table, sys::FileStream& s) {
    if (ReadBuildingLists(table, s, kFrame)) return;
    try {
        ReadLegacy(table, s);
    } catch (...) {
        // Whatever the older reader throws, its plain "err" included, leaves here as FileDamage.
        throw sys::FileDamage{OlderFormDamage(s, kFrame)};
    }
}

TableLoad LoadWallTable() {
    if (OpenDocument() == nullptr) return TableLoad::kMissing;
    WallTable& table = ModuleWallTable();
    return LoadBuildingListsFile(table, kFileName, kFrame, [&](sys::FileStream& s) { ReadWallTable(table, s); });
}

SaveOutcome SaveWallTable() {
    // A building only looked at holds the default row alone.
    return SaveBuildingListsFile(ModuleWallTable(), kFileName, kFrame, [](const WallTableRows& rows) {
        // One changed field is enough to count as an edit, for example a thickness of 250 in the
        // default row.
        return rows.size() == 1 && rows.front() == DefaultWallTableRow();
    });
}

void SortRowsByName(WallTableRows& rows) {
    std::stable_sort(rows.begin(), rows.end(), NameLess);
}

void SortRowsByElevation(WallTableRows& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const WallTableRow& a, const WallTableRow& b) {
        // Names only break ties between equal ranges, and compare as plain text here: Q10 comes
        // before Q2.
        return std::tie(a.from, a.to, a.name) < std::tie(b.from, b.to, b.name);
    });
}

// Reorders the pointers alone, leaving the rows in place; none may be null.
void SortRowPointersByName(std::vector<WallTableRow*>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const WallTableRow* a, const WallTableRow* b) { return NameLess(*a, *b); });
}

} // namespace durvane
