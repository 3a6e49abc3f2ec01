#include "plugins/pellimor/schematics/connection_schematic_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/schematics/connection_schematic_set.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {

namespace {

constexpr char kMagic[4] = {'L', 'S', 'D', 'O'};
constexpr int kFileVersion = 2;
constexpr int kLegacyMostSchematics = 1000;
constexpr int kWriteTries = 3;

// Set while the open project's file failed to read: it must survive the next saves.
bool& FileKept() {
    static bool kept = false;
    return kept;
}

std::uint64_t FirstBuildingId() {
    sys::Database* database = OpenDatabase();
    sys::BuildingTable* building = database != nullptr ? database->GetBuilding(0) : nullptr;
    return building != nullptr ? building->BuildingId() : 0;
}

} // namespace

void ReadConnectionSchematicFile(sys::MemoryStream& stream, BuildingSchematicsMap& map,
                                 std::uint64_t olderFormBuilding) {
    if (stream.Size() >= 4 && std::memcmp(stream.Data(), kMagic, 4) == 0) {
        stream.Seek(4);
        if (stream.ReadByte() > kFileVersion) throw "err";
        const int buildings = stream.ReadUInt16();
        for (int b = 0; b < buildings; ++b) {
            const std::uint64_t id = stream.ReadUInt64();
            ReadBuildingSchematics(map[id], stream);
        }
        return;
    }
    const int count = stream.ReadUInt16();
    if (count > kLegacyMostSchematics) return;
    ReadBuildingSchematicList(map[olderFormBuilding], count, stream);
}

void WriteConnectionSchematicFile(const BuildingSchematicsMap& map, sys::MemoryStream& stream) {
    if (map.size() > 0xFFFF) throw "err";
    stream.Write(kMagic, 4);
    stream.WriteByte(kFileVersion);
    stream.WriteInt16(static_cast<int>(map.size()));
    for (const auto& [id, building] : map) {
        stream.WriteInt64(static_cast<std::int64_t>(id));
        WriteBuildingSchematics(building, stream);
    }
}

std::wstring ConnectionSchematicPath() {
    std::wstring folder;
    if (!ProjectFolder(&folder) || folder.empty()) return {};
    return folder + L"\\柱\\连接示意图.f";
}

void ClearConnectionSchematics() {
    ConnectionSchematics().clear();
    FileKept() = false;
}

void LoadConnectionSchematics() {
    if (OpenDocument() == nullptr) return;
    const std::wstring path = ConnectionSchematicPath();
    if (path.empty()) return;
    // A file that could not be read is kept by the library, which told the user.
    sys::MemoryStream stream;
    if (sys::ReadProjectFile(path.c_str(), &stream) != sys::ProjectFileRead::kRead) return;
    try {
        ReadConnectionSchematicFile(stream, ConnectionSchematics(), FirstBuildingId());
    } catch (...) {
        // A damaged file must not stop the project from opening, nor be replaced by what
        // could be read of it.
        FileKept() = true;
        ShowWarning(L"连接示意图文件无法读取（已损坏或需要新版程序），保存时不会改写该文件。\n" + path, kProductTitle);
    }
}

bool SaveConnectionSchematics() {
    if (OpenDocument() == nullptr) return true;
    const std::wstring path = ConnectionSchematicPath();
    if (path.empty()) return true;
    if (sys::IsKeptFile(path.c_str())) return true; // told when the project opened
    if (FileKept()) {
        ShowWarning(L"连接示意图文件未能完整读取，为保护其中的内容，本次未写入该文件。\n" + path, kProductTitle);
        return false;
    }
    BuildingSchematicsMap& map = ConnectionSchematics();
    const std::vector<std::uint64_t> ids = BuildingIds();
    for (auto it = map.begin(); it != map.end();)
        it = std::find(ids.begin(), ids.end(), it->first) == ids.end() ? map.erase(it) : std::next(it);
    sys::MemoryStream stream;
    try {
        WriteConnectionSchematicFile(map, stream);
    } catch (...) {
        ShowWarning(L"保存文件失败!\n" + path, kProductTitle);
        return false;
    }
    bool saved = false;
    for (int attempt = 0; attempt < kWriteTries && !saved; ++attempt)
        saved = stream.SaveFile(path.c_str()) && stream.MatchesFile(path.c_str());
    if (!saved) ShowWarning(L"保存文件失败!\n" + path, kProductTitle);
    return saved;
}

} // namespace pellimor
