// "Partition.data": reading and writing the construction partitions of a whole project.
//
// Layout (little-endian):
//
// | order | field                | type                                                  |
// |-------|----------------------|-------------------------------------------------------|
// | 1     | magic and version    | 13 bytes of text "Partition-003", no terminating zero |
// | 2     | floor count          | uint32                                                |
// |       | per floor:           |                                                       |
// | 3     |   floor handle       | uint64                                                |
// | 4     |   post-cast strip    | uint8, 1 or 0 (version 2 and later)                   |
// | 5     |   strip width        | uint16, mm (version 2 and later)                      |
// | 6     |   path count         | uint32                                                |
// |       |   per path:          |                                                       |
// | 7     |     name             | counted UTF-8 block (version 3 and later)             |
// | 8     |     point count      | uint32                                                |
// | 9     |     per point: x, y  | two doubles                                           |
//
// The version is the decimal number in the magic's last three bytes, after the hyphen.
// Older versions read with the strip off, width 800 and unnamed paths.
//
// The reader checks every count against the bytes that remain before it allocates, and
// reads the whole file before it gives any floor a partition: a damaged file leaves every
// floor without partitions rather than some floors with half of theirs. Every path read is
// kept, one of fewer than three points too: a partition is known by its place in the floor's
// list, and dropping one would give every later partition the number of the one before it.
// The searches pass over such a path.
//
// A file that is there but does not read, or is damaged (another magic, a version above
// this program's, cut inside a record, a count past its end, bytes after its last record),
// takes the kept road of damaged files: the partitions are the user's work. The user is told
// once with the reason, and no save writes the file until the user, asked at a save whose
// partitions were edited, lets it replace the file (its bytes then kept as
// "Partition.data.damaged").
#include "tolvek/sys/partition/partition_file.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/partition/floor_partitions.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

constexpr char kMagic[] = "Partition-003";
constexpr std::uint32_t kMagicLength = 13;
constexpr int kVersion = 3;
constexpr std::uint32_t kNameLength = 9; // "Partition", which the reader insists on
constexpr std::uint32_t kPointBytes = 16;

struct FloorRecord {
    std::uint64_t handle = 0;
    bool postCastStrip = false;
    std::uint16_t stripWidth = PartitionTask::kDefaultStripWidth;
    std::vector<PartitionTaskPath> paths;
};

// Calls visit with the partition task of every floor of every building, default building
// first.
template <typename Visit> void ForEachFloor(Database& database, Visit visit) {
    const std::int32_t buildings = database.BuildingCount();
    for (std::int32_t b = 0; b < buildings; ++b) {
        BuildingTable* building = database.GetBuilding(b);
        if (!building) continue;
        const std::int32_t floors = building->FloorCount();
        for (std::int32_t f = 0; f < floors; ++f) {
            const std::uint64_t handle = building->FloorIdAt(f);
            if (PartitionTask* task = FloorPartitions(database, handle)) visit(handle, *task);
        }
    }
}

// A count of items of at least minBytes each must fit into what remains; throws FileDamage.
std::uint32_t ReadCount(MemoryStream& in, std::uint32_t minBytes) {
    const std::uint32_t count = in.ReadUInt32();
    CheckCountFits(in, count, minBytes);
    return count;
}

// The records of the file after its magic; throws when the data runs out ("err") or a
// count cannot be right (FileDamage).
std::vector<FloorRecord> ReadRecords(MemoryStream& in, int version) {
    const std::uint32_t floorBytes = 8 + (version >= 2 ? 3 : 0) + 4;
    const std::uint32_t pathBytes = (version >= 3 ? 1 : 0) + 4;
    std::vector<FloorRecord> records(ReadCount(in, floorBytes));
    for (FloorRecord& record : records) {
        record.handle = in.ReadUInt64();
        if (version >= 2) {
            record.postCastStrip = in.ReadByte() != 0;
            record.stripWidth = in.ReadUInt16();
        }
        const std::uint32_t pathCount = ReadCount(in, pathBytes);
        for (std::uint32_t i = 0; i < pathCount; ++i) {
            PartitionTaskPath path;
            if (version >= 3) in.ReadWString(path.name, CP_UTF8);
            const std::uint32_t pointCount = ReadCount(in, kPointBytes);
            path.points.reserve(pointCount);
            for (std::uint32_t j = 0; j < pointCount; ++j) {
                const double x = in.ReadDouble();
                const double y = in.ReadDouble();
                path.points.emplace_back(x, y);
            }
            record.paths.push_back(std::move(path));
        }
    }
    CheckAtEnd(in);
    return records;
}

