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
//
// After the member records, a floor that has been calculated holds what its last "计算模板"
// measured. A reader that knows only the records stops before it (it reads the counted
// records and no further), so files of either kind read both ways; a file without it (never
// calculated, or written before it was kept) reads with an empty calculation record.
//   4     tag "MBCR"
//   1     version; written as 1 (a later version is left unread: no record)
//   1     options: bit 0 the calculation went by partition, bit 1 with the joint pass
//   4     uint32 number m of calculated members, then m times:
//           8  member id
//           8  fingerprint of the member's stream record when it was measured
//           8  hash of the formulas the calculation wrote for it
//           1  flags: bit 0 its formulas were edited by hand and deduct a member gone since
//           4  uint32 number k of the members it met, then k ids of 8 bytes
//   4     uint32 number l of the calculated members live when the formulas were last
//         written, then l ids of 8 bytes
// Bytes after the records that do not begin with the tag are left unread, as before.
#include "host/quantity/formwork/mold_data_file.h"

#include <cstring>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

constexpr char kMagic[4] = {'M', 'B', 'D', 'T'};
constexpr std::uint32_t kCountOffset = 5;
constexpr char kCalculationTag[4] = {'M', 'B', 'C', 'R'};
constexpr int kCalculationVersion = 1;
// The least bytes a calculated member takes: its id, two hashes, its flags and its count.
constexpr std::uint32_t kCalculatedMemberBytes = 8 + 8 + 8 + 1 + 4;

void EncodeCalculation(const MoldCalculationRecord& record, sys::MemoryStream& out) {
    out.Write(kCalculationTag, sizeof kCalculationTag);
    out.WriteByte(kCalculationVersion);
    out.WriteByte((record.byPartition ? 1 : 0) | (record.joints ? 2 : 0));
    out.WriteInt32(static_cast<std::int32_t>(record.members.size()));
    for (const auto& [id, member] : record.members) {
        out.WriteInt64(static_cast<std::int64_t>(id));
        out.WriteInt64(static_cast<std::int64_t>(member.fingerprint));
        out.WriteInt64(static_cast<std::int64_t>(member.formulas));
        out.WriteByte(member.outOfDate ? 1 : 0);
        out.WriteInt32(static_cast<std::int32_t>(member.neighbours.size()));
        for (std::uint64_t other : member.neighbours) out.WriteInt64(static_cast<std::int64_t>(other));
    }
    out.WriteInt32(static_cast<std::int32_t>(record.live.size()));
    for (std::uint64_t id : record.live) out.WriteInt64(static_cast<std::int64_t>(id));
}

std::uint32_t Remaining(const sys::MemoryStream& in) { return in.Size() - in.Tell(); }

// A count of items of `size` bytes each that the rest of the data cannot hold is damage.
std::uint32_t ReadCount(sys::MemoryStream& in, std::uint32_t size) {
    const std::uint32_t count = in.ReadUInt32();
    if (count > Remaining(in) / size) throw "err";
    return count;
}

// The calculation record after the member records, when the data hold one; "err" when it is
// cut short or counts past the end.
void DecodeCalculation(sys::MemoryStream& in, MoldCalculationRecord& out) {
    if (Remaining(in) < sizeof kCalculationTag) return;
    char tag[sizeof kCalculationTag];
    in.Read(tag, sizeof tag);
    if (std::memcmp(tag, kCalculationTag, sizeof tag) != 0) return;
    if (in.ReadByte() != kCalculationVersion) return;
    MoldCalculationRecord record;
    const int options = in.ReadByte();
    record.byPartition = (options & 1) != 0;
    record.joints = (options & 2) != 0;
    const std::uint32_t members = ReadCount(in, kCalculatedMemberBytes);
    for (std::uint32_t i = 0; i < members; ++i) {
        const std::uint64_t id = in.ReadUInt64();
        MoldCalculatedMember member;
        member.fingerprint = in.ReadUInt64();
        member.formulas = in.ReadUInt64();
        member.outOfDate = (in.ReadByte() & 1) != 0;
        const std::uint32_t met = ReadCount(in, 8);
        for (std::uint32_t k = 0; k < met; ++k) member.neighbours.insert(in.ReadUInt64());
        record.members.emplace(id, std::move(member));
    }
    const std::uint32_t live = ReadCount(in, 8);
    for (std::uint32_t k = 0; k < live; ++k) record.live.insert(in.ReadUInt64());
    // Options with no member measured tell nothing, and a write leaves such a record out.
    if (!record.Empty()) out = std::move(record);
}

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
    // A floor never calculated ends with its records, byte for byte the file it always was.
    if (!data.calculation.Empty()) EncodeCalculation(data.calculation, out);
    const std::uint32_t end = out.Tell();
    out.Seek(kCountOffset);
    out.WriteInt32(static_cast<std::int32_t>(written));
    out.Seek(end);
}

MoldFileStatus DecodeMoldData(const std::uint8_t* bytes, std::size_t size, FloorMoldData& data) {
    data.members.clear();
    data.calculation = MoldCalculationRecord();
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
        DecodeCalculation(in, data.calculation);
    } catch (const char*) {
        // The file ends inside a record (or a text's count runs past it): what was read
        // before the damage stays, the damaged record does not. A damaged calculation record
        // is none: the formulas read, but nothing tells which are out of date.
        return MoldFileStatus::kTruncated;
    }
    return MoldFileStatus::kRead;
}
