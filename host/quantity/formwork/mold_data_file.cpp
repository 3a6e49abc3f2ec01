// The ".dt" file of a floor's formwork formulas. Little-endian throughout.
//
//   offset  size  field
//   0       4     magic "MBDT" (4D 42 44 54)
//   4       1     version; written as 1
//   5       4     uint32 number of member records that follow
//   9       ...   member records, one after another
//
// Member record, version not 0:
//   8     member id, uint64 (the model file's object id)
//   1     number of entries n
//   ...   n entries: partition (1 byte), area formula (string), volume formula (string)
// Member record, version 0 (read only): member id (8 bytes), area formula, volume formula;
// one entry with partition 0.
//
// String: the byte count of the text's UTF-8 form as a var-uint (7 bits a byte, least
// significant group first, bit 7 set on every byte but the last), then the bytes without a
// terminator; an empty text is the single byte 0. A decoded text ends at its first NUL.
#include "host/quantity/formwork/mold_data_file.h"

#include <cstring>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

constexpr char kMagic[4] = {'M', 'B', 'D', 'T'};
constexpr std::uint32_t kCountOffset = 5;

} // namespace

void EncodeMoldData(const FloorMoldData& data, const std::function<bool(std::uint64_t)>& keep,
                    sys::MemoryStream& out) {
    out.Write(kMagic, sizeof kMagic);
    out.WriteByte(1);
    out.WriteInt32(0); // the record count, known at the end
    std::uint32_t written = 0;
    for (const auto& [id, entries] : data.members) {
        if (keep && !keep(id)) continue;
        // A partition that does not fit in its byte would come back as another one: such an
        // entry is left out, and so is everything past the count the byte can hold, so that
        // the count always says how many entries follow.
        std::vector<const MoldEntry*> storable;
        for (const MoldEntry& entry : entries) {
            if (storable.size() == kMoldFileMaxEntries) break;
            if (entry.partition >= 0 && entry.partition <= kMoldFileMaxPartition) storable.push_back(&entry);
        }
        out.WriteInt64(static_cast<std::int64_t>(id));
        out.WriteByte(static_cast<int>(storable.size()));
        for (const MoldEntry* entry : storable) {
            out.WriteByte(entry->partition);
            out.WriteWString(entry->areaFormula.c_str(), CP_UTF8);
            out.WriteWString(entry->volumeFormula.c_str(), CP_UTF8);
        }
        ++written;
    }
    const std::uint32_t end = out.Tell();
    out.Seek(kCountOffset);
    out.WriteInt32(static_cast<std::int32_t>(written));
    out.Seek(end);
}

MoldFileStatus DecodeMoldData(const std::uint8_t* bytes, std::size_t size, FloorMoldData& data) {
    data.members.clear();
    if (!bytes || size < sizeof kMagic || size > UINT32_MAX) return MoldFileStatus::kNotMold;
    if (std::memcmp(bytes, kMagic, sizeof kMagic) != 0) return MoldFileStatus::kNotMold;
    sys::MemoryStream in(bytes, static_cast<std::uint32_t>(size));
    in.Seek(sizeof kMagic);
    try {
        const int version = in.ReadByte();
        const std::uint32_t count = in.ReadUInt32();
        for (std::uint32_t i = 0; i < count; ++i) {
            // Fewer records than the count: the file was cut where one ended.
            if (in.Tell() >= in.Size()) return MoldFileStatus::kTruncated;
            const std::uint64_t id = in.ReadUInt64();
            FloorMoldData::EntryList entries;
            if (version != 0) {
                const int n = in.ReadByte();
                for (int k = 0; k < n; ++k) {
                    MoldEntry entry;
                    entry.partition = in.ReadByte();
                    in.ReadWString(entry.areaFormula, CP_UTF8);
                    in.ReadWString(entry.volumeFormula, CP_UTF8);
                    entries.push_back(std::move(entry));
                }
            } else {
                MoldEntry entry;
                in.ReadWString(entry.areaFormula, CP_UTF8);
                in.ReadWString(entry.volumeFormula, CP_UTF8);
                entries.push_back(std::move(entry));
            }
            // The first record of an id stands; a record without entries adds nothing.
            if (!entries.empty()) data.members.emplace(id, std::move(entries));
        }
    } catch (const char*) {
        // The file ends inside a record (or a text's count runs past it): what was read
        // before the damage stays, the damaged record does not.
        return MoldFileStatus::kTruncated;
    }
    return MoldFileStatus::kRead;
}