// The decimal number in the magic after the hyphen (0 when there are no digits).
int VersionOf(const char* magic) {
    int version = 0;
    for (std::uint32_t i = kNameLength + 1; i < kMagicLength && magic[i] >= '0' && magic[i] <= '9'; ++i)
        version = version * 10 + (magic[i] - '0');
    return version;
}

} // namespace

bool PartitionsImage(Database& database, MemoryStream& image) {
    std::vector<std::pair<std::uint64_t, const PartitionTask*>> floors;
    ForEachFloor(database, [&](std::uint64_t handle, const PartitionTask& task) {
        if (!task.Paths().empty()) floors.emplace_back(handle, &task);
    });

    image.Clear();
    try {
        image.Write(kMagic, kMagicLength);
        image.WriteInt32(static_cast<std::int32_t>(floors.size()));
        for (const auto& [handle, task] : floors) {
            image.WriteInt64(static_cast<std::int64_t>(handle));
            image.WriteByte(task->PostCastStrip() ? 1 : 0);
            image.WriteInt16(task->StripWidth());
            image.WriteInt32(static_cast<std::int32_t>(task->Paths().size()));
            for (const PartitionTaskPath& p : task->Paths()) {
                image.WriteWString(p.name.c_str(), CP_UTF8);
                image.WriteInt32(static_cast<std::int32_t>(p.points.size()));
                for (const Point2d& point : p.points) {
                    image.WriteDouble(point.x);
                    image.WriteDouble(point.y);
                }
            }
        }
    } catch (const char*) {
        return false; // the image outgrew what a stream can hold
    }
    return true;
}

bool WritePartitions(Database& database, const wchar_t* path) {
    if (!path) return false;
    MemoryStream image;
    return PartitionsImage(database, image) && image.SaveFile(path);
}

bool MayWritePartitions(Database& database, const wchar_t* path) {
    if (!path || !IsKeptFile(path)) return true;
    MemoryStream image;
    if (!PartitionsImage(database, image)) return false;
    return MayReplaceKeptFile(path, image);
}

bool ReadPartitions(Database& database, const wchar_t* path) {
    ForEachFloor(database, [](std::uint64_t, PartitionTask& task) { task.ClearPaths(); });
    if (!path) return true;
    const auto file = std::make_unique<MemoryStream>();
    const ProjectFileRead read = ReadProjectFile(path, file.get());
    if (read == ProjectFileRead::kMissing) return true;

    std::vector<FloorRecord> records;
    const wchar_t* damage = nullptr;
    if (read == ProjectFileRead::kRead) {
        char magic[kMagicLength] = {};
        const std::uint32_t got = file->Read(magic, kMagicLength);
        const int version = VersionOf(magic);
        if (got < kNameLength || std::memcmp(magic, kMagic, kNameLength) != 0)
            damage = got < kNameLength && std::memcmp(magic, kMagic, got) == 0 ? kDamageCutShort : kDamageWrongHeader;
        else if (got < kMagicLength)
            damage = kDamageCutShort;
        else if (version > kVersion)
            damage = kDamageNewerVersion;
        else {
            try {
                records = ReadRecords(*file, version);
            } catch (...) {
                damage = CaughtDamageReason(*file);
            }
        }
        if (damage == nullptr) {
            for (FloorRecord& record : records) {
                PartitionTask* task = FloorPartitions(database, record.handle);
                if (!task) continue; // a floor this database does not hold
                task->SetPostCastStrip(record.postCastStrip);
                task->SetStripWidth(record.stripWidth);
                for (const PartitionTaskPath& p : record.paths)
                    task->AddPath(p.points, p.name.c_str());
            }
            return true;
        }
        KeepDamagedFile(path, damage);
    }
    // Kept: what a save would write while no partition is drawn, so that one that would write
    // anything else asks first.
    MemoryStream unedited;
    if (PartitionsImage(database, unedited)) HoldKeptContent(path, unedited.Data(), unedited.Size());
    return damage == nullptr;
}

bool WriteChangedPartitions(Database& database, const wchar_t* path, bool& partitionsChanged) {
    if (!partitionsChanged) return true;
    // A kept file the user did not let the save replace: the drawn partitions are held as
    // its content, so the next save asks again only after another edit.
    if (!MayWritePartitions(database, path)) {
        partitionsChanged = false;
        return true;
    }
    if (!WritePartitions(database, path)) return false;
    partitionsChanged = false;
    return true;
}

} // namespace sys
