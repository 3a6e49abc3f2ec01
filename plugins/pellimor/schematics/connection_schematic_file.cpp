#include "plugins/pellimor/schematics/connection_schematic_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "plugins/pellimor/common/file_utilities.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/schematics/connection_schematic_set.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {

namespace {

constexpr char kMagic[4] = {'L', 'S', 'D', 'O'};
constexpr int kFileVersion = 2;
constexpr int kLegacyMostSchematics = 1000;
constexpr int kWriteTries = 3;

// The buildings of the file that the project did not hold when it was read (a file brought
// from another project, a building of a model that did not read whole): not this project's
// to drop, so every save writes them back as they were.
std::set<std::uint64_t>& OtherBuildings() {
    static std::set<std::uint64_t> others;
    return others;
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
        if (stream.ReadByte() > kFileVersion) throw sys::FileDamage{sys::kDamageNewerVersion};
        const int buildings = stream.ReadUInt16();
        sys::CheckCountFits(stream, static_cast<std::uint64_t>(buildings), 1);
        for (int b = 0; b < buildings; ++b) {
            const std::uint64_t id = stream.ReadUInt64();
            ReadBuildingSchematics(map[id], stream);
        }
        sys::CheckAtEnd(stream);
        return;
    }
    // Only a file read to its end is one of the older form: random bytes would read as some
    // schematics. A file cut inside the magic is cut short; any other holds neither form.
    try {
        const int count = stream.ReadUInt16();
        if (count > kLegacyMostSchematics) throw "err";
        sys::CheckCountFits(stream, static_cast<std::uint64_t>(count), 1);
        ReadBuildingSchematicList(map[olderFormBuilding], count, stream);
        sys::CheckAtEnd(stream);
    } catch (...) {
        // An empty view has no bytes (and may have no buffer) to compare.
        const bool cutMagic =
            stream.Size() < 4 && (stream.Size() == 0 || std::memcmp(stream.Data(), kMagic, stream.Size()) == 0);
        throw sys::FileDamage{cutMagic ? sys::kDamageCutShort : sys::kDamageWrongHeader};
    }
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
    OtherBuildings().clear();
}

void LoadConnectionSchematics() {
    if (OpenDocument() == nullptr) return;
    const std::wstring path = ConnectionSchematicPath();
    if (path.empty()) return;
    sys::MemoryStream stream;
    switch (sys::ReadProjectFile(path.c_str(), &stream)) {
    case sys::ProjectFileRead::kMissing: return;
    case sys::ProjectFileRead::kKept: break; // the library told the user
    case sys::ProjectFileRead::kRead:
        try {
            ReadConnectionSchematicFile(stream, ConnectionSchematics(), FirstBuildingId());
            const std::vector<std::uint64_t> ids = BuildingIds();
            for (const auto& [id, schematics] : ConnectionSchematics())
                if (std::find(ids.begin(), ids.end(), id) == ids.end()) OtherBuildings().insert(id);
            return;
        } catch (...) {
            // Nothing thrown stops the project from opening.
            sys::KeepDamagedFile(path.c_str(), sys::CaughtDamageReason(stream));
        }
        break;
    }
    // What the program holds in the file's place is no schematic at all.
    BuildingSchematicsMap& map = ConnectionSchematics();
    map.clear();
    sys::MemoryStream held;
    WriteConnectionSchematicFile(map, held);
    sys::HoldKeptContent(path.c_str(), held.Data(), held.Size());
}

bool SaveConnectionSchematics() {
    if (OpenDocument() == nullptr) return true;
    const std::wstring path = ConnectionSchematicPath();
    if (path.empty()) return true;
    // The schematics of buildings removed from the project go; those of buildings it never
    // held while open stay as they were read.
    BuildingSchematicsMap& map = ConnectionSchematics();
    const std::vector<std::uint64_t> ids = BuildingIds();
    for (auto it = map.begin(); it != map.end();)
        it = std::find(ids.begin(), ids.end(), it->first) == ids.end() && OtherBuildings().count(it->first) == 0
                 ? map.erase(it)
                 : std::next(it);
    sys::MemoryStream stream;
    try {
        WriteConnectionSchematicFile(map, stream);
    } catch (...) {
        ShowWarning(L"保存文件失败!\n" + path, kProductTitle);
        return false;
    }
    // A file not read when the project opened is written only when the user chooses so.
    if (!sys::MayReplaceKeptFile(path.c_str(), stream)) return true;
    bool saved = false;
    for (int attempt = 0; attempt < kWriteTries && !saved; ++attempt)
        saved = SaveFileChecked(stream, path);
    if (!saved) ShowWarning(L"保存文件失败!\n" + path, kProductTitle);
    return saved;
}

} // namespace pellimor
