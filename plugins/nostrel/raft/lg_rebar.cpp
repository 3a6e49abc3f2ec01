#include "plugins/nostrel/raft/lg_rebar.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace nostrel {

namespace {

// Counts of rows and offsets were variable-length before version 7 of the raft's record.
std::uint32_t ReadCount(sys::ReadStream& s, int recordVersion) {
    return recordVersion >= 7 ? s.ReadUInt32() : s.ReadVarUInt();
}

} // namespace

void LGRebar::Write(sys::WriteStream& s) {
    if (IsChair()) spacingAcross = spacingAlong;
    s.WriteByte(spec.grade);
    s.WriteByte(spec.diameter);
    s.WriteUInt64(ownerId);
    s.WriteByte(flags);
    s.WriteUInt16(barLength);
    s.WriteUInt16(spacingAlong);
    if (IsChair()) {
        s.WriteUInt16(topWidth);
        s.WriteUInt16(footLength);
    } else {
        s.WriteUInt16(spacingAcross);
    }
    s.WriteDouble(direction.x);
    s.WriteDouble(direction.y);
    s.WriteUInt32(static_cast<std::uint32_t>(rows.size()));
    for (const Row& row : rows) {
        s.WritePoint2d(row.first);
        s.WriteUInt16(row.count);
        if (row.count == 1) continue;
        s.WriteUInt32(static_cast<std::uint32_t>(row.runLength));
        s.WriteUInt32(static_cast<std::uint32_t>(row.offsets.size()));
        for (std::int32_t offset : row.offsets) s.WriteInt32(offset);
    }
}

void LGRebar::Read(sys::ReadStream& s, int recordVersion) {
    spec.grade = s.ReadByte();
    spec.diameter = s.ReadByte();
    ownerId = s.ReadUInt64();
    flags = s.ReadByte();
    barLength = s.ReadUInt16();
    spacingAlong = s.ReadUInt16();
    if (IsChair()) {
        topWidth = s.ReadUInt16();
        footLength = s.ReadUInt16();
        spacingAcross = spacingAlong;
    } else {
        spacingAcross = s.ReadUInt16();
    }
    direction.x = s.ReadDouble();
    direction.y = s.ReadDouble();
    rows.clear();
    // The counts come from the file: the lists grow one read element at a time, so a count
    // past the data ends in the stream's "err" rather than in a huge allocation.
    const std::uint32_t rowCount = ReadCount(s, recordVersion);
    for (std::uint32_t i = 0; i < rowCount; ++i) {
        Row row;
        row.first = s.ReadPoint2d();
        row.count = s.ReadUInt16();
        if (row.count != 1) {
            row.runLength = recordVersion >= 4 ? static_cast<std::int32_t>(s.ReadUInt32()) : s.ReadUInt16();
            const std::uint32_t offsetCount = ReadCount(s, recordVersion);
            for (std::uint32_t k = 0; k < offsetCount; ++k) row.offsets.push_back(s.ReadInt32());
        }
        rows.push_back(std::move(row));
    }
}

bool LGRebar::operator==(const LGRebar& o) const {
    return spec.grade == o.spec.grade && spec.diameter == o.spec.diameter && direction.x == o.direction.x &&
           direction.y == o.direction.y && flags == o.flags && barLength == o.barLength &&
           spacingAlong == o.spacingAlong && spacingAcross == o.spacingAcross && topWidth == o.topWidth &&
           footLength == o.footLength && rows == o.rows && ownerId == o.ownerId;
}

} // namespace nostrel
