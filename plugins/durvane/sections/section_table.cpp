/*
 * Keeps the wall sections in one in-memory table keyed by building id and moves them to and from
 * the project's file with the shared building-list helpers, which get this table's frame and file
 * name. Loading tries the framed form first and then the older one, whose records all go to the
 * default building. Editing goes through the reference that CurrentSectionList() returns, so a
 * later save sees the changes without a copy back. Without an open database the load gives
 * kMissing and the current list is the one under id 0.
 */
#include "plugins/durvane/sections/section_table.h"

#include <memory>

#include "plugins/durvane/common/building_lists_file.h"
#include "plugins/durvane/common/building_lists_project_file.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

constexpr BuildingListsFrame kFrame{{'P', 'M', 'D', 'O'}, 2, 2};
constexpr int kLegacyLimit = 1000;
constexpr const wchar_t* kFileName = L"墙剖面.f";

// Falls back to id 0 when there is no such building. The callers pass -1 for the current building
// and 0 for the project's default one.
std::uint64_t BuildingIdOf(sys::Database& database, std::int32_t n) {
    sys::BuildingTable* building = database.GetBuilding(n);
    return building != nullptr ? building->BuildingId() : 0;
}

} // namespace

SectionTable& ModuleSectionTable() {
    static SectionTable table;
    return table;
}

void ClearSectionTable() {
    ModuleSectionTable().clear();
    const std::wstring path = WallFilePath(nullptr, kFileName);
    if (!path.empty()) sys::ReplaceKeptFile(path.c_str());
}

SectionList& CurrentSectionList() {
    sys::Database* database = OpenDatabase();
    const std::uint64_t id = database != nullptr ? BuildingIdOf(*database, -1) : 0;
    // Indexing inserts an empty list for a new id. The reference outlives later insertions into
    // the map, but not ClearSectionTable().
    return ModuleSectionTable()[id];
}

void WriteSectionList(const SectionList& list, sys::WriteStream& s) {
    WriteBuildingList(list, s, kFrame.listVersion);
}

void ReadSectionList(SectionList& list, sys::ReadStream& s) {
    ReadBuildingList(list, s, kFrame.listVersion);
}

void WriteSectionTable(const SectionTable& table, sys::WriteStream& s) {
    WriteBuildingLists(table, s, kFrame);
}

void ReadSectionTable(SectionTable& table, sys::FileStream& s, std::uint64_t defaultBuilding) {
    if (ReadBuildingLists(table, s, kFrame)) return;
    // Only a file read to its end is one of the older form: random bytes would read as some
    // records.
    try {
        const int count = s.ReadUInt16();
        // 1000 records still pass and 1001 do not. The catch below turns this throw into
        // sys::FileDamage.
        if (count > kLegacyLimit) throw "err";
        CheckCountOfFile(s, count);
        SectionList& list = table[defaultBuilding];
        ReadListRows(list, s, count);
        sys::CheckAtEnd(s);
    } catch (...) {
        throw sys::FileDamage{OlderFormDamage(s, kFrame)};
    }
}

TableLoad LoadSectionTable() {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return TableLoad::kMissing;
    SectionTable& table = ModuleSectionTable();
    return LoadBuildingListsFile(table, kFileName, kFrame, [&](sys::FileStream& s) {
        ReadSectionTable(table, s, BuildingIdOf(*database, 0));
    });
}

SaveOutcome SaveSectionTable() {
    // Looking at a building gives it only an empty list.
    return SaveBuildingListsFile(ModuleSectionTable(), kFileName, kFrame, [](const SectionList&) { return false; });
}

void FillSectionFloors(std::vector<SectionFloor>& out) {
    out.clear();
    sys::Database* database = OpenDatabase();
    sys::BuildingTable* building = database != nullptr ? database->GetBuilding(-1) : nullptr;
    if (building == nullptr) return;
    const std::int32_t n = building->FloorCount();
    for (std::int32_t i = 0; i < n; ++i) {
        SectionFloor floor;
        floor.floor = building->FloorIdAt(i);
        int height = 0, bottom = 0;
        // A floor whose data cannot be had is left out, so the result may be shorter than
        // FloorCount().
        if (!GetFloorInfo(floor.floor, &floor.name, &height, &bottom)) continue;
        floor.storeyHeight = height;
        floor.floorBottom = bottom;
        out.push_back(std::move(floor));
    }
}

} // namespace durvane
