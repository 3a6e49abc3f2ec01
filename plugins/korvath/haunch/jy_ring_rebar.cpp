#include "plugins/korvath/haunch/jy_ring_rebar.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

int JYRingRebar::RingCount() const {
    const int spacing = spec.Spacing();
    if (runs.empty() || spacing <= 0) return runs.empty() ? 0 : 1;
    const double run = (runs.front().end - runs.front().start).Length();
    const long long length = std::isfinite(run) ? static_cast<long long>(std::min(run, 1e12)) : 0;
    if (length + 1 < spacing) return 1;
    return static_cast<int>(std::min<long long>((length + 1) / spacing + 1, 65535));
}

void JYRingRebar::Write(sys::WriteStream& stream) const {
    stream.WriteByte(spec.diameterByte);
    stream.WriteUInt16(spec.word);
    stream.WriteUInt16(height);
    stream.WriteUInt16(leftWidth);
    stream.WriteUInt16(rightWidth);
    stream.WriteInt16(leftWidthChange);
    stream.WriteInt16(rightWidthChange);
    stream.WriteVarUInt(static_cast<std::uint32_t>(runs.size()));
    for (const sys::Segment2d& run : runs) {
        stream.WritePoint2d(run.start);
        stream.WritePoint2d(run.end);
    }
    stream.WriteInt32(top);
}

void JYRingRebar::Read(sys::ReadStream& stream, std::uint64_t owner) {
    JYRingRebar read;
    read.ownerId = owner;
    read.spec.diameterByte = stream.ReadByte();
    read.spec.word = stream.ReadUInt16();
    read.height = stream.ReadUInt16();
    read.leftWidth = stream.ReadUInt16();
    read.rightWidth = stream.ReadUInt16();
    read.leftWidthChange = stream.ReadInt16();
    read.rightWidthChange = stream.ReadInt16();
    // The count is a claim: runs are added one at a time while the data lasts.
    const std::uint32_t n = stream.ReadVarUInt();
    for (std::uint32_t i = 0; i < n; ++i) {
        const sys::Point2d start = stream.ReadPoint2d();
        const sys::Point2d end = stream.ReadPoint2d();
        read.runs.emplace_back(start, end);
    }
    read.top = stream.ReadInt32();
    *this = std::move(read);
}

} // namespace korvath
