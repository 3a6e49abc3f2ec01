#include "plugins/durvane/sections/section_table.h"

#include <cstring>
#include <memory>
#include <set>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

constexpr char kMagic[4] = {'P', 'M', 'D', 'O'};
constexpr int kFileVersion = 2;
constexpr int kListVersion = 2;
constexpr int kLegacyLimit = 1000;
constexpr const wchar_t* kFileName = L"墙剖面.f";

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
    return ModuleSectionTable()[id];
}

void WriteSectionList(const SectionList& list, sys::WriteStream& s) {
    s.WriteByte(kListVersion);
    s.WriteUInt16(static_cast<std::uint16_t>(list.size()));
    for (const WallSectionRecord& record : list) record.Write(s);
}

void ReadSectionList(SectionList& list, sys::ReadStream& s) {
    if (s.ReadByte() > kListVersion) throw "err";
    const int count = s.ReadUInt16();
    if (static_cast<int>(list.size()) > count) list.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (static_cast<std::size_t>(i) >= list.size()) list.emplace_back();
        list[static_cast<std::size_t>(i)].Read(s);
    }
}

void WriteSectionTable(const SectionTable& table, sys::WriteStream& s) {
    s.Write(kMagic, 4);
    s.WriteByte(kFileVersion);
    s.WriteUInt16(static_cast<std::uint16_t>(table.size()));
    for (const auto& [id, list] : table) {
        s.WriteUInt64(id);
        WriteSectionList(list, s);
    }
}

TableLoad ReadSectionTable(SectionTable& table, sys::FileStream& s, std::uint64_t defaultBuilding) {
    char magic[4] = {};
    s.sys::MemoryStream::Read(magic, 4);
    if (std::memcmp(magic, kMagic, 4) == 0) {
        if (s.ReadByte() > kFileVersion) throw "err";
        const int buildings = s.ReadUInt16();
        for (int i = 0; i < buildings; ++i) {
            const std::uint64_t id = s.ReadUInt64();
            ReadSectionList(table[id], s);
        }
        return TableLoad::kLoaded;
    }
    s.Seek(0);
    const int count = s.ReadUInt16();
    if (count > kLegacyLimit) return TableLoad::kIgnored;
    SectionList& list = table[defaultBuilding];
    list.resize(static_cast<std::size_t>(count));
    for (WallSectionRecord& record : list) record.Read(s);
    return TableLoad::kLoaded;
}

TableLoad LoadSectionTable() {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return TableLoad::kMissing;
    const std::wstring path = WallFilePath(nullptr, kFileName);
    if (path.empty()) return TableLoad::kMissing;
    sys::FileStream s;
    switch (sys::ReadProjectFile(path.c_str(), &s)) {
    case sys::ProjectFileRead::kMissing: return TableLoad::kMissing;
    case sys::ProjectFileRead::kKept: return TableLoad::kKept;
    case sys::ProjectFileRead::kRead: break;
    }
    SectionTable& table = ModuleSectionTable();
    try {
        return ReadSectionTable(table, s, BuildingIdOf(*database, 0));
    } catch (const char*) {
        table.clear();
        sys::KeepProjectFile(path.c_str());
        return TableLoad::kDamaged;
    }
}

SaveOutcome SaveSectionTable() {
    sys::Database* database = OpenDatabase();
    const std::wstring path = WallFilePath(nullptr, kFileName);
    if (database == nullptr || path.empty()) return SaveOutcome::kNotWritten;
    if (sys::IsKeptFile(path.c_str())) return SaveOutcome::kKeptUnread;
    std::set<std::uint64_t> buildings;
    for (std::int32_t i = 0; i < database->BuildingCount(); ++i) buildings.insert(BuildingIdOf(*database, i));
    SectionTable& table = ModuleSectionTable();
    for (auto it = table.begin(); it != table.end();) it = buildings.count(it->first) != 0 ? std::next(it) : table.erase(it);
    sys::FileStream s;
    WriteSectionTable(table, s);
    return SaveAndVerify(s, path.c_str());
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
        if (!GetFloorInfo(floor.floor, &floor.name, &height, &bottom)) continue;
        floor.storeyHeight = height;
        floor.floorBottom = bottom;
        out.push_back(std::move(floor));
    }
}

} // namespace durvane
