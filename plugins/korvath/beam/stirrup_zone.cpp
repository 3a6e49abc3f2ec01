/*
 * Writes and reads one zone as bare fields with no version mark, so the caller must supply the
 * version, 6 or later for what Write produces, and both methods must keep the same field order.
 */
#include "plugins/korvath/beam/stirrup_zone.h"

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

void StirrupZone::Write(sys::WriteStream& stream) const
{
    stream.WriteByte(kind);
    stream.WriteUInt32(length);
    stream.WriteUInt16(spacing);
    stream.WriteUInt16(stirrupCount);
    stream.WriteByte(legs);
}

void StirrupZone::Read(sys::ReadStream& stream, int version)
{
    kind = stream.ReadByte();
    length = version >= 6 ? stream.ReadUInt32() : stream.ReadUInt16();
    spacing = stream.ReadUInt16();
    stirrupCount = stream.ReadUInt16();
    legs = version >= 5 ? stream.ReadByte() : 0;
}

} // namespace korvath
